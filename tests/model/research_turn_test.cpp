// research_turn_test.cpp: research points and costs, the laboratories' shares, one
// completion per field per turn with carry-over, the queues and the automatic queueing,
// the "No research queued" report, the new-game set-up and the randomiser (its order from
// the shuffle source).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "empire/model/empire_services.h"
#include "empire/model/research.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/app_values.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "tests/support/start/shuffle_seed.h"

namespace {

// These tests drive the research model through its global state: researchFields, researchTechs,
// game, rules and reportPage. The fixture resets that state, defines the technologies and then
// fixes the rules, so a test only sets the few rows it is about, calls one research function and
// reads the same globals back. Costs and points feed researchEndTurn, which completes queued
// technologies, moves the queues up and files reports. The set-up and randomiser tests also seed
// the dice first, because their results depend on random draws.
class ResearchTurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        logResetRun();
        reportsClear();
        // The multiplier is a global that one test raises to 1.5, so it is put back here and again
        // in TearDown, or later tests would see other prices.
        researchCostMultiplier = 1.0f;
        rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 0;
        rules.coreRules[CORERULE_MANUAL_RESEARCH] = 1;
        // The definitions must be in place before field() or tech() is used, since both index the
        // vectors these rows live in.
        researchDefineTechnologies();
        game.budgetLevels[BUDGET_ADMINISTRATION] = 1;
    }
    void TearDown() override
    {
        researchCostMultiplier = 1.0f;
        gameStateResetAll();
    }
    // Neither accessor checks its index: a negative number turns into a huge size_t and reads
    // outside the vector. Calls that probe bad ids, such as researchTechPrice(-1), therefore go
    // straight to the model.
    static CResearchField& field(int32_t f) { return researchFields[static_cast<size_t>(f)]; }
    static CResearch& tech(int32_t id) { return researchTechs[static_cast<size_t>(id)]; }
    /** The reports of the page with the title. */
    static std::vector<Report> reportsTitled(const char* title)
    {
        std::vector<Report> out;
        // Reports are numbered from 1, so slot 0 is skipped, and the second condition keeps the
        // loop inside the array whatever the count says. The result holds copies, which stay valid
        // after reportsClear.
        for (int32_t n = 1; n <= reportPage.count && n < REPORT_SLOTS; ++n)
            if (reportPage.reports[n].title == title) out.push_back(reportPage.reports[n]);
        return out;
    }
    /** Every field's queue cleared and every technology but those of field f researched. */
    static void onlyFieldOpen(int32_t f)
    {
        for (CResearch& t : researchTechs) {
            t.queuePosition = 0;
            // Only the flag is written, without researchMarkResearched, so highestLevel stays as
            // it was. Disabled rows are left alone, and enabled rows of field 0 are marked too.
            if (t.enabled && t.field != f) t.researched = 1;
        }
    }
};

}  // namespace

TEST_F(ResearchTurnTest, CostsFollowTheLevelAndTheFieldsCostPercent)
{
    // The costs checked here fit 300 + 200 x level: level 1 gives 500, level 4 gives 1100 and
    // level 12 gives 2700.
    researchComputeTechCosts();
    EXPECT_EQ(tech(4).cost, 500) << "level 1";
    EXPECT_EQ(tech(9).cost, 2700) << "level 12";
    EXPECT_EQ(tech(52).cost, 1100) << "level 4";
    EXPECT_EQ(researchTechPrice(9), 2700);
    // The percentage acts on the price and not on the stored cost, so no recomputation is needed:
    // 2700 x 90 % = 2430 and 500 x 90 % = 450.
    field(RESEARCHFIELD_CONSTRUCTION).costPercent = 90;
    EXPECT_EQ(researchTechPrice(9), 2430);
    EXPECT_EQ(researchTechPrice(4), 450);
    researchCostMultiplier = 1.5f;
    researchComputeTechCosts();
    // The stored cost takes in the multiplier but not the field's 90 %: 500 x 1.5 = 750.
    EXPECT_EQ(tech(4).cost, 750);
    EXPECT_EQ(researchTechPrice(0), 0) << "technology 0 has no field";
    EXPECT_EQ(researchTechPrice(24), 0) << "an empty row";
    EXPECT_EQ(researchTechPrice(-1), 0);
}

