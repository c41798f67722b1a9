// court_check.cpp: the court's part of the check of the whole game state (see
// court_services.h): the rules of every record of the court's blocks (the ones their
// loads run, court_save.h), the persons with their attributes, the court's seats and
// ministries, the noble houses, the audience queue, the scenario, the audience days'
// counters and the court's choices in the game record, read from the running game or from
// the staging copies of a load.
#include <set>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "court/model/court_save.h"
#include "game/model/invariants.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/model/save_stream.h"

namespace {

/** Base Competence, Loyalty and Charisma: 1..25 for a living person; a removed
 *  official's record holds 0. */
constexpr int32_t COURTSTATE_ATTRIBUTE_CLEARED = 0;
/** The effective values: the base range widened by what CPersonnel::updateStats adds or
 *  takes (Competence up to +2 personality, +3 education, +2 war college, +1 civil service;
 *  Loyalty -3..+3 from the house's relations and +1 civil service; Charisma +2 leader and
 *  +1 civil service; a traitor's Loyalty 0). */
constexpr int32_t COURTSTATE_EFFECTIVE_MIN = ATTRIBUTE_MIN - (RELATIONS_NEUTRAL - RELATIONS_HOSTILE);
constexpr int32_t COURTSTATE_EFFECTIVE_MAX = ATTRIBUTE_MAX + PERSONALITY_BONUS + 3 + 2 + 1;
static_assert(COURTSTATE_EFFECTIVE_MIN == PLANET_PERSON_STAT_MIN, "the planets' loyalty bound counts on it");

/** The court's records a check reads. */
struct CCourtView {
    const CHouse* houses = nullptr;  ///< HOUSE_SLOTS records
    const CPersonnel* persons = nullptr;
    int32_t personCount = 0;
    const CAudience* audiences = nullptr;
    int32_t audienceCount = 0;
    const CCouncilBill* bills = nullptr;  ///< SAVEBLOCK_COUNCILBILL_COUNT slots
    const std::vector<CReform>* reforms = nullptr;
    const std::vector<CStoryline>* storylines = nullptr;
    const CScenarioState* scenario = nullptr;

