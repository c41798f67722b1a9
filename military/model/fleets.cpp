// fleets.cpp: the fleets, their officers and upkeep, Command & Control, the crews and the
// High Command staff (see fleets.h).
#include "military/model/fleets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"
#include "military/model/space_battle.h"

std::vector<CFleet> militaryFleets;
CHighCommand highCommand{};

namespace {

/** Staff table: offices 18..20 by positions 1..3, each (military rank, person). */
constexpr int32_t STAFF_OFFICES = OFFICE_STAFF_LAST - OFFICE_STAFF_FIRST + 1;
constexpr int32_t STAFF_POSITIONS = 3;
struct CStaffSlot {
    int32_t rank = 0;
    int32_t person = 0;
};
CStaffSlot g_staff[STAFF_OFFICES][STAFF_POSITIONS];

/** Military ranks of the staff positions 1, 2, 3 at a new game. */
constexpr int32_t STAFF_NEWGAME_RANKS[STAFF_POSITIONS] = {13, 12, 11};

/** Sectors of fleets 1..7 at a new game (0 Center, 1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW). */
const std::vector<int32_t> FLEET_NEWGAME_SECTORS[FLEET_RECORDS] = {
    {}, {0, 3, 7}, {1, 2, 8}, {4, 5, 6}, {1, 2}, {3, 4}, {5, 6}, {7, 8},
};

/** Loyalty below which the officers add rebellion points, and its factor. */
constexpr int32_t OFFICERS_LOYALTY_THRESHOLD = 15;
constexpr double OFFICERS_REBELLION_FACTOR = 1.0;

/** Chances (percent) that a new officer is closely affiliated with the sponsor house. */
constexpr int32_t AFFILIATION_VICE_ADMIRAL = 50;
constexpr int32_t AFFILIATION_OTHERS = 25;

/** Crew recruits per thousand citizens, and the pool shares of the trained grades. */
constexpr double CREW_RECRUITS_PER_POPULATION = 7.0;
constexpr double CREW_POOL_ELITE = 0.1;
constexpr double CREW_POOL_VETERAN = 0.25;
constexpr double CREW_POOL_REGULAR = 0.5;

/** The placeholder read for a bad fleet number. */
const CFleet& fleetPlaceholder()
{
    static const CFleet blank = [] {
        CFleet f{};
        f.reset();
        f.inUse = 0;
        return f;
    }();
    return blank;
}

/** Creates an officer of the office for the fleet; the sponsor house when house is set,
 *  closely affiliated when affiliation is set. Returns the person. */
int32_t fleetCreateOfficer(int32_t fleet, int32_t office, bool setHouse, bool affiliated)
{
    const int32_t sponsor = militaryFleets[static_cast<size_t>(fleet)].sponsorHouse;
    const int32_t person = personnelCreateByOffice(office);
    if (!personnelIdValid(person)) return 0;
    CPersonnel& p = personnel[static_cast<size_t>(person)];
    p.fleet = fleet;
    if (setHouse) p.house = static_cast<int8_t>(sponsor);
    if (affiliated) p.traits[TRAIT_AFFILIATED] = 1;
    return person;
}

/** Creates the officers a fleet is missing (step 3 of the upkeep). */
void fleetCreateMissingOfficers(int32_t fleet, const int32_t count[OFFICE_POLITICAL_OFFICER + 1])
{
    if (count[OFFICE_ADMIRAL] == 0) fleetCreateOfficer(fleet, OFFICE_ADMIRAL, true, true);
    if (count[OFFICE_VICE_ADMIRAL] == 0) {
        const int32_t p = fleetCreateOfficer(fleet, OFFICE_VICE_ADMIRAL, true, false);
        if (randomRange(1, 100) <= AFFILIATION_VICE_ADMIRAL && p)
            personnel[static_cast<size_t>(p)].traits[TRAIT_AFFILIATED] = 1;
    }
    auto commodoreLike = [fleet](int32_t office) {
        const int32_t p = fleetCreateOfficer(fleet, office, true, false);
        if (randomRange(1, 100) <= AFFILIATION_OTHERS && p)
            personnel[static_cast<size_t>(p)].traits[TRAIT_AFFILIATED] = 1;
    };
    for (int32_t k = count[OFFICE_COMMODORE]; k < FLEET_COMMODORES; ++k) commodoreLike(OFFICE_COMMODORE);
    if (count[OFFICE_COLONEL] == 0) commodoreLike(OFFICE_COLONEL);
    if (count[OFFICE_POLITICAL_OFFICER] == 0) fleetCreateOfficer(fleet, OFFICE_POLITICAL_OFFICER, false, false);
}

/** Whether a staff office lies in 18..20. */
bool staffOfficeValid(int32_t office) { return office >= OFFICE_STAFF_FIRST && office <= OFFICE_STAFF_LAST; }

}  // namespace

