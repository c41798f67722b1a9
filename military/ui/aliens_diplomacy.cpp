// aliens_diplomacy.cpp: the aliens screen's Diplomacy tab (diplomat, relations, the
// ambassador invitation, war, truce, the embassy subsidy, treaty negotiation and the
// treaties, diplomatic influence and its connections, infiltration and its perks), the
// relations panel and the developer action strip (see aliens_screen.h).
#include <algorithm>
#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/progress.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/aliens_actions.h"
#include "military/model/high_command_actions.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

namespace {

/** Layout of the tab. */
constexpr int32_t BAR_W = 300;
// The height also serves the layout in progressLine: beside the label the bar is centred in the
// text line with it, and the next line starts below whichever of the two is taller.
constexpr int32_t BAR_H = 12;
/** From the top of a progress line's text to its bar. */
constexpr int32_t BAR_GAP = 5;
/** From a progress line's text to its bar beside it (closed-up lines). */
constexpr int32_t BAR_BESIDE_GAP = 12;
/** From the relations line to the invitation's button, at the frame's line spacing. */
constexpr int32_t INVITE_GAP = 4;
/** The size of "They lost their capital."; the tab's lines after it go on in it. */
constexpr int32_t LOST_CAPITAL_FONT_SIZE = 12;
/** The developer's treaty panel: its mark, then its button TREATY_MARK_W further right. */
constexpr int32_t TREATY_MARK_W = 30;
/** The developer's tribute mark before the tribute button. */
constexpr int32_t TRIBUTE_MARK_SIZE = 24;
// Together with the mark and the 20 unit gap this makes a column 30 + 400 + 20 = 450 wide, so the
// second panel of a pair starts 450 to the right of the first.
constexpr int32_t TREATY_PANEL_W = 400;
/** From one developer's treaty panel to the one beside it (its mark, its button, a gap). */
constexpr int32_t TREATY_COLUMN_W = TREATY_MARK_W + TREATY_PANEL_W + 20;
/** The note of the treaty negotiation and of the treaty rows. */
constexpr const char* NEGOTIATION_NOTE =
    "Imperial diplomats negotiate treaties as dictated by the overall direction given by the Emperor. Once the treaty "
    "is ready it is presented to the Emperor for ratification. The more competent and charismatic diplomats are the "
    "faster negotiations will proceed.";

/** The treaty rows in their order: kind, effect text, minimum relations, treaty-point cost
 *  and cost per turn (the last two have no prices). */
const struct {
    // The kind is used directly as the index into an owner's treaty array and is added to
    // ALIENS_ID_TREATY to form the panel's button id, so no kind may appear twice in the table.
    int32_t treaty;
    // English source text, translated when the tooltip is built. The cultural row leaves it empty
    // because treatyText composes that sentence from the rule's constant.
    const char* text;
    // These numbers surface only in the developer's panels. The ordinary rows receive them too but
    // draw just the name and the active state, so changing a value here does not change what a
    // normal player sees on the tab.
    int32_t minimum, points, perTurn;
    // False sends the row through aliensDrawTreatyRowFree, which passes zero for all three
    // numbers.
    bool priced;
} TREATY_ROWS[] = {
    {TREATY_TRADE, "Significantly higher trade income when trading with this race.", 0, 8, 0, true},
    {TREATY_RESOURCES, "Gain access to all rare resources present on this race planets.", 30, 15, 25, true},
    {TREATY_RECON, "Visibility (Recon) on all planets of that race.", 10, 5, 0, true},
    {TREATY_CONSTRUCTION,
     "Allows Empire to construct (starbases, broadcast towers, etc) on all colonized systems owned by that race.", 30,
     20, 2, true},
    {TREATY_EXCAVATION, "Can excavate ruins on this race planets.", 0, 0, 0, false},
    {TREATY_CULTURAL, "", 0, 0, 0, false},
};

// One scratch tooltip shared by the tab's and the strip's buttons, filled just before the button
// that uses it. Each use has to begin with richTextClear, or with warTooltip, which clears it
// itself; otherwise the text of the previous button would stay in front. The hover tooltips do not
// use it, they fill the rich text handed to their builder.
CRichText g_tip;

// Read afresh on each call, so the helpers below need no race parameter and follow the screen's
// selection. The value indexes owners and diplomacy without a check here, so the selection must be
// a valid owner slot.
int32_t race() { return aliensSelectedRace; }
// The record is directional: this is the Empire's row and the race's column. The relations panel
// reads the opposite order, diplomacy[race][other], so the two must not be swapped when code moves
// between them.
const CDiplomacy& pair() { return diplomacy[OWNER_EMPIRE][race()]; }
// A truce does not make this false by itself: the developer strip treats a truce as a state in
// which the war flag is still set.
bool atWar() { return pair().war != 0; }

/** The relations colour: red below 0, green above, grey at 0. */
int32_t relationsColour(int32_t v) { return v < 0 ? COLID_RED : v > 0 ? COLID_GREEN : COLID_GREY; }

/** The race's crest and name in parentheses. */
void raceInParentheses(CRichText& rt)
{
    // The leading space belongs to this helper, so callers append it straight after a title
    // without adding one.
    richTextAppend(rt, " (");
    richTextAppendOwnerCrestName(rt, race());
    richTextAppend(rt, ")");
}

/** The shared lines of the progress tooltips: efficiency, relations, bordering. */
void paceLines(CRichText& rt)
{
    // Needed by both the efficiency and the relations line; the border test below goes through
    // pair(), which is the same race seen from the Empire.
    const int32_t r = race();
    // The block begins with its own line break and ends without one. A caller that has just broken
    // the line therefore gets an empty line in front of the block, and a caller that has not gets
    // the block directly below its text.
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(" Diplomat's efficiency "));
    richTextAppendFloat(rt, diplomatEfficiency(r));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(" Relations "));
    // Relations are a percentage around zero and are shown as a factor: +30 gives (100 + 30) / 100
    // = 1.3, 0 gives 1.0 and -40 gives 0.6. The float divisor keeps the fraction.
    richTextAppendMultiplier(rt, static_cast<float>(100 + diplomacyRelations(OWNER_EMPIRE, r)) / 100.0f);
    // Any non-zero border tension counts as bordering, whatever its size. The factor 2 is a
    // display value written here, so it has to be kept in step with the rule that advances the
    // progress.
    if (pair().borderTension != 0) {
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Bordering the Empire "));
        richTextAppendMultiplier(rt, 2.0f);
    }
}

