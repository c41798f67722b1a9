// devcheats_test.cpp: the developer and tester cheats on a real game: money and stocks
// that saturate instead of overflowing, the whole galaxy taken, core worlds kept near
// the capital, forces spawned by "Total War" only for a live target, and the audience
// and target-owner controls.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "court/model/court_services.h"
#include "game/flow/state_check.h"
#include "game/model/galaxy.h"
#include "game/model/report.h"
#include "military/model/military_services.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/menus_services.h"
#include "tests/model/turn_test_support.h"

namespace {

class DevCheatsTest : public TurnTest {
protected:
    // The base fixture comes first, then the cheat settings are reset because they are global, and
    // only then is the game made, from a fixed seed so that the galaxy is the same on each run.
    void SetUp() override
    {
        TurnTest::SetUp();
        devCheatsResetAll();
        newGameWith(2024u, 1, 1);
    }
    void TearDown() override
    {
        // Resetting here as well keeps a cheat switched on by one test from reaching tests outside
        // this fixture.
        devCheatsResetAll();
        TurnTest::TearDown();
    }
    /** All space forces of an owner of one kind over the galaxy. */
    static int64_t forcesOf(int32_t owner, int32_t kind)
    {
        // Summed in 64 bits, since the 32-bit counts of many planets could exceed a 32-bit total.
        // Planets count from 1.
        int64_t sum = 0;
        for (int32_t i = 1; i <= lastPlanet; ++i) sum += planetOwners[i][owner].spaceForces[kind];
        return sum;
    }
};

}  // namespace

TEST_F(DevCheatsTest, MoneyAndStocksSaturate)
{
    game.treasury = 5;
    devCheatAddMoney();
    EXPECT_EQ(game.treasury, 1000005);
    // Only 10 short of the limit, so adding a million would overflow; the treasury must stop at
    // the limit instead.
    game.treasury = INT32_MAX - 10;
    devCheatAddMoney();
    EXPECT_EQ(game.treasury, INT32_MAX);

    // A pointer into the live owner record, so the values set here are the ones the cheat changes.
    int32_t* stocks = owners[OWNER_EMPIRE].specialWeapons;
    stocks[0] = 0;
    stocks[1] = 3;
    // One below the limit: the usual gain of 10 would pass it, while the other stocks show the
    // plain gain.
    stocks[4] = INT32_MAX - 1;
    devCheatAddStrategicWeapons();
    EXPECT_EQ(stocks[0], 10);
    EXPECT_EQ(stocks[1], 13);
    EXPECT_EQ(stocks[4], INT32_MAX);

    // With false the counter goes up by one and stays at the limit. With true it drops from the
    // limit to 11, so it is set rather than raised, and the next plain step gives 12.
    game.centralizationCounters[0] = INT32_MAX;
    devCheatCentralization(false);
    EXPECT_EQ(game.centralizationCounters[0], INT32_MAX);
    devCheatCentralization(true);
    EXPECT_EQ(game.centralizationCounters[0], 11);
    devCheatCentralization(false);
    EXPECT_EQ(game.centralizationCounters[0], 12);
}

TEST_F(DevCheatsTest, TheTurnCounterStopsAtTheLastTurnAGameCounts)
{
    // "+100 turns" from 150 short of the last turn: 100, then the last turn, then no more;
    // the turns played from there stay on it, and the game keeps what a load accepts.
    game.turn = GAME_TURN_MAX - 150;
    devCheatAddTurns();
    EXPECT_EQ(game.turn, GAME_TURN_MAX - 50);
    devCheatAddTurns();
    EXPECT_EQ(game.turn, GAME_TURN_MAX);
    devCheatAddTurns();
    EXPECT_EQ(game.turn, GAME_TURN_MAX);
    // Ending turns at the limit must neither move the counter past it nor leave a state that the
    // check complains about.
    for (int32_t t = 0; t < 2; ++t) {
        endTurn();
        EXPECT_EQ(game.turn, GAME_TURN_MAX);
        EXPECT_EQ(gameStateCheck(), "");
    }
}

TEST_F(DevCheatsTest, RiftsActivatedThenDeactivatedAreNotSealed)
{
    // Taken before the first click, as these are the values that sealing the rifts could change.
    const int32_t stability = game.stabilityTerms[STABILITYTERM_BASE];
    const uint8_t storyline = storylines[STORYLINE_RIFTS].active;
    ASSERT_FALSE(aliensRiftsOpen());
    devCheatRifts(true);
    EXPECT_TRUE(aliensRiftsOpen());
    EXPECT_EQ(owners[OWNER_ANNIHILATORS].aiActive, 1);
    EXPECT_EQ(game.riftState[1], 0);
    // Counted after the activation, so a report made by that step does not disturb the comparison
    // with the deactivations.
    const int32_t reports = reportPage.count;
    // Three clicks on "Deactivate": the invasion is off, nothing is sealed or gained.
    for (int32_t click = 0; click < 3; ++click) devCheatRifts(false);
    EXPECT_FALSE(aliensRiftsOpen());
    EXPECT_FALSE(aliensRiftsSealed());
    EXPECT_EQ(game.riftsSealed, 0);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], stability);
    EXPECT_EQ(storylines[STORYLINE_RIFTS].active, storyline);
    EXPECT_EQ(reportPage.count, reports);
    // Switched on again.
    devCheatRifts(true);
    EXPECT_TRUE(aliensRiftsOpen());
}

