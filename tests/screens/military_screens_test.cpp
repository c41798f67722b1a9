// military_screens_test.cpp: the military screen's Ships and Squadrons tabs and the battle
// simulator in real in-game frames: every view draws with no error logged, viewing
// changes nothing of the game (records, dice), clicks act through the model's rules
// (promotion, purchase, modernization, template steps), the Escape rule and the top bar
// clear the tab's selection, and the full simulation steps its rounds 1 to n.
#include "empire/model/research.h"
#include "engine/core/dice.h"
#include "game/ui/screens_table.h"
#include "gui/common.h"
#include "gui/model/gui_geom.h"
#include "gui/model/window_geom.h"
#include "gui/model/gui_services.h"
#include "military/model/battle_sim.h"
#include "military/model/ship_actions.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "military/ui/battle_sim_screen.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"
#include "military/ui/squadrons_tab.h"
#include "tests/screens/ingame_test_support.h"
#include "tests/screens/military_test_support.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

/** One below the lowest row a control's bevel fills, its shadow included. */
int32_t bevelBottom(const CGUIElement& e)
{
    std::vector<GuiFill> fills;
    guiGeomBevel(GuiRect{e.x, e.y, e.w, e.h}, GuiRgb{}, false, false, &fills);
    int32_t bottom = e.y + e.h;
    for (const GuiFill& f : fills) bottom = std::max(bottom, f.r.y + f.r.h);
    return bottom;
}

class MilitaryScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        shipsTabReset();
        squadronsTabReset();
        battleSimScreenReset();
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        wideFontMode = false;
        shipsTabReset();
        squadronsTabReset();
        battleSimScreenReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Opens the military screen on a tab and runs two frames. */
    void open(int32_t tab, int32_t subSubTab = 0)
    {
        ingameOpenScreen(INGAME_SCREEN_MILITARY, tab, subSubTab);
        gameFrames(2);
    }
    /** The bytes of the game records the tabs could touch. */
    static std::vector<uint8_t> snapshot()
    {
        std::vector<uint8_t> b;
        snapshotAdd(b, &game, sizeof game);
        snapshotAdd(b, owners, sizeof(COwner) * OWNER_SLOTS);
        snapshotAdd(b, militaryShips.data(), militaryShips.size() * sizeof(CShip));
        snapshotAdd(b, militarySquadrons.data(), militarySquadrons.size() * sizeof(CSquadron));
        const uint32_t dice = randomGetState();
        snapshotAdd(b, &dice, sizeof dice);
        return b;
    }
};

TEST_F(MilitaryScreensTest, EveryViewDrawsWithoutErrorsAndChangesNothing)
{
    layoutChecked = true;
    const std::vector<uint8_t> before = snapshot();
    open(MILITARY_TAB_SHIPS_ID);
    EXPECT_NE(find(SHIPSID_CELL + 1), nullptr) << "the hull list shows Hawk Eye";
    shipsTabState.selectedShip = 1;  // ready: the modernization panel
    gameFrames(2);
    shipsTabState.selectedShip = 9;  // a blueprint: the promotion block
    gameFrames(2);
    open(MILITARY_TAB_SQUADRONS_ID);
    EXPECT_NE(find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].designTemplate), nullptr);
    EXPECT_NE(find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].productionDesign), nullptr);
    // Hover each card: the statistics box draws the design under the mouse.
    const CGUIElement* card = find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].productionDesign);
    ASSERT_NE(card, nullptr);
    driver().mouseMove(card->x + 40, card->y + 10);
    gameFrames(2);
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].designTemplate;
    gameFrames(2);
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].productionDesign;
    gameFrames(2);
    EXPECT_TRUE(problems().empty()) << problems().front();
    EXPECT_EQ(snapshot(), before) << "viewing the tabs changed the game";
}

