// savefloats_test.cpp: hostile saves that forge the floats of the game record, the owners
// and the planets: a played game's file with a float replaced by what no game holds (not a
// number, an infinity, the largest floats, a value far outside the field's range, a fill of
// 0xfe bytes) and its integrity trailer made again over the forgery. Every such file is
// refused with the failing check named, and the running game stays as it was; a value at
// the edge of its range is accepted, plays on and saves into a file that loads again.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "game/flow/state_check.h"
#include "game/model/rules.h"
#include "tests/model/save_test_support.h"

namespace {

/** Turns played on after a load that is accepted. */
constexpr int32_t SAVEFLOATS_TURNS_AFTER = 3;

/** A float of a block: the block, where its record starts in the block (after a count),
 *  the record's size, which record and the field's offset in it. */
struct CSavedFloat {
    const char* name;    ///< as the case names it
    const char* block;   ///< the block of the save file
    size_t head;         ///< bytes before the block's records (a count)
    size_t size;         ///< bytes of one record
    size_t index;        ///< the record
    size_t field;        ///< the offset of the float in the record
    const char* reason;  ///< what the refusal names
    bool belowBillion;   ///< -1e9 lies outside the field's range too
};

/** A float of the game record. */
CSavedFloat gameFloat(const char* name, size_t field, const char* reason, bool belowBillion = true)
{
    return {name, "game", 0, sizeof(CGame), 0, field, reason, belowBillion};
}
/** A float of an owner. */
CSavedFloat ownerFloat(const char* name, size_t owner, size_t field, const char* reason)
{
    return {name, "owners", 4, sizeof(COwner), owner, field, reason, true};
}
/** A float of a planet. */
CSavedFloat planetFloat(const char* name, size_t planet, size_t field, const char* reason)
{
    return {name, "planets", 4, sizeof(CPlanet), planet, field, reason, true};
}

/** The bits of a float filled with 0xfe bytes (-1.69e38). */
float feFill()
{
    const uint32_t bits = 0xfefefefeu;
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

class SaveFloatsTest : public SaveTest {
protected:
    /** A played game of 400 planets, its file without the trailer. */
    void SetUp() override
    {
        SaveTest::SetUp();
        playGame(41, 3);
        ASSERT_EQ(PLANET_NUM, 400);
        ASSERT_EQ(gameStateCheck(), "");
        good = saveTestWithoutTrailer(saveBytes());
        goodHash = saveTestGameHash();
    }
    /** Where the float lies in the file. */
    size_t at(const CSavedFloat& f) const
    {
        const CSaveTestBlock b = saveTestBlock(good, f.block);
        const size_t where = b.start + f.head + f.size * f.index + f.field;
        EXPECT_LE(where + sizeof(float), b.end) << f.block;
        return where;
    }
    /** The file with the float set to v and sealed again. */
    std::vector<uint8_t> forged(const CSavedFloat& f, float v) const
    {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + at(f), &v, sizeof v);
        return saveTestResealed(bytes);
    }

    std::vector<uint8_t> good;
    uint64_t goodHash = 0;
};

}  // namespace

TEST_F(SaveFloatsTest, StoredInfrastructureFilledWithFeBytesIsRefusedAndTheGameKept)
{
    // The fill on three planets, among them the first and the last.
    std::vector<uint8_t> bytes = good;
    for (size_t planet : {1u, 18u, 399u}) {
        const CSavedFloat f = planetFloat("stored infrastructure", planet, offsetof(CPlanet, storedInfrastructure), "");
        const float fill = feFill();
        std::memcpy(bytes.data() + at(f), &fill, sizeof fill);
    }
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(good)));
    logResetRun();
    EXPECT_EQ(GAMELOAD_BAD_VALUE, loadBytes(saveTestResealed(bytes)));
    EXPECT_TRUE(logged("[gameLoad] \"test\" refused"));
    EXPECT_TRUE(logged("planet numbers: planet 1 stored infrastructure"));
    EXPECT_EQ(goodHash, saveTestGameHash()) << "the running game changed";
    // The game kept plays on.
    endTurn();
    EXPECT_EQ(gameStateCheck(), "");
}

