// devtools_saves_test.cpp: the game never refuses a save its own developer tools make.
// Every developer and tester button of every screen is pressed through the screen that
// shows it; one that adds to a value is pressed hundreds of times, or, where the screen
// calls a function of the rules for it, pressed and that function run hundreds of times;
// a value whose bound the load holds it to lies beyond hundreds of presses is put just
// below that bound first. After each button the game's own saver writes the game and its
// loader must take the file back, and so after a turn played on from the tools' values.
// A view's developer buttons are the controls it shows only with the developer tools on:
// each must have its case here.
#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/council.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "court/ui/audience_screen.h"
#include "court/ui/court_screens.h"
#include "court/ui/politics_screens.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_dev.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/gfx/layout_record.h"
#include "game/flow/endturn.h"
#include "game/flow/save.h"
#include "game/flow/state_check.h"
#include "game/model/bonus_tables.h"
#include "game/model/galaxy.h"
#include "game/model/invariants.h"
#include "game/ui/screens_table.h"
#include "game/ui/starmap_state.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel.h"
#include "menus/ui/dev_panel_widgets.h"
#include "menus/ui/menus_screens.h"
#include "military/model/ai_plans.h"
#include "military/model/aliens_actions.h"
#include "military/model/diplomacy.h"
#include "military/model/ship_actions.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"
#include "tests/screens/dev_panel_test_support.h"
#include "tests/screens/ingame_test_support.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

/** Presses (or runs of the function a button calls) of a button that adds to a value:
 *  past any bound a few hundred reach (the relations with a race: 201 of +50). */
constexpr int32_t DEVSAVES_MANY = 210;
/** Presses of a button that sets or toggles (an odd count leaves a toggle on). */
constexpr int32_t DEVSAVES_FEW = 3;

/** A screen as a developer button is found on it. */
struct CDevView {
    const char* name;
    int32_t screen, tab, subSubTab;
    std::function<void()> setup;  ///< the selections the view needs (after the screen is opened)
};

/** A developer button of a view: its label ("text*": any label that starts with text;
 *  "#id": the controls of that id), the presses (0: pressed in another view), what puts
 *  its value near the load's bound first, whether every control that matches is pressed
 *  in each round, and the function of the rules the screen calls for it, run
 *  DEVSAVES_MANY times after the presses. */
struct CDevButton {
    std::string label;
    int32_t presses = DEVSAVES_FEW;
    std::function<void()> seed;
    bool everyMatch = false;
    std::function<void()> calls;
};

/** A button that adds through a function of the rules: pressed, then the function run. */
CDevButton adds(const std::string& label, std::function<void()> calls, std::function<void()> seed = nullptr)
{
    return {label, 1, std::move(seed), false, std::move(calls)};
}

/** Whether a control's label (or id) is the button's. */
bool buttonMatches(const CDevButton& b, const CLayoutItem& c)
{
    const std::string& label = b.label;
    if (label[0] == '#' && label.size() > 1) return c.id == std::stoi(label.substr(1));
    if (label.back() == '*') return c.text.compare(0, label.size() - 1, label, 0, label.size() - 1) == 0;
    return c.text == label;
}

/** The key a control is listed by: its label, or "#id" for one without. */
std::string controlKey(const CLayoutItem& c) { return c.text.empty() ? "#" + std::to_string(c.id) : c.text; }

/** A living plan of the owner against the capital, unless the owner has one: the plan
 *  viewers list it with its "Find" button. */
void ensurePlan(int32_t owner)
{
    for (const CAIplan& plan : aiPlans)
        if (plan.active && plan.owner == owner) return;
    CAIplan plan{};
    plan.active = 1;
    plan.owner = owner;
    plan.type = 1;
    plan.attackTurn = game.turn;
    plan.target = game.capitalPlanet;
    plan.power = 2.0f;
    aiPlans.push_back(plan);
}

/** The person of the court's ninth seat. */
int32_t ninthCourtier()
{
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    return holders[9];
}

class DevToolsSavesTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        devPanelTestBegin();
    }
    void TearDown() override
    {
        devPanelTestEnd();
        aliensScreenReset();
        politicsScreensReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Developer mode, tester mode with its access and the mini cheat panel on or off. */
    static void developerTools(bool on)
    {
        devMode = testerMode = testerAccess = on ? 1 : 0;
        ingameCheatPanel = on ? 1 : 0;
        ingameCleanScreen = 0;
    }
    /** The view's screen alone (the star map: the whole in-game frame). */
    static std::function<void()> screenOf(const CDevView& v)
    {
        const CIngameScreen* screen = v.screen == INGAME_SCREEN_MAP ? nullptr : ingameScreenFind(v.screen);
        return screen ? screen->run : runGame;
    }
    /** One frame of the view's screen. */
    void frame(const CDevView& v) { screenFrame(screenOf(v), false); }
    /** Opens the view and lays it out; keeps where the screen settled (a screen may pick
     *  its first tab itself). */
    void show(const CDevView& v)
    {
        appState = APPSTATE_INGAME;
        ingameOpenScreen(v.screen, v.tab, v.subSubTab);
        if (v.setup) v.setup();
        frame(v);
        frame(v);
        settled = {inGameScreenId, inGameSubTab, inGameSubSubTab};
    }
    /** Whether the screen shows another view than the one shown last (a button navigated). */
    bool leftView() const
    {
        return appState != APPSTATE_INGAME ||
               settled != std::vector<int32_t>{inGameScreenId, inGameSubTab, inGameSubSubTab};
    }
    /** The controls of the last frame. */
    static std::vector<CLayoutItem> controls()
    {
        std::vector<CLayoutItem> out;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_CONTROL) out.push_back(item);
        return out;
    }
    /** The controls the view shows only with the developer tools on. */
    std::set<std::string> developerControls(const CDevView& v)
    {
        developerTools(false);
        show(v);
        std::set<std::string> plain;
        for (const CLayoutItem& c : controls()) plain.insert(controlKey(c));
        developerTools(true);
        show(v);
        std::set<std::string> out;
        for (const CLayoutItem& c : controls())
            if (plain.count(controlKey(c)) == 0) out.insert(controlKey(c));
        return out;
    }
    /** Presses the button (every match in each round when asked); every press in a frame
     *  of its own, the view opened again when a press left it. The presses made. */
    int32_t press(const CDevView& v, const CDevButton& b)
    {
        int32_t made = 0;
        for (int32_t round = 0; round < b.presses; ++round) {
            const int32_t before = made;
            for (size_t match = 0;; ++match) {
                std::vector<CLayoutItem> matching;
                for (const CLayoutItem& c : controls())
                    if (buttonMatches(b, c)) matching.push_back(c);
                if (match >= matching.size()) break;
                driver().click(matching[match].x + matching[match].w / 2, matching[match].y + matching[match].h / 2);
                frame(v);
                ++made;
                if (leftView()) show(v);
                if (!b.everyMatch) break;
            }
            if (made == before) break;  // gone: a one-way button
        }
        return made;
    }
    /** The planet inspector's lanes shown (its "Inspect Mode" on). */
    void inspectMode(int32_t planet)
    {
        const CDevView inspector{"inspector", INGAME_SCREEN_PLANET, PLANETTAB_DEVELOPER, 0,
                                 [=] { inGameSelectedPlanet = planet; }};
        show(inspector);
        const std::vector<CLayoutItem> shown = controls();
        const bool on =
            std::any_of(shown.begin(), shown.end(), [](const CLayoutItem& c) { return c.text == "Inspect Mode (ON)"; });
        if (!on) {
            ASSERT_EQ(press(inspector, {"Inspect Mode (OFF)", 1}), 1);
        }
    }
    /** The buttons of a page of the developer window, and its section, tab and close
     *  buttons pressed (or, with pressed false, only listed: pressed on another page). */
    static std::vector<CDevButton> withNavigation(std::vector<CDevButton> own, bool pressed = false)
    {
        for (const char* label : {"Control [c]", "Reload & vars [v]", "Tools [t]", "Logs [l]", "Enable / Disable",
                                  "Cheats", "More", "AIplanViewer", "Data", "Audiences", "Close"})
            own.push_back({label, pressed ? 1 : 0});
        own.push_back({"#" + std::to_string(IWINDOW_ID_CLOSE), pressed ? 1 : 0});
        return own;
    }
    /** The buttons of a view and the scenario events' developer list: every event
     *  triggered for the next audience, then the pages turned on and back. */
    static std::vector<CDevButton> withScenarioEvents(std::vector<CDevButton> own)
    {
        own.push_back({"Trigger Event", 1, nullptr, true});
        for (const char* page : {" >>> ", " >> ", " > ", " < ", " << ", " <<< "}) own.push_back({page});
        return own;
    }
    /** The game's own save of the running game, loaded back. */
    void expectSaveLoads(const std::string& what)
    {
        const std::string path = folders().gameFolder() + "devtools.sav";
        const std::string live = gameStateCheck();
        ASSERT_EQ(gameSave(path.c_str()), GAMESAVE_OK) << what;
        EXPECT_EQ(gameLoad(path.c_str()), GAMELOAD_OK) << what << " (" << live << ")";
    }
    /** Every button of the view pressed through the screen, a save loaded after each;
     *  then a turn, and its save loaded. Every developer control of the view has a case. */
    void pressEvery(const CDevView& v, const std::vector<CDevButton>& buttons)
    {
        SCOPED_TRACE(v.name);
        for (const std::string& key : developerControls(v)) {
            CLayoutItem c;
            c.text = key[0] == '#' ? "" : key;
            c.id = key[0] == '#' ? std::stoi(key.substr(1)) : -1;
            const bool covered =
                std::any_of(buttons.begin(), buttons.end(), [&](const CDevButton& b) { return buttonMatches(b, c); });
            EXPECT_TRUE(covered) << "a developer control without a case: " << key;
        }
        for (const CDevButton& b : buttons) {
            if (b.presses == 0) continue;  // shown here, pressed in another view
            show(v);
            if (b.seed) {
                ASSERT_NO_FATAL_FAILURE(b.seed());  // a seed that could not set its value up
                frame(v);
            }
            EXPECT_GT(press(v, b), 0) << v.name << ": no button " << b.label;
            if (b.calls)
                for (int32_t k = 0; k < DEVSAVES_MANY; ++k) b.calls();
            expectSaveLoads(std::string(v.name) + ": " + b.label);
        }
        endTurn();
        expectSaveLoads(std::string(v.name) + ": the turn after its tools");
    }
    std::vector<int32_t> settled;
};

}  // namespace

