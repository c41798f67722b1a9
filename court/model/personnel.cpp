// personnel.cpp: the persons of the empire: the vector, the per-person operations, the
// trait table and the queries other subsystems use (see personnel.h). Creation, the
// starting court and the removal of officials are in personnel_create.cpp.
#include "court/model/personnel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"

std::vector<CPersonnel> personnel;

// [SECTION] The vector

/** Whether iPerson names a person record (1..size-1). */
bool personnelIdValid(int32_t iPerson) { return iPerson > 0 && static_cast<size_t>(iPerson) < personnel.size(); }

/** Number of records, the blank entry included. */
int32_t personnelCount() { return static_cast<int32_t>(personnel.size()); }

// [SECTION] Per person

/** The reset state (portrait seed and the bytes after the age class are kept). */
void CPersonnel::reset()
{
    const int32_t seed = portraitSeed;
    uint8_t kept[3];
    std::memcpy(kept, pad57, sizeof kept);
    std::memset(this, 0, sizeof(*this));
    portraitSeed = seed;
    std::memcpy(pad57, kept, sizeof kept);
    ageClass = AGECLASS_ADULT;
    influenceFloor = INFLUENCE_FLOOR_NONE;
}

/** Adds to the three base attributes, clamped to 1..25; effective := base. */
void CPersonnel::addBaseStats(int32_t competenceDelta, int32_t loyaltyDelta, int32_t charismaDelta)
{
    const auto add = [](int32_t base, int32_t delta) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(base) + delta, ATTRIBUTE_MIN, ATTRIBUTE_MAX));
    };
    baseCompetence = add(baseCompetence, competenceDelta);
    baseLoyalty = add(baseLoyalty, loyaltyDelta);
    baseCharisma = add(baseCharisma, charismaDelta);
    competence = baseCompetence;
    loyalty = baseLoyalty;
    charisma = baseCharisma;
}

/** Adds to the base Authority and Monarchism (no clamp beyond int32); effective := base. */
void CPersonnel::addNobleStats(int32_t authorityDelta, int32_t monarchismDelta)
{
    baseAuthority = truncateToInt32(static_cast<double>(baseAuthority) + authorityDelta);
    baseMonarchism = truncateToInt32(static_cast<double>(baseMonarchism) + monarchismDelta);
    authority = baseAuthority;
    monarchism = baseMonarchism;
}

/** The person's personality (trait 2, 3 or 4); others count as 2. */
int32_t CPersonnel::personalityOf() const
{
    if (!alive || isSpecial() || houseMember || houseServant || hasTrait(TRAIT_COURAGEOUS)) return TRAIT_COURAGEOUS;
    if (hasTrait(TRAIT_EASYGOING)) return TRAIT_EASYGOING;
    if (hasTrait(TRAIT_STUBBORN)) return TRAIT_STUBBORN;
    logError("CPersonnel::getPersonality (%s %s - office:#%d) - invalid personality!\n", firstName, surname, office);
    return TRAIT_COURAGEOUS;
}

/** True for a courtier of the court's dominant personality. */
bool CPersonnel::getPersonality() const { return courtier && personalityOf() == game.courtDominantPersonality; }

/** Effective attributes and salary from base values, traits, house and projects. */
void CPersonnel::updateStats()
{
    // Summed in 64 bits: a loaded game's base values and relations may lie anywhere.
    int64_t comp = baseCompetence, loyal = baseLoyalty, charm = baseCharisma;
    if (getPersonality()) comp += PERSONALITY_BONUS;
    if (hasTrait(TRAIT_EDUCATED)) {
        if (ministry) comp += 1;
        if (hasTitle(TITLE_ADVISOR)) comp += 2;
    }
    if (hasTrait(TRAIT_NATURAL_LEADER) &&
        (ministry || office == OFFICE_ADMIRAL || office == OFFICE_VICE_ADMIRAL || office == OFFICE_GENERAL))
        charm += 2;
    if (house != 0) {
        if (houseIdValid(house)) loyal += int64_t{houseRelationsLevel(house)} - RELATIONS_NEUTRAL;
        else logError("[CPersonnel::updateStats] %s %s: invalid house %d - IGNORED\n", firstName, surname, house);
    }
    if (office == OFFICE_GOVERNOR && game.projectState[PROJECT_CIVIL_SERVICE] == PROJECTSTATE_COMPLETED) {
        comp += 1;
        loyal += 1;
        charm += 1;
    }
    if (officer && game.projectState[PROJECT_WAR_COLLEGE] == PROJECTSTATE_COMPLETED) comp += 2;
    if (traitor) loyal = 0;
    competence = clampToInt32(comp);
    loyalty = clampToInt32(loyal);
    charisma = clampToInt32(charm);
    updateSalary();
}

