// research_bonus_test.cpp: the rebuild of the bonus tables: the empty rebuild, a fixture
// worked out by hand from every kind of source, idempotence, the one-time effects, the
// sources of corruption and Spec Ops, the ship grades, rare resources and bad triples.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "empire/model/research.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/flow/gamestate.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

// All inputs and results live in globals such as game, owners, rules and engineLog. A test sets
// its sources, runs a rebuild or applies single effects, and reads the tables back. SetUp leaves a
// defined tree with only technology 0 researched, so an expected sum can be traced to what the
// test itself adds.
class ResearchBonusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because the definitions below write into the same globals. The log
        // is emptied before the definitions as well, so a test that expects an empty log also
        // covers what they might have logged.
        gameStateResetAll();
        logResetRun();
        projectsDefineAll();
        rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 0;
        researchDefineTechnologies();
        // Budget levels that add nothing: administration 1, palace 0.
        game.budgetLevels[BUDGET_ADMINISTRATION] = 1;
        game.budgetLevels[BUDGET_PALACE] = 0;
    }
    void TearDown() override { gameStateResetAll(); }
    static COwner& empire() { return owners[OWNER_EMPIRE]; }
    static int32_t countLogged(const char* text)
    {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) ++n;
        return n;
    }
    /** A hash of everything the rebuild writes. */
    static uint64_t tablesHash()
    {
        // FNV-1a over raw bytes: start from the offset basis, xor in each byte, multiply by the
        // prime. Raw bytes include padding, so a hash is only worth comparing with one taken from
        // the same objects in the same run.
        uint64_t h = 14695981039346656037ull;
        const auto mix = [&](const void* p, size_t n) {
            const uint8_t* b = static_cast<const uint8_t*>(p);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        };
        mix(&game, sizeof game);
        mix(&empire(), sizeof(COwner));
        mix(researchFields.data(), researchFields.size() * sizeof(CResearchField));
        mix(researchTechs.data(), researchTechs.size() * sizeof(CResearch));
        // Effects give one byte each, their active flag; a changed name, icon or slot would not
        // show in the hash.
        for (const CTechEffect& e : techEffects) mix(&e.active, 1);
        return h;
    }
};

}  // namespace

// Pins the baseline that the other sums start from: defaults plus a few terms the rebuild adds
// with no source set, such as 30 on cities output. The Generals perk is the one source switched
// on, and it accounts for the 10 in the ground combat bonus.
TEST_F(ResearchBonusTest, EmptyRebuildLeavesTheDefaultsAndTheFixedTerms)
{
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_GENERALS] = 1;
    researchRecalculate();
    const COwner& e = empire();
    EXPECT_EQ(e.OSTAT[OSTAT_CITIES_OUTPUT], e.OSTATDefault[OSTAT_CITIES_OUTPUT] + 30);
    EXPECT_EQ(e.OSTAT[OSTAT_COLONY_SHIPS], e.OSTATDefault[OSTAT_COLONY_SHIPS] + 1);
    EXPECT_EQ(e.OSTAT[OSTAT_FOOD_PROCESSING], 300 + 20) << "one investment after an owner reset";
    EXPECT_EQ(e.OSTAT[OSTAT_MINERAL_REFINING], 25 + 10);
    for (int32_t k = 0; k < BONUSTABLE_SIZE; ++k) {
        if (k == OSTAT_CITIES_OUTPUT || k == OSTAT_COLONY_SHIPS || k == OSTAT_FOOD_PROCESSING ||
            k == OSTAT_MINERAL_REFINING)
            continue;
        EXPECT_EQ(e.OSTAT[k], e.OSTATDefault[k]) << k;
        EXPECT_EQ(game.GBONUS[k], game.GBONUSDefault[k]) << k;
        EXPECT_EQ(e.COMBATBONUS[k], k == COMBATBONUS_GROUND ? 10 : 0) << k;
    }
    EXPECT_EQ(e.maxInfrastructureLevel, 1);
    EXPECT_EQ(e.populationTermPercent, 100);
    EXPECT_EQ(game.researchBonusPercent, 0);
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_OTHER], 0);
    // Technology 0 is researched: its reserved effects are active and apply nothing.
    int32_t count = 0;
    const CTechEffect* reserved = researchTechEffects(0, count);
    ASSERT_GT(count, 0);
    for (int32_t k = 0; k < count; ++k) EXPECT_EQ(reserved[k].active, 1);
}

