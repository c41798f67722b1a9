// court_records_save.cpp: the save blocks of the houses (eight raw records) and of the
// personnel (a count, then the raw records). A load parses each block into a staging
// copy and checks every number the game uses as an index (house, person, office,
// ministry, seat, planet, owner) and every name; the check step, once every block is
// parsed, checks the person ids the other blocks hold and the planets the persons and
// houses name; only a clean file is committed.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "court/model/court_save.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/laws.h"
#include "game/model/namegen.h"
#include "game/model/records.h"
#include "game/model/records_save.h"
#include "game/model/save_stream.h"
#include "military/model/military_services.h"

static_assert(sizeof(CHouse) == SAVEBLOCK_HOUSE_SIZE, "the house block holds raw records");
static_assert(sizeof(houses) == static_cast<size_t>(SAVEBLOCK_HOUSE_SIZE) * SAVEBLOCK_HOUSE_COUNT,
              "the house block holds every house record");
static_assert(sizeof(CPersonnel) == SAVEBLOCK_PERSONNEL_SIZE, "the personnel block holds raw records");

namespace {

/** The staging copies of the last parse. */
CHouse g_housesStaged[HOUSE_SLOTS];
std::vector<CPersonnel> g_personnelStaged;

/** The legislation turn writes a house's relations term as (level - Neutral) x the points
 *  per level, the level 1..7: within +-0.15. Twice that is the most a file may hold. */
constexpr float HOUSE_LEGISLATION_TERM_MAX = (RELATIONS_UNION - RELATIONS_HOSTILE) * LEGISLATION_PER_RELATIONS;

}  // namespace

/** The numbers of a house record that the game uses as indexes, its name and its two
 *  float terms: the legislation term within what the legislation turn writes, the court
 *  term 0 (no rule writes it). */
void houseRecordCheck(CSaveReader& in, const CHouse& h, int32_t k)
{
    in.checkText(h.name, sizeof h.name, "house name", k);
    in.checkRange(h.number, 0, HOUSE_LAST, "house number", k);
    in.checkRange(h.rank, 0, HOUSERANK_EMPEROR, "house rank", k);
    in.checkRange(h.namingPeople, 0, NAMEGEN_TABLES, "house people", k);
    in.checkRange(h.crest, 0, HOUSE_CRESTS, "house crest", k);
    in.checkRange(h.colourScheme, 0, HOUSE_COLOUR_SCHEMES, "house colour scheme", k);
    in.checkRange(h.uniformColour, 0, HOUSE_COLOUR_SCHEMES, "house uniform colour", k);
    if (in.checkFinite(h.legislationTerm, "house legislation term", k) &&
        std::fabs(h.legislationTerm) > HOUSE_LEGISLATION_TERM_MAX)
        in.fail(GAMELOAD_BAD_VALUE, "house legislation term %g of record %d outside -%g..%g",
                static_cast<double>(h.legislationTerm), k, static_cast<double>(HOUSE_LEGISLATION_TERM_MAX),
                static_cast<double>(HOUSE_LEGISLATION_TERM_MAX));
    if (h.courtTerm != 0.0f)
        in.fail(GAMELOAD_BAD_VALUE, "house court term %g of record %d is not 0", static_cast<double>(h.courtTerm), k);
}

/** The numbers of a person record that the game uses as indexes. */
void personRecordCheck(CSaveReader& in, const CPersonnel& p, int32_t i)
{
    in.checkText(p.firstName, sizeof p.firstName, "first name", i);
    in.checkText(p.surname, sizeof p.surname, "surname", i);
    in.checkRange(p.alive, 0, 1, "alive flag", i);
    in.checkRange(p.sex, 0, 1, "sex", i);
    in.checkRange(p.ageClass, 0, AGECLASS_OLD, "age class", i);
    in.checkRange(p.house, 0, HOUSE_LAST, "house", i);
    in.checkRange(p.memberRole, 0, MEMBERROLE_HEAD, "member role", i);
    in.checkRange(p.office, 0, OFFICE_SPECIAL_LAST, "office", i);
    in.checkRange(p.ministry, 0, DEPARTMENT_LAST, "ministry", i);
    in.checkRange(p.courtSeat, 0, COURT_SEATS, "court seat", i);
    in.checkRange(p.staffGroup, 0, 3, "staff group", i);
    for (int16_t o : p.staffOwners) in.checkRange(o, 0, OWNER_SLOTS - 1, "staff owner", i);
    in.checkRange(p.diplomatPosition, 0, DIPLOMATSLOT_FIRST_MAJOR + DIPLOMATSLOT_MAJOR_COUNT - 1, "diplomat position",
                  i);
}

