// audience_state_events.cpp: the scenario events of state (audience types 6 to 14, the
// event id in the record's value): strikes, the military and economic reforms, the
// centralization of the Empire, the duties of the modern aristocracy, the rampant
// bureaucracy, the people's wish for reforms, the colonization trend and the reviews of
// the officials. The title of each is the event's name.
#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "game/model/bonus_tables.h"
#include "game/model/modifiers.h"

namespace {

// Placeholders for the house column of the option tables. EACH needs no bind, so tables using it
// alone can be built directly, while HOUSE_A to HOUSE_C are taken from houses[0] to houses[2] of a
// CAudienceBind.
constexpr int32_t EACH = AUDIENCE_ROW_EACH_GREAT_HOUSE;
constexpr int32_t HOUSE_A = AUDIENCE_ROW_HOUSE_A;
constexpr int32_t HOUSE_B = AUDIENCE_ROW_HOUSE_B;
constexpr int32_t HOUSE_C = AUDIENCE_ROW_HOUSE_C;
/** The reforms the people may want: administration, fiscal, judicial, education. */
constexpr int32_t REFORM_WANTED_FIRST = REFORM_ADMINISTRATION;
// Both the end of the loop in audienceEventReformsAndReviews, inclusive, and the size of
// PROMOTE_REFORM. Raising it without adding a label would leave a null pointer in that array.
constexpr int32_t REFORM_WANTED_LAST = REFORM_EDUCATION;

// [SECTION] Strikes (events 11 to 14)

const CAudienceOptionDef NOT_IMPLEMENTED_OPTIONS[] = {{"OK.", true, {{AE_NOEFFECT}}}};
// Answers to the ordinary strike, event 13. Ignoring the strikers costs nothing at once but gives
// the rebels 50 points, and using the army gives them 250; only negotiation avoids both the
// modifier and the rebel points.
const CAudienceOptionDef STRIKE_OPTIONS[] = {
    {"Not much can be done I guess.", true, {{AE_MODIFIER, MODIFIER_STRIKERS_IGNORED}, {AE_REBELS, 50}}},
    {"Order army to subdue the strikes.", false, {{AE_MODIFIER, MODIFIER_BRUTAL_TREATMENT}, {AE_REBELS, 250}}},
    {"Negotiate with strikers", false, {{AE_MONEY, -1000}, {AE_ADMINPOINTS, -250}}},
};
// Differs from STRIKE_OPTIONS only in the price of negotiation, which is 3000 money and 375
// administration points instead of 1000 and 250. The speech is not in this table, because its
// effects depend on the state of the fiscal reform; audienceEventStrike adds it.
const CAudienceOptionDef MASSIVE_STRIKE_OPTIONS[] = {
    {"Not much can be done I guess.", true, {{AE_MODIFIER, MODIFIER_STRIKERS_IGNORED}, {AE_REBELS, 50}}},
    {"Order army to subdue the strikes.", false, {{AE_MODIFIER, MODIFIER_BRUTAL_TREATMENT}, {AE_REBELS, 250}}},
    {"Negotiate with strikers", false, {{AE_MONEY, -3000}, {AE_ADMINPOINTS, -375}}},
};
const char* const STRIKE_TEXT = "People are angry and refuse to work until their demands are met.";
// Each row carries its event id, and audienceBuildEvent is given the record's value to choose by.
// The id, not the position in the array, ties a row to its event.
const CAudienceEventDef STRIKES[] = {
    {11, "... EVENT NOT IMPLEMENTED YET ...", NOT_IMPLEMENTED_OPTIONS, audienceRows(NOT_IMPLEMENTED_OPTIONS)},
    {12, "... EVENT NOT IMPLEMENTED YET ...", NOT_IMPLEMENTED_OPTIONS, audienceRows(NOT_IMPLEMENTED_OPTIONS)},
    {13, STRIKE_TEXT, STRIKE_OPTIONS, audienceRows(STRIKE_OPTIONS)},
    {14, STRIKE_TEXT, MASSIVE_STRIKE_OPTIONS, audienceRows(MASSIVE_STRIKE_OPTIONS)},
};

// [SECTION] Military and economic reforms (events 1 to 5)

const CAudienceOptionDef DOCTRINES[] = {
    {"Implement the doctrine of Maneuverability.",
     true,
     {{AE_MODIFIER, MODIFIER_DOCTRINE_MANEUVER}, {AE_TRIGGEREVENT, 5}}},
    {"Implement the doctrine of Superior firepower.",
     false,
     {{AE_MODIFIER, MODIFIER_DOCTRINE_FIREPOWER}, {AE_TRIGGEREVENT, 5}}},
    {"No, stick to the old doctrines.",
     false,
     {{AE_OFFICIALS, AUDIENCE_GROUP_OFFICERS, 100, AUDIENCE_ACTION_LOYALTY, 1},
      {AE_OFFICIALS, AUDIENCE_GROUP_OFFICERS, 25, AUDIENCE_ACTION_COMPETENCE, 1},
      {AE_TRIGGEREVENT, 5}}},
};
// Only the regular drills set a modifier. The other answers act on the officials themselves, each
// on a different group or attribute, so their effect depends on who holds those posts.
const CAudienceOptionDef DRILLS[] = {
    {"Just regular military drills.", true, {{AE_MODIFIER, MODIFIER_MILITARY_DRILLS}}},
    {"Focus on officers.", false, {{AE_OFFICIALS, AUDIENCE_GROUP_OFFICERS, 90, AUDIENCE_ACTION_COMPETENCE, 1}}},
    {"Focus on high rank officers.",
     false,
     {{AE_OFFICIALS, AUDIENCE_GROUP_ADMIRALS, 80, AUDIENCE_ACTION_COMPETENCE, 3},
      {AE_OFFICIALS, AUDIENCE_GROUP_VICE_ADMIRALS, 80, AUDIENCE_ACTION_COMPETENCE, 2}}},
    {"Make it more like a defilade.",
     false,
     {{AE_OFFICIALS, AUDIENCE_GROUP_OFFICERS, 75, AUDIENCE_ACTION_CHARISMA, 2}}},
};
// The money and the modifier belong to one answer, so the founding costs are paid exactly when the
// exchange is agreed to. The bank below works in the same way with half the price.
const CAudienceOptionDef STOCK_EXCHANGE[] = {
    {"Agreed.", true, {{AE_MONEY, -10000}, {AE_MODIFIER, MODIFIER_STOCK_EXCHANGE}}},
    {"Declined.", false, {{AE_NOEFFECT}}},
};
const CAudienceOptionDef BANK[] = {
    {"Agreed.", true, {{AE_MONEY, -5000}, {AE_MODIFIER, MODIFIER_GALACTIC_BANK}}},
    {"Declined.", false, {{AE_NOEFFECT}}},
};
// Event 5, which all three answers about the doctrine trigger, keeping the old doctrines included.
// Speed gets dearer per step: a bonus of 2 costs 5000, 3 costs 15000 and 5 costs 50000, which is
// 2500, 5000 and 10000 for each point, while a bonus of 1 is free.
const CAudienceOptionDef SPACE_ACADEMY[] = {
    {"Do it slowly.", true, {{AE_GBONUS, GBONUS_SPACE_ACADEMY_CREW, 1}}},
    {"Do it quickly.", false, {{AE_GBONUS, GBONUS_SPACE_ACADEMY_CREW, 2}, {AE_MONEY, -5000}}},
    {"It's a top priority.", false, {{AE_GBONUS, GBONUS_SPACE_ACADEMY_CREW, 3}, {AE_MONEY, -15000}}},
    {"Actually, I like the idea of replacing them with machines.",
     false,
     {{AE_GBONUS, GBONUS_SPACE_ACADEMY_CREW, 5}, {AE_MONEY, -50000}}},
};

// [SECTION] Centralization (events 39 to 41) and the bureaucracy (47, 48)

const CAudienceOptionDef INSTITUTIONS[] = {
    {"An excellent idea!", true, {{AE_MODIFIER, MODIFIER_CENTRALIZATION}}},
    {"I'm not so sure...", false, {{AE_MODIFIER, MODIFIER_PARTIAL_CENTRALIZATION}, {AE_HOUSEX_OPINION, EACH, 30}}},
    {"This is a bad idea.", false, {{AE_HOUSEX_FAVORS, EACH, 1}}},
};
// The perk comes together with the loss of the TRAIT_AFFILIATED trait among courtiers and
// officers, which carries out the promise in the text that officials owe no loyalty to a house.
// Refusing leaves both untouched and pleases the great houses.
const CAudienceOptionDef MODERN_ARISTOCRACY[] = {
    {"Yes, nobles shall embrace the change.",
     true,
     {{AE_EMPIREPERK, EMPIREPERK_MODERN_ARISTOCRACY},
      {AE_OFFICIALS, AUDIENCE_GROUP_COURTIERS, 100, AUDIENCE_ACTION_LOSE_TRAIT, TRAIT_AFFILIATED},
      {AE_OFFICIALS, AUDIENCE_GROUP_OFFICERS, 100, AUDIENCE_ACTION_LOSE_TRAIT, TRAIT_AFFILIATED}}},
    {"No, the old ways are good enough.", false, {{AE_HOUSEX_OPINION, EACH, 100}}},
};
// The first answer grants three perks at once and pays for them with 1000 rebel points. The other
// two grant no perk: one takes shares from each great house, the other raises their monarchism.
const CAudienceOptionDef ABSOLUTE_MONARCHY[] = {
    {"Yes, reduce nobles power.",
     true,
     {{AE_EMPIREPERK, EMPIREPERK_REASONABLE_AGENDAS},
      {AE_EMPIREPERK, EMPIREPERK_FIEFS_SUPERVISION},
      {AE_EMPIREPERK, EMPIREPERK_VOTES_COUNTING},
      {AE_REBELS, 1000}}},
    {"I will let them keep their powers, for a price...", false, {{AE_HOUSEX_SHARESTOROYAL, EACH, 100}}},
    {"No, it all should stay the same way it always has been.", false, {{AE_HOUSEX_MONARCHISM, EACH, 3}}},
};
// Used by both event 47 and event 48, so a change to an answer here changes the first appearance
// of the bureaucracy and its return alike.
const CAudienceOptionDef BUREAUCRACY[] = {
    {"That's the price of expansion I guess.", true, {{AE_BUREAUCRACYDOUBLED}}},
    {"We need to fight it!", false, {{AE_STABILITY, -5}}},
};

// Holds more than its name says: the military and economic events 1 to 5, centralization 39 to 41
// and the bureaucracy 47 and 48. Event 42 has no row, because its text and options depend on the
// houses drawn and are put together in buildAristocracyDuties.
const CAudienceEventDef CENTRALIZATION[] = {
    {1,
     "The Space Marshal reports that our fleets still fight by the doctrines of the old wars. The admirals are divided: "
     "some want fast ships that strike where the enemy is weak, others want the heaviest guns the shipyards can build.",
     DOCTRINES, audienceRows(DOCTRINES)},
    {2,
     "The Space Marshal proposes great drills to keep the fleet and the army sharp. What should the drills focus on, my "
     "liege?",
     DRILLS, audienceRows(DRILLS)},
    {3,
     "Alien bankers propose a galactic stock exchange where imperial and alien corporations could trade their shares. "
     "The Empire would have to pay its part of the founding costs.",
     STOCK_EXCHANGE, audienceRows(STOCK_EXCHANGE)},
    {4,
     "A consortium of alien financiers proposes a galactic bank, ready to lend to the Empire on easy terms. Joining it "
     "takes a deposit from the treasury.",
     BANK, audienceRows(BANK)},
    {5,
     "The Space Academy must teach the new doctrine, and many of its old instructors cannot. How fast shall the "
     "academy be restructured?",
     SPACE_ACADEMY, audienceRows(SPACE_ACADEMY)},
    {39,
     "The chancellor proposes to centralize the imperial institutions: local regulations repealed, one law and one "
     "administration for every world of the Empire. The noble houses are watching closely.",
     INSTITUTIONS, audienceRows(INSTITUTIONS)},
    {40,
     "The Empire is more centralized than ever. The chancellor suggests that the nobility should serve it as a modern "
     "aristocracy, with duties instead of privileges, and that officials should no longer owe loyalty to any house.",
     MODERN_ARISTOCRACY, audienceRows(MODERN_ARISTOCRACY)},
    {41,
     "The time has come, the chancellor says, to take the last powers of the great houses and make the throne "
     "absolute. The nobles will not give them up gladly.",
     ABSOLUTE_MONARCHY, audienceRows(ABSOLUTE_MONARCHY)},
    {47,
     "My liege, the bureaucracy grows faster than the Empire itself. Every new world brings new offices, and every new "
     "office brings new forms to fill.",
     BUREAUCRACY, audienceRows(BUREAUCRACY)},
    {48, "The bureaucracy is back, larger than ever. The offices we closed have quietly opened again under new names.",
     BUREAUCRACY, audienceRows(BUREAUCRACY)},
};

// [SECTION] The duties of the modern aristocracy (event 42): three ceremonies

const CAudienceOptionDef SCEPTER[] = {
    {"Let's make the ceremony longer and allow each one to hold it.", true, {{AE_HOUSEX_OPINION, EACH, 5}}},
    {"House %s is the most qualified for this.", false, {{AE_HOUSEX_OPINION, HOUSE_A, 20}}, nullptr, HOUSE_A},
    {"House %s is the most qualified for this.", false, {{AE_HOUSEX_OPINION, HOUSE_B, 20}}, nullptr, HOUSE_B},
    {"Maybe house %s?", false, {{AE_HOUSEX_MONEYTOROYAL, HOUSE_C, 1000}}, nullptr, HOUSE_C},
};
// The last field names the house whose name replaces %s in the label, and is left out where the
// label has none. Every row concerns HOUSE_A, so this ceremony can be offered in full as soon as
// the first house is valid. Agreeing with the gossip costs that house 10 opinion and gives the
// others 5.
const CAudienceOptionDef YACHT[] = {
    {"I uphold that house %s should do it.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_A, 15}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}},
     nullptr,
     HOUSE_A},
    {"Agreed that the House %s is not the best choice.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_A, -10}, {AE_HOUSEX_OPINION, AUDIENCE_ROW_EACH_OTHER_HOUSE, 5}},
     nullptr,
     HOUSE_A},
    {"Let me think about it...", false, {{AE_HOUSEX_MONEYTOROYAL, HOUSE_A, 1000}}},
};
// Row k + 1 belongs to houses[k], after the answer that treats all alike. buildAristocracyDuties
// counts on this order when it picks single rows.
const CAudienceOptionDef BIRD_WATCHING[] = {
    {"They can take turns.", true, {{AE_HOUSEX_OPINION, EACH, 5}}},
    {"House %s is granted this honor.", false, {{AE_HOUSEX_OPINION, HOUSE_A, 20}}, nullptr, HOUSE_A},
    {"House %s is granted this honor.", false, {{AE_HOUSEX_OPINION, HOUSE_B, 20}}, nullptr, HOUSE_B},
    {"House %s is granted this honor.", false, {{AE_HOUSEX_OPINION, HOUSE_C, 20}}, nullptr, HOUSE_C},
};

/** The event of the duties: ceremony (argument 1) and houses h1..h3 (arguments 2 to 4). */
void buildAristocracyDuties(const CAudience& rec)
{
    CAudienceBind bind;
    // Argument 0 is the ceremony, so house k comes from argument k + 1. A house that fails the
    // check is stored as 0, and the code below needs to test only for 0.
    for (int32_t k = 0; k < 3; ++k) bind.houses[k] = audienceHouseOk(rec.args[k + 1]) ? rec.args[k + 1] : 0;
    // A house the generator could not draw takes no part; its options are left out.
    if (bind.houses[0] == 0) return;
    audienceSetTitle("Duties of the Modern Aristocracy");
    const int32_t ceremony = rec.args[0];
    if (ceremony == 1) {
        // The second name is looked up only if there is a second house; otherwise an empty string
        // takes its place, so houseGetName is not called with 0.
        audienceSetTextf("The Gallant Scepter of Agriculture must be carried at the harvest ceremony, and every house "
                         "wants the honor. House %s and House %s insist they are the most qualified.",
                         houseGetName(bind.houses[0]), bind.houses[1] ? houseGetName(bind.houses[1]) : "");
        // Adds the first two rows, the shared ceremony and house A, which is known to be valid by
        // now. The rows of houses B and C follow one at a time, each under its own test, so a
        // missing second house does not hide the third.
        audienceAddOptionsBound(SCEPTER, 2, bind);
        if (bind.houses[1]) audienceAddOptionsBound(&SCEPTER[2], 1, bind);
        if (bind.houses[2]) audienceAddOptionsBound(&SCEPTER[3], 1, bind);
    } else if (ceremony == 2) {
        audienceSetTextf(
            "Someone must crew the Space Gardens yacht at the anniversary parade. House %s has offered its "
            "pilots, and the other houses whisper that it is hardly the best choice.",
            houseGetName(bind.houses[0]));
        // All rows can be added at once, since none of them refers to the second or third house.
        audienceAddOptionsBound(YACHT, bind);
    } else {
        // Any ceremony number other than 1 and 2 ends here, so an unexpected argument still yields
        // a complete audience.
        audienceSetText("The Morning Bird Watching is an old custom of the court, and the houses quarrel over who "
                        "shall lead the procession to the aviaries this season.");
        // Rows 0 and 1 are the taking of turns and house A. The loop then adds row 2 for houses[1]
        // and row 3 for houses[2], skipping a house stored as 0.
        audienceAddOptionsBound(BIRD_WATCHING, 2, bind);
        for (int32_t k = 1; k < 3; ++k)
            if (bind.houses[k]) audienceAddOptionsBound(&BIRD_WATCHING[k + 1], 1, bind);
    }
}

// [SECTION] Reforms and reviews (events 6, 7, 43 to 46)

const CAudienceOptionDef PEOPLE_WANT_REFORMS[] = {
    {"Nothing, Empire needs stability now.", true, {{AE_HOUSEX_MONARCHISM, AUDIENCE_ROW_EACH_HOUSE, 1}}},
};
// Indexed with the reform number minus one, so the labels must stay in the order of the reform
// constants, and the scheme relies on REFORM_ADMINISTRATION being 1.
const char* const PROMOTE_REFORM[REFORM_WANTED_LAST] = {"Promote Administration reform.", "Promote Fiscal reform.",
                                                        "Promote Justice reform.", "Promote Education reform."};
// The last four answers give the same high modifier and differ only in who pays: 5 focus points,
// 1000 administration points, 20000 from the treasury or 2000 of royal money. The free answer
// gives the medium modifier.
const CAudienceOptionDef COLONIZATION[] = {
    {"I applaud it, mildly.", true, {{AE_MODIFIER, MODIFIER_COLONIZATION_MEDIUM}}},
    {"I support it fully.", false, {{AE_MODIFIER, MODIFIER_COLONIZATION_HIGH}, {AE_FOCUSPOINTS, -5}}},
    {"The imperial court supports it fully.",
     false,
     {{AE_MODIFIER, MODIFIER_COLONIZATION_HIGH}, {AE_ADMINPOINTS, -1000}}},
    {"The minister of the treasury supports it fully.",
     false,
     {{AE_MODIFIER, MODIFIER_COLONIZATION_HIGH}, {AE_MONEY, -20000}}},
    {"The royal house supports it fully.", false, {{AE_MODIFIER, MODIFIER_COLONIZATION_HIGH}, {AE_ROYALMONEY, -2000}}},
};
// The number passed to the test selects the attribute: 0 is Competence, 1 Loyalty and 2 Charisma.
// The diplomats' audit below numbers them the same way, so the labels and numbers must be kept in
// step in both tables.
const CAudienceOptionDef COURT_REVIEW[] = {
    {"I have changed my mind. Let's skip it.", true, {{AE_NOEFFECT}}},
    {"Evaluate Competence of courtiers.", false, {{AE_COURTIERS_TEST, 0}}},
    {"Evaluate Loyalty of courtier.", false, {{AE_COURTIERS_TEST, 1}}},
    {"Evaluate Charisma of courtiers.", false, {{AE_COURTIERS_TEST, 2}}},
};
const CAudienceOptionDef DIPLOMATS_REVIEW[] = {
    {"Nothing specific for now.", true, {{AE_NOEFFECT}}},
    {"Look into Competence of diplomats.", false, {{AE_DIPLOMATS_AUDIT, 0}}},
    {"Look into Loyalty of diplomats.", false, {{AE_DIPLOMATS_AUDIT, 1}}},
    {"Look into Charisma of diplomats.", false, {{AE_DIPLOMATS_AUDIT, 2}}},
};
const CAudienceOptionDef OFFICERS_REVIEW[] = {{"Nothing specific for now.", true, {{AE_NOEFFECT}}}};

// The row of event 6 has only the refusal as an answer; the reforms are appended after it is
// built. Event 44 takes its options from a table shared through the audience headers, together
// with that table's own row count.
const CAudienceEventDef REFORMS_AND_REVIEWS[] = {
    {6, "The people see the need for change. What do we do?", PEOPLE_WANT_REFORMS, audienceRows(PEOPLE_WANT_REFORMS)},
    {7,
     "A wave of enthusiasm for colonization sweeps the Empire. Everyone talks of new worlds to settle and of fortunes to "
     "be made beyond the frontier. How should the throne answer?",
     COLONIZATION, audienceRows(COLONIZATION)},
    {43, "How does my liege wish to proceed regarding the court review?", COURT_REVIEW, audienceRows(COURT_REVIEW)},
    {44, "The Inspectorate of Planetary Governance reports as requested. How should we test our governors?",
     AUDIENCE_GOVERNORS_REVIEW, AUDIENCE_GOVERNORS_REVIEW_ROWS},
    {45, "The Chamber of Diplomatic Corps reports as requested. How should we test our imperial diplomats?",
     DIPLOMATS_REVIEW, audienceRows(DIPLOMATS_REVIEW)},
    {46, "...", OFFICERS_REVIEW, audienceRows(OFFICERS_REVIEW)},
};

}  // namespace