    bool personValid(int32_t i) const { return i >= 1 && i < personCount; }
};

/** The court's records of either copy. */
CCourtView courtViewOf(int32_t copy)
{
    CCourtView v;
    if (copy == STATECOPY_STAGED) {
        const std::vector<CPersonnel>& persons = personnelLoadStaged();
        const std::vector<CAudience>& audiences = audienceLoadStaged();
        v.houses = houseLoadStaged();
        v.persons = persons.data();
        v.personCount = static_cast<int32_t>(persons.size());
        v.audiences = audiences.data();
        v.audienceCount = static_cast<int32_t>(audiences.size());
        v.bills = councilLoadStaged();
        v.reforms = &reformLoadStaged();
        v.storylines = &storylineLoadStaged();
        v.scenario = &scenarioLoadStaged();
    } else {
        v.houses = houses;
        v.persons = personnel.data();
        v.personCount = static_cast<int32_t>(personnel.size());
        v.audiences = audienceQueue.data();
        v.audienceCount = static_cast<int32_t>(audienceQueue.size());
        v.bills = councilBills;
        v.reforms = &reforms;
        v.storylines = &storylines;
        v.scenario = &scenarioState;
    }
    return v;
}

/** Every record of the court's blocks by the rules their loads run, and the counts
 *  within what the loads take: what the turn leaves, the game's own save must load. */
std::string recordsBroken(const CCourtView& court)
{
    const int32_t reformCount = static_cast<int32_t>(court.reforms->size());
    const int32_t storylineCount = static_cast<int32_t>(court.storylines->size());
    if (court.personCount > SAVEBLOCK_PERSONNEL_MAX || court.audienceCount > SAVEBLOCK_AUDIENCE_MAX ||
        storylineCount > SAVEBLOCK_STORYLINE_MAX || (reformCount != 0 && reformCount != REFORM_SLOTS))
        return stateCheckFailed("court records", "%d persons, %d audiences, %d storylines, %d reforms beyond a save's",
                                court.personCount, court.audienceCount, storylineCount, reformCount);
    // The rules record their failure in a reader, as a load's do; this one reads no bytes.
    CSaveReader rules(nullptr, 0);
    for (int32_t k = 0; k < HOUSE_SLOTS && rules.ok(); ++k) houseRecordCheck(rules, court.houses[k], k);
    for (int32_t i = 0; i < court.personCount && rules.ok(); ++i) personRecordCheck(rules, court.persons[i], i);
    for (int32_t i = 0; i < court.audienceCount && rules.ok(); ++i) audienceRecordCheck(rules, court.audiences[i], i);
    for (int32_t b = 0; b < SAVEBLOCK_COUNCILBILL_COUNT && rules.ok(); ++b)
        councilBillRecordCheck(rules, court.bills[b], b);
    if (rules.ok()) reformsCheck(rules, court.reforms->data(), reformCount);
    for (int32_t i = 0; i < storylineCount && rules.ok(); ++i)
        storylineRecordCheck(rules, (*court.storylines)[static_cast<size_t>(i)], i);
    if (!rules.ok()) return stateCheckFailed("court records", "%s", rules.reason.c_str());
    return "";
}

/** Whether a base attribute lies in its range (the cleared 0 too when allowed). */
bool attributeOk(int32_t value, bool cleared = false)
{
    return (value >= ATTRIBUTE_MIN && value <= ATTRIBUTE_MAX) || (cleared && value == COURTSTATE_ATTRIBUTE_CLEARED);
}

/** Whether an effective attribute lies in its range. */
bool effectiveOk(int32_t value) { return value >= COURTSTATE_EFFECTIVE_MIN && value <= COURTSTATE_EFFECTIVE_MAX; }

/** The attributes of person i: base values in their range (a record out of play may be
 *  cleared), effective values within what the stats update makes of them. */
std::string attributesBroken(const CPersonnel& p, int32_t i)
{
    const bool cleared = !p.alive;
    if (!attributeOk(p.baseCompetence, cleared) || !attributeOk(p.baseLoyalty, cleared) ||
        !attributeOk(p.baseCharisma, cleared))
        return stateCheckFailed("person attributes", "person %d base attributes %d, %d, %d outside %d..%d", i,
                                p.baseCompetence, p.baseLoyalty, p.baseCharisma, cleared ? 0 : ATTRIBUTE_MIN,
                                ATTRIBUTE_MAX);
    if (!effectiveOk(p.competence) || !effectiveOk(p.loyalty) || !effectiveOk(p.charisma))
        return stateCheckFailed("person attributes", "person %d attributes %d, %d, %d outside %d..%d", i, p.competence,
                                p.loyalty, p.charisma, COURTSTATE_EFFECTIVE_MIN, COURTSTATE_EFFECTIVE_MAX);
    return "";
}

/** The persons, their seats and ministries, and the governors both ways. */
std::string personsBroken(const CGameRecordsView& records, const CCourtView& court)
{
    if (court.personCount < 1) return stateCheckFailed("persons", "no persons");
    const CPersonnel& blank = court.persons[0];
    if (blank.alive || blank.office != 0 || blank.courtier || blank.ministry)
        return stateCheckFailed("persons", "entry 0 is not blank");
    int32_t ministers[DEPARTMENT_LAST + 1] = {};
    std::set<int32_t> seats;
    for (int32_t i = 1; i < court.personCount; ++i) {
        const CPersonnel& p = court.persons[i];
        if (p.alive > 1) return stateCheckFailed("person record", "person %d alive flag %d", i, p.alive);
        if (p.office < 0 || p.office > OFFICE_SPECIAL_LAST)
            return stateCheckFailed("person record", "person %d office %d", i, p.office);
        if (p.house < 0 || p.house > HOUSE_LAST)
            return stateCheckFailed("person record", "person %d house %d", i, p.house);
        if (p.ministry > DEPARTMENT_LAST)
            return stateCheckFailed("person record", "person %d ministry %d", i, p.ministry);
        if (p.courtSeat < 0 || p.courtSeat > COURT_SEATS)
            return stateCheckFailed("person record", "person %d seat %d", i, p.courtSeat);
        if (p.planet < 0 || p.planet >= records.planetCount)
            return stateCheckFailed("person record", "person %d planet %d", i, p.planet);
        const std::string attributes = attributesBroken(p, i);
        if (!attributes.empty()) return attributes;
        // Only a courtier is banished; he leaves at the court's next turn.
        if (p.leaving > 1 || (p.leaving && (!p.alive || !p.courtier)))
            return stateCheckFailed("leaving the court", "person %d leaving %d, alive %d, courtier %d", i, p.leaving,
                                    p.alive, p.courtier);
        if (!p.alive) continue;
        if (p.ministry) {
            if (++ministers[p.ministry] > 1)
                return stateCheckFailed("ministries", "ministry %d has two ministers", p.ministry);
            if (!p.courtier) return stateCheckFailed("ministries", "minister %d is no courtier", i);
        }
        if (p.courtier) {
            if (p.courtSeat != 0 && !seats.insert(p.courtSeat).second)
                return stateCheckFailed("court seats", "seat %d given twice", p.courtSeat);
        } else if (p.courtSeat != 0) {
            return stateCheckFailed("court seats", "person %d holds seat %d without being a courtier", i, p.courtSeat);
        }
        if (p.houseMember &&
            (p.house < HOUSE_ROYAL || p.memberRole < MEMBERROLE_MEMBER || p.memberRole > MEMBERROLE_HEAD))
            return stateCheckFailed("house members", "person %d of house %d role %d", i, p.house, p.memberRole);
        if (p.office == OFFICE_GOVERNOR && p.planet != 0 && records.planets[p.planet].governor != i)
            return stateCheckFailed("governors", "person %d governs planet %d, whose governor is %d", i, p.planet,
                                    records.planets[p.planet].governor);
    }
    for (int32_t i = 1; i < records.planetCount; ++i) {
        const CPlanet& planet = records.planets[i];
        if (planet.fiefHouse < 0 || planet.fiefHouse > HOUSE_LAST)
            return stateCheckFailed("fiefs", "planet %d fief of house %d", i, planet.fiefHouse);
        const int32_t g = planet.governor;
        if (g != 0 && (!court.personValid(g) || court.persons[g].planet != i))
            return stateCheckFailed("governors", "planet %d governor %d", i, g);
    }
    return "";
}

/** The audience days' counters: at most one audience day a turn, those of the season
 *  among them, and ahead of each day at most the numbers the developer's council tools
 *  skip to the next council day (COUNCIL_DAY_EVERY - 1); the noble visits and
 *  house-politics audiences so far; the turn of the next audience day. */
std::string audienceCountersBroken(const CGameRecordsView& records)
{
    const CGame& g = *records.game;
    // Set to a turn the game has reached (the developer's switches: this turn or the next)
    // or at most the longest wait after it; it stays behind the turn only while the
    // developer's switch holds the audience days off. The screens count the turns to it.
    const int64_t nextMax = int64_t{g.turn} + AUDIENCEFREQUENCY_LONG;
    if (g.nextAudienceTurn < 0 || g.nextAudienceTurn > nextMax)
        return stateCheckFailed("next audience day", "turn %d outside 0..%lld (the turn and the longest wait)",
                                g.nextAudienceTurn, static_cast<long long>(nextMax));
    const int64_t numberMax = static_cast<int64_t>(COUNCIL_DAY_EVERY) * g.turn + COUNCIL_DAY_EVERY - 1;
    if (g.audienceNumber < 0 || g.audienceNumber > numberMax || g.seasonAudience < 0 ||
        g.seasonAudience > g.audienceNumber)
        return stateCheckFailed("audience days", "%d held by turn %d, %d of them this season", g.audienceNumber, g.turn,
                                g.seasonAudience);
    if (g.nobleVisits < 0 || g.nobleVisits > AUDIENCE_NOBLE_VISITS_MAX)
        return stateCheckFailed("noble visits", "%d outside 0..%d", g.nobleVisits, AUDIENCE_NOBLE_VISITS_MAX);
    if (g.housePoliticsAudiences < 0 || g.housePoliticsAudiences > AUDIENCE_HOUSE_POLITICS_MAX)
        return stateCheckFailed("house politics", "%d audiences outside 0..%d", g.housePoliticsAudiences,
                                AUDIENCE_HOUSE_POLITICS_MAX);
    return "";
}

/** The court's choices in the game record: the speech chosen for the coming gathering, the
 *  kind of the last court audience, the court's dominant personality (the court's update,
 *  which the new game runs, always finds one of the three) and the Royal House member's
 *  visit (once a game). */
std::string courtGameValuesBroken(const CGameRecordsView& records)
{
    const CGame& g = *records.game;
    return stateIntsBroken("court values", nullptr, 0,
                           {{"council speech", g.councilSpeech, COUNCILSPEECH_NONE, COUNCILSPEECH_SUPERIOR},
                            {"last court audience", g.lastCourtEventKind, 0, AUDIENCE_COURT_EVENT_KINDS},
                            {"dominant personality", g.courtDominantPersonality, TRAIT_COURAGEOUS, TRAIT_STUBBORN},
                            {"Royal House member visits", g.royalMemberVisits, 0, 1}});
}

/** The houses: active, their living heads, relations and vote bonuses. */
std::string housesBroken(const CCourtView& court)
{
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const CHouse& house = court.houses[h];
        if (!house.active || house.number != h)
            return stateCheckFailed("house record", "house %d active %d, number %d", h, house.active, house.number);
        if (!court.personValid(house.head)) return stateCheckFailed("house head", "house %d head %d", h, house.head);
        const CPersonnel& head = court.persons[house.head];
        if (!head.alive || head.house != h || head.memberRole != MEMBERROLE_HEAD || !head.houseMember)
            return stateCheckFailed("house head", "house %d head %d is not its living head", h, house.head);
        const int32_t level = house.attributes[HOUSEATTR_RELATIONS];
        if (level < RELATIONS_HOSTILE || level > RELATIONS_UNION)
            return stateCheckFailed("house relations", "house %d level %d outside %d..%d", h, level, RELATIONS_HOSTILE,
                                    RELATIONS_UNION);
        for (int32_t bonus : {house.billVoteBonus, house.amendmentVoteBonus})
            if (bonus < 0 || bonus > COUNCIL_VOTE_BONUS_MAX)
                return stateCheckFailed("vote bonus", "house %d vote bonus %d outside 0..%d", h, bonus,
                                        COUNCIL_VOTE_BONUS_MAX);
    }
    return "";
}

