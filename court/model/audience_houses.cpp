// audience_houses.cpp: the noble houses in the throne room: house politics (type 29: the
// political agendas offered to the houses in arguments 1 to 3, or up to six houses for a
// reconciliation), a house head's requests (type 30, by value), a noble's personal visit
// (type 31), the spymaster's offers (type 32) and a summoned member or servant of a house.
// Options that name a house the record does not hold are left out; amounts that depend on
// the game (house incomes, the turn) are computed when the audience is composed.
#include <cmath>

#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/reforms.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

// The constant tables below name houses and amounts by these symbols instead of real values. A
// builder fills a CAudienceBind with the record's houses and computed sums, then adds the rows
// together with it, so one table serves whichever houses a record holds. An amount must be in the
// binding before the call that adds the rows using it; several builders add rows first and fill in
// a further amount only for the next table.
constexpr int32_t HOUSE_A = AUDIENCE_ROW_HOUSE_A;
constexpr int32_t HOUSE_B = AUDIENCE_ROW_HOUSE_B;
constexpr int32_t HOUSE_C = AUDIENCE_ROW_HOUSE_C;
constexpr int32_t EACH = AUDIENCE_ROW_EACH_GREAT_HOUSE;
constexpr int32_t AMOUNT_1 = AUDIENCE_ROW_AMOUNT_1;
constexpr int32_t AMOUNT_2 = AUDIENCE_ROW_AMOUNT_2;
constexpr int32_t AMOUNT_3 = AUDIENCE_ROW_AMOUNT_3;
// Unlike the symbols above, this is a house attribute. It stands in the second place of
// AE_HOUSEX_STAT and is also read directly to decide which investigations to offer.
constexpr int32_t SECRETS = HOUSEATTR_SECRETS;
/** The kind of a summons about an investigation against the house. */
constexpr int32_t SUMMONS_INVESTIGATION = 3;

/** Whether a row names a house symbol the bindings leave empty. */
bool rowNamesMissingHouse(const CAudienceOptionDef& row, const CAudienceBind& bind)
{
    // Only the three bound symbols can be missing; the royal house, EACH and plain numbers pass.
    // The test does not look at the kind of the effect, so a symbol's value must never equal a
    // plain amount used as an effect's first argument.
    const auto missing = [&](int32_t v) {
        return (v == HOUSE_A && bind.houses[0] == 0) || (v == HOUSE_B && bind.houses[1] == 0) ||
               (v == HOUSE_C && bind.houses[2] == 0);
    };
    // The label counts as well as the effects: a row may name a house just to fill the %s in its
    // text.
    if (missing(row.textHouse)) return true;
    // Empty effect slots are skipped, so whatever their first argument holds cannot drop a row.
    for (const CAudienceEffectDef& e : row.effects)
        if (e.kind != AE_NONE && missing(e.a)) return true;
    return false;
}

/** Adds the rows, leaving out those about a house the record does not hold. */
template <size_t N> void addHouseRows(const CAudienceOptionDef (&rows)[N], const CAudienceBind& bind)
{
    // Rows are added one at a time so that each can drop out alone while the rest keep their
    // order. With arguments 3, 0 and 5, the alliance loses its house B row and keeps those of
    // house 3, house 5 and the royal house.
    for (const CAudienceOptionDef& row : rows)
        if (!rowNamesMissingHouse(row, bind)) audienceAddOptionsBound(&row, 1, bind);
}

/** Houses A, B and C from the record's first three arguments (0 for no valid house). */
CAudienceBind bindHouses(const CAudience& rec)
{
    // The amounts are left for the caller to set.
    CAudienceBind bind;
    // An invalid argument becomes 0, the one value rowNamesMissingHouse takes for a missing house.
    for (int32_t k = 0; k < 3; ++k) bind.houses[k] = audienceHouseOk(rec.args[k]) ? rec.args[k] : 0;
    return bind;
}

// [SECTION] House politics (type 29)

