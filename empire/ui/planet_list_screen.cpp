// planet_list_screen.cpp: the list of planets (in-game screen 56): six filtered views, five
// sort keys and a search by name over the explored planets, one row per planet with its
// picture, a button that opens it, the find button, owner, communication range, status,
// population, loyalty, fief, rebellion and rare resource. The rules are
// empire/model/planet_list.h; the view state lasts between frames and games.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "court/ui/court_screens.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/model/planet_list.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/starmap.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/scroller.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"

CPlanetListView planetListView;

namespace {

/** Layout of the screen. */
constexpr int32_t ROW_H = 26;
constexpr int32_t PICTURE_SIZE = 24;
constexpr int32_t CREST_SIZE = 18;
constexpr int32_t FIEF_CREST_SIZE = 22;
constexpr int32_t SEARCH_W = 370;
static_assert(PLANETLIST_SEARCH_MAX == static_cast<int32_t>(sizeof(CPlanet::name) - 1),
              "the search takes a whole planet name");
constexpr int32_t SCROLLER_W = 24;
/** Rows moved by a wheel step, Page Up and Page Down. */
constexpr int32_t SCROLL_STEP_ROWS = 3;
/** Images of the rows. */
constexpr const char* CITIZENS_IMAGE = "data/images/icon/popcitizens.png";
/** Loyalty bands of the row's colour. */
constexpr int32_t LOYALTY_GOOD = 50;
constexpr int32_t LOYALTY_FAIR = 25;

/** The tabs in button order. */
const struct {
    int32_t tab;
    const char* label;
} TABS[] = {{PLANETLIST_TAB_ALL, "All known"},     {PLANETLIST_TAB_EMPIRE, "Empire"},
            {PLANETLIST_TAB_CORE, "Core Worlds"},  {PLANETLIST_TAB_NONCORE, "Non core worlds"},
            {PLANETLIST_TAB_FRONTIER, "Frontier"}, {PLANETLIST_TAB_COLONIZATION, "Colonization"}};

/** The sort keys in button order. */
const struct {
    int32_t key;
    const char* label;
    const char* tooltip;
} SORTS[] = {{PLANETLIST_SORT_RANGE, "Range", "Sort by: Communication Range"},
             {PLANETLIST_SORT_OWNER, "Owner", "Sort by: Planet owner (race)"},
             {PLANETLIST_SORT_POPULATION, "Pop", "Sort by: Terran Population"},
             {PLANETLIST_SORT_LOYALTY, "Loyalty", "Sort by: Planet Loyalty"},
             {PLANETLIST_SORT_RARE, "Res.", "Sort by: Rare Resources"}};

/** The rows of this frame, and the widest name of the last rows measured. */
std::vector<int32_t> g_rows;
std::vector<int32_t> g_measuredRows;
int32_t g_nameColumn = 0;

/** The planet's name (the record may fill its 32 bytes). */
std::string nameOf(int32_t planet)
{
    const CPlanet& p = planets[planet];
    return std::string(p.name, strnlen(p.name, sizeof p.name));
}

/** The name column: the widest listed name + 10, measured again only when the rows change. */
int32_t nameColumnWidth()
{
    if (g_rows != g_measuredRows) {
        int32_t widest = 0;
        for (int32_t planet : g_rows) widest = std::max(widest, tGetStringLen(nameOf(planet).c_str()) + 12);
        g_measuredRows = g_rows;
        g_nameColumn = widest + 10;
    }
    return g_nameColumn;
}

/** Whether a lane neighbour of the planet is a core world. */
bool nextToCore(const CPlanet& p)
{
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        if (q > 0 && q < PLANET_HARD_NUM && planets[q].coreWorld) return true;
    }
    return false;
}

/** Prints coloured text with a plain tooltip over it. */
void tipText(int32_t colour, const std::string& text, const std::string& tooltip)
{
    planetTip(
        [colour, &text] {
            tSetColorById(colour);
            tPrintString(text);
        },
        [&tooltip](CRichText& rt) { richTextAppendString(rt, tooltip); });
}

