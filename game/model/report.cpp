// report.cpp: the page of turn reports, its categories, the adders and its save block.
#include "game/model/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/color_ids.h"
#include "engine/core/utf8.h"
#include "game/model/save_stream.h"

// Keeps one global page of turn reports that the adders fill, the reader queries and the save
// block stores and restores. An adder formats its text and hands it to the page, which takes the
// next slot, cuts the texts to the limit and files the report in a category derived from its kind.
// Loading goes through the same filing step, so category counts and marks are rebuilt rather than
// read back. Queries scan the filled slots 1 to count in order, and the turn start uses the page
// to choose what the reader opens on. All of this works on shared state without locking.
CReportPage reportPage;
bool reportsShowDevReports = false;
bool reportsKeepWindowClosed = false;

namespace {

// Null until a navigator is installed, and passing null to reportsSetNavigator removes it again;
// reportsTurnStart then still prepares the page but calls nobody.
ReportsNavigateFn g_navigator = nullptr;

/** Name and stripe colour of a named category. */
struct CReportCategoryDef {
    // Repeats the row's own index. defineCategories copies rows by index and never reads this
    // field, so it serves the order check below.
    int32_t category;
    const char* name;
    int32_t colour;
};
/** The named categories, in category order (checked below). */
constexpr CReportCategoryDef REPORT_CATEGORY_DEFS[REPORT_CATEGORY_NAMED] = {
    {REPORT_CAT_ALL, "All", COLID_WHITE},
    {REPORT_CAT_SUMMARY, "Summary", COLID_WHITE},
    {REPORT_CAT_EVENTS, "Events", COLID_JADE},
    {REPORT_CAT_COUNCIL, "Council", COLID_LIGHTBLUE},
    {REPORT_CAT_AUDIENCE, "Audience", COLID_LIGHTBLUE},
    {REPORT_CAT_LEGISLATION, "Legislation", COLID_DARKCYAN},
    {REPORT_CAT_MISC, "Misc", COLID_WHITE},
    {REPORT_CAT_COLONIZATION, "Colonization", COLID_ORANGE},
    {REPORT_CAT_TERRAFORM, "Terraform", COLID_ORANGE},
    {REPORT_CAT_SATELLITE, "Satellite", COLID_ORANGE},
    {REPORT_CAT_EXPLORATION, "Exploration", COLID_ORANGE},
    {REPORT_CAT_MOVEMENT, "Movement", COLID_RED},
    {REPORT_CAT_WAR, "War", COLID_RED},
    {REPORT_CAT_BATTLE, "Battle", COLID_RED},
    {REPORT_CAT_ADMIRAL, "Admiral", COLID_RED},
    {REPORT_CAT_REINFORCEMENTS, "Reinforcements", COLID_RED},
    {REPORT_CAT_HIGH_COMMAND, "High Command", COLID_RED},
    {REPORT_CAT_PLANET_LOST, "Planet Lost", COLID_RED},
    {REPORT_CAT_PLANET_WON, "Planet Won", COLID_RED},
    {REPORT_CAT_PIRATES, "Pirates", COLID_ORANGE},
    {REPORT_CAT_REBELS, "Rebels", COLID_ORANGE},
    {REPORT_CAT_INTELLIGENCE, "Intelligence", COLID_YELLOW},
    {REPORT_CAT_ARCHAEOLOGY, "Archaeology", COLID_DARKCYAN},
    {REPORT_CAT_PERSONNEL, "Personnel", COLID_LILAC},
    {REPORT_CAT_STABILITY, "Stability", COLID_DARKCYAN},
    {REPORT_CAT_INDUSTRY, "Industry", COLID_PALEGREEN},
    {REPORT_CAT_DISASTER, "Disaster", COLID_PALEGREEN},
    {REPORT_CAT_RESEARCH, "Research", COLID_LIGHTGREY},
    {REPORT_CAT_SCIENCE, "Science", COLID_LIGHTGREY},
    {REPORT_CAT_SHIP_DESIGN, "Ship Design", COLID_PALEGREEN},
    {REPORT_CAT_OUTPOST, "Outpost", COLID_ORANGE},
    {REPORT_CAT_ORDERS, "Orders", COLID_RED},
};

/** Whether every named category stands at its own index of the table. */
constexpr bool reportCategoryDefsInOrder()
{
    // Runs at compile time. A row in the wrong place fails the category comparison, and a row left
    // out at the end is zero-filled, so it fails too: its category 0 does not match index 31. The
    // name test also covers index 0, where a zero-filled row would match by number.
    for (int32_t c = 0; c < REPORT_CATEGORY_NAMED; ++c)
        if (REPORT_CATEGORY_DEFS[c].category != c || REPORT_CATEGORY_DEFS[c].name == nullptr) return false;
    return true;
}
static_assert(reportCategoryDefsInOrder(), "every named category has its entry, in category order");

/** Formats an adder's text and files it. */
void reportAddFormatted(int32_t kind, int32_t planetFlag, int32_t value, int32_t value2, int32_t picture,
                        const char* title, const char* format, va_list args)
{
    // Leaves before the buffer is touched, because vsnprintf must not be given a null format.
    // Nothing is filed or logged in that case.
    if (format == nullptr) return;
    // Larger than the stored limit of 4096, so a long text reaches add whole enough to be cut
    // there. vsnprintf stops at 5119 bytes plus the terminator, possibly in the middle of a UTF-8
    // character, but that tail lies beyond 4096 and add removes it.
    char text[REPORT_FORMAT_BUFFER];
    std::vsnprintf(text, sizeof text, format, args);
    reportPage.add(kind, planetFlag, value, value2, title, text, picture);
}

/** Writes one text of the save block: length, bytes, terminating zero. A text above
 *  the limit is logged and written cut, so the report stays whole; false then. */
bool reportSaveText(CSaveWriter& out, const std::string& text)
{
    // The limit counts bytes, not characters, and is inclusive: 4096 bytes pass unchanged, 4097
    // are cut.
    const bool fits = text.size() <= static_cast<size_t>(REPORT_TEXT_MAX);
    std::string cut;
    if (!fits) {
        logError("Load/Save report - load/save failed (string too long)\n");
        // The cut is made on a copy, since the page is const while it is being saved and keeps its
        // full text in memory.
        cut = text;
        utf8Cut(cut, REPORT_TEXT_MAX);
    }
    const std::string& written = fits ? text : cut;
    // The length is that of the text actually written, after any cut, and leaves out the
    // terminator. "War" becomes the length 3, its three bytes and one zero byte; the loader
    // rejects a text whose zero is not exactly where this length puts it.
    out.putInt(static_cast<int32_t>(written.size()));
    out.put(written.data(), written.size());
    out.putZeros(1);
    return fits;
}

/** Reads one text of the save block; false when it was longer than the limit (it is
 *  cut then). Damage (bad length, missing terminator) is recorded in the reader. */
bool reportLoadText(CSaveReader& in, std::string& text)
{
    int32_t length = 0;
    // Damage returns true here and below, because false is reserved for a text that was read but
    // cut. The caller finds damage through in.ok() instead.
    if (!in.getInt(length, "report text length")) return true;
    if (length < 0) {
        in.fail(GAMELOAD_BAD_TEXT, "report text length %d", length);
        return true;
    }
    // Equality is refused as well, since the terminator needs one more byte: a length of 5 with 5
    // bytes left has no room for it. The negative case must be handled first, as the cast would
    // turn it into a huge unsigned number. Passing this test is what allows bytes[length] to be
    // read below.
    if (static_cast<size_t>(length) >= in.left()) {
        in.fail(GAMELOAD_TRUNCATED, "file ends inside a report text of %d bytes", length);
        return true;
    }
    const char* bytes = reinterpret_cast<const char*>(in.data + in.pos);
    // Two conditions: a zero right after the text and none inside it. A zero within the text would
    // show that length and content disagree.
    if (bytes[length] != '\0' || std::memchr(bytes, 0, static_cast<size_t>(length)) != nullptr) {
        in.fail(GAMELOAD_BAD_TEXT, "report text of %d bytes not terminated where its length says", length);
        return true;
    }
    text.assign(bytes, static_cast<size_t>(length));
    // Skips the full stored length and the terminator before any cut, so an overlong text still
    // leaves the reader at the start of the next field.
    in.skip(static_cast<size_t>(length) + 1, "report text");
    if (length > REPORT_TEXT_MAX) {
        logError("Load/Save report - load/save failed (string too long)\n");
        utf8Cut(text, REPORT_TEXT_MAX);
        return false;
    }
    return true;
}

}  // namespace