const CAudienceOptionDef ALLIANCE[] = {
    {"What a stellar idea!", true, {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_A, AGENDA_ALLY}}},
    {"Actually, I would prefer house %s, nothing personal.",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_B, AGENDA_ALLY}, {AE_HOUSEX_OPINION, HOUSE_A, -10}},
     nullptr,
     HOUSE_B},
    {"Can't do, plan to go with house %s.",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_C, AGENDA_ALLY}, {AE_HOUSEX_OPINION, HOUSE_A, -10}},
     nullptr,
     HOUSE_C},
    {"No! House %s stands alone!", false, {{AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, 3}}, nullptr, HOUSE_ROYAL},
};
// AMOUNT_1 is the compensation in money, ten times the average house income, set in the subtype 2
// case. The agenda goes to house A or B, or to nobody when the demand is accepted or bought off.
const CAudienceOptionDef AMBITION[] = {
    {"I have to agree to your impertinent demands, but I don't like it at all...",
     false,
     {{AE_STABILITY, -3}, {AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, -5}, {AE_HOUSEX_AUTHORITY, HOUSE_A, 5}}},
    {"I can not allow this house %s!",
     true,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_A, AGENDA_DESIRES_THRONE}},
     nullptr,
     HOUSE_A},
    {"How about we grant you some house %s privileges instead?",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_B, AGENDA_DESIRES_THRONE},
      {AE_HOUSEX_AUTHORITY, HOUSE_B, -2},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, 2}},
     nullptr,
     HOUSE_B},
    {"It breaks my heart but how about I shower you with money instead?",
     false,
     {{AE_HOUSEX_MONEYFROMROYAL, HOUSE_A, AMOUNT_1}, {AE_HOUSEX_SHARESFROMROYAL, HOUSE_A, 300}}},
};
// Two rows share one text and differ only in the house their %s names. Either can drop out without
// the other, so a record with only house A still offers the first and last answers.
const CAudienceOptionDef POWER_VACUUM[] = {
    {"Very well, house %s", true, {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_A, AGENDA_RIVAL}}, nullptr, HOUSE_A},
    {"You know what, how about we transfer house %s privileges?",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_B, AGENDA_RIVAL},
      {AE_HOUSEX_ADDGRUDGE, HOUSE_B},
      {AE_HOUSEX_OPINION, HOUSE_A, 20}},
     nullptr,
     HOUSE_B},
    {"You know what, how about we transfer house %s privileges?",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_C, AGENDA_RIVAL},
      {AE_HOUSEX_ADDGRUDGE, HOUSE_C},
      {AE_HOUSEX_OPINION, HOUSE_A, 20}},
     nullptr,
     HOUSE_C},
    {"I want to avoid it, no matter what...",
     false,
     {{AE_STABILITY, -5}, {AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, -1}, {AE_HOUSEX_SHARESFROMROYAL, HOUSE_A, 100}}},
};
// The last answer names only the royal house, so it stays whatever houses the record lacks.
const CAudienceOptionDef WRONG_WORDS[] = {
    {"Yes, I meant your stupid house %s!",
     true,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_A, AGENDA_FEUD}},
     nullptr,
     HOUSE_A},
    {"No, I meant the pathetic house %s.",
     false,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_B, AGENDA_FEUD}},
     nullptr,
     HOUSE_B},
    {"I did not mean it at all.", false, {{AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, -7}}},
};
// Kept in its own table because it follows a varying number of house options. It uses none of the
// bound symbols, so it can be added without a binding.
const CAudienceOptionDef NO_RECONCILIATION[] = {
    {"We shall seek no reconciliation with anyone!",
     false,
     {{AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, 2}, {AE_HOUSEX_OPINION, EACH, -10}}},
};
// The compensation is AMOUNT_2, so its builder must fill amounts[1] and not amounts[0]. Without a
// valid house A only the last answer is left.
const CAudienceOptionDef OLD_CLAIM[] = {
    {"Interesting claim you have, let's see how you pursue it.",
     true,
     {{AE_HOUSEX_GAINPOLITICALAGENDA, HOUSE_A, AGENDA_DESIRES_THRONE}}},
    {"Compensation so we all forget about those old records?", false, {{AE_HOUSEX_MONEYFROMROYAL, HOUSE_A, AMOUNT_2}}},
    {"Let's ignore those old records, shall we? Let past be burred in the past...",
     false,
     {{AE_HOUSEX_MONARCHISM, EACH, -3}}},
};

/** Subtype 5: reconciliation with up to six houses (arguments 1 to 6). */
void buildReconciliation(const CAudience& rec)
{
    audienceSetTitle("Reconciliation");
    audienceSetText(
        "When the royal house politics align with other noble houses politics perfectly, an occurrence more "
        "rare than a supernova, there is a stellar opportunity to greatly shift the political landscape.");
    // A binding holds three houses and this record up to six, so the options are written here with
    // the real house numbers instead of coming from a table. Invalid arguments are passed over and
    // leave no gap in the list.
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t h = rec.args[k];
        if (!audienceHouseOk(h)) continue;
        audienceAddOptionf(k == 0, "Seek reconciliation with house %s.", houseGetName(h));
        // The effect call names no option: it belongs to the one just added, so the two calls must
        // stay together and in this order. The agenda is looked up when the audience is composed,
        // not taken from the record, and is 0 if the house holds none of the three by then.
        audienceOptionEffect(AE_HOUSEX_LOSEPOLITICALAGENDA, h, houseGetAgendaAudience(h));
    }
    // Added whatever the loop found, so there is an answer even when all six arguments are
    // invalid.
    audienceAddOptions(NO_RECONCILIATION);
}

// [SECTION] A house head's requests (type 30)