// [SECTION] The developer window

TEST_F(DevToolsSavesTest, DeveloperWindowCheatTabs)
{
    pressEvery({"tab Enable / Disable", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_ENABLE, 0, nullptr},
               withNavigation({{"No Audience (*"},
                               {"No Events (*"},
                               {"No Combat (*"},
                               {"Silent audience & council (*"},
                               {"Silent reports (*"},
                               {"Audience Only (*"},
                               {"Disable expansions #1-#3"}},
                              true));
    pressEvery({"tab Cheats", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_CHEATS, 0, nullptr},
               withNavigation({{"Fast progress (*"},
                               {"Treasure Chest (*"},
                               {"All Seeing Eye (*"},
                               {"Explore All (*"},
                               {"Infinite Recon (*"},
                               {"Total War (OFF)", 1},
                               {"Enable Reforms (always) (*"},
                               {"Start with 50% galaxy owned (planets) (*"},
                               {"Start with 90% galaxy owned (planets) (*"},
                               {"Start turn=300 (*"},
                               {"Unlock all projects (*"},
                               {"X2 (unused) (*"},
                               {"X3 (unused) (*"},
                               {"Kill (negative stability)"},
                               {"Become FEARSOME"},
                               adds("Spawn overmind", devCheatSpawnOvermind),
                               {"ExploreALL - now"},
                               adds(" < ", [] { devTesterTargetStep(-1); }),
                               adds(" > ", [] { devTesterTargetStep(1); }),
                               adds("+1'000'000cr", devCheatAddMoney),
                               adds("Add strategic weapons", devCheatAddStrategicWeapons),
                               adds("+5,000 research points (each field)", devCheatAddResearchPoints),
                               {"Research all techs"},
                               adds("Centralization +1 (Base)", [] { devCheatCentralization(false); }),
                               {"Centralization =11 (Base)"},
                               {"Randomize Techs"},
                               {"Activate Rifts (invasion)"},
                               {"Deactivate Rifts (stop invasion)"},
                               {"Seal all rifts"},
                               adds("Get (own) and colonize ALL planets in the galaxy", devCheatOwnAllPlanets),
                               {"Activate all delayed races (aiStartTurn=NextTurn) (EXP#1 mostly)"},
                               adds("Total War (spawn forces randomly everywhere)",
                                    [] { devCheatTotalWarSpawn(devTesterTarget); }),
                               {"Rebellion begin (readiness =max)"},
                               adds("Rebel power +", [] { devCheatRebelPower(true); }),
                               adds("Rebel power -", [] { devCheatRebelPower(false); }),
                               {"#" + std::to_string(DEVTESTER_ID_CHECKBOX)},  // "Fast Action AI"
                               {"Required Glorious Achievements=1"},
                               {"Audience next turn (*"}}));
}

