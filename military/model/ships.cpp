// ships.cpp: owners' ship models, hull blueprints, modernizations and the Ship Design
// Bureau (see ships.h).
#include "military/model/ships.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/model/report.h"
#include "gui/model/util.h"
#include "menus/model/menus_services.h"
#include "military/model/military_services.h"
#include "military/model/squadrons.h"

// Ship models live in this one vector and are referred to by index, with slot 0 holding a blank
// entry so that index 0 can mean no ship. A new game first builds the hull table, then turns hull
// rows into models for the Empire and the other existing owners. A model's statistics and systems
// are derived data: they are rebuilt from its hull row, its installed modernizations and its
// owner's bonuses whenever something is installed and once a turn. The turn step then advances
// prototypes, may spend modernization points automatically, and has the squadrons recomputed last.
std::vector<CShip> militaryShips;

namespace {

/** The all-zero placeholder returned for bad indexes. */
const CShip& shipPlaceholder()
{
    // The static object outlives the call, so callers may keep the returned reference; its zero
    // fields read as no owner, not active and hull row 0.
    static const CShip blank{};
    return blank;
}

/** The all-zero hull row returned for bad rows. */
const CShipKind& hullPlaceholder()
{
    static const CShipKind blank{};
    return blank;
}

/** value x (100 + percent) / 100 in float, truncated. */
inline int32_t percentOf(int32_t value, int64_t percent)
{
    // The percentage is added to 100, so 250 with 20 gives 250 x 120 / 100 = 300, and -100 gives
    // 0. Fractions are dropped: 55 with 10 gives 60.5 and so 60.
    return trunc32(static_cast<float>(value) * (100.0f + static_cast<float>(percent)) / 100.0f);
}

/** A reset ship model of a hull row and owner, statistics and systems copied. */
CShip shipMake(int32_t hullRow, int32_t owner)
{
    CShip s{};
    s.hullRow = hullRow;
    s.owner = owner;
    s.active = 1;
    // The row is not checked here: callers must pass an existing hull row, as the loops over
    // shipKinds do.
    const CShipKind& k = shipKinds[static_cast<size_t>(hullRow)];
    std::memcpy(s.stats, k.stats, sizeof s.stats);
    std::memcpy(s.systems, k.systems, sizeof s.systems);
    // The first 32 bytes of the hull's name, cut between characters (no terminator when it
    // fills the field).
    utf8CopyMayFillField(s.name, k.name.c_str());
    return s;
}

/** Appends a ship model, setting its own index; returns the index. */
int32_t shipAppend(CShip s)
{
    // The index equals the size before the push, so it stays right only while models are added at
    // the end and none is erased from the middle.
    s.ownIndex = static_cast<int32_t>(militaryShips.size());
    militaryShips.push_back(s);
    return s.ownIndex;
}

/** The style an alien owner gets at a new game when it has none. */
int32_t shipStyleChoose(int32_t o)
{
    const COwner& ow = owners[o];
    int32_t style = ow.shipStyle;
    // Style 0 means not set. An owner that already has a style skips this block and draws no
    // random number.
    if (style == 0) {
        if (o == OWNER_SPREADING_B || o == OWNER_MECHATRONS) {
            style = SHIPSTYLE_XR;
        } else {
            style = ow.civilized ? SHIPSTYLE_A : SHIPSTYLE_XB;
            // For a civilized owner the draw replaces the style set just above, giving one of the
            // range from dragon to lizard.
            if (ow.civilized) style = randomRange(SHIPSTYLE_A_DRAGON, SHIPSTYLE_A_LIZARD);
        }
    }
    // These owners have a fixed style that overrides whatever was stored or chosen above; the
    // others keep the result.
    switch (o) {
    case OWNER_ARACHNIDS: return SHIPSTYLE_XBA;
    case OWNER_HIVE: return SHIPSTYLE_XBH;
    case OWNER_SPREADING_A: return SHIPSTYLE_XBS;
    case OWNER_RAIDERS: return SHIPSTYLE_XBSB;
    case OWNER_SPREADING_B: return SHIPSTYLE_XRC;
    case OWNER_MECHATRONS: return SHIPSTYLE_XRM;
    default: return style;
    }
}

}  // namespace

// [SECTION] Access

