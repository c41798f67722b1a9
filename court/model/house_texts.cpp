// house_texts.cpp: the tooltips of the noble houses (see house_texts.h).
#include "court/model/house_texts.h"

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "engine/core/color_ids.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/icon_table.h"

#include <algorithm>
#include <cstdio>

namespace {

/** The agendas the texts walk, in order (36 and 37 are never set; 38 is shown). */
constexpr int32_t AGENDAS_SHOWN[] = {28, 29, 30, 31, 32, 33, 34, 35, 38};
/** Agenda factors (the agenda rules of the house model). */
constexpr int32_t AGENDA_OPINION_PER_MINISTER = 20;
// The factors here are printed as text; the bonus shown above them comes from
// houseAgendaOpinionBonus. A change of the rule there needs the same change here, or the
// explanation and the number disagree.
constexpr int32_t AGENDA_MINISTERS_WANTED = 2;
constexpr int32_t AGENDA_OPINION_MINISTERS_WANTED = 60;
constexpr int32_t AGENDA_OPINION_NO_MINISTER = -100;
constexpr int32_t AGENDA_OPINION_PER_INFLUENCE = 5;
constexpr int32_t AGENDA_OPINION_NO_INFLUENCE = -100;
constexpr int32_t AGENDA_OPINION_PER_TITLE = 2;
constexpr int32_t AGENDA_OPINION_NO_TITLE = -50;

// Record 0 counts as no house and is refused. The public tooltips call this before they touch a
// record, because attr below indexes without a check of its own.
bool valid(int32_t house) { return house >= 1 && house <= HOUSE_LAST; }

// The caller must have checked the house and must pass an attribute number below HOUSE_ATTRIBUTES.
int32_t attr(int32_t house, int32_t n) { return houses[house].attributes[n]; }

/** A value in colour 3, then back to colour 2. */
void grey(CRichText& rt, int32_t value)
{
    // The colour goes back to white, not to whatever was set before, so a caller that was writing
    // in another colour has to set it again.
    richTextSetColorId(rt, COLID_GREY);
    richTextAppendInt(rt, value);
    richTextSetColorId(rt, COLID_WHITE);
}

/** A signed percent in colour 3, then back to colour 2. */
void greyPercentSigned(CRichText& rt, int32_t value)
{
    richTextSetColorId(rt, COLID_GREY);
    richTextAppendPercentSigned(rt, value);
    richTextSetColorId(rt, COLID_WHITE);
}

/** A relations level's name in its colour. */
void levelName(CRichText& rt, int32_t level)
{
    richTextAppendColored(rt, houseRelationLevelColor(level), houseRelationLevelName(level));
}

/** "label: " */
void label(CRichText& rt, const char* text)
{
    richTextAppend(rt, text);
    richTextAppend(rt, ": ");
}

/** The favors and the two voting-chance lines. */
void favorLines(CRichText& rt, int32_t h, bool secrets)
{
    label(rt, "Favors");
    grey(rt, attr(h, HOUSEATTR_FAVORS));
    richTextAppendIcon(rt, ICON_FAVORS);
    richTextNewLine(rt);
    // The summary asks for the secrets line and the favors tooltip leaves it out; the rest is
    // shared so that the two can't drift apart.
    if (secrets) {
        label(rt, "Secrets");
        grey(rt, attr(h, HOUSEATTR_SECRETS));
        richTextAppendIcon(rt, ICON_SECRETS);
        richTextNewLine(rt);
    }
    // The label is written in two parts, and label adds the colon after the second: "Voting chance
    // (regular bills): ". The two bonuses are fields of the house record, not numbered attributes.
    richTextAppend(rt, "Voting chance");
    label(rt, " (regular bills)");
    greyPercentSigned(rt, houses[h].billVoteBonus);
    richTextAppendIcon(rt, ICON_VOTE_CHANCE_REGULAR);
    richTextNewLine(rt);
    richTextAppend(rt, "Voting chance");
    label(rt, " (amendments)");
    greyPercentSigned(rt, houses[h].amendmentVoteBonus);
    richTextAppendIcon(rt, ICON_VOTE_CHANCE_AMENDMENT);
    richTextNewLine(rt);
}

/** One " %s: " line with a plain or signed value. */
void valueLine(CRichText& rt, const char* text, int32_t value, bool sign)
{
    // No line end is written here, unlike in termLine, so that the caller can still add a remark
    // such as " (max 3 ministries)" on the same line. The caller has to end the line itself.
    richTextPrintf(rt, " %s: ", text);
    if (sign) richTextAppendIntSigned(rt, value);
    else richTextAppendInt(rt, value);
}

/** A signed opinion term line. */
void termLine(CRichText& rt, const char* text, int32_t value)
{
    richTextAppend(rt, text);
    richTextAppendIntSigned(rt, value);
    richTextNewLine(rt);
}

/** "House " crest and name. */
void houseName(CRichText& rt, int32_t h) { richTextAppendHouseCrestName(rt, h); }

/** A factor line " * text value". */
void factor(CRichText& rt, const char* text, int32_t value)
{
    // The text brings its own space at the end, since the number follows directly: " * Opinion per
    // minister " and then the signed 20.
    richTextAppend(rt, " * ");
    richTextAppend(rt, text);
    richTextAppendIntSigned(rt, value);
    richTextNewLine(rt);
}

/** "Bonus to Opinion: " line, an empty line, "Factors:". */
void bonusAndFactors(CRichText& rt, int32_t agenda, int32_t h)
{
    // The callers have just ended their line, so this first line end leaves an empty line above
    // the bonus.
    richTextNewLine(rt);
    richTextAppend(rt, "Bonus to Opinion: ");
    richTextAppendIntSigned(rt, houseAgendaOpinionBonus(agenda, h));
    richTextNewLine(rt);
    richTextNewLine(rt);
    richTextAppend(rt, "Factors:");
    richTextNewLine(rt);
}

}  // namespace

