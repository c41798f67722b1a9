// planet_military_section.cpp: the military section of the planet overview (tactical bonus
// box, order buttons, defences, space and ground forces, battles, sector and the mass-orders
// button), the force lines the military screens' report pages share, and the mass-orders
// panel of the orders tab and of the aliens screen.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "court/ui/court_screens.h"
#include "empire/model/empire_services.h"
#include "empire/model/planet_actions.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/textinput.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/menus_services.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

#include <SDL2/SDL_keycode.h>

namespace {

/** Layout of the section (offsets from the panel's corner). */
constexpr int32_t BOX_W = 100;
constexpr int32_t BOX_H = 129;
constexpr int32_t ORDERS_X = 112;
constexpr int32_t ORDER_SIZE = 40;
constexpr int32_t ORDER_IMAGE = 32;
// From one order button's left edge to the next. Less ORDER_SIZE it gives the gap of 4 pixels that
// orderButton leaves after a button of whatever size, so changing either constant moves the whole
// row.
constexpr int32_t ORDER_STEP = 44;
constexpr int32_t STRATEGIC_SIZE = 32;
// The order buttons start 6 below the panel's top and are 40 high, so they end at 46; the force
// lines at 50 clear them by 4 pixels.
constexpr int32_t FORCES_Y = 50;
constexpr int32_t PRIORITY_Y = 44;
constexpr int32_t PRIORITY_SIZE = 42;
/** The box's border line: its pictures and texts lie inside it. */
constexpr int32_t BOX_BORDER = 2;
/** The sponsors' crests of the fleets in the sector: 30 pixels, 6 apart, in one row while
 *  that fits the box; more fleets get smaller crests, in two rows where one would leave
 *  them smaller still. */
constexpr int32_t FLEET_CREST = 30;
constexpr int32_t FLEET_CREST_GAP = 6;
constexpr int32_t FLEET_CREST_ROWS_MAX = 2;
constexpr int32_t MASSORDERS_SIZE = 36;
constexpr int32_t CREST_INLINE = 18;
/** Mass-order buttons fill the panel's width between equal margins, at least 500 wide. */
constexpr int32_t MASSORDER_BUTTON_MIN_W = 500;
constexpr int32_t MASSORDER_BUTTON_H = 28;
constexpr int32_t MASSORDER_MARGIN_MIN = 4;
/** Images of the section. */
constexpr const char* BOX_IMAGE = "data/images/interface/planet-military-box.png";
constexpr const char* MILITARY_ICON = "data/images/icon/military.png";
constexpr const char* CLAIM_IMAGE = "data/images/interface/claim_yes_big.png";
constexpr const char* PRIORITY_ORDER_IMAGE = "data/images/interface/order_priority.png";
constexpr const char* DEFEND_IMAGE = "data/images/interface/order_defend.png";
constexpr const char* WITHDRAW_IMAGE = "data/images/interface/order_withdraw.png";
constexpr const char* STRATEGIC_IMAGE = "data/images/interface/military-strategic.png";
constexpr const char* MASSORDERS_IMAGE = "data/images/interface/massorders.png";

// Scratch tooltip shared by the order buttons. orderButton clears it before each use, so nothing
// may rely on its content after that call.
CRichText g_tip;

/** The image id of a file (registered once). */
int32_t imageOf(const char* path) { return gGetImageIdFromFilename(path); }

/** The owner's name (the record may fill its 32 bytes). */
std::string ownerName(int32_t owner)
{
    // An owner outside the table gives an empty name rather than a read past the array, so callers
    // can print the result without a check of their own.
    if (owner < 0 || owner >= OWNER_SLOTS) return std::string();
    // strnlen stops at the end of the field when the name fills it and no terminator follows;
    // building the string from the bare pointer would read on into the next field.
    return std::string(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name));
}

/** The owner's name in its colour. */
void appendOwnerColoured(CRichText& rt, int32_t owner)
{
    // Nothing is appended for an owner outside the table; text the caller puts around the name,
    // such as the brackets in the force tooltips, still appears.
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    const int32_t* c = owners[owner].colour[0];
    richTextAppendColor(rt, c[0], c[1], c[2]);
    richTextAppendString(rt, ownerName(owner));
    // Without the reset the text appended next would keep the owner's colour.
    richTextColorReset(rt);
}

/** An image drawn at the cursor, tinted in the owner's colour. */
void tintedIcon(const char* path, int32_t owner, int32_t size)
{
    // There is no range check here, so the owner must be a valid index. The force lines call this
    // only after their own check or loop bounds have made sure of it.
    const int32_t* c = owners[owner].colour[0];
    gSetColor(c[0], c[1], c[2]);
    tDrawImageFile(path, size);
    // The colour is global drawing state: left tinted, it would carry over to the text and
    // pictures drawn after the icon.
    gSetColorById(COLID_WHITE);
}