/** A gap of n units between the tab's parts at the frame's line spacing (3), as much
 *  less as the lines are closed up (the race window under the developer's strip). */
int32_t gap(int32_t n) { return std::max(0, n - (INGAME_LINE_SPACING - textCursor.lineSpacing)); }

/** A labelled progress bar with a tooltip built on hover: the bar under the label, or
 *  beside it where the lines are closed up (the race window under the developer's strip). */
void progressLine(const char* label, const std::string& value, float percent, int32_t colour,
                  const std::function<void(CRichText&)>& tip)
{
    // The starting corner is kept because printing the label moves the cursor, while the bar, the
    // tooltip area and the next line are all placed relative to this point.
    const int32_t x = tGetX(), y = tGetY();
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate(label));
    tPrintString(value);
    // The colour is chosen once ahead of the branch, since either layout draws the same bar.
    guiProgressBarColorById(colour);
    // The cursor's current line spacing decides the layout: below the normal in-game spacing there
    // is no height to spare for a bar under the label.
    if (textCursor.lineSpacing < INGAME_LINE_SPACING) {
        const int32_t lineH = tGetLineHeight();
        guiProgressBar(std::clamp(percent, 0.0f, 100.0f), tGetX() + BAR_BESIDE_GAP, y + (lineH - BAR_H) / 2, BAR_W,
                       BAR_H);
        // Taking the larger height keeps the next line clear of both text and bar. With the normal
        // spacing of 3 and a current spacing of 0, gap(6) shrinks to 6 - 3 = 3.
        tSetPosition(x, y + std::max(lineH, BAR_H) + gap(6));
    } else {
        // The bar keeps clear of the letters.
        const int32_t barY = y + tGetFontSize() + BAR_GAP;
        // The clamp matters for the level meters, whose progress can stand above the step while
        // the next level waits for an audience; without it their percentage would exceed 100.
        guiProgressBar(std::clamp(percent, 0.0f, 100.0f), x, barY, BAR_W, BAR_H);
        // This branch runs at normal spacing or wider. At exactly the normal spacing nothing is
        // deducted and gap(6) is the full 6.
        tSetPosition(x, barY + BAR_H + gap(6));
    }
    // The area is anchored at the label's corner and closed only after the bar is drawn and the
    // cursor has moved below it.
    const CMilitaryTip area{x, y};
    (void)mark;
    militaryTipEnd(area, tip);
}

/** One "* name" row in colour 8 when active, 3 otherwise, with a tooltip. */
void flagRow(const char* name, bool active, const std::function<void(CRichText&)>& tip)
{
    // Remembered so that the row after this one starts in the same column, even when the list is
    // indented from where a new line would begin.
    const int32_t x = tGetX();
    const CMilitaryTip mark = militaryTipBegin();
    tSetColorById(active ? COLID_YELLOW : COLID_GREY);
    tPrintf("* %s", name);
    // White is restored before the row is finished, so that whatever is printed next does not
    // inherit the yellow or grey.
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, tip);
    tNewLine();
    // Only the column is reset; the height reached by the new line is kept.
    tSetPosition(x, tGetY());
}

/** "Active" in green or "Inactive" in grey. */
void activeWord(CRichText& rt, bool active)
{
    richTextAppendColored(rt, active ? COLID_GREEN : COLID_GREY, textTranslate(active ? "Active" : "Inactive"));
}

/** The effect text of a treaty row. */
std::string treatyText(int32_t k)
{
    // The cultural row is the one whose sentence contains a number from the rules. Composing it
    // here keeps the text equal to the bonus that the efficiency tooltip lists for the same
    // treaty.
    if (TREATY_ROWS[k].treaty == TREATY_CULTURAL) {
        char text[48];
        // The format forces a sign and escapes the percent sign, so a constant of 10 would read
        // +10%. The result fits the buffer easily, and snprintf would cut a longer one instead of
        // overrunning it.
        std::snprintf(text, sizeof text, "Diplomat's Efficiency %+d%%.", DIPLOMACY_EFFICIENCY_EXCHANGE);
        return text;
    }
    // The argument is a position in TREATY_ROWS, not a treaty kind, and must be within the table.
    return TREATY_ROWS[k].text;
}

/** The tooltip of a treaty row. */
void treatyTooltip(CRichText& rt, int32_t treaty, const char* text)
{
    // Nothing is cleared here: aliensDrawTreaty first writes its own heading into the same rich
    // text and lets this block follow it.
    richTextAppend(rt, textTranslate(diplomacyTreatyName(treaty)));
    richTextAppend(rt, " - ");
    activeWord(rt, owners[race()].treaty[treaty] != 0);
    richTextAppend(rt, "\n\n");
    // The effect text is translated here, so callers hand over the untranslated sentence.
    richTextAppend(rt, textTranslate(text));
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, textTranslate(NEGOTIATION_NOTE));
}

