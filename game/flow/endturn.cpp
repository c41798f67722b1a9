// endturn.cpp: endTurn and its three phases (see endturn.h).
#include "game/flow/endturn.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/planetsetup.h"
#include "game/flow/save.h"
#include "game/flow/turnsteps.h"
#include "game/flow/victory.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"

// Advances the game by one turn as a fixed sequence of named steps, most of them calls into other
// modules. endTurn moves the calendar, settles the audience and gathering left pending by the turn
// before, recounts the planets, then runs the planet phase, the politics phase, the AI and
// military steps, the money and the checks for defeat and victory. The phases pass data through
// shared records (game, owners, planets), so a step sees what earlier ones wrote and their order
// matters. endTurnStep wraps the steps to trace and time them. While game.newGameRunning is set,
// exploration, research, audiences, the AI turn, victory points and autosave are skipped.
bool endTurnVerbose = false;
// Skips the stability and capital tests in endTurnCheckVictory. The stability penalty for a
// negative treasury still applies.
bool devNoDefeat = false;
// Skips the storyline and the audience and council days. The steps of endTurnPolitics from
// stabilityCompute onwards still run.
bool devPoliticsOff = false;
// Null records nothing. Otherwise the caller owns the vector and must keep it alive while turns
// run; names are appended and not cleared here.
std::vector<std::string>* endTurnTrace = nullptr;
// Replaceable, so that a turn can run with another AI or, when null, with none; endTurnRunAiTurn
// checks for null before calling.
void (*endTurnAiRunner)(int32_t first) = aiRunTurn;

namespace {

using EndTurnClock = std::chrono::steady_clock;

/** The capped counter of CGame (72) stops here. */
constexpr int32_t ENDTURN_COUNTER_CAP = 40;
/** Stability below which the negative-treasury loss warns of defeat. */
constexpr int32_t ENDTURN_STABILITY_WARNING = 10;

/** The step times of the turn in progress or the last one. */
std::vector<CEndTurnStepTime> endTurnTimes;

/** Steps the verbose log names at the end of a turn as its slowest. */
constexpr size_t ENDTURN_SLOWEST_LOGGED = 5;

/** Depth of the step running now (0: none; 1: a step of the turn). */
int32_t g_stepDepth = 0;

/** Runs one step, traced and timed. */
template <typename Fn> void endTurnStep(const char* name, Fn fn)
{
    // The name is traced before the step runs but its time is stored after it. A step with nested
    // steps therefore comes before them in the trace and after them in endTurnTimes.
    if (endTurnTrace) endTurnTrace->push_back(name);
    const EndTurnClock::time_point start = EndTurnClock::now();
    ++g_stepDepth;
    fn();
    --g_stepDepth;
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(EndTurnClock::now() - start).count();
    // The depth is read after the decrement, so a step of the turn is stored with 0 and a step run
    // inside it with 1. endTurnLogSlowestSteps filters on that 0.
    endTurnTimes.push_back({name, micros, g_stepDepth});
    if (endTurnVerbose) logNotice("[endturn] step %s: %lldus\n", name, static_cast<long long>(micros));
}

/** Planet of kind 1 whose owner index is usable; logs bad owners. */
bool endTurnOwnerOk(int32_t owner)
{
    // Both bounds are needed: ownerCount is the number in use, OWNER_SLOTS the size of the arrays
    // indexed with the result. Callers skip the planet on false, so a bad owner costs one planet's
    // figures and not an access outside the array.
    if (owner >= 0 && owner < ownerCount && owner < OWNER_SLOTS) return true;
    logFatalError("Planet owner id (%d) out of range.\n", owner);
    return false;
}

/** The per-planet counting of the planet phase: exploration priority, explored systems,
 *  core worlds, countdowns, eggs and larvae, habitability. Returns the lost core worlds. */
int32_t endTurnCountSystems()
{
    // Both totals are rebuilt from zero on each call, so they don't depend on the previous turn's
    // values.
    game.exploredSystems = 0;
    game.coreWorlds = 0;
    int32_t lost = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        // Stands before the kind test on purpose of order: explored entries of other kinds lose
        // their priority too, while everything below is for normal systems.
        if (p.explored) p.explorationPriority = 0;
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (p.explored) ++game.exploredSystems;
        if (p.coreWorld) {
            // coreWorlds counts core worlds under any owner, and lost counts those outside the
            // Empire. With 5 core worlds, 2 of them held by others, coreWorlds is 5 and the result
            // is 2.
            ++game.coreWorlds;
            if (p.owner != OWNER_EMPIRE) ++lost;
        }
        // Remembers the state before the countdown, so the heavy counter also falls on the turn
        // radiation ends. With radiationTurns 1 and heavyRadiationTurns 3 this turn leaves 0 and
        // 2; from then on the heavy counter stands still until radiation returns.
        const bool radiation = p.radiationTurns > 0;
        if (p.radiationTurns > 0) --p.radiationTurns;
        if (radiation && p.heavyRadiationTurns > 0) --p.heavyRadiationTurns;
        if (p.biohazardTurns > 0) --p.biohazardTurns;
        // The dice roll comes last in the condition, so it is made only for Empire planets with
        // eggs while the perk is held. Moving it forward would use up extra rolls and change later
        // random results.
        if (game.EMPIREPERK[EMPIREPERK_XENO_VIRUS] && p.owner == OWNER_EMPIRE && p.alienEggs &&
            randomRange(1, 100) == 1) {
            p.alienEggs = 0;
            reportAddPlanet(
                REPORT_KIND_MISC, i, "Alien eggs removed!",
                "Our Xeno virus eradicated all alien eggs from %s. The planet is clean of the alien filth now.",
                p.name);
        }
        // Called after the countdowns and the egg removal, so it works on this turn's values of
        // them.
        planetComputeHabitability(p);
        // Larvae below 9 are left alone. The reset to 1 also keeps the report from repeating next
        // turn, unless the value has climbed to 9 again.
        if (game.EMPIREPERK[EMPIREPERK_LARVAE_ERADICATION] && p.owner == OWNER_EMPIRE && p.larvae >= 9) {
            p.larvae = 1;
            reportAddPlanet(
                REPORT_KIND_SCIENCE, i, "Ogg larvae eradicated",
                "Your scientists eradicated the last remains of Oog larvae on %s. Those no longer pose any threat.",
                p.name);
        }
    }
    return lost;
}

