// planet_screens_test.cpp: the planet screen and the list of planets in real in-game frames
// of a new game: every tab draws for an unexplored planet, a singularity, an imperial and
// an alien planet with nothing logged and without changing the game; clicks and keys act
// through the planet rules (Make Core, constructions, summons, strikes, orders); the rename
// text is copied only when edited; bad selections and owners are refused; the list filters,
// sorts, searches and opens planets.
#include "court/model/court_services.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/planet_list.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/dice.h"
#include "game/model/app_values.h"
#include "game/model/planet_rules.h"
#include "game/ui/screens_table.h"
#include "gui/model/gui_services.h"
#include "gui/model/window_geom.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "tests/screens/planet_screens_test_support.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

/** The planet screen's tabs. */
constexpr int32_t TABS[] = {PLANETTAB_OVERVIEW, PLANETTAB_OVERVIEW_ALIAS, PLANETTAB_CONSTRUCTION, PLANETTAB_GOVERNOR,
                            PLANETTAB_ORDERS,   PLANETTAB_STRATEGIC,      PLANETTAB_RENAME};

/** The pictures of the last recorded frame that carry the text and lie inside the box. */
std::vector<CLayoutItem> picturesInside(const std::string& text, const CLayoutItem& box)
{
    std::vector<CLayoutItem> out;
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == LAYOUT_PICTURE && i.text == text && i.x >= box.x && i.y >= box.y && i.x + i.w <= box.x + box.w &&
            i.y + i.h <= box.y + box.h)
            out.push_back(i);
    return out;
}

/** The first recorded item of the kind with the text (kind 0 when there is none). */
CLayoutItem recorded(int32_t kind, const std::string& text)
{
    for (const CLayoutItem& i : layoutGuardRecord().items)
        if (i.kind == kind && i.text == text) return i;
    return CLayoutItem();
}

class PlanetScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(planetScreensPrepare());
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        devMode = 0;
        planetScreenReset();
        planetListReset();
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Opens the planet screen on a planet and tab and runs two frames. */
    void open(int32_t planet, int32_t tab)
    {
        ingameOpenScreen(INGAME_SCREEN_PLANET, tab, 0);
        inGameSelectedPlanet = planet;
        gameFrames(2);
    }
    /** Every problem logged, one a line. */
    static std::string allProblems()
    {
        std::string out;
        for (const std::string& p : problems()) out += p;
        return out;
    }
    /** The bytes of the records a screen could touch, and the dice. */
    static std::vector<uint8_t> snapshot()
    {
        std::vector<uint8_t> b;
        snapshotAdd(b, &game, sizeof game);
        snapshotAdd(b, owners, sizeof(COwner) * OWNER_SLOTS);
        snapshotAdd(b, planets, sizeof(CPlanet) * PLANET_HARD_NUM);
        snapshotAdd(b, personnel.data(), personnel.size() * sizeof(CPersonnel));
        const uint32_t dice = randomGetState();
        snapshotAdd(b, &dice, sizeof dice);
        return b;
    }
    static int32_t firstPlanet(const std::function<bool(const CPlanet&)>& test) { return planetScreensFirst(test); }
    static int32_t unexploredPlanet()
    {
        return firstPlanet([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_NORMAL && !p.explored; });
    }
    static int32_t singularity()
    {
        return firstPlanet([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_SPECIAL; });
    }
    /** An alien planet, made explored and given the Empire's recon so that every line shows. */
    static int32_t alienPlanet()
    {
        const int32_t a = firstPlanet([](const CPlanet& p) {
            return p.systemKind == SYSTEMKIND_NORMAL && p.owner > OWNER_REBELS && p.owner < OWNER_SLOTS;
        });
        if (a != 0) planets[a].explored = planets[a].recon = 1;
        return a;
    }
};

