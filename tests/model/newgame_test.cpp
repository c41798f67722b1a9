// newgame_test.cpp: new games of every mode and size keep their invariants; the same
// seed gives the same planets and owners byte for byte (with the shuffle source's test
// seed, which every test program sets); bad set-ups are refused before any reset; the
// data files load with range checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "game/flow/planetsetup.h"
#include "game/model/app_values.h"
#include "game/model/modifiers.h"
#include "tests/model/turn_test_support.h"

namespace {

// The fixture adds nothing to TurnTest; the name only groups the tests. They share one pattern:
// startAgain clears the previous game, newGameWith sets seed, size, mode, age and difficulty and
// builds a game, and the checks then read the global planets, owners, houses and game. Set-up
// values that a test changes by hand are put in place before newGameWith and restored right after
// it, since they outlive the test.
class NewGameTest : public TurnTest {};

/** Invariants of the opening map beyond the general ones. */
void expectOpeningMap(int32_t mode, int32_t age)
{
    // The check returns a description of what is broken, so an empty string means that everything
    // holds and a failure prints its cause.
    const std::string broken = turnCheckInvariants();
    EXPECT_EQ(broken, "");
    EXPECT_EQ(game.capitalPlanet, 1);
    EXPECT_EQ(planets[1].owner, OWNER_EMPIRE);
    EXPECT_TRUE(planets[1].coreWorld && planets[1].megalopolis);
    EXPECT_STREQ(planets[1].name, "Terra");
    EXPECT_EQ(game.newGameRunning, 0);
    // newGame plays one turn at its end, so this is the count after that turn.
    EXPECT_EQ(game.turn, 1);

    // A homeworld (standing 10) for every owner that exists and holds planets.
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        // Mechatrons and Raiders may exist without a homeworld, so they are exempt.
        if (!owners[o].exists || o == OWNER_MECHATRONS || o == OWNER_RAIDERS) continue;
        bool home = false;
        for (int32_t i = 1; i <= lastPlanet; ++i)
            if (planets[i].owner == o && planets[i].status == PLANETSTATUS_HOMEWORLD) home = true;
        EXPECT_TRUE(home) << "owner " << o;
    }
    // Mode 3 is the one without Arachnids; in the other modes they must exist.
    EXPECT_EQ(owners[OWNER_ARACHNIDS].exists != 0, mode != 3);

    // The Empire's start planets.
    const int32_t want = age == EMPIREAGE_OLD ? 50 : 1;
    EXPECT_EQ(owners[OWNER_EMPIRE].planetCount, want);

    // Core worlds: those within two jumps of the capital, then up to the limit.
    int32_t cores = 0, near = 0, megas = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        // Special systems are left out of the counts, so core worlds and megalopolises are
        // compared over normal planets only.
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (p.coreWorld) {
            ++cores;
            EXPECT_EQ(p.owner, OWNER_EMPIRE) << "core world " << i;
        }
        // Counts the Empire's planets within two jumps whether or not they are core worlds, to
        // serve as an upper bound below.
        if (p.owner == OWNER_EMPIRE && planetOwners[i][OWNER_EMPIRE].HWDistance <= 2) ++near;
        if (p.megalopolis) ++megas;
    }
    // An old empire gets 50 / 2 = 25, unless the maximum is lower. A young one gets 1 / 2 = 0, so
    // the near planets alone set its bound.
    const int32_t limit = std::min(want / 2, SETUP_CORE_WORLDS_MAX);
    // The larger of the two is allowed because near planets become core worlds even when they
    // exceed the limit.
    EXPECT_LE(cores, std::max(limit, near));
    EXPECT_EQ(game.coreWorlds, cores);
    EXPECT_GE(megas, 1);
    EXPECT_LE(megas, 3);  // the capital and at most two placed ones

    // Rare resources: the stock plus the named systems' own.
    int32_t count[RARERESOURCE_COUNT] = {};
    // The range test protects the array index; values past the last resource are not counted here.
    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].rareResource < RARERESOURCE_COUNT) ++count[planets[i].rareResource];
    for (int32_t id = 1; id < RARERESOURCE_COUNT; ++id) {
        // Named systems bring their own resources on top of the stock: one each of 10, 16 and 17,
        // two each of 1 to 4. Resource 3 may thus appear up to its stock plus 2 times.
        const int32_t named = (id == 17 || id == 16 || id == 10) ? 1 : (id <= 4 ? 2 : 0);
        EXPECT_LE(count[id], setupRareResourceStock(id) + named) << "rare resource " << id;
        if (setupRareResourceStock(id) == 0 && named == 0) {
            EXPECT_EQ(count[id], 0) << id;
        }
    }
    // 255 must not be left on any planet once set-up has finished.
    for (int32_t i = 1; i <= lastPlanet; ++i) EXPECT_NE(planets[i].rareResource, 255);
}

