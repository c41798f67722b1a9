// savestamps_test.cpp: the turn stamps, counts of turns and counters of a real game's save
// forged to their type's extremes, one field at a time in every record of its block, and
// the file resealed. The game is at war with some races and at peace with others, and is
// saved on the eve of an audience day, so that the day's rules (the ambassadors among
// them) read what was forged. Each file is refused naming its check, or it loads and
// plays on through the audience day with the whole game state kept: a signed overflow
// stops the sanitizer build, so a rule that subtracts a forged stamp from the turn fails
// here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/scenario.h"
#include "military/model/fleets.h"
#include "military/model/squadrons.h"
#include "game/flow/state_check.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"
#include "tests/model/save_test_support.h"

namespace {

/** One saved field: its block, where it lies in each record, its width and how many of
 *  them stand one after another (a table), and what the load says of its lowest and highest
 *  value: the check that refuses it, or null where the game plays on with it. */
struct CStampField {
    const char* block;
    const char* name;
    size_t offset;
    size_t size;
    size_t count;
    const char* lowest;
    const char* highest;
};

#define VK_STAMP(block, record, field, lowest, highest)                                                                \
    CStampField { block, #record "." #field, offsetof(record, field), sizeof(record::field), 1, lowest, highest }
#define VK_STAMP_TABLE(block, record, field, lowest, highest)                                                          \
    CStampField                                                                                                        \
    {                                                                                                                  \
        block, #record "." #field, offsetof(record, field), sizeof(record::field[0]),                                  \
            sizeof(record::field) / sizeof(record::field[0]), lowest, highest                                          \
    }

const CStampField STAMP_FIELDS[] = {
    // Turn stamps of the pairs: turns the game has played.
    VK_STAMP("diplomacy", CDiplomacy, truceTurn, "diplomacy turns", "diplomacy turns"),
    VK_STAMP("diplomacy", CDiplomacy, warTurn, "diplomacy turns", "diplomacy turns"),
    VK_STAMP("diplomacy", CDiplomacy, peaceTurn, "diplomacy turns", "diplomacy turns"),
    VK_STAMP("diplomacy", CDiplomacy, lastWarAmbassadorTurn, "diplomacy turns", "diplomacy turns"),
    VK_STAMP("diplomacy", CDiplomacy, lastPeaceAmbassadorTurn, "diplomacy turns", "diplomacy turns"),
    // The pairs' counters.
    VK_STAMP("diplomacy", CDiplomacy, recentAnger, "diplomacy counters", nullptr),
    VK_STAMP("diplomacy", CDiplomacy, borderTension, "diplomacy counters", "diplomacy counters"),
    VK_STAMP("diplomacy", CDiplomacy, minOffensivePowerDiff, "diplomacy counters", "diplomacy counters"),
    VK_STAMP("diplomacy", CDiplomacy, borderPriority, "diplomacy counters", "diplomacy counters"),
    // Derived every turn from their terms, or read by no rule: any value plays on.
    VK_STAMP("diplomacy", CDiplomacy, tension, nullptr, nullptr),
    VK_STAMP("diplomacy", CDiplomacy, threat, nullptr, nullptr),
    VK_STAMP("diplomacy", CDiplomacy, value22, nullptr, nullptr),
    // The military's turns: designs of turns played; the rest is compared with the turn or
    // counted in 64 bits.
    VK_STAMP("squadrons", CSquadron, productionTurn, "squadrons", "squadrons"),
    VK_STAMP("fleets", CFleet, missionReturnTurn, nullptr, nullptr),
    VK_STAMP("owners", COwner, aiStartTurn, nullptr, nullptr),
    VK_STAMP("owners", COwner, lastOffensiveTurn, nullptr, nullptr),
    VK_STAMP("owners", COwner, factionCycle, nullptr, nullptr),
    // The empire's: a project's steps and the season's budget changes are counted from 0
    // (a project's stop at its completion); the planets' hazards count down while
    // positive; the rebellion's, the treasury's and the exploration's turns are counted
    // with saturation and only compared; the last occupation turn and the growth of the
    // spreading owner are compared only; the rules keep the audience frequency and the
    // coronation's length.
    VK_STAMP_TABLE("game", CGame, projectProgress, "project progress", "project progress"),
    VK_STAMP("game", CGame, rebellionTurns, nullptr, nullptr),
    VK_STAMP("game", CGame, negativeTreasuryTurns, nullptr, nullptr),
    VK_STAMP("game", CGame, extraExplorationTurns, nullptr, nullptr),
    VK_STAMP("game", CGame, budgetChangesUsed, "budget changes", nullptr),
    VK_STAMP("planets", CPlanet, radiationTurns, nullptr, nullptr),
    VK_STAMP("planets", CPlanet, heavyRadiationTurns, nullptr, nullptr),
    VK_STAMP("planets", CPlanet, biohazardTurns, nullptr, nullptr),
    VK_STAMP("planets", CPlanet, lastOccupationTurn, nullptr, nullptr),
    VK_STAMP("planets", CPlanet, growthCounter, nullptr, nullptr),
    VK_STAMP("rules", CRules, audienceFrequency, "audience frequency", "audience frequency"),
    VK_STAMP("rules", CRules, coronationLength, "coronation length", "coronation length"),
    // The game's: modifiers end on a turn, the coronation counts its turns.
    VK_STAMP_TABLE("game", CGame, modifierEndTurn, nullptr, nullptr),
    VK_STAMP_TABLE("game", CGame, victoryCounters, nullptr, nullptr),
    // The court's in the game record: the next audience day is a turn near the turn; the
    // audience days are counted from the turn; the rest is counted in 64 bits, saturates
    // or is only compared.
    VK_STAMP("game", CGame, nextAudienceTurn, "next audience day", "next audience day"),
    VK_STAMP("game", CGame, audienceNumber, "audience days", "audience days"),
    VK_STAMP("game", CGame, seasonAudience, "audience days", "audience days"),
    VK_STAMP("game", CGame, lastGatheringTurn, nullptr, nullptr),
    VK_STAMP("game", CGame, lastReviewAudience, nullptr, nullptr),
    VK_STAMP("game", CGame, lastArchaeologyAudience, nullptr, nullptr),
    VK_STAMP("game", CGame, audienceDayCounter, nullptr, nullptr),
    VK_STAMP("game", CGame, season, nullptr, nullptr),
    VK_STAMP("game", CGame, royalDynastyVisits, nullptr, nullptr),
    // The court's records: the spymaster's report counted in 64 bits; the persons' turns
    // read by no rule, the noble audiences only compared with 0.
    VK_STAMP("houses", CHouse, spymasterReportTurn, nullptr, nullptr),
    VK_STAMP("personnel", CPersonnel, birthTurn, nullptr, nullptr),
    VK_STAMP("personnel", CPersonnel, creationTurn, nullptr, nullptr),
    VK_STAMP("personnel", CPersonnel, lastAudienceTurn, nullptr, nullptr),
    VK_STAMP("personnel", CPersonnel, nobleAudienceCounter, nullptr, nullptr),
    // The scenario's: a turn and an audience number, never negative, only compared.
    VK_STAMP_TABLE("scenario", CScenarioState, triggeredTurn, "scenario", nullptr),
    VK_STAMP_TABLE("scenario", CScenarioState, scheduledAudience, "scenario", nullptr),
};

#undef VK_STAMP_TABLE
#undef VK_STAMP

/** How a failing case names its field. */
void PrintTo(const CStampField& f, std::ostream* os) { *os << f.name; }

/** The lowest or highest value of a signed field of that width. */
int64_t stampExtreme(size_t size, bool highest)
{
    switch (size) {
    case 1: return highest ? INT8_MAX : INT8_MIN;
    case 2: return highest ? INT16_MAX : INT16_MIN;
    default: return highest ? INT32_MAX : INT32_MIN;
    }
}

class SaveStampsTest : public SaveTest, public ::testing::WithParamInterface<CStampField> {
protected:
    /** A small game at peace, then at war with two civilized races, saved on the eve of an
     *  audience day. */
    void SetUp() override
    {
        SaveTest::SetUp();
        newGameWith(21, 1, GAMEMODE_ENLIGHTENED);
        for (int32_t t = 0; t < 5; ++t) endTurn();
        // War with two races that do not border the Empire; the neighbours keep the peace.
        int32_t wars = 0;
        for (int32_t o = OWNER_EMPIRE + 1; o < OWNER_SLOTS && wars < 2; ++o)
            if (owners[o].exists && owners[o].aiActive && owners[o].civilized && !diplomacy[o][OWNER_EMPIRE].war &&
                !diplomacyRouteToEmpire(o)) {
                diplomacyDeclareWar(OWNER_EMPIRE, o);
                ++wars;
            }
        ASSERT_EQ(wars, 2);
        while (game.turn + 1 < game.nextAudienceTurn) endTurn();
        int32_t atPeace = 0;
        for (int32_t o = OWNER_EMPIRE + 1; o < OWNER_SLOTS; ++o)
            if (owners[o].exists && owners[o].civilized && !diplomacy[o][OWNER_EMPIRE].war && diplomacyRouteToEmpire(o))
                ++atPeace;
        ASSERT_GT(atPeace, 0) << "no race at peace with a route to the Empire";
        ASSERT_EQ(gameStateCheck(), "");
        good = saveTestWithoutTrailer(saveBytes());
    }

    /** The save with the field of every record of its block set to value. */
    std::vector<uint8_t> forged(const CStampField& f, int64_t value) const
    {
        std::vector<uint8_t> bytes = good;
        const CSaveTestBlock b = saveTestBlock(good, f.block);
        EXPECT_GT(b.recordSize, 0u) << f.block;
        if (b.recordSize == 0) return bytes;
        const int32_t v32 = static_cast<int32_t>(value);
        const int16_t v16 = static_cast<int16_t>(value);
        const int8_t v8 = static_cast<int8_t>(value);
        const void* v = f.size == 1   ? static_cast<const void*>(&v8)
                        : f.size == 2 ? static_cast<const void*>(&v16)
                                      : static_cast<const void*>(&v32);
        for (size_t record = b.records; record + b.recordSize <= b.end; record += b.recordSize)
            for (size_t k = 0; k < f.count; ++k) std::memcpy(bytes.data() + record + f.offset + k * f.size, v, f.size);
        return saveTestResealed(bytes);
    }

    std::vector<uint8_t> good;
};

}  // namespace

TEST_P(SaveStampsTest, ForgedToItsExtremesIsRefusedOrPlaysOnThroughTheAudienceDay)
{
    const CStampField& f = GetParam();
    for (const bool highest : {false, true}) {
        const int64_t value = stampExtreme(f.size, highest);
        const char* reason = highest ? f.highest : f.lowest;
        SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(value));
        logResetRun();
        const int32_t loaded = loadBytes(forged(f, value));
        if (reason != nullptr) {
            EXPECT_EQ(GAMELOAD_BAD_VALUE, loaded);
            EXPECT_TRUE(logged(reason)) << "the refusal does not name \"" << reason << "\"";
            continue;
        }
        ASSERT_EQ(GAMELOAD_OK, loaded);
        const int32_t days = game.audienceNumber;
        endTurn();
        EXPECT_EQ(game.audienceNumber, days + 1) << "no audience day was held";
        EXPECT_EQ(gameStateCheck(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, SaveStampsTest, ::testing::ValuesIn(STAMP_FIELDS),
                         [](const ::testing::TestParamInfo<CStampField>& field) {
                             std::string name;
                             for (const char* c = field.param.name; *c; ++c)
                                 if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))
                                     name += *c;
                             return name;
                         });
