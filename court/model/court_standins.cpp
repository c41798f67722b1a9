// court_standins.cpp: stand-ins for court functions that other modules call before
// their real code exists. Each does the least its callers need.
#include "court/model/court_services.h"
#include "engine/core/log.h"

/** Stand-in: no reform is in force until the reforms exist. */
bool isReform(int32_t /*reform*/) { return false; }

#include "game/model/records.h"

/** Stand-in: no audiences are queued yet. */
void audienceResolveAll() {}
/** Stand-in: no audiences yet. */
void audienceDayBegin() {}
/** Stand-in: no council yet; the new season starts as the gathering would start it. */
void councilGathering() { seasonStart(); }
/** Stand-in: no council yet. */
void councilPrepareAgenda() {}
/** Stand-in: no storylines yet. */
void storylineProgressTurn() {}
/** Stand-in: no heraldic bureau yet. */
void heraldicBureauTurn() {}
/** Stand-in: no heraldic bureau yet. */
void heraldicBureauNewGame() {}
/** Stand-in: no personnel yet. */
int32_t personnelUpdateStatsAll() { return 0; }
/** Stand-in: no court yet. */
void courtEndTurn() {}
/** Stand-in: no ministries yet. */
void departmentEndTurn() {}
/** Stand-in: no houses yet. */
void houseEndTurn() {}
/** Stand-in: no laws yet. */
void legislationTurn() {}
/** Stand-in: no reforms yet. */
void reformNewGame() {}
/** Stand-in: no houses yet. */
void houseNewGame() {}
/** Stand-in: no personnel yet. */
void personnelNewGame() {}
/** Stand-in: no scenario yet. */
void scenarioNewGame() {}
/** Stand-in: no court yet. */
void courtUpdate() {}
/** Stand-in: no court yet. */
void courtComputeTotals() {}
/** Stand-in: no personnel yet, so no governor is created. */
void personnelCreateGovernor(int32_t /*planet*/) {}
/** Stand-in: no houses yet. */
void houseResetSeasonalGifts(int32_t /*house*/) {}
/** Stand-in: no houses yet. */
void houseDistributeFiefs() {}
/** Stand-in: no houses yet. */
void houseUpdateAll() {}
/** Stand-in: the planet's governor field. */
int32_t personnelGovernorOfPlanet(int32_t planet)
{
    return (planet > 0 && planet < PLANET_HARD_NUM) ? planets[planet].governor : 0;
}
/** Stand-in: an average charisma. */
int32_t personnelGetCharisma(int32_t /*person*/) { return 1; }
/** Stand-in: no personnel yet. */
void personnelClearAll() {}
/** Stand-in: no audience queue yet. */
void audienceQueueClear() {}
/** Stand-in: no houses exist yet. */
bool houseIsActive(int32_t /*house*/) { return false; }
/** Stand-in: every house is neutral (level 4). */
int32_t houseRelationsLevel(int32_t /*house*/) { return 4; }
/** Stand-in: no houses yet. */
void houseSetHomeworld(int32_t /*house*/, int32_t /*planet*/) {}
/** Stand-in: the Royal House's default name. */
const char* houseGetName(int32_t house) { return house == 1 ? "Celestio" : ""; }
/** Stand-in: no persons yet, so no ruler. */
int32_t royalHouseHead() { return 0; }
/** Stand-in: no persons yet. */
const char* personnelGetFirstName(int32_t /*person*/) { return ""; }
/** Stand-in: no persons yet. */
const char* personnelGetSurname(int32_t /*person*/) { return ""; }
/** Stand-in: no storylines yet. */
void storylineAddProgressAll(float /*progress*/) {}
/** Stand-in: no storylines yet. */
void storylineSetValues(int32_t /*storyline*/, int32_t /*value4*/, float /*value12*/) {}

/** Stand-in: no event modifiers yet. */
void modifierDefineEventModifiers() {}
/** Stand-in: no laws or reforms yet. */
void reformDefineAll() {}
/** Stand-in: no bills, perks or agendas yet. */
void houseDefinitionsInit() {}
/** Stand-in: no court groups yet. */
void courtGroupsDefine() {}
/** Stand-in: no scenario events yet. */
void scenarioDefineAll() {}
/** Stand-in: no honorary titles yet. */
void honoraryTitleDefineAll() {}
#include "engine/core/log.h"

/** Stand-in: no house has money until the house records exist. */
int32_t houseGetWealth(int32_t /*house*/) { return 0; }
/** Stand-in: the money is dropped until the house records exist. */
void houseAddWealth(int32_t /*house*/, int32_t /*amount*/) {}
/** Stand-in: nobody is summoned until the personnel records exist. */
bool personnelIsSummoned(int32_t /*person*/) { return false; }
/** Stand-in: the summons is only logged until the personnel records exist. */
void personnelSetSummoned(int32_t person, int32_t topic)
{
    logDev("[personnel] summon person %d, topic %d (stand-in)\n", person, topic);
}

// [SECTION] Upgrades of older saved games
/** Stand-in: no ministries yet. */
void departmentUpdateAll() {}
/** Stand-in: no laws yet. */
void lawApplyEffects() {}
/** Stand-in: no persons yet, so nobody holds an office. */
void personnelRemoveOfficialsWithOffice(int32_t /*office*/) {}
/** Stand-in: no person records yet. */
void personnelClearReserved88() {}

// [SECTION] House data the star map reads
/** Stand-in: houses have no rank yet. */
int32_t houseGetRank(int32_t /*house*/) { return 0; }
/** Stand-in: crest number = house number. */
int32_t houseGetCrestNumber(int32_t house) { return house; }
/** Stand-in: no homeworlds are kept yet. */
int32_t houseGetHomeworld(int32_t /*house*/) { return 0; }
/** Stand-in: grey colours (light base, dark, mid outline). */
void houseGetColour(int32_t /*house*/, int32_t which, int32_t rgb[3])
{
    const int32_t v = which == 0 ? 200 : (which == 1 ? 60 : 130);
    rgb[0] = rgb[1] = rgb[2] = v;
}

/** Stand-in: no house records yet, so no house has joined a rebellion. */
bool houseJoinedRebellion(int32_t /*house*/) { return false; }

/** Stand-in: no house records yet, so no house commands squadrons. */
int32_t houseGetCommandedSquadrons(int32_t /*house*/) { return 0; }