TEST_F(NewGameTest, EveryModeAndSizeKeepsTheInvariants)
{
    struct Case {
        int32_t size, mode, age;
    };
    // A selection and not every combination: each size from 1 to 5, each mode from 1 to 4 and both
    // ages occur at least once.
    const Case cases[] = {{1, 1, EMPIREAGE_YOUNG}, {2, 2, EMPIREAGE_OLD}, {3, 3, EMPIREAGE_YOUNG},
                          {4, 4, EMPIREAGE_OLD},   {5, 1, EMPIREAGE_OLD}, {5, 3, EMPIREAGE_YOUNG}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " mode " << c.mode << " age " << c.age);
        startAgain();
        newGameWith(1234u + static_cast<uint32_t>(c.size), c.size, c.mode, c.age);
        // Size 1 gives 400 and size 5 gives 1000, which still fits the 1024 planet slots.
        EXPECT_EQ(PLANET_NUM, c.size * 150 + 250);
        expectOpeningMap(c.mode, c.age);
        EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], c.mode == 2 ? 30 : 10);
        EXPECT_EQ(game.modifierActive[MODIFIER_YOUNG_STARFARING_RACE] != 0, c.age == EMPIREAGE_YOUNG);
        // In mode 2 every major and minor race that exists starts at war with the Empire.
        if (c.mode == 2) {
            for (int32_t o = 16; o <= 30; ++o)
                if (owners[o].exists) {
                    EXPECT_TRUE(diplomacy[o][OWNER_EMPIRE].war) << o;
                }
        }
    }
}

TEST_F(NewGameTest, TheFirstTurnShowsWhatTheRulesHold)
{
    // The houses' derived values are those their update makes (a letter to one house
    // changes no other), and the average loyalty is the average of the planets' loyalty.
    for (const int32_t age : {EMPIREAGE_YOUNG, EMPIREAGE_OLD}) {
        SCOPED_TRACE(testing::Message() << "age " << age);
        startAgain();
        newGameWith(4321u, 2, 1, age);
        std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(houses),
                                    reinterpret_cast<const uint8_t*>(houses) + sizeof(houses));
        // Running the update once more must change nothing. If set-up left a derived value stale,
        // the update would correct it and the byte comparison would fail.
        houseUpdateAll();
        EXPECT_EQ(std::memcmp(before.data(), houses, sizeof(houses)), 0);
        double loyalty = 0.0;
        int32_t count = 0;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            // The same planets must be counted as in the game's average: normal systems owned by
            // the Empire.
            if (planets[i].systemKind != SYSTEMKIND_NORMAL || planets[i].owner != OWNER_EMPIRE) continue;
            loyalty += planets[i].loyalty;
            ++count;
        }
        // Stops the test before a division by zero.
        ASSERT_GT(count, 0);
        EXPECT_NEAR(game.avgLoyalty, loyalty / count, 0.01);
    }
}

TEST_F(NewGameTest, TheFirstTurnsRebelTotalIsTheOneItsTermsMake)
{
    // The court and the houses are made again after the set-up turn; the preparation's
    // total of the first turn is what the terms then standing make with their modifiers.
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        startAgain();
        newGameWith(seed, 1, 1, EMPIREAGE_OLD, 6);
        ASSERT_EQ(game.rebellionActive, 0);
        // The sums are made in 64 bits, so adding the terms and multiplying by the percentage
        // cannot overflow.
        const int64_t points = int64_t{game.rebelPrepOfficers} + game.rebelPrepCourt + game.rebelPrepNobles +
                               game.rebelPrepPlanets + game.rebelPrepStability + game.rebelPrepDifficulty;
        const int64_t m = int64_t{game.rebelPrepMinistryPercent} + game.rebelPrepHousesPercent;
        // The sign of the points decides how the percentage acts, so that a positive one raises
        // the total either way. With m = 20, 50 points become 120 * 50 / 100 = 60, and -50 points
        // become 80 * -50 / 100 = -40.
        const int64_t factor = points >= 0 ? 100 + m : 100 - m;
        EXPECT_EQ(static_cast<int64_t>(game.rebelPrepLastTotal), factor * points / 100);
    }
}

