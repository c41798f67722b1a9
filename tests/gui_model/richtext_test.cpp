// richtext_test.cpp: rich-text runs, continuation, number colouring and sign modes.
#include "gui/model/gui_services.h"
#include "gui/model/richtext.h"

#include <gtest/gtest.h>

namespace {
/** The runs as a compact text: text runs as-is, colour ids as {id}, rgb as {r,g,b}, others as <op:a>. */
std::string describe(const CRichText& rt)
{
    std::string out;
    // Fields that a form doesn't print go unnoticed in a comparison: a text run shows only its
    // text, and an rgb run only b, c and d.
    for (const CRichTextRun& run : rt.runs) {
        if (run.op == RICHTEXT_OP_TEXT) out += "'" + run.text + "'";
        else if (run.op == RICHTEXT_OP_COLORID) out += "{" + std::to_string(run.a) + "}";
        else if (run.op == RICHTEXT_OP_RGB)
            out += "{" + std::to_string(run.b) + "," + std::to_string(run.c) + "," + std::to_string(run.d) + "}";
        else out += "<" + std::to_string(run.op) + ":" + std::to_string(run.a) + ">";
    }
    return out;
}
}  // namespace

TEST(RichText, TextRunsMergeUntilACommand)
{
    CRichText rt;
    richTextAppend(rt, "a");
    richTextAppend(rt, "b");
    ASSERT_EQ(rt.runs.size(), 1u);
    EXPECT_EQ(rt.runs[0].text, "ab");

    richTextClear(rt);
    richTextAppend(rt, "a");
    // The colour command ends the running text, so "b" starts a new run instead of joining "a".
    richTextSetColorId(rt, 5);
    richTextAppend(rt, "b");
    EXPECT_EQ(describe(rt), "'a'{5}'b'");

    // Appending another text takes over its continuation: the next text extends its last run.
    CRichText other;
    richTextAppendIcon(other, 3);
    richTextAppend(other, "x");
    CRichText target;
    richTextAppend(target, "t");
    richTextAppendRich(target, other);
    richTextAppend(target, "y");
    EXPECT_EQ(describe(target), "'t'<100:3>'xy'");
    EXPECT_TRUE(target.hasContent);
}

TEST(RichText, ClearResetsModesAndFlags)
{
    CRichText rt;
    // The sign mode and number colouring are moved off their defaults first, or the checks after
    // the clear would pass without any reset.
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
    richTextNumberColorOff(rt);
    richTextAppend(rt, "x");
    richTextClear(rt);
    EXPECT_TRUE(rt.runs.empty());
    EXPECT_FALSE(rt.hasContent);
    EXPECT_FALSE(rt.continueText);
    EXPECT_EQ(rt.signMode, RICHTEXT_SIGN_NONE);
    EXPECT_TRUE(rt.numberColor);
    // An icon sets hasContent even though no text has been added.
    richTextAppendIcon(rt, 1);
    EXPECT_TRUE(rt.hasContent);
}

TEST(RichText, SetReplacesEverythingWithOneTextRun)
{
    // Setting over a full text (commands first, modes changed) equals clearing and appending.
    const char* const texts[] = {"Short", "A text longer than the inline buffer of a string", "", nullptr};
    // The empty and null texts have to leave exactly one run as well, not an empty list.
    for (const char* text : texts) {
        SCOPED_TRACE(text ? text : "null");
        CRichText rt;
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
        richTextNumberColorOff(rt);
        // The icon leaves a run with a = 4 in first place. If the set text reuses that run, the
        // old number must be wiped.
        richTextAppendIcon(rt, 4);
        richTextAppendColor(rt, 1, 2, 3);
        richTextAppend(rt, "old");
        richTextSet(rt, text);
        CRichText fresh;
        richTextClear(fresh);
        // Clearing and appending is the reference that the faster looking single call has to
        // equal.
        richTextAppend(fresh, text);
        EXPECT_EQ(describe(rt), describe(fresh));
        ASSERT_EQ(rt.runs.size(), 1u);
        // The description doesn't print the numbers of a text run, so leftovers from the icon or
        // the colour are looked for here.
        EXPECT_EQ(rt.runs[0].a, 0);
        EXPECT_EQ(rt.runs[0].d, 0);
        EXPECT_EQ(rt.continueText, fresh.continueText);
        EXPECT_EQ(rt.hasContent, fresh.hasContent);
        EXPECT_EQ(rt.signMode, RICHTEXT_SIGN_NONE);
        EXPECT_TRUE(rt.numberColor);
        richTextAppend(rt, "+");  // continues the set text
        EXPECT_EQ(rt.runs.size(), 1u);
    }
}