const CAudienceOptionDef FAVOR[] = {
    {"Of course, especially if it's such a minor thing.",
     true,
     {{AE_FOCUSPOINTS, -1},
      {AE_ADMINPOINTS, AMOUNT_1},
      {AE_HOUSEX_OPINION, HOUSE_A, 10},
      {AE_HOUSEX_FAVORS, HOUSE_A, 1}}},
    {"Sure, I'm ordering the chancellor to deal with it right now.",
     false,
     {{AE_ADMINPOINTS, AMOUNT_2}, {AE_HOUSEX_OPINION, HOUSE_A, 10}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}}},
    {"Sorry, I simply have no time for this.", false, {{AE_HOUSEX_OPINION, HOUSE_A, -10}}},
};
// The three answers every scandal offers. They use no amounts, which leaves amounts[0] free for
// the private settlement added later.
const CAudienceOptionDef SCANDAL[] = {
    {"House %s shall be not held accounted for this.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_A, 20}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}},
     nullptr,
     HOUSE_A},
    {"House %s shall be reprimanded.", true, {{AE_HOUSEX_AUTHORITY, HOUSE_A, -1}}, nullptr, HOUSE_A},
    {"House %s shall be punished.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_A, -10}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -2}},
     nullptr,
     HOUSE_A},
};
// Offered only when r4 lies in 10 to 39.
const CAudienceOptionDef SCANDAL_HERALD[] = {
    {"This will make an excellent news in the Imperial Herald.",
     false,
     {{AE_ADMINPOINTS, -80}, {AE_HOUSEX_OPINION, HOUSE_A, -25}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -3}}},
};
// Offered only when r4 lies in 40 to 69. The amount is positive because the house pays the royal
// purse.
const CAudienceOptionDef SCANDAL_PRIVATELY[] = {
    {"Let us settle this privately...",
     false,
     {{AE_HOUSEX_MONEYTOROYAL, HOUSE_A, AMOUNT_1}, {AE_HOUSEX_OPINION, HOUSE_A, 10}}},
};
// The first two rows mirror each other: the blamed house loses authority and gains a grudge, and
// the other house owes a favor. The last two spare both houses and differ in price: stability and
// 500 rebels, or 20000 in money and 250 rebels.
const CAudienceOptionDef DISHONORABLE_DEED[] = {
    {"House %s should take the blame.",
     true,
     {{AE_HOUSEX_AUTHORITY, HOUSE_A, -2}, {AE_HOUSEX_ADDGRUDGE, HOUSE_A}, {AE_HOUSEX_FAVORS, HOUSE_B, 1}},
     nullptr,
     HOUSE_A},
    {"House %s should take the blame.",
     false,
     {{AE_HOUSEX_AUTHORITY, HOUSE_B, -2}, {AE_HOUSEX_ADDGRUDGE, HOUSE_B}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}},
     nullptr,
     HOUSE_B},
    {"They all are equally guilty!",
     false,
     {{AE_HOUSEX_AUTHORITY, HOUSE_A, -2},
      {AE_HOUSEX_ADDGRUDGE, HOUSE_A},
      {AE_HOUSEX_AUTHORITY, HOUSE_B, -2},
      {AE_HOUSEX_ADDGRUDGE, HOUSE_B}}},
    {"It was no ones fault...",
     false,
     {{AE_STABILITY, -2}, {AE_REBELS, 500}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}, {AE_HOUSEX_FAVORS, HOUSE_B, 1}}},
    {"Let's not put the blame and focus on compensating the victims.",
     false,
     {{AE_MONEY, -20000}, {AE_REBELS, 250}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}, {AE_HOUSEX_FAVORS, HOUSE_B, 1}}},
};
// Mirrored rows: what one house gains in opinion the other loses. A change to one row needs the
// same change in the other to keep the choice even.
const CAudienceOptionDef CLAIM_DISPUTE[] = {
    {"Support the claim of house %s.",
     true,
     {{AE_HOUSEX_OPINION, HOUSE_A, 50}, {AE_HOUSEX_OPINION, HOUSE_B, -50}},
     nullptr,
     HOUSE_A},
    {"Support the claim of house %s.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_A, -50}, {AE_HOUSEX_OPINION, HOUSE_B, 50}},
     nullptr,
     HOUSE_B},
};
/** The refusal, by r3: below 40, 40 to 69, 70 or more. */
const CAudienceOptionDef CLAIM_REFUSAL[3] = {
    {"I will not intervene.", false, {{AE_HOUSEX_OPINION, HOUSE_A, -10}}},
    {"It's something your both houses need to resolve.", false, {{AE_HOUSEX_OPINION, HOUSE_A, -10}}},
    {"I can't deal with each minor dispute, I have an empire to run.", false, {{AE_HOUSEX_OPINION, HOUSE_A, -10}}},
};
/** The judgement, without ([0]) and with ([1]) flag 5. */
const CAudienceOptionDef CLAIM_JUDGEMENT[2] = {
    {"The court will sort this out.",
     false,
     {{AE_ADMINPOINTS, AMOUNT_1}, {AE_HOUSEX_OPINION, HOUSE_A, 5}, {AE_HOUSEX_OPINION, HOUSE_B, 5}}},
    {"I shall judge it fairly.",
     false,
     {{AE_FOCUSPOINTS, -1}, {AE_HOUSEX_OPINION, HOUSE_A, 20}, {AE_HOUSEX_OPINION, HOUSE_B, 20}}},
};
// Every number is fixed in the table, so this request needs no amounts in the binding and costs
// the same on any turn.
const CAudienceOptionDef HOUSE_AMBITION[] = {
    {"Granted.",
     false,
     {{AE_ADMINPOINTS, -1000},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, 2},
      {AE_HOUSEX_OPINION, HOUSE_A, 25},
      {AE_HOUSEX_OPINION, AUDIENCE_ROW_EACH_OTHER_HOUSE, -10}}},
    {"Denied.", true, {{AE_HOUSEX_ADDGRUDGE, HOUSE_A}}},
    {"That's ridiculous. Denied.",
     false,
     {{AE_HOUSEX_ADDGRUDGE, HOUSE_A},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, -1},
      {AE_HOUSEX_MONARCHISM, HOUSE_A, -1},
      {AE_HOUSEX_OPINION, HOUSE_A, -20}}},
};
/** Amounts: 1 = -s/100, 2 = -s/200, 3 = -c; 4 = (r4 + 40) x 50 rides in the rows below. */
const CAudienceOptionDef PRIVILEGES[] = {
    {"Denied.", true, {{AE_HOUSEX_OPINION, HOUSE_A, -15}}},
    {"Prepare the papers now.",
     false,
     {{AE_ADMINPOINTS, AMOUNT_1},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, 1},
      {AE_HOUSEX_OPINION, HOUSE_A, 20},
      {AE_HOUSEX_FAVORS, HOUSE_A, 1}}},
    {"The court will prepare the papers soon.",
     false,
     {{AE_ADMINPOINTS, AMOUNT_2}, {AE_HOUSEX_AUTHORITY, HOUSE_A, 1}, {AE_HOUSEX_OPINION, HOUSE_A, 10}}},
};
// AMOUNT_4 is positive here, a sum the house pays. The generous compensation uses the same slot
// for a negative sum, so the two tables must not be added with one value; buildPrivileges adds one
// or the other by its flag.
const CAudienceOptionDef PRIVILEGES_COSTS[] = {
    {"But there are some costs involved, who is going to cover those?",
     false,
     {{AE_ADMINPOINTS, AMOUNT_1},
      {AE_HOUSEX_MONEYTOROYAL, HOUSE_A, AUDIENCE_ROW_AMOUNT_4},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, 1},
      {AE_HOUSEX_OPINION, HOUSE_A, 5}}},
};
// The one compensation offered with and without the flag, which is why it stands apart from the
// tables on either side.
const CAudienceOptionDef PRIVILEGES_COMPENSATED[] = {
    {"Denied, but your house will be compensated.", false, {{AE_MONEY, AMOUNT_3}}},
};
// Three times the plain compensation, and the only refusal of this request that raises the house's
// opinion.
const CAudienceOptionDef PRIVILEGES_GENEROUSLY[] = {
    {"Denied, but your house will be compensated generously.",
     false,
     {{AE_MONEY, AUDIENCE_ROW_AMOUNT_4}, {AE_HOUSEX_OPINION, HOUSE_A, 10}}},
};

