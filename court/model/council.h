// council.h: the Great Council: the bill definitions, the council state CCouncilBill
// (its bytes are the save format), the agenda of a council day, the houses' vote
// chances and votes, the gathering that counts the weighted votes and puts the winning
// bills in effect until the next gathering, and the Emperor's council actions (the
// speech, calling on a house's favors, requesting an extra gathering) with their costs
// and refusals, which the council screen calls.
//
// The vote rolls are drawn once, when the agenda is prepared; every later change
// (speech, favors, relations, persuasion) is evaluated against the same rolls, and the
// gathering evaluates the votes once more before counting them, so the outcome never
// depends on whether the council screen was opened. The screen reads the votes of the
// moment through councilVoteNow and councilBillTally, which change nothing.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "gui/model/richtext.h"

// [SECTION] Bills, votes and constants

/** Bill slots (ids 1..31; slot 0 is never a bill). */
constexpr int32_t COUNCIL_BILL_SLOTS = 32;
constexpr int32_t COUNCIL_BILL_FIRST = 1;
constexpr int32_t COUNCIL_BILL_LAST = 31;

/** Bill types. */
constexpr int32_t BILLTYPE_UNDESIRABLE = -1;
constexpr int32_t BILLTYPE_ROUTINE = 1;
constexpr int32_t BILLTYPE_DESIRABLE = 2;
constexpr int32_t BILLTYPE_AMENDMENT = 3;

/** Amendments to the Great Imperial Charter (CGame::amendmentsPassed 1..5). */
constexpr int32_t COUNCIL_AMENDMENTS = 5;

/** A house's vote on a bill (CHouse::billVote). */
constexpr uint8_t COUNCIL_VOTE_FOR = 1;
constexpr uint8_t COUNCIL_VOTE_AGAINST = 255;

/** The Emperor's speech (CGame::councilSpeech) and its focus-point costs. */
constexpr int32_t COUNCILSPEECH_NONE = 0;
constexpr int32_t COUNCILSPEECH_SPEECH = 1;
constexpr int32_t COUNCILSPEECH_SUPERIOR = 2;
constexpr int32_t COUNCIL_SPEECH_COST = 3;
constexpr int32_t COUNCIL_SUPERIOR_SPEECH_COST = 7;
/** Chance points a speech adds per speech level (hostile houses are not moved). */
constexpr int32_t COUNCIL_SPEECH_BONUS = 10;

/** The Royal House's vote bonuses: it always votes as the Emperor wishes. */
constexpr int32_t COUNCIL_ROYAL_VOTE_BONUS = 200;
/** Calling on a house's favors: the vote bonuses gained. */
constexpr int32_t COUNCIL_FAVOR_BILL_BONUS = 40;
constexpr int32_t COUNCIL_FAVOR_AMENDMENT_BONUS = 20;
/** Highest vote bonus a house can hold: the bonuses grow only by favors called in (the
 *  bill bonus is spent at every gathering, the amendment bonus when an amendment passes),
 *  far below this in any game, and by the developer's "Boost Bonus Vote Chance"; both
 *  stop here. */
constexpr int32_t COUNCIL_VOTE_BONUS_MAX = 1000000;

/** The agenda's draws: two desirable and two undesirable bills. */
constexpr int32_t COUNCIL_AGENDA_DESIRABLE = 2;
constexpr int32_t COUNCIL_AGENDA_UNDESIRABLE = 2;

/** Why a council action is refused (0: allowed). */
constexpr int32_t COUNCILREFUSAL_NONE = 0;
constexpr int32_t COUNCILREFUSAL_BAD_HOUSE = 1;     ///< not a house 1..7
constexpr int32_t COUNCILREFUSAL_ROYAL_HOUSE = 2;   ///< the Royal House has no favors to call on
constexpr int32_t COUNCILREFUSAL_AGENDA_OPEN = 3;   ///< only between councils
constexpr int32_t COUNCILREFUSAL_NO_AGENDA = 4;     ///< only while the agenda is open
constexpr int32_t COUNCILREFUSAL_NO_FAVORS = 5;     ///< the house owes no favor
constexpr int32_t COUNCILREFUSAL_FOCUS_POINTS = 6;  ///< "Insufficient Emperor's focus points."
constexpr int32_t COUNCILREFUSAL_ADMIN_POINTS = 7;  ///< "Insufficient Administrative points."
constexpr int32_t COUNCILREFUSAL_BAD_OPTION = 8;    ///< not a speech option 0..2

// [SECTION] Records

/** One bill definition (defined at start-up, never saved). */
struct CCouncilBillDefine {
    uint8_t defined = 0;  ///< 1 for a defined bill
    int32_t type = 0;     ///< BILLTYPE_; 0 in empty slots
    std::string name;
    std::string description;  ///< why the bill is brought
    CRichText effectText;     ///< what the bill does
    int32_t linkedBill = 0;   ///< the opposite bill (never on the same agenda); 0 none
};

