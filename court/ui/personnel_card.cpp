// personnel_card.cpp: the stats area under a portrait (Competence, Loyalty and Charisma
// boxes, or the boxes of servants, staff officers and house members) and the row of trait
// icons, each with a tooltip that explains the value (see portrait.h).
//
// Tooltip texts are built only while the mouse is over their box or icon, so a screen of
// many portraits builds none in most frames.
#include "court/model/card_rules.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_texts.h"
#include "court/model/personnel.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/portrait.h"
#include "empire/model/empire_services.h"
#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/engine_color_image.h"
#include "engine/gfx/text.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/common.h"
#include "gui/icon.h"
#include "gui/model/icon_table.h"
#include "gui/tooltip.h"
#include "military/model/military_services.h"

#include <cstdio>

namespace {

// Fills the lower part of a person's card and the row of trait icons. personnelDrawStatsArea picks
// one of four layouts, tested in a fixed order: a servant's words, a staff officer's crests, a
// house member's two boxes or the three attribute boxes. Numbers go through boxValue, whose
// colours are read from an image on first use and kept in g_stats. For the box under the mouse, a
// tooltip builder strings together lines from small shared helpers, which append to the text they
// are given. personnelTraitsTooltip works apart from this and draws the icons along with their
// tooltips.
constexpr const char* STATSBOX3 = "data/images/portrait/statsbox3.png";
constexpr const char* STATSBOX2 = "data/images/portrait/statsbox2.png";
constexpr const char* STATS_COLOURS = "data/images/portrait/colorstatsbox.png";
constexpr const char* GOVERNOR_IMPORTANT = "data/images/portrait/governor_important.png";
constexpr const char* HEXAGON_BG = "data/images/portrait/traits/trait_background_white_hexagon.png";
/** Trait ids the icons know (personnelExDrawTraitIcon refuses others). */
constexpr int32_t TRAIT_ICON_LAST = 31;

/** The stats-box colours: Competence, Loyalty, Charisma, Authority, Monarchism. */
struct CStatsColours {
    // Means that reading was attempted, not that each colour was found.
    bool loaded = false;
    // Rows 0 to 2 follow the order of ATTRS and of the attribute boxes; memberArea uses rows 3 and
    // 4. A colour that couldn't be read stays at 0, 0, 0.
    uint8_t rgb[5][3] = {};
};
CStatsColours g_stats;

// Does its work once per run. boxValue calls it before each use, so no separate start-up step is
// needed.
void loadStatsColours()
{
    if (g_stats.loaded) return;
    for (int32_t i = 0; i < 5; i++) {
        // A colour counts as read only when the call gives back the index asked for; otherwise its
        // row keeps the black default and the loop goes on. The getters below take no index, so
        // they must follow the call for the same i.
        if (colorFromImage(STATS_COLOURS, i) != i) continue;
        g_stats.rgb[i][0] = colorFromImageGetR();
        g_stats.rgb[i][1] = colorFromImageGetG();
        g_stats.rgb[i][2] = colorFromImageGetB();
    }
    // Set even if some rows were skipped, so the image isn't tried again for every box in every
    // frame.
    g_stats.loaded = true;
}

/** A value centred in a box in one of the five colours, with a darker shadow; the text
 *  style around it is put back (the office bar of the next card carries its window's). */
void boxValue(const char* text, int32_t colour, int32_t x, int32_t y, int32_t w, bool grey)
{
    // Has to come before the row is used, or the first box drawn would be black. The row number
    // isn't checked: callers must pass 0 to 4.
    loadStatsColours();
    const uint8_t* c = g_stats.rgb[colour];
    const CTextStyleScope keepStyle;
    tSetFontSize(16);
    tSetEffect(TEXT_EFFECT_SHADOW);
    if (grey) {
        tSetColorById(COLID_GREY);
        tSetShadowColor(40, 40, 40);
    } else {
        tSetColor(c[0], c[1], c[2]);
        // The shadow is the same hue at two fifths of the strength, in whole numbers: a channel of
        // 200 gives 80.
        tSetShadowColor(c[0] * 2 / 5, c[1] * 2 / 5, c[2] * 2 / 5);
    }
    // Centres the text: in a box 32 wide, 18 pixels of text start at x + 7. The width is only
    // right because size 16 was set before measuring.
    tSetPosition(x + w / 2 - tGetStringLen(text) / 2, y + 9);
    tPrint(text);
}

/** The attribute's name, icon and colour id by index 0..2. */
struct CAttr {
    const char* name;
    int32_t icon;
    int32_t colorId;
};
// The order is relied on elsewhere: the tooltip builders take their entry by number, and the same
// number selects the box and its colour. Reordering this table alone would mix up names and
// values.
const CAttr ATTRS[3] = {{"Competence", ICON_COMPETENCE, COLID_COMPETENCE},
                        {"Loyalty", ICON_LOYALTY, COLID_LOYALTY},
                        {"Charisma", ICON_CHARISMA, COLID_CHARISMA}};

/** " * %s: %s " with source and attribute, the icon, the amount in the attribute's colour, ".". */
void modifierLine(CRichText& rt, const CAttr& a, const char* source, int32_t amount)
{
    richTextPrintf(rt, " * %s: %s ", source, a.name);
    richTextAppendIcon(rt, a.icon);
    char buf[24];
    // The sign is written for positive amounts too: 2 shows as +2, -1 as -1 and 0 as +0.
    std::snprintf(buf, sizeof(buf), "%+d", amount);
    richTextAppendColored(rt, a.colorId, buf);
    richTextAppend(rt, ".\n");
}

/** A modifier whose source is a cause in a role: "cause (role)". */
void modifierLineRole(CRichText& rt, const CAttr& a, const char* cause, const char* role, int32_t amount)
{
    // A cause and role too long for the buffer are cut off, never written past its end.
    char source[96];
    std::snprintf(source, sizeof(source), "%s (%s)", cause, role);
    modifierLine(rt, a, source, amount);
}

/** The court contribution lines of a courtier for attribute value v. */
void courtLines(CRichText& rt, const CPersonnel& p, const CAttr& a, int32_t v)
{
    // Adds nothing for people outside the court, so the builders can call it for everyone.
    if (!p.courtier) return;
    const float weight = p.getCourtRankWeight();
    richTextPrintf(rt, " * %s (", "Courtier");
    richTextAppendColored(rt, COLID_GREY, courtRankGetName(courtRankOfSeat(p.courtSeat)));
    richTextAppend(rt, "): ");
    richTextAppend(rt, "Increases total Imperial Court ");
    richTextAppend(rt, a.name);
    richTextAppend(rt, " by ");
    richTextAppendIntPlain(rt, v);
    richTextAppend(rt, " ");
    richTextPrintf(rt, "x%.2f", static_cast<double>(weight));
    richTextAppend(rt, " = ");
    // The fraction is dropped after multiplying, not before: with a value of 5 and a weight of
    // 1.5, the line shows +7.
    richTextPrintf(rt, "%+d.\n", truncateToInt32(static_cast<float>(v) * weight));
    const bool advisor = p.titles[TITLE_ADVISOR] != 0;
    // At most one extra line is written. Someone who is both minister and advisor is listed as
    // Minister, and the factor isn't applied twice.
    if (p.ministry || advisor) {
        richTextPrintf(rt, " * %s: ", p.ministry ? "Minister" : "Advisor");
        richTextAppend(rt, "Increases total Imperial Court ");
        richTextAppend(rt, a.name);
        richTextAppend(rt, " by ");
        richTextAppendIntPlain(rt, v);
        richTextAppend(rt, " ");
        richTextPrintf(rt, "x%.2f", 3.0);
        richTextAppend(rt, " = ");
        // The factor 3 appears here and in the printed x3.00 above, so both must change together.
        // A value of 5 gives +15.
        richTextPrintf(rt, "%+d.\n", v * 3);
    }
}

/** The fleet line of a fleet officer. */
void fleetLine(CRichText& rt, const CPersonnel& p, const CAttr& a)
{
    // Like courtLines, this can be called for everyone and is silent for those it doesn't concern.
    if (!p.isFleetOfficer()) return;
    richTextPrintf(rt, " * %s (", "Officer");
    richTextAppendColored(rt, COLID_GREY, p.militaryOfficeName());
    richTextAppend(rt, "): ");
    richTextAppend(rt, "Impacts fleet average ");
    richTextAppend(rt, a.name);
    richTextAppend(rt, " by ");
    richTextAppendIcon(rt, a.icon);
    // Only the weight is shown, with no product, because the value goes into an average over the
    // fleet.
    richTextPrintf(rt, "x%.2f", static_cast<double>(p.getMilitaryRankWeight()));
    richTextAppend(rt, ".\n");
}

// The project number is used as an index without a check, so only pass the project constants.
bool projectCompleted(int32_t project) { return game.projectState[project] == PROJECTSTATE_COMPLETED; }

/** A governor's planet line: " * Governor: what " and the value. */
void governorLine(CRichText& rt, const char* what, int32_t value)
{
    richTextPrintf(rt, " * %s: %s ", "Governor", what);
    richTextAppendInt(rt, value);
    richTextAppend(rt, ".\n");
}

// Writes the rating first, then the reasons why the total differs from the base, then the effects
// on court, fleet and planet, and a closing note. It only describes: the amounts given here don't
// change the person, so they have to agree with the rules that work out the total.
void competenceTooltip(const CPersonnel& p, CRichText& rt)
{
    const CAttr& a = ATTRS[0];
    personnelStatRatingWord(rt, a.name, a.icon, p.baseCompetence, p.competence);
    if (p.getPersonality()) modifierLine(rt, a, "Dominant personality", PERSONALITY_BONUS);
    // This line and the minister's below are independent tests, so an educated person holding both
    // roles gets both.
    if (p.hasTrait(TRAIT_EDUCATED) && p.titles[TITLE_ADVISOR]) modifierLineRole(rt, a, "Educated", "Advisor", 2);
    if (p.hasTrait(TRAIT_EDUCATED) && p.ministry) modifierLineRole(rt, a, "Educated", "Minister", 1);
    if (p.office == OFFICE_GOVERNOR && projectCompleted(PROJECT_CIVIL_SERVICE))
        modifierLineRole(rt, a, "Civil Service College", "Governor", 1);
    if (p.officer && projectCompleted(PROJECT_WAR_COLLEGE)) modifierLineRole(rt, a, "War College", "Officer", 2);
    courtLines(rt, p, a, p.competence);
    fleetLine(rt, p, a);
    // Planet 0 is treated as no planet, and the upper bound keeps the index inside planets. A
    // governor who fails the test simply lacks these two lines.
    if (p.office == OFFICE_GOVERNOR && p.planet > 0 && p.planet < PLANET_HARD_NUM) {
        governorLine(rt, "Cities Output bonus", planetGovernorOutputBonus(planets[p.planet]));
        governorLine(rt, "Infrastructure points per turn", planetGovernorInfrastructureBonus(planets[p.planet]));
    }
    const char* general =
        "Overall skills and excellence in various fields, be it administration, diplomacy or warfare.";
    // Exactly one note is added, the most specific first. Ministers are tested ahead of courtiers,
    // or their own text would never appear for a minister who is a courtier.
    if (p.ministry) {
        richTextAppendNote(rt,
                           "Minister's Competence, in addition to the usual effect of being a Courtier, is the base "
                           "of Efficiency of the Ministry they run.");
    } else if (p.courtier && p.diplomatPosition) {
        richTextAppendNote(rt, "Diplomat's Competence, in addition to the usual effect of being a Courtier, determine "
                               "the Diplomatic Efficiency towards the alien race they are assigned to. Which affects "
                               "Treaty Negotiation speed, Diplomatic influence progress and Infiltration progress.");
    } else if (p.courtier) {
        richTextAppendNote(rt, "Overall skills and excellence in various fields, be it administration, diplomacy or "
                               "warfare. Courtier's Competence determine Administrative points gain per turn.");
    } else {
        richTextAppendNote(rt, general);
    }
}

// Follows the same order as competenceTooltip, with house relations, the inspector's factor and
// treason added.
void loyaltyTooltip(const CPersonnel& p, CRichText& rt)
{
    const CAttr& a = ATTRS[1];
    personnelStatRatingWord(rt, a.name, a.icon, p.baseLoyalty, p.loyalty);
    if (p.office == OFFICE_GOVERNOR && projectCompleted(PROJECT_CIVIL_SERVICE))
        modifierLineRole(rt, a, "Civil Service College", "Governor", 1);
    // Only numbers from 1 to HOUSE_LAST name a house; other values skip the line, so the relations
    // lookup isn't made for them.
    if (p.house >= 1 && p.house <= HOUSE_LAST) {
        const int32_t level = houseRelationsLevel(p.house);
        richTextAppend(rt, " * Supporter of House ");
        richTextAppendHouseCrestName(rt, p.house);
        richTextAppend(rt, " (");
        richTextAppendColored(rt, houseRelationLevelColor(level), houseRelationLevelName(level));
        richTextAppend(rt, ")");
        richTextAppend(rt, "). ");
        richTextAppend(rt, "Noble House's relations affect Loyalty by ");
        // The effect is the distance from neutral: a neutral house shows +0, one level below it
        // shows -1.
        richTextPrintf(rt, "%+d\n", level - RELATIONS_NEUTRAL);
    }
    // Shown as a factor rather than an amount, which is why modifierLine, with its signed number,
    // isn't used.
    if (p.titles[TITLE_INSPECTOR]) {
        richTextPrintf(rt, " * %s: %s ", "Inspector", "Loyalty");
        richTextPrintf(rt, "x%d", 2);
        richTextAppend(rt, ".\n");
    }
    courtLines(rt, p, a, p.loyalty);
    fleetLine(rt, p, a);
    if (p.office == OFFICE_GOVERNOR && p.planet > 0 && p.planet < PLANET_HARD_NUM)
        governorLine(rt, "Planet loyalty bonus", planetGovernorLoyaltyBonus(planets[p.planet]));
    if (p.traitor) {
        richTextAppendColored(rt, COLID_RED, "Joined rebels!");
        richTextAppend(rt, " ");
        richTextAppend(rt, "this person is a traitor who decided to join rebels");
        richTextNewLine(rt);
    }
    if (p.ministry) {
        richTextAppendNote(rt, "In addition to the usual effects of Loyalty for being a Courtier, Ministers who turn "
                               "traitor generate extra rebel points during rebellion, which is especially devastating "
                               "if the Minister of Internal Affairs or Minister of War turns traitor.");
    } else if (p.courtier) {
        richTextAppendNote(rt,
                           "Loyalty to the Emperor and the imperial institutions. Courtier's Loyalty provide bonus or "
                           "penalty to rebel points generation. In addition, Loyalty affects the chances of the "
                           "person turning traitor during rebellion.");
    } else {
        richTextAppendNote(rt, "Loyalty to the Emperor and the imperial institutions.");
    }
}

// Built like the other two, except that the closing note has no case for ministers: one who is a
// courtier gets the courtier's or the diplomat's text.
void charismaTooltip(const CPersonnel& p, CRichText& rt)
{
    const CAttr& a = ATTRS[2];
    personnelStatRatingWord(rt, a.name, a.icon, p.baseCharisma, p.charisma);
    if (p.hasTrait(TRAIT_NATURAL_LEADER)) {
        // The minister's post comes first, so a minister who is also an admiral or general gets
        // one line, not two.
        if (p.ministry) modifierLineRole(rt, a, "Natural Born Leader", "Minister", 2);
        else if (p.office == OFFICE_ADMIRAL || p.office == OFFICE_VICE_ADMIRAL || p.office == OFFICE_GENERAL)
            modifierLineRole(rt, a, "Natural Born Leader", p.militaryOfficeName(), 2);
    }
    if (p.office == OFFICE_GOVERNOR && projectCompleted(PROJECT_CIVIL_SERVICE))
        modifierLineRole(rt, a, "Civil Service College", "Governor", 1);
    courtLines(rt, p, a, p.charisma);
    fleetLine(rt, p, a);
    // Needs no planet check, unlike the governor lines of the other two tooltips, because no
    // planet data is read.
    if (p.office == OFFICE_GOVERNOR) {
        richTextPrintf(rt, " * %s: %s.\n", "Governor",
                       "Average Charisma of all governors determine Happiness bonus from government");
    }
    if (p.courtier && p.diplomatPosition) {
        richTextAppendNote(rt,
                           "Diplomat's Charisma, in addition to the usual effect of being a Courtier, determine the "
                           "Diplomatic Efficiency towards the alien race they are assigned to. Which affects Treaty "
                           "Negotiation speed, Diplomatic influence progress and Infiltration progress.");
    } else if (p.courtier) {
        richTextAppendNote(rt, "Personal charm and popularity, especially affects common people and subordinates. "
                               "Courtier's Charisma determine Happiness bonus from government.");
    } else {
        richTextAppendNote(rt, "Personal charm and popularity, especially affects common people and subordinates.");
    }
}

/** The servant's words under the portrait. */
void servantArea(const CPersonnel& p, int32_t sx, int32_t sy)
{
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    const char* word = "Servant";
    // Centred on sx + 48, the same middle line as the name above it.
    const int32_t wx = sx + 48 - tGetStringLen(word) / 2;
    tSetPosition(wx, sy + 2);
    tPrint(word);
    if (courtMouseIn(wx, sy + 2, tGetStringLen(word), 14))
        tooltipArea(wx, sy + 2, tGetStringLen(word), 14, "Servant of the noble house");
    // The last status that applies: investigation, else spy, else bribed (not for the Royal House).
    const bool royal = p.house == HOUSE_ROYAL;
    const char* status = nullptr;
    // Doubles as the marker for the status: 0 stands for an investigation, here and in the choice
    // of tooltip below. A new status therefore needs its own non-zero colour, different from red
    // and yellow.
    int32_t colour = 0;
    if (p.eventFlags[PERSONEVENT_INVESTIGATION]) status = "Investigation";
    else if (p.eventFlags[PERSONEVENT_SPY] && !royal) status = "Spy", colour = COLID_RED;
    else if (p.eventFlags[PERSONEVENT_BRIBED] && !royal) status = "Bribed", colour = COLID_YELLOW;
    if (!status) return;
    const int32_t w = tGetStringLen(status), x = sx + 48 - w / 2;
    {
        // Limits the status colour to this block, so that it doesn't carry over to text drawn
        // later.
        const CTextStyleScope keepStyle;
        if (colour) tSetColorById(colour);
        else tSetColorByName("lightblue");
        tSetPosition(x, sy + 18);
        tPrint(status);
    }
    // Tests the same rectangle that the tooltip gets, based on the width of the word actually
    // printed.
    if (!courtMouseIn(x, sy + 18, w, 14)) return;
    static CRichText tip;
    richTextClear(tip);
    if (colour == 0) {
        richTextAppend(tip, "This character is under investigation.");
    } else if (colour == COLID_RED) {
        richTextAppend(tip, "Servant of house ");
        richTextAppendHouseCrestName(tip, p.house);
        richTextAppend(tip, " recruited as a spy by house ");
        richTextAppendHouseCrestName(tip, HOUSE_ROYAL);
        richTextAppend(tip, ".");
        richTextAppendNotImplemented(tip);
    } else {
        richTextAppend(tip, "Bribed...");
        richTextAppendNotImplemented(tip);
    }
    tooltipAreaRich(x, sy + 18, w, 14, tip);
}

/** The staff officer's three boxes: the alien owners analysed. */
void staffArea(const CPersonnel& p, int32_t sx, int32_t sy)
{
    for (int32_t i = 0; i < 3; i++) {
        // Boxes start at sx - 1, sx + 33 and sx + 67; each is 32 wide, which leaves a gap of 2.
        const int32_t bx = sx - 1 + 34 * i, owner = p.staffOwners[i];
        gBlitFile(STATSBOX3, bx, sy);
        // The box itself is already drawn, so a slot without a valid owner shows as empty and has
        // no tooltip.
        if (owner <= 0 || owner >= OWNER_SLOTS) continue;
        tSetPosition(bx, sy + 2);
        iDrawOwnerCrestSized(owner, 32);
        if (!courtMouseIn(bx, sy, 32, 36)) continue;
        static CRichText tip;
        richTextClear(tip);
        richTextAppend(tip, "Specializes in analyzing tactics of ");
        richTextAppendOwnerCrestName(tip, owner);
        richTextNewLine(tip);
        // A lower group number gives a larger bonus: group 1 shows +9, group 2 shows +6 and group
        // 3 shows +3.
        richTextAppendIntSigned(tip, (4 - p.staffGroup) * 3);
        richTextAppend(tip, " Tactical bonus vs this alien race.");
        richTextNewLine(tip);
        richTextAppend(tip, "Total Tactical bonus vs this alien race from all staff officers ");
        // Asks for the total over all staff officers, so it can be higher than this officer's own
        // share on the line above.
        richTextAppendIntSigned(tip, militaryStaffTacticalBonus(owner));
        richTextNewLine(tip);
        richTextAppendNote(tip,
                           "Staff of the Imperial High Command conducts constant surveillance and analysis of alien "
                           "combat tactics and capabilities. The results of this work are distributed to line "
                           "officers via regularly updated combat manuals.");
        tooltipAreaRich(bx, sy, 32, 36, tip);
    }
}

/** A house member's Authority and Monarchism boxes. */
void memberArea(const CPersonnel& p, int32_t sx, int32_t sy)
{
    const bool head = p.memberRole == MEMBERROLE_HEAD;
    // The head's card stands for the house and shows its overall attributes; other members show
    // their own figures.
    const int32_t values[2] = {head ? houseGetAttribute(p.house, HOUSEATTR_AUTHORITY) : p.authority,
                               head ? houseGetAttribute(p.house, HOUSEATTR_MONARCHISM) : p.monarchism};
    const char* names[2] = {"Authority", "Monarchism"};
    for (int32_t i = 0; i < 2; i++) {
        const int32_t bx = sx - 1 + 49 * i;
        gBlitFile(STATSBOX2, bx, sy);
        char text[24];
        // A head's value is a level and is printed plain, a member's is a contribution and carries
        // its sign: 3 shows as 3 or as +3.
        std::snprintf(text, sizeof(text), head ? "%d" : "%+d", values[i]);
        // 3 + i selects the Authority and Monarchism colours, which follow the three attributes in
        // g_stats.
        boxValue(text, 3 + i, bx, sy, 48, false);
        if (!courtMouseIn(bx, sy, 48, 36)) continue;
        static CRichText tip;
        richTextClear(tip);
        if (head) {
            if (i == 0) houseAuthorityTooltip(p.house, tip);
            else houseMonarchismTooltip(p.house, tip);
        } else {
            richTextAppend(tip, names[i]);
            richTextAppend(tip, "\n\n");
            richTextAppend(tip, "Members of the house contribute Authority and Monarchism stats to their house.");
            // The hint about honorary titles is left out for a spouse.
            if (p.memberRole != MEMBERROLE_SPOUSE) {
                richTextAppend(tip, " ");
                richTextAppend(tip, "By granting honorary titles you can increase those values.");
            }
        }
        tooltipAreaRich(bx, sy, 48, 36, tip);
    }
}

/** The personality traits are hidden for governors, diplomats, xeno experts and officers. */
bool traitShown(const CPersonnel& p, int32_t trait)
{
    if (!p.hasTrait(trait)) return false;
    // Traits of any other kind are shown whatever office the person holds.
    if (traitGetDefine(trait).kind != TRAIT_KIND_PERSONALITY) return true;
    return !(p.office == OFFICE_GOVERNOR || p.office == OFFICE_DIPLOMAT || p.office == OFFICE_XENO_EXPERT || p.officer);
}

/** A trait's tooltip. */
void traitTooltip(const CPersonnel& p, int32_t trait, bool dominant, CRichText& rt)
{
    richTextPrintf(rt, "Trait \"%s\"\n\n", traitGetName(trait));
    // At most one impact paragraph is written, and the two named traits are tested before the
    // dominant case. The trait's description follows in each case.
    if (trait == TRAIT_CORRUPTED) {
        richTextAppend(rt, "Impact on Corruption ");
        richTextAppendIcon(rt, ICON_CORRUPTION);
        richTextPrintf(rt, "+%.2f%%", static_cast<double>(p.getCorruptionFactor()));
        richTextAppend(rt, " (depends on rank and position).\n\n");
    } else if (trait == TRAIT_BUREAUCRAT) {
        richTextAppend(rt, "Impact on Bureaucracy upkeep ");
        richTextAppendIcon(rt, ICON_BUREAUCRACY);
        // The minus sign is part of the text, so the bonus is expected as a positive number: 1.5
        // shows as -1.50%.
        richTextPrintf(rt, "-%.2f%%", static_cast<double>(p.getBureaucratBonus()));
        richTextAppend(rt, " (depends on rank and position).\n\n");
    } else if (dominant) {
        richTextAppend(rt, "This type of personality is dominant in the imperial court, bonus to Competence ");
        // The +2 is fixed text, while competenceTooltip prints PERSONALITY_BONUS, so the two have
        // to be changed together.
        richTextAppendColored(rt, COLID_COMPETENCE, "+2");
        richTextAppend(rt, ".\n\n");
    }
    richTextAppend(rt, traitGetDefine(trait).description);
}

}  // namespace

