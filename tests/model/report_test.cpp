// report_test.cpp: the report page: the 511-report limit, filing by kind, developer
// reports, clearing, the turn start's selection, texts cut to the save limit, the
// page's save block read back, and the picture files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/report.h"
#include "game/model/save_stream.h"
#include "tests/support/core/temp_folders.h"

namespace {

// Exercises the global report page through its adders, the turn start and the save block. Reports
// sit in slots counted from 1, and each is filed into a category by its kind; tests read the
// page's fields directly to check both. The page, the switches and the navigator are globals, so
// they are reset before and after each test.
class ReportTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    /** A clean game and page, default switches, no navigator. */
    void SetUp() override
    {
        gameStateResetAll();
        reportsClear();
        reportsShowDevReports = false;
        reportsKeepWindowClosed = false;
        reportsSetNavigator(nullptr);
    }
    /** Leaves the switches and the page as the next test expects them. */
    void TearDown() override
    {
        // A test may have installed its own callback, which must not be called by later tests.
        reportsSetNavigator(nullptr);
        reportsShowDevReports = false;
        reportsKeepWindowClosed = false;
        reportsClear();
    }
    /** Whether a stored log message contains the text. */
    static bool logged(const char* text)
    {
        // Searches for a part of the message, so expected texts need not match the whole line.
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(ReportTest, PageHolds511ReportsAndDropsTheRest)
{
    for (int32_t i = 0; i < REPORT_MAX; ++i) reportAdd(0, "T", "report %d", i);
    EXPECT_EQ(reportPage.count, 511);
    // Filling the page exactly to the limit is not an error; only the next report is.
    EXPECT_FALSE(logged("elements exceed"));
    reportAdd(0, "T", "one more");
    reportAddPlanet(6, 3, "T", "and another");
    EXPECT_EQ(reportPage.count, 511);
    EXPECT_TRUE(logged("ERROR - CReportPage: elements exceed 511\n"));
    // Slots start at 1, so the report numbered 510 is in slot 511. The newest reports are dropped
    // and the oldest are never pushed out.
    EXPECT_EQ(reportPage.reports[511].text, "report 510");
    EXPECT_EQ(reportPage.categories[REPORT_CAT_MISC].count, 511);
}

TEST_F(ReportTest, KindsFileIntoTheirCategories)
{
    // Pairs of kind and expected category. Kinds without a category of their own fall into 6, the
    // miscellaneous one, and so do -1 and 1000, which keeps a wrong kind from indexing outside the
    // table.
    const int32_t cases[][2] = {
        {3, 2},   {4, 2},   {5, 5},   {6, 10},  {7, 7},   {9, 7},   {10, 30}, {11, 12}, {12, 13}, {17, 13},
        {15, 17}, {16, 18}, {19, 15}, {20, 14}, {22, 14}, {23, 21}, {42, 21}, {25, 20}, {27, 20}, {28, 3},
        {29, 4},  {31, 25}, {43, 25}, {32, 26}, {33, 19}, {34, 23}, {35, 23}, {36, 27}, {37, 28}, {38, 29},
        {39, 8},  {40, 9},  {44, 31}, {0, 6},   {1, 6},   {30, 6},  {41, 6},  {45, 6},  {-1, 6},  {1000, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(c[1], reportCategoryOfKind(c[0])) << "kind " << c[0];

    reportAddValues(36, 2, 17, "Research", "done");
    reportAddPictureValues(20, 102, 1, 3, "Admiral", "promoted");
    // The second report added, filed under 14 because its kind is 20.
    const Report& r = reportPage.reports[2];
    EXPECT_EQ(r.category, 14);
    EXPECT_EQ(r.picture, 102);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(r.value2, 3);
    EXPECT_EQ(r.planetFlag, 0);
    const ReportCategory& admiral = reportPage.categories[14];
    EXPECT_EQ(admiral.name, "Admiral");
    EXPECT_EQ(admiral.colour, 5);
    EXPECT_EQ(admiral.isNew, 1);
    EXPECT_EQ(admiral.count, 1);
    // No report was filed here: categories have their names and colours even while empty.
    EXPECT_EQ(reportPage.categories[23].name, "Personnel");
    EXPECT_EQ(reportPage.categories[23].colour, 27);
    EXPECT_EQ(reportsCountInCategory(27), 1);
    // This category is a view over the whole page, so both reports count.
    EXPECT_EQ(reportsCountInCategory(REPORT_CAT_ALL), 2);
    EXPECT_EQ(reportsSlotAt(14, 1), 2);
    // Positions count from 1 within a category; past its end the answer is 0, which is never a
    // report's slot.
    EXPECT_EQ(reportsSlotAt(14, 2), 0);

    reportAddPlanetValue(15, 12, 4, "Lost", "planet lost");
    // The planet adder sets this mark, which the picture adder above left at 0.
    EXPECT_EQ(reportPage.reports[3].planetFlag, 1);
    EXPECT_EQ(reportPage.reports[3].value, 12);
    EXPECT_EQ(reportPage.reports[3].value2, 4);
}

TEST_F(ReportTest, DeveloperReportsNeedTheirSwitchAndNullFormatsAddNothing)
{
    reportAdd(REPORT_KIND_DEV, "dev", "hidden");
    // A null format drops the report, while a null title further below only becomes an empty one.
    reportAdd(1, "null", nullptr);
    EXPECT_EQ(reportPage.count, 0);
    reportsShowDevReports = true;
    reportAdd(REPORT_KIND_DEV, "dev", "shown");
    ASSERT_EQ(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].category, REPORT_CAT_MISC);
    reportAdd(1, nullptr, "untitled");
    EXPECT_EQ(reportPage.reports[2].title, "");
}

TEST_F(ReportTest, ClearResetsCountsSelectionAndPositions)
{
    reportAdd(3, "a", "b");
    // These fields get values other than their defaults first, so the checks show that clearing
    // really writes them.
    reportPage.categories[REPORT_CAT_EVENTS].hidden = 1;
    reportPage.categories[REPORT_CAT_EVENTS].position = 4;
    reportPage.selectedCategory = 2;
    reportPage.readerPosition = 3;
    reportsClear();
    EXPECT_EQ(reportPage.count, 0);
    // -1 means that no category is selected; positions go back to 1, the first report.
    EXPECT_EQ(reportPage.selectedCategory, -1);
    EXPECT_EQ(reportPage.readerPosition, 1);
    const ReportCategory& c = reportPage.categories[REPORT_CAT_EVENTS];
    EXPECT_EQ(c.isNew, 0);
    EXPECT_EQ(c.hidden, 0);
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.position, 1);
    EXPECT_EQ(c.name, "Events");  // names stay
}

TEST_F(ReportTest, TurnStartSelectsTheFirstEventReport)
{
    // Static because the navigator is a lambda without captures, which can reach the list only if
    // it is not a local variable.
    static std::vector<std::pair<bool, bool>> calls;
    // The list outlives the test body, so a repeated run in the same process would otherwise start
    // with old calls.
    calls.clear();
    reportsSetNavigator([](bool have, bool open) { calls.emplace_back(have, open); });

    reportsTurnStart();
    // Kinds 6 and 12 file under 10 and 13, so there are reports but none among the events.
    reportAdd(6, "Exploration", "x");
    reportAdd(12, "Battle", "y");
    reportsTurnStart();
    EXPECT_EQ(reportPage.selectedCategory, -1);

    reportAdd(4, "Game over", "z");
    reportAdd(3, "News", "w");
    // A stale position: the turn start has to bring the reader back to the first event report,
    // which is in slot 3.
    reportPage.categories[REPORT_CAT_EVENTS].position = 2;
    reportsTurnStart();
    EXPECT_EQ(reportPage.selectedCategory, REPORT_CAT_EVENTS);
    EXPECT_EQ(reportPage.readerPosition, 1);
    EXPECT_EQ(reportsSlotAt(REPORT_CAT_EVENTS, reportPage.readerPosition), 3);
    EXPECT_EQ(reportPage.changed, 0);  // the player has not moved the reader
    EXPECT_EQ(reportPage.categories[12].position, 1);

    reportsKeepWindowClosed = true;
    reportsTurnStart();
    // One pair for each turn start: an empty page, reports without events, an event report, and
    // the same with the window kept closed. The first value tells whether there are reports, the
    // second whether to open the page.
    const std::vector<std::pair<bool, bool>> want = {{false, false}, {true, false}, {true, true}, {true, false}};
    EXPECT_EQ(calls, want);
}

TEST_F(ReportTest, LongTextsAreCutWholeCharactersAtTheSaveLimit)
{
    // 4095 ASCII bytes then a two-byte character that would straddle the limit.
    std::string text(REPORT_TEXT_MAX - 1, 'a');
    // The two bytes would end at 4097, one past the limit of 4096, so the whole character goes and
    // 4095 bytes stay. The letter after the escape is not a hex digit, which is what ends the
    // escape there.
    text += "\xC3\xA9tail";
    reportAdd(0, "title", "%s", text.c_str());
    EXPECT_EQ(reportPage.reports[1].text, std::string(REPORT_TEXT_MAX - 1, 'a'));

    const std::string longTitle(REPORT_TEXT_MAX + 500, 't');
    reportAdd(0, longTitle.c_str(), "%s", "x");
    // Titles share the limit of the texts; with single-byte letters the cut lands exactly on it.
    EXPECT_EQ(reportPage.reports[2].title.size(), static_cast<size_t>(REPORT_TEXT_MAX));

    // The formatting buffer ends the text at 5119 bytes, then the cut applies.
    const std::string huge(9000, 'h');
    reportAdd(0, "t", "%s", huge.c_str());
    EXPECT_EQ(reportPage.reports[3].text.size(), static_cast<size_t>(REPORT_TEXT_MAX));
}

TEST_F(ReportTest, SaveBlockReadsBackIntoAFreshPage)
{
    reportAddPlanetValue(15, 12, 4, "Planet lost", "Lost %s", "Vega");
    reportAddPictureValues(36, 100, 2, 17, "Research", "Done: %d%%", 100);
    // Empty title and text, to show that strings of length 0 are written and read back too.
    reportAdd(0, "", "%s", "");
    CSaveWriter w;
    ASSERT_EQ(1, reportPage.save(w));
    CSaveReader in(w.bytes.data(), w.bytes.size());
    const std::unique_ptr<CReportPage> fresh = std::make_unique<CReportPage>();
    CReportPage& page = *fresh;
    EXPECT_EQ(1, page.load(in));
    EXPECT_TRUE(in.ok());
    // The reader must use up exactly what was written, or whatever follows the block in a save
    // would be read from the wrong place.
    EXPECT_EQ(in.left(), 0u);
    ASSERT_EQ(page.count, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        const Report& a = reportPage.reports[i];
        const Report& b = page.reports[i];
        EXPECT_EQ(a.category, b.category);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.planetFlag, b.planetFlag);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.value2, b.value2);
        EXPECT_EQ(a.picture, b.picture);
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.text, b.text);
    }
    // A report of kind 15 files under 17, and the loaded page has its category count and new mark
    // again.
    EXPECT_EQ(page.categories[17].count, 1);
    EXPECT_EQ(page.categories[17].isNew, 1);
    EXPECT_EQ(page.reports[1].text, "Lost Vega");
    EXPECT_EQ(page.reports[2].text, "Done: 100%");
}