TEST(RichText, NumbersBySignModeAndColouring)
{
    // Number colouring puts {3} before the number, and a sign mode adds its own colours after
    // that; a single white rgb run closes both. So -5 in mode 3 with colouring on gives {3}{3}{6},
    // while 5 in mode 3 with colouring off gives {3}{5}. Mode 2 gives {6} for 5, and zero gets no
    // sign colour. The last rows show functions that ignore both settings: the plain integer has
    // no colour and no thousands separator, and the sign-coloured float and the coloured integer
    // bring their own colour.
    const struct {
        int32_t mode;
        bool numberColor;
        void (*append)(CRichText&);
        const char* expected;
    } cases[] = {
        {0, true, [](CRichText& r) { richTextAppendIntSigned(r, 0); }, "{3}'+0'{255,255,255}"},
        {0, true, [](CRichText& r) { richTextAppendInt(r, 1234); }, "{3}'1,234'{255,255,255}"},
        {0, false, [](CRichText& r) { richTextAppendInt(r, 1234); }, "'1,234'"},
        {3, true, [](CRichText& r) { richTextAppendInt(r, -5); }, "{3}{3}{6}'-5'{255,255,255}"},
        {3, false, [](CRichText& r) { richTextAppendInt(r, 5); }, "{3}{5}'5'{255,255,255}"},
        {2, false, [](CRichText& r) { richTextAppendInt(r, 5); }, "{3}{6}'5'{255,255,255}"},
        {2, false, [](CRichText& r) { richTextAppendInt(r, 0); }, "{3}'0'{255,255,255}"},
        {1, false, [](CRichText& r) { richTextAppendIntSigned(r, -3); }, "{8}'-3'{255,255,255}"},
        {0, false, [](CRichText& r) { richTextAppendPercentSigned(r, 7); }, "'+7%'"},
        {0, false, [](CRichText& r) { richTextAppendPercent(r, -7); }, "'-7%'"},
        {0, false, [](CRichText& r) { richTextAppendFloatSigned(r, 1.5f); }, "'+1.50'"},
        {0, false, [](CRichText& r) { richTextAppendFloatSigned(r, -1.5f); }, "'-1.50'"},
        {0, false, [](CRichText& r) { richTextAppendPercentFloatSigned(r, 2.25f); }, "'+2.25%'"},
        {0, false, [](CRichText& r) { richTextAppendMultiplier(r, 1.5f); }, "'x1.50'"},
        {2, true, [](CRichText& r) { richTextAppendIntPlain(r, -12345); }, "'-12345'"},
        {2, true, [](CRichText& r) { richTextAppendFloatSignColored(r, 0.0f); }, "{3}'+0.00'{255,255,255}"},
        {0, false, [](CRichText& r) { richTextAppendFloatSignColored(r, -2.0f); }, "{5}'-2.00'{255,255,255}"},
        {3, true, [](CRichText& r) { richTextAppendIntColored(r, 7, -12000); }, "{7}'-12,000'{255,255,255}"},
    };
    // The rows have no names, so a failure is reported by its position in the table, counted from
    // 0.
    int row = 0;
    for (const auto& c : cases) {
        CRichText rt;
        // Mode and colouring act at the moment a number is appended, so both are set before the
        // row's function runs.
        richTextSetSignMode(rt, c.mode);
        if (!c.numberColor) richTextNumberColorOff(rt);
        c.append(rt);
        EXPECT_EQ(describe(rt), c.expected) << "row " << row;
        ++row;
    }
}