// [SECTION] Records and access

/** The reset state of a fleet record. */
void CFleet::reset()
{
    std::memset(this, 0, sizeof *this);
    inUse = 1;
    value76 = 10;
    focus = FLEETFOCUS_BALANCED;
    competence = loyalty = charisma = FLEET_AVERAGE_DEFAULT;
}

/** Whether a fleet number names a fleet in use. */
bool militaryFleetValid(int32_t fleet)
{
    return fleet >= FLEET_FIRST && static_cast<size_t>(fleet) < militaryFleets.size() &&
           militaryFleets[static_cast<size_t>(fleet)].inUse;
}

/** The fleet record or the placeholder. */
const CFleet& militaryFleetGet(int32_t fleet)
{
    if (fleet < 0 || static_cast<size_t>(fleet) >= militaryFleets.size()) return fleetPlaceholder();
    return militaryFleets[static_cast<size_t>(fleet)];
}

/** The fleet's name, bounded. */
const char* militaryFleetName(int32_t fleet)
{
    static char buffer[FLEET_NAME_SIZE + 1];
    if (fleet < 0 || static_cast<size_t>(fleet) >= militaryFleets.size()) return "";
    std::memcpy(buffer, militaryFleets[static_cast<size_t>(fleet)].name, FLEET_NAME_SIZE);
    buffer[FLEET_NAME_SIZE] = '\0';
    return buffer;
}

/** The fleet name of a sponsor house. */
const char* militaryFleetNameForHouse(int32_t house)
{
    switch (house) {
    case 2: return "Duke's Finest";
    case 3: return "Space Knights";
    case 4: return "Imperial Guardians";
    case 5: return "Space Lancers";
    case 6: return "Baron's Grenadiers";
    case 7: return "Brave Spacefarers";
    default: return "Warriors";
    }
}

// [SECTION] Fleets and officers

/** Appends a fleet. */
int32_t militaryFleetAdd(int32_t house, uint8_t control)
{
    CFleet f;
    f.reset();
    f.sponsorHouse = static_cast<int8_t>(house);
    f.underControl = control;
    f.value76 = 0;
    f.readiness = FLEET_READINESS_MAX;
    f.morale = FLEET_MORALE_MAX;
    f.value264 = 1;
    f.index = static_cast<int32_t>(militaryFleets.size());
    militaryFleets.push_back(f);
    return f.index;
}

/** The fleets of a new game. */
void militaryFleetNewGame()
{
    militaryFleets.clear();
    CFleet placeholder;
    placeholder.reset();
    placeholder.inUse = 0;
    militaryFleets.push_back(placeholder);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const int32_t f = militaryFleetAdd(h, 1);
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        utf8CopyMayFillField(fleet.name, h == HOUSE_ROYAL ? "Emperor's Dogs" : militaryFleetNameForHouse(h));
        if (f < FLEET_RECORDS)
            for (int32_t s : FLEET_NEWGAME_SECTORS[f]) fleet.sectors[s] = 1;
    }
    if (militaryFleets.size() <= static_cast<size_t>(FLEET_LAST)) {
        logFatalError("militaryFleetNewGame insufficient FLEETs - CRASH!\n");
        return;
    }
    militaryFleetMissionsTurn();
}

