// military_hostile_test.cpp: the military's float values under hostile saves: every float
// the military keeps (the ship designs, fleets and alien plans of its block, the owners'
// budgets, offensives, meters and strength, the pairs' tensions and the threat map's
// claims) forged to infinities, NaN, the float limits and the 0xfe fill is refused with the
// running game kept; the values at the edge of what a load accepts play on, battles
// included, and the game's own save of them loads again. Float-to-integer conversions of
// such values saturate.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "game/flow/state_check.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/model/space_forces.h"
#include "military/model/special_factions.h"
#include "tests/model/military_test_support.h"
#include "tests/model/save_test_support.h"
#include "tests/model/scripted_dice.h"

namespace {

/** The race the cases forge and the fleet and design they use. */
constexpr int32_t HOSTILE_RACE = OWNER_MAJOR_FIRST;
constexpr size_t HOSTILE_FLEET = 3;
constexpr size_t HOSTILE_DESIGN = 1;

class MilitaryHostileTest : public SaveTest {
protected:
    /** A played game with a living alien plan and a freed one. */
    void SetUp() override
    {
        SaveTest::SetUp();
        playGame(41, 3);
        CAIplan plan{};
        plan.active = 1;
        plan.owner = HOSTILE_RACE;
        plan.type = 1;
        plan.attackTurn = game.turn;
        plan.target = 5;
        plan.power = 1.5f;
        aiPlans.push_back(plan);
        livePlan = aiPlans.size() - 1;
        plan.active = 0;
        plan.power = 2.4f;
        aiPlans.push_back(plan);
        freePlan = aiPlans.size() - 1;
        ASSERT_EQ(gameStateCheck(), "");
    }

    /** Where a field of record index of a block lies in the file. */
    static size_t at(const std::vector<uint8_t>& bytes, const char* block, size_t head, size_t size, size_t index,
                     size_t field)
    {
        const CSaveTestBlock b = saveTestBlock(bytes, block);
        const size_t where = b.start + head + size * index + field;
        EXPECT_LE(where + 4, b.end) << block;
        return where;
    }
    /** The running game and its ship models and designs, hashed. */
    static uint64_t hashAll()
    {
        uint64_t h = saveTestGameHash();
        if (!militaryShips.empty()) h = saveTestHash(h, militaryShips.data(), sizeof(CShip) * militaryShips.size());
        if (!militarySquadrons.empty())
            h = saveTestHash(h, militarySquadrons.data(), sizeof(CSquadron) * militarySquadrons.size());
        return h;
    }
    /** The imperial orbits the race attacked in the last turn's planetary war. */
    static int32_t battlesOfTheTurn() { return owners[HOSTILE_RACE].warCounters[WARCOUNTER_ATTACKS_ON_EMPIRE]; }

    size_t livePlan = 0, freePlan = 0;
};

/** One float field of the file: its name and its place. */
struct CFloatField {
    const char* name;
    size_t where;
};

}  // namespace

