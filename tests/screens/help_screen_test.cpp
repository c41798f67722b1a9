// help_screen_test.cpp: the help window in real offscreen frames with injected input: the
// index opens every chapter of the game's manual and Back (or Backspace) returns; the
// viewer's page keys and buttons stay within the chapters, its font size within 12..26,
// a new page scrolls back to the top; a heading is drawn in the heading colour; an
// out-of-range page and a bad window id are logged once; the index shows only the
// chapters that fit; the hot-keys and galaxy-map pages go back to the title's main menu
// when the title opened them, to the index in the game.
#include "menus/ui/help_screen.h"
#include "tests/screens/frontend_test_support.h"

#include <string>

namespace {

/** How many stored log lines contain the text. */
int32_t loggedCount(const char* text)
{
    int32_t n = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) n++;
    return n;
}

class HelpScreenTest : public CFrontendTest {
protected:
    void SetUp() override
    {
        CFrontendTest::SetUp();
        helpResetAll();
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        appState = APPSTATE_INGAME;
    }
    void TearDown() override
    {
        helpResetAll();
        CFrontendTest::TearDown();
    }
    /** A manual of our own in slot 2 (window 902): n chapters, each long enough to scroll. */
    void ownManual(int32_t chapters)
    {
        std::string toc = "[manual]\nchapters=" + std::to_string(chapters) + "\n";
        for (int32_t i = 1; i <= chapters; i++) {
            toc += "chapter" + std::to_string(i) + "=Chapter " + std::to_string(i) + "\n";
            std::string text = "[h1]HEADING NUMBER " + std::to_string(i) + "[/h1]\n";
            for (int32_t k = 0; k < 120; k++) text += "A line of the chapter, long enough to fill a page or two.\n";
            folders().writeFile("own/page" + std::to_string(i) + ".txt", text);
        }
        folders().writeFile("own/toc.ini", toc);
        helpManuals[2].configure("own/toc.ini", "own/page");
        inGameWindowId = IWINDOW_ID_HELP_INDEX + 2;
        ingameHelpPage = 1;
    }
};

TEST_F(HelpScreenTest, IndexOpensEveryChapterAndBackReturns)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));  // the game's own size: the windows fit
    layoutChecked = true;
    appFrameOnce();
    pressKey(SDLK_h);
    ASSERT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    appFrameOnce();
    CHelpManual& manual = helpGameManual();
    ASSERT_GE(manual.pageCount, 14);
    for (int32_t i = 1; i <= manual.pageCount; i++) {
        ASSERT_TRUE(placed(HELP_ID_CHAPTER_FIRST + i)) << i;
        clickElement(HELP_ID_CHAPTER_FIRST + i);
        EXPECT_EQ(inGameWindowId, HELP_WINDOW_VIEWER_FIRST) << i;
        EXPECT_EQ(ingameHelpPage, i);
        appFrameOnce();
        EXPECT_FALSE(manual.pages[static_cast<size_t>(i)].text.empty()) << "chapter " << i << " has no text";
        EXPECT_TRUE(manual.pages[static_cast<size_t>(i)].wrapped.made) << i;
        // The title stays clear of the page and font buttons.
        const IWindowRect c = iWindowContent;
        const char* title = manual.getPageTitle(i);
        helpViewerTitleFont(title, c.x, c.right);
        EXPECT_LE(tGetStringLen(title), helpViewerTitleRoom(c.x, c.right)) << title;
        if (i % 2 == 1) {
            clickElement(HELP_ID_BACK);
        } else {
            pressKey(SDLK_BACKSPACE);
        }
        EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX) << i;
        appFrameOnce();
    }
    EXPECT_EQ(loggedCount("page out of range"), 0);
    // "h" again closes the help.
    pressKey(SDLK_h);
    EXPECT_EQ(inGameWindowId, 0);
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(HelpScreenTest, EveryChapterHoldsOnlyMeasuredBytesAndNoGlyphGoesMissing)
{
    appFrameOnce();
    pressKey(SDLK_h);
    appFrameOnce();
    CHelpManual& manual = helpGameManual();
    for (int32_t i = 1; i <= manual.pageCount; i++) {
        clickElement(HELP_ID_CHAPTER_FIRST + i);
        appFrameOnce();
        for (const char ch : manual.pages[static_cast<size_t>(i)].text) {
            const int32_t b = static_cast<uint8_t>(ch);
            const bool measured = (b >= HELP_GLYPH_FIRST && b <= HELP_GLYPH_LAST) ||
                                  (b >= HELP_GLYPH_QUOTES_FIRST && b <= HELP_GLYPH_QUOTES_LAST);
            EXPECT_TRUE(measured || b == '\n' || b == '\r' || b == '\t') << "chapter " << i << " byte " << b;
        }
        clickElement(HELP_ID_BACK);
        appFrameOnce();
    }
    EXPECT_EQ(loggedCount("probably glyph not found"), 0);
}

