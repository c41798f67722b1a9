// politics_screens_test.cpp: the politics screens in real frames: every view renders
// without an error and changes nothing of the game (the ministries' efficiency is not
// written, no vote is evaluated, no die is drawn); the courtier, minister and member
// windows taken by clicks and closed by Escape; laws passed and reforms started by
// clicks with the law buttons' states; a reform under way with its supporters beside its
// progress line; and a council session played by clicks that ends the same whether or
// not its tab was open.
#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house_actions.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/ui/court_screens.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "game/flow/endturn.h"
#include "game/flow/save.h"
#include "gui/common.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "menus/model/dev_data.h"
#include "tests/screens/ingame_test_support.h"

#include <cstring>
#include <vector>

namespace {

class PoliticsScreensTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        politicsScreensReset();
        game.focusPoints = 20.0f;
        game.adminPoints = 5000;
        game.treasury = 100000;
        game.audienceDayFlag = 0;
        houseAddWealth(HOUSE_ROYAL, 100000);
        gameFrame();
    }
    void TearDown() override
    {
        devSwitches[DEVSWITCH_ALL_SEEING_EYE] = 0;
        politicsScreensReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    static CPersonnel& person(int32_t id) { return personnel[static_cast<size_t>(id)]; }
    /** Moves over the centre of an element of the last frame, lets a frame see the pointer
     *  there, then clicks it and runs the frame of the click. */
    void hoverAndClickElement(int32_t id)
    {
        const CGUIElement* e = find(id);
        ASSERT_NE(e, nullptr) << id;
        clickAt(e->x + e->w / 2, e->y + e->h / 2);
    }
    /** Moves there, lets a frame see it, clicks and runs the frame of the click. */
    void clickAt(int32_t x, int32_t y)
    {
        driver().mouseMove(x, y);
        gameFrame();
        driver().click(x, y);
        gameFrame();
    }
    /** Clicks the n-th (0-based) of count action buttons of the open window. */
    void clickAction(int32_t n, int32_t count)
    {
        gameFrame();
        const CGUIElement* last = find(COMMON_ID_ACTION);
        ASSERT_NE(last, nullptr);
        clickAt(last->x + 20, last->y - (count - 1 - n) * COMMON_ACTION_STEP + 10);
    }
    /** Number of log messages at error level or worse since from. */
    static int32_t errorsSince(size_t from)
    {
        int32_t n = 0;
        for (size_t i = from; i < engineLog.stored.size(); ++i) n += engineLog.stored[i].level >= LOG_ERROR ? 1 : 0;
        return n;
    }
    /** A copy of every record a screen could write. */
    struct CSnapshot {
        std::vector<uint8_t> game, houses, persons, bills, reforms;
        uint32_t dice = 0;
        bool operator==(const CSnapshot& o) const
        {
            return game == o.game && houses == o.houses && persons == o.persons && bills == o.bills &&
                   reforms == o.reforms && dice == o.dice;
        }
    };
    static CSnapshot snapshot()
    {
        const auto bytes = [](const void* p, size_t n) {
            const uint8_t* b = static_cast<const uint8_t*>(p);
            return std::vector<uint8_t>(b, b + n);
        };
        CSnapshot s;
        s.game = bytes(&game, sizeof game);
        s.houses = bytes(houses, sizeof houses);
        s.persons = bytes(personnel.data(), personnel.size() * sizeof(CPersonnel));
        s.bills = bytes(councilBills, sizeof councilBills);
        s.reforms = bytes(reforms.data(), reforms.size() * sizeof(CReform));
        s.dice = randomGetState();
        return s;
    }
    /** Frames of the current view with the mouse over a grid of points (every tooltip
     *  under them is built). */
    void sweep()
    {
        for (int32_t gy = 0; gy < 3; ++gy)
            for (int32_t gx = 0; gx < 3; ++gx) {
                driver().mouseMove(iWindowContent.x + 90 + gx * 420 + gy * 57, iWindowContent.y + 40 + gy * 210);
                gameFrame();
            }
    }
};

}  // namespace