void rowStatus(int32_t planet, const CPlanet& p)
{
    if (p.coreWorld) {
        tipText(COLID_LIGHTBLUE, "CORE ", textTranslate("Core World"));
        return;
    }
    if (p.colonized) {
        const bool canCore = nextToCore(p);
        planetTip(
            [planet, canCore] {
                tPrint(textTranslate("Colonized "));
                if (!canCore) return;
                tSetColorById(COLID_GREEN);
                tPrint("(");
                iDrawIcon(ICON_ADMIN_POINTS);
                tPrintf("%d) ", planetMakeCoreCost(planet));
            },
            [canCore](CRichText& rt) {
                richTextAppend(rt, textTranslate("Non core world, colonized."));
                if (canCore) {
                    richTextNewLine(rt);
                    richTextAppend(rt, textTranslate("Can be made core."));
                }
            });
        return;
    }
    if (p.colonizationProgress == 0 && !p.encourageColonization) {
        tipText(COLID_GREY, textTranslate("Uninhabited "),
                textTranslate("Not colonized, no colonization in progress."));
        return;
    }
    const bool encouraged = p.encourageColonization != 0;
    planetTip(
        [&p, encouraged] {
            tSetColorById(COLID_ORANGE);
            tPrintf("%d%%", p.colonizationProgress);
            if (encouraged) tPrint("!");
            tPrint(" ");
        },
        [encouraged](CRichText& rt) {
            richTextAppend(rt, textTranslate("Colonization in progress"));
            if (encouraged) {
                richTextNewLine(rt);
                richTextAppend(rt, textTranslate("Encourage colonization"));
            }
        });
}

/** One row at the text cursor. */
void row(int32_t index, int32_t planet, int32_t x, int32_t y, int32_t nameW)
{
    const CPlanet& p = planets[planet];
    char path[48];
    std::snprintf(path, sizeof path, "data/images/planet/planet%dmap.png",
                  p.systemKind == SYSTEMKIND_NORMAL ? std::clamp<int32_t>(p.type, 1, PLANETTYPE_LAST) : p.type);
    gBlitFileScaled(path, x, y + 1, PICTURE_SIZE, PICTURE_SIZE);
    const int32_t id = PLANETLISTID_ROW_FIRST + index * 2;
    if (guiButton(id, x + PICTURE_SIZE + 4, y + 1, nameW, ROW_H - 2, nameOf(planet).c_str())) {
        ingameOpenScreen(INGAME_SCREEN_PLANET, 0, 0);
        inGameSelectedPlanet = planet;
        mapCenterOnPlanet(planet);
    }
    guiSetTooltip(id, textTranslate("Go to this planet"));
    tSetPosition(x + PICTURE_SIZE + 8 + nameW, y + 4);
    guiFindPlanetButton(planet, false);
    tSetCursor(tGetX() + 24, y + 4);
    // Owner.
    const int32_t owner = p.owner >= 0 && p.owner < OWNER_SLOTS ? p.owner : 0;
    planetTip([owner] { iDrawOwnerCrestSized(owner, CREST_SIZE); },
              [owner](CRichText& rt) {
                  if (owner == OWNER_NONE) richTextAppend(rt, textTranslate("Uninhabited"));
                  else
                      richTextAppendString(
                          rt, std::string(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name)));
              });
    tPrint(" ");
    // Communication range.
    const int32_t band = p.commBand;
    planetTip(
        [band] {
            colorSelectByName(("commrange" + std::to_string(std::clamp(band, 1, 5))).c_str());
            gSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
            tDrawImageFile(PLANET_COMMRANGE_IMAGE, ICON_SIZE);
            gSetColorById(COLID_WHITE);
            tPrintf("%d ", band);
        },
        [band](CRichText& rt) {
            richTextAppendString(rt, textWithInt(textTranslate("Imperial Communication Range %d"), band));
        });
    tPrint(" ");
    rowStatus(planet, p);
    tSetColorById(COLID_WHITE);
    const bool empire = p.owner == OWNER_EMPIRE;
    if (empire || p.population[1] > 0) {
        // In millions, as the planet screen gives the same number.
        const std::string pop = formatThousands(p.population[1]);
        planetTip(
            [&pop] {
                tDrawImageFile(CITIZENS_IMAGE, ICON_SIZE);
                tPrintString(pop + "m ");
            },
            [&pop](CRichText& rt) {
                richTextAppendString(rt, textWithString(textTranslate("Population (Terran) %sm"), pop));
            });
    }
    if (empire) {
        tPrint(", ");
        const int32_t colour = p.loyalty >= LOYALTY_GOOD   ? COLID_LIGHTBLUE
                               : p.loyalty >= LOYALTY_FAIR ? COLID_YELLOW
                                                           : COLID_RED;
        tipText(colour, std::to_string(p.loyalty) + "%", textTranslate("Loyalty"));
        tSetColorById(COLID_WHITE);
        tPrint(" ");
    }
    if (p.fiefHouse > 0 && p.fiefHouse < 8) {
        const int32_t fx = tGetX(), fy = y + 2;
        houseDrawCrestPlain(p.fiefHouse, fx, fy, FIEF_CREST_SIZE);
        tooltipArea(fx, fy, FIEF_CREST_SIZE, FIEF_CREST_SIZE, textTranslate("Fief of a Noble House"));
        tSetCursor(fx + FIEF_CREST_SIZE + 4, y + 4);
    }
    // Rebel-held planets keep the Empire as their owner: the mark follows the flag too.
    if (p.owner == OWNER_REBELS || p.rebelHeld) tipText(COLID_RED, " ! ", textTranslate("Rebellion!"));
    tSetColorById(COLID_WHITE);
    if (p.rareResource > 0) planetDrawRareResourceIcon(p.rareResource, ICON_SIZE);
}

