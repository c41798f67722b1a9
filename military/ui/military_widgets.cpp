// military_widgets.cpp: ship pictures, ship icons, ability lists, the design summary
// line and the military screen's buttons (see military_widgets.h).
#include "military/ui/military_widgets.h"

#include <cstdio>
#include <vector>

#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/ship_actions.h"
#include "military/model/ship_texts.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

/** Picture families by folder name. */
constexpr const char* SHIP_FAMILIES[] = {"standard", "robot", "civilized", "bio"};
// Must equal the number of entries in SHIP_FAMILIES, because the 0..3 that shipFamily returns
// indexes both that list and the first dimension of g_shipImages.
constexpr int32_t SHIP_FAMILY_COUNT = 4;

/** Image ids of the ship pictures: family, size folder (32, 64), picture 1..5, mask. */
int32_t g_shipImages[SHIP_FAMILY_COUNT][2][HULLCLASS_COUNT + 1][2] = {};

/** The family folder of an owner's ships. */
int32_t shipFamily(int32_t owner)
{
    if (owner == OWNER_EMPIRE || owner == OWNER_REBELS) return 0;
    if (owner == OWNER_SPREADING_B || owner == OWNER_MECHATRONS) return 1;
    // The range test stands before the owners[] read, so an index outside the table never reaches
    // the array and falls through to the last family.
    if (owner > 0 && owner < OWNER_SLOTS && owners[owner].civilized) return 2;
    return 3;
}

/** The image id of a picture (registered on first use). */
int32_t shipImageId(int32_t family, int32_t sizeIndex, int32_t picture, bool mask)
{
    // A reference into the cache, so the assignment below fills the slot for later frames; 0 means
    // not registered yet. Picture numbers start at 1, which is why that dimension has one extra
    // entry.
    int32_t& id = g_shipImages[family][sizeIndex][picture][mask ? 1 : 0];
    if (id == 0) {
        char path[96];
        // Family 1, size index 0, picture 3 with the mask gives
        // "data/images/unit/robot/32/ship3_mask.png".
        std::snprintf(path, sizeof path, "data/images/unit/%s/%s/ship%d%s.png", SHIP_FAMILIES[family],
                      sizeIndex == 0 ? "32" : "64", picture, mask ? "_mask" : "");
        id = gGetImageIdFromFilename(path);
    }
    return id;
}

/** Tooltip buffer of the widgets (built only while the mouse is over the widget). */
CRichText g_tip;

}  // namespace

/** See military_widgets.h. */
bool militaryMouseIn(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The right and bottom edges are excluded: a 32-pixel icon at x 100 covers 100..131, so its
    // neighbour at 132 never claims the same pixel.
    return engineInput.mouseX >= x && engineInput.mouseX < x + w && engineInput.mouseY >= y &&
           engineInput.mouseY < y + h;
}

/** See military_widgets.h. */
CMilitaryTip militaryTipBegin() { return CMilitaryTip{tGetX(), tGetY()}; }

/** See military_widgets.h. */
void militaryTipEnd(const CMilitaryTip& mark, const std::function<void(CRichText&)>& fill)
{
    // While the cursor is still on the marked line, its advance is the width. Once it has moved
    // down, its x says nothing about the width, so the area runs to the window's right edge and
    // the height is the distance moved: from y 100 to 148 gives 48.
    int32_t w = tGetX() - mark.x, h = tGetLineHeight();
    if (tGetY() > mark.y) {
        w = iWindowCurrent.right - mark.x;
        h = tGetY() - mark.y;
    }
    // Leaving here before fill runs is what saves building the text. fill runs at once, inside
    // this call, and writes into the shared g_tip, so it must not call another widget that uses
    // that buffer.
    if (w <= 0 || h <= 0 || !militaryMouseIn(mark.x, mark.y, w, h)) return;
    richTextClear(g_tip);
    fill(g_tip);
    tooltipAreaRich(mark.x, mark.y, w, h, g_tip);
}

// [SECTION] Ship pictures