TEST_F(PoliticsScreensTest, EveryViewRendersWithoutErrorsAndChangesNothing)
{
    layoutChecked = true;
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    game.departments[2].efficiency = 123.0f;  // stale on purpose: viewing must not refresh it
    game.councilScreenPending = 0;            // the one flag the council view clears
    houses[3].attributes[HOUSEATTR_FAVORS] = 2;
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    game.politicalMarriages = 1;
    const size_t logStart = engineLog.stored.size();
    const CSnapshot before = snapshot();
    struct CView {
        int32_t screen, tab, subSubTab;
        int32_t courtier, courtierPage, minister, ministerPage, member;
        bool agenda;
    };
    const int32_t minister = departmentGetMinister(3);
    const CView views[] = {
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, holders[9], COURTIERPAGE_MAIN, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, holders[9], COURTIERPAGE_MINISTRY, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, holders[9], COURTIERPAGE_HOUSE, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0, holders[9], COURTIERPAGE_EMBASSY, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, 0, minister, MINISTERPAGE_MAIN, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, 0, minister, MINISTERPAGE_GREETING, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, 0, minister, MINISTERPAGE_EXPANSION, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0, 0, 0, minister, MINISTERPAGE_TRANSFER, 0, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 0, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 3, 0, 0, 0, 0, houses[3].head, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 1, 0, 0, 0, 0, houses[1].head, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0, 0, 0, 0, 0, 0, true},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 1, 0, 0, 0, 0, 0, false},
        {INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 2, 0, 0, 0, 0, 0, false},
    };
    for (const CView& v : views) {
        SCOPED_TRACE(v.screen * 100 + v.tab * 10 + v.subSubTab);
        ingameOpenScreen(v.screen, v.tab, v.subSubTab);
        politicsScreens.courtSelectedCourtier = v.courtier;
        politicsScreens.courtierWindowPage = v.courtierPage;
        politicsScreens.ministrySelectedMinister = v.minister;
        politicsScreens.ministerWindowPage = v.ministerPage;
        politicsScreens.houseSelectedMember = v.member;
        game.councilAgendaOpen = v.agenda ? 1 : 0;
        if (v.agenda) {
            // The agenda is prepared outside the screen (as the politics step does).
            const uint32_t dice = randomGetState();
            councilPrepareAgenda();
            randomSetSeed(dice);
        }
        sweep();
        if (v.agenda) {
            for (CCouncilBill& b : councilBills) b.onAgenda = 0;
            for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
                CHouse& house = houses[h];
                std::memcpy(house.billVote, before.houses.data() + h * sizeof(CHouse) + offsetof(CHouse, billVote),
                            sizeof house.billVote + sizeof house.billVoteRoll + sizeof house.billVoteChance);
            }
            game.councilAgendaOpen = 0;
        }
    }
    // The card of every kind of member of every great house.
    for (int32_t h = 2; h <= HOUSE_LAST; ++h) {
        bool shown[4] = {};
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (!p.alive || !p.houseMember || p.house != h || p.memberRole > 3 || shown[p.memberRole]) continue;
            shown[p.memberRole] = true;
            ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, h);
            politicsScreens.houseSelectedMember = static_cast<int32_t>(i);
            gameFrame();
        }
    }
    politicsScreensReset();
    EXPECT_EQ(errorsSince(logStart), 0);
    EXPECT_FLOAT_EQ(game.departments[2].efficiency, 123.0f);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(PoliticsScreensTest, CourtierWindowByClicksAndEscape)
{
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_COURT, 0);
    gameFrame();
    // Seat 10: the third card of the second row.
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    const int32_t c = holders[10];
    const IWindowRect& w = iWindowContent;
    const int32_t y0 = w.y + tGetLineHeight();
    clickAt(w.x + 104 + 2 * 130 + 60, y0 + 205 + 90);
    ASSERT_EQ(politicsScreens.courtSelectedCourtier, c);
    EXPECT_EQ(empireWindowSelection(), c);
    gameFrame();
    // Approve: the fifth of the main page's actions of a plain courtier, or wherever it stands.
    std::vector<CCourtAction> list;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    int32_t approve = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].action == COURTIERACTION_APPROVE) approve = static_cast<int32_t>(i);
    ASSERT_GE(approve, 0);
    const int32_t influence = person(c).influence;
    const float focus = game.focusPoints;
    clickAction(approve, static_cast<int32_t>(list.size()));
    EXPECT_EQ(person(c).influence, influence + COURT_INFLUENCE_STEP);
    EXPECT_FLOAT_EQ(game.focusPoints, focus - 1.0f);
    // Escape closes the window and stays on the tab.
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(politicsScreens.courtSelectedCourtier, 0);
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_EMPIRE);
    EXPECT_EQ(inGameSubTab, INGAME_SUBTAB_EMPIRE_COURT);
    // On the audience day the window offers nothing.
    game.audienceDayFlag = 1;
    politicsScreens.courtSelectedCourtier = c;
    gameFrames(2);
    EXPECT_FALSE(placed(COMMON_ID_ACTION));
    game.audienceDayFlag = 0;
    // The end of the turn closes it.
    endTurn();
    EXPECT_EQ(politicsScreens.courtSelectedCourtier, 0);
}

