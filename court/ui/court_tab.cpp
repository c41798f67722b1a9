// court_tab.cpp: the Court tab of the Empire window: the 24 seats of the Imperial Court
// as cards, the summary line of what the court gives the empire, the courtier window
// with its pages and the tester buttons (see politics_screens.h).
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "court/ui/portrait.h"
#include "engine/core/color_ids.h"
#include "engine/core/dice.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/window.h"
#include "military/model/military_services.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

/** Where each row of seats begins (from the content's left) and its seats. */
struct CSeatRow {
    // first and last are both inclusive seat numbers. x is measured from the content's left edge,
    // and dy from the line courtTab reaches after its opening line break.
    int32_t first, last, x, dy;
};
// The rows hold 7, 8 and 9 seats, 24 together. Each row starts 64 further left than the one above,
// about half a CARD_STEP, which keeps the rows centred on each other. The breaks after seats 7 and
// 15 are the same ones greetingRank uses, so change both together.
constexpr CSeatRow SEAT_ROWS[3] = {{1, 7, 168, 25}, {8, 15, 104, 205}, {16, 24, 40, 385}};
// Distance between the left edges of neighbouring cards. Seat 10, the third of the second row,
// lands at 104 + 2 * 130 = 364 from the content's left.
constexpr int32_t CARD_STEP = 130;

/** The rank of a seat as the greeting counts it (seat 0 with the first rank). */
int32_t greetingRank(int32_t seat) { return seat <= 7 ? 1 : (seat <= 15 ? 2 : 3); }

/** "Overall <name> of the Imperial Court <value> (higher rank ...)" and a line break. */
void overallLine(CRichText& rt, const char* name, int32_t colour, int32_t value)
{
    // The text is built in pieces so that only the number takes the colour; the reset comes before
    // the closing words for that reason.
    richTextPrintf(rt, "Overall %s of the Imperial Court ", name);
    richTextSetColorId(rt, colour);
    richTextPrintf(rt, "%d", value);
    richTextColorReset(rt);
    richTextAppend(rt, " (higher rank courtiers contribute more). \n");
}

/** The "(based on <Name>)" head of a summary tooltip. */
void basedOn(CRichText& rt, const char* head, const char* name, int32_t colour)
{
    richTextAppend(rt, head);
    richTextAppend(rt, " (based on ");
    richTextAppendColored(rt, colour, name);
    richTextAppend(rt, ")\n\n");
}

/** " (relations) " of a house in its colour. */
void relationsInParentheses(CRichText& rt, int32_t house)
{
    richTextAppend(rt, " (");
    richTextAppendColored(rt, houseGetRelationsColor(house), houseGetRelationsName(house));
    richTextAppend(rt, ") ");
}

/** The stability tooltip: each house's share and the levels that give a bonus or penalty. */
void stabilityTooltip(CRichText& rt)
{
    richTextAppend(rt, "Bonus to Stability from court influence of Noble Houses\n\n");
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // A house that contributes nothing gets no line, so the list can be empty while the level
        // lists below still appear.
        const int32_t c = courtHouseStabilityContribution(h);
        if (c == 0) continue;
        richTextAppend(rt, " ");
        // The sign mode is put back to none straight after the number, so it covers this one value
        // and not the numbers later text may add.
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
        richTextAppendIntSigned(rt, c);
        richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
        richTextAppendIcon(rt, ICON_STABILITY);
        richTextAppend(rt, " from court influence of House ");
        richTextAppendHouseCrestName(rt, h);
        relationsInParentheses(rt, h);
        richTextNewLine(rt);
    }
    // Writes three relation levels, each in its own colour, as "a, b, c." after the head. Names
    // and colours are looked up by level, so only the level numbers are fixed here.
    const auto levels = [&rt](const char* head, const int32_t(&l)[3]) {
        richTextAppend(rt, head);
        for (int32_t k = 0; k < 3; ++k) {
            richTextAppendColored(rt, houseRelationLevelColor(l[k]), houseRelationLevelName(l[k]));
            richTextAppend(rt, k < 2 ? ", " : ".");
        }
    };
    richTextNewLine(rt);
    // Level 4 is in neither list. The lists are only wording: the amounts above come from
    // courtHouseStabilityContribution, so a change to its thresholds has to be repeated here.
    levels("Bonus if ", {7, 6, 5});
    richTextNewLine(rt);
    levels("Penalty if ", {3, 2, 1});
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt, "Noble Houses provide bonus or penalty to Stability depending on their relations. The power "
                           "of the effect depends on the rank and position of the house supporters.");
}