TEST_F(ResearchBonusTest, FixtureOfEverySourceMatchesTheHandComputedTables)
{
    // Technologies: Industrial plan (L3), Basic and Ultimate shields (L2, L12), Brain
    // enhancers (L4), New administration (L1), Self-controlled administration (L9).
    for (int32_t id : {11, 58, 60, 166, 210, 220}) researchMarkResearched(id);
    // A modifier: trade +7, corruption +2, Spec Ops +4.
    modifierDefine(30, 'p', 1.0f, "Test modifier", "");
    // These calls take no modifier number: they extend the modifier defined just before, so no
    // other definition may come between.
    modifierDefineAddEffect(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 7);
    modifierDefineAddEffect(TECHEFFECT_CORRUPTION, 0, 2);
    modifierDefineAddEffect(TECHEFFECT_SPECOPS, 0, 4);
    game.modifierActive[30] = 1;
    // Projects: Industrial Complex (cities output +3, ship cost -5), Imperial University
    // (research +10); Chamber of Advisors only available (adds nothing).
    game.projectState[3] = PROJECTSTATE_COMPLETED;
    game.projectState[7] = PROJECTSTATE_COMPLETED;
    game.projectState[10] = PROJECTSTATE_AVAILABLE;
    // Rare resources: one Tritanium, two Braxium, three Copperium sources.
    empire().rareResourceSources[10] = 1;
    empire().rareResourceSources[12] = 2;
    empire().rareResourceSources[11] = 3;
    // Budget: administration 3, palace 2; investments: food 1, minerals 2; dynasty: Traders.
    game.budgetLevels[BUDGET_ADMINISTRATION] = 3;
    game.budgetLevels[BUDGET_PALACE] = 2;
    empire().mineralRefiningInvestments = 2;
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_TRADERS] = 1;

    // The rebuild runs before the laws are applied by hand. It recomputes the tables from their
    // defaults, so running it afterwards would drop those effects.
    researchRecalculate();
    // Two laws, applied as the laws step applies them inside the rebuild: each makes
    // Energy 5 % cheaper; one adds corruption 4 and Spec Ops 15.
    researchEffectSource = EFFECTSOURCE_LAW;
    // For this kind the field number travels in the value, while the subtype stays 0. Two
    // applications take the cost of Energy from 100 to 90.
    researchApplyEffect(TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_ENERGY);
    researchApplyEffect(TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_ENERGY);
    researchApplyEffect(TECHEFFECT_CORRUPTION, 0, 4);
    researchApplyEffect(TECHEFFECT_SPECOPS, 0, 15);
    // The source is a global that stays in force until changed; left on law, later corruption and
    // Spec Ops effects would be booked to the laws.
    researchEffectSource = EFFECTSOURCE_TECHNOLOGY;

    const COwner& e = empire();
    EXPECT_EQ(e.OSTAT[OSTAT_CITIES_OUTPUT], 30 + 30 + 3 + 5) << "default, fixed, project, Braxium x2";
    EXPECT_EQ(e.OSTAT[OSTAT_FOOD_PROCESSING], 300 + 20);
    EXPECT_EQ(e.OSTAT[OSTAT_MINERAL_REFINING], 25 + 2 * 10 + 50);
    EXPECT_EQ(e.OSTAT[OSTAT_COLONY_SHIPS], 1);
    // Administration counts the levels above 1, so level 3 gives two steps: 50 + 2 * 5 + 10 = 70.
    // The same two steps lower bureaucracy by 10.
    EXPECT_EQ(e.OSTAT[OSTAT_TAX_EFFICIENCY], 50 + 2 * 5 + 10) << "administration 3, New administration";
    EXPECT_EQ(e.OSTAT[OSTAT_TRADE_EFFICIENCY], 30 + 20 + 7) << "Traders, modifier";
    EXPECT_EQ(e.OSTAT[OSTAT_BUREAUCRACY], 2 * -5 - 10) << "administration 3, Archivists system";
    EXPECT_EQ(e.OSTAT[OSTAT_MINERAL_REFINERIES_MAX], 6 + 3);
    EXPECT_EQ(game.GBONUS[GBONUS_PALACE_GUARDS], 4);
    EXPECT_EQ(game.GBONUS[GBONUS_SHIP_COST], -5);
    EXPECT_EQ(game.GBONUS[GBONUS_SHIP_COST_RARE], -7) << "Copperium with three sources counts two";
    EXPECT_EQ(game.GBONUS[GBONUS_ADVISORS], game.GBONUSDefault[GBONUS_ADVISORS]) << "an available project adds nothing";
    // Basic and Ultimate shields are both researched, but grades do not add up: the better one
    // stands. The shield bonus is that grade times 20, so 60.
    EXPECT_EQ(e.shipComponentGrade[SHIPCOMPONENT_SHIELDS], 3);
    EXPECT_EQ(e.COMBATBONUS[COMBATBONUS_GROUND], 10) << "Combat drugs";
    EXPECT_EQ(e.COMBATBONUS[COMBATBONUS_HP], 5 * 4 + 12) << "Durable materials at Bio-Chemistry 4, one Tritanium";
    EXPECT_EQ(e.COMBATBONUS[COMBATBONUS_SHIELDS], 3 * 20) << "shields grade 3";
    // A field's level is the highest one researched in it, not a sum: Energy holds L2 and L12 and
    // counts as 12, giving 60. Sociology, with L1 and L9, counts as 9 in the happiness term.
    EXPECT_EQ(e.COMBATBONUS[COMBATBONUS_BEAM_DAMAGE], 5 * 12) << "Focused energy beams at Energy 12";
    EXPECT_EQ(e.COMBATBONUS[COMBATBONUS_TRACTOR_BEAMS], 10 * 12);
    EXPECT_EQ(game.researchBonusPercent, 1 + 10) << "Learning drugs, Imperial University";
    EXPECT_EQ(game.happinessSources[HAPPINESSSOURCE_OTHER], 2 * 9) << "Propaganda at Sociology 9";
    EXPECT_FLOAT_EQ(game.corruptionFromTechnologies, -3.0f);
    // Only laws and technologies have a corruption sum of their own, so the modifier's 2 is booked
    // as unknown. The 4 from the law was added after the rebuild.
    EXPECT_FLOAT_EQ(game.corruptionFromUnknown, 2.0f);
    EXPECT_FLOAT_EQ(game.corruptionFromLaws, 4.0f);
    EXPECT_EQ(game.specOpsFromOther, 4);
    EXPECT_EQ(game.specOpsFromLaws, 15);
    EXPECT_EQ(researchFields[RESEARCHFIELD_ENERGY].costPercent, 90);
    EXPECT_EQ(researchFields[RESEARCHFIELD_CONSTRUCTION].costPercent, 100);
    EXPECT_EQ(e.maxInfrastructureLevel, 1);
    EXPECT_EQ(e.populationTermPercent, 100);
}

