// rebellion.cpp: preparation, the audience-day check, the rebellion's turns, the planets
// changing hands and the tribunal.
#include "empire/model/rebellion.h"

#include <algorithm>
#include <cmath>

#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

int32_t rebellionThreshold = REBELLION_THRESHOLD;

namespace {

/** The Empire's planet count of this turn. */
int32_t empirePlanets() { return std::max(0, owners[OWNER_EMPIRE].planetCount); }

/** -5 at a stability of 10 or more, else 0. */
int32_t stabilityTerm() { return gameStability() >= REBELLION_STABLE_EMPIRE ? REBELLION_STABILITY_POINTS : 0; }

/** The preparation change the terms make as they stand: officers, court, nobles, planets,
 *  stability and difficulty, scaled by Internal Affairs and the houses (whose percent it
 *  writes). */
int32_t rebellionPreparationChange()
{
    const int64_t points = static_cast<int64_t>(game.rebelPrepOfficers) + game.rebelPrepCourt + game.rebelPrepNobles +
                           game.rebelPrepPlanets + game.rebelPrepStability + game.rebelPrepDifficulty;
    int32_t houses = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        houses += rebellionHouseSupportsRebels(h) ? REBELLION_HOUSE_SUPPORT : REBELLION_HOUSE_OPPOSITION;
    game.rebelPrepHousesPercent = houses;
    // A modifier that favours the rebels speeds a rise and slows a fall.
    const int64_t m = static_cast<int64_t>(game.rebelPrepMinistryPercent) + houses;
    const int64_t factor = points >= 0 ? 100 + m : 100 - m;
    return static_cast<int32_t>(std::clamp<int64_t>(factor * points / 100, INT32_MIN, INT32_MAX));
}

/** Marks or frees up to count imperial planets other than the capital, in id order, with
 *  their reports. Returns how many changed. */
int32_t rebellionMovePlanets(bool take, int32_t count)
{
    int32_t moved = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM && moved < count; ++i) {
        CPlanet& p = planets[i];
        if (p.owner != OWNER_EMPIRE || i == game.capitalPlanet) continue;
        if ((p.rebelHeld != 0) == take) continue;
        p.rebelHeld = take ? 1 : 0;
        if (take)
            reportAddPlanet(REPORT_KIND_PLANET_REBELS, i, "Planet under rebel control",
                            "Planet %s is under rebel control.", p.name);
        else
            reportAddPlanet(REPORT_KIND_PLANET_LOYALISTS, i, "Planet under loyalists control",
                            "Planet %s was retaken from rebels.", p.name);
        ++moved;
    }
    return moved;
}

/** The first turn of a rebellion: its report and the planets it takes at once. */
void rebellionFirstTurn()
{
    reportAddPicture(REPORT_KIND_EVENT, REPORT_PIC_REBELLION, "Rebellion has started!",
                     "Some disgruntled dissidents, with help of a minority of our gullible citizens, got enough "
                     "resources to start a rebellion. This must be stopped!");
    const int32_t P = empirePlanets();
    const int64_t count = (static_cast<int64_t>(game.rebelPower) / 1000 + 20) * P / 100;
    rebellionSetPlanets(true, static_cast<int32_t>(std::clamp<int64_t>(count, 0, P)), P, P);
}

/** The tribunal after a crushed rebellion: houses, traitors, court and ministries. */
void rebellionTribunal()
{
    game.tribunalPending = 0;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        houseSetAttribute(h, HOUSEATTR_JOINED_REBELS, 0);
        houseSetAttribute(h, HOUSEATTR_USURPER, 0);
        houseSetAttribute(h, HOUSEATTR_AFTER_REBELLION, 1);
    }
    houseUpdateAll();
    for (CPersonnel& person : personnel) person.traitor = 0;
    courtUpdate();
    departmentUpdateAll();
}

}  // namespace

// [SECTION] Threshold and queries

/** 5000 (2500 with "Rebels Everywhere"), x3 in game mode 2, x2 once a rebellion was crushed. */
void rebellionResetThreshold()
{
    int32_t t = rules.extraRules[EXTRARULE_REBELS_EVERYWHERE] ? REBELLION_THRESHOLD_EVERYWHERE : REBELLION_THRESHOLD;
    if (game.gameMode == REBELLION_THRESHOLD_MODE) t *= 3;
    if (game.rebellionsCrushed >= 1) t *= 2;
    rebellionThreshold = t;
}

/** Readiness in percent of the threshold (0 when there is no threshold). */
float rebellionReadinessPercent()
{
    if (rebellionThreshold <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(game.rebellionReadiness) / rebellionThreshold * 100.0);
}

/** Sum over fleets 1..7 of trunc(loyalty - 12). */
int32_t rebellionFleetsSuppressionPercent()
{
    int64_t sum = 0;
    for (int32_t f = 1; f <= REBELLION_FLEETS; ++f)
        sum += truncateToInt32(static_cast<double>(fleetGetLoyalty(f)) - REBELLION_FLEET_LOYALTY_NEUTRAL);
    return clampToInt32(sum);
}

