// frontend_screens.h: the screens outside a running game and the pages the title screen
// hosts: the new-game set-up, the dynasty page, the tabbed options screen with the load,
// save, credits, options and high-score pages, and the load and save list. The
// application state screens (screenIntro, screenTitle, ...) are in menus_screens.h.
#pragma once
#include <cstdint>

// [SECTION] Title screen pieces

/** Ids of the title menu's buttons. */
constexpr int32_t TITLE_BTN_NEWGAME = 202;
constexpr int32_t TITLE_BTN_LOAD = 203;
constexpr int32_t TITLE_BTN_OPTIONS = 208;
constexpr int32_t TITLE_BTN_HOWTOPLAY = 209;
constexpr int32_t TITLE_BTN_CREDITS = 211;
constexpr int32_t TITLE_BTN_HIGHSCORE = 212;
constexpr int32_t TITLE_BTN_EXIT = 230;
/** The present expansions' icons centred on x at height y. */
void expansionDrawIcons(int32_t x, int32_t y);
/** One expansion icon at the text cursor with its tooltip. */
void expansionDrawIcon(int32_t id, bool active, int32_t size, int32_t gap);
/** The maker's corner of every title page: icon, version line and name. */
void otherGamesPanel();
/** Draws a picture of the background folder over the whole window (nothing when the
 *  background set names none). */
void frontendDrawBackground(const char* key);

// [SECTION] Starting a game

/** Quick Start: the dynasty choices dropped, then newGame; on success the running game,
 *  12 - difficulty / 2 added to the first stability term and the score recomputed.
 *  False (nothing switched, nothing added) when newGame refused. */
bool menuQuickStart();
/** "Start a new Dynasty": refused while points are overspent; an empty Royal House name
 *  becomes "Celestio"; then newGame; on success the running game, the dynasty's start
 *  (dynastyApplyToNewGame) and the score. False when nothing was started. */
bool menuDynastyStart(int32_t pointsLeft);

// [SECTION] Hosted pages

/** The new-game set-up page (title page 2), once per frame. */
void menuNewGameSetup();
/** The dynasty and ruler page (title page 20) with the points pool, once per frame. */
void menuDynasty(int32_t pool);
/** Ids of the set-up page's buttons. */
constexpr int32_t SETUP_BTN_BACK = 998;
constexpr int32_t SETUP_BTN_DYNASTY = 997;
constexpr int32_t SETUP_BTN_QUICKSTART = 999;
constexpr int32_t SETUP_BTN_EXTRA_RULES = 996;
/** Ids of the dynasty page: its buttons (a tab's is DYNASTY_BTN_TAB + tab - 1), the boxes
 *  of its choices and of its perks (+ perk), and its tabs. */
constexpr int32_t DYNASTY_BTN_START = 999;
constexpr int32_t DYNASTY_BTN_BACK = 998;
constexpr int32_t DYNASTY_BTN_ETHNIC = 997;
constexpr int32_t DYNASTY_BTN_TAB = 900;
constexpr int32_t DYNASTY_BTN_PREV = 1;
constexpr int32_t DYNASTY_BTN_NEXT = 2;
constexpr int32_t DYNASTY_BTN_COLOUR_PREV = 3;
constexpr int32_t DYNASTY_BTN_COLOUR_NEXT = 4;
constexpr int32_t DYNASTY_BTN_LOOK = 5;
constexpr int32_t DYNASTY_BOX_FIRST = 10;
constexpr int32_t DYNASTY_PERK_BOX_FIRST = 100;
constexpr int32_t DYNASTY_TAB_HOUSE = 1;
constexpr int32_t DYNASTY_TAB_RULER = 2;
constexpr int32_t DYNASTY_TAB_PERKS = 3;

/** Kinds of the tabbed screen. */
constexpr int32_t OPTIONSSCREEN_LOAD = 1;
constexpr int32_t OPTIONSSCREEN_SAVE = 2;
constexpr int32_t OPTIONSSCREEN_CREDITS = 7;
constexpr int32_t OPTIONSSCREEN_OPTIONS = 8;
constexpr int32_t OPTIONSSCREEN_HIGHSCORE = 10;
/** Id of the tabbed screen's Back button. */
constexpr int32_t OPTIONS_BTN_BACK = 950;
/** Ids of the load and save list: the rows (+ row), Save or Load, Delete. */
constexpr int32_t SAVELIST_ID_ROW = 2000;
constexpr int32_t SAVELIST_ID_ACTION = 999;
constexpr int32_t SAVELIST_ID_DELETE = 998;
/** The tabbed front-end screen of a kind. */
void optionsScreen(int32_t kind);
void optionsScreenLoad();
void optionsScreenSave();
void optionsScreenCredits();
void optionsScreenOptions();
/** The High Score page. */
void highScoreScreen();

/** The load ('l') or save ('s') list inside a rectangle. */
void loadSaveScreen(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height);
/** The high-score list at the text cursor inside the options window. */
void highScoreList(int32_t x, int32_t y, int32_t width, int32_t height);
/** The credits at the text cursor. */
void creditsScreen();

/** Installs the front end's answers into the interface kit's hooks: leaving to the
 *  title menu, the title page reset, the version text, the save list and the quick
 *  menu's load, save and options pages. */
void frontendInstallHooks();
/** The dynasty page opens on its first tab next time. */
void menuDynastyResetTab();
/** The Video tab takes the live settings again on its next frame. */
void optionsScreenResetAll();
/** The high-score list back to its top. */
void highScoreScreenResetAll();
/** Puts the screens' own state back to its start (tests). */
void frontendScreensResetAll();