// [SECTION] stats area

/** See portrait.h. */
void personnelStatRatingWord(CRichText& rt, const char* name, int32_t icon, int32_t base, int32_t total)
{
    // The rating word judges the base value, not the total. With a base of 5 and a total of 7, the
    // first line shows 5 with its word and a second one gives 7.
    richTextAppend(rt, name);
    richTextAppend(rt, " ");
    richTextAppendIcon(rt, icon);
    richTextAppendInt(rt, base);
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, personnelRatingWord(base));
    richTextAppend(rt, ")");
    // With equal values the second line would only repeat the first, so it's left out.
    if (total != base) {
        richTextNewLine(rt);
        richTextAppend(rt, "Total ");
        richTextAppend(rt, name);
        richTextAppend(rt, " ");
        richTextAppendIcon(rt, icon);
        richTextAppendInt(rt, total);
    }
    richTextAppend(rt, "\n\n");
}

/** See portrait.h. */
void personnelDrawStatsArea(int32_t iPerson, int32_t x, int32_t y, bool withName)
{
    // Person 0 is accepted here, whereas personnelTraitsTooltip turns it away. A bad index is
    // logged and nothing is drawn.
    if (iPerson < 0 || iPerson >= static_cast<int32_t>(personnel.size())) {
        logError("personnelDrawStatsArea invalid iPerson (out of range)\n");
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    const int32_t sx = x + 13, sy = y + 128;
    if (withName) {
        const CTextStyleScope keepStyle;
        char name[48];
        // Longer names are cut to 47 characters.
        std::snprintf(name, sizeof(name), "%s %s", p.firstName, p.surname);
        // Fits the size before the name is measured for centring; the other way round, a shrunken
        // name would sit too far left.
        textFitFontSize(name, 110, 12);
        tSetColorByName("personnel-name");
        tSetPosition(sx + 48 - tGetStringLen(name) / 2, sy - 11);
        tPrint(name);
    }
    tSetFontSize(12);
    // The layouts are tried in this order and each returns, so the first match wins: a servant is
    // never shown with staff or member boxes.
    if (p.houseServant) {
        servantArea(p, sx, sy);
        return;
    }
    if (p.office >= OFFICE_STAFF_FIRST && p.office <= OFFICE_STAFF_LAST) {
        staffArea(p, sx, sy);
        return;
    }
    // A house member whose role is outside this range falls through to the three attribute boxes.
    if (p.houseMember && p.memberRole >= MEMBERROLE_MEMBER && p.memberRole <= MEMBERROLE_HEAD) {
        memberArea(p, sx, sy);
        return;
    }
    // The boxes show base values. Totals with their modifiers appear only in the tooltips.
    const int32_t bases[3] = {p.baseCompetence, p.baseLoyalty, p.baseCharisma};
    for (int32_t i = 0; i < 3; i++) {
        const int32_t bx = sx - 1 + 34 * i;
        // The grey, partly transparent tint is meant for the box image alone, so white is set
        // again right after it.
        gSetColorRGBA(200, 200, 200, 150);
        gBlitFile(STATSBOX3, bx, sy);
        gSetColor(255, 255, 255);
        char text[16];
        std::snprintf(text, sizeof(text), "%d", bases[i]);
        // Only a traitor's Loyalty, box 1, is greyed; the other two keep their colours.
        boxValue(text, i, bx, sy, 32, i == 1 && p.traitor);
        if (!courtMouseIn(bx, sy, 32, 36)) continue;
        static CRichText tip;
        richTextClear(tip);
        if (i == 0) competenceTooltip(p, tip);
        else if (i == 1) loyaltyTooltip(p, tip);
        else charismaTooltip(p, tip);
        tooltipAreaRich(bx, sy, 32, 36, tip);
    }
    tSetFontSize(12);
}

// [SECTION] traits

/** See portrait.h. */
const char* traitGetName(int32_t trait) { return traitGetDefine(trait).name; }

/** See portrait.h. */
void personnelExDrawTraitIcon(int32_t trait, bool plain, int32_t x, int32_t y)
{
    // Checked before the definition is looked up, so a bad id ends in a log entry instead of a
    // lookup.
    if (trait < 1 || trait > TRAIT_ICON_LAST) {
        logError("personnelExDrawTraitIcon - trait iPerson out of range!\n");
        return;
    }
    const CTraitDefine& t = traitGetDefine(trait);
    gSetColor(255, 255, 255);
    gBlitFileScaled(plain ? t.backgroundWhite : t.background, x, y, 18, 18);
    char icon[96];
    // The file number comes from the definition's icon field, not from the trait id, so the two
    // may differ.
    std::snprintf(icon, sizeof(icon), "data/images/portrait/traits/trait_%d.png", t.icon);
    gBlitFileScaled(icon, x, y, 18, 18);
}

/** See portrait.h. */
void personnelTraitsTooltip(int32_t iPerson, int32_t x, int32_t y, int32_t width)
{
    // Bad indexes and person 0 are skipped without a log entry.
    if (iPerson <= 0 || iPerson >= static_cast<int32_t>(personnel.size())) return;
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    int32_t cx = x;
    const int32_t cy = y - 4;
    for (int32_t trait = 1; trait < TRAIT_COUNT; trait++) {
        // Traits beyond the last icon are passed over here; otherwise the icon function would log
        // an error for them in every frame.
        if (!traitShown(p, trait) || trait > TRAIT_ICON_LAST) continue;
        const bool personality = traitGetDefine(trait).kind == TRAIT_KIND_PERSONALITY;
        // Marks a courtier's personality trait while getPersonality gives a non-zero result, the
        // same condition that adds the bonus line in competenceTooltip. It selects both the white
        // background and the extra paragraph.
        const bool dominant = personality && p.courtier && p.getPersonality();
        personnelExDrawTraitIcon(trait, dominant, cx, cy);
        if (courtMouseIn(cx, cy, 18, 18)) {
            static CRichText tip;
            richTextClear(tip);
            traitTooltip(p, trait, dominant, tip);
            tooltipAreaRich(cx, cy, 18, 18, tip);
        }
        // Moves on only after an icon was drawn, so hidden traits leave no gap. Icons are 18 wide
        // with 1 pixel between them: four of them end at x + 75.
        cx += 19;
    }
    // The range tests stand before the planets lookup on purpose: evaluation stops at the first
    // false one, so a governor without a valid planet never reaches the index.
    const bool megalopolis =
        p.office == OFFICE_GOVERNOR && p.planet > 0 && p.planet < PLANET_HARD_NUM && planets[p.planet].megalopolis;
    if (megalopolis) {
        // A fixed place, whatever the number of trait icons, so the marker sits at the same spot
        // on each governor's card.
        const int32_t mx = x + 84;
        // The background goes first, since the emblem is drawn over it in the same square.
        gBlitFileScaled(HEXAGON_BG, mx, cy, 18, 18);
        gBlitFileScaled(GOVERNOR_IMPORTANT, mx, cy, 18, 18);
        if (courtMouseIn(mx, cy, 18, 18)) {
            static CRichText tip;
            richTextClear(tip);
            richTextAppendColored(tip, COLID_LIGHTBLUE, "Under a direct supervision of the Imperial Court.");
            richTextAppend(tip, "\n\n");
            richTextAppend(tip,
                           "This governor is under a direct supervision of the Imperial Court and is immune to all "
                           "audits and directives of IoPG (Inspectorate of Planetary Governance). In addition can "
                           "be summoned to the audience.");
            richTextAppend(tip, "\n\n");
            richTextAppendNote(tip, "Only selected few governors of the most important planets enjoy the privilege of "
                                    "being directly supervised by the Imperial Court.");
            tooltipAreaRich(mx, cy, 18, 18, tip);
        }
    }
    (void)width;
}
