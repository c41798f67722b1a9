// audience_screen_test.cpp: the throne room in real frames: the officials review and the
// banquet bought by clicks, their prices and refusals, and that viewing the dialogs
// changes nothing of the game (no person made, no field written, no dice drawn).
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/scenario.h"
#include "court/ui/audience_screen.h"
#include "gui/common.h"
#include "gui/gui_host.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "tests/screens/ingame_test_support.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class AudienceScreenTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        audienceScreenReset();
        game.focusPoints = 10.0f;
        game.adminPoints = 1000;
        game.audienceNumber = 5;
        game.lastReviewAudience = -999;
        inGameSubSubTab = AUDIENCE_TAB_LIST;
    }
    void TearDown() override
    {
        guiServicesReset();
        inGameSubSubTab = 0;
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** One frame of the Audience tab in the big window. */
    void roomFrame()
    {
        driver().frame([] {
            iWindowOpen(0, 0, -1, -1);
            audienceScreen();
            iWindowEnd();
        });
    }
    /** The top-left of the n-th (0-based) action button of the open dialog. */
    void actionButton(int32_t n, int32_t count, int32_t* x, int32_t* y)
    {
        const CGuiDriverElement* last = driver().element(COMMON_ID_ACTION);
        ASSERT_NE(nullptr, last);
        *x = last->x + 20;
        *y = last->y - (count - 1 - n) * COMMON_ACTION_STEP + 10;
    }
    void clickAction(int32_t n, int32_t count)
    {
        int32_t x = 0, y = 0;
        actionButton(n, count, &x, &y);
        driver().click(x, y);
        roomFrame();
    }
};

TEST_F(AudienceScreenTest, ViewingTheDialogsChangesNothing)
{
    const size_t persons = personnel.size();
    const int32_t chancellor = personnelFindByOffice(OFFICE_CHANCELLOR);
    CGame before;
    std::memcpy(&before, &game, sizeof(CGame));
    const uint32_t dice = randomGetState();
    for (int32_t tab : {AUDIENCE_TAB_REVIEW, AUDIENCE_TAB_BANQUET}) {
        inGameSubSubTab = tab;
        for (int32_t i = 0; i < 3; i++) roomFrame();
    }
    EXPECT_EQ(persons, personnel.size());  // no chancellor or feast master is made by looking
    EXPECT_EQ(chancellor, personnelFindByOffice(OFFICE_CHANCELLOR));
    EXPECT_EQ(0, std::memcmp(&before, &game, sizeof(CGame)));
    EXPECT_EQ(dice, randomGetState());
    // The list tab clears only the "not viewed" flag.
    game.audienceNotViewed = 1;
    inGameSubSubTab = AUDIENCE_TAB_LIST;
    roomFrame();
    EXPECT_EQ(0, game.audienceNotViewed);
}

TEST_F(AudienceScreenTest, ReviewBoughtByClickBlocksTheOther)
{
    audienceSpeakersEnsure();
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    roomFrame();
    roomFrame();
    clickAction(0, 2);  // Review governors
    EXPECT_EQ(1, game.reviewRequested);
    EXPECT_FLOAT_EQ(9.0f, game.focusPoints);
    EXPECT_EQ(900, game.adminPoints);
    // The courtiers' review was disabled in the same frame, and stays unbought.
    roomFrame();
    EXPECT_FLOAT_EQ(9.0f, game.focusPoints);
    EXPECT_EQ(nullptr, driver().element(COMMON_ID_ACTION));  // only the text is left
    // Viewing again leaves the request in place: no second review can be bought by looking.
    inGameSubSubTab = AUDIENCE_TAB_LIST;
    roomFrame();
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    roomFrame();
    EXPECT_EQ(1, game.reviewRequested);
}

TEST_F(AudienceScreenTest, TheReviewsEventStandsOnALineOfItsOwn)
{
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    roomFrame();
    int32_t x = 0, y = 0;
    actionButton(0, 2, &x, &y);
    const std::string shown = hoverTip(
        [] {
            iWindowOpen(0, 0, -1, -1);
            audienceScreen();
            iWindowEnd();
        },
        x, y);
    EXPECT_EQ(0u, shown.find("Imperial officials will be reviewed during the nearest audience.\n Trigger event \""))
        << shown;
}

