// color_test.cpp: palette, named colours, variables and the text cache.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/textcache.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Ids handed to the fixed table, in order. */
std::vector<int32_t> g_tableCalls;

/** Stands for the interface kit's fixed table: defines ids 1..34 as (id, id*2, id*3). */
void fixedTable(int32_t id)
{
    g_tableCalls.push_back(id);
    if (id >= 1 && id <= 34) colorDefine(id, id, id * 2, id * 3);
}

/** A game folder of its own with one named colour and one variable. */
class ColorTest : public CTempFoldersTest {
protected:
    /** No repository data: the tests write their own colour and variable files. */
    bool linkData() const override { return false; }
    /** Writes the files and installs the test's fixed table. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        logsInGameFolder = 1;
        folders().writeFile("data/color.ini", "[Sky]\nr = 10\ng = 20\nb = 300\n");
        folders().writeFile("data/variable.ini", "[speed]\nv = 7\n");
        colorSetFallbackSelector(fixedTable);
        g_tableCalls.clear();
    }
    /** Removes the fixed table. */
    void TearDown() override
    {
        colorSetFallbackSelector(nullptr);
        CTempFoldersTest::TearDown();
    }
};

TEST_F(ColorTest, SelectingAnUndefinedIdDefinesItThroughTheFixedTable)
{
    EXPECT_EQ(colorCurrentR(), 0);  // nothing selected
    colorSelectById(5);
    EXPECT_EQ(colorCurrentR(), 5);
    EXPECT_EQ(colorCurrentG(), 10);
    EXPECT_EQ(colorCurrentB(), 15);
    colorDefine(40, 1, 2, 3);
    colorSelectById(5);  // defined now: selected without the table
    EXPECT_EQ(colorCurrentB(), 15);
    colorResetPalette();
    EXPECT_EQ(colorCurrentR(), 0);
}

TEST_F(ColorTest, IdsBelowADefinedOneStayUndefined)
{
    colorSelectById(5);           // empty palette: 0..4 appear as undefined entries, 5 from the table
    colorSelectById(5);           // defined now: the table is not asked again
    colorSelectById(3);           // exists but undefined: the table is asked
    colorDefine(70000, 1, 1, 1);  // beyond the 16-bit ids: refused, selection kept
    EXPECT_EQ(g_tableCalls, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(colorCurrentR(), 3);
    EXPECT_EQ(colorCurrentB(), 9);
    colorSetFallbackSelector(nullptr);
    colorSelectById(40);  // nobody defines it: the selection stays
    EXPECT_EQ(colorCurrentR(), 3);
}

TEST_F(ColorTest, NamedColoursAreReadOnceAndMissingOnesAreBlackAndLoggedOnce)
{
    engineLog.stored.clear();
    colorSelectByName("sky");  // section names match in any case
    EXPECT_EQ(colorCurrentR(), 10);
    EXPECT_EQ(colorCurrentB(), 255);  // clamped to the channel range
    folders().writeFile("data/color.ini", "[Sky]\nr = 99\n");
    iniGetInt("other.ini", "a", "b");  // make the store forget the file
    colorSelectByName("sky");
    EXPECT_EQ(colorCurrentR(), 10);  // cached
    colorSelectByName("nothing");
    EXPECT_EQ(colorCurrentR() + colorCurrentG() + colorCurrentB(), 0);
    colorSelectByName("nothing");
    int32_t named = 0;
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find("\"nothing\" is not in data/color.ini") != std::string::npos) {
            named++;
            EXPECT_EQ(m.level, LOG_WARNING);
        }
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(colorNameDefined("Sky"));
    EXPECT_FALSE(colorNameDefined("nothing"));
}

TEST_F(ColorTest, VariablesAreCachedUntilCleared)
{
    EXPECT_EQ(variableGet("speed"), 7);
    EXPECT_EQ(variableGet("missing"), 0);
    folders().writeFile("data/variable.ini", "[speed]\nv = 7\n[missing]\nv = 4\n");
    iniGetInt("other.ini", "a", "b");
    EXPECT_EQ(variableGet("missing"), 0);
    variableClearCache();
    EXPECT_EQ(variableGet("missing"), 4);
}

TEST(TextCacheTest, SameTextIsStoredOnce)
{
    CSimpleGetTextCache cache;
    const char* a = cache.findText("Cancel");
    const char* b = cache.findText("Cancel");
    EXPECT_STREQ(a, "Cancel");
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.size(), 1);
    EXPECT_STREQ(cache.findText(""), "");
    EXPECT_STREQ(cache.findText(nullptr), "");
    EXPECT_EQ(cache.size(), 1);
    for (int i = 0; i < 200; ++i) cache.findText(std::to_string(i).c_str());
    EXPECT_STREQ(a, "Cancel");  // answers stay valid as the cache grows
}

TEST(TextCacheTest, TableLookupKeepsTheBlanks)
{
    std::map<std::string, std::string> table{{"cancel", "Abort"}};
    EXPECT_EQ(textCacheLookupTrimmed(table, "  Cancel "), "  Abort ");
    EXPECT_EQ(textCacheLookupTrimmed(table, "Other"), "Other");
    EXPECT_EQ(textCacheLookupTrimmed({}, "Cancel"), "Cancel");
}

}  // namespace
