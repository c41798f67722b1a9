// council.cpp: the Great Council (see council.h): the bill definitions, the agenda, the
// houses' vote chances and votes, the gathering and its count, and the Emperor's council
// actions with their costs and refusals.
#include "court/model/council.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/shuffle.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/icon_table.h"

std::vector<CCouncilBillDefine> councilBillDefs;
CCouncilBill councilBills[COUNCIL_BILL_SLOTS];

namespace {

/** Request costs: the turns after which a gathering is cheapest, the step that lowers the
 *  base cost, and the costs' terms. */
constexpr int32_t COUNCIL_REQUEST_TURNS_FULL = 50;
constexpr int32_t COUNCIL_REQUEST_TURNS_HALF = 25;
constexpr int32_t COUNCIL_REQUEST_FOCUS_MAX = 9;
constexpr int32_t COUNCIL_REQUEST_FOCUS_EARLY = 6;
constexpr int32_t COUNCIL_REQUEST_FOCUS_LATE = 3;
constexpr double COUNCIL_REQUEST_FOCUS_PER_TURN = 0.1;
constexpr int32_t COUNCIL_REQUEST_ADMIN_EARLY = 40;
constexpr int32_t COUNCIL_REQUEST_ADMIN_LATE = 20;
constexpr int32_t COUNCIL_REQUEST_ADMIN_PER_TURN = 3;

/** The empty effect text of a bill that is not defined. */
const CRichText EMPTY_EFFECT_TEXT;

/** Whether bill is a slot 1..31. */
bool billIdValid(int32_t bill) { return bill >= COUNCIL_BILL_FIRST && bill <= COUNCIL_BILL_LAST; }

/** The chance in percent that house h votes FOR a bill of the type, with its relations
 *  level r and its two vote bonuses c (regular bills) and b (amendments). */
int32_t voteChanceOf(int32_t type, int64_t r, int64_t c, int64_t b)
{
    // In 64 bits: the relations level and the bonuses of a loaded game may lie anywhere.
    int64_t chance;
    switch (type) {
    case BILLTYPE_AMENDMENT: chance = b + r - 4; break;
    case BILLTYPE_UNDESIRABLE: chance = 50 + 10 * (4 - r) - c; break;
    case BILLTYPE_ROUTINE: chance = 70 + c + 10 * (r - 4); break;
    case BILLTYPE_DESIRABLE: chance = 50 + c + 10 * (r - 4); break;
    default: chance = 50 + c; break;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(chance, 0, 100));
}

/** House h's vote chance on bill from its state now; the Royal House counts with its
 *  fixed bonuses whatever its record holds. */
int32_t voteChanceFor(int32_t h, int32_t bill)
{
    const CHouse& house = houses[h];
    int64_t c = h == HOUSE_ROYAL ? COUNCIL_ROYAL_VOTE_BONUS : house.billVoteBonus;
    int64_t b = h == HOUSE_ROYAL ? COUNCIL_ROYAL_VOTE_BONUS : house.amendmentVoteBonus;
    const int32_t r = houseRelationsLevel(h);
    if (game.councilSpeech != COUNCILSPEECH_NONE && r > RELATIONS_HOSTILE) {
        const int32_t speech = std::clamp(game.councilSpeech, COUNCILSPEECH_NONE, COUNCILSPEECH_SUPERIOR);
        c += COUNCIL_SPEECH_BONUS * speech;
        b += COUNCIL_SPEECH_BONUS * speech;
    }
    return voteChanceOf(councilBillGetType(bill), r, c, b);
}

/** The vote of a roll against a chance. */
uint8_t voteOf(int32_t roll, int32_t chance) { return roll <= chance ? COUNCIL_VOTE_FOR : COUNCIL_VOTE_AGAINST; }

/** Whether house h's persuaded flag is set. */
bool housePersuaded(int32_t h) { return houses[h].attributes[HOUSEATTR_PERSUADED] != 0; }

/** Every persuaded house takes the Royal House's stored votes. */
void councilPersuadedCopyRoyal()
{
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        if (!housePersuaded(h)) continue;
        for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill)
            houses[h].billVote[bill] = houses[HOUSE_ROYAL].billVote[bill];
    }
}

/** The weighted votes of the stored votes on bill (the sums saturate: the weights are the
 *  houses' unclamped Authority). */
