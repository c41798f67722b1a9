// research_data_test.cpp: the technology tree as defined: counts per field, ids, effects
// and slots, tiers, spot rows, effect icons, science perks and the laboratories.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "empire/model/empire_services.h"
#include "empire/model/research.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"

namespace {

// SetUp defines nothing here: each test calls build itself, because the random-technologies rule
// decides whether level tiers exist and must be set before the tree is defined. A test that
// indexes techLevelTiers needs build(true), as the vector is empty otherwise.
class ResearchDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        logResetRun();
    }
    void TearDown() override { gameStateResetAll(); }
    /** Builds the records with the random-technologies rule on or off. */
    static void build(bool randomRule)
    {
        rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = randomRule ? 1 : 0;
        researchDefineTechnologies();
    }
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    /** The effects of a technology as "name(icon): k,s,v; k,s,v" lines. */
    static std::string effectsOf(int32_t tech)
    {
        // Flattens a technology into one string so that its effects are compared at once.
        // Technology 211 gives "Trading shuttles(11): 5,10,20; / F.E.D. restructurization(1):
        // 9,0,56;", and an effect with no slot in use ends at the colon, as in "Theory(20):".
        int32_t count = 0;
        const CTechEffect* e = researchTechEffects(tech, count);
        std::string out;
        for (int32_t k = 0; k < count; ++k) {
            if (k > 0) out += " / ";
            out += std::string(e[k].name) + "(" + std::to_string(e[k].icon) + "):";
            for (int32_t s = 0; s < e[k].slotsUsed; ++s)
                out += " " + std::to_string(e[k].kind[s]) + "," + std::to_string(e[k].subtype[s]) + "," +
                       std::to_string(e[k].value[s]) + ";";
        }
        return out;
    }
};

}  // namespace

// Walks the id range once and counts as it goes, so that wrong ids, missing rows and stray effects
// show up against fixed totals. The field counts 23, 28, 37, 25 and 25 add up to 138 technologies.
TEST_F(ResearchDataTest, TreeHoldsEveryTechnologyOfEveryFieldWithItsEffects)
{
    build(true);
    ASSERT_EQ(researchTechs.size(), static_cast<size_t>(RESEARCH_TECH_ROWS));
    ASSERT_EQ(researchFields.size(), static_cast<size_t>(RESEARCHFIELD_ROWS));
    const int32_t expectedPerField[RESEARCHFIELD_ROWS] = {0, 23, 28, 37, 25, 25};
    int32_t perField[RESEARCHFIELD_ROWS] = {};
    int32_t effects = 0;
    for (int32_t id = 1; id < RESEARCH_TECH_ROWS; ++id) {
        const CResearch& t = researchTechs[static_cast<size_t>(id)];
        // Ids leave gaps between fields, and the unused rows there keep field 0 and enabled 0. Row
        // 24, right after Construction's 23 technologies, is one.
        if (t.field == 0) {
            EXPECT_EQ(t.enabled, 0) << id;
            continue;
        }
        SCOPED_TRACE(t.name);
        ASSERT_GE(t.field, 1);
        ASSERT_LE(t.field, RESEARCHFIELD_LAST);
        // Ids are contiguous from the field's first id.
        EXPECT_EQ(id, RESEARCH_FIRST_ID[t.field] + perField[t.field]);
        // Counted after the id check, so that perField still holds the number of earlier
        // technologies in the field and the first one has offset 0. Energy starts at 51, so its 28
        // technologies run to 78.
        ++perField[t.field];
        EXPECT_EQ(t.enabled, 1);
        EXPECT_EQ(t.researched, 0);
        EXPECT_GT(std::strlen(t.name), 0u);
        const CTechLevelTier& tier = techLevelTiers[static_cast<size_t>(id)];
        EXPECT_GE(t.level, tier.minLevel);
        EXPECT_LE(t.level, tier.maxLevel);
        EXPECT_GE(tier.minLevel, 1);
        EXPECT_LE(tier.maxLevel, RESEARCH_LEVEL_MAX);
        int32_t count = 0;
        const CTechEffect* e = researchTechEffects(id, count);
        EXPECT_GE(count, 1);
        EXPECT_LE(count, RESEARCH_TECH_EFFECTS_MAX);
        for (int32_t k = 0; k < count; ++k) {
            EXPECT_EQ(e[k].technology, id);
            EXPECT_LE(e[k].slotsUsed, EFFECT_SLOTS);
            for (int32_t s = 0; s < e[k].slotsUsed; ++s) {
                EXPECT_GT(e[k].kind[s], TECHEFFECT_NONE);
                EXPECT_LT(e[k].kind[s], TECHEFFECT_COUNT);
            }
        }
        effects += count;
    }
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) EXPECT_EQ(perField[f], expectedPerField[f]) << f;
    EXPECT_EQ(perField[1] + perField[2] + perField[3] + perField[4] + perField[5], RESEARCH_TECH_COUNT);
    EXPECT_EQ(effects, 186);
    EXPECT_EQ(techEffects.size(), 186u + 6u) << "the field tables and the six reserved effects of technology 0";
    EXPECT_FALSE(logged("out of effect slots"));
    EXPECT_FALSE(logged("invalid level selected"));
    EXPECT_FALSE(logged("[autoApplyTechEffectIconsAll]"));
}

