// official_picker_test.cpp: the picker of official cards: hover, the raised card, choice.
#include "gui/model/official_picker.h"

#include <gtest/gtest.h>

namespace {

/** One frame of a row of three cards (ids 4, 0 vacant, 9) at x = 0, 130, 260, y = 100. */
struct Row {
    COfficialPicker picker;
    bool showVacant = true;
    int32_t drawn[3] = {};
    bool raised = false;
    int32_t raisedId = 0;
    int32_t frame(int32_t mx, int32_t my, bool released)
    {
        const int32_t ids[3] = {4, 0, 9};
        for (int i = 0; i < 3; i++) officialPickerHoverTest(picker, ids[i], i * 130, 100, showVacant, mx, my);
        for (int i = 0; i < 3; i++) drawn[i] = officialPickerDrawnInRow(picker, ids[i], showVacant);
        return officialPickerEndDecide(picker, released, mx, my, &raised, &raisedId);
    }
};

TEST(OfficialPickerTest, HoveredCardIsRaisedNotDrawnInTheRow)
{
    Row r;
    officialPickerInit(r.picker, 0, 3);
    EXPECT_EQ(3, r.picker.cardMode);
    EXPECT_EQ(-1, r.picker.hovered);
    EXPECT_EQ(0, r.frame(300, 150, false));
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(9, r.raisedId);
    EXPECT_EQ(255, r.picker.hoverX);  // 5 up and left
    EXPECT_EQ(95, r.picker.hoverY);
    EXPECT_TRUE(r.drawn[0]);
    EXPECT_TRUE(r.drawn[1]);
    EXPECT_FALSE(r.drawn[2]);
    EXPECT_FALSE(r.picker.picked);
    // The mouse off the row: nothing raised in the next frame.
    r.frame(1000, 1000, false);
    EXPECT_FALSE(r.raised);
    EXPECT_TRUE(r.drawn[2]);
}

TEST(OfficialPickerTest, VacantCardsAreNeverRaisedOrChosen)
{
    Row r;
    officialPickerInit(r.picker, 0, 1);
    EXPECT_EQ(0, r.frame(150, 150, true));
    EXPECT_FALSE(r.raised);
    EXPECT_TRUE(r.drawn[1]);
    EXPECT_FALSE(r.picker.picked);
    r.showVacant = false;
    r.frame(150, 150, false);
    EXPECT_FALSE(r.drawn[1]);
}

TEST(OfficialPickerTest, ReleaseChoosesAndAfterwardsTheRowIsPlain)
{
    Row r;
    officialPickerInit(r.picker, 0, 1);
    r.frame(10, 110, false);
    EXPECT_EQ(4, r.frame(10, 110, true));
    EXPECT_TRUE(r.picker.picked);
    EXPECT_EQ(4, r.picker.selected);
    // Chosen: every card drawn in the row, nothing raised any more.
    EXPECT_EQ(4, r.frame(300, 150, false));
    EXPECT_FALSE(r.picker.picked);
    EXPECT_FALSE(r.raised);
    EXPECT_TRUE(r.drawn[0] && r.drawn[2]);
    // A picker started with a selection behaves the same.
    Row s;
    officialPickerInit(s.picker, 9, 1);
    EXPECT_EQ(9, s.frame(300, 150, true));
    EXPECT_FALSE(s.raised);
    EXPECT_FALSE(s.picker.picked);
}

}  // namespace
