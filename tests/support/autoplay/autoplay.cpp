// autoplay.cpp: the headless autoplay driver and the soak's invariants (see autoplay.h).
#include "tests/support/autoplay/autoplay.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "court/model/audience.h"
#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "empire/model/economy.h"
#include "empire/model/planet_actions.h"
#include "empire/model/projects.h"
#include "empire/model/research.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/newgame.h"
#include "game/flow/save.h"
#include "game/flow/startup.h"
#include "game/flow/state_check.h"
#include "game/model/deftables.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "menus/model/dynasty.h"
#include "menus/model/menus_services.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
#include "military/model/military_services.h"
#include "military/model/ai_plans.h"
#include "military/model/aliens_actions.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

#if defined(__SANITIZE_ADDRESS__)
#define VK_AUTOPLAY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_AUTOPLAY_ASAN 1
#endif
#endif
#if defined(VK_AUTOPLAY_ASAN)
/** The sanitizer runtime's count of the bytes allocated and not yet freed. */
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/** Chances in percent that the policy takes a decision of a kind in a turn. */
constexpr int32_t AUTOPLAY_ANSWER_AUDIENCE = 85;  ///< per pending audience (else the default)
constexpr int32_t AUTOPLAY_SPEECH = 50;
constexpr int32_t AUTOPLAY_FAVOUR = 10;
constexpr int32_t AUTOPLAY_REQUEST_GATHERING = 2;
constexpr int32_t AUTOPLAY_PASS_LAW = 40;
constexpr int32_t AUTOPLAY_REFORM = 10;
constexpr int32_t AUTOPLAY_QUEUE_TECH = 70;  ///< per field without a queue
constexpr int32_t AUTOPLAY_CANCEL_TECH = 1;  ///< per field with a queue
constexpr int32_t AUTOPLAY_LABORATORIES = 5;
constexpr int32_t AUTOPLAY_INVEST = 5;
constexpr int32_t AUTOPLAY_PROJECT = 5;
constexpr int32_t AUTOPLAY_TAX = 4;
constexpr int32_t AUTOPLAY_BUDGET = 8;
constexpr int32_t AUTOPLAY_MILITARY = 6;  ///< per kind of military order
constexpr int32_t AUTOPLAY_MAKE_CORE = 10;
constexpr int32_t AUTOPLAY_CONSTRUCTION = 10;
constexpr int32_t AUTOPLAY_SUMMON_GOVERNOR = 3;
constexpr int32_t AUTOPLAY_PLANET_ORDER = 5;
constexpr int32_t AUTOPLAY_AMBASSADOR = 5;
constexpr int32_t AUTOPLAY_SUBSIDY = 2;
constexpr int32_t AUTOPLAY_CANCEL_TRUCE = 2;
constexpr int32_t AUTOPLAY_DECLARE_WAR = 1;
/** Identical reports (title and text) one turn's page may hold before the soak calls
 *  them a flood. */
constexpr int32_t AUTOPLAY_REPORT_REPEATS_MAX = 40;

/** "what (a, b)". */
std::string autoplayFail(const char* what, long a, long b = 0)
{
    return std::string(what) + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

/** The planets' owners as the end of turn counted them (its planet counts come just before
 *  the aliens' turn; the aliens and the war may change owners later in the turn). Empty
 *  when the last end of turn ran no aliens' turn. */
std::vector<int32_t> g_ownersAtCount;
/** The turn the driver's last end of turn led to (the kept owners belong to it only). */
int32_t g_ownersAtCountTurn = -1;
/** The aliens' turn the driver's runner wraps. */
void (*g_aiRunner)(int32_t) = nullptr;

/** The aliens' turn, the planets' owners kept first. */
void autoplayAiRunner(int32_t first)
{
    g_ownersAtCount.assign(static_cast<size_t>(lastPlanet) + 1, 0);
    for (int32_t i = 1; i <= lastPlanet; ++i) g_ownersAtCount[static_cast<size_t>(i)] = planets[i].owner;
    if (g_aiRunner != nullptr) g_aiRunner(first);
}

}  // namespace

// [SECTION] New game and turns

/** Everything reset, the rules' start-up as the game runs it, the driver's settings. */
void CAutoplay::resetState()
{
    gameStateResetAll();
    gameRulesStartup();
    autosaveInterval = 0;
    devNoDefeat = m_setup.noDefeat;
}

