// squadrons_tab.cpp: the Squadrons tab of the military screen (see squadrons_tab.h).
#include "military/ui/squadrons_tab.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/model/window_geom.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/battle_sim.h"
#include "military/model/fleets.h"
#include "military/model/ship_actions.h"
#include "military/model/ship_texts.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "military/ui/battle_sim_screen.h"
#include "military/ui/military_widgets.h"

// Draws one tab of the military screen: a text overview with a list of squadron design cards, the
// view of one selected design, or the battle simulation panel. squadronsScreen picks among these
// each time it runs, from the selection in squadronsTabState and from inGameSubSubTab, so a click
// only changes that shared state and a later run shows the result. The cards, lines and rows are
// placed by the text cursor, which each piece leaves where the next one starts. In the design view
// the slot rows run before the summary and statistics, so a selector step is already counted in
// the figures beside them.
CSquadronsTabState squadronsTabState;
// Non-zero enables the " Battle simulation " button. At 0 the button is drawn disabled, its click
// is ignored and its tooltip gains a note. It does not stop squadronsScreen from drawing the
// simulator when inGameSubSubTab already names it.
uint8_t battleSimulatorSwitch = 1;

namespace {

/** GUI ids of the developer panel (the tab's others are in squadrons_tab.h). */
constexpr int32_t ID_DEV = 50;  ///< + 0..7
/** The crew grades as the overview lists them (best first). */
const struct {
    // Both the index into game.crewPercent and the argument of gameCrewSkill, so the rows can
    // stand in any display order without mixing up the figures.
    int32_t grade;
    // Number put into the file name of the grade's picture: 4 gives data/images/icon/crew4.png.
    int32_t icon;
    // Text key in English; it is translated when the tooltip is built, not here, so a change of
    // language needs no rebuild of the table.
    const char* name;
} CREW_GRADES[CREWGRADE_COUNT] = {
    {CREWGRADE_ELITE, 4, "Elite"}, {CREWGRADE_VETERAN, 3, "Veteran"},     {CREWGRADE_REGULAR, 2, "Regular"},
    {CREWGRADE_GREEN, 1, "Green"}, {CREWGRADE_UNTRAINED, 0, "Untrained"},
};
/** The gap under a design card: the one unit of its button's shadow and the clear room
 *  before the next card (under a line of text, which casts no shadow, only the clear room).
 *  Only when the cards would otherwise run past the window's bottom does the list close it
 *  up, down to the smallest. */
constexpr int32_t CARD_GAP = 1 + SQUADRON_CARD_CLEAR;
constexpr int32_t CARD_GAP_SMALLEST = 1;

// One scratch tooltip shared by the buttons, cards and slot rows of the tab. Whoever fills it must
// first empty it with richTextClear or replace it with richTextSet, or the text of the previous
// widget stays in front of the new one.
CRichText g_tip;

/** "label: " + value + icon, with a tooltip built on demand; then a new line. */
void overviewLine(const char* label, const std::string& value, int32_t valueColor, int32_t icon,
                  const std::function<void(CRichText&)>& tip)
{
    // The mark is taken before the first print, so the tooltip area spans the label, the value and
    // the icon. The line is not ended here: overviewLines calls tNewLine itself, which is what
    // lets the shortage note follow on the same line as the active squadrons.
    const CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s: ", textTranslate(label));
    tSetColorById(valueColor);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    // Icon 0 means a line without an icon.
    if (icon) iDrawIcon(icon);
    militaryTipEnd(mark, tip);
}

/** The Command & Control tooltip of the active squadrons line. */
void activeTooltip(CRichText& rt, int32_t available, int32_t capacity)
{
    richTextAppend(rt, textTranslate("Squadrons available "));
    richTextAppendInt(rt, available);
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate("Maximum active squadrons "));
    richTextAppendInt(rt, capacity);
    // Storage is mentioned only when there are more squadrons than can be commanded: 12 available
    // with a capacity of 10 adds a line with 2, while 10 of 10 adds none.
    if (capacity < available) {
        richTextAppend(rt, "\n");
        richTextAppend(rt, textTranslate("Squadrons in storage "));
        richTextAppendInt(rt, available - capacity);
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Command & Control for "));
    richTextAppendInt(rt, capacity);
    // Writes one " name +n maximum active squadrons" line. The two imperial commands go through it
    // and are listed even at 0, unlike the houses below, which are left out when they command
    // nothing.
    const auto command = [&rt](const char* name, int32_t n) {
        richTextAppend(rt, "\n ");
        richTextAppend(rt, textTranslate(name));
        richTextAppend(rt, " +");
        richTextAppendInt(rt, n);
        richTextAppend(rt, textTranslate(" maximum active squadrons"));
    };
    command("Border Guard Command", game.borderGuardCapacity);
    command("Strategic Reserve Command", game.strategicReserveCapacity);
    for (int32_t h = 1; h <= 7; ++h) {
        const int32_t n = houseGetCommandedSquadrons(h);
        if (n == 0) continue;
        // Starts as white so that the colour has defined values before houseGetColour is asked for
        // the house's own.
        int32_t rgb[3] = {255, 255, 255};
        houseGetColour(h, 0, rgb);
        richTextAppend(rt, "\n ");
        richTextAppendColor(rt, rgb[0], rgb[1], rgb[2]);
        richTextAppend(rt, houseGetName(h));
        // Ends the house colour after the name, so the number and the text behind it return to the
        // normal colour.
        richTextColorReset(rt);
        richTextAppend(rt, " +");
        richTextAppendInt(rt, n);
        richTextAppend(rt, textTranslate(" maximum active squadrons"));
    }
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       textTranslate("Shipyards will produce new squadrons (using the newest squadron design "
                                     "template) infinitely up to their capacity. But the number of active squadrons "
                                     "depends on how many can be commanded, manned and operated by the noble houses "
                                     "and imperial commands. The produced squadrons will stay in reserve and will be "
                                     "commissioned immediately when there is a spare command and control "
                                     "capacity."));
}