/** See house_texts.h. */
const char* houseRankTitle(int32_t rank)
{
    // An unknown rank gives an empty string and not null, so the summary can append it without a
    // test and shows empty brackets.
    switch (rank) {
    case HOUSERANK_BARON: return "Baron";
    case HOUSERANK_COUNT: return "Count";
    case HOUSERANK_DUKE: return "Duke";
    case HOUSERANK_EMPEROR: return "Emperor";
    default: return "";
    }
}

// [SECTION] summary

/** See house_texts.h. */
void houseSummaryTooltip(int32_t h, CRichText& rt)
{
    // A bad house number returns before anything is written, so the caller's text stays as it was.
    // The other tooltips of a house do the same.
    if (!valid(h)) return;
    const CHouse& house = houses[h];
    richTextAppendHouseCrest(rt, h);
    richTextPrintf(rt, "House %s", house.name);
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_LIGHTBLUE, houseRankTitle(house.rank));
    richTextAppend(rt, ")\n\n");
    // A usurper house shows this warning alone, even if it has joined the rebels as well.
    if (attr(h, HOUSEATTR_USURPER)) {
        richTextAppendColored(rt, COLID_RED, "Usurper to the Imperial Throne!");
        richTextAppend(rt, "\n\n");
    } else if (attr(h, HOUSEATTR_JOINED_REBELS)) {
        richTextAppendColored(rt, COLID_RED, "Joined rebels!");
        richTextAppend(rt, "\n\n");
    }
    label(rt, "Relations");
    richTextAppendColored(rt, houseGetRelationsColor(h), houseGetRelationsName(h));
    richTextNewLine(rt);
    label(rt, "Opinion");
    richTextAppendInt(rt, houseGetOpinion(h));
    richTextNewLine(rt);
    label(rt, "Grudges");
    // The sign mode stays in force in the text, so it is set for the grudge count and put back to
    // none right after. Otherwise the numbers further down would be written in it too.
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
    richTextAppendInt(rt, attr(h, HOUSEATTR_GRUDGES));
    richTextAppendIcon(rt, ICON_GRUDGES);
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextNewLine(rt);
    // Favors, secrets and voting chances are left out for the Royal House, which is the player's
    // own.
    if (h != HOUSE_ROYAL) {
        favorLines(rt, h, true);
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    // The list reports whether it wrote something, and the empty line is added just in that case,
    // so a house without agendas leaves no extra gap.
    if (houseAgendaList(h, rt)) richTextNewLine(rt);
    // Number colouring is switched off while Authority and Monarchism are written in colours of
    // their own, and on again before the fiefs. The two calls belong together.
    richTextNumberColorOff(rt);
    label(rt, "Authority");
    richTextSetColorId(rt, COLID_AUTHORITY);
    richTextAppendInt(rt, attr(h, HOUSEATTR_AUTHORITY));
    richTextColorReset(rt);
    richTextNewLine(rt);
    label(rt, "Monarchism");
    richTextSetColorId(rt, COLID_MONARCHISM);
    richTextAppendInt(rt, attr(h, HOUSEATTR_MONARCHISM));
    richTextColorReset(rt);
    richTextNewLine(rt);
    richTextNumberColorOn(rt);
    richTextNewLine(rt);
    label(rt, "Fiefs");
    grey(rt, house.fiefsHeld);
    richTextAppend(rt, " (");
    label(rt, "cities");
    grey(rt, house.fiefCities);
    richTextAppend(rt, ")\n");
    label(rt, "Wealth");
    richTextAppendInt(rt, house.wealth);
    richTextAppendIcon(rt, ICON_NOBLE_MONEY);
    richTextNewLine(rt);
    label(rt, "F.E.D. shares");
    richTextAppendInt(rt, attr(h, HOUSEATTR_FED_SHARES));
    richTextAppendIcon(rt, ICON_FED_SHARES);
    richTextAppend(rt, " (");
    richTextSetColorId(rt, COLID_GREY);
    richTextAppendFloat(rt, houseFedSharePercent(h));
    richTextAppend(rt, "%");
    richTextSetColorId(rt, COLID_WHITE);
    richTextAppend(rt, ")\n");
    label(rt, "Homeworld");
    const int32_t home = house.homeworld;
    // The range check guards the index into planets. Homeworld 0 means none, and then the line
    // shows an empty name.
    richTextAppendColored(rt, COLID_GREY, home > 0 && home < PLANET_HARD_NUM ? planets[home].name : "");
    richTextAppend(rt, "\n\n");
    // The note is chosen by rank, not by house number, so it follows the imperial rank should
    // another record hold it.
    richTextAppendNote(rt, house.rank == HOUSERANK_EMPEROR ? "The Royal House, you are the Head of this House."
                                                           : "Great Noble House of the Empire.");
}

