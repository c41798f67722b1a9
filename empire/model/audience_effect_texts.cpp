// audience_effect_texts.cpp: the sentence of every audience effect code and of the
// officials system (see effect_texts.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/effect_texts.h"
#include "empire/model/research.h"
#include "engine/core/color_ids.h"
#include "engine/core/log.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "gui/model/util.h"
#include "military/model/military_services.h"

// Turns an audience effect code with up to four parameters into one rich-text sentence. The public
// functions lead to tooltipAutoAudienceEffect, which builds the line in a buffer of its own and
// appends it to the caller's text only when audienceEffectText knows the code. An officials system
// effect has twelve values, too many for those parameters, so tooltipAutoOfficialsSystemEffect
// stores them in this shared instance, sets pending and sends AE_OFFICIALS down the same path.
// There analyse() words the stored values and clears pending, so filling must come directly before
// describing.
CTooltipEffectModifyOfficialsSystem tooltipOfficialsSystem;

namespace {

/** Relations level named by the grudge text (never below it). */
constexpr int32_t GRUDGE_RELATIONS_FLOOR = 2;

const char* T(const char* text) { return textTranslate(text); }

// Both ends count as valid, so the royal house passes too. Callers either print a placeholder for
// a house that fails or return false to drop the whole line.
bool houseValid(int32_t h) { return h >= HOUSE_ROYAL && h <= HOUSE_LAST; }

/** house(h): crest and "House %s"; a grey "???" for a bad house. */
void house(CRichText& rt, int32_t h)
{
    if (!houseValid(h)) {
        richTextAppendColored(rt, COLID_GREY, "???");
        return;
    }
    richTextAppendHouseCrest(rt, h);
    richTextAppend(rt, T("House "));
    richTextAppend(rt, houseGetName(h));
}

/** owner(o): crest and name; a grey "???" for a bad owner. */
void owner(CRichText& rt, int32_t o)
{
    // Owner ids start at 1 and the upper bound is exclusive, unlike houseValid, where the last id
    // is still valid.
    if (o < 1 || o >= OWNER_SLOTS) {
        richTextAppendColored(rt, COLID_GREY, "???");
        return;
    }
    richTextAppendOwnerCrestName(rt, o);
}

/** event(e): the scenario event's name in colour 12; a grey "???" for a bad id. */
void event(CRichText& rt, int32_t e)
{
    // Id 0 passes here, although AE_TRIGGEREVENT_CHANCE reads a 0 in p3 as "no second event".
    if (e < 0 || e >= SCENARIO_EVENTS) {
        richTextAppendColored(rt, COLID_GREY, "???");
        return;
    }
    richTextAppendColored(rt, COLID_DARKCYAN, scenarioGetEventName(e));
}

/** " (" + grey text + ")". */
void greyNote(CRichText& rt, const char* text)
{
    // The brackets are appended without a colour of their own; only the text between them is grey.
    // The callers add the closing full stop after the note.
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, text);
    richTextAppend(rt, ")");
}

/** |v| with thousands separators (64-bit, so the lowest int has a magnitude too). */
std::string magnitude(int32_t v) { return formatThousands64(std::llabs(static_cast<int64_t>(v))); }

/** "Gain +" or the loss word, |v| and the icon (codes 6 to 10). */
void gainOrLose(CRichText& rt, int32_t v, const char* loss, int32_t icon)
{
    // The word carries the sign, so only the magnitude follows it: 500 reads "Gain +500" and -500
    // with the loss word "Cost " reads "Cost 500". Zero is not above 0 and takes the loss word,
    // giving "Cost 0".
    richTextAppend(rt, v > 0 ? T("Gain +") : loss);
    richTextAppendString(rt, magnitude(v));
    richTextAppendIcon(rt, icon);
}

/** Codes 29 to 33: a person's statistic, with a chance unless it is 100 %. */
void personStat(CRichText& rt, const char* stat, int32_t chance, int32_t change)
{
    // A certain change leaves the chance out: chance 100 and change 2 read "Loyalty +2.", while
    // chance 40 and change -2 read "40% chance for Loyalty -2.". The chance is printed as given,
    // without clamping.
    if (chance == 100) {
        richTextPrintf(rt, "%s %+d.", T(stat), change);
    } else {
        richTextPrintf(rt, "%d%% chance for %s %+d.", chance, T(stat), change);
    }
}

/** audit(a) in yellow; nothing for other values. */
void audit(CRichText& rt, int32_t a)
{
    static const char* const NAMES[] = {"Competence Audit", "Loyalty Audit", "Charisma Audit"};
    // The range test keeps a bad parameter from indexing past the three names.
    if (a >= 0 && a <= 2) richTextAppendColored(rt, COLID_YELLOW, T(NAMES[a]));
}