/** A value in yellow, always signed, on a new line after its label. */
void signedLine(CRichText& rt, const char* label, int32_t value)
{
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(label));
    char text[16];
    // The plus flag puts a sign on zero too: 5 gives "+5%", 0 gives "+0%", -12 gives "-12%". The
    // longest 32-bit value takes 12 characters with its percent sign, so 16 bytes are enough.
    std::snprintf(text, sizeof text, "%+d%%", value);
    richTextAppendColored(rt, COLID_YELLOW, text);
}

// [SECTION] Tactical-bonus box

/** How the fleets' crests fill the room below the priority. */
struct CFleetCrests {
    int32_t size = 0, perRow = 0, rows = 0;
};

/** The largest crests of n fleets that fit w x h, 6 apart, in one row or two. */
CFleetCrests fleetCrestsLayout(int32_t n, int32_t w, int32_t h)
{
    // Starts with size 0, so the first layout with at least one pixel per crest replaces it. If
    // there are no fleets, perRow stays 0, and the caller, which divides by it, must leave before
    // that.
    CFleetCrests best;
    // The second condition keeps a row from being empty: a single fleet is tried in one row only.
    for (int32_t rows = 1; rows <= FLEET_CREST_ROWS_MAX && rows <= n; ++rows) {
        // Rounds up so that the rows hold every crest: 5 fleets in 2 rows give (5 + 1) / 2 = 3, a
        // row of three and a row of two.
        const int32_t perRow = (n + rows - 1) / rows;
        // Gaps lie only between crests, so perRow crests have perRow - 1 of them. The division
        // rounds down, which keeps the row within the width.
        const int32_t byWidth = (w - (perRow - 1) * FLEET_CREST_GAP) / perRow;
        const int32_t byHeight = (h - (rows - 1) * FLEET_CREST_GAP) / rows;
        const int32_t size = std::min({FLEET_CREST, byWidth, byHeight});
        // Strictly larger, so a tie keeps the single row. In a room of 96 x 39, four fleets get 19
        // pixels in one row against 16 in two and stay in one; five would get 14 in one row but 16
        // in two, so they are split three and two.
        if (size > best.size) best = CFleetCrests{size, perRow, rows};
    }
    return best;
}

// Builds the breakdown of the bonus. The first figure is the one stored in the planet's record,
// while the parts below come from planetTacticalTerms at the moment the tooltip is built; nothing
// here adds the parts up or checks them against the stored figure.
void tacticalTooltip(CRichText& rt, int32_t planet, const CPlanet& p)
{
    const CPlanetTacticalTerms t = planetTacticalTerms(planet);
    richTextAppend(rt, textTranslate("Tactical bonus"));
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, std::string(p.name, strnlen(p.name, sizeof p.name)).c_str());
    richTextAppend(rt, ")\n");
    signedLine(rt, "Local tactical bonus ", p.tacticalBonus);
    signedLine(rt, "  From Ministry of War ", t.ministry);
    signedLine(rt, "  From imperial starbase range ", t.starbase);
    signedLine(rt, "  From communication range ", t.commRange);
    signedLine(rt, "  From satellites ", t.satellites);
    // The fleets' term gets a line only when it is not zero; the other terms are listed even at
    // +0%.
    if (t.fleets != 0) signedLine(rt, "  From excessive fleets ", t.fleets);
    planetTipNote(rt, "Imperial High Command is constantly making and updating plans for military operations versus "
                      "nearby planets. It includes gathering intel on enemy defenses, topography, local starnavigation "
                      "conditions, asteroid fields mapping, etc.");
}

