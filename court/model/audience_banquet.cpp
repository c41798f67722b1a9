// audience_banquet.cpp: the banquet (types 35 to 37: the feast postponed, the toast of the
// Royal House's head, a house head as guest) and the royal dynasty's visits (type 33: a
// plea for a political marriage, a nephew or niece in debt). How impressed a guest is
// (argument 1, 1 to 9) decides the texts, what gossip the guest tells about the houses in
// arguments 3 and 4, and how much the options cost.
#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "game/model/records.h"

namespace {

// The scale of a guest's impression. Staying within 1 to 9 keeps the factor impressed - 10 used in
// buildGuest between -9 and -1, so the money amounts built from it are always negative.
constexpr int32_t IMPRESSED_MIN = 1;
constexpr int32_t IMPRESSED_MAX = 9;
/** From this impression on the guest enjoys the banquet. */
constexpr int32_t IMPRESSED_ENJOYS = 4;

// [SECTION] The feast postponed (subtype 0)

const CAudienceOptionDef POSTPONED_OPTIONS[] = {{"Good.", true, {{AE_NOEFFECT}}}};
// Indexed by the record's value: 0 takes the rebellion text, anything else the tribunal text. Both
// offer the same single answer.
const CAudienceDef POSTPONED[2] = {
    {"Feast postponed due to rebellion",
     "I have postponed the planned feast due to rebellion. As soon as our loyal forces eradicate the rebel scum I will "
     "commence the feast preparations my liege!",
     "", POSTPONED_OPTIONS, audienceRows(POSTPONED_OPTIONS)},
    {"Feast postponed due to tribunal",
     "I have postponed the planned feast because the rebellion just ended. Once I get an updated list of who is going "
     "to be executed and who is going to be invited I'm commencing the preparations.",
     "", POSTPONED_OPTIONS, audienceRows(POSTPONED_OPTIONS)},
};

// [SECTION] The toast (subtype 1)

const CAudienceOptionDef TOAST[] = {
    {"Glory to the Empire!", true, {{AE_STABILITY, 1}}},
    {"Salutations to all Nobles Houses of the Empire!",
     false,
     {{AE_HOUSEX_OPINION, AUDIENCE_ROW_EACH_GREAT_HOUSE, AUDIENCE_ROW_AMOUNT_1}}},
};

/** Whether the subject (or, without one, the ruler) is a woman. */
bool subjectIsWoman(const CAudience& rec)
{
    // A record may come without a subject, so the pointer is tested before its sex is read, and
    // the ruler's flag decides instead.
    const CPersonnel* p = audienceSubject(rec);
    return p ? p->sex == 1 : game.rulerIsEmpress != 0;
}

void buildToast(const CAudience& rec, int32_t impressed)
{
    audienceSetTitlef("%s makes a toast", subjectIsWoman(rec) ? "Empress" : "Emperor");
    audienceSetText("Welcome to the imperial banquet. First, we shall make a toast!");
    CAudienceBind bind;
    // Fills the AUDIENCE_ROW_AMOUNT_1 placeholder in TOAST, so it must be set before the options
    // are added. The opinion gain runs from 7 (impressed 1) to 23 (impressed 9).
    bind.amounts[0] = 2 * impressed + 5;
    audienceAddOptionsBound(TOAST, bind);
}

// [SECTION] A house head as guest (subtype 2)

const CAudienceOptionDef GUEST_INDEED[] = {{"Indeed.", true, {{AE_NOEFFECT}}}};

/** The guest's words on the banquet. */
void guestText(int32_t impressed)
{
    // Three bands: 4 to 9 quotes the rating, with warmer opening words from 6 on; 2 and 3 are
    // lukewarm; only 1 gets the insult.
    if (impressed >= IMPRESSED_ENJOYS)
        audienceSetTextf("%sIf I were to rate it on a scale from 1 to 9 I would give it %d. ",
                         impressed >= 6 ? "Splendid banquet my liege! "
                                        : "A very, very decent banquet I would say my liege! ",
                         impressed);
    else if (impressed >= 2) audienceSetText("Passable banquet I would say, I have seen worse. ");
    else
        audienceSetText("I don't want to be rude but my nephews' cat had a banquet of similar grandness recently. No, "
                        "I take it back, it was of a higher grandness. ");
}

/** What the guest's gossip reveals: secrets of house g1 (and g2 when impressed). */
void guestGossip(int32_t impressed, int32_t g1, int32_t g2)
{
    audienceAddOption("Have you heard anything interesting about other houses?", false);
    // The effect call names no option: it belongs to the one added just before, so each option's
    // effects must follow it directly, before the next option is added.
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    // The number of secrets for g1: 3 at impression 9, 2 at 7 or 8, otherwise 1. At 7, g1 yields 2
    // and g2 yields 1; at 3, g1 yields 1 and g2 nothing.
    const int32_t k = impressed >= 9 ? 3 : (impressed >= 7 ? 2 : 1);
    if (audienceHouseOk(g1)) audienceOptionEffect(AE_HOUSEX_STAT, g1, HOUSEATTR_SECRETS, impressed >= 4 ? k : 1);
    if (impressed >= 4 && audienceHouseOk(g2)) audienceOptionEffect(AE_HOUSEX_STAT, g2, HOUSEATTR_SECRETS, 1);
}

void buildGuest(const CAudience& rec, int32_t impressed)
{
    const CPersonnel* guest = audienceSubject(rec);
    // Without a subject belonging to a valid house nothing is built, not even a title. The check
    // comes first because the names and the house index are used from here on.
    if (!guest || !audienceHouseOk(guest->house)) return;
    const int32_t h = guest->house;
    if (impressed >= IMPRESSED_ENJOYS) audienceSetTitlef("%s %s enjoys banquet", guest->firstName, guest->surname);
    else audienceSetTitlef("%s %s disappointed by banquet", guest->firstName, guest->surname);
    guestText(impressed);
    // Added unconditionally and free of cost, so the player can always answer without spending
    // anything.
    audienceAddOptions(GUEST_INDEED);
    audienceAddOption("Let's talk about our differences.", false);
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    // From 5 points of opinion at impression 1 to 45 at impression 9, for the same single focus
    // point.
    audienceOptionEffect(AE_HOUSEX_OPINION, h, 5 * impressed);
    // Gossip and reform support both need a relations level of at least 2 with the guest's house;
    // the talk above and the grudge option below do not.
    if (houseRelationsLevel(h) >= 2) {
        guestGossip(impressed, rec.args[2], rec.args[3]);
        const int32_t reform = reformNextUnsupportedByHouse(h);
        // Zero means there is no reform left to ask this house about, so the option is dropped.
        if (reform != 0) {
            audienceAddOption("Have you considered supporting a reform?", false);
            audienceOptionEffect(AE_FOCUSPOINTS, impressed >= IMPRESSED_ENJOYS ? -2 : -3);
            // The price falls in steps. Impression 1 costs 9000 and 4 costs 6000; the factor then
            // drops to 100, so 5 costs 500 and 8 costs 200. At 9 no money effect is added and only
            // the focus points are paid.
            if (impressed <= 4) audienceOptionEffect(AE_ROYALMONEY, 1000 * (impressed - 10));
            else if (impressed <= 8) audienceOptionEffect(AE_ROYALMONEY, 100 * (impressed - 10));
            audienceOptionEffect(AE_HOUSEX_SUPPORTREFORM, h, reform);
        }
    }
    // Offered only while the house holds a grudge, whatever the relations level.
    if (audienceHouseAttr(h, HOUSEATTR_GRUDGES) != 0) {
        audienceAddOption("Let's put our grudges aside.", false);
        audienceOptionEffect(AE_FOCUSPOINTS, -1);
        // Ten times the steepest reform rate: 90000 at impression 1, 50000 at 5 and still 10000 at
        // 9.
        audienceOptionEffect(AE_ROYALMONEY, 10000 * (impressed - 10));
        audienceOptionEffect(AE_HOUSEX_REMOVEGRUDGE, h);
    }
    audienceSetNotef("Guest impressed by the banquet at %d (on a scale from 1 to 9). The more impressed the guest it, "
                     "the cheaper audience options during the banquet.",
                     impressed);
}

// [SECTION] The royal dynasty (type 33)

const CAudienceOptionDef MARRIAGE_PLEA[] = {
    {"Very well.", true, {{AE_POLITICALMARRIAGE}}},
    {"If it is you who asks then of course my love.", false, {{AE_POLITICALMARRIAGE}}},
    {"I'm afraid I need to focus my attention elsewhere.", false, {{AE_FOCUSPOINTS, 3}}},
};
const CAudienceOptionDef NEPHEW_DEBTS[] = {
    {"No. You need to learn to pay for your own mistakes.",
     true,
     {{AE_PERSON_AUTHORITY, 50, 1}, {AE_PERSON_MONARCHISM, 50, -1}}},
    {"All right, I will cover it from our house's treasury",
     false,
     {{AE_PERSON_MONARCHISM, 100, 1}, {AE_ROYALMONEY, -1000}}},
};
// Kept apart from NEPHEW_DEBTS because it is added only when the focus point it costs can be paid.
const CAudienceOptionDef NEPHEW_GUARDS[] = {
    {"Guards! Drag in this alien scum. I will talk with it personally",
     false,
     {{AE_PERSON_MONARCHISM, 100, 1}, {AE_FOCUSPOINTS, -1}}},
};

}  // namespace