/** The fleets' upkeep. */
void militaryFleetMissionsTurn()
{
    const int32_t fleets = static_cast<int32_t>(militaryFleets.size());
    for (int32_t f = 1; f < fleets; ++f) {
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        if (!fleet.inUse) continue;
        fleet.readiness = std::min(FLEET_READINESS_MAX, addSat(fleet.readiness, 2));
        fleet.morale = std::min(FLEET_MORALE_MAX, addSat(fleet.morale, 1));
        fleet.counter260 = truncateToInt32(static_cast<double>(fleet.counter260) + randomRange(1, 3));
    }
    for (int32_t f = 1; f < fleets; ++f) {
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        if (!fleet.inUse || fleet.mission == 0 || fleet.missionReturnTurn > game.turn) continue;
        reportAdd(REPORT_KIND_EVENT, "Mission", "Fleet has returned from a mission.");
        fleet.mission = 0;
        fleet.missionReturnTurn = 0;
    }
    // Living officers by fleet and office, counted once over the persons.
    std::vector<int32_t> counts(static_cast<size_t>(fleets) * (OFFICE_POLITICAL_OFFICER + 1), 0);
    if (personnelCount() >= 2) {
        for (const CPersonnel& p : personnel) {
            if (!p.alive || p.fleet < 1 || p.fleet >= fleets) continue;
            if (p.office < OFFICE_ADMIRAL || p.office > OFFICE_POLITICAL_OFFICER) continue;
            ++counts[static_cast<size_t>(p.fleet) * (OFFICE_POLITICAL_OFFICER + 1) + static_cast<size_t>(p.office)];
        }
    }
    for (int32_t f = 1; f < fleets; ++f) {
        if (!militaryFleets[static_cast<size_t>(f)].inUse) continue;
        fleetCreateMissingOfficers(f, &counts[static_cast<size_t>(f) * (OFFICE_POLITICAL_OFFICER + 1)]);
    }
    militaryFleetOfficersUpdate();
}

/** The officers' averages and their rebellion term. */
void militaryFleetOfficersUpdate()
{
    const int32_t fleets = std::min(static_cast<int32_t>(militaryFleets.size()), FLEET_RECORDS);
    double sums[FLEET_RECORDS][3] = {};
    int64_t weights[FLEET_RECORDS] = {};
    for (const CPersonnel& p : personnel) {
        if (!p.alive || p.fleet < FLEET_FIRST || p.fleet >= fleets) continue;
        const int32_t w = p.getMilitaryRankWeight();
        weights[p.fleet] += w;
        sums[p.fleet][0] += static_cast<double>(p.competence) * w;
        sums[p.fleet][1] += static_cast<double>(p.loyalty) * w;
        sums[p.fleet][2] += static_cast<double>(p.charisma) * w;
    }
    double loyaltySum = 0.0;
    for (int32_t f = FLEET_FIRST; f < fleets; ++f) {
        CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
        // A fleet without officers keeps the reset averages (no division by a zero weight).
        if (weights[f] > 0) {
            fleet.competence = static_cast<float>(sums[f][0] / static_cast<double>(weights[f]));
            fleet.loyalty = static_cast<float>(sums[f][1] / static_cast<double>(weights[f]));
            fleet.charisma = static_cast<float>(sums[f][2] / static_cast<double>(weights[f]));
        } else {
            fleet.competence = fleet.loyalty = fleet.charisma = FLEET_AVERAGE_DEFAULT;
        }
        loyaltySum += fleet.loyalty;
    }
    const double mean = loyaltySum / FLEET_LAST;
    game.rebelPrepOfficers =
        std::max(0, truncateToInt32((OFFICERS_LOYALTY_THRESHOLD - mean) * OFFICERS_REBELLION_FACTOR));
}

/** The commander of a fleet. */
int32_t militaryFleetFindOfficer(int32_t fleet)
{
    if (fleet < 1) return 0;
    int32_t viceAdmiral = 0;
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || p.fleet != fleet) continue;
        if (p.office == OFFICE_ADMIRAL) return i;
        if (p.office == OFFICE_VICE_ADMIRAL) viceAdmiral = i;
    }
    return viceAdmiral;
}

/** The commander of a fleet for the reports (militaryFleetFindOfficer). */
int32_t militaryFleetAdmiral(int32_t fleet) { return militaryFleetFindOfficer(fleet); }

// [SECTION] Command & Control

/** The base commanded squadrons at a turn. */
int32_t militaryBaseCommandedSquadrons(int32_t turn) { return truncateToInt32((turn / 25 + 60) * 1.5); }