// Draws the box from top to bottom: the starbase range and the bonus, then the defensive priority
// or the owner's crest, then the crests of the fleets in the sector. Positions are worked out from
// the panel's corner, except that the bonus follows wherever the starbase range drawing left the
// cursor.
void planetDrawTacticalBonus(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    const int32_t x = panel.x, y = panel.y;
    gBlitFileScaled(BOX_IMAGE, x, y, BOX_W, BOX_H);
    // With a border of 2 this leaves 96 pixels of width, and a lower limit 127 below the panel's
    // top. The bonus text and the fleets' crests are both fitted to these limits.
    const int32_t innerX = x + BOX_BORDER, innerW = BOX_W - 2 * BOX_BORDER, innerBottom = y + BOX_H - BOX_BORDER;
    // What the box shows stays inside its border line: the layout checks hold it to it.
    if (layoutRecording())
        layoutRecordAdd(LAYOUT_PANEL, innerX, y + BOX_BORDER, innerW, BOX_H - 2 * BOX_BORDER, "tactical bonus box");
    tSetFontSize(32);
    tSetPosition(x + 8, y + 6);
    militaryPlanetDrawStarbaseRange(planet, 32);
    fontSizeTiny();
    // The x comes from the cursor after the starbase range, so the bonus moves along with the
    // width of what was drawn there.
    tSetCursor(tGetX() + 4, y + 16);
    const int32_t innerRight = innerX + innerW;
    // planetTip takes two functions, one that draws the item and one that fills its tooltip.
    // Drawing has to happen inside the first.
    planetTip(
        [&p, innerRight] {
            tDrawImageFile(MILITARY_ICON, 12);
            // A bonus of three figures keeps inside the box: its size fits the room left.
            const CTextStyleScope boxStyle;
            char text[16];
            // This string serves for measuring only; the bonus itself is printed below by
            // planetPrintSignedPercent. If the printed form changes, this format has to follow or
            // the fit will be wrong.
            snprintf(text, sizeof text, "%+d%%", p.tacticalBonus);
            // Must come after the icon: the room is counted from the cursor, which by then stands
            // to the right of it. The smaller size ends with the style scope.
            textFitFontSize(text, innerRight - tGetX(), tGetFontSize());
            planetPrintSignedPercent(p.tacticalBonus, COLID_WHITE);
        },
        [planet, &p](CRichText& rt) { tacticalTooltip(rt, planet, p); });
    const int32_t py = y + PRIORITY_Y;
    // Centres the 42-pixel picture in the box: (100 - 42) / 2 puts it 29 pixels from the left
    // edge.
    const int32_t px = x + (BOX_W - PRIORITY_SIZE) / 2;
    // The defensive priority is shown for imperial planets only. Any other planet shows its
    // owner's crest in the same place and size, so the fleets' crests below start at the same
    // height in both cases.
    if (p.owner == OWNER_EMPIRE) {
        gBlitFileScaled(MILITARY_PRIORITY_IMAGE, px, py, PRIORITY_SIZE, PRIORITY_SIZE);
        {
            // The priority on its picture with a shadow; the style around it is kept.
            const CTextStyleScope keepStyle;
            // The size must be set before the text is measured for centring, and it has to agree
            // with the 12 in the vertical offset, (42 - 12) / 2 = 15.
            tSetFontSize(12);
            tSetEffect(TEXT_EFFECT_SHADOW);
            tSetShadowColor(0, 0, 0);
            const std::string value = std::to_string(p.defensivePriority);
            tSetPosition(px + (PRIORITY_SIZE - tGetStringLen(value.c_str())) / 2, py + (PRIORITY_SIZE - 12) / 2);
            tPrintString(value);
        }
        planetTipArea(px, py, PRIORITY_SIZE, PRIORITY_SIZE, [&p](CRichText& rt) {
            richTextAppend(rt, textTranslate("Defensive Priority of the system "));
            richTextAppendIntColored(rt, COLID_GREEN, p.defensivePriority);
            planetTipNote(rt, "Border Guard allocates defensive forces based on the priority of a system. Defensive "
                              "priority is set based on proximity to the imperial borders, perceived threat from the "
                              "neighbor on that border and orders (like Defend).");
        });
    } else {
        tSetPosition(px, py);
        iDrawOwnerCrestSized(p.owner, PRIORITY_SIZE);
        const int32_t owner = p.owner;
        planetTipArea(px, py, PRIORITY_SIZE, PRIORITY_SIZE, [owner](CRichText& rt) {
            // An unowned planet gets its own sentence, as there is no owner's name to put into the
            // other one.
            if (owner == OWNER_NONE) richTextAppend(rt, textTranslate("Planet not controlled by anyone."));
            else
                richTextAppendString(rt,
                                     textWithString(textTranslate("Planet under control of %s."), ownerName(owner)));
        });
    }
    // The sponsors' crests of the imperial fleets operating in the planet's sector.
    const int32_t sector = militaryPlanetSector(planet);
    // Packed list of the houses found, with n as its length. Entries are per fleet and are not
    // merged, so a house found for two fleets appears twice.
    int32_t houses[FLEET_LAST] = {};
    int32_t n = 0;
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        // A result of zero or less means there is no crest to draw for this fleet, and it takes no
        // place in the row.
        const int32_t h = militaryFleetHouseInSector(f, sector);
        if (h > 0) houses[n++] = h;
    }
    // Has to stay ahead of the layout: with no fleets perRow would be 0, and the loop below
    // divides by it.
    if (n == 0) return;
    // The crests start 44 + 42 + 2 = 88 below the panel's top, which leaves 39 pixels down to the
    // border line at 127.
    const int32_t cy = py + PRIORITY_SIZE + 2;
    const CFleetCrests crests = fleetCrestsLayout(n, innerW, innerBottom - cy);
    const int32_t step = crests.size + FLEET_CREST_GAP;
    // The last crest has no gap after it: three crests of 28 take 3 * 34 - 6 = 96 pixels, exactly
    // the inner width.
    const auto rowWidth = [step](int32_t count) { return count * step - FLEET_CREST_GAP; };
    for (int32_t i = 0; i < n; ++i) {
        const int32_t row = i / crests.perRow, column = i % crests.perRow;
        // The last row may be short. With five crests at three per row, row 0 holds min(3, 5) = 3
        // and row 1 holds min(3, 2) = 2.
        const int32_t inRow = std::min(crests.perRow, n - row * crests.perRow);
        // Each row is centred by its own count, so a short last row sits in the middle instead of
        // lining up on the left.
        const int32_t rx = innerX + (innerW - rowWidth(inRow)) / 2;
        houseDrawCrestPlain(houses[i], rx + column * step, cy + row * step, crests.size);
    }
    // One tooltip covers the whole block, gaps included. Its width is that of a full row, the
    // widest there is; two rows of 16 make it 2 * 22 - 6 = 38 high.
    const int32_t width = rowWidth(crests.perRow);
    planetTipArea(innerX + (innerW - width) / 2, cy, width, crests.rows * step - FLEET_CREST_GAP,
                  [planet](CRichText& rt) { militaryPlanetFleetsTooltip(rt, planet); });
}