TEST_F(ResearchTurnTest, PointsFromTheEmpireThePlanetsAndTheLaboratories)
{
    // In the rows below, planetPoints is a quarter of the x worked out beside them: 3.4 / 4 =
    // 0.85. The total is cut down, not rounded: 20 + 0.85 gives 20, and doubled by a 100 % bonus
    // it is 41.7, which gives 41. The capped row gives 20 + 33.25 = 53.25, so 53.
    const struct {
        const char* what;
        int32_t planets, cores, cities, population, budget, bonus;
        float blue, black;
        float planetPoints;
        int32_t perTurn;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 20},
        {"science budget -30%", 0, 0, 0, 0, -30, 0, 0, 0, 0.0f, 14},
        {"science budget +20%", 0, 0, 0, 0, 20, 0, 0, 0, 0.0f, 24},
        // x = 0.1 + 0.3 + (0.5 + 0.5) + 2 = 3.4
        {"a small empire", 10, 3, 50, 25000, 0, 0, 0, 0, 0.85f, 20},
        {"with a bonus of 100%", 10, 3, 50, 25000, 0, 100, 0, 0, 0.85f, 41},
        // x = 3 + 10 + 110 + 10 = 133
        {"caps", 400, 200, 20000, 500000, 0, 0, 0, 0, 33.25f, 53},
        // x = 1 + 5 + (20 + 10) + 5 = 41 -> 10.25; (10.25 + 20 + 1.2 + 1.5) x 1.1
        {"suns and black holes", 100, 50, 2000, 50000, 10, 0, 1.2f, 1.5f, 10.25f, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one owner and one game, so every input is written in each round and
        // nothing carries over from the row before.
        COwner& e = owners[OWNER_EMPIRE];
        e.planetCount = c.planets;
        e.cityCount = c.cities;
        e.populationOwnRace = c.population;
        game.coreWorlds = c.cores;
        game.scienceBudgetPercent = c.budget;
        game.researchBonusPercent = c.bonus;
        game.researchFromBlueSuns = c.blue;
        game.researchFromBlackHoles = c.black;
        researchComputePoints();
        EXPECT_FLOAT_EQ(game.empirePoints, 20.0f);
        EXPECT_NEAR(game.planetPoints, c.planetPoints, 1e-4);
        EXPECT_EQ(game.researchPointsPerTurn, c.perTurn);
    }

    // 1, 3 and 5 laboratories give 100, 140 and 180 % of the Empire's points.
    owners[OWNER_EMPIRE] = COwner();
    // The last table row left planets, suns and a budget behind. They are cleared so that the base
    // is exactly 20 again and the percentages below give whole numbers.
    ownerReset(owners[OWNER_EMPIRE]);
    game.coreWorlds = 0;
    game.scienceBudgetPercent = game.researchBonusPercent = 0;
    game.researchFromBlueSuns = game.researchFromBlackHoles = 0.0f;
    // Entry 0 is a filler, since the fields count from 1. For fields 1 to 3 each laboratory beyond
    // the first adds 20 %: three give 140 %, and 20 x 1.4 = 28. The points are not split between
    // the fields; each field takes its percentage of the full 20.
    const int32_t labs[] = {0, 1, 3, 5, 1, 1};
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) field(f).laboratories = labs[f];
    researchComputePoints();
    ASSERT_EQ(game.researchPointsPerTurn, 20);
    EXPECT_EQ(field(1).efficiencyPercent, 100);
    EXPECT_EQ(field(1).pointsPerTurn, 20);
    EXPECT_EQ(field(2).efficiencyPercent, 140);
    EXPECT_EQ(field(2).pointsPerTurn, 28);
    EXPECT_EQ(field(3).efficiencyPercent, 180);
    EXPECT_EQ(field(3).pointsPerTurn, 36);
}

