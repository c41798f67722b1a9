// military_standins.cpp: stand-ins for military, aliens and diplomacy functions that
// other modules call before their real code exists. Each does the least its callers need.
#include "military/model/military_services.h"

#include <algorithm>

/** Stand-in: no diplomacy modifiers exist yet, so there is nothing to recompute. */
void ownerUpdateDiplomacyModifiers(COwner& /*owner*/) {}

#include "engine/core/log.h"

/** Stand-in: logs only; the aliens do not exist yet. */
void aliensOpenRifts() { logDev("[aliensOpenRifts] stand-in: nothing opened\n"); }
/** Stand-in: logs only; the aliens do not exist yet. */
void aliensSealRifts() { logDev("[aliensSealRifts] stand-in: nothing sealed\n"); }
/** Stand-in: logs only; the planets hold no rifts yet. */
void aliensSealAllRiftPlanets() { logDev("[aliensSealAllRiftPlanets] stand-in: no rifts on the planets yet\n"); }
/** Stand-in: logs only; no special factions yet. */
void aliensSpawnOvermind() { logDev("[aliensSpawnOvermind] stand-in: no overmind spawned\n"); }

#include <cstring>
#include <string>

#include "game/model/records.h"
#include "game/model/report.h"
#include "military/model/threatmap.h"

/** Report kind of the demolished constructions. */
constexpr int32_t REPORTKIND_CONSTRUCTIONS_DEMOLISHED = 24;

/** Stand-in: the aliens do not act yet. */
void aiRunTurn(int32_t /*first*/) {}
/** Stand-in: the real lane floods (border levels, homeworld jumps); no threat values yet. */
void aiUpdateThreatMap() { threatmapUpdateDistances(); }
/** Stand-in: no alien planning values yet; the threat map is built. */
void aiInitNewGame() { aiUpdateThreatMap(); }
/** Stand-in: no alien production yet. */
void aiSetProductionDefaults() {}
/** Stand-in (complete as far as the caller needs): clears the computer-turn flag and logs. */
void aiDeactivateOwner(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    owners[owner].aiActive = 0;
    logNotice("aiDeactivateOwner(#%d - %s)\n", owner, owners[owner].name);
}
/** Stand-in: no relations yet. */
void diplomacyDecayAndRecompute() {}
/** Stand-in: no espionage yet. */
void diplomacyRunEspionage() {}
/** Stand-in: no relations yet. */
void diplomacyRecomputeAll() {}

// [SECTION] Aliens and diplomacy called by the military turn

/** Stand-in (the whole rule, to move to the diplomacy module): the Empire's constructions
 *  on the race's planets are demolished, with a report when any was. */
void diplomacyDemolishConstructions(int32_t owner, bool byGovernment)
{
    if (owner <= OWNER_EMPIRE || owner >= OWNER_SLOTS) return;
    bool any = false;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != owner) continue;
        for (CConstructionSlot& slot : p.construction) {
            if (!slot.wanted()) continue;
            slot.clear();
            any = true;
        }
    }
    if (!any) return;
    const std::string name(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name));
    if (byGovernment)
        reportAdd(REPORTKIND_CONSTRUCTIONS_DEMOLISHED, "Constructions demolished by alien government",
                  "After war declaration all starbases, broadcasts towers, etc which were constructed on that race (%s) "
                  "planets were demolished by the alien government.",
                  name.c_str());
    else
        reportAdd(REPORTKIND_CONSTRUCTIONS_DEMOLISHED, "Constructions demolished by aliens",
                  "All starbases, broadcasts towers, etc which were constructed on that race (%s) planets were "
                  "demolished by the aliens.",
                  name.c_str());
}

/** Stand-in (the whole rule, to move to the special factions): report, the overmind mark
 *  cleared, the threat map rebuilt. */
void aliensOvermindKilled(int32_t planet, int32_t killer)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || killer < 0 || killer >= OWNER_SLOTS) return;
    const std::string who(owners[killer].name, strnlen(owners[killer].name, sizeof owners[killer].name));
    const std::string where(planets[planet].name, strnlen(planets[planet].name, sizeof planets[planet].name));
    reportAddPlanet(REPORT_KIND_EVENT_ALERT, planet, "Overmind killed", "%s have eradicated the overmind on planet %s.",
                    who.c_str(), where.c_str());
    planetOwners[planet][OWNER_HIVE].standing = 0;
    aiUpdateThreatMap();
}