// [SECTION] Order buttons

/** One order button with a tooltip built while hovered; true when used. */
bool orderButton(const char* image, int32_t tint, int32_t hotkey, bool active, int32_t size, int32_t imageSize,
                 const std::function<void(CRichText&)>& fill)
{
    // The corner is kept because both the hover test and the move to the next button are measured
    // from it, wherever the cursor stands after the button is drawn.
    const int32_t x = tGetX(), y = tGetY();
    // Cleared even when the mouse is elsewhere; otherwise this button would be handed the text
    // left by the one before it.
    richTextClear(g_tip);
    // The tooltip is filled before the button call that takes it, and only under the mouse, which
    // saves building every text in each frame.
    if (militaryMouseIn(x, y, size, size)) fill(g_tip);
    const bool used = guiIconButtonSquare(g_tip, size, imageSize, imageOf(image), tint, hotkey, active);
    // The cursor moves by the button's real size plus 4 pixels, so the smaller strategic button is
    // followed by the same gap as the others.
    tSetCursor(x + size + (ORDER_STEP - ORDER_SIZE), y);
    return used;
}

// Explains the claim button. It states the present claim first, since a claim can stand and yet
// have no effect while a withdraw order is set.
void claimTooltip(CRichText& rt, const CPlanet& p)
{
    richTextAppend(rt, textTranslate("Claim/Unclaim the planet"));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("The planet is "));
    if (p.claimed) richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("claimed"));
    else richTextAppendColored(rt, COLID_RED, textTranslate("not claimed"));
    richTextAppend(rt, textTranslate(" by the Empire."));
    // The same rule as in planetDrawOrders, where the button counts as active only when the planet
    // is claimed and has no withdraw order. The two conditions should change together.
    if (p.claimed && p.withdrawOrder) {
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED,
                              textTranslate("This planet has Withdraw order. Claim will not be enforced."));
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("If claimed, the Imperial high Command will attempt to:"));
    for (const char* point :
         {"Establish an outpost on the planet (if abandoned)", "Conquer the planet (if held by enemy and at War)",
          "Retake the planet (if taken over by aliens)"})
        richTextPrintf(rt, "\n - %s", textTranslate(point));
    // Only a label: the key that works is the SDLK_q passed in planetDrawOrders, and the two must
    // be kept in step.
    richTextAppendHotkey(rt, "Q");
    planetTipNote(rt,
                  "Planets which are claimed will have auto conquest/outpost order issued if the planet is not part "
                  "of the Empire (this directive can be enabled/disabled on the Imperial High Command screen).");
}