/** The overview's lines at the text cursor. */
void overviewLines()
{
    const int32_t available = militarySquadronCountActive();
    // A negative total counts as no capacity. Everything below works on this clamped value, so the
    // shown limit and the storage count cannot be thrown off by a total under 0.
    const int32_t capacity = std::max(0, game.commandCapacityTotal);
    // Squadrons beyond the capacity are not active, so the smaller of the two numbers is shown.
    // With 12 available and a capacity of 10 the line reads "10 / 10" and the storage line further
    // down 2; with 8 available it reads "8 / 10" and storage is 0. The tooltip gets both raw
    // numbers by value.
    overviewLine("Active squadrons", formatThousands(std::min(available, capacity)) + " / " + formatThousands(capacity),
                 COLID_GREY, ICON_SPACE_FORCES, [=](CRichText& rt) { activeTooltip(rt, available, capacity); });
    // The test for a capacity above 0 also protects the division below.
    if (available < capacity && capacity > 0) {
        const float ratio = static_cast<float>(available) / static_cast<float>(capacity);
        // Below half the capacity is red, below 80% orange and the rest of the shortage yellow.
        // For a capacity of 10, 4 squadrons give red, 5 give orange and 8 give yellow, since both
        // limits are exclusive.
        const int32_t colour = ratio < 0.5f ? COLID_RED : (ratio < 0.8f ? COLID_ORANGE : COLID_YELLOW);
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(" (");
        tSetColorById(colour);
        tPrint(textTranslate("shortage"));
        tSetColorById(COLID_WHITE);
        tPrint(")");
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Insufficient squadrons available, below the maximum Command & Control "
                                             "capacity."));
        });
    }
    tNewLine();
    overviewLine("Squadrons in storage", formatThousands(std::max(0, available - capacity)), COLID_GREY,
                 ICON_SPACE_FORCES, [](CRichText& rt) {
                     richTextAppend(rt, textTranslate("Squadrons stored in reserve. Those will enter the service when "
                                                      "Command & Control limits increase or to replace combat loses."));
                 });
    tNewLine();
    {
        // Read once and captured by value, so the line and its tooltip show the same number.
        const int32_t produced = highCommand.producedLastTurn;
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Shipyards output (last turn):"));
        tSetColorById(COLID_GREY);
        tPrintf(" +%s", formatThousands(produced).c_str());
        tSetColorById(COLID_WHITE);
        iDrawIcon(ICON_SPACE_FORCES);
        tPrint(textTranslate(" per turn"));
        militaryTipEnd(mark, [produced](CRichText& rt) {
            richTextAppend(rt, textTranslate("Shipyards production"));
            richTextAppend(rt, "\n\n");
            const int32_t m = owners[OWNER_EMPIRE].manufacturingOutput;
            richTextAppend(rt, textTranslate("Manufacturing Output "));
            // During a rebellion the tooltip shows a quarter of the output with the fraction cut
            // off: 1003 becomes 250. The effective output below comes from militaryShipyardsOutput
            // and is shown as that call returns it.
            richTextAppendInt(rt, game.rebellionActive ? static_cast<int32_t>(m * 0.25) : m);
            richTextAppendIcon(rt, ICON_MONEY);
            richTextAppend(rt, "\n");
            richTextAppend(rt, textTranslate("Effective Manufacturing Output "));
            richTextAppendInt(rt, militaryShipyardsOutput());
            richTextAppendIcon(rt, ICON_MONEY);
            if (game.rebellionActive) {
                richTextAppend(rt, "\n");
                richTextAppendColored(rt, COLID_RED,
                                      textTranslate("Rebellion in progress, shipyards operate at 1/4 of "
                                                    "maximum capacity!"));
            }
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate(" Manufactured last turn "));
            richTextPrintf(rt, "+%s", formatThousands(produced).c_str());
            richTextAppend(rt, "\n");
            richTextAppend(rt, textTranslate(" Decommissioned (due to old age) last turn "));
            richTextPrintf(rt, "-%s", formatThousands(highCommand.decommissionedLastTurn).c_str());
            richTextAppend(rt, "\n");
            richTextAppend(rt, textTranslate(" Lost in combat last turn "));
            richTextPrintf(rt, "-%s", formatThousands(owners[OWNER_EMPIRE].squadronsLostLastTurn).c_str());
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt,
                               textTranslate("Shipyards produce only one, the newest, squadron design template. The "
                                             "newest squadrons will be always commissioned first."));
        });
        tNewLine();
    }
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Squadrons upkeep:"));
        tPrintf(" %s", formatThousands(game.activeSquadronsUpkeep).c_str());
        iDrawIcon(ICON_MONEY);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Upkeep (per turn) for all active squadrons."));
        });
        tNewLine();
    }
    overviewLine("Crew required", formatThousands(game.crewRequired), COLID_WHITE, ICON_CREW, [](CRichText& rt) {
        const int32_t n = game.squadronsActiveTotal;
        richTextAppend(rt, textTranslate("Crew required to man all active squadrons "));
        richTextAppendInt(rt, game.crewRequired);
        richTextAppend(rt, "\n");
        richTextAppend(rt, textTranslate("Number of active squadrons "));
        richTextAppendInt(rt, n);
        // The average is left out with no active squadrons, which would divide by zero. It is an
        // integer division, so 1000 crew over 3 squadrons shows 333.
        if (n > 0) {
            richTextAppend(rt, "\n");
            richTextAppend(rt, textTranslate("Average number of crew required per active squadron "));
            richTextAppendInt(rt, game.crewRequired / n);
        }
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, textTranslate("Brave space pilots, navigators, engineers, gunners, cooks "
                                             "and mechanics."));
    });
    tNewLine();
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("%s: ", textTranslate("Average crew skill"));
        tSetColorById(COLID_GREY);
        tPrintf("%d", game.averageCrewSkill);
        tSetColorById(COLID_WHITE);
        iDrawIcon(ICON_CREW_SKILL);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Average crew skill "));
            richTextAppendInt(rt, game.averageCrewSkill);
            // Goes through the table in its own order, best grade first, and looks up the
            // percentage and the skill by the grade stored in the row rather than by the row's
            // position.
            for (const auto& g : CREW_GRADES) {
                char icon[48];
                std::snprintf(icon, sizeof icon, "data/images/icon/crew%d.png", g.icon);
                richTextAppend(rt, "\n * ");
                richTextAppendImage(rt, icon, 16);
                // The joined string is a temporary that lives until the end of this statement, so
                // its c_str() is valid for this call and must not be kept beyond it.
                richTextAppendColored(rt, COLID_YELLOW, (formatThousands(game.crewPercent[g.grade]) + "%").c_str());
                richTextAppend(rt, " ");
                richTextAppend(rt, textTranslate(g.name));
                richTextPrintf(rt, "  (skill: %d)", gameCrewSkill(g.grade));
            }
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("Effects:"));
            richTextNewLine(rt);
            crewEventsHelpText(rt);
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt,
                               textTranslate("The more crew imperial ships require the lower grade of recruits need "
                                             "to be draft. Which can be addressed by increasing training of "
                                             "recruits, increasing base population or by introducing automation "
                                             "which would reduce the crew requirements per active ship."));
        });
        tNewLine();
    }
    {
        const CMilitaryTip mark = militaryTipBegin();
        // Counts down to the next audience: with the audience in turn 40 and the present turn 37
        // it says 3. The template's card prints the same difference, so a change to the rule has
        // to be made in both places.
        tPrintf("New squadron design enters mass production in %d turns.", game.nextAudienceTurn - game.turn);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Imperial shipyards will produce only one, the newest, squadron design "
                                             "template. Every audience a new squadron design enters mass production "
                                             "replacing the old one."));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("The squadron will use the newest technology and ship design available at "
                                             "the moment of it entering the mass production."));
        });
        tNewLine();
    }
}