// [SECTION] The page

/** Files a new report. */
void CReportPage::add(int32_t kind, int32_t planetFlag, int32_t value, int32_t value2, const char* title,
                      const char* text, int32_t picture)
{
    // Tested before the developer filter, so on a full page even a developer report that would be
    // dropped anyway writes the log line.
    if (count >= REPORT_MAX) {
        logError("ERROR - CReportPage: elements exceed %d\n", count);
        return;
    }
    if (kind == REPORT_KIND_DEV && !reportsShowDevReports) return;
    // Counting up first keeps slot 0 empty: the first report goes to slot 1 and the 511th to slot
    // 511, the last of the 512 slots.
    ++count;
    Report& r = reports[count];
    r.kind = kind;
    r.planetFlag = planetFlag;
    r.value = value;
    r.value2 = value2;
    // A std::string must not be assigned from a null pointer, so a missing title or text becomes
    // an empty one. The assignment also replaces whatever an earlier turn left in this slot, as
    // clear does not erase the slots.
    r.title = title != nullptr ? title : "";
    r.text = text != nullptr ? text : "";
    utf8Cut(r.title, REPORT_TEXT_MAX);
    utf8Cut(r.text, REPORT_TEXT_MAX);
    r.picture = picture;
    r.category = categorize(kind);
}

