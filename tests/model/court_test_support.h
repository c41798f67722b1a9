// court_test_support.h: what the court tests share: the invariants of the persons,
// houses, court and ministries that every game keeps, and small helpers that build
// persons and find dice seeds.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "tests/model/turn_test_support.h"

/** Invariants of the court at any time of a game. Returns the first broken one, or "". */
inline std::string courtCheckInvariants()
{
    // The message names what broke and the two numbers it concerns.
    const auto fail = [](const char* what, long a, long b = 0) {
        return std::string(what) + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
    };
    if (personnel.empty()) return "no persons";
    const CPersonnel& blank = personnel[0];
    if (blank.alive || blank.office != 0 || blank.courtier || blank.ministry) return "entry 0 is not blank";
    int32_t ministers[7] = {};
    std::set<int32_t> seats;
    int32_t courtiers = 0;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        const long id = static_cast<long>(i);
        if (p.alive > 1) return fail("person alive flag", id, p.alive);
        if (p.office < 0 || p.office > OFFICE_SPECIAL_LAST) return fail("person office", id, p.office);
        if (p.house < 0 || p.house > HOUSE_LAST) return fail("person house", id, p.house);
        if (p.ministry > DEPARTMENT_LAST) return fail("person ministry", id, p.ministry);
        if (p.courtSeat < 0 || p.courtSeat > COURT_SEATS) return fail("person seat", id, p.courtSeat);
        if (!p.alive) continue;
        if (p.baseCompetence < 1 || p.baseCompetence > 25 || p.baseLoyalty < 1 || p.baseLoyalty > 25 ||
            p.baseCharisma < 1 || p.baseCharisma > 25)
            return fail("person base attribute outside 1..25", id);
        if (p.ministry) {
            ++ministers[p.ministry];
            if (!p.courtier) return fail("minister is no courtier", id);
        }
        if (p.courtier) {
            ++courtiers;
            if (p.courtSeat != 0 && !seats.insert(p.courtSeat).second) return fail("seat given twice", p.courtSeat);
        } else if (p.courtSeat != 0) {
            return fail("person holds seat without being a courtier", id, p.courtSeat);
        }
        if (p.houseMember && (p.house < HOUSE_ROYAL || p.memberRole < 1 || p.memberRole > 3))
            return fail("member of house", id, p.house);
        if (p.office == OFFICE_GOVERNOR && p.planet != 0 && planets[p.planet].governor != static_cast<int32_t>(i))
            return fail("governor of planet is not the planet's governor", id, p.planet);
    }
    if (courtiers < COURT_SEATS) return fail("courtiers", courtiers);
    if (static_cast<int32_t>(seats.size()) != COURT_SEATS) return fail("seats taken", static_cast<long>(seats.size()));
    for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d)
        if (ministers[d] > 1) return fail("ministry has ministers", d, ministers[d]);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const CHouse& house = houses[h];
        if (!house.active || house.number != h) return fail("house not active", h);
        if (!personnelIdValid(house.head)) return fail("house head", h, house.head);
        const CPersonnel& head = personnel[static_cast<size_t>(house.head)];
        if (!head.alive || head.house != h || head.memberRole != MEMBERROLE_HEAD || !head.houseMember)
            return fail("house head is not its living head", h, house.head);
        const int32_t level = house.attributes[HOUSEATTR_RELATIONS];
        if (level < RELATIONS_HOSTILE || level > RELATIONS_UNION) return fail("house relations", h, level);
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planets[i].fiefHouse < 0 || planets[i].fiefHouse > HOUSE_LAST) return fail("planet fief", i, planets[i].fiefHouse);
        const int32_t g = planets[i].governor;
        if (g != 0 && (!personnelIdValid(g) || personnel[static_cast<size_t>(g)].planet != i))
            return fail("planet governor", i, g);
    }
    return "";
}

/** Counts the living persons of a house by role: members (any role), spouses, servants. */
struct CHouseFamily {
    int32_t heads = 0;
    int32_t spouses = 0;
    int32_t members = 0;  ///< member role 1
    int32_t servants = 0;
};
inline CHouseFamily courtHouseFamily(int32_t house)
{
    CHouseFamily f;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive || p.house != house) continue;
        if (p.houseServant) ++f.servants;
        if (!p.houseMember) continue;
        if (p.memberRole == MEMBERROLE_HEAD) ++f.heads;
        if (p.memberRole == MEMBERROLE_SPOUSE) ++f.spouses;
        if (p.memberRole == MEMBERROLE_MEMBER) ++f.members;
    }
    return f;
}

/** A seed after which randomRange (lo, hi) gives value first. */
inline uint32_t courtSeedForRoll(int32_t lo, int32_t hi, int32_t value)
{
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        randomSetSeed(seed);
        if (randomRange(lo, hi) == value) {
            randomSetSeed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives " << value;
    return 1;
}

/** A plain record as creation would leave it: alive, adult, no house, the attributes. */
inline CPersonnel courtPlainPerson(int32_t office, int32_t competence = 10, int32_t loyalty = 10, int32_t charisma = 10)
{
    CPersonnel p;
    std::memset(&p, 0, sizeof p);
    p.reset();
    p.alive = 1;
    p.office = office;
    p.addBaseStats(competence, loyalty, charisma);
    return p;
}

/** Appends a record (after the blank entry) and returns its index. */
inline int32_t courtAppend(const CPersonnel& p)
{
    if (personnel.empty()) {
        CPersonnel blank;
        std::memset(&blank, 0, sizeof blank);
        blank.reset();
        personnel.push_back(blank);
    }
    personnel.push_back(p);
    return static_cast<int32_t>(personnel.size()) - 1;
}

/** The actions of an offer list, in order. */
inline std::vector<int32_t> courtActionIds(const std::vector<CCourtAction>& list)
{
    std::vector<int32_t> ids;
    for (const CCourtAction& a : list) ids.push_back(a.action);
    return ids;
}

/** The offer of an action (with its target) in a list, or null. */
inline const CCourtAction* courtActionFind(const std::vector<CCourtAction>& list, int32_t action, int32_t target = 0)
{
    for (const CCourtAction& a : list)
        if (a.action == action && a.target == target) return &a;
    return nullptr;
}
