// file_test.cpp: the file layer: slots, error cap, atomic writes, copying, listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A game folder (repository data linked) with the log in it. */
class FileTest : public CTempFoldersTest {
protected:
    /** Keeps the log in the game folder. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        logsInGameFolder = 1;
    }
    /** Stored messages containing a text. */
    static int countLines(const char* text)
    {
        return static_cast<int>(std::count_if(engineLog.stored.begin(), engineLog.stored.end(),
                                              [&](const CLogMessage& m) { return m.text.find(text) != std::string::npos; }));
    }
};

TEST_F(FileTest, ErrorCapLogs2047ErrorsThenOneNoticeThenNothing)
{
    for (int i = 0; i < 2050; ++i) EXPECT_FALSE(fOpenRead("missing.bin"));
    EXPECT_EQ(countLines("file open-read error"), 2047);
    EXPECT_EQ(countLines("Too many errors reported"), 1);
    EXPECT_EQ(fileSlot[0].errorCount, 2050);
    fEngineOnly_SetFilePointerId(1);
    EXPECT_FALSE(fOpenRead("missing.bin"));
    EXPECT_EQ(countLines("file open-read error"), 2048);  // the other slot still logs
    fEngineOnly_SetFilePointerId(0);
}

TEST_F(FileTest, SlotIdOutOfRangeIsRefused)
{
    fEngineOnly_SetFilePointerId(-1);
    fEngineOnly_SetFilePointerId(2);
    EXPECT_EQ(fGetFilePointerId(), 0);
    EXPECT_EQ(countLines("id out of range"), 2);
}

TEST_F(FileTest, CloseWithoutOpenAndReadAfterFailedOpen)
{
    EXPECT_FALSE(fClose());
    EXPECT_EQ(countLines("file close error (not opened)."), 1);
    EXPECT_FALSE(fOpenRead("missing.bin"));
    const size_t lines = engineLog.stored.size();
    char b[4];
    EXPECT_FALSE(fRead(b, 4));
    EXPECT_EQ(engineLog.stored.size(), lines);  // no new line for the read
}

TEST_F(FileTest, WriteThenReadBackAndShortReadFails)
{
    ASSERT_TRUE(fOpenWrite("a.bin"));
    EXPECT_TRUE(fWrite("abc", 3));
    EXPECT_TRUE(fWriteValue(0x0a2c, 2));
    EXPECT_TRUE(fClose());
    EXPECT_EQ(folders().readFile("a.bin"), std::string("abc,\n"));
    ASSERT_TRUE(fOpenRead("a.bin"));
    EXPECT_EQ(fGetSize(), 5);
    char b[8] = {};
    EXPECT_TRUE(fRead(b, 5));
    EXPECT_FALSE(fRead(b, 1));  // past the end: a failure, not a silent short read
    EXPECT_TRUE(fClose());
}

TEST_F(FileTest, WrittenFileReplacesTargetOnlyAtASuccessfulClose)
{
    folders().writeFile("save.bin", "old");
    ASSERT_TRUE(fOpenWrite("save.bin"));
    EXPECT_TRUE(fWrite("new data", 8));
    EXPECT_EQ(folders().readFile("save.bin"), "old");  // still the old file while writing
    EXPECT_TRUE(fClose());
    EXPECT_EQ(folders().readFile("save.bin"), "new data");
    EXPECT_FALSE(folders().exists("save.bin.tmp"));
    EXPECT_FALSE(fOpenWrite("no-such-folder/x.bin"));
    EXPECT_FALSE(fWrite("x", 1));
}