TEST_F(DevToolsSavesTest, DeveloperWindowMapAndAudienceTabs)
{
    pressEvery(
        {"tab More", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_MORE, 0, nullptr},
        withNavigation({{"CreateWithDefaultSeed (*", 2},
                        adds("Remove some connections between planets", genStarmapPruneRandomLinks),
                        adds("Add connections between low connection planets (3 min)", [] { genStarmapAddLinks(3); }),
                        adds("Add connections between low connection planets (2 min)", [] { genStarmapAddLinks(2); }),
                        adds("*Add Random Wild connections between planets (!)", genStarmapConnectNear),
                        {"Connect all orphaned planets"},
                        {"Tidy map (starmap)"},
                        {"test - Pathfinding(capital)"},
                        {"Remove All Core"},
                        {"Make All Core"},
                        {"Remove All Core (except 3 jumps)"}}));
    pressEvery(
        {"tab AIplanViewer", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_AIPLANS, 0, [] { ensurePlan(OWNER_MAJOR_FIRST); }},
        withNavigation({{"Find", 1, nullptr, true}}));
    pressEvery({"tab Data", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_DATA, 0, nullptr}, withNavigation({{"Invalidate"}}));
    pressEvery({"tab Audiences", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_AUDIENCES, 0, nullptr},
               withNavigation(withScenarioEvents({adds("Progress all storylines", devCheatProgressStorylines),
                                                  {"Audience next turn (*"},
                                                  {"Audience each turn (frequency=1)"}})));
}

TEST_F(DevToolsSavesTest, DeveloperWindowSections)
{
    const auto section = [](const char* name, int32_t s, int32_t page = 0) {
        return CDevView{name, INGAME_SCREEN_DEV_PANEL, s, page, nullptr};
    };
    // The fast-forwards from near their turn: each plays what the end of turn plays.
    const auto fromTurn = [](int32_t turn) { return [=] { game.turn = turn; }; };
    pressEvery(section("section Control", DEVPANEL_CONTROL),
               withNavigation({{"[start] config.ini - *", 1, nullptr, true},
                               {"[dev] Show Dev Overlay (*"},
                               {"[dev] show AR editor (*"},
                               {"[dev] Show dev reports (*"},
                               {"[dev] ShowTooltipBoundBox (*"},
                               {"[dev] 'PAUSE' fast quit (*"},
                               {"CheatMode (*", 2},
                               {"CreateWithDefaultSeed (*", 2},
                               {"[audio] Stop Music"},
                               {"EndTurn(x10)", 1},
                               {"EndTurn(=300)", 1, fromTurn(295)},
                               {"EndTurn(=500)", 1, fromTurn(495)},
                               {"EndTurn(x100)", 1},
                               {"#" + std::to_string(DEVPANEL_ID_CHECKBOX), 2},  // "Auto press EndTurn", left off
                               adds("+100 turns (counter only)", devCheatAddTurns,
                                    [] { game.turn = GAME_TURN_MAX - 100 * DEVSAVES_MANY / 2; }),
                               {"NewGame", 1},
                               {"GameOver (no HighScore)", 1},
                               {"Victory (no HighScore)", 1}},
                              true));
    pressEvery(section("section Reload & vars", DEVPANEL_RELOAD),
               withNavigation({{"Reload DEV_VARs .ini"},
                               {"Reload all GFX", 1},
                               {"Reload fonts .ini"},
                               {"Reload GUI style .ini"},
                               {"Reload textloader (minihelp, etc) .ini"},
                               {"Reload owner (visuals only) .ini"},
                               {"AutoReload ALL (*", 2},
                               // The tuning rows write "data/dev_variable.ini" (in a test the
                               // repository's own) and no value of the game: not pressed.
                               {" -- ", 0},
                               {" - ", 0},
                               {" + ", 0},
                               {" ++ ", 0},
                               {" off ", 0},
                               {" on ", 0}}));
    const auto withPages = [](std::vector<CDevButton> own) {
        for (const char* page : {"Graphics Inspector", "Performance Benchmark (text)", "Color Edit"})
            own.push_back({page, 1});
        return withNavigation(own);
    };
    pressEvery(section("section Tools, graphics", DEVPANEL_TOOLS, DEVTOOLS_GRAPHICS),
               withPages({{" <<<< "},
                          {" <<< "},
                          {" << "},
                          {" < "},
                          {" > "},
                          {" >> "},
                          {" >>> "},
                          {" >>>> "},
                          {"Filter: All"},
                          {"Filter: Except glyphs"},
                          {"Filter: Atlas only"}}));
    pressEvery(section("section Tools, performance", DEVPANEL_TOOLS, DEVTOOLS_PERFORMANCE),
               withPages({{"Various"}, {"Long line"}}));
    pressEvery(section("section Tools, colour", DEVPANEL_TOOLS, DEVTOOLS_COLOR),
               withPages({{" 0 ", 1, nullptr, true},
                          {" < ", 1, nullptr, true},
                          {" - ", 1, nullptr, true},
                          {" + ", 1, nullptr, true},
                          {" > ", 1, nullptr, true},
                          {" 255 ", 1, nullptr, true}}));
    pressEvery(section("section Logs", DEVPANEL_LOGS), withNavigation({{"Any"},
                                                                       {"Notice"},
                                                                       {"Warning"},
                                                                       {"Error"},
                                                                       {"Fatal Error"},
                                                                       {" C "},
                                                                       {" << "},
                                                                       {" < "},
                                                                       {" > "},
                                                                       {" >> "},
                                                                       {"Clear status"}}));
}

