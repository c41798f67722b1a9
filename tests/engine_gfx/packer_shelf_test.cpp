// packer_shelf_test.cpp: the shelf packer and its waste map: worked cases and a property
// test over many random rectangle sets (no overlaps, nothing outside the bin).
#include "engine/gfx/packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/** Whether two rectangles share any pixel. */
bool overlaps(const RBPRect& a, const RBPRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PackerShelfTest, FirstFitFillsTheOpenShelfLeftToRight)
{
    RBPShelfPacker p;
    p.init(256, 256, false);
    const RBPRect a = p.insert(100, 20, RBP_SHELF_FIRSTFIT);
    const RBPRect b = p.insert(100, 30, RBP_SHELF_FIRSTFIT);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(p.shelves.back().height, 30);
    EXPECT_EQ(p.usedSurfaceArea, 100 * 20 + 100 * 30);
}

TEST(PackerShelfTest, NewShelvesAndRotation)
{
    RBPShelfPacker p;
    p.init(100, 100, false);
    p.insert(90, 40, RBP_SHELF_NEXTFIT);
    // No room left on the open shelf in either orientation: a new shelf below it.
    const RBPRect r = p.insert(60, 40, RBP_SHELF_NEXTFIT);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.x, 0);
    p.insert(40, 40, RBP_SHELF_NEXTFIT);  // fills the second shelf
    // A tall rectangle that opens a shelf is laid flat when turning is allowed...
    const RBPRect flat = p.insert(10, 50, RBP_SHELF_NEXTFIT);
    EXPECT_EQ(flat.width, 50);
    EXPECT_EQ(flat.height, 10);
    EXPECT_EQ(flat.y, 80);
    // ...and never turned when it is not.
    RBPShelfPacker upright;
    upright.init(100, 100, false, false);
    upright.insert(95, 20, RBP_SHELF_FIRSTFIT);
    const RBPRect u = upright.insert(10, 50, RBP_SHELF_FIRSTFIT);
    EXPECT_EQ(u.width, 10);
    EXPECT_EQ(u.height, 50);
    EXPECT_EQ(u.y, 20);
}

TEST(PackerShelfTest, EachHeuristicChoosesItsShelf)
{
    // Three shelves in a 100 x 100 bin (no turning):
    //   A y 0,  20 high, 60 used;  B y 20, 30 high, 50 used;  C y 50, 10 high, 80 used (open).
    // A 20 x 10 rectangle fits on all three. Free areas: A 800, B 1500, C 200; height
    // waste: A 10, B 20, C 0; width left: A 20, B 30, C 0.
    auto threeShelves = [] {
        RBPShelfPacker p;
        p.init(100, 100, false, false);
        p.insert(60, 20, RBP_SHELF_FIRSTFIT);
        p.insert(50, 30, RBP_SHELF_FIRSTFIT);
        p.insert(80, 10, RBP_SHELF_FIRSTFIT);
        return p;
    };
    // Two shelves that score the same for every heuristic but next fit: both 20 high, 60 used.
    auto twinShelves = [] {
        RBPShelfPacker p;
        p.init(100, 100, false, false);
        p.insert(50, 20, RBP_SHELF_FIRSTFIT);
        p.insert(10, 20, RBP_SHELF_FIRSTFIT);
        p.insert(60, 20, RBP_SHELF_FIRSTFIT);
        return p;
    };
    const struct {
        int32_t heuristic;
        int32_t x, y;   // among three shelves
        int32_t twinY;  // among the twins: ties keep the earlier shelf
    } cases[] = {
        {RBP_SHELF_NEXTFIT, 80, 50, 20},      {RBP_SHELF_FIRSTFIT, 60, 0, 0},       {RBP_SHELF_BESTAREAFIT, 80, 50, 0},
        {RBP_SHELF_WORSTAREAFIT, 50, 20, 0},  {RBP_SHELF_BESTHEIGHTFIT, 80, 50, 0}, {RBP_SHELF_BESTWIDTHFIT, 80, 50, 0},
        {RBP_SHELF_WORSTWIDTHFIT, 50, 20, 0},
    };
    for (const auto& c : cases) {
        RBPShelfPacker p = threeShelves();
        ASSERT_EQ(p.shelves.size(), 3u);
        const RBPRect r = p.insert(20, 10, c.heuristic);
        EXPECT_EQ(r.x, c.x) << c.heuristic;
        EXPECT_EQ(r.y, c.y) << c.heuristic;
        EXPECT_EQ(r.width, 20) << c.heuristic;
        RBPShelfPacker t = twinShelves();
        ASSERT_EQ(t.shelves.size(), 2u);
        const RBPRect q = t.insert(30, 20, c.heuristic);
        EXPECT_EQ(q.x, 60) << c.heuristic;
        EXPECT_EQ(q.y, c.twinY) << c.heuristic;
    }
}

