// official_cards_test.cpp: the official picker in real frames: the hovered card raised and
// highlighted on top of the row, a click choosing it and blocking the rest of the frame's
// input, and a plain row once chosen.
#include "court/model/court_services.h"
#include "court/ui/official_cards.h"
#include "court/ui/portrait.h"
#include "tests/screens/ingame_test_support.h"

#include <cstring>
#include <vector>

namespace {

class OfficialPickerFrameTest : public CIngameTest {
protected:
    std::vector<int32_t> row;
    bool picked = false;
    bool laterButton = false;
    bool withButton = false;  ///< a button placed after the picker, under the mouse
    void SetUp() override
    {
        CIngameTest::SetUp();
        for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()) && row.size() < 3; i++)
            if (personnel[static_cast<size_t>(i)].courtier) row.push_back(i);
        ASSERT_EQ(3u, row.size());
        officialPickerInit(0, 2);
    }
    static int32_t cardX(size_t k) { return 100 + static_cast<int32_t>(k) * 140; }
    void pickerFrame()
    {
        driver().frame([this] {
            for (int32_t pass = 1; pass <= 2; pass++)
                for (size_t k = 0; k < row.size(); k++) officialPickerCard(row[k], pass, cardX(k), 200, false);
            officialPickerEnd(&picked);
            if (withButton) laterButton = guiButton(77, cardX(1) + 40, 260, 40, 40, "");
        });
    }
};

TEST_F(OfficialPickerFrameTest, HoverRaisesClickChoosesAndBlocks)
{
    driver().mouseMove(cardX(1) + 60, 280);
    pickerFrame();
    pickerFrame();
    // The raised card's white highlight stands out at its top-left corner (5 up and left).
    const CPixel corner = driver().pixel(cardX(1) - 6, 200 - 6);
    EXPECT_GT(corner.r, 150);
    EXPECT_GT(corner.g, 150);
    EXPECT_FALSE(picked);
    withButton = true;
    driver().click(cardX(1) + 60, 280);
    pickerFrame();
    withButton = false;
    EXPECT_TRUE(picked);
    EXPECT_EQ(row[1], officialPicker.selected);
    EXPECT_FALSE(laterButton);  // the click that chose the card did nothing else
    // Chosen: the row is plain, nothing is raised any more.
    pickerFrame();
    EXPECT_FALSE(picked);
    const CPixel plain = driver().pixel(cardX(1) - 6, 200 - 6);
    EXPECT_LT(plain.r, 100);
}

}  // namespace

namespace {

class PortraitWidgetTest : public CIngameTest {};

TEST_F(PortraitWidgetTest, HundredPortraitsDrawnLeaveTheGameAsItWas)
{
    while (personnel.size() < 101) personnelCreateByOffice(2 + static_cast<int32_t>(personnel.size() % 60));
    randomSetSeed(777);
    const uint32_t dice = randomGetState();
    const size_t persons = personnel.size();
    std::vector<CPersonnel> before(personnel.begin(), personnel.end());
    for (int32_t frame = 0; frame < 3; frame++) {
        // The mouse over a different card's stats each frame, so tooltips are built too.
        driver().mouseMove(13 + 10 + frame * 125, 128 + 10);
        driver().frame([] {
            for (int32_t i = 1; i <= 100; i++) {
                tSetPosition(((i - 1) % 8) * 125, ((i - 1) / 8) * 60);
                portraitDraw(i);
            }
            tooltipDrawActive();
        });
    }
    EXPECT_EQ(dice, randomGetState());
    ASSERT_EQ(persons, personnel.size());
    EXPECT_EQ(0, std::memcmp(before.data(), personnel.data(), persons * sizeof(CPersonnel)));
}

}  // namespace
