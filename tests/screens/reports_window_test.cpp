// reports_window_test.cpp: the reports window and the category panel in real offscreen
// frames: the reader's wrapping, categories chosen in the panel and hidden by a right
// click, the planet of a report, the action buttons, long reports with what they lead to
// (nothing covers anything, the planet option below them) and the sizes the report's text
// carries on.
#include "court/ui/portrait_cache.h"
#include "empire/model/empire_services.h"
#include "empire/model/research.h"
#include "gui/model/gui_geom.h"
#include "gui/model/official_picker.h"
#include "gui/model/window_geom.h"
#include "gui/window.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/ui/military_screens.h"
#include "tests/screens/ingame_test_support.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

class ReportsWindowTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        reportsClear();
    }
    /** Frame of the reports window on a category. */
    void openReader(int32_t category)
    {
        inGameScreenId = INGAME_SCREEN_REPORTS;
        reportPage.selectedCategory = category;
        reportPage.readerPosition = 1;
        gameFrame();
    }
    /** y of a panel row's middle. */
    static int32_t panelRowY(int32_t row) { return 65 + REPORTS_PANEL_ROW * row + REPORTS_PANEL_BUTTON_H / 2; }
    /** The first explored planet of a normal system (its reports show the planet panel). */
    static int32_t exploredPlanet()
    {
        for (int32_t p = 1; p < PLANET_NUM; p++)
            if (planets[p].systemKind == SYSTEMKIND_NORMAL && planets[p].explored) return p;
        return 0;
    }
    /** The first courtier. */
    static int32_t firstCourtier()
    {
        for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()); i++)
            if (personnel[static_cast<size_t>(i)].courtier) return i;
        return 0;
    }
    /** Queues a technology of the field that is neither researched nor queued; its id. */
    static int32_t queueInField(int32_t field)
    {
        for (size_t id = 1; id < researchTechs.size(); ++id) {
            const CResearch& t = researchTechs[id];
            if (t.field == field && !t.researched && t.queuePosition == 0 && researchQueueAdd(static_cast<int32_t>(id)))
                return static_cast<int32_t>(id);
        }
        return 0;
    }
    /** A long text of n paragraphs (an offensive the High Command could not launch). */
    static std::string failedOffensives(int32_t n)
    {
        const std::string one = "Fleet #1 planned to launch an attack on Vega, currently held by the Hive but had not "
                                "enough forces and sufficient strategic reserve reinforcements were denied.";
        std::string text = one;
        for (int32_t i = 1; i < n; i++) text += "\n\n" + one;
        return text;
    }
};

TEST_F(ReportsWindowTest, ReaderWrapsBothWays)
{
    reportAdd(1, "A", "first");
    reportAdd(1, "B", "second");
    reportAdd(1, "C", "third");
    openReader(REPORT_CAT_ALL);
    EXPECT_EQ(reportPage.readerPosition, 1);
    key(SDLK_COMMA);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 3);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 1);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 2);
    EXPECT_EQ(reportPage.categories[REPORT_CAT_ALL].position, 2);
}

TEST_F(ReportsWindowTest, PanelClickOpensTheReaderAndRightClickHides)
{
    reportAdd(1, "Misc", "misc report");  // a kind without a name: Misc
    reportAdd(REPORT_KIND_EXPLORATION, "Found", "exploration");
    gameFrame();
    gameFrame();
    // Rows: All, Misc, Exploration.
    driver().click(screenWidth - 60, panelRowY(2));
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS);
    EXPECT_EQ(reportPage.selectedCategory, REPORT_CAT_EXPLORATION);
    // Right click on Misc hides it until its next report.
    inGameScreenId = INGAME_SCREEN_MAP;
    gameFrame();
    driver().mouseMove(screenWidth - 60, panelRowY(1));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = screenWidth - 60;
    e.button.y = panelRowY(1);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    gameFrame();
    EXPECT_EQ(reportPage.categories[REPORT_CAT_MISC].hidden, 1);
    reportAdd(1, "Again", "another misc report");
    EXPECT_EQ(reportPage.categories[REPORT_CAT_MISC].hidden, 0);
}

TEST_F(ReportsWindowTest, UnfiledCategoriesNeverShow)
{
    for (int32_t kind = 0; kind <= REPORT_KIND_LAST; kind++) reportAdd(kind, "T", "text %d", kind);
    gameFrame();
    for (int32_t cat : {1, 11, 16, 22, 24}) EXPECT_EQ(reportPage.categories[cat].count, 0) << cat;
}

