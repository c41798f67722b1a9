// base_link_test.cpp: the game's base on its own. This executable links the whole base
// library with the engine core and nothing else, so a call from the base into a
// subsystem, the flow or a screen fails to link; the tests check that the base also
// works alone: records, the shared rules, a galaxy and the save stream.
#include <gtest/gtest.h>

#include <vector>

#include "game/model/galaxy.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"

namespace {

TEST(BaseLinkTest, RecordsAndRulesWorkWithoutTheLayersAbove)
{
    recordsResetAll();
    EXPECT_EQ(ownerCount, OWNER_SLOTS);
    EXPECT_EQ(owners[OWNER_EMPIRE].OSTATDefault[1], 30);
    EXPECT_EQ(owners[OWNER_EMPIRE].populationTermPercent, 100);

    // An Empire core world of type Terran: 7 base cities, doubled.
    PLANET_NUM = 3;
    lastPlanet = 2;
    planetRatingTableInit();
    planetReset(planets[1], 1);
    planets[1].systemKind = SYSTEMKIND_NORMAL;
    planets[1].type = PLANETTYPE_TERRAN;
    planets[1].owner = OWNER_EMPIRE;
    planets[1].coreWorld = 1;
    owners[OWNER_EMPIRE].civilized = 1;
    planetComputeRating(1);
    EXPECT_EQ(planets[1].maxCities, 14);
    recordsResetAll();
}

TEST(BaseLinkTest, SaveStreamRoundTripsAndRefusesShortData)
{
    CSaveWriter w;
    w.putInt(3);
    w.putZeros(6);
    CSaveReader r(w.bytes.data(), w.bytes.size());
    int32_t n = 0;
    ASSERT_TRUE(r.getCount(n, 2, 8, "the test records"));
    EXPECT_TRUE(r.skip(static_cast<size_t>(n) * 2, "the test records"));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(r.left(), 0u);
    CSaveReader shortRead(w.bytes.data(), 2);
    EXPECT_FALSE(shortRead.getInt(n, "the count"));
    EXPECT_EQ(shortRead.error, GAMELOAD_TRUNCATED);
}

TEST(BaseLinkTest, ReportsAreKeptWithoutTheFlow)
{
    reportsClear();
    reportAdd(REPORT_KIND_MISC, "Title", "Text %d", 1);
    EXPECT_EQ(reportPage.count, 1);
    reportsClear();
}

}  // namespace
