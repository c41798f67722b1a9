// effect_texts_test.cpp: the automatic texts of effects: every kind and audience code with
// hostile parameters, the worked examples, the colours of "lower is better", names never
// read as formats, the project text that cannot recurse, rare resources promising what the
// rebuild grants, science perks, modifiers and the officials system.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/effect_texts.h"
#include "empire/model/research.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "gui/model/richtext.h"

namespace {

// Each value is tried in each looped parameter place, so one technology effect kind gets 8 x 8 =
// 64 texts and one audience code 8 x 8 x 8 = 512. Adding a value here makes the audience loops
// grow with the cube.
const int32_t HOSTILE[] = {-1, 0, 1, 7, 8, 31, 255, 1000};

// The tables, the log and the officials system are globals, so each test starts from a fresh set
// and puts things back afterwards. The static helpers build one text in a new CRichText and return
// it flattened; tests that look at colours, icons or runs build their own CRichText.
class EffectTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        // The tests compare exact counts of logged errors, so messages left by an earlier test
        // must not be stored any more.
        logResetRun();
        projectsDefineAll();
        rareResourcesDefineAll();
        // Set before the technologies are defined on the next line, so that they are defined with
        // this rule at 0.
        rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES] = 0;
        researchDefineTechnologies();
        houseResetAll();
        houseDefinitionsInit();
        // Numbering starts at 1. The names "Test1", "Test2" and so on are the ones the expected
        // sentences contain.
        for (int32_t h = 1; h <= HOUSE_LAST; h++) {
            houses[h].active = 1;
            std::snprintf(houses[h].name, sizeof(houses[h].name), "Test%d", h);
        }
        // A new object drops whatever an earlier test left in the shared one, such as a pending
        // count or an error already met.
        tooltipOfficialsSystem = CTooltipEffectModifyOfficialsSystem();
    }
    // Tests overwrite projects 20 to 22, modifier 200 and a house name, all global, so the tables
    // are reset for whatever test runs next in the same process.
    void TearDown() override
    {
        gameStateResetAll();
        modifiersResetDefinitions();
        defTablesReset();
    }
    // The arguments are kind, subtype and value. Flattening loses the colours, so a wrong colour
    // cannot show up through this helper.
    static std::string tech(int32_t kind, int32_t s, int32_t v)
    {
        CRichText rt;
        tooltipAutoTechEffect(rt, kind, s, v);
        return richTextPlain(rt);
    }
    static std::string audience(int32_t code, int32_t p1, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0)
    {
        CRichText rt;
        tooltipAutoAudienceEffectPlain(rt, code, p1, p2, p3, p4);
        return richTextPlain(rt);
    }
    /** The colour id in force where the text run holding part begins (-1 when absent). */
    static int32_t colourOf(const CRichText& rt, const char* part)
    {
        // Text that comes before the first colour run counts as white.
        int32_t colour = COLID_WHITE;
        for (const CRichTextRun& r : rt.runs) {
            if (r.op == RICHTEXT_OP_COLORID) colour = r.a;
            // Full white given as RGB counts as the white id. Another RGB colour has no id here
            // and gives -2, which keeps it apart from -1 for a text that was not found.
            if (r.op == RICHTEXT_OP_RGB) colour = (r.b == 255 && r.c == 255 && r.d == 255) ? COLID_WHITE : -2;
            // The search looks inside one run at a time, so a part that is split over two runs is
            // not found. The first run that matches decides.
            if (r.op == RICHTEXT_OP_TEXT && r.text.find(part) != std::string::npos) return colour;
        }
        return -1;
    }
    /** Every "%" of a text stands right after a digit (a percent, never a format left over). */
    static bool percentsAreNumbers(const std::string& s)
    {
        // "+5%" and "-2.00%" pass, while "%d" at the start, "5%%" or a percent after a space fail.
        // Names that hold percent signs of their own would fail too.
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == '%' && (i == 0 || s[i - 1] < '0' || s[i - 1] > '9')) return false;
        return true;
    }
    // Counts messages, not occurrences: a message that holds the text twice still adds one.
    static int32_t countLogged(const char* text)
    {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) ++n;
        return n;
    }
    static bool hasIcon(const CRichText& rt, int32_t icon)
    {
        for (const CRichTextRun& r : rt.runs)
            if (r.op == RICHTEXT_OP_ICON && r.a == icon) return true;
        return false;
    }
};

}  // namespace