TEST_F(ReportsWindowTest, OnlyPlanetReportsNameTheirPlanet)
{
    int32_t planet = 0;
    for (int32_t p = 1; p < PLANET_NUM && planet == 0; p++)
        if (planets[p].systemKind == SYSTEMKIND_NORMAL) planet = p;
    ASSERT_GT(planet, 0);
    reportAddValues(1, planet, 0, "Values", "a value that is a planet id");
    reportAddPlanet(6, planet, "Planet", "a planet report");
    openReader(REPORT_CAT_ALL);
    EXPECT_EQ(reportsReaderPlanet, 0);
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportsReaderPlanet, planet);
}

TEST_F(ReportsWindowTest, PlanetOutOfRangeIsLogged)
{
    reportAddPlanet(6, PLANET_NUM + 5, "Bad", "a damaged report");
    openReader(REPORT_CAT_ALL);
    EXPECT_TRUE(logged("Report planet ID out of range"));
    EXPECT_EQ(reportsReaderPlanet, 0);
}

TEST_F(ReportsWindowTest, ActionButtonsLeadToTheirScreens)
{
    struct Case {
        int32_t kind, screen, subTab;
    } cases[] = {{28, INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL},
                 {29, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE},
                 {5, INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_LAWS},
                 {20, INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID},
                 {36, INGAME_SCREEN_RESEARCH, 0}};  // a research report without a technology
    for (const Case& c : cases) {
        reportsClear();
        reportAdd(c.kind, "Title", "text");
        openReader(REPORT_CAT_ALL);
        key(SDLK_SPACE);
        gameFrame();
        EXPECT_EQ(inGameScreenId, c.screen) << c.kind;
        EXPECT_EQ(inGameSubTab, c.subTab) << c.kind;
    }
}

TEST_F(ReportsWindowTest, AFinishedTechnologyLeadsToItsFieldByClickOnly)
{
    reportAddValues(36, 2, 17, "Technology", "researched");
    openReader(REPORT_CAT_ALL);
    // "Go to Research (...)" does not take the space key.
    key(SDLK_SPACE);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_REPORTS);
    // It is the one scratch button inside the window below the position strip.
    const CGUIElement* button = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.id == GUI_ID_SCRATCH && e.x < screenWidth - 250 && e.y > 250 && e.y < screenHeight - 240) button = &e;
    ASSERT_NE(button, nullptr);
    driver().click(button->x + button->w / 2, button->y + button->h / 2);
    gameFrame();
    EXPECT_EQ(inGameScreenId, INGAME_SCREEN_RESEARCH);
    EXPECT_EQ(inGameSubTab, 0);
}

TEST_F(ReportsWindowTest, PersonReportsShowTheirCardOrFace)
{
    int32_t courtier = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()) && courtier == 0; i++)
        if (personnel[static_cast<size_t>(i)].courtier) courtier = i;
    ASSERT_GT(courtier, 0);
    portraitCacheClear();
    reportAddValues(35, 0, courtier, "A courtier", "The courtier's report.");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());  // the card's face
    reportsClear();
    reportAddValues(34, 0, courtier, "A face", "The face's report.");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());  // the same look, kept
    // A fleet's report shows its admiral's card; a fleet without one (no such fleet)
    // shows no card, only its button.
    reportsClear();
    reportAddValues(20, 0, 1, "A fleet", "The fleet's report.");
    portraitCacheClear();
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(1, portraitCacheComposites());
    reportsClear();
    reportAddValues(20, 0, 9, "No fleet", "A report of a fleet that does not exist.");
    portraitCacheClear();
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_EQ(0, portraitCacheComposites());
}