/** Files a kind in its category. */
int32_t CReportPage::categorize(int32_t kind)
{
    // The result lies between 2 and 31 for every kind, unknown ones included, so it is a valid
    // index into the categories.
    const int32_t c = reportCategoryOfKind(kind);
    // Names are set on the first filing, so before any report has been added or loaded the
    // category names are still empty.
    defineCategories();
    ReportCategory& cat = categories[c];
    cat.isNew = 1;
    // Each call counts one more report, so call this once per stored report; to learn a kind's
    // category without side effects, use reportCategoryOfKind.
    ++cat.count;
    cat.hidden = 0;
    return c;
}

/** Names the categories once. */
void CReportPage::defineCategories()
{
    if (namesDefined) return;
    namesDefined = true;
    for (int32_t c = 0; c < REPORT_CATEGORY_NAMED; ++c) {
        categories[c].name = REPORT_CATEGORY_DEFS[c].name;
        categories[c].colour = REPORT_CATEGORY_DEFS[c].colour;
        categories[c].nameFlag = 0;
    }
}

/** Empties the page. */
void CReportPage::clear()
{
    // Only the count is reset; old reports stay in their slots and are ignored because every scan
    // stops at count. Names and colours of the categories also survive, which is why they need
    // defining only once.
    count = 0;
    selectedCategory = -1;
    readerPosition = 1;
    for (ReportCategory& c : categories) {
        c.isNew = 0;
        c.hidden = 0;
        c.count = 0;
        c.clearFlag = 0;
        c.position = 1;
    }
}

/** Writes the save block. */
int32_t CReportPage::save(CSaveWriter& out) const
{
    if (count < 0 || count > REPORT_MAX) {
        logError("Report Load/Save numReports is too high - ABORTED - savefile corrupted\n");
        // A zero count keeps the block well formed: it reads back as an empty page, though this
        // save still reports failure.
        out.putInt(0);
        return -1;
    }
    out.putInt(count);
    bool failed = false;
    for (int32_t i = 1; i <= count; ++i) {
        const Report& r = reports[i];
        // The order of these fields is the file format and must match load exactly; it differs
        // from the order in Report, where the texts come before picture and the values.
        out.putInt(r.category);
        out.putInt(r.kind);
        out.putInt(r.planetFlag);
        out.putInt(r.value);
        out.putInt(r.value2);
        out.putInt(r.picture);
        // A cut text does not stop the loop. All reports are written, and the failure is only
        // returned at the end, so -1 can go with a complete block.
        if (!reportSaveText(out, r.title)) failed = true;
        if (!reportSaveText(out, r.text)) failed = true;
    }
    if (failed) {
        logError("Load/Save error (reports)\n");
        return -1;
    }
    return 1;
}