// [SECTION] Authority and Monarchism

/** See house_texts.h. */
void houseAuthorityTooltip(int32_t h, CRichText& rt)
{
    if (!valid(h)) return;
    richTextAppend(rt, "Authority");
    richTextAppend(rt, " (");
    houseName(rt, h);
    richTextAppend(rt, ")\n\n");
    // Base and total are written plain and the contributions between them with a sign, so the list
    // reads as a sum. The total is read from its own attribute, not added up here.
    valueLine(rt, "Base", attr(h, HOUSEATTR_AUTHORITY_BASE), false);
    richTextNewLine(rt);
    valueLine(rt, "From Members of the House", attr(h, HOUSEATTR_AUTHORITY_MEMBERS), true);
    richTextNewLine(rt);
    valueLine(rt, "From Ministries", attr(h, HOUSEATTR_AUTHORITY_MINISTRIES), true);
    // The limit is taken from the constant in house.h, as is that of the fiefs below, so the text
    // follows a change of balance without being edited.
    richTextPrintf(rt, " (max %d ministries)", HOUSE_MINISTERS_COUNTED);
    richTextNewLine(rt);
    valueLine(rt, "From the Imperial Court presence", attr(h, HOUSEATTR_AUTHORITY_COURT), true);
    richTextNewLine(rt);
    valueLine(rt, "From Fiefs", attr(h, HOUSEATTR_AUTHORITY_FIEFS), true);
    richTextPrintf(rt, " (max %d fiefs)", HOUSE_FIEFS_COUNTED);
    richTextNewLine(rt);
    valueLine(rt, "From Estate", attr(h, HOUSEATTR_AUTHORITY_ESTATE), true);
    richTextNewLine(rt);
    // The stability line is left out below the threshold of 90, and for the great houses, instead
    // of being shown as a zero term.
    if (h == HOUSE_ROYAL && gameStability() >= HOUSE_ROYAL_STABILITY_THRESHOLD) {
        valueLine(rt, "From stability", attr(h, HOUSEATTR_AUTHORITY_STABILITY), true);
        richTextNewLine(rt);
    }
    valueLine(rt, "Total", attr(h, HOUSEATTR_AUTHORITY), false);
    richTextNewLine(rt);
    richTextNewLine(rt);
    richTextAppend(rt, "Effects:\n");
    richTextAppend(rt, " Authority increases: ");
    richTextAppend(rt, "Votes in the Great Council\n");
    richTextAppend(rt, " Authority increases: ");
    richTextAppend(rt, "Maximum commanded squadrons\n");
    richTextNewLine(rt);
    richTextAppendNote(rt, "How others see this Noble House. High Authority allows them to gather power and claims "
                           "quicker, it also let them contribute to the empire more.");
}