TEST_F(MilitaryScreensTest, ClicksPromoteBuyAndModernize)
{
    game.treasury = 60000;
    open(MILITARY_TAB_SHIPS_ID);
    clickElement(SHIPSID_CELL + 9);
    EXPECT_EQ(shipsTabState.selectedShip, 9);
    gameFrame();
    // The block's first action button promotes, the last buys a promotion (every action
    // button shares one id; the element recorded is the last one placed).
    const IWindowSmall shipWindow =
        iWindowGeomSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
    const int32_t promoteX = shipWindow.content.x + shipWindow.content.w / 2 + 30;
    const int32_t promoteY = shipWindow.content.y + 48 + 10;
    driver().click(promoteX, promoteY);  // no promotion available: disabled
    gameFrame();
    EXPECT_EQ(shipGet(9).promoted, 0);
    clickElement(COMMON_ID_ACTION);  // buy one for 50000
    EXPECT_EQ(game.treasury, 10000);
    EXPECT_EQ(shipPromotionsAvailable(), 1);
    clickElement(COMMON_ID_ACTION);  // the second costs 75000: refused
    EXPECT_EQ(game.treasury, 10000);
    driver().click(promoteX, promoteY);
    gameFrame();
    EXPECT_EQ(shipGet(9).promoted, 1);
    EXPECT_EQ(shipPromotionsAvailable(), 0);
    gameFrame();
    // The prototype's test block: ending the tests costs (250 - 0) x 100.
    game.treasury = 25000;
    gameFrame();
    clickElement(COMMON_ID_ACTION);
    EXPECT_EQ(shipGet(9).ready, 1);
    EXPECT_EQ(game.treasury, 0);

    // A ready model: its modernization buttons install and remove through clicks.
    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = 100;
    shipsTabState.selectedShip = 2;
    gameFrames(2);
    ASSERT_NE(find(SHIPSID_MODERNIZATION + 1), nullptr);
    clickElement(SHIPSID_MODERNIZATION + 1);
    EXPECT_TRUE(shipModernizationInstalled(2, 1));
    EXPECT_EQ(shipGet(2).modernizationCount, 1);
    gameFrame();
    clickElement(SHIPSID_MODERNIZATION + 1);
    EXPECT_FALSE(shipModernizationInstalled(2, 1));
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, DeveloperResearchButtonsRebuildTheBonusTables)
{
    ingameCheatPanel = 1;
    testerMode = 1;
    researchDefineTechnologies();  // every technology at its level of the table, none researched
    open(MILITARY_TAB_SHIPS_ID);
    const COwner& empire = owners[OWNER_EMPIRE];
    ASSERT_EQ(empire.maxInfrastructureLevel, 1) << "nothing researched at the start";
    ASSERT_EQ(game.GBONUS[GBONUS_MODERNIZATION_POINTS], 0);
    // The technologies that raise the infrastructure level by one stand at levels 4, 5, 6,
    // 7, 8, 8, 10 and 12; the seven that give 25 modernization points at 2, 2, 3, 3, 5, 5
    // and 9. Each button's rebuild counts them at once, before any turn ends.
    struct Case {
        const char* label;
        int32_t infrastructure;
        int32_t modernization;
    };
    for (const Case& c :
         {Case{"Research all techs (lvl 1-4)", 1 + 1, 4 * 25}, Case{"Research all techs (lvl 1-8)", 1 + 6, 6 * 25},
          Case{"Research all techs", 1 + 8, 7 * 25}}) {
        ASSERT_NO_FATAL_FAILURE(clickLabel(c.label));  // the strip's buttons share one id
        EXPECT_EQ(empire.maxInfrastructureLevel, c.infrastructure) << c.label;
        EXPECT_EQ(game.GBONUS[GBONUS_MODERNIZATION_POINTS], c.modernization) << c.label;
    }
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, LockedModernizationButtonDoesNothing)
{
    game.GBONUS[GBONUS_MODERNIZATION_POINTS] = 200;
    ASSERT_TRUE(shipToggleModernization(2, 5));  // Datalink
    ASSERT_TRUE(shipToggleModernization(2, 6));  // Encrypted Datalink needs it
    shipsTabState.selectedShip = 2;
    open(MILITARY_TAB_SHIPS_ID);
    gameFrame();
    const CGUIElement* locked = find(SHIPSID_MODERNIZATION + 5);
    ASSERT_NE(locked, nullptr);
    EXPECT_NE(locked->label.text.find("Locked"), std::string::npos) << locked->label.text;
    clickElement(SHIPSID_MODERNIZATION + 5);
    EXPECT_TRUE(shipModernizationInstalled(2, 5));
}