// A rebuild can run many times on one state, so it must not add to its own earlier results. The
// hash is taken after the first turn rebuild because that one also fires the one-time effects;
// from then on neither kind of rebuild may change the hashed records.
TEST_F(ResearchBonusTest, RebuildsAreIdempotentAndEveryTechnologyCounts)
{
    researchAllTechsUpToLevel(RESEARCH_LEVEL_MAX);
    for (int32_t r : {10, 11, 12, 16, 17}) empire().rareResourceSources[r] = 2;
    game.EMPIREPERK[EMPIREPERK_TRITANIUM_DOUBLED] = 1;
    researchRecalculateTurn();
    const uint64_t first = tablesHash();
    researchRecalculateTurn();
    EXPECT_EQ(tablesHash(), first);
    researchRecalculate();
    EXPECT_EQ(tablesHash(), first) << "no one-time effect is left to fire";
    for (int32_t k = 0; k < 3; ++k) researchRecalculate();
    EXPECT_EQ(tablesHash(), first);

    const COwner& e = empire();
    // Eight technologies raise the infrastructure level by one each.
    EXPECT_EQ(e.maxInfrastructureLevel, 1 + 8);
    EXPECT_EQ(e.shipComponentGrade[SHIPCOMPONENT_COMPUTERS], 3);
    EXPECT_EQ(game.GBONUS[GBONUS_PROTOTYPES], 12) << "eleven hull effects and Rapid prototyping";
    EXPECT_EQ(game.GBONUS[GBONUS_MODERNIZATION_POINTS], 7 * 25) << "seven modernization effects";
    EXPECT_EQ(game.EMPIREPERK[EMPIREPERK_ROBOTS_ALLOWED], 1);
    EXPECT_EQ(game.EMPIREPERK[EMPIREPERK_ROBOTS_DOUBLE_LABOUR], 1);
    EXPECT_EQ(game.projectState[11], PROJECTSTATE_AVAILABLE) << "Tritanium synthesis";
    EXPECT_EQ(game.projectState[12], PROJECTSTATE_AVAILABLE) << "Law enforcers code";
    // Perks 3, 5, 8 and 11 are unlocked by their definition, so the other seven in these ranges
    // (1, 2, 4, 6, 7, 12 and 13) show the unlocks that technologies bring.
    for (int32_t p = 0; p < SCIENCEPERK_FLAGS; ++p)
        EXPECT_EQ(game.sciencePerkUnlocked[p], (p >= 1 && p <= 8) || (p >= 11 && p <= 13) ? 1 : 0) << p;
    EXPECT_FLOAT_EQ(game.legislationPointsBonus, 0.2f);
    EXPECT_EQ(game.personnelUnlocked[1], 1) << "Loyalty checks";
    // Comparing with the enabled flag covers both sorts of row: a real technology must be marked
    // as applied, while an empty row, with enabled 0, must keep 0.
    for (size_t id = 1; id < researchTechs.size(); ++id)
        EXPECT_EQ(researchTechs[id].appliedOnce, researchTechs[id].enabled) << id;
}