/** See military_widgets.h. */
void shipImageLoad(int32_t imageNumber, int32_t owner, int32_t x, int32_t y, int32_t size, bool dim)
{
    // Only the picture number is corrected here; imageNumber keeps its value because the mask test
    // below needs to see the 0.
    const int32_t picture = imageNumber >= 1 && imageNumber <= HULLCLASS_COUNT ? imageNumber : 1;
    const int32_t family = shipFamily(owner);
    // Sizes up to 35 take the 32-pixel folder, 36 and above the 64-pixel one; the blit then scales
    // to the exact size.
    const int32_t sizeIndex = size > 35 ? 1 : 0;
    if (dim) gSetColor(100, 100, 100);
    else gSetColor(255, 255, 255);
    gBlitScaled(shipImageId(family, sizeIndex, picture, false), x, y, size, size);
    // The mask goes over the hull in the same rectangle, so it has to be drawn second. The owner
    // range test guards the colour lookup.
    if (imageNumber != 0 && !dim && owner >= 0 && owner < OWNER_SLOTS) {
        const int32_t* c = owners[owner].colour[0];
        gSetColor(c[0], c[1], c[2]);
        gBlitScaled(shipImageId(family, sizeIndex, picture, true), x, y, size, size);
    }
    // Put the colour back to white, or whatever is drawn next would carry the owner's tint or the
    // grey.
    gSetColorById(COLID_WHITE);
}

/** See military_widgets.h. */
void shipDrawIcon(int32_t ship, int32_t size, bool full)
{
    // Taken before drawing, so that the picture, the mouse test and the tooltip area share one
    // square.
    const int32_t x = tGetX(), y = tGetY();
    shipImageLoad(shipHull(ship).hullClass, shipGet(ship).owner, x, y, size);
    if (militaryMouseIn(x, y, size, size)) {
        richTextClear(g_tip);
        if (full) {
            shipDescribe(false, g_tip, ship);
        } else {
            richTextAppendString(g_tip, shipName(ship));
            richTextAppend(g_tip, "  (");
            richTextAppendColored(g_tip, COLID_GREY, textTranslate(shipKindClassName(shipHull(ship).hullClass)));
            richTextAppend(g_tip, ")");
        }
        tooltipAreaRich(x, y, size, size, g_tip);
    }
    tSetCursor(x + size, y);
}

/** See military_widgets.h. */
void squadronDrawShipIcons(int32_t design)
{
    // Empty and invalid slots are skipped without a gap, because only a drawn icon advances the
    // cursor.
    for (const CSquadronSlot& s : squadronGet(design).slots)
        if (s.ship != 0 && shipIndexValid(s.ship)) shipDrawIcon(s.ship, SHIPICON_ROW_SIZE, true);
}

/** See military_widgets.h. */
void squadronDrawShipIconsOf(int32_t design) { squadronDrawShipIcons(design); }

// [SECTION] Lines of text with tooltips

/** See military_widgets.h. */
void shipSystemLine(int32_t ship, const char* label, int32_t system)
{
    const int32_t value = shipGet(ship).systems[system];
    if (value == 0) return;
    // The origin is marked before the text and the area closed before the new line, so the tooltip
    // covers just the printed words. The tooltip text is built on each call here, without a mouse
    // test.
    tooltipMarkOrigin();
    tPrintf("%s: %s", textTranslate(label), formatThousands(value).c_str());
    richTextClear(g_tip);
    richTextAppend(g_tip, textTranslate(label));
    richTextAppend(g_tip, "\n\n");
    shipSystemHelpText(shipGet(ship).owner, system, g_tip);
    tooltipAreaFromOriginRich(g_tip);
    tNewLine();
}

namespace {
/** One ability name at the cursor with its tooltip. */
void abilityItem(int32_t ability, bool squadronForm)
{
    tooltipMarkOrigin();
    tPrintf(" * %s", textTranslate(shipAbilityName(ability)));
    richTextClear(g_tip);
    shipAbilityTooltip(g_tip, ability, squadronForm);
    tooltipAreaFromOriginRich(g_tip);
}
}  // namespace

