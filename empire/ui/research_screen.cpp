// research_screen.cpp: the research screen: the overview of the five fields with their
// laboratories, the technology tree of one field with its science perks and the queue
// buttons, and the Bonuses tab; the research summary of the report reader. The rules
// (laboratories, queue, locked and hidden technologies, turns) are the research model's;
// drawing writes nothing.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "empire/model/effect_texts.h"
#include "empire/model/empire_services.h"
#include "empire/model/research.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/empire_ui.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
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
#include "gui/window.h"
#include "military/model/ship_texts.h"

// Draws the research window from the model's global records and turns clicks into model calls.
// researchScreen takes over a field request left by researchScreenSelectField, checks the
// selection, draws the tabs and then shows the bonuses, the field blocks or one field's tree.
// researchSelection carries the choice between draws: 0 means the field blocks, 1 to
// RESEARCHFIELD_LAST a single tree. A click on a block or on the back button therefore shows its
// result at the next draw. Text gets a tooltip by being printed between empireTipBegin and
// empireTipEnd.
int32_t researchSelection = 0;

namespace {

constexpr int32_t MINIHELP_RESEARCH = 1401, MINIHELP_TECHNOLOGIES = 1410, MINIHELP_BONUSES = 1420;
constexpr const char* IMAGE_POINTS = "data/images/icon/respts.png";
constexpr const char* IMAGE_LEVEL = "data/images/icon/techlevel.png";
constexpr const char* IMAGE_LABORATORY = "data/images/interface/research/research-laboratory.png";
constexpr const char* IMAGE_BAR = "data/images/interface/research/research-bar.png";
constexpr const char* IMAGE_QUEUE = "data/images/interface/research/research-queue.png";
constexpr const char* IMAGE_PERK_BACKGROUND = "data/images/interface/research/scienceperk-background.png";
constexpr const char* IMAGE_RUINS = "data/images/ruins1.png";
/** Gui id of the developer's buttons (the others are in empire_screens.h). */
constexpr int32_t ID_DEV = 2090;
/** Layout. */
constexpr int32_t BLOCK_W = 400, BLOCK_H = 80, BLOCK_PITCH = 92;
// Buttons are placed 40 apart, which leaves a gap of 4 between them.
constexpr int32_t LAB_SIZE = 36;
// The bar of a row is drawn 4 lower than this, so 57 high, and the rest is the gap to the next
// row.
constexpr int32_t ROW_H = 61;
// Must stay above PERK_SIZE, or neighbouring perk icons and their tooltip areas would overlap.
constexpr int32_t PERK_PITCH = 40;
constexpr int32_t PERK_SIZE = 36;
/** The tree's scroll position (kept between frames, never saved). */
int32_t g_treeScroll = 0;
/** The field a report asked for, selected when the screen opens next. */
int32_t g_pendingField = 0;

const char* T(const char* text) { return textTranslate(text); }

// Neither accessor checks its index. researchScreen tests the selection before using it here, and
// researchDrawTechnologySummary tests its id with researchTechValid.
const CResearchField& field(int32_t f) { return researchFields[static_cast<size_t>(f)]; }
const CResearch& techRow(int32_t id) { return researchTechs[static_cast<size_t>(id)]; }

/** The state colour of a row: yellow, red when locked, green researched, the queue's. */
CIngameRgb rowColour(int32_t tech, bool locked)
{
    const CResearch& t = techRow(tech);
    // The order of the tests is the priority: a queued technology takes the queue colour whatever
    // its other states, and a researched one is green even if it counts as locked.
    if (t.queuePosition > 0) return ingameColour("tech-queue");
    if (t.researched) return ingameColour("green");
    if (locked) return ingameColour("red");
    return ingameColour("yellow");
}

/** The "effects" tooltip of a technology effect: description, then its slots' texts. */
void effectTip(CRichText& rt, const CTechEffect& e)
{
    if (e.description[0] != '\0') {
        richTextAppend(rt, T(e.description));
        richTextAppend(rt, "\n");
    }
    // The separator goes before each printed slot except the first. Empty slots are skipped before
    // that, so a gap between two used slots leaves no blank line.
    bool first = true;
    for (int32_t s = 0; s < EFFECT_SLOTS; ++s) {
        if (e.kind[s] == TECHEFFECT_NONE) continue;
        if (!first) richTextAppend(rt, "\n");
        first = false;
        tooltipAutoTechEffect(rt, e.kind[s], e.subtype[s], e.value[s]);
    }
}

/** The laboratory buttons of a field at (x, y). */
void laboratoryButtons(int32_t f, int32_t x, int32_t y)
{
    // Read once before the loop, so a click handled halfway through leaves the shading of the
    // remaining buttons as it was; the new count shows at the next draw.
    const int32_t current = field(f).laboratories;
    const int32_t image = gGetImageIdFromFilename(IMAGE_LABORATORY);
    for (int32_t k = 1; k <= RESEARCH_LABORATORIES_MAX; ++k) {
        // Button 1 sits at x itself and button 3 at x + 80.
        const int32_t bx = x + (k - 1) * (LAB_SIZE + 4);
        const bool enabled = researchLaboratoryButtonEnabled(f, k);
        // Has to come directly before the button, since it applies to the next one drawn. The
        // reason for the disabling is given in the tooltip below.
        if (!enabled) guiDisableNext();
        if (k > current) guiSetInactiveColor();
        // The id packs field and button: field 2, button 3 gives RESEARCHID_LAB + 23. With k
        // starting at 1 the ids stay distinct up to 10 buttons a field; an eleventh of field 1
        // would equal the first of field 2.
        if (guiImageButton(RESEARCHID_LAB + 10 * f + k, bx, y, LAB_SIZE, LAB_SIZE, image))
            researchSetLaboratories(f, k);
        // Undoes guiSetInactiveColor, so the tint does not carry over to the next button.
        guiButtonColorReset();
        // Buttons beyond the current count get a dark half-transparent cover, inset by 2 so that
        // the frame stays bright. With 2 laboratories, buttons 3 and up are covered.
        if (k > current) gFill(bx + 2, y + 2, LAB_SIZE - 4, LAB_SIZE - 4, 0, 0, 0, 150);
        empireTipArea(bx, y, LAB_SIZE, LAB_SIZE, [f, k, current, enabled](CRichText& rt) {
            if (!enabled) {
                richTextAppendColored(rt, COLID_RED, T("All laboratories have been assigned."));
                richTextAppend(rt, "\n");
                richTextAppend(rt, T("Unassign some laboratories first."));
                richTextAppend(rt, "\n\n");
            }
            richTextAppend(rt, T("Number of laboratories working on "));
            richTextAppend(rt, "(");
            richTextAppendColored(rt, COLID_LIGHTBLUE, field(f).name);
            richTextAppend(rt, ")\n");
            richTextAppendColored(rt, COLID_GREY, std::to_string(current).c_str());
            richTextAppend(rt, T(" Laboratories"));
            richTextAppend(rt, "\n");
            char click[96];
            snprintf(click, sizeof click, "Click to set %d laboratories for this field of science.", k);
            richTextAppendColored(rt, COLID_YELLOW, click);
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, T("Each laboratory assigned to a field of science boosts research output in that "
                                     "field of science. There are also other means of boosting the research like "
                                     "budget settings."));
        });
    }
}