TEST_F(MilitaryHostileTest, EveryMilitaryFloatForgedBeyondPlayIsRefusedAndTheGameKept)
{
    const std::vector<uint8_t> good = saveTestWithoutTrailer(saveBytes());
    const auto owner = [&](size_t field) { return at(good, "owners", 4, sizeof(COwner), HOSTILE_RACE, field); };
    const auto pair = [&](size_t field) {
        return at(good, "diplomacy", 0, sizeof(CDiplomacy), HOSTILE_RACE * OWNER_SLOTS + OWNER_EMPIRE, field);
    };
    const size_t home = static_cast<size_t>(owners[HOSTILE_RACE].homePlanet);
    ASSERT_NE(home, 0u);
    const auto planetOwner = [&](size_t field) {
        return at(good, "planet owners", 0, sizeof(CPlanetOwner), home * OWNER_SLOTS + HOSTILE_RACE, field);
    };
    const auto plan = [&](size_t i) { return at(good, "AI plans", 4, sizeof(CAIplan), i, offsetof(CAIplan, power)); };
    const auto fleet = [&](size_t field) { return at(good, "fleets", 4, sizeof(CFleet), HOSTILE_FLEET, field); };
    const auto design = [&](size_t field) {
        return at(good, "squadrons", 4, sizeof(CSquadron), HOSTILE_DESIGN, field);
    };
    const std::vector<CFloatField> fields = {
        {"claims tension", pair(offsetof(CDiplomacy, claimsTension))},
        {"desire planets tension", pair(offsetof(CDiplomacy, desirePlanetsTension))},
        {"special tension", pair(offsetof(CDiplomacy, specialTension))},
        {"influence progress", owner(offsetof(COwner, diplomacyProgress) + 4 * DIPLOPROGRESS_INFLUENCE)},
        {"infiltration progress", owner(offsetof(COwner, diplomacyProgress) + 4 * DIPLOPROGRESS_INFILTRATION)},
        {"treaty progress", owner(offsetof(COwner, diplomacyProgress) + 4 * DIPLOPROGRESS_TREATY)},
        {"strength multiplier", owner(offsetof(COwner, militaryFactor))},
        {"military budget", owner(offsetof(COwner, budget))},
        {"budget copy", owner(offsetof(COwner, budgetCopy))},
        {"offensives stored", owner(offsetof(COwner, offensivesStored))},
        {"offensives last turn", owner(offsetof(COwner, offensivesLastTurn))},
        {"emergency offensives stored", owner(offsetof(COwner, emergencyStored))},
        {"emergency offensives last turn", owner(offsetof(COwner, emergencyLastTurn))},
        {"average squadron tonnage", owner(offsetof(COwner, averageSquadronTonnage))},
        {"claim", planetOwner(offsetof(CPlanetOwner, claim))},
        {"power of a living plan", plan(livePlan)},
        {"power of a freed plan", plan(freePlan)},
        {"fleet competence", fleet(offsetof(CFleet, competence))},
        {"fleet loyalty", fleet(offsetof(CFleet, loyalty))},
        {"fleet charisma", fleet(offsetof(CFleet, charisma))},
        {"design's share of the active squadrons", design(offsetof(CSquadron, activeShare))},
        {"design cost", design(offsetof(CSquadron, cost))},
        {"design upkeep", design(offsetof(CSquadron, upkeep))},
    };
    const uint32_t FILL = 0xfefefefeu;
    float fill = 0.0f;
    std::memcpy(&fill, &FILL, sizeof fill);
    const struct {
        const char* name;
        float value;
    } patterns[] = {{"+inf", INFINITY},     {"-inf", -INFINITY}, {"NaN", std::nanf("")}, {"+FLT_MAX", FLT_MAX},
                    {"-FLT_MAX", -FLT_MAX}, {"1e38", 1.0e38f},   {"0xfe fill", fill}};

    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(good)));
    const uint64_t before = hashAll();
    for (const CFloatField& f : fields) {
        for (const auto& p : patterns) {
            SCOPED_TRACE(std::string(f.name) + " " + p.name);
            std::vector<uint8_t> bytes = good;
            std::memcpy(bytes.data() + f.where, &p.value, sizeof p.value);
            ASSERT_NE(bytes, good);
            logResetRun();
            EXPECT_EQ(GAMELOAD_BAD_VALUE, loadBytes(saveTestResealed(bytes)));
            EXPECT_TRUE(logged("the game state fails its check")) << "no refusal by the state check logged";
            EXPECT_EQ(before, hashAll()) << "the running game changed";
        }
    }
}