TEST_F(PlanetScreensTest, EveryTabDrawsForEveryKindOfPlanetWithoutChangingTheGame)
{
    layoutChecked = true;
    const int32_t capital = game.capitalPlanet;
    const int32_t unexplored = unexploredPlanet();
    const int32_t special = singularity();
    const int32_t alien = alienPlanet();
    ASSERT_NE(unexplored, 0);
    ASSERT_NE(special, 0);
    ASSERT_NE(alien, 0);
    // Something for every line: markers, hazards, features, forces, battles.
    CPlanet& c = planets[capital];
    c.markers[PLANETMARKER_DISSIDENTS] = c.markers[PLANETMARKER_ALIEN_AGENTS] = 1;
    planets[alien].biohazardTurns = 5;
    planets[alien].ruins = 2;
    planets[alien].larvae = 3;
    planets[alien].spaceBattle = planets[alien].groundBattle = 1;
    planetSfAdd(alien, OWNER_EMPIRE, 0, 20);
    planetSfTotal(alien, OWNER_EMPIRE);  // the cached totals are computed before the snapshot
    // The race has a diplomat its saved cache does not name yet: the card shows that person
    // and drawing leaves the cache as it was.
    CPersonnel diplomat{};
    diplomat.alive = 1;
    diplomat.diplomatPosition = DIPLOMATSLOT_FIRST_MAJOR;
    personnel.push_back(diplomat);
    owners[planets[alien].owner].diplomatSlot = DIPLOMATSLOT_FIRST_MAJOR;
    owners[planets[alien].owner].diplomatCache = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        for (int32_t o = 0; o < OWNER_SLOTS; ++o) planetSfTotal(i, o);
    devMode = 1;
    const std::vector<uint8_t> before = snapshot();
    for (int32_t planet : {capital, unexplored, special, alien}) {
        for (int32_t tab : TABS) {
            open(planet, tab);
            EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET) << planet << " " << tab;
        }
        open(planet, PLANETTAB_DEVELOPER);  // the developer inspector
        driver().mouseMove(100, 300);       // tooltips are built where the mouse is
        gameFrames(2);
    }
    for (int32_t tab : {0, 1, 2, 3, 4, 5, 6}) {
        ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, tab, 0);
        planetListView.tab = tab;
        gameFrames(2);
    }
    EXPECT_TRUE(problems().empty()) << allProblems();
    EXPECT_EQ(snapshot(), before) << "viewing the planet screens changed the game";
}

TEST_F(PlanetScreensTest, TooltipsAreBuiltUnderTheMouseWithoutChangingTheGame)
{
    const int32_t capital = game.capitalPlanet;
    for (int32_t i = 1; i <= lastPlanet; ++i)
        for (int32_t o = 0; o < OWNER_SLOTS; ++o) planetSfTotal(i, o);
    const std::vector<uint8_t> before = snapshot();
    open(capital, PLANETTAB_OVERVIEW);
    // Sweep the overview with the mouse: every tooltip is built and drawn once.
    // The planet screen alone (no star map behind it) keeps the sweep quick.
    for (int32_t y = iWindowContent.y + 4; y < iWindowContent.bottom; y += 30)
        for (int32_t x = iWindowContent.x + 4; x < iWindowContent.right; x += 75) {
            driver().mouseMove(x, y);
            screenFrame(
                [] {
                    planetScreen();
                    tooltipDrawActive();
                },
                false);
        }
    EXPECT_TRUE(problems().empty()) << allProblems();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PlanetScreensTest, BadSelectionsAndOwnersAreRefused)
{
    open(5000, PLANETTAB_OVERVIEW);
    gameFrames(3);
    int32_t lines = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("[Planet] Selected planet id (5000) out of range.") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);  // logged once, not every frame
    EXPECT_EQ(find(PLANETID_MASSORDERS), nullptr);
    engineLog.stored.clear();
    const int32_t capital = game.capitalPlanet;
    planets[capital].owner = 99;
    open(capital, PLANETTAB_OVERVIEW);
    EXPECT_TRUE(logged("[Planet] Planet owner id (99) out of range."));
    planets[capital].owner = OWNER_EMPIRE;
    // A planet type beyond the picture table draws the fallback picture and nothing else.
    engineLog.stored.clear();
    planets[capital].type = 77;
    inGameSelectedPlanet = capital;
    screenFrame(planetScreen, false);
    screenFrame(planetScreen, false);
    EXPECT_TRUE(problems().empty()) << allProblems();
    planets[capital].type = PLANETTYPE_TERRAN;
    // Without developer mode the inspector is not drawn: its buttons are not placed.
    devMode = 0;
    open(capital, PLANETTAB_DEVELOPER);
    EXPECT_EQ(find(PLANETID_INSPECT_FIRST), nullptr);
    EXPECT_NE(find(PLANETID_MASSORDERS), nullptr);  // the overview instead
}

