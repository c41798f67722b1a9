// ships_tab.cpp: the Ships tab of the military screen (see ships_tab.h).
#include "military/ui/ships_tab.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "empire/model/empire_services.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/ship_actions.h"
#include "military/model/ship_texts.h"
#include "military/model/ships.h"
#include "military/ui/military_widgets.h"

// Immediate-mode drawing of the Ships tab: each call draws its widgets and handles their clicks in
// the same pass. shipsTabState carries what lasts from call to call, the selected ship and the
// hull filter, and a selected ship of 0 means that the hull list is shown. shipsTab checks the
// selection and hands over to either the list or the window of one ship, so a click that changes
// the selection shows its effect at the next call. The ship window chooses its right half by the
// model's stage: promotion for a blueprint, tests for a prototype, modernizations for a ready
// hull. The helpers share one tooltip buffer, so each has to refill it before its own button.
CShipsTabState shipsTabState;

namespace {

/** GUI ids of the tab besides those of ships_tab.h (the scratch id 9 and the action id 999
 *  are used too). */
constexpr int32_t ID_FILTER = 900;  ///< + filter
// These two ids also tell marksBox which of its rows was clicked.
constexpr int32_t ID_FAVORED = 21;
constexpr int32_t ID_OBSOLETE = 22;

/** The hull list's grid. */
constexpr int32_t CELL_STEP_X = 308;
// Each step is the cell size plus a gap of 4, so a full row of four cells is 3 * 308 + 304 = 1228
// wide.
constexpr int32_t CELL_STEP_Y = 64;
constexpr int32_t CELL_W = 304;
constexpr int32_t CELL_H = 60;
constexpr int32_t CELL_COLUMNS = 4;
// Two less than the cell's height, which leaves one pixel above and below the picture.
constexpr int32_t CELL_PICTURE = 58;
/** A model's name keeps this far from the picture and from the tonnage. */
constexpr int32_t NAME_GAP = 4;
constexpr const char* FAVORITE_MARK = "data/images/interface/mark_favorite.png";
/** Above this many modernization buttons they use the 12-point font. */
constexpr int32_t MODERNIZATION_SMALL_FONT_FROM = 16;
/** A modernization button is the font size and this pad high, this gap under the one
 *  above; a list too long for the window closes its buttons up to the font size and the
 *  smallest pad. */
constexpr int32_t MODERNIZATION_BUTTON_PAD = 8;
// This is a floor: when even such buttons do not fit, the list runs on past the room instead of
// shrinking further.
constexpr int32_t MODERNIZATION_BUTTON_PAD_SMALLEST = 4;
constexpr int32_t MODERNIZATION_BUTTON_GAP = 2;
constexpr int32_t RESET_BUTTON_H = 26;
// The reset button is centred within this same width, so it stays in the middle under the
// modernization buttons.
constexpr int32_t ACTION_W = 600;

/** The filter row: value, label, tooltip. */
const struct {
    // Serves both as the value stored in the tab's state and as the offset of the button's id, so
    // the values must stay distinct: 0 to 7 give the ids 900 to 907.
    int32_t filter;
    const char* label;
    const char* tooltip;
} FILTERS[SHIPFILTER_COUNT] = {
    {0, "All", "All hull types"},
    {1, "Light hulls", "Corvettes, Frigates, Destroyers"},
    {2, "Heavy hulls", "Cruisers, Battleships"},
    {3, "Corvettes", "Corvettes only"},
    {4, "Frigates", "Frigates only"},
    {5, "Destroyers", "Destroyers only"},
    {6, "Cruisers", "Cruisers only"},
    {7, "Battleships", "Battleships only"},
};

/** A tooltip buffer for the buttons of the tab. */
CRichText g_buttonTip;

/** Prints a text centred on x at y. */
void printCentred(const char* text, int32_t x, int32_t y)
{
    // The width is measured in the current font, so the caller has to set the font size before the
    // call.
    tSetCursor(x - tGetStringLen(text) / 2, y);
    tPrint(text);
}

/** The hull list's button colour of a model, one of three looks: a favoured model half as
 *  bright again as the inactive buttons, any other in their colour, and an obsolete model or
 *  one not yet ready in the disabled colour over either. */
void cellColour(const CShip& s)
{
    const CIngameRgb base = ingameColour("GUI-inactivebutton");
    if (s.favored) {
        // Each channel is capped at 255: 100 becomes 150, while 180 would become 270 and stops at
        // 255.
        guiSetButtonColor(std::min(255, base.r * 3 / 2), std::min(255, base.g * 3 / 2), std::min(255, base.b * 3 / 2));
    } else {
        guiSetButtonColor(base.r, base.g, base.b);
    }
    // Has to come last to win over the colours set above. A favoured model that is obsolete loses
    // the bright button here but keeps its mark, which hullCell draws by the favoured flag alone.
    if (s.obsolete || !s.ready) guiSetButtonColorByName("GUI-disabledbutton");
}

/** One cell of the hull list. */
void hullCell(int32_t ship, int32_t x, int32_t y)
{
    const CShip& s = shipGet(ship);
    const int32_t cls = shipHull(ship).hullClass;
    cellColour(s);
    // The button comes first and without a label, because the picture, the name and the status are
    // painted over it. A click just stores the selection; the rest of the list is still drawn in
    // this pass.
    if (guiButton(SHIPSID_CELL + ship, x, y, CELL_W, CELL_H, "")) shipsTabState.selectedShip = ship;
    // Without the reset this cell's colour would carry over to the buttons drawn after it.
    guiButtonColorReset();
    // The description is built just for the cell under the mouse, which spares the work for the
    // rest of the list.
    if (militaryMouseIn(x, y, CELL_W, CELL_H)) {
        richTextClear(g_buttonTip);
        shipDescribe(true, g_buttonTip, ship);
        setTooltip(SHIPSID_CELL + ship, g_buttonTip);
    }
    shipImageLoad(cls, OWNER_EMPIRE, x + 2, y + 1, CELL_PICTURE, !s.ready);
    if (s.favored) {
        gSetColor(255, 255, 255);
        gBlitFileScaled(FAVORITE_MARK, x + 4, y + 3, 16, 16);
        if (militaryMouseIn(x + 4, y + 3, 16, 16))
            tooltipArea(x + 4, y + 3, 16, 16, textTranslate("Favorite ship hull."));
    }
    // The last 52 pixels are kept for the tonnage, so the centre lies at x + 58 + (304 - 58 - 52)
    // / 2 = x + 155.
    const int32_t centre = x + CELL_PICTURE + (CELL_W - CELL_PICTURE - 52) / 2;
    fontSizeSmall();
    // The tonnage at the right.
    char tons[16];
    std::snprintf(tons, sizeof tons, "%d", shipKindTonnage(cls));
    // Subtracting the text's width lines the numbers up at their right ends, with 28 pixels left
    // for the icon.
    const int32_t tx = x + CELL_W - 28 - tGetStringLen(tons);
    // The name centred between the picture and the tonnage: a long one (of the later
    // models) takes the size that fits there.
    {
        const CTextStyleScope cellStyle;
        const std::string name = shipName(ship);
        // A centred text grows equally to both sides, so the nearer border sets the limit. With a
        // tonnage 30 pixels wide, tx is x + 246: the left leaves 155 - 62 = 93 and the right 246 -
        // 4 - 155 = 87, so the name gets 2 * 87 = 174 pixels.
        textFitFontSize(name.c_str(), 2 * std::min(centre - (x + CELL_PICTURE + NAME_GAP), tx - NAME_GAP - centre),
                        tGetFontSize());
        tSetColorById(s.ready ? COLID_GREEN : COLID_RED);
        printCentred(name.c_str(), centre, y + 9);
    }
    tSetColorById(COLID_WHITE);
    tSetCursor(tx, y + 9);
    tPrint(tons);
    iDrawIcon(ICON_TONNAGE);
    char weight[32];
    std::snprintf(weight, sizeof weight, "Weight %dKt", shipKindTonnage(cls));
    // The width is taken from the cursor after the icon is drawn, so the hover area covers the
    // number and the icon together.
    if (militaryMouseIn(tx, y + 9, tGetX() - tx, 18)) tooltipArea(tx, y + 9, tGetX() - tx, 18, weight);
    // The status under the name.
    fontSizeTiny();
    // Stays null for a ready model with no modernization available, and then no status line is
    // drawn.
    const char* status = nullptr;
    const char* tip = nullptr;
    // Declared outside the branches because status may point into it and is read after them.
    char prototype[48];
    // The order of the tests gives the stage: neither promoted nor ready is a blueprint, promoted
    // but not ready is a prototype, and just a ready model is asked about modernizations.
    if (!s.promoted && !s.ready) {
        tSetColorById(COLID_RED);
        status = textTranslate("Blueprint");
        tip = textTranslate("Not ready for production. Promote to prototype first.");
    } else if (!s.ready) {
        tSetColorById(COLID_YELLOW);
        std::snprintf(prototype, sizeof prototype, "%s (%d/100)", textTranslate("Prototype"), s.testProgress);
        status = prototype;
        tip = textTranslate("Not ready for production. Wait till ship designers finish testing it, or pay extra to "
                            "finish tests early.");
    } else if (shipModernizationAvailable(ship)) {
        tSetColorById(COLID_LIGHTBLUE);
        status = textTranslate("Modernization available");
        tip = textTranslate("This ship hull can be modernized.\nYou can increase available modernization points by "
                            "researching various technologies.");
    }
    if (status) {
        // The same formula as in printCentred, so the hover area starts where the text does; its
        // right end is the cursor after printing.
        const int32_t sx = centre - tGetStringLen(status) / 2;
        printCentred(status, centre, y + 34);
        if (militaryMouseIn(sx, y + 34, tGetX() - sx, 14)) tooltipArea(sx, y + 34, tGetX() - sx, 14, tip);
    }
    tSetColorById(COLID_WHITE);
}

/** A line "label: value" with a tooltip of two texts. */
void promotionLine(int32_t available)
{
    // The begin and end calls bracket the text that the tooltip belongs to, so the line feed comes
    // after the end call.
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate("Blueprint promotions available:"));
    tSetColorById(available > 0 ? COLID_GREEN : COLID_RED);
    tPrintf(" %d", available);
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Available number of Blueprint to Prototype promotions."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Can be increased by researching certain technologies,but still you will get "
                                         "fewer promotions than blueprints and therefore you will be forced to make a "
                                         "choice which blueprints to promote."));
    });
    tNewLine();
}