/** Sets the largest font size from the given one down to 10 at which the printed line is
 *  at most w wide (10 when none is); the line is measured with drawing off. */
void fitLineInWidth(const std::function<void()>& line, int32_t w, int32_t size)
{
    const int32_t x = tGetX(), y = tGetY();
    // Remembered so that a caller who already had drawing off does not find it switched on
    // afterwards.
    const bool drawing = renderer.rendering != 0;
    gDisableRendering();
    // The callback runs the line again for each size tried, so it must do nothing but print, and
    // must stay on one text line: the width is taken from how far the cursor moved in x.
    const int32_t fitted = textFitSize(w, size, [&](int32_t s) {
        tSetFontSize(s);
        tSetCursor(x, y);
        line();
        return tGetX() - x;
    });
    if (drawing) gEnableRendering();
    // The trials leave the font and the cursor wherever the last one ended, so both are set again
    // here. The caller can then print the line at once, from the place where it started.
    tSetFontSize(std::max(fitted, 10));
    tSetCursor(x, y);
}

/** One field's block of the overview at (x, y). */
void fieldBlock(int32_t f, int32_t x, int32_t y)
{
    const CResearchField& rf = field(f);
    // The button has no caption because the texts are printed on top of it. Choosing a field also
    // puts the tree back to its first row, as the scroll position of another field means nothing
    // here.
    if (guiButton(RESEARCHID_FIELD + f, x, y, BLOCK_W, BLOCK_H, "")) {
        researchSelection = f;
        g_treeScroll = 0;
    }
    tSetFontSize(20);
    tSetPosition(x + 12, y + 6);
    tPrint(rf.name);
    fontSizeSmall();
    tSetPosition(x + 12, y + 32);
    CEmpireTip mark = empireTipBegin();
    tDrawImageFile(IMAGE_POINTS, 16);
    // The points are those saved up by this field alone; the yield per turn is printed separately
    // to the right of the block.
    tPrintString(" " + formatThousands(rf.accumulated));
    empireTipEnd(mark, [&rf](CRichText& rt) {
        richTextPrintf(rt, "Research points accumulated for this field of science (%s)", rf.name);
    });
    tPrint("    ");
    mark = empireTipBegin();
    tDrawImageFile(IMAGE_LEVEL, 16);
    tPrintf(" %d", rf.highestLevel);
    empireTipEnd(mark, [&rf](CRichText& rt) { richTextPrintf(rt, "Technological level (%s)", rf.name); });
    tSetPosition(x + 12, y + 54);
    // A result above 0 is the technology at the head of this field's queue; otherwise the orange
    // notice is printed.
    const int32_t first = researchQueueFirst(f);
    mark = empireTipBegin();
    if (first > 0) {
        const int32_t turns = researchTurnsToComplete(first);
        // Kept as a lambda because it is run several times: by fitLineInWidth to measure and once
        // more to draw. Price and icon are part of it, so they count towards the width.
        const auto line = [first, turns] {
            tPrint(T("Researching: "));
            tSetColorById(COLID_YELLOW);
            tPrintf("\"%s\"", techRow(first).name);
            tSetColorById(COLID_WHITE);
            tPrintf(" %d", researchTechPrice(first));
            iDrawIcon(ICON_RESEARCH_POINTS);
            // A count of 0 or less is not printed as a number of turns but as no progress.
            if (turns > 0) tPrintf(" (%d turns)", turns);
            else tPrint(T(" (no progress)"));
        };
        // A long name takes a smaller font so that the line stays inside the block.
        fitLineInWidth(line, BLOCK_W - 24, tGetFontSize());
        line();
        // Sets back the size that the fitting may have reduced, so the texts to the right of the
        // block do not shrink with a long name.
        fontSizeSmall();
        empireTipEnd(mark, [](CRichText& rt) { richTextAppend(rt, T("A technology is being researched.")); });
    } else {
        tSetColorById(COLID_ORANGE);
        tPrint(T("Nothing queued for research"));
        tSetColorById(COLID_WHITE);
        empireTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, T("No technology has been queued to be researched in this field of science."));
        });
    }
    // To the right of the block: efficiency, points per turn, laboratories.
    tSetPosition(x + BLOCK_W + 16, y + 10);
    mark = empireTipBegin();
    tPrintf("%d%%", rf.efficiencyPercent);
    empireTipEnd(mark,
                 [](CRichText& rt) { richTextAppend(rt, T("Base efficiency of research in this field of science.")); });
    tSetPosition(x + BLOCK_W + 16, y + 32);
    mark = empireTipBegin();
    tPrintf("+%d", rf.pointsPerTurn);
    iDrawIcon(ICON_RESEARCH_POINTS);
    tPrint(T(" per turn"));
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Research points generated for this field of science each turn."));
    });
    // Centred on the height of the block: (80 - 36) / 2 puts the buttons 22 below its top.
    laboratoryButtons(f, x + BLOCK_W + 170, y + (BLOCK_H - LAB_SIZE) / 2);
}