TEST_F(PlanetScreensTest, ExplorationPriorityByButtonAndKeyButNotWhileTyping)
{
    const int32_t planet = unexploredPlanet();
    ASSERT_NE(planet, 0);
    open(planet, PLANETTAB_OVERVIEW);
    clickElement(PLANETID_EXPLORE);
    EXPECT_EQ(planets[planet].explorationPriority, 1);
    key(SDLK_q);
    gameFrame();
    EXPECT_EQ(planets[planet].explorationPriority, 0);
    guiTextInputActive = true;  // a text input has the keyboard
    key(SDLK_q);
    screenFrame(
        [] {
            guiTextInputActive = true;
            runGame();
        },
        false);
    EXPECT_EQ(planets[planet].explorationPriority, 0);
}

TEST_F(PlanetScreensTest, MakeCoreByButtonOrKeySpendsThePoints)
{
    // A colony next to the capital, four jumps from home: 80 points.
    const int32_t capital = game.capitalPlanet;
    const int32_t colony = planets[capital].lanes[0];
    ASSERT_GT(colony, 0);
    CPlanet& p = planets[colony];
    p.owner = p.shownOwner = OWNER_EMPIRE;
    p.colonized = 1;
    p.coreWorld = 0;
    p.explored = 1;
    planetOwners[colony][OWNER_EMPIRE].HWDistance = 4;
    owners[OWNER_EMPIRE].planetCount = 100;
    game.adminPoints = 79;
    open(colony, PLANETTAB_OVERVIEW);
    ASSERT_NE(find(PLANETID_MAKECORE), nullptr);
    clickElement(PLANETID_MAKECORE);  // disabled: too few points
    key(SDLK_o);
    gameFrame();
    EXPECT_EQ(p.coreWorld, 0);
    EXPECT_EQ(game.adminPoints, 79);
    game.adminPoints = 100;
    gameFrame();
    key(SDLK_o);
    gameFrame();
    EXPECT_EQ(p.coreWorld, 1);
    EXPECT_EQ(game.adminPoints, 20);
}

TEST_F(PlanetScreensTest, ConstructionSummonAndStrikeTabsActThroughTheRules)
{
    const int32_t capital = game.capitalPlanet;
    const int32_t colony = planets[capital].lanes[0];
    CPlanet& p = planets[colony];
    p.owner = p.shownOwner = OWNER_EMPIRE;
    p.colonized = p.explored = 1;
    game.treasury = 1000;
    game.adminPoints = 80;
    open(colony, PLANETTAB_CONSTRUCTION);
    ASSERT_NE(find(PLANETID_CONSTRUCTION_FIRST), nullptr);
    EXPECT_TRUE(find(PLANETID_CONSTRUCTION_FIRST)->label.hasValues) << "Build shows its prices";
    clickElement(PLANETID_CONSTRUCTION_FIRST);  // the communication tower
    EXPECT_EQ(p.construction[CONSTRUCTION_COMMTOWER].wanted(), 1);
    EXPECT_EQ(game.treasury, 0);
    gameFrame();
    // "Build" showed the two prices; "Cancel Build" refunds them and shows none.
    const CGUIElement* cancel = find(PLANETID_CONSTRUCTION_FIRST);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->label.text.rfind("Cancel Build", 0), 0u) << cancel->label.text;
    EXPECT_FALSE(cancel->label.hasValues);
    clickElement(PLANETID_CONSTRUCTION_FIRST);  // Cancel Build
    EXPECT_EQ(p.construction[CONSTRUCTION_COMMTOWER].wanted(), 0);
    EXPECT_EQ(game.treasury, 1000);

    // Summon Governor on a vacant post is disabled: nothing is paid or written.
    p.coreWorld = 1;
    for (CPersonnel& person : personnel)
        if (person.office == OFFICE_GOVERNOR && person.planet == colony) person.office = OFFICE_NONE;
    game.focusPoints = 10.0f;
    game.adminPoints = 500;
    const CPersonnel blank = personnel[0];
    open(colony, PLANETTAB_GOVERNOR);
    clickElement(PLANETID_SUMMON);
    EXPECT_EQ(game.focusPoints, 10.0f);
    EXPECT_EQ(game.adminPoints, 500);
    EXPECT_EQ(std::memcmp(&personnel[0], &blank, sizeof blank), 0);

    // Nuclear bombs on a planet of a non-civilized race with imperial squadrons in orbit.
    const int32_t target = firstPlanet([](const CPlanet& q) {
        return q.systemKind == SYSTEMKIND_NORMAL && q.owner > OWNER_REBELS && q.owner < OWNER_SLOTS &&
               !owners[q.owner].civilized && !q.alienFortress;
    });
    ASSERT_NE(target, 0);
    planets[target].explored = 1;
    planetSfAdd(target, OWNER_EMPIRE, 0, 10);
    owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR] = 2;
    open(target, PLANETTAB_STRATEGIC);
    clickElement(PLANETID_STRIKE_FIRST);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR], 1);
    EXPECT_EQ(planets[target].radiationTurns, 100);
    EXPECT_EQ(inGameSubTab, PLANETTAB_OVERVIEW);  // back to the overview
}