// Compares a sample of rows in full, with the effects as text in the form effectsOf builds. The
// levels are exact even with the rule on: defining the tree stores a tier beside each level but
// draws no new level. Technology 1, for instance, has level 4 and a tier of 1 to 4.
TEST_F(ResearchDataTest, SpotRowsAreAsDesigned)
{
    build(true);
    const struct {
        int32_t id;
        const char* name;
        int32_t level, tierMin, tierMax;
        const char* effects;
    } rows[] = {
        {1, "Modernization", 4, 1, 4, "Ongoing ships modernization(20): 4,0,1;"},
        {3, "Command ships", 3, 1, 3, "Heavy command hulls(31): 34,11,1; 30,0,1; / Ship modernization(1): 31,0,25;"},
        {13, "Precise metallurgy", 4, 1, 4, "Gun stabilizers(2): 25,4,2; 25,5,5; 25,1,5;"},
        {23, "Micro thrusters", 9, 9, 12, "Very fast fighters(2): 25,11,25;"},
        {51, "Theory of energy", 1, 1, 1, "Theory(20):"},
        {53, "Theory of extreme energies", 8, 8, 8, "Theory(20): 3,0,2; / Beam amplifier(2): 25,4,10;"},
        {72, "Force fields", 7, 5, 7,
         "Hull integrity field(2): 25,2,10; / Beam dissipater(2): 29,1,3; 29,2,2; 29,3,1;"},
        {78, "Precise beam control", 11, 9, 12, "Deadly beams(2): 25,4,20; / Focused beams(2): 25,5,5;"},
        {101, "Science machines", 5, 5, 8, "Scientific equipment(20): 4,0,6;"},
        {137, "Legislation algorithms", 8, 5, 8, "Automatic legislatron(1): 23,0,20;"},
        {165, "Loyalty bio-scanner", 2, 1, 4, "Loyalty checks(9): 8,0,1;"},
        {168, "Tritanium metallurgy", 6, 5, 8, "Tritanium alloys(2): 25,2,2; 7,0,1;"},
        {175, "Human enhancement", 8, 5, 8, "Bio-enhanced soldiers(5): 25,1,15;"},
        {203, "Space command education", 4, 1, 12, "Squadron command school(2): 5,8,3; / Subcommanders(2): 25,5,5;"},
        {211, "Trade consortium", 1, 1, 4, "Trading shuttles(11): 5,10,20; / F.E.D. restructurization(1): 9,0,56;"},
        {225, "Modern bureaucracy", 12, 9, 12,
         "Simplification of procedures(11): 15,0,-5; / Anti-corruption procedures(11): 14,0,-1;"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        const CResearch& t = researchTechs[static_cast<size_t>(r.id)];
        EXPECT_STREQ(t.name, r.name);
        EXPECT_EQ(t.level, r.level);
        EXPECT_EQ(techLevelTiers[static_cast<size_t>(r.id)].minLevel, r.tierMin);
        EXPECT_EQ(techLevelTiers[static_cast<size_t>(r.id)].maxLevel, r.tierMax);
        EXPECT_EQ(effectsOf(r.id), r.effects);
    }
    int32_t count = 0;
    const CTechEffect* theory = researchTechEffects(51, count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(theory->description, "It grants nothing... Unfortunately, we need to get it to proceed further.");
    EXPECT_STREQ(researchTechEffects(52, count)->description, "");
    // An explicit icon is kept; a missing one comes from the first slot's kind.
    EXPECT_EQ(researchTechEffects(10, count)->icon, 1) << "Cheap colonization modules: kind 5, subtype 5";
    EXPECT_EQ(researchTechEffects(69, count)[1].icon, 1) << "Heavy bodyguards: GBONUS 2";
}

// Checks the rows that are not ordinary technologies. Technology 0 counts as researched from the
// start, belongs to no field and holds effects of kind none, so a rebuild can process it like the
// others and gain nothing from it.
TEST_F(ResearchDataTest, TechnologyZeroAndTheFieldsAndPerks)
{
    build(false);
    EXPECT_TRUE(techLevelTiers.empty()) << "no tiers without the random-technologies rule";
    const CResearch& zero = researchTechs[0];
    EXPECT_STREQ(zero.name, "Default");
    EXPECT_EQ(zero.researched, 1);
    EXPECT_EQ(zero.field, 0);
    int32_t count = 0;
    const CTechEffect* reserved = researchTechEffects(0, count);
    ASSERT_EQ(count, 6);
    for (int32_t k = 0; k < count; ++k) {
        EXPECT_STREQ(reserved[k].name, "Reserved");
        EXPECT_EQ(reserved[k].kind[0], TECHEFFECT_NONE);
    }

    const char* names[] = {"", "Construction", "Energy", "Electronics", "Bio-Chemistry", "Sociology"};
    for (int32_t f = 0; f < RESEARCHFIELD_ROWS; ++f) {
        const CResearchField& row = researchFields[static_cast<size_t>(f)];
        EXPECT_STREQ(row.name, names[f]);
        EXPECT_EQ(row.costPercent, 100);
        EXPECT_EQ(row.highestLevel, 0);
        EXPECT_EQ(row.accumulated, 0);
    }
    EXPECT_STREQ(researchFields[2].description,
                 "Energy focuses on shields, weapons, power plants\nAll hulls from here have decent shields and High "
                 "Energy Capacitors.");
    EXPECT_EQ(researchFieldName(5), "Sociology");
    // Name lookups answer a number past the table with an empty text, so 6 and 400 need no check
    // by the caller; the empty row 24 gives the same answer.
    EXPECT_EQ(researchFieldName(6), "");
    EXPECT_EQ(researchTechnologyName(58), "Basic shields");
    EXPECT_EQ(researchTechnologyName(24), "") << "an empty row";
    EXPECT_EQ(researchTechnologyName(400), "");

    // Perks 3, 5, 8 and 11 are unlocked by their definition; no Construction perk is.
    ASSERT_EQ(sciencePerks.size(), static_cast<size_t>(SCIENCEPERK_ROWS));
    for (int32_t id = 0; id < SCIENCEPERK_FLAGS; ++id) {
        const bool atStart = id == 3 || id == 5 || id == 8 || id == 11;
        EXPECT_EQ(game.sciencePerkUnlocked[id], atStart ? 1 : 0) << id;
    }
    EXPECT_STREQ(sciencePerkGetName(0), "-NULL-");
    EXPECT_STREQ(sciencePerkGetName(12), "Military education");
    EXPECT_STREQ(sciencePerkGetName(9), "");
    EXPECT_STREQ(sciencePerkGetName(17), "???");
    EXPECT_EQ(sciencePerks[2].levelDivisor, 2);
    EXPECT_EQ(sciencePerks[7].levelDivisor, 4);
    EXPECT_EQ(sciencePerks[12].levelDivisor, 3);
    EXPECT_EQ(sciencePerks[13].levelDivisor, 1);
    EXPECT_EQ(sciencePerks[13].image, "scienceperk-5-4.png");
}

// Draws the laboratories for 60 seeds and checks each result: one field gets 5, another 3 and the
// remaining three 1 each, 11 in total. As that total must hold after each draw, a new draw
// replaces the old one instead of adding to it.
TEST_F(ResearchDataTest, LaboratoriesGiveFiveAndThreeToTwoFields)
{
    build(false);
    std::set<std::pair<int32_t, int32_t>> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        randomSetSeed(seed);
        researchDrawLaboratories();
        int32_t five = 0, three = 0, fiveField = 0, threeField = 0, total = 0;
        for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
            const int32_t labs = researchFields[static_cast<size_t>(f)].laboratories;
            total += labs;
            if (labs == 5) {
                ++five;
                fiveField = f;
            }
            if (labs == 3) {
                ++three;
                threeField = f;
            }
            if (labs != 5 && labs != 3) {
                EXPECT_EQ(labs, 1);
            }
        }
        EXPECT_EQ(five, 1);
        EXPECT_EQ(three, 1);
        EXPECT_EQ(total, RESEARCH_LABORATORIES_TOTAL);
        // The pair is ordered, so five fields allow 5 * 4 = 20 pairs. More than 10 of them must
        // turn up over the 60 seeds, which a fixed choice could not reach.
        seen.insert({fiveField, threeField});
    }
    EXPECT_GT(seen.size(), 10u) << "the dice choose the fields";
}

TEST_F(ResearchDataTest, BadDefinitionsAreLoggedAndRefused)
{
    build(false);
    // Row 30 is an empty row between Construction and Energy, so no real technology is
    // overwritten. The next calls name no owner: an effect goes to the technology defined last and
    // a slot to the effect defined last, so their order matters.
    defineTechnology(30, 1, 2, "Spare row");
    defineTechEffect(4, "Shields", "");
    // Six slots are more than one effect can hold; the surplus must be skipped with a log line.
    for (int32_t k = 0; k < 6; ++k) defineTechEffectSlot(TECHEFFECT_SHIPCOMPONENT, 4, 1);
    EXPECT_TRUE(logged("define technology - out of effect slots - SKIPPED"));
    // An id past the table must not make the vector grow. The perk call below is held to the same
    // rule with id 24.
    defineTechnology(400, 1, 1, "Beyond");
    EXPECT_EQ(researchTechs.size(), static_cast<size_t>(RESEARCH_TECH_ROWS));
    defineSciencePerk(24, 1, true, "Beyond", "");
    EXPECT_EQ(sciencePerks.size(), static_cast<size_t>(SCIENCEPERK_ROWS));
}