// Separates the two rebuilds. researchRecalculate can run on each frame of a screen, so it applies
// lasting bonuses but leaves events and grants alone. researchRecalculateTurn fires those and
// records it in appliedOnce, which keeps the next turn from repeating them.
TEST_F(ResearchBonusTest, OneTimeEffectsFireOnceAndNeverFromAScreenRebuild)
{
    researchMarkResearched(211);  // F.E.D. restructurization: event 56
    researchMarkResearched(4);    // Light assault hulls
    researchMarkResearched(165);  // Loyalty checks: personnel effect 1
    researchRecalculate();        // the finances screen's frame
    researchRecalculate();
    EXPECT_EQ(countLogged("event #56 for the next audience"), 0);
    EXPECT_EQ(game.personnelUnlocked[1], 0) << "no grant from a screen's rebuild";
    // The flag must still be 0: had the screen's rebuild set it, the turn's rebuild would take the
    // event as already fired and it would be lost.
    EXPECT_EQ(researchTechs[211].appliedOnce, 0);
    EXPECT_EQ(researchTechs[4].appliedOnce, 0);
    EXPECT_EQ(game.GBONUS[GBONUS_PROTOTYPES], 1) << "the lasting part applies at once";

    researchRecalculateTurn();
    EXPECT_EQ(countLogged("event #56 for the next audience"), 1);
    EXPECT_EQ(researchTechs[4].appliedOnce, 1);
    EXPECT_EQ(game.personnelUnlocked[1], 1);
    researchRecalculateTurn();
    researchRecalculate();
    EXPECT_EQ(countLogged("event #56 for the next audience"), 1);

    // The hull kinds reach the ship code only the first time (kind 33 is the one the
    // ship code answers with a log line, as no definition uses it).
    researchApplyTechEffect(true, TECHEFFECT_SMALLHULLS3, 0, 1);
    // Passing true marks a first application, which leaves one message in the log. The later check
    // for a count of 1 therefore means that the plain researchApplyEffect call added none.
    EXPECT_EQ(countLogged("numToUnlock=3"), 1);
    // Laws, projects and modifiers never pass "first".
    researchApplyEffect(TECHEFFECT_TRIGGEREVENT, 0, 7);
    researchApplyEffect(TECHEFFECT_SMALLHULLS3, 0, 1);
    EXPECT_EQ(countLogged("event #7 for the next audience"), 0);
    EXPECT_EQ(countLogged("numToUnlock=3"), 1);
}