TEST_F(HelpScreenTest, ViewerPagesFontSizeAndScroll)
{
    ownManual(3);
    appFrameOnce();
    // "," at the first page stays; "." steps; the button too; the last page stays.
    pressKey(SDLK_COMMA);
    EXPECT_EQ(ingameHelpPage, 1);
    pressKey(SDLK_PERIOD);
    EXPECT_EQ(ingameHelpPage, 2);
    clickElement(HELP_ID_NEXT);
    EXPECT_EQ(ingameHelpPage, 3);
    pressKey(SDLK_PERIOD);
    EXPECT_EQ(ingameHelpPage, 3);
    clickElement(HELP_ID_PREVIOUS);
    EXPECT_EQ(ingameHelpPage, 2);
    // The text is taller than the area: the wheel scrolls it; another page starts at the top.
    ASSERT_GT(helpView.textHeight, helpView.areaHeight);
    driver().mouseMove(screenWidth / 2, screenHeight / 2);
    driver().wheel(-1);
    appFrameOnce();
    EXPECT_GT(helpView.scroll, 0);
    pressKey(SDLK_PERIOD);
    EXPECT_EQ(ingameHelpPage, 3);
    EXPECT_EQ(helpView.scroll, 0);
    // The font size stops at 12 and 26.
    for (int32_t k = 0; k < 12; k++) clickElement(HELP_ID_FONT_DOWN);
    EXPECT_EQ(helpView.fontSize, HELP_FONT_MIN);
    for (int32_t k = 0; k < 20; k++) clickElement(HELP_ID_FONT_UP);
    EXPECT_EQ(helpView.fontSize, HELP_FONT_MAX);
    // Back leads to the index of the game's manual.
    clickElement(HELP_ID_BACK);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
}

TEST_F(HelpScreenTest, ScrolledTextIsDrawnOnlyInsideItsArea)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    ownManual(1);
    appFrameOnce();
    const IWindowRect c = iWindowContent;
    // The strip between the title row (26 high) and the text area (36 below the content
    // top), and the frame below the content: the same pixels unscrolled and scrolled, in
    // the frame that draws the text and in the next one, which shows the kept picture.
    const auto strips = [this, c] {
        std::vector<CPixel> out;
        for (int32_t y = c.y + 27; y < c.y + 36; y++)
            for (int32_t x = c.x + 40; x < c.right - 160; x += 3) out.push_back(pixel(x, y));
        for (int32_t y = c.bottom + 2; y < c.bottom + 20; y++)
            for (int32_t x = c.x + 10; x < c.right - 40; x += 3) out.push_back(pixel(x, y));
        return out;
    };
    appFrameOnce(true);
    const std::vector<CPixel> top = strips();
    driver().mouseMove(screenWidth / 2, screenHeight / 2);
    driver().wheel(-1);
    appFrameOnce(true);
    ASSERT_GT(helpView.scroll, 0);
    EXPECT_EQ(strips(), top);
    appFrameOnce(true);
    EXPECT_EQ(strips(), top);
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(HelpScreenTest, HeadingIsDrawnInTheHeadingColour)
{
    ownManual(1);
    appFrameOnce();
    appFrameOnce(true);
    // The heading's line: some pixels of colour 6 (bright green) in the text area's first line.
    const IWindowRect c = iWindowContent;
    int32_t green = 0;
    for (int32_t y = c.y + 36; y < c.y + 36 + helpView.fontSize; y++)
        for (int32_t x = c.x + 10; x < c.x + 400; x++) {
            const CPixel p = pixel(x, y);
            if (p.g > 200 && p.r < 140 && p.b < 120) green++;
        }
    EXPECT_GT(green, 20);
}

TEST_F(HelpScreenTest, KeptPictureLooksLikeTheGlyphsAndFollowsTheScroll)
{
    // The window of the game's default settings: the standard window lies inside it.
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    ownManual(2);
    // The text area's pixels of the last captured frame.
    const auto textArea = [this] {
        const IWindowRect c = iWindowContent;
        std::vector<uint8_t> area;
        for (int32_t y = c.y + 36; y < c.bottom; y++)
            for (int32_t x = c.x; x < c.right - HELP_TEXT_RIGHT_MARGIN; x++) {
                const CPixel p = pixel(x, y);
                area.insert(area.end(), {p.r, p.g, p.b});
            }
        return area;
    };
    appFrameOnce(true);
    EXPECT_FALSE(helpPictureShown());
    const std::vector<uint8_t> glyphs = textArea();
    appFrameOnce(true);  // the same page again: drawn, then kept as a picture
    EXPECT_FALSE(helpPictureShown());
    appFrameOnce(true);
    EXPECT_TRUE(helpPictureShown());
    EXPECT_TRUE(textArea() == glyphs) << "the kept picture shows the page pixel for pixel";
    // A scroll step draws glyphs again, and the next page too.
    driver().mouseMove(screenWidth / 2, screenHeight / 2);
    driver().wheel(-1);
    appFrameOnce(true);
    EXPECT_FALSE(helpPictureShown());
    EXPECT_FALSE(textArea() == glyphs);
    pressKey(SDLK_PERIOD);
    EXPECT_FALSE(helpPictureShown());
    appFrames(2);
    EXPECT_TRUE(helpPictureShown());
    ASSERT_TRUE(glFixtureOpenWindow());
}

