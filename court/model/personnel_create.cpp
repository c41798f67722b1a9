// personnel_create.cpp: the creation of persons by office (random sex, age, looks,
// attributes, traits, people and names), the house nobles and servants, the starting
// court and diplomat positions of a new game, and the removal of officials.
//
// Every draw uses the game's dice, so the same state of the dice gives the same persons.
#include <algorithm>
#include <cstring>

#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/namegen.h"
#include "game/model/records.h"
#include "empire/model/empire_services.h"

namespace {

/** Draws of a name pair before the longer limit applies, and the draw that stands. */
constexpr int32_t NAME_DRAWS_SHORT = 20;
constexpr int32_t NAME_DRAWS_MAX = 30;
/** Longest first name and surname together (bytes), and from the longer draws on. */
constexpr size_t NAME_PAIR_SHORT = 14;
constexpr size_t NAME_PAIR_LONG = 16;
/** Draws of a noble's first name, and from which draw on the longer limit applies. */
constexpr int32_t NOBLE_NAME_DRAWS = 100;
constexpr int32_t NOBLE_NAME_DRAWS_SHORT = 50;
/** Rolls to pick three distinct analysed owners for a staff officer. */
constexpr int32_t STAFF_OWNER_ROLLS = 1000;
/** First owner a staff officer may analyse (the rebels are not analysed). */
constexpr int32_t STAFF_OWNER_FIRST = 3;

/** Whether an office's person is a military officer with a rolled rank (12..17). */
bool officeIsOfficer(int32_t office) { return office >= OFFICE_ADMIRAL && office <= OFFICE_POLITICAL_OFFICER; }

/** Whether an office is one of the special characters of audiences. */
bool officeIsSpecial(int32_t office) { return office >= OFFICE_SPECIAL_FIRST && office <= OFFICE_SPECIAL_LAST; }

/** Whether an office is among those that get no traits beyond the personality. */
bool officeWithoutTraits(int32_t office)
{
    return office == OFFICE_DIPLOMAT || office == OFFICE_XENO_EXPERT || office == OFFICE_POLITICAL_OFFICER ||
           (office >= OFFICE_STAFF_FIRST && office <= OFFICE_STAFF_LAST);
}

/** A roll of 1..100 at most chance. */
bool rollPercent(int32_t chance) { return randomRange(1, 100) <= chance; }

/** The rank, the officer flag and the analysed owners by office. */
void personnelCreateRank(CPersonnel& p, int32_t office)
{
    if (officeIsOfficer(office)) {
        p.officer = 1;
        p.rank = static_cast<int8_t>(randomRange(1, 2));
        if (office == OFFICE_ADMIRAL || office == OFFICE_GENERAL)
            p.rank = static_cast<int8_t>(randomRange(RANK_MIN, RANK_MAX));
        else if (office == OFFICE_VICE_ADMIRAL) p.rank = RANK_VICE_ADMIRAL;
    } else if (office == OFFICE_XENO_EXPERT) {
        p.rank = static_cast<int8_t>(randomRange(1, 2));
    } else if (office >= OFFICE_STAFF_FIRST && office <= OFFICE_STAFF_LAST) {
        p.officer = 1;
        p.rank = static_cast<int8_t>(randomRange(RANK_MIN, RANK_MAX));
        const int32_t last = std::min(ownerCount, OWNER_SLOTS) - 1;
        for (int16_t& o : p.staffOwners) o = static_cast<int16_t>(randomRange(2, last));
        int32_t chosen = 0;
        for (int32_t roll = 0; roll < STAFF_OWNER_ROLLS && chosen < 3; ++roll) {
            const int32_t o = randomRange(STAFF_OWNER_FIRST, last);
            if (o < 0 || o >= OWNER_SLOTS || !owners[o].exists) continue;
            bool taken = false;
            for (int32_t k = 0; k < chosen; ++k) taken = taken || p.staffOwners[k] == o;
            if (!taken) p.staffOwners[chosen++] = static_cast<int16_t>(o);
        }
    }
}

/** Competence, Loyalty and Charisma by the office and the rules in force. */
void personnelCreateAttributes(CPersonnel& p, int32_t office)
{
    int32_t competenceMin = 10, competenceMax = 19;
    if (randomRange(1, 3) == 1) {
        competenceMin = 2;
        competenceMax = 25;
    }
    int32_t loyalty = randomRange(10, 19);
    if (randomRange(1, 3) == 1) loyalty = randomRange(2, 25);
    if (rules.extraRules[EXTRARULE_SURROUNDED_BY_TRAITORS]) loyalty -= 3;
    int32_t charisma = randomRange(10, 19);
    if (randomRange(1, 3) == 1) charisma = randomRange(2, 25);
    if (rules.extraRules[EXTRARULE_SURROUNDED_BY_UGLY] && rollPercent(50)) charisma /= 2;
    if (office == OFFICE_POLITICAL_OFFICER) {
        competenceMin = 1;
        competenceMax = 10;
        loyalty = randomRange(16, 25);
    }
    int32_t competence = randomRange(competenceMin, competenceMax);
    if (rules.extraRules[EXTRARULE_SURROUNDED_BY_IDIOTS])
        competence = std::min(competence, randomRange(competenceMin, competenceMax));
    if (game.customDynasty.dynastyPerkFlags[DYNASTYPERK_PROPAGANDISTS]) loyalty += 2;
    if (office == OFFICE_COURTIER && game.personnelUnlocked[PERSONNELEFFECT_LOYAL_COURTIERS])
        loyalty = std::max(loyalty + 1, 5);
    p.addBaseStats(competence, loyalty, charisma);
}

/** The personality and the other traits of a new person. */
void personnelCreateTraits(CPersonnel& p, int32_t office)
{
    if (p.isSpecial()) return;
    p.traits[TRAIT_COURAGEOUS - 1 + randomRange(1, 3)] = 1;
    if (officeWithoutTraits(office)) return;
    int32_t n = 0;
    if (rules.extraRules[EXTRARULE_SURROUNDED_BY_THIEVES] && rollPercent(33)) {
        p.traits[TRAIT_CORRUPTED] = 1;
        n = 1;
    }
    if (randomRange(1, 100) > 50) return;
    if (rollPercent(20) && office != OFFICE_GOVERNOR) {
        p.traits[TRAIT_RICH_FAMILY] = 1;
        ++n;
    } else {
        if (rollPercent(50) && !p.hasTrait(TRAIT_CORRUPTED)) {
            p.traits[TRAIT_CORRUPTED] = 1;
            ++n;
        }
        if (office == OFFICE_GOVERNOR) return;
    }
    if (n < 3 && rollPercent(p.officer ? 30 : 20)) {
        p.traits[TRAIT_NATURAL_LEADER] = 1;
        ++n;
    }
    if (office != OFFICE_COURTIER || n >= 3) return;
    if (rollPercent(20)) {
        p.traits[TRAIT_EDUCATED] = 1;
        if (++n >= 3) return;
    }
    if (rollPercent(50)) p.traits[TRAIT_BUREAUCRAT] = 1;
}

/** The people whose name tables name the person, by the dynasty's ethnic group. */
int32_t personnelChoosePeople()
{
    if (!nameGen.loaded) nameGen.init();
    int32_t group = game.ethnicGroup;
    if (group < 0 || group >= NAMEGEN_GROUPS) {
        logError("[personnelCreate] invalid ethnic group %d - mixed used\n", group);
        group = 0;
    }
    if (group == 0) {
        const CNameGroup& g = nameGen.groups[randomRange(1, NAMEGEN_GROUPS - 1)];
        return randomRange(g.start, g.end);
    }
    const CNameGroup& g = nameGen.groups[group];
    if (g.dominant > 0 && rollPercent(50)) return g.dominant;
    return randomRange(g.start, g.end);
}

/** Draws a first name (mode 1) of the person's sex and people into its field. */
void personnelDrawFirstName(CPersonnel& p)
{
    utf8CopyTerminated(p.firstName, nameGenerator(p.sex, p.people, 1), PERSON_NAME_MAX);
}

/** Draws first name and surname until they are short enough together. */
void personnelDrawNames(CPersonnel& p)
{
    for (int32_t draw = 1;; ++draw) {
        personnelDrawFirstName(p);
        utf8CopyTerminated(p.surname, nameGenerator(p.sex, p.people, 2), PERSON_NAME_MAX);
        const size_t limit = draw > NAME_DRAWS_SHORT ? NAME_PAIR_LONG : NAME_PAIR_SHORT;
        if (std::strlen(p.firstName) + std::strlen(p.surname) <= limit || draw >= NAME_DRAWS_MAX) return;
    }
}

/** The naming people of house 0..7 (1 for another number). */
int32_t houseNamingPeople(int32_t house)
{
    return (house >= 0 && house < HOUSE_SLOTS) ? houses[house].namingPeople : 1;
}

}  // namespace

