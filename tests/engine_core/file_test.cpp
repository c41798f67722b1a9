// file_test.cpp: the file layer: slots, error cap, atomic and durable writes (killed and
// overlapping writers, a file-size limit), scratch writes without a sync, bounded reads of regular files only, the
// start-up clean-up of temporary files, copying, listing; files below a trusted folder
// reached without following a symbolic link.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "tests/support/core/child_process.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A game folder (repository data linked) with the log in it. */
class FileTest : public CTempFoldersTest {
protected:
    /** Keeps the log in the game folder. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        // No test of this class runs engineInit, so the place of the log is set by hand.
        logsInGameFolder = 1;
    }
    /** Stored messages containing a text. */
    static int countLines(const char* text)
    {
        // Counts messages, not occurrences: a message holding the text twice adds one.
        return static_cast<int>(
            std::count_if(engineLog.stored.begin(), engineLog.stored.end(),
                          [&](const CLogMessage& m) { return m.text.find(text) != std::string::npos; }));
    }
};

TEST_F(FileTest, ErrorCapLogs2047ErrorsThenOneNoticeThenNothing)
{
    // Of the 2050 failed opens, 2047 log their error and one notice follows; the remaining
    // failures are silent, yet the slot's counter goes on to 2050.
    for (int i = 0; i < 2050; ++i) EXPECT_FALSE(fOpenRead("missing.bin"));
    EXPECT_EQ(countLines("file open-read error"), 2047);
    EXPECT_EQ(countLines("Too many errors reported"), 1);
    EXPECT_EQ(fileSlot[0].errorCount, 2050);
    // The cap belongs to a slot. Slot 1 has no errors so far, so its first failure is logged and
    // brings the total to 2048.
    fEngineOnly_SetFilePointerId(1);
    EXPECT_FALSE(fOpenRead("missing.bin"));
    EXPECT_EQ(countLines("file open-read error"), 2048);  // the other slot still logs
    // The selected slot is shared engine state, so the test puts it back to slot 0.
    fEngineOnly_SetFilePointerId(0);
}

TEST_F(FileTest, SlotIdOutOfRangeIsRefused)
{
    // The ids -1 and 2 lie just outside the two valid slots 0 and 1. Each call logs one line and
    // leaves the current slot selected.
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
    // Taken after the failed open, whose own error line must not be counted against the read.
    const size_t lines = engineLog.stored.size();
    char b[4];
    EXPECT_FALSE(fRead(b, 4));
    EXPECT_EQ(engineLog.stored.size(), lines);  // no new line for the read
}

TEST_F(FileTest, WriteThenReadBackAndShortReadFails)
{
    ASSERT_TRUE(fOpenWrite("a.bin"));
    EXPECT_TRUE(fWrite("abc", 3));
    // The value is stored low byte first: 0x2c is the comma and 0x0a the line feed, so the file
    // ends in ",\n" and has 3 + 2 = 5 bytes.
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
    // Opening for writing must leave the target alone: the new bytes gather in a temporary file
    // that takes its place at fClose.
    ASSERT_TRUE(fOpenWrite("save.bin"));
    EXPECT_TRUE(fWrite("new data", 8));
    EXPECT_EQ(folders().readFile("save.bin"), "old");  // still the old file while writing
    EXPECT_TRUE(fClose());
    EXPECT_EQ(folders().readFile("save.bin"), "new data");
    EXPECT_TRUE(childFilesEndingWith(folders().gameFolder(), FILE_TEMP_SUFFIX).empty());
    EXPECT_FALSE(fOpenWrite("no-such-folder/x.bin"));
    // After the failed open the slot has no file, so the write must report failure.
    EXPECT_FALSE(fWrite("x", 1));
}

TEST_F(FileTest, AtomicWriteHelper)
{
    EXPECT_TRUE(fileWriteAtomic("cfg.ini", "a=1\n", 4));
    EXPECT_EQ(folders().readFile("cfg.ini"), "a=1\n");
    EXPECT_FALSE(fileWriteAtomic("no-such-folder/cfg.ini", "x", 1));
    // A null pointer is accepted together with size 0 and still makes the file.
    EXPECT_TRUE(fileWriteAtomic("empty.ini", nullptr, 0));
    EXPECT_TRUE(folders().exists("empty.ini"));
    std::string back;
    EXPECT_TRUE(fileReadAll("cfg.ini", back));
    EXPECT_EQ(back, "a=1\n");
    EXPECT_FALSE(fileReadAll("missing", back));
}