/** The promotion block of a blueprint. */
void promotionBlock(int32_t ship)
{
    const int32_t available = shipPromotionsAvailable();
    richTextSet(g_buttonTip, textTranslate("Promote the Blueprint to Prototype."));
    richTextAppend(g_buttonTip, "\n\n");
    richTextAppend(g_buttonTip, textTranslate("Once the Prototype tests are finished the ship hull will be ready for "
                                              "production."));
    // The reason is added to the tooltip before the button is drawn, so the player can read why it
    // is disabled.
    if (available < 1) {
        richTextAppend(g_buttonTip, "\n\n");
        richTextAppendColored(g_buttonTip, COLID_RED, textTranslate("Insufficient Blueprint to Prototype promotions."));
        guiDisableNext();
    }
    if (guiActionButtonRich(textTranslate("Promote to Prototype"), g_buttonTip)) shipPromoteBlueprint(ship);
    // Asks for the number again instead of using the one read above, because the click just
    // handled may have changed it.
    promotionLine(shipPromotionsAvailable());
    tNewLine();

    const int32_t price = shipPromotionPrice();
    // Starts the shared buffer anew for the second button; appending here would keep the first
    // button's text.
    richTextSet(g_buttonTip, textTranslate("Extra Blueprint to Prototype promotion."));
    richTextAppend(g_buttonTip, "\n\n");
    richTextAppendNote(g_buttonTip,
                       textTranslate("Extra money poured to the ship design team can make them work longer "
                                     "hours and make the impossible possible. Which can be a costly "
                                     "alternative to the traditional scientific research."));
    // A treasury exactly equal to the price is enough.
    if (game.treasury < price) {
        richTextAppend(g_buttonTip, "\n");
        richTextAppendColored(g_buttonTip, COLID_RED, textTranslate("Insufficient money."));
        guiDisableNext();
    }
    if (guiActionButtonCostsRich(textTranslate("Buy additional Blueprint promotion"), price, 0, 0, 0, g_buttonTip))
        shipBuyPromotion();
}

