// report.h: the turn reports: one static page of at most 511 reports per turn, each
// filed in one of 32 categories by its kind, the six adders every part of the game
// calls, and the page's block of the save file.
//
// The page lives for the whole run; the end of turn and a new game clear it, a load
// replaces it. Titles and texts are cut to REPORT_TEXT_MAX bytes when a report is added,
// so that every report fits the save block whole; the loader cuts longer texts the
// same way.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/log.h"

struct CSaveWriter;
struct CSaveReader;

// [SECTION] Limits and ids

/** Most reports of one turn (slot 0 is never used, report n lives in slot n). */
constexpr int32_t REPORT_MAX = 511;
/** Report slots of the page. */
constexpr int32_t REPORT_SLOTS = REPORT_MAX + 1;
/** Category slots of the page; 0..31 are named. */
constexpr int32_t REPORT_CATEGORY_SLOTS = 256;
constexpr int32_t REPORT_CATEGORY_NAMED = 32;
/** Longest title or text a report keeps (the save block's limit). */
constexpr int32_t REPORT_TEXT_MAX = 4096;
/** Buffer the adders format their text into. */
constexpr int32_t REPORT_FORMAT_BUFFER = 5120;

/** Report kinds (kinds run 0..44; a kind without a name here files into "Misc"). */
constexpr int32_t REPORT_KIND_MISC = 0;
constexpr int32_t REPORT_KIND_DEV = 2;  // developer report, dropped unless switched on
constexpr int32_t REPORT_KIND_EVENT = 3;
constexpr int32_t REPORT_KIND_EVENT_ALERT = 4;
constexpr int32_t REPORT_KIND_LEGISLATION = 5;
constexpr int32_t REPORT_KIND_EXPLORATION = 6;
constexpr int32_t REPORT_KIND_COLONIZING = 7;
constexpr int32_t REPORT_KIND_COLONIZED = 8;
constexpr int32_t REPORT_KIND_COLONIZATION_ALT = 9;  // filed as colonization; nothing adds it yet
constexpr int32_t REPORT_KIND_OUTPOST = 10;
constexpr int32_t REPORT_KIND_WAR = 11;
constexpr int32_t REPORT_KIND_BATTLE = 12;
constexpr int32_t REPORT_KIND_SPACE_BATTLE = 13;
constexpr int32_t REPORT_KIND_INVASION = 14;
constexpr int32_t REPORT_KIND_PLANET_LOST = 15;
constexpr int32_t REPORT_KIND_PLANET_WON = 16;
constexpr int32_t REPORT_KIND_BATTLE_ALT1 = 17;  // filed as battles; nothing adds them yet
constexpr int32_t REPORT_KIND_BATTLE_ALT2 = 18;
constexpr int32_t REPORT_KIND_REINFORCEMENTS = 19;
constexpr int32_t REPORT_KIND_ADMIRAL = 20;       // value2: the fleet, whose admiral the reader shows
constexpr int32_t REPORT_KIND_ADMIRAL_ALT1 = 21;  // filed as admirals' reports; nothing adds them yet
constexpr int32_t REPORT_KIND_ADMIRAL_ALT2 = 22;
constexpr int32_t REPORT_KIND_ATTACK_IMMINENT = 23;
constexpr int32_t REPORT_KIND_INTELLIGENCE = 24;
constexpr int32_t REPORT_KIND_REBELS_GONE = 25;
constexpr int32_t REPORT_KIND_PLANET_REBELS = 26;
constexpr int32_t REPORT_KIND_PLANET_LOYALISTS = 27;
constexpr int32_t REPORT_KIND_COUNCIL = 28;
constexpr int32_t REPORT_KIND_AUDIENCE = 29;
constexpr int32_t REPORT_KIND_STABILITY = 30;  // files into "Misc": no kind maps to "Stability"
constexpr int32_t REPORT_KIND_INDUSTRY = 31;
constexpr int32_t REPORT_KIND_DISASTER = 32;
constexpr int32_t REPORT_KIND_PIRATES = 33;
constexpr int32_t REPORT_KIND_PERSON_FACE = 34;  // value2: the person, whose face the reader shows
constexpr int32_t REPORT_KIND_PERSON_CARD = 35;  // value2: the person, whose card the reader shows
constexpr int32_t REPORT_KIND_RESEARCH = 36;
constexpr int32_t REPORT_KIND_SCIENCE = 37;
constexpr int32_t REPORT_KIND_SHIP_DESIGN = 38;
constexpr int32_t REPORT_KIND_TERRAFORM = 39;
constexpr int32_t REPORT_KIND_SATELLITE = 40;
constexpr int32_t REPORT_KIND_INFILTRATION = 42;
constexpr int32_t REPORT_KIND_PROJECT_COMPLETED = 43;
constexpr int32_t REPORT_KIND_ORDERS = 44;
constexpr int32_t REPORT_KIND_LAST = 44;