// [SECTION] The court, the houses and the council

TEST_F(DevToolsSavesTest, CourtAndLaws)
{
    const int32_t courtier = ninthCourtier();
    pressEvery({"court", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0,
                [=] { politicsScreens.courtSelectedCourtier = courtier; }},
               {{"Traitor"},
                {"Mission"},
                {"Randomize all courtiers influence"},
                {"Randomize all personnel looks"},
                {"Randomize all personnel age"},
                {"Make all personnel old"},
                {"Update all"},
                {"Add Emper. Pts"},
                {"Add Adm. Pts", DEVSAVES_MANY},
                {"-10 Stability", DEVSAVES_MANY},
                {"+10 Stability", DEVSAVES_MANY},
                {"+90 Stability", DEVSAVES_MANY}});
    pressEvery({"laws", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0, nullptr},
               {{"[dev] Randomize Laws"},
                {"[dev] Legisl. Pts+", DEVSAVES_MANY,
                 [] { game.legislation = STATEFLOAT_STOCK_LIMIT - 1000.0f * DEVSAVES_MANY / 2; }},
                {"[dev] See all"}});
    pressEvery({"edicts", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 1, nullptr}, {{"[DEV] Show Unfinished"}});
    pressEvery({"reforms", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 2,
                [] {
                    game.lawFlags[LAW_REFORMS_ACT] = 1;
                    if (reformIsInProgress()) return;
                    reformDevAllHousesSupport();
                    for (int32_t order = 1; order <= REFORM_SLOTS && !reformIsInProgress(); ++order)
                        reformInitiate(reformAtOrder(order));
                }},
               {{"[dev] Houses support all reforms"},
                adds("[dev] Finish this reform", [] { reformDevFinish(reformInProgress()); })});
}

TEST_F(DevToolsSavesTest, HousesAndCouncil)
{
    std::vector<CDevButton> house = {{"Issue honorary titles", DEVSAVES_MANY},
                                     adds("Heraldic Bureau end turn x30", heraldicBureauTurn),
                                     adds("Add wealth (all houses)",
                                          [] {
                                              for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
                                                  houseAddWealth(h, 100000);
                                          }),
                                     {"Add secrets (all houses)", DEVSAVES_MANY},
                                     {"Add grudges (all houses)", DEVSAVES_MANY},
                                     {"Add pol.agendas (this houses)"}};
    pressEvery({"house", INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3, nullptr}, house);
    // A member's card adds no button of its own: the house's are under it, pressed above.
    for (CDevButton& b : house) b.presses = 0;
    const int32_t head = houses[3].head;
    pressEvery({"house member card", INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3,
                [=] { politicsScreens.houseSelectedMember = head; }},
               house);
    pressEvery({"council", INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0, nullptr},
               {{"Core all (2 jumps)"},
                {"Core all (3 jumps)"},
                {"Call Council"},
                {"Move Audience Number to Council", DEVSAVES_MANY},
                {"Add RoyalPts", DEVSAVES_MANY,
                 [] { game.focusPoints = STATEFLOAT_STOCK_LIMIT - 100.0f * DEVSAVES_MANY / 2; }},
                {"Add favors", DEVSAVES_MANY},
                {"Boost Bonus Vote Chance", DEVSAVES_MANY,
                 [] {
                     for (CHouse& h : houses)
                         h.billVoteBonus = h.amendmentVoteBonus = COUNCIL_VOTE_BONUS_MAX - 100 * DEVSAVES_MANY / 2;
                 }},
                {"Randomized votes bonus"},
                {"All bills on agenda"},
                {"Activate 'Test Council Mode' *"}});
}

TEST_F(DevToolsSavesTest, AudienceRoom)
{
    for (const uint8_t day : {0, 1})
        pressEvery({"audience room", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, AUDIENCE_TAB_LIST,
                    [=] { game.audienceDayFlag = day; }},
                   withScenarioEvents({{"#3"},  // "DEV - Banquet", a picture button
                                       {"Audience next turn (*"},
                                       {"Audience each turn (frequency=1)"},
                                       {"Audience each turn (frequency=3)"},
                                       {"DevPanel (Audience)", 1}}));
}

// [SECTION] Planets, economy and research

