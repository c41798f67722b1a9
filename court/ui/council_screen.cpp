// council_screen.cpp: the Great Council tab of the Noble Houses window: between councils
// the bills in effect, the request for a gathering and each house's column with its
// favors; with an agenda open every bill's vote of the moment and the speech. The votes
// shown are read through councilBillTally and councilVoteNow, which change nothing: the
// outcome never depends on whether this tab was opened (see politics_screens.h).
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_texts.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/politics_screens.h"
#include "engine/core/color_ids.h"
#include "engine/core/dice.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/icon_table.h"
#include "gui/progress.h"
#include "gui/window.h"

#include <algorithm>
#include <cstdio>

namespace {

// Draws the council tab afresh each frame and acts on its clicks in the same pass. councilTab runs
// councilScreen and then the developer buttons; councilScreen picks one of two layouts from
// game.councilAgendaOpen and hands the parts to the row, column and button helpers. The helpers
// read game, houses and the bill functions directly, so a changed value shows the next time it is
// drawn. Agenda rows, the request button and the speech buttons take their place from the text
// cursor, which the caller must set first. Drawing the tab also has one effect on the game: it
// clears councilScreenPending.
constexpr const char* COUNCIL_PICTURE = "data/images/big/grandcouncil.png";
constexpr const char* VOTE_FOR_IMAGE = "data/images/interface/vote-for.png";
constexpr const char* VOTE_AGAINST_IMAGE = "data/images/interface/vote-against.png";
/** GUI ids of the tab. */
constexpr int32_t ID_REQUEST = 2;
constexpr int32_t ID_FAVORS = 10;  ///< 11..17 by house
/** Sizes of the agenda rows and the house columns. */
constexpr int32_t ROW_W = 500;
// Height of the framed field alone. The vote bar hangs below it, from ROW_H + 2 and 8 pixels high,
// so a whole row takes 37 + 2 + 8 = 47 pixels.
constexpr int32_t ROW_H = 37;
constexpr int32_t ROW_STEP = 58;
// The least distance between rows: one pixel more than the 47 a row with its vote bar covers. A
// smaller value would let a row's bar run into the next row's frame.
constexpr int32_t ROW_STEP_MIN = 48;
// The seven columns are placed at (house - 4) * 120 from the middle, so they reach from -360 to
// +360 and need about 800 pixels with the 80-pixel buttons.
constexpr int32_t COLUMN_STEP = 120;
/** What "Add RoyalPts" adds to the focus points, and "Boost Bonus Vote Chance" to both
 *  vote bonuses of every house. */
constexpr float DEV_ROYAL_POINTS = 100.0f;
constexpr int32_t DEV_VOTE_BONUS = 100;

/** The bill groups: heading, tooltip, and the types they hold. */
struct CBillGroup {
    const char* heading;
    const char* tooltip;
    // Two slots in each group. A group with a single type repeats it, so inGroup can compare both
    // slots without a count or an empty marker.
    int32_t types[2];
};
// The order here is the order of the groups on the screen. A bill type missing from this table
// would have its bills drawn under no heading, though they still count in the row total of
// councilScreen.
const CBillGroup GROUPS[3] = {
    {"Desirable bills",
     "Those bills are desirable (you want these to be passed).\nRequire majority of votes to be passed.",
     {BILLTYPE_DESIRABLE, BILLTYPE_ROUTINE}},
    {"Undesirable bills",
     "Those bills are undesirable (it's not in your interest to have these passed).\nRequire majority of votes to be "
     "passed.",
     {BILLTYPE_UNDESIRABLE, BILLTYPE_UNDESIRABLE}},
    {"Special bills", "Require majority of votes to be passed.", {BILLTYPE_AMENDMENT, BILLTYPE_AMENDMENT}},
};

/** Whether a bill belongs to a group. */
bool inGroup(const CBillGroup& g, int32_t bill)
{
    const int32_t t = councilBillGetType(bill);
    // An id without a definition belongs to no group, whatever its type reads as, so callers can
    // walk the whole id range from COUNCIL_BILL_FIRST to COUNCIL_BILL_LAST.
    return councilBillDefined(bill) && (t == g.types[0] || t == g.types[1]);
}

/** A centred heading with its tooltip at y, white with a shadow; the style around it is kept. */
void heading(int32_t mid, int32_t y, const char* text, const char* tooltip)
{
    const CTextStyleScope keepStyle;
    fontSizeText();
    tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
    tSetEffect(TEXT_EFFECT_SHADOW);
    // The width is measured after the font is set, because the centring and the tooltip area both
    // depend on the size in use.
    const int32_t x = mid - tGetStringLen(text) / 2;
    tSetPosition(x, y);
    tPrint(text);
    tooltipArea(x, y, tGetStringLen(text), tGetLineHeight(), tooltip);
}

/** " (relations) " of a house in its colour. */
void relations(CRichText& rt, int32_t house)
{
    richTextAppend(rt, " (");
    richTextAppendColored(rt, houseGetRelationsColor(house), houseGetRelationsName(house));
    richTextAppend(rt, ") ");
}

/** The tooltip of a bill in effect. */
void passedBillTooltip(CRichText& rt, int32_t bill)
{
    richTextAppendIcon(rt, ICON_TICK);
    richTextAppend(rt, councilBillGetName(bill));
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, "bill in effect, approved during the previous Great Council gathering");
    richTextAppend(rt, ")\n\n");
    richTextAppendRich(rt, councilBillGetEffectText(bill));
}

