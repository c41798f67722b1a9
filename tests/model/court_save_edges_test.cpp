// court_save_edges_test.cpp: the court's saved numbers at the edges of what a load takes,
// in files forged and sealed again (a file anyone can edit passes the checksum). A
// storyline's speed or progress beyond what the rules make, a house's float terms
// beyond what the turn writes, and a person's attribute holding a float's bits are
// refused, the reason logged and the running game kept. What the rules leave unclamped
// (a house's Authority and Monarchism and the fields that feed them) and the largest
// numbers the bounds let through are accepted, play on, keep the check of the whole game
// state after every turn, and the game's own save loads again: an accepted file never
// leads to a save the game refuses.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/scenario.h"
#include "game/flow/state_check.h"
#include "tests/model/save_test_support.h"

namespace {

/** Turns the accepted files play on: more than a storyline at the largest speed FLT_MAX
 *  needed to reach infinity. */
constexpr int32_t EDGE_TURNS_AFTER = 6;

/** One forged file the load refuses: what was forged and the refusal's reason. */
struct CEdgeCase {
    const char* what;
    const char* reason;
    std::function<void(std::vector<uint8_t>&)> forge;
};

/** One forged file the load accepts. */
struct CEdgeFile {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> forge;
};

class CourtSaveEdgesTest : public SaveTest {
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        playGame(29, 3);
        ASSERT_EQ(gameStateCheck(), "");
        ASSERT_GE(storylines.size(), 3u);
        good = saveTestWithoutTrailer(saveBytes());
    }
    /** Where a field of a house, a storyline or a person lies in the file. */
    size_t houseField(size_t h, size_t field) const
    {
        return saveTestBlock(good, "houses").start + sizeof(CHouse) * h + field;
    }
    size_t storylineField(size_t i, size_t field) const
    {
        return saveTestBlock(good, "storylines").start + 4 + sizeof(CStoryline) * i + field;
    }
    size_t personField(size_t i, size_t field) const
    {
        return saveTestBlock(good, "personnel").start + 4 + sizeof(CPersonnel) * i + field;
    }
    /** Writes a value of any plain type into the file. */
    template <typename T> static void put(std::vector<uint8_t>& bytes, size_t where, T value)
    {
        std::memcpy(bytes.data() + where, &value, sizeof value);
    }
    /** The int32 whose bits are those of a float. */
    static int32_t bits(float f)
    {
        int32_t v = 0;
        std::memcpy(&v, &f, sizeof v);
        return v;
    }
    /** A living member of a great house who is not its head. */
    static size_t member()
    {
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (p.alive && p.houseMember && p.house >= HOUSE_FIRST_GREAT && p.memberRole == MEMBERROLE_MEMBER) return i;
        }
        return 0;
    }

    std::vector<uint8_t> good;
};

}  // namespace

TEST_F(CourtSaveEdgesTest, StorylinesHouseTermsAndPersonsBeyondPlayAreRefusedAndTheGameKept)
{
    const size_t speed = offsetof(CStoryline, speed), progress = offsetof(CStoryline, progress);
    const size_t legislation = offsetof(CHouse, legislationTerm), court = offsetof(CHouse, courtTerm);
    const size_t person = member();
    ASSERT_NE(person, 0u);
    const std::vector<CEdgeCase> cases = {
        {"storyline speed FLT_MAX", "storyline 2 speed",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(2, speed), FLT_MAX); }},
        {"storyline speed -FLT_MAX", "storyline 2 speed",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(2, speed), -FLT_MAX); }},
        {"storyline speed 1e38", "storyline 1 speed",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(1, speed), 1.0e38f); }},
        {"storyline speed above the game rules' speed", "storyline 0 speed",
         [&](std::vector<uint8_t>& b) {
             put<float>(b, storylineField(0, speed), std::nextafter(STORYLINE_SPEED, 8.0f));
         }},
        {"storyline speed negative", "storyline 0 speed",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(0, speed), -0.5f); }},
        {"storyline speed NaN", "storyline 1 speed",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(1, speed), std::nanf("")); }},
        {"storyline progress infinite", "storyline 2 progress",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(2, progress), INFINITY); }},
        {"storyline progress beyond any game", "storyline 2 progress",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(2, progress), 2.0f * STORYLINE_PROGRESS_MAX); }},
        {"storyline progress negative", "storyline 0 progress",
         [&](std::vector<uint8_t>& b) { put<float>(b, storylineField(0, progress), -1.0f); }},
        {"a fill of 0xfe over a storyline's numbers", "storyline 1 progress",
         [&](std::vector<uint8_t>& b) { std::memset(b.data() + storylineField(1, progress), 0xfe, 8); }},
        {"house legislation term 1e38", "house legislation term",
         [&](std::vector<uint8_t>& b) { put<float>(b, houseField(3, legislation), 1.0e38f); }},
        {"house legislation term NaN", "house legislation term",
         [&](std::vector<uint8_t>& b) { put<float>(b, houseField(2, legislation), std::nanf("")); }},
        {"house legislation term beyond every relations level", "house legislation term",
         [&](std::vector<uint8_t>& b) { put<float>(b, houseField(5, legislation), -0.5f); }},
        {"house court term 1", "house court term",
         [&](std::vector<uint8_t>& b) { put<float>(b, houseField(4, court), 1.0f); }},
        {"house court term a fill of 0x41", "house court term",
         [&](std::vector<uint8_t>& b) { std::memset(b.data() + houseField(1, court), 0x41, 4); }},
        {"a person's Loyalty the bits of FLT_MAX", "person attributes",
         [&](std::vector<uint8_t>& b) {
             put<int32_t>(b, personField(person, offsetof(CPersonnel, baseLoyalty)), bits(FLT_MAX));
         }},
        {"a person's Competence the bits of 1e9f", "person attributes",
         [&](std::vector<uint8_t>& b) {
             put<int32_t>(b, personField(person, offsetof(CPersonnel, competence)), bits(1.0e9f));
         }},
    };
    const uint64_t before = saveTestGameHash();
    for (const CEdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.forge(bytes);
        ASSERT_NE(bytes, good);
        logResetRun();
        EXPECT_EQ(GAMELOAD_BAD_VALUE, loadBytes(saveTestResealed(bytes)));
        EXPECT_TRUE(logged("[gameLoad] \"test\" refused")) << "no refusal logged";
        EXPECT_TRUE(logged(c.reason)) << "the refusal does not name \"" << c.reason << "\"";
        EXPECT_EQ(before, saveTestGameHash()) << "the running game changed";
    }
}