TEST_F(NewGameTest, SameSeedGivesTheSameGameByteForByte)
{
    newGameWith(777u, 4, 1);
    // The copy covers the whole array with unused slots and padding, so the comparison also
    // demands that set-up leaves no stale bytes there.
    std::vector<uint8_t> first(reinterpret_cast<const uint8_t*>(planets),
                               reinterpret_cast<const uint8_t*>(planets) + sizeof(planets));
    std::vector<uint8_t> firstOwners(reinterpret_cast<const uint8_t*>(owners),
                                     reinterpret_cast<const uint8_t*>(owners) + sizeof(owners));
    const int32_t seed = game.seed;
    startAgain();
    newGameWith(777u, 4, 1);
    EXPECT_EQ(game.seed, seed);
    EXPECT_EQ(std::memcmp(first.data(), planets, sizeof(planets)), 0);
    EXPECT_EQ(std::memcmp(firstOwners.data(), owners, sizeof(owners)), 0);
}

TEST_F(NewGameTest, ImpossibleGalaxyIsRefusedBeforeAnyReset)
{
    // A valid game is built first so that there is something the refused call could damage.
    newGameWith(5u, 1, 1);
    const int32_t seed = game.seed;
    const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(planets),
                                      reinterpret_cast<const uint8_t*>(planets) + sizeof(planets));
    galaxySize = -2;  // 250 - 300: no planet slots at all
    // Called directly, so the galaxy size just set is the one it sees. The refusal must come
    // before the seed and the planet count change: 400 is still that of size 1.
    newGame();
    EXPECT_TRUE(logged("gives no planets - ABORTED"));
    EXPECT_EQ(game.seed, seed);
    EXPECT_EQ(PLANET_NUM, 400);
    EXPECT_EQ(std::memcmp(before.data(), planets, sizeof(planets)), 0);
}

TEST_F(NewGameTest, OversizedGalaxyIsTrimmedToTheSlots)
{
    // The formula itself does not trim, 6 * 150 + 250 = 1150; newGame cuts the number down to the
    // slots and goes on.
    EXPECT_EQ(newgamePlanetCountFor(6), 1150);
    newGameWith(9u, 6, 1);
    EXPECT_TRUE(logged("[newgame] Number of planets exceeded 1150/1024. Trimmed."));
    EXPECT_EQ(PLANET_NUM, PLANET_HARD_NUM);
    EXPECT_EQ(turnCheckInvariants(), "");
}

TEST_F(NewGameTest, OwnersAndRacesLoadWithRangeChecks)
{
    // Owner 1 mixes values too high and too low with good ones, while owner 2 has a negative race.
    // Colours are pulled to the nearest limit, so 300 becomes 255 and -5 becomes 0, but a bad race
    // or planet type is dropped and the reset value stays.
    folders->writeFile("own/owner.ini", "[1]\nname=Testers\ntype=21\nrace=99\nhomeplanettype=42\nhomeplanet=Home\n"
                                        "r=300\ng=-5\nb=7\ndescription=Lore\n[2]\ntype=2\nrace=-3\n");
    gameStateResetAll();
    // Resetting every owner first makes sure that the zeros checked below come from the loader
    // keeping them.
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) ownerReset(owners[o]);
    newgameLoadOwners("own/owner.ini", true);
    EXPECT_STREQ(owners[1].name, "Testers");
    // 99 is out of range: 0 is kept, which means the owner's own id.
    EXPECT_EQ(owners[1].race, 0);
    EXPECT_EQ(ownerRaceOf(1), 1);
    EXPECT_EQ(ownerDescriptions[1].homeworldType, 0);
    // The homeworld's name goes into the slot after the five description texts.
    EXPECT_EQ(ownerDescriptions[1].texts[5], "Home");
    EXPECT_EQ(owners[1].colour[0][0], 255);
    EXPECT_EQ(owners[1].colour[0][1], 0);
    EXPECT_TRUE(owners[1].civilized && owners[1].majorRace);
    EXPECT_EQ(owners[1].maxInfrastructureLevel, 1);
    EXPECT_EQ(owners[2].race, 0);  // negative: logged, 0 kept
    EXPECT_EQ(ownerRaceOf(2), 2);
    EXPECT_TRUE(owners[2].civilized);
    // Type 2 makes an owner civilized but leaves this flag 0; other rules, such as the opening
    // trade agreements, ask for both.
    EXPECT_EQ(owners[2].civilizedFlag, 0);
    EXPECT_TRUE(logged("newGame() invalid race id (-3)! owner:2"));
    EXPECT_TRUE(logged("invalid home planet type (42)"));
}