/** The verbose log's line of the turn's slowest steps (steps of the turn only) with their
 *  shares of the whole turn. */
void endTurnLogSlowestSteps(int64_t totalMicros)
{
    std::vector<CEndTurnStepTime> top;
    // Nested steps are left out because their time is already inside the step that ran them;
    // listing both would count it twice in the shares.
    for (const CEndTurnStepTime& t : endTurnTimes)
        if (t.depth == 0) top.push_back(t);
    // The stable sort keeps steps with equal times in the order they ran.
    std::stable_sort(top.begin(), top.end(),
                     [](const CEndTurnStepTime& a, const CEndTurnStepTime& b) { return a.micros > b.micros; });
    if (top.size() > ENDTURN_SLOWEST_LOGGED) top.resize(ENDTURN_SLOWEST_LOGGED);
    std::string line = "[endturn] slowest steps:";
    // At least 1, since it is the divisor of the shares below: a turn measured as 0 microseconds
    // would otherwise divide by zero.
    const int64_t total = std::max<int64_t>(totalMicros, 1);
    for (size_t i = 0; i < top.size(); ++i) {
        line += i == 0 ? " " : ", ";
        line += top[i].name;
        // Integer division drops the fraction: 1500us of a 12000us turn is shown as 12%.
        line += " " + std::to_string(top[i].micros) + "us (" + std::to_string(top[i].micros * 100 / total) + "%)";
    }
    logNotice("%s\n", line.c_str());
}

}  // namespace

/** The steps of the last end of turn with their times. */
const std::vector<CEndTurnStepTime>& endTurnStepTimes() { return endTurnTimes; }