void priorityTooltip(CRichText& rt, const CPlanet& p)
{
    richTextAppend(rt, textTranslate("Operational priority: "));
    // Used as a yes or no flag: any value other than zero reads as high.
    if (p.operationalPriority) richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("High"));
    else richTextAppend(rt, textTranslate("Normal"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Effects:"));
    richTextPrintf(rt, "\n - %s",
                   textTranslate("Conquest/retake planet orders will be executed earlier on high priority "
                                 "targets than on normal priority ones"));
    // Names the key that planetDrawOrders binds as SDLK_e; change both or neither.
    richTextAppendHotkey(rt, "E");
    planetTipNote(rt, "Operational priority affects only the order of operations (which target should be dealt with "
                      "first), it does not affect how many forces are used.");
}

// Describes the order without the planet's present state, which the button shows by its tint. No
// key is named, as the button is given 0 for its hotkey.
void defendTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Issue Order: "));
    richTextAppendColored(rt, COLID_GREEN, textTranslate("Defend"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Effects:"));
    richTextPrintf(rt, "\n - %s",
                   textTranslate("Maximum Defense Priority (more space forces will be allocated to this "
                                 "planet)"));
    planetTipNote(rt, "Defensive priority determines what percentage of Border Guard will be assigned to station on "
                      "the planet.");
}

// Lists both effects of the order. The second one is why the claim button stops counting as active
// while this order is set.
void withdrawTooltip(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Issue Order: "));
    richTextAppendColored(rt, COLID_GREEN, textTranslate("Withdraw"));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Effects:"));
    richTextPrintf(rt, "\n - %s", textTranslate("Defense Priority set to 0 (all space forces will retreat)"));
    richTextPrintf(rt, "\n - %s", textTranslate("Claim to planet will be not enforced (no outpost/conquest)"));
    planetTipNote(rt, "Withdrawal means all forces will be removed from the planet (except for units on offensive at "
                      "the moment) and that the planet will be ignored by the Imperial High Command.");
}

/** The last owner other than the Empire among an imperial planet's lane neighbours. */
int32_t foreignNeighbour(const CPlanet& p)
{
    // 0 stands for no foreign neighbour; planetDrawOrders then draws nothing after the buttons.
    int32_t found = 0;
    // Reads at most eight lanes, even if the record's count says more.
    for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
        const int32_t q = p.lanes[l];
        // Lane entries that name no valid planet, 0 among them, are passed over rather than used
        // as an index.
        if (q <= 0 || q >= PLANET_HARD_NUM) continue;
        const int32_t o = planets[q].owner;
        // A later match replaces an earlier one, so the order of the lanes decides: for a planet
        // bordering two foreign owners, the one on the higher lane is returned.
        if (o > OWNER_EMPIRE && o < OWNER_SLOTS) found = o;
    }
    return found;
}

// Draws the row of order buttons from left to right, each starting where the last one left the
// cursor. A button that is used calls its toggle at once. After them comes the crest of the
// foreign owner concerned, if there is one.
void planetDrawOrders(const CPlanet& p, int32_t planet, const CPlanetPanel& panel)
{
    tSetPosition(panel.x + ORDERS_X, panel.y + 6);
    // Tint and active state tell different things: the tint stays blue for as long as the planet
    // is claimed, while the active state also needs the withdraw order to be off. A claimed planet
    // with a withdraw order is therefore blue but not active.
    if (orderButton(CLAIM_IMAGE, p.claimed ? COLID_LIGHTBLUE : COLID_GREY, SDLK_q, p.claimed && !p.withdrawOrder,
                    ORDER_SIZE, ORDER_IMAGE, [&p](CRichText& rt) { claimTooltip(rt, p); }))
        planetOrderToggleClaim(planet);
    // This button keeps a white tint in both states, so only its active state shows whether the
    // priority is high.
    if (orderButton(PRIORITY_ORDER_IMAGE, COLID_WHITE, SDLK_e, p.operationalPriority != 0, ORDER_SIZE, ORDER_IMAGE,
                    [&p](CRichText& rt) { priorityTooltip(rt, p); }))
        planetOrderTogglePriority(planet);
    if (orderButton(DEFEND_IMAGE, p.defendOrder ? COLID_GREEN : COLID_GREY, 0, p.defendOrder != 0, ORDER_SIZE,
                    ORDER_IMAGE, [](CRichText& rt) { defendTooltip(rt); }))
        planetOrderToggleDefend(planet);
    if (orderButton(WITHDRAW_IMAGE, p.withdrawOrder ? COLID_YELLOW : COLID_GREY, 0, p.withdrawOrder != 0, ORDER_SIZE,
                    ORDER_IMAGE, [](CRichText& rt) { withdrawTooltip(rt); }))
        planetOrderToggleWithdraw(planet);
    // True for owners above the Empire in the table, so neither unowned nor imperial planets get
    // the strategic button.
    const bool alien = p.owner > OWNER_EMPIRE && p.owner < OWNER_SLOTS;
    if (alien) {
        // Centres the 32-pixel button on the 40-pixel row: it starts (40 - 32) / 2 = 4 pixels
        // lower than the others.
        tSetCursor(tGetX(), panel.y + 6 + (ORDER_SIZE - STRATEGIC_SIZE) / 2);
        if (orderButton(STRATEGIC_IMAGE, COLID_WHITE, 0, true, STRATEGIC_SIZE, STRATEGIC_SIZE - 4, [](CRichText& rt) {
                richTextAppend(rt, textTranslate("Strategic weapons of mass destruction"));
            }))
            inGameSubTab = PLANETTAB_STRATEGIC;
    }
    // Picks whose crest follows the buttons: for an imperial planet a foreign lane neighbour, for
    // a foreign planet its owner. For the rest it is 0, and the row ends here.
    const int32_t neighbour = p.owner == OWNER_EMPIRE ? foreignNeighbour(p) : (alien ? p.owner : 0);
    if (neighbour == 0) return;
    tSetCursor(tGetX() + 8, panel.y + 6 + (ORDER_SIZE - CREST_INLINE) / 2);
    iDrawOwnerCrestSized(neighbour, CREST_INLINE);
    tSetCursor(tGetX() + 4, tGetY());
    // The figure beside the crest depends on the side of the border: the border priority for an
    // imperial planet, militaryDrawMopd for a foreign one.
    if (p.owner == OWNER_EMPIRE) militaryDrawBorderPriority(neighbour);
    else militaryDrawMopd(neighbour);
}

// [SECTION] Sector and mass orders

void planetDrawSectorAndMassOrdersButton(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    {
        // The sector's name in the text font with a shadow; the style around it is kept.
        const CTextStyleScope keepStyle;
        fontSizeText();
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetShadowColor(0, 0, 0);
        const std::string sector = planetGetSectorName(planetGetSector(planet));
        // The name is aligned to the right, so its width has to be measured after the font and the
        // shadow have been set. It ends 10 pixels from the panel's right edge.
        const int32_t sx = panel.right() - 10 - tGetStringLen(sector.c_str());
        const int32_t sy = panel.bottom() - 10 - tGetFontSize();
        tSetPosition(sx, sy);
        tPrintString(sector);
        // Uses the same corner, width and font size as the printed name, and must stay inside the
        // scope, where that font still applies.
        tooltipArea(sx, sy, tGetStringLen(sector.c_str()), tGetFontSize(),
                    textTranslate("Sector (relative position of this planet to Terra)"));
    }
    const int32_t mx = panel.right() - 8 - MASSORDERS_SIZE, my = panel.y + 6;
    // Only switches the sub-tab; the orders themselves are issued from the panel that
    // planetDrawMassOrders draws.
    if (guiImageButton(PLANETID_MASSORDERS, mx, my, MASSORDERS_SIZE, MASSORDERS_SIZE, imageOf(MASSORDERS_IMAGE)))
        inGameSubTab = PLANETTAB_ORDERS;
    const int32_t owner = p.owner;
    // The tip is tied to the button by its id. The owner is copied, so the function does not
    // depend on the record.
    planetButtonTip(PLANETID_MASSORDERS, [owner](CRichText& rt) {
        richTextAppend(rt, textTranslate("Mass orders "));
        richTextAppendOwnerCrestName(rt, owner);
    });
    // Leaves the small font set for whatever is drawn after the section.
    fontSizeSmall();
}

// [SECTION] Mass orders

/** The column of the mass-order buttons: every button starts at the text margin x and
 *  ends as far inside the panel's right edge as x lies inside its left edge. */
struct CMassOrderColumn {
    int32_t x = 0, w = 0;
};

CMassOrderColumn massOrderColumn(int32_t x)
{
    // The distance from the window's left edge to the text is used again on the right, but never
    // less than 4. With a window from 100 to 700 and text at 110, the margin is 10 and the buttons
    // are 700 - 110 - 10 = 580 wide.
    const int32_t margin = std::max(MASSORDER_MARGIN_MIN, x - iWindowCurrent.x);
    // The minimum wins over the margin: in a narrow window the buttons stay 500 wide, even where
    // that takes them past the right edge.
    return CMassOrderColumn{x, std::max(MASSORDER_BUTTON_MIN_W, iWindowCurrent.right - x - margin)};
}

/** One mass-order button in the column at the cursor's line, with its tooltip (and the
 *  claims' war note); the cursor ends at the column's left edge below. */
void massOrderButton(const CMassOrderColumn& column, int32_t owner, int32_t order, const char* label,
                     const char* tooltip, bool warNote)
{
    // The order's number is added to a base id, so each order has an id of its own and the tooltip
    // below finds the right button.
    const int32_t id = PLANETID_MASSORDER_FIRST + order;
    // A click issues the order at once, against the owner given; no question is asked here first.
    if (guiButton(id, column.x, tGetY(), column.w, MASSORDER_BUTTON_H, textTranslate(label)))
        planetMassOrder(owner, order);
    guiSetTooltip(id, textTranslate(tooltip));
    tSetCursor(column.x, tGetY() + MASSORDER_BUTTON_H + 4);
    if (warNote) {
        fontSizeTiny();
        tSetColorById(COLID_GREY);
        tPrint(textTranslate("You can make Claims to planet anytime but military will attempt to Conquer those "
                             "planets only when Empire is at WAR with that race."));
        // Colour and size go back to what the next button's label is drawn with; otherwise it
        // would come out grey and tiny.
        tSetColorById(COLID_WHITE);
        fontSizeSmall();
        tNewLine();
    }
}

}  // namespace