/** The test block of a prototype. */
void testBlock(int32_t ship)
{
    const CShip& s = shipGet(ship);
    const CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s ", textTranslate("Prototype tests progress"));
    tSetColorById(COLID_YELLOW);
    tPrintf("%d%%", s.testProgress);
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Prototype is being tested. It will take several turns."));
    });
    tNewLine();
    tNewLine();
    // The price is asked for at every draw, so the button and the check against the treasury work
    // with the same current figure.
    const int32_t price = shipEndTestsPrice(ship);
    richTextSet(g_buttonTip,
                textTranslate("Pay extra for immediate results. The prototype will be ready for production "
                              "now."));
    if (game.treasury < price) {
        richTextAppend(g_buttonTip, "\n\n");
        richTextAppendColored(g_buttonTip, COLID_RED, textTranslate("Insufficient money."));
        // Applies to the next button, so no other button may be drawn between this call and the
        // one it is meant for.
        guiDisableNext();
    }
    if (guiActionButtonCostsRich(textTranslate("End tests early"), price, 0, 0, 0, g_buttonTip))
        shipEndTestsEarly(ship);
}

/** The two marks of a ready model in a box at (x, y). Returns the box's bottom. */
int32_t marksBox(int32_t ship, int32_t x, int32_t y, int32_t w)
{
    const CShip& s = shipGet(ship);
    // Holds two rows of buttons 24 high: they start at y + 6 and y + 35, and the second ends at y
    // + 59.
    const int32_t h = 64;
    guiPanelBackground(x, y, x + w, y + h);
    const char* note = textTranslate("Purely aesthetic, lets you find your favorite ship hulls easier.");
    // The rows are filled from the model at each call, so the label, the colour and the click of a
    // row all work from one reading of its state.
    const struct {
        int32_t id;
        const char* label;
        const char* on;
        const char* off;
        bool state;
    } rows[] = {
        {ID_FAVORED, "Favored ship hull", "Unmark favored", "Mark favored", s.favored != 0},
        {ID_OBSOLETE, "Obsolete ship hull", "Unmark obsolete", "Mark obsolete", s.obsolete != 0},
    };
    fontSizeSmall();
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t ry = y + 6 + 29 * k;
        tSetColorById(rows[k].state ? COLID_YELLOW : COLID_GREY);
        tSetCursor(x + 10, ry + 4);
        tPrint(textTranslate(rows[k].label));
        if (militaryMouseIn(x + 10, ry, 200, 22)) tooltipArea(x + 10, ry, 200, 22, note);
        tSetColorById(COLID_WHITE);
        // The button names the action and not the state: a marked model offers to unmark it. It
        // ends 10 pixels before the box's right edge.
        if (guiButton(rows[k].id, x + w - 170, ry, 160, 24, textTranslate(rows[k].state ? rows[k].on : rows[k].off))) {
            // The click passes the opposite of the state read above, which makes each button a
            // toggle.
            if (rows[k].id == ID_FAVORED) shipSetFavored(ship, !rows[k].state);
            else shipSetObsolete(ship, !rows[k].state);
        }
        setTooltipText(rows[k].id, note);
    }
    return y + h;
}

/** Draws the statistics and abilities at (x, y) with a detail level; returns the bottom. */
int32_t statsAndAbilities(int32_t ship, int32_t level, int32_t x, int32_t y, int32_t right)
{
    // shipsScreen calls this both to measure and to draw, so the height it tests belongs to
    // exactly the content it then shows. Anything added to the two panels is counted without
    // further changes.
    tSetPosition(x, y);
    tBeginMeasure(x, right);
    shipsStatsPanel(ship, level);
    tNewLine();
    shipsAbilitiesPanel(ship, level);
    // The cursor after the last line is the bottom, so both panels have to leave it below what
    // they drew.
    const int32_t bottom = tGetY();
    tEndMeasure();
    return bottom;
}

}  // namespace

// [SECTION] The tab

/** See ships_tab.h. */
void shipsTab()
{
    const int32_t ship = shipsTabState.selectedShip;
    if (ship != 0 && !shipIndexValid(ship)) shipsTabState.selectedShip = 0;  // a load or new game shrank the list
    // Reads the state again instead of the local copy, because the line above may just have
    // cleared it.
    if (shipsTabState.selectedShip != 0) {
        shipsScreen();
        return;
    }
    // With no ship selected there is nothing to rename. If the mode were kept, the next ship
    // opened from the list would start in the rename dialog.
    if (inGameSubSubTab == SHIPS_RENAME_MODE) inGameSubSubTab = 0;
    shipsHullList();
    shipsDevButtons();
}