// [SECTION] Helpers

/** Program-start state of the end of turn and the turn steps. */
void endTurnResetState()
{
    // Puts the switches and hooks back to their initial values and clears the planet geometry and
    // reports. The step times are not touched; endTurn clears them itself when it starts.
    endTurnVerbose = false;
    devNoDefeat = false;
    devPoliticsOff = false;
    endTurnTrace = nullptr;
    endTurnAiRunner = aiRunTurn;
    std::memset(planetGeometry, 0, sizeof(planetGeometry));
    planetRatingTableInit();
    reportsClear();
}

/** The alien turn with the turn number one lower, restored however the call returns. */
void endTurnRunAiTurn(int32_t first)
{
    // The destructor restores the turn, so it comes back even if the runner throws, and any change
    // the runner makes to game.turn is dropped. When the game is at turn 12, the AI sees 11.
    struct TurnRestore {
        int32_t saved;
        ~TurnRestore() { game.turn = saved; }
    } restore{game.turn};
    game.turn = restore.saved - 1;
    if (endTurnAiRunner != nullptr) endTurnAiRunner(first);
}

/** Planet and city counts of every owner slot, and OSTAT back to its defaults. */
void endTurnCountPlanets()
{
    // OSTAT is overwritten with the defaults each turn, so values written into it last turn are
    // lost unless a later step applies them again. That is why this runs ahead of the steps that
    // follow in endTurn.
    for (int32_t o = 0; o < ownerCount && o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        ow.planetCount = 0;
        ow.cityCount = 0;
        std::memcpy(ow.OSTAT, ow.OSTATDefault, sizeof(ow.OSTAT));
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (!endTurnOwnerOk(p.owner)) continue;
        ++owners[p.owner].planetCount;
        // addSat holds the city total at the integer limit instead of letting it overflow.
        owners[p.owner].cityCount = addSat(owners[p.owner].cityCount, p.cities);
    }
}

// [SECTION] Phases

/** Defence limits, loyalty and the Empire's averages of the planet phase; the rebel
 *  support of the Empire's planets summed for the rebellion's preparation. */
void endTurnDefenceAndLoyalty()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t o = p.owner;
        if (!endTurnOwnerOk(o)) continue;
        const COwner& ow = owners[o];
        const bool home = planetOwners[i][o].standing == PLANETSTATUS_HOMEWORLD;
        // The limits are set afresh from the owner each turn. The fortress factors below therefore
        // multiply the base value once and do not compound from turn to turn.
        p.maxDefences = home ? ow.maxDefencesHome : ow.maxDefences;
        p.maxTroops = home ? ow.maxTroopsHome : ow.maxTroops;
        if (o == OWNER_EMPIRE && planetConstructionStands(p, CONSTRUCTION_FORTRESS)) {
            p.maxDefences = truncateToInt32(p.maxDefences * SETUP_FORTRESS_DEFENCE_FACTOR);
            p.maxTroops = truncateToInt32(p.maxTroops * SETUP_FORTRESS_TROOPS_FACTOR);
        }
        // Both are zeroed before planetComputeLoyalty so that last turn's values cannot carry over
        // into the new ones.
        p.loyalty = 0;
        p.rebelSupport = 0;
        planetComputeLoyalty(i);
    }
    // Has to follow the loop, because the averages need the loyalty and rebel support of every
    // Empire planet for this turn.
    endTurnEmpireAverages();
}

/** See endturn.h. */
void endTurnEmpireAverages()
{
    int32_t count = 0;
    double rebels = 0.0, loyalty = 0.0, governors = 0.0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || !endTurnOwnerOk(p.owner)) continue;
        ++count;
        rebels += p.rebelSupport;
        loyalty += p.loyalty;
        governors += planetGeometry[i].governorValue;
    }
    // This one is the sum, not the average. Three planets with rebel support 10, 20 and 30 give 60
    // here and 20 in avgRebelSupport.
    game.planetsRebelSupport = static_cast<float>(rebels);
    // An Empire without planets gets zeros, which avoids dividing by a count of 0.
    if (count > 0) {
        game.avgRebelSupport = static_cast<float>(rebels / count);
        game.avgLoyalty = static_cast<float>(loyalty / count);
        game.happinessSources[HAPPINESSSOURCE_GOVERNORS] = truncateToInt32(governors / count * 1.0);
    } else {
        game.avgRebelSupport = 0.0f;
        game.avgLoyalty = 0.0f;
        game.happinessSources[HAPPINESSSOURCE_GOVERNORS] = 0;
    }
}

