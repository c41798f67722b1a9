// portrait_plan_test.cpp: the layer plan of faces: repeatable from the seed, never
// touching the game's dice, the rules of uniforms, ranks, hats, crowns and the minister's
// slim hair, and every file a plan can name shipped in the asset lists.
#include "court/model/portrait_plan.h"

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

/** A configuration with small counts and one-colour palettes. */
CPortraitConfig smallConfig()
{
    // Later tests spell out these values: three hair styles mean only hair1 to hair3 can appear,
    // and the single eye colour and single old-hair colour give a known red value for every seed.
    // Changing a count or colour here means changing those expectations too.
    CPortraitConfig c;
    c.base = c.ears = c.nose = c.mouth = c.eyes = c.eyebrows = c.hair = 3;
    c.eyecolor = 2;
    c.baseOld = c.hairOld = c.beardOld = 2;
    c.uniformCivil = 4;
    c.extras = 2;
    c.mustache = c.beard = 3;
    // The five offsets all differ, so a badge's dy shows which kind of hat placed it: 0 for the
    // small hat, -2 for the regular one.
    c.offsetHatSmall = 0;
    c.offsetHatRegular = -2;
    c.offsetHelmetA = 1;
    c.offsetHelmetB = 2;
    c.offsetHelmetC = -1;
    c.skinColors = {{250, 210, 180}, {120, 80, 60}};
    c.hairColors = {{40, 30, 20}, {200, 170, 100}};
    c.hairOldColors = {{200, 200, 200}};
    c.eyeColors = {{70, 130, 200}};
    return c;
}

// Compares the end of each layer's path, so callers can leave out the folder and the sex. The size
// test comes first because the subtraction is unsigned and would wrap for a path shorter than the
// tail. An empty tail matches any layer, so it only asks whether the plan has layers at all.
bool hasFile(const CPortraitPlan& p, const std::string& tail)
{
    return std::any_of(p.layers.begin(), p.layers.end(), [&](const CPortraitLayer& l) {
        return l.file.size() >= tail.size() && l.file.compare(l.file.size() - tail.size(), tail.size(), tail) == 0;
    });
}

// Matches like hasFile but hands back the first such layer, or nullptr. The pointer goes into the
// plan's own list, so the plan must be a named variable that outlives it, not the temporary result
// of plan(s).
const CPortraitLayer* layerEnding(const CPortraitPlan& p, const std::string& tail)
{
    for (const CPortraitLayer& l : p.layers)
        if (l.file.size() >= tail.size() && l.file.compare(l.file.size() - tail.size(), tail.size(), tail) == 0)
            return &l;
    return nullptr;
}

// Each test gets a fresh fixture, so a test may change config before it calls plan() without
// affecting the others.
class PortraitPlanTest : public ::testing::Test {
protected:
    CPortraitConfig config = smallConfig();
    // The probe answers no for every path, so plans made through the fixture never find a slim
    // hair picture.
    CPortraitSlimCache slim{[](const std::string&) { return false; }};
    CPortraitPlan plan(const CPortraitSubject& s)
    {
        CPortraitPlan p;
        portraitLayerPlan(config, s, slim, p);
        return p;
    }
};