/** See ships_tab.h. */
void shipsHullFilterButton(int32_t filter, const char* label, const char* tooltip)
{
    // Every filter but the current one gets the inactive colour; the reset after the button ends
    // it before the next call.
    if (filter != shipsTabState.filter) guiSetInactiveColor();
    const int32_t x = tGetX(), y = tGetY();
    const int32_t w = guiButtonWidthForText(label) + 16;
    // The list is drawn after the filter row and reads this value, so a click already filters the
    // cells of the same pass.
    if (guiButton(ID_FILTER + filter, x, y, w, 28, label)) shipsTabState.filter = filter;
    setTooltipText(ID_FILTER + filter, tooltip);
    guiButtonColorReset();
    // The cursor is left 4 pixels right of the button, which is how repeated calls form a row.
    tSetPosition(x + w + 4, y);
}

/** See ships_tab.h. */
void shipsHullList()
{
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    // Read after iWindowSmall, since the layout below uses the rectangle of the window just
    // opened.
    const IWindowRect w = iWindowCurrent;
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    tSetPosition(w.x + 6, w.y + 4);
    for (const auto& f : FILTERS) shipsHullFilterButton(f.filter, textTranslate(f.label), textTranslate(f.tooltip));
    // Centres the columns between margins of 6. In a window 1300 wide the spare room is 1300 - 12
    // - 1228 = 60, so the grid moves in by 30; in one too narrow the max keeps it at the left
    // margin instead of starting outside.
    const int32_t x0 = w.x + 6 + std::max(0, (w.w - 12 - (CELL_COLUMNS - 1) * CELL_STEP_X - CELL_W) / 2);
    // The filter buttons start at 4 and are 28 high, so this leaves 12 pixels between them and the
    // first cells.
    const int32_t y0 = w.y + 44;
    // Counts the cells drawn and not the ships passed, so skipped ships leave no holes. The sixth
    // cell has k = 5 and goes to column 1 of row 1, at x0 + 308 and y0 + 64.
    int32_t k = 0;
    // Starts at 1 because index 0 stands for no selection.
    for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i) {
        const CShip& s = shipGet(i);
        // shipsScreen repeats the active and blueprint tests, so a condition changed here needs a
        // look there as well.
        if (!s.active || !s.blueprintAvailable || s.owner != OWNER_EMPIRE) continue;
        if (!shipHullFilterPasses(shipsTabState.filter, shipHull(i).hullClass)) continue;
        hullCell(i, x0 + (k % CELL_COLUMNS) * CELL_STEP_X, y0 + (k / CELL_COLUMNS) * CELL_STEP_Y);
        ++k;
    }
    // hullCell leaves the tiny font set, so the size is put back for what follows the list.
    fontSizeSmall();
}

/** See ships_tab.h. */
void shipsDevButtons()
{
    // A false result hides all the buttons below and ends the function before any of their actions
    // can run.
    if (!devMiniCheatPanel(false)) return;
    if (guiButtonId9Auto("[dev] All hulls ready for production")) shipDevAllReady();
    if (guiButtonId9Auto("[dev] Unlock all hulls")) shipDevUnlockAll(false);
    // The lambda is called on the spot, so the tooltip is built within the argument itself.
    if (guiButtonId9AutoRich("[dev] Unlock all hulls (+AI)", [] {
            static CRichText t;
            richTextSet(t, "Unlock ALL hulls (including AIs).");
            return t;
        }()))
        shipDevUnlockAll(true);
    if (guiButtonId9Auto("Gain Modernization pts")) shipDevGainModernizationPoints();
    guiNextLine();
    if (guiButtonId9Auto("Research all techs (lvl 1-4)")) researchDevResearchUpToLevel(4);
    if (guiButtonId9Auto("Research all techs (lvl 1-8)")) researchDevResearchUpToLevel(8);
    if (guiButtonId9Auto("Research all techs")) researchDevResearchUpToLevel(RESEARCH_DEV_ALL_LEVELS);
}

// [SECTION] The ship window