/** The named categories 0..31 (the page has REPORT_CATEGORY_SLOTS slots). */
constexpr int32_t REPORT_CAT_ALL = 0;
constexpr int32_t REPORT_CAT_SUMMARY = 1;
constexpr int32_t REPORT_CAT_EVENTS = 2;
constexpr int32_t REPORT_CAT_COUNCIL = 3;
constexpr int32_t REPORT_CAT_AUDIENCE = 4;
constexpr int32_t REPORT_CAT_LEGISLATION = 5;
constexpr int32_t REPORT_CAT_MISC = 6;
constexpr int32_t REPORT_CAT_COLONIZATION = 7;
constexpr int32_t REPORT_CAT_TERRAFORM = 8;
constexpr int32_t REPORT_CAT_SATELLITE = 9;
constexpr int32_t REPORT_CAT_EXPLORATION = 10;
constexpr int32_t REPORT_CAT_MOVEMENT = 11;
constexpr int32_t REPORT_CAT_WAR = 12;
constexpr int32_t REPORT_CAT_BATTLE = 13;
constexpr int32_t REPORT_CAT_ADMIRAL = 14;
constexpr int32_t REPORT_CAT_REINFORCEMENTS = 15;
constexpr int32_t REPORT_CAT_HIGH_COMMAND = 16;
constexpr int32_t REPORT_CAT_PLANET_LOST = 17;
constexpr int32_t REPORT_CAT_PLANET_WON = 18;
constexpr int32_t REPORT_CAT_PIRATES = 19;
constexpr int32_t REPORT_CAT_REBELS = 20;
constexpr int32_t REPORT_CAT_INTELLIGENCE = 21;
constexpr int32_t REPORT_CAT_ARCHAEOLOGY = 22;
constexpr int32_t REPORT_CAT_PERSONNEL = 23;
constexpr int32_t REPORT_CAT_STABILITY = 24;
constexpr int32_t REPORT_CAT_INDUSTRY = 25;
constexpr int32_t REPORT_CAT_DISASTER = 26;
constexpr int32_t REPORT_CAT_RESEARCH = 27;
constexpr int32_t REPORT_CAT_SCIENCE = 28;
constexpr int32_t REPORT_CAT_SHIP_DESIGN = 29;
constexpr int32_t REPORT_CAT_OUTPOST = 30;
constexpr int32_t REPORT_CAT_ORDERS = 31;

/** Picture ids (reportPictureFile gives their files; any other non-zero id is an error
 *  picture). */
constexpr int32_t REPORT_PIC_NONE = 0;
constexpr int32_t REPORT_PIC_NEWS = 4;
constexpr int32_t REPORT_PIC_RESEARCH = 100;
constexpr int32_t REPORT_PIC_SHIPYARD = 101;
constexpr int32_t REPORT_PIC_ADMIRAL = 102;
constexpr int32_t REPORT_PIC_STABILITY_LOSS = 103;
constexpr int32_t REPORT_PIC_STABILITY_GAIN = 104;
constexpr int32_t REPORT_PIC_DESIGN = 200;
constexpr int32_t REPORT_PIC_AUDIENCE = 301;
constexpr int32_t REPORT_PIC_COUNCIL = 302;
constexpr int32_t REPORT_PIC_ARACHNIDS = 400;
constexpr int32_t REPORT_PIC_HIVE = 410;
constexpr int32_t REPORT_PIC_REBELLION_ALT1 = 420;  // the rebellion picture under other ids
constexpr int32_t REPORT_PIC_REBELLION = 421;
constexpr int32_t REPORT_PIC_REBELLION_ALT2 = 422;
constexpr int32_t REPORT_PIC_INVASION = 431;
constexpr int32_t REPORT_PIC_RIFTS = 432;  // the Annihilators' picture, as for the invasion
constexpr int32_t REPORT_PIC_PIRATES = 440;
constexpr int32_t REPORT_PIC_ARMADA = 490;
constexpr int32_t REPORT_PIC_HYBERIANS = 1001;  // the expansion's pictures
constexpr int32_t REPORT_PIC_MECHATRONS = 1002;
constexpr int32_t REPORT_PIC_EXO = 1003;

// [SECTION] Records

/** One report. */
struct Report {
    int32_t category = 0;    ///< 0..31, set when the report is filed
    int32_t kind = 0;        ///< 0..44
    int32_t planetFlag = 0;  ///< 1 when value is a planet id
    std::string title;
    std::string text;
    int32_t picture = 0;  ///< picture id; 0 none
    int32_t value = 0;    ///< planet id with the planet flag, else kind-specific
    int32_t value2 = 0;
};

