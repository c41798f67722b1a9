// aliens_screen_test.cpp: the aliens screen in real in-game frames: the list, every tab of
// a civilized and of a xeno race and the relations panel draw with no error logged and
// change nothing; the progress tooltips and the race card of the planet screen; the
// window tab and a bad selection return to the list; the mass orders in one column inside
// the tab; every tab inside the window the developer's strip shortens; the developer
// panel's buttons; a war declared and a truce cancelled by clicks
// change both records of the pair and show in the next turn's reports; peace comes
// through the developer strip.
#include "empire/model/planet_actions.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/dice.h"
#include "game/flow/endturn.h"
#include "game/model/report.h"
#include "game/ui/screens_table.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/window_geom.h"
#include "gui/model/richtext.h"
#include "gui/model/tooltip_model.h"
#include "menus/model/menus_services.h"
#include "military/model/aliens_actions.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"
#include "tests/screens/ingame_test_support.h"

#include <set>
#include <string>
#include <vector>

namespace {

class AliensScreenTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        aliensScreenReset();
        game.audienceDayFlag = 0;
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        wideFontMode = false;
        aliensScreenReset();
        ingameCheatPanel = 0;
        testerMode = 0;
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    void open(int32_t race, int32_t tab)
    {
        ingameOpenScreen(INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, tab);
        aliensSelectedRace = race;
        gameFrames(2);
    }
    /** Everything the screen could write, and the dice. */
    static std::vector<uint8_t> snapshot()
    {
        std::vector<uint8_t> b;
        snapshotAdd(b, &game, sizeof game);
        snapshotAdd(b, owners, sizeof(COwner) * OWNER_SLOTS);
        snapshotAdd(b, diplomacy, sizeof diplomacy);
        snapshotAdd(b, planets, sizeof planets);
        const uint32_t dice = randomGetState();
        snapshotAdd(b, &dice, sizeof dice);
        return b;
    }
    /** A civilized race with diplomatic relations, active; a neighbour when one exists. */
    static int32_t civilizedRace()
    {
        int32_t any = 0;
        for (int32_t o = 2; o < ownerCount; ++o) {
            const COwner& ow = owners[o];
            if (!ow.exists || !ow.civilized || !ow.civilizedFlag || !ow.aiActive || !(ow.majorRace || ow.minorRace))
                continue;
            if (diplomacy[OWNER_EMPIRE][o].borderTension != 0) return o;
            if (any == 0) any = o;
        }
        return any;
    }
    static int32_t xenoRace()
    {
        for (int32_t o = 2; o < ownerCount; ++o)
            if (owners[o].exists && !owners[o].civilized) return o;
        return 0;
    }
    /** Every tooltip of the Diplomacy tab drawn alone at (100, 100), found by hovering its
     *  left column line by line (plain texts). */
    std::set<std::string> diplomacyTooltips()
    {
        std::set<std::string> seen;
        // Every line of the tab is at least 12 pixels high: a step of 9 meets each one.
        for (int32_t y = 100; y < 640; y += 9) {
            driver().mouseMove(130, y);
            std::string text;
            const auto frame = [&] {
                fontSizeSmall();
                tSetPosition(100, 100);
                aliensDrawDiplomacyTab();
                const CTooltipManager& t = tooltipManager();
                text = t.active ? richTextPlain(t.text) : std::string();
            };
            driver().frame(frame);
            if (!text.empty()) seen.insert(text);
        }
        return seen;
    }
    /** Whether one of the texts holds every piece. */
    static bool anyHolds(const std::set<std::string>& texts, std::initializer_list<const char*> pieces)
    {
        for (const std::string& t : texts) {
            bool all = true;
            for (const char* p : pieces) all = all && t.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    /** Reports of the page that name the owner (as value) or mention its name. */
    static int32_t reportsAbout(int32_t owner)
    {
        int32_t n = 0;
        const std::string name = ownerNameOf(owner);
        for (int32_t i = 1; i <= reportPage.count && i < REPORT_SLOTS; ++i) {
            const Report& r = reportPage.reports[i];
            if ((r.kind == REPORT_KIND_WAR && r.value == owner) ||
                std::string(r.text).find(name) != std::string::npos ||
                std::string(r.title).find(name) != std::string::npos)
                ++n;
        }
        return n;
    }
};

TEST_F(AliensScreenTest, EveryViewDrawsAndChangesNothing)
{
    layoutChecked = true;
    const int32_t race = civilizedRace();
    const int32_t xeno = xenoRace();
    ASSERT_NE(race, 0);
    ASSERT_NE(xeno, 0);
    const std::vector<uint8_t> before = snapshot();
    open(0, 0);
    EXPECT_NE(find(ALIENS_ID_RACE + race), nullptr);
    EXPECT_NE(find(ALIENS_ID_RACE + OWNER_EMPIRE), nullptr);
    for (int32_t tab : {ALIENS_TAB_OVERVIEW, ALIENS_TAB_DIPLOMACY, ALIENS_TAB_ESPIONAGE, ALIENS_TAB_MASS_ORDERS,
                        ALIENS_TAB_RELATIONS}) {
        open(race, tab);
        EXPECT_NE(find(ALIENS_ID_TAB + ALIENS_TAB_DIPLOMACY), nullptr) << tab;
    }
    open(xeno, ALIENS_TAB_OVERVIEW);
    EXPECT_EQ(find(ALIENS_ID_TAB + ALIENS_TAB_DIPLOMACY), nullptr) << "a xeno race has no diplomacy tab";
    EXPECT_NE(find(ALIENS_ID_TAB + ALIENS_TAB_ESPIONAGE), nullptr);
    open(OWNER_EMPIRE, ALIENS_TAB_DIPLOMACY);
    // At war: the red bars and the peace-time warnings.
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 1;
    const std::vector<uint8_t> atWar = snapshot();
    open(race, ALIENS_TAB_DIPLOMACY);
    EXPECT_EQ(find(ALIENS_ID_WAR), nullptr);
    EXPECT_TRUE(problems().empty()) << problems().front();
    EXPECT_EQ(snapshot(), atWar) << "viewing the screen changed the game";
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 0;
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AliensScreenTest, MassOrdersStandInOneColumnInsideTheTabAndWork)
{
    // The six buttons of a race's orders start where the first does, are as wide, and stay
    // inside the tab's panel (the guard checks every frame); a click claims.
    layoutChecked = true;
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    open(race, ALIENS_TAB_MASS_ORDERS);
    const CGUIElement* first = find(PLANETID_MASSORDER_FIRST + MASSORDER_CLAIM_FRONTIER);
    ASSERT_NE(first, nullptr);
    for (int32_t order = MASSORDER_CLAIM_NEARBY; order <= MASSORDER_GENERAL_RETREAT; ++order) {
        const CGUIElement* e = find(PLANETID_MASSORDER_FIRST + order);
        ASSERT_NE(e, nullptr) << order;
        EXPECT_EQ(e->x, first->x) << order;
        EXPECT_EQ(e->w, first->w) << order;
        EXPECT_GT(e->y, first->y) << order;
    }
    // The race's planets unclaimed, one of them explored at least.
    int32_t held = 0;
    for (int32_t p = 1; p <= lastPlanet; ++p)
        if (planets[p].systemKind == SYSTEMKIND_NORMAL && planets[p].owner == race) {
            planets[p].claimed = 0;
            if (held++ == 0) planets[p].explored = 1;
        }
    ASSERT_GT(held, 0);
    clickElement(PLANETID_MASSORDER_FIRST + MASSORDER_CLAIM_ALL);
    for (int32_t p = 1; p <= lastPlanet; ++p) {
        if (planets[p].systemKind == SYSTEMKIND_NORMAL && planets[p].owner == race && planets[p].explored) {
            EXPECT_EQ(planets[p].claimed, 1) << p;
        }
    }
    gameFrame();
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, ProgressTooltipsCapShowReadinessAndWartime)
{
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    COwner& o = owners[race];
    open(race, ALIENS_TAB_DIPLOMACY);
    aliensSelectedRace = race;
    o.diplomacyProgress[DIPLOPROGRESS_TREATY] = 137.0f;
    o.influenceLevel = 2;
    o.diplomacyProgress[DIPLOPROGRESS_INFLUENCE] = 150.0f;  // 50 x (2 + 1): the next level is due
    o.infiltrationLevel = 0;
    o.diplomacyProgress[DIPLOPROGRESS_INFILTRATION] = 10.0f;
    const std::vector<uint8_t> before = snapshot();
    std::set<std::string> tips = diplomacyTooltips();
    EXPECT_TRUE(anyHolds(tips, {"Negotiation progress 100%"})) << "the negotiation is capped at 100";
    EXPECT_TRUE(anyHolds(tips, {" Progress 150", " / 150", "Ready to progress the level!"}));
    EXPECT_FALSE(anyHolds(tips, {"only during peace time"}));
    EXPECT_FALSE(anyHolds(tips, {" At War/Truce "}));

    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 1;
    tips = diplomacyTooltips();
    EXPECT_TRUE(anyHolds(tips, {"Negotiations progress only during peace time!"}));
    EXPECT_TRUE(anyHolds(tips, {"Diplomatic influence progresses only during peace time!"}));
    EXPECT_FALSE(anyHolds(tips, {"Ready to progress the level!"})) << "no level is due while at war";
    EXPECT_TRUE(
        anyHolds(tips, {"Infiltration progresses at full efficiency only during peace time!", " At War/Truce x0.50"}));
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 0;
    EXPECT_EQ(snapshot(), before) << "hovering the tab changed the game";
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, RaceCardOfAnAlienPlanetNamesItsOwnerAndStatus)
{
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    const int32_t planet = firstPlanetOf(race);
    ASSERT_NE(planet, 0);
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 1;
    const std::vector<uint8_t> before = snapshot();
    // The status word sits centred under the name, at the card's middle; the lines below
    // start at its left.
    std::set<std::string> tips;
    for (int32_t k = 0; k < 34; ++k) {
        driver().mouseMove(k % 2 ? 250 : 130, 100 + k / 2 * 6);
        std::string text;
        driver().frame([&] {
            aliensDrawRaceCard(planet, 100, 100, 300, 160);
            aliensDrawRaceCard(0, 100, 100, 300, 160);  // no planet: nothing
            aliensDrawRaceCard(PLANET_HARD_NUM, 100, 100, 300, 160);
            const CTooltipManager& t = tooltipManager();
            text = t.active ? richTextPlain(t.text) : std::string();
        });
        if (!text.empty()) tips.insert(text);
    }
    EXPECT_TRUE(anyHolds(tips, {"We are at war with this race."}));
    EXPECT_TRUE(anyHolds(tips, {"Civilized races are considered sentient"}));
    EXPECT_EQ(snapshot(), before) << "drawing the card changed the game";
    diplomacy[OWNER_EMPIRE][race].war = diplomacy[race][OWNER_EMPIRE].war = 0;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, DeveloperPanelSetsTheRacesCultureAndActivity)
{
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    COwner& o = owners[race];
    o.culturalPower = 0.5f;
    o.culturalResistance = 40;
    ingameCheatPanel = 1;
    testerMode = 1;
    aliensScreenState.devSelectedOwnerMode = 1;
    open(race, ALIENS_TAB_OVERVIEW);
    EXPECT_EQ(find(ALIENS_ID_TAB + ALIENS_TAB_OVERVIEW), nullptr) << "only the developer panel is drawn";
    clickElement(ALIENS_ID_DEV_RESISTANCE_HIGH);
    EXPECT_EQ(o.culturalResistance, 90);
    clickElement(ALIENS_ID_DEV_CULTURAL_POWER);
    EXPECT_FLOAT_EQ(o.culturalPower, 1.5f);
    clickElement(ALIENS_ID_DEV_RESISTANCE_NONE);
    EXPECT_EQ(o.culturalResistance, 0);
    clickElement(ALIENS_ID_DEV_ACTIVE_OFF);
    EXPECT_EQ(o.aiActive, 0);
    clickElement(ALIENS_ID_DEV_OWNER_MODE);
    EXPECT_EQ(aliensScreenState.devSelectedOwnerMode, 0);
    gameFrame();
    EXPECT_NE(find(ALIENS_ID_TAB + ALIENS_TAB_OVERVIEW), nullptr) << "the race window is back";
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, TesterStripLeavesEveryTabOfTheRaceWindowInsideIt)
{
    // At the game's own size, in both font modes, with the developer's strip under the race
    // window (tester mode): the overview with its "Find Homeworld" button and every other
    // tab, also with the developer's treaty panels, stay inside the shorter window and clear
    // of the strip (the layout guard checks every frame).
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    layoutChecked = true;
    ingameCheatPanel = 1;
    testerMode = 1;
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    for (const bool wide : {false, true}) {
        wideFontMode = wide;
        aliensScreenState.devViewMode = 0;
        for (const int32_t owner : {race, static_cast<int32_t>(OWNER_EMPIRE), xenoRace()}) {
            for (const int32_t tab : {ALIENS_TAB_OVERVIEW, ALIENS_TAB_DIPLOMACY, ALIENS_TAB_ESPIONAGE,
                                      ALIENS_TAB_MASS_ORDERS, ALIENS_TAB_RELATIONS}) {
                SCOPED_TRACE("owner " + std::to_string(owner) + ", tab " + std::to_string(tab) +
                             (wide ? ", wide font mode" : ""));
                open(owner, tab);
                EXPECT_NE(find(ALIENS_ID_DEV_VIEW_MODE), nullptr) << "the strip is drawn";
                if (tab == ALIENS_TAB_OVERVIEW) {
                    EXPECT_NE(find(ALIENS_ID_FIND_HOME), nullptr);
                }
            }
        }
        aliensScreenState.devViewMode = 1;
        open(race, ALIENS_TAB_DIPLOMACY);
        EXPECT_NE(find(ALIENS_ID_TREATY + TREATY_CULTURAL), nullptr) << "the treaty panels are drawn";
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, TesterStripClearsTheStatusCornerAndTheRelationsLineItsButton)
{
    // At the game's own size, in both font modes, with the developer's strip under the race
    // window and its treaty panels: the strip's panel ends above the frame's developer
    // status lines at the bottom right, and the Diplomacy tab's "Relations:" line stands as
    // far above the invitation button under it as without the strip.
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    layoutChecked = true;
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    const auto relationsGap = [this]() {
        const CLayoutItem relations = layoutGuardFindText("Relations:");
        const CGUIElement* invite = find(ALIENS_ID_INVITE);
        if (relations.kind != LAYOUT_TEXT || invite == nullptr) return -1000;
        return invite->y - relations.inkBottom;
    };
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        ingameCheatPanel = 0;
        testerMode = 0;
        aliensScreenState.devViewMode = 0;
        open(race, ALIENS_TAB_DIPLOMACY);
        wideFontMode = wide;
        gameFrames(2);
        const int32_t gapWithout = relationsGap();
        ASSERT_GT(gapWithout, 0);
        ingameCheatPanel = 1;
        testerMode = 1;
        aliensScreenState.devViewMode = 1;
        gameFrames(2);
        EXPECT_GE(relationsGap(), gapWithout) << "without the strip: " << gapWithout;
        // The strip's panel: the last panel that holds its title's top left corner.
        CLayoutItem title, status, panel;
        for (const CLayoutItem& item : layoutGuardRecord().items) {
            if (item.kind == LAYOUT_TEXT && item.text == "[mini" && title.kind == 0) title = item;
            if (item.kind == LAYOUT_TEXT && item.text.rfind("DEV TrackF", 0) == 0) status = item;
        }
        ASSERT_EQ(title.kind, LAYOUT_TEXT) << "the strip's title";
        ASSERT_EQ(status.kind, LAYOUT_TEXT) << "the status corner's developer lines";
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (&item != &layoutGuardRecord().items.front() && item.kind == LAYOUT_PANEL && item.x <= title.x &&
                item.y <= title.y && item.y + item.h > title.y)
                panel = item;
        ASSERT_EQ(panel.kind, LAYOUT_PANEL);
        EXPECT_LE(panel.y + panel.h + IWINDOW_SMALL_BORDER, status.inkTop) << "the strip on the status lines";
    }
    wideFontMode = false;
    aliensScreenState.devViewMode = 0;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(AliensScreenTest, WindowTabReturnsToTheList)
{
    open(civilizedRace(), ALIENS_TAB_OVERVIEW);
    ASSERT_NE(aliensSelectedRace, 0);
    key(SDLK_1);  // the window tab's hotkey
    gameFrame();
    EXPECT_EQ(aliensSelectedRace, 0);
    EXPECT_EQ(inGameSubSubTab, ALIENS_TAB_RELATIONS);

    // A selection past the owners is logged once and the screen goes back to the list.
    open(ownerCount, ALIENS_TAB_OVERVIEW);
    int32_t lines = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("runAliens invalid owner ID") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(aliensSelectedRace, 0);
    EXPECT_NE(find(ALIENS_ID_RACE + OWNER_EMPIRE), nullptr);
}

TEST_F(AliensScreenTest, WarAndTruceByClicksChangeBothRecordsAndReachTheReports)
{
    const int32_t race = civilizedRace();
    ASSERT_NE(race, 0);
    ASSERT_EQ(diplomacy[OWNER_EMPIRE][race].war, 0);
    // War costs 25 administrative points and no money: a treasury below 0 does not block it.
    game.adminPoints = 25;
    game.treasury = -1;
    open(race, ALIENS_TAB_DIPLOMACY);
    clickElement(ALIENS_ID_WAR);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].war, 1);
    EXPECT_EQ(diplomacy[race][OWNER_EMPIRE].war, 1);
    EXPECT_EQ(game.adminPoints, 0);
    EXPECT_EQ(game.treasury, -1);
    // The next turn: the Empire's fleets fight the race on the planets next to its border.
    for (int32_t p = 1; p <= lastPlanet; ++p)
        if (planets[p].owner == race && planetOwners[p][OWNER_EMPIRE].borderDistance <= 1) {
            planets[p].claimed = 1;
            planetSfSet(p, OWNER_EMPIRE, SPACEFORCE_OFFENSIVE, 40);
            planetSfSet(p, race, SPACEFORCE_DEFENSIVE, 10);
            break;
        }
    inGameScreenId = INGAME_SCREEN_MAP;
    endTurn();
    EXPECT_GT(reportsAbout(race), 0) << "the war shows in the turn's reports";

    // A truce, then cancelled by a click: both records lose it.
    diplomacySignTruce(OWNER_EMPIRE, race);
    ASSERT_EQ(diplomacy[race][OWNER_EMPIRE].truce, 1);
    open(race, ALIENS_TAB_DIPLOMACY);
    clickElement(ALIENS_ID_CANCEL_TRUCE);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].truce, 0);
    EXPECT_EQ(diplomacy[race][OWNER_EMPIRE].truce, 0);
    EXPECT_EQ(diplomacy[race][OWNER_EMPIRE].war, 1);
    for (int32_t p = 1; p <= lastPlanet; ++p)
        if (planets[p].owner == race) {
            planetSfSet(p, OWNER_EMPIRE, SPACEFORCE_OFFENSIVE, 40);
            planetSfSet(p, race, SPACEFORCE_DEFENSIVE, 10);
            break;
        }
    inGameScreenId = INGAME_SCREEN_MAP;
    endTurn();
    EXPECT_GT(reportsAbout(race), 0) << "the resumed war shows in the turn's reports";

    // Peace through the developer strip.
    ingameCheatPanel = 1;
    testerMode = 1;
    open(race, ALIENS_TAB_DIPLOMACY);
    clickElement(ALIENS_ID_DEV_PEACE);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].war, 0);
    EXPECT_EQ(diplomacy[race][OWNER_EMPIRE].war, 0);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