/** See military_widgets.h. */
void shipAbilitiesDraw(int32_t ship, bool skipDataLink, bool compact)
{
    // Static so the list's storage is reused from frame to frame.
    static std::vector<int32_t> ids;
    shipAbilityIds(shipGet(ship).systems, SHIPSCOPE_DATALINK, SHIPSCOPE_ENEMY, skipDataLink, ids);
    for (size_t k = 0; k < ids.size(); ++k) {
        if (compact && k > 0) tPrint(", ");
        abilityItem(ids[k], false);
        if (!compact) tNewLine();
    }
    // The compact form ends its line once, and a ship without abilities takes up no line at all.
    if (compact && !ids.empty()) tNewLine();
}

/** See military_widgets.h. */
void squadronAbilitiesDraw(int32_t design)
{
    static std::vector<int32_t> ids;
    shipAbilityIds(squadronGet(design).systems, SHIPSCOPE_SQUADRON, SHIPSCOPE_ENEMY, false, ids);
    for (int32_t id : ids) {
        abilityItem(id, true);
        tPrint(" ");
        const int32_t scope = shipAbilityScope(id);
        tSetColorById(shipScopeTagColor(scope));
        tPrint(shipScopeTag(scope));
        tSetColorById(COLID_WHITE);
        tNewLine();
    }
}

/** See military_widgets.h. */
void squadronSummaryLine(int32_t design)
{
    // An invalid index is treated like no selection, and this must come before the squadronGet
    // below.
    if (design == 0 || !squadronIndexValid(design)) {
        tPrint(textTranslate("No squadron selected."));
        tNewLine();
        return;
    }
    const CSquadron& d = squadronGet(design);
    tPrint(textTranslate("Squadron: "));
    iDrawOwnerCrestSized(d.owner >= 0 && d.owner < OWNER_SLOTS ? d.owner : 0, 16);
    tPrint(" ");
    // A template shows no age. For the others, turn 40 with production turn 33 gives age 7.
    if (d.isTemplate) tPrint(textTranslate("New Design "));
    else tPrintf("%s%d ", textTranslate("Age: "), game.turn - d.productionTurn);
    tPrintf("%s%d", textTranslate("Tonnage: "), d.tonnage);
    iDrawIcon(ICON_TONNAGE);
    tNewLine();
    // The icons leave the cursor at the end of their row, so the row's top is kept to place the
    // next line: y 200 continues at 234. The space is reserved even when no slot is filled.
    const int32_t y = tGetY();
    squadronDrawShipIcons(design);
    tSetPosition(textCursor.marginX, y + SHIPICON_ROW_SIZE + 2);
}

// [SECTION] Buttons

/** See military_widgets.h. */
bool militaryWideButton(const char* caption, const CRichText& tooltip)
{
    const IWindowRect& w = iWindowCurrent;
    // In a window at x 100 that is 700 wide the button starts at 200; in one narrower than 500 it
    // overhangs on both sides.
    const int32_t x = w.x + (w.w - MILITARY_WIDE_BUTTON_W) / 2;
    const int32_t y = tGetY();
    const bool clicked = guiButtonId9(x, y, MILITARY_WIDE_BUTTON_W, MILITARY_WIDE_BUTTON_H, caption);
    if (tooltip.hasContent) setTooltip(GUI_ID_SCRATCH, tooltip);
    tSetPosition(textCursor.marginX, y + MILITARY_WIDE_BUTTON_H + 4);
    return clicked;
}

/** See military_widgets.h. */
int32_t militaryArrowSelector(int32_t x, int32_t y, int32_t w, int32_t h, bool leftEnabled, bool rightEnabled,
                              bool withButtons, int32_t id)
{
    gFill(x, y, w, h, 0, 0, 0, 150);
    gRectColor(x, y, w, h, 50, 50, 50, 255);
    int32_t result = 0;
    if (withButtons) {
        // The disabling applies to the next button, so it comes directly before it. Testing the
        // flag again after the click keeps the result 0 for a disabled side.
        if (!leftEnabled) guiDisableNext();
        if (guiButton(id, x, y, h, h, "<") && leftEnabled) result = -1;
        if (!rightEnabled) guiDisableNext();
        if (guiButton(id + 1, x + w - h, y, h, h, ">") && rightEnabled) result = +1;
    }
    // x is the middle of the box, not the left edge of a centred text; y centres one line: height
    // 24 with font size 14 starts 5 pixels down.
    tSetPosition(x + w / 2, y + (h - tGetFontSize()) / 2);
    return result;
}