TEST_F(PortraitPlanTest, SameSeedSameFaceAndTheGameDiceStayUntouched)
{
    // A known dice state is set and read back before any plan is made. The 200 plans of the loop
    // below must leave it exactly as it was.
    randomSetSeed(4242);
    const uint32_t before = randomGetState();
    CPortraitSubject s;
    s.office = 2;
    for (uint32_t seed = 0; seed < 100; seed++) {
        s.seed = seed;
        // Even seeds are one sex and odd seeds the other, so both paths are checked for
        // repeatability.
        s.sex = static_cast<int32_t>(seed % 2);
        const CPortraitPlan a = plan(s), b = plan(s);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // length of the first.
        ASSERT_EQ(a.layers.size(), b.layers.size());
        for (size_t i = 0; i < a.layers.size(); i++) {
            EXPECT_EQ(a.layers[i].file, b.layers[i].file);
            EXPECT_EQ(a.layers[i].r, b.layers[i].r);
        }
    }
    EXPECT_EQ(before, randomGetState());
    // Different seeds give different faces (not all the same).
    std::set<std::string> faces;
    // The loop above ended with seed 99 and so left sex at 1: these fifty faces are all women's.
    // The key joins every layer's file and red tint, and more than 40 of the 50 keys must differ,
    // which leaves room for a few chance repeats.
    for (uint32_t seed = 0; seed < 50; seed++) {
        s.seed = seed * 977;
        std::string key;
        for (const CPortraitLayer& l : plan(s).layers) key += l.file + std::to_string(l.r) + "|";
        faces.insert(key);
    }
    EXPECT_GT(faces.size(), 40u);
}

TEST_F(PortraitPlanTest, LayerOrderOfAWomanAndAMan)
{
    CPortraitSubject s;
    s.office = 2;
    s.sex = 1;
    s.seed = 77;
    const CPortraitPlan w = plan(s);
    // Guards the fixed indices 0 to 7 used below.
    ASSERT_GE(w.layers.size(), 10u);
    EXPECT_NE(w.layers[0].file.find("data/images/portrait/f/face/hair"), std::string::npos);
    EXPECT_NE(w.layers[0].file.find("back.png"), std::string::npos);
    EXPECT_NE(w.layers[1].file.find("/face/neck1.png"), std::string::npos);  // no neck count: always 1
    EXPECT_NE(w.layers[2].file.find("/face/base"), std::string::npos);
    EXPECT_NE(w.layers[3].file.find("/face/ears"), std::string::npos);
    EXPECT_NE(w.layers[4].file.find("/face/mouth"), std::string::npos);
    EXPECT_NE(w.layers[5].file.find("/face/eyes"), std::string::npos);
    EXPECT_NE(w.layers[6].file.find("/face/eyecolor"), std::string::npos);
    EXPECT_NE(w.layers[7].file.find("/uniforms/uniform_civil"), std::string::npos);
    EXPECT_EQ(0, w.facialHair);  // women never get facial hair
    // The eye colour and the skin tints come from their palettes.
    EXPECT_EQ(70, w.layers[6].r);
    EXPECT_TRUE(w.layers[1].r == 250 || w.layers[1].r == 120);
    s.sex = 0;
    const CPortraitPlan m = plan(s);
    // A man's plan has no back hair in front of the neck, so the neck moves from index 1 to index
    // 0.
    EXPECT_NE(m.layers[0].file.find("data/images/portrait/m/face/neck1.png"), std::string::npos);
}

TEST_F(PortraitPlanTest, ZeroCountsRollOne)
{
    // The two zero counts act differently: a base count of 0 still names picture 1, while an
    // extras count of 0 turns the extras off.
    config.base = 0;
    config.extras = 0;
    CPortraitSubject s;
    s.office = 2;
    for (uint32_t seed = 0; seed < 30; seed++) {
        s.seed = seed;
        const CPortraitPlan p = plan(s);
        EXPECT_TRUE(hasFile(p, "/face/base1.png"));
        EXPECT_FALSE(p.extras);  // no extras without pictures
    }
}

TEST_F(PortraitPlanTest, OldPeopleUseTheOldPicturesAndPalette)
{
    CPortraitSubject s;
    s.office = 2;
    s.ageClass = 2;
    int beards = 0;
    for (uint32_t seed = 0; seed < 200; seed++) {
        s.seed = seed;
        const CPortraitPlan p = plan(s);
        EXPECT_TRUE(hasFile(p, "/face/baseOld1.png") || hasFile(p, "/face/baseOld2.png"));
        // A bald head has no hair layer to look at, so only the others are checked for the old
        // style and its palette.
        if (!p.bald) {
            const CPortraitLayer* h = nullptr;
            for (const CPortraitLayer& l : p.layers)
                if (l.file.find("/face/hairOld") != std::string::npos) h = &l;
            ASSERT_NE(nullptr, h);
            EXPECT_EQ(200, h->r);  // the old-hair palette
        }
        if (p.facialHair == 2) {
            beards++;
            EXPECT_TRUE(hasFile(p, "/face/beardOld1.png") || hasFile(p, "/face/beardOld2.png"));
        }
    }
    // The beard check sits inside a condition; without this count the test would pass even if no
    // seed ever gave a beard.
    EXPECT_GT(beards, 0);
}