/** The tooltip of an agenda row's name. */
void agendaTooltip(CRichText& rt, int32_t bill, int32_t forVotes, int32_t againstVotes, int32_t percent, bool winning)
{
    richTextAppend(rt, councilBillGetName(bill));
    richTextAppend(rt, "\n\n");
    richTextAppendRich(rt, councilBillGetEffectText(bill));
    richTextAppend(rt, "\n\n");
    if (councilBillGetType(bill) == BILLTYPE_ROUTINE) {
        richTextAppendColored(rt, COLID_LIGHTBLUE, "Uncontroversial");
        richTextAppend(rt, " (noble houses tend to vote FOR this bill).\n\n");
    }
    richTextAppendIcon(rt, ICON_VOTE_FOR);
    richTextAppendInt(rt, forVotes);
    richTextAppend(rt, " votes FOR.\n");
    richTextAppendIcon(rt, ICON_VOTE_AGAINST);
    richTextAppendInt(rt, againstVotes);
    richTextAppend(rt, " votes AGAINST.\nPercentage of votes ");
    richTextAppendPercent(rt, percent);
    richTextAppend(rt, " (requires above 50% to be passed).\n");
    // The verdict comes from the caller's comparison of the votes, not from the percentage shown
    // above it, which is rounded down and can read 50% for a bill that passes.
    if (winning) richTextAppendColored(rt, COLID_GREEN, "This bill is going to be passed.");
    else richTextAppendColored(rt, COLID_RED, "This bill is going to be declined.");
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, councilBillGetDescription(bill));
}

/** The tooltip of a house's crest on an agenda row. */
void houseVoteTooltip(CRichText& rt, int32_t house, int32_t bill, bool voteFor)
{
    richTextAppendIcon(rt, voteFor ? ICON_VOTE_FOR : ICON_VOTE_AGAINST);
    richTextAppend(rt, "House ");
    richTextAppendHouseCrestName(rt, house);
    relations(rt, house);
    // The side is passed in by the row that drew the crest, so the tooltip agrees with the side on
    // which the crest stands. The chance below is asked for separately.
    richTextPrintf(rt, "votes %s (%d votes).\n\n", voteFor ? "FOR" : "AGAINST", houseVoteWeight(house));
    const int32_t chance = councilVoteChanceNow(house, bill);
    richTextAppend(rt, "Chance to vote");
    richTextAppendIcon(rt, ICON_VOTE_FOR);
    richTextAppend(rt, ": ");
    richTextAppendPercent(rt, chance);
    richTextAppend(rt, "\nChance to vote");
    richTextAppendIcon(rt, ICON_VOTE_AGAINST);
    richTextAppend(rt, ": ");
    // A house votes either for or against, so the second chance is what the first leaves of 100: a
    // chance of 65 shows as 65% and 35%.
    richTextAppendPercent(rt, 100 - chance);
    if (houses[house].attributes[HOUSEATTR_PERSUADED])
        richTextAppend(rt,
                       "\nPersuaded - this house votes the same way the royal house votes (during one council only).");
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Houses vote depending on relations. Different bill type requires different threshold of "
                           "relations. Overall, content noble houses vote for the imperial agenda.");
}

/** A vote total in size 24 at (x, y) (ending there for the votes FOR) with its tooltip;
 *  returns its width. The style around it is kept. */