TEST_F(FileTest, ScratchWriteReplacesWholeWithoutASyncAndKeepsTheTargetOnFailure)
{
    // A kept file costs a sync of the file and one of its folder; a scratch file none.
    const struct {
        // Both writers share this signature, so the same steps can run on each and differ in the
        // expected syncs alone.
        bool (*write)(const char*, const void*, size_t);
        int64_t syncs;
    } cases[] = {{fileWriteAtomic, 2}, {fileWriteScratch, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.syncs);
        folders().writeFile("DT.in.txt", "old");
        // The sync counter is a running total, so the cost of one write is the difference before
        // and after it.
        const int64_t before = fileSyncCount();
        EXPECT_TRUE(c.write("DT.in.txt", "1,2\n3,4\n", 8));
        EXPECT_EQ(fileSyncCount() - before, c.syncs);
        EXPECT_EQ(folders().readFile("DT.in.txt"), "1,2\n3,4\n");
        EXPECT_TRUE(childFilesEndingWith(folders().gameFolder(), FILE_TEMP_SUFFIX).empty());
    }
    // A failure may be logged under either text, so the two counts are added; the two failing
    // calls below must raise the sum by exactly 2.
    const int errors = countLines("file write error") + countLines("file open-write error");
    EXPECT_FALSE(fileWriteScratch("no-such-folder/DT.in.txt", "x", 1));
    EXPECT_FALSE(fileWriteScratch("", "x", 1));
    EXPECT_EQ(countLines("file write error") + countLines("file open-write error"), errors + 2);
    EXPECT_STRNE(fileLastWriteError(), "");
    // The failed writes must not have touched the file that the loop left behind.
    EXPECT_EQ(folders().readFile("DT.in.txt"), "1,2\n3,4\n");
}

TEST_F(FileTest, CopyIncludingAnEmptyFile)
{
    folders().writeFile("empty.txt", "");
    // Copying zero bytes is a success and must still create the destination.
    EXPECT_TRUE(fCopyFile("empty.txt", "copy.txt"));
    EXPECT_TRUE(folders().exists("copy.txt"));
    EXPECT_EQ(folders().readFile("copy.txt"), "");
    folders().writeFile("src.txt", "hello");
    EXPECT_TRUE(fCopyFile("src.txt", "dst.txt"));
    EXPECT_EQ(folders().readFile("dst.txt"), "hello");
    // The missing source is found before the destination is opened, so dst.txt keeps the "hello"
    // of the earlier copy.
    EXPECT_FALSE(fCopyFile("none.txt", "dst.txt"));
    EXPECT_EQ(countLines("failed (source directory not found)"), 1);
    EXPECT_EQ(folders().readFile("dst.txt"), "hello");
}

TEST_F(FileTest, FailedCopiesLogWhatWentWrong)
{
    folders().writeFile("empty.txt", "");
    folders().writeFile("src.txt", "hello");
    ASSERT_TRUE(fMakeDir("folder"));
    // A folder as source gives the same message as a missing file. With a source that has content,
    // a bad destination logs two lines: the open error, then the failed copy.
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
        // Marks where the messages of this copy begin, so that lines of earlier rows stay out of
        // the comparison.
        const size_t before = engineLog.stored.size();
        EXPECT_FALSE(fCopyFile(c.source, c.destination)) << c.source;
        std::string lines;
        for (size_t i = before; i < engineLog.stored.size(); ++i) {
            EXPECT_EQ(engineLog.stored[i].level, LOG_ERROR);
            lines += engineLog.stored[i].text;
        }
        EXPECT_EQ(lines, c.lines) << c.source;
    }
    // The rows naming out.txt have a bad source, so the destination must not have been created.
    EXPECT_FALSE(folders().exists("out.txt"));
    EXPECT_EQ(fileSlot[0].errorCount + fileSlot[1].errorCount, 0);  // copies count against no slot
}