TEST_F(AudienceScreenTest, TheDeveloperStripHoldsEveryEventOfItsPageAtFullHd)
{
    // The developer strip under the throne room has room for a few lines only at 1920 x
    // 1080: the page's events (the first page's defined ones) stand in columns, every one
    // inside the strip, and nothing of the frame crosses a border.
    int32_t defined = 0;
    for (int32_t id = 1; id <= 15; id++) defined += scenarioDefines.events[id].defined ? 1 : 0;
    ASSERT_GE(defined, 10);  // more than one column of the strip holds
    ASSERT_TRUE(glFixtureOpenWindow(1920, 1080));
    audienceTestQueueDay();
    game.audienceDayFlag = 1;
    ingameCheatPanel = 1;
    testerMode = 1;
    layoutChecked = true;
    screenFrame(
        [] {
            iWindowOpen(0, 0, -1, -1);
            audienceScreen();
            iWindowEnd();
        },
        false);
    layoutChecked = false;
    ingameCheatPanel = 0;
    testerMode = 0;
    const CLayoutItem* strip = nullptr;
    std::vector<const CLayoutItem*> triggers;
    for (const CLayoutItem& it : layoutGuardRecord().items) {
        if (it.kind == LAYOUT_PANEL && it.text == "small window") strip = &it;
        if (it.kind == LAYOUT_CONTROL && it.text == "Trigger Event") triggers.push_back(&it);
    }
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(defined, static_cast<int32_t>(triggers.size()));
    for (const CLayoutItem* t : triggers) {
        EXPECT_GE(t->y, strip->y) << t->x;
        EXPECT_LE(t->y + t->h, strip->y + strip->h) << t->x << "," << t->y;
        EXPECT_LE(t->x + t->w, strip->x + strip->w) << t->x << "," << t->y;
    }
}

TEST_F(AudienceScreenTest, RecentReviewCostsDouble)
{
    game.lastReviewAudience = 4;  // one audience ago
    inGameSubSubTab = AUDIENCE_TAB_REVIEW;
    roomFrame();
    clickAction(1, 2);  // Review courtiers: 3 focus, 600 administrative points
    EXPECT_EQ(400, game.adminPoints);
    EXPECT_FLOAT_EQ(7.0f, game.focusPoints);
}

TEST_F(AudienceScreenTest, DecentBanquetWithPalaceAndBonus)
{
    game.projectState[1] = PROJECTSTATE_COMPLETED;
    game.banquetBonusNext = 2;
    for (int32_t h = 1; h <= HOUSE_LAST; h++) houses[h].income = 1000;  // C = 5000
    const int32_t wealth = houseGetWealth(HOUSE_ROYAL);
    const int32_t c = houseAverageIncomeTimesRounded(5.0f);
    ASSERT_EQ(5000, c);
    inGameSubSubTab = AUDIENCE_TAB_BANQUET;
    roomFrame();
    EXPECT_EQ(0, game.banquetPalaceBonus);  // drawing the organizer stores nothing
    clickAction(1, 3);
    EXPECT_EQ(1, game.banquetOrganized);
    EXPECT_EQ(6, game.banquetGrandness);
    EXPECT_EQ(0, game.banquetBonusNext);
    EXPECT_EQ(1, game.banquetPalaceBonus);
    EXPECT_FLOAT_EQ(7.0f, game.focusPoints);
    EXPECT_EQ(wealth - 2 * c, houseGetWealth(HOUSE_ROYAL));
}

TEST_F(AudienceScreenTest, TiredOrShortOfFocusBuysNoBanquet)
{
    for (float focus : {2.5f, -1.0f}) {
        game.focusPoints = focus;
        inGameSubSubTab = AUDIENCE_TAB_BANQUET;
        roomFrame();
        for (int32_t n = 0; n < 3; n++) clickAction(n, 3);
        EXPECT_EQ(0, game.banquetOrganized) << focus;
        EXPECT_FLOAT_EQ(focus, game.focusPoints);
    }
}

}  // namespace

namespace {

class EndTurnRedirectTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        ingameAudienceFirst = 1;
        ingameCouncilFirst = 1;
    }
    void TearDown() override
    {
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    void clickEndTurn()
    {
        driver().click(screenWidth - 62, 20);
        gameFrame();
    }
};

TEST_F(EndTurnRedirectTest, AudienceAndCouncilLeadThereOnceThenTheTurnEnds)
{
    // An audience and a council day: both stay pending until the end of turn resolves them.
    game.audienceNotViewed = 1;
    game.audiencePending = 1;
    game.councilScreenPending = 1;
    game.gatheringPending = 1;
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrame();
    const int32_t turn = game.turn;
    clickEndTurn();  // the council first
    EXPECT_EQ(INGAME_SCREEN_NOBLES, inGameScreenId);
    EXPECT_EQ(INGAME_SUBTAB_NOBLES_COUNCIL, inGameSubTab);
    gameFrame();  // seen
    EXPECT_EQ(0, game.councilScreenPending);
    EXPECT_EQ(1, game.gatheringPending);
    clickEndTurn();  // then the audience
    EXPECT_EQ(INGAME_SCREEN_EMPIRE, inGameScreenId);
    EXPECT_EQ(INGAME_SUBTAB_EMPIRE_AUDIENCE, inGameSubTab);
    gameFrame();  // the audience tab is drawn: viewed
    EXPECT_EQ(0, game.audienceNotViewed);
    EXPECT_EQ(1, game.audiencePending);
    EXPECT_EQ(turn, game.turn);
    clickEndTurn();  // now End Turn ends the turn
    EXPECT_EQ(turn + 1, game.turn);
}

}  // namespace