/** See ships_tab.h. */
void shipsScreen()
{
    // Expects a valid, nonzero index, which shipsTab makes sure of before it calls.
    const int32_t ship = shipsTabState.selectedShip;
    if (inGameSubSubTab == SHIPS_RENAME_MODE) {
        // Both are static because the dialog is drawn anew at each call while the typed text has
        // to last. bufferShip tells whose name the buffer holds, and -1 stands for none.
        static std::string buffer;
        static int32_t bufferShip = -1;
        // Loads the name just once per ship; doing it at every call would overwrite what the
        // player is typing.
        if (bufferShip != ship) {
            buffer = shipName(ship);
            bufferShip = ship;
        }
        if (guiRenameDialog(textTranslate("Rename ship"), buffer)) {
            shipRename(ship, buffer);
            inGameSubSubTab = 0;
            // Forgetting the ship makes the next renaming start from its current name, even if it
            // is the same ship.
            bufferShip = -1;
        }
        return;
    }
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    const IWindowRect w = iWindowCurrent;
    if (guiBackButton()) {
        shipsTabState.selectedShip = 0;
        // Leaves at once, because the selection is now 0 and the rest would still draw the old
        // ship.
        return;
    }
    const int32_t stepped = guiPrevNextButtonsInWindow(ship, shipBlueprintStep(ship, -1), shipBlueprintStep(ship, +1));
    // A result of 0 or the same ship leaves the selection as it is. After a real step the new ship
    // is drawn at the next call.
    if (stepped != ship && stepped != 0) {
        shipsTabState.selectedShip = stepped;
        return;
    }
    const CShip& s = shipGet(ship);
    fontSizeText();
    tSetColorById(COLID_WHITE);
    const int32_t x0 = w.x + 40, y0 = w.y + 8, mid = w.x + w.w / 2;
    // A valid index can still belong to an entry that the list would not offer, so a placeholder
    // is shown in place of its data.
    if (!s.active || !s.blueprintAvailable) {
        tSetPosition(x0, y0);
        tPrintf("??? #%d", ship);
        return;
    }
    // Picture, class, name and rename button, tonnage and status.
    const int32_t cls = shipHull(ship).hullClass;
    shipImageLoad(cls, OWNER_EMPIRE, x0, y0, 64, !s.ready);
    tSetPosition(x0 + 72, y0 + 2);
    // The one variable is used for several tooltips in turn, so each must be ended before the next
    // begin overwrites it.
    CMilitaryTip mark = militaryTipBegin();
    // Prints at most the first three bytes of the translated class name; the tooltip gives it in
    // full.
    tPrintf("[%.3s] ", textTranslate(shipKindClassName(cls)));
    militaryTipEnd(mark, [cls](CRichText& rt) { richTextAppend(rt, textTranslate(shipKindClassName(cls))); });
    mark = militaryTipBegin();
    tSetColorById(s.ready ? COLID_GREEN : COLID_YELLOW);
    tPrintString(shipName(ship));
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [ship](CRichText& rt) { shipDescribe(true, rt, ship); });
    tSetCursor(tGetX() + 6, tGetY());
    // Just sets the mode: this pass goes on drawing the window and the dialog takes its place at
    // the next call.
    if (guiRenameButton()) inGameSubSubTab = SHIPS_RENAME_MODE;
    fontSizeSmall();
    tSetPosition(x0 + 72, y0 + 28);
    mark = militaryTipBegin();
    tPrintf("%d", shipKindTonnage(cls));
    iDrawIcon(ICON_TONNAGE);
    militaryTipEnd(mark, [cls](CRichText& rt) {
        richTextPrintf(rt, "Weight %d", shipKindTonnage(cls));
        richTextAppendIcon(rt, ICON_TONNAGE);
    });
    if (!s.ready) {
        tPrint("   ");
        tSetColorById(s.promoted ? COLID_YELLOW : COLID_RED);
        tPrint(textTranslate(s.promoted ? "Prototype" : "Blueprint"));
        tSetColorById(COLID_WHITE);
    }
    // The picture is 64 high, so this starts 8 pixels under it.
    int32_t y = y0 + 72;
    // Only a ready model has the marks. Their box is 64 high and 10 pixels follow, so the
    // statistics then start at y0 + 146 instead of y0 + 72.
    if (s.ready) y = marksBox(ship, x0, y, mid - x0 - 20) + 10;

    // Statistics and abilities at the first detail level that fits.
    const int32_t right = mid - 20;
    // Also the fallback: if no level fits, the densest one is drawn although it runs past the
    // bottom.
    int32_t level = 3;
    // The trial passes run the real drawing code, so rendering is switched off and they are placed
    // below the screen, away from the visible layout.
    gDisableRendering();
    for (int32_t l = 0; l <= 3; ++l) {
        const int32_t top = screenHeight + 10;
        // Compares the measured height with the room from y to 8 pixels above the window's bottom.
        // With a bottom of 900 and y = 300 there are 592 pixels: a level 0 of 640 is passed over
        // and a level 1 of 560 is taken.
        if (statsAndAbilities(ship, l, x0, top, right) - top <= w.bottom - 8 - y) {
            level = l;
            break;
        }
    }
    // Has to stand between the trials and the real draw, or the panels would stay invisible. The
    // loop leaves by break and not by return, so this line is reached in every case.
    gEnableRendering();
    statsAndAbilities(ship, level, x0, y, right);

    // The right half.
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    // Sets the column against the window's right edge, but in a narrow window never left of the
    // middle, where it would cover the statistics.
    const int32_t rx = std::max(mid + 4, w.right - COMMON_ACTION_W - 6);
    tSetPosition(rx, y0 + 40);
    tBeginMeasure(rx, w.right - 6);
    if (!s.ready && !s.promoted) promotionBlock(ship);
    else if (!s.ready) testBlock(ship);
    else shipsModernizationPanel(ship);
    // Sets the text bounds back to the whole window, since the right half narrowed them to its own
    // column.
    tBeginMeasure(w.x, w.right);
}