TEST_F(PlanetScreensTest, RenameCopiesTheTextOnlyWhenEdited)
{
    const int32_t capital = game.capitalPlanet;
    open(capital, PLANETTAB_RENAME);
    // The name changed elsewhere while the dialog is open is not written back by drawing.
    std::strcpy(planets[capital].name, "Elsewhere");
    gameFrames(3);
    EXPECT_STREQ(planets[capital].name, "Elsewhere");
    // Another owner's planet cannot be renamed: the tab returns to the overview.
    const int32_t alien = alienPlanet();
    open(alien, PLANETTAB_RENAME);
    EXPECT_EQ(inGameSubTab, PLANETTAB_OVERVIEW);
}

TEST_F(PlanetScreensTest, TheOrdersButtonOpensTheMassOrdersAndTReturns)
{
    const int32_t capital = game.capitalPlanet;
    open(capital, PLANETTAB_OVERVIEW);
    clickElement(PLANETID_MASSORDERS);
    EXPECT_EQ(inGameSubTab, PLANETTAB_ORDERS);
    gameFrame();
    key(SDLK_t);
    gameFrame();
    EXPECT_EQ(inGameSubTab, PLANETTAB_OVERVIEW);
}

TEST_F(PlanetScreensTest, MassOrdersStandInOneColumnForEveryKindOfOwner)
{
    // Uninhabited, imperial and alien planets: the orders tab's buttons start where the
    // first does and are as wide (the guard keeps them inside the tab's panel).
    layoutChecked = true;
    const int32_t uninhabited =
        firstPlanet([](const CPlanet& p) { return p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_NONE; });
    ASSERT_NE(uninhabited, 0);
    planets[uninhabited].explored = 1;
    const struct {
        int32_t planet, firstOrder, lastOrder;
    } cases[] = {
        {uninhabited, MASSORDER_CLAIM_UNINHABITED, MASSORDER_ABANDON_UNINHABITED},
        {game.capitalPlanet, MASSORDER_CANCEL_RETREAT, MASSORDER_CANCEL_RETREAT},
        {alienPlanet(), MASSORDER_CLAIM_FRONTIER, MASSORDER_GENERAL_RETREAT},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.planet, 0);
        open(c.planet, PLANETTAB_ORDERS);
        const CGUIElement* first = find(PLANETID_MASSORDER_FIRST + c.firstOrder);
        ASSERT_NE(first, nullptr) << c.planet;
        for (int32_t order = c.firstOrder + 1; order <= c.lastOrder; ++order) {
            const CGUIElement* e = find(PLANETID_MASSORDER_FIRST + order);
            ASSERT_NE(e, nullptr) << order;
            EXPECT_EQ(e->x, first->x) << order;
            EXPECT_EQ(e->w, first->w) << order;
        }
    }
}

TEST_F(PlanetScreensTest, ListTabsSearchAndRowsOpenPlanets)
{
    ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, 0, 0);
    gameFrames(2);
    clickElement(PLANETLISTID_TAB_FIRST + 1);  // "Empire"
    EXPECT_EQ(planetListView.tab, PLANETLIST_TAB_EMPIRE);
    EXPECT_EQ(inGameSubTab, PLANETLIST_TAB_EMPIRE);
    planetListView.search = std::string(planets[game.capitalPlanet].name).substr(0, 3);
    gameFrames(2);
    const CGUIElement* first = find(PLANETLISTID_ROW_FIRST);
    ASSERT_NE(first, nullptr);
    clickElement(PLANETLISTID_ROW_FIRST);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_PLANET);
    EXPECT_EQ(std::string(planets[inGameSelectedPlanet].name).substr(0, 3), planetListView.search);
    EXPECT_TRUE(problems().empty()) << allProblems();
}

