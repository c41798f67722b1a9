// modal_test.cpp: the modal boxes and the quick menu in real frames: clicks beneath a box,
// Yes and No, notifications, the quick menu's pages and exits, and the release of the
// input block after every frame of every flow.
#include "tests/support/gl/gui_driver.h"

#include "engine/gfx/window.h"

class ModalTest : public CGuiDriverTest {
protected:
    /** A screen with one button beneath any box, counting its clicks. */
    std::function<void()> screen()
    {
        return [this] {
            if (guiButton(50, 20, 20, 200, 40, "Beneath")) beneathClicks++;
        };
    }
    /** Runs a frame and checks that the block the modal start set did not outlive it. */
    void frame()
    {
        driver().frame(screen());
        EXPECT_FALSE(guiContext.modalBlock) << "input left blocked after frame " << driver().frameCount();
    }
    /** Clicks the centre of this frame's element id (placed by the box or the menu). */
    void clickElement(int32_t id)
    {
        const CGuiDriverElement* e = driver().element(id);
        ASSERT_NE(e, nullptr) << "no element " << id;
        driver().click(e->x + e->w / 2, e->y + e->h / 2);
        frame();
    }
    /** Opens a confirmation box. */
    static void ask(int32_t purpose)
    {
        modalBoxState.kind = MODALBOX_CONFIRM;
        modalBoxState.purpose = purpose;
        modalBoxState.line1 = "Really 100% sure?";
    }
    int beneathClicks = 0;
};

TEST_F(ModalTest, ClickBeneathABoxDoesNothingAndYesAnswers)
{
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 1);
    ask(42);
    frame();
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_CONFIRM);
    clickElement(MODALBOX_ID_YES);
    EXPECT_TRUE(confirmationBoxAnsweredYes(42));
    EXPECT_FALSE(confirmationBoxAnsweredYes(1));
    EXPECT_TRUE(modalBoxState.line1.empty());
    // The answer waits without blocking the screens; the caller clears it.
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 2);
    modalBoxClear();
    EXPECT_FALSE(confirmationBoxAnsweredYes(42));
}

TEST_F(ModalTest, NoClosesTheBox)
{
    ask(7);
    frame();
    clickElement(MODALBOX_ID_NO);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_EQ(modalBoxState.purpose, 7);
    EXPECT_FALSE(confirmationBoxAnsweredYes(7));
}

TEST_F(ModalTest, NotificationSizesAndOk)
{
    modalBoxState.kind = MODALBOX_NOTIFY;
    modalBoxState.purpose = MODALPURPOSE_SHORTNOTE;
    modalBoxState.line1 = "50% done %s %n";
    modalBoxState.line2 = "for now";
    frame();
    const CGuiDriverElement ok = *driver().element(MODALBOX_ID_OK);
    const GuiRect box = modalGeomBoxRect(MODALBOX_NOTIFY, MODALPURPOSE_SHORTNOTE, screenWidth, screenHeight);
    EXPECT_EQ(box.h, 180);
    EXPECT_GT(ok.y, box.y);
    EXPECT_LT(ok.y + ok.h, box.y + box.h);
    clickElement(MODALBOX_ID_OK);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_TRUE(modalBoxState.line1.empty());
}

TEST_F(ModalTest, QuickMenuQuitAnsweredNoThenYes)
{
    quickMenuPage = QUICKMENU_OPEN;
    frame();
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 0);  // the open menu blocks the screens
    clickElement(QUICKMENU_BTN_QUIT);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_CONFIRM);
    EXPECT_EQ(modalBoxState.purpose, MODALPURPOSE_QUIT);
    clickElement(MODALBOX_ID_NO);  // the menu stays open
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    EXPECT_EQ(engineInput.quitRequest, 0);
    clickElement(QUICKMENU_BTN_QUIT);
    clickElement(MODALBOX_ID_YES);  // answered; the menu acts on it in the next frame
    frame();
    EXPECT_EQ(engineInput.quitRequest, 1);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    engineInput.quitRequest = 0;
}

