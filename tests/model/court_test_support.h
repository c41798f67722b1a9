// court_test_support.h: what the court tests share: the invariants of the persons,
// houses, court and ministries that every game keeps, and small helpers that build
// persons and find dice seeds.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/autoplay/autoplay.h"

/** Invariants of the court at any time of a game. Returns the first broken one, or "". */
inline std::string courtCheckInvariants() { return autoplayCourtBroken(); }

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
