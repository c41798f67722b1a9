// records_test.cpp: the byte images the record initialisers leave behind, checked
// byte by byte against the documented defaults, and the derived diplomacy fields.
#include "game/flow/gamestate.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

/** An expected byte image: every byte starts at fill; put* write little-endian values. */
struct CImage {
    std::vector<uint8_t> bytes;
    /** An image of size bytes, each fill. */
    CImage(size_t size, uint8_t fill) : bytes(size, fill) {}
    /** Writes a byte. */
    void put8(size_t at, uint8_t v) { bytes.at(at) = v; }
    /** Writes a little-endian int16. */
    void put16(size_t at, int16_t v)
    {
        for (int i = 0; i < 2; i++) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * i));
    }
    /** Writes a little-endian int32. */
    void put32(size_t at, int32_t v)
    {
        for (int i = 0; i < 4; i++) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    /** Writes a float's bytes. */
    void putF(size_t at, float f)
    {
        int32_t v;
        std::memcpy(&v, &f, 4);
        put32(at, v);
    }
    /** Zeroes the bytes [from, to). */
    void zero(size_t from, size_t to)
    {
        for (size_t i = from; i < to; i++) bytes.at(i) = 0;
    }
};

/** Compares a record with an image and reports the first differing offsets. */
template <typename T> void expectImage(const T& record, const CImage& expected)
{
    ASSERT_EQ(sizeof(T), expected.bytes.size());
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&record);
    int reported = 0;
    for (size_t i = 0; i < sizeof(T) && reported < 10; i++) {
        if (p[i] != expected.bytes[i]) {
            ADD_FAILURE() << "byte " << i << " is " << int(p[i]) << ", expected " << int(expected.bytes[i]);
            reported++;
        }
    }
}

constexpr uint8_t GARBAGE = 0xAB;

/** The CGame reset values on top of an image whose set-up bytes are already set. */
void putGameResetValues(CImage& img)
{
    img.put8(32, 1);
    img.put32(48, 2);
    img.put32(72, 1);
    for (int i = 0; i < 100; i++) img.put16(336 + 3 * i, 1);
    img.put32(656, 80);
    img.putF(664, 9.0f);
    img.put32(668, 120);
    img.put32(740, 2);
    img.put32(752, -999);
    img.put32(780, -999);
    img.putF(812, 15.0f);
    for (int d = 1; d <= 6; d++) {
        const size_t at = 864 + 48 * (d - 1);
        img.putF(at, 16.0f);
        img.put32(at + 4, 1);
        img.put32(at + 8, 0);
        img.put32(at + 12, 50);
        for (int k = 0; k < 7; k++) img.put32(at + 20 + 4 * k, 10);
    }
    img.put8(1188, 3);
    img.put8(1189, 4);
    img.put8(1190, 1);
    img.putF(4596, 3.0f);
    img.put32(6404, 1);
    img.put32(6656, 200);
    img.put32(6668, 90);
    img.put32(6680, 50);
    img.put32(6692, 20);
    img.put32(6700, 10);
}

class RecordsTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};  // logs go to a throw-away folder
    /** Each test starts and ends with a clean game state. */
    void SetUp() override { gameStateResetAll(); }
    void TearDown() override { gameStateResetAll(); }
};

}  // namespace

TEST_F(RecordsTest, GameInitDefaultsGivesTheDocumentedImage)
{
    CImage img(sizeof(CGame), 0);
    putGameResetValues(img);
    img.put32(36, 4);    // difficulty
    img.putF(40, 1.0f);  // relative difficulty
    img.putF(84, 1.0f);  // score multiplier
    img.put32(92, 2);    // empire age
    img.put32(96, 2);
    img.put32(100, 1);
    expectImage(game, img);
}

