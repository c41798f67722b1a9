// fleets.h: the Imperial High Command and its seven fleets. A fleet (CFleet) is sponsored
// by a noble house, operates in up to nine sectors of the galaxy and is led by officers
// whose Competence, Loyalty and Charisma it averages; the High Command record
// (CHighCommand) holds the player's directives and the shipyards' counts of the last
// turn. This file also holds the Command & Control capacities that limit how many
// squadrons the houses and the two commands may lead, the crew grades of the active
// squadrons, and the High Command staff kept with the persons.
//
// Both records are saved raw in the military block (military_save.h); their bytes are the
// file format. Fleets are addressed by their index in militaryFleets (1..7; 0 is the
// placeholder record).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "military/model/military_services.h"

// [SECTION] Numbers

/** The seven fleets 1..7 (record 0 is a placeholder). */
constexpr int32_t FLEET_FIRST = 1;
constexpr int32_t FLEET_LAST = 7;
/** Records a running game holds: the placeholder and the seven fleets. */
constexpr int32_t FLEET_RECORDS = 8;
/** Sectors a fleet may operate in (0 Center, 1..8 by compass direction). */
constexpr int32_t FLEET_SECTORS = 9;
/** Length of a fleet's name field (the name holds at most 39 bytes and a terminator). */
constexpr size_t FLEET_NAME_SIZE = 40;

/** Fleet focus (CFleet::focus); any other value is Balanced. */
constexpr uint8_t FLEETFOCUS_BALANCED = 1;
constexpr uint8_t FLEETFOCUS_ATTACK = 2;
constexpr uint8_t FLEETFOCUS_DEFEND = 3;

/** Average an officer-less fleet keeps, and the Readiness and Morale of a new fleet. */
constexpr float FLEET_AVERAGE_DEFAULT = 10.0f;
constexpr int32_t FLEET_READINESS_MAX = 100;
constexpr int32_t FLEET_MORALE_MAX = 100;

/** Officers a fleet keeps: one Admiral, one Vice Admiral, three Commodores, one Colonel
 *  and one Political Officer. */
constexpr int32_t FLEET_COMMODORES = 3;

// [SECTION] The records

/** One fleet (1412 bytes; the byte image is the save format). */
struct CFleet {
    uint8_t inUse;                   // 0: 1 after the reset, 0 for the placeholder
    uint8_t pad1[3];                 // 1
    int32_t index;                   // 4: the record's index in the vector
    char name[FLEET_NAME_SIZE];      // 8: zero-terminated when shorter
    uint8_t unused48;                // 48
    int8_t sponsorHouse;             // 49: 1..7
    uint8_t underControl;            // 50: under High Command control
    uint8_t lockedFlag;              // 51: shown "[L] " in developer mode; blocks missions
    uint8_t traitor;                 // 52
    uint8_t pad53[3];                // 53
    int32_t mission;                 // 56: 0 none
    int32_t missionReturnTurn;       // 60
    uint8_t sectors[FLEET_SECTORS];  // 64: operates in sector 0..8
    uint8_t pad73[3];                // 73
    int32_t value76;                 // 76: 10 after the reset, 0 for a created fleet
    int32_t targets[4];              // 80: defensive, patrol, third, offensive (FLEETFORCE_)
    int32_t squadronsOnMission;      // 96
    int32_t size;                    // 100: squadrons the fleet may command
    int32_t offensiveDeployed;       // 104: offensive squadrons on planets (per turn)
    int32_t prioritySum;             // 108: defensive priorities of its planets (per turn)
    int32_t planetCount;             // 112: imperial planets in its sectors (per turn)
    uint8_t offensiveLaunched;       // 116: this turn
    uint8_t focus;                   // 117: FLEETFOCUS_
    uint8_t pad118[2];               // 118
    uint8_t reserved120[132];        // 120
    int32_t readiness;               // 252: 0..100
    int32_t morale;                  // 256: 0..100
    int32_t counter260;              // 260: + 1..3 each turn
    int32_t value264;                // 264: 1 for a created fleet
    uint8_t reserved268[108];        // 268
    float competence;                // 376: officers' weighted average
    float loyalty;                   // 380
    float charisma;                  // 384
    uint8_t reserved388[1024];       // 388

    /** The reset state (also of records a load adds). */
    void reset();
    /** Whether the fleet operates in a sector (false for a sector outside 0..8). */
    bool operatesIn(int32_t sector) const { return sector >= 0 && sector < FLEET_SECTORS && sectors[sector] == 1; }
};

static_assert(std::is_standard_layout<CFleet>::value && std::is_trivially_copyable<CFleet>::value,
              "CFleet is saved raw");