// [SECTION] Houses

/** The eight house records, raw. */
void houseSave(CSaveWriter& out) { out.put(houses, sizeof houses); }

/** Parses the eight house records into the staging copy and checks them. */
bool houseLoad(CSaveReader& in)
{
    if (!in.get(g_housesStaged, sizeof g_housesStaged, "the houses")) return false;
    for (int32_t k = 0; k < HOUSE_SLOTS && in.ok(); ++k) houseRecordCheck(in, g_housesStaged[k], k);
    return in.ok();
}

/** The staged houses. */
const CHouse* houseLoadStaged() { return g_housesStaged; }

/** The staged houses replace the running ones. */
void houseLoadCommit() { std::memcpy(houses, g_housesStaged, sizeof houses); }

/** Drops the staged houses. */
void houseLoadDiscard() { std::memset(g_housesStaged, 0, sizeof g_housesStaged); }

// [SECTION] Personnel

/** The count, then every person record raw. */
void personnelSave(CSaveWriter& out)
{
    out.putInt(personnelCount());
    if (!personnel.empty()) out.put(personnel.data(), sizeof(CPersonnel) * personnel.size());
}

/** Parses the persons into the staging copy and checks them. */
bool personnelLoad(CSaveReader& in)
{
    g_personnelStaged.clear();
    int32_t n = 0;
    if (!in.getCount(n, sizeof(CPersonnel), SAVEBLOCK_PERSONNEL_MAX, "the personnel")) return false;
    g_personnelStaged.resize(static_cast<size_t>(n));
    if (n > 0 && !in.get(g_personnelStaged.data(), sizeof(CPersonnel) * g_personnelStaged.size(), "the personnel")) {
        g_personnelStaged.clear();
        return false;
    }
    if (n > 0 && g_personnelStaged[0].alive) return in.fail(GAMELOAD_BAD_INDEX, "person 0 (nobody) is alive");
    for (int32_t i = 0; i < n && in.ok(); ++i) personRecordCheck(in, g_personnelStaged[static_cast<size_t>(i)], i);
    return in.ok();
}

/** Person ids held by the staged houses, owners and planets within the staged persons;
 *  planets named by the staged persons and houses within the staged galaxy. */
void personnelLoadCheck(CSaveReader& in)
{
    const int32_t count = personnelLoadedCount();
    const int32_t personLast = count > 0 ? count - 1 : 0;
    const int32_t planetLast = saveStagedPlanetCount() > 0 ? saveStagedPlanetCount() - 1 : 0;
    const COwner* stagedOwners = saveStagedOwners();
    for (int32_t o = 0; o < OWNER_SLOTS && in.ok(); ++o)
        in.checkRange(stagedOwners[o].diplomatCache, 0, personLast, "owner diplomat", o);
    const CPlanet* stagedPlanets = saveStagedPlanets();
    for (int32_t i = 0; i < saveStagedPlanetCount() && in.ok(); ++i)
        in.checkRange(stagedPlanets[i].governor, 0, personLast, "governor", i);
    for (int32_t k = 0; k < HOUSE_SLOTS && in.ok(); ++k) {
        in.checkRange(g_housesStaged[k].head, 0, personLast, "house head", k);
        in.checkRange(g_housesStaged[k].homeworld, 0, planetLast, "house homeworld", k);
    }
    for (int32_t i = 0; i < count && in.ok(); ++i)
        in.checkRange(g_personnelStaged[static_cast<size_t>(i)].planet, 0, planetLast, "person planet", i);
    const int32_t fleetLast = std::max(0, militaryFleetLoadedCount() - 1);
    for (int32_t i = 0; i < count && in.ok(); ++i)
        in.checkRange(g_personnelStaged[static_cast<size_t>(i)].fleet, 0, fleetLast, "person fleet", i);
}

/** The staged persons replace the running ones. */
void personnelLoadCommit()
{
    personnel = std::move(g_personnelStaged);
    g_personnelStaged.clear();
}

/** Drops the staged persons. */
void personnelLoadDiscard()
{
    g_personnelStaged.clear();
    g_personnelStaged.shrink_to_fit();
}

/** The staged persons. */
const std::vector<CPersonnel>& personnelLoadStaged() { return g_personnelStaged; }

/** Persons in the staging copy of the last personnelLoad. */
int32_t personnelLoadedCount() { return static_cast<int32_t>(g_personnelStaged.size()); }
