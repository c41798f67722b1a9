// util_test.cpp: previous/next finder, CMiniText, CRandomPicker, line side and built-in colours.
#include "gui/model/util.h"

#include "engine/core/color.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

// The expected 0 means "nothing found" and covers several cases: no other value passes the
// predicate, the direction is 0, the range starts at 0, or first lies above last. A range of one
// accepted value is different: 4 in 4..4 yields 4 itself.
TEST(PrevNextFinder, WrapsAndSkips)
{
    auto all = [](int32_t) { return true; };
    auto even = [](int32_t i) { return i % 2 == 0; };
    auto onlyThree = [](int32_t i) { return i == 3; };
    const struct {
        int32_t dir, current, first, last;
        // Each lambda has its own type; std::function lets all three sit in one array.
        std::function<bool(int32_t)> pred;
        int32_t expected;
    } cases[] = {
        {+1, 5, 1, 5, all, 1},
        {-1, 1, 1, 5, all, 5},
        {+1, 2, 1, 5, all, 3},
        {-1, 3, 1, 5, all, 2},
        {+1, 4, 1, 9, even, 6},
        {+1, 8, 1, 9, even, 2},
        {-1, 2, 1, 9, even, 8},
        {+1, 3, 1, 5, onlyThree, 0},
        {+1, 4, 4, 4, all, 4},
        {0, 2, 1, 5, all, 0},
        {+1, 2, 0, 5, all, 0},
        {+1, 2, 5, 1, all, 0},
        {+1, INT32_MAX - 1, INT32_MAX - 2, INT32_MAX, all, INT32_MAX},
    };
    // The last row steps from INT32_MAX - 1 to INT32_MAX, so the search must reach the end of the
    // range without overflowing its counter.
    for (const auto& c : cases)
        EXPECT_EQ(prevNextFinder(c.dir, c.current, c.first, c.last, c.pred), c.expected)
            << c.dir << " " << c.current << " " << c.first << ".." << c.last;
    EXPECT_EQ(prevNextFinderNext(5, 1, 5, all), 1);
    EXPECT_EQ(prevNextFinderPrev(1, 1, 5, all), 5);
    // Only the current value accepted: 0, without the algorithm-error message.
    const char* const algorithmError = "prevNextFinder - algorithm error!";
    // Counting before and after the call keeps messages stored earlier from affecting the result.
    const int32_t before = logPrintStored(false, 0, 0, 0, algorithmError);
    EXPECT_EQ(prevNextFinderPrev(3, 1, 5, onlyThree), 0);
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, algorithmError), before);
}

TEST(MiniText, CreateSelectAndErrorCap)
{
    CMiniText t;
    t.create(3, "Title", "Text %s");
    t.select(3);
    EXPECT_EQ(t.getTitle(), "Title");
    EXPECT_EQ(t.getText(), "Text %s");
    // Creating id 3 made the table four entries long, 0 to 3, so id 2 passes the range check and
    // fails only because it has no content. The failed select also drops the earlier selection.
    t.select(2);  // inside the table but never created
    EXPECT_EQ(t.getText(), "???");
    EXPECT_EQ(t.selected, -1);
    t.create(-1, "x", "y");
    t.create(MINITEXT_MAX_ID + 1, "x", "y");  // ids are bounded: no huge table
    EXPECT_EQ(t.entries.size(), 4u);
    // Three errors so far; of the next 40 only those up to the 32nd are logged, and the
    // notice that the log goes quiet comes once.
    const char* const outOfRange = "CMiniText::select(";
    const char* const quiet = "CMiniText exceeded number of errors, no new errors will be logged.";
    const int32_t loggedBefore = logPrintStored(false, 0, 0, 0, outOfRange);
    const int32_t quietBefore = logPrintStored(false, 0, 0, 0, quiet);
    for (int i = 0; i < 40; ++i) t.select(100 + i);
    // The cap of 32 minus the three earlier errors leaves 29: ids 100 to 128 are logged and the
    // last 11 selects stay silent.
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, outOfRange) - loggedBefore, 29);
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, quiet) - quietBefore, 1);
    EXPECT_TRUE(t.errorCapNoticed);
    EXPECT_GE(t.errorCount, 32);
    t.clear();
    EXPECT_TRUE(t.entries.empty());
    // Clearing drops the entries but keeps the error count, so a cleared table does not start
    // logging again.
    EXPECT_GE(t.errorCount, 32);
}