TEST_F(RecordsTest, GameResetKeepsSetupFieldsAndRewritesTheRest)
{
    std::memset(&game, GARBAGE, sizeof(game));
    gameReset();
    CImage img(sizeof(CGame), 0);
    // Set-up fields stay as they were.
    for (size_t i = 0; i < 20; i++) img.put8(i, GARBAGE);    // build version, seed
    for (size_t i = 36; i < 44; i++) img.put8(i, GARBAGE);   // difficulty, relative difficulty
    for (size_t i = 84; i < 321; i++) img.put8(i, GARBAGE);  // multiplier .. dynasty, Empress flag
    for (int d = 1; d <= 6; d++)
        for (size_t i = 0; i < 4; i++) img.put8(864 + 48 * (d - 1) + 16 + i, GARBAGE);  // not reset
    putGameResetValues(img);
    expectImage(game, img);
}

TEST_F(RecordsTest, RulesStartWithTheirInitialValues)
{
    CImage img(sizeof(CRules), 0);
    img.put32(0, 2);
    const uint8_t core[8] = {0, 1, 1, 1, 1, 0, 1, 0};
    for (int i = 0; i < 8; i++) img.put8(4 + i, core[i]);
    img.put32(104, 12);
    img.put32(116, 15);
    expectImage(rules, img);
}

/** The reset values of COwner on an image. */
static void putOwnerResetValues(CImage& img)
{
    for (size_t i = 1088; i < 1106; i++) img.put8(i, 0);
    img.put8(1107, 0);
    img.put8(1108, 1);
    img.put8(1109, 0);
    img.zero(1112, 1212);
    img.putF(1092, 1.0f);
    img.putF(1156, 1.0f);
    img.put32(1172, 100);
    img.zero(1308, 4432);
    const int ostat[][2] = {{1, 30}, {2, 300}, {3, 25}, {4, 100}, {8, 25}, {9, 50}, {10, 30}, {12, 6}, {13, 6}};
    for (const auto& e : ostat) img.put32(2364 + 4 * e[0], e[1]);
    img.put32(3388 + 4, 1);
    img.put32(3388 + 8, 1);
    img.zero(4448, 4457);
    img.zero(4460, 4475);
    img.zero(4476, 4573);
    img.put32(4464, 1);
    img.put32(4468, -99);
    img.put16(4472, 3);
    img.putF(4524, 1.0f);
    const int military[5] = {-3, 100, 50, 100, 10};
    for (int i = 0; i < 5; i++) img.put32(4528 + 4 * i, military[i]);
    img.putF(4556, 3.0f);
    img.putF(4560, 3.0f);
    img.putF(4564, 5.0f);
    img.putF(4568, 5.0f);
    img.zero(4576, 4601);
    img.put8(4600, 30);
    img.zero(4604, 6652);
    img.put32(5992, 100);
    img.put32(5996, 50);
    img.put32(6000, 300);
    img.put32(6004, 100);
    img.putF(6008, 10.0f);
}

TEST_F(RecordsTest, OwnerResetWritesItsFieldsAndKeepsTheRest)
{
    COwner o;
    std::memset(&o, GARBAGE, sizeof(o));
    ownerReset(o);
    CImage img(sizeof(COwner), GARBAGE);
    putOwnerResetValues(img);
    expectImage(o, img);

    // At program start every owner is reset on zeroed storage.
    CImage fromZero(sizeof(COwner), 0);
    putOwnerResetValues(fromZero);
    for (int id = 0; id < OWNER_SLOTS; id++) expectImage(owners[id], fromZero);
}