/** A new game from the set-up. */
bool CAutoplay::newGame(const CAutoplaySetup& setup)
{
    m_setup = setup;
    resetState();
    galaxySize = setup.galaxySize;
    gameSpeed = setup.gameSpeed;
    game.gameMode = setup.gameMode;
    game.empireAge = setup.empireAge;
    game.difficulty = setup.difficulty;
    for (const int32_t rule : setup.extraRules)
        if (rule > 0 && rule < EXTRARULE_COUNT) rules.extraRules[rule] = 1;
    // The dynasty page's fields, as it writes them into the record the new game reads.
    dynastySetName(game.customDynasty.houseName, setup.royalHouseName);
    dynastySetName(game.customDynasty.rulerName, setup.rulerName);
    randomSetSeed(setup.seed);
    return ::newGame();
}

/** The game saved to memory. */
std::vector<uint8_t> CAutoplay::save() const
{
    std::vector<uint8_t> bytes;
    if (gameSaveToMemory(bytes) != GAMESAVE_OK) bytes.clear();
    return bytes;
}

/** A save loaded into a clean state; the dice and the policy go on where they were. */
bool CAutoplay::load(const std::vector<uint8_t>& bytes)
{
    const uint32_t dice = randomGetState();
    resetState();
    const int32_t result = gameLoadFromMemory(bytes.data(), bytes.size(), "autoplay");
    randomSetSeed(dice);
    return result == GAMELOAD_OK;
}

/** The player's decisions of this turn. */
void CAutoplay::decide()
{
    decideAudiences();
    decideCouncil();
    decideLaws();
    decideResearch();
    decideEconomy();
    decideMilitary();
    decideDiplomacy();
    decidePlanets();
}

/** Decides (the state checked after the decisions when asked) and ends the turn. */
void CAutoplay::playTurn()
{
    decide();
    if (m_checkDecisions && m_decisionsBroken.empty()) {
        const std::string broken = gameStateCheck();
        if (!broken.empty()) m_decisionsBroken = "turn " + std::to_string(game.turn) + ": " + broken;
    }
    g_ownersAtCount.clear();
    g_aiRunner = endTurnAiRunner;
    endTurnAiRunner = autoplayAiRunner;
    endTurn();
    endTurnAiRunner = g_aiRunner;
    g_ownersAtCountTurn = game.turn;
    ++m_stats.turns;
}

/** n turns. */
void CAutoplay::play(int32_t turns)
{
    for (int32_t n = 0; n < turns; ++n) playTurn();
}

// [SECTION] The policy

/** The throne room: each pending audience is answered with one of its options (as a
 *  click on the option does), or left to its default. */
void CAutoplay::decideAudiences()
{
    if (!game.audiencePending) return;
    for (int32_t i = 1; i < audienceQueueCount(); ++i) {
        if (!audienceIdValid(i) || audienceQueue[static_cast<size_t>(i)].done) continue;
        if (!chance(AUTOPLAY_ANSWER_AUDIENCE)) continue;
        if (!audiencePrepare(i)) continue;
        std::vector<int32_t> options;
        for (int32_t o = 1; o <= AUDIENCE_OPTIONS_MAX; ++o)
            if (audienceCurrent.options[o].used) options.push_back(o);
        if (options.empty()) continue;
        const int32_t o = options[static_cast<size_t>(m_policy.range(0, static_cast<int32_t>(options.size()) - 1))];
        if (audienceChoose(i, o)) ++m_stats.audienceChoices;
    }
}

/** The council: a speech before a gathering, a house's favours, now and then a gathering
 *  requested. */
void CAutoplay::decideCouncil()
{
    if (chance(AUTOPLAY_SPEECH)) {
        const int32_t speech = m_policy.range(COUNCILSPEECH_SPEECH, COUNCILSPEECH_SUPERIOR);
        if (councilSpeechRefusal(speech) == COUNCILREFUSAL_NONE && councilSetSpeech(speech)) ++m_stats.speeches;
    }
    if (chance(AUTOPLAY_FAVOUR)) {
        const int32_t house = m_policy.range(HOUSE_ROYAL + 1, HOUSE_LAST);
        if (councilFavorRefusal(house) == COUNCILREFUSAL_NONE && councilCallOnFavors(house)) ++m_stats.favours;
    }
    if (chance(AUTOPLAY_REQUEST_GATHERING) && councilRequestRefusal() == COUNCILREFUSAL_NONE &&
        councilRequestGathering())
        ++m_stats.gatheringRequests;
}

/** The law tree: a law of a random slot when it can be passed; the reforms panel: a
 *  reform initiated when it may be. */
