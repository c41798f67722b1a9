// newgame_setup.cpp: the new-game set-up choices and the two starts (see newgame_setup.h).
#include "menus/model/newgame_setup.h"

#include <cstdio>
#include <cstring>

#include "engine/core/color_ids.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "menus/model/dynasty.h"
#include "menus/model/options.h"

// Fills the shared game and rules records with new-game choices and answers the lookups for mode,
// rule, size and speed texts and numbers. The first newgameTakeRemembered of a run copies the
// configured mode and difficulty into the game record, so it has to come before
// newgameSetGameMode, or it overwrites that pick. Extra-rule lookups all go through one table, and
// an id outside it gets a neutral result instead of a failure. Game modes are read from the ini
// file again on every listing.
CNewGameMenu newGameMenu;
// Only the pointer is kept, so a replacement path must stay valid for as long as modes are listed.
const char* gameModeFile = "data/gamemode.ini";

const int32_t EXTRARULE_PAGE_ORDER[11] = {
    EXTRARULE_SURROUNDED_BY_IDIOTS, EXTRARULE_SURROUNDED_BY_TRAITORS,
    EXTRARULE_SURROUNDED_BY_UGLY,   EXTRARULE_SURROUNDED_BY_THIEVES,
    EXTRARULE_COMPLEX_LAWS,         EXTRARULE_BRINK_OF_REBELLION,
    EXTRARULE_REBELS_EVERYWHERE,    EXTRARULE_BIG_BELLY,
    EXTRARULE_TINY_BELLY,           EXTRARULE_MINERALS_INTENSE,
    EXTRARULE_VISIBLE_TECHNOLOGIES,
};