int32_t voteTotal(int32_t x, int32_t y, int32_t total, bool voteFor)
{
    const CTextStyleScope keepStyle;
    tSetFontSize(24);
    tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
    tSetEffect(TEXT_EFFECT_SHADOW);
    // Enough for any 32-bit number: at most 11 characters with the sign, and the closing zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", total);
    const int32_t w = tGetStringLen(buf);
    // For the votes FOR, x is the right edge and the number grows to the left, away from the row:
    // with x = 300 and a width of 40 it covers 260 to 300. For the votes AGAINST, x is the left
    // edge.
    tSetPosition(voteFor ? x - w : x, y);
    tPrint(buf);
    courtTooltipLazy(voteFor ? x - w : x, y, w, 28, [voteFor](CRichText& rt) {
        richTextAppend(rt, voteFor ? "Total votes for." : "Total votes against.");
        richTextAppendIcon(rt, voteFor ? ICON_VOTE_FOR : ICON_VOTE_AGAINST);
    });
    // The caller needs the width to start the crests beyond the number, however many digits it
    // has.
    return w;
}

/** The tooltip of a house's voting weight. */
void weightTooltip(CRichText& rt, int32_t house)
{
    // In 64 bits: the weights are the houses' unclamped Authority.
    int64_t total = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) total += houseVoteWeight(h);
    const int32_t weight = houseVoteWeight(house);
    richTextAppendHouseCrestName(rt, house);
    richTextAppend(rt, " has ");
    richTextAppendInt(rt, weight);
    richTextAppend(rt, " votes in the Great Council.\nWhich means the house controls ");
    // The check keeps an empty council from dividing by zero and shows 0% instead. Otherwise a
    // house with 30 of 120 votes shows 25%.
    richTextAppendPercentFloat(rt, total > 0 ? 100.0f * static_cast<float>(weight) / static_cast<float>(total) : 0.0f);
    richTextPrintf(rt, " of total votes.\n\nThe house's relations with the %s are ", rulerGetTitle());
    richTextAppendColored(rt, houseGetRelationsColor(house), houseGetRelationsName(house));
    richTextAppend(rt, ".");
    if (house == HOUSE_ROYAL && game.EMPIREPERK[EMPIREPERK_VOTES_COUNTING]) {
        richTextAppend(rt, "\n\n");
        richTextAppendColored(rt, COLID_LIGHTBLUE, "Votes counting procedure");
        richTextAppend(rt, " doubled votes for the Royal House");
    }
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Noble Houses votes in the Great Council are based on Authority. Relations significantly "
                           "affects how the house votes.");
}

/** The tooltip of the favors button. */
void favorsTooltip(CRichText& rt, int32_t house)
{
    // The royal house has no favors to call on, so its tooltip ends here, before the effects and
    // the favor count.
    if (house == HOUSE_ROYAL) {
        richTextAppendColored(rt, COLID_RED,
                              "The royal house is under your direct control and always votes accordingly.");
        return;
    }
    richTextAppend(rt, "Call on favors with this noble house to increase chance they will vote as the royal house "
                       "desires.\n\nEffects:\n ");
    richTextAppendPercentSigned(rt, COUNCIL_FAVOR_BILL_BONUS);
    richTextAppendIcon(rt, ICON_VOTE_CHANCE_REGULAR);
    richTextAppendHouseCrestName(rt, house);
    richTextAppend(rt, "\n ");
    richTextAppendPercentSigned(rt, COUNCIL_FAVOR_AMENDMENT_BONUS);
    richTextAppendIcon(rt, ICON_VOTE_CHANCE_AMENDMENT);
    richTextAppendHouseCrestName(rt, house);
    // Just two refusals are explained in words. For another one the button is still disabled by
    // councilDrawHouseVotes, but the tooltip gives no reason.
    const int32_t refusal = councilFavorRefusal(house);
    if (refusal == COUNCILREFUSAL_FOCUS_POINTS) richTextAppend(rt, "\n\nInsufficient Emperor's focus points.");
    if (refusal == COUNCILREFUSAL_NO_FAVORS) {
        richTextAppend(rt, "\n\n");
        richTextAppendColored(rt, COLID_RED, "You have insufficient favors with this noble house.");
    }
    richTextAppend(rt, "\n\nCurrent favor with house ");
    richTextAppendHouseCrestName(rt, house);
    richTextAppend(rt, " ");
    richTextAppendInt(rt, houses[house].attributes[HOUSEATTR_FAVORS]);
    richTextAppendIcon(rt, ICON_FAVORS);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       "Nobles are bound by the old honor code and a few dare to ignore it. Those who are indebted "
                       "are to repay their debts and return the favors. Which is often used as a political currency.");
}

