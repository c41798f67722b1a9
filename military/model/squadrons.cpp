// squadrons.cpp: squadron designs, the alien compositions and the Empire's shipyards
// (see squadrons.h).
#include "military/model/squadrons.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/model/report.h"
#include "game/model/planet_rules.h"
#include "military/model/fleets.h"
#include "military/model/military_save.h"
#include "military/model/military_services.h"
#include "military/model/ships.h"

// Keeps one table of squadron designs for all owners, addressed by row index: row 0 is a
// placeholder, some rows are owners' templates, the rest are built designs.
// militarySquadronBuildDesign copies a template's slots into a new row, trims it for the Empire or
// recomposes it for the others, and squadronComputeStats turns the slots into stored totals.
// militarySquadronTurn builds first when a build is due, then ranks designs by age, adds
// production, wears out old stock and hands out active duty, which reads the results of the
// earlier steps. Owners hold row indexes, so a row may be overwritten but must not be erased from
// the middle.
std::vector<CSquadron> militarySquadrons;

namespace {

/** The all-zero placeholder returned for bad indexes. */
const CSquadron& squadronPlaceholder()
{
    // Static, so the returned reference stays valid after the call.
    static const CSquadron blank{};
    return blank;
}

/** A reset design: number -99, nothing else. */
CSquadron squadronReset()
{
    CSquadron d{};
    d.number = SQUADRON_NUMBER_TEMPLATE;
    return d;
}

/** Puts a ship model in a slot with its hull class. */
void squadronSetSlot(CSquadron& d, int32_t slot, int32_t ship)
{
    // A slot outside the table is ignored without a log.
    if (slot < 0 || slot >= SQUADRON_SLOTS) return;
    d.slots[slot].ship = ship;
    // The hull class is a copy taken at this moment; squadronComputeStats looks the hull up again
    // from the ship index and does not refresh it.
    d.slots[slot].hullClass = static_cast<uint8_t>(shipHull(ship).hullClass);
}

/** Appends a design and computes it; returns its index. */
int32_t squadronAppend(const CSquadron& d)
{
    // Growing the vector can move every row, so references taken earlier may dangle; callers go on
    // with the returned index.
    militarySquadrons.push_back(d);
    const int32_t index = static_cast<int32_t>(militarySquadrons.size()) - 1;
    squadronComputeStats(index);
    return index;
}

/** Step 2 of the squadron turn: the designs numbered counter - k are generation k. */
void squadronAssignGenerations()
{
    // Runs from the last row down, so when two rows of one owner carry the same number the lower
    // row is written last and wins. Stopping at 1 leaves out the placeholder.
    for (int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1; i >= 1; --i) {
        const CSquadron& d = militarySquadrons[static_cast<size_t>(i)];
        if (d.isTemplate || d.owner < 1 || d.owner >= OWNER_SLOTS) continue;
        // With the counter at 5, a design numbered 5 is generation 0 and one numbered 4 is
        // generation 1. The 64-bit subtraction cannot overflow even for an extreme loaded counter.
        for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k)
            if (d.number == int64_t{game.designCounter} - k) owners[d.owner].newestDesigns[k] = i;
    }
}

/** Step 3: the production of the Empire's shipyards. */
void squadronProduction()
{
    const int32_t output = militaryShipyardsOutput();
    const int32_t production = owners[OWNER_EMPIRE].productionDesign;
    // Stays 0 when no row matches the production design, and that 0 is still passed to the high
    // command below.
    int32_t produced = 0;
    for (size_t i = 1; i < militarySquadrons.size(); ++i) {
        CSquadron& d = militarySquadrons[i];
        if (d.isTemplate || d.owner != OWNER_EMPIRE) continue;
        // Cleared before the production test, so a design that has just left production doesn't
        // keep showing last turn's figure.
        d.producedLastTurn = 0;
        if (static_cast<int32_t>(i) != production) continue;
        // A design without ships costs nothing and produces nothing.
        if (d.cost <= 0.0f) continue;
        // An output of 1000 at a cost of 30 gives 33.3, stored as 33 squadrons; the remainder is
        // not carried to the next turn.
        const double n = static_cast<double>(output) / static_cast<double>(d.cost);
        // Saturated both ways: the manufacturing output is a stored value of either sign.
        produced = truncateToInt32(n);
        d.available = addSat(d.available, produced);
        d.producedLastTurn = produced;
    }
    militaryHighCommandSetProduced(produced);
}