TEST_F(FileTest, FoldersExistenceAndRemoval)
{
    EXPECT_TRUE(fMakeDir("sub"));
    EXPECT_TRUE(fExists("sub"));
    EXPECT_TRUE(fAccess("sub"));
    // Making a folder that exists already is a failure and is logged, unlike removing a missing
    // one further down.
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
    // A directory listing comes in no fixed order, so it is sorted before it is compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "one", "two"}));
    fListDirectory("no-such-folder");
    // A failed listing has to clear the names of the previous one; otherwise a caller would take
    // them for the contents of the missing folder.
    EXPECT_TRUE(fDirectoryList.empty());
}

TEST_F(FileTest, OnlyRegularFilesAreReadAndSizesAreBounded)
{
    ASSERT_TRUE(fMakeDir("folder.ini"));
    // An ordinary open for reading waits on a pipe until a writer appears, so a reader that opened
    // it that way would hang the test here.
    ASSERT_EQ(mkfifo("pipe.ini", 0600), 0);
    folders().writeFile("big.bin", "0123456789");
    // Starts with text in it, so the first refused read shows that the output is cleared on
    // failure.
    std::string out = "stale";
    // Table: path, the bounded reader's result, whether fileReadAll logs the refusal.
    const struct {
        const char* path;
        int32_t result;
        const char* logged;
    } cases[] = {
        {"folder.ini", FILEREAD_NOT_REGULAR, "[CFile] file read refused folder.ini: not a regular file.\n"},
        {"pipe.ini", FILEREAD_NOT_REGULAR, "[CFile] file read refused pipe.ini: not a regular file.\n"},
        {"/dev/zero", FILEREAD_NOT_REGULAR, "[CFile] file read refused /dev/zero: not a regular file.\n"},
        {"missing.ini", FILEREAD_MISSING, nullptr},
        {"missing-folder/x.ini", FILEREAD_MISSING, nullptr},
        {"", FILEREAD_MISSING, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileReadBounded(c.path, out, 100), c.result) << c.path;
        EXPECT_TRUE(out.empty()) << c.path;
        // Taken after the bounded read, so the count covers the messages of fileReadAll alone.
        // That call logs a refusal but stays silent about a missing file.
        const size_t before = engineLog.stored.size();
        EXPECT_FALSE(fileReadAll(c.path, out)) << c.path;
        if (c.logged == nullptr) {
            EXPECT_EQ(engineLog.stored.size(), before) << c.path;
        } else {
            // An ASSERT, since back() below is meaningful only if exactly one message was added.
            ASSERT_EQ(engineLog.stored.size(), before + 1) << c.path;
            EXPECT_EQ(engineLog.stored.back().text, c.logged);
        }
    }
    // The limit is inclusive: the 10 bytes of big.bin are too many for a limit of 9 and fit a
    // limit of 10.
    EXPECT_EQ(fileReadBounded("big.bin", out, 9), FILEREAD_TOO_LARGE);
    EXPECT_EQ(fileReadBounded("big.bin", out, 10), FILEREAD_OK);
    EXPECT_EQ(out, "0123456789");
    EXPECT_STREQ(fileReadResultText(FILEREAD_NOT_REGULAR), "not a regular file");
    EXPECT_STREQ(fileReadResultText(FILEREAD_MISSING), "file not found");
    // A sparse file over the cap is refused before anything is read.
    ASSERT_EQ(truncate("big.bin", static_cast<off_t>(FILE_READ_MAX) + 1), 0);
    EXPECT_FALSE(fileReadAll("big.bin", out));
    EXPECT_EQ(countLines("file read refused big.bin: larger than 67108864 bytes."), 1);
    // The slot reader refuses folders and pipes too (and never waits on the pipe).
    EXPECT_FALSE(fOpenRead("folder.ini"));
    EXPECT_FALSE(fOpenRead("pipe.ini"));
    EXPECT_EQ(countLines("file open-read error folder.ini not a regular file."), 1);
    EXPECT_EQ(countLines("file open-read error pipe.ini not a regular file."), 1);
}