TEST_F(CourtSaveEdgesTest, EdgeFilesTheLoadAcceptsPlayOnAndTheirOwnSavesLoadAgain)
{
    const size_t speed = offsetof(CStoryline, speed), progress = offsetof(CStoryline, progress);
    const size_t person = member();
    ASSERT_NE(person, 0u);
    const float termMax = (RELATIONS_UNION - RELATIONS_HOSTILE) * LEGISLATION_PER_RELATIONS;
    const auto attribute = [&](size_t h, int32_t n) {
        return houseField(h, offsetof(CHouse, attributes) + 4 * static_cast<size_t>(n));
    };
    const std::vector<CEdgeFile> cases = {
        {"every storyline at the largest progress and speed",
         [&](std::vector<uint8_t>& b) {
             for (size_t i = 0; i < storylines.size(); ++i) {
                 put<float>(b, storylineField(i, progress), STORYLINE_PROGRESS_MAX);
                 put<float>(b, storylineField(i, speed), STORYLINE_SPEED);
             }
         }},
        {"a storyline just below the largest progress",
         [&](std::vector<uint8_t>& b) {
             put<float>(b, storylineField(2, progress), std::nextafter(STORYLINE_PROGRESS_MAX, 0.0f));
             put<float>(b, storylineField(2, speed), STORYLINE_SPEED);
         }},
        {"house legislation terms at their bound",
         [&](std::vector<uint8_t>& b) {
             put<float>(b, houseField(2, offsetof(CHouse, legislationTerm)), termMax);
             put<float>(b, houseField(3, offsetof(CHouse, legislationTerm)), -termMax);
         }},
        {"Authority and Monarchism and their parts INT32_MAX",
         [&](std::vector<uint8_t>& b) {
             for (size_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
                 for (int32_t n = HOUSEATTR_AUTHORITY_BASE; n <= HOUSEATTR_MONARCHISM; ++n)
                     put<int32_t>(b, attribute(h, n), INT32_MAX);
         }},
        {"Authority, Monarchism, estates and wealth INT32_MIN",
         [&](std::vector<uint8_t>& b) {
             for (size_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
                 for (int32_t n = HOUSEATTR_AUTHORITY_BASE; n <= HOUSEATTR_MONARCHISM; ++n)
                     put<int32_t>(b, attribute(h, n), INT32_MIN);
                 put<int32_t>(b, houseField(h, offsetof(CHouse, estateLevel)), INT32_MIN);
                 put<int32_t>(b, houseField(h, offsetof(CHouse, wealth)), INT32_MIN);
             }
         }},
        {"Authority bases, estates and court influence a fill of 0x41",
         [&](std::vector<uint8_t>& b) {
             for (size_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
                 std::memset(b.data() + attribute(h, HOUSEATTR_AUTHORITY_BASE), 0x41, 4);
                 std::memset(b.data() + attribute(h, HOUSEATTR_AUTHORITY_STABILITY), 0x41, 4);
                 std::memset(b.data() + houseField(h, offsetof(CHouse, estateLevel)), 0x41, 4);
                 std::memset(b.data() + houseField(h, offsetof(CHouse, courtInfluence)), 0x41, 4);
             }
         }},
        {"a member's Authority and Monarchism the bits of FLT_MAX",
         [&](std::vector<uint8_t>& b) {
             for (size_t field : {offsetof(CPersonnel, baseAuthority), offsetof(CPersonnel, authority),
                                  offsetof(CPersonnel, baseMonarchism), offsetof(CPersonnel, monarchism)})
                 put<int32_t>(b, personField(person, field), bits(FLT_MAX));
         }},
    };
    for (const CEdgeFile& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.forge(bytes);
        ASSERT_NE(bytes, good);
        ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(bytes)));
        for (int32_t t = 0; t < EDGE_TURNS_AFTER; ++t) {
            endTurn();
            ASSERT_EQ(gameStateCheck(), "") << "after turn " << t + 1;
        }
        for (const CStoryline& s : storylines) EXPECT_LE(s.progress, STORYLINE_PROGRESS_MAX);
        const std::vector<uint8_t> own = saveBytes();
        EXPECT_EQ(GAMELOAD_OK, loadBytes(own)) << "the game's own save is refused";
    }
    // At the largest progress the turn leaves a storyline where it is.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(good));
    storylines[3].progress = STORYLINE_PROGRESS_MAX;
    storylines[3].speed = STORYLINE_SPEED;
    storylineProgressTurn();
    EXPECT_EQ(storylines[3].progress, STORYLINE_PROGRESS_MAX);
}