TEST_F(EffectTextsTest, EveryKindAndCodeWithHostileParametersBuildsWithoutStrayPercent)
{
    // ASSERT stops the test at the first bad text, which keeps thousands of combinations from
    // flooding the output; the message names the parameters to repeat.
    for (int32_t kind = 0; kind <= 40; ++kind)
        for (int32_t s : HOSTILE)
            for (int32_t v : HOSTILE) {
                const std::string t = tech(kind, s, v);
                ASSERT_TRUE(percentsAreNumbers(t)) << kind << " " << s << " " << v << ": " << t;
            }
    for (int32_t code = 0; code <= 90; ++code)
        for (int32_t p1 : HOSTILE)
            for (int32_t p2 : HOSTILE)
                for (int32_t p3 : HOSTILE) {
                    // The third value fills both the third and the fourth parameter, which saves a
                    // further loop of eight.
                    const std::string t = audience(code, p1, p2, p3, p3);
                    ASSERT_TRUE(percentsAreNumbers(t)) << code << " " << p1 << " " << p2 << " " << p3 << ": " << t;
                }
    // Starts one below zero and includes the count itself, so indices just outside the table are
    // tried as well.
    for (int32_t r = -1; r <= RARERESOURCE_COUNT; ++r) {
        CRichText rt;
        tooltipRareResourceEffect(rt, r);
        EXPECT_TRUE(percentsAreNumbers(richTextPlain(rt)));
    }
    for (int32_t p : HOSTILE) {
        CRichText rt;
        tooltipSciencePerkEffect(rt, p);
        EXPECT_TRUE(percentsAreNumbers(richTextPlain(rt)));
    }
}

TEST_F(EffectTextsTest, WorkedExamplesOfTheTriples)
{
    // A value of 1 has its own wording without a number; from the next line on the number and the
    // plural appear.
    EXPECT_EQ(tech(5, 5, 1), "Additional Colonization Ship");
    EXPECT_EQ(tech(5, 5, 2), "+2 Colonization Ships");
    EXPECT_EQ(tech(14, 0, -3), "Corruption -3%");
    EXPECT_EQ(tech(27, 3, 2),
              "Ship component: Armor\n\n Corvettes and Frigates +1 armor\n Destroyers and Cruisers +2 armor\n "
              "Battleships +3 armor\n\nOnly one, the best available, component of each type is used.");
    EXPECT_EQ(tech(6, 4, 2), "Additional Advisor can be appointed (WARNINIG! value other than =1 passed!)");
    EXPECT_EQ(tech(6, 4, 1), "Additional Advisor can be appointed");
    EXPECT_EQ(tech(37, 0, 7), "Unlock project \"Imperial University\" (Research points generation +10%)");
    // An unknown kind shows only its number. A known kind with an unknown subtype, as in the next
    // line, shows kind and subtype but not the value.
    EXPECT_EQ(tech(21, 0, 5), "??? (#21)");
    EXPECT_EQ(tech(5, 99, 3), "??? {OSTAT #5 / 99}");
    EXPECT_EQ(tech(25, 8, 50),
              "Thrusters +50% (ships are considered heavier by +50% for the purpose of resisting tractor beams)");
    EXPECT_EQ(tech(32, 0, 2), "Gain 2 (Assault design style) hull blueprints (Corvette, Frigate or Destroyer) ");
    // The value is in hundredths here: 10 is written as 0.10.
    EXPECT_EQ(tech(23, 0, 10), "Legislation points per turn +0.10");
    // Computers grade 2: the rebuild's multipliers 3, 2 and -2.
    EXPECT_EQ(tech(27, 1, 2),
              "Ship component: Computers\n\n Beam weapons accuracy +6%\n PD (Point Defense) weapons +4%\n Crew "
              "required -4%\n\nOnly one, the best available, component of each type is used.");
    // Kind 3 logs its bad field; nothing else does.
    EXPECT_EQ(tech(3, 0, 9), "!!!");
    EXPECT_EQ(countLogged("RESEARCHFIELD invalid param"), 1);
    // These two out-of-range parameters give an empty text, not question marks.
    EXPECT_EQ(tech(6, 99, 1), "");
    EXPECT_EQ(tech(7, 0, 99), "");
}