/** Salary from office, rank, ministry, positions and traits. */
void CPersonnel::updateSalary()
{
    int32_t s = office == OFFICE_GOVERNOR ? 1 : 0;
    if (courtier) s = 5;
    if (officer) {
        if (office == OFFICE_ADMIRAL || office == OFFICE_GENERAL) s = 8;
        else if (office == OFFICE_VICE_ADMIRAL) s = 5;
        else s = 3;
        if (isReform(REFORM_OFFICER_CORPS)) s *= REFORM_OFFICER_SALARY_FACTOR;
    }
    if (ministry) s += 20;
    if (diplomatPosition) s += 5;
    if (hasTitle(TITLE_ADVISOR)) s += 10;
    if (hasTitle(TITLE_INSPECTOR)) s += 5;
    s *= 2;
    if (hasTrait(TRAIT_RICH_FAMILY)) s /= 3;
    salary = s;
}

/** 4 for seats up to 7 (seat 0 too), 2 for 8..15, 1 above. */
float CPersonnel::getCourtRankWeight() const
{
    if (courtSeat <= 7) return 4.0f;
    if (courtSeat <= 15) return 2.0f;
    return 1.0f;
}

/** 3 for a minister or an Advisor, 1.5 for a diplomat position, else 0. */
float CPersonnel::getOfficeWeight() const
{
    if (ministry || hasTitle(TITLE_ADVISOR)) return 3.0f;
    if (diplomatPosition) return 1.5f;
    return 0.0f;
}

/** Court rank weight plus office weight. */
float CPersonnel::getCourtWeight() const { return getCourtRankWeight() + getOfficeWeight(); }

/** 5 for an Admiral, 2 for a Vice Admiral, else 1. */
int32_t CPersonnel::getMilitaryRankWeight() const
{
    if (office == OFFICE_ADMIRAL) return 5;
    if (office == OFFICE_VICE_ADMIRAL) return 2;
    return 1;
}

/** The corruption percent the person adds. */
float CPersonnel::getCorruptionFactor() const
{
    if (!hasTrait(TRAIT_CORRUPTED)) return 0.0f;
    if (courtier) return getCourtWeight() * 0.4f;
    const int32_t planetCount = owners[OWNER_EMPIRE].planetCount;
    if (office == OFFICE_GOVERNOR && planetCount >= 1) {
        float cities = 0.0f;
        float megalopolis = 0.3f;
        if (planet > 0 && planet < PLANET_HARD_NUM) {
            cities = static_cast<float>(planets[planet].cities) * 0.001f;
            if (planets[planet].megalopolis) megalopolis = 3.0f;
        }
        return (1.0f / static_cast<float>(planetCount)) * (cities + megalopolis);
    }
    if (officer) return static_cast<float>(getMilitaryRankWeight()) * 0.1f;
    return 0.01f;
}

/** The bureaucracy reduction of the person. */
float CPersonnel::getBureaucratBonus() const
{
    if (!hasTrait(TRAIT_BUREAUCRAT)) return 0.0f;
    if (courtier) return getCourtWeight() * 0.5f;
    return 0.01f;
}

/** A courtier's test: the influence moves by how the value compares with the roll. */
int32_t CPersonnel::courtierTest(int32_t value)
{
    const int64_t v = static_cast<int64_t>(value) + (hasTrait(TRAIT_EDUCATED) ? 3 : 0);
    const int32_t roll = randomRange(1, 25);
    int64_t change = 0;
    if (0.75 * roll > static_cast<double>(v)) change -= 3;
    if (v < roll) change -= 1;
    else if (v > roll) change += 1;
    if (static_cast<double>(v) > 1.5 * roll) change += 3;
    influence = addSat(influence, change);
    return roll;
}

/** True when value (+3 with "Educated") is at least a roll of 1..25. */
bool CPersonnel::passOfficialTest(int32_t value) const
{
    const int64_t v = static_cast<int64_t>(value) + (hasTrait(TRAIT_EDUCATED) ? 3 : 0);
    return v >= randomRange(1, 25);
}

namespace {

/** Moves the rank by delta when the result stays in 11..14. */
bool personnelChangeRank(CPersonnel& p, int32_t delta)
{
    const int32_t next = p.rank + delta;
    if (next < RANK_MIN || next > RANK_MAX) {
        logError("CPersonnel::increaseOrDecreaseMilitaryRankByOne - Rank #%d unsupported!\n", next);
        return false;
    }
    p.rank = static_cast<int8_t>(next);
    return true;
}

}  // namespace

/** Rank + 1 within 11..14. */
bool CPersonnel::increaseMilitaryRankByOne() { return personnelChangeRank(*this, 1); }
/** Rank - 1 within 11..14. */
bool CPersonnel::decreaseMilitaryRankByOne() { return personnelChangeRank(*this, -1); }