/** Step 4: old designs wear out. */
void squadronDecommissioning()
{
    int32_t total = 0;
    for (size_t i = 1; i < militarySquadrons.size(); ++i) {
        CSquadron& d = militarySquadrons[i];
        if (d.isTemplate || d.owner != OWNER_EMPIRE) continue;
        d.decommissionedLastTurn = 0;
        // A design exactly SQUADRON_AGE_OLD turns old is still spared; wear starts one turn later.
        if (d.productionTurn >= game.turn - SQUADRON_AGE_OLD) continue;
        const int32_t a = d.available;
        // A stock of 200 becomes 199 x 0.98 = 195.02, cut to 195. A very old design goes on to
        // (195 - 10) x 0.9 = 166.5, cut to 166, so it loses 34 in the turn. The fixed subtractions
        // make small stocks run out instead of lingering.
        int32_t b = static_cast<int32_t>((a - 1) * 0.98);
        if (d.productionTurn < game.turn - SQUADRON_AGE_VERY_OLD) b = static_cast<int32_t>((b - 10) * 0.9);
        // The very old step can go below zero: a stock of 10 gives 8, then (8 - 10) x 0.9, cut to
        // -1.
        b = std::max(0, b);
        d.available = b;
        d.decommissionedLastTurn = std::min(a - b, a);
        total = addSat(total, d.decommissionedLastTurn);
    }
    militaryHighCommandSetDecommissioned(total);
}

/** Step 5: the squadrons the command capacity allows are active, newest designs first. */
void squadronActiveDuty()
{
    int32_t capacity = addSat(game.borderGuardCapacity, game.strategicReserveCapacity);
    for (int32_t h = 1; h <= 7; ++h) capacity = addSat(capacity, houseGetCommandedSquadrons(h));
    // Stored as summed, before the clamp to zero that the distribution below uses.
    game.commandCapacityTotal = capacity;
    // Designs beyond the tracked generations keep no active duty from earlier turns.
    for (size_t i = 1; i < militarySquadrons.size(); ++i) {
        CSquadron& d = militarySquadrons[i];
        if (d.isTemplate || d.owner != OWNER_EMPIRE) continue;
        d.active = 0;
        d.activeShare = 0.0f;
    }
    int32_t left = std::max(0, capacity);
    int64_t totalActive = 0;
    double tonnage = 0.0, upkeep = 0.0, crew = 0.0;
    const int32_t* generations = owners[OWNER_EMPIRE].newestDesigns;
    for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k) {
        if (!squadronIndexValid(generations[k])) continue;
        CSquadron& d = militarySquadrons[static_cast<size_t>(generations[k])];
        if (d.owner != OWNER_EMPIRE || d.isTemplate) continue;
        // Each generation takes what it can from the remaining capacity. With stocks of 600, 400
        // and 200 from newest to oldest and a capacity of 700, they get 600, 100 and 0.
        d.active = std::max(0, std::min(d.available, left));
        left -= d.active;
        totalActive += d.active;
        tonnage += static_cast<double>(d.tonnage) * d.active;
        upkeep += static_cast<double>(d.upkeep) * d.active;
        crew += static_cast<double>(d.crew) * d.active;
    }
    // The cast cannot overflow: the active squadrons never add up to more than the starting value
    // of left, itself an int32_t.
    game.squadronsActiveTotal = static_cast<int32_t>(totalActive);
    game.activeSquadronsUpkeep = static_cast<int32_t>(std::min<double>(upkeep, INT32_MAX));
    game.crewRequired = static_cast<int32_t>(std::min<double>(crew, INT32_MAX));
    // Weighted by active squadrons, not by designs; with none active it takes 10 instead of
    // dividing by zero.
    owners[OWNER_EMPIRE].averageSquadronTonnage =
        totalActive > 0 ? static_cast<float>(tonnage / static_cast<double>(totalActive)) : 10.0f;
    // A second pass, because a share needs the final total: 600 and 100 active out of 700 give
    // about 85.7 and 14.3 percent.
    for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k) {
        if (!squadronIndexValid(generations[k])) continue;
        CSquadron& d = militarySquadrons[static_cast<size_t>(generations[k])];
        if (d.owner != OWNER_EMPIRE || d.isTemplate) continue;
        d.activeShare =
            totalActive > 0 ? static_cast<float>(d.active) / static_cast<float>(totalActive) * 100.0f : 0.0f;
    }
    game.averageCrewSkill = 100;
}

}  // namespace