/** One category of the page. */
struct ReportCategory {
    int32_t isNew = 0;   ///< a report was filed here since the last clear
    uint8_t hidden = 0;  ///< dismissed in the panel until its next report
    int32_t count = 0;   ///< reports filed since the last clear
    std::string name;
    uint8_t nameFlag = 0;   ///< cleared when the names are set
    int32_t colour = 0;     ///< colour id of the stripe
    uint8_t clearFlag = 0;  ///< cleared by every clear
    int32_t position = 1;   ///< report the reader last showed here (1-based)
};

/** The page of the turn's reports. */
class CReportPage {
public:
    int32_t reserved = 0;  ///< always 0 (the index of the "All" category)
    Report reports[REPORT_SLOTS];
    ReportCategory categories[REPORT_CATEGORY_SLOTS];
    int32_t count = 0;
    int32_t selectedCategory = -1;  ///< -1 after a clear
    int32_t readerPosition = 1;
    uint8_t changed = 0;  ///< the reader moved to another report

    /** Files a new report; the 512th of a turn is logged and dropped, as is a developer
     *  report while developer reports are off. Title and text are cut to REPORT_TEXT_MAX. */
    void add(int32_t kind, int32_t planetFlag, int32_t value, int32_t value2, const char* title, const char* text,
             int32_t picture);
    /** The category of a kind; marks the category new and counts the report in it. */
    int32_t categorize(int32_t kind);
    /** Names the categories and sets their colours (once per page). */
    void defineCategories();
    /** Empties the page: no reports, no selection, every category back to its start. */
    void clear();
    /** Writes the page's save block; 1 on success, -1 on failure: a count above 511
     *  writes an empty block, a text above the limit is written cut (both logged), so
     *  the file always stays readable. */
    int32_t save(CSaveWriter& out) const;
    /** Reads a save block into this page: 1, or -1 when reports were lost (a count above
     *  511 or a text above the limit, which is cut). A block that ends early or holds an
     *  unterminated text or a category outside 0..255 marks the reader as damaged. */
    int32_t load(CSaveReader& in);

private:
    bool namesDefined = false;
};

/** The one page of the game. */
extern CReportPage reportPage;

/** Developer reports (kind 2) are kept (config.ini [gameplay] devshowdevreports). */
extern bool reportsShowDevReports;
/** The developer switch that keeps the reports window closed at the start of a turn. */
extern bool reportsKeepWindowClosed;

/** What the turn start asks of the in-game navigation: haveReports is false when the
 *  page is empty (a reports screen then closes); openEvents asks for the reports window
 *  on the selected event report. Installed by the in-game frame; none: nothing. */
using ReportsNavigateFn = void (*)(bool haveReports, bool openEvents);
void reportsSetNavigator(ReportsNavigateFn navigator);

// [SECTION] Adders (printf-style; a null format adds nothing)

/** Adds a report (planet flag 0, values 0, picture 0). */
void reportAdd(int32_t kind, const char* title, const char* format, ...) VK_PRINTF(3, 4);
/** Adds a report with two values. */
void reportAddValues(int32_t kind, int32_t value, int32_t value2, const char* title, const char* format, ...)
    VK_PRINTF(5, 6);
/** Adds a report with a picture. */
void reportAddPicture(int32_t kind, int32_t picture, const char* title, const char* format, ...) VK_PRINTF(4, 5);
/** Adds a report with a picture and two values. */
void reportAddPictureValues(int32_t kind, int32_t picture, int32_t value, int32_t value2, const char* title,
                            const char* format, ...) VK_PRINTF(6, 7);
/** Adds a report about a planet (planet flag 1, value = planet). */
void reportAddPlanet(int32_t kind, int32_t planet, const char* title, const char* format, ...) VK_PRINTF(4, 5);
/** Adds a report about a planet with a second value. */
void reportAddPlanetValue(int32_t kind, int32_t planet, int32_t value2, const char* title, const char* format, ...)
    VK_PRINTF(5, 6);

// [SECTION] Page operations

/** Clears the page. */
void reportsClear();
/** Prepares the reader after the end of turn: every category's position back to 1, the
 *  first event report (kind 3 or 4) selected, then the navigator is told. */
void reportsTurnStart();
/** The category of a report kind (the "Misc" category for unknown kinds). */
int32_t reportCategoryOfKind(int32_t kind);
/** The file of a picture id ("ERROR.png" for an unknown non-zero id, "" for 0). */
const char* reportPictureFile(int32_t picture);
/** Number of reports in a category (every report for the "All" category or below 0). */
int32_t reportsCountInCategory(int32_t category);
/** Slot of the position-th report (1-based) of a category; 0 when there is none. */
int32_t reportsSlotAt(int32_t category, int32_t position);
