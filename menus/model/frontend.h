// frontend.h: the plain-data side of the front end: the title screen's pages, the three
// expansions and their icon files, the menu backgrounds and credit texts read from the
// data files, the aspect tag of a display mode and the speed steps of the Controls tab.
//
// The screens themselves are in menus/ui; what they decide is here so that it can be
// tested without a window.
#pragma once
#include <cstdint>
#include <string>

// [SECTION] Title pages

/** Pages of the title screen (titleMenuPage). */
constexpr int32_t TITLEPAGE_MAIN_ENTRY = 0;  ///< the main menu after a game start or a load
constexpr int32_t TITLEPAGE_MAIN = 1;
constexpr int32_t TITLEPAGE_NEWGAME = 2;
constexpr int32_t TITLEPAGE_LOAD = 3;
constexpr int32_t TITLEPAGE_CREDITS = 7;
constexpr int32_t TITLEPAGE_OPTIONS = 8;
constexpr int32_t TITLEPAGE_HELP = 9;
constexpr int32_t TITLEPAGE_HIGHSCORE = 10;
constexpr int32_t TITLEPAGE_DYNASTY = 20;

/** The page of the title screen; it survives between visits of the title screen. */
extern int32_t titleMenuPage;
/** Whether a page value has a page of its own (every other value shows the main menu). */
bool titlePageKnown(int32_t page);

// [SECTION] Expansions

/** Expansions 1..3. */
constexpr int32_t EXPANSION_COUNT = 3;
/** The product prefix of the expansion icon files. */
constexpr const char* EXPANSION_FILE_PREFIX = "vk2exp";
/** Whether expansion id (1..3) is present; false for any other id. */
bool expansionIsPresent(int32_t id);
/** Whether expansion id's content is switched on (the flag a new game records). */
bool expansionIsActive(int32_t id);
/** Switches expansion id's content on or off (ids outside 1..3 are ignored). */
void expansionSetActive(int32_t id, bool active);
/** The expansion's name: "Kalvire", "???", "" (and "" for any other id). */
const char* expansionName(int32_t id);
/** The number of present expansions. */
int32_t expansionPresentCount();
/** The file of expansion id's icon, "yes" or "no", as a new string (the expansion's
 *  content lives under data/expansion/<id>/). */
std::string expansionIconPath(int32_t id, bool active);
/** The file of expansion id's "no" icon, or "??? Out of Range (%d) ???" for an id outside
 *  1..15, in one shared buffer that the next call overwrites. */
const char* expansionIconFile(int32_t id);
/** The icon's tooltip: "Expansion #id: name", then whether it is active. */
std::string expansionTooltip(int32_t id, bool active);

// [SECTION] Backgrounds and credits

/** The file of the menu backgrounds' names. */
constexpr const char* FRONTEND_BACKGROUND_SET = "data/images/background/backgroundset.ini";
/** Where the menus' own pictures live. */
constexpr const char* FRONTEND_BACKGROUND_FOLDER = "data/images/background/";
/** The background of the title screen, the game-over or the victory screen ("menu",
 *  "gameover", "victory"), as "data/images/background/<name>"; read once per run from
 *  the background set; "" when the set names none. */
const std::string& frontendBackground(const char* key);

/** Credit groups of the credits view. */
constexpr int32_t CREDITS_GRAPHICS = 0;
constexpr int32_t CREDITS_MUSIC = 1;
constexpr int32_t CREDITS_VOICEOVER = 2;
constexpr int32_t CREDITS_OTHER = 3;
constexpr int32_t CREDITS_GROUPS = 4;
/** Lines a group can hold. */
constexpr int32_t CREDITS_LINES = 6;
/** Longest credit text kept (characters). */
constexpr int32_t CREDITS_TEXT_MAX = 1023;
/** The credit texts: graphics from the background set [credits] "artist1".."artist6",
 *  music from the music set [credits] "musicians", voice over and other from
 *  "data/credits.ini" [credits] "voiceover1".."voiceover4" and "special1".."special4";
 *  missing ones are empty. Read on the first call of the run. */
struct CCreditTexts {
    std::string lines[CREDITS_GROUPS][CREDITS_LINES];
    /** Whether the group has a text that is not empty. */
    bool groupShown(int32_t group) const;
};
const CCreditTexts& creditsTexts();
/** The fixed design and programming line of the credits. */
constexpr const char* CREDITS_MAKER_LINE = "The Vaskaron 2 team";

/** Forgets the backgrounds and credits read, so that they are read again (tests). */
void frontendResetAll();

// [SECTION] Options tabs

/** The aspect tag of a display mode: "[4:3]", "[5:4]", "[16:9]", "[16:10]" or "". The
 *  ratios are tried in that order, each when width / a equals height / b in whole
 *  numbers; the last that fits gives the tag. */
const char* videoAspectTag(int32_t width, int32_t height);
/** Step of the speed buttons of the Controls tab. */
constexpr int32_t CONTROLS_SPEED_STEP = 10;
/** Largest zoom speed: a zoom-out step multiplies the zoom by 1 - 0.6 x speed / 100,
 *  which must stay above 0. */
constexpr int32_t CONTROLS_ZOOMSPEED_MAX = 160;
/** The zoom speed after a change, kept within 0..CONTROLS_ZOOMSPEED_MAX. */
int32_t controlsZoomSpeedChange(int32_t value, int32_t delta);
/** The scroll speed after a change, never below 0 (no upper limit). */
int32_t controlsScrollSpeedChange(int32_t value, int32_t delta);
/** The volume after a change, kept within 0..100. */
int32_t audioVolumeChange(int32_t value, int32_t delta);