// [SECTION] Force lines

/** See empire_screens.h. */
void planetDrawDefences(int32_t planet)
{
    // Planet 0 is refused along with numbers past the table, as the planet is used as an index
    // straight after.
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    const CPlanet& p = planets[planet];
    const int32_t owner = p.owner;
    // A planet without an owner shows no defences line. The check also covers the colour lookups
    // below, which index the owners' table without testing.
    if (owner <= 0 || owner >= OWNER_SLOTS) return;
    planetTip(
        [&p, owner] {
            iDrawOwnerCrestSized(owner, CREST_INLINE);
            tPrintf(" %s", formatThousands(p.defences).c_str());
            tintedIcon(militaryGroundForcesGunIcon(owner), owner, ICON_SIZE);
        },
        [&p, owner](CRichText& rt) {
            richTextAppend(rt, textTranslate("Defensive installations"));
            richTextAppend(rt, " (");
            appendOwnerColoured(rt, owner);
            richTextAppend(rt, ")\n\n * ");
            richTextAppend(rt, textTranslate("Defensive installations "));
            // The tooltip gives present and greatest number, while the line itself shows the
            // present number alone.
            richTextPrintf(rt, "%d/%d", p.defences, p.maxDefences);
            const int32_t* c = owners[owner].colour[0];
            richTextAppendTintedImage(rt, militaryGroundForcesGunIcon(owner), ICON_SIZE, c[0], c[1], c[2]);
            planetTipNote(rt, "Each defensive installation provides +1 Fighters and +1 Unguided missiles to all "
                              "squadrons fighting over this planet. Can be destroyed by invading troops and nuclear "
                              "weapons.");
        });
}