// [SECTION] Access and totals

/** The design at an index, or the placeholder. */
const CSquadron& squadronGet(int32_t design)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one. The
    // reference returned for a real row holds only until the table grows or is cleared.
    if (design < 0 || static_cast<size_t>(design) >= militarySquadrons.size()) return squadronPlaceholder();
    return militarySquadrons[static_cast<size_t>(design)];
}

/** Whether an index names a design other than the placeholder. */
bool squadronIndexValid(int32_t design) { return design > 0 && static_cast<size_t>(design) < militarySquadrons.size(); }

/** Recomputes a design's totals, systems and command bonus. */
void squadronComputeStats(int32_t design)
{
    // Row 0 is accepted here, unlike in squadronIndexValid, so the placeholder can be computed
    // like other rows.
    if (design < 0 || static_cast<size_t>(design) >= militarySquadrons.size()) return;
    CSquadron& d = militarySquadrons[static_cast<size_t>(design)];
    // Sums in 64 bits, stored saturated: a loaded game's ship values may lie anywhere.
    int64_t tonnage = 0, crew = 0, hp = 0, shields = 0, damageLow = 0, damageHigh = 0;
    int64_t systems[SHIP_SYSTEMS] = {};
    // These two are summed straight into the design, so they must start from zero on every
    // recomputation; the other totals use locals.
    d.cost = d.upkeep = 0.0f;
    int32_t bridge = 0, scanners = 0, ships = 0;
    for (const CSquadronSlot& slot : d.slots) {
        // A slot naming no ship model reads the placeholder and adds nothing.
        const int32_t index = shipIndexValid(slot.ship) ? slot.ship : 0;
        const CShip& s = shipGet(index);
        // Counts only filled slots; the datalink and tactical net averages below divide by it.
        if (index != 0) ++ships;
        tonnage += shipKindTonnage(shipHull(index).hullClass);
        d.cost += static_cast<float>(s.stats[SHIPSTAT_COST]) / 1000.0f;
        d.upkeep += static_cast<float>(s.stats[SHIPSTAT_UPKEEP]) / 1000.0f;
        crew += s.stats[SHIPSTAT_CREW];
        hp += s.stats[SHIPSTAT_HP];
        shields += s.stats[SHIPSTAT_SHIELDS];
        damageLow += s.stats[SHIPSTAT_DAMAGE];
        damageHigh += 2 * static_cast<int64_t>(s.stats[SHIPSTAT_DAMAGE]);
        for (int32_t k = 0; k < SHIP_SYSTEMS; ++k) systems[k] += s.systems[k];
        // Bridges and scanners do not add up: the best ship's value stands for the whole squadron.
        bridge = std::max(bridge, s.systems[SHIPSYS_COMMAND_BRIDGE]);
        scanners = std::max(scanners, s.systems[SHIPSYS_SCANNERS]);
    }
    // An int32_t value passes through double exactly, so only totals beyond that range are
    // changed, to the nearest limit.
    const auto sat = [](int64_t v) { return truncateToInt32(static_cast<double>(v)); };
    d.tonnage = sat(tonnage);
    d.crew = sat(crew);
    d.hp = sat(hp);
    d.shields = sat(shields);
    d.damageLow = sat(damageLow);
    d.damageHigh = sat(damageHigh);
    for (int32_t k = 0; k < SHIP_SYSTEMS; ++k) d.systems[k] = sat(systems[k]);
    // Replaces the sums the loop above has just stored for these two systems.
    d.systems[SHIPSYS_COMMAND_BRIDGE] = bridge;
    d.systems[SHIPSYS_SCANNERS] = scanners;
    // At least 1, so a design without ships does not divide by zero.
    const float n = static_cast<float>(std::max(1, ships));
    // Average per ship, cut to hundredths: a datalink total of 2 over 3 ships gives 0.66.
    const float datalink = static_cast<float>(truncateToInt32(d.systems[SHIPABILITY_DATALINK] / n * 100.0f)) * 0.01f;
    const float net = static_cast<float>(truncateToInt32(d.systems[SHIPABILITY_TACTICAL_NET] / n * 100.0f)) * 0.01f;
    // With that 0.66, no tactical net and a best bridge of 2, the bonus is 1.66 x 40 = 66.4,
    // stored as 66. Without a bridge it is 0 whatever the other systems add.
    d.commandBonus = truncateToInt32((datalink + 1.0f + net) * (static_cast<float>(bridge) * 20.0f));
}