/** The ship model at an index, or the placeholder. */
const CShip& shipGet(int32_t index)
{
    // Index 0 passes this test once the vector is filled and yields the blank slot, so callers
    // that need a real ship must use shipIndexValid.
    if (index < 0 || static_cast<size_t>(index) >= militaryShips.size()) return shipPlaceholder();
    return militaryShips[static_cast<size_t>(index)];
}

/** The hull row of a ship model, or the placeholder row. */
const CShipKind& shipHull(int32_t index)
{
    // A bad ship index gives the placeholder ship, whose hull row is 0, so the result is then row
    // 0 of the table; the blank row is returned when the table is empty or a model's row is out of
    // range.
    const int32_t row = shipGet(index).hullRow;
    if (row < 0 || static_cast<size_t>(row) >= shipKinds.size()) return hullPlaceholder();
    return shipKinds[static_cast<size_t>(row)];
}

/** Whether an index names a ship model other than the placeholder. */
bool shipIndexValid(int32_t index) { return index > 0 && static_cast<size_t>(index) < militaryShips.size(); }

/** The ship model's name, read bounded. */
std::string shipName(int32_t index)
{
    const CShip& s = shipGet(index);
    // The name may fill the whole field without a terminator, so the length is bounded by the
    // field size and the array must not be used as a plain C string.
    return std::string(s.name, strnlen(s.name, sizeof s.name));
}

/** An owner's model of a hull class, 0 when none. */
int32_t shipModelOfOwner(int32_t owner, int32_t hullClass)
{
    // Hull classes count from 1 while the array counts from 0: class 3 is read from element 2.
    if (owner < 1 || owner >= OWNER_SLOTS || hullClass < 1 || hullClass > HULLCLASS_COUNT) return 0;
    const int32_t m = owners[owner].shipModelByClass[hullClass - 1];
    return shipIndexValid(m) ? m : 0;
}

// [SECTION] New game

/** Builds the tables and every owner's ship models. */
void militaryShipNewGame()
{
    // The order matters: preferences are seeded into the hull rows just built, and the blank slot
    // must go in before the first model so that real indexes start at 1.
    militaryShipDefineAll(false);
    shipKindSeedPreferences(game.seed);
    militaryShips.clear();
    militaryShips.push_back(CShip{});

    // The first two named hulls of a group take their own blueprint id as the working id; other
    // rows keep what the table building left there. The next loop copies this id into the models.
    for (CShipKind& k : shipKinds)
        if (k.valid && k.groupKind == HULLGROUP_NAMED && (k.indexInGroup == 1 || k.indexInGroup == 2))
            k.workBlueprint = k.blueprint;
    // Hull row 0 is skipped, as it is in the search for alien hulls.
    for (size_t r = 1; r < shipKinds.size(); ++r) {
        const CShipKind& k = shipKinds[r];
        if (!k.valid || k.groupKind != HULLGROUP_NAMED) continue;
        CShip s = shipMake(static_cast<int32_t>(r), OWNER_EMPIRE);
        // A lower stage means further along: below the blueprint stage the model can be produced
        // at once, and below the research stage its blueprint is known. Later stages start locked
        // until shipUnlockHulls finds their id.
        s.ready = k.stage < HULLSTAGE_BLUEPRINT ? 1 : 0;
        s.blueprintAvailable = k.stage < HULLSTAGE_RESEARCH ? 1 : 0;
        // The id is stored in 16 bits and later compared with a 32-bit one, so blueprint ids must
        // fit 16 bits to be found again.
        s.blueprintId = static_cast<int16_t>(k.workBlueprint);
        shipAppend(s);
    }
    // The Empire's models were made above from the named hulls; the remaining owners get one model
    // per hull class from their style.
    for (int32_t o = 2; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        if (!ow.exists) continue;
        ow.shipStyle = shipStyleChoose(o);
        if (ow.shipStyle == 0) {
            logError("militaryShipNewGame() - Owner #%d (%s) has undefined ship style!\n", o, ow.name);
            continue;
        }
        for (int32_t c = 1; c <= HULLCLASS_COUNT; ++c) militaryShipNewGameAddShip(o, ow.shipStyle, c);
    }
    // These fields are scratch space for the setup above and read as zero afterwards, so later
    // code cannot rely on a hull's place in its group.
    for (CShipKind& k : shipKinds) k.workBlueprint = k.workCounter = k.indexInGroup = 0;
}