/** A vote bonus centred on x with its icon and tooltip. */
void bonusLine(int32_t x, int32_t y, int32_t house, bool amendment)
{
    const int32_t value = amendment ? houses[house].amendmentVoteBonus : houses[house].billVoteBonus;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%+d%%", value);
    // The 16 pixels stand for the icon drawn after the number, so that the pair is centred on x as
    // a whole and the tooltip covers both.
    const int32_t w = tGetStringLen(buf) + 16;
    tSetPosition(x - w / 2, y);
    tPrint(buf);
    iDrawIcon(amendment ? ICON_VOTE_CHANCE_AMENDMENT : ICON_VOTE_CHANCE_REGULAR);
    courtTooltipLazy(x - w / 2, y, w, tGetLineHeight(), [house, amendment, value](CRichText& rt) {
        richTextAppend(rt, amendment
                               ? "Bonus to chance to vote on amendments favorably."
                               : "Bonus to chance to vote on regular bill favorably (increases the chance to vote "
                                 "FOR desirable bills and to vote AGAINST undesirable bills).");
        richTextAppend(rt, "\n\nBonus: ");
        richTextAppendPercentSigned(rt, value);
        richTextAppendIcon(rt, amendment ? ICON_VOTE_CHANCE_AMENDMENT : ICON_VOTE_CHANCE_REGULAR);
        richTextAppendHouseCrestName(rt, house);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, amendment
                                   ? "Resets only if the Great Council voted on the amendment, otherwise the bonus "
                                     "carry on till the next amendment is passed."
                                   : "Resets to zero after nearest Great Council Gathering, regardless of the "
                                     "outcome.");
    });
}

/** The developer's core worlds: the Empire's planets within a number of jumps of its
 *  homeworld become core worlds. */
void devMakeCoreWorlds(int32_t owner, int32_t jumps)
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        // Planets that are core worlds already are left alone, and nothing here takes the status
        // away, so pressing the button for 3 jumps after the one for 2 merely adds planets.
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != owner || p.coreWorld) continue;
        const int32_t d = planetOwners[i][owner].HWDistance;
        // A negative distance does not count as near. With jumps = 2 the distances 0, 1 and 2
        // qualify, while 3 and -1 do not.
        if (d >= 0 && d <= jumps) p.coreWorld = 1;
    }
}