void tallyStored(int32_t bill, int32_t& forVotes, int32_t& againstVotes)
{
    forVotes = againstVotes = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const uint8_t vote = houses[h].billVote[bill];
        if (vote == COUNCIL_VOTE_FOR) forVotes = addSat(forVotes, houseVoteWeight(h));
        else if (vote == COUNCIL_VOTE_AGAINST) againstVotes = addSat(againstVotes, houseVoteWeight(h));
    }
}

/** Walks the shuffled slots and puts on the agenda the first defined bill of the type
 *  that is not on it yet and whose linked bill is not on it either. */
void agendaPick(const int32_t (&order)[COUNCIL_BILL_SLOTS], int32_t type)
{
    for (int32_t slot : order) {
        if (!councilBillDefined(slot) || councilBillDefs[static_cast<size_t>(slot)].type != type) continue;
        if (councilBills[slot].onAgenda) continue;
        const int32_t linked = councilBillDefs[static_cast<size_t>(slot)].linkedBill;
        if (billIdValid(linked) && councilBills[linked].onAgenda) continue;
        councilBills[slot].onAgenda = 1;
        return;
    }
}

/** The effect text of a plain text, an icon and a closing text. */
CRichText effectText(const char* before, const char* value, int32_t icon, const char* after)
{
    CRichText rt;
    richTextAppend(rt, before);
    richTextAppend(rt, value);
    if (icon != 0) richTextAppendIcon(rt, icon);
    richTextAppend(rt, after);
    return rt;
}

/** A signed integer ("%+d"). */
std::string signedInt(int32_t v)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%+d", v);
    return buf;
}

/** A signed percentage ("%+d%%"). */
std::string signedPercent(int32_t v) { return signedInt(v) + "%"; }