TEST_F(DevToolsSavesTest, PlanetScreenAndInspector)
{
    const auto capital = [] { inGameSelectedPlanet = game.capitalPlanet; };
    pressEvery({"planet", INGAME_SCREEN_PLANET, PLANETTAB_OVERVIEW, 0, capital},
               {{"D", 1}, {"DevMarker (*"}, {"MakeCore"}, {"MakeColony"}, {"MakeMegalopolis"}});
    // An alien planet as well as the capital: the ownership cheats change hands there.
    int32_t other = 0;
    for (int32_t i = 1; i <= lastPlanet && other == 0; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner > OWNER_EMPIRE) other = i;
    ASSERT_NE(other, 0);
    const auto focusOnAnother = [](int32_t planet) {
        devOwnerFocusOn = 1;
        devOwnerFocus = planets[planet].owner == OWNER_MAJOR_FIRST ? OWNER_MAJOR_FIRST + 1 : OWNER_MAJOR_FIRST;
    };
    for (const int32_t planet : {game.capitalPlanet, other}) {
        const auto cheat = [=](int32_t kind) { return [=] { planetDevCheat(planet, kind, devOwnerFocus); }; };
        const std::vector<CDevButton> buttons = {
            {"D", 1},
            {"DevMarker (*"},
            {"Back", 1},
            {"Inspect Mode (*"},
            {"Tidy map (starmap)", DEVSAVES_FEW, [=] { inspectMode(planet); }},
            {"Calculate route"},
            {" < "},
            {" > "},
            {"ChangeOwner-Aliens(OWNERFOCUS)"},
            {"ChangeOwner-Empty"},
            adds("ChangeOwner-Empire (and add some pop and defences)", cheat(PLANETDEV_OWNER_EMPIRE)),
            {"Decolonize"},
            {"Colonize"},
            {"Make 'Barren'"},
            {"Make 'Terran'"},
            adds("Radiate (+X)", cheat(PLANETDEV_RADIATE)),
            {"Add all features (moon,ruins,etc)"},
            {"DevelopmentLevel(random)"},
            {"Genocide"},
            adds("Spawn random pops", cheat(PLANETDEV_SPAWN_POPS)),
            {"Spawn overmind (The Hive)"},
            adds("Spawn The Hive (space forces)", cheat(PLANETDEV_SPAWN_HIVE_FORCES)),
            adds("military (PLAYER +X)", cheat(PLANETDEV_PLAYER_MILITARY)),
            {"Remove all military (owner)"},
            adds("Add random claims", cheat(PLANETDEV_RANDOM_CLAIMS)),
            {"SwitchFocusMode"},
            {"[dev]TakeoverPlanet (for current FOCUSOWNER)", 1, [=] { focusOnAnother(planet); }},
            {"Set OwnerFocus(THIS) & Set FocusMode"},
            {"Intelligence", 1}};
        ASSERT_NO_FATAL_FAILURE(pressEvery(
            {"inspector", INGAME_SCREEN_PLANET, PLANETTAB_DEVELOPER, 0, [=] { inGameSelectedPlanet = planet; }},
            buttons));
    }
}

TEST_F(DevToolsSavesTest, ResearchAndEconomy)
{
    pressEvery({"research", INGAME_SCREEN_RESEARCH, 0, 0, nullptr},
               {{"Research all techs (lvl 1-4)"},
                {"Research all techs (lvl 1-8)"},
                {"Research all techs"},
                adds("+5,000 research points (each field)", [] { researchAddFieldPoints(5000); }),
                {"Randomize Techs"}});
    pressEvery({"economy", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_ECONOMY, 0, nullptr},
               {{"+ Minerals", DEVSAVES_MANY},
                {"- Minerals", DEVSAVES_MANY},
                {"Processors/Refineries tech up", DEVSAVES_MANY,
                 [] {
                     COwner& empire = owners[OWNER_EMPIRE];
                     for (int32_t s : {OSTAT_FOOD_PROCESSORS_MAX, OSTAT_MINERAL_REFINERIES_MAX})
                         empire.OSTATDefault[s] = BONUSTABLE_DEFAULT_LIMIT - 10 * DEVSAVES_MANY / 2;
                 }},
                adds("Money +", devCheatAddMoney)});
    pressEvery(
        {"projects", INGAME_SCREEN_ECONOMY, ECONOMY_TAB_PROJECTS, 0, nullptr},
        {{"Unlock all projects"}, {"Complete (progress+) all projects in progress"}, adds("Money+", devCheatAddMoney)});
}

// [SECTION] Military and aliens

