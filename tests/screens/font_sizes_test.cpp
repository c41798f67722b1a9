// font_sizes_test.cpp: texts whose screen names their size ("text font", "small font",
// "tiny font", or a number of points) come out at that size in real frames, in the normal
// and in the wide font mode: the finances and industry tabs' headings and lines, the tax
// and budget rows, the unfinished notice, the developer's cheat panel, the aliens'
// treaties, and the front end's extra-rules note and ruler page.
#include "tests/screens/frontend_test_support.h"

#include "gui/window.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"

#include <string>

namespace {

/** The size a text is named by on its screen. */
enum class ENamed { Text, Small, Tiny, Points };

/** The kit's standard sizes: text 18, small 16, tiny 13; 16, 14 and 10 in wide font mode. */
int32_t namedSize(ENamed named, int32_t points, bool wide)
{
    switch (named) {
    case ENamed::Text: return wide ? 16 : 18;
    case ENamed::Small: return wide ? 14 : 16;
    case ENamed::Tiny: return wide ? 10 : 13;
    case ENamed::Points: return points;
    }
    return 0;
}

/** One in-game text: the screen it is on and the size its screen names. */
struct CSizedText {
    const char* what;
    int32_t screen, subTab, subSubTab;
    const char* text;  ///< the printed run (one word)
    ENamed named;
    int32_t points;    ///< the size when it is given in points
};

constexpr int32_t LAW_PAGE_EDICTS = 1;

class FontSizesTest : public CFrontendTest {
protected:
    void SetUp() override
    {
        CFrontendTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        appState = APPSTATE_INGAME;
        appScreenEntered = 0;
        layoutChecked = true;
    }
    void TearDown() override
    {
        wideFontMode = false;
        ingameCheatPanel = 0;
        testerMode = 0;
        aliensSelectedRace = 0;
        glFixtureOpenWindow();
        CFrontendTest::TearDown();
    }
    /** The size the text was printed at in the last frame (0 when it was not printed). */
    static int32_t printedSize(const std::string& text)
    {
        const CLayoutItem item = layoutGuardFindText(text);
        return item.kind == LAYOUT_TEXT ? item.size : 0;
    }
    /** A civilized race other than the Empire that keeps relations with it. */
    static int32_t civilizedRace()
    {
        for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o)
            if (owners[o].exists && owners[o].civilized && owners[o].civilizedFlag) return o;
        return 0;
    }
};

TEST_F(FontSizesTest, InGameTextsComeOutAtTheSizeTheirScreenNames)
{
    const CSizedText cases[] = {
        {"income heading", INGAME_SCREEN_FINANCES, 1, 0, "INCOME", ENamed::Text, 0},
        {"expenses heading", INGAME_SCREEN_FINANCES, 1, 0, "EXPENSES", ENamed::Text, 0},
        {"income line", INGAME_SCREEN_FINANCES, 1, 0, "Base", ENamed::Small, 0},
        {"tax row title", INGAME_SCREEN_FINANCES, 1, 0, "Population", ENamed::Text, 0},
        {"budget row caption", INGAME_SCREEN_FINANCES, 2, 0, "Army", ENamed::Points, 16},
        {"trade heading", INGAME_SCREEN_FINANCES, 3, 0, "partners:", ENamed::Text, 0},
        {"shareholders heading", INGAME_SCREEN_FINANCES, 4, 0, "Shareholders", ENamed::Text, 0},
        {"production heading", INGAME_SCREEN_ECONOMY, 1, 0, "Agriculture", ENamed::Text, 0},
        {"production line", INGAME_SCREEN_ECONOMY, 1, 0, "Cities", ENamed::Small, 0},
        {"investment button", INGAME_SCREEN_ECONOMY, 1, 0, "Invest", ENamed::Small, 0},
        {"unfinished notice", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAW_PAGE_EDICTS, "UNFINISHED",
         ENamed::Text, 0},
        {"unfinished notice's text", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAW_PAGE_EDICTS, "temporary",
         ENamed::Small, 0},
    };
    for (const bool wide : {false, true}) {
        for (const CSizedText& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (wide ? " (wide font mode)" : ""));
            ingameOpenScreen(c.screen, c.subTab, c.subSubTab);
            wideFontMode = wide;
            gameFrames(2);
            EXPECT_EQ(printedSize(c.text), namedSize(c.named, c.points, wide)) << c.text;
        }
    }
}

TEST_F(FontSizesTest, CheatPanelAndTreatiesInTheTinyFont)
{
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        // The developer's cheat panel under the research window.
        ingameCheatPanel = 1;
        testerMode = 1;
        ingameOpenScreen(INGAME_SCREEN_RESEARCH, 0, 0);
        wideFontMode = wide;
        gameFrames(2);
        EXPECT_EQ(printedSize("DEV"), namedSize(ENamed::Tiny, 0, wide));
        ingameCheatPanel = 0;
        testerMode = 0;
        // The treaties of a civilized race's diplomacy tab.
        ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_DIPLOMACY);
        aliensSelectedRace = race;
        wideFontMode = wide;
        gameFrames(2);
        EXPECT_EQ(printedSize("Treaties"), namedSize(ENamed::Tiny, 0, wide));
    }
}

TEST_F(FontSizesTest, FrontEndNoteAndRulerPageInTheirNamedSizes)
{
    appState = APPSTATE_TITLE;
    titleMenuPage = TITLEPAGE_NEWGAME;
    inGameSubTab = SETUP_SUBPAGE_EXTRA_RULES;
    appFrames(2);
    EXPECT_EQ(printedSize("Checking any of those will mark your highscore as achieved with 'custom' settings."), namedSize(ENamed::Small, 0, false)) << "the extra rules' note";

    inGameSubTab = 0;
    titleMenuPage = TITLEPAGE_DYNASTY;
    appFrameOnce();
    ASSERT_TRUE(clickElement(901));  // the ruler tab
    appFrameOnce();
    EXPECT_EQ(printedSize("Random look"), namedSize(ENamed::Small, 0, false)) << "the look button";
    const std::string seed = "#" + std::to_string(game.customDynasty.portraitSeed);
    EXPECT_EQ(printedSize(seed), namedSize(ENamed::Tiny, 0, false)) << "the portrait's seed";
}

}  // namespace