/** The points-per-turn box of the overview. */
void pointsBox(int32_t x, int32_t y)
{
    interfaceImportantTextArea(x, y, 380, 40);
    fontSizeText();
    const CEmpireTip mark = empireTipBegin();
    tPrintf("%s %+d", T("Research per turn:"), game.researchPointsPerTurn);
    iDrawIcon(ICON_RESEARCH_POINTS);
    empireTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, T("Base research points gained per turn."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Sources:"));
        // Each source is a float and is printed as such, while the figure in the box is the stored
        // whole number; the rows are not summed here.
        const auto line = [&rt](const char* label, float v) {
            richTextAppend(rt, "\n");
            richTextAppend(rt, T(label));
            richTextAppendFloat(rt, v);
            richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
        };
        line(" From Empire: ", game.empirePoints);
        line(" From Planets: ", game.planetPoints);
        line(" From Blue Suns: ", game.researchFromBlueSuns);
        line(" From Black Holes: ", game.researchFromBlackHoles);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Modified by Budget (Science): "));
        // The two modifiers are percentages and so are written with a sign and apart from the
        // sources, which are points.
        richTextAppendPercentSigned(rt, game.scienceBudgetPercent);
        richTextAppend(rt, "\n");
        richTextAppend(rt, T(" Modified by Other: "));
        richTextAppendPercentSigned(rt, game.researchBonusPercent);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("Specific fields of science can have it higher due to their field specific bonuses and "
                             "laboratories."));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Planets, cities, population and special space objects generate research points."));
    });
}

/** The ruins box of the overview. */
void ruinsBox(int32_t x, int32_t y)
{
    interfaceImportantTextArea(x, y, 300, 40);
    fontSizeText();
    // Copied into locals so that the sum in the box and the two parts in the tooltip come from the
    // same values. With 2 and 1 the box shows 3.
    const int32_t own = game.researchSource700, treaty = game.researchSource704;
    const CEmpireTip mark = empireTipBegin();
    tPrintf("%s %d ", T("Ruins:"), own + treaty);
    tDrawImageFile(IMAGE_RUINS, 24);
    empireTipEnd(mark, [own, treaty](CRichText& rt) {
        richTextAppend(rt, T("Ruins access (on owned planet or via excavation treaties)."));
        richTextAppend(rt, "\n\n");
        richTextPrintf(rt, "Ruins on imperial planets (Empire): %d\n", own);
        richTextPrintf(rt, "Ruins accessed due to treaty (Aliens): %d\n", treaty);
        richTextAppend(rt, T("Archaeology (ruins exploration)"));
        richTextAppend(rt, " ");
        richTextAppendPercentSigned(rt, game.GBONUS[GBONUS_ARCHAEOLOGY]);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Ruins increase the chance an Archaeology audience event will trigger and the rarity "
                                 "of the event. The chance is increases by Archaeology effect."));
    });
}