TEST_F(DevToolsSavesTest, MilitaryTabs)
{
    // A fleet sent on each kind of mission (a fleet on a mission is offered neither).
    for (const int32_t fleet : {1, 2})
        pressEvery(
            {"fleets", INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0, [=] { militaryFleetSetSelection(fleet); }},
            {{"[Dev] Make Traitor"},
             {"[Dev] Gain Control"},
             {fleet == 1 ? "Send on a mission (short)" : "Send on a mission (long)", 1},
             {fleet == 1 ? "Send on a mission (long)" : "Send on a mission (short)", 0},
             {"[Dev] Lose Control"},
             {"[Dev] Random stats (Readiness, Morale)"}});
    pressEvery({"squadrons", INGAME_SCREEN_MILITARY, MILITARY_TAB_SQUADRONS_ID, 0, nullptr},
               {{"AI/player view toggle (*"}, {"All"}, {"Civ"}, {"Xeno"}, {"<"}, {">"}, {"Show Dev Info (*"}});
    pressEvery({"ships", INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0, nullptr},
               {{"[dev] All hulls ready for production"},
                {"[dev] Unlock all hulls"},
                {"[dev] Unlock all hulls (+AI)"},
                adds("Gain Modernization pts", shipDevGainModernizationPoints),
                {"Research all techs (lvl 1-4)"},
                {"Research all techs (lvl 1-8)"},
                {"Research all techs"}});
}

TEST_F(DevToolsSavesTest, AliensScreen)
{
    const int32_t r = firstCivilizedRace();
    ASSERT_NE(r, 0);
    const auto race = [=](uint8_t ownerPanel, uint8_t treatyPanels) {
        return [=] {
            aliensSelectedRace = r;
            aliensScreenState.devSelectedOwnerMode = ownerPanel;
            aliensScreenState.devViewMode = treatyPanels;
        };
    };
    // The action strip under every view of a race: war, truce and peace in turn, the
    // tribute both ways, the meters from near their bound, the relations past theirs, and
    // last the protectorate (the race keeps no planet: it falls dormant at the turn).
    const std::vector<CDevButton> strip = {{"Dev View mode (ON/OFF)", 2},
                                           {"Declare War", 1},
                                           {"[DEV] TRUCE", 1},
                                           {"Cancel Truce", 1},
                                           {"[DEV] PEACE", 1},
                                           {"Declare War", 1},
                                           {"[DEV] PEACE", 1},
                                           {"[DEV] Demand Tribute", 1},
                                           {"[DEV] Cancel Demand Tribute", 1},
                                           adds(
                                               "[dev] TAN/D/E progress +", [=] { aliensDevAddProgress(r); },
                                               [=] {
                                                   for (float& meter : owners[r].diplomacyProgress)
                                                       meter = DIPLOMACY_PROGRESS_LIMIT - 100.0f * DEVSAVES_MANY / 2;
                                               }),
                                           adds("[dev] Relations +50%", [=] { aliensDevAddRelations(r); }),
                                           {"Dev selected owner screen mode (ON/OFF)", 1},
                                           {"[dev] Protectorate", 1}};
    const auto with = [&](std::vector<CDevButton> own) {
        for (CDevButton b : strip) {
            b.presses = 0;  // pressed in the race window's own view
            own.push_back(b);
        }
        return own;
    };
    // The treaties signed, cancelled and signed again from the developer view.
    std::vector<CDevButton> treaties;
    for (int32_t t = TREATY_FIRST; t <= TREATY_LAST; ++t)
        treaties.push_back({"#" + std::to_string(ALIENS_ID_TREATY + t)});
    pressEvery({"aliens' treaties", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, ALIENS_TAB_DIPLOMACY, race(0, 1)},
               with(treaties));
    pressEvery({"aliens' developer panel", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0,
                [=] {
                    race(1, 0)();
                    ensurePlan(r);
                }},
               with({{"Owner(random color)"},
                     {"isActive OFF(0)"},
                     {"isActive ON(1)"},
                     {"Cultural Resistance (0%)"},
                     {"Cultural Resistance (90%)"},
                     adds(
                         "Cultural Power (+1.0)", [=] { aliensDevAddCulturalPower(r); },
                         [=] { owners[r].culturalPower = STATEFLOAT_CULTURAL_POWER_MAX - DEVSAVES_MANY / 2; }),
                     {"Find", 1, nullptr, true},
                     {"Set OwnerFocus(THIS) & Set FocusMode"}}));
    pressEvery({"aliens", INGAME_SCREEN_ALIENS, ALIENS_SUBTAB, 0, race(0, 0)}, strip);
}

// [SECTION] The star map and the test page

