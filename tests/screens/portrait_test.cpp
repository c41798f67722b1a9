// portrait_test.cpp: faces composited in a real frame: drawing never touches the game's
// dice, a look is composited once and then reused, and the composite is the tinted stack.
#include "court/ui/portrait_cache.h"
#include "engine/core/dice.h"
#include "engine/gfx/draw.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class PortraitCacheTest : public CGLTest {
protected:
    void SetUp() override
    {
        CGLTest::SetUp();
        portraitCacheClear();
    }
    static CPortraitSubject subject(uint32_t seed)
    {
        CPortraitSubject s;
        s.seed = seed;
        s.sex = static_cast<int32_t>(seed % 2);
        s.ageClass = seed % 5 == 0 ? 2 : 1;
        s.office = 2;
        return s;
    }
};

TEST_F(PortraitCacheTest, HundredFacesLeaveTheDiceAndAreReused)
{
    randomSetSeed(99);
    const uint32_t before = randomGetState();
    std::set<int32_t> images;
    for (uint32_t i = 0; i < 100; i++) {
        const int32_t id = portraitFaceImage(subject(i));
        ASSERT_GT(id, 0);
        images.insert(id);
        gBlitScaled(id, static_cast<int32_t>(i % 10) * 96, static_cast<int32_t>(i / 10) * 70, 96, 96);
    }
    EXPECT_EQ(before, randomGetState());
    EXPECT_EQ(100u, images.size());
    EXPECT_EQ(100, portraitCacheComposites());
    // The same looks again: no new composite, the same pictures.
    for (uint32_t i = 0; i < 100; i++) EXPECT_TRUE(images.count(portraitFaceImage(subject(i))));
    EXPECT_EQ(100, portraitCacheComposites());
    EXPECT_EQ(before, randomGetState());
    // A change of look (the person dies) makes a new picture.
    CPortraitSubject dead = subject(3);
    dead.alive = false;
    EXPECT_NE(portraitFaceImage(subject(3)), portraitFaceImage(dead));
    EXPECT_EQ(101, portraitCacheComposites());
}

TEST_F(PortraitCacheTest, CompositeIsTheTintedStack)
{
    CPortraitPlan plan;
    CPortraitLayer base;
    base.file = "data/images/portrait/m/face/base1.png";
    base.r = 200;
    base.g = 100;
    base.b = 50;
    plan.layers.push_back(base);
    std::vector<uint8_t> rgba;
    portraitComposite(plan, rgba);
    ASSERT_EQ(96u * 96u * 4u, rgba.size());
    // The middle of the cheek: an opaque grey near white, multiplied by the tint.
    const uint8_t* p = &rgba[(50u * 96u + 40u) * 4u];
    EXPECT_EQ(255, p[3]);
    EXPECT_GT(p[0], 150);
    EXPECT_LE(p[0], 200);
    EXPECT_NEAR(p[0] / 2.0, p[1], 3.0);
    EXPECT_NEAR(p[0] / 4.0, p[2], 3.0);
    // Outside the head nothing is drawn.
    EXPECT_EQ(0, rgba[(5u * 96u + 5u) * 4u + 3u]);
    // A missing file leaves its layer out; the dead overlay is blended at its alpha.
    CPortraitLayer missing;
    missing.file = "data/images/portrait/none.png";
    plan.layers.push_back(missing);
    CPortraitLayer dead;
    dead.file = "data/images/portrait/dead.png";
    dead.alpha = PORTRAIT_DEAD_ALPHA;
    plan.layers.push_back(dead);
    std::vector<uint8_t> veiled;
    portraitComposite(plan, veiled);
    EXPECT_LT(veiled[(50u * 96u + 40u) * 4u], p[0]);
    EXPECT_GT(veiled[(5u * 96u + 5u) * 4u + 3u], 0);
}

TEST_F(PortraitCacheTest, CacheKeepsTheRecentLooks)
{
    for (uint32_t i = 0; i < PORTRAIT_CACHE_SIZE + 10; i++) portraitFaceImage(subject(i));
    EXPECT_EQ(PORTRAIT_CACHE_SIZE + 10, portraitCacheComposites());
    // The newest are still there; the oldest were overwritten.
    portraitFaceImage(subject(PORTRAIT_CACHE_SIZE + 9));
    EXPECT_EQ(PORTRAIT_CACHE_SIZE + 10, portraitCacheComposites());
    portraitFaceImage(subject(0));
    EXPECT_EQ(PORTRAIT_CACHE_SIZE + 11, portraitCacheComposites());
}

}  // namespace