TEST_F(ReportsWindowTest, WarReportPageShowsTheCrestTitleAndCounters)
{
    int32_t enemy = 0;
    for (int32_t o = 2; o < ownerCount && enemy == 0; o++)
        if (owners[o].exists && owners[o].crest[0] != '\0') enemy = o;
    ASSERT_GT(enemy, 0);
    owners[enemy].warCounters[WARCOUNTER_ATTACKED_BY_EMPIRE] = 2;
    owners[enemy].warCounters[WARCOUNTER_LOST_AGAINST_EMPIRE] = 12345;
    // Differing pixels of a box between a blank frame and the page drawn at (40, 100).
    const auto changed = [this](int32_t bx, int32_t by, int32_t bw, int32_t bh, int32_t owner) {
        screenFrame([] { tSetPosition(40, 100); }, true);
        const std::vector<uint8_t> blank = pixels;
        screenFrame(
            [owner] {
                tSetPosition(40, 100);
                militaryWarReport(owner);
            },
            true);
        int32_t n = 0;
        for (int32_t y = by; y < by + bh; y++)
            for (int32_t x = bx; x < bx + bw; x++) {
                const size_t i =
                    (static_cast<size_t>(y) * static_cast<size_t>(windowWidth) + static_cast<size_t>(x)) * 3;
                n += blank[i] != pixels[i] || blank[i + 1] != pixels[i + 1] || blank[i + 2] != pixels[i + 2];
            }
        return n;
    };
    logResetRun();
    // The crest centred over the 500-pixel column, the title and text below it.
    EXPECT_GT(changed(40 + 218, 100, 64, 64, enemy), 200);
    EXPECT_EQ(changed(40, 100, 200, 60, enemy), 0) << "nothing left of the crest";
    EXPECT_GT(changed(40, 168, 400, 120, enemy), 200);
    EXPECT_FALSE(logged("militaryWarReport"));
    // The reader draws it for a war report (kind 11 without title) as its page.
    reportAddValues(11, enemy, 0, "", "%s", "");
    openReader(REPORT_CAT_ALL);
    gameFrame();
    EXPECT_FALSE(logged("militaryWarReport"));
    // A bad owner is refused with a log line and draws nothing.
    EXPECT_EQ(changed(40, 100, 500, 300, 31), 0);
    EXPECT_TRUE(logged("militaryWarReport - invalid owner (31) - ABORTED"));
}

TEST_F(ReportsWindowTest, NothingInALongReportCoversAnotherElement)
{
    const int32_t planet = exploredPlanet();
    const int32_t courtier = firstCourtier();
    ASSERT_GT(planet, 0);
    ASSERT_GT(courtier, 0);
    ASSERT_GT(queueInField(RESEARCHFIELD_ENERGY), 0);
    // Each text is as long as the window still holds with what the report leads to.
    struct Case {
        const char* what;
        int32_t kind, value, value2, paragraphs;
        bool onPlanet;  ///< filed with the planet: the reader shows the planet option
    } cases[] = {
        {"an admiral's report of three paragraphs", REPORT_KIND_ADMIRAL, 0, 1, 3, true},
        {"a courtier's card", REPORT_KIND_PERSON_CARD, 0, courtier, 3, true},
        {"a courtier's face", REPORT_KIND_PERSON_FACE, 0, courtier, 4, true},
        {"an exploration report's planet panel", REPORT_KIND_EXPLORATION, 0, 0, 3, true},
        {"a finished technology with the next one queued", REPORT_KIND_RESEARCH, RESEARCHFIELD_ENERGY, 17, 1, false},
    };
    layoutChecked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reportsClear();
        const std::string text = failedOffensives(c.paragraphs);
        if (c.onPlanet) reportAddPlanetValue(c.kind, planet, c.value2, "Unable to Conquer", "%s", text.c_str());
        else reportAddValues(c.kind, c.value, c.value2, "Technology", "%s", text.c_str());
        driver().mouseMove(2, screenHeight - 2);
        openReader(REPORT_CAT_ALL);  // the layout guard checks the frame
        if (!c.onPlanet) continue;
        // The planet option's row lies below everything the report drew (the guard does
        // not see a card's or face's pictures, so each element is held against the row).
        const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
        size_t counter = items.size(), checkbox = items.size();
        for (size_t k = 0; k < items.size(); k++) {
            if (items[k].kind == LAYOUT_TEXT && items[k].text == "1/1") counter = k;
            if (items[k].kind == LAYOUT_CONTROL && items[k].type == GUI_TYPE_CHECKBOX) checkbox = k;
        }
        ASSERT_LT(counter, checkbox);
        ASSERT_LT(checkbox, items.size());
        const int32_t row = items[checkbox].y;
        for (size_t k = counter + 1; k < checkbox; k++)
            EXPECT_LE(items[k].y + items[k].h, row)
                << items[k].text << " at " << items[k].y << " runs into the row at " << row;
        EXPECT_TRUE(layoutGuardShowsLine("Reports auto find planet"));
    }
}