/** The tooltip of a produced design's counts. */
void cardCountsTooltip(CRichText& rt, const CSquadron& d)
{
    richTextAppend(rt, textTranslate(" Total squadrons of this design available "));
    richTextAppendInt(rt, d.available);
    richTextAppendIcon(rt, ICON_SPACE_FORCES);
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate(" Squadrons of this design in active duty "));
    richTextAppendInt(rt, d.active);
    richTextAppendIcon(rt, ICON_SPACE_FORCES);
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate(" Percentage of this squadron design in active duty "));
    richTextAppendPercentFloat(rt, d.activeShare);
    richTextAppend(rt, "\n");
    // Production and decommissioning are mentioned only when they are not 0, while the two combat
    // loss lines are written even at 0. Each optional block therefore brings its own line break in
    // front, which keeps the spacing right whether or not it appears.
    if (d.producedLastTurn != 0) {
        richTextAppend(rt, "\n");
        richTextAppend(rt, textTranslate(" Produced last turn "));
        richTextPrintf(rt, "+%s", formatThousands(d.producedLastTurn).c_str());
    }
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate(" Combat loses last turn "));
    richTextPrintf(rt, "-%s", formatThousands(d.lossesLastTurn).c_str());
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate(" Lifetime combat loses "));
    richTextPrintf(rt, "-%s", formatThousands(d.lossesTotal).c_str());
    if (d.decommissionedLastTurn != 0) {
        richTextAppend(rt, "\n");
        richTextAppend(rt, textTranslate(" Decommissioned (due to old age) last turn "));
        richTextPrintf(rt, "-%s", formatThousands(d.decommissionedLastTurn).c_str());
    }
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       textTranslate("The newest squadron design is always used. But if there are high combat "
                                     "casualties the military might be forced to reactivate older ones which are "
                                     "till then kept is storage. In addition, very old squadrons will start to break "
                                     "down due to old age and material fatigue."));
}

/** The age part of a produced design's card. */
void cardAge(const CSquadron& d)
{
    // Turns since the design went into production: produced in turn 95 and seen in turn 120 it is
    // 25. Only produced designs come here, as squadronDesignCard calls this in its branch for
    // designs that are not templates.
    const int32_t age = game.turn - d.productionTurn;
    // The class colours the word and also indexes NAMES here and TEXTS in the tooltip. Both tables
    // must keep the order modern, old, very old, and a further age class needs an entry in each of
    // them.
    const int32_t cls = squadronAgeClass(age);
    const CMilitaryTip mark = militaryTipBegin();
    tSetColorById(COLID_YELLOW);
    tPrintf("Age: %d ", age);
    static const char* const NAMES[] = {"Modern. ", "Old. ", "Very Old. "};
    tSetColorById(cls == SQUADRONAGE_MODERN ? COLID_GREEN : (cls == SQUADRONAGE_OLD ? COLID_ORANGE : COLID_RED));
    tPrint(textTranslate(NAMES[cls]));
    tSetColorById(COLID_WHITE);
    // The class is captured by value, and the tooltip's table is static, so the callback depends
    // on nothing in this method's frame.
    militaryTipEnd(mark, [cls](CRichText& rt) {
        static const char* const TEXTS[] = {
            "Easy maintenance, all ships in the squadrons are kept operational.",
            "Difficult maintenance leads to decommissioning of squadrons as the ships break apart out of an old age.",
            "Unsustainable maintenance leads to decommissioning of squadrons as the ships rapidly break apart out of an "
            "old age."};
        richTextAppend(rt, textTranslate("How many turns ago the squadron entered production."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate(TEXTS[cls]));
    });
}

/** The " Battle simulation " tooltip. */
void simButtonTooltip(CRichText& rt)
{
    // richTextSet replaces whatever the shared tooltip held, so no richTextClear is needed before
    // this call.
    richTextSet(rt, textTranslate("Battle simulation"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Compare how this squadron performs against enemy squadrons."));
    if (!battleSimulatorSwitch) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Not implemented yet. In future versions this will allow you to select an "
                                         "enemy squadron and see the battle performance."));
    }
}