/** The technologies of a field by level, then id. */
std::vector<int32_t> treeOrder(int32_t f)
{
    std::vector<int32_t> ids;
    // Starts at 1, so entry 0 of the table is never listed. Technologies that are not enabled are
    // left out here, which keeps them off the tree altogether.
    for (size_t id = 1; id < researchTechs.size(); ++id)
        if (researchTechs[id].field == f && researchTechs[id].enabled) ids.push_back(static_cast<int32_t>(id));
    // Ids are collected in rising order and the sort is stable, so equal levels keep that order.
    // Id 4 at level 2 with ids 7 and 9 at level 1 gives 7, 9, 4.
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return techRow(a).level < techRow(b).level; });
    return ids;
}

/** The queue button of a row: "Add to queue" or "Cancel"; only in Throne Mode (disabled)
 *  it has a tooltip, which says why. */
void queueButton(int32_t tech, int32_t x, int32_t y)
{
    // Read before the button is drawn, so the caption and the action of a click always belong
    // together.
    const bool queued = techRow(tech).queuePosition > 0;
    const char* caption = queued ? T("Cancel") : T("Add to queue");
    bool clicked = false;
    if (researchManualAllowed()) {
        clicked = guiButton(RESEARCHID_QUEUE + tech, x, y, 120, 28, caption);
    } else {
        guiDisableNext();
        const CRichText& tip = empireButtonTip(x, y, 120, 28, [](CRichText& rt) {
            richTextAppend(rt, T("You play in '"));
            richTextAppendColored(rt, COLID_YELLOW, T("Throne Mode"));
            richTextAppend(rt, T("' which limits the number of decision you can make."));
            richTextAppend(rt, "\n");
            richTextAppend(rt, T("You can not manually select technologies to research."));
        });
        // The result is dropped on purpose: clicked stays false, so this branch never reaches the
        // queue calls below.
        guiButtonRich(RESEARCHID_QUEUE + tech, x, y, 120, 28, caption, tip);
    }
    if (!clicked) return;
    if (queued) researchQueueCancel(tech);
    else researchQueueAdd(tech);
}