/** Adds one alien ship model of a style and class. */
int32_t militaryShipNewGameAddShip(int32_t owner, int32_t style, int32_t hullClass)
{
    if (hullClass < 1 || hullClass > HULLCLASS_COUNT) {
        logFatalError("militaryShipNewGame() - Something is very wrong...\n");
        return 0;
    }
    if (owner < 1 || owner >= OWNER_SLOTS) return 0;
    // The first valid row with this style and class wins, so the order of the hull table decides
    // between duplicates.
    for (size_t r = 1; r < shipKinds.size(); ++r) {
        const CShipKind& k = shipKinds[r];
        if (!k.valid || k.groupId != style || k.hullClass != hullClass) continue;
        const int32_t index = shipAppend(shipMake(static_cast<int32_t>(r), owner));
        // This entry is what shipModelOfOwner reads; adding a second model of the same class
        // redirects it to the newer one.
        owners[owner].shipModelByClass[hullClass - 1] = index;
        return index;
    }
    logFatalError("militaryShipNewGame() - Not found appropriate ship kind! - FATAL!\n");
    return 0;
}

/** Research unlocks both hulls of a blueprint id. */
void shipUnlockHulls(int32_t blueprintId, int32_t /*heavy*/, int32_t /*role*/, int32_t numToUnlock)
{
    // An unexpected count is only logged; the unlocking below goes by the blueprint id and opens
    // however many models match.
    if (numToUnlock != 2)
        logError("shipUnlockHulls(#%d) numToUnlock=%d while expected %d\n", blueprintId, numToUnlock, 2);
    // Id 0 stands for no blueprint, and shipMake leaves it at 0 for alien models, so without this
    // return they would all be unlocked and reported.
    if (blueprintId == 0) return;
    for (size_t i = 1; i < militaryShips.size(); ++i) {
        CShip& s = militaryShips[i];
        // Models already available are passed over, so repeating the call for the same research
        // adds no second report.
        if (s.blueprintId != blueprintId || s.blueprintAvailable) continue;
        s.blueprintAvailable = 1;
        reportAdd(REPORT_KIND_RESEARCH, "New ship hull blueprint available",
                  "A new ship hull '%s' has been researched and added to ships' blueprints.",
                  shipName(static_cast<int32_t>(i)).c_str());
    }
}

/** Whether an index is an imperial blueprint. */
bool shipIsImperialBlueprint(int32_t index)
{
    if (!shipIndexValid(index)) return false;
    const CShip& s = militaryShips[static_cast<size_t>(index)];
    return !s.obsolete && s.owner == OWNER_EMPIRE && s.blueprintAvailable;
}

// [SECTION] Modernizations