TEST_F(PlanetScreensTest, ListScrollsByWheelAndPagingKeysButNotWhileTheSearchIsTyped)
{
    ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, 0, 0);
    planetListView.scroll = 0;
    planetListView.search.clear();
    gameFrames(2);
    const CGUIElement* first = find(PLANETLISTID_ROW_FIRST);
    ASSERT_NE(first, nullptr);
    driver().mouseMove(first->x + 5, first->y + 5);
    gameFrame();
    // A wheel step down moves three rows, End goes to the last page, Home to the top.
    driver().wheel(-1);
    gameFrame();
    EXPECT_EQ(3, planetListView.scroll);
    driver().wheel(1);
    gameFrame();
    EXPECT_EQ(0, planetListView.scroll);
    key(SDLK_END);
    gameFrame();
    const int32_t last = planetListView.scroll;
    EXPECT_GT(last, 3);
    key(SDLK_PAGEUP);
    gameFrame();
    EXPECT_EQ(last - 3, planetListView.scroll);
    key(SDLK_HOME);
    gameFrame();
    EXPECT_EQ(0, planetListView.scroll);
    // With the search field focused End stays with the field.
    guiTextInputState.focus = true;
    key(SDLK_END);
    gameFrame();
    EXPECT_EQ(0, planetListView.scroll);
    guiTextInputState.focus = false;
}

TEST_F(PlanetScreensTest, TheGovernorCardShowsTheLastLivingGovernorOfThePlanet)
{
    // A second governor appointed to the capital stands later in the personnel vector: his
    // card is the one shown. Dead, though still written in the office, he gives way to the
    // one before him.
    const int32_t capital = game.capitalPlanet;
    const int32_t first = personnelGovernorOfPlanet(capital);
    ASSERT_NE(first, 0);
    const int32_t last = personnelCreateGovernor(capital);
    ASSERT_GT(last, first);
    const auto name = [](int32_t i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        return std::string(p.firstName) + " " + p.surname;
    };
    ASSERT_NE(name(first), name(last));
    open(capital, PLANETTAB_OVERVIEW);
    EXPECT_TRUE(layoutGuardShowsLine(name(last)));
    EXPECT_FALSE(layoutGuardShowsLine(name(first)));
    personnel[static_cast<size_t>(last)].alive = 0;
    gameFrame();
    EXPECT_TRUE(layoutGuardShowsLine(name(first)));
    EXPECT_FALSE(layoutGuardShowsLine(name(last)));
    EXPECT_TRUE(problems().empty()) << allProblems();
}

TEST_F(PlanetScreensTest, EncourageColonizationOfAnImperialOutpostWaitsForTheClaim)
{
    // An outpost of the Empire next to the capital that the Empire has not claimed.
    const int32_t capital = game.capitalPlanet;
    const int32_t outpost = planets[capital].lanes[0];
    ASSERT_GT(outpost, 0);
    CPlanet& p = planets[outpost];
    p.owner = p.shownOwner = OWNER_EMPIRE;
    p.colonized = 0;
    p.explored = 1;
    p.claimed = 0;
    p.encourageColonization = 0;
    open(outpost, PLANETTAB_OVERVIEW);
    const CGUIElement* button = find(PLANETID_ENCOURAGE);
    ASSERT_NE(button, nullptr);
    const int32_t bx = button->x + 10, by = button->y + button->h / 2;
    clickElement(PLANETID_ENCOURAGE);
    EXPECT_EQ(p.encourageColonization, 0);
    const auto screen = [] { planetScreen(); };
    EXPECT_EQ(hoverTip(screen, bx, by), "Claim the planet first.");
    // Claimed, the button sets the flag.
    p.claimed = 1;
    gameFrame();
    EXPECT_NE(hoverTip(screen, bx, by).find("Must have an Outpost established first."), std::string::npos);
    clickElement(PLANETID_ENCOURAGE);
    EXPECT_EQ(p.encourageColonization, 1);
}