// [SECTION] Creation

/** Creates a person of an office; see personnel.h. */
int32_t personnelCreate(int32_t office, int32_t sex, int32_t ageClass, int32_t people)
{
    if (personnel.empty()) {
        CPersonnel blank;
        std::memset(&blank, 0, sizeof blank);
        blank.reset();
        personnel.push_back(blank);
    }
    CPersonnel p;
    std::memset(&p, 0, sizeof p);
    p.reset();
    p.alive = 1;
    p.sex = 0;
    if ((office == OFFICE_GOVERNOR || office == OFFICE_COURTIER) && rollPercent(25)) p.sex = 1;
    if (sex == -1) p.sex = randomRange(0, 1);
    else if (sex != -2) p.sex = sex;
    if (p.sex != 0 && p.sex != 1) {
        logError("[personnelCreate] invalid sex %d - male used\n", p.sex);
        p.sex = 0;
    }
    if (ageClass == -2) p.ageClass = rollPercent(33) ? AGECLASS_OLD : AGECLASS_ADULT;
    else if (ageClass == AGECLASS_ADULT || ageClass == AGECLASS_OLD) p.ageClass = static_cast<uint8_t>(ageClass);
    else logError("[personnelCreate] invalid age class %d - adult used\n", ageClass);

    p.portraitSeed = randomRange(0, RANDOM_MAX);
    p.birthTurn = game.turn - randomRange(20, 25);
    p.randomValue = randomRange(30, 70);
    p.creationTurn = game.turn - (game.newGameRunning ? 5 : 0);
    p.lastAudienceTurn = p.creationTurn;
    p.office = office;
    p.special = officeIsSpecial(office) ? 1 : 0;
    personnelCreateRank(p, office);
    personnelCreateAttributes(p, office);
    personnelCreateTraits(p, office);
    p.updateStats();
    p.people = people != -1 ? people : personnelChoosePeople();
    personnelDrawNames(p);

    personnel.push_back(p);
    courtComputeTotals();
    return personnelCount() - 1;
}