/** One row of the tree at y. */
void treeRow(int32_t tech, int32_t x, int32_t y, int32_t w)
{
    const CResearch& t = techRow(tech);
    const CResearchField& rf = field(t.field);
    const bool locked = researchTechLocked(tech);
    const bool hidden = researchTechHidden(tech);
    // Taken before the queue button further down is handled, so a click recolours the row at the
    // next draw and not halfway through this one.
    const CIngameRgb c = rowColour(tech, locked);
    const auto scaled = [](int32_t v, float f) {
        // Brightening can pass the top of the colour range, so it is cut at 255: 100 times 1.3
        // gives 130, while 200 times 1.3 would give 260 and becomes 255.
        return std::min(255, static_cast<int32_t>(static_cast<float>(v) * f));
    };
    gSetColor(scaled(c.r, 1.3f), scaled(c.g, 1.3f), scaled(c.b, 1.3f));
    gBlitFileScaled(IMAGE_BAR, x, y, w, ROW_H - 4);
    // The draw colour tints what is blitted next, so it goes back to white before the queue marker
    // is drawn.
    gSetColor(255, 255, 255);
    if (t.queuePosition > 0) {
        // The marker's offset from the corner of the row comes from named variables and not from
        // the constants above; the number is then placed relative to the marker.
        const int32_t qx = x + variableGet("research-queue:x"), qy = y + variableGet("research-queue:y");
        gBlitFile(IMAGE_QUEUE, qx, qy);
        fontSizeSmall();
        tSetPosition(qx + 9, qy + 6);
        tPrintf("%d", t.queuePosition);
    }
    tSetFontSize(20);
    tSetColor(scaled(c.r, 1.5f), scaled(c.g, 1.5f), scaled(c.b, 1.5f));
    tSetPosition(x + 40, y + 6);
    tPrintf("%d", t.level);
    tSetPosition(x + 70, y + 6);
    fontSizeText();
    const CEmpireTip mark = empireTipBegin();
    // A hidden row still shows its level and stays in the list. Its name is masked here, its
    // tooltip stops after one sentence, and the effects at the end of this function are not
    // reached.
    tPrint(hidden ? "???" : t.name);
    tSetColorById(COLID_WHITE);
    empireTipEnd(mark, [tech, hidden, &t, &rf](CRichText& rt) {
        if (hidden) {
            richTextAppend(rt, T("You can see only technologies two levels higher than currently researched."));
            return;
        }
        richTextAppend(rt, t.name);
        richTextAppend(rt, "\n");
        richTextPrintf(rt, " Level %d (", t.level);
        richTextAppendColored(rt, COLID_YELLOW, rf.name);
        richTextAppend(rt, ")\n");
        richTextAppend(rt, T(" Cost "));
        richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
        richTextAppendInt(rt, researchTechPrice(tech));
        richTextPrintf(rt, "\n\n%s:", T("Effects"));
        int32_t count = 0;
        // The count is filled in through the second argument, so it has to be read after this
        // call.
        const CTechEffect* effects = researchTechEffects(tech, count);
        for (int32_t i = 0; i < count; ++i) {
            richTextAppend(rt, "\n - ");
            richTextAppend(rt, effects[i].name);
        }
    });
    // Right side: researched, locked, or the price and the queue button.
    const int32_t rx = x + w - 300;
    fontSizeText();
    tSetPosition(rx, y + 8);
    // Three outcomes share this place: a researched row shows a label only, a locked one its price
    // with the reason as tooltip, and an open one its price followed by the queue button.
    if (t.researched) {
        const CEmpireTip m = empireTipBegin();
        tSetColorById(COLID_GREEN);
        tPrint(T("RESEARCHED"));
        tSetColorById(COLID_WHITE);
        empireTipEnd(m, [](CRichText& rt) {
            richTextPrintf(rt, "%s\n %s", T("Technology researched."),
                           T("Your humble scientists ask if they could get a rise."));
        });
    } else {
        const CEmpireTip m = empireTipBegin();
        iDrawIcon(ICON_RESEARCH_POINTS);
        tPrintf("%d ", researchTechPrice(tech));
        if (locked)
            empireTipEnd(m, [&t](CRichText& rt) {
                // Names the level just below: a locked technology of level 3 asks for one of level
                // 2.
                richTextPrintf(rt, "You need to research at least one technology of a tech level %d first.",
                               t.level - 1);
            });
        else queueButton(tech, rx + 120, y + 4);
    }
    // Everything above is drawn for hidden rows too; leaving here keeps the names and icons of
    // their effects from showing.
    if (hidden) return;
    // The effects, side by side.
    int32_t count = 0;
    const CTechEffect* effects = researchTechEffects(tech, count);
    int32_t ex = x + 70;
    fontSizeTiny();
    for (int32_t i = 0; i < count; ++i) {
        const CTechEffect& e = effects[i];
        // The icon number is held to 0 to 31 so that the file name stays within that numbered set;
        // an icon of 40 would load number 31.
        char image[96];
        snprintf(image, sizeof image, "data/images/interface/research/research-effect%d.png",
                 std::clamp(e.icon, 0, 31));
        // A stronger factor than for the bar and text, so most components end near the cut at 255
        // while a zero component stays zero, which keeps the hue of the state.
        gSetColor(scaled(c.r, 3.2f), scaled(c.g, 3.2f), scaled(c.b, 3.2f));
        gBlitFileScaled(image, ex, y + 30, 20, 20);
        gSetColor(255, 255, 255);
        tSetColor(scaled(c.r, 1.5f), scaled(c.g, 1.5f), scaled(c.b, 1.5f));
        tSetPosition(ex + 22, y + 33);
        tPrint(e.name);
        // Icon and gap take 22, the name its own length and 14 separate it from the next effect: a
        // name 50 wide takes 86. The sum serves both as tooltip width and as step, and there is no
        // wrapping at the row's end.
        const int32_t ew = 22 + tGetStringLen(e.name) + 14;
        empireTipArea(ex, y + 30, ew, 20, [&e](CRichText& rt) { effectTip(rt, e); });
        ex += ew;
    }
    // The effect names were printed in the state colour, so the text colour is set back for
    // whatever is drawn next.
    tSetColorById(COLID_WHITE);
}

/** One bonus line: dot, "label: ", value in colour 4, tooltip. */
void bonusLine(const char* label, const std::string& value, const char* explanation, bool empire,
               const std::function<void(CRichText&)>& extra = nullptr)
{
    const CEmpireTip mark = empireTipBegin();
    tDrawImageFile(INTERFACE_DOT_IMAGE, 0);
    tPrintf("%s: ", T(label));
    tSetColorById(COLID_LIGHTGREY);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    // Captures by copy, including the extra function, so the tooltip does not depend on the
    // temporaries that callers pass in.
    empireTipEnd(mark, [=](CRichText& rt) {
        richTextAppend(rt, T(label));
        richTextAppend(rt, "\n\n");
        // When extra is given it replaces the explanation, which is why such callers pass an empty
        // string for it.
        if (extra) extra(rt);
        else richTextAppend(rt, T(explanation));
        if (empire) {
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, T("Bonuses from technologies (research), modifiers, laws, budget, etc."));
        }
    });
    tNewLine();
}

}  // namespace