/** "Admiral" .. "Political Officer" for offices 12..17, else "???". */
const char* CPersonnel::militaryOfficeName() const
{
    switch (office) {
    case OFFICE_ADMIRAL: return "Admiral";
    case OFFICE_VICE_ADMIRAL: return "Vice Admiral";
    case OFFICE_COMMODORE: return "Commodore";
    case OFFICE_GENERAL: return "General";
    case OFFICE_COLONEL: return "Colonel";
    case OFFICE_POLITICAL_OFFICER: return "Political Officer";
    default: return "???";
    }
}

/** True for offices 12, 13, 14, 16 and 17. */
bool CPersonnel::isFleetOfficer() const
{
    return office == OFFICE_ADMIRAL || office == OFFICE_VICE_ADMIRAL || office == OFFICE_COMMODORE ||
           office == OFFICE_COLONEL || office == OFFICE_POLITICAL_OFFICER;
}

// [SECTION] Traits

namespace {

const char* const TRAIT_PERSONALITY_TEXT =
    "Characters work together better with other characters of the same personality.";
const char* const TRAIT_BG_WHITE = "data/images/portrait/traits/trait_background_white.png";
const char* const TRAIT_BG_YELLOW = "data/images/portrait/traits/trait_background_yellow.png";
const char* const TRAIT_BG_GREEN = "data/images/portrait/traits/trait_background_green.png";
const char* const TRAIT_BG_ORANGE = "data/images/portrait/traits/trait_background_orange.png";
const char* const TRAIT_BG_RED = "data/images/portrait/traits/trait_background_red.png";
const char* const TRAIT_BG_BLUE = "data/images/portrait/traits/trait_background_blue.png";

/** The trait table by id; undefined ids stay empty. */
struct CTraitTable {
    CTraitDefine rows[TRAIT_COUNT];
    CTraitTable()
    {
        const auto def = [this](int32_t id, const char* name, const char* description, int32_t kind, int32_t group,
                                const char* background, int32_t icon) {
            rows[id] = CTraitDefine{name, description, kind, group, background, TRAIT_BG_WHITE, icon};
        };
        // id, name, description, kind, group, coloured background, icon number
        def(TRAIT_AFFILIATED, "Closely affiliated with the noble house",
            "Will never change the house affiliation (including events).", TRAIT_KIND_NEUTRAL, 0, TRAIT_BG_YELLOW, 10);
        def(TRAIT_COURAGEOUS, "Personality: Courageous & Reckless", TRAIT_PERSONALITY_TEXT, TRAIT_KIND_PERSONALITY, 0,
            TRAIT_BG_ORANGE, 15);
        def(TRAIT_EASYGOING, "Personality: Easygoing & Cheerful", TRAIT_PERSONALITY_TEXT, TRAIT_KIND_PERSONALITY, 0,
            TRAIT_BG_ORANGE, 13);
        def(TRAIT_STUBBORN, "Personality: Stubborn & Hardworking", TRAIT_PERSONALITY_TEXT, TRAIT_KIND_PERSONALITY, 0,
            TRAIT_BG_ORANGE, 12);
        def(TRAIT_SECURITY_MASTER, "Security master", "Planetary security increased by +10", TRAIT_KIND_GOVERNOR, 3,
            TRAIT_BG_BLUE, 5);
        def(TRAIT_CIVIL_DEFENSE, "Civil defense specialist", "... (not implemented yet)", TRAIT_KIND_GOVERNOR, 3,
            TRAIT_BG_BLUE, 1);
        def(TRAIT_INDUSTRIALIST, "Industrialist", "... (not implemented yet)", TRAIT_KIND_GOVERNOR, 3, TRAIT_BG_BLUE,
            30);
        def(TRAIT_FARMER, "Farmer", "+2 raw food (only if the planet can provide food)...\n (not implemented yet)",
            TRAIT_KIND_GOVERNOR, 3, TRAIT_BG_BLUE, 34);
        def(TRAIT_MINER, "Miner", "+2 raw minerals (only if the planet has ore deposits)...\n (not implemented yet)",
            TRAIT_KIND_GOVERNOR, 3, TRAIT_BG_BLUE, 35);
        def(TRAIT_CORRUPTED, "Corrupted",
            "Increases Corruption empire wide depending on rank (the higher position held the bigger corruption "
            "increase).",
            TRAIT_KIND_BAD, 0, TRAIT_BG_RED, 2);
        def(TRAIT_EASY_TO_BRIBE, "Easy to bribe", "This character is easy to bribe, by you or other noble houses.",
            TRAIT_KIND_NEUTRAL, 0, TRAIT_BG_YELLOW, 18);
        def(TRAIT_RICH_FAMILY, "From a rich family", "This character requires only 1/3 of the usual salary.",
            TRAIT_KIND_GOOD, 0, TRAIT_BG_GREEN, 20);
        def(TRAIT_NATURAL_LEADER, "Natural Born Leader", "+2 Charisma if Minister, Admiral, Vice Admiral or General.",
            TRAIT_KIND_GOOD, 0, TRAIT_BG_GREEN, 11);
        def(TRAIT_EDUCATED, "Educated",
            "Gets +3 to all Official Tests rolls.\n+1 Competence if Minister.\n+2 Competence if Advisor.",
            TRAIT_KIND_GOOD, 1, TRAIT_BG_GREEN, 4);
        def(TRAIT_BUREAUCRAT, "Professional Bureaucrat",
            "Reduces bureaucracy upkeep depending on rank (the higher position held the bigger effect).",
            TRAIT_KIND_GOOD, 1, TRAIT_BG_GREEN, 19);
        def(TRAIT_ACCOUNTANT, "Accountant",
            "Extra income to the imperial treasury (the higher position held the biggest bonus).", TRAIT_KIND_GOOD, 1,
            TRAIT_BG_GREEN, 36);
        def(TRAIT_SCIENTIST, "Scientist",
            "Extra research points each turn (the higher position held the biggest bonus).", TRAIT_KIND_GOOD, 1,
            TRAIT_BG_GREEN, 42);
        def(TRAIT_INTRIGUER, "Intriguer", "Slightly increases the chance for a bad court event.", TRAIT_KIND_BAD, 1,
            TRAIT_BG_RED, 7);
    }
};

}  // namespace