TEST_F(ReportsWindowTest, WhatAReportLeadsToKeepsTheSizeOfItsText)
{
    // The text is printed at 18 in both font modes, and that size stays in force for the
    // buttons and lines below it; an official card ends in the small font (16, 14 in wide
    // font mode), which the button after it keeps; the planet option is in the small font.
    const int32_t planet = exploredPlanet();
    ASSERT_GT(planet, 0);
    const int32_t queued = queueInField(RESEARCHFIELD_ENERGY);
    ASSERT_GT(queued, 0);
    const auto sizeOf = [](const char* text) {
        const CLayoutItem item = layoutGuardFindText(text);
        return item.kind == LAYOUT_TEXT ? item.size : 0;
    };
    const auto labelSize = [](const char* label) {
        const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
        for (size_t k = 0; k < items.size(); k++)
            if (items[k].kind == LAYOUT_TEXT && items[k].labelOf >= 0 &&
                items[static_cast<size_t>(items[k].labelOf)].text == label)
                return items[k].size;
        return 0;
    };
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        wideFontMode = wide;
        reportsClear();
        reportAdd(REPORT_KIND_COUNCIL, "Council day!", "The Great Council of Noble Houses meets.");
        openReader(REPORT_CAT_ALL);
        EXPECT_EQ(sizeOf("meets."), 18);
        EXPECT_EQ(labelSize(" Council "), 18) << "the button's label";
        reportsClear();
        reportAddValues(REPORT_KIND_ADMIRAL, 0, 1, "Admiral", "The admiral of the first fleet reports.");
        openReader(REPORT_CAT_ALL);
        EXPECT_EQ(sizeOf("reports."), 18);
        EXPECT_EQ(labelSize(" Fleets "), wide ? 14 : 16) << "the button after the admiral's card";
        reportsClear();
        reportAddValues(REPORT_KIND_RESEARCH, RESEARCHFIELD_ENERGY, 17, "Technology", "researched");
        openReader(REPORT_CAT_ALL);
        EXPECT_EQ(sizeOf("queued:"), 18) << "the next queued technology";
        reportsClear();
        reportAddPlanet(REPORT_KIND_EXPLORATION, planet, "Planet", "a planet report");
        openReader(REPORT_CAT_ALL);
        EXPECT_EQ(sizeOf("Reports auto find planet"), wide ? 14 : 16) << "the planet option";
    }
    wideFontMode = false;
}