/** A signed value with two decimals ("%+.2f"). */
std::string signedFloat(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

// [SECTION] Definitions

/** Stores a bill definition in slot id. */
void councilBillAdd(int32_t id, int32_t type, const char* name, const CRichText& effect, const char* description)
{
    if (!billIdValid(id)) {
        logError("[councilBillAdd] bill id %d outside 1..%d - ABORTED\n", id, COUNCIL_BILL_LAST);
        return;
    }
    if (councilBillDefs.size() < static_cast<size_t>(COUNCIL_BILL_SLOTS)) councilBillDefs.resize(COUNCIL_BILL_SLOTS);
    CCouncilBillDefine& d = councilBillDefs[static_cast<size_t>(id)];
    d.defined = 1;
    d.type = type;
    d.name = name != nullptr ? name : "";
    d.description = description != nullptr ? description : "";
    richTextCopy(d.effectText, effect);
}

/** Defines a bill whose effect text is plain text. */
void councilBillDefine(int32_t id, int32_t type, const char* name, const char* effect, const char* description)
{
    CRichText rt;
    richTextAppend(rt, effect != nullptr ? effect : "");
    councilBillAdd(id, type, name, rt, description);
}

/** Links two defined bills as opposites. */
void councilBillDefineLink(int32_t a, int32_t b)
{
    const int32_t size = static_cast<int32_t>(councilBillDefs.size());
    if (a < 0 || b < 0 || a >= size || b >= size) {
        logError("councilBillDefineLink - invalid ids (one or more bills to link not defined yet) - SKIPPED!\n");
        return;
    }
    councilBillDefs[static_cast<size_t>(a)].linkedBill = b;
    councilBillDefs[static_cast<size_t>(b)].linkedBill = a;
}

/** The 12 bills of the Great Council. */
void councilBillDefineAll()
{
    councilBillDefs.clear();
    councilBillAdd(
        BILL_AMENDMENT, BILLTYPE_AMENDMENT, "Amendment to The Great Imperial Charter",
        effectText("Additional Amendment to The Great Imperial Charter. Each Amendment grants ",
                   signedInt(COUNCIL_AMENDMENT_CENTRALIZATION).c_str(), ICON_CENTRALIZATION,
                   ". The effect is permanent."),
        "Changing the Great Imperial Charter, which is foundation of the political order in the Empire, is "
        "a big deal. Amendments to the Charter are expected to meet initial resistance of all noble houses.");
    councilBillAdd(BILL_TAXES_APPROVAL, BILLTYPE_ROUTINE, "Taxes approval",
                   effectText("Failure to pass the bill results in ",
                              signedPercent(COUNCIL_TAX_EFFICIENCY_PENALTY).c_str(), 0,
                              " Tax Efficiency till next Great Council."),
                   "The Great Council is expected to approve imperial taxes. This is a pretty routine voting which "
                   "should go smoothly.");
    councilBillAdd(
        BILL_MINISTERS_APPROVAL, BILLTYPE_ROUTINE, "Ministers approval",
        effectText("Failure to pass the bill results in ", signedPercent(COUNCIL_MINISTRIES_PENALTY).c_str(), 0,
                   " penalty to all ministries efficiency till next Great Council."),
        "The Great Council approval of Ministers. This is a pretty routine voting which should go smoothly.");
    councilBillDefine(
        BILL_LEGISLATIVE_STOP, BILLTYPE_UNDESIRABLE, "Legislative stop",
        "New reforms have to be supported by all noble houses to be initiated, can not pass any new laws "
        "till next Great Council.",
        "Nobles insist that all new legislation can not be approved unless all of them agree. They call it "
        "'Nihil Novi' which means 'nothing new without us'.");
    councilBillDefine(
        BILL_IMMOVABLE_MINISTERS, BILLTYPE_UNDESIRABLE, "Immovable ministers",
        "Not allowed to fire or transfer ministers (except when caused by events) till next Great Council.",
        "Noble Houses think that an unrestricted replacement of ministers gives too much power into "
        "Emperor's hands. It's sufficient to just fill vacant positions.");
    councilBillAdd(BILL_JUDICIAL_PREROGATIVES, BILLTYPE_DESIRABLE, "Judicial prerogatives",
                   effectText("", signedPercent(COUNCIL_CORRUPTION).c_str(), 0, " corruption till next Great Council."),
                   "Special judicial prerogatives granted aimed at curbing corruption.");
    councilBillDefine(BILL_FAST_REFORMS, BILLTYPE_DESIRABLE, "Fast reforms",
                      "Reforms implementation speed doubled till next Great Council.",
                      "The Great Council desires faster implementation if reforms.");
    councilBillDefine(BILL_SLOW_REFORMS, BILLTYPE_UNDESIRABLE, "Slow reforms",
                      "Reforms implementation speed halved till next Great Council.",
                      "The Great Council is reluctant about all those new reforms.");
    councilBillAdd(BILL_IMPERIAL_LEGISLATORS, BILLTYPE_DESIRABLE, "Imperial legislators",
                   effectText("Legislation points gain per turn ", signedFloat(COUNCIL_LEGISLATION_IMPERIAL).c_str(),
                              ICON_LEGISLATION_POINTS, " till next Great Council."),
                   "Legislators no longer require the customary nobles approvals which speed things up.");
    councilBillAdd(BILL_LOCAL_LEGISLATORS, BILLTYPE_UNDESIRABLE, "Local legislators",
                   effectText("Legislation points gain per turn ", signedFloat(COUNCIL_LEGISLATION_LOCAL).c_str(),
                              ICON_LEGISLATION_POINTS, " till next Great Council."),
                   "Nobles desire to have more say on legislation on the local level.");
    councilBillAdd(BILL_IMPERIAL_ADMINISTRATORS, BILLTYPE_DESIRABLE, "Imperial administrators",
                   effectText("Administrative points gain per turn ", signedInt(COUNCIL_ADMIN_POINTS_IMPERIAL).c_str(),
                              ICON_ADMIN_POINTS, " till next Great Council."),
                   "Reduction of customary nobles administrative prerogatives can increase efficiency of the imperial "
                   "administration.");
    councilBillAdd(BILL_LOCAL_ADMINISTRATORS, BILLTYPE_UNDESIRABLE, "Local administrators",
                   effectText("Administrative points gain per turn ", signedInt(COUNCIL_ADMIN_POINTS_LOCAL).c_str(),
                              ICON_ADMIN_POINTS, " till next Great Council."),
                   "Nobles granted additional temporary administrative prerogatives.");
    councilBillDefineLink(BILL_FAST_REFORMS, BILL_SLOW_REFORMS);
    councilBillDefineLink(BILL_IMPERIAL_LEGISLATORS, BILL_LOCAL_LEGISLATORS);
    councilBillDefineLink(BILL_IMPERIAL_ADMINISTRATORS, BILL_LOCAL_ADMINISTRATORS);
}

// [SECTION] Queries

/** Whether bill is 1..31 and defined. */
bool councilBillDefined(int32_t bill)
{
    return billIdValid(bill) && static_cast<size_t>(bill) < councilBillDefs.size() &&
           councilBillDefs[static_cast<size_t>(bill)].defined;
}

/** Whether bill is in effect. */
bool councilBillInEffect(int32_t bill) { return billIdValid(bill) && councilBills[bill].passed != 0; }

/** Whether bill is on the current agenda. */
bool councilBillOnAgenda(int32_t bill) { return billIdValid(bill) && councilBills[bill].onAgenda != 0; }

/** The bill's type. */
int32_t councilBillGetType(int32_t bill)
{
    return councilBillDefined(bill) ? councilBillDefs[static_cast<size_t>(bill)].type : 0;
}

/** The bill's name. */
const char* councilBillGetName(int32_t bill)
{
    if (!councilBillDefined(bill)) {
        logError("[councilBillGetName] bill %d not defined\n", bill);
        return "???";
    }
    return councilBillDefs[static_cast<size_t>(bill)].name.c_str();
}

/** Why the bill is brought. */
const char* councilBillGetDescription(int32_t bill)
{
    return councilBillDefined(bill) ? councilBillDefs[static_cast<size_t>(bill)].description.c_str() : "";
}

/** What the bill does. */
const CRichText& councilBillGetEffectText(int32_t bill)
{
    return councilBillDefined(bill) ? councilBillDefs[static_cast<size_t>(bill)].effectText : EMPTY_EFFECT_TEXT;
}

/** Whether one of the five amendments is not passed yet. */
bool councilAmendmentPossible() { return councilAmendmentsPassedCount() < COUNCIL_AMENDMENTS; }

/** Amendments passed. */
int32_t councilAmendmentsPassedCount()
{
    int32_t n = 0;
    for (int32_t k = 1; k <= COUNCIL_AMENDMENTS; ++k)
        if (game.amendmentsPassed[k] != 0) ++n;
    return n;
}

/** House h's vote chance on bill now. */
int32_t councilVoteChanceNow(int32_t house, int32_t bill)
{
    if (!houseIdValid(house) || !billIdValid(bill)) return 0;
    return voteChanceFor(house, bill);
}

/** House h's vote on bill now. */
uint8_t councilVoteNow(int32_t house, int32_t bill)
{
    if (!houseIdValid(house) || !billIdValid(bill)) return COUNCIL_VOTE_AGAINST;
    if (house != HOUSE_ROYAL && housePersuaded(house)) house = HOUSE_ROYAL;
    return voteOf(houses[house].billVoteRoll[bill], voteChanceFor(house, bill));
}

/** The weighted votes on bill now (the sums saturate). */
void councilBillTally(int32_t bill, int32_t& forVotes, int32_t& againstVotes)
{
    forVotes = againstVotes = 0;
    if (!billIdValid(bill)) return;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        if (councilVoteNow(h, bill) == COUNCIL_VOTE_FOR) forVotes = addSat(forVotes, houseVoteWeight(h));
        else againstVotes = addSat(againstVotes, houseVoteWeight(h));
    }
}