/** The definition of a trait id; the empty definition for others. */
const CTraitDefine& traitGetDefine(int32_t id)
{
    static const CTraitTable table;
    static const CTraitDefine none;
    if (id <= 0 || id >= TRAIT_COUNT) return none;
    return table.rows[id];
}

// [SECTION] Queries

/** The living governor of a planet, or 0; of several, the last in the vector (the one
 *  appointed last). */
int32_t personnelGovernorOfPlanet(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return 0;
    for (size_t i = personnel.size(); i-- > 1;) {
        const CPersonnel& p = personnel[i];
        if (p.alive && p.office == OFFICE_GOVERNOR && p.planet == planet) return static_cast<int32_t>(i);
    }
    return 0;
}

/** A person's effective Charisma; 0 for nobody. */
int32_t personnelGetCharisma(int32_t iPerson)
{
    return personnelIdValid(iPerson) ? personnel[static_cast<size_t>(iPerson)].charisma : 0;
}

/** Whether the person is summoned to the next audience. */
bool personnelIsSummoned(int32_t iPerson)
{
    return personnelIdValid(iPerson) && personnel[static_cast<size_t>(iPerson)].summoned != 0;
}

/** Summons the person with a topic; nobody and bad indexes are logged and ignored. */
void personnelSetSummoned(int32_t iPerson, int32_t topic)
{
    if (!personnelIdValid(iPerson)) {
        logError("[personnelSetSummoned] invalid iPerson %d - IGNORED\n", iPerson);
        return;
    }
    CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    p.summoned = 1;
    p.summonValue = topic;
}

/** The head of the Royal House (0 none). */
int32_t royalHouseHead()
{
    const int32_t head = houses[HOUSE_ROYAL].head;
    return personnelIdValid(head) ? head : 0;
}

/** A person's first name ("" for nobody). */
const char* personnelGetFirstName(int32_t iPerson)
{
    return personnelIdValid(iPerson) ? personnel[static_cast<size_t>(iPerson)].firstName : "";
}

/** A person's surname ("" for nobody). */
const char* personnelGetSurname(int32_t iPerson)
{
    return personnelIdValid(iPerson) ? personnel[static_cast<size_t>(iPerson)].surname : "";
}

/** updateStats for every person; returns the number of records. */
int32_t personnelUpdateStatsAll() { return personnelUpdateAll(0); }

/** updateStats for every person (entry 0 stays blank); mode 2 first raises every
 *  officer's base Competence by 1. */
int32_t personnelUpdateAll(int32_t mode)
{
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        if (mode == PERSONNELUPDATE_OFFICER_COMPETENCE && p.office >= OFFICE_ADMIRAL && p.office <= OFFICE_COLONEL)
            p.addBaseStats(1, 0, 0);
        p.updateStats();
    }
    return personnelCount();
}

/** The reserved int32 at 88 of every record := 0. */
void personnelClearReserved88()
{
    for (size_t i = 1; i < personnel.size(); ++i) personnel[i].reserved88 = 0;
}
