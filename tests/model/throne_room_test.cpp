// throne_room_test.cpp: card places and pages of the audience list, band colours, option
// marks, and the costs and grandness of the officials review and the banquet.
#include "court/model/throne_room.h"

#include <gtest/gtest.h>

namespace {

TEST(AudienceListTest, CardPlaces)
{
    int32_t x = 0, y = 0;
    // Eight cards: one row moved right by 64 and down by 128; the first at content x + 124.
    audienceCardPlace(0, 8, 1000, 300, &x, &y);
    EXPECT_EQ(1124, x);
    EXPECT_EQ(428, y);
    audienceCardPlace(7, 8, 1000, 300, &x, &y);
    EXPECT_EQ(1000 + 125 * 8 - 65 + 64, x);
    // Nine fill the row, lowered, not moved.
    audienceCardPlace(0, 9, 0, 300, &x, &y);
    EXPECT_EQ(60, x);
    EXPECT_EQ(428, y);
    audienceCardPlace(8, 9, 0, 300, &x, &y);
    EXPECT_EQ(125 * 9 - 65, x);
    // Ten start a second row and nothing is lowered.
    audienceCardPlace(9, 10, 0, 300, &x, &y);
    EXPECT_EQ(60, x);
    EXPECT_EQ(490, y);
    // One card alone sits in the middle: column 1 moved by 8 x 64.
    audienceCardPlace(0, 1, 0, 0, &x, &y);
    EXPECT_EQ(60 + 512, x);
}

TEST(AudienceListTest, Pages)
{
    EXPECT_EQ(0, audienceListPages(0));
    EXPECT_EQ(1, audienceListPages(1));
    EXPECT_EQ(1, audienceListPages(18));
    EXPECT_EQ(2, audienceListPages(19));
    EXPECT_EQ(3, audienceListPages(37));
    int32_t first = 0, last = 0;
    audiencePageRange(2, &first, &last);
    EXPECT_EQ(19, first);
    EXPECT_EQ(36, last);
    // Page 2 of 19 shows its one card at the first place, not centred.
    int32_t x = 0, y = 0;
    audienceCardPlace(0, 19, 0, 300, &x, &y);
    EXPECT_EQ(60, x);
    EXPECT_EQ(300, y);
}

TEST(AudienceCardTest, BandColours)
{
    const CAudienceBand visiting = audienceBandColor(1);
    EXPECT_EQ(150, visiting.r);
    EXPECT_EQ(100, visiting.g);
    EXPECT_EQ(0, visiting.b);
    EXPECT_EQ(0, visiting.colorId);
    for (int32_t t : {0, 50, -1, 1000}) {
        const CAudienceBand b = audienceBandColor(t);
        EXPECT_EQ(150, b.r);
        EXPECT_EQ(0, b.colorId);
    }
    EXPECT_EQ(250, audienceBandColor(24).r);  // ministry audiences
    EXPECT_EQ(30, audienceBandColor(29).colorId);
    EXPECT_EQ(13, audienceBandColor(36).colorId);
    EXPECT_EQ(2, audienceBandColor(48).colorId);
    EXPECT_EQ(255, audienceBandColor(32).r);
}

TEST(AudienceCardTest, OptionMarks)
{
    char mark = 0;
    EXPECT_EQ("Hang them", audienceOptionText("Hang them!", &mark));
    EXPECT_EQ('!', mark);
    EXPECT_EQ("Why", audienceOptionText("Why?", &mark));
    EXPECT_EQ('?', mark);
    EXPECT_EQ("Agreed", audienceOptionText("Agreed.", &mark));
    EXPECT_EQ('.', mark);
    EXPECT_EQ("No mark", audienceOptionText("No mark", &mark));
    EXPECT_EQ('.', mark);
    EXPECT_EQ("", audienceOptionText("", &mark));
    EXPECT_EQ('.', mark);
    EXPECT_EQ("", audienceOptionText(nullptr, &mark));
}

TEST(ThroneRoomActionsTest, ReviewCosts)
{
    // A review held on audience day 8: at audience numbers 8 and 9 the price doubles.
    EXPECT_EQ(200, audienceReviewAdminCost(AUDIENCE_REVIEW_GOVERNORS_ADMIN, 8, 8));
    EXPECT_EQ(600, audienceReviewAdminCost(AUDIENCE_REVIEW_COURTIERS_ADMIN, 9, 8));
    EXPECT_EQ(100, audienceReviewAdminCost(AUDIENCE_REVIEW_GOVERNORS_ADMIN, 10, 8));
    EXPECT_EQ(300, audienceReviewAdminCost(AUDIENCE_REVIEW_COURTIERS_ADMIN, 0, -999));  // none yet
    // Disabled by a short stock or an earlier request; zero costs never block.
    EXPECT_FALSE(audienceReviewDisabled(1, 100, 1.0f, 100, false));
    EXPECT_TRUE(audienceReviewDisabled(1, 100, 0.5f, 100, false));
    EXPECT_TRUE(audienceReviewDisabled(3, 300, 5.0f, 299, false));
    EXPECT_TRUE(audienceReviewDisabled(1, 100, 9.0f, 900, true));
    EXPECT_FALSE(audienceReviewDisabled(0, 0, -5.0f, -5, false));
}

TEST(ThroneRoomActionsTest, BanquetCostsAndGrandness)
{
    EXPECT_EQ(500, audienceBanquetCost(AUDIENCE_BANQUET_MODEST, 500));
    EXPECT_EQ(1000, audienceBanquetCost(AUDIENCE_BANQUET_DECENT, 500));
    EXPECT_EQ(2000, audienceBanquetCost(AUDIENCE_BANQUET_LAVISH, 500));
    // The palace built (B = 1): a decent banquet gives B + 3; without it B + 1 and B + 5.
    EXPECT_EQ(4, audienceBanquetKindGrandness(AUDIENCE_BANQUET_DECENT, 1));
    EXPECT_EQ(1, audienceBanquetKindGrandness(AUDIENCE_BANQUET_MODEST, 0));
    EXPECT_EQ(5, audienceBanquetKindGrandness(AUDIENCE_BANQUET_LAVISH, 0));
    // Focus 2.5 disables all three; below 0 the Emperor is tired.
    for (EAudienceBanquet k : {AUDIENCE_BANQUET_MODEST, AUDIENCE_BANQUET_DECENT, AUDIENCE_BANQUET_LAVISH}) {
        EXPECT_TRUE(audienceBanquetDisabled(k, 100, 2.5f, 1000000));
        EXPECT_TRUE(audienceBanquetDisabled(k, 100, -0.5f, 1000000));
        EXPECT_FALSE(audienceBanquetDisabled(k, 100, 3.0f, 1000000));
    }
    EXPECT_TRUE(audienceBanquetTired(-0.01f));
    EXPECT_FALSE(audienceBanquetTired(0.0f));
    EXPECT_FALSE(audienceBanquetDisabled(AUDIENCE_BANQUET_DECENT, 100, 3.0f, 200));
    EXPECT_TRUE(audienceBanquetDisabled(AUDIENCE_BANQUET_LAVISH, 100, 3.0f, 399));
}

TEST(ThroneRoomActionsTest, BanquetCostsNeverWrapAroundNorPayTheRoyalHouse)
{
    // C = 600,000,000: 4C = 2,400,000,000 is past INT32_MAX and stays there; a Royal House
    // with nothing cannot buy it. A negative C costs nothing rather than paying.
    const struct {
        EAudienceBanquet kind;
        int32_t c, cost;
    } CASES[] = {
        {AUDIENCE_BANQUET_MODEST, 600000000, 600000000}, {AUDIENCE_BANQUET_DECENT, 600000000, 1200000000},
        {AUDIENCE_BANQUET_LAVISH, 600000000, INT32_MAX}, {AUDIENCE_BANQUET_DECENT, INT32_MAX, INT32_MAX},
        {AUDIENCE_BANQUET_MODEST, INT32_MIN, 0},         {AUDIENCE_BANQUET_LAVISH, -1000, 0},
    };
    for (const auto& k : CASES) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(audienceBanquetCost(k.kind, k.c), k.cost);
        EXPECT_EQ(audienceBanquetDisabled(k.kind, k.c, 3.0f, 0), k.cost > 0);
    }
    EXPECT_TRUE(audienceBanquetDisabled(AUDIENCE_BANQUET_LAVISH, 600000000, 3.0f, INT32_MAX - 1));
    EXPECT_FALSE(audienceBanquetDisabled(AUDIENCE_BANQUET_LAVISH, 600000000, 3.0f, INT32_MAX));
}

TEST(ThroneRoomActionsTest, DeveloperBarColour)
{
    EXPECT_EQ(6, audienceDevBarColor(8));
    EXPECT_EQ(8, audienceDevBarColor(9));
    EXPECT_EQ(8, audienceDevBarColor(24));
    EXPECT_EQ(9, audienceDevBarColor(25));
    EXPECT_EQ(5, audienceDevBarColor(41));
}

}  // namespace