TEST_F(PoliticsScreensTest, MinisterWindowExpandsAndFires)
{
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_MINISTRIES, 0);
    gameFrame();
    const int32_t m = departmentGetMinister(2);
    const IWindowRect& w = iWindowContent;
    clickAt(w.x + 50 + 200 + 60, w.y + 8 + 20 + 90);
    ASSERT_EQ(politicsScreens.ministrySelectedMinister, m);
    gameFrame();
    clickAction(0, 3);  // "Expand Ministry offices"
    EXPECT_EQ(politicsScreens.ministerWindowPage, MINISTERPAGE_EXPANSION);
    const int32_t level = game.departments[2].expansionLevel;
    const int32_t treasury = game.treasury;
    clickAction(0, 5);  // "Private contractors" (then "Back")
    EXPECT_EQ(game.departments[2].expansionLevel, level + 1);
    EXPECT_EQ(game.treasury, treasury - 10000 * level);
    clickAction(4, 5);  // "Back"
    EXPECT_EQ(politicsScreens.ministerWindowPage, MINISTERPAGE_MAIN);
    clickAction(2, 3);  // "Fire Minister": the window closes with the ministry vacant
    EXPECT_EQ(departmentGetMinister(2), 0);
    gameFrame();
    EXPECT_EQ(politicsScreens.ministrySelectedMinister, 0);
}

TEST_F(PoliticsScreensTest, HouseScreenMemberCardAndRename)
{
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, 0);
    gameFrame();
    // The third card's button opens house 3.
    const IWindowRect& w = iWindowContent;
    hoverAndClickElement(NOBLESID_OPEN_HOUSE + 3);
    ASSERT_EQ(inGameSubSubTab, 3);
    // The head stands at the middle less 124.
    const int32_t head = houses[3].head;
    clickAt(w.x + w.w / 2 - 124 + 60, w.y + 220 + 80);
    ASSERT_EQ(politicsScreens.houseSelectedMember, head);
    gameFrame();
    houses[3].attributes[HOUSEATTR_SEASONAL_GIFTS] = 0;
    const int32_t opinion = houses[3].attributes[HOUSEATTR_OPINION_BASE];
    std::vector<CCourtAction> list;
    houseMemberActions(head, list);
    clickAction(0, static_cast<int32_t>(list.size()));  // "Write a personal letter"
    EXPECT_EQ(houses[3].attributes[HOUSEATTR_OPINION_BASE], opinion + 5);
    EXPECT_EQ(houses[3].attributes[HOUSEATTR_SEASONAL_GIFTS], 1);
    // Escape closes the card, then goes back to the list.
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(politicsScreens.houseSelectedMember, 0);
    EXPECT_EQ(inGameSubSubTab, 3);
    // A member of another house is dropped when the house is shown.
    politicsScreens.houseSelectedMember = houses[4].head;
    gameFrame();
    EXPECT_EQ(politicsScreens.houseSelectedMember, 0);
    // Renaming: the name changes only when the dialog is confirmed.
    const std::string old = houses[3].name;
    politicsScreens.houseRenaming = true;
    politicsScreens.houseRenameText = "Veldrane";
    gameFrame();
    EXPECT_EQ(std::string(houses[3].name), old);
    hoverAndClickElement(GUI_ID_SCRATCH);
    EXPECT_STREQ(houses[3].name, "Veldrane");
    EXPECT_STREQ(person(head).surname, "Veldrane");
    EXPECT_FALSE(politicsScreens.houseRenaming);
    key(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(inGameSubSubTab, 0);
}