/** Reads a save block into this page. */
int32_t CReportPage::load(CSaveReader& in)
{
    // The page is emptied before the first read, so any early return below leaves no reports of
    // the previous page visible.
    clear();
    int32_t n = 0;
    if (!in.getInt(n, "the report count")) return -1;
    if (n < 0) {
        in.fail(GAMELOAD_BAD_COUNT, "report count %d", n);
        return -1;
    }
    // Too many reports count as lost reports, not as damage: the page stays empty and the reader
    // is not marked as failed.
    if (n > REPORT_MAX) {
        logError("Report Load/Save numReports is too high - ABORTED - savefile corrupted\n");
        return -1;
    }
    bool failed = false;
    for (int32_t i = 1; i <= n && in.ok(); ++i) {
        Report& r = reports[i];
        int32_t category = 0;
        in.getInt(category, "a report");
        in.getInt(r.kind, "a report");
        in.getInt(r.planetFlag, "a report");
        in.getInt(r.value, "a report");
        in.getInt(r.value2, "a report");
        in.getInt(r.picture, "a report");
        // The stored category is only checked for range and then discarded; the one kept comes
        // from the kind. A report of kind 3 stored with category 200 passes the check and is filed
        // under events, category 2.
        if (in.ok() && (category < 0 || category >= REPORT_CATEGORY_SLOTS))
            in.fail(GAMELOAD_BAD_INDEX, "report %d category %d outside 0..%d", i, category, REPORT_CATEGORY_SLOTS - 1);
        if (!reportLoadText(in, r.title)) failed = true;
        if (!reportLoadText(in, r.text)) failed = true;
        // Must come before count is raised, so that a half-read report never becomes visible. If
        // the third report is damaged, count stays at 2 and the first two remain filed.
        if (!in.ok()) break;
        count = i;
        r.category = categorize(r.kind);
    }
    if (!in.ok()) return -1;
    if (failed) {
        logError("Load/Save error (reports)\n");
        return -1;
    }
    return 1;
}

// [SECTION] Adders

/** Adds a report. */
void reportAdd(int32_t kind, const char* title, const char* format, ...)
{
    // Variable arguments cannot be passed on directly, so each adder opens its own list, hands it
    // to the shared formatter and closes it in the same function. format must stay the last named
    // parameter for va_start.
    va_list args;
    va_start(args, format);
    reportAddFormatted(kind, 0, 0, 0, 0, title, format, args);
    va_end(args);
}

/** Adds a report with two values. */
void reportAddValues(int32_t kind, int32_t value, int32_t value2, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportAddFormatted(kind, 0, value, value2, 0, title, format, args);
    va_end(args);
}

/** Adds a report with a picture. */
void reportAddPicture(int32_t kind, int32_t picture, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportAddFormatted(kind, 0, 0, 0, picture, title, format, args);
    va_end(args);
}

/** Adds a report with a picture and two values. */
void reportAddPictureValues(int32_t kind, int32_t picture, int32_t value, int32_t value2, const char* title,
                            const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportAddFormatted(kind, 0, value, value2, picture, title, format, args);
    va_end(args);
}

/** Adds a report about a planet. */
void reportAddPlanet(int32_t kind, int32_t planet, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The flag 1 tells readers of the report that value holds a planet id; without it the same
    // field is an ordinary number.
    reportAddFormatted(kind, 1, planet, 0, 0, title, format, args);
    va_end(args);
}

/** Adds a report about a planet with a second value. */
void reportAddPlanetValue(int32_t kind, int32_t planet, int32_t value2, const char* title, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportAddFormatted(kind, 1, planet, value2, 0, title, format, args);
    va_end(args);
}

// [SECTION] Page operations

/** Clears the global page. */
void reportsClear() { reportPage.clear(); }

