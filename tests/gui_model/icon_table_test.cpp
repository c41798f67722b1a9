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
    // The variable takes priority when the sources are not where they were compiled. An empty
    // value counts as unset.
    const char* dir = std::getenv("VK_SOURCE_DIR");
    if (dir && dir[0]) return fs::path(dir);
    // Three steps up from this source: the file name, gui_model and tests are removed in turn. If
    // the compiler was given a relative path, the result is relative too and depends on the
    // working directory.
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}
}  // namespace

TEST(IconTable, EveryIconIsShippedAndSized)
{
    std::set<std::string> shipped;
    std::ifstream in(sourceDir() / "tests" / "asset_manifest" / "icons.txt");
    std::string line;
    // Blank lines and lines starting with # are skipped. The manifest's paths start below data/,
    // so the prefix is added to match the icon table: images/icon/money.png becomes
    // data/images/icon/money.png.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') shipped.insert("data/" + line);
    // A manifest that can't be opened gives no lines and so an empty set. Stopping here reports
    // that once instead of as a failure for each icon.
    ASSERT_FALSE(shipped.empty());
    // Ids run from 1 to ICON_LAST without gaps, so an id added to the range needs a file listed in
    // the manifest.
    for (int32_t id = 1; id <= ICON_LAST; ++id) {
        const CIconInfo info = iconInfo(id);
        // The lookup builds a std::string from info.file, so the table must not hold a null file
        // for an id in the range.
        EXPECT_TRUE(shipped.count(info.file)) << id << " " << info.file;
    }
    EXPECT_TRUE(shipped.count(ICON_EMPTY_CREST));
    // An id just outside either end gives an empty file name. It has to be an empty string and not
    // null, because EXPECT_STREQ treats the two as different.
    EXPECT_STREQ(iconInfo(0).file, "");
    EXPECT_STREQ(iconInfo(ICON_LAST + 1).file, "");
    // Sample rows for the fields other than the file, which the loop above does not look at.
    EXPECT_EQ(iconInfo(20).width, 24);
    EXPECT_EQ(iconInfo(24).width, 18);
    EXPECT_EQ(iconInfo(47).tint, ICON_TINT_EMPIRE);
    EXPECT_EQ(iconInfo(48).tint, ICON_TINT_RED);
    EXPECT_FLOAT_EQ(iconInfo(10).brightness, 0.7f);
}

TEST(IconTable, EveryNamedIdDrawsTheFileItsNameSays)
{
    // Ties each constant to its picture, so a shifted id shows up even though every file still
    // exists. Some names differ from their file, such as ICON_HONORARY_TITLES with edictpts.png,
    // so the pairs have to be written out.
    const struct {
        int32_t id;
        const char* file;
    } NAMED[] = {
        {ICON_MONEY, "icon/money.png"},
        {ICON_NOBLE_MONEY, "icon/noblemoney.png"},
        {ICON_FOOD_OUTLINE, "icon/food-outline.png"},
        {ICON_FOOD, "icon/food.png"},
        {ICON_FOOD_PROCESSED, "icon/foodprocessed.png"},
        {ICON_MINERALS_OUTLINE, "icon/minerals-outline.png"},
        {ICON_MINERALS, "icon/minerals.png"},
        {ICON_MINERALS_REFINED, "icon/mineralsrefined.png"},
        {ICON_MANUFACTURING, "icon/manufacturing.png"},
        {ICON_MANUFACTURING_MAX, "icon/manufacturingmax.png"},
        {ICON_INFRASTRUCTURE, "icon/infrastructure.png"},
        {ICON_CITY, "icon/city.png"},
        {ICON_ECONOMY_POINTS, "icon/economy_points.png"},
        {ICON_FOCUS_POINTS, "icon/economy_points_hex.png"},
        {ICON_ADMIN_POINTS, "icon/admpts.png"},
        {ICON_LEGISLATION_POINTS, "icon/legislationpts.png"},
        {ICON_HONORARY_TITLES, "icon/edictpts.png"},
        {ICON_DIPLOMATIC_POINTS, "icon/diplomaticpts.png"},
        {ICON_CENTRALIZATION, "icon/centralization.png"},
        {ICON_STABILITY, "icon/stability.png"},
        {ICON_FAVORS, "icon/favors.png"},
        {ICON_SECRETS, "icon/secrets.png"},
        {ICON_GRUDGES, "icon/grudges.png"},
        {ICON_FED_SHARES, "icon/shares.png"},
        {ICON_ESTATE, "icon/estate.png"},
        {ICON_VOTE_FOR, "icon/votefor.png"},
        {ICON_VOTE_AGAINST, "icon/voteagainst.png"},
        {ICON_VOTE_CHANCE_REGULAR, "icon/votechanceregular.png"},
        {ICON_VOTE_CHANCE_AMENDMENT, "icon/votechancespecial.png"},
        {ICON_TICK, "icon/tick-yes.png"},
        {ICON_RESEARCH_POINTS, "icon/respts.png"},
        {ICON_POPULATION, "icon/pop.png"},
        {ICON_POP_CITIZENS, "icon/popcitizens.png"},
        {ICON_POP_RESIDENTS, "icon/popresidents.png"},
        {ICON_POP_ROBOTS, "icon/poprobot.png"},
        {ICON_REBELS, "icon/rebels.png"},
        {ICON_SPEC_OPS, "icon/specops.png"},
        {ICON_HAPPINESS, "icon/happy.png"},
        {ICON_NEUTRAL, "icon/neutral.png"},
        {ICON_UNHAPPY, "icon/unhappy.png"},
        {ICON_CREW, "icon/crew.png"},
        {ICON_CREW_SKILL, "icon/crewskill.png"},
        {ICON_TONNAGE, "icon/tonnage.png"},
        {ICON_SPACE_FORCES, "interface/military/spaceforces.png"},
        {ICON_SPACE_FORCES_RED, "interface/military/spaceforces.png"},
        {ICON_ARMY_POWER, "icon/armypower.png"},
        {ICON_COMPETENCE, "icon/competence.png"},
        {ICON_LOYALTY, "icon/loyalty.png"},
        {ICON_CHARISMA, "icon/charisma.png"},
        {ICON_CORRUPTION, "icon/corruption.png"},
        {ICON_BUREAUCRACY, "icon/bureaucracy.png"},
    };
    // The table leaves out the common data/images/ prefix, which is added here. Both sides are
    // strings, so the text is compared and not the pointers.
    for (const auto& n : NAMED)
        EXPECT_EQ(std::string(iconInfo(n.id).file), std::string("data/images/") + n.file) << n.id;
    // These two ids share one picture, so the file check above can't tell them apart; only the
    // tint does.
    EXPECT_EQ(iconInfo(ICON_SPACE_FORCES).tint, ICON_TINT_EMPIRE);
    EXPECT_EQ(iconInfo(ICON_SPACE_FORCES_RED).tint, ICON_TINT_RED);
}