TEST_F(MilitaryHostileTest, ValuesAtTheEdgeOfTheLoadPlayOnThroughBattlesAndTheirOwnSaveLoads)
{
    // A war with forces on the capital and a plan against it, for battles.
    const int32_t target = game.capitalPlanet;
    ASSERT_EQ(planets[target].owner, OWNER_EMPIRE);
    diplomacyDeclareWar(HOSTILE_RACE, OWNER_EMPIRE);
    planetSfAdd(target, HOSTILE_RACE, SPACEFORCE_OFFENSIVE, 200);

    // The largest (and smallest) value of every float the load bounds.
    const int32_t home = owners[HOSTILE_RACE].homePlanet;
    ASSERT_NE(home, 0);
    COwner& race = owners[HOSTILE_RACE];
    race.diplomacyProgress[DIPLOPROGRESS_INFILTRATION] = DIPLOMACY_PROGRESS_LIMIT;
    race.diplomacyProgress[DIPLOPROGRESS_TREATY] = -DIPLOMACY_PROGRESS_LIMIT;
    // A race at peace with relations: every turn adds to its meters.
    int32_t peaceful = 0;
    for (int32_t o = OWNER_MAJOR_FIRST + 1; o < ownerCount && peaceful == 0; ++o)
        if (owners[o].exists && ownerHasRelationsWithEmpire(owners[o]) && !diplomacy[o][OWNER_EMPIRE].war) peaceful = o;
    ASSERT_NE(peaceful, 0);
    for (float& meter : owners[peaceful].diplomacyProgress) meter = DIPLOMACY_PROGRESS_LIMIT;
    race.militaryFactor = 1.8f;
    owners[OWNER_MAJOR_FIRST + 1].militaryFactor = 0.8f;
    race.budget = race.budgetCopy = AI_BUDGET_MAX;
    race.offensivesLastTurn = race.emergencyLastTurn = AI_OFFENSIVES_PER_TURN_MAX;
    race.offensivesStored = AI_OFFENSIVES_RESET + static_cast<float>(game.turn + 1) * AI_OFFENSIVES_PER_TURN_MAX;
    race.emergencyStored = static_cast<float>(AI_EMERGENCY_CAP_MAJOR) + AI_OFFENSIVES_PER_TURN_MAX;
    race.averageSquadronTonnage = static_cast<float>(SQUADRON_SLOTS * shipKindTonnage(HULLCLASS_COUNT));
    CDiplomacy& d = diplomacy[HOSTILE_RACE][OWNER_EMPIRE];
    d.claimsTension = DIPLOMACY_CLAIMS_TENSION * AI_CLAIM_MAX * PLANET_HARD_NUM;
    d.desirePlanetsTension = static_cast<float>(INT32_MAX / 2) * PLANET_HARD_NUM;
    planetOwners[home][HOSTILE_RACE].claim = AI_CLAIM_MAX;
    CAIplan plan{};
    plan.active = 1;
    plan.owner = HOSTILE_RACE;
    plan.type = 1;
    plan.attackTurn = game.turn;
    plan.target = target;
    plan.power = AI_PLAN_POWER_MAX;
    aiPlans.push_back(plan);
    for (size_t f = FLEET_FIRST; f < militaryFleets.size(); ++f) {
        CFleet& fleet = militaryFleets[f];
        const float edge = f % 2 == 0 ? static_cast<float>(ATTRIBUTE_MIN - 10) : static_cast<float>(ATTRIBUTE_MAX + 10);
        fleet.competence = fleet.loyalty = fleet.charisma = edge;
    }
    CSquadron& design = militarySquadrons[HOSTILE_DESIGN];
    design.activeShare = 100.0f;
    design.cost = design.upkeep = static_cast<float>(SQUADRON_SLOTS * (INT32_MAX / 1000.0));
    ASSERT_EQ(gameStateCheck(), "");

    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveBytes()));
    int32_t battles = 0;
    for (int32_t t = 0; t < 6; ++t) {
        endTurn();
        ASSERT_EQ(gameStateCheck(), "") << "after turn " << game.turn;
        battles += battlesOfTheTurn();
    }
    EXPECT_GE(battles, 1);
    // The meters stayed where the load accepts them however much the turns added.
    for (const int32_t o : {HOSTILE_RACE, peaceful})
        for (float meter : owners[o].diplomacyProgress) {
            EXPECT_LE(meter, DIPLOMACY_PROGRESS_LIMIT) << o;
            EXPECT_GE(meter, -DIPLOMACY_PROGRESS_LIMIT) << o;
        }
    EXPECT_EQ(GAMELOAD_OK, loadBytes(saveBytes()));
}