/** The diplomat's efficiency line and its tooltip. */
void efficiencyLine()
{
    // Held in a local so that the tooltip's builder can capture it by value and describe the same
    // race as the printed line.
    const int32_t r = race();
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate("Diplomat's efficiency: "));
    tSetColorById(COLID_GREY);
    tPrintf("%.2f", static_cast<double>(diplomatEfficiency(r)));
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [r](CRichText& rt) {
        // A result above 0 is a personnel index; anything else means the post is empty. The name
        // and both abilities test this same value, so personnel is not indexed for a vacant post.
        const int32_t d = ownerFindDiplomat(owners[r]);
        richTextAppend(rt, textTranslate("Diplomat's efficiency "));
        if (d > 0) {
            std::string name = personnelGetFirstName(d);
            name += " ";
            name += personnelGetSurname(d);
            richTextAppendColored(rt, COLID_LIGHTBLUE, name.c_str());
        } else {
            richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("Vacant"));
        }
        raceInParentheses(rt);
        // A vacant post counts as 0 competence and 0 charisma, which makes the average below 0 as
        // well, so the tooltip keeps its full layout without a diplomat.
        const int32_t c = d > 0 ? personnel[static_cast<size_t>(d)].competence : 0;
        const int32_t h = d > 0 ? personnel[static_cast<size_t>(d)].charisma : 0;
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Diplomat's Competence "));
        richTextAppendInt(rt, c);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Diplomat's Charisma "));
        richTextAppendInt(rt, h);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Average Diplomat's Competence + Charisma "));
        // Whole-number division drops the half: competence 7 and charisma 4 are shown as 5.
        richTextAppendInt(rt, (c + h) / 2);
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Bonuses:"));
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" From "));
        richTextAppend(rt, textTranslate("Ministry of "));
        richTextAppendColored(rt, departmentGetColor(DEPARTMENT_FOREIGN_AFFAIRS),
                              departmentGetName(DEPARTMENT_FOREIGN_AFFAIRS));
        richTextAppend(rt, " ");
        richTextAppendPercentSigned(rt, game.diplomatEfficiencyMinistry);
        // The ministry's line above appears even at zero, while the sources from here on are
        // listed only when they contribute.
        if (game.diplomatsFromLaws != 0) {
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" From Law "));
            richTextAppend(rt, textTranslate("Diplomats Academy"));
            richTextAppend(rt, " ");
            richTextAppendPercentSigned(rt, game.diplomatsFromLaws);
        }
        if (game.diplomatsEfficiencyBonus != 0) {
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" From Technologies "));
            richTextAppendPercentSigned(rt, game.diplomatsEfficiencyBonus);
        }
        // The cultural connection and the cultural treaty below are separate sources with separate
        // constants, so both lines can appear together.
        if (owners[r].connections[CONNECTION_CULTURAL]) {
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" From Diplomatic Effect "));
            richTextAppendOwnerCrest(rt, r);
            richTextAppend(rt, textTranslate("Cultural similarities"));
            richTextAppend(rt, " ");
            richTextAppendPercentSigned(rt, DIPLOMACY_EFFICIENCY_CULTURAL);
        }
        if (owners[r].treaty[TREATY_CULTURAL]) {
            richTextNewLine(rt);
            richTextAppend(rt, textTranslate(" From Treaty "));
            richTextAppendOwnerCrest(rt, r);
            richTextAppend(rt, textTranslate("Cultural exchange"));
            richTextAppend(rt, " ");
            richTextAppendPercentSigned(rt, DIPLOMACY_EFFICIENCY_EXCHANGE);
        }
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Total bonus: "));
        // The total comes from the model and is not summed from the lines above. A new source of
        // bonus needs its own line here as well, or the list will no longer explain the total.
        richTextAppendPercentSigned(rt, diplomatEfficiencyBonus(r));
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Diplomat's efficiency: "));
        richTextAppendFloat(rt, diplomatEfficiency(r));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           textTranslate("Diplomat's Competence and Charisma determine efficiency of the diplomatic "
                                         "actions like Treaty negotiation speed, Diplomatic Influence progress and "
                                         "Infiltration progress."));
    });
    tNewLine();
}

/** The relations line and its tooltip. */
void relationsLine()
{
    // This is a reference into the diplomacy table, so the tooltip builder, which captures it by
    // reference, reads the table's record and not a copy.
    const CDiplomacy& d = pair();
    // The total is asked from the model instead of being added up from base and bonus here, so the
    // printed line and the tooltip's last figure share one value.
    const int32_t total = diplomacyRelations(OWNER_EMPIRE, race());
    const CMilitaryTip mark = militaryTipBegin();
    tPrint(textTranslate("Relations: "));
    tSetColorById(relationsColour(total));
    tPrintf("%+d%%", total);
    tSetColorById(COLID_WHITE);
    militaryTipEnd(mark, [&d, total](CRichText& rt) {
        richTextAppend(rt, textTranslate("Relations with this race"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate(" Relations base: "));
        richTextAppendPercentSigned(rt, d.baseRelations);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Relations bonus from events: "));
        richTextAppendPercentSigned(rt, d.relationsBonusFromEvents);
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(" Relations total: "));
        richTextAppendPercentSigned(rt, total);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           textTranslate("Relations affect progress of all negotiations, diplomatic influence, etc. "
                                         "Relations bonus from events slightly gravitate towards neutral (0%) each "
                                         "audience."));
    });
    tNewLine();
}

/** A button with a money and an administrative cost; disabled when a non-zero cost is
 *  more than its stock (the rule its actions follow). */
bool costButton(int32_t id, const char* caption, int32_t money, int32_t admin, const CRichText& tooltip)
{
    // The label object is kept between calls and shared by all cost buttons, so it must be cleared
    // before it is filled for the next one.
    static CValueTextLine label;
    label.clear();
    // Money comes first and administration last; the two zeros between them are costs these
    // buttons do not use.
    label.setTextValues(caption, money, 0, 0, admin);
    // Both costs are tested together, so one that cannot be paid is enough to disable the button.
    const bool disabled = !militaryCostsPayable(money, admin);
    // Has to stay directly before the button, because the call does not name the widget it is
    // meant for.
    if (disabled) guiDisableNext();
    const bool clicked = guiButtonValueLineAuto(id, label);
    // The tooltip is attached by id after the button has been drawn; an empty one is not attached
    // at all.
    if (tooltip.hasContent) setTooltip(id, tooltip);
    guiNextLine();
    // True is only a request: nothing is charged here, and the caller starts the action. The
    // second condition ensures that a button shown as disabled never reports a click.
    return clicked && !disabled;
}

/** A level meter of the race: its level, its progress and the progress the next level
 *  needs (50 x (level + 1)). */
struct CLevelMeter {
    // Counts the levels already reached, starting at 0, which is why the step below uses level +
    // 1.
    int32_t level;
    // Progress is compared with the step of the current level alone, not with a sum over all
    // levels.
    float progress, step;
    // At level 1 the step is 100, so a progress of 25 gives 25%. The result is not limited to 100,
    // which progressLine takes care of; the test on step avoids a division by zero.
    float percent() const { return step > 0 ? progress / step * 100.0f : 0.0f; }
};
CLevelMeter levelMeter(int32_t level, float progress)
{
    // The step grows with the level: 50 x 1 = 50 at level 0, 100 at level 1 and 150 at level 2.
    return {level, progress, static_cast<float>(DIPLOMACY_LEVEL_STEP * (level + 1))};
}