/** Whether bill would pass now. */
bool councilBillWinningNow(int32_t bill)
{
    int32_t forVotes = 0;
    int32_t againstVotes = 0;
    councilBillTally(bill, forVotes, againstVotes);
    return forVotes > againstVotes;
}

// [SECTION] The council cycle

/** Program-start state of the council (the definitions, start-up tables like the
 *  house perks, stay). */
void councilResetAll()
{
    for (CCouncilBill& b : councilBills) b = CCouncilBill{};
}

/** The council at new game. */
void councilNewGame()
{
    if (councilBillDefs.size() < static_cast<size_t>(COUNCIL_BILL_SLOTS)) {
        logFatalError("councilNewGame - not initialized!\n");
        return;
    }
    for (CCouncilBill& b : councilBills) b = CCouncilBill{};
    councilBills[BILL_TAXES_APPROVAL].passed = 1;
    councilBills[BILL_MINISTERS_APPROVAL].passed = 1;
}

/** Draws the agenda, rolls the votes and evaluates them. */
void councilPrepareAgenda()
{
    const bool amendment = councilAmendmentPossible();
    for (int32_t bill = 0; bill < COUNCIL_BILL_SLOTS; ++bill) {
        const int32_t type = councilBillGetType(bill);
        councilBills[bill].onAgenda = (type == BILLTYPE_ROUTINE || (type == BILLTYPE_AMENDMENT && amendment)) ? 1 : 0;
    }
    // A uniform shuffle of the slots by the shuffle source: the agenda does not repeat with
    // the seed, and the vote rolls below are the dice's next draws.
    int32_t order[COUNCIL_BILL_SLOTS];
    for (int32_t k = 0; k < COUNCIL_BILL_SLOTS; ++k) order[k] = k;
    std::mt19937 twister = shuffleTwister();
    shuffleValues(twister, order, COUNCIL_BILL_SLOTS);
    for (int32_t n = 0; n < COUNCIL_AGENDA_DESIRABLE; ++n) agendaPick(order, BILLTYPE_DESIRABLE);
    for (int32_t n = 0; n < COUNCIL_AGENDA_UNDESIRABLE; ++n) agendaPick(order, BILLTYPE_UNDESIRABLE);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill)
            houses[h].billVoteRoll[bill] = static_cast<int8_t>(randomRange(1, 100));
    councilHouseVoteIntentions();
    councilHouseVotes();
}