/** See ships_tab.h. */
void shipsStatsPanel(int32_t ship, int32_t level)
{
    const CShip& s = shipGet(ship);
    // The help texts are asked for by the ship's owner and not by the player, so the panel also
    // suits a ship of another owner.
    const int32_t owner = s.owner;
    const int32_t cls = shipHull(ship).hullClass;
    // The levels tighten step by step: 0 uses the small font throughout, 1 shrinks just the
    // abilities, 2 shrinks the statistics too, and 3 also draws the abilities in their other form.
    if (level >= 2) fontSizeTiny();
    else fontSizeSmall();
    CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s: %s", textTranslate("Type"), textTranslate(shipKindClassName(cls)));
    tPrintf(" (%d", shipKindTonnage(cls));
    iDrawIcon(ICON_TONNAGE);
    tPrint(") ");
    tPrint(" [");
    tSetColorById(COLID_GREY);
    tPrintString(shipKindTypeName(s.hullRow));
    tSetColorById(COLID_WHITE);
    tPrint("]");
    militaryTipEnd(mark, [](CRichText& rt) { richTextAppend(rt, textTranslate("Type of ship hull")); });
    tNewLine();
    mark = militaryTipBegin();
    tPrintf("%s: ", textTranslate("Class"));
    tPrintString(shipName(ship));
    militaryTipEnd(mark, [](CRichText& rt) { richTextAppend(rt, textTranslate("Class of the ship hull")); });
    tNewLine();
    if (!s.ready) {
        tPrint(textTranslate("Status: "));
        if (s.promoted) {
            tSetColorById(COLID_YELLOW);
            tPrintf("%s (%d%%)", textTranslate("Prototype"), s.testProgress);
        } else {
            tSetColorById(COLID_RED);
            tPrint(textTranslate("Blueprint"));
        }
        tSetColorById(COLID_WHITE);
        tPrint(textTranslate(" (not ready for production)"));
        tNewLine();
    }
    // Made for the two money values: any slot other than the cost would be labelled as upkeep. It
    // keeps a tooltip mark of its own, apart from the outer one.
    const auto statLine = [&](double value, int32_t icon, int32_t slot) {
        const CMilitaryTip m = militaryTipBegin();
        tPrintf("%s: %.3f", textTranslate(slot == SHIPSTAT_COST ? "Manufacturing cost" : "Upkeep"), value);
        iDrawIcon(icon);
        militaryTipEnd(m, [owner, slot](CRichText& rt) { shipStatHelpText(owner, slot, rt); });
        tNewLine();
    };
    // The value is stored in thousandths, so 12500 prints as 12.500. Dividing by 1000.0 keeps the
    // fraction that an integer division would drop.
    statLine(s.stats[SHIPSTAT_COST] / 1000.0, ICON_MONEY, SHIPSTAT_COST);
    statLine(s.stats[SHIPSTAT_UPKEEP] / 1000.0, ICON_MONEY, SHIPSTAT_UPKEEP);
    mark = militaryTipBegin();
    tPrintf("%s: %s", textTranslate("Required crew"), formatThousands(s.stats[SHIPSTAT_CREW]).c_str());
    iDrawIcon(ICON_CREW);
    militaryTipEnd(mark, [owner](CRichText& rt) { shipStatHelpText(owner, SHIPSTAT_CREW, rt); });
    tNewLine();
    mark = militaryTipBegin();
    tPrintf("%s: %s", textTranslate("HP (hit points)"), formatThousands(s.stats[SHIPSTAT_HP]).c_str());
    militaryTipEnd(mark, [owner](CRichText& rt) { militaryCombatHelpText(COMBATBONUS_HP, 0, rt); });
    tNewLine();
    mark = militaryTipBegin();
    tPrintf("%s: %s", textTranslate("Shields"), formatThousands(s.stats[SHIPSTAT_SHIELDS]).c_str());
    militaryTipEnd(mark, [owner](CRichText& rt) { shipStatHelpText(owner, SHIPSTAT_SHIELDS, rt); });
    tNewLine();
    mark = militaryTipBegin();
    tPrintf("%s: %s  (", textTranslate("Armor"), formatThousands(s.stats[SHIPSTAT_ARMOR]).c_str());
    tSetColorById(COLID_GREY);
    // This slot holds a kind and not an amount, so it is turned into a name; the beam kind of the
    // damage line works the same way.
    tPrint(textTranslate(shipMaterialName(s.stats[SHIPSTAT_MATERIAL])));
    tSetColorById(COLID_WHITE);
    tPrint(")");
    militaryTipEnd(mark, [owner](CRichText& rt) { shipStatHelpText(owner, SHIPSTAT_ARMOR, rt); });
    tNewLine();
    mark = militaryTipBegin();
    // The stored value is the lower end of the range and the upper end is twice that: 150 prints
    // as 150-300.
    tPrintf("%s: %s-%s  (", textTranslate("Damage"), formatThousands(s.stats[SHIPSTAT_DAMAGE]).c_str(),
            formatThousands(2 * s.stats[SHIPSTAT_DAMAGE]).c_str());
    tSetColorById(COLID_GREY);
    tPrint(textTranslate(shipBeamKindName(s.stats[SHIPSTAT_BEAM_KIND])));
    tSetColorById(COLID_WHITE);
    tPrint(")");
    militaryTipEnd(mark, [owner](CRichText& rt) { shipStatHelpText(owner, SHIPSTAT_DAMAGE, rt); });
    tNewLine();
    shipSystemLine(ship, "Fighters", SHIPSYS_FIGHTERS);
    shipSystemLine(ship, "Heavy Fighters", SHIPSYS_HEAVY_FIGHTERS);
    shipSystemLine(ship, "Missiles", SHIPSYS_MISSILES);
    shipSystemLine(ship, "Guided Missiles", SHIPSYS_GUIDED_MISSILES);
    shipSystemLine(ship, "Tractor Beams", SHIPSYS_TRACTOR_BEAMS);
    shipSystemLine(ship, "Command Bridge", SHIPSYS_COMMAND_BRIDGE);
    shipSystemLine(ship, "Scanners", SHIPSYS_SCANNERS);
}