/** The tooltip of a house's court influence. */
void houseInfluenceTooltip(CRichText& rt, int32_t house)
{
    // Indexed directly by rank, so slots 1 to 3 are the ones printed and slot 0 is not shown.
    int32_t ranks[4] = {};
    // Index 0 names no person, so the count starts at 1. The whole list is scanned on each build,
    // which is affordable because courtTooltipLazy builds the text only under the mouse.
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        // The rank is used as an index without a check, so courtRankOfSeat must stay within 0 to 3
        // for a living courtier.
        if (p.alive && p.courtier && p.house == house) ranks[courtRankOfSeat(p.courtSeat)]++;
    }
    richTextAppend(rt, "House ");
    richTextAppendHouseCrestName(rt, house);
    relationsInParentheses(rt, house);
    richTextAppend(rt, "influence in the imperial court\n\nNoble house's court influence ");
    richTextAppendInt(rt, houses[house].courtInfluence);
    richTextNewLine(rt);
    const char* labels[3] = {" 1st rank courtiers ", " 2nd rank courtiers ", " 3rd rank courtiers "};
    for (int32_t r = 1; r <= 3; ++r) {
        // A rank without supporters is still listed, with a grey label and "x0", so the tooltip
        // keeps its three lines.
        if (ranks[r] == 0) richTextAppendColored(rt, COLID_GREY, labels[r - 1]);
        else richTextAppend(rt, labels[r - 1]);
        richTextSetColorId(rt, COLID_GREY);
        richTextPrintf(rt, "x%d", ranks[r]);
        richTextColorReset(rt);
        richTextNewLine(rt);
    }
    richTextAppend(rt, "\nEffect:\n House ");
    richTextAppend(rt, houseGetName(house));
    richTextAppendHouseCrest(rt, house);
    richTextAppend(rt, " Authority ");
    // Authority is half the influence with the fraction dropped: an influence of 7 gives 3.5 and
    // shows as 3.
    richTextAppendIntSigned(rt, truncateToInt32(houses[house].courtInfluence * 0.5));
    richTextNewLine(rt);
    // The same call feeds stabilityTooltip, so both tooltips show the same number for a house;
    // here too a zero is left out.
    const int32_t c = courtHouseStabilityContribution(house);
    if (c != 0) {
        richTextAppend(rt, " Stability ");
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
        richTextAppendIntSigned(rt, c);
        richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
        richTextAppendIcon(rt, ICON_STABILITY);
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppendNote(rt, "Depends on Court ranks held by supporters of the house. It's best if friendly houses have "
                           "high influence and hostile houses low influence. Note that some houses might desire court "
                           "influence, so making sure they have a high influence can boost their opinion.");
}

/** The dominant personality's icon and its tooltip. */
void dominantPersonality(int32_t x, int32_t y)
{
    const int32_t trait = game.courtDominantPersonality;
    // A value outside the trait range draws neither icon nor tooltip, and keeps the name lookup
    // below within the known traits.
    if (trait < TRAIT_COURAGEOUS || trait > TRAIT_STUBBORN) return;
    personnelExDrawTraitIcon(trait, true, x, y);
    // The trait is captured by value, while the weights are read from game when the text is built.
    // The 18 by 18 area matches the offset of 9 with which courtSummaryPanel centres the icon.
    courtTooltipLazy(x, y, 18, 18, [trait](CRichText& rt) {
        richTextAppend(rt, "Dominant personality in the imperial court\n\n");
        richTextAppendColored(rt, COLID_GREEN, traitGetName(trait));
        richTextAppend(rt, "\n\nAll Courtiers who have this personality get Competence ");
        richTextAppendIntSigned(rt, PERSONALITY_BONUS);
        richTextAppend(rt, "\n\nCurrent personality dominance in the imperial court (affected by rank)\n");
        for (int32_t t = TRAIT_COURAGEOUS; t <= TRAIT_STUBBORN; ++t) {
            richTextPrintf(rt, " %s ", traitGetName(t));
            richTextSetColorId(rt, COLID_YELLOW);
            // The weights array starts at 0 for the first trait, so the trait id is shifted down
            // by TRAIT_COURAGEOUS.
            richTextPrintf(rt, "%d", game.courtPersonalityWeights[t - TRAIT_COURAGEOUS]);
            richTextColorReset(rt);
            richTextNewLine(rt);
        }
        richTextNewLine(rt);
        richTextAppendNote(rt, "People who share the same personality work better together. It's not only a matter of "
                               "how many people share the personality but also who. The personality of the higher rank "
                               "courtiers weights much more.");
    });
}