TEST_F(MilitaryScreensTest, TemplateClassSelectorStepsTheSlot)
{
    const int32_t t = owners[OWNER_EMPIRE].designTemplate;
    squadronsTabState.selectedDesign = t;
    open(MILITARY_TAB_SQUADRONS_ID);
    // Slot 2 holds a frigate; its class selector's "<" steps it to the corvettes.
    clickElement(SQUADRONSID_SLOT + 2 * 4);
    EXPECT_EQ(squadronGet(t).slots[2].hullClass, 1);
    EXPECT_EQ(squadronGet(t).slots[2].ship, 1);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, ModelSelectorStepsASlotTheProductionStepEmptied)
{
    int32_t cls = 0;
    for (int32_t c = 1; c <= HULLCLASS_COUNT && cls == 0; ++c)
        if (squadronReadyModelsOfClass(c) >= 2) cls = c;
    ASSERT_NE(cls, 0) << "a class with two ready models";
    const int32_t t = owners[OWNER_EMPIRE].designTemplate;
    CSquadron& d = militarySquadrons[static_cast<size_t>(t)];
    d.slots[2].ship = 0;  // emptied, its class kept
    d.slots[2].hullClass = static_cast<uint8_t>(cls);
    squadronsTabState.selectedDesign = t;
    open(MILITARY_TAB_SQUADRONS_ID);
    clickElement(SQUADRONSID_SLOT + 2 * 4 + 3);  // the model selector's ">"
    EXPECT_EQ(squadronGet(t).slots[2].ship, squadronShipOfClassStep(cls, 0, +1));
    EXPECT_NE(squadronGet(t).slots[2].ship, 0);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, EscapeAndTheTopBarClearTheTabSelection)
{
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].productionDesign;
    open(MILITARY_TAB_SQUADRONS_ID);
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_MILITARY), squadronsTabState.selectedDesign);
    screenGoBack();
    EXPECT_EQ(squadronsTabState.selectedDesign, 0);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MILITARY);
    shipsTabState.selectedShip = 3;
    open(MILITARY_TAB_SHIPS_ID);
    screenGoBack();
    EXPECT_EQ(shipsTabState.selectedShip, 0);
    screenGoBack();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_MAP);
    // A new game or a load clears every tab's selection.
    shipsTabState.selectedShip = 3;
    squadronsTabState.selectedDesign = 2;
    inGameSubTab = 0;
    ingameScreensClearSelections();
    EXPECT_EQ(shipsTabState.selectedShip, 0);
    EXPECT_EQ(squadronsTabState.selectedDesign, 0);
}

TEST_F(MilitaryScreensTest, SimulatorUsesItsOwnDiceAndStepsTheRounds)
{
    const std::vector<uint8_t> before = snapshot();
    open(MILITARY_TAB_SQUADRONS_ID);
    clickElement(SQUADRONSID_SIM);
    EXPECT_EQ(inGameSubSubTab, SQUADRONS_BATTLE_SIMULATION);
    gameFrames(2);
    EXPECT_EQ(battleSimState.ownDesign, owners[OWNER_EMPIRE].designTemplate);
    ASSERT_TRUE(squadronIndexValid(battleSimState.enemyDesign)) << battleSimState.enemyOwner;
    EXPECT_EQ(battleSimState.turnOfResults, game.turn);
    EXPECT_GT(battleSimState.ownSurvival + battleSimState.enemySurvival, 0.0f);
    clickElement(BATTLESIMID_FULL);
    gameFrames(2);
    ASSERT_TRUE(battleSimState.fullScreenOpen);
    const CBattleSim& sim = battleSimScreenSim();
    ASSERT_GE(sim.roundsFought, 1);
    EXPECT_FALSE(sim.log.empty()) << "the full screen reruns the battle with its log";
    EXPECT_EQ(battleSimState.selectedRound, 1);
    key(SDLK_COMMA);  // previous at round 1 stays
    gameFrame();
    EXPECT_EQ(battleSimState.selectedRound, 1);
    for (int32_t r = 2; r <= sim.roundsFought; ++r) {
        if (r % 2 == 0) clickElement(BATTLESIMID_NEXT);
        else {
            key(SDLK_PERIOD);
            gameFrame();
        }
        EXPECT_EQ(battleSimState.selectedRound, r);
    }
    clickElement(BATTLESIMID_NEXT);  // next at the last round stays
    EXPECT_EQ(battleSimState.selectedRound, sim.roundsFought);
    if (sim.roundsFought < BATTLESIM_ROUNDS) {
        clickElement(BATTLESIMID_ROUND + BATTLESIM_ROUNDS);  // a round not fought cannot be chosen
        EXPECT_EQ(battleSimState.selectedRound, sim.roundsFought);
    }
    clickElement(BATTLESIMID_ROUND + 1);
    EXPECT_EQ(battleSimState.selectedRound, 1);
    EXPECT_TRUE(problems().empty()) << problems().front();
    EXPECT_EQ(snapshot(), before) << "the simulator drew the game's dice or changed a record";
}

}  // namespace