/** See ships_tab.h. */
void shipsAbilitiesPanel(int32_t ship, int32_t level)
{
    // The statistics may have left the tiny font set, so the heading sets its own size and looks
    // the same at every level.
    fontSizeSmall();
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate("Abilities:"));
    militaryTipEnd(mark,
                   [](CRichText& rt) { richTextAppend(rt, textTranslate("Special abilities of this ship hull.")); });
    tNewLine();
    if (level >= 1) fontSizeTiny();
    shipAbilitiesDraw(ship, false, level >= 3);
    tNewLine();
    const CShipKind& hull = shipHull(ship);
    if (!hull.description.empty()) {
        tSetColorById(COLID_GREY);
        // The notice for a missing description below is kept to the player's own ships; for other
        // owners an empty description prints nothing.
        tPrint(textTranslate(hull.description.c_str()));
    } else if (shipGet(ship).owner == OWNER_EMPIRE) {
        tSetColorById(COLID_RED);
        tPrint(
            textTranslate("PROXY ship hull (unfinished). While it has generic abilities according to the hull "
                          "category and can be used with no restrictions exactly like other ships it was not designed "
                          "yet. Will be designed in future versions."));
    }
    tSetColorById(COLID_WHITE);
    tNewLine();
}

// [SECTION] Modernizations

/** See ships_tab.h. */
bool shipsModernizationButton(int32_t upgrade, int32_t ship, int32_t cost, const char* name, int32_t height)
{
    const bool installed = shipModernizationInstalled(ship, upgrade);
    // The lock is asked about just for an installed modernization, as it means that another
    // installed one depends on it.
    const bool locked = installed && shipModernizationLocked(ship, upgrade);
    // A name too long for the buffer is cut off by snprintf and cannot write past its end.
    char label[128];
    if (locked) std::snprintf(label, sizeof label, "Locked '%s'", name);
    else if (installed) std::snprintf(label, sizeof label, "Uninstall '%s' (%d pts)", name, cost);
    else std::snprintf(label, sizeof label, "Install '%s' (%d pts)", name, cost);
    // An installed one can be removed unless locked, and one not installed must pass the full
    // check. The panel lists entries by a looser test, so some appear here as disabled buttons.
    const bool enabled = installed ? !locked : shipModernizationInstallable(ship, upgrade);
    if (!enabled) guiDisableNext();
    if (installed) guiSetButtonColorByName("GUI-inactivebutton");
    const int32_t x = tGetX(), y = tGetY();
    // A height of 0 or less asks for the usual one: with the 12-point font that is 12 + 8 = 20.
    const int32_t h = height > 0 ? height : tGetFontSize() + MODERNIZATION_BUTTON_PAD;
    const bool clicked = guiButton(SHIPSID_MODERNIZATION + upgrade, x, y, ACTION_W, h, label);
    guiButtonColorReset();
    if (militaryMouseIn(x, y, ACTION_W, h)) {
        CRichText& t = g_buttonTip;
        richTextSet(t, textTranslate("Install "));
        richTextAppendColored(t, COLID_LIGHTBLUE, name);
        richTextAppend(t, textTranslate(" modernization on "));
        richTextAppendString(t, shipName(ship));
        richTextAppend(t, textTranslate(" ship hull."));
        richTextAppend(t, "\n\n");
        char pts[48];
        std::snprintf(pts, sizeof pts, "%d modernization pts", cost);
        richTextAppendColored(t, COLID_YELLOW, pts);
        const CShipUpgrade& u = shipUpgrades[static_cast<size_t>(upgrade)];
        const CShipKind& hull = shipHull(ship);
        // The range tests come before the lookups, so a field or role outside 1 to 3 or 1 to 4 is
        // not used as an index and counts as no match. A match in either one is enough.
        const bool compatible = (hull.field >= 1 && hull.field <= 3 && u.compatibleField[hull.field]) ||
                                (hull.role >= 1 && hull.role <= 4 && u.compatibleRole[hull.role]);
        if (compatible) {
            richTextNewLine(t);
            richTextAppendColored(t, COLID_GREEN, textTranslate("Modernization compatible with this hull type"));
            richTextAppend(t, " (");
            richTextAppendColored(t, COLID_GREY, textTranslate("required less modernization points than nominal"));
            richTextAppend(t, ")");
        }
        if (!u.description.empty()) {
            richTextAppend(t, "\n\n");
            richTextAppend(t, textTranslate(u.description.c_str()));
        }
        // 0 means that no ability is granted; the comparison with the table's size keeps an
        // unknown number from reading past its end.
        if (u.grantAbility > 0 && static_cast<size_t>(u.grantAbility) < shipAbilities.size()) {
            richTextAppend(t, "\n\n");
            richTextAppend(t, textTranslate(shipAbilities[static_cast<size_t>(u.grantAbility)].description.c_str()));
        }
        if (locked) {
            richTextAppend(t, "\n\n");
            richTextAppendColored(t, COLID_RED,
                                  textTranslate("Unable to uninstall, another installed modernization "
                                                "requires this modernization."));
        }
        std::string note = textTranslate("Each ship hull can be modernized by spending modernization points. ");
        note += textTranslate("Some modernizations are especially compatible, and therefore cheaper, with certain hull "
                              "types (for example all hulls acquired from Electronics fields of science have Encrypted "
                              "DataLink as compatible). ");
        note += textTranslate("Extra modernization points can be acquired by researching various technologies.");
        richTextAppend(t, "\n\n");
        richTextAppendNote(t, note.c_str());
        setTooltip(SHIPSID_MODERNIZATION + upgrade, t);
    }
    // Moves the cursor down for the next button, so the caller's loop stacks them without
    // positions of its own: a height of 20 puts the next one 22 lower.
    tSetPosition(x, y + h + MODERNIZATION_BUTTON_GAP);
    // Reports a click only if the action is allowed, so the caller can toggle without checking
    // again.
    return clicked && enabled;
}