TEST_F(PortraitPlanTest, BaldMenKeepTheirBeardChanceHigher)
{
    CPortraitSubject s;
    s.office = 2;
    int bald = 0, baldHairy = 0, other = 0, otherHairy = 0;
    for (uint32_t seed = 0; seed < 4000; seed++) {
        s.seed = seed * 7919u;
        const CPortraitPlan p = plan(s);
        if (p.bald) {
            bald++;
            baldHairy += p.facialHair != 0;
            EXPECT_FALSE(hasFile(p, "/face/hair1.png") || hasFile(p, "/face/hair2.png") ||
                         hasFile(p, "/face/hair3.png"));
        } else {
            other++;
            otherHairy += p.facialHair != 0;
        }
    }
    // 15 in 100 are bald; 67 of 100 of them and 45 of 100 of the others wear facial hair.
    EXPECT_NEAR(0.15, static_cast<double>(bald) / 4000, 0.03);
    EXPECT_NEAR(0.67, static_cast<double>(baldHairy) / bald, 0.08);
    EXPECT_NEAR(0.45, static_cast<double>(otherHairy) / other, 0.04);
}

TEST_F(PortraitPlanTest, UniformsRanksAndHatsOfTheMilitaryRows)
{
    // The uniform is searched anywhere in the path, so the fleet rows can leave the picture number
    // open; epaulets and badge must match the end of the path. Where a row's note gives a rank,
    // that rank decides and the subject's own is ignored: office 45 with rank 1 still wears the
    // gold epaulets of rank 14.
    struct Case {
        int32_t office, rank;
        const char* uniform;
        const char* epaulets;
        const char* badge;
        bool gold;
    };
    const Case cases[] = {
        {12, 12, "/military/uniform_fleet", "epaulets_gold_2.png", "hat_addon_star2-2.png", true},
        {13, 9, "/military/uniform_fleet", "epaulets_silver_3.png", "hat_addon_star1-2.png", false},
        {14, 2, "/military/uniform_fleet", "epaulets_bar_2.png", "hat_addon_circle.png", false},
        {45, 1, "/military/uniform_fleet", "epaulets_gold_4.png", "hat_addon_eagle.png", true},  // table rank 14
        {15, 13, "/military/uniform_army_4.png", "epaulets_gold_3.png", "hat_addon_star3-2.png", true},
        {42, 0, "/military/uniform_guard_3.png", "epaulets_silver_3.png", "hat_addon_star1-2.png", false},  // rank 9
        {48, 0, "/military/uniform_guard_3.png", "epaulets_bar_2.png", "hat_addon_circle.png", false},      // rank 2
        {24, 12, "/military/uniform_guard_2.png", "epaulets_bar_2.png", "hat_addon_circle.png", false},     // rank 1
        {47, 0, "/military/uniform_service_3.png", "epaulets_gold_3.png", "hat_addon_star3-2.png", true},   // rank 13
        {12, 99, "/military/uniform_fleet", "epaulets_gold_4.png", "hat_addon_circle.png",
         true},  // beyond the pictures
    };
    for (const Case& c : cases) {
        CPortraitSubject s;
        s.office = c.office;
        s.rank = c.rank;
        s.houseMember = true;  // a house member keeps the military uniform
        for (uint32_t seed = 0; seed < 20; seed++) {
            s.seed = seed;
            const CPortraitPlan p = plan(s);
            // The empty tail only requires a plan with layers; the search after it does the real
            // uniform check.
            EXPECT_TRUE(hasFile(p, "") && std::any_of(p.layers.begin(), p.layers.end(),
                                                      [&](const CPortraitLayer& l) {
                                                          return l.file.find(c.uniform) != std::string::npos;
                                                      }))
                << c.office;
            EXPECT_TRUE(hasFile(p, c.epaulets)) << c.office;
            const CPortraitLayer* b = layerEnding(p, c.badge);
            ASSERT_NE(nullptr, b) << c.office << " " << c.rank;
            EXPECT_EQ(c.gold ? PORTRAIT_BADGE_COLORID : 0, b->colorId);
            // These offices have one fixed cap each, so the badge's dy can be compared with the
            // offsets in smallConfig.
            if (c.office == 42 || c.office == 48) {
                EXPECT_TRUE(hasFile(p, "hat_guard_1.png"));
                EXPECT_EQ(0, b->dy);  // hat_small
            }
            if (c.office == 47) {
                EXPECT_TRUE(hasFile(p, "hat_service_1.png"));
                EXPECT_EQ(-2, b->dy);  // hat_regular
            }
            const char* capOf = c.office == 24 ? "hat_guard_" : (c.office == 15 ? "hat_army_" : nullptr);
            if (capOf) {  // the row's own cap, or a helmet
                EXPECT_TRUE(std::any_of(p.layers.begin(), p.layers.end(), [capOf](const CPortraitLayer& l) {
                    return l.file.find(capOf) != std::string::npos || l.file.find("helmet_") != std::string::npos;
                }));
            }
        }
    }
}