/** Code 14: the Empire perk's title and description. */
void empirePerk(CRichText& rt, int32_t p)
{
    struct Perk {
        int32_t id;
        const char* title;
        const char* description;
    };
    static const Perk PERKS[] = {
        {EMPIREPERK_MODERN_ARISTOCRACY, "Modern Aristocracy",
         "guaranteed a good event related to nobles during each audience"},
        {EMPIREPERK_REASONABLE_AGENDAS, "Reasonable political agendas",
         "remove all \"red\" political agendas (Desire Throne, Rival, Feud) from all houses and prevent events which "
         "would add those"},
        {EMPIREPERK_FIEFS_SUPERVISION, "Fiefs supervision",
         "below Neutral relations with the fief holder no longer decrease planet's loyalty"},
        {EMPIREPERK_VOTES_COUNTING, "Votes counting procedure", "Royal House gets double Votes in the Great Council"},
    };
    const Perk* found = nullptr;
    for (const Perk& k : PERKS)
        if (k.id == p) found = &k;
    richTextAppend(rt, T("Perk"));
    richTextAppend(rt, " \"");
    richTextAppendColored(rt, COLID_YELLOW, found != nullptr ? T(found->title) : "???");
    richTextAppend(rt, "\" ");
    if (found != nullptr) {
        richTextAppend(rt, "(");
        richTextAppend(rt, T(found->description));
        richTextAppend(rt, ")");
    }
    richTextAppend(rt, ".");
}

/** Code 16: the modifier, how long it lasts and its effects. */
void modifier(CRichText& rt, int32_t id)
{
    if (id < 0 || id >= MODIFIER_COUNT || modifierTable[id].defined == 0) {
        richTextAppend(rt, T("Gain modifier "));
        richTextAppend(rt, "\"");
        richTextAppendColored(rt, COLID_GREY, "???");
        richTextAppend(rt, "\".");
        return;
    }
    const CModifierDefine& m = modifierTable[id];
    richTextAppend(rt, m.permanent ? T("Gain permanent modifier ") : T("Gain temporary modifier "));
    richTextAppend(rt, "\"");
    richTextAppendColored(rt, COLID_YELLOW, m.name.c_str());
    richTextAppend(rt, "\"");
    // Only a temporary modifier has a duration to state, and the note on extending it makes sense
    // only there.
    if (!m.permanent) {
        richTextPrintf(rt, " for %d turns ", modifierDurationTurns(id));
        richTextAppend(rt, "(");
        richTextAppend(rt, T("if the modifier already exists its duration will be extended"));
        richTextAppend(rt, ")");
    }
    richTextAppend(rt, ". ");
    richTextAppend(rt, T("Effects "));
    richTextAppend(rt, "(");
    if (m.permanent) {
        richTextAppendColored(rt, COLID_LIGHTGREY, T("permanent"));
    } else {
        richTextAppendColored(rt, COLID_GREY, T("temporary"));
    }
    richTextAppend(rt, "): ");
    // Tracks whether an effect has been printed rather than using the slot index, because empty
    // slots can come first. With slots none, A, none, B the list reads "A, B", with no leading or
    // doubled comma.
    bool first = true;
    for (int32_t i = 0; i < MODIFIER_EFFECTS; ++i) {
        if (m.kinds[i] == TECHEFFECT_NONE) continue;
        if (!first) richTextAppend(rt, ", ");
        first = false;
        tooltipAutoTechEffect(rt, m.kinds[i], m.subtypes[i], m.values[i]);
    }
    richTextAppend(rt, ".");
}

/** Codes 15: the game-wide bonus in yellow. */
void gbonus(CRichText& rt, int32_t which, int32_t v)
{
    richTextAppend(rt, T("Bonus \""));
    char buf[96];
    if (which == GBONUS_PALACE_GUARDS || which == GBONUS_FOOD_TESTERS) {
        snprintf(buf, sizeof buf, "%s %+d%%", which == GBONUS_PALACE_GUARDS ? "Palace Guards" : "Food Testers", v);
    } else if (which == GBONUS_SPACE_ACADEMY_CREW) {
        snprintf(buf, sizeof buf, "%s %+d", "Space Academy Level", v);
    } else {
        snprintf(buf, sizeof buf, "???");
    }
    richTextAppendColored(rt, COLID_YELLOW, buf);
    richTextAppend(rt, "\".");
}