TEST_F(ResearchTurnTest, OneCompletionPerFieldPerTurnWithTheRestCarriedOver)
{
    // This has to come before the queue is filled, because it sets all queue positions to 0.
    onlyFieldOpen(RESEARCHFIELD_CONSTRUCTION);
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) field(f).laboratories = 1;
    // 3000 points would pay for all three technologies (500 + 500 + 700 = 1700), so only the limit
    // of one completion per turn can hold back the second.
    field(1).accumulated = 3000;
    tech(4).queuePosition = 1;   // Assault ships, level 1: 500
    tech(10).queuePosition = 2;  // Civilian shipyards, level 1: 500
    tech(6).queuePosition = 3;   // Reconnaissance ships, level 2: 700
    researchEndTurn();
    EXPECT_EQ(tech(4).researched, 1);
    EXPECT_EQ(tech(4).queuePosition, 0);
    EXPECT_EQ(tech(10).researched, 0) << "one technology per field and turn";
    EXPECT_EQ(tech(10).queuePosition, 1);
    EXPECT_EQ(tech(6).queuePosition, 2);
    // The turn's own 20 points are added as well as the price taken off, which leaves 2520.
    EXPECT_EQ(field(1).accumulated, 3000 + 20 - 500);
    EXPECT_EQ(field(1).highestLevel, 1);
    const std::vector<Report> done = reportsTitled("Research");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].kind, REPORT_KIND_RESEARCH);
    EXPECT_EQ(done[0].picture, REPORT_PIC_RESEARCH);
    EXPECT_EQ(done[0].value, RESEARCHFIELD_CONSTRUCTION);
    EXPECT_EQ(done[0].value2, 4);
    EXPECT_EQ(done[0].text, "New technology 'Assault ships' from the Construction field has been researched.");
    EXPECT_EQ(tech(4).appliedOnce, 1) << "the rebuild after the completion";

    // A price above the points keeps the technology queued; the points carry over.
    reportsClear();
    // Two turns of 20 points give 40, far below the price of 500. The queue is not empty and the
    // other fields have nothing open, so neither kind of report may appear.
    field(1).accumulated = 0;
    researchEndTurn();
    researchEndTurn();
    EXPECT_EQ(tech(10).researched, 0);
    EXPECT_EQ(tech(10).queuePosition, 1);
    EXPECT_EQ(field(1).accumulated, 40);
    EXPECT_TRUE(reportsTitled("Research").empty());
    EXPECT_TRUE(reportsTitled("No research queued").empty());
}

TEST_F(ResearchTurnTest, AutoQueuePicksTheDeepestReachableTechnology)
{
    onlyFieldOpen(RESEARCHFIELD_ENERGY);
    // With manual research allowed and the option off, nothing is queued and the report
    // comes every turn.
    for (int32_t turn = 0; turn < 2; ++turn) {
        // The page is emptied each turn, so a size of 1 below means one new notice in this turn,
        // not one left from the last.
        reportsClear();
        researchEndTurn();
        const std::vector<Report> warn = reportsTitled("No research queued");
        ASSERT_EQ(warn.size(), 1u);
        EXPECT_EQ(warn[0].kind, REPORT_KIND_RESEARCH);
        // Only Energy is named: onlyFieldOpen marked the enabled technologies of the other fields
        // as researched, and a field with nothing open is not reported.
        EXPECT_EQ(warn[0].text, "No research queued in fields:  Energy.\n\nYou can disable this notice in options.");
    }
    for (const CResearch& t : researchTechs) EXPECT_EQ(t.queuePosition, 0);

    // Throne Mode: the queue fills itself. Energy at highest level 2: the level-3
    // technologies are the deepest reachable; the first by id is 54.
    rules.coreRules[CORERULE_MANUAL_RESEARCH] = 0;
    // The highest level is set by hand, because the reach of the queueing is measured from it: 2 +
    // 1 = 3.
    field(RESEARCHFIELD_ENERGY).highestLevel = 2;
    researchAutoQueue();
    EXPECT_EQ(tech(54).queuePosition, 1);
    int32_t queued = 0;
    for (const CResearch& t : researchTechs) queued += t.queuePosition != 0;
    EXPECT_EQ(queued, 1) << "one per field, only in fields with open technologies";
    researchAutoQueue();
    EXPECT_EQ(tech(54).queuePosition, 1) << "a queued field is left alone";

    // A field whose open technologies all lie deeper than highestLevel + 1 stays empty.
    tech(54).queuePosition = 0;
    for (CResearch& t : researchTechs)
        if (t.field == RESEARCHFIELD_ENERGY && t.level <= 5) t.researched = 1;
    // Levels up to 5 are done, but the highest level is set to 3, so the reach ends at level 4
    // while the open technologies start at level 6 or deeper.
    field(RESEARCHFIELD_ENERGY).highestLevel = 3;
    researchAutoQueue();
    for (const CResearch& t : researchTechs) EXPECT_EQ(t.queuePosition, 0);
}