/** The developer buttons of the council tab. */
void councilDevPanel()
{
    if (!devMiniCheatPanel(false)) return;
    if (guiButtonId9Auto("Core all (2 jumps)")) devMakeCoreWorlds(OWNER_EMPIRE, 2);
    if (guiButtonId9Auto("Core all (3 jumps)")) devMakeCoreWorlds(OWNER_EMPIRE, 3);
    if (guiButtonId9AutoRich("Call Council", [] {
            CRichText rt;
            richTextSet(rt, "Might not work?");
            return rt;
        }())) {
        // The panel runs after councilScreen has cleared this flag, so the flag stays set until
        // the tab is drawn again. The open agenda likewise changes the layout from the next frame
        // on.
        game.councilScreenPending = 1;
        game.councilAgendaOpen = 1;
    }
    // Steps forward to the nearest council day and stops there. On a number that is a council day
    // already the loop does nothing, so repeated clicks do not skip to a later council.
    if (guiButtonId9Auto("Move Audience Number to Council"))
        while (!audienceIsCouncilDay(game.audienceNumber)) game.audienceNumber++;
    if (guiButtonId9Auto("Add RoyalPts"))
        game.focusPoints = floatAddSat(game.focusPoints, DEV_ROYAL_POINTS, STATEFLOAT_STOCK_LIMIT);
    if (guiButtonId9Auto("Add favors"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            houses[h].attributes[HOUSEATTR_FAVORS] = addSat(houses[h].attributes[HOUSEATTR_FAVORS], randomRange(1, 5));
    guiNextLine();
    if (guiButtonId9Auto("Boost Bonus Vote Chance"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            // The sum is bounded by COUNCIL_VOTE_BONUS_MAX, so repeated clicks cannot drive the
            // bonus past the limit.
            houses[h].billVoteBonus = addSatWithin(houses[h].billVoteBonus, DEV_VOTE_BONUS, COUNCIL_VOTE_BONUS_MAX);
            houses[h].amendmentVoteBonus =
                addSatWithin(houses[h].amendmentVoteBonus, DEV_VOTE_BONUS, COUNCIL_VOTE_BONUS_MAX);
        }
    if (guiButtonId9Auto("Randomized votes bonus"))
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            // Unlike the boost above, this replaces both bonuses, so what favors or earlier clicks
            // had added is lost.
            houses[h].billVoteBonus = randomRange(0, 100);
            houses[h].amendmentVoteBonus = randomRange(0, 100);
        }
    // The flag is set on the whole id range, defined or not. Ids without a definition still get no
    // row, because inGroup turns them down.
    if (guiButtonId9Auto("All bills on agenda"))
        for (int32_t b = COUNCIL_BILL_FIRST; b <= COUNCIL_BILL_LAST; ++b) councilBills[b].onAgenda = 1;
    // A reference to the stored mode: a click flips it at once, and the block below follows the
    // new value in the same frame. The label was chosen before the click and changes a frame
    // later.
    bool& test = politicsScreens.councilTestMode;
    if (guiButtonId9Auto(test ? "Activate 'Test Council Mode' OFF" : "Activate 'Test Council Mode' ON")) test = !test;
    if (test) {
        guiNextLine();
        tSetColorById(COLID_RED);
        tPrint("Test Council - ACTIVE\n");
        tSetColorById(COLID_WHITE);
        while (!audienceIsCouncilDay(game.audienceNumber)) game.audienceNumber++;
        // While the mode is on, this runs each time the panel is drawn, and it only ever brings
        // the audience nearer. On turn 40 a date of 47 becomes 41, while 40 or 41 stays as it is.
        if (game.nextAudienceTurn > game.turn + 1) game.nextAudienceTurn = game.turn + 1;
    }
}

}  // namespace

// [SECTION] The tab

/** The council tab. */
void councilTab()
{
    // The screen comes first, because it clears councilScreenPending at its end; run the other way
    // round, it would wipe the flag "Call Council" has just set.
    councilScreen();
    councilDevPanel();
}

/** The council window. */
void councilScreen()
{
    // A copy, so that the layout below keeps to the rectangle as it was on entry, even if a
    // drawing call changes iWindowContent.
    const IWindowRect c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    tEndMeasure();
    gSetColor(255, 255, 255);
    gBlitFileScaled(COUNCIL_PICTURE, c.x + 3, c.y + 3, c.w - 10, c.h - 10);
    const int32_t mid = c.x + c.w / 2;
    // Read once for the whole frame. If the request button below opens an agenda, this frame is
    // still finished in the layout between councils, and the rows appear in the next one.
    const bool agenda = game.councilAgendaOpen != 0;
    int32_t y = c.y + 14;
    if (!agenda) {
        int32_t focus = 0, admin = 0;
        councilRequestCost(focus, admin);
        CRichText tip;
        richTextSet(tip,
                    "The Great Council of The Great Houses will gather immediately upon the imperial request to vote "
                    "on various bills.");
        const int32_t refusal = councilRequestRefusal();
        tSetPosition(mid - 200, y);
        // A lack of points counts as enabled here, because councilCostButton tests the points
        // itself and then explains the shortage in the tooltip. Any other refusal disables the
        // button in the inactive colour and keeps the general tooltip.
        if (councilCostButton("Request the Great Council gathering now", tip, focus, admin, 26,
                              refusal == COUNCILREFUSAL_NONE || refusal == COUNCILREFUSAL_FOCUS_POINTS ||
                                  refusal == COUNCILREFUSAL_ADMIN_POINTS))
            councilRequestGathering();
        y += 44;
    }
    // The three groups: the agenda's rows (closer together when many are on it, so that the
    // speech fits under them), or the bills in effect.
    int32_t rows = 0;
    // The count stays 0 between councils, since the condition covers agenda and bill together.
    for (int32_t b = COUNCIL_BILL_FIRST; b <= COUNCIL_BILL_LAST; ++b) rows += agenda && councilBillOnAgenda(b) ? 1 : 0;
    // What is left for the rows after the top margin (14), three headings with their gaps (36
    // each), three speech buttons (34 each) and 12 to spare: the height less 236.
    const int32_t room = c.h - 14 - 3 * 36 - 3 * 34 - 12;
    // With a height of 700 the room is 464: 8 rows get the full 58 pixels, 9 rows get 51, and 10
    // rows would get 46 but are held at 48. The test for rows avoids a division by zero.
    const int32_t rowStep = rows > 0 ? std::clamp(room / rows, ROW_STEP_MIN, ROW_STEP) : ROW_STEP;
    for (const CBillGroup& g : GROUPS) {
        heading(mid, y, g.heading, g.tooltip);
        y += 24;
        fontSizeSmall();
        for (int32_t b = COUNCIL_BILL_FIRST; b <= COUNCIL_BILL_LAST; ++b) {
            if (!inGroup(g, b)) continue;
            if (agenda && councilBillOnAgenda(b)) {
                // councilDrawVotes takes the cursor's x as the middle of the row and its y as the
                // top, so the cursor must be set right before the call.
                tSetPosition(mid, y);
                councilDrawVotes(b);
                y += rowStep;
            } else if (!agenda && councilBillInEffect(b)) {
                const char* name = councilBillGetName(b);
                // The measured name does not include the tick, so the start is moved 10 pixels
                // further left to keep icon and name together about centred.
                const int32_t x = mid - tGetStringLen(name) / 2 - 10;
                tSetPosition(x, y);
                tSetColorById(COLID_WHITE);
                iDrawIcon(ICON_TICK);
                tPrint(name);
                // The width is taken from where the cursor stands after printing, so the tooltip
                // covers the tick as well as the name.
                courtTooltipLazy(x, y, tGetX() - x, tGetLineHeight(), [b](CRichText& rt) { passedBillTooltip(rt, b); });
                y += tGetLineHeight() + 2;
            }
        }
        y += 8;
    }
    if (agenda) {
        // The speech: three options, the chosen one drawn normally.
        static CRichText tips[3];
        // The buffers are static and keep last frame's text, and councilSpeechTooltip only
        // appends. Without the clearing, the tooltips would grow with each frame.
        richTextClear(tips[0]);
        richTextSet(tips[0], "No speech");
        richTextClear(tips[1]);
        councilSpeechTooltip(tips[1], "Make a speech", councilSpeechCost(COUNCILSPEECH_SPEECH));
        richTextClear(tips[2]);
        councilSpeechTooltip(tips[2], "Make a super motivational speech", councilSpeechCost(COUNCILSPEECH_SUPERIOR));
        const char* labels[3] = {"No Speech", "Speech", "Superior Speech"};
        // The buttons normally sit at the bottom of the window. When the rows are held at their
        // least distance and need more than their room, the buttons move down below the last group
        // instead of covering it.
        const int32_t sy = std::max(y + 2, c.bottom - 3 * 34 - 8);
        // The option number also picks the label, the tooltip and the button's place, so the
        // speech constants must stay 0, 1 and 2 in this order.
        for (int32_t o = COUNCILSPEECH_NONE; o <= COUNCILSPEECH_SUPERIOR; ++o) {
            tSetPosition(mid - 150, sy + o * 34);
            if (councilSpeechButton(o, game.councilSpeech, labels[o], tips[o])) councilSetSpeech(o);
        }
    } else {
        councilDrawHouseVotes();
    }
    // Seen: the End Turn button no longer leads here.
    game.councilScreenPending = 0;
}

/** One agenda row with its votes, centred on the cursor's x. */
void councilDrawVotes(int32_t bill)
{
    if (!councilBillDefined(bill) || !councilBillOnAgenda(bill)) return;
    const int32_t mid = tGetX(), y = tGetY();
    int32_t forVotes = 0, againstVotes = 0;
    councilBillTally(bill, forVotes, againstVotes);
    // Added in 64 bits: two totals of 1.5 billion each would make 3 billion, beyond what 32 bits
    // hold.
    const int64_t all = static_cast<int64_t>(forVotes) + againstVotes;
    // Rounded down, and 0 when nobody has any votes. 501 votes against 499 give 50100 / 1000 = 50.
    const int32_t percent = all > 0 ? clampToInt32(static_cast<int64_t>(forVotes) * 100 / all) : 0;
    // Compared on the votes themselves, so the 501 to 499 above still wins although it shows 50%.
    // A tie loses, and so does a bill without any votes.
    const bool winning = forVotes > againstVotes;
    const int32_t x = mid - ROW_W / 2;
    // The frame, the field (dimmed unless winning) and the name.
    gFill(x, y, ROW_W, ROW_H, 0, 0, 0, 255);
    const float bright = winning ? 1.0f : 0.8f;
    // 150 for a winning bill, 120 for a losing one.
    const int32_t grey = static_cast<int32_t>(150 * bright);
    // One pixel smaller on each side than the black fill before it, which leaves that fill visible
    // as the frame.
    gFill(x + 1, y + 1, ROW_W - 2, ROW_H - 2, grey, grey, grey, 255);
    fontSizeText();
    const char* name = councilBillGetName(bill);
    {
        // Black with a light shadow on the grey field; the style around it is kept.
        const CTextStyleScope keepStyle;
        tSetColorById(COLID_BLACK);
        tSetShadowColor(220, 220, 220);
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetPosition(mid - tGetStringLen(name) / 2, y + 6);
        tPrint(name);
    }
    courtTooltipLazy(x, y, ROW_W, ROW_H,
                     [=](CRichText& rt) { agendaTooltip(rt, bill, forVotes, againstVotes, percent, winning); });
    // The share of the votes.
    guiProgressBarBarRgb(110, 255, 81);
    // The unfilled track is red, so it reads as the share of votes AGAINST beside the green share
    // FOR.
    guiProgressBarTrackRgb(255, 29, 25);
    guiProgressBarBorderRgb(0, 0, 0);
    guiProgressBar(static_cast<float>(percent), mid - 242, y + ROW_H + 2, 484, 8);
    // The two marks and their totals, the losing side dimmed.
    gSetColorBrightness(winning ? 1.0f : 0.5f);
    gBlitFileScaled(VOTE_FOR_IMAGE, x - 40, y + 2, 32, 32);
    gSetColorBrightness(winning ? 0.5f : 1.0f);
    gBlitFileScaled(VOTE_AGAINST_IMAGE, x + ROW_W + 8, y + 2, 32, 32);
    // Back to plain white, so that the crests below are not drawn with the brightness of the
    // marks.
    gSetColor(255, 255, 255);
    const int32_t forW = voteTotal(x - 46, y + 2, forVotes, true);
    const int32_t againstW = voteTotal(x + ROW_W + 46, y + 2, againstVotes, false);
    // Each house's crest on its side.
    int32_t left = x - 46 - forW - 8, right = x + ROW_W + 46 + againstW + 8;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        if (!houseIsActive(h)) continue;
        const bool voteFor = councilVoteNow(h, bill) == COUNCIL_VOTE_FOR;
        // A reference to the counter of the chosen side, so that the step at the end of the loop
        // moves this side alone.
        int32_t& at = voteFor ? left : right;
        // On the left the counter is the crest's right edge. From 316 the first crest covers 292
        // to 316 and the next 265 to 289, so steps of 27 leave gaps of 3.
        const int32_t cx = voteFor ? at - 24 : at;
        houseDrawCrestPlain(h, cx, y + 6, 24);
        courtTooltipLazy(cx, y + 6, 24, 24,
                         [h, bill, voteFor](CRichText& rt) { houseVoteTooltip(rt, h, bill, voteFor); });
        at += voteFor ? -27 : 27;
    }
    // White and the small font are what councilScreen's loop and the speech buttons go on with
    // after the row.
    tSetColorById(COLID_WHITE);
    fontSizeSmall();
}