/** See empire_screens.h. */
void researchDrawSciencePerks(int32_t f)
{
    // The row of perks starts at the height of the text cursor, so the caller has to place the
    // cursor first.
    const int32_t y = tGetY();
    // Perks are laid out from right to left: the first one shown stands furthest right.
    int32_t x = iWindowCurrent.right - PERK_SIZE - 60;  // clear of the back button
    for (size_t p = 1; p < sciencePerks.size(); ++p) {
        const CSciencePerk& perk = sciencePerks[p];
        if (perk.field != f || perk.image.empty()) continue;
        const std::string file = "data/images/interface/research/" + perk.image;
        // A perk whose picture is absent is skipped like one of another field. Since x moves only
        // after a perk is drawn, no hole is left in the row.
        if (!fExists(file.c_str())) continue;
        // The bound is tested first because the perk table may be longer than the array of flags;
        // a perk beyond it counts as inactive.
        const bool active = p < static_cast<size_t>(SCIENCEPERK_FLAGS) && game.sciencePerkUnlocked[p] != 0;
        gSetColor(255, 255, 255);
        gBlitFileScaled(IMAGE_PERK_BACKGROUND, x, y, PERK_SIZE, PERK_SIZE);
        // The same picture serves both states: it is tinted light blue when active and grey when
        // not.
        if (active) gSetColorById(COLID_LIGHTBLUE);
        else gSetColor(100, 100, 100);
        gBlitFileScaled(file.c_str(), x, y, PERK_SIZE, PERK_SIZE);
        gSetColor(255, 255, 255);
        const int32_t id = static_cast<int32_t>(p);
        empireTipArea(x, y, PERK_SIZE, PERK_SIZE, [id, active, f, &perk](CRichText& rt) {
            richTextAppend(rt, T("Science perk "));
            richTextAppendColored(rt, COLID_YELLOW, perk.name.c_str());
            richTextAppend(rt, " (");
            richTextAppendColored(rt, active ? COLID_GREEN : COLID_RED, active ? T("active") : T("inactive"));
            richTextAppend(rt, ")\n\n");
            tooltipSciencePerkEffect(rt, id);
            richTextPrintf(rt, "\n\nThis field of science is currently at level %d.\n\n", field(f).highestLevel);
            richTextAppendNote(rt, T("Science perks must be unlocked via technologies then those provide a bonus based "
                                     "on the technology level of the field of science."));
        });
        x -= PERK_PITCH;
    }
}

/** See empire_screens.h. */
void researchDrawFieldPanel()
{
    const int32_t x = iWindowContent.x + 10;
    int32_t y = iWindowContent.y + 6;
    // After the loop y lies one pitch below the last block, and the two boxes are placed from
    // there, so they move down by themselves if a field is added.
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f, y += BLOCK_PITCH) fieldBlock(f, x, y);
    pointsBox(x, y + 4);
    // The points box is 380 wide, so an offset of 400 leaves 20 between the two boxes.
    ruinsBox(x + 400, y + 4);
}

/** See empire_screens.h. */
void researchDrawTechTree()
{
    const int32_t f = researchSelection;
    const CResearchField& rf = field(f);
    // The 40 taken off the width cover the left margin of 10 and a strip of 30 at the right, where
    // the scroller stands.
    const int32_t x = iWindowContent.x + 10, w = iWindowContent.w - 40;
    tSetPosition(x, iWindowContent.y + 6);
    tSetFontSize(20);
    CEmpireTip mark = empireTipBegin();
    tPrint(rf.name);
    empireTipEnd(mark, [&rf](CRichText& rt) { richTextAppend(rt, rf.description); });
    fontSizeText();
    tPrint("   ");
    mark = empireTipBegin();
    tDrawImageFile(IMAGE_POINTS, 18);
    tPrintString(" " + formatThousands(rf.accumulated));
    empireTipEnd(mark,
                 [](CRichText& rt) { richTextAppend(rt, T("Research points available for this field of science.")); });
    // Leaving at once means the rows are not drawn with the selection already cleared; the field
    // blocks follow at the next draw.
    if (guiBackButton()) {
        researchSelection = 0;
        return;
    }
    // Returns the cursor to the top line, because the heading and points have moved it and the
    // perks take their height from it.
    tSetPosition(x, iWindowContent.y + 6);
    researchDrawSciencePerks(f);

    const std::vector<int32_t> ids = treeOrder(f);
    const int32_t top = iWindowContent.y + 50, bottom = iWindowContent.bottom - 6;
    // Only whole rows count: a height of 500 gives 500 / 61 = 8. The lower limit of 1 keeps a row
    // on screen when the window is very low.
    const int32_t visible = std::max(1, (bottom - top) / ROW_H);
    g_treeScroll = interfaceScroller(x + w + 8, top, bottom, g_treeScroll, 0, static_cast<int32_t>(ids.size()), visible,
                                     1, true, false, 0);
    // The second condition stops at the end of the list, so a field with fewer technologies than
    // fit simply leaves the space empty.
    for (int32_t i = 0; i < visible && g_treeScroll + i < static_cast<int32_t>(ids.size()); ++i)
        treeRow(ids[static_cast<size_t>(g_treeScroll + i)], x, top + i * ROW_H, w);
}