TEST_F(PoliticsScreensTest, LawButtonStatesAndPassingByClicks)
{
    // The button states: the council's stop before the locked row before the points.
    game.lawsPassed = 0;
    std::fill(std::begin(game.lawFlags), std::end(game.lawFlags), 0);
    std::fill(std::begin(game.centralizationCounters), std::end(game.centralizationCounters), 0);
    struct Case {
        uint8_t stop;
        int32_t slot;
        float points;
        const char* reason;
    } cases[] = {
        {1, 1, 100.0f, "The Great Council bill preventing passing any new laws in effect."},
        {1, 7, 0.0f, "The Great Council bill preventing passing any new laws in effect."},
        {0, 7, 0.0f,
         "Imperial legislators need to pass additional 3 laws before they are capable of writing a law of "
         "such high complexity."},
        {0, 1, 0.0f, "Insufficient legislation points."},
        {0, 1, 100.0f, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot * 10 + k.stop);
        councilBills[BILL_LEGISLATIVE_STOP].passed = k.stop;
        game.legislation = k.points;
        const CLawButtonState st = lawButtonState(k.slot);
        EXPECT_EQ(st.reason, k.reason);
        EXPECT_EQ(st.disabled, k.reason[0] != '\0');
        EXPECT_EQ(st.cost, 20);
    }
    // A locked row shows its first law by name and hides the others'.
    EXPECT_FALSE(lawButtonState(7).hiddenName);
    EXPECT_TRUE(lawButtonState(8).hiddenName);
    EXPECT_EQ(lawButtonState(0).law, 0);
    EXPECT_TRUE(lawButtonState(0).disabled);
    // Passing the first law by a click: 20 points, then the next costs 24.
    councilBills[BILL_LEGISLATIVE_STOP].passed = 0;
    game.legislation = 30.0f;
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0);
    gameFrame();
    hoverAndClickElement(LAWID_LAW + 1);
    EXPECT_TRUE(lawIsPassed(lawInSlot(1)));
    EXPECT_FLOAT_EQ(game.legislation, 10.0f);
    EXPECT_EQ(lawButtonState(2).cost, 24);
    // A passed law's button does nothing; a locked one neither.
    hoverAndClickElement(LAWID_LAW + 1);
    hoverAndClickElement(LAWID_LAW + 7);
    EXPECT_FLOAT_EQ(game.legislation, 10.0f);
    EXPECT_EQ(game.lawsPassed, 1);
    // Before the Reforms Act there is no way into the reforms.
    EXPECT_FALSE(placed(LAWID_REFORMS));
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    gameFrame();
    hoverAndClickElement(LAWID_REFORMS);
    EXPECT_EQ(inGameSubSubTab, LAWPAGE_REFORMS);
}

TEST_F(PoliticsScreensTest, AnInvalidLawIdEndsTheTree)
{
    // Slot 5 holds the law id 256: slots 1 to 4 are drawn, the error is logged, the tree
    // ends there.
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0);
    gameFrame();
    ASSERT_TRUE(placed(LAWID_LAW + 18));
    const int32_t kept = game.lawSlots[5];
    game.lawSlots[5] = 256;
    const size_t from = engineLog.stored.size();
    gameFrame();
    // The law buttons are the image buttons of ids 11..28.
    const auto lawButton = [this](int32_t slot) {
        const CGUIElement* e = find(LAWID_LAW + slot);
        return e != nullptr && e->imageId != 0;
    };
    for (int32_t slot = 1; slot <= 4; ++slot) EXPECT_TRUE(lawButton(slot)) << slot;
    for (int32_t slot = 5; slot <= 18; ++slot) EXPECT_FALSE(lawButton(slot)) << slot;
    bool logged = false;
    for (size_t i = from; i < engineLog.stored.size(); ++i)
        logged |= engineLog.stored[i].level == LOG_ERROR && engineLog.stored[i].text == "[Law] Invalid law order!\n";
    EXPECT_TRUE(logged);
    game.lawSlots[5] = kept;
    gameFrame();
    EXPECT_TRUE(placed(LAWID_LAW + 18));
}

