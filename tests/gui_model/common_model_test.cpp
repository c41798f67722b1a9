// common_model_test.cpp: value lines, costs, disable reasons, summon plans and small rules.
#include "gui/model/common_model.h"
#include "gui/model/gui_services.h"

#include <gtest/gtest.h>

namespace {
int32_t gTreasury = 0;
int32_t gRoyal = 0;
float gFocus = 0;
int32_t gAdmin = 0;
bool gSummoned = false;
int32_t gTopic = 0;

/** Installs stocks the tests control. */
void installStocks(int32_t treasury, int32_t royal, float focus, int32_t admin)
{
    gTreasury = treasury;
    gRoyal = royal;
    gFocus = focus;
    gAdmin = admin;
    gSummoned = false;
    gTopic = 0;
    CGuiServices s;
    s.treasury = [] { return gTreasury; };
    s.setTreasury = [](int32_t v) { gTreasury = v; };
    s.royalHouseMoney = [] { return gRoyal; };
    s.focusPoints = [] { return gFocus; };
    s.setFocusPoints = [](float v) { gFocus = v; };
    s.adminPoints = [] { return gAdmin; };
    s.setAdminPoints = [](int32_t v) { gAdmin = v; };
    s.personSummoned = [](int32_t) { return gSummoned; };
    s.personSummon = [](int32_t, int32_t topic) {
        gSummoned = true;
        gTopic = topic;
    };
    guiServicesSet(s);
}

class CommonModelTest : public ::testing::Test {
protected:
    void TearDown() override { guiServicesReset(); }
};
}  // namespace

TEST(ValueLine, PiecesByStyle)
{
    CValueTextLine line;
    line.init();
    line.setText("Build");
    const int32_t zeros[6] = {0, 0, 0, 0, 0, 0};
    line.setValues(zeros);
    EXPECT_EQ(valueLineDescribe(line), "Build");

    const int32_t some[6] = {1500, 0, 0, 0, 0, 7};
    line.setValues(some);
    EXPECT_EQ(valueLineDescribe(line), "Build   (1,500[icon 1], 7[icon 18])");
    line.style = VALUELINE_STYLE_PERIOD;
    EXPECT_EQ(valueLineDescribe(line), "Build (1,500[icon 1], 7[icon 18]).");

    CValueTextLine bare;
    bare.init();
    bare.setValuesBare(some);
    bare.setTextValues("Pay", 0, 0, 3, 0);  // keeps style 3 and values 5 and 6
    EXPECT_EQ(bare.style, VALUELINE_STYLE_BARE);
    EXPECT_EQ(valueLineDescribe(bare), "Pay 3[icon 14], 7[icon 18]");

    CValueTextLine suffixed;
    suffixed.init();
    suffixed.setTextValuesSuffix("Go 50%", 0, 0, 0, 0, " later");
    EXPECT_EQ(valueLineDescribe(suffixed), "Go 50% later");  // no values: the suffix alone
}

TEST(ValueLine, RefilledPiecesShowOnlyTheNewLine)
{
    // One piece list refilled with lines of different shapes (as drawing does every frame):
    // pieces left from a longer line never show, and a text piece after an icon starts afresh.
    CValueTextLine costly;
    costly.init();
    costly.setTextValuesSuffix("Build a space station over the capital", 1500, 2, 3, 4, " soon");
    CValueTextLine plain;
    plain.init();
    plain.setText("Go");
    CValueTextLine bare;
    bare.init();
    bare.setValuesBare({0, 5, 0, 0, 0, 9});

    const auto describe = [](const CValueLinePieces& pieces) {
        std::string out;
        for (const CValueLinePiece& piece : pieces)
            out += piece.isIcon ? "[icon " + std::to_string(piece.icon) + "]" : piece.text;
        return out;
    };
    CValueLinePieces pieces;
    for (const CValueTextLine* line : {&costly, &plain, &bare, &costly, &bare}) {
        valueLinePieces(*line, pieces);
        EXPECT_EQ(describe(pieces), valueLineDescribe(*line));
    }
    valueLinePieces(plain, pieces);
    ASSERT_EQ(pieces.count, 1u);
    EXPECT_EQ(pieces.items[0].text, "Go");
    valueLinePieces(bare, pieces);
    ASSERT_EQ(pieces.count, 4u);
    EXPECT_EQ(pieces.items[0].text, " 5");
    EXPECT_TRUE(pieces.items[1].isIcon);
    EXPECT_EQ(pieces.items[2].text, ", 9");
}