TEST_F(DevCheatsTest, OwnAllPlanetsTakesEveryNormalPlanet)
{
    // Read before the cheat, because planet 1 may already hold ships and the gain is checked
    // exactly further down.
    const int32_t before = planetOwners[1][OWNER_EMPIRE].spaceForces[0];
    devCheatOwnAllPlanets();
    int32_t normal = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) {
            // Places that are not normal planets must be passed over, not merely left without
            // forces.
            EXPECT_NE(p.owner, OWNER_EMPIRE) << "not a normal planet: " << i;
            continue;
        }
        ++normal;
        EXPECT_EQ(p.owner, OWNER_EMPIRE) << i;
        EXPECT_EQ(p.shownOwner, OWNER_EMPIRE) << i;
        EXPECT_EQ(p.explored, 1) << i;
        EXPECT_EQ(p.recon, 1) << i;
        EXPECT_EQ(p.colonized, 1) << i;
        EXPECT_GE(planetOwners[i][OWNER_EMPIRE].spaceForces[2], 500) << i;
        EXPECT_GE(planetOwners[i][OWNER_EMPIRE].groundForces, 1000) << i;
    }
    // Without a lower bound the loop could pass on a galaxy with hardly a planet to check.
    EXPECT_GT(normal, 100);
    if (planets[1].systemKind == SYSTEMKIND_NORMAL) {
        // The 500 ships are added to those present and do not replace them.
        EXPECT_EQ(planetOwners[1][OWNER_EMPIRE].spaceForces[0], before + 500);
    }
}

TEST_F(DevCheatsTest, CoreWorldsBeyondThreeJumpsAreRemoved)
{
    const int32_t cap = game.capitalPlanet;
    ASSERT_GT(cap, 0);
    // Order matters: the planets are taken and made core worlds before the cut, so that there are
    // far ones to remove.
    devCheatOwnAllPlanets();
    devCheatMakeAllCore();
    devCheatRemoveCoreBeyondJumps(3);
    // Worked out again by the plain fill from the capital: level 1 is the capital.
    starmapJumpDistances(planets[cap].x, planets[cap].y);
    int32_t kept = 0;
    int32_t removed = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        if (planets[i].systemKind != SYSTEMKIND_NORMAL) continue;
        // The fill stores levels in scratch, one more than the jumps: level 4 is three jumps and
        // is kept, level 5 is four and is removed.
        const int32_t jumps = planets[i].scratch - 1;
        // A level of 0 means the fill did not reach the planet. It would come out as -1 jumps and
        // look near, hence the first test.
        const bool near = planets[i].scratch > 0 && jumps <= 3;
        EXPECT_EQ(planets[i].coreWorld, near ? 1 : 0) << i << " at " << jumps << " jumps";
        near ? ++kept : ++removed;
    }
    // Both groups must occur, or the distance limit would not have been tested. More than one kept
    // means more than the capital alone.
    EXPECT_GT(kept, 1);
    EXPECT_GT(removed, 0);
    EXPECT_EQ(planets[cap].coreWorld, 1);

    // This one spares nothing, the capital included.
    devCheatRemoveAllCore();
    for (int32_t i = 1; i <= lastPlanet; ++i) EXPECT_EQ(planets[i].coreWorld, 0);
}