/** One slot row of the design view at (x, y): 608 x 60. */
void designSlotRow(int32_t design, int32_t slot, int32_t x, int32_t y)
{
    // A reference, not a copy: a step made by one of the selectors below acts on the design with
    // this index, and d and s read the stored record. The values copied out of it, empty and cls,
    // keep the state from before the step until the row is drawn again.
    const CSquadron& d = squadronGet(design);
    const CSquadronSlot& s = d.slots[slot];
    const bool empty = s.ship == 0;
    guiPanelBackground(x, y, x + 608, y + 60);
    const int32_t cls = s.hullClass;
    // An empty slot asks for picture 0 and passes the empty flag. A filled slot asks for at least
    // 1, so a ship with class 0 does not end up with the picture of the empty slot.
    shipImageLoad(empty ? 0 : std::max(1, static_cast<int32_t>(cls)), OWNER_EMPIRE, x + 2, y - 2, 64, empty);
    if (!empty && militaryMouseIn(x + 2, y, 64, 60)) {
        richTextClear(g_tip);
        shipDescribe(true, g_tip, s.ship);
        tooltipAreaRich(x + 2, y, 64, 60, g_tip);
    }
    // Only a template can be changed. Other designs draw the same selectors with editing off, so
    // the rows look alike in both cases.
    const bool edit = d.isTemplate != 0;
    // The selectors start right of the 64 wide picture and end at 72 + 532 = 604, which leaves 4
    // units to the right edge of the 608 wide row.
    const int32_t sx = x + 72, sw = 532;
    fontSizeSmall();
    // Class selector.
    int32_t step =
        militaryArrowSelector(sx, y + 3, sw, 26, cls >= 1, cls < HULLCLASS_COUNT, edit, SQUADRONSID_SLOT + slot * 4);
    // An empty slot shows dashes even if it still has a hull class; the class then matters only
    // for the tooltip and for the two selectors.
    const char* classLabel = empty ? "---" : textTranslate(shipKindClassName(cls));
    tSetColorById(empty ? COLID_YELLOW : COLID_WHITE);
    // Centres the label on the cursor position left by the selector by moving back half of the
    // text's width. The font has to be set before this, because the width is measured in the
    // current font.
    tSetCursor(tGetX() - tGetStringLen(classLabel) / 2, tGetY());
    tPrint(classLabel);
    tSetColorById(COLID_WHITE);
    // The hover area leaves out 26 units at each end of the selector, so it is 532 - 52 = 480 wide
    // and covers the label between the ends.
    if (militaryMouseIn(sx + 26, y + 3, sw - 52, 26)) {
        richTextClear(g_tip);
        // The class names and tonnages are looked up only for classes 1 to HULLCLASS_COUNT. A slot
        // without a class skips this part and gets just the "No ship type selected" text.
        if (cls >= 1 && cls <= HULLCLASS_COUNT) {
            richTextPrintf(g_tip, "%s (%d", textTranslate(shipKindClassName(cls)), shipKindTonnage(cls));
            richTextAppendIcon(g_tip, ICON_TONNAGE);
            richTextAppend(g_tip, ")\n");
            richTextPrintf(g_tip, "There are %d ships of this type available.", squadronReadyModelsOfClass(cls));
        }
        if (empty) {
            // The break is needed only when the class text is already there; an emptied slot that
            // kept its class shows both parts, a slot without a class starts directly with the
            // second.
            if (g_tip.hasContent) richTextNewLine(g_tip);
            richTextAppend(g_tip, textTranslate("No ship type selected"));
        }
        tooltipAreaRich(sx + 26, y + 3, sw - 52, 26, g_tip);
    }
    // Applied after the label was printed, so the class selector shows the new class the next time
    // the row is drawn. The summary and statistics are drawn later in the same pass and already
    // use the changed design.
    if (step != 0) squadronTemplateStepClass(design, slot, step);
    // Model selector: two models of the class are enough, on a slot emptied by the
    // production step too (the step then starts from no model).
    const bool several = cls >= 1 && squadronReadyModelsOfClass(cls) >= 2;
    // Each slot takes four ids: the class selector starts at slot * 4 and the model selector two
    // further on, so slot 2 uses offsets 8 and 10. A selector that needs more than two ids would
    // run into its neighbour. Both arrows share one condition, as there is no first or last model
    // to stop at.
    step = militaryArrowSelector(sx, y + 31, sw, 26, several, several, edit, SQUADRONSID_SLOT + slot * 4 + 2);
    if (!empty) {
        const std::string name = shipName(s.ship);
        tSetCursor(tGetX() - tGetStringLen(name.c_str()) / 2, tGetY());
        // Green marks a model that is ready, yellow one that is not yet.
        tSetColorById(shipGet(s.ship).ready ? COLID_GREEN : COLID_YELLOW);
        tPrintString(name);
        tSetColorById(COLID_WHITE);
        if (militaryMouseIn(sx + 26, y + 31, sw - 52, 26)) {
            richTextClear(g_tip);
            shipDescribe(true, g_tip, s.ship);
            tooltipAreaRich(sx + 26, y + 31, sw - 52, 26, g_tip);
        }
    }
    // The second test repeats the selector's own condition, so a step is not passed on when the
    // class has fewer than two ready models to choose from.
    if (step != 0 && several) squadronTemplateStepModel(design, slot, step);
}

/** A statistics row " * label value" with a tooltip. */
void statsRow(const char* label, const std::string& value, int32_t colour, const std::function<void(CRichText&)>& tip)
{
    // The same scheme as overviewLine, except that this one does end its line. squadronStatsFitted
    // relies on that: it reads the panel's height from the cursor after the last row.
    const CMilitaryTip mark = militaryTipBegin();
    tPrintf(" * %s ", textTranslate(label));
    tSetColorById(colour);
    tPrintString(value);
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, tip);
    tNewLine();
}

}  // namespace

// [SECTION] The tab

/** See squadrons_tab.h. */
void squadronsBattleSimButton()
{
    // Right-aligned: the left edge is the window's right side less the button's width and 44
    // units. Both the list and the design view call this after opening their window, because the
    // place comes from iWindowCurrent.
    const IWindowRect& w = iWindowCurrent;
    const char* label = textTranslate(" Battle simulation ");
    const int32_t bw = guiButtonWidthForText(label) + 16;
    simButtonTooltip(g_tip);
    // Affects the next widget, so nothing may be drawn between this and the button. The click is
    // tested against the switch as well.
    if (!battleSimulatorSwitch) guiDisableNext();
    if (guiButton(SQUADRONSID_SIM, w.right - 44 - bw, w.y, bw, 28, label) && battleSimulatorSwitch) {
        // squadronsScreen tests this value ahead of the selected design, so its next run shows the
        // simulator. The flag set with it asks for a new calculation instead of showing the result
        // of an earlier visit.
        inGameSubSubTab = SQUADRONS_BATTLE_SIMULATION;
        battleSimRecalculate = 1;
    }
    setTooltip(SQUADRONSID_SIM, g_tip);
}