/** The text of one code into rt; false when the code has no text. */
bool audienceEffectText(CRichText& rt, int32_t code, int32_t p1, int32_t p2, int32_t p3, int32_t p4)
{
    // The meaning of p1 to p4 changes with the code, so each case reads them in its own way.
    // Returning false makes the caller discard everything appended to rt here, along with the
    // bullet and line break; a case that wants its error seen must print it and return true.
    switch (code) {
    case AE_OFFICIALS:
        // Only tooltipAutoOfficialsSystemEffect fills the instance; without it nothing
        // stale is described (the empty effect reads as an error).
        if (tooltipOfficialsSystem.pending == 0) {
            // The reset below would also clear the flag that the warning has been logged, and the
            // same warning would then be logged again each time such a text is built. It is
            // carried over the reset for that reason.
            const uint8_t reported = tooltipOfficialsSystem.errorReported;
            tooltipOfficialsSystem = CTooltipEffectModifyOfficialsSystem();
            tooltipOfficialsSystem.errorReported = reported;
        }
        // Reads the shared instance and none of p1 to p4.
        tooltipOfficialsSystem.analyse(rt);
        return true;
    case AE_NOEFFECT: richTextAppend(rt, T("No effect.")); return true;
    case AE_MONEY: gainOrLose(rt, p1, T("Cost "), ICON_MONEY); return true;
    case AE_ROYALMONEY: gainOrLose(rt, p1, T("Cost "), ICON_NOBLE_MONEY); return true;
    case AE_ADMINPOINTS: gainOrLose(rt, p1, T("Cost "), ICON_ADMIN_POINTS); return true;
    case AE_FOCUSPOINTS: gainOrLose(rt, p1, T("Cost "), ICON_FOCUS_POINTS); return true;
    case AE_STABILITY: gainOrLose(rt, p1, T("Lose "), ICON_STABILITY); return true;
    case AE_LEGISLATIONPOINTS:
        // The points arrive as a whole number but are shown with two decimals, so 3 reads "+3.00".
        // The cast is required because the format expects a double.
        richTextPrintf(rt, "%+.2f", static_cast<double>(p1));
        richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
        return true;
    case AE_REBELS:
    case AE_REBELS2:
        richTextPrintf(rt, "%s %+d", T("Rebels"), p1);
        richTextAppendIcon(rt, ICON_REBELS);
        // The hint is added only while a rebellion is under way, so the same code gives a shorter
        // or longer text depending on the game's state.
        if (game.rebellionActive != 0)
            richTextAppend(rt, T(" (we need to reduce rebels power to 0 to crush the rebellion)"));
        return true;
    case AE_EMPIREPERK: empirePerk(rt, p1); return true;
    case AE_GBONUS: gbonus(rt, p1, p2); return true;
    case AE_MODIFIER: modifier(rt, p1); return true;
    case AE_TRIGGEREVENT:
        richTextAppend(rt, T("Trigger event \""));
        event(rt, p1);
        richTextAppend(rt, "\".");
        return true;
    case AE_TRIGGEREVENT_CHANCE:
        richTextPrintf(rt, "%d%% chance to trigger event \"", p2);
        event(rt, p1);
        // The second event is optional and p3 = 0 means there is none. Each name needs its closing
        // quote: the branch closes the first and opens the second, and the line after the branch
        // closes whichever came last. With p2 = 30 and p4 = 70 the text is: 30% chance to trigger
        // event "A" and 70% chance to trigger event "B".
        if (p3 != 0) {
            richTextAppend(rt, "\"");
            richTextAppend(rt, T(" and "));
            richTextPrintf(rt, "%d%% chance to trigger event \"", p4);
            event(rt, p3);
        }
        richTextAppend(rt, "\".");
        return true;
    case AE_RESEARCHPOINTS_RANDOMFIELD:
        richTextPrintf(rt, "%+d", p1);
        richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
        richTextAppend(rt, T(" in a random field of science"));
        return true;
    case AE_RESEARCHPOINTS_FIELDX:
        // A field id outside 1..RESEARCHFIELD_LAST is logged and the whole line dropped. An id
        // inside the range whose row does not exist yet is handled further down and keeps its
        // line.
        if (p1 < 1 || p1 > RESEARCHFIELD_LAST) {
            logError("[tooltipAutoAudienceEffect] AE_RESEARCHPOINTS_FIELDX invalid param!\n");
            return false;
        }
        richTextPrintf(rt, "%+d", p2);
        richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
        richTextAppend(rt, T(" in "));
        // A field without its row yet (before the research is set up) reads "???".
        richTextAppendColored(rt, COLID_LIGHTBLUE,
                              researchFieldValid(p1) ? researchFields[static_cast<size_t>(p1)].name : "???");
        richTextAppend(rt, T(" field of science"));
        return true;
    case AE_SPECIALWEAPONS: {
        static const char* const NAMES[] = {"Nuclear bombs", "Bio-chemical bombs", nullptr,
                                            "Interstellar strategic missiles (I.S.M.)", "Commando"};
        // The table has a hole at index 2, so the null test is needed as well as the range test
        // before the name is translated. A bad id stays visible as "!ERROR!" instead of dropping
        // the line.
        const bool known = p1 >= 0 && p1 <= 4 && NAMES[p1] != nullptr;
        richTextAppend(rt, known ? T(NAMES[p1]) : "!ERROR!");
        richTextPrintf(rt, " %+d", p2);
        return true;
    }
    case AE_REFORMSUPPORT:
        tooltipEffectLineText(rt, EFFECTTEXT_MODE_NEUTRAL, T("Reform "), effectTextReformName(p1));
        richTextAppend(rt, T(" gets popular support"));
        return true;
    case AE_BANQUETGRANDNESS:
        richTextAppend(rt, T("The next banquet's grandness increased by "));
        richTextPrintf(rt, "%+d", p1);
        return true;
    case AE_PERSON_EXECUTE:
    case AE_PERSON_IMPRISON:
        richTextAppend(rt, code == AE_PERSON_EXECUTE ? T("This person is executed")
                                                     : T("This person gets a life imprisonment sentence"));
        greyNote(rt, T("character removed permanently"));
        richTextAppend(rt, ".");
        return true;
    case AE_MINISTER_FIRE:
        richTextPrintf(rt, "Minister of %s gets fired (without consequences).",
                       p1 >= 1 && p1 <= DEPARTMENT_LAST ? departmentGetName(p1) : "???");
        return true;
    case AE_GOVERNOR_FIRE:
        richTextAppend(rt, T("The governor is fired, new one will be appointed next turn."));
        return true;
    // For the five person statistics p1 is the chance in percent and p2 the change.
    case AE_PERSON_COMPETENCE: personStat(rt, "Competence", p1, p2); return true;
    case AE_PERSON_LOYALTY: personStat(rt, "Loyalty", p1, p2); return true;
    case AE_PERSON_CHARISMA: personStat(rt, "Charisma", p1, p2); return true;
    case AE_PERSON_AUTHORITY: personStat(rt, "Authority", p1, p2); return true;
    case AE_PERSON_MONARCHISM: personStat(rt, "Monarchism", p1, p2); return true;
    case AE_COURTIERS_TEST: {
        static const char* const TESTS[] = {"Competence Test", "Loyalty Test", "Charisma Test"};
        richTextAppend(rt, T("All courtiers will undergo "));
        // As in audit(), the index is tested before the table is read.
        if (p1 >= 0 && p1 <= 2) richTextAppendColored(rt, COLID_YELLOW, T(TESTS[p1]));
        greyNote(rt, T("those who passes it will have their court influence increased, those who fail will have the "
                       "influence decreased. Note that as with all tests there is a random factor involved so it's "
                       "not guaranteed the best will always pass it"));
        richTextAppend(rt, ".");
        return true;
    }
    case AE_GOVERNORS_AUDIT:
    case AE_DIPLOMATS_AUDIT:
    case AE_OFFICES_AUDIT:
        // Three audits share one sentence. The opening has two variants, as governors and offices
        // are both audited by the Inspectorate, while the group named after the audit differs for
        // each of the three codes.
        richTextAppend(rt, code == AE_DIPLOMATS_AUDIT ? T("Chamber of Diplomatic Corps will perform ")
                                                      : T("Inspectorate of Planetary Governance will perform "));
        audit(rt, p1);
        richTextAppend(rt, code == AE_GOVERNORS_AUDIT   ? T(" for all governors subject to IoPG jurisdiction")
                           : code == AE_DIPLOMATS_AUDIT ? T(" for all diplomats")
                                                        : T(" for all offices (except political officers)"));
        greyNote(rt, T("those who fail the audit will be fired and replaced"));
        richTextAppend(rt, ".");
        return true;
    case AE_HOUSEX_STAT:
        // Unlike most house effects that check their house, a bad one is reported in the text
        // itself and the line is kept, with the raw id shown.
        if (!houseValid(p1)) {
            richTextPrintf(rt, "STAT CHANGE: Invalid HOUSE! #%d", p1);
        } else if (p2 == HOUSEATTR_SECRETS) {
            // The verb carries the sign here too: p3 = -3 reads "Forget 3 secrets of". Zero counts
            // as a discovery, the opposite of gainOrLose, where zero falls on the loss side.
            richTextAppend(rt, p3 >= 0 ? T("Discover ") : T("Forget "));
            richTextAppendString(rt, magnitude(p3));
            richTextAppend(rt, T(" secrets of "));
            house(rt, p1);
            richTextAppend(rt, ".");
        } else {
            // Any attribute other than secrets has only this developer wording, which shows the
            // attribute's raw number p2 and the signed change p3.
            richTextPrintf(rt, "DEV: STAT CHANGE House %s (#%d = %+d).", houseGetName(p1), p2, p3);
        }
        return true;
    case AE_HOUSEX_OPINION:
        // Returning before anything is worded drops the line with its bullet, so no sentence about
        // an unknown house appears.
        if (!houseValid(p1)) return false;
        house(rt, p1);
        richTextPrintf(rt, " opinion of the Emperor %+d.", p2);
        return true;
    case AE_HOUSEX_FAVORS:
        richTextPrintf(rt, p2 > 0 ? "Gain %+d favor with " : "Lose %+d favor with ", p2);
        if (houseValid(p1)) house(rt, p1);
        richTextAppend(rt, ".");
        return true;
    case AE_HOUSEX_AUTHORITY:
    case AE_HOUSEX_MONARCHISM:
        house(rt, p1);
        richTextPrintf(rt, code == AE_HOUSEX_AUTHORITY ? " Authority %+d." : " Monarchism %+d.", p2);
        return true;
    case AE_HOUSEX_SUPPORTREFORM:
        house(rt, p1);
        richTextAppend(rt, T(" supports reform \""));
        richTextAppend(rt, effectTextReformName(p2));
        richTextAppend(rt, "\".");
        return true;
    case AE_HOUSEX_GRANTFIEF:
    case AE_HOUSEX_REVOKEFIEF:
        if (!houseValid(p1)) return false;
        richTextAppend(rt, code == AE_HOUSEX_GRANTFIEF ? T("Grants a fief to ") : T("Revoke rights to a fief from "));
        house(rt, p1);
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY,
                              code == AE_HOUSEX_GRANTFIEF ? T("the fief comes from ") : T("the fief goes back to "));
        house(rt, HOUSE_ROYAL);
        richTextAppend(rt, ").");
        return true;
    case AE_HOUSEX_ISSUESHARES:
        richTextAppend(rt, T("Issue "));
        richTextAppendIntSigned(rt, p2);
        richTextAppendIcon(rt, ICON_FED_SHARES);
        richTextAppend(rt, T(" F.E.D. shares in the name of "));
        house(rt, p1);
        richTextAppend(rt, ".");
        return true;
    case AE_HOUSEX_FORFEITSHARES:
        house(rt, p1);
        richTextAppend(rt, T(" forfeits "));
        richTextAppendInt(rt, p2);
        richTextAppendIcon(rt, ICON_FED_SHARES);
        richTextAppend(rt, T(" F.E.D. shares, those shares are null and void."));
        return true;
    case AE_HOUSEX_SHARESTOROYAL:
    case AE_HOUSEX_SHARESFROMROYAL: {
        // p1 is the other house in both codes and the royal house is implied. The flag swaps giver
        // and receiver: to the royal house it reads "p1 transfers ... to royal", from it "royal
        // transfers ... to p1". Both house() calls must test it in opposite ways, or one house
        // would appear on both sides.
        const bool toRoyal = code == AE_HOUSEX_SHARESTOROYAL;
        house(rt, toRoyal ? p1 : HOUSE_ROYAL);
        richTextAppend(rt, T(" transfers "));
        richTextAppendInt(rt, p2);
        richTextAppendIcon(rt, ICON_FED_SHARES);
        richTextAppend(rt, T(" F.E.D. shares to "));
        house(rt, toRoyal ? HOUSE_ROYAL : p1);
        richTextAppend(rt, ".");
        return true;
    }
    case AE_HOUSEX_MONEYTOROYAL:
    case AE_HOUSEX_MONEYFROMROYAL: {
        if (!houseValid(p1)) return false;
        const bool toRoyal = code == AE_HOUSEX_MONEYTOROYAL;
        richTextAppend(rt, T("Transfers "));
        richTextAppendString(rt, formatThousands(p2));
        richTextAppendIcon(rt, ICON_NOBLE_MONEY);
        richTextAppend(rt, T(" from "));
        house(rt, toRoyal ? p1 : HOUSE_ROYAL);
        richTextAppend(rt, T(" to "));
        house(rt, toRoyal ? HOUSE_ROYAL : p1);
        richTextAppend(rt, ".");
        return true;
    }
    case AE_HOUSEX_ADDGRUDGE: {
        house(rt, p1);
        richTextAppend(rt, T(" gains a grudge against the Emperor"));
        richTextAppend(rt, " (");
        char buf[192];
        // The number is formatted first because the coloured append takes finished text. The
        // penalty comes from the shared constant, so this note follows when the rule's value
        // changes.
        snprintf(buf, sizeof buf,
                 "each grudge causes %d opinion penalty and reduces the maximum allowed relations by one tier, but "
                 "never below ",
                 HOUSE_OPINION_PER_GRUDGE);
        richTextAppendColored(rt, COLID_GREY, buf);
        // Appended as a second grey piece, so the level's name continues the sentence that the
        // buffer left open after "never below ".
        richTextAppendColored(rt, COLID_GREY, houseRelationLevelName(GRUDGE_RELATIONS_FLOOR));
        richTextAppend(rt, ").");
        return true;
    }
    case AE_HOUSEX_REMOVEGRUDGE:
        house(rt, p1);
        richTextAppend(rt, T(" loses one grudge against the Emperor."));
        return true;
    case AE_HOUSEX_GAINPOLITICALAGENDA:
    case AE_HOUSEX_LOSEPOLITICALAGENDA:
        house(rt, p1);
        if (code == AE_HOUSEX_GAINPOLITICALAGENDA) {
            richTextAppend(rt, T(" gains political agenda "));
            // A gained agenda is shown in its own colour, a lost one in plain light grey.
            richTextAppendColored(rt, houseAgendaGetColor(p2), houseAgendaGetName(p2));
        } else {
            richTextAppend(rt, T(" loses political agenda "));
            richTextAppendColored(rt, COLID_LIGHTGREY, houseAgendaGetName(p2));
        }
        richTextAppend(rt, ".");
        return true;
    case AE_POLITICALMARRIAGE:
        richTextAppend(rt, T("Can arrange additional political marriage"));
        greyNote(rt, T("can be uses to tighten ties with another noble house, can be arranged by contacting the "
                       "spouse of the head of a given noble house"));
        richTextAppend(rt, ".");
        return true;
    case AE_RELATIONS_CHANCE:
        // A certain change names the owner first, an uncertain one the chance: p2 = 100 and p3 = 5
        // read "Relations with X +5%.", while p2 = 25 and p3 = 5 read "25% chance to adjust
        // relations by +5% with X.".
        if (p2 == 100) {
            richTextAppend(rt, T("Relations with "));
            owner(rt, p1);
            richTextPrintf(rt, " %+d%%.", p3);
        } else {
            richTextPrintf(rt, "%d%% chance to adjust relations by %+d%% with ", p2, p3);
            owner(rt, p1);
            richTextAppend(rt, ".");
        }
        return true;
    case AE_RELATIONS_MAJOR: richTextPrintf(rt, "Relations with all major races %+d%%.", p1); return true;
    case AE_RELATIONS_MINOR: richTextPrintf(rt, "Relations with all minor races %+d%%.", p1); return true;
    case AE_MAKEPEACE:
        richTextAppend(rt, T("Make Peace "));
        richTextAppendParenthesized(rt, T("war ends"));
        return true;
    case AE_DECLAREWAR:
        richTextAppend(rt, T("Declare War "));
        richTextAppendParenthesized(rt, T("war starts"));
        return true;
    case AE_TRUCE:
        richTextAppend(rt, T("Truce "));
        richTextAppendParenthesized(rt, T("both sides won't be able to move military units vs each other planets, "
                                          "fighting over neutral planets is still allowed"));
        return true;
    case AE_ENDTRUCE:
        richTextAppend(rt, T("Cancel Truce "));
        richTextAppendParenthesized(rt, T("the war commences"));
        return true;
    case AE_TREATY:
        richTextAppend(rt, T("Sign a treaty "));
        richTextAppendParenthesized(rt, diplomacyTreatyName(p2));
        richTextAppend(rt, T(" with "));
        owner(rt, p1);
        richTextAppend(rt, ".");
        return true;
    case AE_DIPLOMATICPERK:
    case AE_INFILTRATIONPERK: {
        // Both perks share one layout, with p1 as the owner and p2 as the perk, but p2 is looked
        // up through different functions. The name and the description must therefore be chosen by
        // the same flag, or they would describe different perks.
        const bool diplomatic = code == AE_DIPLOMATICPERK;
        richTextAppend(rt, diplomatic ? T("Activate diplomatic influence perk ") : T("Activate infiltration perk "));
        richTextAppendParenthesized(rt, diplomatic ? diplomacyConnectionName(p2) : diplomacyInfiltrationPerkName(p2));
        richTextAppend(rt, T(" vs "));
        owner(rt, p1);
        richTextAppend(rt, " (");
        if (diplomatic) {
            richTextAppendString(rt, diplomacyEffectText(p2));
        } else {
            richTextAppend(rt, diplomacyInfiltrationPerkText(p2));
        }
        richTextAppend(rt, ").");
        return true;
    }
    case AE_DIPLOMATICPROGRESS:
    case AE_INFILTRATIONPROGRESS:
        // Zero counts as a gain. The number keeps its sign after the word, so -5 reads "Lose -5".
        richTextAppend(rt, p2 >= 0 ? T("Gain ") : T("Lose "));
        richTextPrintf(rt, "%+d", p2);
        richTextAppend(rt, code == AE_DIPLOMATICPROGRESS ? T(" diplomatic influence progress over ")
                                                         : T(" infiltration progress over "));
        owner(rt, p1);
        richTextAppend(rt, ".");
        return true;
    case AE_DIPLOMATICPROGRESS_MINOR:
        richTextPrintf(rt, "%+d", p1);
        richTextAppend(rt, T(" diplomatic influence progress over all minor races."));
        return true;
    case AE_INFILTRATIONPROGRESS_MINOR:
        richTextPrintf(rt, "%+d", p1);
        richTextAppend(rt, T(" infiltration progress over all minor races."));
        return true;
    case AE_EXPLORATIONTURNS:
        // The +3 is fixed in the text and p1 supplies only the number of turns, so a change to
        // that bonus has to be repeated here.
        richTextPrintf(rt, "Extra +3 exploration attempts each turn for the next %d turns.", p1);
        return true;
    case AE_ARTIFACT_RANDOM:
        richTextAppend(rt, T("Random alien artifact "));
        richTextAppendParenthesized(rt, T("Common"));
        richTextAppend(rt, ".");
        richTextAppendColored(rt, COLID_GREY,
                              T(" Note That artifacts are not implemented yet, so you will not get the "
                                "promised artifact."));
        return true;
    case AE_CORRUPTION: richTextPrintf(rt, "Corruption %+.2f%%", static_cast<double>(p1)); return true;
    case AE_BUREAUCRACYDOUBLED: richTextAppend(rt, T("Base bureaucracy permanently doubled.")); return true;
    case AE_HOUSEX_REPLACELEADERS:
        richTextAppend(rt, T("Replace leaders of "));
        house(rt, p1);
        richTextAppend(rt, ".");
        return true;
    default: return false;  // codes without a text, and codes beyond the table
    }
}

}  // namespace