/** The planet phase. */
void endTurnPlanets()
{
    // Cleared for all slots before anything is added. The treaty pooling and the tritanium bonus
    // below add to these values, so without the reset they would pile up every turn.
    for (COwner& ow : owners) std::memset(ow.rareResourceSources, 0, sizeof(ow.rareResourceSources));
    if (!game.newGameRunning) {
        endTurnStep("exploration", [] {
            // Integer division with a floor of 2: a PLANET_NUM of 1200 gives 4 explorations, 450
            // gives 1 and is raised to 2. The perk adds one on odd turns and a running bonus adds
            // three, so 1200 can reach 8 in a turn.
            const int32_t n = std::max(PLANET_NUM / 300, 2);
            for (int32_t k = 0; k < n; ++k) exploreNextSystem();
            if (game.EMPIREPERK[EMPIREPERK_EXTRA_EXPLORATION] && (game.turn % 2) != 0) exploreNextSystem();
            if (game.extraExplorationTurns > 0) {
                --game.extraExplorationTurns;
                for (int32_t k = 0; k < 3; ++k) exploreNextSystem();
            }
        });
        endTurnStep("colonizationTurn", [] { colonizationTurn(); });
        // The count is stored negated as a stability term: 2 lost core worlds become -2.
        endTurnStep("countSystems",
                    [] { game.stabilityTerms[STABILITYTERM_LOST_CORE_WORLDS] = -endTurnCountSystems(); });
        endTurnStep("planetsUpdateReachable", [] { planetsUpdateReachable(); });
    }
    endTurnStep("endTurnPopulationGrowth", [] { endTurnPopulationGrowth(); });
    endTurnStep("endTurnPlanetStats", [] { endTurnPlanetStats(); });
    endTurnStep("endTurnPlanetDevelopment", [] { endTurnPlanetDevelopment(); });
    endTurnStep("endTurnOwnerTotals", [] { endTurnOwnerTotals(); });
    endTurnStep("defenceAndLoyalty", [] { endTurnDefenceAndLoyalty(); });
    // Owners with the resource-sharing treaty (byte 4425) pool their sources into the
    // Empire's; the Empire itself never pools into itself (that would clear its own).
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        if (o == OWNER_EMPIRE || !ow.treaty[TREATY_RESOURCES]) continue;
        for (int32_t r = 0; r < RARERESOURCE_COUNT; ++r) {
            // Sources are moved, not copied: with 2 at the Empire and 3 at the partner, the Empire
            // ends with 5 and the partner with 0. It happens before projectsTurn, which thus finds
            // the pooled amounts.
            owners[OWNER_EMPIRE].rareResourceSources[r] += ow.rareResourceSources[r];
            ow.rareResourceSources[r] = 0;
        }
    }
    endTurnStep("projectsTurn", [] { projectsTurn(); });
    // Tested after projectsTurn, so a project completed in that step counts at once. The source is
    // granted anew each turn because the phase starts by clearing them.
    if (game.projectState[PROJECT_SYNTHETIC_TRITANIUM] == PROJECTSTATE_COMPLETED)
        ++owners[OWNER_EMPIRE].rareResourceSources[RARERESOURCE_TRITANIUM];
}