TEST_F(ModalTest, MainMenuLeavesAfterYesOrAtOnceWithQuickExit)
{
    static int leaves = 0;
    static bool quickExit = false;
    leaves = 0;
    CGuiHost host;
    host.leaveToMainMenu = [] { leaves++; };
    host.quickExit = [] { return quickExit; };
    guiHostSet(host);

    quickMenuPage = QUICKMENU_OPEN;
    inGameSubTab = 4;
    frame();
    clickElement(QUICKMENU_BTN_MAINMENU);
    clickElement(MODALBOX_ID_YES);
    frame();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(inGameSubTab, 0);
    EXPECT_EQ(quickMenuPage, QUICKMENU_CLOSED);
    // The title menu's first frame takes clicks at once.
    driver().quickMenuAllowed = false;
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 1);

    driver().quickMenuAllowed = true;
    quickExit = true;
    quickMenuPage = QUICKMENU_OPEN;
    frame();
    clickElement(QUICKMENU_BTN_MAINMENU);
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);  // no box was ever up
}

TEST_F(ModalTest, QuickMenuPagesAndHelp)
{
    static int rebuilds = 0, loadPages = 0;
    rebuilds = loadPages = 0;
    CGuiHost host;
    host.saveListRebuild = [] { rebuilds++; };
    host.quickMenuScreen = [](int32_t page) { loadPages += page == QUICKMENU_LOAD; };
    guiHostSet(host);
    quickMenuPage = QUICKMENU_OPEN;
    frame();
    clickElement(QUICKMENU_BTN_LOAD);
    EXPECT_EQ(quickMenuPage, QUICKMENU_LOAD);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(loadPages, 1);  // the page is drawn from the frame of the click on
    frame();
    EXPECT_EQ(loadPages, 2);
    EXPECT_EQ(driver().element(QUICKMENU_BTN_RETURN), nullptr);  // the page replaces the buttons

    quickMenuPage = QUICKMENU_OPEN;
    frame();
    clickElement(QUICKMENU_BTN_HELP);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    EXPECT_EQ(quickMenuPage, QUICKMENU_CLOSED);
    iWindowClose();
    EXPECT_EQ(inGameWindowId, 0);
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    clickElement(QUICKMENU_BTN_RETURN);
    EXPECT_EQ(quickMenuPage, QUICKMENU_CLOSED);
    driver().click(30, 30);
    frame();
    EXPECT_EQ(beneathClicks, 1);
}

TEST_F(ModalTest, NoFlowLeavesInputBlocked)
{
    // Every combination of box kind, menu page and menu permission, including an answer
    // waiting while the menu is open and a title-menu frame after it.
    for (int32_t kind : {MODALBOX_NONE, MODALBOX_CONFIRM, MODALBOX_NOTIFY, MODALBOX_ANSWERED_YES})
        for (int32_t page : {QUICKMENU_CLOSED, QUICKMENU_OPEN, QUICKMENU_SAVE})
            for (bool allowed : {true, false}) {
                modalBoxState.kind = kind;
                modalBoxState.purpose = 99;
                quickMenuPage = page;
                driver().quickMenuAllowed = allowed;
                frame();
                driver().quickMenuAllowed = false;
                modalBoxClear();
                quickMenuPage = QUICKMENU_CLOSED;
                const int before = beneathClicks;
                driver().click(30, 30);
                frame();
                EXPECT_EQ(beneathClicks, before + 1) << kind << " " << page << " " << allowed;
            }
    // A title-menu frame without a box ends unblocked even when the block came from
    // elsewhere; an in-game frame with the menu closed leaves such a block alone.
    driver().quickMenuAllowed = true;
    guiBlockInput(true);
    driver().frame(screen());
    EXPECT_TRUE(guiContext.modalBlock);
    driver().quickMenuAllowed = false;
    driver().frame(screen());
    EXPECT_FALSE(guiContext.modalBlock);
}