// [SECTION] Audience effects

/** See effect_texts.h. */
void tooltipAutoAudienceEffect(bool bullet, bool newLine, int32_t index, CRichText& rt, int32_t code, int32_t p1,
                               int32_t p2, int32_t p3, int32_t p4)
{
    // Built apart, so that a code without a text leaves no bullet or line break behind.
    CRichText line;
    // The break goes in front of the effect, so a list needs none after its last entry. Index 0
    // starts where the text stands unless newLine asks for a break; later entries break in any
    // case.
    if (newLine || index > 0) richTextNewLine(line);
    if (bullet) {
        richTextAppendImage(line, AUDIENCE_BULLET_IMAGE, 0);
        richTextAppend(line, " ");
    }
    // Nothing has reached rt yet, so returning here leaves the caller's text exactly as it was,
    // even if the case had already written part of a sentence.
    if (!audienceEffectText(line, code, p1, p2, p3, p4)) return;
    // Ends any colour left on by the effect, so that it does not run on into what the caller
    // appends next.
    richTextColorReset(line);
    richTextAppendRich(rt, line);
}

/** See effect_texts.h. */
void tooltipAutoAudienceEffectBulleted(bool newLine, int32_t index, CRichText& rt, int32_t code, int32_t p1, int32_t p2,
                                       int32_t p3, int32_t p4)
{
    tooltipAutoAudienceEffect(true, newLine, index, rt, code, p1, p2, p3, p4);
}