/** squadronComputeStats on every design. */
void squadronComputeStatsAll()
{
    // The totals are stored, so a changed ship model reaches existing designs only through a
    // recomputation.
    for (size_t i = 0; i < militarySquadrons.size(); ++i) squadronComputeStats(static_cast<int32_t>(i));
}

// [SECTION] New game and new designs

/** The designs of a new game. */
void militarySquadronNewGame()
{
    militarySquadrons.clear();
    // The reset design must go in first: index 0 means "no design" everywhere else.
    squadronAppend(squadronReset());
    // Set before the loop, since militarySquadronBuildDesign stamps the counter on the alien
    // designs built there.
    game.designCounter = 0;
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        if (!owners[o].exists) continue;
        CSquadron t = squadronReset();
        // The flag keeps the row out of production, wear, active duty and row reuse.
        t.isTemplate = 1;
        t.owner = o;
        t.productionTurn = 0;
        for (int32_t slot : {2, 3, 4}) squadronSetSlot(t, slot, 2);
        squadronSetSlot(t, 5, 4);
        squadronSetSlot(t, 6, 8);
        // The template index must be stored before the build below, which reads it. The Empire is
        // left out of that build because its designs come from the table further down.
        owners[o].designTemplate = squadronAppend(t);
        if (o != OWNER_EMPIRE) militarySquadronBuildDesign(o);
    }
    if (!owners[OWNER_EMPIRE].exists) return;
    /** The Empire's three first designs: number, age in turns, squadrons and slot models. */
    struct FirstDesign {
        int32_t number, age, available;
        int32_t ships[SQUADRON_SLOTS];
    };
    // The numbers -2, -1 and 0 fit a counter of 0, so the rows rank as generations 2, 1 and 0. The
    // newest stands last, so that last ends up naming it.
    static const FirstDesign first[3] = {
        {-2, SQUADRON_FIRST_DESIGN_AGE_MAX, 200, {0, 0, 0, 1, 1, 2, 6}},
        {-1, 20, 400, {0, 0, 0, 0, 2, 2, 8}},
        {0, 10, 600, {0, 0, 0, 0, 2, 4, 8}},
    };
    int32_t last = 0;
    for (const FirstDesign& f : first) {
        CSquadron d = squadronReset();
        d.owner = OWNER_EMPIRE;
        d.number = f.number;
        d.productionTurn = game.turn - f.age;
        d.available = f.available;
        for (int32_t k = 0; k < SQUADRON_SLOTS; ++k)
            if (f.ships[k] != 0) squadronSetSlot(d, k, f.ships[k]);
        last = squadronAppend(d);
    }
    owners[OWNER_EMPIRE].productionDesign = owners[OWNER_EMPIRE].knownDesign = last;
    // Fills newestDesigns at once, so the generations are known before the first squadron turn.
    squadronAssignGenerations();
}