/** The houses' court influence, right-aligned to end at x1, white and outlined; the style
 *  around it is kept. */
void houseInfluenceRow(int32_t x1, int32_t y)
{
    // Declared before the effect and colour are changed, so that leaving the function takes both
    // back.
    const CTextStyleScope keepStyle;
    // Indexed by house id, so HOUSE_SLOTS must be larger than HOUSE_LAST. Sixteen characters hold
    // any 32-bit number: the longest, -2147483648, needs 12 with its end mark.
    char value[HOUSE_SLOTS][16];
    int32_t width = 0;
    // Set before the measuring loop, so widths are measured with the same effect the numbers are
    // printed with.
    tSetEffect(TEXT_EFFECT_OUTLINE);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        std::snprintf(value[h], sizeof value[h], "%d", houses[h].courtInfluence);
        // The first pass only measures: 24 is the crest of 22 plus a gap of 2, then the number and
        // two spaces. The spaces count for the last house as well, so the last number ends that
        // much before x1.
        width += 24 + tGetStringLen(value[h]) + tGetStringLen("  ");
    }
    int32_t x = x1 - width;
    tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        houseDrawCrestPlain(h, x, y, 22);
        tSetPosition(x + 24, y + 2);
        tPrint(value[h]);
        // Taken from the cursor after printing, so it spans crest, gap and number. The tooltip
        // covers all three, and the step to the next house adds the same two spaces the first pass
        // counted.
        const int32_t w = tGetX() - x;
        courtTooltipLazy(x, y, w, 22, [h](CRichText& rt) { houseInfluenceTooltip(rt, h); });
        x += w + tGetStringLen("  ");
    }
}

/** The greeting of the courtier window. */
std::string courtierGreeting(const CPersonnel& p)
{
    // Both tables are indexed by rank. Slot 0 is only filler, since greetingRank returns 1, 2 or
    // 3.
    static const char* const TITLES[4] = {"", "First Rank Senior Bureaucrat", "Second Rank Bureaucrat",
                                          "Third Rank Junior Bureaucrat"};
    static const char* const SENTENCES[4] = {
        "", "How can I be of service my liege?", "What my humble persona can do for our liege?",
        "I'm honored you wanted to talk with someone as insignificant as me, my liege."};
    const int32_t r = greetingRank(p.courtSeat);
    char buf[512];
    // Names too long for the buffer are cut off here; the sentences added afterwards go into the
    // string and have no such limit.
    std::snprintf(buf, sizeof buf, "I'm %s %s, my rank in the imperial court is %d (%s).", p.firstName, p.surname, r,
                  TITLES[r]);
    std::string text = buf;
    text += " ";
    // The range check doubles as the test for being a minister, so departmentGetName is called
    // only with a known department.
    if (p.ministry >= DEPARTMENT_FIRST && p.ministry <= DEPARTMENT_LAST) {
        text += "I'm also a minister of Department of ";
        text += departmentGetName(p.ministry);
        text += ". ";
    }
    // Zero stands for no diplomatic post.
    if (p.diplomatPosition != 0) {
        text += "I'm also a Diplomat to ";
        text += diplomatGetPositionName(p.diplomatPosition);
        text += ". ";
    }
    if (p.hasTitle(TITLE_ADVISOR)) text += "I'm also an advisor. ";
    if (p.hasTitle(TITLE_INSPECTOR)) text += "I'm also an imperial inspector. ";
    // A traitor's closing sentence replaces the one for the rank, which gives the player a hint of
    // the treason.
    text += p.traitor ? "Things are not going to be as they used to be..." : SENTENCES[r];
    return text;
}

