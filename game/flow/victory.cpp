// victory.cpp: the glorious achievements, the coronation, the victory test and the score
// (see victory.h).
#include "game/flow/victory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "gui/model/format.h"
#include "menus/model/menus_services.h"

CGloriousAchievement gloriousAchievements[VICTORYSLOTS];

namespace {

/** Relations level from which a great house counts as Friendly (6 Friendly, 7 Union). */
constexpr int32_t VICTORY_RELATIONS_FRIENDLY = 6;
/** Friendly houses the achievement asks for. */
constexpr int32_t VICTORY_FRIENDLY_HOUSES = 4;
/** Royal House Authority the achievement asks for. */
constexpr int32_t VICTORY_ROYAL_AUTHORITY = 99;
/** Level every field of science must reach for the achievement of the sciences. */
constexpr int32_t VICTORY_SCIENCE_LEVEL = 10;
/** Civilized share of the galaxy the achievement asks for, percent. */
constexpr int32_t VICTORY_CIVILIZED_PERCENT = 80;
/** Levels of the storefront achievements of the sciences; stability of the storefront's. */
constexpr int32_t VICTORY_STOREFRONT_SCIENCE_LOW = 6;
constexpr int32_t VICTORY_STOREFRONT_SCIENCE_HIGH = 12;
constexpr int32_t VICTORY_STOREFRONT_STABILITY_LEVEL = 90;
constexpr int32_t VICTORY_STOREFRONT_CENTRALIZATION_LEVEL = 11;

/** The values the achievements are judged on, read once per evaluation. */
struct CVictoryState {
    int32_t centralization = 0;
    int32_t stability = 0;
    int32_t planets = 0;     ///< the Empire's planets
    int32_t population = 0;  ///< the Empire's Terran population, millions
    float loyalty = 0.0f;    ///< average loyalty of the Empire's planets
    int32_t rebellions = 0;
    CCivilizedShare civilized;
    int32_t lowestScienceLevel = 0;
    int32_t neutralHouses = 0;   ///< great houses at Neutral or better
    int32_t friendlyHouses = 0;  ///< great houses at Friendly or Union
    int32_t royalAuthority = 0;
};

CVictoryState victoryReadState()
{
    CVictoryState s;
    s.centralization = gameCentralization();
    s.stability = gameStability();
    const COwner& empire = owners[OWNER_EMPIRE];
    s.planets = empire.planetCount;
    s.population = empire.populationOwnRace;
    s.loyalty = game.avgLoyalty;
    s.rebellions = victoryRebellionsSoFar();
    s.civilized = victoryCivilizedShare();
    s.lowestScienceLevel = researchLowestFieldLevel();
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const int32_t level = houseRelationsLevel(h);
        if (level >= RELATIONS_NEUTRAL) ++s.neutralHouses;
        if (level >= VICTORY_RELATIONS_FRIENDLY) ++s.friendlyHouses;
    }
    s.royalAuthority = houseGetAttribute(HOUSE_ROYAL, HOUSEATTR_AUTHORITY);
    return s;
}

/** Receives one achievement as the rules describe it: id, name, current state, achieved. */
using VictoryLineFn = std::function<void(int32_t, const std::string&, const std::string&, bool)>;

/** Defines achievement id with its texts and sets its achieved byte to the rule's result. */
void victoryDefine(int32_t id, const std::string& name, const std::string& state, bool achieved)
{
    gloriousAchievements[id].name = name;
    gloriousAchievements[id].state = state;
    CVictorySlot& slot = game.victorySlots[id];
    slot.setPoints(1);
    slot.setListed(1);
    slot.setAchieved(achieved ? 1 : 0);
}