/** The house columns between councils. */
void councilDrawHouseVotes()
{
    const IWindowRect& c = iWindowContent;
    const int32_t mid = c.x + c.w / 2;
    // The column is laid out downward from here: crest to 64, weight at 68, button from 92 to 124,
    // and the two bonus lines from 130.
    const int32_t y = c.bottom - 190;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // House 4 stands in the middle: house 1 is at -360 and house 7 at +360.
        const int32_t cx = mid + (h - 4) * COLUMN_STEP;
        houseDrawCrestPlain(h, cx - 32, y, 64);
        courtTooltipLazy(cx - 32, y, 64, 64, [h](CRichText& rt) { houseSummaryTooltip(h, rt); });
        // The voting weight in the relations colour.
        fontSizeText();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d", houseVoteWeight(h));
        const int32_t w = tGetStringLen(buf);
        {
            // The scope ends before the button is drawn, so the relations colour and the shadow
            // stay with the number.
            const CTextStyleScope keepStyle;
            tSetColorByIdAndShadow(houseGetRelationsColor(h), 1.0f);
            tSetEffect(TEXT_EFFECT_SHADOW);
            tSetPosition(cx - w / 2, y + 68);
            tPrint(buf);
        }
        courtTooltipLazy(cx - w / 2, y + 68, w, tGetLineHeight(), [h](CRichText& rt) { weightTooltip(rt, h); });
        // The favors button.
        fontSizeSmall();
        tSetColorById(COLID_WHITE);
        CValueTextLine label;
        label.init();
        const bool royal = h == HOUSE_ROYAL;
        if (royal) label.setText(" - ");
        else label.setTextValues("", 0, 0, councilFavorCost(h), 0);
        // This applies to the next control drawn, so no other control may come between it and the
        // favors button.
        if (councilFavorRefusal(h) != COUNCILREFUSAL_NONE) guiDisableNext();
        const bool clicked = guiButtonValueLine(ID_FAVORS + h, cx - 40, y + 92, 80, 32, label);
        // The tooltip is built just for the button under the mouse, which saves putting the text
        // together for each house in each frame.
        if (courtMouseIn(cx - 40, y + 92, 80, 32)) {
            CRichText tip;
            favorsTooltip(tip, h);
            setTooltip(ID_FAVORS + h, tip);
        }
        // Done before the bonus lines are drawn, so a bonus raised by this click already shows in
        // this frame, whereas the price and tooltip above still show the state before it.
        if (clicked) councilCallOnFavors(h);
        bonusLine(cx, y + 130, h, false);
        bonusLine(cx, y + 130 + tGetLineHeight(), h, true);
    }
    tSetColorById(COLID_WHITE);
}