TEST_F(RecordsTest, PlanetResetWritesItsFieldsAndKeepsPositionAndLoyalty)
{
    CPlanet p;
    std::memset(&p, GARBAGE, sizeof(p));
    planetReset(p, 777);
    CImage img(sizeof(CPlanet), 0);
    const size_t kept[][2] = {{2, 12}, {54, 62}, {161, 164}, {1273, 1276}, {1564, 1576}, {1582, 1584}};
    for (const auto& range : kept)
        for (size_t i = range[0]; i < range[1]; i++) img.put8(i, GARBAGE);
    img.put16(0, 777);
    const char* name = "NoName";
    for (size_t i = 0; name[i]; i++) img.put8(64 + i, static_cast<uint8_t>(name[i]));
    img.put32(140, 10);
    img.put32(144, 9);
    img.put32(148, 100);
    img.put8(1292, 5);
    img.putF(1312, 0.1f);
    img.put32(1576, -99);
    img.put32(1584, 10);
    img.put32(1588, 100);
    img.put32(1592, 10);
    expectImage(p, img);
}

TEST_F(RecordsTest, ProgramStartClearsPlanetsRacesAndPlanetOwners)
{
    const CPlanet zeroPlanet{};
    const CPlanetOwner zeroPlanetOwner{};
    const CPop zeroPop{};
    EXPECT_EQ(0, std::memcmp(&planets[1023], &zeroPlanet, sizeof(CPlanet)));
    EXPECT_EQ(0, std::memcmp(&planetOwners[1023][30], &zeroPlanetOwner, sizeof(CPlanetOwner)));
    EXPECT_EQ(0, std::memcmp(&pops[31], &zeroPop, sizeof(CPop)));
    EXPECT_EQ(31, ownerCount);
    EXPECT_EQ(0, PLANET_NUM);
    EXPECT_EQ(0, lastPlanet);
    EXPECT_EQ(3, galaxySize);
    EXPECT_EQ(2, gameSpeed);
    EXPECT_EQ(1, eSR);
    EXPECT_EQ(3, cMaR);
    EXPECT_EQ(4, cMiR);
}

TEST_F(RecordsTest, DiplomacyMatrixInitSetsOnlyTheOffensiveDifference)
{
    CImage img(sizeof(CDiplomacy), 0);
    img.put32(32, 300);
    diplomacy[4][7].war = 1;
    diplomacyMatrixInit();
    expectImage(diplomacy[0][0], img);
    expectImage(diplomacy[4][7], img);
    expectImage(diplomacy[30][30], img);
}

TEST_F(RecordsTest, DiplomacyDerivedFieldsFollowTheThreatRule)
{
    struct Case {
        int32_t tension, anger, base, bonus, borderTension;
        uint8_t war, truce;
        int32_t threat;
        uint8_t hostile;
    };
    const Case cases[] = {
        {100, 0, 20, 0, 1, 1, 0, 79, 1},     // positive relations lower a positive threat (0.2f is
                                             // a hair above 0.2: 79.99999970 truncates to 79)
        {-100, 0, 20, 0, 0, 1, 0, -120, 0},  // and push a negative one further down
        {100, 0, 50, 0, 0, 0, 0, 50, 0},     // an exact factor
        {50, 10, -10, -40, 1, 1, 1, 90, 0},  // a truce stops hostility
        {7, 0, 33, 0, 1, 0, 0, 4, 0},        // 7 - 2.31 truncated toward zero; no war
        {-7, 0, 33, 0, 0, 0, 0, -9, 0},      // -7 - 2.31 truncated toward zero
        {2147483647, 2147483647, 100, 100, 0, 0, 0, -2147483647 - 1, 0},  // no overflow
    };
    for (const Case& c : cases) {
        CDiplomacy d{};
        d.tension = c.tension;
        d.recentAnger = c.anger;
        d.baseRelations = c.base;
        d.relationsBonusFromEvents = c.bonus;
        d.borderTension = c.borderTension;
        d.war = c.war;
        d.truce = c.truce;
        diplomacyRecomputeDerived(d);
        EXPECT_EQ(c.threat, d.threat) << c.tension << " " << c.base;
        EXPECT_EQ(c.hostile, d.hostile) << c.tension << " " << c.base;
    }
}