/** 100 + Internal Affairs + technologies + laws + fleets. */
int32_t rebellionSuppressionPercent()
{
    const int64_t percent = 100LL + game.rebelSuppressMinistryPercent + game.specOpsFromOther + game.specOpsFromLaws +
                            rebellionFleetsSuppressionPercent();
    return clampToInt32(percent);
}

/** 250 (200 from difficulty 6), x1.2 in a quick game, x0.8 in a long one, truncated. The
 *  game's pace is the speed the player chose at set-up (CGame::gameSpeed, copied by the
 *  new game); CGame::gameLength is a field no choice writes. */
int32_t rebellionBaseSuppression()
{
    double base = difficultyIsHard() ? REBELLION_SUPPRESSION_HARD : REBELLION_SUPPRESSION;
    if (game.gameSpeed == GAMESPEED_QUICK) base *= 1.2;
    if (game.gameSpeed == GAMESPEED_LONG) base *= 0.8;
    return truncateToInt32(base);
}

/** 3 x the audience frequency + 1. */
int32_t rebellionProlongedAfter() { return clampToInt32(3LL * rules.audienceFrequency + 1); }

/** Imperial planets whose rebel-held byte is set. */
int32_t rebellionPlanetsHeld()
{
    int32_t held = 0;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].owner == OWNER_EMPIRE && planets[i].rebelHeld) ++held;
    return held;
}

/** 0 for Protocol; 20 War, 40 Internal Affairs, 10 the others; + for a traitor, - otherwise. */
int32_t rebellionMinistryModifier(int32_t ministry, bool traitor)
{
    if (ministry < 1 || ministry > DEPARTMENT_PROTOCOL) {
        logError("rebellionMinistryModifier: bad ministry (%d) - ABORTED\n", ministry);
        return 0;
    }
    int32_t weight = 10;
    if (ministry == DEPARTMENT_PROTOCOL) weight = 0;
    if (ministry == DEPARTMENT_WAR) weight = 20;
    if (ministry == DEPARTMENT_INTERNAL_AFFAIRS) weight = 40;
    return traitor ? weight : -weight;
}

/** Audience rebel points: readiness while preparing (never below 0), power while running. */
void rebellionAddEventPoints(int32_t points)
{
    if (game.rebellionActive) game.rebelPower = std::max(0, addSat(game.rebelPower, points));
    else game.rebellionReadiness = std::max(0, addSat(game.rebellionReadiness, points));
    game.turnCounters.rebelEventsThisTurn =
        floatAddSat(game.turnCounters.rebelEventsThisTurn, static_cast<float>(points), STATEFLOAT_REBEL_POINTS_LIMIT);
}

/** Developer cheat: the readiness at the threshold, so the next audience day starts a rebellion. */
void rebellionSetReadinessMax() { game.rebellionReadiness = std::max(game.rebellionReadiness, rebellionThreshold); }

/** Developer cheat: adds to the rebel power, never below 0. */
void rebellionAddPower(int32_t power) { game.rebelPower = std::max(0, addSat(game.rebelPower, power)); }

// [SECTION] Turn steps

/** The preparation terms of the turn; while no rebellion runs, the readiness moves by them,
 *  scaled by Internal Affairs and the houses. */
void rebellionPreparationTurn()
{
    game.rebelPrepDifficulty = game.difficulty >= 6 ? 10 * (game.difficulty - 5) : 0;
    game.rebelPrepPlanets = std::max(0, truncateToInt32(game.planetsRebelSupport));
    game.rebelPrepStability = stabilityTerm();
    if (game.rebellionActive) return;
    const int32_t change = rebellionPreparationChange();
    game.rebellionReadiness = std::max(0, addSat(game.rebellionReadiness, change));
    game.rebelPrepLastTotal = static_cast<float>(change);
}

/** The total of the terms as the court and the houses now give them; the readiness keeps
 *  what the turn gave it. */
void rebellionPreparationRecount()
{
    if (game.rebellionActive) return;
    game.rebelPrepLastTotal = static_cast<float>(rebellionPreparationChange());
}

/** Audience day: a rebellion starts at the threshold, or a running one whose power is gone is crushed. */
void rebellionCrushed()
{
    if (!game.rebellionActive) {
        if (rebellionThreshold > 0 && game.rebellionReadiness >= rebellionThreshold) {
            game.rebellionActive = 1;
            game.rebellionAudienceFlag = 0;
            game.rebellionTurns = 0;
            game.rebelPower = (game.difficulty + REBELLION_START_POWER_DIFFICULTY) * 1000;
            // The rebels get their leader now, so that no screen ever has to create one.
            personnelFindOrCreateByOffice(OFFICE_REBEL_LEADER);
        }
        return;
    }
    if (game.rebelPower > 0) return;
    game.rebellionsCrushed = addSat(game.rebellionsCrushed, 1);
    game.rebellionActive = 0;
    game.tribunalPending = 1;
    game.rebellionTurns = 0;
    rebellionResetThreshold();
    game.rebellionReadiness = 0;
    reportAddPicture(REPORT_KIND_EVENT, REPORT_PIC_REBELLION, "Rebellion was crushed!",
                     "We have managed to crush the rebels! The order in the Empire was restored.");
    for (int32_t i = 1; i < PLANET_HARD_NUM; ++i) planets[i].rebelHeld = 0;
}