TEST_F(EffectTextsTest, LowerIsBetterInvertsTheColour)
{
    struct Case {
        int32_t kind, subtype, value;
        const char* number;
        int32_t colour;
    };
    // Kind 14 turns green when it falls, whereas kind 5 with subtype 9 turns green when it rises.
    // A zero is written with a plus sign, and for kind 2 it is red.
    const Case cases[] = {
        {14, 0, -3, "-3%", COLID_GREEN},   {14, 0, 2, "+2%", COLID_RED},   {5, 11, -3, "-3%", COLID_GREEN},
        {5, 11, 3, "+3%", COLID_RED},      {6, 7, -5, "-5%", COLID_GREEN}, {6, 12, 4, "+4%", COLID_RED},
        {5, 9, -5, "-5%", COLID_RED},      {5, 9, 5, "+5%", COLID_GREEN},  {2, 0, 0, "+0%", COLID_RED},
        {10, 2, -10, "-10%", COLID_GREEN},
    };
    for (const Case& c : cases) {
        CRichText rt;
        tooltipAutoTechEffect(rt, c.kind, c.subtype, c.value);
        EXPECT_EQ(colourOf(rt, c.number), c.colour) << c.kind << "/" << c.subtype << "/" << c.value;
    }
}

TEST_F(EffectTextsTest, ProjectTextCannotRecurse)
{
    // A project that unlocks itself, and two that unlock each other.
    projectDefines[20] = CProjectDefine();
    projectDefines[20].defined = 1;
    projectDefines[20].name = "Loop";
    projectDefines[20].kinds[0] = TECHEFFECT_UNLOCKPROJECT;
    projectDefines[20].values[0] = 20;
    // A copy of the whole struct: it already holds the unlock effect, so only the name and the
    // target have to change.
    projectDefines[21] = projectDefines[20];
    projectDefines[21].name = "Ping";
    projectDefines[21].values[0] = 22;
    projectDefines[22] = projectDefines[20];
    projectDefines[22].name = "Pong";
    projectDefines[22].values[0] = 21;
    // The brackets hold the effects of the unlocked project, and an unlock found there gives just
    // a name without brackets of its own. That single level is what ends the loop.
    EXPECT_EQ(tech(37, 0, 20), "Unlock project \"Loop\" (Unlock project \"Loop\")");
    EXPECT_EQ(tech(37, 0, 21), "Unlock project \"Ping\" (Unlock project \"Pong\")");
    EXPECT_EQ(tech(37, 0, 0), "Unlock project \"???\"");
    EXPECT_EQ(tech(37, 0, 300), "Unlock project \"???\"");
}

TEST_F(EffectTextsTest, NamesAreNeverReadAsFormats)
{
    // The name goes in as an argument of "%s" so that its percent signs are stored as they are.
    // Used as the format itself it would read missing arguments, and "%n" would write through one.
    std::snprintf(houses[3].name, sizeof(houses[3].name), "%s", "X%sY%n");
    EXPECT_EQ(audience(39, 3, 5), "House X%sY%n opinion of the Emperor +5.");
    projectDefines[20] = CProjectDefine();
    projectDefines[20].defined = 1;
    projectDefines[20].name = "%d%s";
    // A defined project without effects keeps its brackets, and they are empty.
    EXPECT_EQ(tech(37, 0, 20), "Unlock project \"%d%s\" ()");
}