TEST_F(PortraitPlanTest, ExtrasNeverCarryAHelmet)
{
    CPortraitSubject s;
    s.office = 12;
    s.rank = 11;
    int helmets = 0;
    for (uint32_t seed = 0; seed < 600; seed++) {
        s.seed = seed * 31u;
        const CPortraitPlan p = plan(s);
        // Searches for the common start of the helmet names, so any helmet variant counts.
        const bool helmet = std::any_of(p.layers.begin(), p.layers.end(), [](const CPortraitLayer& l) {
            return l.file.find("/helmet_") != std::string::npos;
        });
        helmets += helmet;
        if (p.extras) {
            EXPECT_FALSE(helmet);
        }
    }
    // The bound is 10 in 100 of all 600 plans, well under the 30 in 100, because plans with extras
    // count in the 600 but cannot add a helmet.
    EXPECT_GT(helmets, 60);  // about 30 in 100 of those without extras
}

TEST_F(PortraitPlanTest, NoblesCrownsAndTheRuler)
{
    CPortraitSubject s;
    s.office = 6;
    s.houseMember = true;
    s.houseScheme = 4;
    // Role 1 wears the noble uniform without a count's crown, role 2 a lord's or lady's crown by
    // sex, and role 3 a crown chosen by the house's rank.
    s.memberRole = 1;
    s.seed = 5;
    CPortraitPlan p = plan(s);
    EXPECT_TRUE(hasFile(p, "/uniforms/uniform_noble_4.png"));
    EXPECT_FALSE(hasFile(p, "crown_count.png"));
    s.memberRole = 2;
    EXPECT_TRUE(hasFile(plan(s), "crown_lord.png"));
    s.sex = 1;
    EXPECT_TRUE(hasFile(plan(s), "crown_lady.png"));
    s.memberRole = 3;
    // The empty first entry lets the rank index the array directly. The loop must start at 1,
    // since hasFile accepts an empty tail for any plan that has layers.
    const char* crowns[] = {"", "crown_baron.png", "crown_count.png", "crown_duke.png", "crown_emperor.png"};
    for (int32_t rank = 1; rank <= 4; rank++) {
        s.houseRank = rank;
        EXPECT_TRUE(hasFile(plan(s), crowns[rank])) << rank;
    }
    s.houseScheme = 99;  // a scheme without a picture wears the first
    EXPECT_TRUE(hasFile(plan(s), "/uniforms/uniform_noble_1.png"));
    // The ruler's crown comes from the office: no house field is set on this subject.
    CPortraitSubject ruler;
    ruler.office = 36;
    ruler.seed = 9;
    EXPECT_TRUE(hasFile(plan(ruler), "crown_emperor.png"));
}