TEST_F(ResearchBonusTest, EdgeCasesOfTheKinds)
{
    COwner& e = empire();
    // Ship component grades: only the best counts, in either order.
    researchApplyEffect(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 1);
    researchApplyEffect(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 3);
    researchApplyEffect(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 3);
    researchApplyEffect(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 1);
    EXPECT_EQ(e.shipComponentGrade[SHIPCOMPONENT_SCANNERS], 3);
    EXPECT_EQ(e.shipComponentGrade[SHIPCOMPONENT_THRUSTERS], 3);

    // Corruption by source.
    const struct {
        int32_t source;
        float laws, technologies, unknown;
    } corruption[] = {{EFFECTSOURCE_LAW, 2, 0, 0},
                      {EFFECTSOURCE_TECHNOLOGY, 0, 2, 0},
                      {EFFECTSOURCE_PROJECT, 0, 0, 2},
                      {EFFECTSOURCE_MODIFIER, 0, 0, 2}};
    for (const auto& c : corruption) {
        // Corruption is added to the sum that the source selects, so all three are cleared before
        // each case. Projects and modifiers share the unknown sum.
        game.corruptionFromLaws = game.corruptionFromTechnologies = game.corruptionFromUnknown = 0.0f;
        researchEffectSource = c.source;
        researchApplyEffect(TECHEFFECT_CORRUPTION, 0, 2);
        EXPECT_FLOAT_EQ(game.corruptionFromLaws, c.laws) << c.source;
        EXPECT_FLOAT_EQ(game.corruptionFromTechnologies, c.technologies) << c.source;
        EXPECT_FLOAT_EQ(game.corruptionFromUnknown, c.unknown) << c.source;
    }
    researchEffectSource = EFFECTSOURCE_TECHNOLOGY;

    // Unlocking a project only moves a locked one to available.
    const uint8_t states[] = {PROJECTSTATE_LOCKED, PROJECTSTATE_AVAILABLE, PROJECTSTATE_INPROGRESS,
                              PROJECTSTATE_COMPLETED};
    // If the unlock simply overwrote the state, meeting it again would throw a project in progress
    // or completed back to available.
    for (uint8_t s : states) {
        game.projectState[12] = s;
        researchApplyEffect(TECHEFFECT_UNLOCKPROJECT, 0, 12);
        EXPECT_EQ(game.projectState[12], s == PROJECTSTATE_LOCKED ? PROJECTSTATE_AVAILABLE : s);
    }

    // Ministries and field costs.
    researchApplyEffect(TECHEFFECT_DEPARTMENTUPGRADECOST, 6, -20);
    EXPECT_EQ(game.departments[6].expansionCostPercent, -20);
    researchApplyEffect(TECHEFFECT_RESEARCHFIELD, 0, 6);  // no such field: nothing, no message
    researchApplyEffect(TECHEFFECT_RESEARCHFIELD, 0, 0);
    // Unlike the triples in the last test, a wrong field number logs nothing. The log has not been
    // cleared since SetUp, so the definitions are covered too.
    EXPECT_EQ(engineLog.stored.size(), 0u);
    // Kinds without a meaning are ignored silently.
    const uint64_t before = tablesHash();
    for (int32_t kind : {0, 1, 11, 18, 20, 36, 39, 1000, -1}) researchApplyEffect(kind, 5, 5);
    EXPECT_EQ(tablesHash(), before);
    EXPECT_EQ(engineLog.stored.size(), 0u);
}

// Shows how a source count becomes a bonus: none gives 0, one gives the base value, and two or
// more give a slightly higher value that stays put, so five Tritanium sources are worth the same
// 14 as two. The perk doubles the result, 12 to 24 and 14 to 28.
TEST_F(ResearchBonusTest, RareResourcesGiveTheirValuesBySources)
{
    const struct {
        int32_t sources;
        bool doubled;
        int32_t hp;
    } tritanium[] = {{0, false, 0}, {1, false, 12}, {2, false, 14}, {5, false, 14},
                     {0, true, 0},  {1, true, 24},  {2, true, 28},  {3, true, 28}};
    for (const auto& c : tritanium) {
        empire().rareResourceSources[RARERESOURCE_TRITANIUM] = c.sources;
        game.EMPIREPERK[EMPIREPERK_TRITANIUM_DOUBLED] = c.doubled ? 1 : 0;
        researchRecalculate();
        EXPECT_EQ(empire().COMBATBONUS[COMBATBONUS_HP], c.hp) << c.sources << " " << c.doubled;
    }
    empire().rareResourceSources[RARERESOURCE_TRITANIUM] = 0;
    const struct {
        int32_t resource, sources;
        int32_t shields, beams, citiesOutput;
    } crystals[] = {{16, 1, 0, 25, 60}, {16, 2, 0, 30, 60}, {17, 1, 25, 0, 60},
                    {17, 4, 30, 0, 60}, {12, 1, 0, 0, 64},  {12, 2, 0, 0, 65}};
    for (const auto& c : crystals) {
        // Other resources are cleared so that only the case's own one counts. Cities output starts
        // at 60, 30 default plus 30 fixed; Braxium (12) adds 4 for one source and 5 for two.
        for (int32_t r = 0; r < RARERESOURCE_COUNT; ++r) empire().rareResourceSources[r] = 0;
        empire().rareResourceSources[c.resource] = c.sources;
        researchRecalculate();
        SCOPED_TRACE(c.resource);
        EXPECT_EQ(empire().COMBATBONUS[COMBATBONUS_SHIELDS], c.shields);
        EXPECT_EQ(empire().COMBATBONUS[COMBATBONUS_BEAM_DAMAGE], c.beams);
        EXPECT_EQ(empire().OSTAT[OSTAT_CITIES_OUTPUT], c.citiesOutput);
    }
}