/** See house_texts.h. */
void houseMonarchismTooltip(int32_t h, CRichText& rt)
{
    if (!valid(h)) return;
    richTextAppend(rt, "Monarchism");
    richTextAppend(rt, " (");
    houseName(rt, h);
    richTextAppend(rt, ")\n\n");
    // Monarchism has fewer sources than Authority: no court, estate or stability term exists for
    // it, so this list is shorter on purpose and still ends in the stored total.
    valueLine(rt, "Base", attr(h, HOUSEATTR_MONARCHISM_BASE), false);
    richTextNewLine(rt);
    valueLine(rt, "From Members of the House", attr(h, HOUSEATTR_MONARCHISM_MEMBERS), true);
    richTextNewLine(rt);
    valueLine(rt, "From Ministries", attr(h, HOUSEATTR_MONARCHISM_MINISTRIES), true);
    richTextPrintf(rt, " (max %d ministries)", HOUSE_MINISTERS_COUNTED);
    richTextNewLine(rt);
    valueLine(rt, "From Fiefs", attr(h, HOUSEATTR_MONARCHISM_FIEFS), true);
    richTextPrintf(rt, " (max %d fiefs)", HOUSE_FIEFS_COUNTED);
    richTextNewLine(rt);
    valueLine(rt, "Total", attr(h, HOUSEATTR_MONARCHISM), false);
    richTextNewLine(rt);
    richTextNewLine(rt);
    richTextAppend(rt, "Effects:\n");
    richTextAppend(rt, " Monarchism increases: ");
    richTextAppend(rt, "Stability\n");
    richTextAppend(rt, " Monarchism increases: ");
    richTextAppend(rt, "Opinion of the Noble House\n");
    richTextNewLine(rt);
    richTextAppendNote(rt, "Views of the Noble House on the Monarchy, Feudalism and Aristocracy. High Monarchism means "
                           "the house contribute to stability of the Empire and overall has the higher opinion of the "
                           "Emperor, which makes them vote more favorably.");
}

// [SECTION] opinion, relations and favors

/** See house_texts.h. */
void houseOpinionTooltip(int32_t h, CRichText& rt)
{
    if (!valid(h)) return;
    richTextAppend(rt, "Opinion of the House ");
    houseName(rt, h);
    richTextPrintf(rt, " of the %s.", rulerGetTitle());
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current opinion: ");
    richTextAppendInt(rt, houseGetOpinion(h));
    richTextNewLine(rt);
    termLine(rt, " From Events & Actions: ", attr(h, HOUSEATTR_OPINION_BASE));
    // The terms saturate as the opinion does: the rules leave Monarchism and the grudges unclamped.
    termLine(rt, " From Centralization: ", mulSat(HOUSE_OPINION_PER_CENTRALIZATION, gameCentralization()));
    termLine(rt, " From Monarchism: ", mulSat(HOUSE_OPINION_PER_MONARCHISM, attr(h, HOUSEATTR_MONARCHISM)));
    termLine(rt, " From Grudges: ", mulSat(HOUSE_OPINION_PER_GRUDGE, attr(h, HOUSEATTR_GRUDGES)));
    // This is the sum over the agendas; houseAgendaLines below then names the ones that add to it.
    // In opinion mode an agenda with a term of 0 is skipped there, and the empty line follows just
    // when one was written.
    termLine(rt, " From Political Agendas: ", houseAgendaOpinionTotal(h));
    richTextNewLine(rt);
    if (houseAgendaLines(AGENDA_MODE_OPINION, h, rt)) richTextNewLine(rt);
    // The note needs the ruler's title in its middle, so it is put together in a local buffer
    // first; snprintf would cut a longer text instead of writing past the end.
    char note[160];
    std::snprintf(note, sizeof(note), "Determines relations between the noble house and the %s.", rulerGetTitle());
    richTextAppendNote(rt, note);
}