TEST_F(SaveFloatsTest, FloatsNoGameHoldsAreRefusedWithTheirCheckNamed)
{
    const size_t race = OWNER_MAJOR_FIRST;
    const size_t capital = static_cast<size_t>(game.capitalPlanet);
    const std::vector<CSavedFloat> floats = {
        gameFloat("relative difficulty", offsetof(CGame, relativeDifficulty), "game numbers: relative difficulty"),
        gameFloat("score multiplier", offsetof(CGame, scoreMultiplier), "game numbers: score multiplier"),
        gameFloat("focus points", offsetof(CGame, focusPoints), "game numbers: focus points"),
        gameFloat("research from the planets", offsetof(CGame, planetPoints), "game numbers: research from planets"),
        gameFloat("court value", offsetof(CGame, courtValue), "game numbers: court value"),
        gameFloat("Justice's efficiency", offsetof(CGame, departments) + sizeof(CDepartment) * 5,
                  "ministry 5 efficiency"),
        gameFloat("legislation", offsetof(CGame, legislation), "game numbers: legislation"),
        gameFloat("legislation from houses", offsetof(CGame, legislationFromHouses), "legislation from houses"),
        gameFloat("average loyalty", offsetof(CGame, avgLoyalty), "game numbers: average loyalty"),
        gameFloat("corruption", offsetof(CGame, corruptionPercent), "economy numbers: corruption"),
        gameFloat("corruption from governors", offsetof(CGame, corruptionFromGovernors), "corruption from governors"),
        gameFloat("corruption from events", offsetof(CGame, corruptionFromEvents), "corruption from events"),
        gameFloat("bureaucracy from officials", offsetof(CGame, bureaucracyFromOfficials),
                  "bureaucracy from officials"),
        gameFloat("the planets' rebel support", offsetof(CGame, planetsRebelSupport), "planets' rebel support"),
        gameFloat("rebel points from events", offsetof(CGame, turnCounters.rebelEventsThisTurn),
                  "rebel points from events", false),
        ownerFloat("growth factor", race, offsetof(COwner, growthFactor), "owner numbers: owner 16 growth factor"),
        ownerFloat("cultural power", OWNER_EMPIRE, offsetof(COwner, culturalPower), "owner 1 cultural power"),
        planetFloat("development level", capital, offsetof(CPlanet, developmentLevel), "development level"),
        planetFloat("a culture share", 7, offsetof(CPlanet, cultureShares) + 4 * 3, "planet 7 culture share 4"),
        planetFloat("planet 0's stored infrastructure", 0, offsetof(CPlanet, storedInfrastructure), "planet 0 stored"),
    };
    struct {
        const char* what;
        float value;
    } const patterns[] = {
        {"infinity", INFINITY},  {"minus infinity", -INFINITY}, {"NaN", std::nanf("")},
        {"FLT_MAX", FLT_MAX},    {"-FLT_MAX", -FLT_MAX},        {"1e38", 1.0e38f},
        {"0xfe fill", feFill()},
    };
    for (const CSavedFloat& f : floats) {
        std::vector<std::pair<std::string, float>> values;
        for (const auto& p : patterns) values.emplace_back(p.what, p.value);
        if (f.belowBillion) values.emplace_back("-1e9", -1.0e9f);
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(f.name) + " " + v.first);
            logResetRun();
            EXPECT_EQ(GAMELOAD_BAD_VALUE, loadBytes(forged(f, v.second)));
            EXPECT_TRUE(logged("[gameLoad] \"test\" refused")) << "no refusal logged";
            EXPECT_TRUE(logged(f.reason)) << "the refusal does not name \"" << f.reason << "\"";
            EXPECT_EQ(goodHash, saveTestGameHash()) << "the running game changed";
        }
    }
}

TEST_F(SaveFloatsTest, ValuesAtTheEdgeOfTheirRangePlayOnAndSaveIntoAFileThatLoads)
{
    const size_t race = OWNER_MAJOR_FIRST;
    const size_t capital = static_cast<size_t>(game.capitalPlanet);
    // The edges the rules give (the infrastructure cap, a whole share, the best development)
    // and the bounds far beyond any game of the unclamped stocks.
    struct {
        CSavedFloat f;
        float value;
    } const edges[] = {
        {planetFloat("stored infrastructure", capital, offsetof(CPlanet, storedInfrastructure), ""), 1000.0f},
        {planetFloat("development level", capital, offsetof(CPlanet, developmentLevel), ""), 5.0f},
        {planetFloat("a culture share", capital, offsetof(CPlanet, cultureShares), ""), 1.0f},
        {gameFloat("focus points", offsetof(CGame, focusPoints), ""), 1.0e7f},
        {gameFloat("focus points", offsetof(CGame, focusPoints), ""), -1.0e7f},
        {gameFloat("legislation", offsetof(CGame, legislation), ""), 1.0e7f},
        {gameFloat("legislation", offsetof(CGame, legislation), ""), -1.0e7f},
        {gameFloat("corruption from events", offsetof(CGame, corruptionFromEvents), ""), 1.0e7f},
        {gameFloat("corruption from events", offsetof(CGame, corruptionFromEvents), ""), -1.0e7f},
        {gameFloat("score multiplier", offsetof(CGame, scoreMultiplier), ""), 1000.0f},
        {ownerFloat("growth factor", OWNER_EMPIRE, offsetof(COwner, growthFactor), ""), 100.0f},
        {ownerFloat("cultural power", race, offsetof(COwner, culturalPower), ""), 1.0e6f},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(std::string(e.f.name) + " " + std::to_string(e.value));
        ASSERT_EQ(GAMELOAD_OK, loadBytes(forged(e.f, e.value)));
        for (int32_t t = 0; t < SAVEFLOATS_TURNS_AFTER; ++t) {
            endTurn();
            ASSERT_EQ(gameStateCheck(), "") << "after turn " << t + 1;
        }
        std::vector<uint8_t> again;
        ASSERT_EQ(GAMESAVE_OK, gameSaveToMemory(again));
        EXPECT_EQ(GAMELOAD_OK, loadBytes(again));
    }

    // Legislation at its bound gains a point or so each turn and stays at the bound.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(forged(gameFloat("legislation", offsetof(CGame, legislation), ""), 1.0e7f)));
    endTurn();
    EXPECT_GT(game.legislationGain, 0.0f);
    EXPECT_EQ(game.legislation, 1.0e7f);
}

TEST(SaveFloatsStocks, AdditionsStopAtTheBound)
{
    struct {
        float v;
        double delta;
        float expected;
    } const cases[] = {
        {24.0f, 7.0, 31.0f},  // as the float sum
        {-3.5f, -8.0, -11.5f},
        {9999990.0f, 11.0, 1.0e7f},  // stops at the bound
        {-9999990.0f, -11.0, -1.0e7f},
        {1.0e7f, 1.0e300, 1.0e7f},
        {5.0f, static_cast<double>(std::nanf("")), 5.0f},  // a delta that is no number changes nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " + " + std::to_string(c.delta));
        EXPECT_EQ(floatAddSat(c.v, c.delta, 1.0e7f), c.expected);
    }
}