TEST_F(PlanetScreensTest, APlanetBelowZeroLoyaltyShowsItsNumbers)
{
    // A colony out of range without a governor in a starving Empire (happiness -80):
    // loyalty 30 + (-80 - 50) x 0.5 + 1 = -34, rebel support int(0.85 x 134) = 113,
    // security 100 - 113 = -13.
    const int32_t colony = firstPlanet([](const CPlanet& p) {
        return p.systemKind == SYSTEMKIND_NORMAL && p.owner == OWNER_EMPIRE && p.colonized && !p.coreWorld &&
               !p.rebelHeld;
    });
    ASSERT_NE(colony, 0);
    CPlanet& p = planets[colony];
    p.commBand = COMMBAND_NONE;
    p.governor = 0;
    game.happiness = -80;
    planetComputeLoyalty(colony);
    ASSERT_EQ(p.loyalty, -34);
    ASSERT_EQ(p.rebelSupport, 113);
    open(colony, PLANETTAB_OVERVIEW);
    // Each bar is the first one drawn below its label.
    const auto barUnder = [](const char* label) {
        const CLayoutItem text = layoutGuardFindText(label);
        for (const CLayoutItem& i : layoutGuardRecord().items)
            if (i.kind == LAYOUT_BAR && i.x == text.x && i.y > text.y) return i;
        return CLayoutItem{};
    };
    const CLayoutItem bars[2] = {barUnder("Loyalty:"), barUnder("Security:")};
    ASSERT_EQ(bars[0].kind, LAYOUT_BAR);
    ASSERT_EQ(bars[1].kind, LAYOUT_BAR);
    const auto tip = [this](const CLayoutItem& bar) {
        return hoverTip([] { planetScreen(); }, bar.x + bar.w / 2, bar.y + bar.h / 2);
    };
    const std::string loyalty = tip(bars[0]);
    EXPECT_NE(loyalty.find("-34% loyal to the Empire"), std::string::npos) << loyalty;
    EXPECT_NE(loyalty.find("134% dissidents"), std::string::npos) << loyalty;
    const std::string security = tip(bars[1]);
    EXPECT_NE(security.find("-13% loyal or suppressed"), std::string::npos) << security;
    EXPECT_NE(security.find("113% rebel supporters"), std::string::npos) << security;
    // The list of planets gives the same number.
    ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, PLANETLIST_TAB_EMPIRE, 0);
    planetListView.tab = PLANETLIST_TAB_EMPIRE;
    planetListView.search = p.name;
    gameFrames(2);
    EXPECT_TRUE(layoutGuardShowsLine("-34%"));
    EXPECT_TRUE(problems().empty()) << allProblems();
}

TEST_F(PlanetScreensTest, TheListGivesTheTerranPopulationInMillionsAsThePlanetScreen)
{
    // Terra with 8,200 (millions of) Terrans: "8,200m" on its screen and in the list.
    const int32_t capital = game.capitalPlanet;
    planets[capital].population[1] = 8200;
    open(capital, PLANETTAB_OVERVIEW);
    EXPECT_TRUE(layoutGuardShowsLine("8,200m"));
    ingameOpenScreen(INGAME_SCREEN_PLANET_LIST, PLANETLIST_TAB_EMPIRE, 0);
    planetListView.tab = PLANETLIST_TAB_EMPIRE;
    planetListView.search = planets[capital].name;
    gameFrames(2);
    EXPECT_TRUE(layoutGuardShowsLine("8,200m"));
    EXPECT_FALSE(layoutGuardShowsLine("8,200k"));
    const CLayoutItem pop = layoutGuardFindText("8,200m");
    ASSERT_EQ(pop.kind, LAYOUT_TEXT);
    EXPECT_EQ(hoverTip([] { planetListScreen(); }, pop.x + 4, pop.y + pop.h / 2), "Population (Terran) 8,200m");
}

TEST_F(PlanetScreensTest, TheFleetsCrestsOfTheSectorStayInsideTheTacticalBox)
{
    // One to seven imperial fleets operate in the capital's sector: their sponsors' crests
    // stand in the tactical box below the priority (the guard checks every frame that none
    // leaves the box or covers another), at the full 30 pixels while two fit, and never
    // smaller than an inline icon.
    layoutChecked = true;
    const int32_t capital = game.capitalPlanet;
    const int32_t sector = militaryPlanetSector(capital);
    ASSERT_GE(militaryFleets.size(), static_cast<size_t>(FLEET_LAST + 1));
    for (int32_t n = 1; n <= FLEET_LAST; ++n) {
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
            CFleet& fleet = militaryFleets[static_cast<size_t>(f)];
            fleet.sponsorHouse = static_cast<int8_t>(f);
            fleet.sectors[sector] = f <= n ? 1 : 0;
        }
        open(capital, PLANETTAB_OVERVIEW);
        const CLayoutItem box = recorded(LAYOUT_PANEL, "tactical bonus box");
        ASSERT_EQ(box.kind, LAYOUT_PANEL) << n;
        const std::vector<CLayoutItem> crests = picturesInside("crest", box);
        ASSERT_EQ(static_cast<int32_t>(crests.size()), n) << n << " fleets";
        for (const CLayoutItem& c : crests) {
            if (n <= 2) {
                EXPECT_EQ(c.w, 30) << n;
            }
            EXPECT_GE(c.w, 16) << n;
        }
    }
}