/** The council state of one bill (3 bytes, saved raw as a table of 32 by bill id). */
struct CCouncilBill {
    uint8_t passed;    ///< 1 while the bill is in effect (won at the last gathering)
    uint8_t onAgenda;  ///< 1 while the bill is on the current agenda
    uint8_t reserved;  ///< always 0
};
static_assert(sizeof(CCouncilBill) == 3 && std::is_trivial<CCouncilBill>::value, "CCouncilBill is saved raw");

/** The bill definitions by id (COUNCIL_BILL_SLOTS once the first bill is defined). */
extern std::vector<CCouncilBillDefine> councilBillDefs;
/** The council state by bill id. */
extern CCouncilBill councilBills[COUNCIL_BILL_SLOTS];

// [SECTION] Definitions (start-up)

/** Clears the definitions, defines the 12 bills and links 8/9, 12/13, 14/15. */
void councilBillDefineAll();
/** Defines a bill whose effect text is plain text. */
void councilBillDefine(int32_t id, int32_t type, const char* name, const char* effectText, const char* description);
/** Stores a bill definition in slot id (the slots grow to 32 with the first); an id
 *  outside 1..31 is refused and logged. */
void councilBillAdd(int32_t id, int32_t type, const char* name, const CRichText& effectText, const char* description);
/** Links two defined bills as opposites; ids not defined yet are logged and skipped. */
void councilBillDefineLink(int32_t a, int32_t b);

// [SECTION] Queries

/** Whether bill is 1..31 and defined. */
bool councilBillDefined(int32_t bill);
/** Whether bill 1..31 is on the current agenda. */
bool councilBillOnAgenda(int32_t bill);
/** The bill's type (0 for a bill not defined). */
int32_t councilBillGetType(int32_t bill);
/** The bill's name; "???" (logged) for a bill not defined. */
const char* councilBillGetName(int32_t bill);
/** Why the bill is brought; "" for a bill not defined. */
const char* councilBillGetDescription(int32_t bill);
/** What the bill does; an empty text for a bill not defined. */
const CRichText& councilBillGetEffectText(int32_t bill);
/** Whether an amendment can still pass (one of the five is not passed yet). */
bool councilAmendmentPossible();
/** Number of amendments passed (0..5). */
int32_t councilAmendmentsPassedCount();

/** House h's chance in percent (0..100) of voting FOR bill now, from its relations,
 *  vote bonuses and the speech chosen; changes nothing. */
int32_t councilVoteChanceNow(int32_t house, int32_t bill);
/** House h's vote on bill now (COUNCIL_VOTE_FOR or _AGAINST) against its stored roll;
 *  a persuaded house votes as the Royal House. Changes nothing. */
uint8_t councilVoteNow(int32_t house, int32_t bill);
/** The weighted votes FOR and AGAINST bill now (the votes of councilVoteNow). */
void councilBillTally(int32_t bill, int32_t& forVotes, int32_t& againstVotes);
/** Whether bill would pass if counted now: FOR > AGAINST (a tie fails). */
bool councilBillWinningNow(int32_t bill);

// [SECTION] The council cycle

/** New game: the 32 bills zeroed, "Taxes approval" and "Ministers approval" in effect.
 *  Without definitions it logs and leaves the state as it was. */
void councilNewGame();
/** Recomputes every house's vote chance per bill (the Royal House's bonuses := 200). */
void councilHouseVoteIntentions();
/** Turns the chances and the stored rolls into votes; persuaded houses copy the Royal
 *  House. */
void councilHouseVotes();
/** Evaluates the votes, counts them, passes the winning bills, clears the bonuses and
 *  persuasion, charges the speech and records a passed amendment. */
void councilCountVotes();
/** Starts a new season, which the gathering begins: counters cleared, the houses'
 *  seasonal gifts reset, relations recomputed (court/model/court_season.cpp). */
void seasonStart();

// [SECTION] The Emperor's council actions (the council screen)

/** The focus points a speech option costs at the gathering (0, 3, 7; 0 for another). */
int32_t councilSpeechCost(int32_t option);
/** Why the speech option cannot be chosen now (COUNCILREFUSAL_). */
int32_t councilSpeechRefusal(int32_t option);
/** Chooses the speech for the coming gathering and evaluates the votes; the cost is
 *  taken at the gathering. False (logged) when refused. */
bool councilSetSpeech(int32_t option);

/** The focus points calling on house h's favors costs: 1 at relations 4 or more, 2 at
 *  2 and 3, 3 when hostile. */
int32_t councilFavorCost(int32_t house);
/** Why calling on house h's favors is refused now (COUNCILREFUSAL_). */
int32_t councilFavorRefusal(int32_t house);
/** Calls on house h's favors: focus points - cost, favors - 1, the regular-bill vote
 *  bonus + 40 and the amendment vote bonus + 20. False (logged) when refused. */
bool councilCallOnFavors(int32_t house);

/** The costs of requesting a gathering now, by the turns since the last one. */
void councilRequestCost(int32_t& focusCost, int32_t& adminCost);
/** Why a gathering cannot be requested now (COUNCILREFUSAL_). */
int32_t councilRequestRefusal();
/** Requests a gathering at the end of this turn: pays, opens the agenda and prepares
 *  it; the gathering opens no season. False (logged) when refused. */
bool councilRequestGathering();