TEST_F(ResearchTurnTest, NothingLeftToResearchGivesNoWarning)
{
    researchAllTechsUpToLevel(RESEARCH_LEVEL_MAX);
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) EXPECT_EQ(field(f).highestLevel, RESEARCH_LEVEL_MAX);
    researchEndTurn();
    // A count of 0 also shows that researching everything at once files no completion reports, as
    // the page was last cleared in SetUp.
    EXPECT_EQ(reportPage.count, 0);
}

TEST_F(ResearchTurnTest, AResearchedTechnologyAlwaysLeavesTheQueue)
{
    tech(52).queuePosition = 1;
    tech(53).queuePosition = 2;
    tech(54).queuePosition = 3;
    // Taking 52 out of first place moves 53 from 2 to 1. Technology 54 stood behind 53, so its
    // removal does not change that position.
    researchAllTechsUpToLevel(4);  // researches 52 (level 4), not 53 (level 8)
    EXPECT_EQ(tech(52).queuePosition, 0);
    EXPECT_EQ(tech(54).queuePosition, 0) << "level 3: researched and dequeued too";
    EXPECT_EQ(tech(54).researched, 1);
    EXPECT_EQ(tech(53).queuePosition, 1) << "moved up twice";

    // A damaged queue is put in order: gaps closed, researched entries dropped.
    for (CResearch& t : researchTechs) t.queuePosition = 0;
    // Positions are written directly to get a gap, a duplicate and a researched entry. Tidying
    // keeps the order of the positions and breaks the tie at 3 by the lower id: 56, 60, then 57,
    // renumbered 1, 2, 3.
    tech(57).queuePosition = 7;
    tech(56).queuePosition = 3;
    tech(60).queuePosition = 3;
    tech(51).queuePosition = 1;  // researched
    researchQueueTidy();
    EXPECT_EQ(tech(51).queuePosition, 0);
    EXPECT_EQ(tech(56).queuePosition, 1);
    EXPECT_EQ(tech(60).queuePosition, 2);
    EXPECT_EQ(tech(57).queuePosition, 3);
    EXPECT_EQ(researchFieldLastQueued(RESEARCHFIELD_ENERGY), 57);
    // An empty queue gives 0, which cannot be mistaken for a queued technology because technology
    // 0 belongs to no field.
    EXPECT_EQ(researchFieldLastQueued(RESEARCHFIELD_SOCIOLOGY), 0);
}

TEST_F(ResearchTurnTest, NewGameSetUpWithSociologistsAndLevels)
{
    // The perk must be set before researchNewGame, which reads it to grant the Sociology levels up
    // to 3.
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_SOCIOLOGISTS] = 1;
    randomSetSeed(5);
    researchNewGame();
    for (const CResearch& t : researchTechs) {
        // Apart from Sociology, only enabled rows without a field start as researched; empty rows
        // stay at 0.
        const bool expected = t.field == RESEARCHFIELD_SOCIOLOGY ? t.level <= 3 : (t.field == 0 && t.enabled);
        EXPECT_EQ(t.researched, expected ? 1 : 0) << t.name;
    }
    EXPECT_EQ(field(RESEARCHFIELD_SOCIOLOGY).highestLevel, 3);
    EXPECT_EQ(tech(201).cost, 900);
    int32_t labs = 0;
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) labs += field(f).laboratories;
    // How the laboratories fall on the fields depends on the dice, so only their sum is checked.
    EXPECT_EQ(labs, RESEARCH_LABORATORIES_TOTAL);

    researchAddFieldPoints(250);
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) EXPECT_EQ(field(f).accumulated, 250);
    EXPECT_EQ(field(0).accumulated, 0);
}