TEST(PackerShelfTest, TooTallOrTooWideReturnsEmpty)
{
    RBPShelfPacker p;
    p.init(64, 64, false, false);
    p.insert(64, 40, RBP_SHELF_FIRSTFIT);
    EXPECT_EQ(p.insert(10, 30, RBP_SHELF_FIRSTFIT).height, 0);
    EXPECT_EQ(p.insert(65, 1, RBP_SHELF_FIRSTFIT).height, 0);
    EXPECT_EQ(p.insert(0, 5, RBP_SHELF_FIRSTFIT).height, 0);
}

TEST(PackerShelfTest, WithoutWasteMapSpaceAboveShortRectanglesStaysUnused)
{
    RBPShelfPacker p;
    p.init(100, 100, false, false);
    p.insert(50, 10, RBP_SHELF_NEXTFIT);
    p.insert(50, 40, RBP_SHELF_NEXTFIT);
    p.insert(100, 10, RBP_SHELF_NEXTFIT);  // closes the first shelf
    const RBPRect r = p.insert(50, 30, RBP_SHELF_NEXTFIT);
    EXPECT_GE(r.y, 50);

    RBPShelfPacker w;
    w.init(100, 100, true, false);
    w.insert(50, 10, RBP_SHELF_NEXTFIT);
    w.insert(50, 40, RBP_SHELF_NEXTFIT);
    w.insert(100, 10, RBP_SHELF_NEXTFIT);
    const RBPRect reused = w.insert(50, 30, RBP_SHELF_NEXTFIT);
    EXPECT_EQ(reused.x, 0);
    EXPECT_EQ(reused.y, 10);  // the waste above the 10-high rectangle
}

TEST(PackerShelfTest, WasteMapSplitAndMerge)
{
    RBPWasteMap m;
    m.init(100, 50);
    const RBPRect r = m.insert(30, 20, true, RBP_FREE_BESTAREAFIT, RBP_SPLIT_SHORTERLEFTOVERAXIS);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    ASSERT_EQ(m.freeRects.size(), 2u);
    // Leftover widths 70 > heights 30: vertical split keeps the full-height strip on the right.
    EXPECT_EQ(m.freeRects[0].width, 30);
    EXPECT_EQ(m.freeRects[1].height, 50);

    RBPWasteMap merge;
    merge.freeRects = {RBPRect{0, 10, 20, 5}, RBPRect{0, 0, 20, 10}, RBPRect{20, 0, 5, 15}};
    merge.mergeFreeList();
    ASSERT_EQ(merge.freeRects.size(), 1u);
    EXPECT_EQ(merge.freeRects[0].width, 25);
    EXPECT_EQ(merge.freeRects[0].height, 15);
}

TEST(PackerShelfTest, RandomSetsNeverOverlapOrLeaveTheBin)
{
    std::mt19937 rng(20261217u);
    for (int32_t heuristic = 0; heuristic < RBP_SHELF_HEURISTIC_COUNT; heuristic++) {
        for (int config = 0; config < 4; config++) {
            const bool waste = (config & 1) != 0;
            const bool rotate = (config & 2) != 0;
            for (int set = 0; set < 250; set++) {
                const int32_t binW = std::uniform_int_distribution<int32_t>(16, 300)(rng);
                const int32_t binH = std::uniform_int_distribution<int32_t>(16, 300)(rng);
                const int32_t maxSide = std::uniform_int_distribution<int32_t>(2, 120)(rng);
                RBPShelfPacker p;
                p.init(binW, binH, waste, rotate);
                std::vector<RBPRect> placed;
                const int count = std::uniform_int_distribution<int>(1, 60)(rng);
                for (int i = 0; i < count; i++) {
                    const int32_t w = std::uniform_int_distribution<int32_t>(1, maxSide)(rng);
                    const int32_t h = std::uniform_int_distribution<int32_t>(1, maxSide)(rng);
                    const RBPRect r = p.insert(w, h, heuristic);
                    if (r.height == 0) continue;
                    const bool upright = r.width == w && r.height == h;
                    const bool turned = r.width == h && r.height == w;
                    ASSERT_TRUE(upright || (rotate && turned))
                        << "heuristic " << heuristic << " config " << config << " asked " << w << "x" << h << " got "
                        << r.width << "x" << r.height;
                    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= binW && r.y + r.height <= binH)
                        << "heuristic " << heuristic << " config " << config << " outside the bin";
                    for (const RBPRect& q : placed) {
                        ASSERT_FALSE(overlaps(r, q))
                            << "heuristic " << heuristic << " config " << config << " set " << set << ": (" << r.x
                            << "," << r.y << " " << r.width << "x" << r.height << ") overlaps (" << q.x << "," << q.y
                            << " " << q.width << "x" << q.height << ")";
                    }
                    placed.push_back(r);
                }
            }
        }
    }
}

}  // namespace
