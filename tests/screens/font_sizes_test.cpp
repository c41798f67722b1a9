// font_sizes_test.cpp: texts whose screen names their size ("text font", "small font",
// "tiny font", or a number of points) come out at that size in real frames, in the normal
// and in the wide font mode: the finances and industry tabs' headings and lines, the tax
// and budget rows, the unfinished notice, the developer's cheat panel, the aliens'
// treaties, and the front end's extra-rules note and ruler page; texts whose screen names
// no size keep the one set before them (the finances' balance and budget lines, the
// projects, the fleet panels and window, the aliens' list, overview, espionage, diplomacy
// and relations tabs and the race card).
#include "tests/screens/frontend_test_support.h"

#include "court/ui/politics_screens.h"
#include "empire/model/projects.h"
#include "empire/ui/empire_screens.h"
#include "gui/model/format.h"
#include "gui/window.h"
#include "military/ui/aliens_screen.h"
#include "military/model/fleets.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/military_screens.h"

#include <functional>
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
    int32_t points;  ///< the size when it is given in points
};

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
        fleetsTabReset();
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
        {"income heading", INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, "INCOME", ENamed::Text, 0},
        {"expenses heading", INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, "EXPENSES", ENamed::Text, 0},
        {"income line", INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, "Base", ENamed::Small, 0},
        {"tax row title", INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES, 0, "Population", ENamed::Text, 0},
        {"budget row caption", INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET, 0, "Army", ENamed::Points, 16},
        {"trade heading", INGAME_SCREEN_FINANCES, FINANCES_TAB_TRADE, 0, "partners:", ENamed::Text, 0},
        {"shareholders heading", INGAME_SCREEN_FINANCES, FINANCES_TAB_FED, 0, "Shareholders", ENamed::Text, 0},
        {"production heading", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0, "Agriculture", ENamed::Text, 0},
        {"production line", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0, "Cities", ENamed::Small, 0},
        {"investment button", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0, "Invest", ENamed::Small, 0},
        {"unfinished notice", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_EDICTS, "UNFINISHED",
         ENamed::Text, 0},
        {"unfinished notice's text", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_EDICTS, "temporary",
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

TEST_F(FontSizesTest, TextsWithoutASizeOfTheirOwnKeepTheOneTheirScreenSetBefore)
{
    // Where a screen names no size for a text, the text keeps the size set before it: the
    // tab row's end (16, 14 in wide font mode: the small size), the small lines above the
    // balance, the fleet panel's title (14; the squadrons heading is fitted to the panel, the
    // fleet size under it goes on in 14), the race list's class (14) in the rows after the
    // first, a race's stance name (14, it fits), the treaties' tiny heading, the race card's
    // name in the text font.
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    const int32_t planet = firstPlanetOf(race);
    ASSERT_NE(planet, 0);
    const std::string project = projectDefines[PROJECT_PALACE_EXPANSION].name;
    const std::string projectWord = project.substr(0, project.find(' '));
    const std::string raceName = owners[race].name;
    const std::string raceWord = raceName.substr(0, raceName.find(' '));
    const auto aliens = [](int32_t owner, int32_t tab) {
        return [owner, tab] {
            ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, tab);
            aliensSelectedRace = owner;
        };
    };
    const auto screen = [](int32_t id, int32_t subTab) { return [id, subTab] { ingameOpenScreen(id, subTab, 0); }; };
    const auto fleets = [](int32_t selected) {
        return [selected] {
            ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
            fleetsTabState.selectedFleet = selected;
        };
    };
    const struct {
        const char* what;
        std::function<void()> open;
        std::string text;
        ENamed named;
        int32_t points;
    } cases[] = {
        {"balance", screen(INGAME_SCREEN_FINANCES, FINANCES_TAB_TAXES), "Balance:", ENamed::Small, 0},
        {"unallocated budget points", screen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET), "Unallocated", ENamed::Small,
         0},
        {"budget changes left", screen(INGAME_SCREEN_FINANCES, FINANCES_TAB_BUDGET), "Number", ENamed::Small, 0},
        {"project name", screen(INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS), projectWord, ENamed::Small, 0},
        {"fleet panel's averages", fleets(0), "Competence", ENamed::Points, 14},
        {"fleet panel's squadron count", fleets(0), formatThousands(militaryFleetGet(FLEET_FIRST).size), ENamed::Points,
         14},
        {"fleet window's officers", fleets(1), "Officers", ENamed::Small, 0},
        {"fleet window's averages", fleets(1), "Loyalty", ENamed::Small, 0},
        {"race list's class", aliens(0, 0), "Civilized", ENamed::Points, 14},
        {"race list's later row", aliens(0, 0), raceWord, ENamed::Points, 14},
        {"overview after the stance", aliens(race, ALIENS_TAB_OVERVIEW), "Status:", ENamed::Points, 14},
        {"the Empire's overview", aliens(OWNER_EMPIRE, ALIENS_TAB_OVERVIEW), "Description:", ENamed::Small, 0},
        {"espionage heading", aliens(race, ALIENS_TAB_ESPIONAGE), "Technology", ENamed::Small, 0},
        {"treaty negotiation", aliens(race, ALIENS_TAB_DIPLOMACY), "negotiation", ENamed::Small, 0},
        {"influence after the treaties", aliens(race, ALIENS_TAB_DIPLOMACY), "influence", ENamed::Tiny, 0},
        {"infiltration after the treaties", aliens(race, ALIENS_TAB_DIPLOMACY), "Infiltration", ENamed::Tiny, 0},
        {"relations heading", aliens(race, ALIENS_TAB_RELATIONS), "Relations", ENamed::Small, 0},
    };
    for (const bool wide : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (wide ? " (wide font mode)" : ""));
            c.open();
            wideFontMode = wide;
            gameFrames(2);
            EXPECT_EQ(printedSize(c.text), namedSize(c.named, c.points, wide)) << c.text;
        }
        // The race card of the planet screen: status and lines in its name's text font.
        SCOPED_TRACE(wide ? "race card (wide font mode)" : "race card");
        diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 1;
        layoutGuardClear();
        driver().frame([planet] { aliensDrawRaceCard(planet, 100, 100, 300, 160); });
        EXPECT_EQ(printedSize("War"), namedSize(ENamed::Text, 0, wide));
        EXPECT_EQ(printedSize("Civilized"), namedSize(ENamed::Text, 0, wide));
        diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 0;
    }
    fleetsTabReset();
}