/** The head of a level meter's tooltip: the title with the race, the level and the
 *  progress toward the next one. */
void levelTooltipHead(CRichText& rt, const char* title, const CLevelMeter& m)
{
    // The title arrives untranslated. The head ends on the progress figures without a line break,
    // so each meter decides how its own remarks follow.
    richTextAppend(rt, textTranslate(title));
    raceInParentheses(rt);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate(" Level "));
    richTextAppendInt(rt, m.level);
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate(" Progress "));
    richTextAppendFloat(rt, m.progress);
    richTextAppend(rt, " / ");
    richTextAppendFloat(rt, m.step);
}

/** The tooltip of the Declare War buttons (the tab's and the developer's). */
void warTooltip(CRichText& rt)
{
    // Clearing here lets the callers pass the shared tooltip without preparing it.
    richTextClear(rt);
    richTextAppend(rt,
                   textTranslate("Declare war\n\n * Fleets will react to all conquest orders vs this race\n * Cancels "
                                 "all existing treaties with this race"));
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       textTranslate("Instantly declare war. It's a faster option than inviting an alien ambassador."));
}

}  // namespace

// [SECTION] Diplomacy tab

/** See aliens_screen.h. */
void aliensDrawDiplomacyTab()
{
    const int32_t r = race();
    // Taken as a reference into owners, which the rows' tooltip builders below rely on to show the
    // race's stored state.
    COwner& o = owners[r];
    const int32_t x = tGetX();
    // The text wraps 12 units short of the window's right edge, measured from where the tab
    // begins.
    const int32_t width = iWindowCurrent.right - x - 12;
    // Used by the early exits below, each of which shows one explanation in place of the whole
    // tab.
    const auto message = [x, width](const char* text) {
        tSetPosition(x, tGetY());
        interfaceTextWrapped(textTranslate(text), width, false);
    };
    // The three exits run from the most general reason to the most specific. Everything after them
    // can assume an active, civilized major or minor race other than the Empire.
    if (r == OWNER_EMPIRE) {
        message("Our diplomatic corps follow and obey all imperial orders, therefore there is no need to negotiate "
                "anything. But our diplomats would like to reassure once again that they all love the Emperor very "
                "much!");
        return;
    }
    // All three conditions must hold to go on, but the message depends on the first alone: a
    // civilized race that fails one of the others is told there are no relations, any other is
    // called a xeno race.
    if (!o.civilized || !o.civilizedFlag || !(o.majorRace || o.minorRace)) {
        message(o.civilized ? "We have no diplomatic relations with this race."
                            : "Xeno races can't be negotiated with! Extermination recommended.");
        return;
    }
    if (!o.aiActive) {
        message("The race lost all planets and became dormant. No diplomacy possible.");
        return;
    }
    // Taken once, before the buttons. If a click further down starts a war, the bars and remarks
    // of this drawing still show the earlier state and change the next time the tab is drawn.
    const bool war = atWar();
    efficiencyLine();
    tSetPosition(x, tGetY());
    relationsLine();
    // The invitation's button keeps its distance from the line above, closed-up lines or not.
    tSetPosition(x, tGetY() + INVITE_GAP + (INGAME_LINE_SPACING - textCursor.lineSpacing));
    // May draw nothing, a button or a plain line, and may also leave a smaller or larger font in
    // force; the code below therefore works from the cursor and the current font, not from fixed
    // heights.
    aliensInviteAmbassador();
    tSetPosition(x, tGetY());
    // The button is offered only in peace. Going back from war is not offered as a button of its
    // own here, only the invitation through which peace can be discussed.
    if (!war) {
        warTooltip(g_tip);
        // War costs no money, only administration, so the button is disabled when the
        // administrative cost cannot be met.
        if (costButton(ALIENS_ID_WAR, textTranslate("Declare War"), 0, ALIENS_WAR_ADMIN, g_tip)) aliensDeclareWar(r);
        tSetPosition(x, tGetY());
    }
    // Read from the record and independent of the war value taken above, because a truce exists on
    // top of a war that has not been ended.
    if (pair().truce) {
        richTextClear(g_tip);
        richTextAppend(g_tip, textTranslate("Cancel the truce, war resumes immediately."));
        guiButtonAutoRich(ALIENS_ID_CANCEL_TRUCE, textTranslate("Cancel Truce"), g_tip);
        // The click is asked for by id after drawing, so this id must match the one given to the
        // button.
        if (guiClicked(ALIENS_ID_CANCEL_TRUCE)) aliensCancelTruce(r);
        guiNextLine();
        tSetPosition(x, tGetY());
    }
    richTextClear(g_tip);
    richTextAppend(g_tip,
                   textTranslate("Subsidize embassy\n\nInstantly increases treaty negotiation progress, diplomatic "
                                 "influence progress and infiltration progress by +20."));
    richTextAppend(g_tip, "\n\n");
    richTextAppendNote(g_tip,
                       textTranslate("Throwing money and extra administrative effort at diplomatic activities can "
                                     "speed things up."));
    // Both a money and an administrative price apply here, and the button stays disabled unless
    // the two can be paid.
    if (costButton(ALIENS_ID_SUBSIDY, textTranslate("Subsidize embassy"), ALIENS_SUBSIDY_MONEY, ALIENS_SUBSIDY_ADMIN,
                   g_tip))
        aliensSubsidizeEmbassy(r);
    tSetPosition(x, tGetY() + gap(6));

    // Treaty negotiation and the treaties.
    const int32_t negotiation = truncateToInt32(std::min(100.0f, o.diplomacyProgress[DIPLOPROGRESS_TREATY]));
    // One small buffer serves all three progress lines; progressLine takes the text as a string,
    // so it can be overwritten for the next one.
    char value[32];
    // The figure was capped at 100 and then truncated, so 99.7 reads 99% and 100% appears only
    // when the full amount is reached.
    std::snprintf(value, sizeof value, " %d%%", negotiation);
    // The bar uses the same whole number as the text, so the two cannot disagree. Red marks that
    // war stops the negotiation.
    progressLine("Treaty negotiation progress", value, static_cast<float>(negotiation),
                 war ? COLID_RED : COLID_LIGHTBLUE, [negotiation, war](CRichText& rt) {
                     richTextAppend(rt, textTranslate("Treaty negotiation progress"));
                     raceInParentheses(rt);
                     richTextAppend(rt, "\n\n");
                     richTextAppend(rt, textTranslate("Negotiation progress "));
                     richTextAppendPercent(rt, negotiation);
                     richTextAppend(rt, textTranslate(" (when finished a new treaty will be presented to you for "
                                                      "ratification)"));
                     if (war) {
                         richTextNewLine(rt);
                         richTextAppendColored(rt, COLID_RED,
                                               textTranslate("Negotiations progress only during peace time!"));
                     }
                     // With the break that paceLines starts with, this leaves an empty line
                     // between the progress and its factors.
                     richTextNewLine(rt);
                     paceLines(rt);
                     richTextAppend(rt, "\n\n");
                     richTextAppendNote(rt, textTranslate(NEGOTIATION_NOTE));
                 });
    tSetPosition(x, tGetY());
    // The heading in the tiny font, and with it its rows and everything below them.
    fontSizeTiny();
    tPrint(textTranslate("Treaties"));
    tNewLine();
    // One row a line; the developer's sign/cancel panels two a line, in the same order.
    const int32_t columns = aliensScreenState.devViewMode ? 2 : 1;
    // The height of the current row is kept apart from the cursor, because drawing the left panel
    // moves the cursor down while the right one must start at the same height.
    int32_t rowY = tGetY();
    // The count must equal the number of entries in TREATY_ROWS.
    for (int32_t k = 0; k < 6; ++k) {
        // With two columns the entries run left to right: entry 3 gives 3 % 2 = 1, the right
        // column, 450 units from the left edge. With one column this is 0 throughout.
        const int32_t column = k % columns;
        tSetPosition(x + column * TREATY_COLUMN_W, rowY);
        // The string has to live through the call below, which receives only a pointer to its
        // characters.
        const std::string text = treatyText(k);
        if (TREATY_ROWS[k].priced)
            aliensDrawTreatyRow(TREATY_ROWS[k].treaty, text.c_str(), TREATY_ROWS[k].minimum, TREATY_ROWS[k].points,
                                TREATY_ROWS[k].perTurn);
        else aliensDrawTreatyRowFree(TREATY_ROWS[k].treaty, text.c_str());
        // The height advances only after the last panel of a row. Six entries fill both layouts
        // exactly; an odd number in two columns would leave the final panel uncounted and the next
        // part drawn over it.
        if (column == columns - 1) rowY = tGetY();
    }
    tSetPosition(x, rowY + gap(6));

    // Diplomatic influence and its connections.
    const CLevelMeter influence = levelMeter(o.influenceLevel, o.diplomacyProgress[DIPLOPROGRESS_INFLUENCE]);
    // The level is the number shown, while the bar shows the progress toward the next one.
    std::snprintf(value, sizeof value, " %d", influence.level);
    // The percentage goes in unrounded and may exceed 100 while the new level waits for the
    // audience.
    progressLine("Diplomatic influence level", value, influence.percent(), war ? COLID_RED : COLID_LIGHTBLUE,
                 [influence, war](CRichText& rt) {
                     levelTooltipHead(rt, "Diplomatic influence level", influence);
                     // If neither remark below applies, this break and the one in paceLines
                     // together leave an empty line.
                     richTextNewLine(rt);
                     if (war)
                         richTextAppendColored(
                             rt, COLID_RED, textTranslate(" Diplomatic influence progresses only during peace time!"));
                     else if (influence.progress >= influence.step)
                         richTextAppendColored(rt, COLID_GREEN,
                                               textTranslate("Ready to progress the level! Next diplomatic influence "
                                                             "level will be reached upon nearest audience."));
                     paceLines(rt);
                     richTextAppend(rt, "\n\n");
                     richTextAppendNote(rt,
                                        textTranslate("When next diplomatic level is reached you will be presented "
                                                      "with a choice of a diplomatic influence perk during the "
                                                      "nearest audience. Diplomatic progress is increased each turn, "
                                                      "as long as at peace. The pace depends on imperial diplomat's "
                                                      "efficiency and if the race borders Empire."));
                 });
    tSetPosition(x, tGetY());
    // Both ends are included. The index is captured by value because it changes with each pass,
    // whereas the race's record is captured by reference.
    for (int32_t c = CONNECTION_FIRST; c <= CONNECTION_LAST; ++c)
        flagRow(textTranslate(diplomacyConnectionName(c)), o.connections[c] != 0, [c, &o](CRichText& rt) {
            richTextAppend(rt, textTranslate(diplomacyConnectionName(c)));
            richTextAppend(rt, " - ");
            activeWord(rt, o.connections[c] != 0);
            richTextAppend(rt, "\n\n");
            richTextAppendString(rt, diplomacyEffectText(c));
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt, textTranslate("When next diplomatic level is reached you will be presented with a "
                                                 "choice of a diplomatic influence perk during the nearest audience."));
        });
    tSetPosition(x, tGetY() + gap(6));

    // Infiltration and its perks.
    const CLevelMeter infiltration = levelMeter(o.infiltrationLevel, o.diplomacyProgress[DIPLOPROGRESS_INFILTRATION]);
    // The same buffer as before, now holding the infiltration level.
    std::snprintf(value, sizeof value, " %d", infiltration.level);
    // Yellow instead of red: in war infiltration is slowed, not stopped, as the tooltip's factor
    // of 0.5 also says.
    progressLine("Infiltration level", value, infiltration.percent(), war ? COLID_YELLOW : COLID_LIGHTBLUE,
                 [infiltration, war](CRichText& rt) {
                     levelTooltipHead(rt, "Infiltration level", infiltration);
                     if (war) {
                         richTextNewLine(rt);
                         richTextAppendColored(rt, COLID_YELLOW,
                                               textTranslate(" Infiltration progresses at full efficiency only during "
                                                             "peace time!"));
                     }
                     paceLines(rt);
                     // The factor belongs to the multipliers listed by paceLines, so it is added
                     // directly after them.
                     if (war) {
                         richTextNewLine(rt);
                         richTextAppend(rt, textTranslate(" At War/Truce "));
                         richTextAppendMultiplier(rt, 0.5f);
                     }
                     richTextAppend(rt, "\n\n");
                     richTextAppendNote(rt,
                                        textTranslate("When next infiltration level is reached a random infiltration "
                                                      "perk will be activated. Infiltration progress increases each "
                                                      "turn, the pace depends on imperial diplomat's  efficiency and "
                                                      "if the race borders Empire."));
                 });
    tSetPosition(x, tGetY());
    // Perks are numbered from 1, so element 0 of infiltrationPerks is not drawn.
    for (int32_t p = 1; p <= 3; ++p)
        flagRow(textTranslate(diplomacyInfiltrationPerkName(p)), o.infiltrationPerks[p] != 0, [p, &o](CRichText& rt) {
            activeWord(rt, o.infiltrationPerks[p] != 0);
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate(diplomacyInfiltrationPerkText(p)));
            richTextAppend(rt, "\n\n");
            richTextAppendNote(rt,
                               textTranslate("When next infiltration level is reached a random infiltration perk will "
                                             "be activated."));
        });
}