TEST_F(EffectTextsTest, WorkedExamplesOfTheAudienceCodes)
{
    CRichText cost;
    // Built by hand because the icon check below needs the runs, which audience() throws away.
    tooltipAutoAudienceEffectPlain(cost, 6, -500, 0, 0, 0);
    EXPECT_EQ(richTextPlain(cost), "Cost 500");
    EXPECT_TRUE(hasIcon(cost, 1));
    // Zero falls on the cost side; only a positive amount is written as a gain.
    EXPECT_EQ(audience(6, 0), "Cost 0");
    EXPECT_EQ(audience(6, 1500), "Gain +1,500");
    // The positive amount, 2,147,483,648, is one more than int32_t can hold, so the sign has to be
    // dropped in a wider type.
    EXPECT_EQ(audience(6, INT32_MIN), "Cost 2,147,483,648");
    EXPECT_EQ(audience(10, -2), "Lose 2");
    // A chance of 100 leaves the chance out of the sentence; 40 in the next line is spelled out.
    EXPECT_EQ(audience(29, 100, 2), "Competence +2.");
    EXPECT_EQ(audience(29, 40, -1), "40% chance for Competence -1.");
    EXPECT_EQ(audience(44, 3), "Grants a fief to House Test3 (the fief comes from House Test1).");
    // An invalid house gives no text for this code, while code 38 in the next line names the bad
    // number.
    EXPECT_EQ(audience(44, 9), "");
    EXPECT_EQ(audience(38, 9, 5, 1), "STAT CHANGE: Invalid HOUSE! #9");
    EXPECT_EQ(audience(38, 2, 5, -3), "Forget 3 secrets of House Test2.");
    // With the third and fourth parameters at zero the sentence ends after one event; the next
    // case fills both and gets the second half.
    EXPECT_EQ(audience(18, 0, 25, 0, 0), "25% chance to trigger event \"?UNDEFINED EVENT?\".");
    EXPECT_EQ(audience(18, 0, 25, 1, 60),
              "25% chance to trigger event \"?UNDEFINED EVENT?\" and 60% chance to trigger event \"?UNDEFINED "
              "EVENT?\".");
    EXPECT_EQ(audience(17, 9999), "Trigger event \"???\".");
    EXPECT_EQ(audience(14, 7),
              "Perk \"Fiefs supervision\" (below Neutral relations with the fief holder no longer decrease planet's "
              "loyalty).");
    EXPECT_EQ(audience(14, 3), "Perk \"???\" .");
    EXPECT_EQ(audience(15, 2, 10), "Bonus \"Palace Guards +10%\".");
    EXPECT_EQ(audience(52, 2),
              "House Test2 gains a grudge against the Emperor (each grudge causes -30 opinion penalty and reduces the "
              "maximum allowed relations by one tier, but never below Antagonistic).");
    EXPECT_EQ(audience(57, 31, 100, 5), "Relations with ??? +5%.");
    EXPECT_EQ(audience(74, -2), "Corruption -2.00%");
    EXPECT_EQ(audience(21, 2, 3), "!ERROR! +3");
    // Code 20 logs a bad field and writes nothing.
    EXPECT_EQ(audience(20, 6, 100), "");
    EXPECT_EQ(countLogged("AE_RESEARCHPOINTS_FIELDX invalid param"), 1);
    // The field's name is read from the table, so renaming a field does not break the test.
    EXPECT_EQ(audience(20, 2, 100), std::string("+100 in ") + researchFields[2].name + " field of science");
}