void CAutoplay::decideLaws()
{
    if (chance(AUTOPLAY_PASS_LAW)) {
        const int32_t slot = m_policy.range(LAW_TREE_FIRST, LAW_TREE_LAST);
        if (lawPassRefusal(slot) == 0 && lawPass(slot)) ++m_stats.lawsPassed;
    }
    if (chance(AUTOPLAY_REFORM)) {
        const int32_t reform = m_policy.range(REFORM_FIRST, REFORM_LAST);
        if (reformInitiateRefusal(reform) == REFORMREFUSAL_NONE && reformInitiate(reform)) ++m_stats.reformsInitiated;
    }
}

/** Research, as the research screen's buttons: a field without a queue gets an open
 *  technology within reach queued, now and then a queue is cancelled, and a field's
 *  laboratories are set while the button allows. */
void CAutoplay::decideResearch()
{
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST && static_cast<size_t>(f) < researchFields.size(); ++f) {
        const int32_t first = researchQueueFirst(f);
        if (first > 0) {
            if (chance(AUTOPLAY_CANCEL_TECH) && researchQueueCancel(first)) ++m_stats.techsCancelled;
            continue;
        }
        if (!chance(AUTOPLAY_QUEUE_TECH)) continue;
        std::vector<int32_t> open;
        for (size_t k = 1; k < researchTechs.size(); ++k) {
            const CResearch& t = researchTechs[k];
            const int32_t id = static_cast<int32_t>(k);
            if (t.field == f && !t.researched && !researchTechLocked(id)) open.push_back(id);
        }
        if (open.empty()) continue;
        if (researchQueueAdd(open[static_cast<size_t>(m_policy.range(0, static_cast<int32_t>(open.size()) - 1))]))
            ++m_stats.techsQueued;
    }
    if (chance(AUTOPLAY_LABORATORIES)) {
        const int32_t field = m_policy.range(1, RESEARCHFIELD_LAST);
        const int32_t k = m_policy.range(0, 5);
        if (researchLaboratoryButtonEnabled(field, k) && researchSetLaboratories(field, k)) ++m_stats.laboratoryChanges;
    }
}

/** The finances: a tax level, a budget level while the budget may be changed. */
void CAutoplay::decideEconomy()
{
    if (chance(AUTOPLAY_TAX)) {
        const int32_t tax = m_policy.range(TAX_POPULATION, TAX_ARISTOCRACY);
        if (economySetTaxLevel(tax, m_policy.range(TAX_LEVEL_MIN, TAX_LEVEL_MAX))) ++m_stats.taxChanges;
    }
    if (chance(AUTOPLAY_BUDGET) && economyBudgetEditable()) {
        const int32_t budget = m_policy.range(BUDGET_ARMY, BUDGET_COUNT - 1);
        if (economySetBudgetLevel(budget, m_policy.range(0, economyBudgetLevelMax(budget)))) ++m_stats.budgetChanges;
    }
    if (chance(AUTOPLAY_INVEST)) {
        const int32_t kind = m_policy.range(INVEST_FOOD_PROCESSORS, INVEST_MINERAL_REFINERIES);
        if (economyInvestRefusal(kind) == nullptr && economyInvest(kind)) ++m_stats.investments;
    }
    if (chance(AUTOPLAY_PROJECT)) {
        // A great project started, or one in progress paused or boosted.
        std::vector<int32_t> available, running;
        for (int32_t p = 1; p < PROJECT_COUNT; ++p) {
            if (!projectIsDefined(p)) continue;
            if (projectGetState(p) == PROJECTSTATE_AVAILABLE) available.push_back(p);
            if (projectGetState(p) == PROJECTSTATE_INPROGRESS) running.push_back(p);
        }
        const int32_t action = m_policy.range(0, 3);
        if (action <= 1 && !available.empty()) {
            if (projectStart(
                    available[static_cast<size_t>(m_policy.range(0, static_cast<int32_t>(available.size()) - 1))]))
                ++m_stats.projectOrders;
        } else if (!running.empty()) {
            const int32_t p = running[static_cast<size_t>(m_policy.range(0, static_cast<int32_t>(running.size()) - 1))];
            if (action == 2 ? projectPause(p) : projectSetBoost(p, m_policy.range(0, 1) == 1)) ++m_stats.projectOrders;
        }
    }
}

/** The High Command and the fleets: border priorities and M.O.P.D. toward a race, a
 *  fleet's focus and sectors, the academy and the strategic weapons. */