/** The tooltip of a courtier action. */
void courtierActionTooltip(CRichText& rt, const CCourtAction& a, const CPersonnel& p)
{
    // courtierWindow passes the same text object for each button, so without the clear the
    // tooltips would pile up on one another.
    richTextClear(rt);
    switch (a.action) {
    case COURTIERACTION_PAGE_MINISTRY: richTextAppend(rt, "Select Ministry"); break;
    case COURTIERACTION_DEMOTE_ADVISOR: richTextAppend(rt, "Character will be stripped of Advisor position."); break;
    case COURTIERACTION_APPOINT_ADVISOR:
        // For this action value carries the highest number of advisors allowed.
        richTextPrintf(rt, "You can have up to %d advisors.\n", a.value);
        richTextAppend(rt, "Advisor's statistics impact total court statistics by a factor of x3 (in addition to the "
                           "court rank).");
        break;
    case COURTIERACTION_DEMOTE_DIPLOMAT: richTextAppend(rt, "Character will be stripped of Diplomat position."); break;
    case COURTIERACTION_PAGE_EMBASSY: richTextAppend(rt, "Select Embassy"); break;
    case COURTIERACTION_PAGE_HOUSE: richTextAppend(rt, "Select Great Noble House"); break;
    case COURTIERACTION_APPROVE:
        richTextAppend(rt, "This courtier will gain ");
        richTextAppendIntSigned(rt, COURT_INFLUENCE_STEP);
        richTextAppend(rt, " court influence.");
        break;
    case COURTIERACTION_DISAPPROVE:
        richTextAppend(rt, "This courtier will lose ");
        // The step is negated for display, so approving and disapproving always quote the same
        // amount with opposite signs.
        richTextAppendIntSigned(rt, -COURT_INFLUENCE_STEP);
        richTextAppend(rt, " court influence.");
        break;
    case COURTIERACTION_BANISH:
        richTextAppend(rt, "Fire this courtier from the imperial court (the courtier will be fired next turn).");
        break;
    case COURTIERACTION_APPOINT_MINISTER:
        richTextAppend(rt, "Appoint this character as a Minister.");
        // The warning about firing the present minister appears only when the appointment could go
        // ahead; a refused one would replace nobody.
        if (a.replaces && a.refusal == COURTREFUSAL_NONE) {
            richTextAppend(rt, "\n\n");
            richTextAppendColored(rt, COLID_ORANGE,
                                  "This ministry already has a Minister who will be fired (possible loyalty drop "
                                  "and other consequences).");
        }
        break;
    case COURTIERACTION_CHANGE_HOUSE:
        richTextAppend(rt, "Persuade this courtier to change house affiliation to House ");
        richTextAppendHouseCrestName(rt, a.target);
        richTextAppend(rt, ".");
        if (p.hasTrait(TRAIT_AFFILIATED)) {
            richTextNewLine(rt);
            richTextAppendColored(rt, COLID_RED, "Closely affiliated with another house!");
        }
        break;
    case COURTIERACTION_APPOINT_DIPLOMAT:
        richTextPrintf(rt, "Appoint this character as a Diplomat to %s.", diplomatGetPositionName(a.target));
        // An occupied embassy is a refusal, unlike an occupied ministry, where the present
        // minister is replaced.
        if (a.refusal == COURTREFUSAL_EMBASSY_OCCUPIED) {
            richTextNewLine(rt);
            richTextAppendColored(rt, COLID_ORANGE, "This embassy already has a Diplomat.");
        }
        break;
    default: break;
    }
}

/** The label of a courtier action. */
std::string courtierActionLabel(const CCourtAction& a)
{
    // Shared by the labels that contain a name. Returning it builds a std::string, so the text
    // outlives the buffer; longer labels are cut at 159 characters.
    char buf[160];
    switch (a.action) {
    case COURTIERACTION_PAGE_MINISTRY: return "Appoint as a Minister";
    case COURTIERACTION_DEMOTE_ADVISOR: return "Demote an Advisor";
    case COURTIERACTION_APPOINT_ADVISOR: return "Appoint as an Advisor";
    case COURTIERACTION_DEMOTE_DIPLOMAT: return "Demote a Diplomat";
    case COURTIERACTION_PAGE_EMBASSY: return "Appoint as a Diplomat";
    case COURTIERACTION_PAGE_HOUSE: return "Persuade to change house";
    case COURTIERACTION_APPROVE: return "Approve this courtier";
    case COURTIERACTION_DISAPPROVE: return "Disapprove this courtier";
    case COURTIERACTION_BANISH: return "Banish this courtier from the imperial court";
    case COURTIERACTION_APPOINT_MINISTER:
        std::snprintf(buf, sizeof buf, "Appoint as a minister of %s.", departmentGetName(a.target));
        return buf;
    case COURTIERACTION_CHANGE_HOUSE:
        std::snprintf(buf, sizeof buf, "Switch affiliation to House %s.", houseGetName(a.target));
        return buf;
    case COURTIERACTION_APPOINT_DIPLOMAT:
        std::snprintf(buf, sizeof buf, "Appoint as a Diplomat to %s.", diplomatGetPositionName(a.target));
        return buf;
    default: return "???";
    }
}