/** See aliens_screen.h. */
void aliensInviteAmbassador()
{
    const int32_t r = race();
    // Leaves before anything is drawn, so the cursor stays where the caller put it. It also
    // repeats the test for the Empire, as the function can be called without the tab's own checks.
    if (r == OWNER_EMPIRE || !aliensHasAmbassador(r)) return;
    const COwner& o = owners[r];
    const int32_t x = tGetX();
    // Once invited, a plain line takes the place of the button, so the invitation cannot be paid
    // for twice for one audience from here.
    if (o.ambassadorInvited) {
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("Alien ambassador invited"));
        militaryTipEnd(mark, [](CRichText& rt) {
            richTextAppend(rt, textTranslate("The alien ambassador was invited to attend the next audience."));
        });
        tNewLine();
    } else {
        // The price comes from the model, while the tooltip below quotes the number of invitations
        // it depends on.
        const int32_t cost = aliensAmbassadorCost(r);
        richTextClear(g_tip);
        richTextPrintf(
            g_tip,
            "The alien ambassador will attend the next audience.\n\nThe cost of inviting an ambassador depends "
            "on how many times the ambassador was invited this season. This ambassador was already invited %d "
            "times this season.",
            o.ambassadorInvitations);
        richTextAppend(g_tip, "\n\n");
        richTextAppendNote(g_tip,
                           textTranslate("Alien ambassadors arrive to the imperial palace where peace deal and other "
                                         "important issues can be negotiated."));
        // Only the administrative cost applies; the money argument stays 0.
        if (costButton(ALIENS_ID_INVITE, textTranslate("Invite alien ambassador"), 0, cost, g_tip))
            aliensAmbassadorInvite(r);
    }
    // Checked whether or not the ambassador was invited. The range test comes before the lookup,
    // so a race without a valid home planet, such as index 0, shows no line.
    const int32_t home = o.homePlanet;
    if (home > 0 && home < PLANET_HARD_NUM && planets[home].owner != r) {
        // In its own size, which stays in force for the lines after it.
        tSetPosition(x, tGetY());
        tSetFontSize(LOST_CAPITAL_FONT_SIZE);
        const CMilitaryTip mark = militaryTipBegin();
        tPrint(textTranslate("They lost their capital."));
        militaryTipEnd(
            mark, [](CRichText& rt) { richTextAppend(rt, textTranslate("Another race controls their capital.")); });
        tNewLine();
    }
    tSetPosition(x, tGetY());
}