/** See empire_screens.h. */
void planetDrawSpaceForces(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    // Starts at 1, so slot 0 is never listed. The second limit keeps the index inside the table
    // should the count be larger.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int32_t n = planetSfTotal(planet, o);
        // Owners with no squadrons here take no room, so the line holds just the sides that are
        // present.
        if (n <= 0) continue;
        planetTip(
            [o, n] {
                iDrawOwnerCrestSized(o, CREST_INLINE);
                tPrintf(" %s", formatThousands(n).c_str());
                tintedIcon(MILITARY_SPACEFORCES_IMAGE, o, ICON_SIZE);
                // Separates this owner's figure from the next one on the same line.
                tPrint("  ");
            },
            [o, planet](CRichText& rt) {
                militaryForcesTooltipForPlanet(rt, o, planet);
                planetTipNote(rt, "Squadrons fight over control of the planet orbit. Ground troops can begin to be "
                                  "dropped (at reduced speed) when the invader has at least twice the number of "
                                  "defender's squadrons on orbit (regardless of quality of those squadrons), full "
                                  "ground assault is possible after the invader controls the orbit. The planet can be "
                                  "taken over by the ground troops only if the invader controls the orbit.");
            });
    }
}

/** See empire_screens.h. */
void planetDrawGroundForces(int32_t planet)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return;
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        // Troops are counted per planet and owner, so during an invasion both sides appear next to
        // each other.
        const int32_t troops = planetOwners[planet][o].groundForces;
        if (troops <= 0) continue;
        // Turns the owner's ground bonus in percent into a factor: a bonus of 25 gives (100 + 25)
        // / 100 = 1.25. The 100.0 keeps the division in floating point; whole numbers would cut it
        // to 1.
        const double power = (100.0 + owners[o].COMBATBONUS[COMBATBONUS_GROUND]) / 100.0;
        planetTip(
            [o, troops, power] {
                iDrawOwnerCrestSized(o, CREST_INLINE);
                tPrintf(" %s", formatThousands(troops).c_str());
                tintedIcon(militaryGroundForcesArmyIcon(o), o, ICON_SIZE);
                tPrint(" (");
                tSetColorById(COLID_GREY);
                // The strength of the whole force, troops times factor: 40 troops at 1.25 show as
                // 50.00. It stands in grey beside the plain head count.
                tPrintf("%.2f", power * troops);
                tSetColorById(COLID_WHITE);
                iDrawIcon(ICON_ARMY_POWER);
                tPrint(")  ");
            },
            [o, troops, power](CRichText& rt) {
                richTextAppend(rt, textTranslate("Ground Forces"));
                richTextAppend(rt, " (");
                appendOwnerColoured(rt, o);
                richTextAppend(rt, ")\n\n");
                richTextAppend(rt, textTranslate("Power "));
                // The tooltip spells out the same sum as the line, factor x troops = total, from
                // the same captured values, so the two cannot disagree.
                richTextPrintf(rt, "%.2f", power);
                richTextAppendIcon(rt, ICON_ARMY_POWER);
                richTextPrintf(rt, " x%d", troops);
                const int32_t* c = owners[o].colour[0];
                richTextAppendTintedImage(rt, militaryGroundForcesArmyIcon(o), ICON_SIZE, c[0], c[1], c[2]);
                richTextPrintf(rt, " = %.2f", power * troops);
                richTextAppendIcon(rt, ICON_ARMY_POWER);
                planetTipNote(rt, "Ground troops defend the planet from enemy invasion troops. If invading troops have "
                                  "at least 1/2 power of the defender they start to destroy defensive installations. "
                                  "If invading troops have more power than the defender and their space forces control "
                                  "the orbit they take over the planet.");
            });
    }
}

// [SECTION] The section