/** See effect_texts.h. */
void tooltipAutoAudienceEffectPlain(CRichText& rt, int32_t code, int32_t p1, int32_t p2, int32_t p3, int32_t p4)
{
    // With newLine false and index 0 no line break is added, so the sentence continues the
    // caller's current line.
    tooltipAutoAudienceEffect(false, false, 0, rt, code, p1, p2, p3, p4);
}

// [SECTION] The officials system

/** See effect_texts.h. */
void CTooltipEffectModifyOfficialsSystem::analyse(CRichText& rt)
{
    // Collected over the whole analysis instead of returning early: the sentence is still finished
    // with what is known, then marked at the end.
    bool error = false;
    std::string group;
    switch (who) {
    case AUDIENCE_GROUP_GOVERNORS: group = T("Each governor "); break;
    case AUDIENCE_GROUP_OFFICERS: group = T("Each officer (except political officers) "); break;
    case AUDIENCE_GROUP_ADMIRALS: group = T("Each admiral "); break;
    case AUDIENCE_GROUP_VICE_ADMIRALS: group = T("Each vice admiral "); break;
    case AUDIENCE_GROUP_COURTIERS: group = T("Each courtier "); break;
    default: error = true; break;
    }
    std::string conditions;
    std::string chance;
    char buf[160];
    // All four slots are read and empty ones skipped. Conditions add up in slot order, but the
    // chance is kept in a string of its own and a later one replaces an earlier one. This lets the
    // chance stand after the "who ..." clauses whatever slot it came from.
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t v = conditionValue[i];
        switch (condition[i]) {
        case 0: break;
        case AUDIENCE_COND_CHANCE:
            snprintf(buf, sizeof buf, "has %d%% chance ", v);
            chance = buf;
            break;
        case AUDIENCE_COND_SUPPORTS_HOUSE:
            snprintf(buf, sizeof buf, "%s %s ", T("who supports house"), houseValid(v) ? houseGetName(v) : "???");
            conditions += buf;
            // Added to the group and not to the conditions, so the exception is printed before
            // every "who ..." clause, even one from an earlier slot.
            if (action == AUDIENCE_ACTION_CHANGE_HOUSE)
                group += T("(except those who are closely affiliated with a noble house) ");
            break;
        case AUDIENCE_COND_HAS_TRAIT: {
            const char* name = traitGetDefine(v).name;
            snprintf(buf, sizeof buf, "who has \"%s\" trait ", name[0] != '\0' ? name : "???");
            conditions += buf;
            break;
        }
        default:
            conditions += T("AECOND_ not supported by auto tooltip (yet) ");
            error = true;
            break;
        }
    }
    std::string actionText;
    int32_t actionColour = COLID_WHITE;
    switch (action) {
    // The action's text fits after a chance: "has 50% chance " is followed by "to be fired".
    case AUDIENCE_ACTION_FIRE: actionText = T("to be fired"); break;
    case AUDIENCE_ACTION_COMPETENCE:
    case AUDIENCE_ACTION_LOYALTY:
    case AUDIENCE_ACTION_CHARISMA: {
        static const char* const STATS[] = {"Competence", "Loyalty", "Charisma"};
        // Must run after the conditions loop, because it continues the chance built there: "has
        // 50% chance " becomes "has 50% chance for ", ready for the statistic's name.
        chance += T("for ");
        // The subtraction relies on the three action codes being consecutive and in the order of
        // STATS. Renumbering them, or putting another code between them, would pick the wrong name
        // or read outside the table.
        snprintf(buf, sizeof buf, "%s %+d", T(STATS[action - AUDIENCE_ACTION_COMPETENCE]), actionValue);
        actionText = buf;
        // Zero matches neither test and keeps the default white.
        if (actionValue > 0) actionColour = COLID_GREEN;
        if (actionValue < 0) actionColour = COLID_RED;
        break;
    }
    case AUDIENCE_ACTION_GAIN_TRAIT:
    case AUDIENCE_ACTION_LOSE_TRAIT: {
        // actionValue is a trait id here, a house id for a change of support and a signed change
        // for the statistics, so it must be read only under the matching action.
        const char* name = traitGetDefine(actionValue).name;
        snprintf(buf, sizeof buf,
                 action == AUDIENCE_ACTION_GAIN_TRAIT ? "to gain \"%s\" trait" : "to lose \"%s\" trait",
                 name[0] != '\0' ? name : "???");
        actionText = buf;
        break;
    }
    case AUDIENCE_ACTION_CHANGE_HOUSE:
        snprintf(buf, sizeof buf, "to change support to House %s",
                 houseValid(actionValue) ? houseGetName(actionValue) : "???");
        actionText = buf;
        break;
    default:
        actionText = T("Unknown AEACTION_");
        error = true;
        break;
    }
    // The order is group, conditions, chance, action. Governors with a trait condition, a 50%
    // chance and loyalty -2 give: Each governor who has "X" trait has 50% chance for Loyalty -2.
    richTextAppendString(rt, group);
    if (!conditions.empty() || !chance.empty()) richTextAppendString(rt, conditions + chance);
    // The colour covers the action alone; it is reset before the full stop.
    richTextSetColorId(rt, actionColour);
    richTextAppendString(rt, actionText);
    richTextColorReset(rt);
    richTextAppend(rt, ".");
    if (error) {
        // The log gets one warning for as long as the flag stays set, while the red mark below is
        // added to every faulty text.
        if (errorReported == 0) {
            logWarning("CTooltipEffectModifyOfficialsSystem::analyse - ERROR! Invalid action or conditions - only one "
                       "error of this type is reported\n");
            errorReported = 1;
        }
        richTextAppendColored(rt, COLID_RED, " !ERROR!");
    }
    // Marks the stored values as used. A later AE_OFFICIALS that did not come through
    // tooltipAutoOfficialsSystemEffect then finds pending at 0 and resets the instance instead of
    // repeating this effect.
    pending = 0;
}