/** Recomputes a ship model's statistics and systems. */
void shipApplyModernizations(int32_t index)
{
    if (!shipIndexValid(index)) return;
    CShip& s = militaryShips[static_cast<size_t>(index)];
    const CShipKind& hull = shipHull(index);
    // Starting again from the hull's values keeps repeated calls from stacking bonuses; anything
    // written directly into these arrays elsewhere is lost here.
    std::memcpy(s.stats, hull.stats, sizeof s.stats);
    std::memcpy(s.systems, hull.systems, sizeof s.systems);
    for (int32_t m = 0; m < SHIPUPGRADE_ROWS; ++m) {
        if (!s.modernizations[m] || static_cast<size_t>(m) >= shipUpgrades.size()) continue;
        const CShipUpgrade& u = shipUpgrades[static_cast<size_t>(m)];
        // Both grants index the same systems array: the first adds an amount to what the hull has,
        // the second just switches an ability on.
        if (u.grantSystem > 0 && u.grantSystem < SHIP_SYSTEMS) s.systems[u.grantSystem] += u.grantAmount;
        if (u.grantAbility > 0 && u.grantAbility < SHIP_SYSTEMS) s.systems[u.grantAbility] = 1;
        switch (m) {
        case SHIPUPGRADE_STRUCTURE:
            // The share is taken from the hull's base value and not from the running one. A hull
            // with 130 hit points gets 32.5 more, and 162.5 is cut to 162.
            s.stats[SHIPSTAT_HP] = trunc32(s.stats[SHIPSTAT_HP] + hull.stats[SHIPSTAT_HP] * 0.25f);
            break;
        case SHIPUPGRADE_SHIELDS:
            s.stats[SHIPSTAT_SHIELDS] = trunc32(s.stats[SHIPSTAT_SHIELDS] + hull.stats[SHIPSTAT_SHIELDS] * 0.3f);
            break;
        case SHIPUPGRADE_GUNS:
            s.stats[SHIPSTAT_DAMAGE] = trunc32(s.stats[SHIPSTAT_DAMAGE] + hull.stats[SHIPSTAT_DAMAGE] * 0.2f);
            break;
        case SHIPUPGRADE_CREW:
            // Crew is a requirement, so this upgrade lowers it: 42 less 8.4 is 33.6, cut to 33.
            s.stats[SHIPSTAT_CREW] = trunc32(s.stats[SHIPSTAT_CREW] - hull.stats[SHIPSTAT_CREW] * 0.2f);
            break;
        case SHIPUPGRADE_ECONOMIC:
            s.stats[SHIPSTAT_COST] = trunc32(s.stats[SHIPSTAT_COST] - hull.stats[SHIPSTAT_COST] * 0.1f);
            s.stats[SHIPSTAT_UPKEEP] = trunc32(s.stats[SHIPSTAT_UPKEEP] - hull.stats[SHIPSTAT_UPKEEP] * 0.1f);
            break;
        default: break;
        }
    }
    // Owner bonuses come after the modernizations and so multiply them: 100 hit points become 125
    // with the structure upgrade, then 150 with a 20 percent bonus.
    if (s.owner >= 0 && s.owner < OWNER_SLOTS) {
        const COwner& ow = owners[s.owner];
        s.stats[SHIPSTAT_HP] = percentOf(s.stats[SHIPSTAT_HP], ow.COMBATBONUS[COMBATBONUS_HP]);
        s.stats[SHIPSTAT_SHIELDS] = percentOf(s.stats[SHIPSTAT_SHIELDS], ow.COMBATBONUS[COMBATBONUS_SHIELDS]);
        s.stats[SHIPSTAT_DAMAGE] = percentOf(s.stats[SHIPSTAT_DAMAGE], ow.COMBATBONUS[COMBATBONUS_BEAM_DAMAGE]);
        s.systems[SHIPSYS_SCANNERS] = percentOf(s.systems[SHIPSYS_SCANNERS], ow.COMBATBONUS[COMBATBONUS_SCANNERS]);
    }
    if (s.owner == OWNER_EMPIRE) {
        // The two cost bonuses are summed into one percentage, in 64 bits so the sum cannot
        // overflow. With 10 and -30 a cost of 200 becomes 160, where applying them in turn would
        // give 154.
        s.stats[SHIPSTAT_COST] = percentOf(s.stats[SHIPSTAT_COST], static_cast<int64_t>(game.GBONUS[GBONUS_SHIP_COST]) +
                                                                       game.GBONUS[GBONUS_SHIP_COST_RARE]);
        s.stats[SHIPSTAT_CREW] = percentOf(s.stats[SHIPSTAT_CREW], game.GBONUS[GBONUS_CREW]);
    }
    // Bonuses of -100 % or less would make a ship pay the treasury: costs stop at zero.
    for (int32_t slot : {SHIPSTAT_COST, SHIPSTAT_UPKEEP, SHIPSTAT_CREW, SHIPSTAT_HP, SHIPSTAT_SHIELDS, SHIPSTAT_DAMAGE})
        s.stats[slot] = std::max(0, s.stats[slot]);
}