/** Describes the 21 achievements (ids 1..16 and 22..26) of the state, each judged by its rule. */
void victoryDescribeAll(const CVictoryState& s, const VictoryLineFn& victoryDefine)
{
    const int64_t slots = PLANET_NUM;
    const int32_t centralization[3] = {5, 9, 11};
    for (int32_t k = 0; k < 3; ++k)
        victoryDefine(1 + k, textFormat("Have %d Centralization", centralization[k]),
                      textFormat("Current centralization %d", s.centralization), s.centralization >= centralization[k]);
    const int32_t stability[3] = {30, 50, 70};
    for (int32_t k = 0; k < 3; ++k)
        victoryDefine(4 + k, textFormat("Have %d Stability", stability[k]),
                      textFormat("Current stability %d", s.stability), s.stability >= stability[k]);
    const int32_t planetShare[3] = {20, 30, 40};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t needed = static_cast<int32_t>(slots * planetShare[k] / 100);
        victoryDefine(7 + k, textFormat("Control %d planets", needed),
                      textFormat("Currently controlled %d planets", s.planets), s.planets >= needed);
    }
    const int32_t populationFactor[3] = {100, 500, 1000};
    for (int32_t k = 0; k < 3; ++k) {
        const int64_t needed = slots * populationFactor[k];
        victoryDefine(10 + k, textFormat("Terran population %sm", formatThousands64(needed).c_str()),
                      textFormat("Current Terran population %sm", formatThousands(s.population).c_str()),
                      s.population >= needed);
    }
    const std::string loyalty = textFormat("Current average planets' loyalty %d%%", truncateToInt32(s.loyalty));
    victoryDefine(13, "Average planets' loyalty 60%", loyalty, s.loyalty >= 60.0f);
    victoryDefine(14, "Average planets' loyalty 80%", loyalty, s.loyalty >= 80.0f);
    victoryDefine(15, "Never let any rebellion to happen", "", s.rebellions == 0);
    victoryDefine(16, "Do not let rebellion to happen more than once", "", s.rebellions <= 1);
    victoryDefine(22, "At least 80% of galaxy is civilized",
                  textFormat("Planets controlled by civilized races %d out of %d planets (%d%%)", s.civilized.civilized,
                             s.civilized.planets, s.civilized.percent),
                  s.civilized.percent >= VICTORY_CIVILIZED_PERCENT);
    victoryDefine(23, "Researched at least one level 10 technology in each field of science", "",
                  s.lowestScienceLevel >= VICTORY_SCIENCE_LEVEL);
    victoryDefine(24, "All noble houses at least Neutral",
                  textFormat("Current number of Noble Houses with at least Neutral relations %d", s.neutralHouses),
                  s.neutralHouses == HOUSE_LAST - HOUSE_FIRST_GREAT + 1);
    victoryDefine(25, "At least 4 Friendly noble houses",
                  textFormat("Current number of Noble Houses (the Royal House does not count) with Friendly or "
                             "Union relations %d",
                             s.friendlyHouses),
                  s.friendlyHouses >= VICTORY_FRIENDLY_HOUSES);
    victoryDefine(26, "The Royal House has 99 Authority", "", s.royalAuthority >= VICTORY_ROYAL_AUTHORITY);
}

/** The storefront achievements the state earns (each is handed over once per run). */
void victoryUnlockStorefront(const CVictoryState& s)
{
    if (s.centralization >= VICTORY_STOREFRONT_CENTRALIZATION_LEVEL) achievementUnlock(ACHIEVEMENT_CENTRALIZATION);
    if (s.stability >= VICTORY_STOREFRONT_STABILITY_LEVEL) achievementUnlock(ACHIEVEMENT_STABILITY);
    if (s.rebellions >= 1) achievementUnlock(ACHIEVEMENT_REBELLION);
    if (s.lowestScienceLevel >= VICTORY_STOREFRONT_SCIENCE_LOW) achievementUnlock(ACHIEVEMENT_SCIENCE_LEVEL_6);
    if (s.lowestScienceLevel >= VICTORY_STOREFRONT_SCIENCE_HIGH) achievementUnlock(ACHIEVEMENT_SCIENCE_LEVEL_12);
}

}  // namespace

/** See victory.h. */
void victoryCurrentStateTexts(std::string (&out)[VICTORYSLOTS])
{
    for (std::string& text : out) text.clear();
    victoryDescribeAll(victoryReadState(), [&out](int32_t id, const std::string&, const std::string& state, bool) {
        if (id >= 0 && id < VICTORYSLOTS) out[id] = state;
    });
}

// [SECTION] Queries

/** See victory.h. */
int32_t victoryPoints() { return game.victoryCounters[VICTORYCOUNTER_POINTS]; }
/** See victory.h. */
bool coronationPossible() { return game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE] != 0; }
/** See victory.h. */
int32_t coronationTurn() { return game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN]; }

/** See victory.h. */
bool gloriousAchievementAchieved(int32_t id)
{
    return id >= 0 && id < VICTORYSLOTS && game.victorySlots[id].achieved() != 0;
}

