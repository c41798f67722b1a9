// reforms.cpp: the reform definitions, the reform state and its queries, the reform turn,
// the list order and the player's actions on the reforms (see reforms.h).
#include "court/model/reforms.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"

// Keeps the catalogue of reforms and their state in the running game. reformDefineAll fills
// reformDefs, and reformNewGame then sizes reforms from it, so one reform number indexes both
// tables and slot 0 is a placeholder. reformInitiate starts a reform, and reformsTurn adds
// reformPointsPerTurn to it until it completes, which unlocks its project and refreshes the
// totals. Each reform also has an order, its place in the list, separate from its number. After a
// new game the code here changes orders only by swapping two of them, so no place is lost or
// doubled.
std::vector<CReformDefine> reformDefs;
// Empty until a new game is set up, which is why the queries below check the number against its
// size.
std::vector<CReform> reforms;
// Multiplies the sum of the base and support points, before the doublings and halvings by perk and
// bills; 1 leaves it unchanged.
float reformSpeedFactor = 1.0f;

namespace {

/** Longest name and description of a definition. */
constexpr size_t REFORM_NAME_MAX = 31;
// Both limits are applied with substr, so longer texts are cut silently.
constexpr size_t REFORM_DESCRIPTION_MAX = 255;

/** The reform being defined (index into reformDefs; -1 none). */
int32_t g_reformDefining = -1;

/** Whether n is an entry of the reform state. */
bool reformEntry(int32_t n) { return n >= 0 && static_cast<size_t>(n) < reforms.size(); }

/** Whether n is a reform 1..last of the state. */
bool reformValid(int32_t n) { return n >= REFORM_FIRST && reformEntry(n); }

/** Whether a reform is neither implemented nor in progress. */
bool reformIdle(const CReform& r) { return !r.implemented && !r.inProgress; }

/** Swaps two reforms' orders. */
void swapOrders(CReform& a, CReform& b) { std::swap(a.order, b.order); }

/** The lowest order among the idle reforms; past the list when none is idle. */
int32_t firstIdleOrder()
{
    // Starts one past the highest order, so with no idle reform every place counts as above the
    // idle ones and moving up is refused. With eight entries and the first two places taken by
    // non-idle reforms, the result is 3.
    int32_t first = static_cast<int32_t>(reforms.size());
    for (size_t n = REFORM_FIRST; n < reforms.size(); ++n)
        if (reformIdle(reforms[n])) first = std::min(first, reforms[n].order);
    return first;
}

/** A formatted effect line. */
std::string lineWith(const char* format, ...) VK_PRINTF(1, 2);
std::string lineWith(const char* format, ...)
{
    // vsnprintf cuts longer lines to 159 characters and still terminates them. The text is copied
    // into the returned string, so the local buffer does not escape.
    char buf[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

}  // namespace

// [SECTION] Definitions

/** Appends a reform definition. */
void reformDefine(int32_t id, const char* name, const char* description)
{
    CReformDefine d;
    // The id only tells the placeholder from real reforms. The position in reformDefs comes from
    // the order of the calls, so reforms must be defined in the order of their numbers.
    d.defined = id != 0 ? 1 : 0;
    d.name = std::string(name != nullptr ? name : "").substr(0, REFORM_NAME_MAX);
    d.description = std::string(description != nullptr ? description : "").substr(0, REFORM_DESCRIPTION_MAX);
    reformDefs.push_back(d);
    // An index is remembered rather than a reference, because the next push_back may move the
    // elements.
    g_reformDefining = static_cast<int32_t>(reformDefs.size()) - 1;
}

/** Appends an effect line. */
void reformDefineAddEffect(const char* text)
{
    // Outside a definition, before the first one or after reformDefineAll has finished, the call
    // does nothing.
    if (g_reformDefining < 0) return;
    CReformDefine& d = reformDefs[static_cast<size_t>(g_reformDefining)];
    d.effectLines += " * ";
    d.effectLines += text != nullptr ? text : "";
    d.effectLines += "\n";
}

/** Sets the project the reform being defined unlocks. */
void reformDefineAddEffectUnlockProject(int32_t project)
{
    if (g_reformDefining < 0) return;
    CReformDefine& d = reformDefs[static_cast<size_t>(g_reformDefining)];
    // 0 stands for "no project yet", as a reform has room for only one.
    if (d.unlockedProject != 0)
        logFatalError("reformDefineAddEffectUnlockProject() - only one project unlock allowed per reform!\n");
    d.unlockedProject = project;
    // The name is copied into the text now, so the project definitions must be filled before the
    // reforms are defined. A number out of range shows an empty name instead of reading past the
    // table.
    const char* projectName = project > 0 && project < PROJECT_COUNT ? projectDefines[project].name.c_str() : "";
    d.effectLines += " * Unlock project \"";
    d.effectLines += projectName;
    d.effectLines += "\"\n";
}

/** The laws, then the reforms. */
void reformDefineAll()
{
    lawDefineAll();
    // Starting from an empty table lets the function run again without doubling entries. The state
    // in reforms is not touched here.
    reformDefs.clear();
    g_reformDefining = -1;
    // Fills slot 0, so the first real reform lands at index 1 and 0 can mean "none" in the
    // queries.
    reformDefine(0, "", "");
    reformDefine(REFORM_ADMINISTRATION, "Administration reform",
                 "Growing Empire needs a smarter administration, not a larger one.");
    // The effect lines are display text only; editing one changes no rule of the game.
    reformDefineAddEffect("Bureaucracy is calculated as if Empire was half the size (number of planets and number of "
                          "cities).");
    reformDefineAddEffect(
        "Characters removed from the ministerial positions will no longer have their Loyalty reduced.");
    reformDefineAddEffectUnlockProject(PROJECT_CIVIL_SERVICE);
    reformDefine(
        REFORM_FISCAL, "Fiscal reform",
        "Automated accounting computrons advancements allows more sophisticated income and expenditure "
        "tracking with heuristic based exempts and subsidies. The laws need to be adjusted to allow taking the "
        "advantage of the new fiscal machines available.");
    // This text is not a format string, so a single percent sign is right. Lines built by lineWith
    // need it doubled.
    reformDefineAddEffect("Removed cap on tax collection efficiency (able to reach 100%).");
    reformDefineAddEffect("Triggers Galactic Exchange event.");
    reformDefineAddEffect("Triggers Galactic Bank event.");
    reformDefineAddEffectUnlockProject(PROJECT_BUDGET_ACCOUNTING);
    reformDefine(
        REFORM_JUDICIAL, "Judicial reform",
        "The obsolete system of fiefs population being judged by nobles which hold the fief should be abolished "
        "and replaced with a unified centralized judicial system with imperial tests and appointments for "
        "judges.");
    reformDefineAddEffect("Base corruption halved.");
    reformDefineAddEffectUnlockProject(PROJECT_LEGISLATORS_BUREAU);
    reformDefine(
        REFORM_EDUCATION, "Education reform",
        "Deep brain scans allows splitting students into the most effective classes taking into account inborn "
        "talents and potential mental capabilities.");
    // The temporary string lives until the end of the statement, and reformDefineAddEffect copies
    // the text before that.
    reformDefineAddEffect(lineWith("Cities generate %d%% more research points.", REFORM_EDUCATION_RESEARCH).c_str());
    reformDefineAddEffectUnlockProject(PROJECT_IMPERIAL_UNIVERSITY);
    reformDefine(REFORM_SPACE_FORCES, "Space forces reform",
                 "Old doctrines from the pre-warp era are to be abandoned and replaced with modern ones.");
    reformDefineAddEffect("Triggers Advanced Military Doctrines event.");
    reformDefineAddEffect("Triggers Military Drills event.");
    reformDefineAddEffectUnlockProject(PROJECT_MODERNIZATION_CENTER);
    reformDefine(REFORM_OFFICER_CORPS, "Officer corps reform",
                 "Centralizing control of the officers is the key for assuring officers' loyalty.");
    reformDefineAddEffect(lineWith("Officers salaries increased by x%d.", REFORM_OFFICER_SALARY_FACTOR).c_str());
    reformDefineAddEffect(
        "Can fire, promote and rearrange officers in all fleets similarly to the way it's done in the "
        "royal house fleet (but the cost is higher).");
    // The plus flag prints the sign of positive values too, so 10 would read "+10%".
    reformDefineAddEffect(lineWith("%+d%% max commanded squadrons.", REFORM_OFFICER_SQUADRONS).c_str());
    reformDefineAddEffectUnlockProject(PROJECT_WAR_COLLEGE);
    reformDefine(
        REFORM_FOCUS_POINTS, "Imperial protocol reform",
        "The imperial protocol needs to be adjusted to modern times in order to free Emperor's time to attend "
        "more important duties. Less important ceremonies can be held by holovision presence of the Emperor or "
        "even replaced by a certified AI royal avatar.");
    reformDefineAddEffect(
        lineWith("Additional +%d Emperor's Focus Points per audience replenished.", REFORM_PROTOCOL_FOCUS_PER_AUDIENCE)
            .c_str());
    reformDefineAddEffect(
        lineWith("Able to store additional %d Emperor's Focus Points.", REFORM_PROTOCOL_FOCUS_STORED).c_str());
    reformDefineAddEffectUnlockProject(PROJECT_CHAMBER_OF_ADVISORS);
    // Closes the last definition, so a stray effect call later cannot append to it.
    g_reformDefining = -1;
}

// [SECTION] Queries

/** Whether the reform is implemented. */
bool isReform(int32_t reform)
{
    // Slot 0 passes this check and simply answers that it is not implemented. Before a new game
    // the table is empty, and every number is reported as invalid.
    if (!reformEntry(reform)) {
        logFatalError("isReform - invalid size!\n");
        return false;
    }
    return reforms[static_cast<size_t>(reform)].implemented != 0;
}

/** Whether the house supports the reform. */
bool isReformSupportedByHouse(int32_t reform, int32_t house)
{
    if (!reformEntry(reform) || house < 0 || house >= HOUSE_SLOTS) {
        logFatalError("isReformSupportedByHouse - invalid size!\n");
        return false;
    }
    return reforms[static_cast<size_t>(reform)].houseSupport[house] != 0;
}

/** The house comes to support the reform. */
void reformSetHouseSupport(int32_t reform, int32_t house)
{
    if (!reformEntry(reform) || house < 0 || house >= HOUSE_SLOTS) {
        logError("[reformSetHouseSupport] reform %d, house %d - ABORTED\n", reform, house);
        return;
    }
    // Setting the flag twice has no further effect, and nothing in the functions here withdraws
    // support again.
    reforms[static_cast<size_t>(reform)].houseSupport[house] = 1;
}

/** The reform gains popular support. */
void reformSetPopularSupport(int32_t reform)
{
    if (!reformEntry(reform)) {
        logError("reform_internal_validateReformId - out of range - CRASH PROTECT\n");
        return;
    }
    reforms[static_cast<size_t>(reform)].popularSupport = 1;
}

/** Whether the reform has popular support. */
bool reformHasPopularSupport(int32_t reform)
{
    if (!reformEntry(reform)) {
        logError("reform_internal_validateReformId - out of range - CRASH PROTECT\n");
        return false;
    }
    return reforms[static_cast<size_t>(reform)].popularSupport != 0;
}

/** The first reform by list order not implemented and not supported by the house. */
int32_t reformNextUnsupportedByHouse(int32_t house)
{
    // 0 serves as "none" for a bad house as well as for a house that already supports everything
    // left.
    if (house < 0 || house >= HOUSE_SLOTS) return 0;
    const int32_t last = static_cast<int32_t>(reforms.size());
    // The outer loop walks the list places and the inner one finds the reform standing there, so
    // list order decides, not the reform number. If reform 2 has order 1 and reform 1 has order 3,
    // reform 2 is examined first.
    for (int32_t order = 1; order < last; ++order) {
        for (int32_t n = REFORM_FIRST; n < last; ++n) {
            const CReform& r = reforms[static_cast<size_t>(n)];
            const bool defined =
                static_cast<size_t>(n) < reformDefs.size() && reformDefs[static_cast<size_t>(n)].defined;
            // A reform in progress still qualifies; only implemented ones are passed over.
            if (defined && r.order == order && !r.implemented && !r.houseSupport[house]) return n;
        }
    }
    return 0;
}

/** Whether any reform is in progress. */
bool reformIsInProgress()
{
    // A table smaller than expected is reported and answered with false, while reformInProgress
    // itself accepts any size.
    if (reforms.size() < static_cast<size_t>(REFORM_SLOTS)) {
        logFatalError("reformIsInProgress() - suspicious size (%d)! ABORTED\n", static_cast<int32_t>(reforms.size()));
        return false;
    }
    return reformInProgress() != 0;
}

/** The reform in progress. */
int32_t reformInProgress()
{
    // Returns the lowest number in progress. reformInitiate refuses a second reform while one is
    // running, so one answer is enough.
    for (size_t n = REFORM_FIRST; n < reforms.size(); ++n)
        if (reforms[n].inProgress) return static_cast<int32_t>(n);
    return 0;
}

/** The name of the reform. */
const char* reformGetName(int32_t reform)
{
    // Reads the definitions, not the game state, so names are available before a new game. The
    // returned pointer is valid only until the definitions are rebuilt.
    if (reform < REFORM_FIRST || static_cast<size_t>(reform) >= reformDefs.size()) {
        logError("[reformGetName] Invalid id.\n");
        return "???";
    }
    return reformDefs[static_cast<size_t>(reform)].name.c_str();
}

/** The reform's effect lines. */
const char* reformGetEffectLines(int32_t reform)
{
    // An invalid number gives an empty text without a log entry, unlike reformGetName.
    if (reform < REFORM_FIRST || static_cast<size_t>(reform) >= reformDefs.size()) return "";
    return reformDefs[static_cast<size_t>(reform)].effectLines.c_str();
}

/** The reform's description. */
const char* reformGetDescription(int32_t reform)
{
    if (reform < REFORM_FIRST || static_cast<size_t>(reform) >= reformDefs.size()) return "";
    return reformDefs[static_cast<size_t>(reform)].description.c_str();
}

/** Houses 1..7 supporting the reform. */
int32_t reformHouseSupporters(int32_t reform)
{
    if (!reformValid(reform)) return 0;
    int32_t n = 0;
    // The comparison adds 1 per supporting house whatever non-zero value the flag holds.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) n += reforms[static_cast<size_t>(reform)].houseSupport[h] != 0;
    return n;
}

/** The reform at a list position. */
int32_t reformAtOrder(int32_t order)
{
    // Relies on orders being unique. The 0 for an empty place is what the move checks use to
    // detect a missing neighbour.
    for (size_t n = REFORM_FIRST; n < reforms.size(); ++n)
        if (reforms[n].order == order) return static_cast<int32_t>(n);
    return 0;
}

/** The progress points the reform gains in a turn now. */
int32_t reformPointsPerTurn(int32_t reform)
{
    if (!reformValid(reform) || !reforms[static_cast<size_t>(reform)].inProgress) return 0;
    const CReform& r = reforms[static_cast<size_t>(reform)];
    // Summed in 64 bits so that the products cannot overflow before the final clamp.
    int64_t base = REFORM_POINTS_PER_TURN + int64_t{REFORM_POINTS_PER_CENTRALIZATION} * gameCentralization();
    if (r.popularSupport) {
        base += REFORM_POINTS_POPULAR;
        // The law only increases the worth of popular support; without that support it adds
        // nothing here.
        if (lawIsPassed(LAW_WILL_OF_THE_PEOPLE)) base += REFORM_POINTS_POPULAR_LAW;
    }
    base += int64_t{REFORM_POINTS_PER_HOUSE} * reformHouseSupporters(reform);
    const double raw = static_cast<double>(base) * static_cast<double>(reformSpeedFactor);
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined. The cast drops the fraction before any doubling: a base of 15 at speed 1.5 gives
    // 22.5, then 22, and 44 with the perk.
    int64_t points = static_cast<int64_t>(std::clamp(raw, -2.0e9, 2.0e9));
    if (game.customDynasty.dynastyPerkFlags[DYNASTYPERK_REFORMERS]) points *= 2;
    // The perk and the fast bill add up to a factor of 4. If both bills were in effect, the fast
    // one would win and the slow one be ignored.
    if (councilBillInEffect(BILL_FAST_REFORMS)) points *= 2;
    else if (councilBillInEffect(BILL_SLOW_REFORMS)) points /= 2;
    return clampToInt32(points);
}

// [SECTION] New game and turn

/** Program-start state. */
void reformResetAll() { reforms.clear(); }

/** The law tree and the reform state of a new game. */
void reformNewGame()
{
    lawGenerate();
    // Replaces all earlier state with fresh entries, one per definition, so reformDefineAll must
    // have run before.
    reforms.assign(reformDefs.size(), CReform{});
    int32_t popular = 0;
    for (size_t j = 0; j < reforms.size(); ++j) {
        CReform& r = reforms[j];
        // Each reform starts at the place of its own number. That makes the orders distinct from
        // the start, which the later swaps preserve.
        r.order = static_cast<int32_t>(j);
        if (j < REFORM_FIRST) continue;
        r.houseSupport[HOUSE_ROYAL] = 1;
        // Once the cap is reached the condition stops before the dice, so no further rolls are
        // made. Low-numbered reforms therefore get their chance first.
        if (popular < REFORM_POPULAR_MAX && randomRange(1, 100) <= REFORM_POPULAR_CHANCE) {
            r.popularSupport = 1;
            ++popular;
        }
    }
}

/** The reform turn. */
bool reformsTurn()
{
    bool completed = false;
    for (size_t n = REFORM_FIRST; n < reforms.size(); ++n) {
        CReform& r = reforms[n];
        if (!r.inProgress) continue;
        // Added in 64 bits and then clamped, so a large gain cannot wrap the stored progress.
        const int64_t progress = int64_t{r.progress} + reformPointsPerTurn(static_cast<int32_t>(n));
        r.progress = clampToInt32(progress);
        if (r.progress < REFORM_COMPLETE_POINTS) continue;
        // Both flags must change before the two calls below, which sort and count by them.
        r.inProgress = 0;
        r.implemented = 1;
        reformNormalizeOrder();
        reformUpdateTotals();
        const int32_t project = n < reformDefs.size() ? reformDefs[n].unlockedProject : 0;
        // Only a locked project is raised to available, so one that is already further along is
        // not set back.
        if (project > 0 && project < PROJECT_COUNT && game.projectState[project] == PROJECTSTATE_LOCKED)
            game.projectState[project] = PROJECTSTATE_AVAILABLE;
        reportAdd(REPORT_KIND_LEGISLATION, "Reform completed", "Reform %s has been completed.",
                  reformGetName(static_cast<int32_t>(n)));
        completed = true;
    }
    // A completed reform is in force from now on, as a passed law is: the bonus tables
    // (Education's research bonus, the diplomats from laws) take it in at once.
    if (completed) researchRecalculate();
    int32_t implemented = 0;
    bool inProgress = false;
    for (size_t n = REFORM_FIRST; n < reforms.size(); ++n) {
        // Counted anew after the completions, so a reform finished this turn is included in the
        // total and no longer counts as in progress.
        implemented += reforms[n].implemented != 0;
        inProgress = inProgress || reforms[n].inProgress != 0;
    }
    // The placeholder in slot 0 is subtracted: with eight entries, seven implemented reforms are
    // needed. The test runs every turn, not just on completion.
    if (!reforms.empty() && implemented == static_cast<int32_t>(reforms.size()) - 1)
        achievementUnlock(ACHIEVEMENT_ALL_REFORMS);
    // False in the turn that completes the only running reform, because its flag has already been
    // cleared.
    return inProgress;
}

/** Orders the list: implemented, in progress, idle. */
void reformNormalizeOrder()
{
    // Each implemented reform trades places with any other that stands above it. With A and B idle
    // at 1 and 2 and C implemented at 3, C swaps with A, giving C, B, A. The idle reforms can thus
    // change their order among themselves.
    for (size_t a = REFORM_FIRST; a < reforms.size(); ++a) {
        if (!reforms[a].implemented) continue;
        for (size_t b = REFORM_FIRST; b < reforms.size(); ++b)
            if (!reforms[b].implemented && reforms[a].order > reforms[b].order) swapOrders(reforms[a], reforms[b]);
    }
    // Runs second and swaps only reforms that are not implemented, so the block of implemented
    // ones formed above stays intact.
    for (size_t a = REFORM_FIRST; a < reforms.size(); ++a) {
        if (!reforms[a].inProgress) continue;
        for (size_t b = REFORM_FIRST; b < reforms.size(); ++b)
            if (reformIdle(reforms[b]) && reforms[a].order > reforms[b].order) swapOrders(reforms[a], reforms[b]);
    }
}

/** Centralization and stability from the implemented reforms. */
void reformUpdateTotals()
{
    int32_t n = 0;
    for (size_t r = REFORM_FIRST; r < reforms.size(); ++r) n += reforms[r].implemented != 0;
    // Both terms are assigned from a fresh count rather than increased, so repeated calls do not
    // add up.
    game.centralizationCounters[CENTRALIZATIONTERM_REFORMS] = n * REFORM_CENTRALIZATION;
    game.stabilityTerms[STABILITYTERM_REFORMS] = n * REFORM_STABILITY;
}

// [SECTION] The player's actions

/** Why the reform cannot be initiated now. */
int32_t reformInitiateRefusal(int32_t reform)
{
    // The checks run from the general to the particular, and the first failure is the reason
    // returned. The number must be checked first, since the reference below indexes with it.
    if (!reformValid(reform)) return REFORMREFUSAL_BAD_REFORM;
    if (!lawIsPassed(LAW_REFORMS_ACT)) return REFORMREFUSAL_NO_REFORMS_ACT;
    const CReform& r = reforms[static_cast<size_t>(reform)];
    if (!reformIdle(r)) return REFORMREFUSAL_NOT_IDLE;
    if (reformInProgress() != 0) return REFORMREFUSAL_ONE_AT_A_TIME;
    // Popular support under this law stands in for the houses, so neither the supporter minimum
    // nor the legislative stop applies to such a reform.
    if (r.popularSupport && lawIsPassed(LAW_WILL_OF_THE_PEOPLE)) return REFORMREFUSAL_NONE;
    const int32_t supporters = reformHouseSupporters(reform);
    if (supporters < REFORM_INITIATE_HOUSES) return REFORMREFUSAL_SUPPORT;
    // Under this bill every house must agree: as the houses count from 1, HOUSE_LAST is also their
    // number.
    if (councilBillInEffect(BILL_LEGISLATIVE_STOP) && supporters < HOUSE_LAST) return REFORMREFUSAL_NIHIL_NOVI;
    return REFORMREFUSAL_NONE;
}

/** Initiates the reform. */
bool reformInitiate(int32_t reform)
{
    // The conditions are tested again here, so a caller need not ask first and a refused call
    // changes nothing.
    const int32_t refusal = reformInitiateRefusal(reform);
    if (refusal != REFORMREFUSAL_NONE) {
        logWarning("[reformInitiate] reform %d refused (%d)\n", reform, refusal);
        return false;
    }
    reforms[static_cast<size_t>(reform)].inProgress = 1;
    // Lifts the reform above all idle ones; the idle reform it displaces takes over its old place.
    reformNormalizeOrder();
    return true;
}

/** Why the reform cannot move up the list now. */
int32_t reformMoveUpRefusal(int32_t reform)
{
    if (!reformValid(reform)) return REFORMREFUSAL_BAD_REFORM;
    const CReform& r = reforms[static_cast<size_t>(reform)];
    if (r.implemented) return REFORMREFUSAL_IMPLEMENTED;
    // The topmost idle place is the ceiling, so idle reforms cannot climb past implemented or
    // running ones. If the first idle order is 3, the reform at 3 is refused and the one at 4 may
    // move up.
    if (r.order <= firstIdleOrder() || reformAtOrder(r.order - 1) == 0) return REFORMREFUSAL_AT_TOP;
    return REFORMREFUSAL_NONE;
}

/** Why the reform cannot move down the list now. */
int32_t reformMoveDownRefusal(int32_t reform)
{
    if (!reformValid(reform)) return REFORMREFUSAL_BAD_REFORM;
    const CReform& r = reforms[static_cast<size_t>(reform)];
    if (r.implemented) return REFORMREFUSAL_IMPLEMENTED;
    // The highest place is the table size minus 1, since slot 0 holds order 0. With eight entries,
    // the reform at 7 is at the bottom.
    if (r.order >= static_cast<int32_t>(reforms.size()) - 1 || reformAtOrder(r.order + 1) == 0)
        return REFORMREFUSAL_AT_BOTTOM;
    return REFORMREFUSAL_NONE;
}

/** Moves the reform one place up. */
bool reformMoveUp(int32_t reform)
{
    const int32_t refusal = reformMoveUpRefusal(reform);
    if (refusal != REFORMREFUSAL_NONE) {
        logWarning("[reformMoveUp] reform %d refused (%d)\n", reform, refusal);
        return false;
    }
    CReform& r = reforms[static_cast<size_t>(reform)];
    // The refusal check has made sure that a neighbour exists, so the lookup cannot yield the
    // placeholder here. It is evaluated before the swap, while r still has its old order.
    swapOrders(r, reforms[static_cast<size_t>(reformAtOrder(r.order - 1))]);
    return true;
}

/** Moves the reform one place down. */
bool reformMoveDown(int32_t reform)
{
    const int32_t refusal = reformMoveDownRefusal(reform);
    if (refusal != REFORMREFUSAL_NONE) {
        logWarning("[reformMoveDown] reform %d refused (%d)\n", reform, refusal);
        return false;
    }
    CReform& r = reforms[static_cast<size_t>(reform)];
    // Mirrors reformMoveUp: the neighbour below takes this reform's place, and all other orders
    // stay as they are.
    swapOrders(r, reforms[static_cast<size_t>(reformAtOrder(r.order + 1))]);
    return true;
}

/** Developer: the reform completes at the next reform turn. */
void reformDevFinish(int32_t reform)
{
    if (!reformValid(reform) || !reforms[static_cast<size_t>(reform)].inProgress) return;
    CReform& r = reforms[static_cast<size_t>(reform)];
    // Only the progress is raised. Completion is left to reformsTurn, so the project unlock, the
    // totals and the report happen as in normal play. Progress already above the threshold is
    // kept.
    r.progress = std::max(r.progress, REFORM_COMPLETE_POINTS);
}

/** Developer: houses 1..7 support every reform. */
void reformDevAllHousesSupport()
{
    // Support is only added, and popular support is left alone. Slot 0 is marked too, but the
    // supporter count and the search for unsupported reforms skip it.
    for (CReform& r : reforms)
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) r.houseSupport[h] = 1;
}