TEST_F(CommonModelTest, CostsBlockOnlyWhenANonZeroCostExceedsItsStock)
{
    installStocks(-50, 10, 2.5f, 5);
    const struct {
        CGuiCosts costs;
        bool affordable;
    } cases[] = {
        {{0, 0, 0, 0}, true},  // a zero money cost ignores a negative treasury
        {{1, 0, 0, 0}, false}, {{0, 10, 0, 0}, true}, {{0, 11, 0, 0}, false}, {{0, 0, 2, 0}, true},
        {{0, 0, 3, 0}, false}, {{0, 0, 0, 5}, true},  {{0, 0, 0, 6}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guiCostsAffordable(c.costs), c.affordable)
            << c.costs.money << " " << c.costs.noble << " " << c.costs.focus << " " << c.costs.admin;
        CRichText none;
        CGuiDisableReason noReason;
        CActionButtonPlan plan;
        guiActionButtonPlanInto(plan, noReason, "Act", c.costs, none, false);
        EXPECT_EQ(plan.disabled, !c.affordable);
    }
    installStocks(100, 0, 0, 10);
    CRichText tip;
    CActionButtonPlan cost;
    guiCostButtonPlanInto(cost, "Buy", tip, 40, 3);
    EXPECT_FALSE(cost.disabled);
    EXPECT_EQ(valueLineDescribe(cost.label), "Buy   (40[icon 1], 3[icon 15])");
    CGuiCosts paid;
    paid.money = 40;
    paid.admin = 3;
    guiCostsPayMoneyAdmin(paid);
    EXPECT_EQ(gTreasury, 60);
    EXPECT_EQ(gAdmin, 7);
    guiCostButtonPlanInto(cost, "Buy", tip, 61, 0);
    EXPECT_TRUE(cost.disabled);
}

TEST_F(CommonModelTest, PendingDisableReasonReplacesTheNextTooltipOnce)
{
    installStocks(0, 0, 0, 0);
    CRichText given;
    richTextSet(given, "given");
    const CGuiCosts free;

    CGuiDisableReason reason;
    guiActionDisableReasonSet(reason, "");  // disables without changing the tooltip
    EXPECT_FALSE(reason.pending);
    CActionButtonPlan p;
    guiActionButtonPlanInto(p, reason, "A", free, given, true);
    EXPECT_EQ(richTextPlain(p.tooltip), "given");
    EXPECT_TRUE(p.attachTooltip);

    guiActionDisableReasonSet(reason, "Too early");
    EXPECT_TRUE(reason.pending);
    guiActionButtonPlanInto(p, reason, "A", free, given, false);
    EXPECT_EQ(richTextPlain(p.tooltip), "Too early");
    EXPECT_TRUE(p.attachTooltip);
    EXPECT_FALSE(reason.pending);
    guiActionButtonPlanInto(p, reason, "A", free, given, false);
    EXPECT_FALSE(p.attachTooltip);  // used up; the given one needs has-tooltip

    // A reason dropped before any button used it leaves the next button its own tooltip.
    guiActionDisableReasonSet(reason, "Left by an earlier screen");
    guiActionDisableReasonClear(reason);
    guiActionButtonPlanInto(p, reason, "A", free, given, true);
    EXPECT_EQ(richTextPlain(p.tooltip), "given");
}