TEST_F(EffectTextsTest, CodesWithoutTextAddNoLineAndNoBullet)
{
    for (int32_t code : {0, 3, 28, 75, 83, 90, -1}) {
        CRichText rt;
        richTextAppend(rt, "Head");
        // Bullet and line break are asked for, yet the single "Head" run must stay alone: neither
        // may be written before it is known that the code has a text.
        tooltipAutoAudienceEffectBulleted(true, 1, rt, code, 1, 1, 1, 1);
        EXPECT_EQ(rt.runs.size(), 1u) << code;
        EXPECT_EQ(richTextPlain(rt), "Head") << code;
    }
    CRichText rt;
    tooltipAutoAudienceEffectBulleted(true, 0, rt, 2, 0, 0, 0, 0);
    EXPECT_EQ(richTextPlain(rt), "\n No effect.");
    EXPECT_EQ(rt.runs[1].op, RICHTEXT_OP_IMAGE);
    EXPECT_EQ(rt.runs[1].text, AUDIENCE_BULLET_IMAGE);
}

TEST_F(EffectTextsTest, ModifierTextShowsTheDurationTheActivationGives)
{
    // The factor 1.2 stretches the 30 turns of the standard speed to 36.
    modifierDefine(200, 't', 1.2f, "Festival", "");
    // No modifier number is passed here, so the effect belongs to the modifier defined just
    // before; keep these calls right after their define.
    modifierDefineAddEffect(TECHEFFECT_CORRUPTION, 0, -3);
    modifierDefineAddEffect(TECHEFFECT_HAPPINESS, 0, 2);
    game.gameSpeed = GAMESPEED_STANDARD;  // 30 turns before the factor
    game.turn = 10;
    EXPECT_EQ(audience(16, 200),
              "Gain temporary modifier \"Festival\" for 36 turns (if the modifier already exists its duration will be "
              "extended). Effects (temporary): Corruption -3%, Happiness +2.");
    modifierActivate(200);
    // The text was built before the activation, so this checks that the promised 36 turns are the
    // ones really given: 10 + 36 = 46.
    EXPECT_EQ(game.modifierEndTurn[200], 10 + 36);
    EXPECT_EQ(audience(16, 999), "Gain modifier \"???\".");
}

TEST_F(EffectTextsTest, RareResourceTextsPromiseWhatTheRebuildGrants)
{
    CRichText rt;
    tooltipRareResourceEffect(rt, RARERESOURCE_TRITANIUM);
    EXPECT_EQ(richTextPlain(rt),
              "1 source grants +12% to HP (Hit Points) of ships.\n2 sources grant +14% to HP (Hit Points) of ships.\n"
              "Additional sources of this resource grant nothing.\n\nThe effect is doubled if Tritanium Metallurgy is "
              "researched.");
    // The rebuild gives the same numbers for one and two sources (and no more for three).
    COwner& empire = owners[OWNER_EMPIRE];
    int32_t hp[4] = {};
    for (int32_t n = 0; n <= 3; ++n) {
        // The combat bonus follows the source count only after the recalculation, so both steps
        // are repeated for each count.
        empire.rareResourceSources[RARERESOURCE_TRITANIUM] = n;
        researchRecalculate();
        hp[n] = empire.COMBATBONUS[COMBATBONUS_HP];
    }
    // Differences against zero sources cancel any bonus that comes from elsewhere. The figures are
    // totals, not steps: two sources give 14, not 12 + 14 = 26.
    EXPECT_EQ(hp[1] - hp[0], 12);
    EXPECT_EQ(hp[2] - hp[0], 14);
    EXPECT_EQ(hp[3] - hp[0], 14);
    CRichText copperium;
    tooltipRareResourceEffect(copperium, 11);
    EXPECT_EQ(richTextPlain(copperium),
              "1 source grants Manufacturing cost of ships -6%\n2 sources grant Manufacturing cost of ships -7%\n"
              "Additional sources of this resource grant nothing.");
    EXPECT_EQ(colourOf(copperium, "-6%"), COLID_GREEN);
    CRichText luxury;
    tooltipRareResourceEffect(luxury, 1);
    EXPECT_EQ(richTextPlain(luxury),
              "1 source grants +3\n2 sources grant +4\n3 sources grant +5\nAdditional sources of this resource grant "
              "nothing.");
    CRichText none;
    // Both calls write into the same text, so it stays empty only if neither adds anything.
    tooltipRareResourceEffect(none, 5);
    tooltipRareResourceEffect(none, 99);
    EXPECT_FALSE(none.hasContent);
}