/** See ships_tab.h. */
void shipsModernizationPanel(int32_t ship)
{
    const CShip& s = shipGet(ship);
    CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s: ", textTranslate("Modernization Points left"));
    tSetColorById(COLID_LIGHTBLUE);
    tPrintf("%d", shipModernizationPointsLeft(ship));
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Each modernization costs a certain amount of modernization points."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Extra modernization points can be acquired by researching various "
                                         "technologies."));
    });
    tNewLine();
    mark = militaryTipBegin();
    tPrintf("%s: %d", textTranslate("Total modernizations installed"), s.modernizationCount);
    militaryTipEnd(mark, [ship](CRichText& rt) {
        richTextAppend(rt, textTranslate("Number of modernizations installed on this ship hull."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Installed:"));
        const CShip& m = shipGet(ship);
        // Row 0 is skipped, and the two limits guard the ship's own array and the loaded table,
        // whichever is shorter.
        for (int32_t u = 1; u < SHIPUPGRADE_ROWS && static_cast<size_t>(u) < shipUpgrades.size(); ++u) {
            if (!m.modernizations[u]) continue;
            richTextAppend(rt, "\n * ");
            richTextAppend(rt, textTranslate(shipUpgrades[static_cast<size_t>(u)].name.c_str()));
            richTextPrintf(rt, " (cost %d modernization pts)", shipModernizationCost(u, ship));
        }
    });
    tNewLine();
    tNewLine();
    const int32_t rows = std::min<int32_t>(SHIPUPGRADE_ROWS, static_cast<int32_t>(shipUpgrades.size()));
    // In this mode the player has no buttons: the panel shows the planned modernization, if there
    // is one, and returns before the list and the reset button.
    if (!shipManualModernizationAllowed()) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "You play in '%s' which does not allow manually selecting ship hulls modernizations. It will "
                      "be done automatically.",
                      textTranslate("Throne Mode"));
        interfaceTextWrapped(line, iWindowCurrent.right - tGetX() - 10, false);
        const int32_t planned = shipChooseModernization(ship);
        if (planned != 0) {
            tNewLine();
            tPrint(textTranslate("Bureau of Ships Design plans to modernize the ship hull with "));
            tSetColorById(COLID_YELLOW);
            tPrint(textTranslate(shipUpgrades[static_cast<size_t>(planned)].name.c_str()));
            tSetColorById(COLID_WHITE);
            tPrintf(" which requires %d modernization points.", shipModernizationCost(planned, ship));
            tNewLine();
        }
        return;
    }
    // Counted in a pass of its own, because the font and the button height must be settled before
    // the first button is drawn. The condition has to match the one in the drawing loop, or the
    // height would be worked out for the wrong number.
    int32_t listed = 0;
    for (int32_t u = 1; u < rows; ++u)
        if (s.modernizations[u] || checkShipUpgradeAllRequirementsExceptCost(ship, u)) ++listed;
    // Read before the font may shrink below.
    const int32_t lineH = tGetLineHeight();  // the reset button's line, in the panel's size
    if (listed >= MODERNIZATION_SMALL_FONT_FROM) tSetFontSize(12);
    // The buttons close up when the list and the reset button under it would run past
    // the window's bottom at their usual height.
    int32_t buttonH = tGetFontSize() + MODERNIZATION_BUTTON_PAD;
    // What is left under the cursor once the empty line and the reset button are set aside.
    const int32_t room = iWindowCurrent.bottom - tGetY() - lineH - RESET_BUTTON_H;
    // The test for more than 0 also protects the division. With the 12-point font, 30 entries need
    // 30 * 22 = 660; in a room of 600 the height becomes 600 / 30 - 2 = 18, and 30 * 20 fits
    // exactly. With 40 entries the division gives 13 and the floor of 12 + 4 = 16 applies.
    if (listed > 0 && listed * (buttonH + MODERNIZATION_BUTTON_GAP) > room)
        buttonH =
            std::max(tGetFontSize() + MODERNIZATION_BUTTON_PAD_SMALLEST, room / listed - MODERNIZATION_BUTTON_GAP);
    for (int32_t u = 1; u < rows; ++u) {
        // Installed entries stay listed even if their requirements no longer hold, so that they
        // can still be removed.
        if (!s.modernizations[u] && !checkShipUpgradeAllRequirementsExceptCost(ship, u)) continue;
        const std::string name = textTranslate(shipUpgrades[static_cast<size_t>(u)].name.c_str());
        // One call serves both directions, since the button reports a click for installing as well
        // as for uninstalling.
        if (shipsModernizationButton(u, ship, shipModernizationCost(u, ship), name.c_str(), buttonH))
            shipToggleModernization(ship, u);
    }
    // Ends the 12-point size that a long list may have set, so the reset button looks the same
    // under any list.
    fontSizeSmall();
    tNewLine();
    richTextSet(g_buttonTip, textTranslate("Remove all modernizations for this ship."));
    richTextAppend(g_buttonTip, "\n\n");
    richTextAppend(g_buttonTip, textTranslate("Reseting modernizations is free, modernizations can be reinstalled "
                                              "anytime."));
    const char* reset = textTranslate(" Reset Modernizations ");
    const int32_t bw = guiButtonWidthForText(reset) + 20;
    // Centred under the buttons above: a width of 200 gives an offset of (600 - 200) / 2 = 200.
    const int32_t bx = tGetX() + (ACTION_W - bw) / 2;
    if (s.modernizationCount == 0) guiDisableNext();
    // The count is tested again with the click, so a reset is not started when nothing is
    // installed, whatever the disabled button returns.
    if (guiButton(SHIPSID_RESET, bx, tGetY(), bw, RESET_BUTTON_H, reset) && s.modernizationCount != 0)
        shipResetModernizations(ship);
    setTooltip(SHIPSID_RESET, g_buttonTip);
}

/** See ships_tab.h. */
void shipsTabReset() { shipsTabState = CShipsTabState(); }