namespace {
/** Where the reports window's content ends: one below its lowest row. */
struct CReaderBox {
    int32_t top = 0, bottom = 0, left = 0, right = 0;
    int32_t lowest = 0;      ///< one below the lowest element the window holds
    std::string lowestWhat;  ///< that element
};
CReaderBox readerBox()
{
    CReaderBox box;
    const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
    bool inside = false;
    for (const CLayoutItem& item : items) {
        if (item.kind == LAYOUT_WINDOW && item.text == "window") {
            // The record holds what lies inside the frame's border line.
            const int32_t b = IWINDOW_BIG_BORDER;
            const IWindowRect c = iWindowGeomBigContent(item.x - b, item.y - b, item.w + 2 * b, item.h + 2 * b);
            box.top = c.y;
            box.bottom = c.bottom + 1;
            box.left = c.x;
            box.right = c.right + 1;
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (item.kind == LAYOUT_WINDOW_END) break;
        if (item.kind == LAYOUT_LAYER || item.free) continue;
        if (item.y + item.h > box.lowest) {
            box.lowest = item.y + item.h;
            box.lowestWhat = item.text;
        }
    }
    return box;
}

/** The reader's category buttons of the last frame, row by row. */
std::vector<CLayoutItem> readerButtons()
{
    std::vector<CLayoutItem> buttons;
    for (const CLayoutItem& item : layoutGuardRecord().items)
        if (item.kind == LAYOUT_CONTROL && item.id >= REPORTS_READER_ID_CATEGORY &&
            item.id < REPORTS_READER_ID_CATEGORY + REPORT_CATEGORY_NAMED)
            buttons.push_back(item);
    return buttons;
}

/** The clear room a grid of buttons leaves, the smallest of all: along a row from a
 *  button's bevel (its shadow included) to the next button, and from a button's bevel to
 *  the button under it. */
int32_t clearRoomBetween(const std::vector<CLayoutItem>& buttons)
{
    int32_t room = 1000;
    std::vector<GuiFill> fills;
    for (size_t i = 0; i < buttons.size(); i++) {
        const CLayoutItem& b = buttons[i];
        guiGeomBevel(GuiRect{b.x, b.y, b.w, b.h}, GuiRgb{}, false, false, &fills);
        int32_t right = b.x + b.w, bottom = b.y + b.h;
        for (const GuiFill& f : fills) {
            right = std::max(right, f.r.x + f.r.w);
            bottom = std::max(bottom, f.r.y + f.r.h);
        }
        if (i + 1 < buttons.size() && buttons[i + 1].y == b.y) room = std::min(room, buttons[i + 1].x - right);
        for (size_t j = i + 1; j < buttons.size(); j++)
            if (buttons[j].x == b.x) {
                room = std::min(room, buttons[j].y - bottom);
                break;
            }
    }
    return room;
}
}  // namespace

TEST_F(ReportsWindowTest, TheLongestReportsFitTheReaderAtEveryNumberOfCategoryRows)
{
    const int32_t planet = exploredPlanet();
    ASSERT_GT(planet, 0);
    // The longest names the game gives: a planet's, an owner's, and the technology with the
    // most effects.
    std::string place = planets[planet].name, holder;
    for (int32_t p = 1; p < PLANET_NUM; p++)
        if (std::strlen(planets[p].name) > place.size()) place = planets[p].name;
    for (int32_t o = 2; o < ownerCount; o++)
        if (std::strlen(owners[o].name) > holder.size()) holder = owners[o].name;
    int32_t technology = 0, effects = -1;
    for (size_t id = 1; id < researchTechs.size(); ++id) {
        int32_t count = 0;
        researchTechEffects(static_cast<int32_t>(id), count);
        if (count > effects) {
            effects = count;
            technology = static_cast<int32_t>(id);
        }
    }
    ASSERT_GT(technology, 0);
    const int32_t field = researchTechs[static_cast<size_t>(technology)].field;
    const std::string technologyName = researchTechnologyName(technology);
    const std::string fieldName = researchFieldName(field);
    ASSERT_GT(queueInField(field), 0);  // "Next queued: ..." below it
    char conquest[1024];
    std::snprintf(conquest, sizeof conquest,
                  "Fleet #7 commenced an attack on %s, currently held by %s, as instructed by the imperial order.\n\n"
                  "Enemy presence (1234 squadrons). We have sent (3456 squadrons). Since the fleet offensive forces "
                  "were insufficient for this offensive, imperial strategic reserves were requested to assist "
                  "(+456 squadrons). In addition fleet #6 assisted us with additional forces (+789 squadrons).",
                  place.c_str(), holder.c_str());
    char failed[512];
    std::snprintf(failed, sizeof failed,
                  "Fleet #7 planned to launch an attack on %s, currently held by %s but had not enough forces and "
                  "sufficient strategic reserve reinforcements were denied.",
                  place.c_str(), holder.c_str());
    const char* arachnians =
        "The Arachnians have awoken from their hibernation and they are hungry. They are a cyclic race, most of the "
        "time they hibernate on their homeplanet but once in a while they wake up and go on a breeding spree "
        "infesting nearby planets. Then they go back to their nest.";
    struct LongReport {
        const char* what;
        std::function<void()> add;
    } reports[] = {
        {"conquest ordered with reserves and an assisting fleet",
         [&] { reportAddPlanetValue(REPORT_KIND_ADMIRAL, planet, 1, "Conquest ordered", "%s", conquest); }},
        {"unable to conquer",
         [&] { reportAddPlanetValue(REPORT_KIND_ADMIRAL, planet, 1, "Unable to Conquer", "%s", failed); }},
        {"a finished technology with the most effects",
         [&] {
             reportAddPictureValues(REPORT_KIND_RESEARCH, REPORT_PIC_RESEARCH, field, technology, "Research",
                                    "New technology '%s' from the %s field has been researched.",
                                    technologyName.c_str(), fieldName.c_str());
         }},
        {"arachnians wake up",
         [&] {
             reportAddPicture(REPORT_KIND_EVENT_ALERT, REPORT_PIC_ARACHNIDS, "Arachnians wake up", "%s", arachnians);
         }},
        {"council day",
         [] {
             reportAddPicture(REPORT_KIND_COUNCIL, REPORT_PIC_COUNCIL, "Council day!",
                              "The Great Council of Noble Houses gathers to vote on imperial issues, arbitrate for "
                              "scepters and pay imperial duties.");
         }},
        {"audience day",
         [] {
             reportAddPicture(REPORT_KIND_AUDIENCE, REPORT_PIC_AUDIENCE, "Audience day!",
                              "Hordes of annoying imperial officials, alien ambassadors, mad scientists, etc, etc "
                              "are to invade your privacy.");
         }},
        {"an exploration report's planet panel",
         [&] {
             planets[planet].spaceBattle = planets[planet].groundBattle = 0;
             reportAddPlanet(REPORT_KIND_EXPLORATION, planet, "Exploration", "%s", failed);
         }},
        {"an imperial invasion with the forces of four owners and the planet panel",
         [&] {
             planets[planet].spaceBattle = planets[planet].groundBattle = 1;
             int32_t present = 0;
             for (int32_t o = 1; o < ownerCount && present < 4; o++) {
                 if (!owners[o].exists) continue;
                 planetSfSet(planet, o, SPACEFORCE_DEFENSIVE, 100 + o);
                 planetOwners[planet][o].groundForces = 1000 + o;
                 present++;
             }
             reportAddPlanet(REPORT_KIND_INVASION, planet, ("Imperial invasion on " + place).c_str(),
                             "Imperial dropships delivered additional ground forces. Victory is inevitable as long as "
                             "our space forces can maintain control of the planet orbit.");
         }},
    };
    // The reader's category buttons: "All" and the categories with new reports, three a row
    // (the room between two, their shadow and clear room, is the grid's step less the
    // button's width) while the report fits under them, which every one of these does up to
    // seven rows (21 buttons); four a row in the tight grid for a report that does not, with
    // the same room between them. From eight rows on, the longest take the tight grid.
    const int32_t buttonCounts[] = {2, 9, 15, 21, 22, 24, REPORT_CATEGORY_NAMED};
    constexpr int32_t gridHoldsAllUpTo = 21;
    constexpr int32_t gridGap = REPORTS_READER_BUTTON_STEP - REPORTS_READER_BUTTON_W;
    std::vector<GuiFill> fills;
    guiGeomBevel(GuiRect{0, 0, REPORTS_READER_BUTTON_W, 1}, GuiRgb{}, false, false, &fills);
    int32_t shadow = 0;
    for (const GuiFill& f : fills) shadow = std::max(shadow, f.r.x + f.r.w - REPORTS_READER_BUTTON_W);
    ASSERT_GT(shadow, 0);
    bool tightAtTheBoundary = false;
    layoutChecked = true;
    for (const bool wide : {false, true}) {
        wideFontMode = wide;
        for (const LongReport& report : reports)
            for (const int32_t buttons : buttonCounts) {
                SCOPED_TRACE(std::string(report.what) + ", " + std::to_string(buttons) + " category buttons" +
                             (wide ? ", wide font mode" : ""));
                reportsClear();
                report.add();
                int32_t shown = 1;
                for (int32_t cat = 1; cat < REPORT_CATEGORY_NAMED; cat++)
                    shown += reportPage.categories[cat].isNew ? 1 : 0;
                for (int32_t cat = 1; cat < REPORT_CATEGORY_NAMED && shown < buttons; cat++) {
                    ReportCategory& rc = reportPage.categories[cat];
                    if (rc.isNew) continue;
                    rc.isNew = 1;
                    rc.count = 1;
                    shown++;
                }
                driver().mouseMove(2, screenHeight - 2);
                openReader(REPORT_CAT_ALL);  // the layout guard checks the frame
                const CReaderBox box = readerBox();
                EXPECT_LE(box.lowest, box.bottom) << "\"" << box.lowestWhat << "\" ends below the window's content";
                const std::vector<CLayoutItem> grid = readerButtons();
                ASSERT_EQ(static_cast<int32_t>(grid.size()), buttons);
                const bool tight = grid.front().w == REPORTS_READER_TIGHT_BUTTON_W;
                if (buttons <= gridHoldsAllUpTo) {
                    EXPECT_FALSE(tight) << "the tight grid where the grid of three holds the report";
                }
                if (buttons == gridHoldsAllUpTo + 1 && tight) tightAtTheBoundary = true;
                EXPECT_GE(clearRoomBetween(grid), gridGap - shadow) << (tight ? "the tight grid" : "the grid");
                // The admiral's card stands over "Fleets", centred on it; the report's title and
                // text (sizes 20 and 18) keep out of it (the guard does not see the card's face).
                const CLayoutItem* fleets = nullptr;
                for (const CLayoutItem& item : layoutGuardRecord().items)
                    if (item.kind == LAYOUT_CONTROL && item.text == " Fleets ") fleets = &item;
                if (fleets == nullptr) continue;
                const int32_t cardX = fleets->x + fleets->w / 2 - OFFICIAL_CARD_W / 2;
                const int32_t cardY = fleets->y - 8 - OFFICIAL_CARD_H;
                EXPECT_GE(cardY, box.top);
                for (const CLayoutItem& item : layoutGuardRecord().items) {
                    if (item.kind != LAYOUT_TEXT || (item.size != 18 && item.size != 20) || item.labelOf >= 0) continue;
                    const bool apart = item.x + item.w <= cardX || item.x >= cardX + OFFICIAL_CARD_W ||
                                       item.y + item.h <= cardY || item.y >= cardY + OFFICIAL_CARD_H;
                    EXPECT_TRUE(apart) << "\"" << item.text << "\" at (" << item.x << ", " << item.y
                                       << ") lies on the card";
                }
            }
    }
    wideFontMode = false;
    EXPECT_TRUE(tightAtTheBoundary) << "no report needed the tight grid at eight rows";
}

TEST_F(ReportsWindowTest, TheTightButtonsComeOnlyWithAReportThatNeedsThem)
{
    // Every category shown (32 buttons, eleven rows of three): a short report keeps the grid
    // of three. The reader moving on to a long report that does not fit under it takes the
    // tight grid from the next frame on; the frame of the move draws no report that would
    // run out of the window. Back on the short report, the grid of three.
    const int32_t planet = exploredPlanet();
    ASSERT_GT(planet, 0);
    planets[planet].spaceBattle = planets[planet].groundBattle = 0;
    reportAdd(REPORT_KIND_COUNCIL, "Council day!", "The Great Council of Noble Houses meets.");
    const std::string text = failedOffensives(2);
    reportAddPlanet(REPORT_KIND_EXPLORATION, planet, "Unable to Conquer", "%s", text.c_str());
    for (int32_t cat = 1; cat < REPORT_CATEGORY_NAMED; cat++) {
        ReportCategory& rc = reportPage.categories[cat];
        if (rc.isNew) continue;
        rc.isNew = 1;
        rc.count = 1;
    }
    driver().mouseMove(2, screenHeight - 2);
    layoutChecked = true;
    const auto buttonWidth = [] {
        const std::vector<CLayoutItem> grid = readerButtons();
        EXPECT_EQ(static_cast<int32_t>(grid.size()), REPORT_CATEGORY_NAMED);
        return grid.empty() ? 0 : grid.front().w;
    };
    const auto fits = [](const char* what) {
        const CReaderBox box = readerBox();
        EXPECT_LE(box.lowest, box.bottom) << what << ": \"" << box.lowestWhat << "\" ends below the window's content";
    };
    openReader(REPORT_CAT_ALL);
    EXPECT_EQ(buttonWidth(), REPORTS_READER_BUTTON_W) << "a short report";
    EXPECT_TRUE(layoutGuardShowsLine("Council day!"));
    key(SDLK_PERIOD);
    gameFrame();
    EXPECT_EQ(reportPage.readerPosition, 2);
    fits("the frame of the move");
    gameFrame();
    EXPECT_EQ(buttonWidth(), REPORTS_READER_TIGHT_BUTTON_W) << "the long report";
    EXPECT_TRUE(layoutGuardShowsLine("Unable to Conquer"));
    EXPECT_TRUE(layoutGuardShowsLine("Reports auto find planet"));
    fits("the long report");
    key(SDLK_COMMA);
    gameFrame();
    fits("the frame of the move back");
    gameFrame();
    EXPECT_EQ(buttonWidth(), REPORTS_READER_BUTTON_W) << "the short report again";
    EXPECT_TRUE(layoutGuardShowsLine("Council day!"));
}