/** See empire_screens.h. */
void researchDrawCombatBonuses(int32_t owner)
{
    // An owner outside the table draws nothing, which protects the indexing of owners below.
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    static const struct {
        const char* label;
        int32_t entry;
    } LINES[] = {{"HP (Hit Points)", COMBATBONUS_HP},
                 {"Shields", COMBATBONUS_SHIELDS},
                 {"Beam weapons damage", COMBATBONUS_BEAM_DAMAGE},
                 {"Beam weapons accuracy", COMBATBONUS_BEAM_ACCURACY},
                 {"PD (Point Defense) weapons", COMBATBONUS_POINT_DEFENSE},
                 {"Fighters agility", COMBATBONUS_FIGHTER_AGILITY},
                 {"Fighters bomb damage", COMBATBONUS_BOMB_DAMAGE},
                 {"Scanners", COMBATBONUS_SCANNERS},
                 {"Tractor beams", COMBATBONUS_TRACTOR_BEAMS},
                 {"Thrusters", COMBATBONUS_THRUSTERS},
                 {"Ground combat bonus", COMBATBONUS_GROUND}};
    const bool empire = owner == OWNER_EMPIRE;
    for (const auto& l : LINES) {
        const int32_t entry = l.entry;
        // The function passed last is always set here, so the empty explanation is never printed.
        // For owners other than the empire it adds the note on alien technologies, and bonusLine
        // adds the empire's own note instead when the flag is true.
        bonusLine(l.label, empireSigned(owners[owner].COMBATBONUS[entry], true), "", empire, [=](CRichText& rt) {
            militaryCombatHelpText(entry, owners[owner].COMBATBONUS[entry], rt);
            if (!empire) {
                richTextAppend(rt, "\n\n");
                richTextAppendNote(rt, T("Alien technologies increase over time. Rate of increase depends on game's "
                                         "difficulty level and type of an alien race."));
            }
        });
    }
    // The crew bonus is read from the global game record and not from the owner's table, so it is
    // shown for the empire alone.
    if (empire)
        bonusLine("Required crew", empireSigned(game.GBONUS[GBONUS_CREW], true), "Reduces crew needed by ships.", true);
}

/** See empire_screens.h. */
void researchDrawBonusesPanel()
{
    // Prints a large title with its tooltip and then switches to the small font, which the bonus
    // lines after it rely on.
    const auto heading = [](const char* text, const char* tip) {
        tSetFontSize(20);
        const CEmpireTip mark = empireTipBegin();
        tPrint(T(text));
        empireTipEnd(mark, [tip](CRichText& rt) { richTextAppend(rt, T(tip)); });
        tNewLine();
        fontSizeSmall();
    };
    heading("Warfare", "Bonuses related to military.");
    researchDrawCombatBonuses(OWNER_EMPIRE);
    tNewLine();
    heading("Spacefaring", "Bonuses related to space exploration and settlement of new worlds.");
    const COwner& e = owners[OWNER_EMPIRE];
    // This is a count of ships and so is printed without a sign, unlike the bonuses around it.
    bonusLine("Colonization ships", std::to_string(e.OSTAT[OSTAT_COLONY_SHIPS]), "", true, [](CRichText& rt) {
        richTextAppend(rt, T("Each colonization ship will attempt to automatically colonize an imperial world. Unless "
                             "you give priority orders by hand, the ships first pick worlds rich in resources, with "
                             "high development potential and near the core of the Empire."));
    });
    bonusLine("Colony settlement speed", empireSigned(e.OSTAT[OSTAT_COLONY_SPEED], true),
              "Increases speed at which colonization ships operate.", true);
    bonusLine("Outpost construction speed", empireSigned(e.OSTAT[OSTAT_OUTPOST_SPEED], true),
              "Increases outposts creation speed.", true);
    bonusLine("Archaeology (ruins exploration)", empireSigned(game.GBONUS[GBONUS_ARCHAEOLOGY], true),
              "Archaeology increases pace and rarity of ruins exploration events.", true);
    tNewLine();
    heading("Imperial Palace", "Bonuses related to the imperial palace.");
    bonusLine("Palace guards", empireSigned(game.GBONUS[GBONUS_PALACE_GUARDS], true),
              "They protect the Emperor from assassination attempts.", true);
    bonusLine("Food testers", empireSigned(game.GBONUS[GBONUS_FOOD_TESTERS], true),
              "They protect the Emperor from being poisoned.", true);
}

/** See empire_screens.h. */
void researchDrawEmpireBonuses() { researchDrawBonusesPanel(); }