// A subtype or value can serve as a table index, so one outside the table must be refused before
// anything is written. The hash taken first is compared after the last row to show that no refused
// triple left a trace.
TEST_F(ResearchBonusTest, TriplesOutsideTheirTablesAreLoggedAndSkipped)
{
    const uint64_t before = tablesHash();
    // Department 0 is refused as well as 7, while 6 was accepted in the edge cases above. The
    // texts are matched letter for letter, including the two spellings TECHEFFFCT and TECHEFFECT,
    // but may cover just part of the logged line.
    const struct {
        int32_t kind, subtype, value;
        const char* message;
    } bad[] = {
        {TECHEFFECT_OSTAT, 256, 3, "Research: TECHEFFFCT_OSTAT invalid subtype (256) value (3) - ABORTED, CTD PROTECT"},
        {TECHEFFECT_OSTAT, -1, 3, "Research: TECHEFFFCT_OSTAT invalid subtype (-1) value (3)"},
        {TECHEFFECT_GBONUS, 300, -2,
         "Research: TECHEFFFCT_GBONUS invalid subtype (300) value (-2) - ABORTED, CTD PROTECT"},
        {TECHEFFECT_EMPIREPERK, 0, 256, "Research: TECHEFFFCT_EMPIREPERK invalid value (256)"},
        {TECHEFFECT_PERSONNEL, 0, 32, "Research: TECHEFFFCT_PERSONNEL invalid value (32)"},
        {TECHEFFECT_DEPARTMENTUPGRADECOST, 7, 5, "Research: TECHEFFFCT_DEPARTMENTUPGRADECOST invalid department (7)"},
        {TECHEFFECT_DEPARTMENTUPGRADECOST, 0, 5, "invalid department (0)"},
        {TECHEFFECT_COMBATBONUS, -5, 1, "Research: TECHEFFFCT_COMBATBONUS invalid st (-5)"},
        {TECHEFFECT_COMBATPERK, 0, 999, "Research: TECHEFFFCT_COMBATPERK invalid value (999)"},
        {TECHEFFECT_SHIPCOMPONENT, 8, 1, "Research: TECHEFFECT_SHIPCOMPONENT invalid st (8)"},
        {TECHEFFECT_DAMAGEVSHULL, 12, 1, "Research: TECHEFFFCT_DAMAGEVSHULL invalid st (12)"},
        {TECHEFFECT_RESISTANCEVSWEAPON, -1, 1, "Research: TECHEFFFCT_RESISTANCEVSWEAPON invalid st (-1)"},
        {TECHEFFECT_UNLOCKPROJECT, 0, 256, "Research: TECHEFFFCT_UNLOCKPROJECT invalid value (256)"},
        {TECHEFFECT_UNLOCKSCIENCEPERK, 0, 24, "Research: TECHEFFECT_UNLOCKSCIENCEPERK id out or range!"},
    };
    for (const auto& b : bad) {
        logResetRun();
        researchApplyEffect(b.kind, b.subtype, b.value);
        EXPECT_EQ(countLogged(b.message), 1) << b.message;
    }
    EXPECT_EQ(tablesHash(), before);
}