TEST_F(FontSizesTest, TheDiplomacyTabGoesOnInTheLostCapitalsSize)
{
    // "They lost their capital." is in 12, and the tab's lines after it keep that size until
    // one sets its own: the war and subsidy buttons and the treaty negotiation in 12, the
    // treaties' heading tiny.
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    const int32_t home = owners[race].homePlanet;
    ASSERT_GT(home, 0);
    planets[home].owner = OWNER_EMPIRE;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_DIPLOMACY);
        aliensSelectedRace = race;
        wideFontMode = wide;
        gameFrames(2);
        EXPECT_EQ(printedSize("capital."), 12);
        if (!diplomacy[OWNER_EMPIRE][race].war) {
            EXPECT_EQ(printedSize("Declare"), 12);
        }
        EXPECT_EQ(printedSize("Subsidize"), 12);
        EXPECT_EQ(printedSize("negotiation"), 12);
        EXPECT_EQ(printedSize("Treaties"), namedSize(ENamed::Tiny, 0, wide));
    }
}

TEST_F(FontSizesTest, FrontEndNoteAndRulerPageInTheirNamedSizes)
{
    appState = APPSTATE_TITLE;
    titleMenuPage = TITLEPAGE_NEWGAME;
    inGameSubTab = SETUP_SUBPAGE_EXTRA_RULES;
    appFrames(2);
    EXPECT_EQ(printedSize("Checking any of those will mark your highscore as achieved with 'custom' settings."),
              namedSize(ENamed::Small, 0, false))
        << "the extra rules' note";

    inGameSubTab = 0;
    titleMenuPage = TITLEPAGE_DYNASTY;
    appFrameOnce();
    ASSERT_TRUE(clickElement(DYNASTY_BTN_TAB + DYNASTY_TAB_RULER - 1));
    appFrameOnce();
    EXPECT_EQ(printedSize("Random look"), namedSize(ENamed::Small, 0, false)) << "the look button";
    const std::string seed = "#" + std::to_string(game.customDynasty.portraitSeed);
    EXPECT_EQ(printedSize(seed), namedSize(ENamed::Tiny, 0, false)) << "the portrait's seed";
}

}  // namespace
