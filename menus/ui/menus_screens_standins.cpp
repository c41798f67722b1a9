// menus_screens_standins.cpp: stand-ins for the help window until its real code
// exists. Each does the least the application shell needs.
#include "menus/ui/menus_screens.h"

#include "engine/gfx/text.h"

/** Stand-in: no help window yet; draws nothing. */
void helpWindow() {}
/** Stand-in: the hot keys of the star map and the frame until the help is built. */
void helpHotkeysPrint()
{
    static const char* LINES[] = {"Escape - quick menu, close a window, go back", "Arrow keys - move the star map",
                                  "+ / - - zoom the star map", "R - reports", "F1 to F9 - top bar screens",
                                  "Print Screen - screenshot"};
    for (const char* line : LINES) {
        tPrint(line);
        tNewLine();
    }
}