TEST_F(NewGameTest, ShippedDataDescribesEveryOwnerAndRace)
{
    newGameWith(31u, 1, 1);
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        EXPECT_NE(owners[o].name[0], '\0') << o;
        EXPECT_NE(owners[o].crest[0], '\0') << o;
        for (int32_t k = 0; k < 5; ++k) EXPECT_FALSE(ownerDescriptions[o].texts[k].empty()) << o << " text " << k;
        // Crest and portrait hold file paths, so a name in the data without its picture fails
        // here.
        EXPECT_TRUE(folders->exists(owners[o].crest)) << owners[o].crest;
        EXPECT_TRUE(folders->exists(owners[o].portrait)) << owners[o].portrait;
    }
    for (int32_t o = OWNER_MAJOR_FIRST; o <= OWNER_MAJOR_LAST; ++o) EXPECT_TRUE(owners[o].majorRace) << o;
    for (int32_t o = OWNER_MINOR_FIRST; o <= OWNER_MINOR_LAST; ++o) EXPECT_TRUE(owners[o].minorRace) << o;
    for (int32_t r = 0; r < POP_SLOTS; ++r) EXPECT_TRUE(pops[r].exists) << r;
    EXPECT_STREQ(pops[16].namePlural, "Natives");
    EXPECT_EQ(pops[17].classFlags[3], 1);
}

TEST_F(NewGameTest, GreetingAndDifficultyFactors)
{
    game.rulerIsEmpress = 1;
    // Set before the new game starts, so both ruler and extra difficulty have to survive its
    // reset.
    game.extraDifficulty = 3;
    const float saved = difficultyFactor[9];
    difficultyFactor[9] = 1.5f;
    newGameWith(3u, 1, 1, EMPIREAGE_YOUNG, 9);
    // The table is global, so the old factor is put back before the checks.
    difficultyFactor[9] = saved;
    // The expected 6.0 equals 1.5 * (1 + 3), the changed factor of difficulty 9 with the extra
    // difficulty of 3.
    EXPECT_FLOAT_EQ(game.relativeDifficulty, 6.0f);
    bool greeted = false;
    for (const Report& r : turnReports())
        if (r.title == "Hail the new Empress!" && r.picture == 4) greeted = true;
    EXPECT_TRUE(greeted);
}

TEST_F(NewGameTest, TheVerboseLogNamesTheStorylineSpeedOnlyWhenOn)
{
    const char* line = "[newgame] Gamerules.storylinespeed=7.000000";
    // Counts over the whole stored log, so the second count of 1 holds only because the first game
    // logged no such line and the second logged it once.
    const auto count = [line] {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored) n += m.text.find(line) != std::string::npos ? 1 : 0;
        return n;
    };
    newGameWith(3u, 1, 1);
    EXPECT_EQ(count(), 0);
    newgameVerbose = true;
    newGameWith(3u, 1, 1);
    newgameVerbose = false;
    EXPECT_EQ(count(), 1);
}

TEST_F(NewGameTest, OldEmpireSignsTradeAgreements)
{
    newGameWith(41u, 2, 1, EMPIREAGE_OLD);
    // Owners that lack either of the two civilized marks are passed over, since they need not
    // sign.
    for (int32_t o = 2; o < OWNER_SLOTS; ++o)
        if (owners[o].civilized && owners[o].civilizedFlag) {
            EXPECT_EQ(owners[o].treaty[TREATY_TRADE], 1) << o;
        }
    EXPECT_EQ(ownerEarlyGameBonus(), 0);  // the early-bonus clock is 100 turns on
}

TEST_F(NewGameTest, WithoutSpecialRacesOnlyEmpireMajorsAndMinorsExist)
{
    folders->writeFile("gm/gamemode.ini", "[1]\nenableSpecialRaces=0\n");
    const char* saved = NEWGAME_GAMEMODE_FILE;
    // The path is a global pointer, so it is swapped only for the one call and put back before any
    // check.
    NEWGAME_GAMEMODE_FILE = "gm/gamemode.ini";
    newGameWith(51u, 3, 1);
    NEWGAME_GAMEMODE_FILE = saved;
    for (int32_t o : {4, 5, 6, 8, 9, 11}) EXPECT_FALSE(owners[o].exists) << o;
    int32_t majors = 0, minors = 0;
    // The exists flags are added up as ones: three of the five major slots and four of the ten
    // minor slots are filled.
    for (int32_t o = 16; o <= 20; ++o) majors += owners[o].exists;
    for (int32_t o = 21; o <= 30; ++o) minors += owners[o].exists;
    EXPECT_EQ(majors, 3);
    EXPECT_EQ(minors, 4);
    EXPECT_EQ(turnCheckInvariants(), "");
}