TEST(RichText, LinesAndDecorations)
{
    CRichText rt;
    // Both newlines lie inside the coloured run, and white is restored after the second one.
    richTextAppendHighlightLine(rt, "Hi");
    EXPECT_EQ(describe(rt), "{7}'\nHi\n'{255,255,255}");

    richTextClear(rt);
    // Only the inner text is coloured. The brackets are separate runs outside the colour.
    richTextAppendParenthesized(rt, "p");
    EXPECT_EQ(describe(rt), "'('{3}'p'{255,255,255}')'");

    richTextClear(rt);
    richTextAppendListItem(rt, "50% %s");  // data text is never a format
    EXPECT_EQ(describe(rt), "'\n 50% %s '");

    richTextClear(rt);
    // The newline is part of the item, so a hotkey starts on its own line, in grey (200,200,200).
    richTextAppendHotkey(rt, "F");
    EXPECT_EQ(describe(rt), "{200,200,200}'\nHotkey: [F]'{255,255,255}");

    richTextClear(rt);
    // Colour parts are limited to 0 to 255: -5 becomes 0, 300 becomes 255, and 7 stays.
    richTextAppendColor(rt, -5, 300, 7);
    EXPECT_EQ(describe(rt), "{0,255,7}");

    richTextClear(rt);
    richTextPrintf(rt, nullptr);
    // A null format is ignored and does not mark the text as having content.
    EXPECT_FALSE(rt.hasContent);
    richTextPrintf(rt, "%d-%s", 4, "x");
    EXPECT_EQ(richTextPlain(rt), "4-x");
    // Short and long formatted texts both extend the text run; a percent sign in an
    // argument stays literal.
    const std::string longText(3000, 'w');
    richTextPrintf(rt, "%s|%s", longText.c_str(), "100%");
    // The text was not cleared after "4-x", so the long result joins that run: 3 + 3000 + 5 = 3008
    // characters.
    ASSERT_EQ(rt.runs.size(), 1u);
    EXPECT_EQ(richTextPlain(rt), "4-x" + longText + "|100%");
}

TEST(RichText, CrestNamesComeFromTheGameAndIgnoreBadNumbers)
{
    // The names come through callbacks, so the test supplies its own and needs no game data. They
    // are installed for the whole process and must be taken out again at the end.
    CGuiServices services;
    services.ownerName = [](int32_t owner) { return std::string(owner == 1 ? "Empire" : "Other"); };
    services.houseName = [](int32_t house) { return "House" + std::to_string(house); };
    guiServicesSet(services);

    // Owner 30 and house 7 are the last accepted numbers. For 31, 8 or -1 nothing is added,
    // neither the crest nor a name.
    const struct {
        bool owner;
        int32_t number;
        const char* expected;
    } cases[] = {
        {true, 1, "<101:1>'Empire'"},  {true, 30, "<101:30>'Other'"}, {true, 31, ""}, {true, -1, ""},
        {false, 7, "<102:7>'House7'"}, {false, 0, "<102:0>'House0'"}, {false, 8, ""},
    };
    for (const auto& c : cases) {
        CRichText rt;
        if (c.owner) richTextAppendOwnerCrestName(rt, c.number);
        else richTextAppendHouseCrestName(rt, c.number);
        EXPECT_EQ(describe(rt), c.expected) << c.number;
    }
    // The loop uses EXPECT and not ASSERT, so a failing row doesn't return early and leave this
    // test's callbacks in place for later tests.
    guiServicesReset();
}