/** See aliens_screen.h. */
void aliensDrawTreatyRow(int32_t treaty, const char* tooltip, int32_t minimumRelations, int32_t treatyPointCost,
                         int32_t costPerTurn)
{
    // The single switch between the two looks of a row. Only the developer's panel can sign or
    // cancel; the ordinary row just reports.
    if (aliensScreenState.devViewMode) {
        aliensDrawTreaty(treaty, diplomacyTreatyName(treaty), tooltip, minimumRelations, treatyPointCost, costPerTurn);
        return;
    }
    // The caller's pointer belongs to a string local to its loop, so the text is copied here and
    // the builder carries its own copy.
    const std::string text = tooltip;
    flagRow(textTranslate(diplomacyTreatyName(treaty)), owners[race()].treaty[treaty] != 0,
            [treaty, text](CRichText& rt) { treatyTooltip(rt, treaty, text.c_str()); });
}

/** See aliens_screen.h. */
void aliensDrawTreatyRowFree(int32_t treaty, const char* tooltip) { aliensDrawTreatyRow(treaty, tooltip, 0, 0, 0); }

/** See aliens_screen.h. */
void aliensDrawTreaty(int32_t treaty, const char* name, const char* tooltip, int32_t minimumRelations,
                      int32_t treatyPointCost, int32_t costPerTurn)
{
    const int32_t r = race();
    const bool active = owners[r].treaty[treaty] != 0;
    // The corner is saved because drawing the mark moves the cursor, while the button and the next
    // panel are placed from here.
    const int32_t x = tGetX(), y = tGetY();
    // The mark is 24 wide and the button starts 30 to the right, which leaves 6 units between
    // them.
    tDrawImageFile(active ? "data/images/interface/diplomacyyes.png" : "data/images/interface/diplomacyno.png", 24);
    richTextClear(g_tip);
    // Each treaty gets its own id, shared by its sign and cancel buttons, which are never drawn
    // together.
    const int32_t id = ALIENS_ID_TREATY + treaty;
    if (active) {
        richTextAppend(g_tip, textTranslate("Cancel the treaty"));
        richTextAppend(g_tip, "\n\n");
        treatyTooltip(g_tip, treaty, tooltip);
        char caption[80];
        // A longer name is cut to fit the buffer, never written beyond it.
        std::snprintf(caption, sizeof caption, "Cancel %s", name);
        // Cancelling passes 0 points; the treaty's price matters only when signing.
        if (guiButtonRich(id, x + TREATY_MARK_W, y, TREATY_PANEL_W, 24, caption, g_tip))
            aliensDevSetTreaty(r, treaty, false, 0);
    } else {
        richTextAppend(g_tip, textTranslate("Sign the treaty"));
        richTextAppend(g_tip, " (");
        richTextAppendColored(g_tip, COLID_LIGHTBLUE, textTranslate(name));
        richTextAppend(g_tip, ")\n\n");
        treatyTooltip(g_tip, treaty, tooltip);
        richTextAppend(g_tip, "\n\n");
        richTextAppend(g_tip, textTranslate("Minimum relations required "));
        // Shown for information only: the click below hands over the kind and the points, not this
        // minimum.
        richTextAppendPercentSigned(g_tip, minimumRelations);
        richTextNewLine(g_tip);
        richTextAppend(g_tip, textTranslate("Cost "));
        richTextAppendInt(g_tip, treatyPointCost);
        richTextAppendIcon(g_tip, ICON_DIPLOMATIC_POINTS);
        // The line is left out for treaties without upkeep, while the price in points is shown
        // even when it is 0.
        if (costPerTurn != 0) {
            richTextNewLine(g_tip);
            richTextAppend(g_tip, textTranslate("Cost "));
            richTextAppendInt(g_tip, costPerTurn);
            richTextAppendIcon(g_tip, ICON_MONEY);
            richTextAppend(g_tip, textTranslate(" per turn"));
        }
        char caption[80];
        // The number in parentheses is the price in points, so the trade treaty's caption ends in
        // (8).
        std::snprintf(caption, sizeof caption, "%s (%d)", name, treatyPointCost);
        if (guiButtonRich(id, x + TREATY_MARK_W, y, TREATY_PANEL_W, 24, caption, g_tip))
            aliensDevSetTreaty(r, treaty, true, treatyPointCost);
    }
    // Back to the panel's own left edge and 26 down: 24 for the panel and 2 for the gap. The
    // caller reads this height to place the next row.
    tSetPosition(x, y + 26);
}