/** The tab buttons; a click sets the list tab and the in-game sub-tab. */
void tabRow(int32_t tab)
{
    for (size_t i = 0; i < std::size(TABS); ++i) {
        if (TABS[i].tab != tab) guiSetInactiveColor();
        if (guiButtonAuto(PLANETLISTID_TAB_FIRST + static_cast<int32_t>(i), textTranslate(TABS[i].label))) {
            planetListView.tab = TABS[i].tab;
            inGameSubTab = TABS[i].tab;
            planetListView.scroll = 0;
        }
        guiButtonColorReset();
    }
    guiNextLine();
}

/** "Sort by: " and the key buttons ("Owner" not on the Empire tab). */
void sortRow(int32_t tab)
{
    tPrint(textTranslate("Sort by: "));
    for (size_t i = 0; i < std::size(SORTS); ++i) {
        if (SORTS[i].key == PLANETLIST_SORT_OWNER && tab == PLANETLIST_TAB_EMPIRE) continue;
        const int32_t id = PLANETLISTID_SORT_FIRST + static_cast<int32_t>(i);
        if (SORTS[i].key != planetListView.sortKey) guiSetInactiveColor();
        if (guiButtonAuto(id, textTranslate(SORTS[i].label))) planetListView.sortKey = SORTS[i].key;
        guiSetTooltip(id, textTranslate(SORTS[i].tooltip));
        guiButtonColorReset();
    }
}

}  // namespace

/** See empire_screens.h. */
void planetListScreen()
{
    iWindowOpen(0, 3, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    iWindowTitle(textTranslate("List of Planets"));
    const IWindowRect c = iWindowContent;
    tSetPosition(c.x, c.y);
    fontSizeSmall();
    const int32_t tab = planetListView.tab == 0 ? PLANETLIST_TAB_ALL : planetListView.tab;
    tabRow(tab);
    planetListCollect(tab, planetListView.search, planetListView.sortKey, g_rows);

    // Sort keys, then the search on the same line at the right.
    tNewLine();
    const int32_t controlsY = tGetY();
    sortRow(tab);
    const int32_t searchX = c.right - SEARCH_W - 8;
    const char* searchLabel = textTranslate("Search by planet name:");
    tSetPosition(searchX - tGetStringLen(searchLabel) - 8, controlsY + 4);
    tPrint(searchLabel);
    const std::string edited = guiTextInput(searchX, controlsY, SEARCH_W, planetListView.search, PLANETLIST_SEARCH_MAX);
    if (edited != planetListView.search) {
        planetListView.search = edited;
        planetListView.scroll = 0;
    }

    // The rows.
    const int32_t top = controlsY + 40, bottom = c.bottom;
    const int32_t visible = std::max(1, (bottom - top) / ROW_H);
    const int32_t total = static_cast<int32_t>(g_rows.size());
    // The wheel, Page Up, Page Down, Home and End move the list as they move the help; the
    // keys stay with the search field while it is typed in.
    static CGUIScrollerRenderer scroller;
    const bool input = !guiInputBlocked();
    planetListView.scroll =
        scroller.render(GUI_SCROLLER_TYPE_PNG, 1.0f, c.right - SCROLLER_W, top, bottom, planetListView.scroll, 0, total,
                        visible, SCROLL_STEP_ROWS, input && !guiTextInputActive, input, false, true);
    planetListView.scroll = std::clamp(planetListView.scroll, 0, std::max(0, total - visible));
    const int32_t nameW = nameColumnWidth();
    for (int32_t i = 0; i < visible && planetListView.scroll + i < total; ++i) {
        const int32_t y = top + i * ROW_H;
        if (i % 2 == 1) gFill(c.x, y, c.w - SCROLLER_W - 4, ROW_H, 255, 255, 255, 12);
        row(i, g_rows[static_cast<size_t>(planetListView.scroll + i)], c.x, y, nameW);
    }
    iWindowEnd();
}

/** See empire_screens.h. */
void planetListReset()
{
    planetListView = CPlanetListView();
    g_rows.clear();
    g_measuredRows.clear();
    g_nameColumn = 0;
}