TEST_F(PortraitPlanTest, MinisterWearsTheHatAndSlimHairWhereItExists)
{
    int asked = 0;
    // A separate cache whose probe counts its calls and knows one slim picture, style 2 of the
    // young. It is declared outside the seed loops because the counts below depend on its answers
    // being kept from plan to plan.
    CPortraitSlimCache cache([&asked](const std::string& f) {
        asked++;
        return f.find("/face/hair2slim.png") != std::string::npos;
    });
    CPortraitSubject s;
    s.office = 2;
    s.ministry = 3;
    s.ministryColor = {10, 20, 30};
    s.alive = false;  // a traitor or the dead keep the hat: the hat does not depend on loyalty
    bool sawSlim = false, sawNormal = false;
    for (uint32_t seed = 0; seed < 200; seed++) {
        s.seed = seed;
        CPortraitPlan p;
        portraitLayerPlan(config, s, cache, p);
        const CPortraitLayer* hat = layerEnding(p, "hat_minister_bw.png");
        ASSERT_NE(nullptr, hat);
        EXPECT_EQ(10, hat->r);
        EXPECT_TRUE(hasFile(p, "hat_minister_gold.png"));
        // The picture for the dead must be the last layer, after the hat, with its own alpha.
        EXPECT_EQ("data/images/portrait/dead.png", p.layers.back().file);
        EXPECT_EQ(PORTRAIT_DEAD_ALPHA, p.layers.back().alpha);
        sawSlim |= hasFile(p, "/face/hair2slim.png");
        sawNormal |= hasFile(p, "/face/hair1.png") || hasFile(p, "/face/hair3.png");
        EXPECT_FALSE(hasFile(p, "/face/hair2.png") && !p.bald);  // style 2 always slim
    }
    EXPECT_TRUE(sawSlim);
    EXPECT_TRUE(sawNormal);
    // Each (sex, age, style) is checked once; here men of one age and three styles.
    EXPECT_EQ(3, asked);
    EXPECT_EQ(3, cache.checks());
    // The young and the old of one style are different files and are asked apart.
    s.ageClass = 2;
    for (uint32_t seed = 0; seed < 50; seed++) {
        s.seed = seed;
        CPortraitPlan p;
        portraitLayerPlan(config, s, cache, p);
    }
    // The old have two hair styles in smallConfig, so 3 + 2 = 5. If the cache did not keep the
    // ages apart, the count would stay at 3.
    EXPECT_EQ(5, asked);  // two old styles more
}

TEST(PortraitSlimCacheTest, StylesOutsideTheCacheFallBack)
{
    logResetRun();
    // The probe always says yes, so each false below comes from the range check on the style.
    // Style 63 is the last one accepted, and the rejected styles 64 and -1 do not count as checks.
    CPortraitSlimCache cache([](const std::string&) { return true; });
    EXPECT_FALSE(cache.slimExists(0, false, 64, "x"));
    EXPECT_FALSE(cache.slimExists(0, false, -1, "x"));
    EXPECT_TRUE(cache.slimExists(0, false, 63, "x"));
    EXPECT_EQ(1, cache.checks());
}