/** See house_texts.h. */
void houseOpinionTooltipOf(int32_t h, CRichText& rt) { houseOpinionTooltip(h, rt); }

/** See house_texts.h. */
void houseRelationsTooltip(int32_t h, CRichText& rt)
{
    if (!valid(h)) return;
    const int32_t level = attr(h, HOUSEATTR_RELATIONS);
    richTextAppend(rt, "Relations between House ");
    houseName(rt, h);
    richTextPrintf(rt, " and the %s.", rulerGetTitle());
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Current relations: ");
    levelName(rt, level);
    richTextNewLine(rt);
    richTextAppend(rt, "Current opinion: ");
    richTextAppendInt(rt, houseGetOpinion(h));
    richTextNewLine(rt);
    // The warning rests on the relations level alone. It does not read whether the house has
    // really joined the rebels, so it gives nothing away beyond the poor relations.
    if (level < RELATIONS_NEUTRAL) {
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED,
                              "We suspect this noble house might secretly support rebels due to poor relations.");
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    const int32_t grudges = attr(h, HOUSEATTR_GRUDGES);
    richTextAppend(rt, "Grudges: ");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODMINUS);
    richTextAppendInt(rt, grudges);
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextAppendIcon(rt, ICON_GRUDGES);
    // This cap covers the grudges alone: one grudge gives level 6, three give 4, and from five on
    // it stays at 2. Agendas can lower it further, and houseAgendaLines names their caps
    // separately.
    if (grudges > 0) {
        richTextAppend(rt, " (");
        richTextAppend(rt, "relations capped at: ");
        levelName(rt, std::max(2, RELATIONS_UNION - grudges));
        richTextAppend(rt, ")");
    }
    richTextNewLine(rt);
    richTextNewLine(rt);
    if (houseAgendaLines(AGENDA_MODE_RELATIONS, h, rt)) richTextNewLine(rt);
    richTextAppend(rt, "Opinion to relations:\n");
    // This cap takes in grudges and agendas together, so the table below may end lower than the
    // cap printed beside the grudges.
    const int32_t cap = houseRelationsCap(h);
    const struct {
        int32_t level;
        const char* range;
    } rows[] = {{1, " Less than 100 "}, {2, " 100-199 "}, {3, " 200-299 "},
                {4, " 300-399 "},       {5, " 400-499 "}, {6, " 500-599 "}};
    for (const auto& row : rows) {
        // Levels above the cap are left out, since the house can't reach them: a cap of 4 leaves
        // the rows of levels 1 to 4. The ranges are fixed texts in steps of 100 and must agree
        // with the rule that turns opinion into a level.
        if (row.level > 1 && cap < row.level) continue;
        richTextAppend(rt, row.range);
        levelName(rt, row.level);
        richTextNewLine(rt);
    }
    // The seventh level gets its row when nothing lowers the cap. Otherwise the reader is told why
    // the table stops early.
    if (cap == RELATIONS_UNION) {
        richTextAppend(rt, " 600 or more ");
        levelName(rt, RELATIONS_UNION);
        richTextNewLine(rt);
    } else {
        richTextNewLine(rt);
        richTextAppend(rt, "Relations with the house can't reach its maximum potential due to grudges or the political "
                           "agenda.");
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppendNote(rt, "Relations determine how willing is the noble house to cooperate with the Emperor. How the "
                           "house votes, if they support rebels, etc. In general it's dangerous to give power and "
                           "positions to houses you have poor relations with. It's best to aim to have at least "
                           "neutral relations with most houses.");
}

/** See house_texts.h. */
void houseRelationsTooltipOf(int32_t h, CRichText& rt) { houseRelationsTooltip(h, rt); }

/** See house_texts.h. */
void houseFavorsTooltip(int32_t h, CRichText& rt)
{
    if (!valid(h)) return;
    richTextAppend(rt, "Political capital of the ");
    richTextAppend(rt, rulerGetTitle());
    richTextAppend(rt, " towards House ");
    houseName(rt, h);
    richTextAppend(rt, "\n\n");
    favorLines(rt, h, false);
    richTextNewLine(rt);
    richTextAppendNote(rt, "All noble born follow a strict code of honor, those who dare to go against it are in the "
                           "risk of losing authority. While many find ways to bend it the most basic principles are to "
                           "be observed by all nobility since that's one of the principal differences between "
                           "commoners and nobles.");
}

