// soak_test.cpp: a long game on the largest galaxy (all 30 owner slots, every race the
// set-up places) with every special faction (the rifts are opened on the way), a war, a truce and a peace
// with the Empire, a save and load every 25 turns, and the check of the whole game state
// (game/flow/state_check.h, the one every load runs) after every turn. The special factions the game
// mode brings and the races must field attacking forces, space battles must be fought and
// planets change hands (tests/support/autoplay/war_watch.h). The game is played twice
// from the same seed, the second time without the saves and loads: both must end with
// the same save bytes and the same wars.
//
// CI plays SOAK_TURNS_DEFAULT turns under the sanitizers; tools/soak.sh plays the full
// 500 (VK_SOAK_TURNS sets the count).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/flow/state_check.h"
#include "military/model/alien_ai.h"
#include "military/model/military_services.h"
#include "tests/model/save_test_support.h"
#include "tests/support/autoplay/autoplay.h"
#include "tests/support/autoplay/war_watch.h"

namespace {

/** Turns played in CI; the full soak plays 500. */
constexpr int32_t SOAK_TURNS_DEFAULT = 150;
/** Turns at which the rifts open and the Empire goes to war, signs a truce, makes peace. */
constexpr int32_t SOAK_RIFTS_TURN = 30;
constexpr int32_t SOAK_WAR_TURN = 10;
constexpr int32_t SOAK_TRUCE_TURN = 40;
constexpr int32_t SOAK_PEACE_TURN = 60;
/** A save and load every this many turns. */
constexpr int32_t SOAK_SAVE_EVERY = 25;

/** The number of turns to play: VK_SOAK_TURNS, else the CI default. */
int32_t soakTurns()
{
    const char* env = std::getenv("VK_SOAK_TURNS");
    const int32_t n = env != nullptr ? std::atoi(env) : 0;
    return n > 0 ? n : SOAK_TURNS_DEFAULT;
}

class SoakTest : public SaveTest {
protected:
    /** The check of the whole game state that every load runs, then what these games
     *  keep besides: every planet named, a capital, the court full after its turn. */
    static std::string soakBroken()
    {
        std::string broken = gameStateCheck();
        if (broken.empty()) broken = turnCheckInvariants();
        if (broken.empty()) broken = autoplayCourtFullBroken();
        return broken;
    }

    /** Plays the soak game; with saves, a save and load every 25 turns; its wars go to
     *  the watch. Returns the save bytes of the last turn. */
    std::vector<uint8_t> playSoak(int32_t turns, bool saves, CWarWatch& war)
    {
        startAgain();
        newGameWith(4242u, GALAXY_SIZE_MAX, GAMEMODE_ENLIGHTENED, EMPIREAGE_OLD);
        EXPECT_EQ(soakBroken(), "");
        devNoDefeat = true;  // the game goes on whatever becomes of the Empire
        int32_t race = 0;
        for (int32_t o = OWNER_MAJOR_FIRST; o <= OWNER_MAJOR_LAST && race == 0; ++o)
            if (owners[o].exists) race = o;
        const int32_t start = game.turn;
        war.begin();
        for (int32_t n = 1; n <= turns; ++n) {
            if (n == SOAK_WAR_TURN && race != 0) diplomacyDeclareWar(OWNER_EMPIRE, race);
            if (n == SOAK_RIFTS_TURN) actionOpenRifts(1);
            if (n == SOAK_TRUCE_TURN && race != 0) diplomacySignTruce(OWNER_EMPIRE, race);
            if (n == SOAK_PEACE_TURN && race != 0) {
                diplomacyEndTruce(OWNER_EMPIRE, race);
                diplomacyMakePeace(OWNER_EMPIRE, race);
            }
            endTurn();
            war.observe();
            if (::testing::Test::HasFatalFailure()) return {};
            EXPECT_EQ(game.turn, start + n);
            const std::string broken = soakBroken();
            EXPECT_EQ(broken, "") << "turn " << game.turn;
            EXPECT_LE(reportPage.count, REPORT_MAX);
            if (!broken.empty()) return {};
            if (saves && n % SOAK_SAVE_EVERY == 0) {
                const std::vector<uint8_t> bytes = saveBytes();
                const uint64_t hash = saveTestGameHash();
                EXPECT_EQ(GAMELOAD_OK, loadBytes(bytes)) << "turn " << game.turn;
                EXPECT_EQ(hash, saveTestGameHash()) << "turn " << game.turn;
                devNoDefeat = true;
            }
        }
        return saveBytes();
    }
};

TEST_F(SoakTest, LargestGalaxyEveryFactionSavedEvery25TurnsIsDeterministic)
{
    const int32_t turns = soakTurns();
    CWarWatch war;
    const std::vector<uint8_t> withSaves = playSoak(turns, true, war);
    ASSERT_FALSE(withSaves.empty());
    // The special factions, the races, the battles and the conquests of a real game.
    EXPECT_EQ(war.fightBroken(), "");
    std::printf("[ war      ] %s\n", war.summary().c_str());
    // Every special faction took part (the rifts brought the Annihilators), and the
    // races the set-up places.
    EXPECT_TRUE(aliensRiftsOpen());
    for (int32_t o : {OWNER_ANNIHILATORS, OWNER_ARACHNIDS, OWNER_HIVE, OWNER_SPREADING_A, OWNER_SPREADING_B,
                      OWNER_MECHATRONS, OWNER_RAIDERS})
        EXPECT_TRUE(owners[o].exists) << o;
    int32_t majors = 0, minors = 0;
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        majors += owners[o].majorRace && owners[o].exists && o != OWNER_EMPIRE;
        minors += owners[o].minorRace && owners[o].exists;
    }
    EXPECT_GE(majors, 3);
    EXPECT_GE(minors, 4);
    EXPECT_GT(game.exploredSystems, turns);

    CWarWatch plainWar;
    const std::vector<uint8_t> plain = playSoak(turns, false, plainWar);
    EXPECT_EQ(plainWar.summary(), war.summary());
    // The two runs end with the same file but for the header's stamp (log level, time).
    EXPECT_TRUE(saveTestSameButStamp(withSaves, plain));
}

}  // namespace