/** Value 1: a small favor with the bureaucrats; t3 picks the complaint. */
void buildFavor(const CAudience& rec, CAudienceBind& bind)
{
    // The integer division turns the argument into its tens: 40 to 69 gives the recycling plant,
    // 70 to 109 the observatory and anything else the warehouse.
    const int32_t r3 = rec.args[2], t3 = r3 / 10;
    audienceSetTitlef("House %s asks for a favor", houseGetName(bind.houses[0]));
    const char* complaint =
        t3 >= 4 && t3 <= 6
            ? "They refused us a permit for a toxic waste recycling plant on a remote planet where barely anyone lives, "
              "because it would spoil the view."
        : t3 >= 7 && t3 <= 10
            ? "They denied us the right to construct an orbital observatory on a distant planet."
            : "They won't let us build a warehouse for our house troops on some planet, which I actually forgot how it "
              "was named, because of local planning issues.";
    audienceSetTextf(
        "We have a small but annoying issue with the imperial bureaucrats. %s Unfortunately, it's outside of "
        "our jurisdiction so they simply keep saying no. Can your majesty step in and just write a small, "
        "tiny imperial order which will make them do as we want to? We would be most grateful.",
        complaint);
    // The sum is worked out in 64 bits and clamped afterwards because r3 is a stored argument and
    // could overflow the product. For r3 = 60, q is 110 x 300 / 100 = 330.
    const int64_t q = (int64_t{r3} + 50) * 300 / 100;
    bind.amounts[0] = clampToInt32(-q);
    // Leaving it to the chancellor costs eight times the administration points, 2640 against 330
    // for r3 = 60, but spares the focus point of the first answer.
    bind.amounts[1] = clampToInt32(-8 * q);
    audienceAddOptionsBound(FAVOR, bind);
}

/** Value 2: a scandal of the house; t3 picks it, t4 the extra options. */
void buildScandal(const CAudience& rec, CAudienceBind& bind)
{
    // Two separate arguments are at work: r3 picks only the story, r4 only the extra answers, so
    // any story can come with any set of answers.
    const int32_t t3 = rec.args[2] / 10, r4 = rec.args[3], t4 = r4 / 10;
    const char* name = houseGetName(bind.houses[0]);
    audienceSetTitlef("House %s scandal", name);
    // By tens of r3: 10 to 29 is the mine, 30 to 39 and 80 to 89 the heir's songs, 40 to 59 the
    // yacht and 60 to 79 the graffiti. Everything else, including values below 10, falls to the
    // soap opera.
    if (t3 == 1 || t3 == 2)
        audienceSetText("Due to an oversight of one of our house high ranking servants there was an accident in the "
                        "mines in our house fief. A big one. Part of the city above the mine has unfortunately "
                        "collapsed.");
    else if (t3 == 3 || t3 == 8)
        audienceSetTextf("I must confess a shameful thing, my liege. The heir of House %s got drunk and sang "
                         "anti-imperial songs in a public plaza, and what he did after that I would rather not repeat. "
                         "House %s is ready to face the consequences.",
                         name, name);
    else if (t3 == 4 || t3 == 5)
        audienceSetText("We must apologize, my liege. Our house pilot crashed the house yacht into the statue of the "
                        "imperial eagle before the palace, the very statue your majesty's grandfather founded.");
    else if (t3 == 6 || t3 == 7)
        audienceSetText("We must apologize for the young members of our house, who sprayed a graffiti on the statue of "
                        "the first imperial colonists. They will clean it themselves, under our supervision.");
    else
        audienceSetText("The nephew of one of the elder rank members of our house publicly acknowledged watching a "
                        "soap opera made for commoners. In his insanity he even mentioned it might be, in some small "
                        "aspects, better than the imperial ballet! What a disaster...");
    audienceAddOptionsBound(SCANDAL, bind);
    // The two ranges of t4 do not overlap, so at most one extra answer joins the three. Below 10,
    // or from 70 on, r4 adds none.
    if (t4 >= 1 && t4 <= 3) audienceAddOptionsBound(SCANDAL_HERALD, bind);
    if (t4 >= 4 && t4 <= 6) {
        // For r4 = 45 the house offers (45 + 20) x 50 = 3250. The tables added before this one use
        // no amounts, so the slot may be filled this late.
        bind.amounts[0] = clampToInt32((int64_t{r4} + 20) * 50);
        audienceAddOptionsBound(SCANDAL_PRIVATELY, bind);
    }
}

/** Value 4: two houses dispute a claim; r3 picks the refusal, flag 5 the judgement. */
void buildClaimDispute(const CAudience& rec, CAudienceBind& bind)
{
    const int32_t r3 = rec.args[2];
    audienceSetTitle("Dispute over a claim to a fief");
    audienceSetTextf("We have a claim dispute with house %s over a small space rock. Would your majesty be willing to "
                     "support us in this minor issue?",
                     houseGetName(bind.houses[1]));
    audienceAddOptionsBound(CLAIM_DISPUTE, bind);
    // The three refusals differ in wording only and cost the same opinion of house A. At the
    // borders, 39 takes the first, 40 and 69 the second and 70 the third.
    audienceAddOptionsBound(&CLAIM_REFUSAL[r3 < 40 ? 0 : (r3 < 70 ? 1 : 2)], 1, bind);
    // The same cost as the first answer to a favor: r3 = 60 gives -110 x 300 / 100 = -330. It must
    // be set before the next call, whose first judgement reads it.
    bind.amounts[0] = clampToInt32((-50 - int64_t{r3}) * 300 / 100);
    // Without the flag the court judges for administration points; with it the ruler judges in
    // person for a focus point, and both houses' opinion rises by 20 instead of 5.
    audienceAddOptionsBound(&CLAIM_JUDGEMENT[rec.args[4] != 0 ? 1 : 0], 1, bind);
}