TEST_F(FileTest, FilesBelowAFolderNeverFollowALinkBelowIt)
{
    // This folder lies under root() and apart from box/. Nothing that goes through box/ may read
    // or change it.
    const std::string outside = folders().root() + "outside/";
    folders().writeFile(outside + "secret.txt", "secret");
    folders().writeFile("box/sub/a.txt", "A");
    ASSERT_EQ(symlink(outside.c_str(), "box/out"), 0);
    ASSERT_EQ(symlink((outside + "secret.txt").c_str(), "box/secret.txt"), 0);
    // The target does not exist, so a writer that followed this link would create none.txt
    // outside; the end of the test looks for that file.
    ASSERT_EQ(symlink((outside + "none.txt").c_str(), "box/dangling"), 0);
    ASSERT_EQ(symlink("box", "boxlink"), 0);  // the trusted folder itself may be a link
    ASSERT_EQ(mkfifo("box/pipe", 0600), 0);
    std::string out = "stale";
    // Links are refused both as the last part of a path and as a folder on the way. "." parts and
    // doubled slashes are accepted, while "..", a leading slash and an empty path are bad paths.
    const struct {
        const char* relative;
        int32_t result;
    } reads[] = {
        {"sub/a.txt", FILEBELOW_OK},
        {"./sub//a.txt", FILEBELOW_OK},
        {"secret.txt", FILEBELOW_LINK},
        {"out/secret.txt", FILEBELOW_LINK},
        {"dangling", FILEBELOW_LINK},
        {"pipe", FILEBELOW_NOT_REGULAR},
        {"sub", FILEBELOW_NOT_REGULAR},
        {"none.txt", FILEBELOW_MISSING},
        {"none/x.txt", FILEBELOW_MISSING},
        {"sub/a.txt/x", FILEBELOW_NOT_FOLDER},
        {"../outside/secret.txt", FILEBELOW_BAD_PATH},
        {"/etc/passwd", FILEBELOW_BAD_PATH},
        {"", FILEBELOW_BAD_PATH},
    };
    for (const auto& c : reads) {
        EXPECT_EQ(fileReadBelow("box", c.relative, out, 100), c.result) << c.relative;
        // The one readable file holds "A"; with every other result the output has to be empty.
        EXPECT_EQ(out, c.result == FILEBELOW_OK ? "A" : "") << c.relative;
    }
    // The trusted folder may be given with a trailing slash and may itself be a link; the ban
    // covers what lies below it.
    EXPECT_EQ(fileReadBelow("boxlink/", "sub/a.txt", out, 100), FILEBELOW_OK);
    EXPECT_EQ(fileReadBelow("box", "sub/a.txt", out, 0), FILEBELOW_TOO_LARGE);

    // sub/b.txt stands twice on purpose: the first write creates the file and the second replaces
    // it.
    const struct {
        const char* relative;
        int32_t result;
    } writes[] = {
        {"sub/b.txt", FILEBELOW_OK},     {"sub/b.txt", FILEBELOW_OK},       {"secret.txt", FILEBELOW_LINK},
        {"out/new.txt", FILEBELOW_LINK}, {"dangling", FILEBELOW_LINK},      {"sub", FILEBELOW_NOT_REGULAR},
        {"pipe", FILEBELOW_NOT_REGULAR}, {"none/x.txt", FILEBELOW_MISSING}, {"../x.txt", FILEBELOW_BAD_PATH},
    };
    for (const auto& c : writes) EXPECT_EQ(fileWriteBelow("box", c.relative, "B", 1), c.result) << c.relative;
    EXPECT_EQ(folders().readFile("box/sub/b.txt"), "B");
    // Both folders are checked because the temporary file of a write could be left beside its
    // target in either of them.
    EXPECT_TRUE(childFilesEndingWith(folders().gameFolder() + "box", FILE_TEMP_SUFFIX).empty());
    EXPECT_TRUE(childFilesEndingWith(folders().gameFolder() + "box/sub", FILE_TEMP_SUFFIX).empty());

    // The order matters: "made/" finds the folder made by the row before it. The name of 300
    // letters is longer than Linux allows for one path part, so the system call itself fails.
    const struct {
        std::string relative;
        int32_t result;
    } folderCases[] = {
        {"made", FILEBELOW_OK},
        {"made/", FILEBELOW_EXISTS},
        {"out", FILEBELOW_LINK},
        {"out/viadir", FILEBELOW_LINK},
        {"sub/a.txt", FILEBELOW_NOT_FOLDER},
        {"none/x", FILEBELOW_MISSING},
        {std::string(300, 'd'), FILEBELOW_FAILED},
    };
    for (const auto& c : folderCases)
        EXPECT_EQ(fileMakeDirBelow("box", c.relative.c_str()), c.result) << c.relative.substr(0, 20);
    // The text for FILEBELOW_FAILED is that of the last system error, here from the 300-letter
    // name, so this check has to follow the loop directly.
    EXPECT_STREQ(fileBelowResultText(FILEBELOW_FAILED), "File name too long");
    EXPECT_STREQ(fileBelowResultText(FILEBELOW_LINK), "a symbolic link on the way");
    EXPECT_TRUE(folders().exists("box/made"));

    // Outside: unchanged, nothing new; the links are still links.
    EXPECT_EQ(folders().readFile(outside + "secret.txt"), "secret");
    // These are the names that following a link would have created: new.txt and viadir through
    // box/out, none.txt through box/dangling.
    for (const char* name : {"new.txt", "none.txt", "viadir"}) EXPECT_FALSE(folders().exists(outside + name)) << name;
    struct stat st;
    // lstat looks at the link itself, so a link that a write had replaced by a regular file would
    // be noticed.
    for (const char* link : {"box/out", "box/secret.txt", "box/dangling"})
        EXPECT_TRUE(lstat(link, &st) == 0 && S_ISLNK(st.st_mode)) << link;
    EXPECT_TRUE(engineLog.stored.empty());  // the callers log
}