TEST_F(HelpScreenTest, OutOfRangePageAndBadWindowAreLoggedOnce)
{
    inGameWindowId = HELP_WINDOW_VIEWER_FIRST;
    ingameHelpPage = 99;
    for (int32_t k = 0; k < 10; k++) appFrameOnce();
    EXPECT_EQ(loggedCount("[CHelpManual] page out of range (99/"), 1);
    inGameWindowId = IWINDOW_ID_HELP_INDEX + 50;
    for (int32_t k = 0; k < 10; k++) appFrameOnce();
    EXPECT_EQ(loggedCount("[Help] manual id out of range (50) - ABORTED"), 1);
    // A viewer of a manual without files shows "ERROR" and logs once too.
    inGameWindowId = IWINDOW_ID_HELP_INDEX + 5;
    ingameHelpPage = 1;
    for (int32_t k = 0; k < 10; k++) appFrameOnce();
    EXPECT_EQ(loggedCount("[CHelpManual] page out of range (1/0)"), 1);
}

TEST_F(HelpScreenTest, IndexShowsOnlyTheChaptersThatFit)
{
    CHelpManual& manual = helpGameManual();
    manual.load();
    manual.pageCount = 40;
    manual.pages.resize(41);
    for (int32_t i = 1; i <= 40; i++) manual.pages[static_cast<size_t>(i)].title = "A chapter";
    inGameWindowId = IWINDOW_ID_HELP_INDEX;
    appFrameOnce();
    const IWindowRect c = iWindowContent;
    const int32_t fits = (c.h - HELP_INDEX_FRAME_H) / HELP_INDEX_ROW_H;
    ASSERT_LT(fits, 40);
    EXPECT_TRUE(placed(HELP_ID_CHAPTER_FIRST + fits));
    EXPECT_FALSE(placed(HELP_ID_CHAPTER_FIRST + fits + 1));
    const CGUIElement* last = find(HELP_ID_CHAPTER_FIRST + fits);
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->y + last->h, c.bottom);
}

TEST_F(HelpScreenTest, TitleMenuHotKeysAndGalaxyMapPagesGoBackToTheMainMenu)
{
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
    titleMenuPage = TITLEPAGE_MAIN;
    appFrameOnce();
    clickElement(TITLE_BTN_HOWTOPLAY);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_HELP);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    appFrameOnce();
    // Back on the hot keys: the title's main menu, the window id back at the index.
    clickElement(HELP_ID_HOTKEYS);
    EXPECT_EQ(inGameWindowId, HELP_WINDOW_HOTKEYS);
    appFrameOnce();
    clickElement(HELP_ID_BACK);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    appFrameOnce();
    EXPECT_TRUE(placed(TITLE_BTN_HOWTOPLAY));  // the main menu's buttons
    EXPECT_FALSE(placed(HELP_ID_HOTKEYS));
    // "How to Play" again shows the index; Backspace on the galaxy map does what Back does.
    clickElement(TITLE_BTN_HOWTOPLAY);
    appFrameOnce();
    EXPECT_TRUE(placed(HELP_ID_GALAXY_MAP));
    clickElement(HELP_ID_GALAXY_MAP);
    EXPECT_EQ(inGameWindowId, HELP_WINDOW_GALAXY_MAP);
    pressKey(SDLK_BACKSPACE);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    // A chapter from the title: its Back returns to the index; Escape leaves for the main menu.
    appFrameOnce();
    clickElement(TITLE_BTN_HOWTOPLAY);
    appFrameOnce();
    clickElement(HELP_ID_CHAPTER_FIRST + 1);
    EXPECT_EQ(inGameWindowId, HELP_WINDOW_VIEWER_FIRST);
    appFrameOnce();
    clickElement(HELP_ID_BACK);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_HELP);
    EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX);
    appFrameOnce();
    clickElement(HELP_ID_CHAPTER_FIRST + 1);
    appFrameOnce();
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
    EXPECT_EQ(inGameWindowId, 0);
}

TEST_F(HelpScreenTest, InTheGameTheHotKeysAndGalaxyMapPagesGoBackToTheIndex)
{
    appFrameOnce();
    pressKey(SDLK_h);
    appFrameOnce();
    for (const int32_t page : {HELP_ID_HOTKEYS, HELP_ID_GALAXY_MAP}) {
        clickElement(page);
        appFrameOnce();
        clickElement(HELP_ID_BACK);
        EXPECT_EQ(appState, APPSTATE_INGAME) << page;
        EXPECT_EQ(inGameWindowId, IWINDOW_ID_HELP_INDEX) << page;
        appFrameOnce();
        EXPECT_TRUE(placed(HELP_ID_CHAPTER_FIRST + 1)) << page;  // the index is shown
    }
}

}  // namespace