void CAutoplay::decideMilitary()
{
    const int32_t race = m_policy.range(2, OWNER_SLOTS - 1);
    const int32_t fleet = m_policy.range(FLEET_FIRST, FLEET_LAST);
    if (chance(AUTOPLAY_MILITARY) && race < ownerCount &&
        militarySetBorderPriority(race, m_policy.range(BORDER_PRIORITY_MIN, BORDER_PRIORITY_MAX)))
        ++m_stats.militaryOrders;
    if (chance(AUTOPLAY_MILITARY) && race < ownerCount && militaryMopdStep(race, m_policy.range(0, 1) * 2 - 1) != 0)
        ++m_stats.militaryOrders;
    if (chance(AUTOPLAY_MILITARY) &&
        militaryFleetSetFocus(fleet, static_cast<uint8_t>(m_policy.range(FLEETFOCUS_BALANCED, FLEETFOCUS_DEFEND))))
        ++m_stats.militaryOrders;
    if (chance(AUTOPLAY_MILITARY)) {
        const int32_t sector = m_policy.range(1, FLEET_SECTORS - 1);
        if (militaryFleetSectorCheck(fleet, sector) == FLEETSECTOR_OK && militaryFleetToggleSector(fleet, sector))
            ++m_stats.militaryOrders;
    }
    if (chance(AUTOPLAY_MILITARY) && militaryAcademyAffordable() && militaryAcademyEnlarge()) ++m_stats.militaryOrders;
    if (chance(AUTOPLAY_MILITARY)) {
        const int32_t kind = m_policy.range(0, STRATEGIC_KINDS - 1);
        // Only out of a comfortable treasury, as a player would.
        if (static_cast<int64_t>(militaryStrategicPrice(kind)) * 5 < game.treasury && militaryStrategicProduce(kind))
            ++m_stats.militaryOrders;
    }
}

/** The aliens screen: a race's ambassador invited, its embassy subsidized, a truce
 *  cancelled, now and then war declared (each refused by its rule when it may not be). */
void CAutoplay::decideDiplomacy()
{
    const int32_t race = m_policy.range(OWNER_EMPIRE + 1, OWNER_SLOTS - 1);
    if (race >= ownerCount || !owners[race].exists) return;
    if (chance(AUTOPLAY_AMBASSADOR) && aliensHasAmbassador(race) && aliensAmbassadorInvite(race))
        ++m_stats.diplomacyActions;
    // Only out of a comfortable treasury, as a player would.
    if (chance(AUTOPLAY_SUBSIDY) && game.treasury > 4 * static_cast<int64_t>(ALIENS_SUBSIDY_MONEY) &&
        aliensSubsidizeEmbassy(race))
        ++m_stats.diplomacyActions;
    if (chance(AUTOPLAY_CANCEL_TRUCE) && aliensCancelTruce(race)) ++m_stats.diplomacyActions;
    if (chance(AUTOPLAY_DECLARE_WAR) && aliensDeclareWar(race)) ++m_stats.diplomacyActions;
}

/** The planet screen of a planet picked at random: Make Core, a construction's button
 *  (build, cancel, demolish), a governor summoned, a claim or an operational priority
 *  toggled, each only when the screen's rule allows it. */
void CAutoplay::decidePlanets()
{
    if (lastPlanet < 1) return;
    const int32_t planet = m_policy.range(1, lastPlanet);
    if (planets[planet].systemKind != SYSTEMKIND_NORMAL) return;
    if (chance(AUTOPLAY_MAKE_CORE) && planetMakeCoreRefusal(planet) == MAKECORE_OK && planetMakeCore(planet))
        ++m_stats.planetOrders;
    if (chance(AUTOPLAY_CONSTRUCTION) && planetConstructionAllowed(planet)) {
        const int32_t slot = PLANET_CONSTRUCTIONS[m_policy.range(0, PLANET_CONSTRUCTION_COUNT - 1)].slot;
        if (planetConstructionRefusals(planet, slot) == 0 && planetConstructionAct(planet, slot))
            ++m_stats.planetOrders;
    }
    if (chance(AUTOPLAY_SUMMON_GOVERNOR) && planetSummonGovernorRefusal(planet) == SUMMON_OK &&
        planetSummonGovernor(planet))
        ++m_stats.planetOrders;
    if (chance(AUTOPLAY_PLANET_ORDER)) {
        if (m_policy.range(0, 1) == 0) planetOrderToggleClaim(planet);
        else planetOrderTogglePriority(planet);
        ++m_stats.planetOrders;
    }
}

// [SECTION] Invariants

/** The owners' planet counts agree with the planets (owners 1..30) as they were when the
 *  last end of turn counted them. */
