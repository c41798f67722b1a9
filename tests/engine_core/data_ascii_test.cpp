// data_ascii_test.cpp: every text file the game ships under data/ is plain ASCII (the
// engine draws one glyph per byte).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/core/temp_folders.h"

namespace {

namespace fs = std::filesystem;

/** Whether a file is text: a known text extension, or a .dat without control bytes. */
bool isTextFile(const fs::path& path, const std::string& bytes)
{
    const std::string ext = path.extension().string();
    for (const char* t : {".ini", ".txt", ".cfg", ".lua", ".csv", ".md", ".json"})
        if (ext == t) return true;
    if (ext != ".dat") return false;
    for (unsigned char c : bytes)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

TEST(DataFilesTest, TextFilesAreAscii)
{
    CTempFolders folders;  // links the repository's data/
    ASSERT_TRUE(folders.exists("data/defaultconfig.ini"));
    int checked = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(
             fs::canonical(folders.gameFolder() + "data"), fs::directory_options::follow_directory_symlink)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!isTextFile(e.path(), bytes)) continue;
        ++checked;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
                ADD_FAILURE() << e.path() << ": byte " << i << " is not ASCII";
                break;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