TEST_F(EffectTextsTest, SciencePerksScaleWithTheirFields)
{
    CRichText perk7;
    tooltipSciencePerkEffect(perk7, SCIENCEPERK_THINKING_MACHINES);
    EXPECT_EQ(richTextPlain(perk7),
              std::string("-3% Bureaucracy upkeep every 4 levels of ") + researchFields[3].name + " field of science.");
    EXPECT_EQ(colourOf(perk7, "-3%"), COLID_GREEN);
    CRichText perk1;
    tooltipSciencePerkEffect(perk1, SCIENCEPERK_MODERNIZATION);
    EXPECT_EQ(richTextPlain(perk1), std::string("+5 Ship modernization points per level of ") + researchFields[1].name +
                                        " field of science.");
    CRichText none;
    tooltipSciencePerkEffect(none, 9);
    EXPECT_EQ(richTextPlain(none), "This science perk is not implemented yet.");
}

TEST_F(EffectTextsTest, OfficialsSystemSentenceAndItsErrors)
{
    CRichText rt;
    // After the text come pairs of a code and its parameter: the action, the group, then up to
    // four conditions, with zeros for those not used.
    tooltipAutoOfficialsSystemEffect(false, 0, rt, AUDIENCE_ACTION_COMPETENCE, 1, AUDIENCE_GROUP_GOVERNORS, 0,
                                     AUDIENCE_COND_CHANCE, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(richTextPlain(rt), " Each governor has 10% chance for Competence +1.");
    EXPECT_EQ(colourOf(rt, "Competence +1"), COLID_GREEN);
    // Nothing may stay pending once the sentence is written, or it could leak into the next one.
    EXPECT_EQ(tooltipOfficialsSystem.pending, 0);

    CRichText house;
    // The two conditions land in different places: the supported house describes the courtiers,
    // and the chance goes in front of the action.
    tooltipAutoOfficialsSystemEffect(false, 0, house, AUDIENCE_ACTION_CHANGE_HOUSE, 4, AUDIENCE_GROUP_COURTIERS, 0,
                                     AUDIENCE_COND_SUPPORTS_HOUSE, 2, AUDIENCE_COND_CHANCE, 25, 0, 0, 0, 0);
    EXPECT_EQ(
        richTextPlain(house),
        " Each courtier (except those who are closely affiliated with a noble house) who supports house Test2 has "
        "25% chance to change support to House Test4.");

    CRichText bad;
    // The first call asks for no line break and the second does, which gives the two lines
    // expected below.
    for (int32_t i = 0; i < 2; ++i)
        tooltipAutoOfficialsSystemEffect(i > 0, i, bad, AUDIENCE_ACTION_TITLE_HIGH, 1, AUDIENCE_GROUP_GOVERNORS, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0);
    const std::string text = richTextPlain(bad);
    EXPECT_EQ(text, " Each governor Unknown AEACTION_. !ERROR!\n Each governor Unknown AEACTION_. !ERROR!");
    // Both sentences show the error, but the same mistake is logged once, not once per call.
    EXPECT_EQ(countLogged("CTooltipEffectModifyOfficialsSystem::analyse - ERROR!"), 1);
    EXPECT_EQ(colourOf(bad, " !ERROR!"), COLID_RED);
}