TEST(PortraitPaletteTest, WideStripsKeepSixtyThree)
{
    std::vector<uint8_t> rgb;
    // Makes 189 bytes, 0 to 188, which is 63 colours of three bytes. Each byte equals its
    // position, so colour 1 must be the bytes 3, 4 and 5.
    for (int i = 0; i < 63 * 3; i++) rgb.push_back(static_cast<uint8_t>(i));
    // A width of 70 would need 210 bytes; the result stops at the 63 colours the row holds.
    EXPECT_EQ(63u, portraitPaletteFromRow(rgb, 70, "too wide\n").size());
    const std::vector<CPortraitRgb> p = portraitPaletteFromRow(rgb, 3, "too wide\n");
    ASSERT_EQ(3u, p.size());
    EXPECT_EQ(3, p[1].r);
    EXPECT_EQ(5, p[1].b);
    EXPECT_TRUE(portraitPaletteFromRow(rgb, 0, "").empty());
}

/** The asset lists' entries (paths below data/). */
std::set<std::string> manifestEntries(const std::filesystem::path& dir)
{
    // Reads every entry of the folder as a list, skips blank lines and lines starting with #, and
    // adds data/ in front so that entries compare directly with the paths in a plan.
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') out.insert("data/" + line);
    }
    return out;
}

TEST(PortraitAssetsTest, EveryFileAPlanCanNameIsShipped)
{
    CTempFolders folders;  // the repository's data
    // The index is the sex, 0 for men and 1 for women, and the loops below pick the configuration
    // by it.
    const CPortraitConfig configs[2] = {portraitConfigLoad(0), portraitConfigLoad(1)};
    for (const CPortraitConfig& c : configs) {
        EXPECT_GT(c.base, 0);
        EXPECT_GT(c.hair, 0);
        EXPECT_FALSE(c.skinColors.empty());
        EXPECT_FALSE(c.eyeColors.empty());
    }
    EXPECT_EQ(0, configs[1].mustache);
    const char* src = std::getenv("VK_SOURCE_DIR");
    // Without the environment variable the root is found from this source file's path: three steps
    // up, through tests/model and tests.
    const std::filesystem::path root = src && src[0]
                                           ? std::filesystem::path(src)
                                           : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const std::set<std::string> shipped = manifestEntries(root / "tests" / "asset_manifest");
    // This probe looks at the real files, so slim hair is named only where the picture exists on
    // disk.
    CPortraitSlimCache slim([](const std::string& f) { return std::filesystem::exists(f); });
    std::set<std::string> named;
    CPortraitPlan p;
    for (int32_t office = 0; office <= 70; office++) {
        for (int32_t sex = 0; sex < 2; sex++) {
            for (int32_t age = 1; age <= 2; age++) {
                // Offices 0 to 2 try all 1000 seeds, the others every 37th, which is 28 seeds
                // each. That makes 12,000 plans for the first three offices and 7,616 for the
                // other 68.
                for (uint32_t seed = 0; seed < 1000; seed += (office < 3 ? 1 : 37)) {
                    CPortraitSubject s;
                    s.seed = seed * 33u + static_cast<uint32_t>(office);
                    s.sex = sex;
                    s.ageClass = age;
                    s.office = office;
                    // The remainders spread ranks 0 to 14, house fields, ministry and death over
                    // the seeds without more nested loops.
                    s.rank = static_cast<int32_t>(seed % 15);
                    s.houseMember = seed % 3 == 0;
                    s.memberRole = static_cast<int32_t>(seed % 4);
                    s.houseRank = static_cast<int32_t>(seed % 4) + 1;
                    s.houseScheme = static_cast<int32_t>(seed % 7) + 1;
                    s.ministry = seed % 5 == 0 ? 1 : 0;
                    s.alive = seed % 11 != 0;
                    portraitLayerPlan(configs[sex], s, slim, p);
                    for (const CPortraitLayer& l : p.layers) named.insert(l.file);
                }
            }
        }
    }
    // Makes sure the sweep reached many pictures; with an almost empty set the loop below would
    // pass without proving much.
    EXPECT_GT(named.size(), 250u);
    for (const std::string& f : named) EXPECT_TRUE(shipped.count(f)) << f << " is named by a plan but not listed";
}

}  // namespace