TEST_F(ReportTest, SaveCutsAnOverlongTextWholeAndReportsTheFailure)
{
    // A text set past the adders' cut still goes into the file as a whole report.
    reportAdd(3, "News", "%s", "short");
    reportAdd(0, "After", "%s", "kept");
    // Written directly into the slot, past the cut that the adders make.
    reportPage.reports[1].text.assign(REPORT_TEXT_MAX + 10, 'q');
    logResetRun();
    CSaveWriter w;
    // The result reports the failure although the block written is complete and loads below.
    EXPECT_EQ(-1, reportPage.save(w));
    EXPECT_TRUE(logged("Load/Save report - load/save failed (string too long)\n"));
    EXPECT_TRUE(logged("Load/Save error (reports)\n"));

    CSaveReader in(w.bytes.data(), w.bytes.size());
    const std::unique_ptr<CReportPage> fresh = std::make_unique<CReportPage>();
    EXPECT_EQ(1, fresh->load(in));
    // Nothing left over and the second report intact: the stored length matches the shortened
    // text.
    EXPECT_EQ(in.left(), 0u);
    ASSERT_EQ(fresh->count, 2);
    EXPECT_EQ(fresh->reports[1].text, std::string(REPORT_TEXT_MAX, 'q'));
    EXPECT_EQ(fresh->reports[2].text, "kept");

    // More than 511 reports: an empty block, with the one log line.
    reportPage.count = REPORT_SLOTS;
    logResetRun();
    CSaveWriter empty;
    EXPECT_EQ(-1, reportPage.save(empty));
    EXPECT_TRUE(logged("Report Load/Save numReports is too high - ABORTED - savefile corrupted\n"));
    // The count is refused before any report is written, so the general error line does not
    // follow.
    EXPECT_FALSE(logged("Load/Save error (reports)"));
    // Four zero bytes are the count 0, an empty page.
    EXPECT_EQ(empty.bytes, std::vector<uint8_t>(4, 0));
    // Puts back a count within the slots before TearDown clears the page.
    reportPage.count = 0;
}

TEST_F(ReportTest, PictureIdsNameTheirFiles)
{
    // 0 means no picture and gives an empty name; an id without a file, negative ones included,
    // gives the error picture instead of a null pointer.
    const std::pair<int32_t, const char*> cases[] = {
        {0, ""},
        {REPORT_PIC_NEWS, "data/images/reports/report-news.png"},
        {REPORT_PIC_STABILITY_LOSS, "data/images/reports/report-stabilityloss.png"},
        {REPORT_PIC_COUNCIL, "data/images/reports/report-council.png"},
        {421, "data/images/reports/report-rebellion.png"},
        {REPORT_PIC_RIFTS, "data/images/reports/report-annihilators.png"},
        {1002, "expansion/1/images/reports/report-mechatrons.png"},
        {5, "ERROR.png"},
        {-1, "ERROR.png"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.second, reportPictureFile(c.first)) << c.first;
}