// [SECTION] Relations panel

/** See aliens_screen.h. */
void aliensDrawRelations()
{
    const int32_t r = race();
    const COwner& sel = owners[r];
    const int32_t x = tGetX();
    // The heading in the size the tab begins with; each row's name sets its own.
    tPrint(textTranslate("Relations"));
    tNewLine();
    // Slot 0 is left out, and both limits are needed: the number of owners in play and the size of
    // the array.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        if (o == r || !owners[o].exists) continue;
        // The selected race's own record toward the other owner, the reverse of what pair()
        // returns.
        const CDiplomacy& d = diplomacy[r][o];
        // The Empire is listed even without any tension; other owners appear only when they border
        // the race or cause it some tension, which keeps the list short.
        if (o != OWNER_EMPIRE && d.borderTension == 0 && d.tension == 0) continue;
        const int32_t y = tGetY();
        tSetPosition(x, y);
        interfaceDrawOwnerCrest(o, 32);
        tSetFontSize(14);
        // The text starts 6 units right of the 32 wide crest and 8 down, so that it sits near the
        // middle of it.
        tSetPosition(x + 38, y + 8);
        const int32_t relations = diplomacyRelations(r, o);
        {
            const CMilitaryTip mark = militaryTipBegin();
            tPrintf("%s  ", owners[o].name);
            // The builder borrows the race and its record from this function and so has to run
            // before the function returns; the row's owner and relations are copied.
            militaryTipEnd(mark, [&, o, relations](CRichText& rt) {
                richTextPrintf(rt, "Diplomatic relations between %s and %s\nRelations: %+d%%  Threat: %d", sel.name,
                               owners[o].name, relations, diplomacy[r][o].threat);
            });
        }
        // Short names leave the next column at 300, so the rows line up; a longer name pushes it
        // to the right instead of being overprinted.
        tSetPosition(std::max(tGetX(), x + 300), y + 8);
        // Depends on the selected race, not on the row's owner, so either all rows show figures or
        // all show the remark below.
        if (sel.majorRace || sel.minorRace) {
            {
                const CMilitaryTip mark = militaryTipBegin();
                tPrintf("Relations: %+d%%  ", relations);
                militaryTipEnd(mark, [&, o, relations](CRichText& rt) {
                    richTextPrintf(rt,
                                   "%s - %s\nAffects threat.\n\n Diplomatic relations: %+d%%\n * Base relations %+d%%  "
                                   "relations from treaties, diplomatic budget, perks, etc\n * Bonus relations %+d%%  "
                                   "relations from events, audience, bribing alien media (expire at the end of season)",
                                   sel.name, owners[o].name, relations, diplomacy[r][o].baseRelations,
                                   diplomacy[r][o].relationsBonusFromEvents);
                });
            }
            {
                const CMilitaryTip mark = militaryTipBegin();
                tPrintf("Threat: %d  ", d.threat);
                militaryTipEnd(mark, [&, o, relations](CRichText& rt) {
                    const CDiplomacy& p = diplomacy[r][o];
                    // The arguments must follow the order of the placeholders exactly. Floats are
                    // widened to double explicitly, and the long explanation is passed as the last
                    // string.
                    richTextPrintf(
                        rt,
                        "%s - %s\nOverall likelihood of taking a military action. Only if borders the other "
                        "race.\n\nTension:%d\n * Border tension %d (x3)\n * Desire planets tension %.2f\n * "
                        "Claims tension %.2f\n * Special tension %.2f\n\nRecent Anger:%d\n Losing a planet "
                        "increases recent anger gaining one reduces it. It falls to 0 over time.\n\nRelations "
                        "%+d%%\n\nThreat: %d ((tension + anger) * relations) \n\n---\n%s",
                        sel.name, owners[o].name, p.tension, p.borderTension,
                        static_cast<double>(p.desirePlanetsTension), static_cast<double>(p.claimsTension),
                        static_cast<double>(p.specialTension), p.recentAnger, relations, p.threat,
                        "Border tension is a number of neighbor planet connections with that race. If a "
                        "planet neighbors 2 planets it counts twice.\nDesire tension is how desperately they "
                        "desire planets controlled by the other race.\nClaim tension is based on planets they "
                        "have a higher claim to than the current planet controller (difference in claims "
                        "strength).");
                });
            }
            // Only the war flag is looked at, so a race under a truce whose flag is still set
            // appears as being at war.
            tSetColorById(d.war ? COLID_RED : COLID_GREEN);
            tPrint(textTranslate(d.war ? "War" : "Peace"));
            tSetColorById(COLID_WHITE);
        } else {
            const CMilitaryTip mark = militaryTipBegin();
            tPrint(textTranslate("No diplomatic relations"));
            militaryTipEnd(mark, [](CRichText& rt) {
                richTextAppend(rt,
                               textTranslate("Only minor and major civilized races use relations and threat "
                                             "system.\nPrimitive xeno races and special ones (pirates, rebels, etc) "
                                             "disregard diplomacy and have their specific attack rules and "
                                             "patterns."));
            });
        }
        // Rows are placed from their own top, not from the text: 32 for the crest and 4 for the
        // gap, whatever fonts were used.
        tSetPosition(x, y + 36);
    }
}