TEST_F(DevToolsSavesTest, StarMapAndTestPage)
{
    pressEvery({"star map", INGAME_SCREEN_MAP, 0, 0, nullptr}, {{"1"}, {"2"}, {"3"}, {"D", 1}});
    pressEvery({"test page", INGAME_SCREEN_DEV_TEST, 1, 0, nullptr}, {});
}

// [SECTION] What the tools leave for later: new games, a lost game played on, the
// audiences' developer options

TEST_F(DevToolsSavesTest, NewGamesWithEveryDeveloperSwitch)
{
    developerTools(true);
    const CDevView cheats{"tab Cheats", INGAME_SCREEN_DEV_PANEL, DEVCHEATS_CHEATS, 0, nullptr};
    const CDevView control{"section Control", INGAME_SCREEN_DEV_PANEL, DEVPANEL_CONTROL, 0, nullptr};
    show(cheats);
    for (const std::string& key : developerControls(cheats))
        if (key.size() > 6 && key.compare(key.size() - 6, 6, " (OFF)") == 0) {
            show(cheats);
            EXPECT_EQ(press(cheats, {key, 1}), 1) << key;
        }
    for (int32_t id = 1; id < DEVSWITCH_COUNT; ++id) EXPECT_TRUE(devSwitchOn(id)) << id;
    // Every switch (the galaxy nine tenths the Empire's), then half the galaxy.
    for (const char* halfOnly : {"", "Start with 90% galaxy owned (planets) (ON)"}) {
        SCOPED_TRACE(halfOnly);
        if (halfOnly[0] != '\0') {
            show(cheats);
            ASSERT_EQ(press(cheats, {halfOnly, 1}), 1);
        }
        show(control);
        ASSERT_EQ(press(control, {"NewGame", 1}), 1);
        expectSaveLoads("a new game with the developer switches");
        endTurn();
        expectSaveLoads("its first turn");
    }
}

TEST_F(DevToolsSavesTest, ALostGamePlayedOnByTheTestersCheat)
{
    developerTools(true);
    devCheatKill();
    appState = APPSTATE_GAMEOVER;
    gameFrame();
    ASSERT_NO_FATAL_FAILURE(clickLabel("[Cheat] no, it's no GameOver (disable GameOver)"));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    for (int32_t t = 0; t < DEVSAVES_FEW; ++t) {
        endTurn();
        expectSaveLoads("a turn of the lost game");
    }
}

TEST_F(DevToolsSavesTest, TheAudiencesDeveloperOptions)
{
    developerTools(true);
    gameFrame();  // the in-game frame puts the audiences under the developer view
    ASSERT_TRUE(audienceDev.developerView);
    audienceTypesDefineAll();
    const struct {
        int32_t type, subtype, value;
        const char* option;
    } cases[] = {
        {AUDIENCETYPE_REBELLION, 0, 0, "[DEV][CHEAT] crush rebellion now"},
        {AUDIENCETYPE_SCENARIO_FIRST, 0, 15, "!MOD TEST."},
    };
    for (const auto& c : cases)
        for (int32_t round = 0; round < DEVSAVES_FEW; ++round) {
            SCOPED_TRACE(c.option);
            audienceQueueClear();
            const int32_t i = audienceAdd(c.type, c.subtype, c.value, ninthCourtier());
            ASSERT_TRUE(audiencePrepare(i));
            int32_t chosen = 0;
            for (int32_t k = 1; k <= audienceCurrent.optionCount; ++k)
                if (audienceCurrent.options[k].text == c.option) chosen = k;
            ASSERT_NE(chosen, 0);
            audienceQueue[static_cast<size_t>(i)].chosenOption = chosen;
            audienceResolveAll();
            expectSaveLoads(c.option);
            if (round == 0) devCheatRebellionBegin();  // and then against a rebellion
        }
    audienceDevSwitchesReset();
    endTurn();
    expectSaveLoads("the turn after the options");
}

// [SECTION] The screens without developer buttons (a button added to one needs its case)

TEST_F(DevToolsSavesTest, ScreensWithoutDeveloperButtons)
{
    const CDevView views[] = {
        {"ministries", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, nullptr},
        {"empire summary", INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_SUMMARY, 0, nullptr},
        {"finances", INGAME_SCREEN_FINANCES, 0, 0, nullptr},
        {"high command", INGAME_SCREEN_MILITARY, MILITARY_TAB_HIGH_COMMAND_ID, 0, nullptr},
        {"tasks", INGAME_SCREEN_TASKS, INGAME_SUBTAB_TASKS_VICTORY, 0, nullptr},
        {"list of planets", INGAME_SCREEN_PLANET_LIST, 0, 0, nullptr},
    };
    for (const CDevView& v : views) pressEvery(v, {});
}