/** Every house's vote chance per bill. */
void councilHouseVoteIntentions()
{
    houses[HOUSE_ROYAL].billVoteBonus = COUNCIL_ROYAL_VOTE_BONUS;
    houses[HOUSE_ROYAL].amendmentVoteBonus = COUNCIL_ROYAL_VOTE_BONUS;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill)
            houses[h].billVoteChance[bill] = voteChanceFor(h, bill);
}

/** The votes from the chances and the stored rolls. */
void councilHouseVotes()
{
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill)
            house.billVote[bill] = voteOf(house.billVoteRoll[bill], house.billVoteChance[bill]);
    }
    councilPersuadedCopyRoyal();
}

/** Counts the votes and applies the consequences. */
void councilCountVotes()
{
    // The votes of this moment, against the rolls drawn with the agenda.
    councilHouseVoteIntentions();
    councilHouseVotes();
    for (int32_t bill = 0; bill < COUNCIL_BILL_SLOTS; ++bill) {
        councilBills[bill].passed = 0;
        if (!councilBillDefined(bill) || !councilBills[bill].onAgenda) continue;
        int32_t forVotes = 0;
        int32_t againstVotes = 0;
        tallyStored(bill, forVotes, againstVotes);
        councilBills[bill].passed = forVotes > againstVotes ? 1 : 0;
    }
    const bool amendmentPassed = councilBills[BILL_AMENDMENT].passed != 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        houses[h].billVoteBonus = 0;
        houses[h].attributes[HOUSEATTR_PERSUADED] = 0;
        if (amendmentPassed) houses[h].amendmentVoteBonus = 0;
    }
    councilHouseVoteIntentions();
    game.focusPoints = floatAddSat(game.focusPoints, -static_cast<float>(councilSpeechCost(game.councilSpeech)),
                                   STATEFLOAT_STOCK_LIMIT);
    game.councilSpeech = COUNCILSPEECH_NONE;
    if (amendmentPassed) {
        for (int32_t k = 1; k <= COUNCIL_AMENDMENTS; ++k) {
            if (game.amendmentsPassed[k] != 0) continue;
            game.amendmentsPassed[k] = 1;
            break;
        }
    }
}

/** Holds the gathering. */
void councilGathering()
{
    game.lastGatheringTurn = game.turn - 1;
    game.councilReserved748 = 0;
    councilCountVotes();
    if (!game.gatheringRequested) seasonStart();
    game.gatheringRequested = 0;
}

// [SECTION] The Emperor's council actions

/** The focus points of a speech option. */
int32_t councilSpeechCost(int32_t option)
{
    switch (option) {
    case COUNCILSPEECH_SPEECH: return COUNCIL_SPEECH_COST;
    case COUNCILSPEECH_SUPERIOR: return COUNCIL_SUPERIOR_SPEECH_COST;
    default: return 0;
    }
}

/** Why the speech option cannot be chosen now. */
int32_t councilSpeechRefusal(int32_t option)
{
    if (option < COUNCILSPEECH_NONE || option > COUNCILSPEECH_SUPERIOR) return COUNCILREFUSAL_BAD_OPTION;
    if (!game.councilAgendaOpen) return COUNCILREFUSAL_NO_AGENDA;
    return COUNCILREFUSAL_NONE;
}

/** Chooses the speech and evaluates the votes. */
bool councilSetSpeech(int32_t option)
{
    const int32_t refusal = councilSpeechRefusal(option);
    if (refusal != COUNCILREFUSAL_NONE) {
        logWarning("[councilSetSpeech] speech %d refused (%d)\n", option, refusal);
        return false;
    }
    game.councilSpeech = option;
    councilHouseVoteIntentions();
    councilHouseVotes();
    return true;
}