/** Value 6: an extension of the house's privileges; the costs follow r3 and r4. */
void buildPrivileges(const CAudience& rec, CAudienceBind& bind)
{
    const int32_t r3 = rec.args[2], r4 = rec.args[3];
    // The flag decides which fifth answer is offered: the house covering the costs without it, or
    // the generous compensation with it.
    const bool flag = rec.args[4] != 0;
    audienceSetTitlef("Noble House %s asks for privileges extension", houseGetName(bind.houses[0]));
    audienceSetText("We would like an extension of our traditional privileges. Could your majesty approve it?");
    // The addition is done in 64 bits before the conversion, so a large stored argument cannot
    // overflow it.
    const float base = static_cast<float>(int64_t{r3} + 50);
    // For r3 = 60 the base is 110, which gives s = 26400 and c = 2200.
    const int32_t s = truncateToInt32(base * 240.0f);
    const int32_t c = truncateToInt32(base * 2000.0f / 100.0f);
    // Dividing first keeps the negation within int32 whatever s is. With s = 26400 the quick
    // papers cost 264 administration points and the slower ones 132.
    bind.amounts[0] = -(s / 100);
    bind.amounts[1] = -(s / 200);
    // Negated in 64 bits, since the lowest int32 has no positive counterpart. With c = 2200 the
    // compensation is 2200.
    bind.amounts[2] = clampToInt32(-int64_t{c});
    audienceAddOptionsBound(PRIVILEGES, bind);
    if (!flag) {
        // What the house is asked to pay: r4 = 30 gives 70 x 50 = 3500. Only this branch gives the
        // fourth amount a positive value.
        bind.amounts[3] = clampToInt32((int64_t{r4} + 40) * 50);
        audienceAddOptionsBound(PRIVILEGES_COSTS, bind);
    }
    audienceAddOptionsBound(PRIVILEGES_COMPENSATED, bind);
    if (flag) {
        // The fourth amount is filled afresh with the opposite sign: c = 2200 makes it -6600.
        bind.amounts[3] = clampToInt32(-3 * int64_t{c});
        audienceAddOptionsBound(PRIVILEGES_GENEROUSLY, bind);
    }
}

// [SECTION] A noble's visit (type 31)

const CAudienceOptionDef SEAL[] = {
    {"Unfortunately no, those things take time.", true, {{AE_NOEFFECT}}},
    {"Chancellor! I want this dealt with now!", false, {{AE_PERSON_MONARCHISM, 50, 1}, {AE_ADMINPOINTS, AMOUNT_1}}},
    {"There could be a way I suppose", false, {{AE_ROYALMONEY, 800}, {AE_ADMINPOINTS, AMOUNT_2}}},
};
/** The reproach, when r3 is 1 ([0]) or not ([1]). */
const CAudienceOptionDef SEAL_REPROACH[2] = {
    {"You must be kidding me...", false, {{AE_PERSON_AUTHORITY, 100, -1}, {AE_PERSON_MONARCHISM, 100, -1}}},
    {"That's very irresponsible.", false, {{AE_PERSON_AUTHORITY, 100, -1}, {AE_PERSON_MONARCHISM, 100, -1}}},
};
// The larger gift is one and a half times the plain one; both come out of the royal purse, not the
// imperial treasury.
const CAudienceOptionDef MONEY_REQUEST[] = {
    {"I have to decline your request.", true, {{AE_NOEFFECT}}},
    {"Granted.", false, {{AE_PERSON_MONARCHISM, 50, 1}, {AE_ROYALMONEY, AMOUNT_1}}},
    {"I hope that would be enough?", false, {{AE_PERSON_MONARCHISM, 70, 1}, {AE_ROYALMONEY, AMOUNT_2}}},
};

// [SECTION] The spymaster (type 32)

const CAudienceOptionDef SPY_REGULAR[] = {
    {"No, it's not needed at this time.", true, {{AE_NOEFFECT}}},
    {"Proceed.",
     false,
     {{AE_MONEY, AMOUNT_1}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 1}, {AE_HOUSEX_OPINION, HOUSE_A, -10}}},
    {"Proceed, but do it secretly.", false, {{AE_ROYALMONEY, AMOUNT_1}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 1}}},
    {"Investigate it fully.",
     false,
     {{AE_MONEY, AMOUNT_2}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 2}, {AE_HOUSEX_OPINION, HOUSE_A, -20}}},
    {"Investigate it fully in secret.", false, {{AE_ROYALMONEY, AMOUNT_2}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 2}}},
};
// Both bribes come from the imperial treasury. Doubling the sum brings five secrets instead of
// three.
const CAudienceOptionDef SPY_INFORMER[] = {
    {"No, that's way too expensive.", true, {{AE_NOEFFECT}}},
    {"Do it, but offer a smaller bribe.", false, {{AE_MONEY, AMOUNT_1}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 3}}},
    {"All right, we can't afford to let this opportunity to pass by.",
     false,
     {{AE_MONEY, AMOUNT_2}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 5}}},
};
// Paid only from the royal purse, as the spymaster's text demands. The double bribe brings a
// second secret of house A but still just one of house B.
const CAudienceOptionDef SPY_BRIBES[] = {
    {"No, ignore it.", true, {{AE_NOEFFECT}}},
    {"Yes, do it.",
     false,
     {{AE_ROYALMONEY, AMOUNT_1}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 1}, {AE_HOUSEX_STAT, HOUSE_B, SECRETS, 1}}},
    {"Yes, but double the bribe.",
     false,
     {{AE_ROYALMONEY, AMOUNT_2}, {AE_HOUSEX_STAT, HOUSE_A, SECRETS, 2}, {AE_HOUSEX_STAT, HOUSE_B, SECRETS, 1}}},
};

// [SECTION] A summoned member or servant of a house