TEST_F(FileTest, StaleTemporaryFilesAreRemovedUnlessAWriterHoldsThem)
{
    const std::string dir = folders().gameFolder();
    folders().writeFile("a.sav.abcdefgh.vk-tmp", "stale");
    folders().writeFile("b.ini.12345678.vk-tmp", "stale too");
    folders().writeFile("mine.tmp", "not ours");
    folders().writeFile("target.txt", "the target");
    // The link carries the temporary suffix but is no regular file; neither it nor its target may
    // be removed.
    ASSERT_EQ(symlink((dir + "target.txt").c_str(), (dir + "link.vk-tmp").c_str()), 0);
    // A writer in another process holds its lock on the file it writes.
    folders().writeFile("c.sav.zzzzzzzz.vk-tmp", "being written");
    // A flock lock belongs to the opened file, not to the process, so this second descriptor
    // conflicts with the clean-up just as another process would.
    const int held = open((dir + "c.sav.zzzzzzzz.vk-tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    // Two are removed, the a.sav and b.ini leftovers. The locked file and the link stay, and
    // mine.tmp lacks the suffix.
    EXPECT_EQ(fileRemoveStaleTemps(dir.c_str()), 2);
    EXPECT_EQ(childFilesEndingWith(dir, FILE_TEMP_SUFFIX),
              (std::vector<std::string>{"c.sav.zzzzzzzz.vk-tmp", "link.vk-tmp"}));
    EXPECT_TRUE(folders().exists("mine.tmp"));
    EXPECT_EQ(folders().readFile("target.txt"), "the target");  // links are never followed
    EXPECT_EQ(countLines("[CFile] Removed the stale temporary file"), 2);
    // Closing the descriptor drops the lock, so the next clean-up can take c.sav's file as well.
    close(held);
    EXPECT_EQ(fileRemoveStaleTemps(dir.c_str()), 1);  // released: stale now
    EXPECT_EQ(fileRemoveStaleTemps("no-such-folder"), 0);
}

TEST_F(FileTest, AWriteBeyondTheFileSizeLimitFailsWithoutKillingTheProcess)
{
    folders().writeFile("limit.bin", "old");
    // The limit is set in a child because it holds for a whole process and would hit the later
    // tests too. The exit codes 10 to 13 tell which step went wrong.
    const pid_t pid = childStart([] {
        rlimit limit{};
        // Reading the limit first keeps the hard limit as it is; only the soft one drops to 1000
        // bytes, below the 4000 written.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        const std::string big(4000, 'x');
        if (fileWriteAtomic("limit.bin", big.data(), big.size())) return 11;
        if (!fOpenWrite("limit.bin")) return 12;
        // The result is not checked here, because the error has to be reported by fClose in any
        // case.
        fWrite(big.data(), static_cast<int32_t>(big.size()));
        if (fClose()) return 13;
        return 0;
    });
    EXPECT_EQ(childWait(pid), 0);  // not ended by the file-size signal, and both writes failed
    EXPECT_EQ(folders().readFile("limit.bin"), "old");
    EXPECT_TRUE(childFilesEndingWith(folders().gameFolder(), FILE_TEMP_SUFFIX).empty());
}

/** Two contents of one file, of a size that takes a moment to write. */
std::string fileTestContent(char fill) { return std::string(1 << 20, fill) + "end"; }

TEST_F(FileTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewFile)
{
    const std::string dir = folders().gameFolder();
    // Each content is 1048576 equal letters followed by "end", so a mixture of the two or a cut
    // file equals neither.
    const std::string a = fileTestContent('a'), b = fileTestContent('b');
    // A whole file must be there first, so that a child killed before its first replacement leaves
    // the old content.
    ASSERT_TRUE(fileWriteAtomic("target.bin", a.data(), a.size()));
    // The fixed seed repeats the same delays in each run, though the point where a kill lands
    // still depends on scheduling.
    std::mt19937 random(12345);
    int32_t temps = 0;
    for (int32_t round = 0; round < 12; ++round) {
        // The child writes until it is killed. If a write fails it returns 1, and the check for
        // -SIGKILL below then fails.
        const pid_t pid = childStart([&] {
            for (int32_t i = 0;; ++i) {
                // Alternates the contents, beginning with b, so that the writes replace one
                // content by the other.
                const std::string& bytes = i % 2 ? a : b;
                if (!fileWriteAtomic("target.bin", bytes.data(), bytes.size())) return 1;
            }
        });
        // Waits 2000 to 31999 microseconds, which spreads the kills over different stages of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        EXPECT_EQ(childKill(pid), -SIGKILL);
        const std::string now = folders().readFile("target.bin");
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        // The next start removes what the killed writer left.
        temps += static_cast<int32_t>(childFilesEndingWith(dir, FILE_TEMP_SUFFIX).size());
        // The system releases a killed process's locks, so its temporary file counts as stale and
        // can be removed.
        fileRemoveStaleTemps(dir.c_str());
        EXPECT_TRUE(childFilesEndingWith(dir, FILE_TEMP_SUFFIX).empty());
    }
    // The number is recorded and not checked, because it depends on where the kills happened to
    // land.
    RecordProperty("temporary files left by killed writers", temps);
}

TEST_F(FileTest, TwoProcessesWritingOneFileNeverDamageIt)
{
    const std::string a = fileTestContent('a'), b = fileTestContent('b');
    // Stops at the first failed write and returns 1, which reaches the parent as the child's exit
    // code.
    const auto writer = [](const std::string& bytes) {
        for (int32_t i = 0; i < 15; ++i)
            if (!fileWriteAtomic("shared.bin", bytes.data(), bytes.size())) return 1;
        return 0;
    };
    // Both children replace the same file at once while the parent reads it below, so reads can
    // fall between and during replacements.
    const pid_t first = childStart([&] { return writer(a); });
    const pid_t second = childStart([&] { return writer(b); });
    for (int32_t i = 0; i < 40; ++i) {
        const std::string now = folders().readFile("shared.bin");
        // An empty result is allowed because no file is written before the children start; after
        // that, only one whole content or the other will do.
        EXPECT_TRUE(now.empty() || now == a || now == b) << now.size() << " bytes";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(childWait(first), 0);
    EXPECT_EQ(childWait(second), 0);
    // Which child finishes last is not fixed, so either content is right, but once both are done
    // an empty file is not.
    const std::string last = folders().readFile("shared.bin");
    EXPECT_TRUE(last == a || last == b);
    EXPECT_TRUE(childFilesEndingWith(folders().gameFolder(), FILE_TEMP_SUFFIX).empty());
}

}  // namespace