/** See planet_screen_parts.h. */
void planetDrawMilitary(const CPlanet& p, int32_t id, const CPlanetPanel& panel)
{
    // Draws the section. The tactical box, the order buttons and the sector part place themselves
    // from the panel; the force and battle lines between them run on from the cursor, so their
    // order decides where they land.
    planetDrawTacticalBonus(id, p, panel);
    planetDrawOrders(p, id, panel);
    // The box and the mass-orders part change the font size, so it is set again here for the force
    // lines.
    fontSizeSmall();
    tSetPosition(panel.x + ORDERS_X, panel.y + FORCES_Y);
    // Without recon a notice takes the place of the defences and of both kinds of forces.
    // devRevealSwitch() lifts this and shows them on any planet.
    if (!p.recon && !devRevealSwitch()) {
        planetTip(
            [] {
                tSetColorById(COLID_YELLOW);
                tPrint(textTranslate("No recon."));
            },
            [](CRichText& rt) {
                richTextAppendColored(rt, COLID_YELLOW, textTranslate("No recon. Combat intelligence unavailable."));
            });
        tNewLine();
    } else {
        planetDrawDefences(id);
        tPrint("   ");
        planetDrawSpaceForces(id);
        tNewLine();
        // Puts the line back at the column beside the box, so that the ground forces start under
        // the defences.
        tSetCursor(panel.x + ORDERS_X, tGetY());
        planetDrawGroundForces(id);
        tNewLine();
    }
    // From here on recon no longer matters: battles under way are shown even where the forces are
    // hidden.
    tSetCursor(panel.x + ORDERS_X, tGetY());
    {
        // The battles under way in their colours with a shadow; the style around them is kept.
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetShadowColor(0, 0, 0);
        if (p.spaceBattle) {
            planetTip(
                [] {
                    tSetColorById(COLID_RED);
                    tPrint(textTranslate("Space battle in progress "));
                },
                [](CRichText& rt) {
                    richTextAppend(rt, textTranslate("There is a space battle in progress over control of orbit of "
                                                     "this planet. The side which controls the orbit will be able to "
                                                     "launch ground invasion or bomb the planet."));
                });
        }
        // Tested apart from the space battle, so both notices can stand on one line; the space
        // that ends the first text keeps them apart.
        if (p.groundBattle) {
            planetTip(
                [] {
                    tSetColorById(COLID_YELLOW);
                    tPrint(textTranslate("Ground battle in progress "));
                },
                [](CRichText& rt) {
                    richTextAppend(rt, textTranslate("There is a ground battle in progress. The side which wins will "
                                                     "take control of the planet."));
                });
        }
    }
    planetDrawSectorAndMassOrdersButton(id, p, panel);
}

/** See planet_screen_parts.h. */
void planetDrawMassOrders(int32_t owner)
{
    // Unowned planets and the Empire are valid here and have orders of their own below; just
    // numbers outside the table are turned away.
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    // Everything starts at the margin the caller printed from (new lines come back to it).
    const CMassOrderColumn column = massOrderColumn(tGetX());
    tSetPosition(column.x, tGetY());
    fontSizeText();
    planetTip(
        [owner] {
            tPrint(textTranslate("Mass orders "));
            iDrawOwnerCrestSized(owner, 24);
            tPrint(" ");
            tPrintString(ownerName(owner));
        },
        [](CRichText& rt) {
            richTextAppend(rt, textTranslate("You can issue orders against multiple systems at once."));
        });
    tNewLine();
    tNewLine();
    fontSizeSmall();
    // Which buttons appear depends on whose planets are meant: nobody's, the Empire's or another
    // race's. The first two cases return early, so the claims against a race are reached only for
    // a foreign owner.
    if (owner == OWNER_NONE) {
        massOrderButton(column, owner, MASSORDER_CLAIM_UNINHABITED, "Claim all uninhabited planets",
                        "Issue Claim order on all uninhabited planets", false);
        massOrderButton(column, owner, MASSORDER_ABANDON_UNINHABITED, "Abandon all Claims to uninhabited planets",
                        "Abandon all Claim orders to uninhabited planets", false);
        return;
    }
    if (owner == OWNER_EMPIRE) {
        massOrderButton(column, owner, MASSORDER_CANCEL_RETREAT, "Cancel all general retreat orders",
                        "Cancel all Withdraw orders on all imperial planets.", false);
        return;
    }
    // The four claims widen step by step: one jump, two jumps, explored planets, then unexplored
    // ones as well. They carry the war note, because the claims are acted on only at war with that
    // race.
    massOrderButton(column, owner, MASSORDER_CLAIM_FRONTIER, "Claim all frontier planets of this race (1 jump)",
                    "Issue Claim order on all planets owned by that race and bordering imperial planets", true);
    massOrderButton(column, owner, MASSORDER_CLAIM_NEARBY, "Claim all nearby planets of this race (2 jumps)",
                    "Issue Claim order on all planets owned by that race which are up to 2 jumps from imperial borders",
                    true);
    massOrderButton(column, owner, MASSORDER_CLAIM_ALL, "Claim all planets of this race",
                    "Issue Claim order on all explored planets owned by that race", true);
    massOrderButton(column, owner, MASSORDER_CLAIM_ALL_UNEXPLORED, "Claim all planets of this race (even unexplored)",
                    "Issue Claim order on all planets owned by that race (even if unexplored at the moment of issuing "
                    "the order)",
                    true);
    // Giving up claims needs no war, so this button and the retreat below go without the note.
    massOrderButton(column, owner, MASSORDER_ABANDON_RACE, "Abandon all Claims vs this race",
                    "Abandon all Claim orders against this race", false);
    // An empty line sets the retreat apart: unlike the orders above, it acts on the Empire's own
    // planets near that race, not on the race's planets.
    tNewLine();
    massOrderButton(column, owner, MASSORDER_GENERAL_RETREAT, "General retreat order",
                    "Issue Withdraw order on all imperial planets neighboring that race. Except core worlds.", false);
}

/** See empire_screens.h. */
void planetDrawMassOrdersForRace(int32_t owner) { planetDrawMassOrders(owner); }