/** The houses' maximum commanded squadrons and the two commands' capacities. */
void militaryCommandControlCapacity()
{
    const int32_t base = militaryBaseCommandedSquadrons(game.turn);
    game.baseCommandedSquadrons = base;
    const double bonus = static_cast<double>(game.fleetBudgetSquadrons) + (isReform(REFORM_OFFICER_CORPS) ? 25.0 : 0.0);
    const double factor = (bonus + 100.0) / 100.0;
    double sum = 0.0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const double authority = houseGetAttribute(h, HOUSEATTR_AUTHORITY);
        const double cities = houses[h].fiefCities;
        const int32_t v = truncateToInt32(authority * 1.0 + base + cities * 1.5);
        sum += v;
        houseSetAttribute(h, HOUSEATTR_SQUADRONS, truncateToInt32(factor * v));
    }
    const double average = sum / 7.0;
    game.borderGuardCapacity = truncateToInt32(average * 3.0 * (bonus + 100.0) / 100.0);
    game.strategicReserveCapacity = truncateToInt32(average * 2.0 * (bonus + 100.0) / 100.0);
}

// [SECTION] Crews

/** The crew grades of the active squadrons. */
void militaryCrewUpdate()
{
    const double academy = static_cast<double>(game.recruitBonus[0]) + game.recruitBonus[1] + game.spaceAcademyLevel;
    const double citizens =
        std::trunc(static_cast<double>(owners[OWNER_EMPIRE].populationOwnRace) * CREW_RECRUITS_PER_POPULATION);
    const int64_t recruits =
        std::max<int64_t>(0, static_cast<int64_t>(truncateToInt32((academy * 0.1 + 1.0) * citizens)));
    int64_t pools[CREWGRADE_COUNT] = {static_cast<int64_t>(recruits * CREW_POOL_ELITE),
                                      static_cast<int64_t>(recruits * CREW_POOL_VETERAN),
                                      static_cast<int64_t>(recruits * CREW_POOL_REGULAR), recruits, 0};
    const int64_t needed = std::max<int64_t>(1, game.crewRequired);
    int64_t counts[CREWGRADE_COUNT] = {};
    int64_t rest = needed;
    for (int32_t g = CREWGRADE_ELITE; g <= CREWGRADE_GREEN; ++g) {
        counts[g] = std::min(rest, pools[g]);
        rest -= counts[g];
    }
    counts[CREWGRADE_UNTRAINED] = rest;
    int64_t percents[CREWGRADE_COUNT] = {};
    int64_t sum = 0;
    for (int32_t g = 0; g < CREWGRADE_COUNT; ++g) {
        percents[g] = counts[g] * 100 / needed;
        sum += percents[g];
    }
    for (int32_t g = CREWGRADE_UNTRAINED; g >= CREWGRADE_ELITE && sum < 100; --g) {
        if (counts[g] < 1) continue;
        ++percents[g];
        ++sum;
    }
    int64_t skill = 0;
    for (int32_t g = 0; g < CREWGRADE_COUNT; ++g) {
        game.crewPool[g] = truncateToInt32(static_cast<double>(pools[g]));
        game.crewCount[g] = truncateToInt32(static_cast<double>(counts[g]));
        game.crewPercent[g] = static_cast<int32_t>(percents[g]);
        skill += counts[g] * gameCrewSkill(g);
    }
    game.averageCrewSkill = truncateToInt32(static_cast<double>(skill / needed));
}

// [SECTION] High Command staff

/** The staff of a new game. */
void militaryHighCommandNewGame()
{
    highCommand.admiralsRequestReinforcements = 1;
    highCommand.borderGuardRequestReinforcements = 1;
    highCommand.newGameFlag = 1;
    for (int32_t position = 1; position <= STAFF_POSITIONS; ++position) {
        for (int32_t office = OFFICE_STAFF_FIRST; office <= OFFICE_STAFF_LAST; ++office) {
            const int32_t person = personnelCreateByOffice(office);
            if (!personnelIdValid(person)) continue;
            CPersonnel& p = personnel[static_cast<size_t>(person)];
            p.rank = static_cast<int8_t>(STAFF_NEWGAME_RANKS[position - 1]);
            p.staffGroup = static_cast<uint8_t>(position);
            p.house = static_cast<int8_t>(randomRange(HOUSE_ROYAL, HOUSE_LAST));
        }
    }
    // The table the screens read is built at once (a load rebuilds it too).
    militaryHighCommandUpdateStaff();
    militaryHighCommandStaffBonus();
}

/** The Empire's staff tactical bonus against an owner (0 for a bad owner). */
int32_t militaryStaffTacticalBonus(int32_t owner)
{
    return owner >= 0 && owner < OWNER_SLOTS ? owners[owner].staffTacticalBonus : 0;
}

