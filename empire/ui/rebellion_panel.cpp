// rebellion_panel.cpp: the top bar's rebels item: the preparation in percent of the
// threshold while no rebellion runs, else the rebel power, each with its tooltip of the
// last turn's terms.
#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "empire/model/rebellion.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/empire_ui.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"

namespace {

// Draws an icon and one figure at the text cursor and hangs a tooltip on them.
// game.rebellionActive picks the branch, so the figure and the builder of its tooltip switch
// together. Both builders write their rows through termLine, and the preparation tooltip adds the
// two house lists. The numbers are read from the global game record and the rebellion model, and
// nothing here changes them.
constexpr const char* IMAGE_REBELS = "data/images/icon/rebels.png";

// termLine translates its label itself, so callers hand it the plain text; a label wrapped at the
// call would be translated twice.
const char* T(const char* text) { return textTranslate(text); }

/** " label" and a signed value with an icon, on a new line; nothing at 0 when optional. */
void termLine(CRichText& rt, const char* label, int32_t v, int32_t icon, bool percent, bool optional)
{
    // Returning before the line break matters: a skipped row leaves no blank line in the tooltip.
    if (optional && v == 0) return;
    // The break comes before the row and not after it, so a block of rows ends without one and the
    // caller adds the spacing that follows.
    richTextAppend(rt, "\n");
    richTextAppend(rt, T(label));
    if (percent) richTextAppendPercentSigned(rt, v);
    else richTextAppendIntSigned(rt, v);
    richTextAppendIcon(rt, icon);
}

/** The houses that support (or oppose) the rebels, one a line. */
void houseList(CRichText& rt, bool supporting)
{
    // The heading and the figure per house are written before the loop, so they appear even when
    // no house matches.
    richTextAppend(rt, supporting ? T("Noble Houses supporting rebels") : T("Noble Houses opposing rebels"));
    richTextAppend(rt, " (");
    richTextAppendIntSigned(rt, supporting ? REBELLION_HOUSE_SUPPORT : REBELLION_HOUSE_OPPOSITION);
    richTextAppend(rt, T(" per noble house"));
    richTextAppend(rt, "):\n");
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // The tooltip calls this once with true and once with false, so a house skipped in one
        // list is printed in the other. HOUSE_ROYAL is part of the range and is sorted by the same
        // test.
        if (rebellionHouseSupportsRebels(h) != supporting) continue;
        richTextAppendHouseCrestName(rt, h);
        richTextAppend(rt, "  (");
        const int32_t level = houseRelationsLevel(h);
        richTextAppendColored(rt, houseRelationLevelColor(level), houseRelationLevelName(level));
        richTextAppend(rt, ")\n");
    }
}

