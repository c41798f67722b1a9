// asset_manifest_test.cpp: every file the asset lists name is committed under data/.
//
// tests/asset_manifest/<family>.txt lists, one per line, the paths (relative to data/)
// that a generator family or helper ships; blank lines and lines starting with '#' are
// ignored. A missing or empty file, or a path that leaves data/, fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/** The repository root: VK_SOURCE_DIR (set by CTest), else found from this file's path. */
fs::path sourceDir()
{
    const char* dir = std::getenv("VK_SOURCE_DIR");
    if (dir && dir[0]) return fs::path(dir);
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

/** The entries of one list, without comments and blank lines (trailing blanks cut). */
std::vector<std::string> readList(const fs::path& list)
{
    std::vector<std::string> entries;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        entries.push_back(line);
    }
    return entries;
}

TEST(AssetManifestTest, EveryListedFileExistsUnderData)
{
    const fs::path manifests = sourceDir() / "tests" / "asset_manifest";
    ASSERT_TRUE(fs::is_directory(manifests)) << manifests;
    const fs::path data = fs::weakly_canonical(sourceDir() / "data");
    int lists = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(manifests)) {
        if (e.path().extension() != ".txt") continue;
        lists++;
        const std::vector<std::string> entries = readList(e.path());
        EXPECT_FALSE(entries.empty()) << e.path().filename() << " lists nothing";
        for (const std::string& rel : entries) {
            const fs::path p(rel);
            EXPECT_FALSE(p.is_absolute()) << e.path().filename() << ": " << rel;
            const fs::path full = fs::weakly_canonical(data / p);
            const std::string fullText = full.string();
            EXPECT_EQ(fullText.compare(0, data.string().size(), data.string()), 0)
                << e.path().filename() << ": " << rel << " leaves data/";
            std::error_code ec;
            EXPECT_TRUE(fs::is_regular_file(full, ec)) << e.path().filename() << ": missing data/" << rel;
            if (fs::is_regular_file(full, ec)) {
                EXPECT_GT(fs::file_size(full, ec), 0u) << e.path().filename() << ": empty data/" << rel;
            }
        }
    }
    EXPECT_GT(lists, 0);
}

}  // namespace