/** The banquet by subtype. */
void audienceEventBanquet(const CAudience& rec)
{
    int32_t impressed = rec.args[0];
    // Clamped before any builder runs, since their formulas and bands assume 1 to 9. An argument
    // left at 0 counts as 1, and 12 counts as 9.
    if (impressed < IMPRESSED_MIN) impressed = IMPRESSED_MIN;
    if (impressed > IMPRESSED_MAX) impressed = IMPRESSED_MAX;
    // A subtype other than 0, 1 or 2 builds nothing.
    if (rec.subtype == 0) audienceBuildDef(POSTPONED[rec.value == 0 ? 0 : 1]);
    else if (rec.subtype == 1) buildToast(rec, impressed);
    else if (rec.subtype == 2) buildGuest(rec, impressed);
}

/** The royal dynasty's visits by subtype and value; others show only the title. */
void audienceEventRoyalDynasty(const CAudience& rec)
{
    audienceSetTitle("Royal dynasty member visiting");
    if (rec.value != 1) return;
    // The marriage plea names nobody, so it is handled before the subject is looked up and works
    // without one.
    if (rec.subtype == 1) {
        audienceSetText(
            "My love, forgive me for bringing family matters to the throne room. The elders of our house "
            "have asked me to speak for one of our young ladies. By the old custom of the Royal House, it is "
            "the ruler who finds a husband for a maiden of the dynasty, and she begs you to honor it. She "
            "asks for no prince of legends, only a man of one of the noble houses who is rich, powerful and "
            "able to love her. Such a match would bind that house closer to the throne. Will you find "
            "her one?");
        audienceAddOptions(MARRIAGE_PLEA);
        return;
    }
    const CPersonnel* p = audienceSubject(rec);
    // The debt text prints the visitor's name and picks niece or nephew from the sex, so a missing
    // subject leaves just the title.
    if (rec.subtype != 0 || !p) return;
    audienceSetTextf("Hello Emperor! It's %s %s, your %s, you surely remember me? I have an urgent request. Some alien "
                     "scum has tricked me into buying their worthless wares and now I have some debts to cover. Could "
                     "you spare a few coins, please? ",
                     p->firstName, p->surname, p->sex == 1 ? "niece" : "nephew");
    audienceAddOptions(NEPHEW_DEBTS);
    // Focus points are compared as a fraction: with 0.5 left the guards are not offered, with
    // exactly 1.0 they are. The two answers above remain in either case.
    if (game.focusPoints >= 1.0f) audienceAddOptions(NEPHEW_GUARDS);
}