/** Whether an action only opens a page. */
int32_t pageOfFolder(int32_t action)
{
    // Gives the page to open, or -1 for an action that changes something. courtierWindow tests for
    // page >= 0, so page ids must not be negative.
    switch (action) {
    case COURTIERACTION_PAGE_MINISTRY: return COURTIERPAGE_MINISTRY;
    case COURTIERACTION_PAGE_HOUSE: return COURTIERPAGE_HOUSE;
    case COURTIERACTION_PAGE_EMBASSY: return COURTIERPAGE_EMBASSY;
    default: return -1;
    }
}

}  // namespace

// [SECTION] The tab

/** The Court tab. */
void courtTab()
{
    const IWindowRect& c = iWindowContent;
    tSetPosition(c.x, tGetY());
    tNewLine();
    tSetFontSize(16);
    const int32_t y0 = tGetY();
    // Indexed by seat number from 1, hence one more slot than there are seats.
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);  // once a frame: the cards look their person up here
    officialPickerInit(politicsScreens.courtSelectedCourtier, 2);
    // All cards go through pass 1 before any goes through pass 2, so what pass 2 draws is not
    // covered by a neighbour's pass 1. The calls must stay between officialPickerInit and
    // officialPickerEnd.
    for (int32_t pass = 1; pass <= 2; ++pass)
        for (const CSeatRow& row : SEAT_ROWS)
            for (int32_t seat = row.first; seat <= row.last; ++seat)
                officialPickerCard(holders[seat], pass, c.x + row.x + (seat - row.first) * CARD_STEP, y0 + row.dy,
                                   true);
    bool picked = false;
    // The selection is written back each frame, 0 meaning nobody, and picked tells courtierWindow
    // whether to start on its main page.
    politicsScreens.courtSelectedCourtier = officialPickerEnd(&picked);
    courtSummaryPanel();
    if (politicsScreens.courtSelectedCourtier != 0) courtierWindow(picked);
    courtDevPanel();
}