/** The politics phase. */
void endTurnPolitics()
{
    if (!game.newGameRunning && !devPoliticsOff) {
        // Cleared each turn, so both flags stand only for the turn on which the day is held.
        game.audienceDayFlag = 0;
        game.councilAgendaOpen = 0;
        endTurnStep("storylineProgressTurn", [] { storylineProgressTurn(); });
        // Uses >= so that a day held back by devNoAudience is caught up on the first turn it is
        // allowed again.
        if (game.turn >= game.nextAudienceTurn && !devNoAudience()) {
            endTurnStep("rebellionCrushed", [] { rebellionCrushed(); });
            if (audienceIsCouncilDay(game.audienceNumber)) {
                game.councilScreenPending = 1;
                game.gatheringPending = 1;
                game.councilAgendaOpen = 1;
                game.councilReserved748 = 0;
                endTurnStep("councilPrepareAgenda", [] { councilPrepareAgenda(); });
                reportAddPicture(REPORT_KIND_COUNCIL, REPORT_PIC_COUNCIL, "Council day!",
                                 "The Great Council of Noble Houses gathers to vote on imperial issues, arbitrate for "
                                 "scepters and pay imperial duties.");
            }
            if (game.audienceDayCounter < ENDTURN_COUNTER_CAP) ++game.audienceDayCounter;
            endTurnStep("diplomacyDecayAndRecompute", [] { diplomacyDecayAndRecompute(); });
            // Counts from the current turn, not from the due one, so a late audience shifts those
            // after it. Due on 20 but held on 22 with a frequency of 5, the next falls on 27.
            game.nextAudienceTurn = game.turn + rules.audienceFrequency;
            game.audienceDayFlag = 1;
            endTurnStep("audienceDayBegin", [] { audienceDayBegin(); });
            game.audienceNotViewed = 1;
            // Left for the next endTurn, which calls audienceResolveAll if the flag is still set.
            // gatheringPending above works the same way with councilGathering.
            game.audiencePending = 1;
            reportAddPicture(
                REPORT_KIND_AUDIENCE, REPORT_PIC_AUDIENCE, "Audience day!",
                "Hordes of annoying imperial officials, alien ambassadors, mad scientists, etc, etc are to "
                "invade your privacy.");
        }
    }
    endTurnStep("stabilityCompute", [] { stabilityCompute(); });
    endTurnStep("heraldicBureauTurn", [] { heraldicBureauTurn(); });
    endTurnStep("governorsEnsureAssigned", [] { governorsEnsureAssigned(); });
    endTurnStep("personnelUpdateStatsAll", [] { personnelUpdateStatsAll(); });
    endTurnStep("courtEndTurn", [] { courtEndTurn(); });
    endTurnStep("departmentEndTurn", [] { departmentEndTurn(); });
    endTurnStep("houseEndTurn", [] { houseEndTurn(); });
    // Second run of the turn: the court, department and house steps come after the first, and the
    // rebellion steps below should find stats computed after them.
    endTurnStep("personnelUpdateStatsAll", [] { personnelUpdateStatsAll(); });
    endTurnStep("rebellionPreparationTurn", [] { rebellionPreparationTurn(); });
    endTurnStep("rebellionTurn", [] { rebellionTurn(); });
    endTurnStep("legislationTurn", [] { legislationTurn(); });
}