/** See effect_texts.h. */
void tooltipAutoOfficialsSystemEffect(bool newLine, int32_t index, CRichText& rt, int32_t action, int32_t actionValue,
                                      int32_t who, int32_t whoValue, int32_t c1, int32_t v1, int32_t c2, int32_t v2,
                                      int32_t c3, int32_t v3, int32_t c4, int32_t v4)
{
    // A reference, not a copy: the values must land in the shared instance, because that is where
    // the AE_OFFICIALS case looks for them.
    CTooltipEffectModifyOfficialsSystem& o = tooltipOfficialsSystem;
    o.action = action;
    o.actionValue = actionValue;
    o.who = who;
    o.whoValue = whoValue;
    const int32_t c[4] = {c1, c2, c3, c4};
    const int32_t v[4] = {v1, v2, v3, v4};
    // All four slots are overwritten, unused ones with whatever the caller passes for them, so no
    // condition of the previous effect survives.
    for (int32_t i = 0; i < 4; ++i) {
        o.condition[i] = c[i];
        o.conditionValue[i] = v[i];
    }
    // Must be set before the call below; otherwise the AE_OFFICIALS case would take the values for
    // stale ones and wipe them before they are described.
    o.pending = 1;
    // The four zeros are placeholders, as this code takes its data from the instance. The text is
    // built before this call returns, so the instance is free for the next effect.
    tooltipAutoAudienceEffectBulleted(newLine, index, rt, AE_OFFICIALS, 0, 0, 0, 0);
}