/** See empire_screens.h. */
void researchListTechEffects(int32_t technology)
{
    int32_t count = 0;
    // The id is not checked here; researchDrawTechnologySummary does so before calling, and other
    // callers should do the same.
    const CTechEffect* effects = researchTechEffects(technology, count);
    for (int32_t i = 0; i < count; ++i) {
        const CTechEffect& e = effects[i];
        const CEmpireTip mark = empireTipBegin();
        // One effect a line with its own tooltip, built by the same effectTip as in the tree. A
        // technology without effects prints nothing.
        tPrintf(" * %s", e.name);
        empireTipEnd(mark, [&e](CRichText& rt) { effectTip(rt, e); });
        tNewLine();
    }
}

/** See empire_screens.h. */
void researchDrawTechnologySummary(int32_t technology)
{
    if (!researchTechValid(technology)) return;
    tSetColorById(COLID_YELLOW);
    tPrint(techRow(technology).name);
    tSetColorById(COLID_WHITE);
    tNewLine();
    researchListTechEffects(technology);
}

/** See empire_screens.h. */
void researchScreenSelectField(int32_t f) { g_pendingField = researchFieldValid(f) ? f : 0; }

/** See empire_screens.h. */
void researchScreen()
{
    iWindowOpen(0, 3, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    CInterface::setMiniHelp(MINIHELP_RESEARCH);
    // Comes before the range check and the tabs, so the requested field passes the same check and
    // the Technologies tab is already set when the tabs are drawn. Clearing the request keeps it
    // from overriding later clicks.
    if (g_pendingField != 0) {
        researchSelection = g_pendingField;
        inGameSubTab = RESEARCH_TAB_TECHNOLOGIES;
        g_pendingField = 0;
    }
    // Has to precede the title, which indexes the field table with this value. The window is
    // already open, so this early exit closes it as well; the next draw starts again from the
    // field blocks.
    if (researchSelection < 0 || researchSelection > RESEARCHFIELD_LAST) {
        logError("Research - fatal error (wrong FIELD ID) %d\n", researchSelection);
        researchSelection = 0;
        iWindowEnd();
        return;
    }
    // The joined title is a temporary string that lives until the call returns, so handing over
    // its c_str is enough as long as the pointer is used within the call.
    iWindowTitle(researchSelection == 0 ? T("Research")
                                        : (std::string(T("Research - ")) + field(researchSelection).name).c_str());
    // The sub-tab variable is shared and may hold a value that belongs to neither tab here; it
    // then falls back to Technologies.
    if (inGameSubTab != RESEARCH_TAB_TECHNOLOGIES && inGameSubTab != RESEARCH_TAB_BONUSES)
        inGameSubTab = RESEARCH_TAB_TECHNOLOGIES;
    CInterface::beginTabs();
    CInterface::tab(RESEARCH_TAB_TECHNOLOGIES, MINIHELP_TECHNOLOGIES, T("Technologies"));
    CInterface::tab(RESEARCH_TAB_BONUSES, MINIHELP_BONUSES, T("Bonuses"));
    CInterface::endTabs();
    // Changing tabs drops the open field, so coming back to Technologies starts at the blocks. It
    // stands before the branch below, which acts on the cleared value in the same draw, while the
    // title has already been set.
    if (CInterface::tabChanged()) researchSelection = 0;
    if (inGameSubTab == RESEARCH_TAB_BONUSES) {
        // The bonuses get a smaller window inside the content area, and the cursor is placed in it
        // because the panel prints from wherever the cursor stands.
        iWindowSmall(1, iWindowContent.x, iWindowContent.y, 640, iWindowContent.h);
        tSetPosition(iWindowCurrent.x + 10, iWindowCurrent.y + 8);
        researchDrawBonusesPanel();
    } else if (researchSelection == 0) {
        researchDrawFieldPanel();
    } else {
        researchDrawTechTree();
    }
    // These buttons act on the model directly and are reached only when the developer panel
    // reports true. Their ids run from ID_DEV to ID_DEV + 4, so a new button needs the next
    // number.
    if (devMiniCheatPanel(false)) {
        if (guiButtonAuto(ID_DEV, "Research all techs (lvl 1-4)")) researchDevResearchUpToLevel(4);
        if (guiButtonAuto(ID_DEV + 1, "Research all techs (lvl 1-8)")) researchDevResearchUpToLevel(8);
        if (guiButtonAuto(ID_DEV + 2, "Research all techs")) researchDevResearchUpToLevel(RESEARCH_DEV_ALL_LEVELS);
        if (guiButtonAuto(ID_DEV + 3, "+5,000 research points (each field)")) researchAddFieldPoints(5000);
        if (guiButtonAutoTooltip(ID_DEV + 4, "Randomize Techs",
                                 "Might not work if researchNewGame() was not called (like auto load)."))
            researchRandomizeTechs();
    }
    iWindowEnd();
}