TEST_F(PoliticsScreensTest, SeeAllIsTheAllSeeingEyeSwitch)
{
    // A locked row hides its second and third laws' names unless developer switch 6 is on;
    // the law screen's "[dev] See all" turns it on and is no longer offered.
    game.lawsPassed = 0;
    std::fill(std::begin(game.lawFlags), std::end(game.lawFlags), 0);
    devSwitches[DEVSWITCH_ALL_SEEING_EYE] = 0;
    EXPECT_TRUE(lawButtonState(8).hiddenName);
    ASSERT_TRUE(devSwitchToggle(DEVSWITCH_ALL_SEEING_EYE));
    EXPECT_FALSE(lawButtonState(8).hiddenName);
    ASSERT_TRUE(devSwitchToggle(DEVSWITCH_ALL_SEEING_EYE));
    EXPECT_TRUE(lawButtonState(8).hiddenName);
    ingameCheatPanel = 1;
    testerMode = 1;
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, 0);
    gameFrame();
    ASSERT_NO_FATAL_FAILURE(clickLabel("[dev] See all"));
    EXPECT_TRUE(devSwitchOn(DEVSWITCH_ALL_SEEING_EYE));
    EXPECT_FALSE(lawButtonState(8).hiddenName);
    gameFrame();
    EXPECT_EQ(labelled("[dev] See all"), nullptr);
    ingameCheatPanel = 0;
    testerMode = 0;
    devSwitches[DEVSWITCH_ALL_SEEING_EYE] = 0;
}

TEST_F(PoliticsScreensTest, ReformsStartAndMoveByClicks)
{
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    councilBills[9].passed = 0;
    const int32_t reform = reformAtOrder(2);
    for (int32_t h = 1; h <= 3; ++h) reformSetHouseSupport(reform, h);
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_REFORMS);
    gameFrame();
    const int32_t first = reformAtOrder(1);
    hoverAndClickElement(LAWID_DOWN + first);  // the first reform goes down, the supported one up
    EXPECT_EQ(reformAtOrder(1), reform);
    EXPECT_EQ(reformAtOrder(2), first);
    gameFrame();
    hoverAndClickElement(LAWID_INITIATE + reform);
    EXPECT_EQ(reformInProgress(), reform);
    gameFrame();
    EXPECT_FALSE(placed(LAWID_INITIATE + reform));  // in progress: its bar instead
}

TEST_F(PoliticsScreensTest, AReformUnderWayShowsItsSupportersBesideItsProgressLine)
{
    // Started with four more houses and the people behind it and a turn of progress: the
    // progress line stays readable, the supporters' crests in house order and the people's
    // picture follow it on the row (the guard checks that nothing covers anything).
    layoutChecked = true;
    game.lawFlags[LAW_REFORMS_ACT] = 1;
    const int32_t reform = reformAtOrder(1);
    for (int32_t h : {2, 3, 5, 7}) reformSetHouseSupport(reform, h);
    reformSetPopularSupport(reform);
    std::vector<int32_t> supporters;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        if (reforms[static_cast<size_t>(reform)].houseSupport[h]) supporters.push_back(h);
    ASSERT_GE(supporters.size(), 4u);
    ASSERT_TRUE(reformInitiate(reform));
    reformsTurn();
    ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS, LAWPAGE_REFORMS);
    gameFrames(2);
    const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
    const CLayoutItem* line = nullptr;
    for (const CLayoutItem& i : items)
        if (i.kind == LAYOUT_TEXT && i.text.rfind("Progress ", 0) == 0) line = &i;
    ASSERT_NE(line, nullptr);
    std::vector<const CLayoutItem*> row;
    for (const CLayoutItem& i : items)
        if (i.kind == LAYOUT_PICTURE && (i.text == "crest" || i.text == "popular support") &&
            i.y < line->y + line->h + 30 && i.y + i.h > line->y)
            row.push_back(&i);
    ASSERT_EQ(row.size(), supporters.size() + 1);
    for (size_t k = 0; k < row.size(); ++k) {
        EXPECT_GE(row[k]->x, line->x + line->w) << k;
        if (k > 0) {
            EXPECT_GT(row[k]->x, row[k - 1]->x) << k;
        }
        if (k < supporters.size()) {
            EXPECT_EQ(row[k]->id, supporters[k]) << k;
        }
    }
    EXPECT_EQ(row.back()->text, "popular support");
}

