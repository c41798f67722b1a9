// card_rules_test.cpp: office bars, crest picture sizes, rating words and seat numbers.
#include "court/model/card_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One set of facts is built up and never reset, so each check shows that the fact just added
// outranks those set before it: office 2 alone gives 2, minister turns it into 31, a diplomat post
// into 69, and so on up to traitor with 34. The order of the assignments is therefore the ranking
// under test, and moving one changes the code expected after it.
TEST(OfficeBarTest, LaterPositionsWin)
{
    COfficeBarFacts f;
    f.office = 2;
    EXPECT_EQ(2, officeBarCode(f));
    f.minister = true;
    EXPECT_EQ(31, officeBarCode(f));
    f.diplomatPosition = true;
    EXPECT_EQ(69, officeBarCode(f));
    f.advisor = true;
    EXPECT_EQ(32, officeBarCode(f));
    f.inspector = true;
    EXPECT_EQ(33, officeBarCode(f));
    f.onMission = true;
    EXPECT_EQ(35, officeBarCode(f));
    f.traitor = true;  // a traitor minister shows "TRAITOR" on the red bar
    EXPECT_EQ(34, officeBarCode(f));
    // The result passes through the whole chain: facts to code 34, code to label and picture id,
    // picture id to file name.
    const COfficeBarStyle s = officeBarStyle(officeBarCode(f), 0);
    EXPECT_STREQ("TRAITOR", s.label);
    EXPECT_EQ(OFFICEBAR_IMAGE_RED, s.image);
    EXPECT_STREQ("data/images/portrait/bar-red.bmp", officeBarImageFile(s.image));
}

TEST(OfficeBarTest, LabelsPicturesAndTints)
{
    // In this table colorId is non-zero only beside OFFICEBAR_TINT_COLORID; the ministry tint
    // carries 0.
    struct Case {
        int32_t code, sex;
        const char* label;
        EOfficeBarImage image;
        EOfficeBarTint tint;
        int32_t colorId;
    };
    // Labels don't identify a code: 3 and 69 both read DIPLOMAT but differ in picture and tint.
    // Codes 0, 26 and 70 pin the fallback, which is no label, the default picture and no tint.
    const Case cases[] = {
        {1, 0, "GOVERNOR", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {2, 0, "COURTIER", OFFICEBAR_IMAGE_GREY, OFFICEBAR_TINT_COLORID, 3},
        {3, 0, "DIPLOMAT", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {69, 0, "DIPLOMAT", OFFICEBAR_IMAGE_GREY, OFFICEBAR_TINT_COLORID, 34},
        {7, 1, "LADY", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {8, 1, "BARONESS", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {10, 0, "DUKE", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {11, 1, "EMPRESS", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {36, 0, "EMPEROR", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {18, 0, "STAFF", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {22, 0, "SPYMASTER", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {42, 1, "SPYMASTER", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {27, 0, "ALIEN", OFFICEBAR_IMAGE_RED, OFFICEBAR_TINT_NONE, 0},
        {29, 0, "REBEL", OFFICEBAR_IMAGE_RED, OFFICEBAR_TINT_NONE, 0},
        {31, 0, "MINISTER", OFFICEBAR_IMAGE_GREY, OFFICEBAR_TINT_MINISTRY, 0},
        {32, 0, "ADVISOR", OFFICEBAR_IMAGE_GREY, OFFICEBAR_TINT_COLORID, 28},
        {33, 0, "INSPECTOR", OFFICEBAR_IMAGE_GREY, OFFICEBAR_TINT_COLORID, 16},
        {35, 0, "ON MISSION", OFFICEBAR_IMAGE_YELLOW, OFFICEBAR_TINT_NONE, 0},
        {43, 0, "IoPG", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {67, 0, "BOUNTY HUNTER", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {0, 0, "", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {26, 0, "", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
        {70, 1, "", OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_TINT_NONE, 0},
    };
    for (const Case& c : cases) {
        const COfficeBarStyle s = officeBarStyle(c.code, c.sex);
        // The code is streamed into each check because a failed EXPECT doesn't stop the loop, and
        // the message then names the row.
        EXPECT_STREQ(c.label, s.label) << c.code;
        EXPECT_EQ(c.image, s.image) << c.code;
        EXPECT_EQ(c.tint, s.tint) << c.code;
        EXPECT_EQ(c.colorId, s.colorId) << c.code;
    }
}

TEST(CardRulesTest, CrestSizesRatingsAndSeats)
{
    // 24 keeps its own size although it lies between 16 and 31, which both give 32. From 32 on the
    // tested sizes give 128, so 31 and 32 mark the step.
    EXPECT_EQ(24, houseCrestImageSize(24));
    EXPECT_EQ(32, houseCrestImageSize(16));
    EXPECT_EQ(32, houseCrestImageSize(31));
    EXPECT_EQ(128, houseCrestImageSize(32));
    EXPECT_EQ(128, houseCrestImageSize(48));
    // The inner bands are given by their first and last value, for example 11 and 15 for
    // "average", so a threshold moved by one fails here. The outer bands are open: -3 and 25 stand
    // for values beyond the edges 2 and 23.
    const struct {
        int32_t v;
        const char* word;
    } words[] = {{-3, "below any standards"},
                 {2, "below any standards"},
                 {3, "terrible"},
                 {5, "terrible"},
                 {6, "very poor"},
                 {7, "very poor"},
                 {8, "poor"},
                 {10, "poor"},
                 {11, "average"},
                 {15, "average"},
                 {16, "good"},
                 {17, "good"},
                 {18, "very good"},
                 {20, "very good"},
                 {21, "excellent"},
                 {22, "excellent"},
                 {23, "above all expectations"},
                 {25, "above all expectations"}};
    for (const auto& w : words) EXPECT_STREQ(w.word, personnelRatingWord(w.v)) << w.v;
    // The pairs 7 and 8, and 15 and 16, sit on both sides of each step, where the result drops
    // from 3 to 2 and from 2 to 1.
    EXPECT_EQ(3, courtInfluenceForHouse(7));
    EXPECT_EQ(2, courtInfluenceForHouse(8));
    EXPECT_EQ(2, courtInfluenceForHouse(15));
    EXPECT_EQ(1, courtInfluenceForHouse(16));
}

}  // namespace