/** Whether a modernization fits the ship model, its cost aside. */
bool checkShipUpgradeAllRequirementsExceptCost(int32_t index, int32_t upgrade)
{
    if (!shipIndexValid(index) || upgrade < 0 || static_cast<size_t>(upgrade) >= shipUpgrades.size()) return false;
    const CShipUpgrade& u = shipUpgrades[static_cast<size_t>(upgrade)];
    // The prerequisite is checked before use as an index; 0 passes and means that none is needed.
    if (u.prerequisite < 0 || static_cast<size_t>(u.prerequisite) >= shipUpgrades.size()) {
        logFatalError("checkShipUpgradeAllRequirementsExceptCost - CRASH PROTECT! #%d lookFor:%d size=%d\n", u.id,
                      u.prerequisite, static_cast<int32_t>(shipUpgrades.size()));
        return false;
    }
    const CShip& s = militaryShips[static_cast<size_t>(index)];
    if (!u.defined || (upgrade < SHIPUPGRADE_ROWS && s.modernizations[upgrade])) return false;
    const bool large = shipHull(index).hullClass >= HULLCLASS_CRUISER;
    if (u.requirement[SHIPREQ_SMALL] && large) return false;
    if (u.requirement[SHIPREQ_LARGE] && !large) return false;
    // Either kind of fighter satisfies the requirement, and the missile test below works the same
    // way.
    if (u.requirement[SHIPREQ_FIGHTERS] && !s.systems[SHIPSYS_FIGHTERS] && !s.systems[SHIPSYS_HEAVY_FIGHTERS])
        return false;
    if (u.requirement[SHIPREQ_MISSILES] && !s.systems[SHIPSYS_MISSILES] && !s.systems[SHIPSYS_GUIDED_MISSILES])
        return false;
    // The model's current systems are read, not the hull's, so an ability granted by an earlier
    // modernization counts once the model has been recomputed.
    if (u.requiredAbility > 0 && u.requiredAbility < SHIP_SYSTEMS && !s.systems[u.requiredAbility]) return false;
    if (u.prerequisite > 0 && (u.prerequisite >= SHIPUPGRADE_ROWS || !s.modernizations[u.prerequisite])) return false;
    // An upgrade whose ability the model already has is refused, since it would set a flag that is
    // already 1.
    return u.grantAbility <= 0 || u.grantAbility >= SHIP_SYSTEMS || !s.systems[u.grantAbility];
}

/** Points a modernization costs a ship model. */
int32_t shipModernizationCost(int32_t upgrade, int32_t index)
{
    if (upgrade < 0 || static_cast<size_t>(upgrade) >= shipUpgrades.size()) return 0;
    const CShipUpgrade& u = shipUpgrades[static_cast<size_t>(upgrade)];
    const CShipKind& hull = shipHull(index);
    // One match, on field or on role, is enough for the lower price. Field and role values outside
    // the tested ranges count as no match.
    const bool compatible = (hull.field >= 1 && hull.field <= 3 && u.compatibleField[hull.field]) ||
                            (hull.role >= 1 && hull.role <= 4 && u.compatibleRole[hull.role]);
    int32_t cost = compatible ? 40 : 50;
    // Squadron abilities cost double, 80 or 100 points, but 72 or 90 on a support hull.
    if (u.squadronAbility) cost = trunc32(static_cast<float>(cost) * (hull.role == HULLROLE_SUPPORT ? 1.8f : 2.0f));
    return cost;
}

/** Points spent on a ship model's modernizations. */
int32_t shipModernizationPointsSpent(int32_t index)
{
    if (!shipIndexValid(index)) return 0;
    const CShip& s = militaryShips[static_cast<size_t>(index)];
    int32_t spent = 0;
    // The total is worked out afresh from the current prices, as no spent amount is stored with
    // the model.
    for (int32_t m = 0; m < SHIPUPGRADE_ROWS; ++m)
        if (s.modernizations[m]) spent += shipModernizationCost(m, index);
    return spent;
}

/** Points a ship model has left. */
int32_t shipModernizationPointsLeft(int32_t index)
{
    int32_t budget = game.GBONUS[GBONUS_MODERNIZATION_POINTS];
    // With the perk, a bonus of 100 and a highest construction level of 6 make a budget of 130.
    // The result can be negative if the budget drops below what is already spent.
    if (game.sciencePerkUnlocked[SCIENCEPERK_MODERNIZATION])
        budget += 5 * researchFieldHighestLevel(RESEARCHFIELD_CONSTRUCTION);
    return budget - shipModernizationPointsSpent(index);
}

