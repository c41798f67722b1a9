// log_test.cpp: the log file, levels, the stored messages and the viewer's walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "tests/support/core/temp_folders.h"

namespace {

std::vector<std::string> g_printed;
/** The printer of the tests: records each printed line (tag and text). */
void recordLine(const char* tag, const char* text) { g_printed.push_back(std::string(tag) + text); }

/** A game folder of its own with the log in it and the recording printer. */
class LogTest : public CTempFoldersTest {
protected:
    /** Keeps the log in the game folder and installs the recording printer. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        logsInGameFolder = 1;
        g_printed.clear();
        logSetPrinter(recordLine);
    }
    /** Removes the printer. */
    void TearDown() override
    {
        logSetPrinter(nullptr);
        CTempFoldersTest::TearDown();
    }
};

TEST_F(LogTest, EachLevelWritesItsPrefixAndRaisesTheHighestLevel)
{
    struct Case {
        void (*call)(const char*, ...);
        const char* prefix;
        int32_t highest;
    };
    const Case cases[] = {{logNotice, "", 0},
                          {logDev, "[dev] ", 1},
                          {logWarning, "[warning] ", 2},
                          {logError, "[error] ", 3},
                          {logFatalError, "[fatal error] ", 4}};
    std::string expected;
    for (const Case& c : cases) {
        c.call("line %d\n", 7);
        expected += std::string(c.prefix) + "line 7\n";
        EXPECT_EQ(engineLog.highestLevel, c.highest) << c.prefix;
    }
    EXPECT_EQ(folders().readFile("logs.txt"), expected);
    ASSERT_EQ(engineLog.stored.size(), 5u);
    EXPECT_EQ(engineLog.stored[3].text, "line 7\n");
    EXPECT_EQ(engineLog.stored[3].level, LOG_ERROR);
    logNotice("after\n");
    EXPECT_EQ(engineLog.highestLevel, LOG_FATAL);  // a notice never lowers it
}

TEST_F(LogTest, SecondRunEmptiesTheFileAtItsFirstMessage)
{
    logNotice("first run\n");
    logResetRun();
    logsInGameFolder = 1;
    logNotice("second run\n");
    EXPECT_EQ(folders().readFile("logs.txt"), "second run\n");
}

TEST_F(LogTest, PathIsFixedByTheFirstMessage)
{
    // Each row: where the flags point at the first message; later changes move nothing.
    const struct {
        uint8_t inGameFolder;
        bool prefKnown;
        bool inUserFolder;  // where the log ends up
    } cases[] = {
        {0, true, true},
        {1, true, false},
        {0, false, false},  // before the per-user folder is known: the working folder
    };
    for (const auto& c : cases) {
        logResetRun();
        fRemove("logs.txt");
        fRemove((folders().userHome() + "logs.txt").c_str());
        logsInGameFolder = c.inGameFolder;
        snprintf(PrefPath, sizeof(PrefPath), "%s", c.prefKnown ? folders().userHome().c_str() : "");
        logNotice("one\n");
        logsInGameFolder = c.inGameFolder ? 0 : 1;  // too late: the path stays
        snprintf(PrefPath, sizeof(PrefPath), "%s", folders().userHome().c_str());
        logNotice("two\n");
        const std::string user = folders().userHome() + "logs.txt";
        EXPECT_EQ(folders().readFile(c.inUserFolder ? user : "logs.txt"), "one\ntwo\n") << int(c.inGameFolder);
        EXPECT_FALSE(folders().exists(c.inUserFolder ? "logs.txt" : user)) << int(c.inGameFolder);
    }
}

TEST_F(LogTest, PercentSignsInArgumentsAreNotReadAgain)
{
    logPrintf("%s", "100% %d %s");
    EXPECT_EQ(folders().readFile("logs.txt"), "100% %d %s");
    logNotice(nullptr);  // a null format does nothing
    EXPECT_EQ(engineLog.stored.size(), 1u);
}

TEST_F(LogTest, OverlongMessageIsCutToTheBuffer)
{
    const std::string big(LOG_FORMAT_BUFFER + 100, 'x');
    logNotice("%s", big.c_str());
    ASSERT_EQ(engineLog.stored.size(), 1u);
    EXPECT_EQ(engineLog.stored[0].text.size(), static_cast<size_t>(LOG_FORMAT_BUFFER - 1));
}

TEST_F(LogTest, WriteFailureStopsWritingAndStoring)
{
    logsInGameFolder = 0;
    snprintf(PrefPath, sizeof(PrefPath), "%s", "/nonexistent-folder-for-log-test/");
    testing::internal::CaptureStderr();
    logError("lost\n");
    logClearHighestLevel();  // the viewer's clear button does not make it say it again
    logWarning("lost too\n");
    // Said once on the standard error stream, where a player or a launcher can see it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vaskaron 2: the log file /nonexistent-folder-for-log-test/logs.txt cannot be written (No such file or "
              "directory); this run keeps no log.\n");
    EXPECT_EQ(engineLog.highestLevel, LOG_WRITE_FAILED);
    EXPECT_EQ(engineLog.writeErrorStatus, -1);
    EXPECT_TRUE(engineLog.stored.empty());
    logNotice("also lost\n");
    EXPECT_EQ(logPrintStored(true, 0, 100, 0, ""), 0);
    ASSERT_EQ(g_printed.size(), 1u);
    EXPECT_EQ(g_printed[0], "ERROR! LOGS WRITING ERROR! (-1 - 0)");
    EXPECT_EQ(logPrintStored(false, 0, 100, 0, ""), 0);  // a counting walk shows it too
    EXPECT_EQ(g_printed.size(), 2u);
}

