// audience_test_support.h: a small hand-made world for the audience tests: seven active
// houses with their heads and a member each, courtiers, a minister, a governor, a
// diplomat and fleet officers, and four alien races; helpers that build a record with
// effects and apply it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "tests/model/court_test_support.h"
#include "tests/model/scripted_dice.h"

/** One effect of a test record. */
struct CTestEffect {
    int32_t kind = 0, a = 0, b = 0, c = 0, d = 0;
};

/** A queue record with its type, subtype, value, person, owner and first arguments (at most
 *  AUDIENCE_ARGS of them); every other field as a reset leaves it. */
inline CAudience audienceTestRecord(int32_t type, int32_t subtype, int32_t value, int32_t iPerson,
                                    std::initializer_list<int32_t> args = {}, int32_t owner = OWNER_EMPIRE)
{
    CAudience rec;
    audienceReset(rec);
    rec.type = type;
    rec.subtype = subtype;
    rec.value = value;
    rec.iPerson = iPerson;
    rec.owner = owner;
    int32_t k = 0;
    for (int32_t a : args)
        if (k < AUDIENCE_ARGS) rec.args[k++] = a;
    return rec;
}

/** Every reform idle, in list order, supported by nobody. */
inline void audienceTestReformsIdle()
{
    reforms.assign(reformDefs.size(), CReform{});
    for (size_t n = 0; n < reforms.size(); ++n) reforms[n].order = static_cast<int32_t>(n);
}

class AudienceTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        PLANET_NUM = 100;
        lastPlanet = 99;
        game.turn = 50;
        game.newGameRunning = 0;
        game.difficulty = 4;
        game.gameMode = GAMEMODE_ENLIGHTENED;
        rules.audienceFrequency = 12;
        for (int32_t i = 1; i <= lastPlanet; ++i) planetReset(planets[i], i);
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            houses[h].active = 1;
            houses[h].number = static_cast<uint8_t>(h);
            houses[h].rank = h == HOUSE_ROYAL ? HOUSERANK_EMPEROR : HOUSERANK_COUNT;
            houses[h].attributes[HOUSEATTR_RELATIONS] = RELATIONS_NEUTRAL;
            std::snprintf(houses[h].name, sizeof houses[h].name, "House%d", h);
            CPersonnel head = courtPlainPerson(OFFICE_NOBLE);
            head.houseMember = 1;
            head.house = static_cast<int8_t>(h);
            head.memberRole = MEMBERROLE_HEAD;
            houses[h].head = courtAppend(head);
            CPersonnel member = courtPlainPerson(OFFICE_NOBLE);
            member.houseMember = 1;
            member.house = static_cast<int8_t>(h);
            member.memberRole = MEMBERROLE_MEMBER;
            members[h] = courtAppend(member);
        }
        for (int32_t k = 0; k < 3; ++k) {
            CPersonnel c = courtPlainPerson(OFFICE_COURTIER, 10 + k, 10 + k, 10 + k);
            c.courtier = 1;
            c.courtSeat = k + 1;
            c.house = static_cast<int8_t>(2 + k);
            courtiers[k] = courtAppend(c);
        }
        personnel[static_cast<size_t>(courtiers[0])].ministry = DEPARTMENT_INTERNAL_AFFAIRS;
        CPersonnel g = courtPlainPerson(OFFICE_GOVERNOR, 5, 5, 5);
        g.planet = 10;
        governor = courtAppend(g);
        planets[10].governor = governor;
        planets[10].owner = OWNER_EMPIRE;
        diplomat = courtAppend(courtPlainPerson(OFFICE_DIPLOMAT, 5, 5, 5));
        admiral = courtAppend(courtPlainPerson(OFFICE_ADMIRAL));
        political = courtAppend(courtPlainPerson(OFFICE_POLITICAL_OFFICER));
        for (int32_t o : {2, 3}) race(o, true);
        race(21, false);
        race(22, false);
        owners[22].aiActive = 0;  // an inactive minor race
    }

    /** Makes owner o an existing, active, civilized race. */
    static void race(int32_t o, bool major)
    {
        owners[o].exists = owners[o].aiActive = owners[o].civilized = 1;
        owners[o].majorRace = major ? 1 : 0;
        owners[o].minorRace = major ? 0 : 1;
        std::snprintf(owners[o].name, sizeof owners[o].name, "Race%d", o);
    }

    /** A queue-less record with the given effects in its first slots. */
    static CAudience record(std::initializer_list<CTestEffect> effects, int32_t iPerson = 0)
    {
        CAudience rec;
        audienceReset(rec);
        rec.type = AUDIENCETYPE_TEST;
        rec.iPerson = iPerson;
        int32_t slot = 0;
        for (const CTestEffect& e : effects) {
            rec.effectKinds[slot] = e.kind;
            const int32_t p[5] = {e.a, e.b, e.c, e.d, 0};
            std::memcpy(rec.effectParams[slot], p, sizeof p);
            ++slot;
        }
        return rec;
    }

    /** Applies one effect with dice whose every roll is the lowest (chances pass). */
    static void apply(CTestEffect e, int32_t iPerson = 0)
    {
        CScriptedDice dice(CScriptedDice::LOWEST);
        audienceExecuteEffects(record({e}, iPerson), dice);
    }

public:
    static int32_t& attr(int32_t h, int32_t a) { return houses[h].attributes[a]; }
    static CPersonnel& person(int32_t i) { return personnel[static_cast<size_t>(i)]; }

    int32_t members[HOUSE_SLOTS] = {};
    int32_t courtiers[3] = {};
    int32_t governor = 0, diplomat = 0, admiral = 0, political = 0;
};