TEST_F(PlanetScreensTest, NoIconOfThePlanetPictureCoversAnother)
{
    // The capital's picture with its defences and every construction (a megalopolis with a
    // starbase, a fortress and a communication tower), Terra's five ore icons, the orbit
    // controller's row grown to four icons leftwards (rebels, protectorate, frontier), and
    // twelve food and twelve ore icons: every icon lies inside its panel and none covers
    // another (the guard checks each frame); the rows show every icon.
    layoutChecked = true;
    const int32_t capital = game.capitalPlanet;
    CPlanet& c = planets[capital];
    for (const int32_t slot : {CONSTRUCTION_STARBASE, CONSTRUCTION_FORTRESS, CONSTRUCTION_COMMTOWER}) {
        c.construction[slot].setWanted(1);
        c.construction[slot].setBuilt(1);
    }
    c.megalopolis = c.coreWorld = 1;
    c.defences = 250;
    const int32_t protector = firstCivilizedRace();
    ASSERT_NE(protector, 0);
    ASSERT_GT(c.laneCount, 0);
    const int32_t neighbour = c.lanes[0];
    const struct {
        const char* name;
        int32_t fertility, ore;
        bool fullOrbitRow;
    } cases[] = {
        {"Terra with five ore icons", 7, 5, false},
        {"the orbit's row of four icons", 7, 5, true},
        {"twelve food and twelve ore icons", 12, 12, false},
        {"twelve of each beside the orbit's row of four", 12, 12, true},
    };
    for (const auto& k : cases) {
        c.fertility = k.fertility;
        c.ore = k.ore;
        c.rebelHeld = k.fullOrbitRow ? 1 : 0;
        c.protectorateRace = k.fullOrbitRow ? protector : 0;
        owners[protector].protectorOwner = k.fullOrbitRow ? OWNER_EMPIRE : 0;
        planets[neighbour].owner = k.fullOrbitRow ? protector : OWNER_EMPIRE;
        open(capital, PLANETTAB_OVERVIEW);
        // The row holds a food icon per point of fertility and an ore icon per deposit.
        const CLayoutItem food = recorded(LAYOUT_AREA, "food and ore");
        ASSERT_EQ(food.kind, LAYOUT_AREA) << k.name;
        EXPECT_EQ(picturesInside("icon", food).size(), static_cast<size_t>(k.fertility + k.ore)) << k.name;
        // The orbit controller's crest and the icons leftwards from it: 32-unit crests and
        // the frontier mark, in the picture's panel.
        CLayoutItem picture;
        for (const CLayoutItem& i : layoutGuardRecord().items)
            if (i.kind == LAYOUT_PANEL && i.x <= food.x && i.y <= food.y && i.x + i.w >= food.x + food.w &&
                i.y + i.h >= food.y + food.h)
                picture = i;
        ASSERT_EQ(picture.kind, LAYOUT_PANEL) << k.name;
        int32_t orbitRow = 0;
        for (const CLayoutItem& i : picturesInside("crest", picture)) orbitRow += i.w == 32 ? 1 : 0;
        orbitRow += static_cast<int32_t>(picturesInside("data/images/interface/frontierplanet.png", picture).size());
        EXPECT_EQ(orbitRow, k.fullOrbitRow ? 4 : 1) << k.name;
        int32_t constructions = 0;
        for (const CLayoutItem& i : layoutGuardRecord().items)
            if (i.kind == LAYOUT_PICTURE && i.w == 48 && i.text.rfind("data/images/building/", 0) == 0) ++constructions;
        EXPECT_EQ(constructions, 5) << k.name;  // capital, megalopolis, starbase, fortress, tower
    }
}

TEST_F(PlanetScreensTest, TheConstructionButtonCarriesNoTooltip)
{
    open(game.capitalPlanet, 0);
    const CGUIElement* e = find(PLANETID_CONSTRUCT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(hoverTip([] { planetScreen(); }, e->x + e->w / 2, e->y + e->h / 2), "");
}

}  // namespace