/** Produces one new design for an owner from its template. */
int32_t militarySquadronBuildDesign(int32_t owner)
{
    if (owner < 1 || owner >= OWNER_SLOTS) {
        logError("militarySquadronBuildDesign - invalid owner (%d) - ABORTED\n", owner);
        return 0;
    }
    // The designs stay within what a save can load (no game comes near it): the owner
    // keeps its design.
    if (militarySquadrons.size() >= static_cast<size_t>(SAVEBLOCK_SQUADRON_MAX)) {
        logError("militarySquadronBuildDesign - owner #%d: all %d design rows in use - ABORTED\n", owner,
                 SAVEBLOCK_SQUADRON_MAX);
        return 0;
    }
    COwner& ow = owners[owner];
    const CSquadron& t = squadronGet(ow.designTemplate);
    // Only logged: the build goes on with whatever slots squadronGet returned, which are empty for
    // a bad index.
    if (!squadronIndexValid(ow.designTemplate) || !t.isTemplate || t.owner != owner)
        logError("militarySquadronBuildDesign - owner #%d has no design template (%d)\n", owner, ow.designTemplate);
    CSquadron d = squadronReset();
    d.owner = owner;
    d.number = game.designCounter;
    d.productionTurn = game.turn;
    // Copied before the table grows below, because t may point into it and would dangle
    // afterwards.
    std::memcpy(d.slots, t.slots, sizeof d.slots);

    // The design is computed in a spare row, then stored (row 0 stays the placeholder).
    if (militarySquadrons.empty()) militarySquadrons.push_back(squadronReset());
    militarySquadrons.push_back(d);
    const int32_t work = static_cast<int32_t>(militarySquadrons.size()) - 1;
    squadronComputeStats(work);
    if (owner == OWNER_EMPIRE) {
        const int32_t maxTonnage = ow.OSTAT[OSTAT_MAX_SQUADRON_TONNAGE];
        CSquadron& w = militarySquadrons[static_cast<size_t>(work)];
        // Drops the ship in the lowest filled slot and recomputes until the design fits the limit,
        // so slot order decides which ships go first. Each pass empties a slot, so the loop ends.
        // The reference w stays valid because squadronComputeStats does not resize the table.
        while (maxTonnage < w.tonnage) {
            int32_t filled = -1;
            for (int32_t k = 0; k < SQUADRON_SLOTS && filled < 0; ++k)
                if (w.slots[k].ship != 0) filled = k;
            if (filled < 0) break;  // no ship left to drop
            w.slots[filled] = CSquadronSlot{};
            squadronComputeStats(work);
        }
    } else {
        // The copied template slots are replaced entirely, and the owner's average tonnage is that
        // of this one design.
        CMilitarySquadronAi ai;
        ai.chooseComposition(owner, work);
        ow.averageSquadronTonnage = static_cast<float>(militarySquadrons[static_cast<size_t>(work)].tonnage);
    }

    int32_t row = work;
    // Alien designs reuse abandoned alien rows, so the table does not grow with each build. The
    // Empire's rows are never reused, as its old designs still hold stock.
    if (owner != OWNER_EMPIRE) {
        for (int32_t i = 1; i < work; ++i) {
            const CSquadron& old = militarySquadrons[static_cast<size_t>(i)];
            if (old.isTemplate || old.owner == OWNER_EMPIRE || old.owner < 1 || old.owner >= OWNER_SLOTS) continue;
            const COwner& oo = owners[old.owner];
            // The builder's previous design is protected too, since its indexes are not updated
            // until below; newestDesigns[0] even holds it until the next
            // squadronAssignGenerations.
            if (i == oo.newestDesigns[0] || i == oo.productionDesign || i == oo.knownDesign) continue;
            row = i;
            break;
        }
    }
    if (row != work) {
        // The working row is the last one, so removing it after the copy shifts no other index.
        militarySquadrons[static_cast<size_t>(row)] = militarySquadrons[static_cast<size_t>(work)];
        militarySquadrons.pop_back();
    }
    ow.productionDesign = ow.knownDesign = row;
    return row;
}