/** personnelCreate (office, -2, -2, -1). */
int32_t personnelCreateByOffice(int32_t office) { return personnelCreate(office, -2, -2, -1); }

/** Creates the governor of a planet. */
int32_t personnelCreateGovernor(int32_t planet)
{
    if (planet <= 0 || planet > lastPlanet || planet >= PLANET_HARD_NUM) {
        logError("[personnelCreateGovernor] invalid planet %d - ABORTED\n", planet);
        return 0;
    }
    const int32_t id = personnelCreateByOffice(OFFICE_GOVERNOR);
    personnel[static_cast<size_t>(id)].planet = planet;
    planets[planet].governor = id;
    planetComputeLoyalty(planet);
    return id;
}

/** Creates a member of a house. */
int32_t personnelCreateRandomHouseNoble(int32_t house, int32_t sex, int32_t ageClass)
{
    if (house < 0 || house >= HOUSE_SLOTS) {
        logError("personnelCreateRandomHouseNoble invalid house!\n");
        return 0;
    }
    const int32_t id = personnelCreate(OFFICE_NOBLE, sex, ageClass, houses[house].namingPeople);
    CPersonnel& p = personnel[static_cast<size_t>(id)];
    p.house = static_cast<int8_t>(house);
    utf8CopyTerminated(p.surname, houses[house].name, PERSON_NAME_MAX);
    p.houseMember = 1;
    p.memberRole = MEMBERROLE_MEMBER;
    for (int32_t draw = 1; draw <= NOBLE_NAME_DRAWS; ++draw) {
        personnelDrawFirstName(p);
        if (draw == NOBLE_NAME_DRAWS) break;
        const size_t limit = draw > NOBLE_NAME_DRAWS_SHORT ? NAME_PAIR_LONG : NAME_PAIR_SHORT;
        if (std::strlen(p.firstName) + std::strlen(p.surname) > limit) continue;
        bool taken = false;
        for (size_t i = 1; i < personnel.size() && !taken; ++i) {
            const CPersonnel& o = personnel[i];
            taken = static_cast<int32_t>(i) != id && o.alive && o.house == house &&
                    std::strcmp(o.firstName, p.firstName) == 0;
        }
        if (!taken) break;
    }
    p.addBaseStats(0, house == HOUSE_ROYAL ? 5 : -3, 2);
    std::memset(p.traits, 0, sizeof p.traits);
    return id;
}