TEST_F(PoliticsScreensTest, CouncilSessionEndsTheSameWithOrWithoutTheTab)
{
    // A council day: the agenda open, the gathering at the end of this turn.
    game.councilAgendaOpen = 1;
    game.gatheringPending = 1;
    game.councilScreenPending = 1;
    councilPrepareAgenda();
    houses[2].attributes[HOUSEATTR_FAVORS] = 3;
    std::vector<uint8_t> start;
    ASSERT_EQ(gameSaveToMemory(start), GAMESAVE_OK);
    const uint32_t dice = randomGetState();
    const auto restart = [&] {
        ASSERT_EQ(gameLoadFromMemory(start.data(), start.size(), "council"), GAMELOAD_OK);
        randomSetSeed(dice);
        politicsScreensReset();
        ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
    };
    const auto finish = [&](std::vector<uint8_t>& out, uint8_t(&passed)[COUNCIL_BILL_SLOTS]) {
        game.councilScreenPending = 0;  // the End Turn button leads to the council first
        endTurn();
        for (int32_t b = 0; b < COUNCIL_BILL_SLOTS; ++b) passed[b] = councilBills[b].passed;
        ASSERT_EQ(gameSaveToMemory(out), GAMESAVE_OK);
    };
    // Two saves hold the same game: every byte between the header (which dates the save)
    // and the integrity trailer (whose CRC covers the header too).
    const auto sameGame = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        const size_t skip = SAVE_HEADER_SIZE + sizeof(CSaveTrailer);
        return a.size() == b.size() && a.size() > skip &&
               std::equal(a.begin() + SAVE_HEADER_SIZE, a.end() - sizeof(CSaveTrailer), b.begin() + SAVE_HEADER_SIZE);
    };
    // Without the tab: the speech chosen through the council's own call.
    std::vector<uint8_t> plain, clicked, viewed, unseen;
    uint8_t passedPlain[COUNCIL_BILL_SLOTS], passedClicked[COUNCIL_BILL_SLOTS], passedViewed[COUNCIL_BILL_SLOTS],
        passedUnseen[COUNCIL_BILL_SLOTS];
    restart();
    councilSetSpeech(COUNCILSPEECH_SUPERIOR);
    finish(plain, passedPlain);
    // With the tab: the same speech clicked, the rows looked at for a while.
    restart();
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0);
    gameFrame();
    hoverAndClickElement(COUNCILID_SPEECH + COUNCILSPEECH_SUPERIOR);
    EXPECT_EQ(game.councilSpeech, COUNCILSPEECH_SUPERIOR);
    sweep();
    finish(clicked, passedClicked);
    EXPECT_EQ(std::memcmp(passedPlain, passedClicked, sizeof passedPlain), 0);
    EXPECT_TRUE(sameGame(plain, clicked));
    // No speech: the tab looked at, or never opened.
    restart();
    ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0);
    sweep();
    EXPECT_EQ(game.councilScreenPending, 0);  // seen
    finish(viewed, passedViewed);
    restart();
    finish(unseen, passedUnseen);
    EXPECT_EQ(std::memcmp(passedViewed, passedUnseen, sizeof passedViewed), 0);
    EXPECT_TRUE(sameGame(viewed, unseen));
}
