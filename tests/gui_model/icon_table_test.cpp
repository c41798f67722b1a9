// icon_table_test.cpp: the icon table's files are the ones the generator ships.
#include "gui/model/icon_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {
/** The repository root. */
fs::path sourceDir()
{
    const char* dir = std::getenv("VK_SOURCE_DIR");
    if (dir && dir[0]) return fs::path(dir);
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}
}  // namespace

TEST(IconTable, EveryIconIsShippedAndSized)
{
    std::set<std::string> shipped;
    std::ifstream in(sourceDir() / "tests" / "asset_manifest" / "icons.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') shipped.insert("data/" + line);
    ASSERT_FALSE(shipped.empty());
    for (int32_t id = 1; id <= ICON_LAST; ++id) {
        const CIconInfo info = iconInfo(id);
        EXPECT_TRUE(shipped.count(info.file)) << id << " " << info.file;
    }
    EXPECT_TRUE(shipped.count(ICON_EMPTY_CREST));
    EXPECT_STREQ(iconInfo(0).file, "");
    EXPECT_STREQ(iconInfo(ICON_LAST + 1).file, "");
    EXPECT_EQ(iconInfo(20).width, 24);
    EXPECT_EQ(iconInfo(24).width, 18);
    EXPECT_EQ(iconInfo(47).tint, ICON_TINT_EMPIRE);
    EXPECT_EQ(iconInfo(48).tint, ICON_TINT_RED);
    EXPECT_FLOAT_EQ(iconInfo(10).brightness, 0.7f);
}
