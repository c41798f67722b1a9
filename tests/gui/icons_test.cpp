// icons_test.cpp: icons, crests and value lines drawn at the text cursor.
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/util.h"
#include "gui/window.h"
#include "tests/support/gl/gui_driver.h"

#include <gtest/gtest.h>

namespace {
// Checks the text-cursor drawing calls by where they leave the cursor and by single pixels read
// back after the frame. The fixture puts the shared globals, the font mode and the installed
// services, back around each test, so no test depends on the one before.
class IconDrawTest : public CGuiDriverTest {
protected:
    void SetUp() override
    {
        CGuiDriverTest::SetUp();
        colorBuiltinInstall();
        wideFontMode = false;
    }
    void TearDown() override
    {
        guiServicesReset();
        // The font size test ends with this true, which would otherwise carry over into later
        // tests.
        wideFontMode = false;
        CGuiDriverTest::TearDown();
    }
};
}  // namespace

TEST_F(IconDrawTest, IconsAdvanceTheCursorByTheirWidth)
{
    const struct {
        int32_t id;
        // Advances at font size 16. They differ by icon (id 20 moves the cursor 24, id 24 only
        // 18), and ids 0 and 59 must not move it at all.
        int32_t advance;
    } cases[] = {{1, 16}, {20, 24}, {24, 18}, {47, 16}, {53, 16}, {58, 16}, {0, 0}, {59, 0}};
    for (const auto& c : cases) {
        driver().frame([&] {
            tSetFontSize(16);
            tSetPosition(100, 100);
            iDrawIcon(c.id);
            EXPECT_EQ(tGetX() - 100, c.advance) << c.id;
            EXPECT_EQ(tGetY(), 100) << c.id;
        });
    }
    // The money icon is drawn: a gold pixel in its middle.
    driver().frame([] {
        tSetPosition(200, 200);
        iDrawIcon(1);
    });
    const CPixel p = driver().pixel(200 + 4, 200 + 9);
    EXPECT_GT(p.r, 120);
    // Red must clearly exceed blue, so a white or grey pixel fails even when it is bright.
    EXPECT_GT(p.r, p.b + 40);
}

TEST_F(IconDrawTest, CrestsOutOfRangeDrawNothing)
{
    CGuiServices s;
    // Answers every owner with the same image and pure red, so the tint alone can account for
    // missing green.
    s.ownerCrest = [](int32_t, CGuiOwnerCrest& out) {
        out.smallFile = "data/images/icon/money.png";
        out.r = 255;
        out.g = 0;
        out.b = 0;
        return true;
    };
    guiServicesSet(s);
    driver().frame([] {
        tSetPosition(100, 100);
        iDrawOwnerCrest(31);
        iDrawOwnerCrest(-1);
        EXPECT_EQ(tGetX(), 100);
        iDrawOwnerCrest(0);  // the empty crest
        EXPECT_EQ(tGetX(), 116);
        iDrawOwnerCrest(5);  // tinted red by the owner's colour
        EXPECT_EQ(tGetX(), 132);
        tSetFontSize(20);
        iDrawOwnerCrestSized(5, 0);  // 0: the font size
        // 132 + 20: size 0 took the font size set just above.
        EXPECT_EQ(tGetX(), 152);
    });
    // Crest 5 began at x 116, after the empty crest's 16 pixels.
    const CPixel tinted = driver().pixel(116 + 4, 100 + 9);
    EXPECT_GT(tinted.r, 100);
    EXPECT_LT(tinted.g, 20);
}

TEST_F(IconDrawTest, ValueLineWidthMatchesItsDrawingAndRestoresTheCursor)
{
    CValueTextLine line;
    line.init();
    line.setText("Build");
    const int32_t values[6] = {1500, 0, 0, 0, 0, 7};
    line.setValues(values);
    driver().frame([&] {
        tSetFontSize(16);
        tSetPosition(50, 60);
        // Measured before drawing: if this moved the cursor, the advance checked below would not
        // start from 50.
        const int32_t width = line.getWidth();
        EXPECT_EQ(tGetX(), 50);
        EXPECT_EQ(tGetY(), 60);
        line.draw();
        EXPECT_EQ(tGetX() - 50, width);
        CValueTextLine plain;
        plain.setText("100% sure");  // a percent sign is printed unchanged
        EXPECT_EQ(plain.getWidth(), tGetStringLen("100% sure"));
    });
}

TEST_F(IconDrawTest, FontSizesFollowWideFontMode)
{
    const struct {
        void (*select)();
        int32_t normal, wide;
    } cases[] = {{fontSizeText, 18, 16}, {fontSizeLarge, 24, 24}, {fontSizeSmall, 16, 14}, {fontSizeTiny, 13, 10}};
    for (const auto& c : cases) {
        wideFontMode = false;
        c.select();
        EXPECT_EQ(tGetFontSize(), c.normal);
        wideFontMode = true;
        // Selected again because changing the flag alone does not alter a size already set.
        c.select();
        EXPECT_EQ(tGetFontSize(), c.wide);
    }
}