/** See squadrons_tab.h. */
void squadronsScreen()
{
    CSquadronsTabState& st = squadronsTabState;
    // The selection outlives a single drawing, and the design may have gone in the meantime. A
    // stale index is dropped here, before the simulator or squadronDesignScreen can use it to read
    // a design.
    if (st.selectedDesign != 0 && !squadronIndexValid(st.selectedDesign)) st.selectedDesign = 0;
    if (inGameSubSubTab == SQUADRONS_BATTLE_SIMULATION) {
        // With no design selected the simulator takes the Empire's template, so it can be opened
        // straight from the list.
        battleSimulatorPanel(st.selectedDesign != 0 ? st.selectedDesign : owners[OWNER_EMPIRE].designTemplate);
        return;
    }
    if (st.selectedDesign != 0) {
        squadronDesignScreen();
        return;
    }
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    // A copy, not a reference like c above: iWindowCurrent is shared and changes when another
    // window is opened, while the list needs the bounds of this one to the end.
    const IWindowRect w = iWindowCurrent;
    // Index of the design whose card is under the mouse, or -1. It is known only after the cards
    // are drawn, which is why the statistics box comes last.
    int32_t hovered = -1;
    if (st.aiView) {
        tSetPosition(w.x + 8, w.y + 6);
        int32_t shown = 0;
        // Goes from the highest index down, so the designs added last come first, and stops before
        // index 0, which stands for no design. Only cards really drawn count towards
        // SQUADRON_DEV_CARDS; designs dropped by the filter do not use up a place.
        for (int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1; i >= 1 && shown < SQUADRON_DEV_CARDS;
             --i) {
            // The offset is negated because this walk runs downwards, while the Empire's list
            // passes it unchanged. A result of 0 means there is nothing to show for this step.
            const int32_t d = squadronDevListDesign(i, -st.listOffset);
            if (d == 0) continue;
            const int32_t owner = squadronGet(d).owner;
            const bool civ = owner >= 0 && owner < OWNER_SLOTS && owners[owner].civilized;
            // Filter 1 keeps civilized owners and 2 the others; 0 keeps both. An owner outside the
            // table counts as not civilized, because the range is tested before the table is read.
            if ((st.ownerFilter == 1 && !civ) || (st.ownerFilter == 2 && civ)) continue;
            if (squadronDesignCard(d)) hovered = d;
            ++shown;
        }
    } else {
        squadronsBattleSimButton();
        fontSizeSmall();
        tSetColorById(COLID_WHITE);
        // The lines from the top of the window, level with the " Battle simulation " button,
        // and the list the clear room below them: so seven generations of designs keep the
        // usual gap between their cards.
        tSetPosition(w.x + 8, w.y);
        tBeginMeasure(w.x + 8, w.x + SQUADRON_CARD_W);
        overviewLines();
        tSetPosition(w.x + 8, tGetY() + SQUADRON_CARD_CLEAR);
        if (squadronDesignCard(owners[OWNER_EMPIRE].designTemplate)) hovered = owners[OWNER_EMPIRE].designTemplate;
        int32_t listed[SQUADRON_GENERATIONS];
        int32_t count = 0;
        // The valid designs are gathered first and drawn afterwards, since the gap between the
        // cards depends on how many there are. Unused generations are left out and cause no hole
        // in the list.
        for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k) {
            const int32_t d = squadronDevListDesign(owners[OWNER_EMPIRE].newestDesigns[k], st.listOffset);
            if (squadronIndexValid(d)) listed[count++] = d;
        }
        // The produced designs' cards close up when all of them would not fit in the
        // window at the usual gap.
        int32_t gap = CARD_GAP;
        if (count > 1) {
            // Height left once all cards are placed, shared among the count - 1 gaps between them;
            // the test above keeps this from dividing by zero with one card. Three cards with 10
            // units left get 10 / 2 = 5 each, if CARD_GAP is not smaller. When the cards alone are
            // too high the room is negative and the gap stays at CARD_GAP_SMALLEST.
            const int32_t room = w.bottom - tGetY() - count * SQUADRON_CARD_H;
            gap = std::max(CARD_GAP_SMALLEST, std::min(CARD_GAP, room / (count - 1)));
        }
        for (int32_t k = 0; k < count; ++k) {
            if (squadronDesignCard(listed[k])) hovered = listed[k];
            // The card has already moved the cursor on by the full CARD_GAP, so the part not
            // wanted is taken back. With the usual gap this subtracts 0. A change to the distance
            // squadronDesignCard leaves must be matched here.
            tSetPosition(w.x + 8, tGetY() - (CARD_GAP - gap));
        }
    }
    tEndMeasure();  // the overview's lines wrap in their column; the hint does not
    const int32_t bx = w.right - SQUADRON_STATS_BOX_W;
    if (hovered > 0) {
        // Opened only while a card is hovered. It becomes the current window, and
        // squadronStatsFitted measures against its bottom edge to choose the font.
        iWindowSmall(1, bx, w.y + 36, SQUADRON_STATS_BOX_W - 4, w.h - 40);
        squadronStatsFitted(hovered);
    }
    squadronsDevPanel();
}