/** The rebellion's turn: its first turn takes planets, later turns fight on; then the tribunal. */
void rebellionTurn()
{
    if (game.rebellionActive) {
        game.rebellionTurns = addSat(game.rebellionTurns, 1);
        if (game.rebellionTurns == 1) rebellionFirstTurn();
        else rebellionOngoingTurn();
    }
    if (game.tribunalPending) rebellionTribunal();
}

/** Suppression, stability, the court and the ministers wear the power down; past the
 *  prolonged turn the Empire loses stability; planets change hands by the power band. */
void rebellionOngoingTurn()
{
    const int64_t suppression = static_cast<int64_t>(rebellionSuppressionPercent()) * rebellionBaseSuppression() / 100;
    game.turnCounters.rebelSuppressionThisTurn = floatAddSat(
        game.turnCounters.rebelSuppressionThisTurn, -static_cast<float>(suppression), STATEFLOAT_REBEL_POINTS_LIMIT);
    game.rebelPrepStability = stabilityTerm();
    int32_t control = 0;
    for (int32_t m = 1; m <= REBELLION_MINISTRIES; ++m) {
        const int32_t minister = departmentGetMinister(m);
        control += rebellionMinistryModifier(m, personnelIdValid(minister) &&
                                                    personnel[static_cast<size_t>(minister)].traitor);
    }
    game.rebelMinistriesControl = control;
    const double change = static_cast<double>(game.rebelPrepCourt) + control + game.rebelPrepStability +
                          static_cast<double>(game.turnCounters.rebelSuppressionThisTurn);
    game.rebelPower = std::max(0, addSat(game.rebelPower, truncateToInt32(change)));

    if (game.rebelPower == 0) {
        reportAddPicture(REPORT_KIND_REBELS_GONE, REPORT_PIC_REBELLION, "No more rebels",
                         "Rebels activities ended. During the nearest audience a tribunal will assemble to judge all "
                         "traitors and to officially restore peace and order in the Empire.");
    } else if (game.rebellionTurns > rebellionProlongedAfter()) {
        game.stabilityTerms[STABILITYTERM_PENALTIES] = addSat(game.stabilityTerms[STABILITYTERM_PENALTIES], -1);
        reportAddPicture(REPORT_KIND_EVENT, REPORT_PIC_REBELLION, "Empire starts to crumble!",
                         "Prolonged rebellion caused -1 Stability. If we do not crush the rebellion soon the Empire "
                         "will fall.");
    }

    const int64_t P = empirePlanets();
    const double g = static_cast<double>(P) * 5.0 / 100.0;
    const int32_t n = randomRange(std::max(1, truncateToInt32(g / 2.0)), std::max(2, truncateToInt32(2.0 * g)));
    const int64_t power = game.rebelPower;
    int64_t L = 2 * power / 1000;
    if (power > 0) L = std::max<int64_t>(L, 5);
    const int64_t lowest = L * P / 100;
    const int64_t highest = (4 * power / 1000) * P / 100;
    rebellionSetPlanets(power >= REBELLION_PIVOT_POWER, n, static_cast<int32_t>(std::min<int64_t>(lowest, INT32_MAX)),
                        static_cast<int32_t>(std::min<int64_t>(highest, INT32_MAX)));
}

/** The band rule: the side that would overshoot gives one planet instead. Rebels without
 *  power never take a planet: the loyalists retake what they can instead. */
void rebellionSetPlanets(bool take, int32_t count, int32_t lowest, int32_t highest)
{
    const int64_t held = rebellionPlanetsHeld();
    bool taking = take;
    int64_t n = count;
    if (take) {
        if (held + count > highest) {
            taking = false;
            n = 1;
        }
    } else if (held - count < lowest) {
        if (game.rebelPower <= 0) {
            n = std::min<int64_t>(count, held - std::max(0, lowest));
        } else {
            taking = true;
            n = 1;
        }
    }
    if (taking && game.rebelPower <= 0) return;
    if (n <= 0) return;
    rebellionMovePlanets(taking, static_cast<int32_t>(n));
    endTurnPlanetStats();
}

/** See rebellion.h. */
bool rebellionHouseSupportsRebels(int32_t house)
{
    return house >= HOUSE_ROYAL && house <= HOUSE_LAST && houseGetAttribute(house, HOUSEATTR_HOSTILE) != 0;
}