TEST(RandomPicker, DrawsDistinctCandidates)
{
    CRandomPicker p;
    p.add(10);
    p.add(20);
    int32_t out3[3] = {-1, -1, -1};
    // Three draws from two candidates: the last slot must become 0, and the -1 it starts with
    // shows that it was really written.
    p.draw3(3, out3);
    EXPECT_EQ(out3[2], 0);
    EXPECT_TRUE((out3[0] == 10 && out3[1] == 20) || (out3[0] == 20 && out3[1] == 10));

    p.clear();
    for (int i = 1; i <= 12; ++i) p.add(i);
    int32_t out[9];
    p.draw(5, out);
    std::vector<int32_t> got(out, out + 5);
    std::sort(got.begin(), got.end());
    // std::unique only finds equal neighbours, so the values are sorted first; it returns the end
    // only when there are no duplicates.
    EXPECT_EQ(std::unique(got.begin(), got.end()), got.end());
    for (int32_t v : got) EXPECT_TRUE(v >= 1 && v <= 12);
    // The array starts uninitialized, so these zeros show that draw fills all nine slots even when
    // five are asked for.
    for (int k = 5; k < 9; ++k) EXPECT_EQ(out[k], 0);
    std::vector<int32_t> all = p.candidates;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all.size(), 12u);  // a permutation of the candidates
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 12);
}

// The expected side follows the sign of (b - a) x (c - a): the first row gives 10 x -1 - 0 x 5 =
// -10, negative and so true, while 0 on the line is false. In the INT32 corner rows the
// differences reach 2^32 - 1 and their products exceed even int64.
TEST(LineSideTest, ClockwiseSideInAYUpFrame)
{
    const struct {
        int32_t ax, ay, bx, by, cx, cy;
        bool expected;
    } cases[] = {
        {0, 0, 10, 0, 5, -1, true},  // below a line going right: clockwise side
        {0, 0, 10, 0, 5, 1, false},
        {0, 0, 10, 0, 20, 0, false},  // on the line
        {0, 0, 0, 10, 1, 5, true},    // right of a line going up
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, 0, INT32_MIN + 1, false},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN, true},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineSideTest(c.ax, c.ay, c.bx, c.by, c.cx, c.cy), c.expected)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by << " " << c.cx << "," << c.cy;
}

TEST(BuiltinColors, TableEnds)
{
    uint8_t r, g, b;
    // ASSERT stops the test here on a failed lookup, as r, g and b hold no value until one
    // succeeds.
    ASSERT_TRUE(colorBuiltinById(5, r, g, b));
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 29);
    EXPECT_EQ(b, 25);
    ASSERT_TRUE(colorBuiltinById(34, r, g, b));
    EXPECT_EQ(g, 147);
    EXPECT_FALSE(colorBuiltinById(0, r, g, b));
    EXPECT_FALSE(colorBuiltinById(35, r, g, b));
}

TEST(BuiltinColors, PaletteFallbackDefinesMissingIds)
{
    colorResetAll();
    colorBuiltinInstall();
    colorSelectById(7);
    EXPECT_EQ(colorCurrentR(), 110);
    EXPECT_EQ(colorCurrentG(), 220);
    EXPECT_EQ(colorCurrentB(), 255);
    colorDefine(7, 1, 2, 3);  // a defined id is not replaced by the built-in one
    colorSelectById(7);
    EXPECT_EQ(colorCurrentR(), 1);
    // The fallback is global state; removing it keeps the built-in colours out of later tests.
    colorSetFallbackSelector(nullptr);
    colorResetAll();
}