namespace {

TEST_F(MilitaryScreensTest, TemplateCardSaysUnderItsLabelWhenItIsProduced)
{
    // The template's card: "New squadron design", and under it, centred on the card in the
    // tiny font (13, 10 in wide font mode), "Enters mass production in N turns.".
    layoutChecked = true;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        open(MILITARY_TAB_SQUADRONS_ID);
        wideFontMode = wide;
        gameFrames(2);
        const CGUIElement* card = find(SQUADRONSID_CARD + owners[OWNER_EMPIRE].designTemplate);
        ASSERT_NE(card, nullptr);
        // The card's own "New" (the overview's line above the cards begins with one too).
        CLayoutItem label;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_TEXT && item.text == "New" && item.y >= card->y && item.y < card->y + card->h)
                label = item;
        const CLayoutItem when = layoutGuardFindText("Enters");
        ASSERT_EQ(label.kind, LAYOUT_TEXT);
        ASSERT_EQ(when.kind, LAYOUT_TEXT);
        EXPECT_GE(when.y, label.y + label.h) << "under the label";
        EXPECT_EQ(when.size, wide ? 10 : 13);
        const std::string line =
            "Enters mass production in " + std::to_string(game.nextAudienceTurn - game.turn) + " turns.";
        ASSERT_TRUE(layoutGuardShowsLine(line));
        // Its runs span the line: the middle of the first and last word's ends is the card's.
        int32_t left = when.x, right = when.x + when.w;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_TEXT && item.y == when.y && item.text == "turns.") right = item.x + item.w;
        EXPECT_NEAR((left + right) / 2, card->x + card->w / 2, 2) << "centred on the card";
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace

namespace {

TEST_F(MilitaryScreensTest, SevenGenerationsOfDesignsStayInsideTheOverviewWindow)
{
    // A longer game's list: the template's card with its production line and seven produced
    // designs, at the game's own size and at a larger one, in both font modes: every card
    // inside the tab's window, one under the other, with the usual clear room between a
    // card's shadow and the card under it.
    militaryTestSevenGenerations();
    const int32_t* generations = owners[OWNER_EMPIRE].newestDesigns;
    for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k) ASSERT_TRUE(squadronIndexValid(generations[k])) << k;
    layoutChecked = true;
    for (const bool wide : {false, true}) {
        for (const int32_t height : {768, 900}) {
            SCOPED_TRACE(std::string(wide ? "wide font mode, " : "normal font mode, ") + std::to_string(height));
            ASSERT_TRUE(glFixtureOpenWindow(height == 768 ? 1280 : 1600, height));
            open(MILITARY_TAB_SQUADRONS_ID);
            wideFontMode = wide;
            gameFrames(2);
            const IWindowSmall tab =
                iWindowGeomSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
            int32_t above = 0, shadowBelow = 0;
            for (const int32_t d : {owners[OWNER_EMPIRE].designTemplate, generations[0], generations[1], generations[2],
                                    generations[3], generations[4], generations[5], generations[6]}) {
                const CGUIElement* card = find(SQUADRONSID_CARD + d);
                ASSERT_NE(card, nullptr) << "design " << d;
                EXPECT_GE(card->y, tab.content.y) << "design " << d;
                EXPECT_LE(card->y + card->h, tab.content.bottom) << "design " << d << " past the window's bottom";
                EXPECT_GT(card->y, above) << "design " << d << " on the card above it";
                if (above > 0) {
                    EXPECT_GE(card->y - shadowBelow, SQUADRON_CARD_CLEAR)
                        << "design " << d << " on the shadow of the card above it";
                }
                above = card->y + card->h;
                shadowBelow = bevelBottom(*card);
            }
        }
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, ManyModernizationsKeepTheResetButtonInsideTheShipWindow)
{
    // Model 7 lists twenty modernizations from the first turn (a list in the 12-point font):
    // the list and its reset button stay inside the ship window at the game's own size, in
    // both font modes.
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    layoutChecked = true;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        shipsTabState.selectedShip = 7;
        open(MILITARY_TAB_SHIPS_ID);
        wideFontMode = wide;
        gameFrames(2);
        int32_t listed = 0, lowest = 0;
        for (const CGUIElement& e : placedElements)
            if (e.id > SHIPSID_MODERNIZATION && e.id < SHIPSID_MODERNIZATION + SHIPUPGRADE_ROWS &&
                (e.label.text.rfind("Install", 0) == 0 || e.label.text.rfind("Uninstall", 0) == 0 ||
                 e.label.text.rfind("Locked", 0) == 0)) {
                ++listed;
                lowest = std::max(lowest, e.y + e.h);
            }
        EXPECT_GE(listed, 20) << "model 7's modernizations";
        const CGUIElement* reset = find(SHIPSID_RESET);
        ASSERT_NE(reset, nullptr);
        EXPECT_GT(reset->y, lowest) << "under the list";
        const IWindowSmall ship =
            iWindowGeomSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
        EXPECT_LE(reset->y + reset->h, ship.content.bottom) << "past the window's bottom";
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, StatisticsBoxStartsUnderTheBackButton)
{
    // The design view's and the battle simulator's Back button at the window's top right:
    // the statistics box beside it starts under it, its frame line clear of the button.
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    layoutChecked = true;
    constexpr int32_t backSize = 38, clear = 4;
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].designTemplate;
    for (const bool simulator : {false, true}) {
        SCOPED_TRACE(simulator ? "battle simulator" : "design view");
        open(MILITARY_TAB_SQUADRONS_ID, simulator ? SQUADRONS_BATTLE_SIMULATION : 0);
        const CGUIElement* back = nullptr;
        for (const CGUIElement& e : placedElements)
            if (e.id == 1 && e.w == backSize && e.h == backSize && e.x > screenWidth / 2) back = &e;
        ASSERT_NE(back, nullptr) << "the Back button";
        const CLayoutItem* box = nullptr;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_PANEL && item.y > back->y && item.x < back->x + back->w &&
                item.x + item.w > back->x)
                box = &item;
        ASSERT_NE(box, nullptr) << "the statistics box under the button";
        EXPECT_LE(back->y + back->h + clear, box->y - IWINDOW_SMALL_BORDER) << "the box's frame on the button";
    }
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryScreensTest, DesignViewSlotRowsStartLevelWithTheStatisticsBox)
{
    // The design view: the first slot row's box and the statistics box beside it begin at
    // one height, in both font modes.
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    layoutChecked = true;
    squadronsTabState.selectedDesign = owners[OWNER_EMPIRE].designTemplate;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        open(MILITARY_TAB_SQUADRONS_ID);
        wideFontMode = wide;
        gameFrames(2);
        const CLayoutItem* row = nullptr;
        const CLayoutItem* box = nullptr;
        for (const CLayoutItem& item : layoutGuardRecord().items) {
            if (item.kind != LAYOUT_PANEL) continue;
            if (item.text == "panel background" && row == nullptr) row = &item;
            if (item.text == "inset small window" && row != nullptr && item.x > row->x + row->w) box = &item;
        }
        ASSERT_NE(row, nullptr) << "the first slot row";
        ASSERT_NE(box, nullptr) << "the statistics box";
        // The record holds what lies inside the box's border line.
        EXPECT_EQ(box->y - IWINDOW_SMALL_BORDER, row->y);
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