TEST_F(RecordsTest, ByteTriplesReadAndWriteUnaligned)
{
    // A glorious-achievement slot: points, achieved, listed; a new game's slot holds the
    // int16 1 and the byte 0 (one point, not achieved, not listed).
    CVictorySlot& achievement = game.victorySlots[5];
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&game) + 336 + 15;
    achievement.setPoints(3);
    achievement.setAchieved(1);
    achievement.setListed(7);
    EXPECT_EQ(3, raw[0]);
    EXPECT_EQ(1, raw[1]);
    EXPECT_EQ(7, raw[2]);
    achievement.reset();
    EXPECT_EQ(1, raw[0]);
    EXPECT_EQ(0, raw[1]);
    EXPECT_EQ(0, raw[2]);
    EXPECT_EQ(1, achievement.points());
    EXPECT_EQ(0, achievement.achieved());
    EXPECT_EQ(0, achievement.listed());

    // A construction slot: wanted flag, then the built word (built flag, start flag).
    CPlanet& p = planets[3];
    CConstructionSlot& fortress = p.construction[CONSTRUCTION_FORTRESS];
    const uint8_t* slot = reinterpret_cast<const uint8_t*>(&p) + 1340 + 3 * CONSTRUCTION_FORTRESS;
    fortress.setWanted(1);
    EXPECT_EQ(1, slot[0]);
    EXPECT_FALSE(fortress.stands()) << "an order stands only once the end of turn builds it";
    EXPECT_FALSE(planetConstructionStands(p, CONSTRUCTION_FORTRESS));
    EXPECT_TRUE(planetConstructionWanted(p, CONSTRUCTION_FORTRESS));
    fortress.setBuilt(1);
    EXPECT_EQ(1, slot[1]);
    EXPECT_TRUE(fortress.stands());
    fortress.clear();
    fortress.setStartFlag(1);
    EXPECT_EQ(0, slot[0]);
    EXPECT_EQ(0, slot[1]);
    EXPECT_EQ(1, slot[2]);
    EXPECT_EQ(0, fortress.built());
    EXPECT_TRUE(planetConstructionStands(p, CONSTRUCTION_FORTRESS)) << "the start flag alone stands";
    EXPECT_FALSE(planetConstructionWanted(p, CONSTRUCTION_FORTRESS));
    fortress.clear();
    EXPECT_EQ(0, slot[2]);
    EXPECT_FALSE(fortress.stands());
    // Slots out of range are neither wanted nor standing.
    for (int32_t bad : {-1, CONSTRUCTION_SLOTS}) {
        EXPECT_FALSE(planetConstructionWanted(p, bad)) << bad;
        EXPECT_FALSE(planetConstructionStands(p, bad)) << bad;
    }
}

TEST_F(RecordsTest, StabilityAndCentralizationAreSumsOfTheirTerms)
{
    for (int i = 0; i < 8; i++) game.stabilityTerms[i] = i + 1;
    EXPECT_EQ(36, gameStability());
    EXPECT_EQ(1, gameCentralization());
    game.centralizationCounters[4] = INT32_MAX;
    EXPECT_EQ(INT32_MAX, gameCentralization());
}

TEST_F(RecordsTest, GameStateResetAllUndoesEveryChange)
{
    game.turn = 50;
    rules.extraRules[EXTRARULE_REBELS_EVERYWHERE] = 1;
    owners[3].planetCount = 9;
    planets[10].owner = 1;
    planetOwners[10][1].groundForces = 5;
    pops[2].exists = 1;
    PLANET_NUM = 400;
    gameStateResetAll();
    EXPECT_EQ(0, game.turn);
    EXPECT_EQ(0, rules.extraRules[EXTRARULE_REBELS_EVERYWHERE]);
    EXPECT_EQ(0, owners[3].planetCount);
    EXPECT_EQ(0, planets[10].owner);
    EXPECT_EQ(0, planetOwners[10][1].groundForces);
    EXPECT_EQ(0, pops[2].exists);
    EXPECT_EQ(0, PLANET_NUM);
}
