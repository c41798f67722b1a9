// startup_test.cpp: the rules' start-up (gameRulesStartup): a second call, and a call
// after the game state was reset, give the same tables; and a game built through the
// autoplay driver alone plays by the shipped balance without its caller running any
// start-up step.
#include <gtest/gtest.h>

#include <string>

#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/research.h"
#include "game/flow/startup.h"
#include "game/model/app_values.h"
#include "game/model/modifiers.h"
#include "game/model/planet_rules.h"
#include "menus/model/dynasty.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/autoplay/autoplay.h"

namespace {

/** The start-up's values and tables as one text (names, numbers, counts). */
std::string startupTables()
{
    std::string s;
    const auto add = [&s](const std::string& v) { s += v + "|"; };
    const auto num = [&add](double v) { add(std::to_string(v)); };
    for (int32_t i = 1; i <= BALANCE_LEVELS; ++i) {
        num(difficultyFactor[i]);
        num(scoreMultiplier[i]);
    }
    num(researchCostMultiplier);
    num(shipsManufacturingCostMultiplier);
    num(dynastyPerkRowCount);
    for (int32_t i = 0; i < dynastyPerkRowCount; ++i)
        add(std::string(dynastyPerkRows[i].name) + std::to_string(dynastyPerkRows[i].cost));
    for (const CPlanetTypeRow& r : planetTypeTable) add(std::string(reinterpret_cast<const char*>(&r), sizeof r));
    for (const CRareResource& r : rareResources)
        add(r.name + r.image + std::to_string(r.kind) + "," + std::to_string(r.red) + "," + std::to_string(r.green) +
            "," + std::to_string(r.blue));
    for (const CModifierDefine& m : modifierTable) {
        add(std::to_string(m.defined) + m.name + std::to_string(m.permanent));
        for (int32_t e = 0; e < MODIFIER_EFFECTS; ++e) num(m.kinds[e] * 10000 + m.subtypes[e] * 100 + m.values[e]);
    }
    for (const CPlanetMarker& m : planetMarkers) add(m.name + m.image + std::to_string(m.colour));
    for (const CMegastructure& m : megastructures) add(m.name + std::to_string(m.cost));
    for (const CProjectDefine& p : projectDefines) {
        add(p.name + std::to_string(p.availableAtStart));
        for (int32_t e = 0; e < PROJECT_EFFECTS; ++e) num(p.kinds[e] * 10000 + p.subtypes[e] * 100 + p.values[e]);
    }
    for (const CResearchField& f : researchFields) add(f.name);
    for (const CLawKind& l : lawKinds) add(l.name + std::to_string(l.tier));
    for (const CReformDefine& r : reformDefs) add(r.name + r.effectLines + std::to_string(r.unlockedProject));
    for (const CCouncilBillDefine& b : councilBillDefs) add(b.name + std::to_string(b.type));
    for (const CHousePerk& p : housePerks) add(std::string(p.name) + std::to_string(p.count));
    for (int32_t a = AGENDA_RULING_DYNASTY; a <= AGENDA_HONORARY_TITLES; ++a) add(houseAgendaGetName(a));
    for (int32_t g = 1; g <= 5; ++g) add(courtGroupGetName(g));
    for (const CScenario& e : scenarioDefines.events) add(e.name + std::to_string(e.kind) + std::to_string(e.stage));
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) add(honoraryTitleGetName(t));
    return s;
}

class RulesStartupTest : public TurnTest {};

TEST_F(RulesStartupTest, ASecondCallAndACallAfterAResetGiveTheSameTables)
{
    // The fixture ran the start-up once; the shipped balance is in place.
    EXPECT_FLOAT_EQ(difficultyFactor[4], 0.90f);
    EXPECT_FLOAT_EQ(scoreMultiplier[9], 2.50f);
    const std::string once = startupTables();
    gameRulesStartup();
    EXPECT_EQ(startupTables(), once);
    gameStateResetAll();
    gameRulesStartup();
    EXPECT_EQ(startupTables(), once);
    for (const CLogMessage& m : engineLog.stored) EXPECT_LT(m.level, LOG_ERROR) << m.text;
}

TEST_F(RulesStartupTest, OnlyTheEventModifiersTakeHappinessAndTogetherAsMuchAsTheLowestOtherSource)
{
    // The lowest happiness (and so the planets' lowest loyalty) counts every definition
    // that takes happiness: five event modifiers, -10 - 15 - 10 - 30 - 8; technologies,
    // projects, laws and house perks only add.
    researchDefineTechnologies();
    int32_t taken = 0;
    for (const CModifierDefine& m : modifierTable)
        for (int32_t e = 0; e < MODIFIER_EFFECTS; ++e)
            if (m.defined && m.kinds[e] == TECHEFFECT_HAPPINESS && m.values[e] < 0) taken += m.values[e];
    EXPECT_EQ(taken, -73);
    EXPECT_EQ(taken, happinessSourceMin(HAPPINESSSOURCE_OTHER));
    const auto adds = [](int32_t kind, int32_t value) { return kind != TECHEFFECT_HAPPINESS || value >= 0; };
    for (const CTechEffect& t : techEffects)
        for (int32_t e = 0; e < EFFECT_SLOTS; ++e) EXPECT_TRUE(adds(t.kind[e], t.value[e])) << t.name;
    for (const CProjectDefine& p : projectDefines)
        for (int32_t e = 0; e < PROJECT_EFFECTS; ++e) EXPECT_TRUE(adds(p.kinds[e], p.values[e])) << p.name;
    for (const CLawKind& l : lawKinds)
        for (int32_t e = 0; e < LAW_EFFECTS_MAX; ++e) EXPECT_TRUE(adds(l.kinds[e], l.values[e])) << l.name;
    for (const CHousePerk& h : housePerks)
        for (int32_t e = 0; e < HOUSEPERK_EFFECTS; ++e) EXPECT_TRUE(adds(h.kinds[e], h.values[e])) << h.name;
}

TEST_F(RulesStartupTest, ADriverGameNeedsNoStartUpFromItsCaller)
{
    // Nothing defined and no balance: the driver alone must bring the game's start-up.
    gameStateResetAll();
    appValuesReset();
    CAutoplaySetup setup;
    setup.seed = 31u;
    setup.difficulty = 4;
    CAutoplay driver(5u);
    ASSERT_TRUE(driver.newGame(setup));
    // Difficulty 4 of "data/balance.ini" is 0.90.
    EXPECT_FLOAT_EQ(game.relativeDifficulty, 0.90f);
    driver.playTurn();
    // Every race's industry is (planets x per planet + base) x relative difficulty: not 0.
    int32_t races = 0;
    for (int32_t o = OWNER_MAJOR_FIRST; o <= OWNER_MINOR_LAST; ++o) {
        if (!owners[o].exists) continue;
        ++races;
        EXPECT_GT(owners[o].industry, 0) << o;
    }
    EXPECT_GT(races, 0);
    EXPECT_TRUE(projectDefines[1].defined);
    EXPECT_TRUE(modifierTable[1].defined);
}

}  // namespace