TEST_F(DevCheatsTest, TotalWarNeedsALiveTargetAndSpawnsOffensiveForces)
{
    int32_t target = 0;
    // Picks the last living owner above the empire as the target, and the first inactive one as
    // the dead target. The second may not exist, in which case dead stays 0.
    for (int32_t o = 2; o < ownerCount; ++o)
        if (owners[o].aiActive && owners[o].exists) target = o;
    ASSERT_GT(target, 0);
    int32_t dead = 0;
    for (int32_t o = 2; o < ownerCount && dead == 0; ++o)
        if (!owners[o].aiActive) dead = o;

    // Forces of kind 1 for every slot, not just those in use, so that a spawn for the wrong owner
    // shows up.
    int64_t before[OWNER_SLOTS];
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) before[o] = forcesOf(o, 1);
    // One below and one above the valid slots: the check must refuse them before using them as an
    // index.
    EXPECT_FALSE(devCheatTotalWarAllowed(-1));
    EXPECT_FALSE(devCheatTotalWarAllowed(OWNER_SLOTS));
    if (dead > 0) {
        EXPECT_FALSE(devCheatTotalWarAllowed(dead));
        // Called although it is not allowed, to show that the spawn itself refuses and does not
        // rely on its caller. The earlier counts therefore still hold for the live target.
        devCheatTotalWarSpawn(dead);
        for (int32_t o = 0; o < OWNER_SLOTS; ++o) EXPECT_EQ(forcesOf(o, 1), before[o]) << o;
    }

    ASSERT_TRUE(devCheatTotalWarAllowed(target));
    const int32_t capital = game.capitalPlanet;
    const int32_t capitalForces = planetOwners[capital][target].spaceForces[1];
    devCheatTotalWarSpawn(target);
    int64_t added = 0;
    int32_t named = 0;
    for (int32_t o = 2; o < ownerCount; ++o) {
        const int64_t d = forcesOf(o, 1) - before[o];
        EXPECT_GE(d, 0) << o;
        // An owner without a name takes no part in the war and must gain nothing.
        if (owners[o].name[0] == '\0') {
            EXPECT_EQ(d, 0) << "unnamed owner " << o;
        } else {
            ++named;
        }
        added += d;
    }
    EXPECT_EQ(forcesOf(0, 1), before[0]);
    EXPECT_EQ(forcesOf(OWNER_EMPIRE, 1), before[OWNER_EMPIRE]);
    EXPECT_EQ(planetOwners[capital][target].spaceForces[1], capitalForces) << "never on the capital";
    // About 5 in 100 planets per owner, 10..200 forces each: well above nothing, well
    // below every planet at the maximum.
    EXPECT_GT(added, 0);
    // The expected gain is about 0.05 * 105, a little over 5 forces per owner and planet. The
    // limit is 200 / 4 = 50, so chance alone will not break it.
    EXPECT_LT(added, static_cast<int64_t>(named) * lastPlanet * 200 / 4);
}

TEST_F(DevCheatsTest, AudienceTargetAndRuleControls)
{
    game.turn = 40;
    game.nextAudienceTurn = 46;
    EXPECT_EQ(devTurnsToNextAudience(), 6);
    // The next audience moves to the turn after the current one, from 46 to 41.
    devCheatAudienceNextTurn();
    EXPECT_EQ(game.nextAudienceTurn, 41);
    rules.audienceFrequency = 12;
    devCheatAudienceEvery(AUDIENCEFREQUENCY_EVERY_TURN);
    EXPECT_EQ(rules.audienceFrequency, 1);
    // Set back to 46 so that the move to 41 below is the work of this call and not left over from
    // the one before.
    game.nextAudienceTurn = 46;
    devCheatAudienceEvery(AUDIENCEFREQUENCY_THIRD_TURN);
    EXPECT_EQ(rules.audienceFrequency, 3);
    EXPECT_EQ(game.nextAudienceTurn, 41);
    // A frequency no game holds is refused: nothing changes.
    game.nextAudienceTurn = 46;
    // Zero, a number between the permitted ones and the lowest integer; the audience turn must not
    // move either.
    for (const int32_t bad : {0, 15, INT32_MIN}) devCheatAudienceEvery(bad);
    EXPECT_EQ(rules.audienceFrequency, 3);
    EXPECT_EQ(game.nextAudienceTurn, 46);

    devCheatRequireOneAchievement();
    EXPECT_EQ(rules.victoryPointsReq, 1);

    devCheatActivateDelayedRaces();
    // Start turns become the coming turn for all owners from 1 on, whether they were delayed or
    // not.
    for (int32_t o = 1; o < ownerCount; ++o) EXPECT_EQ(owners[o].aiStartTurn, 41) << o;

    EXPECT_EQ(devTesterTarget, 16);
    // Steps far beyond both ends show the clamping: the owner count itself is still a valid value
    // at the top, and 0 at the bottom.
    devTesterTargetStep(100);
    EXPECT_EQ(devTesterTarget, ownerCount);
    devTesterTargetStep(-1000);
    EXPECT_EQ(devTesterTarget, 0);

    devCheatKill();
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], -9999);
    devCheatBecomeFearsome();
    EXPECT_EQ(owners[OWNER_EMPIRE].reserved1308[OWNERTRAIT_FEARSOME], 1);
    // Cleared first, so that each planet found explored afterwards was set by the cheat.
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].explored = 0;
    devCheatExploreAllNow();
    for (int32_t i = 1; i <= lastPlanet; ++i) EXPECT_EQ(planets[i].explored, 1);

    EXPECT_FALSE(devFastAIOn());
    // Set directly, as a plain global; the reset in TearDown follows.
    devFastAI = 1;
    EXPECT_TRUE(devFastAIOn());
}