TEST_F(MilitaryHostileTest, APlanBeyondTheSlotsASaveHoldsIsNotMade)
{
    CAIplan plan{};
    plan.active = 1;
    plan.owner = HOSTILE_RACE;
    plan.type = 1;
    plan.attackTurn = game.turn + 1;
    plan.target = 1;
    plan.power = 1.0f;
    aiPlans.assign(static_cast<size_t>(SAVEBLOCK_AIPLAN_MAX), plan);
    CScriptedDice dice(CScriptedDice::LOWEST);
    logResetRun();
    EXPECT_FALSE(aiMakePlan(dice, HOSTILE_RACE));
    EXPECT_EQ(aiPlans.size(), static_cast<size_t>(SAVEBLOCK_AIPLAN_MAX));
    EXPECT_TRUE(logged("plan slots in use"));
}

// [SECTION] Conversions of stored values

namespace {

class MilitaryConversionTest : public MilitaryTest {};

}  // namespace

TEST_F(MilitaryConversionTest, TheHiveAndTheRaidersUnderAHugeDifficultyDrawTheLargestPower)
{
    // A relative difficulty of FLT_MAX makes the draws' bounds infinite: each saturates,
    // so the draw is INT32_MAX both ways.
    for (int32_t o : {OWNER_HIVE, OWNER_RAIDERS}) {
        owners[o].exists = owners[o].aiActive = 1;
        std::snprintf(owners[o].name, sizeof owners[o].name, "Owner%d", o);
    }
    game.startTurn = 1;
    game.difficulty = 1;
    game.relativeDifficulty = FLT_MAX;
    game.newGameRunning = 0;
    own(2, OWNER_HIVE);
    planetOwners[2][OWNER_HIVE].standing = PLANETSTATUS_HOMEWORLD;
    planetOwners[2][OWNER_HIVE].HWDistance = 0;
    planets[2].laneCount = 1;  // to planet 1 only
    game.turn = 10;
    CScriptedDice dice(CScriptedDice::HIGHEST);
    dice.push({34, 1});  // no spawn; the first neighbour
    aiRunTheHive(dice);
    ASSERT_EQ(dice.calls.size(), 3u);
    EXPECT_EQ(dice.calls[2], std::make_pair(INT32_MAX, INT32_MAX));
    // power = 2147483647 / 100 (21474836 as a float), x 30 squadrons.
    EXPECT_EQ(planetSfGet(1, OWNER_HIVE, SPACEFORCE_OFFENSIVE), 644245080);

    own(4, OWNER_EMPIRE);
    planets[4].features[PLANETFEATURE_COSMIC_RADIATION] = 1;
    owners[OWNER_RAIDERS].factionCycle = 0;
    dice.calls.clear();
    dice.push({1, 26, 50});  // a raid starts; it attacks; planet 4 is attacked
    aiRunSpecialOwner11(dice);
    ASSERT_EQ(dice.calls.size(), 4u);
    EXPECT_EQ(dice.calls[3], std::make_pair(INT32_MAX, INT32_MAX));
    // power 2147483647 x 30 squadrons saturates.
    EXPECT_EQ(planetSfGet(4, OWNER_RAIDERS, SPACEFORCE_OFFENSIVE), INT32_MAX);
}

TEST_F(MilitaryConversionTest, LossesOfBattlesBetweenTheLargestForcesSaturate)
{
    // m = 2147483647, M = min(m, m / 2 + 5) = 1073741828; the attacker is wiped out, the
    // defender untouched: LD = 0 lies below the cap of 10, so both are taken again as
    // L + 1 + M x s; the attacker's M + 1 + M = 2147483657 passes the int32 range and
    // saturates (nA bounds it the same), the defender's is 1.
    int32_t LA = 0, LD = 0, M = 0;
    combatLossesFromRatios(INT32_MAX, INT32_MAX, 0.0f, 1.0f, LA, LD, M);
    EXPECT_EQ(M, 1073741828);
    EXPECT_EQ(LA, INT32_MAX);
    EXPECT_EQ(LD, 1);
}