namespace {

/** Whether the remembered mode and difficulty were taken from the config. */
bool g_modeTaken = false;
bool g_difficultyTaken = false;
int32_t g_rememberedMode = 0;
int32_t g_rememberedDifficulty = 0;

/** One named extra rule. */
struct CExtraRuleDef {
    int32_t id;
    const char* name;
    // Decides both the word and the colour through extraRuleKindWord and extraRuleKindColour.
    int32_t kind;
    const char* description;
};

// Rows are found by id, not position, so their order is free; with a duplicate id the first row
// wins. The descriptions are text only: changing one does not change what the rule does.
const CExtraRuleDef EXTRA_RULES[] = {
    {EXTRARULE_SURROUNDED_BY_IDIOTS, "Surrounded by Idiots", EXTRARULE_KIND_HARDER,
     "All imperial officials (courtiers, governors, officers, etc) upon birth make 2 rolls for Competence and the LOWER "
     "one is used.\n* Firing a courtier costs twice as many Emperor's focus points."},
    {EXTRARULE_SURROUNDED_BY_TRAITORS, "Surrounded by Traitors", EXTRARULE_KIND_HARDER,
     "All imperial officials(courtiers,governors,officers,etc) except political officers start with Loyalty -3."},
    {EXTRARULE_SURROUNDED_BY_UGLY, "Surrounded by Ugly", EXTRARULE_KIND_HARDER,
     "All imperial officials (courtiers, governors, officers, etc) have a 50% chance to start with halved Charisma."},
    {EXTRARULE_SURROUNDED_BY_THIEVES, "Surrounded by Thieves", EXTRARULE_KIND_HARDER,
     "Around 1/3 of imperial officials (courtiers, governors, officers, etc) start with Corrupted trait.\n* Corruption "
     "reduction from Ministry of Justice halved."},
    {EXTRARULE_COMPLEX_LAWS, "Complex Laws", EXTRARULE_KIND_HARDER, "Laws require double legislation points."},
    {EXTRARULE_BRINK_OF_REBELLION, "At the Brink of Rebellion", EXTRARULE_KIND_HARDER,
     "Rebels start at 90% readiness."},
    {EXTRARULE_REBELS_EVERYWHERE, "Rebels Everywhere", EXTRARULE_KIND_HARDER,
     "Rebels need to accumulate only half rebel points to start the rebellion."},
    {EXTRARULE_BIG_BELLY, "Big Belly Population", EXTRARULE_KIND_HARDER, "Population consumes 50% more food."},
    {EXTRARULE_TINY_BELLY, "Tiny Belly Population", EXTRARULE_KIND_EASIER, "Population consumes 50% less food."},
    {EXTRARULE_MINERALS_INTENSE, "Minerals Intense Industry", EXTRARULE_KIND_HARDER,
     "Penalty to Minerals refining -70%."},
    {EXTRARULE_VISIBLE_TECHNOLOGIES, "Visible Technologies", EXTRARULE_KIND_DIFFERENT,
     "All technologies are visible, regardless of their level."},
};

/** The named rule of an id, or null. */
const CExtraRuleDef* extraRuleDef(int32_t id)
{
    // The result points into the constant table, so it stays valid for the whole run and is not
    // freed.
    for (const CExtraRuleDef& r : EXTRA_RULES)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

// [SECTION] Rules mode

/** The table of the three modes. */
void newgameApplyRulesMode(int32_t mode)
{
    // Without the clearing, going from Total Control to Throne would leave manual research and
    // hull modernization switched on. A mode outside the three matches no flag below and ends with
    // every core rule off.
    std::memset(rules.coreRules, 0, sizeof rules.coreRules);
    const bool total = mode == RULESMODE_TOTAL_CONTROL;
    const bool imperial = mode == RULESMODE_IMPERIAL;
    const bool throne = mode == RULESMODE_THRONE;
    // Worked through: Total Control turns on the last four of these six, Imperial all but
    // CORERULE_STORED_TOTAL_CONTROL, and Throne just the first two.
    rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = imperial || throne;
    rules.coreRules[CORERULE_STORED_IMPERIAL_THRONE] = imperial || throne;
    rules.coreRules[CORERULE_MANUAL_RESEARCH] = total || imperial;
    rules.coreRules[CORERULE_STORED_TOTAL_IMPERIAL] = total || imperial;
    rules.coreRules[CORERULE_STORED_TOTAL_CONTROL] = total;
    rules.coreRules[CORERULE_HULL_MODERNIZATION] = total || imperial;
}

/** Total Control and Imperial Mode. */
bool rulesModeAllowsChoices(int32_t mode) { return mode == RULESMODE_TOTAL_CONTROL || mode == RULESMODE_IMPERIAL; }

/** The first time in the run. */
void newgameTakeRemembered()
{
    if (!g_modeTaken) {
        // Later calls skip this block, so showing the page again does not undo a mode picked in
        // the meantime.
        g_modeTaken = true;
        g_rememberedMode = optionsConfigGameMode();
        game.gameMode = g_rememberedMode;
    }
    if (!g_difficultyTaken) {
        g_difficultyTaken = true;
        g_rememberedDifficulty = optionsConfigDifficulty();
        game.difficulty = g_rememberedDifficulty;
    }
}

/** The mode and the remembered mode. */
void newgameSetGameMode(int32_t mode)
{
    game.gameMode = mode;
    g_rememberedMode = mode;
}

// [SECTION] Game modes

/** Sections 1..9 of the game-mode file. */
std::vector<CGameModeChoice> newgameModeList(bool showTest)
{
    std::vector<CGameModeChoice> list;
    char section[16];
    for (int32_t i = 1; i <= 9; ++i) {
        std::snprintf(section, sizeof section, "%d", i);
        // A switched-off section is skipped rather than ending the scan, so ids can have gaps:
        // with only sections 1 and 4 enabled the list holds two items with ids 1 and 4. Use the
        // id, not the list index, as the game mode.
        if (iniGetInt(gameModeFile, section, "tag_ok", "0") == 0) continue;
        const bool test = iniGetInt(gameModeFile, section, "tag_test", "0") != 0;
        if (test && !showTest) continue;
        CGameModeChoice c;
        c.id = i;
        c.name = iniGetString(gameModeFile, section, "name", "");
        // The limit counts bytes, not characters: a 300-byte name keeps its first 255. The
        // description is not cut.
        if (c.name.size() > 255) c.name.resize(255);
        c.description = iniGetString(gameModeFile, section, "desc", "");
        c.recommended = iniGetInt(gameModeFile, section, "tag_recommended", "0") != 0;
        c.test = test;
        list.push_back(c);
    }
    return list;
}

// [SECTION] Extra rules

/** See newgame_setup.h. */
const char* getExtraRuleName(int32_t id)
{
    const CExtraRuleDef* r = extraRuleDef(id);
    if (r != nullptr) return r->name;
    logError("getExtraRuleName() - Undefined.\n");
    // The fallback is never null, so callers can print the result without checking it.
    return "???";
}

/** See newgame_setup.h. */
const char* getExtraRuleDesc(int32_t id)
{
    const CExtraRuleDef* r = extraRuleDef(id);
    if (r != nullptr) return r->description;
    logError("getExtraRuleDesc() - Undefined.\n");
    return "???";
}

/** See newgame_setup.h. */
int32_t extraRuleKind(int32_t id)
{
    const CExtraRuleDef* r = extraRuleDef(id);
    // Nothing is logged here, and an unknown id looks the same as a real rule of this kind, such
    // as Visible Technologies.
    return r != nullptr ? r->kind : EXTRARULE_KIND_DIFFERENT;
}

/** See newgame_setup.h. */
const char* extraRuleKindWord(int32_t kind)
{
    if (kind == EXTRARULE_KIND_HARDER) return "Harder";
    if (kind == EXTRARULE_KIND_EASIER) return "Easier";
    // Any value other than the harder and easier kinds ends here, not just 0; extraRuleKindColour
    // falls through the same way, so word and colour stay in step.
    return "Different";
}

/** See newgame_setup.h. */
int32_t extraRuleKindColour(int32_t kind)
{
    if (kind == EXTRARULE_KIND_HARDER) return COLID_RED;
    if (kind == EXTRARULE_KIND_EASIER) return COLID_GREEN;
    return COLID_YELLOW;
}

/** Rules 1..63. */
bool extraRulesAnySet()
{
    // Starts at 1 because slot 0 is no extra rule; a value there does not count.
    for (int32_t k = 1; k < EXTRARULE_COUNT; ++k)
        if (rules.extraRules[k]) return true;
    return false;
}

// [SECTION] Sections

/** See newgame_setup.h. */
const char* galaxySizeName(int32_t size)
{
    // The placeholder at index 0 lets a size index the array directly, so 3 gives "Normal".
    // GALAXY_SIZE_MAX must not exceed 5 unless names are added, or the lookup runs past the end.
    static const char* NAMES[] = {"???", "Tiny", "Small", "Normal", "Big", "Huge"};
    return size >= 1 && size <= GALAXY_SIZE_MAX ? NAMES[size] : NAMES[0];
}

/** See newgame_setup.h. */
const char* gameSpeedName(int32_t speed)
{
    switch (speed) {
    case GAMESPEED_QUICK: return "Quick";
    case GAMESPEED_STANDARD: return "Standard";
    case GAMESPEED_LONG: return "Long";
    default: return "???";
    }
}

/** 350, 500, 750 turns. */
int32_t gameSpeedDuration(int32_t speed)
{
    switch (speed) {
    case GAMESPEED_QUICK: return 350;
    case GAMESPEED_STANDARD: return 500;
    case GAMESPEED_LONG: return 750;
    // 0 marks an unknown speed, not a game without an end.
    default: return 0;
    }
}

/** Every 10, 12, 14 turns. */
int32_t gameSpeedAudienceInterval(int32_t speed)
{
    switch (speed) {
    case GAMESPEED_QUICK: return 10;
    case GAMESPEED_STANDARD: return 12;
    case GAMESPEED_LONG: return 14;
    // An unknown speed gives 0, which a caller has to rule out before dividing by the interval.
    default: return 0;
    }
}

// [SECTION] Starting

/** Default names and the reload flag. */
void newgameStartButtonsPrepare()
{
    // Both names are replaced on each call, so names entered earlier do not survive it.
    dynastySetName(game.customDynasty.houseName, DYNASTY_DEFAULT_HOUSE);
    dynastySetName(game.customDynasty.rulerName, "");
    // Makes the Royal House tab pick up the names just set; otherwise its field could go on
    // showing the earlier text.
    newGameMenu.nameReload = 1;
}

/** Start state. */
void newgameSetupResetAll()
{
    // Assigning a fresh object brings back the defaults declared in the struct, including Imperial
    // Mode, so a new field needs only its initializer there.
    newGameMenu = CNewGameMenu();
    // With the flags down, the next newgameTakeRemembered reads the config again; until then the
    // game record keeps its current mode and difficulty.
    g_modeTaken = g_difficultyTaken = false;
    g_rememberedMode = g_rememberedDifficulty = 0;
}