// [SECTION] Alien compositions

/** Composes an alien design from its class models. */
void CMilitarySquadronAi::chooseComposition(int32_t owner, int32_t design)
{
    if (owner < 1 || owner >= OWNER_SLOTS) return;
    // The owner's list counts classes from 0, while classModels and the counts tables count from
    // 1.
    for (int32_t c = 1; c <= HULLCLASS_COUNT; ++c) classModels[c] = owners[owner].shipModelByClass[c - 1];
    int32_t v = 25;
    switch (owner) {
    case OWNER_HIVE: v = 15; break;
    case OWNER_SPREADING_A: v = 20; break;
    case OWNER_SPREADING_B: v = 25; break;
    case OWNER_ARACHNIDS: v = 30; break;
    default: break;
    }
    if (owners[owner].raceIndex == OWNERTYPE_MINOR) v -= 5;
    // An old empire counts as 100 turns further on: turn 120 gives 220, which adds two steps of 5
    // to v.
    const int32_t e = game.turn + (game.empireAge == EMPIREAGE_OLD ? 100 : 0);
    if (e >= 100) v += 5;
    if (e >= 200) v += 5;
    if (e >= 300) v += 5;
    /** Ships of class 1..5 by v (index 0 unused). */
    struct Counts {
        int32_t v;
        int32_t n[HULLCLASS_COUNT + 1];
    };
    static const Counts table[] = {
        {10, {0, 2, 2, 0, 0, 0}}, {15, {0, 2, 1, 0, 1, 0}}, {20, {0, 1, 2, 0, 0, 1}}, {25, {0, 1, 1, 2, 0, 1}},
        {30, {0, 1, 0, 2, 1, 1}}, {35, {0, 2, 1, 2, 1, 1}}, {40, {0, 2, 0, 2, 2, 1}},
    };
    static const int32_t other[HULLCLASS_COUNT + 1] = {0, 1, 1, 2, 1, 2};
    // v runs from 10 (a minor Hive) to 45 (Arachnids that are not minor, from 300 on) in steps of
    // 5. The table covers 10 to 40, so only 45 keeps this fallback.
    const int32_t* counts = other;
    for (const Counts& c : table)
        if (c.v == v) counts = c.n;
    newComposition(owner, design, counts);
}

/** Fills an alien design with its class models. */
void CMilitarySquadronAi::newComposition(int32_t owner, int32_t design, const int32_t counts[HULLCLASS_COUNT + 1])
{
    if (!squadronIndexValid(design)) return;
    CSquadron& d = militarySquadrons[static_cast<size_t>(design)];
    // Clears the slots copied from the template, which could otherwise survive past the last ship
    // placed here.
    for (CSquadronSlot& s : d.slots) s = CSquadronSlot{};
    int32_t next = 0;
    bool full = false;
    for (int32_t c = 1; c <= HULLCLASS_COUNT && !full; ++c) {
        // Checked once per class before the count is read, so a bad model is logged even when the
        // composition uses none of that class. The 0 it then yields fills slots that add no ship
        // to the totals.
        const int32_t ship = validateShip(classModels[c]);
        for (int32_t n = 0; n < counts[c]; ++n) {
            if (next >= SQUADRON_AI_SLOTS) {
                logError("CMilitarySquadronAi::newComposition - too many ship slots!\n");
                // The break leaves only the inner loop; the flag stops the remaining classes too,
                // so the error is logged once.
                full = true;
                break;
            }
            squadronSetSlot(d, next++, ship);
        }
    }
    (void)owner;
    squadronComputeStats(design);
}