// [SECTION] Developer action strip

/** See aliens_screen.h. */
void aliensDrawActions()
{
    // Gates the entire strip: when the panel reports false, nothing is drawn and the cursor does
    // not move.
    if (!devMiniCheatPanel(false)) return;
    const int32_t r = race();
    COwner& o = owners[r];
    // First row: the screen's two developer modes, then war, truce and peace.
    if (guiButtonAuto(ALIENS_ID_DEV_OWNER_MODE, "Dev selected owner screen mode (ON/OFF)"))
        aliensScreenState.devSelectedOwnerMode = aliensScreenState.devSelectedOwnerMode ? 0 : 1;
    if (guiButtonAuto(ALIENS_ID_DEV_VIEW_MODE, "Dev View mode (ON/OFF)"))
        aliensScreenState.devViewMode = aliensScreenState.devViewMode ? 0 : 1;
    tPrint("   ");
    const CDiplomacy& d = pair();
    // Three states are told apart: peace, war, and war with a truce. Each offers only the steps
    // that lead out of it.
    if (!d.war) {
        warTooltip(g_tip);
        // Calls the diplomacy model directly, so unlike the tab's button this one checks and shows
        // no administrative cost.
        if (guiButtonAutoRich(ALIENS_ID_DEV_WAR, "Declare War", g_tip)) diplomacyDeclareWar(OWNER_EMPIRE, r);
    } else if (!d.truce) {
        if (guiButtonAuto(ALIENS_ID_DEV_TRUCE, "[DEV] TRUCE")) diplomacySignTruce(OWNER_EMPIRE, r);
        if (guiButtonAuto(ALIENS_ID_DEV_PEACE, "[DEV] PEACE")) diplomacyMakePeace(OWNER_EMPIRE, r);
    } else if (guiButtonAuto(ALIENS_ID_DEV_CANCEL_TRUCE, "Cancel Truce")) {
        diplomacyEndTruce(OWNER_EMPIRE, r);
    }
    guiNextLine();
    // Second row: protectorate, tribute, progress and relations.
    const bool protectorate = o.protectorOwner > 0 && o.protectorOwner < OWNER_SLOTS;
    // The owner's name may be read only because the range was tested just above; 0 or an index
    // outside the slots means there is no protector.
    if (protectorate) tPrintf("Protectorate of %s ", owners[o.protectorOwner].name);
    richTextClear(g_tip);
    richTextAppend(g_tip, "Make a protectorate from this alien race\n- All their planets will become part of the "
                          "Empire.\n- Those aliens will get an autonomy on all those planets forever (even if we "
                          "reconquer those).\n- Those planets will be run by alien governors.\n- Half of the claims "
                          "to the planet get transferred to the Empire.\n- They will disband all their military.");
    if (protectorate) guiDisableNext();
    // A race that already has a protector is refused twice, by the disabled look and by this
    // condition.
    if (guiButtonAutoRich(ALIENS_ID_DEV_PROTECTORATE, "[dev] Protectorate", g_tip) && !protectorate)
        aliensDevMakeProtectorate(r);
    const char* note =
        "This is a TEST option, you can enable/disable it at will. In the final game it will be triggered "
        "via audience/ministry options/actions.";
    // Taken once so that the mark, the tooltip, the caption and the value sent on a click all
    // describe the same state.
    const bool paying = o.payingTribute != 0;
    // The mark is taller than the row's buttons: the progress row goes on below it.
    const int32_t markBottom = tGetY() + TRIBUTE_MARK_SIZE;
    tDrawImageFile(paying ? "data/images/interface/diplomacyyes.png" : "data/images/interface/diplomacyno.png",
                   TRIBUTE_MARK_SIZE);
    richTextClear(g_tip);
    richTextAppend(g_tip, paying ? "Cancel Tribute" : "Paying Tribute to us");
    richTextAppend(g_tip, "\n\nThis race will pay portion of their income to the Empire.\n\n");
    richTextAppendColored(g_tip, COLID_LIGHTBLUE, note);
    if (guiButtonAutoRich(ALIENS_ID_DEV_TRIBUTE, paying ? "[DEV] Cancel Demand Tribute" : "[DEV] Demand Tribute",
                          g_tip))
        aliensDevSetTribute(r, !paying);
    richTextClear(g_tip);
    richTextAppend(g_tip, "Treaty Auto Negotiation, Diplomacy progress, Espionage progress");
    if (guiButtonAutoRich(ALIENS_ID_DEV_PROGRESS, "[dev] TAN/D/E progress +", g_tip)) aliensDevAddProgress(r);
    richTextClear(g_tip);
    richTextAppend(g_tip, "End Turn to update");
    if (guiButtonAutoRich(ALIENS_ID_DEV_RELATIONS, "[dev] Relations +50%", g_tip)) aliensDevAddRelations(r);
    guiNextLine();
    // If the buttons end 20 below the row's top, the cursor is moved to 24, the bottom of the
    // mark; if they end lower, it stays where it is.
    if (tGetY() < markBottom) tSetPosition(tGetX(), markBottom);
    // Third row: the progress meters.
    const CMilitaryTip mark = militaryTipBegin();
    // For influence and infiltration the number in parentheses is the level and the one after it
    // the progress; the treaty negotiation has no level.
    tPrintf("TAN progress %.2f, D progress (%d) %.2f, E progress (%d) %.2f, ",
            static_cast<double>(o.diplomacyProgress[DIPLOPROGRESS_TREATY]), o.influenceLevel,
            static_cast<double>(o.diplomacyProgress[DIPLOPROGRESS_INFLUENCE]), o.infiltrationLevel,
            static_cast<double>(o.diplomacyProgress[DIPLOPROGRESS_INFILTRATION]));
    militaryTipEnd(mark, [](CRichText& rt) { richTextAppend(rt, "[dev] Various variables (progress)"); });
    tNewLine();
}