/** The summary line. */
void courtSummaryPanel()
{
    const IWindowRect& c = iWindowContent;
    const int32_t y = c.bottom - 15;
    tSetPosition(c.x + 40, y);
    tSetColorById(COLID_WHITE);
    fontSizeSmall();
    // Item 1: administrative points from the court's Competence.
    int32_t x0 = tGetX();
    tPrintf("+%s", formatThousands(game.adminPointsCourt).c_str());
    iDrawIcon(ICON_ADMIN_POINTS);
    // Must follow the icon and precede the spacing: courtTooltipSince covers everything from x0 to
    // the present cursor. Each item therefore stores x0 again before it prints.
    courtTooltipSince(x0, y, [](CRichText& rt) {
        basedOn(rt, "Administrative Points gained per turn ", "Competence", COLID_COMPETENCE);
        overallLine(rt, "Competence", COLID_COMPETENCE, game.courtCompetence);
        richTextNewLine(rt);
        richTextAppendNote(rt,
                           "Ministries and other imperial institutions require tons of paperwork done. This task is "
                           "bravely done by hard working bureaucrats in the imperial court.");
    });
    tPrint("     ");
    // Item 2: rebel power from the court's Loyalty.
    x0 = tGetX();
    // The sign is always printed: 5 shows as "+5%", 0 as "+0%" and -3 as "-3%".
    tPrintf("%+d%%", game.rebelPrepCourt);
    iDrawIcon(ICON_REBELS);
    courtTooltipSince(x0, y, [](CRichText& rt) {
        basedOn(rt, "Rebel power generation", "Loyalty", COLID_LOYALTY);
        overallLine(rt, "Loyalty", COLID_LOYALTY, game.courtLoyalty);
        richTextNewLine(rt);
        richTextAppendNote(rt,
                           "Imperial courtiers can help in suppressing rebels and dissidents or might take a more "
                           "lenient approach or even outright support them. All based on their own personal loyalty.");
    });
    tPrint("     ");
    // Item 3: happiness from the court's Charisma.
    x0 = tGetX();
    const int32_t happiness = game.happinessSources[HAPPINESSSOURCE_COURTIERS];
    tPrintf("%+d", happiness);
    iDrawIcon(happiness > 0 ? ICON_HAPPINESS : (happiness == 0 ? ICON_NEUTRAL : ICON_UNHAPPY));
    courtTooltipSince(x0, y, [](CRichText& rt) {
        basedOn(rt, "Bonus to Happiness of the population", "Charisma", COLID_CHARISMA);
        overallLine(rt, "Charisma", COLID_CHARISMA, game.courtCharisma);
        richTextNewLine(rt);
        richTextAppendNote(rt,
                           "Popularity of the imperial court officials among common people can shift the balance of "
                           "the perception if the government is seen as good or bad.");
    });
    tPrint("     ");
    // Item 4: stability from the houses' court influence.
    x0 = tGetX();
    {
        // Limits outline and shadow to this number; the block ends before the icon is drawn.
        const CTextStyleScope keepStyle;
        tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
        tSetEffect(TEXT_EFFECT_OUTLINE);
        tPrintf("%+d", game.stabilityTerms[STABILITYTERM_IMPERIAL_COURT]);
    }
    // Leaves a gap of 3 before the icon and puts the cursor back on the summary line.
    tSetCursor(tGetX() + 3, y);
    iDrawIcon(ICON_STABILITY);
    courtTooltipSince(x0, y, stabilityTooltip);
    dominantPersonality(c.x + c.w / 2 - 9, y);
    // Sits 4 higher than the summary line, because the crests are 22 tall and their numbers are
    // printed 2 below the crest's top.
    houseInfluenceRow(c.right - 40, c.bottom - 19);
    tSetColorById(COLID_WHITE);
}

// [SECTION] The courtier window

/** The courtier window. */
void courtierWindow(bool justClicked)
{
    CPoliticsScreensState& s = politicsScreens;
    // Without this, a newly picked courtier would open on the page last used for the previous one.
    if (justClicked) s.courtierWindowPage = COURTIERPAGE_MAIN;
    const int32_t person = s.courtSelectedCourtier;
    // Clearing the selection keeps courtTab from calling this window again for an index that names
    // no person.
    if (!courtPersonValid(person)) {
        s.courtSelectedCourtier = 0;
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(person)];
    const bool audienceDay = game.audienceDayFlag != 0;
    // On an audience day the refusal takes the place of the greeting, and the block below is
    // skipped, so no action is offered.
    const std::string text = audienceDay ? courtRefusalText(COURTREFUSAL_AUDIENCE_DAY, 0) : courtierGreeting(p);
    // The result is kept and acted on at the very end, so the rest of the window is still drawn
    // for this person in the closing frame.
    const bool closed = officialSalaryBox(person, 2, "Courtier management", text.c_str());
    if (!audienceDay) {
        // Static so that their storage is reused from frame to frame.
        static std::vector<CCourtAction> actions;
        static CRichText tip;
        // The list belongs to the page as it stands here. A page change made in the loop shows its
        // own actions from the next frame.
        courtierActions(person, s.courtierWindowPage, actions);
        int32_t chosen = -1;
        for (size_t i = 0; i < actions.size(); ++i) {
            const CCourtAction& a = actions[i];
            courtierActionTooltip(tip, a, p);
            const int32_t page = pageOfFolder(a.action);
            if (!politicsActionButton(courtierActionLabel(a).c_str(), a, tip, page >= 0)) continue;
            // Opening a page only changes window state and can happen at once; a real action is
            // just remembered by index.
            if (page >= 0) s.courtierWindowPage = page;
            else chosen = static_cast<int32_t>(i);
        }
        // The page is tested first, so the main page draws no back button.
        if (s.courtierWindowPage != COURTIERPAGE_MAIN && politicsBackButton()) s.courtierWindowPage = COURTIERPAGE_MAIN;
        // The chosen action is taken after every button is drawn.
        if (chosen >= 0) {
            // Copied, because the values are still needed after courtierActionDo has run.
            const CCourtAction a = actions[static_cast<size_t>(chosen)];
            if (courtierActionDo(person, a.action, a.target) != COURTREFUSAL_NONE) audioPlaySound(SOUND_ERROR);
            // These three are chosen from a sub-page, so the window returns to the main page, even
            // when the action was refused.
            if (a.action == COURTIERACTION_APPOINT_MINISTER || a.action == COURTIERACTION_CHANGE_HOUSE ||
                a.action == COURTIERACTION_APPOINT_DIPLOMAT)
                s.courtierWindowPage = COURTIERPAGE_MAIN;
        }
    }
    // Looked up again because the action above may have changed the personnel list since p was
    // taken.
    const CPersonnel& q = personnel[static_cast<size_t>(person)];
    if (q.isSpecial()) tPrint("\n");
    if (q.isSpecial()) {
        tSetColorById(COLID_RED);
        tPrint("isSpecial");
        tSetColorById(COLID_BLACK);
    }
    if (testerMode && !ingameCleanScreen) {
        tPrint("\n[DEV] ");
        if (guiButtonId9Auto("Traitor")) personnel[static_cast<size_t>(person)].traitor ^= 1;
        if (guiButtonId9Auto("Mission"))
            personnel[static_cast<size_t>(person)].onMission = personnel[static_cast<size_t>(person)].onMission ? 0 : 1;
    }
    // Resetting the page along with the selection makes the next opening start on the main page.
    if (closed) {
        s.courtSelectedCourtier = 0;
        s.courtierWindowPage = COURTIERPAGE_MAIN;
    }
}