/** The preparation tooltip. */
void preparationTip(CRichText& rt)
{
    const CGame& g = game;
    richTextAppend(rt, T("Rebels"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Rebellion preparation: "));
    richTextAppendInt(rt, g.rebellionReadiness);
    richTextAppend(rt, " / ");
    richTextAppendInt(rt, rebellionThreshold);
    richTextAppendIcon(rt, ICON_REBELS);
    char percent[32];
    // Rounds to a whole number, as the panel does with the same value, so the two agree. A value
    // of 99.6 reads as 100 in both places.
    snprintf(percent, sizeof percent, "%.0f", static_cast<double>(rebellionReadinessPercent()));
    richTextAppend(rt, "  (");
    richTextAppendColored(rt, COLID_YELLOW, percent);
    richTextAppend(rt, "%)\n\n");
    richTextAppend(rt, T("Last turn:"));
    // The last argument decides what a zero does: the rows for difficulty, stability and nobles
    // vanish, while the others stay and show the zero.
    termLine(rt, " From Difficulty ", g.rebelPrepDifficulty, ICON_REBELS, false, true);
    termLine(rt, " From Planets rebel support ", g.rebelPrepPlanets, ICON_REBELS, false, false);
    termLine(rt, " From Stability ", g.rebelPrepStability, ICON_REBELS, false, true);
    termLine(rt, " From the Imperial Court ", g.rebelPrepCourt, ICON_REBELS, false, false);
    termLine(rt, " From Officers ", g.rebelPrepOfficers, ICON_REBELS, false, false);
    termLine(rt, " From Nobles secretly supporting rebels ", g.rebelPrepNobles, ICON_REBELS, false, true);
    termLine(rt, " Modified by Ministry of Internal Affairs ", g.rebelPrepMinistryPercent, ICON_REBELS, true, false);
    termLine(rt, " Modified by Noble Houses ", g.rebelPrepHousesPercent, ICON_REBELS, true, false);
    // The total is a stored value and is not added up from the rows above, so changing or hiding a
    // row here does not alter it. Events get a row of their own after it.
    termLine(rt, " Total (all above including modifiers) ", truncateToInt32(g.rebelPrepLastTotal), ICON_REBELS, false,
             false);
    termLine(rt, " Events (not affected by modifiers) ", truncateToInt32(g.turnCounters.rebelEventsThisTurn),
             ICON_REBELS, false, false);
    richTextAppend(rt, "\n\n");
    houseList(rt, true);
    richTextAppend(rt, "\n");
    houseList(rt, false);
    richTextAppend(rt, "\n");
    richTextAppendNote(rt,
                       T("There are powers plotting to overthrow the Emperor. When they accumulate sufficient power "
                         "they will start a rebellion. Putting loyal people in key positions in the Empire will "
                         "help subdue rebellion preparations. Also good relations with noble houses can prevent "
                         "rebellions."));
}

/** The running rebellion's tooltip. */
void rebellionTip(CRichText& rt)
{
    const CGame& g = game;
    richTextAppend(rt, T("Rebels"));
    richTextAppend(rt, "\n\n");
    // The panel chooses this tooltip by rebellionActive and not by the power, so a power of 0 or
    // less can arrive here. The collapse notice then comes first, and the turn count below is left
    // out.
    if (g.rebelPower <= 0) {
        richTextAppendColored(rt, COLID_GREEN, T("Rebellion collapsed!"));
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY,
                              T("during the nearest audience a tribunal will assemble to judge all "
                                "traitors, peace and order will be restored"));
        richTextAppend(rt, ")\n\n");
    }
    richTextAppend(rt, T("Rebellion power: "));
    richTextAppendInt(rt, g.rebelPower);
    richTextAppendIcon(rt, ICON_REBELS);
    if (g.rebelPower > 0) {
        richTextPrintf(rt, "\nTurn of rebellion: %d/%d", g.rebellionTurns, rebellionProlongedAfter());
        // The test is strict: with a limit of 20, turn 20/20 shows no warning and turn 21/20 does.
        // The counter may therefore read higher than the limit.
        if (g.rebellionTurns > rebellionProlongedAfter()) {
            richTextAppend(rt, "\n");
            richTextAppendColored(rt, COLID_RED, T("Prolonged rebellion! Stability penalty applied each turn."));
        }
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Spec Ops rebel suppression efficiency: "));
    richTextAppendPercent(rt, rebellionSuppressionPercent());
    termLine(rt, " Modified by Ministry of Internal Affairs ", g.rebelSuppressMinistryPercent, ICON_SPEC_OPS, true,
             false);
    termLine(rt, " Modified by Laws ", g.specOpsFromLaws, ICON_SPEC_OPS, true, false);
    termLine(rt, " Modified by Technologies ", g.specOpsFromOther, ICON_SPEC_OPS, true, false);
    // Unlike the three rows above, which read fields of the game record, this percentage is asked
    // from the rebellion model when the tooltip is built.
    termLine(rt, " Modified by Fleets' loyalty ", rebellionFleetsSuppressionPercent(), ICON_SPEC_OPS, true, false);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, T("Last turn: "));
    termLine(rt, " From Spec Ops rebel suppression ", truncateToInt32(g.turnCounters.rebelSuppressionThisTurn),
             ICON_REBELS, false, false);
    // Stability and the court use the same fields as the preparation tooltip, so a change in what
    // those fields hold shows up in both.
    termLine(rt, " From Stability ", g.rebelPrepStability, ICON_REBELS, false, true);
    termLine(rt, " From the Imperial Court ", g.rebelPrepCourt, ICON_REBELS, false, false);
    termLine(rt, " From Ministries control ", g.rebelMinistriesControl, ICON_REBELS, false, false);
    termLine(rt, " From Events ", truncateToInt32(g.turnCounters.rebelEventsThisTurn), ICON_REBELS, false, false);
    const int32_t held = rebellionPlanetsHeld();
    richTextPrintf(rt, "\n\nPlanets under rebel control: %d", held);
    // Relies on planetCount still including the planets the rebels hold: with 30 planets and 4
    // held, this prints 26.
    richTextPrintf(rt, "\nPlanets loyal to the Royal House: %d", owners[OWNER_EMPIRE].planetCount - held);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, g.rebelPower <= 0
                               ? T("Rebellion collapsed. Rebels awaiting trial during the nearest audience.")
                               : T("To crush the rebellion we need to reduce rebels power to 0. If it takes too long "
                                   "to crush the rebellion Stability of the Empire will suffer and eventually the "
                                   "Empire will fall."));
}

}  // namespace

/** See empire_screens.h. */
void rebellionDrawPanel()
{
    const CEmpireTip mark = empireTipBegin();
    // The icon takes the current font size, so it keeps the height of the figure printed after it.
    tDrawImageFile(IMAGE_REBELS, tGetFontSize());
    if (game.rebellionActive) {
        tPrintString(formatThousands(game.rebelPower));
        empireTipEnd(mark, rebellionTip);
    } else {
        tPrintf("%.0f%%", static_cast<double>(rebellionReadinessPercent()));
        empireTipEnd(mark, preparationTip);
    }
}