std::string autoplayOwnerCountsBroken()
{
    int32_t counted[OWNER_SLOTS] = {};
    const bool kept = g_ownersAtCountTurn == game.turn && g_ownersAtCount.size() == static_cast<size_t>(lastPlanet) + 1;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const int32_t o = kept ? g_ownersAtCount[static_cast<size_t>(i)] : planets[i].owner;
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && o >= 0 && o < OWNER_SLOTS) ++counted[o];
    }
    for (int32_t o = 1; o < OWNER_SLOTS; ++o)
        if (owners[o].planetCount != counted[o]) {
            char buf[96];
            std::snprintf(buf, sizeof(buf), "owner %d count %d, planets %d", o, owners[o].planetCount, counted[o]);
            return buf;
        }
    return "";
}

/** The court full, as the court's turn leaves it: 24 living courtiers on the 24 seats.
 *  (Between two court turns a courtier may leave or an official die: the state check
 *  does not ask it of a saved game.) */
std::string autoplayCourtFullBroken()
{
    int32_t courtiers = 0;
    std::set<int32_t> seats;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive || !p.courtier) continue;
        ++courtiers;
        if (p.courtSeat != 0) seats.insert(p.courtSeat);
    }
    if (courtiers < COURT_SEATS) return autoplayFail("courtiers", courtiers);
    if (static_cast<int32_t>(seats.size()) != COURT_SEATS)
        return autoplayFail("seats taken", static_cast<long>(seats.size()));
    return "";
}

/** The court's part of the state check, then the court full. */
std::string autoplayCourtBroken()
{
    const std::string broken = courtStateBroken(STATECOPY_LIVE);
    return broken.empty() ? autoplayCourtFullBroken() : broken;
}

/** The turn's report page: never full, and no report repeated past reason. */
std::string autoplayReportsBroken()
{
    if (reportPage.count < 0 || reportPage.count >= REPORT_MAX)
        return autoplayFail("report page full", reportPage.count);
    std::map<std::pair<std::string, std::string>, int32_t> seen;
    for (int32_t n = 1; n <= reportPage.count; ++n) {
        const Report& r = reportPage.reports[n];
        if (++seen[{r.title, r.text}] > AUTOPLAY_REPORT_REPEATS_MAX)
            return "report repeated more than " + std::to_string(AUTOPLAY_REPORT_REPEATS_MAX) + " times: " + r.title;
    }
    return "";
}

/** Every invariant: the check of the whole game state, then what the driver's games keep
 *  besides (the planet counts as counted, the court full, the report page). */
std::string autoplayInvariantBroken()
{
    if (lastPlanet != PLANET_NUM - 1) return "planet count";
    if (game.capitalPlanet < 1) return "capital";
    std::string broken = gameStateCheck();
    if (broken.empty()) broken = autoplayOwnerCountsBroken();
    if (broken.empty()) broken = autoplayCourtFullBroken();
    if (broken.empty()) broken = autoplayReportsBroken();
    return broken;
}

// [SECTION] Memory and saves

/** The heap's bytes in use. */
size_t autoplayHeapBytes()
{
#if defined(VK_AUTOPLAY_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // small blocks in use and large mapped ones
#endif
}

/** The growing record lists' bytes. */
size_t autoplayRecordBytes()
{
    size_t bytes = personnel.capacity() * sizeof(CPersonnel) + audienceQueue.capacity() * sizeof(CAudience) +
                   militaryShips.capacity() * sizeof(CShip) + militarySquadrons.capacity() * sizeof(CSquadron) +
                   militaryFleets.capacity() * sizeof(CFleet) + aiPlans.capacity() * sizeof(CAIplan) +
                   storylines.capacity() * sizeof(CStoryline) + reforms.capacity() * sizeof(CReform);
    for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n)
        bytes += reportPage.reports[n].title.capacity() + reportPage.reports[n].text.capacity();
    return bytes;
}

/** Save bytes without the time, the log level and the trailer. */
std::vector<uint8_t> autoplayComparableSave(std::vector<uint8_t> bytes)
{
    const size_t t = sizeof(CSaveTrailer);
    if (bytes.size() >= t &&
        std::memcmp(bytes.data() + bytes.size() - t, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG) == 0)
        bytes.resize(bytes.size() - t);
    if (bytes.size() >= sizeof(CSaveHeader)) {
        bytes[offsetof(CSaveHeader, logLevel)] = 0;
        std::memset(bytes.data() + offsetof(CSaveHeader, dateTime), 0, sizeof(CSaveHeader::dateTime));
    }
    return bytes;
}