/** Installs the in-game navigation of the turn start. */
void reportsSetNavigator(ReportsNavigateFn navigator) { g_navigator = navigator; }

/** Prepares the reader for the new turn. */
void reportsTurnStart()
{
    CReportPage& page = reportPage;
    // Every category is reset, not just the named ones, so no reading position of the previous
    // turn can point past the new reports.
    for (ReportCategory& c : page.categories) c.position = 1;
    bool openEvents = false;
    for (int32_t i = 1; i <= page.count; ++i) {
        const int32_t kind = page.reports[i].kind;
        if (kind != REPORT_KIND_EVENT && kind != REPORT_KIND_EVENT_ALERT) continue;
        // Only kinds 3 and 4 file into the events category, so the first of them is
        // the category's first report: the reader counts within the category.
        page.selectedCategory = REPORT_CAT_EVENTS;
        // The reader's position and the category's own position are set together so that both
        // stand on the same report. Without an event report, the selection and reader position
        // stay as they were.
        page.readerPosition = 1;
        page.categories[REPORT_CAT_EVENTS].position = 1;
        // The developer switch only stops the window from opening; the event report is selected
        // all the same.
        openEvents = !reportsKeepWindowClosed;
        break;
    }
    // Called for an empty page too, since that is how the navigation learns that there is nothing
    // to show.
    if (g_navigator != nullptr) g_navigator(page.count > 0, openEvents);
}

/** The category of a report kind: a kind not named here (0, 1, 2, 30, 41, any other)
 *  files into "Misc". */
int32_t reportCategoryOfKind(int32_t kind)
{
    // A kind added without a case here still gets filed, but under "Misc". Adding one to the
    // events category would break the assumption in reportsTurnStart, which looks for just the two
    // kinds returned first.
    switch (kind) {
    case REPORT_KIND_EVENT:
    case REPORT_KIND_EVENT_ALERT: return REPORT_CAT_EVENTS;
    case REPORT_KIND_LEGISLATION: return REPORT_CAT_LEGISLATION;
    case REPORT_KIND_EXPLORATION: return REPORT_CAT_EXPLORATION;
    case REPORT_KIND_COLONIZING:
    case REPORT_KIND_COLONIZED:
    case REPORT_KIND_COLONIZATION_ALT: return REPORT_CAT_COLONIZATION;
    case REPORT_KIND_OUTPOST: return REPORT_CAT_OUTPOST;
    case REPORT_KIND_WAR: return REPORT_CAT_WAR;
    case REPORT_KIND_BATTLE:
    case REPORT_KIND_SPACE_BATTLE:
    case REPORT_KIND_INVASION:
    case REPORT_KIND_BATTLE_ALT1:
    case REPORT_KIND_BATTLE_ALT2: return REPORT_CAT_BATTLE;
    case REPORT_KIND_PLANET_LOST: return REPORT_CAT_PLANET_LOST;
    case REPORT_KIND_PLANET_WON: return REPORT_CAT_PLANET_WON;
    case REPORT_KIND_REINFORCEMENTS: return REPORT_CAT_REINFORCEMENTS;
    case REPORT_KIND_ADMIRAL:
    case REPORT_KIND_ADMIRAL_ALT1:
    case REPORT_KIND_ADMIRAL_ALT2: return REPORT_CAT_ADMIRAL;
    case REPORT_KIND_ATTACK_IMMINENT:
    case REPORT_KIND_INTELLIGENCE:
    case REPORT_KIND_INFILTRATION: return REPORT_CAT_INTELLIGENCE;
    case REPORT_KIND_REBELS_GONE:
    case REPORT_KIND_PLANET_REBELS:
    case REPORT_KIND_PLANET_LOYALISTS: return REPORT_CAT_REBELS;
    case REPORT_KIND_COUNCIL: return REPORT_CAT_COUNCIL;
    case REPORT_KIND_AUDIENCE: return REPORT_CAT_AUDIENCE;
    case REPORT_KIND_INDUSTRY:
    case REPORT_KIND_PROJECT_COMPLETED: return REPORT_CAT_INDUSTRY;
    case REPORT_KIND_DISASTER: return REPORT_CAT_DISASTER;
    case REPORT_KIND_PIRATES: return REPORT_CAT_PIRATES;
    case REPORT_KIND_PERSON_FACE:
    case REPORT_KIND_PERSON_CARD: return REPORT_CAT_PERSONNEL;
    case REPORT_KIND_RESEARCH: return REPORT_CAT_RESEARCH;
    case REPORT_KIND_SCIENCE: return REPORT_CAT_SCIENCE;
    case REPORT_KIND_SHIP_DESIGN: return REPORT_CAT_SHIP_DESIGN;
    case REPORT_KIND_TERRAFORM: return REPORT_CAT_TERRAFORM;
    case REPORT_KIND_SATELLITE: return REPORT_CAT_SATELLITE;
    case REPORT_KIND_ORDERS: return REPORT_CAT_ORDERS;
    default: return REPORT_CAT_MISC;
    }
}