// [SECTION] Tester buttons

/** The tester buttons. */
void courtDevPanel()
{
    if (!devMiniCheatPanel(false)) return;
    // Seats come first, because the influence of houses and the court totals weigh courtiers by
    // rank, and the rank follows from the seat.
    const auto recompute = [] {
        courtAssignPositions();
        courtComputeTotals();
        courtComputeHouseInfluence();
        departmentUpdateAll();
    };
    // The loops below run from 1 to n - 1, leaving out index 0, which names no person.
    const int32_t n = personnelCount();
    if (guiButtonId9Auto("Randomize all courtiers influence")) {
        for (int32_t i = 1; i < n; ++i) personnel[static_cast<size_t>(i)].influence = randomRange(1, 99);
        // Run once after the loop, when everyone has a new influence, rather than for each person.
        recompute();
    }
    if (guiButtonId9Auto("Randomize all personnel looks"))
        for (int32_t i = 1; i < n; ++i) personnel[static_cast<size_t>(i)].portraitSeed = randomRange(1, 32767);
    if (guiButtonId9Auto("Randomize all personnel age"))
        for (int32_t i = 1; i < n; ++i)
            personnel[static_cast<size_t>(i)].ageClass = static_cast<uint8_t>(randomRange(0, 2));
    if (guiButtonId9Auto("Make all personnel old"))
        for (int32_t i = 1; i < n; ++i) personnel[static_cast<size_t>(i)].ageClass = AGECLASS_OLD;
    if (guiButtonId9Auto("Update all"))
        for (int32_t i = 1; i < n; ++i) personnel[static_cast<size_t>(i)].updateStats();
    guiNextLine();
    // Sets a fixed amount whatever was there before, while the next button adds to the present
    // points.
    if (guiButtonId9Auto("Add Emper. Pts")) game.focusPoints = 99.0f;
    if (guiButtonId9Auto("Add Adm. Pts")) game.adminPoints = truncateToInt32(game.adminPoints + 99999.0);
    // The stability buttons change only the base term; the court's own term, shown in the summary
    // line, stays as it is.
    if (guiButtonId9Auto("-10 Stability")) game.stabilityTerms[STABILITYTERM_BASE] -= 10;
    if (guiButtonId9Auto("+10 Stability")) game.stabilityTerms[STABILITYTERM_BASE] += 10;
    if (guiButtonId9Auto("+90 Stability")) game.stabilityTerms[STABILITYTERM_BASE] += 90;
    guiNextLine();
    tPrintf("[DEV] CO:%d LY:%d CH:%d", game.courtCompetence, game.courtLoyalty, game.courtCharisma);
}