/** The focus points calling on house h's favors costs. */
int32_t councilFavorCost(int32_t house)
{
    const int32_t r = houseRelationsLevel(house);
    if (r >= RELATIONS_NEUTRAL) return 1;
    return r > RELATIONS_HOSTILE ? 2 : 3;
}

/** Why calling on house h's favors is refused now. */
int32_t councilFavorRefusal(int32_t house)
{
    if (!houseIdValid(house)) return COUNCILREFUSAL_BAD_HOUSE;
    if (house == HOUSE_ROYAL) return COUNCILREFUSAL_ROYAL_HOUSE;
    if (game.councilAgendaOpen) return COUNCILREFUSAL_AGENDA_OPEN;
    if (game.focusPoints < static_cast<float>(councilFavorCost(house))) return COUNCILREFUSAL_FOCUS_POINTS;
    if (houses[house].attributes[HOUSEATTR_FAVORS] <= 0) return COUNCILREFUSAL_NO_FAVORS;
    return COUNCILREFUSAL_NONE;
}

/** Calls on house h's favors. */
bool councilCallOnFavors(int32_t house)
{
    const int32_t refusal = councilFavorRefusal(house);
    if (refusal != COUNCILREFUSAL_NONE) {
        logWarning("[councilCallOnFavors] house %d refused (%d)\n", house, refusal);
        return false;
    }
    CHouse& h = houses[house];
    game.focusPoints -= static_cast<float>(councilFavorCost(house));
    h.attributes[HOUSEATTR_FAVORS] -= 1;
    h.billVoteBonus = addSatWithin(h.billVoteBonus, COUNCIL_FAVOR_BILL_BONUS, COUNCIL_VOTE_BONUS_MAX);
    h.amendmentVoteBonus = addSatWithin(h.amendmentVoteBonus, COUNCIL_FAVOR_AMENDMENT_BONUS, COUNCIL_VOTE_BONUS_MAX);
    councilPersuadedCopyRoyal();
    return true;
}

/** The costs of requesting a gathering now. */
void councilRequestCost(int32_t& focusCost, int32_t& adminCost)
{
    const int64_t since = static_cast<int64_t>(game.turn) - game.lastGatheringTurn;
    const int32_t t = static_cast<int32_t>(std::clamp<int64_t>(since, 0, COUNCIL_REQUEST_TURNS_FULL));
    const int32_t m = COUNCIL_REQUEST_TURNS_FULL - t;
    const int32_t base = t < COUNCIL_REQUEST_TURNS_HALF ? COUNCIL_REQUEST_FOCUS_EARLY : COUNCIL_REQUEST_FOCUS_LATE;
    focusCost = std::min(COUNCIL_REQUEST_FOCUS_MAX, static_cast<int32_t>(base + COUNCIL_REQUEST_FOCUS_PER_TURN * m));
    adminCost = (t >= COUNCIL_REQUEST_TURNS_HALF ? COUNCIL_REQUEST_ADMIN_LATE : COUNCIL_REQUEST_ADMIN_EARLY) +
                COUNCIL_REQUEST_ADMIN_PER_TURN * m;
}

/** Why a gathering cannot be requested now. */
int32_t councilRequestRefusal()
{
    if (game.councilAgendaOpen || game.gatheringPending) return COUNCILREFUSAL_AGENDA_OPEN;
    int32_t focusCost = 0;
    int32_t adminCost = 0;
    councilRequestCost(focusCost, adminCost);
    if (focusCost != 0 && static_cast<float>(focusCost) > game.focusPoints) return COUNCILREFUSAL_FOCUS_POINTS;
    if (adminCost != 0 && adminCost > game.adminPoints) return COUNCILREFUSAL_ADMIN_POINTS;
    return COUNCILREFUSAL_NONE;
}

/** Requests a gathering at the end of this turn. */
bool councilRequestGathering()
{
    const int32_t refusal = councilRequestRefusal();
    if (refusal != COUNCILREFUSAL_NONE) {
        logWarning("[councilRequestGathering] refused (%d)\n", refusal);
        return false;
    }
    int32_t focusCost = 0;
    int32_t adminCost = 0;
    councilRequestCost(focusCost, adminCost);
    game.focusPoints -= static_cast<float>(focusCost);
    game.adminPoints -= adminCost;
    game.councilScreenPending = 1;
    game.gatheringPending = 1;
    game.councilAgendaOpen = 1;
    game.gatheringRequested = 1;
    game.councilReserved748 = 0;
    councilPrepareAgenda();
    return true;
}