/** A button with a cost line. */
bool councilCostButton(const char* label, const CRichText& tooltip, int32_t focusCost, int32_t adminCost,
                       int32_t height, bool enabled)
{
    CValueTextLine line;
    line.init();
    line.setTextValues(label, 0, 0, focusCost, adminCost);
    CRichText tip;
    // A copy, because a shortage of points replaces the text and the caller's tooltip must stay
    // unchanged.
    richTextCopy(tip, tooltip);
    bool disabled = !enabled;
    // A cost of 0 is never a shortage. The points can be a fraction: 19.5 do not pay for 20,
    // exactly 20 do. Focus points are tested first, so when both kinds are short the tooltip names
    // these.
    if (focusCost != 0 && static_cast<float>(focusCost) > game.focusPoints) {
        disabled = true;
        richTextSet(tip, "Insufficient Emperor's focus points.");
    } else if (adminCost != 0 && adminCost > game.adminPoints) {
        disabled = true;
        richTextSet(tip, "Insufficient Administrative points.");
    }
    // The inactive colour marks a button the caller has ruled out. One that is merely too
    // expensive keeps its normal colour but is disabled as well.
    if (!enabled) guiSetInactiveColor();
    if (disabled) guiDisableNext();
    const int32_t w = std::max(400, guiLabelWidth(line) + 24);
    // The id is fixed, so one frame can hold just one button of this kind; a second would share
    // its id and its tooltip.
    const bool clicked = guiButtonValueLine(ID_REQUEST, tGetX(), tGetY(), w, height, line);
    // The colour set above would otherwise carry over to the buttons drawn later.
    guiButtonColorReset();
    setTooltip(ID_REQUEST, tip);
    return clicked && !disabled;
}

/** One speech option button. */
bool councilSpeechButton(int32_t option, int32_t current, const char* label, const CRichText& tooltip)
{
    // The colour alone marks the options not chosen. They are not disabled, since clicking one of
    // them is how the choice is changed.
    if (option != current) guiSetInactiveColor();
    const bool clicked = guiButton(COUNCILID_SPEECH + option, tGetX(), tGetY(), 300, 32, label);
    guiButtonColorReset();
    setTooltip(COUNCILID_SPEECH + option, tooltip);
    return clicked;
}

/** The tooltip of a speech option. */
void councilSpeechTooltip(CRichText& rt, const char* text, int32_t cost)
{
    richTextAppend(rt, text);
    richTextAppend(rt, "\n\nCost: ");
    richTextAppendInt(rt, cost);
    richTextAppendIcon(rt, ICON_FOCUS_POINTS);
    richTextAppend(rt,
                   " (it will be deducted next turn)\n\nIncreases chance that house will vote favorably (the effect "
                   "is updated immediately). Hostile houses are not affected by speech.\n\n");
    richTextAppendNote(rt, "You can change this option anytime, the effect will be applied after you click end turn.");
}