/** Treasury, defeat, victory, score, high score and autosave. */
void endTurnCheckVictory()
{
    bool ended = false;
    if (game.treasury < 0) {
        game.stabilityTerms[STABILITYTERM_PENALTIES] = addSat(game.stabilityTerms[STABILITYTERM_PENALTIES], -1);
        reportAddPicture(REPORT_KIND_STABILITY, REPORT_PIC_STABILITY_LOSS, "Stability loss",
                         "You lost %d stability due to negative treasury.", 1);
        if (gameStability() < ENDTURN_STABILITY_WARNING)
            reportAdd(REPORT_KIND_STABILITY, "WARNIG!", "If stability falls to zero you will lose the game!");
    }
    if (!devNoDefeat) {
        // Records the defeat but does not leave the function: coronation, score and autosave still
        // follow. The ended flag makes the high score entry happen further down.
        auto defeat = [&ended](const char* text) {
            reportAdd(REPORT_KIND_EVENT, "GAME OVER", "%s", text);
            flowGameEnded(GAMEEND_DEFEAT);
            game.defeated = 1;
            ended = true;
        };
        if (gameStability() <= 0) defeat("The stability of the empire has fallen to 0 or lower.");
        const int32_t cap = game.capitalPlanet;
        // The range test comes before planets is read. A capital index of 0 or out of range counts
        // as a fallen capital.
        const bool capitalHeld = cap > 0 && cap < PLANET_HARD_NUM && planets[cap].owner == OWNER_EMPIRE;
        if (!capitalHeld) defeat("The capital of the Empire has fallen.");
    }
    endTurnStep("coronationAdvance", [] { coronationAdvance(); });
    if (!game.newGameRunning) {
        bool won = false;
        endTurnStep("victoryPointsUpdate", [&won] { won = victoryPointsUpdate(); });
        if (won) {
            achievementUnlock(ACHIEVEMENT_VICTORY);
            if (difficultyIsHard()) achievementUnlock(ACHIEVEMENT_VICTORY_HARD);
            // Maps the mode to its achievement by offset, so both lists must keep the same order
            // without gaps. The mode right after GAMEMODE_ENLIGHTENED unlocks
            // ACHIEVEMENT_VICTORY_SCENARIO_1 + 1.
            if (game.gameMode >= GAMEMODE_ENLIGHTENED && game.gameMode <= GAMEMODE_UNIFIER)
                achievementUnlock(ACHIEVEMENT_VICTORY_SCENARIO_1 + game.gameMode - GAMEMODE_ENLIGHTENED);
            reportAdd(REPORT_KIND_EVENT, "CONGRATULATIONS", "%s",
                      game.rulerIsEmpress ? "You have achieved victory! Long live the Empress!"
                                          : "You have achieved victory! Long live the Emperor!");
            ended = true;
            if (!game.continueAfterVictory) flowGameEnded(GAMEEND_VICTORY);
        }
    }
    // A game played on after victory neither updates its score nor enters the high scores again.
    if (!game.continueAfterVictory) {
        endTurnStep("score", [] { scoreCompute(); });
        if (ended) endTurnStep("highScoreAdd", [] { highScoreAdd(); });
    }
    // The zero test must come first: 0 turns autosave off and would otherwise be a division by
    // zero. An interval of 5 saves on turns 5, 10, 15 and so on.
    if (autosaveInterval != 0 && game.turn % autosaveInterval == 0 && !game.newGameRunning) {
        endTurnStep("gameSave", [] {
            const std::string path = std::string(SavePath) + ENDTURN_AUTOSAVE_FILE;
            const int32_t status = gameSave(path.c_str());
            logNotice("Autosave (status:%d)\n", status);
            // Only a failed write is reported to the player; other results go to the log alone.
            // The report is added after gameSave returns.
            if (status == GAMESAVE_WRITE_FAILED)
                reportAdd(REPORT_KIND_EVENT_ALERT, ENDTURN_AUTOSAVE_FAILED_TITLE,
                          "The game of turn %d could not be saved automatically: %s.\n\nThe previous autosave has "
                          "been kept. Save the game yourself once the save folder can be written to again.",
                          game.turn, gameSaveFailureReason());
        });
    }
}