/** Every owner's staff tactical bonus := 0. */
void militaryHighCommandStaffBonus()
{
    for (COwner& o : owners) o.staffTacticalBonus = 0;
}

/** Rebuilds the staff table. */
void militaryHighCommandUpdateStaff()
{
    std::memset(g_staff, 0, sizeof g_staff);
    int32_t filled[STAFF_OFFICES] = {};
    bool stop = false;
    for (int32_t i = 1; i < personnelCount() && !stop; ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || !staffOfficeValid(p.office)) continue;
        const int32_t o = p.office - OFFICE_STAFF_FIRST;
        if (filled[o] >= STAFF_POSITIONS) {
            logError("militaryHighCommandUpdateStaff() - invalid number (%d) of staff members!\n", filled[o] + 1);
            stop = true;
            break;
        }
        g_staff[o][filled[o]++] = {p.rank, i};
    }
    for (auto& slots : g_staff) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int32_t k = 0; k + 1 < STAFF_POSITIONS; ++k)
                if (slots[k].rank < slots[k + 1].rank) {
                    std::swap(slots[k], slots[k + 1]);
                    swapped = true;
                }
        }
        for (int32_t k = 0; k < STAFF_POSITIONS; ++k)
            if (personnelIdValid(slots[k].person))
                personnel[static_cast<size_t>(slots[k].person)].staffGroup = static_cast<uint8_t>(k + 1);
    }
}

/** The staff officer at an office and position. */
int32_t militaryHighCommandStaffMember(int32_t office, int32_t position)
{
    if (!staffOfficeValid(office) || position < 1 || position > STAFF_POSITIONS) return 0;
    return g_staff[office - OFFICE_STAFF_FIRST][position - 1].person;
}

/** The staff table rebuilt and the staff bonus set after a load. */
void militaryHighCommandAfterLoad()
{
    militaryHighCommandUpdateStaff();
    militaryHighCommandStaffBonus();
}

// [SECTION] Shipyard counts, fleet values read by the battles

/** Records the squadrons built last turn. */
void militaryHighCommandSetProduced(int32_t squadrons) { highCommand.producedLastTurn = squadrons; }
/** Records the squadrons decommissioned last turn. */
void militaryHighCommandSetDecommissioned(int32_t squadrons) { highCommand.decommissionedLastTurn = squadrons; }

/** A fleet's Competence average (the placeholder's for a bad number). */
float militaryFleetCompetence(int32_t fleet) { return militaryFleetGet(fleet).competence; }
/** A fleet's Charisma average (the placeholder's for a bad number). */
float militaryFleetCharisma(int32_t fleet) { return militaryFleetGet(fleet).charisma; }

/** Adds to a fleet's target of a force kind; a target never falls below 0. */
void militaryFleetAddForce(int32_t fleet, int32_t kind, int32_t delta)
{
    if (fleet < 0 || static_cast<size_t>(fleet) >= militaryFleets.size() || kind < FLEETFORCE_DEFENSIVE ||
        kind > FLEETFORCE_OFFENSIVE) {
        logError("militaryFleetAddForce() invalid fleet %d or kind %d - ABORTED\n", fleet, kind);
        return;
    }
    int32_t& target = militaryFleets[static_cast<size_t>(fleet)].targets[kind];
    target = std::max(0, truncateToInt32(static_cast<double>(target) + delta));
}

/** The fleet's loyalty; the neutral 12 for a fleet that does not exist. */
float fleetGetLoyalty(int32_t fleet)
{
    if (!militaryFleetValid(fleet)) return 12.0f;
    return militaryFleets[static_cast<size_t>(fleet)].loyalty;
}

/** The house whose crest stands for the fleet when it operates in the sector, else 0. */
int32_t militaryFleetHouseInSector(int32_t fleet, int32_t sector)
{
    if (!militaryFleetValid(fleet)) return 0;
    const CFleet& f = militaryFleets[static_cast<size_t>(fleet)];
    return f.operatesIn(sector) ? f.sponsorHouse : 0;
}

// [SECTION] Reset

/** Empties the fleets and the High Command. */
void militaryFleetsResetAll()
{
    militaryFleets.clear();
    highCommand = CHighCommand{};
    std::memset(g_staff, 0, sizeof g_staff);
}