// [SECTION] political agendas

/** See house_texts.h. */
void houseOpinionFactorsTooltip(int32_t g, int32_t h, CRichText& rt)
{
    // Just the house is checked here, not whether it holds the agenda; houseAgendaText has tested
    // that before it calls. An agenda without a case below writes nothing.
    if (!valid(h)) return;
    switch (g) {
    // This agenda shows a sentence without a bonus or factors, because it is about the relations
    // maximum and not about an opinion term.
    case AGENDA_RULING_DYNASTY:
        richTextAppend(rt, " * ");
        richTextPrintf(rt, "Maximum relations due to the House head being the %s", rulerGetTitle());
        richTextNewLine(rt);
        break;
    case AGENDA_MINISTRIES:
        richTextAppend(rt, "House ");
        houseName(rt, h);
        richTextAppend(rt, " ministers control ");
        richTextAppendInt(rt, houses[h].ministers);
        richTextNewLine(rt);
        bonusAndFactors(rt, g, h);
        factor(rt, "Opinion per minister ", AGENDA_OPINION_PER_MINISTER);
        richTextAppend(rt, " * ");
        // This line is written out in full because factor takes a finished text and can't put the
        // number of ministers into it.
        richTextPrintf(rt, "Opinion if at least %d ministers ", AGENDA_MINISTERS_WANTED);
        richTextAppendIntSigned(rt, AGENDA_OPINION_MINISTERS_WANTED);
        richTextNewLine(rt);
        factor(rt, "Opinion if no ministers ", AGENDA_OPINION_NO_MINISTER);
        break;
    case AGENDA_COURT_INFLUENCE:
        richTextAppend(rt, "House ");
        houseName(rt, h);
        richTextAppend(rt, " court influence ");
        richTextAppendInt(rt, houses[h].courtInfluence);
        richTextNewLine(rt);
        bonusAndFactors(rt, g, h);
        factor(rt, "Opinion per court influence ", AGENDA_OPINION_PER_INFLUENCE);
        factor(rt, "Opinion if no court influence at all ", AGENDA_OPINION_NO_INFLUENCE);
        break;
    case AGENDA_HONORARY_TITLES:
        richTextAppend(rt, "Number of honor titles held by members of House ");
        houseName(rt, h);
        richTextAppend(rt, " ");
        richTextAppendInt(rt, houses[h].honoraryTitles);
        richTextNewLine(rt);
        bonusAndFactors(rt, g, h);
        factor(rt, "Opinion per honor title granted ", AGENDA_OPINION_PER_TITLE);
        factor(rt, "Opinion if no honor titles granted ", AGENDA_OPINION_NO_TITLE);
        break;
    default: break;
    }
}

