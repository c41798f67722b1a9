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
/** Ids of the set-up page's choices. Each section's choices have a hundred of their own
 *  (SETUP_CHOICE_FIRST + section x SETUP_SECTION_STEP), so that a test can find them, in
 *  the order they stand: the rules modes (Imperial, Throne), the difficulty levels from 1,
 *  the game speeds, the galaxy sizes and the empire ages, each + its number - 1; the extra
 *  difficulty's x1..x8 take the difficulty's hundred from SETUP_ID_EXTRA_DIFFICULTY. The
 *  extra-rules page's boxes are SETUP_ID_EXTRA_RULE + the rule. */
constexpr int32_t SETUP_CHOICE_FIRST = 1001;
constexpr int32_t SETUP_SECTION_STEP = 100;
constexpr int32_t SETUP_SECTION_RULES = 0;
constexpr int32_t SETUP_SECTION_DIFFICULTY = 1;
constexpr int32_t SETUP_SECTION_SPEED = 2;
constexpr int32_t SETUP_SECTION_GALAXY = 3;
constexpr int32_t SETUP_SECTION_EMPIRE = 4;
constexpr int32_t SETUP_ID_RULES_MODE = SETUP_CHOICE_FIRST + SETUP_SECTION_RULES * SETUP_SECTION_STEP;
constexpr int32_t SETUP_ID_DIFFICULTY = SETUP_CHOICE_FIRST + SETUP_SECTION_DIFFICULTY * SETUP_SECTION_STEP;
constexpr int32_t SETUP_ID_EXTRA_DIFFICULTY = SETUP_ID_DIFFICULTY + 51;
constexpr int32_t SETUP_ID_SPEED = SETUP_CHOICE_FIRST + SETUP_SECTION_SPEED * SETUP_SECTION_STEP;
constexpr int32_t SETUP_ID_GALAXY = SETUP_CHOICE_FIRST + SETUP_SECTION_GALAXY * SETUP_SECTION_STEP;
constexpr int32_t SETUP_ID_EMPIRE_AGE = SETUP_CHOICE_FIRST + SETUP_SECTION_EMPIRE * SETUP_SECTION_STEP;
constexpr int32_t SETUP_ID_EXTRA_RULE = SETUP_CHOICE_FIRST;
/** Ids of the dynasty page: its buttons (a tab's is DYNASTY_BTN_TAB + tab - 1), the ruler's
 *  pairs of boxes (the first word's box, the second's one above it: Emperor and Empress,
 *  Middle aged and Old), the boxes of its perks (+ perk), and its tabs. */
constexpr int32_t DYNASTY_BTN_START = 999;
constexpr int32_t DYNASTY_BTN_BACK = 998;
constexpr int32_t DYNASTY_BTN_ETHNIC = 997;
constexpr int32_t DYNASTY_BTN_TAB = 900;
constexpr int32_t DYNASTY_BTN_PREV = 1;
constexpr int32_t DYNASTY_BTN_NEXT = 2;
constexpr int32_t DYNASTY_BTN_COLOUR_PREV = 3;
constexpr int32_t DYNASTY_BTN_COLOUR_NEXT = 4;
constexpr int32_t DYNASTY_BTN_LOOK = 5;
constexpr int32_t DYNASTY_BOX_SEX = 10;
constexpr int32_t DYNASTY_BOX_AGE = 12;
constexpr int32_t DYNASTY_PERK_BOX_FIRST = 100;
constexpr int32_t DYNASTY_TAB_HOUSE = 1;
constexpr int32_t DYNASTY_TAB_RULER = 2;
constexpr int32_t DYNASTY_TAB_PERKS = 3;
/** Sub-pages of the dynasty page (in-game sub-tab id): the tabs, the ethnic customisation. */
constexpr int32_t DYNASTY_SUBPAGE_TABS = 0;
constexpr int32_t DYNASTY_SUBPAGE_ETHNIC = 3;

/** Kinds of the tabbed screen. */
constexpr int32_t OPTIONSSCREEN_LOAD = 1;
constexpr int32_t OPTIONSSCREEN_SAVE = 2;
constexpr int32_t OPTIONSSCREEN_CREDITS = 7;
constexpr int32_t OPTIONSSCREEN_OPTIONS = 8;
constexpr int32_t OPTIONSSCREEN_HIGHSCORE = 10;
/** Id of the tabbed screen's Back button. */
constexpr int32_t OPTIONS_BTN_BACK = 950;
/** Tabs of the Options page (optionsTab, gui/gui_host.h). */
constexpr int32_t OPTIONSTAB_GAMEPLAY = 1;
constexpr int32_t OPTIONSTAB_CONTROLS = 2;
constexpr int32_t OPTIONSTAB_VIDEO = 3;
constexpr int32_t OPTIONSTAB_AUDIO = 4;
constexpr int32_t OPTIONSTAB_EXPANSIONS = 5;
constexpr int32_t OPTIONSTAB_TESTER = 6;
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