/** The audience queue: every record's subject a person, its option and owner in range. */
std::string audiencesBroken(const CCourtView& court)
{
    for (int32_t i = 1; i < court.audienceCount; ++i) {
        const CAudience& a = court.audiences[i];
        if (a.iPerson < 0 || a.iPerson >= court.personCount)
            return stateCheckFailed("audiences", "audience %d subject %d", i, a.iPerson);
        if (a.chosenOption < 0 || a.chosenOption > AUDIENCE_OPTIONS_MAX)
            return stateCheckFailed("audiences", "audience %d option %d", i, a.chosenOption);
        if (a.owner < 0 || a.owner >= OWNER_SLOTS)
            return stateCheckFailed("audiences", "audience %d owner %d", i, a.owner);
    }
    return "";
}

/** The scenario events: triggered on a turn, scheduled for an audience day, or not. */
std::string scenarioBroken(const CCourtView& court)
{
    for (int32_t id = 0; id < SCENARIO_EVENTS; ++id) {
        const int32_t triggered = court.scenario->triggeredTurn[id];
        const int32_t scheduled = court.scenario->scheduledAudience[id];
        if (triggered < 0 || scheduled < 0)
            return stateCheckFailed("scenario", "event %d triggered on turn %d, scheduled for audience %d", id,
                                    triggered, scheduled);
    }
    return "";
}

}  // namespace

/** The court's part of the check of the whole game state. */
std::string courtStateBroken(int32_t copy)
{
    const CGameRecordsView records = gameRecordsOf(copy);
    const CCourtView court = courtViewOf(copy);
    std::string broken = recordsBroken(court);
    if (broken.empty()) broken = personsBroken(records, court);
    if (broken.empty()) broken = housesBroken(court);
    if (broken.empty()) broken = audiencesBroken(court);
    if (broken.empty()) broken = scenarioBroken(court);
    if (broken.empty()) broken = audienceCountersBroken(records);
    if (broken.empty()) broken = courtGameValuesBroken(records);
    return broken;
}