TEST_F(NewGameTest, RebellionBaseFollowsTheNewGamesRules)
{
    // A rebellion crushed in the previous game does not carry over into the new one.
    const struct {
        int32_t crushedBefore, mode;
        bool rebelsEverywhere, brink;
        int32_t base, readiness;
    } cases[] = {
        {1, 1, false, false, 5000, 1250},
        {0, 2, false, false, 15000, 3750},
        {0, 1, true, false, 2500, 625},
        {0, 1, false, true, 5000, 4500},
    };
    // The threshold is 5000 in mode 1, three times that in mode 2 and half of it with rebels
    // everywhere. Readiness starts at a quarter of the threshold, 5000 / 4 = 1250, but on the
    // brink of rebellion at nine tenths, 4500.
    for (const auto& c : cases) {
        startAgain();
        // Set after startAgain and before the new game, so that it stands for a leftover of the
        // previous game; the first case still expects the plain 5000.
        game.rebellionsCrushed = c.crushedBefore;
        rules.extraRules[EXTRARULE_REBELS_EVERYWHERE] = c.rebelsEverywhere;
        rules.extraRules[EXTRARULE_BRINK_OF_REBELLION] = c.brink;
        newGameWith(77u, 1, c.mode);
        EXPECT_EQ(rebellionThreshold, c.base) << c.crushedBefore << " " << c.mode;
        // The set-up readiness, then the preparation of the one turn newGame plays at its end.
        EXPECT_EQ(game.rebellionReadiness, c.readiness + static_cast<int32_t>(game.rebelPrepLastTotal))
            << c.crushedBefore << " " << c.mode;
        // Either extra rule is enough to mark the game as customized.
        EXPECT_EQ(rules.customizedGame, (c.rebelsEverywhere || c.brink) ? 1 : 0);
    }
}

}  // namespace

TEST_F(NewGameTest, StartUpCountsAreBoundedByWhatTheGameHolds)
{
    // Counts far beyond the galaxy: the free explorations stop at the planets a galaxy
    // can hold, the achievements needed at the slots there are; the new game is built.
    folders->writeFile("gm/gamemode.ini",
                       "[1]\nsetupFreeExploration=100000000\nvictoryPointsReq=5000\nresearchpoints=-7\n"
                       "annihilatorsstartturn=1e30\n");
    const char* saved = NEWGAME_GAMEMODE_FILE;
    NEWGAME_GAMEMODE_FILE = "gm/gamemode.ini";
    newGameWith(7u, 1, 1);
    NEWGAME_GAMEMODE_FILE = saved;
    // One less than the slots, as planets are numbered from 1.
    EXPECT_EQ(setupFreeExploration, PLANET_HARD_NUM - 1);
    EXPECT_EQ(rules.victoryPointsReq, 100);
    EXPECT_EQ(researchpoints, 0);
    // A number too large for the integer is held at its maximum instead of being converted, which
    // would be undefined.
    EXPECT_EQ(annihilatorsStartTurn, INT32_MAX);
    // The message gives file, section, key, the value read, the range and the value used, so a
    // faulty entry can be found from the log.
    EXPECT_TRUE(logged("[newgame] gm/gamemode.ini [1] setupFreeExploration = 100000000 outside 0..1023, using 1023"));
    EXPECT_TRUE(logged("victoryPointsReq = 5000 outside 0..100, using 100"));
    // Cutting the counts does not stop the set-up: the game is complete and on its first turn.
    EXPECT_EQ(game.turn, 1);
    EXPECT_EQ(turnCheckInvariants(), "");

    // The planets' installation and troop limits: at most 100000, never negative; the
    // ground combat bonus -100..1000 percent.
    folders->writeFile("own/owner.ini", "[1]\nname=Testers\ntype=21\nstandarddefence=2000000000\nhomeworlddefence=-1\n"
                                        "standardinfantry=100000\nhomeworldinfantry=100001\ngroundcombatbonus=-1e30\n");
    gameStateResetAll();
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) ownerReset(owners[o]);
    newgameLoadOwners("own/owner.ini", true);
    EXPECT_EQ(owners[1].maxDefences, 100000);
    EXPECT_EQ(owners[1].maxDefencesHome, 0);
    // 100000 is the limit itself and passes unchanged, while the homeworld's 100001 is one too
    // many and is cut back.
    EXPECT_EQ(owners[1].maxTroops, 100000);
    EXPECT_EQ(owners[1].maxTroopsHome, 100000);
    // The bonus is read as a fraction number, so -1e30 has to be limited to -100 before it is
    // stored as an integer.
    EXPECT_EQ(owners[1].OSTAT[OSTAT_CITIES_OUTPUT], -100);
    EXPECT_TRUE(logged("standarddefence = 2000000000 outside 0..100000, using 100000"));
}