/** A ship model index checked against the ship models and the hull table. */
int32_t CMilitarySquadronAi::validateShip(int32_t ship)
{
    if (ship < 0 || static_cast<size_t>(ship) >= militaryShips.size()) {
        logFatalError("CMilitarySquadronAi::newComposition - invalid iShip (#%d), out of range!\n", ship);
        return 0;
    }
    // The model can exist and still name a bad hull row, so both indexes are checked before the
    // ship is placed.
    const int32_t row = militaryShips[static_cast<size_t>(ship)].hullRow;
    if (row < 0 || static_cast<size_t>(row) >= shipKinds.size()) {
        logFatalError("CMilitarySquadronAi::newComposition - invalid iShipKind (#%d), out of range!\n", row);
        logFatalError(" ShipId:#%d (%s), iKind:#%d\n", ship, shipName(ship).c_str(), row);
        return 0;
    }
    return ship;
}

// [SECTION] Shipyards and the turn

/** Effective manufacturing output of the Empire's shipyards. */
int32_t militaryShipyardsOutput()
{
    int32_t m = owners[OWNER_EMPIRE].manufacturingOutput;
    // An active rebellion leaves a quarter of the output, taken before the brackets below.
    if (game.rebellionActive) m = static_cast<int32_t>(m * 0.25);
    // Each further thousand yields less: 4500 gives 1000 + 750 + 500 + 250 + 100 = 2600. Only the
    // part inside a bracket is reduced, so more manufacturing never lowers the result. A negative
    // output passes through unchanged.
    int32_t out = std::min(m, 1000);
    if (m > 1000) out += static_cast<int32_t>(0.75 * std::min(m - 1000, 1000));
    if (m > 2000) out += static_cast<int32_t>(0.5 * std::min(m - 2000, 1000));
    if (m > 3000) out += static_cast<int32_t>(0.25 * std::min(m - 3000, 1000));
    if (m > 4000) out += static_cast<int32_t>(0.2 * (m - 4000));
    return out;
}

/** The squadron turn. */
void militarySquadronTurn()
{
    if (game.audienceDayFlag) {
        // Raised before any build, so all designs of this turn share the new number and rank as
        // generation 0.
        game.designCounter += 1;
        militarySquadronBuildDesign(OWNER_EMPIRE);
        reportAddPicture(REPORT_KIND_SHIP_DESIGN, REPORT_PIC_DESIGN, "New squadron design enters production",
                         "Imperial designers proudly presents a new squadron design using the newest ship models and "
                         "technological improvements. The new design entered the mass production replacing the old "
                         "design.");
        for (int32_t o = 2; o < OWNER_SLOTS; ++o)
            if (owners[o].exists) militarySquadronBuildDesign(o);
    }
    // Must follow the builds: until it runs, newestDesigns still points at the previous designs.
    squadronAssignGenerations();
    squadronProduction();
    // Wear comes before active duty, so squadrons lost this turn are not counted as active.
    squadronDecommissioning();
    squadronActiveDuty();
}

/** The Empire's squadrons available in its produced designs. */
int32_t militarySquadronCountActive()
{
    // Sums the stock, not the active share, so squadrons beyond the command capacity are included.
    int32_t sum = 0;
    for (size_t i = 1; i < militarySquadrons.size(); ++i) {
        const CSquadron& d = militarySquadrons[i];
        if (!d.isTemplate && d.owner == OWNER_EMPIRE) sum = addSat(sum, d.available);
    }
    return sum;
}

/** Empties the designs. */
void militarySquadronsClear() { militarySquadrons.clear(); }