static_assert(sizeof(CFleet) == 1412, "CFleet is 1412 bytes in the save format");
static_assert(offsetof(CFleet, name) == 8 && offsetof(CFleet, sponsorHouse) == 49, "CFleet layout");
static_assert(offsetof(CFleet, traitor) == 52 && offsetof(CFleet, mission) == 56, "CFleet layout");
static_assert(offsetof(CFleet, sectors) == 64 && offsetof(CFleet, value76) == 76, "CFleet layout");
static_assert(offsetof(CFleet, targets) == 80 && offsetof(CFleet, size) == 100, "CFleet layout");
static_assert(offsetof(CFleet, planetCount) == 112 && offsetof(CFleet, focus) == 117, "CFleet layout");
static_assert(offsetof(CFleet, readiness) == 252 && offsetof(CFleet, value264) == 264, "CFleet layout");
static_assert(offsetof(CFleet, competence) == 376 && offsetof(CFleet, reserved388) == 388, "CFleet layout");

/** The Imperial High Command (292 bytes; the byte image is the save format). */
struct CHighCommand {
    uint8_t unused0;                           // 0
    uint8_t admiralsRequestReinforcements;     // 1: directive, 1 at new game
    uint8_t borderGuardRequestReinforcements;  // 2: directive, 1 at new game
    uint8_t borderGuardHighPriority;           // 3: directive, 0 at new game
    uint8_t unused4;                           // 4
    uint8_t newGameFlag;                       // 5: 1 at new game
    uint8_t unused6[26];                       // 6
    int32_t reserveDeployed;                   // 32: Strategic Reserve squadrons on planets
    int32_t decommissionedLastTurn;            // 36
    int32_t producedLastTurn;                  // 40
    uint8_t unused44[248];                     // 44
};

static_assert(std::is_standard_layout<CHighCommand>::value && std::is_trivially_copyable<CHighCommand>::value,
              "CHighCommand is saved raw");
static_assert(sizeof(CHighCommand) == 292, "CHighCommand is 292 bytes in the save format");
static_assert(offsetof(CHighCommand, reserveDeployed) == 32 && offsetof(CHighCommand, producedLastTurn) == 40,
              "CHighCommand layout");

/** The fleets; record 0 is the placeholder. */
extern std::vector<CFleet> militaryFleets;
/** The High Command. */
extern CHighCommand highCommand;

// [SECTION] Access

// militaryFleetValid: military_services.h (the developer's saved view checks it too).
/** The fleet record; a blank placeholder (averages 10) for a bad number. */
const CFleet& militaryFleetGet(int32_t fleet);
/** The fleet's name copied bounded (a saved name may fill all 40 bytes); "" for a bad number. */
const char* militaryFleetName(int32_t fleet);
/** The fleet name of a sponsor house: 2 "Duke's Finest" .. 7 "Brave Spacefarers", else "Warriors". */
const char* militaryFleetNameForHouse(int32_t house);

// [SECTION] Fleets, officers and upkeep

/** Appends a fleet sponsored by the house; returns its index. */
int32_t militaryFleetAdd(int32_t house, uint8_t control);
/** The fleets of a new game: the placeholder and fleets 1..7, then their first upkeep. */
void militaryFleetNewGame();
/** The fleets' upkeep: Readiness, Morale, returning missions, missing officers, averages. */
void militaryFleetMissionsTurn();
/** Recomputes the three averages of fleets 1..7 and the officers' rebellion term (also
 *  after an officer change on the Fleets tab). */
void militaryFleetOfficersUpdate();
/** The commander of a fleet: its living Admiral of lowest index, else its living Vice
 *  Admiral of highest index, else 0. */
int32_t militaryFleetFindOfficer(int32_t fleet);
/** The average Competence of a fleet's officers (fleet 0 the placeholder record). */
float militaryFleetCompetence(int32_t fleet);
/** The average Charisma of a fleet's officers (fleet 0 the placeholder record). */
float militaryFleetCharisma(int32_t fleet);
/** Adds to a fleet's target of a force kind (FLEETFORCE_) after a change on a planet; a
 *  target never falls below 0. */
void militaryFleetAddForce(int32_t fleet, int32_t kind, int32_t delta);

// [SECTION] Command & Control and crews

/** The base commanded squadrons at a turn: trunc((turn / 25 + 60) x 1.5). */
int32_t militaryBaseCommandedSquadrons(int32_t turn);
/** The crews of the active squadrons by grade, their shares and the average skill (also
 *  after the Space Academy was enlarged). */
void militaryCrewUpdate();

// [SECTION] High Command staff

/** The staff of a new game (nine officers) and the directives. */
void militaryHighCommandNewGame();
/** Every owner's staff tactical bonus := 0. */
void militaryHighCommandStaffBonus();
/** Rebuilds the staff table from the living staff officers and numbers their positions. */
void militaryHighCommandUpdateStaff();
/** The staff officer (person index) at an office 18..20 and position 1..3; 0 when empty. */
int32_t militaryHighCommandStaffMember(int32_t office, int32_t position);
/** The High Command staff table rebuilt and the staff bonus set (after every load). */
void militaryHighCommandAfterLoad();
/** Records the squadrons the shipyards built last turn in the High Command record. */
void militaryHighCommandSetProduced(int32_t squadrons);
/** Records the squadrons decommissioned last turn in the High Command record. */
void militaryHighCommandSetDecommissioned(int32_t squadrons);

// [SECTION] Reset

/** Empties the fleets, zeroes the High Command and the staff table (game-state reset). */
void militaryFleetsResetAll();