const CAudienceOptionDef JUST_TO_SEE_YOU[] = {{"Just wanted to see you.", true, {{AE_NOEFFECT}}}};
// Offered at any number of secrets, so the summons can always be ended without consequences.
const CAudienceOptionDef INVESTIGATION_DISREGARD[] = {
    {"Those idiots in the chancellery must have messed things up, disregard it.", true, {{AE_NOEFFECT}}},
};
// A threat without effect, offered in place of an investigation while too few secrets are known
// for even the smallest.
const CAudienceOptionDef INVESTIGATION_WATCH[] = {
    {"There might be no sufficient evidence yet, but I'm keeping an eye on you all!", false, {{AE_NOEFFECT}}},
};
/** The investigations a house's secrets allow: from 3, 5 and 10 secrets known. */
const CAudienceOptionDef INVESTIGATIONS[3] = {
    {"That's right, an open investigation is in order.",
     false,
     {{AE_HOUSEX_STAT, HOUSE_A, SECRETS, -3}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -1}, {AE_HOUSEX_ADDGRUDGE, HOUSE_A}}},
    {"A full scale investigation will be conducted.",
     false,
     {{AE_HOUSEX_STAT, HOUSE_A, SECRETS, -5}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -2}, {AE_HOUSEX_ADDGRUDGE, HOUSE_A}}},
    {"Your house is guilty of every misdeed imaginable...",
     false,
     {{AE_HOUSEX_STAT, HOUSE_A, SECRETS, -10}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -4}, {AE_HOUSEX_ADDGRUDGE, HOUSE_A}}},
};
// Each threshold equals the number of secrets the investigation at the same index spends, so an
// offered investigation cannot push the count below zero. Change the two tables together.
const int32_t INVESTIGATION_SECRETS[3] = {3, 5, 10};
// A fief is either given, for opinion and a favor owed, or sold for 2000 with neither.
const CAudienceOptionDef FIEF_GRANTS[] = {
    {"Grant a fief.",
     false,
     {{AE_HOUSEX_GRANTFIEF, HOUSE_A}, {AE_HOUSEX_OPINION, HOUSE_A, 25}, {AE_HOUSEX_FAVORS, HOUSE_A, 1}}},
    {"I would be willing to sell you a fief.",
     false,
     {{AE_HOUSEX_GRANTFIEF, HOUSE_A}, {AE_HOUSEX_MONEYTOROYAL, HOUSE_A, 2000}}},
};
// AMOUNT_1 is the number of rebels, chosen in buildHeadVisit from the house's relations level.
// Revoking also uses up one favor.
const CAudienceOptionDef FIEF_REVOKE[] = {
    {"Revoke a fief.",
     false,
     {{AE_HOUSEX_REVOKEFIEF, HOUSE_A},
      {AE_HOUSEX_OPINION, HOUSE_A, -50},
      {AE_HOUSEX_FAVORS, HOUSE_A, -1},
      {AE_REBELS, AMOUNT_1}}},
};

/** The head of house A, summoned about an investigation (kind 3): the options follow the
 *  secrets known. */
void buildInvestigationVisit(const CAudienceBind& bind)
{
    const int32_t secrets = audienceHouseAttr(bind.houses[0], SECRETS);
    audienceSetText("I got an official letter about an investigation against my house. I hope it's some sort of "
                    "misunderstanding?");
    audienceAddOptions(INVESTIGATION_DISREGARD);
    // This shares its threshold with the first investigation, so exactly one of the two is
    // offered.
    if (secrets < INVESTIGATION_SECRETS[0]) audienceAddOptions(INVESTIGATION_WATCH);
    // The thresholds add up rather than exclude: 7 secrets offer the first two investigations, 12
    // offer all three.
    for (int32_t k = 0; k < 3; ++k)
        if (secrets >= INVESTIGATION_SECRETS[k]) audienceAddOptionsBound(&INVESTIGATIONS[k], 1, bind);
    audienceSetNote("Options availability depends on secrets known.");
}

/** The head of house A, plainly summoned: reforms and fiefs by the favors owed. */
void buildHeadVisit(CAudienceBind& bind)
{
    const int32_t house = bind.houses[0];
    const int32_t favors = audienceHouseAttr(house, HOUSEATTR_FAVORS);
    audienceSetText("You have summoned me my liege.");
    audienceAddOptions(JUST_TO_SEE_YOU);
    // A result of 0 means there is no reform left to ask this house to support.
    const int32_t reform = reformNextUnsupportedByHouse(house);
    // The request spends a favor, so the house must owe at least one. The option is written out
    // here because its reform is known only now, and both effects attach to the option added just
    // before them.
    if (favors >= 1 && reform != 0) {
        audienceAddOption("Request to support a reform.", false);
        audienceOptionEffect(AE_HOUSEX_FAVORS, house, -1);
        audienceOptionEffect(AE_HOUSEX_SUPPORTREFORM, house, reform);
    }
    // With a royal fief target of 1 or less, neither the gift nor the sale is offered.
    if (houseGetFiefTarget(HOUSE_ROYAL) > 1) audienceAddOptionsBound(FIEF_GRANTS, bind);
    // A balance of 0 is enough here, unlike for the reform. Revoking then takes it to -1, and the
    // option stays away for as long as the balance is negative.
    if (houseGetExtraFiefs(house) > 0 && favors >= 0) {
        const int32_t level = houseRelationsLevel(house);
        // Levels above 4 raise 200 rebels, levels 2 to 4 raise 300 and lower ones 400.
        bind.amounts[0] = level > 4 ? 200 : (level >= 2 ? 300 : 400);
        audienceAddOptionsBound(FIEF_REVOKE, bind);
    }
    // The condition is the exact opposite of the favor test for the reform request, so the note
    // appears whenever favors are what holds that option back.
    if (favors <= 0) audienceSetNote("Additional options available if the house owes you some favors.");
}

}  // namespace

// [SECTION] Builders