/** Creates a servant of a house. */
int32_t personnelCreateHouseAffiliate(int32_t house, int32_t sex, int32_t office)
{
    if (house < 0 || house >= HOUSE_SLOTS) {
        logError("[personnelCreateHouseAffiliate] invalid house %d - ABORTED\n", house);
        return 0;
    }
    const int32_t id = personnelCreate(office, sex, -2, houseNamingPeople(house));
    CPersonnel& p = personnel[static_cast<size_t>(id)];
    p.house = static_cast<int8_t>(house);
    p.houseServant = 1;
    p.addBaseStats(0, house == HOUSE_ROYAL ? 8 : -8, 0);
    std::memset(p.traits, 0, sizeof p.traits);
    return id;
}

/** The highest index holding the office, 0 when none. */
int32_t personnelFindByOffice(int32_t office)
{
    for (size_t i = personnel.size(); i-- > 1;)
        if (personnel[i].office == office) return static_cast<int32_t>(i);
    return 0;
}

/** The highest index holding the office; creates one when none does. */
int32_t personnelFindOrCreateByOffice(int32_t office)
{
    const int32_t found = personnelFindByOffice(office);
    return found != 0 ? found : personnelCreateByOffice(office);
}

// [SECTION] New game

/** Empties the vector. */
void personnelClearAll() { personnel.clear(); }

/** The starting court: courtiers, diplomat positions, ministers, Advisors, diplomats. */
void personnelNewGame()
{
    courtFill();
    int32_t m = ownersAssignDiplomatSlots();
    int32_t nextMinistry = DEPARTMENT_FIRST;
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        if (!p.alive || !p.courtier) continue;
        p.house = static_cast<int8_t>(randomRange(HOUSE_ROYAL, HOUSE_LAST));
        p.influence += randomRange(10, 20);
        const int32_t seat = p.courtSeat;
        if (seat >= 1 && seat <= 6) {
            p.ministry = static_cast<uint8_t>(nextMinistry);
            p.house = static_cast<int8_t>(nextMinistry + 1);
            ++nextMinistry;
            p.traits[TRAIT_AFFILIATED] = 1;
            p.influence += 15;
        } else if (seat == 7 || seat == 8) {
            p.titles[TITLE_ADVISOR] = 1;
            p.house = HOUSE_ROYAL;
            p.traits[TRAIT_AFFILIATED] = 1;
            p.influence += 8;
        } else if (seat == 9) {
            p.diplomatPosition = DIPLOMATSLOT_MINOR_RACES;
            p.influence += 3;
        } else if (seat >= 10 && seat <= 12 && m > 0) {
            p.diplomatPosition = static_cast<uint8_t>(m + 1);
            --m;
            p.influence += 3;
        }
        p.influenceTurnStart = p.influence;
    }
}

// [SECTION] Removal

/** Removes a person from office; true when removed. */
bool personnelRemoveOfficial(int32_t iPerson)
{
    if (iPerson < 0 || static_cast<size_t>(iPerson) >= personnel.size()) {
        logError("personnelRemoveOfficial invalid iPerson (out of range)\n");
        return false;
    }
    if (iPerson == 0) return false;
    const size_t i = static_cast<size_t>(iPerson);
    const int32_t office = personnel[i].office;
    if (office == OFFICE_DIPLOMAT || office == OFFICE_XENO_EXPERT)
        for (COwner& ow : owners)
            if (ow.diplomatCache == iPerson) ow.diplomatCache = 0;
    if (office == OFFICE_GOVERNOR) {
        for (int32_t k = 0; k < PLANET_NUM && k < PLANET_HARD_NUM; ++k) {
            if (planets[k].governor != iPerson) continue;
            planets[k].governor = 0;
            personnel[i].planet = 0;
            planetComputeLoyalty(k);
        }
    }
    const int32_t ministry = personnel[i].ministry;
    const bool courtier = personnel[i].courtier != 0;
    personnel[i].alive = 0;
    personnel[i].reset();
    if (courtier) courtUpdate();
    if (ministry != 0) departmentUpdate(ministry);
    return true;
}

/** personnelRemoveOfficial for every person holding the office. */
void personnelRemoveOfficialsWithOffice(int32_t office)
{
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].office == office) personnelRemoveOfficial(static_cast<int32_t>(i));
}