/** See squadrons_tab.h. */
bool squadronDesignCard(int32_t design)
{
    // An invalid index draws nothing, leaves the cursor alone and counts as not hovered, so
    // callers may pass an unset template or generation directly.
    if (!squadronIndexValid(design)) return false;
    const CSquadron& d = squadronGet(design);
    // Kept from the start, because the texts move the cursor and every part of the card is placed
    // relative to its corner.
    const int32_t x = tGetX(), y = tGetY();
    const bool over = militaryMouseIn(x, y, SQUADRON_CARD_W, SQUADRON_CARD_H);
    // The first match wins: a template is red whatever its counts, then comes a design with no
    // squadrons left, then one with squadrons but none on duty. A design in active duty keeps the
    // default colour.
    if (d.isTemplate) guiSetButtonColorByName("red");
    else if (d.available == 0) guiSetButtonColorByName("GUI-disabledbutton");
    else if (d.active == 0) guiSetButtonColorByName("GUI-inactivebutton");
    // The button has no label and serves as the card's background, so it must come before the
    // texts and pictures that lie on it. A click stores the selection and the rest of the card is
    // still drawn; squadronsScreen opens the design on its next run.
    if (guiButton(SQUADRONSID_CARD + design, x, y, SQUADRON_CARD_W, SQUADRON_CARD_H, ""))
        squadronsTabState.selectedDesign = design;
    guiButtonColorReset();
    fontSizeTiny();
    tSetPosition(x + 8, y + 3);
    if (d.isTemplate) {
        fontSizeSmall();
        tPrint(textTranslate("New squadron design"));
        if (over) {
            richTextSet(g_tip,
                        textTranslate("Planned future composition of squadrons. Will enter mass production during "
                                      "the next audience."));
            setTooltip(SQUADRONSID_CARD + design, g_tip);
        }
    } else {
        cardAge(d);
        // Owner details appear only for designs that are not the Empire's. The range is tested
        // first because owners is indexed right after.
        if (d.owner != OWNER_EMPIRE && d.owner >= 0 && d.owner < OWNER_SLOTS) {
            tSetColorById(COLID_RED);
            tPrint(" AI ");
            tSetColorById(COLID_WHITE);
            tPrintf("%s #%d id:%d ", owners[d.owner].name, d.owner, design);
            if (owners[d.owner].productionDesign == design) {
                tSetColorById(COLID_GREEN);
                tPrint(" NEWEST ");
            }
            if (owners[d.owner].knownDesign == design) {
                tSetColorById(COLID_LIGHTBLUE);
                tPrint(" KNOWN ");
            }
            tSetColorById(COLID_WHITE);
            tPrint("   ");
        }
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf("%s %s    %s ", textTranslate("Available:"), formatThousands(d.available).c_str(),
                textTranslate("In Active Duty:"));
        tSetColorById(d.active == 0 ? COLID_GREY : COLID_LIGHTBLUE);
        tPrintf("%s ", formatThousands(d.active).c_str());
        tSetColorById(COLID_WHITE);
        militaryTipEnd(mark, [&d](CRichText& rt) { cardCountsTooltip(rt, d); });
        if (squadronsTabState.devInfo) {
            // Position of the design among its owner's newest ones, or -1 when it is not listed
            // there. If it were listed twice, the last position would be shown.
            int32_t generation = -1;
            if (d.owner >= 0 && d.owner < OWNER_SLOTS)
                for (int32_t k = 0; k < SQUADRON_GENERATIONS; ++k)
                    if (owners[d.owner].newestDesigns[k] == design) generation = k;
            tPrintf("QL:#%d Sort:%d", generation, d.number);
        }
    }
    // The ship pictures and the tonnage.
    tSetPosition(x + 8, y + 18);
    squadronDrawShipIcons(design);
    fontSizeSmall();
    char tons[16];
    std::snprintf(tons, sizeof tons, "%d", d.tonnage);
    // Places the number so that it ends 28 units before the card's right edge, which leaves space
    // for the icon. A number 24 wide starts 52 units from the edge. The small font must be set
    // before, as the width is measured with it.
    const int32_t tx = x + SQUADRON_CARD_W - 28 - tGetStringLen(tons);
    tSetPosition(tx, y + 26);
    tPrint(tons);
    iDrawIcon(ICON_TONNAGE);
    // The width runs to the cursor after the icon, so the tooltip covers both the number and the
    // icon.
    if (militaryMouseIn(tx, y + 26, tGetX() - tx, 18))
        tooltipArea(tx, y + 26, tGetX() - tx, 18, textTranslate("Tonnage of all ships in a squadron of this design."));
    int32_t next = y + SQUADRON_CARD_H + CARD_GAP;
    if (d.isTemplate) {
        // Under the template's card, centred in the tiny font: when it is produced.
        fontSizeTiny();
        tSetColorById(COLID_LIGHTGREY);
        tSetPosition(x + SQUADRON_CARD_W / 2, y + SQUADRON_CARD_H + 2);
        char when[64];
        std::snprintf(when, sizeof when, "Enters mass production in %d turns.", game.nextAudienceTurn - game.turn);
        textPrintCentered(when);
        tSetColorById(COLID_WHITE);
        // The template's card has a line of text below it, so its successor starts under that
        // line. The height must be read while the tiny font is still set.
        next = y + SQUADRON_CARD_H + 2 + tGetLineHeight() + SQUADRON_CARD_CLEAR;
    }
    // The cursor ends at the left edge of the next card. This is what lets the lists call the
    // method repeatedly without placing the cards themselves.
    tSetPosition(x, next);
    return over;
}