/** House politics by subtype; subtype 1 and any outside 2 to 6 is the alliance. */
void audienceEventHousePolitics(const CAudience& rec)
{
    // Handled before the binding is made, because this subtype reads six house arguments and the
    // binding covers three.
    if (rec.subtype == 5) {
        buildReconciliation(rec);
        return;
    }
    CAudienceBind bind = bindHouses(rec);
    const char* name = houseGetName(bind.houses[0]);
    switch (rec.subtype) {
    case 2:
        audienceSetTitle("Uncontrollable Ambition");
        audienceSetTextf(
            "We at house %s have been sitting too long on the back seat of imperial politics. We want more, "
            "much, much more! Actually, we demand it!",
            name);
        // Must come before the rows are added, as the last answer pays this sum.
        bind.amounts[0] = houseAverageIncomeTimes(10.0f);
        addHouseRows(AMBITION, bind);
        return;
    case 3:
        audienceSetTitle("Power vacuum");
        audienceSetTextf("We at house %s think that in order to enlarge our holdings we need to enter rivalry with the "
                         "Royal House. Unless my liege has another suggestions...",
                         name);
        // This table uses no computed amounts, so the houses alone are enough.
        addHouseRows(POWER_VACUUM, bind);
        return;
    case 4:
        audienceSetTitle("The wrong words");
        audienceSetText(
            "Sometimes, the wrong words told at a wrong time, possibly misinterpreted, then escalating lead "
            "to a long lasting feud between noble houses.");
        addHouseRows(WRONG_WORDS, bind);
        return;
    case 6:
        audienceSetTitle("The old claim");
        audienceSetTextf("While putting their annals in order, the archivists of House %s found an old entry. It says "
                         "that an ancestor of the house was of the royal bloodline, and that the throne was once "
                         "promised to his heirs. The house has not forgotten it since.",
                         name);
        // Goes into the second slot because the table asks for AMOUNT_2; it is half the multiple
        // of income paid in the ambition audience.
        bind.amounts[1] = houseAverageIncomeTimes(5.0f);
        addHouseRows(OLD_CLAIM, bind);
        return;
    default:
        audienceSetTitle("Alliance with the Royal House");
        audienceSetTextf("We at House %s think that it would be in our mutual best interest if our houses become "
                         "closer. Kind of like a noble alliance of sort. What do you think my liege?",
                         name);
        addHouseRows(ALLIANCE, bind);
        return;
    }
}

/** A house head's request by value; value 1 and any outside 2 to 6 is the favor. */
void audienceEventNobleHouseHead(const CAudience& rec)
{
    // On an invalid house the function logs and returns before setting a title, text or option.
    if (!houseIdValid(rec.args[0])) {
        logError("audienceEventNobleHouseHead - invalid house! ABORTED\n");
        return;
    }
    // The second house is required for every value, even for requests that concern house A alone,
    // so whoever queues this record has to fill both arguments.
    if (!houseIdValid(rec.args[1])) {
        logError("audienceEventNobleHouseHead - invalid house target! ABORTED\n");
        return;
    }
    // Both numbers were checked above, so they are stored as they are, without bindHouses turning
    // bad ones into 0. The third house is not set, and none of the tables used for these requests
    // names it.
    CAudienceBind bind;
    bind.houses[0] = rec.args[0];
    bind.houses[1] = rec.args[1];
    const char* name = houseGetName(bind.houses[0]);
    switch (rec.value) {
    // The binding is passed by reference because the helpers add their own amounts to it.
    case 2: buildScandal(rec, bind); return;
    case 3:
        audienceSetTitle("Dishonorable deed of the nobles");
        audienceSetTextf(
            "A yacht carrying nobles of House %s and House %s collided with a passenger liner. The nobles "
            "saved themselves behind military shields, while every passenger of the liner died. The people "
            "are outraged, and one of the two houses must be held responsible.",
            name, houseGetName(bind.houses[1]));
        audienceAddOptionsBound(DISHONORABLE_DEED, bind);
        return;
    case 4: buildClaimDispute(rec, bind); return;
    case 5:
        audienceSetTitlef("Ambition of house %s", name);
        audienceSetText("We think our voice is not heard loud enough in the Empire. Therefore, we file an official "
                        "request to grant us some special prerogatives that would help us take a more proper place in "
                        "the imperial power structures.");
        audienceAddOptionsBound(HOUSE_AMBITION, bind);
        return;
    case 6: buildPrivileges(rec, bind); return;
    default: buildFavor(rec, bind); return;
    }
}

/** A noble's visit: the lost seal (values 6 to 9) or a plea for money. */
void audienceEventNobleVisit(const CAudience& rec)
{
    const CPersonnel* p = audienceSubject(rec);
    // Without a subject, or with one of no valid house, nothing is composed: the text needs both
    // the person's name and the house's.
    if (!p || !audienceHouseOk(p->house)) return;
    const int32_t r1 = rec.args[0], r2 = rec.args[1];
    // The first argument picks the story: 1, 3 and 5 one, 2, 4 and 6 another, and anything outside
    // 1 to 6 the third. The parity is not computed, so 7 counts as neither.
    const bool odd = r1 == 1 || r1 == 3 || r1 == 5, even = r1 == 2 || r1 == 4 || r1 == 6;
    // This choice drives both the plea and the answers further down, so the two branches on it
    // have to stay in step.
    const bool seal = rec.value >= 6 && rec.value <= 9;
    const char* plea;
    if (seal)
        plea =
            odd ? "I have lost my personal seal at a party on a yacht, and the Imperial Court takes ages to approve a "
                  "replacement. Without it I cannot sign a single letter. Is there something that can be done to "
                  "speed it up?"
            : even ? "Space aliens teleported into my chambers last night and stole my personal seal, I swear it! And "
                     "the Imperial Court takes ages to approve a replacement. Is there something that can be done to "
                     "speed it up?"
                   : "This is the most embarrassing thing, I have lost my personal seal and it takes ages for the "
                     "Imperial Court to approve a replacement. Is there something that can be done to speed it up?";
    else
        plea = odd ? "My niece is getting married. But the thing is, those things cost. Can by any chance my liege "
                     "provide me with some financial aid?"
               : even
                   ? "I will be blunt my liege, I'm an idiot. I have lost a lot of money on gambling. Only your "
                     "majesty's bottomless purse can save me now."
                   : "I have some urgent financial needs and the head of our house is refusing to help me... Can your "
                     "majesty help a fellow nobleborn in need?";
    audienceSetTitle("Noble visiting");
    audienceSetTextf("My liege, it's %s %s from house %s. %s", p->firstName, p->surname, houseGetName(p->house), plea);
    CAudienceBind bind;
    if (seal) {
        // The multiplication saturates because r2 is a stored argument. For r2 = 10 the
        // chancellor's order costs 400 administration points.
        const int32_t c = mulSat(-40, r2);
        bind.amounts[0] = c;
        // A tenth more than the plain order, 440 for r2 = 10, for the answer that also brings 800
        // to the royal purse.
        bind.amounts[1] = truncateToInt32(c * 1.1);
        audienceAddOptionsBound(SEAL, bind);
        // The two reproaches have the same effects and differ in wording only. They use no
        // symbols, so no binding is passed.
        audienceAddOptions(&SEAL_REPROACH[rec.args[2] == 1 ? 0 : 1], 1);
    } else {
        // For r2 = 6 the request is 3000 and the larger gift 4500, both negative because the royal
        // purse pays.
        const int32_t m = mulSat(-500, r2);
        bind.amounts[0] = m;
        bind.amounts[1] = truncateToInt32(m * 1.5);
        audienceAddOptionsBound(MONEY_REQUEST, bind);
    }
}