/** The fitting modernization the hull prefers most. */
int32_t shipChooseModernization(int32_t index)
{
    if (!shipIndexValid(index)) return 0;
    const CShipKind& hull = shipHull(index);
    if (!hull.preferenceSeeded) {
        // Preferences are seeded at new game and after a load; never here, so that no
        // caller (a screen among them) decides when they are drawn.
        logError("shipChooseModernization - hull row #%d has no preferences - ABORTED\n",
                 militaryShips[static_cast<size_t>(index)].hullRow);
        return 0;
    }
    // Result 0 means nothing fits. The comparison is strict, so on equal preference the lower row
    // wins, and cost plays no part here.
    int32_t best = 0, bestValue = -9999;
    const int32_t rows = std::min<int32_t>(SHIPUPGRADE_ROWS, static_cast<int32_t>(shipUpgrades.size()));
    for (int32_t m = 0; m < rows; ++m) {
        if (!checkShipUpgradeAllRequirementsExceptCost(index, m)) continue;
        if (hull.preference[m] > bestValue) {
            bestValue = hull.preference[m];
            best = m;
        }
    }
    return best;
}

/** Installs a modernization on a ship model and recomputes it. */
void shipInstallModernization(int32_t index, int32_t upgrade)
{
    // Only the ranges are checked. Fit, price and an earlier installation are the caller's
    // concern: installing the same upgrade twice would raise the count twice but apply its effect
    // once.
    if (!shipIndexValid(index) || upgrade < 0 || upgrade >= SHIPUPGRADE_ROWS) return;
    CShip& s = militaryShips[static_cast<size_t>(index)];
    s.modernizations[upgrade] = 1;
    s.modernizationCount += 1;
    // Recomputing at once lets the next fit check see the systems and abilities this upgrade
    // brought.
    shipApplyModernizations(index);
}

// [SECTION] Turn

/** The Ship Design Bureau's turn. */
void militaryShipDesignBureauTurn()
{
    const int32_t count = static_cast<int32_t>(militaryShips.size());
    for (int32_t i = 1; i < count; ++i) {
        // This runs before the filter below, so models of all owners, ready or not, pick up
        // changed bonuses each turn.
        shipApplyModernizations(i);
        CShip& s = militaryShips[static_cast<size_t>(i)];
        if (!s.active || !s.blueprintAvailable || !s.promoted || s.ready) continue;
        // The cap of 1000 is applied before narrowing to 16 bits. Progress counts in percent and
        // the model becomes ready at 100, after which the filter above stops further tests.
        s.testProgress = static_cast<int16_t>(std::min<int32_t>(s.testProgress + SHIP_TEST_PROGRESS_PER_TURN, 1000));
        if (s.testProgress > 99) {
            s.ready = 1;
            reportAdd(REPORT_KIND_SHIP_DESIGN, "Prototype ready",
                      "%s (%s) ship hull's prototype tests were concluded. The new ship hull is ready for production.",
                      shipName(i).c_str(), shipKindClassName(shipHull(i).hullClass));
        }
    }
    // Automatic upgrading runs when the player's option asks for it or when the rule for hull
    // modernization is off. Prototypes finished in the loop above already take part this turn.
    if (optionAutoModernizeShipHulls() || !rules.coreRules[CORERULE_HULL_MODERNIZATION]) {
        for (int32_t i = 1; i < count; ++i) {
            const CShip& s = militaryShips[static_cast<size_t>(i)];
            if (!s.active || !s.ready || s.owner != OWNER_EMPIRE) continue;
            // The loop ends because an installed upgrade no longer passes the fit check and the
            // points run down.
            for (;;) {
                const int32_t m = shipChooseModernization(i);
                // Only the most preferred upgrade is considered: with 45 points left and a
                // favourite costing 50 the model stops here, even if another at 40 would fit.
                if (m == 0 || shipModernizationCost(m, i) > shipModernizationPointsLeft(i)) break;
                shipInstallModernization(i, m);
                reportAdd(REPORT_KIND_SHIP_DESIGN, "Ship hull modernization",
                          "Imperial Ship Design Bureau decided to modernize %s (%s) by installing '%s'.",
                          shipName(i).c_str(), shipKindClassName(shipHull(i).hullClass),
                          textTranslate(shipUpgrades[static_cast<size_t>(m)].name.c_str()));
            }
        }
    }
    // Squadrons are recomputed after the last model change, so their figures are not based on
    // values from before this turn's upgrades.
    squadronComputeStatsAll();
}

// [SECTION] Reset

/** Empties the ship models and the hull tables. */
void militaryShipsClear()
{
    // The blank slot goes too, so until a new game or a load refills the vector no index is valid
    // and shipGet returns the placeholder.
    militaryShips.clear();
    shipTablesClear();
}