TEST_F(LogTest, StoredWalkFiltersByLevelAndCaseInsensitiveText)
{
    logNotice("plain notice\n");
    logDev("dev note\n");
    logWarning("Fleet WARNING here\n");
    logError("broken fleet\n");
    logFatalError("fatal\n");
    EXPECT_EQ(logPrintStored(false, 0, 100, 2, ""), 3);
    EXPECT_TRUE(g_printed.empty());
    EXPECT_EQ(logPrintStored(true, 0, 100, 0, "fleet"), 2);
    ASSERT_EQ(g_printed.size(), 2u);
    EXPECT_EQ(g_printed[0], "[warning]Fleet WARNING here\n");
    EXPECT_EQ(g_printed[1], "[error]broken fleet\n");
    g_printed.clear();
    EXPECT_EQ(logPrintStored(true, 0, 100, 3, "FLEET"), 1);
    EXPECT_EQ(g_printed.size(), 1u);
}

TEST_F(LogTest, StoredWalkPagesThroughMatchingMessages)
{
    for (int i = 0; i < 30; ++i) {
        logNotice("message %d\n", i);
        logDev("other %d\n", i);
    }
    EXPECT_EQ(logPrintStored(true, 10, 19, 0, "message"), 30);
    ASSERT_EQ(g_printed.size(), 10u);
    EXPECT_EQ(g_printed.front(), "message 10\n");
    EXPECT_EQ(g_printed.back(), "message 19\n");
}

TEST_F(LogTest, AMessageWithALevelPrefixEndsItsLine)
{
    // Each message is followed by a notice: it must start a line of its own, and a line
    // feed already there is not doubled. Notices build a line of several pieces.
    struct Case {
        void (*call)(const char*, ...);
        const char* text;
        const char* stored;  ///< the message as the viewer lists it
        const char* file;    ///< the file after the message and the notice "next\n"
    };
    const Case cases[] = {
        {logError, "[gUpdateWindow] 'That operation is not supported'",
         "[gUpdateWindow] 'That operation is not supported'\n",
         "[error] [gUpdateWindow] 'That operation is not supported'\nnext\n"},
        {logError, "ends its line\n", "ends its line\n", "[error] ends its line\nnext\n"},
        {logWarning, "no line feed", "no line feed\n", "[warning] no line feed\nnext\n"},
        {logDev, "no line feed", "no line feed\n", "[dev] no line feed\nnext\n"},
        {logFatalError, "no line feed", "no line feed\n", "[fatal error] no line feed\nnext\n"},
        {logError, "", "\n", "[error] \nnext\n"},
        {logNotice, "Main arguments=2 ", "Main arguments=2 ", "Main arguments=2 next\n"},
        {logPrintf, "arg1=x ", "arg1=x ", "arg1=x next\n"},
    };
    for (const Case& c : cases) {
        logResetRun();
        c.call("%s", c.text);
        logNotice("next\n");
        EXPECT_EQ(folders().readFile("logs.txt"), c.file) << c.text;
        ASSERT_EQ(engineLog.stored.size(), 2u);
        EXPECT_EQ(engineLog.stored[0].text, c.stored) << c.text;
    }
    // A message that came without its line feed is counted as a repeat all the same.
    logResetRun();
    for (int i = 0; i < 3; ++i) logError("[gUpdateWindow] 'x'");
    logNotice("next\n");
    EXPECT_EQ(folders().readFile("logs.txt"), "[error] [gUpdateWindow] 'x'\n[error] (last line repeated x2)\nnext\n");
}

TEST_F(LogTest, CloseFlagWithEmptyTextOnlyCloses)
{
    logNotice("QUIT");
    logWrite("", 1, LOG_NOTICE);
    EXPECT_EQ(engineLog.stored.size(), 1u);
    EXPECT_EQ(engineLog.open, 0);
    EXPECT_EQ(folders().readFile("logs.txt"), "QUIT");
}

TEST_F(LogTest, ALineRepeatedInALoopIsWrittenOnceWithACount)
{
    for (int i = 0; i < 4000; ++i) logError("[nameGenerator] - name table empty\n");
    logNotice("next\n");
    logNotice("next\n");
    logWarning("next\n");  // the same text at another level is another line
    logNotice("QUIT");
    logWrite("", 1, LOG_NOTICE);
    EXPECT_EQ(folders().readFile("logs.txt"), "[error] [nameGenerator] - name table empty\n"
                                              "[error] (last line repeated x3999)\n"
                                              "next\n"
                                              "(last line repeated x1)\n"
                                              "[warning] next\n"
                                              "QUIT");
    EXPECT_EQ(engineLog.stored.size(), 4004u);  // the viewer still lists every message
    EXPECT_EQ(engineLog.highestLevel, LOG_ERROR);

    // A count still open when the log closes is written then.
    logResetRun();
    logNotice("again\n");
    logNotice("again\n");
    logWrite("", 1, LOG_NOTICE);
    EXPECT_EQ(folders().readFile("logs.txt"), "again\n(last line repeated x1)\n");
}

}  // namespace