/** Stand-in (the whole rule, to move to the alien AI): 10, or 5 for a minor race; x1.5
 *  for The Hive and x3 for the Mechatrons. */
float aiOwnerMilitaryFactor(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return 0.0f;
    float factor = owners[owner].raceIndex == OWNERTYPE_MINOR ? 5.0f : 10.0f;
    if (owner == OWNER_HIVE) factor *= 1.5f;
    if (owner == OWNER_MECHATRONS) factor *= 3.0f;
    return factor;
}

/** Stand-in: the owner holding a major-race position is not looked up yet. */
const char* diplomatGetPositionName(int32_t position)
{
    static const char* const NAMES[5] = {"???", "All Minor Races", "?A", "?B", "?C"};
    return position >= 1 && position <= 4 ? NAMES[position] : "???";
}

// [SECTION] Diplomacy and the rifts as the audiences reach them

namespace {
/** Sets the war and truce flags of both records of the pair (Empire, owner). */
void standinPairFlags(int32_t owner, int war, int truce)
{
    if (owner < 2 || owner >= OWNER_SLOTS) return;
    for (CDiplomacy* d : {&diplomacy[OWNER_EMPIRE][owner], &diplomacy[owner][OWNER_EMPIRE]}) {
        if (war >= 0) d->war = static_cast<uint8_t>(war);
        if (truce >= 0) d->truce = static_cast<uint8_t>(truce);
    }
}
}  // namespace

/** Stand-in: the pair's flags only (no side effects yet). */
void diplomacyMakePeace(int32_t owner) { standinPairFlags(owner, 0, 0); }
/** Stand-in: the pair's war flag only. */
void diplomacyDeclareWar(int32_t owner) { standinPairFlags(owner, 1, 0); }
/** Stand-in: the pair's truce flag only. */
void diplomacySignTruce(int32_t owner) { standinPairFlags(owner, -1, 1); }
/** Stand-in: the pair's truce flag cleared. */
void diplomacyEndTruce(int32_t owner) { standinPairFlags(owner, -1, 0); }
/** Stand-in: no relations rules yet. */
void diplomacyRecomputeEmpireRelations() {}
/** Stand-in: every race can reach the Empire. */
bool diplomacyRouteToEmpire(int32_t /*owner*/) { return true; }
/** Stand-in: the names of the treaty table. */
const char* diplomacyTreatyName(int32_t treaty)
{
    static const char* const NAMES[11] = {"???", "Trade agreement", "Shared reconnaissance", "Construction treaty",
                                          "Excavation treaty", "Resources market", "Cultural exchange", "???",
                                          "???", "ALLIANCE", "PROTECTORATE"};
    return treaty >= 0 && treaty <= 10 ? NAMES[treaty] : "???";
}
/** Stand-in: the names of the connection table. */
const char* diplomacyConnectionName(int32_t connection)
{
    static const char* const NAMES[4] = {"???", "Cultural similarities", "Political connections",
                                         "Merchants connections"};
    return connection >= 1 && connection <= 3 ? NAMES[connection] : "???";
}
/** Stand-in: no connection effects yet; an empty text. */
std::string diplomacyEffectText(int32_t /*connection*/) { return std::string(); }
/** Stand-in: no infiltration perk table yet. */
const char* diplomacyInfiltrationPerkName(int32_t /*perk*/) { return "???"; }
/** Stand-in: no infiltration perk table yet. */
const char* diplomacyInfiltrationPerkText(int32_t /*perk*/) { return ""; }
/** Stand-in: no rift state yet; the rifts are closed. */
bool aliensRiftsOpen() { return false; }
/** Stand-in: no rift state yet; the rifts are not sealed. */
bool aliensRiftsSealed() { return false; }
/** Stand-in: the rifts are there until the aliens' rift state exists. */
int32_t aliensOpenRiftPlanets() { return 1; }
/** Stand-in: no rift storyline until the game modes' faction values are read. */
int32_t aliensRiftSquadronLimit() { return 0; }

// [SECTION] What the economy reads
/** Stand-in: the base trade value 30, +50 with a trade agreement, 0 at war with the Empire. */
int32_t diplomacyTradeValuePercent(int32_t owner)
{
    if (owner <= 0 || owner >= OWNER_SLOTS) return 0;
    if (diplomacy[OWNER_EMPIRE][owner].war) return 0;
    return std::min(100, 30 + (owners[owner].treaty[1] ? 50 : 0));
}