TEST_F(CommonModelTest, SummonButton)
{
    installStocks(0, 0, 5.0f, 0);
    CSummonPlan plan = guiSummonPlan(4, "Summon", "A talk", 3);
    EXPECT_FALSE(plan.disabled);
    EXPECT_NE(richTextPlain(plan.tooltip).find("Summon to the next Audience"), std::string::npos);
    plan = guiSummonPlan(4, "Summon", "A talk", 6);
    EXPECT_TRUE(plan.disabled);
    EXPECT_EQ(richTextPlain(plan.tooltip), "Insufficient Emperor's Focus points.");
    guiSummonApply(4, 9, 3);
    EXPECT_FLOAT_EQ(gFocus, 2.0f);
    EXPECT_EQ(gTopic, 9);
    plan = guiSummonPlan(4, "Summon", "A talk", 0);
    EXPECT_TRUE(plan.alreadySummoned && plan.disabled);
    EXPECT_EQ(plan.buttonText, "Summoned to the audience");
}

TEST(CommonRules, PrevNextAndFontFitting)
{
    EXPECT_EQ(guiPrevNextResolve(5, 4, 6, false, false), 5);
    EXPECT_EQ(guiPrevNextResolve(5, 4, 6, true, false), 4);
    EXPECT_EQ(guiPrevNextResolve(5, 4, 6, true, true), 6);

    std::vector<int32_t> tried;
    const int32_t size = textFitSize(10, 24, [&](int32_t s) {
        tried.push_back(s);
        return s * 2;  // fits at 5 or less
    });
    const std::vector<int32_t> expected = {24, 22, 20, 18, 17, 16, 15, 14, 13, 12, 11};
    EXPECT_EQ(tried, expected);  // eleven reductions at most
    EXPECT_EQ(size, 10);

    // From 30 a text that fits at 11: the eleven reductions stop at 13, a name goes on down.
    EXPECT_EQ(textFitSize(22, 30, [](int32_t s) { return s * 2; }), 13);
    EXPECT_EQ(textFitSizeToSmallest(30, [](int32_t s) { return s * 2 <= 22; }), 11);
    EXPECT_EQ(textFitSizeToSmallest(30, [](int32_t) { return false; }), TEXT_FIT_SMALLEST_SIZE);
    EXPECT_EQ(textFitSizeToSmallest(8, [](int32_t) { return false; }), 8);  // starts below the smallest
}

TEST(CommonRules, ANameBrokenIntoLinesThenCut)
{
    // One unit a byte; two lines of the width.
    const auto bytes = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
    const struct {
        const char* text;
        int32_t width;
        bool wraps;
        std::vector<std::string> lines;  // what textWrapWords gives when it wraps, else textWrapCut
    } cases[] = {
        {"Imperial Home  Fleet", 10, true, {"Imperial", "Home Fleet"}},
        {"Home Fleet", 10, true, {"Home Fleet"}},
        {"aaaa bbbb cccc dddd eeee", 9, false, {"aaaa bbbb", "cccc d..."}},
        {"Extraordinarily long", 10, false, {"Extraor..."}},  // a first word wider than a line
        {"", 10, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        EXPECT_EQ(textWrapWords(c.text, c.width, 2, bytes, lines), c.wraps);
        if (!c.wraps) lines = textWrapCut(c.text, c.width, 2, bytes);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(CommonRules, CuttingANameWithAnEllipsis)
{
    // One unit a byte: the width counts the ellipsis' three dots.
    const auto bytes = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
    const struct {
        const char* text;
        int32_t width;
        const char* shown;
    } cases[] = {
        {"Home Guard", 10, "Home Guard"},           // fits as it is
        {"Home Guard", 9, "Home G..."},             // the longest start that fits with the dots
        {"Home Guard", 8, "Home..."},               // the space before the cut is dropped
        {"Home Guard", 6, "Hom..."},                //
        {"Home Guard", 3, "..."},                   // only the ellipsis
        {"Home Guard", 2, ""},                      // not even that
        {"", 0, ""},                                // nothing to cut
        {"Kr\xc3\xb3l Fleet", 7, "Kr\xc3\xb3..."},  // a two-byte letter kept whole
        {"Kr\xc3\xb3l Fleet", 6, "Kr..."},          // or dropped whole, never half of it
    };
    for (const auto& c : cases) EXPECT_EQ(textFitCut(c.text, c.width, bytes), c.shown) << c.text << " in " << c.width;
}