/** The file of a picture id. */
const char* reportPictureFile(int32_t picture)
{
    // The results are string literals, so callers must not free or change them. Several ids share
    // one file, so a path cannot be turned back into an id.
    switch (picture) {
    case REPORT_PIC_NONE: return "";
    case REPORT_PIC_NEWS: return "data/images/reports/report-news.png";
    case REPORT_PIC_RESEARCH: return "data/images/reports/report-research.png";
    case REPORT_PIC_SHIPYARD: return "data/images/reports/report-shipyard.png";
    case REPORT_PIC_ADMIRAL: return "data/images/reports/report-admiral.png";
    case REPORT_PIC_STABILITY_LOSS: return "data/images/reports/report-stabilityloss.png";
    case REPORT_PIC_STABILITY_GAIN: return "data/images/reports/report-stabilitygain.png";
    case REPORT_PIC_DESIGN: return "data/images/reports/report-design.png";
    case REPORT_PIC_AUDIENCE: return "data/images/reports/report-audience.png";
    case REPORT_PIC_COUNCIL: return "data/images/reports/report-council.png";
    case REPORT_PIC_ARACHNIDS: return "data/images/reports/report-arachnids.png";
    case REPORT_PIC_HIVE: return "data/images/reports/report-hive.png";
    case REPORT_PIC_REBELLION_ALT1:
    case REPORT_PIC_REBELLION:
    case REPORT_PIC_REBELLION_ALT2: return "data/images/reports/report-rebellion.png";
    case REPORT_PIC_INVASION:
    case REPORT_PIC_RIFTS: return "data/images/reports/report-annihilators.png";
    case REPORT_PIC_PIRATES: return "data/images/reports/report-pirates.png";
    case REPORT_PIC_ARMADA: return "data/images/reports/report-armada.png";
    case REPORT_PIC_HYBERIANS: return "expansion/1/images/reports/report-hyberians.png";
    case REPORT_PIC_MECHATRONS: return "expansion/1/images/reports/report-mechatrons.png";
    case REPORT_PIC_EXO: return "expansion/1/images/reports/report-exo.png";
    default: return "ERROR.png";
    }
}

/** Number of reports in a category. */
int32_t reportsCountInCategory(int32_t category)
{
    // Takes in the -1 that clear leaves as the selected category, so having no selection counts
    // the whole page.
    if (category <= REPORT_CAT_ALL) return reportPage.count;
    int32_t n = 0;
    for (int32_t i = 1; i <= reportPage.count; ++i)
        if (reportPage.reports[i].category == category) ++n;
    return n;
}

/** Slot of the position-th report of a category. */
int32_t reportsSlotAt(int32_t category, int32_t position)
{
    // Slot 0 is never filled, which makes 0 usable as the "none" result here and after the loop.
    if (position < 1) return 0;
    int32_t seen = 0;
    for (int32_t i = 1; i <= reportPage.count; ++i) {
        if (category > REPORT_CAT_ALL && reportPage.reports[i].category != category) continue;
        // Only matching reports advance seen, because the others are skipped above. With battle
        // reports in slots 2, 5 and 7, position 2 gives slot 5 and position 4 gives 0; for the
        // "All" category, or below it, position and slot are the same.
        if (++seen == position) return i;
    }
    return 0;
}