/** See house_texts.h. */
bool houseAgendaText(int32_t g, int32_t cap, int32_t opinion, int32_t mode, int32_t h, CRichText& rt)
{
    // The number of an agenda is also the number of its attribute, so g must be in range before
    // attr reads it; the order of the tests matters. A house that doesn't hold the agenda yields
    // false and no text.
    if (!valid(h) || g < 1 || g >= HOUSE_ATTRIBUTES || attr(h, g) != 1) return false;
    if (mode < AGENDA_MODE_FULL) {
        // The relations tooltip skips agendas without a cap and the opinion tooltip those without
        // an opinion term. An ally, with cap 0 and opinion 100, therefore shows up in the second
        // and not in the first. False tells the caller that nothing was written.
        if ((mode == AGENDA_MODE_RELATIONS && cap == 0) || (mode == AGENDA_MODE_OPINION && opinion == 0)) return false;
        label(rt, "Political agenda");
        richTextAppendColored(rt, houseAgendaGetColor(g), houseAgendaGetName(g));
        // A bracket appears in its own mode, or for a mode above 8 in this branch, and 0 stands
        // for "no cap" or "no opinion" and is left out.
        if ((mode == AGENDA_MODE_RELATIONS || mode > 8) && cap != 0) {
            richTextAppend(rt, " (");
            richTextAppend(rt, "relations capped at: ");
            levelName(rt, cap);
            richTextAppend(rt, ")");
        }
        if ((mode == AGENDA_MODE_OPINION || mode > 8) && opinion != 0) {
            richTextAppend(rt, " (");
            richTextAppend(rt, "opinion: ");
            richTextAppendIntSigned(rt, opinion);
            richTextAppend(rt, ")");
        }
        // houseAgendaLine passes this agenda with cap and opinion 0, so the test above has already
        // ended the relations and opinion modes. The sentence is reached through the other short
        // modes.
        if (g == AGENDA_RULING_DYNASTY) {
            richTextAppend(rt, " (");
            richTextAppend(rt, "We are the ruling house of Terran Empire. Our primary goal is to not let other houses "
                               "usurp our position.");
            richTextAppend(rt, ")");
        }
        richTextNewLine(rt);
        return true;
    }
    label(rt, "Political agenda");
    richTextAppendColored(rt, houseAgendaGetColor(g), houseAgendaGetName(g));
    richTextAppend(rt, "\n\n");
    // Agendas whose opinion depends on ministers, influence or titles explain how it comes about,
    // as does the ruling dynasty in its own way. The rest, such as a rival or a feud, list their
    // cap and opinion directly.
    if (g == AGENDA_RULING_DYNASTY || (g >= AGENDA_MINISTRIES && g <= AGENDA_HONORARY_TITLES)) {
        houseOpinionFactorsTooltip(g, h, rt);
    } else {
        if (cap != 0) {
            richTextAppend(rt, " * ");
            richTextAppend(rt, "Relations capped at: ");
            levelName(rt, cap);
            richTextNewLine(rt);
        }
        if (opinion != 0) {
            richTextAppend(rt, " * ");
            richTextAppend(rt, "Opinion: ");
            richTextAppendIntSigned(rt, opinion);
            richTextNewLine(rt);
        }
    }
    richTextNewLine(rt);
    richTextAppendNote(rt, houseAgendaGetDescription(g));
    return true;
}

/** See house_texts.h. */
bool houseAgendaLine(int32_t g, int32_t mode, int32_t h, CRichText& rt)
{
    int32_t cap = 0, opinion = 0;
    switch (g) {
    // The caps and the opinions of 100 either way are fixed here for display, while the game's own
    // values come from houseRelationsCap and houseAgendaOpinionBonus. They have to be kept equal
    // by hand: 5 for the throne, 4 for a rival, 2 for a feud.
    case AGENDA_DESIRES_THRONE:
        opinion = -100;
        cap = 5;
        break;
    case AGENDA_RIVAL:
        opinion = -100;
        cap = 4;
        break;
    case AGENDA_FEUD:
        opinion = -100;
        cap = 2;
        break;
    case AGENDA_ALLY: opinion = 100; break;
    case AGENDA_MINISTRIES:
    case AGENDA_COURT_INFLUENCE:
    case AGENDA_HONORARY_TITLES:
    // The house is checked already here because the bonus is asked for before houseAgendaText
    // makes its own check. A bad number goes on with 0 and is refused there.
    case 38: opinion = valid(h) ? houseAgendaOpinionBonus(g, h) : 0; break;
    default: break;
    }
    return houseAgendaText(g, cap, opinion, mode, h, rt);
}

/** See house_texts.h. */
bool houseAgendaLines(int32_t mode, int32_t h, CRichText& rt)
{
    bool any = false;
    // The |= calls houseAgendaLine for each agenda shown, even after one has returned true. A
    // short-circuiting || with any on its left would stop writing after the first line.
    for (int32_t g : AGENDAS_SHOWN) any |= houseAgendaLine(g, mode, h, rt);
    return any;
}

/** See house_texts.h. */
bool houseAgendaList(int32_t h, CRichText& rt)
{
    if (!valid(h)) return false;
    bool any = false;
    for (int32_t g : AGENDAS_SHOWN) {
        // Held agendas are listed here by name alone, including those with neither cap nor
        // opinion, which houseAgendaLines would skip in its relations and opinion modes.
        if (attr(h, g) != 1) continue;
        label(rt, "Political agenda");
        richTextAppendColored(rt, houseAgendaGetColor(g), houseAgendaGetName(g));
        richTextNewLine(rt);
        any = true;
    }
    return any;
}