TEST_F(FileTest, AtomicWriteHelper)
{
    EXPECT_TRUE(fileWriteAtomic("cfg.ini", "a=1\n", 4));
    EXPECT_EQ(folders().readFile("cfg.ini"), "a=1\n");
    EXPECT_FALSE(fileWriteAtomic("no-such-folder/cfg.ini", "x", 1));
    EXPECT_TRUE(fileWriteAtomic("empty.ini", nullptr, 0));
    EXPECT_TRUE(folders().exists("empty.ini"));
    std::string back;
    EXPECT_TRUE(fileReadAll("cfg.ini", back));
    EXPECT_EQ(back, "a=1\n");
    EXPECT_FALSE(fileReadAll("missing", back));
}

TEST_F(FileTest, CopyIncludingAnEmptyFile)
{
    folders().writeFile("empty.txt", "");
    EXPECT_TRUE(fCopyFile("empty.txt", "copy.txt"));
    EXPECT_TRUE(folders().exists("copy.txt"));
    EXPECT_EQ(folders().readFile("copy.txt"), "");
    folders().writeFile("src.txt", "hello");
    EXPECT_TRUE(fCopyFile("src.txt", "dst.txt"));
    EXPECT_EQ(folders().readFile("dst.txt"), "hello");
    EXPECT_FALSE(fCopyFile("none.txt", "dst.txt"));
    EXPECT_EQ(countLines("failed (source directory not found)"), 1);
    EXPECT_EQ(folders().readFile("dst.txt"), "hello");
}

TEST_F(FileTest, FailedCopiesLogWhatWentWrong)
{
    folders().writeFile("empty.txt", "");
    folders().writeFile("src.txt", "hello");
    ASSERT_TRUE(fMakeDir("folder"));
    const struct {
        const char* source;
        const char* destination;
        const char* lines;  // the lines logged, in order
    } cases[] = {
        {"none.txt", "out.txt", "fCopyFile(none.txt,out.txt) failed (source directory not found).\n"},
        {"folder", "out.txt", "fCopyFile(folder,out.txt) failed (source directory not found).\n"},
        // An empty source logs only the line of the destination that could not be made.
        {"empty.txt", "no-such-folder/out.txt",
         "[CFile] [CreateFile] file open-write error no-such-folder/out.txt No such file or directory.\n"},
        {"src.txt", "no-such-folder/out.txt",
         "[CFile] [CreateFile] file open-write error no-such-folder/out.txt No such file or directory.\n"
         "fCopyFile(src.txt,no-such-folder/out.txt) failed (write).\n"},
    };
    for (const auto& c : cases) {
        const size_t before = engineLog.stored.size();
        EXPECT_FALSE(fCopyFile(c.source, c.destination)) << c.source;
        std::string lines;
        for (size_t i = before; i < engineLog.stored.size(); ++i) {
            EXPECT_EQ(engineLog.stored[i].level, LOG_ERROR);
            lines += engineLog.stored[i].text;
        }
        EXPECT_EQ(lines, c.lines) << c.source;
    }
    EXPECT_FALSE(folders().exists("out.txt"));
    EXPECT_EQ(fileSlot[0].errorCount + fileSlot[1].errorCount, 0);  // copies count against no slot
}

TEST_F(FileTest, FoldersExistenceAndRemoval)
{
    EXPECT_TRUE(fMakeDir("sub"));
    EXPECT_TRUE(fExists("sub"));
    EXPECT_TRUE(fAccess("sub"));
    EXPECT_FALSE(fMakeDir("sub"));
    EXPECT_EQ(countLines("fMakeDir(sub) failed."), 1);
    fRemove("sub");
    EXPECT_FALSE(fExists("sub"));
    fRemove("sub");  // missing: no error
    EXPECT_FALSE(fExists(""));
}

TEST_F(FileTest, ListingGivesDotEntriesAndFiles)
{
    ASSERT_TRUE(fMakeDir("list"));
    folders().writeFile("list/one", "1");
    folders().writeFile("list/two", "2");
    fListDirectory("list");
    std::vector<std::string> names = fDirectoryList;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "one", "two"}));
    fListDirectory("no-such-folder");
    EXPECT_TRUE(fDirectoryList.empty());
}

}  // namespace