/** Advances the game by one turn. */
void endTurn()
{
    const EndTurnClock::time_point start = EndTurnClock::now();
    endTurnTimes.clear();
    if (endTurnVerbose) logNotice("[endturn] Begin (turn %d)\n", game.turn);
    // Runs before any step that can add a report, so the list built from here on belongs to the
    // new turn.
    endTurnStep("reportsClear", [] { reportsClear(); });
    // The calendar stops at the last turn a game counts: beyond any game, below every
    // limit of the counters that count from the turn.
    if (game.turn < GAME_TURN_MAX) ++game.turn;
    std::memset(&game.turnCounters, 0, sizeof(game.turnCounters));
    // Must be settled and cleared before endTurnPolitics, which may set the same flags for a new
    // audience or council day; clearing them later would lose it.
    if (game.audiencePending) {
        endTurnStep("audienceResolveAll", [] { audienceResolveAll(); });
        game.audiencePending = 0;
    }
    if (game.gatheringPending) {
        endTurnStep("councilGathering", [] { councilGathering(); });
        game.gatheringPending = 0;
    }
    endTurnStep("countPlanets", [] { endTurnCountPlanets(); });
    if (!game.newGameRunning) endTurnStep("modifiersExpire", [] { modifiersExpire(); });
    endTurnStep("economyPoliciesTurn", [] { economyPoliciesTurn(); });
    if (!game.newGameRunning) endTurnStep("researchEndTurn", [] { researchEndTurn(); });
    endTurnStep("planetsCommRangeBands", [] { planetsCommRangeBands(); });
    endTurnStep("researchRecalculate", [] { researchRecalculateTurn(); });
    endTurnStep("endTurnPlanets", [] { endTurnPlanets(); });
    // Repeated because the planet phase has run since the first call, so the politics phase works
    // with research figures that follow it.
    endTurnStep("researchRecalculate", [] { researchRecalculateTurn(); });
    endTurnStep("endTurnPolitics", [] { endTurnPolitics(); });
    endTurnStep("ownersPlanetStats", [] { ownersPlanetStats(); });
    // The research points shown until the next turn follow the planets just counted.
    endTurnStep("researchComputePoints", [] { researchComputePoints(); });
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const COwner& ow = owners[o];
        // An owner goes inactive only with no planets, no keepAlive and its AI still active. The
        // test comes before the military steps, so one who loses the last planet there is looked
        // at again next turn.
        if (ow.planetCount <= 0 && !ow.keepAlive && ow.aiActive) aiDeactivateOwner(o);
    }
    if (!game.newGameRunning) endTurnStep("aiRunTurn", [] { endTurnRunAiTurn(0); });
    endTurnStep("diplomacyRunEspionage", [] { diplomacyRunEspionage(); });
    endTurnStep("militaryEndTurn", [] {
        // Each military step is nested: it gets its own trace entry and time, at depth 1, inside
        // the time of militaryEndTurn.
        for (const CMilitaryTurnStep& step : militaryTurnSteps()) endTurnStep(step.name, step.run);
    });
    endTurnStep("endTurnPlanetOwners", [] { endTurnPlanetOwners(); });
    endTurnStep("aiUpdateThreatMap", [] { aiUpdateThreatMap(); });
    endTurnStep("planetsAssignQuadrants", [] { planetsAssignQuadrants(); });
    endTurnStep("money", [] {
        const int32_t balance = economyTurnBalance();
        economyFedDividendsTurn();
        // Added in 64 bits and clamped, so the sum cannot wrap: 2147483600 plus 100 stops at
        // 2147483647. The treasury is read after economyFedDividendsTurn, so a change made to it
        // there is kept.
        const int64_t treasury = static_cast<int64_t>(game.treasury) + balance;
        game.treasury = static_cast<int32_t>(std::clamp<int64_t>(treasury, -2147483647 - 1LL, 2147483647));
        game.lastBalance = balance;
        // Counts consecutive turns in debt; one turn at zero or above starts it over.
        if (game.treasury < 0) game.negativeTreasuryTurns = addSat(game.negativeTreasuryTurns, 1);
        else game.negativeTreasuryTurns = 0;
        if (endTurnVerbose) logNotice("[endturn] money balance %+dcr\n", balance);
    });
    // Comes after the money step, so the negative treasury penalty judges the balance just booked.
    endTurnStep("endTurnCheckVictory", [] { endTurnCheckVictory(); });
    endTurnStep("ingameCloseTurnViews", [] { ingameCloseTurnViews(); });
    endTurnStep("reportsTurnStart", [] { reportsTurnStart(); });
    const int64_t totalMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(EndTurnClock::now() - start).count();
    if (endTurnVerbose) {
        endTurnLogSlowestSteps(totalMicros);
        logNotice("[endturn] End (execution time: %dms)\n", static_cast<int32_t>(totalMicros / 1000));
    }
}