/** See victory.h. */
bool gloriousAchievementListed(int32_t id)
{
    return id >= 0 && id < VICTORYSLOTS && game.victorySlots[id].listed() != 0;
}

/** See victory.h. */
CCivilizedShare victoryCivilizedShare()
{
    CCivilizedShare share;
    const int32_t last = std::min(PLANET_NUM, PLANET_HARD_NUM) - 1;
    for (int32_t p = 1; p <= last; ++p) {
        const CPlanet& planet = planets[p];
        if (planet.systemKind != SYSTEMKIND_NORMAL) continue;
        ++share.planets;
        const int32_t owner = planet.owner;
        if (owner > 0 && owner < OWNER_SLOTS && owners[owner].civilized) ++share.civilized;
    }
    if (share.planets > 0 && share.civilized > 0)
        share.percent = static_cast<int32_t>(static_cast<int64_t>(share.civilized) * 100 / share.planets);
    return share;
}

/** See victory.h. */
int32_t victoryRebellionsSoFar() { return addSat(game.rebellionsCrushed, game.rebellionActive ? 1 : 0); }

// [SECTION] Evaluation

/** See victory.h. */
bool victoryPointsUpdate()
{
    // 1. Every slot starts empty; id 0 is never an achievement.
    for (int32_t id = 0; id < VICTORYSLOTS; ++id) {
        gloriousAchievements[id] = CGloriousAchievement();
        game.victorySlots[id].setPoints(0);
        game.victorySlots[id].setListed(0);
    }
    gloriousAchievements[0].name = "NULL";

    // 2, 3. Define and judge (a lost condition clears its byte again).
    const CVictoryState s = victoryReadState();
    victoryDescribeAll(s, victoryDefine);

    // 4. The points of the achieved slots; undefined ids marked by an event give none.
    int32_t points = 0;
    for (const CVictorySlot& slot : game.victorySlots)
        if (slot.achieved()) points += slot.points();
    game.victoryCounters[VICTORYCOUNTER_POINTS] = points;

    // 5. The coronation.
    int32_t& possible = game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE];
    int32_t& ceremony = game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN];
    const bool standardRules = rules.victoryConditionType == VICTORYCONDITION_ACHIEVEMENTS;
    if (standardRules) {
        if (points >= rules.victoryPointsReq) {
            possible = 1;
        } else {
            possible = 0;
            // Kind 30 files under Misc, as the stability reports do.
            if (ceremony > 0)
                reportAdd(REPORT_KIND_STABILITY, "Coronation ceremony canceled", "%s",
                          "Glorious achievement lost, therefore we had to cancel the coronation ceremony.");
            ceremony = 0;
        }
    }

    // 6. The storefront.
    victoryUnlockStorefront(s);

    // 7. Won once a ceremony under way has lasted its length (a length below 1 still
    // needs a ceremony: a counter of 0 is no ceremony).
    return standardRules && ceremony > 0 && ceremony >= rules.coronationLength;
}

/** See victory.h. */
void victoryCheck() { victoryPointsUpdate(); }

/** See victory.h. */
void coronationAdvance()
{
    victoryPointsUpdate();
    int32_t& ceremony = game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN];
    if (coronationPossible() && ceremony > 0 && ceremony < INT32_MAX) ++ceremony;
}

// [SECTION] Score

/** See victory.h. */
int32_t victoryScoreFactor(int32_t turn)
{
    if (turn <= 400) return 4;
    if (turn <= 500) return 3;
    if (turn <= 600) return 2;
    return 1;
}

/** See victory.h. */
void scoreCompute()
{
    const int64_t base = int64_t{10} * gameCentralization() + gameStability();
    double scaled = static_cast<double>(static_cast<float>(base) * game.scoreMultiplier);
    if (!std::isfinite(scaled)) scaled = 0.0;  // a multiplier no game holds scores nothing
    int64_t score = static_cast<int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
    // A lost game is halved before any victory bonus.
    if (game.defeated) score /= 2;
    if (!game.newGameRunning && victoryPointsUpdate()) score *= victoryScoreFactor(game.turn);
    game.score = clampToInt32(score);
}

// [SECTION] Reset

/** See victory.h. */
void victoryResetAll()
{
    for (CGloriousAchievement& a : gloriousAchievements) a = CGloriousAchievement();
}