/** See squadrons_tab.h. */
void squadronDesignScreen()
{
    // The selection must be valid when this runs; squadronsScreen makes sure of it just before the
    // call.
    const int32_t design = squadronsTabState.selectedDesign;
    const CSquadron& d = squadronGet(design);
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    const IWindowRect w = iWindowCurrent;
    // Leaving clears the selection and draws nothing more of the design; the list comes back with
    // the next run of squadronsScreen.
    if (guiBackButton()) {
        squadronsTabState.selectedDesign = 0;
        return;
    }
    squadronsBattleSimButton();
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tSetPosition(w.x + 8, w.y + 4);
    if (squadronsTabState.devInfo) {
        tPrintf("[DEV] ID:#%d ", design);
        tPrintf("Owner:#%d '%s'\n", d.owner, d.owner >= 0 && d.owner < OWNER_SLOTS ? owners[d.owner].name : "???");
    }
    if (d.isTemplate) {
        const CMilitaryTip mark = militaryTipBegin();
        tSetColorById(COLID_RED);
        tPrint(textTranslate("New Squadron Design"));
        tSetColorById(COLID_WHITE);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt,
                           textTranslate("All newly produced squadrons will be of this design.\nOnly one, the newest, "
                                         "squadron design is produced."));
        });
    } else {
        tPrintf("Squadron designed %d turns ago ", game.turn - d.productionTurn);
        tSetColorById(d.active == 0 ? COLID_GREY : COLID_GREEN);
        tPrintf("(produced %s, active %s)", formatThousands(d.available).c_str(), formatThousands(d.active).c_str());
        tSetColorById(COLID_WHITE);
    }
    // Summary and statistics on the right, below the Back button (or the title, should that
    // end lower), and the slot rows beside them from where the box shows (the inset box
    // draws no top row: it shows from one cell below its frame's top).
    const int32_t bx = w.right - SQUADRON_STATS_BOX_W;
    // The lower of two positions: just under the title, which takes one more line with the
    // developer info, or the fixed place below the Back button.
    const int32_t statsTop = std::max(tGetY() + tGetLineHeight() + 8, w.y + SQUADRON_STATS_TOP);
    const int32_t statsH = w.bottom - statsTop - 4;
    // Only computes where the box will be, so the slot rows can line up with it although it is
    // opened after them.
    const int32_t top =
        iWindowGeomSmall(1, bx, statsTop, SQUADRON_STATS_BOX_W - 4, statsH).frame.y + IWINDOW_SMALL_CELL;
    // The rows are 60 high and start every 64 units, which leaves 4 between them; slot 2 begins at
    // top + 128. They are run ahead of the summary because their selectors may change the design.
    for (int32_t slot = 0; slot < SQUADRON_EDIT_SLOTS; ++slot) designSlotRow(design, slot, w.x + 8, top + slot * 64);
    // Opened after the rows, so that the cursor and iWindowCurrent belong to the box when the
    // summary and the statistics are written into it.
    iWindowSmall(1, bx, statsTop, SQUADRON_STATS_BOX_W - 4, statsH);
    fontSizeTiny();
    // A line with icons takes their height when the font is smaller (the wide font mode).
    const auto iconLineEnd = [] {
        const int32_t y = tGetY();
        tNewLine();
        tSetCursor(tGetX(), std::max(tGetY(), y + ICON_SIZE));
    };
    const CSquadron& e = squadronGet(design);  // recomputed by a selector step this frame
    // The Empire's limit is used for every design shown here, also for one of another owner in the
    // developer view.
    const int32_t maxTonnage = owners[OWNER_EMPIRE].OSTAT[OSTAT_MAX_SQUADRON_TONNAGE];
    tPrint(textTranslate("Squadron summary:"));
    tNewLine();
    CMilitaryTip mark = militaryTipBegin();
    tPrintf("%s: ", textTranslate("Tonnage"));
    // Reaching the limit exactly is allowed; the number turns red only above it.
    tSetColorById(e.tonnage > maxTonnage ? COLID_RED : COLID_WHITE);
    tPrintf("%d/%d", e.tonnage, maxTonnage);
    tSetColorById(COLID_WHITE);
    iDrawIcon(ICON_TONNAGE);
    militaryTipEnd(
        mark, [](CRichText& rt) { richTextAppend(rt, textTranslate("Total tonnage of all ships of the squadron.")); });
    tPrint("   ");
    mark = militaryTipBegin();
    tPrintf("%s: %d", textTranslate("Crew"), e.crew);
    iDrawIcon(ICON_CREW);
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Total crew required to man all ships in the squadron."));
    });
    iconLineEnd();
    mark = militaryTipBegin();
    tPrintf("%s: %.2f", textTranslate("Manufacturing cost"), static_cast<double>(e.cost));
    iDrawIcon(ICON_MONEY);
    militaryTipEnd(mark,
                   [](CRichText& rt) { richTextAppend(rt, textTranslate("Manufacturing cost of the squadron.")); });
    tPrint("   ");
    mark = militaryTipBegin();
    tPrintf("%s: %.2f", textTranslate("Upkeep"), static_cast<double>(e.upkeep));
    iDrawIcon(ICON_MONEY);
    militaryTipEnd(mark, [](CRichText& rt) {
        richTextAppend(rt, textTranslate("Upkeep (per turn) of the squadron (paid only for active squadrons)."));
    });
    iconLineEnd();
    tNewLine();
    // For a design that is too heavy the warning takes the place of the statistics. The developer
    // view shows the statistics regardless, since the limit compared with is the Empire's.
    if (e.tonnage > maxTonnage && !squadronsTabState.aiView) {
        mark = militaryTipBegin();
        fontSizeText();
        tSetColorById(COLID_RED);
        tPrint(textTranslate("Tonnage exceeded!"));
        tSetColorById(COLID_WHITE);
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("Maximum tonnage of the squadron exceeded. Squadron unoperational."));
        });
        tNewLine();
    } else {
        squadronStatsFitted(design);
    }
}