TEST_F(ResearchTurnTest, RandomiserKeepsEveryTechnologyInsideItsTier)
{
    rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 1;
    std::vector<int32_t> first;
    bool differs = false;
    for (int32_t seed = 1; seed <= 200; ++seed) {
        // The definitions are written anew for each seed, so every run starts from the same levels
        // and not from the previous shuffle.
        researchDefineTechnologies();
        game.seed = seed;
        randomSetSeed(static_cast<uint32_t>(seed));
        researchRandomizeTechs();
        std::vector<int32_t> levels;
        int32_t held[RESEARCHFIELD_ROWS][RESEARCH_LEVEL_MAX + 1] = {};
        for (size_t id = 1; id < researchTechs.size(); ++id) {
            const CResearch& t = researchTechs[id];
            // The level is stored before disabled rows are skipped, so that entry id - 1 always
            // belongs to technology id. The comparison at seed 7 relies on this.
            levels.push_back(t.level);
            if (!t.enabled) continue;
            const CTechLevelTier& tier = techLevelTiers[id];
            ASSERT_GE(t.level, tier.minLevel) << seed << " " << t.name;
            ASSERT_LE(t.level, tier.maxLevel) << seed << " " << t.name;
            ++held[t.field][t.level];
            // Levels 1, 4 and 8 of Energy are reserved for technologies 51, 52 and 53; no other
            // enabled one may land there.
            const bool theoryLevel = t.field == RESEARCHFIELD_ENERGY && (t.level == 1 || t.level == 4 || t.level == 8);
            ASSERT_TRUE(!theoryLevel || id == 51 || id == 52 || id == 53) << seed << " " << t.name;
        }
        // Each field needs a technology on every level: the automatic queueing looks no deeper
        // than highestLevel + 1, so an empty level would stop a field there.
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f)
            for (int32_t j = 1; j <= RESEARCH_LEVEL_MAX; ++j) ASSERT_GE(held[f][j], 1) << seed << " " << f << " " << j;
        if (seed == 1) first = levels;
        else if (levels != first) differs = true;
        if (seed == 7) {
            // With the shuffle source's test seed: same dice, same tree.
            researchDefineTechnologies();
            randomSetSeed(7);
            researchRandomizeTechs();
            for (size_t id = 1; id < researchTechs.size(); ++id) ASSERT_EQ(researchTechs[id].level, levels[id - 1]);
        }
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(tech(51).level, 1);
    EXPECT_EQ(tech(52).level, 4);
    EXPECT_EQ(tech(53).level, 8);
    EXPECT_EQ(reportPage.count, 0);
}

TEST_F(ResearchTurnTest, RandomiserOrderIsNotReproducibleFromTheGameSeed)
{
    // The order comes from a twister seeded from the system's random device: the same game
    // seed and the same dice give other trees, each inside its tiers.
    rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 1;
    // The object is named so that it lives to the end of the test and covers all five runs; an
    // unnamed temporary would be gone after this line.
    const CShuffleDeviceScope device;
    std::set<std::vector<int32_t>> trees;
    for (int32_t n = 0; n < 5; ++n) {
        researchDefineTechnologies();
        game.seed = 7;
        randomSetSeed(7);
        researchRandomizeTechs();
        std::vector<int32_t> levels;
        for (size_t id = 1; id < researchTechs.size(); ++id) {
            const CResearch& t = researchTechs[id];
            levels.push_back(t.level);
            if (!t.enabled) continue;
            ASSERT_GE(t.level, techLevelTiers[id].minLevel) << t.name;
            ASSERT_LE(t.level, techLevelTiers[id].maxLevel) << t.name;
        }
        trees.insert(levels);
        EXPECT_EQ(tech(51).level, 1);
        EXPECT_EQ(tech(52).level, 4);
        EXPECT_EQ(tech(53).level, 8);
    }
    // The set keeps equal trees once. More than one is enough, since two independent shuffles may
    // happen to agree.
    EXPECT_GT(trees.size(), 1u);
}