/** The spymaster's offer about house A (argument 1): the cost grows with the turn and the
 *  record's cost factor (argument 4). */
void audienceEventSpymaster(const CAudience& rec)
{
    // Other values and invalid houses compose nothing at all, and nothing is logged.
    if (!audienceHouseOk(rec.args[0]) || rec.value < 1 || rec.value > 3) return;
    // The second house is bound as well because the bribes of value 3 also bring a secret of house
    // B.
    CAudienceBind bind = bindHouses(rec);
    // The arithmetic of the reports: float values, each product truncated in turn and held
    // within int32 (the cost factor is a stored argument).
    const float m = static_cast<float>(1 + 0.001 * game.turn);
    // A cost factor of 50 makes e exactly 1, so the base price then follows the turn alone.
    const float e = static_cast<float>(rec.args[3] * 0.01 * 2);
    const char* name = houseGetName(bind.houses[0]);
    int32_t f = 0;
    if (rec.value == 1) {
        // On turn 100 with a factor of 50, m is 1.1, the product is 1100 and f is 11. Dividing by
        // 100 here and multiplying by 100 below rounds the price down to whole hundreds.
        f = truncateToInt32(static_cast<float>(static_cast<int32_t>(m * 1000)) * e) / 100;
        audienceSetTitle("Regular spymaster operations");
        audienceSetTextf(
            "Spymaster reporting! We found an interesting trace of some secrets of House %s. With additional "
            "funds we can pursue this trail.",
            name);
        // f was divided by 100, so -100 x f stays within int32. With f = 11 the prices are 1100
        // and 2750; the second is computed in floating point and truncated again.
        bind.amounts[0] = -100 * f;
        bind.amounts[1] = truncateToInt32(-100 * f * 2.5);
        audienceAddOptionsBound(SPY_REGULAR, bind);
    } else if (rec.value == 2) {
        // Five times the regular base: turn 100 and a factor of 50 give f = 55, so the bribes are
        // 5500 and 11000.
        f = truncateToInt32(static_cast<float>(static_cast<int32_t>(m * 5 * 1000)) * e) / 100;
        audienceSetTitle("Expensive informer");
        audienceSetTextf("Spymaster reporting! An informer close to the head of House %s offers us the house's "
                         "secrets, but wants a large bribe. We could pay it from the imperial treasury without anyone "
                         "noticing. Should we recruit the informer?",
                         name);
        bind.amounts[0] = -100 * f;
        // Twice the price could leave the int32 range where -100 x f does not, hence the
        // saturating product.
        bind.amounts[1] = mulSat(-200, f);
        audienceAddOptionsBound(SPY_INFORMER, bind);
    } else {
        // Half the regular base. On turn 100 with a factor of 50 the product is 550, f is cut to
        // 5, and the prices are 500 and 1000.
        f = truncateToInt32(static_cast<float>(static_cast<int32_t>(m * 1000)) * (e * 0.5f)) / 100;
        audienceSetTitle("Well placed bribes");
        audienceSetText("Spymaster reporting! We acquired an informer with a vast network of connections. In addition "
                        "this is very cost effective. Unfortunately, we can't use imperial funds for this since it "
                        "would alert the noble houses. Should we proceed?");
        bind.amounts[0] = -100 * f;
        bind.amounts[1] = mulSat(-200, f);
        audienceAddOptionsBound(SPY_BRIBES, bind);
    }
}

/** A summoned member or servant of a house (kind 3: about an investigation). */
void audienceEventHouseHeadVisit(int32_t iPerson, int32_t kind)
{
    // The number is checked before it is used as an index into the personnel table.
    if (!personnelIdValid(iPerson)) return;
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    // A person who belongs to no house, or to an invalid one, gets no audience from this function.
    if ((!p.houseMember && !p.houseServant) || !audienceHouseOk(p.house)) return;
    CAudienceBind bind;
    bind.houses[0] = p.house;
    // Being a servant outweighs the member role, so a servant never reaches the head's options.
    // For everyone but the head the kind of summons is ignored.
    if (p.houseServant || p.memberRole != MEMBERROLE_HEAD) {
        audienceSetTitle(p.houseServant ? "Personal servant of a Noble House visiting" : "Noble visiting");
        audienceSetText("You have summoned me my liege.");
        audienceAddOptions(JUST_TO_SEE_YOU);
        return;
    }
    audienceSetTitlef("Head of the House %s visiting", houseGetName(p.house));
    // Kinds other than the investigation all lead to the plain visit. That builder takes the
    // binding by changeable reference because it sets the rebel amount, while the investigation
    // only reads the house.
    if (kind == SUMMONS_INVESTIGATION) buildInvestigationVisit(bind);
    else buildHeadVisit(bind);
}