/** See squadrons_tab.h. */
void squadronStatsPanel(int32_t design, bool compact)
{
    const CSquadron& d = squadronGet(design);
    // An owner outside the table falls back to 0, so the help texts get a usable index.
    const int32_t owner = d.owner >= 0 && d.owner < OWNER_SLOTS ? d.owner : 0;
    // At least 1, because the ability rows divide by it; an empty squadron then shows 0%.
    const int32_t n = std::max(1, squadronShipCount(design));
    fontSizeText();
    tPrint(textTranslate("Squadron statistics:"));
    tNewLine();
    // Only the rows change size; the title above keeps its font in both forms. The font stays set
    // for squadronAbilitiesDraw at the end.
    if (compact) fontSizeTiny();
    else fontSizeSmall();
    const struct {
        int32_t system;
        const char* label;
    } systems[] = {{SHIPSYS_FIGHTERS, "Fighters"},
                   {SHIPSYS_HEAVY_FIGHTERS, "Heavy Fighters"},
                   {SHIPSYS_DRONES, "Drones"},
                   {SHIPSYS_MISSILES, "Missiles"},
                   {SHIPSYS_GUIDED_MISSILES, "Guided Missiles"},
                   {SHIPSYS_TRACTOR_BEAMS, "Tractor Beams"}};
    for (const auto& s : systems) {
        const int32_t v = d.systems[s.system];
        // Drones are hidden when there are none, while the other systems remain as grey zero rows.
        if (s.system == SHIPSYS_DRONES && v == 0) continue;
        // The callback refers to an element of the local table, so it has to run while this method
        // is still active and must not be stored for later.
        statsRow(s.label, formatThousands(v), v == 0 ? COLID_GREY : COLID_GREEN, [&s, owner](CRichText& rt) {
            richTextAppend(rt, textTranslate(s.label));
            richTextAppend(rt, "\n\n");
            shipSystemHelpText(owner, s.system, rt);
        });
    }
    // The colour depends on the upper value alone: a range of 0-0 is grey, a range of 0-12 is
    // white.
    statsRow("Total Beam Damage", formatThousands(d.damageLow) + "-" + formatThousands(d.damageHigh),
             d.damageHigh == 0 ? COLID_GREY : COLID_WHITE, [owner](CRichText& rt) {
                 richTextAppend(rt, textTranslate("Total Beam weapons damage of all ships in the squadron."));
                 richTextAppend(rt, "\n\n");
                 richTextAppendColored(
                     rt, COLID_LIGHTGREY,
                     textTranslate("Note that the actual combat damage will be higher due to missiles, "
                                   "fighters, etc. Various weapon types (Laser/Ion/Plasma) performs "
                                   "differently vs different armor types."));
                 richTextAppend(rt, "\n\n");
                 shipStatHelpText(owner, SHIPSTAT_DAMAGE, rt);
             });
    statsRow("Total Hit Points", formatThousands(d.hp), COLID_WHITE, [owner](CRichText& rt) {
        richTextAppend(rt, textTranslate("Total Hit Points (HP) of all ships in the squadron."));
        richTextAppend(rt, "\n\n");
        shipStatHelpText(owner, SHIPSTAT_HP, rt);
    });
    statsRow("Total Shields", formatThousands(d.shields), COLID_WHITE, [owner](CRichText& rt) {
        richTextAppend(rt, textTranslate("Total Shields of all ships in the squadron."));
        richTextAppend(rt, "\n\n");
        shipStatHelpText(owner, SHIPSTAT_SHIELDS, rt);
    });
    statsRow("Scanners", formatThousands(d.systems[SHIPSYS_SCANNERS]), COLID_WHITE, [owner](CRichText& rt) {
        richTextAppend(rt, textTranslate("Grade of the best Scanners present."));
        richTextAppend(rt, "\n\n");
        shipSystemHelpText(owner, SHIPSYS_SCANNERS, rt);
    });
    {
        const CMilitaryTip mark = militaryTipBegin();
        tPrintf(" * %s %s  ", textTranslate("Command Bridge"),
                squadronBridgeGradeName(d.systems[SHIPSYS_COMMAND_BRIDGE]));
        tPrint(textTranslate("(command bonus: "));
        // The sign is written for gains too: 5 prints as +5%, -5 as -5% and 0 as +0%.
        tPrintf("%+d%%", d.commandBonus);
        tPrint(")");
        iDrawIcon(ICON_CREW_SKILL);
        militaryTipEnd(mark, [owner](CRichText& rt) {
            richTextAppend(rt, textTranslate("Grade of the best Command Bridge present."));
            richTextAppend(rt, "\n\n");
            shipSystemHelpText(owner, SHIPSYS_COMMAND_BRIDGE, rt);
        });
        tNewLine();
    }
    for (int32_t ability : {SHIPABILITY_DATALINK, SHIPABILITY_ENCRYPTED_DATALINK, SHIPABILITY_TACTICAL_NET}) {
        // Share of the ships with the ability, with the fraction cut off: 2 of 3 ships give 66 and
        // yellow, 3 of 3 give 100 and green, none gives 0 and grey.
        const int32_t share = trunc32(static_cast<float>(d.systems[ability]) / static_cast<float>(n) * 100.0f);
        const int32_t colour = share == 0 ? COLID_GREY : (share < 100 ? COLID_YELLOW : COLID_GREEN);
        statsRow(shipAbilityName(ability), formatThousands(share) + "%", colour, [ability](CRichText& rt) {
            richTextAppend(rt, textTranslate(shipAbilityName(ability)));
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate("Percentage of ships in the squadron that have this ability."));
            // The description is added only if the table has an entry for this ability, so a
            // shorter table leaves the tooltip with its name and general text.
            if (static_cast<size_t>(ability) < shipAbilities.size()) {
                richTextAppend(rt, "\n\n");
                richTextAppend(rt, textTranslate(shipAbilities[static_cast<size_t>(ability)].description.c_str()));
            }
        });
    }
    squadronAbilitiesDraw(design);
}

/** See squadrons_tab.h. */
void squadronStatsFitted(int32_t design)
{
    // Runs the panel twice: once without output to learn its height in the normal font, then for
    // real, in the compact form if that height does not fit. The height depends on the design, as
    // the drones row and the abilities can vary.
    const int32_t x = tGetX(), y = tGetY();
    const int32_t left = textCursor.marginX;
    gDisableRendering();
    // The trial run lies below the screen, so that the mouse cannot be over its rows and no
    // tooltip is triggered by them.
    const int32_t top = screenHeight + 10;
    tSetPosition(left, top);
    squadronStatsPanel(design, false);
    const int32_t height = tGetY() - top;
    gEnableRendering();
    // Both calls are needed: the first sets the left margin again for the following lines, the
    // second puts the cursor back at the caller's column, which may differ from the margin.
    tSetPosition(left, y);
    tSetCursor(x, y);
    // Compact only when the normal form would pass the window's bottom. From y = 300 a panel 420
    // high ends at 720: a bottom of 720 still takes the normal font, 700 the tiny one. The compact
    // form is not measured again.
    squadronStatsPanel(design, y + height > iWindowCurrent.bottom);
}

/** See squadrons_tab.h. */
void squadronsDevPanel()
{
    // The rest is drawn only when the shared developer panel reports true; the settings changed
    // here stay in force in squadronsTabState either way.
    if (!devMiniCheatPanel(false)) return;
    CSquadronsTabState& st = squadronsTabState;
    char label[64];
    std::snprintf(label, sizeof label, "AI/player view toggle (%d)", st.aiView);
    if (guiButtonId9Auto(label)) st.aiView = st.aiView ? 0 : 1;
    const char* filters[] = {"All", "Civ", "Xeno"};
    for (int32_t f = 0; f < 3; ++f) {
        // The filters not in use get the disabled colour but can still be clicked, as only the
        // colour is changed. It has to be reset after each button, or the next one would inherit
        // it.
        if (f != st.ownerFilter) guiSetDisabledColor();
        if (guiButtonAuto(ID_DEV + f, filters[f])) st.ownerFilter = static_cast<uint8_t>(f);
        guiButtonColorReset();
    }
    // Both arrows move by seven and change the one offset shared by the two lists, so switching
    // between the AI view and the player view keeps it.
    if (guiButtonAuto(ID_DEV + 3, "<")) st.listOffset = squadronDevListOffset(st.listOffset, -7);
    if (guiButtonAuto(ID_DEV + 4, ">")) st.listOffset = squadronDevListOffset(st.listOffset, +7);
    tPrintf("skip: %d ", st.listOffset);
    std::snprintf(label, sizeof label, "Show Dev Info (%d)", st.devInfo);
    if (guiButtonAuto(ID_DEV + 5, label)) st.devInfo = st.devInfo ? 0 : 1;
    guiNextLine();
    tPrintf("Squadrons total: %d.   ", static_cast<int32_t>(militarySquadrons.size()));
    tPrintf("Ships total: %d / (kind) %d.   ", static_cast<int32_t>(militaryShips.size()),
            static_cast<int32_t>(shipKinds.size()));
}

/** See squadrons_tab.h. */
void squadronsTabReset() { squadronsTabState = CSquadronsTabState(); }