/** Strikes (events 11 to 14); the massive strike also offers a speech. */
void audienceEventStrike(const CAudience& rec)
{
    // Stops if no event was built, so the speech is never added to an empty audience, and also for
    // every strike other than the massive one.
    if (!audienceBuildEvent(rec.value, STRIKES) || rec.value != 14) return;
    audienceAddOption("Make a charismatic speech", false);
    audienceOptionEffect(AE_FOCUSPOINTS, -8);
    // The speech costs 8 focus points in any case, but brings support for the fiscal reform only
    // while the reform lacks it. Once it has popular support, the option is still offered with the
    // cost as its only effect.
    if (!reformHasPopularSupport(REFORM_FISCAL)) audienceOptionEffect(AE_REFORMSUPPORT, REFORM_FISCAL);
}

/** The military and economic reforms, centralization, the aristocracy's duties and the
 *  bureaucracy. */
void audienceEventCentralization(const CAudience& rec)
{
    // The duties must be caught before the table lookup, since CENTRALIZATION has no row for them.
    if (rec.value == SCENARIO_ARISTOCRACY_DUTIES) buildAristocracyDuties(rec);
    else audienceBuildEvent(rec.value, CENTRALIZATION);
}

/** The people's wish for reforms (only the reforms still without popular support are
 *  offered), the colonization trend and the reviews. */
void audienceEventReformsAndReviews(const CAudience& rec)
{
    // Only event 6 goes on to the loop, and only if its audience was built; the colonization trend
    // and the reviews are complete with their table rows.
    if (!audienceBuildEvent(rec.value, REFORMS_AND_REVIEWS) || rec.value != 6) return;
    for (int32_t r = REFORM_WANTED_FIRST; r <= REFORM_WANTED_LAST; ++r) {
        // A reform that already has support is skipped, without shifting the labels, as these are
        // chosen by the reform number and not by a running count. If only the fiscal reform has
        // support, three offers follow the refusal; if all four have it, the refusal is the sole
        // answer.
        if (reformHasPopularSupport(r)) continue;
        audienceAddOption(PROMOTE_REFORM[r - 1], false);
        audienceOptionEffect(AE_REFORMSUPPORT, r);
    }
}
