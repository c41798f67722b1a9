// quickmenu.h: the in-game quick menu (Return to Game, Load, Save, How to Play, Options,
// Main Menu, Quit Game). Leaving to the main menu and quitting ask the confirmation box
// first unless the "Quick exit" option is on.
#pragma once

/** Draws the quick menu (or its load, save or options page) and runs its actions. */
void quickMenu();
