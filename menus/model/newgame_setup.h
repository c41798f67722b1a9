// newgame_setup.h: the choices of the new-game set-up page and the two ways to start:
// the rules mode and the core rules it sets, the extra game rules, the game modes of
// "data/gamemode.ini", difficulty, speed, galaxy size and empire age, Quick Start and
// the start with a custom dynasty.
//
// Nothing is generated while the page is shown: the choices are written into CGame,
// CRules and the new-game settings that newGame reads. The two starts are the screens'
// (menus/ui/newgame_start.cpp): they switch to the running game and add their stability
// points only when newGame succeeds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// [SECTION] State of the pages

/** Rules modes. */
constexpr int32_t RULESMODE_TOTAL_CONTROL = 1;
constexpr int32_t RULESMODE_IMPERIAL = 2;
constexpr int32_t RULESMODE_THRONE = 3;

/** Sub-pages of the set-up page (the in-game sub-tab id). */
constexpr int32_t SETUP_SUBPAGE_MAIN = 0;
constexpr int32_t SETUP_SUBPAGE_EXTRA_RULES = 2;

/** The state of the new-game pages. */
struct CNewGameMenu {
    uint8_t nameReload = 0;   ///< the Royal House tab reloads its name field from the record
    int32_t sectionGap = 16;  ///< vertical gap after a section
    int32_t rowHeight = 24;   ///< height of the section buttons
    int32_t colourIndex = 1;  ///< Royal House colour chooser (1..7)
    int32_t crestId = 9;      ///< Royal House crest chooser (1..14)
    int32_t rulesMode = RULESMODE_IMPERIAL;
    int32_t extraDifficulty = 1;  ///< 1..4 (x1, x2, x4, x8)
};
extern CNewGameMenu newGameMenu;

/** Sets the 32 core rules of the rules mode (all cleared first; 0 and 7..31 stay off). */
void newgameApplyRulesMode(int32_t mode);
/** Whether a rules mode lets the player choose the next technology, and hull
 *  modernizations (Total Control and Imperial Mode do). */
bool rulesModeAllowsChoices(int32_t mode);

/** Takes the game mode and difficulty from "config.ini" [gameplay] the first time in a
 *  run the page is shown. */
void newgameTakeRemembered();
/** The player picks a game mode (also the remembered one). */
void newgameSetGameMode(int32_t mode);

// [SECTION] Game modes

/** The game modes' file ("data/gamemode.ini"; tests point it elsewhere). */
extern const char* gameModeFile;

/** One listed game mode of "data/gamemode.ini". */
struct CGameModeChoice {
    int32_t id = 0;
    std::string name;
    std::string description;
    bool recommended = false;
    bool test = false;
};
/** Sections 1..9 whose "tag_ok" is not 0; "tag_test" modes only when showTest. */
std::vector<CGameModeChoice> newgameModeList(bool showTest);

// [SECTION] Extra rules

/** Kinds of the extra rules. */
constexpr int32_t EXTRARULE_KIND_HARDER = 1;
constexpr int32_t EXTRARULE_KIND_EASIER = -1;
constexpr int32_t EXTRARULE_KIND_DIFFERENT = 0;
/** The rules of the extra-rules page, in their order. */
extern const int32_t EXTRARULE_PAGE_ORDER[11];
/** The rule's name; "???" (logged) for an id without one. */
const char* getExtraRuleName(int32_t id);
/** The rule's description; "???" (logged) for an id without one. */
const char* getExtraRuleDesc(int32_t id);
/** The rule's kind (EXTRARULE_KIND_); Different for an id without one. */
int32_t extraRuleKind(int32_t id);
/** The kind's word: "Harder", "Easier", "Different". */
const char* extraRuleKindWord(int32_t kind);
/** The kind word's colour id: 5, 6, 8. */
int32_t extraRuleKindColour(int32_t kind);
/** Whether any of the extra rules 1..63 is set. */
bool extraRulesAnySet();

// [SECTION] Sections

/** Galaxy sizes 1..5 with their names and system counts. */
const char* galaxySizeName(int32_t size);
/** Game speeds 1..3: name, estimated duration and audience interval (turns). */
const char* gameSpeedName(int32_t speed);
int32_t gameSpeedDuration(int32_t speed);
int32_t gameSpeedAudienceInterval(int32_t speed);

// [SECTION] Starting

/** Before either start: the Royal House name "Celestio", the ruler name empty and the
 *  name-reload flag set. */
void newgameStartButtonsPrepare();
/** Puts the pages' state back to its start (tests). */
void newgameSetupResetAll();
