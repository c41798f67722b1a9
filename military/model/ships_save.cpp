// ships_save.cpp: saving, loading and checking the squadron designs and ship models
// (see ships_save.h), and the rebuild of the hull tables after a load.
#include "military/model/ships_save.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/model/records.h"
#include "military/model/military_save.h"
#include "game/model/save_stream.h"
#include "military/model/military_services.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** The staging copies of the last load. */
std::vector<CSquadron> g_stagedSquadrons;
std::vector<CShip> g_stagedShips;

/** Reads a counted vector of raw records. */
template <typename T> bool loadVector(CSaveReader& in, std::vector<T>& out, int32_t cap, const char* what)
{
    out.clear();
    int32_t n = 0;
    if (!in.getCount(n, sizeof(T), cap, what)) return false;
    out.resize(static_cast<size_t>(n));
    for (T& r : out)
        if (!in.getRecord(r, what)) return false;
    return true;
}

/** Writes a counted vector of raw records. */
template <typename T> void saveVector(CSaveWriter& out, const std::vector<T>& v)
{
    out.putInt(static_cast<int32_t>(v.size()));
    for (const T& r : v) out.putRecord(r);
}

/** Records a damaged index unless value lies in lo..hi. */
bool checkIndex(CSaveReader& in, int32_t value, int32_t lo, int32_t hi, const char* what, int32_t record)
{
    if (value >= lo && value <= hi) return true;
    return in.fail(GAMELOAD_BAD_INDEX, "%s of record %d is %d, outside %d..%d", what, record, value, lo, hi);
}

/** The highest hull row any ship model of the vector uses. */
int32_t highestHullRow(const std::vector<CShip>& v)
{
    int32_t highest = 0;
    for (const CShip& s : v) highest = std::max(highest, s.hullRow);
    return highest;
}

}  // namespace

// [SECTION] Save and load

/** Appends the design vector. */
void squadronSaveVector(CSaveWriter& out) { saveVector(out, militarySquadrons); }
/** Appends the ship-model vector. */
void shipSaveVector(CSaveWriter& out) { saveVector(out, militaryShips); }
/** Reads the design vector into the staging copy. */
bool squadronLoadVector(CSaveReader& in)
{
    return loadVector(in, g_stagedSquadrons, SAVEBLOCK_SQUADRON_MAX, "the squadrons");
}
/** Reads the ship-model vector into the staging copy. */
bool shipLoadVector(CSaveReader& in) { return loadVector(in, g_stagedShips, SAVEBLOCK_SHIP_MAX, "the ships"); }

/** Whether a game of this version and highest hull row needs the stand-in rows. */
bool shipNeedsProxyHulls(const int32_t buildVersion[4], int32_t highestHullRow)
{
    return buildVersion[0] == 1 && buildVersion[1] == 0 && buildVersion[2] == 0 &&
           highestHullRow == HULLROW_LAST_WITH_PROXIES;
}

/** Range checks of the staged designs, ship models and owner indexes. */
void militaryShipsLoadValidate(CSaveReader& in, const CGame& stagedGame, const COwner* stagedOwners)
{
    const int32_t shipLast = static_cast<int32_t>(g_stagedShips.size()) - 1;
    const int32_t designLast = static_cast<int32_t>(g_stagedSquadrons.size()) - 1;
    const int32_t rowLast = shipNeedsProxyHulls(stagedGame.buildVersion, highestHullRow(g_stagedShips))
                                ? HULLROW_LAST_WITH_PROXIES
                                : HULLROW_LAST;
    for (int32_t i = 0; i <= shipLast && in.ok(); ++i) {
        const CShip& s = g_stagedShips[static_cast<size_t>(i)];
        checkIndex(in, s.hullRow, 0, rowLast, "ship hull row", i);
        checkIndex(in, s.owner, 0, OWNER_SLOTS - 1, "ship owner", i);
    }
    for (int32_t i = 0; i <= designLast && in.ok(); ++i) {
        const CSquadron& d = g_stagedSquadrons[static_cast<size_t>(i)];
        checkIndex(in, d.owner, 0, OWNER_SLOTS - 1, "design owner", i);
        for (const CSquadronSlot& slot : d.slots) checkIndex(in, slot.ship, 0, std::max(0, shipLast), "design ship", i);
    }
    for (int32_t o = 0; o < OWNER_SLOTS && in.ok(); ++o) {
        const COwner& ow = stagedOwners[o];
        const int32_t dl = std::max(0, designLast), sl = std::max(0, shipLast);
        checkIndex(in, ow.designTemplate, 0, dl, "owner design template", o);
        checkIndex(in, ow.productionDesign, 0, dl, "owner production design", o);
        checkIndex(in, ow.knownDesign, 0, dl, "owner known design", o);
        for (int32_t g : ow.newestDesigns) checkIndex(in, g, 0, dl, "owner design generation", o);
        for (int32_t m : ow.shipModelByClass) checkIndex(in, m, 0, sl, "owner ship model", o);
    }
}

/** Replaces the designs and ship models with the staging copy. */
void militaryShipsLoadCommit()
{
    militarySquadrons = std::move(g_stagedSquadrons);
    militaryShips = std::move(g_stagedShips);
    g_stagedSquadrons.clear();
    g_stagedShips.clear();
    for (size_t i = 0; i < militaryShips.size(); ++i) militaryShips[i].ownIndex = static_cast<int32_t>(i);
}

/** The staged designs and ship models. */
const std::vector<CSquadron>& militaryLoadStagedSquadrons() { return g_stagedSquadrons; }
const std::vector<CShip>& militaryLoadStagedShips() { return g_stagedShips; }

/** Drops the staging copy. */
void militaryShipsLoadDiscard()
{
    std::vector<CSquadron>().swap(g_stagedSquadrons);
    std::vector<CShip>().swap(g_stagedShips);
}

// [SECTION] After a load

/** Rebuilds the hull tables for the loaded game (with the stand-in rows where its ships
 *  need them) and seeds the hull preferences with the game seed. */
void fixMilitaryShip_RedefineDefineAll()
{
    const bool proxies = shipNeedsProxyHulls(game.buildVersion, highestHullRow(militaryShips));
    if (proxies) logWarning("fixMilitaryShip_RedefineDefineAll() AUTOCORRECTING v1.00.1 ShipKind problem!\n");
    militaryShipDefineAll(proxies);
    shipKindSeedPreferences(game.seed);
}

/** shipApplyModernizations on every ship model. */
void shipApplyModernizationsAll()
{
    for (size_t i = 1; i < militaryShips.size(); ++i) shipApplyModernizations(static_cast<int32_t>(i));
}
