// court_actions.h: what the Emperor can do with a courtier (the courtier window of the
// Court tab) and with a minister (the minister window of the Ministries tab): each page
// of a window is a list of actions, each with its four costs (treasury credits, Royal
// House money, focus points, administrative points) and, when it cannot be taken, the
// reason; and the one call that takes an action, checking the same list and the stocks.
//
// The screens draw the lists and call courtierActionDo / ministerActionDo on a click;
// nothing here draws. Listing changes nothing. Costs are never below 0, so no action
// pays the player. The reasons' texts are courtRefusalText.
//
//   std::vector<CCourtAction> page;
//   courtierActions(person, COURTIERPAGE_MAIN, page);
//   for (const CCourtAction& a : page) ... a.focus, a.admin, a.refusal ...
//   courtierActionDo(person, COURTIERACTION_APPROVE, 0);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "court/model/court.h"

// [SECTION] Actions, pages and refusals

/** One action on a person: what it is, what it costs and why it cannot be taken. */
struct CCourtAction {
    int32_t action = 0;     ///< COURTIERACTION_, MINISTERACTION_ or MEMBERACTION_
    int32_t target = 0;     ///< the ministry, house, embassy, contract, gift, title or topic it names (0 none)
    int32_t money = 0;      ///< treasury credits
    int32_t noble = 0;      ///< the Royal House's money
    int32_t focus = 0;      ///< the Emperor's focus points
    int32_t admin = 0;      ///< administrative points
    int32_t refusal = 0;    ///< COURTREFUSAL_ (0: it can be taken)
    int32_t value = 0;      ///< a number the label or tooltip shows (see each action)
    bool replaces = false;  ///< appointing a minister fires the minister in office
};

/** Why an action cannot be taken (0: it can). "Silent" reasons disable the button
 *  without a text; the others have one (courtRefusalText). */
constexpr int32_t COURTREFUSAL_NONE = 0;
constexpr int32_t COURTREFUSAL_AUDIENCE_DAY = 1;       ///< no court or ministry actions on the audience day
constexpr int32_t COURTREFUSAL_BAD_PERSON = 2;         ///< not a courtier, minister or house member in play
constexpr int32_t COURTREFUSAL_NOT_OFFERED = 3;        ///< the action is not on the person's page
constexpr int32_t COURTREFUSAL_SILENT = 4;             ///< disabled without a reason
constexpr int32_t COURTREFUSAL_TOO_MANY_ADVISORS = 5;  ///< value: the Advisor limit
constexpr int32_t COURTREFUSAL_ONE_POSITION = 6;       ///< a minister or Inspector cannot be an Advisor
constexpr int32_t COURTREFUSAL_ONE_POSITION_ALL = 7;   ///< one special position only (Minister/Advisor/Diplomat)
constexpr int32_t COURTREFUSAL_BANISH_POSITIONS = 8;   ///< strip the positions before banishing
constexpr int32_t COURTREFUSAL_BANISH_REBELLION = 9;   ///< no banishing during a rebellion
constexpr int32_t COURTREFUSAL_AFFILIATED = 10;  ///< closely affiliated with a house (silent; the tooltip says so)
constexpr int32_t COURTREFUSAL_EMBASSY_OCCUPIED = 11;   ///< the embassy has a diplomat (silent; the tooltip says so)
constexpr int32_t COURTREFUSAL_IMMOVABLE_REPLACE = 12;  ///< "Immovable ministers": the ministry's minister stays
constexpr int32_t COURTREFUSAL_IMMOVABLE = 13;          ///< "Immovable ministers": no firing or transfer
constexpr int32_t COURTREFUSAL_INFLUENCE_FLOOR = 14;    ///< the influence is at its floor (silent)
constexpr int32_t COURTREFUSAL_SEASON_LIMIT = 15;       ///< three letters, gifts or invitations this season (silent)
constexpr int32_t COURTREFUSAL_NO_EFFORTS = 16;         ///< the three extraordinary efforts are used (silent)
constexpr int32_t COURTREFUSAL_FEW_SECRETS = 17;        ///< fewer than five secrets (silent)
constexpr int32_t COURTREFUSAL_NO_GRUDGES = 18;         ///< "No grudges to resolve"
constexpr int32_t COURTREFUSAL_NO_MARRIAGES = 19;       ///< no royal family member to marry (silent)
constexpr int32_t COURTREFUSAL_TITLE_STOCK = 20;        ///< no title of the kind left
constexpr int32_t COURTREFUSAL_TITLE_LIMIT = 21;        ///< value: titles one noble may hold
constexpr int32_t COURTREFUSAL_TITLE_HELD = 22;         ///< holds the title already
constexpr int32_t COURTREFUSAL_TITLE_INELIGIBLE = 23;   ///< heads and spouses hold no honorary title (silent)
constexpr int32_t COURTREFUSAL_SCANDAL_FOUND = 24;      ///< searched already
constexpr int32_t COURTREFUSAL_SUMMONED = 25;           ///< summoned to the next audience already
constexpr int32_t COURTREFUSAL_FOCUS_POINTS = 26;       ///< a cost above its stock (only when taking)
constexpr int32_t COURTREFUSAL_ADMIN_POINTS = 27;
constexpr int32_t COURTREFUSAL_TREASURY = 28;
constexpr int32_t COURTREFUSAL_ROYAL_MONEY = 29;

/** The text of a refusal (value as the action's value); "" for the silent ones. */
std::string courtRefusalText(int32_t refusal, int32_t value);

/** Whether the stocks cover the action's costs (a zero cost never blocks); the
 *  refusal of the first stock that does not, else COURTREFUSAL_NONE. */
int32_t courtActionStocksRefusal(const CCourtAction& a);
/** Takes the action's costs from the stocks. */
void courtActionPay(const CCourtAction& a);

// [SECTION] The courtier window

/** Pages of the courtier window. */
constexpr int32_t COURTIERPAGE_MAIN = 0;
constexpr int32_t COURTIERPAGE_MINISTRY = 1;  ///< "Select Ministry"
constexpr int32_t COURTIERPAGE_HOUSE = 2;     ///< "Select Great Noble House"
constexpr int32_t COURTIERPAGE_EMBASSY = 3;   ///< "Select Embassy"

/** Courtier actions, in the window's order. */
constexpr int32_t COURTIERACTION_PAGE_MINISTRY = 1;  ///< folder "Appoint as a Minister"
constexpr int32_t COURTIERACTION_DEMOTE_ADVISOR = 2;
constexpr int32_t COURTIERACTION_APPOINT_ADVISOR = 3;  ///< value: the Advisor limit
constexpr int32_t COURTIERACTION_DEMOTE_DIPLOMAT = 4;
constexpr int32_t COURTIERACTION_PAGE_EMBASSY = 5;  ///< folder "Appoint as a Diplomat"
constexpr int32_t COURTIERACTION_PAGE_HOUSE = 6;    ///< folder "Persuade to change house"
constexpr int32_t COURTIERACTION_APPROVE = 7;
constexpr int32_t COURTIERACTION_DISAPPROVE = 8;
constexpr int32_t COURTIERACTION_BANISH = 9;
constexpr int32_t COURTIERACTION_APPOINT_MINISTER = 10;  ///< target: ministry 1..6
constexpr int32_t COURTIERACTION_CHANGE_HOUSE = 11;      ///< target: house 1..7
constexpr int32_t COURTIERACTION_APPOINT_DIPLOMAT = 12;  ///< target: embassy 1..4; value: its diplomat (0 none)

/** Costs of the court actions (focus points, administrative points) before the
 *  rebellion multiplier. */
constexpr int32_t COURT_MINISTER_FOCUS = 2;
constexpr int32_t COURT_MINISTER_ADMIN = 100;
constexpr int32_t COURT_REPLACE_FOCUS = 3;
constexpr int32_t COURT_REPLACE_ADMIN = 200;
constexpr int32_t COURT_POSITION_FOCUS = 2;  ///< Advisor or diplomat, appointed or demoted
constexpr int32_t COURT_POSITION_ADMIN = 50;
constexpr int32_t COURT_INFLUENCE_STEP = 5;  ///< Approve and Disapprove
constexpr float COURT_REBELLION_MULTIPLIER = 2.0f;
/** Diplomat positions (embassies 1..4). */
constexpr int32_t COURT_EMBASSIES = 4;

/** The actions of a page of the courtier window for the person (cleared first; empty
 *  for a person who is no courtier in play, on the audience day, or a page without
 *  actions). Changes nothing. */
void courtierActions(int32_t person, int32_t page, std::vector<CCourtAction>& out);
/** Takes a courtier action (target as listed): checks it is offered and allowed and
 *  that the stocks cover it, pays, applies and recomputes the court. Returns the
 *  refusal, COURTREFUSAL_NONE when done. Folder actions only answer whether they are
 *  offered. */
int32_t courtierActionDo(int32_t person, int32_t action, int32_t target);
/** The embassy's diplomat: the last alive person in vector order holding it; 0 none. */
int32_t courtEmbassyDiplomat(int32_t embassy);
/** Alive courtiers with the Advisor title. */
int32_t courtAdvisorCount();

// [SECTION] The minister window

/** Pages of the minister window (1 has only "Back"). */
constexpr int32_t MINISTERPAGE_MAIN = 0;
constexpr int32_t MINISTERPAGE_GREETING = 1;
constexpr int32_t MINISTERPAGE_EXPANSION = 2;
constexpr int32_t MINISTERPAGE_TRANSFER = 3;

/** Minister actions. */
constexpr int32_t MINISTERACTION_PAGE_EXPANSION = 1;  ///< folder "Expand Ministry offices"
constexpr int32_t MINISTERACTION_PAGE_TRANSFER = 2;   ///< folder "Transfer Minister to another Ministry"
constexpr int32_t MINISTERACTION_FIRE = 3;
constexpr int32_t MINISTERACTION_PURGE = 4;     ///< a traitor minister during a rebellion
constexpr int32_t MINISTERACTION_EXPAND = 5;    ///< target: MINISTRYCONTRACT_
constexpr int32_t MINISTERACTION_TRANSFER = 6;  ///< target: ministry 1..6; value: its minister (0 none)

/** Expansion contracts. */
constexpr int32_t MINISTRYCONTRACT_PRIVATE = 1;  ///< "Private contractors"
constexpr int32_t MINISTRYCONTRACT_MIXED = 2;    ///< "Mix of private contractors and government supervision"
constexpr int32_t MINISTRYCONTRACT_STATE = 3;    ///< "Government run project"
constexpr int32_t MINISTRYCONTRACT_ROYAL = 4;    ///< "I will sponsor this from my private treasury"
constexpr int32_t MINISTRY_CONTRACTS = 4;

/** Costs of the minister actions. */
constexpr int32_t MINISTRY_FIRE_FOCUS = 3;
constexpr int32_t MINISTRY_FIRE_ADMIN = 200;
constexpr int32_t MINISTRY_TRANSFER_FOCUS = 1;
constexpr int32_t MINISTRY_TRANSFER_ADMIN = 50;
constexpr int32_t MINISTRY_PURGE_STABILITY = -3;
/** Efficiency percent per expansion level (the factor of departmentUpdate). */
constexpr int32_t MINISTRY_EXPANSION_PERCENT = 5;

/** The actions of a page of the minister window (cleared first; empty for a person who
 *  heads no ministry or on the audience day). During a rebellion page 0 holds only the
 *  purge (a traitor) or the firing, and pages 2 and 3 hold nothing. Changes nothing. */
void ministerActions(int32_t person, int32_t page, std::vector<CCourtAction>& out);
/** Takes a minister action as listed (see courtierActionDo). Firing and purging leave
 *  the person without a ministry, so the window closes. */
int32_t ministerActionDo(int32_t person, int32_t action, int32_t target);
/** The name of an expansion contract ("???" for another). */
const char* ministryContractName(int32_t contract);
/** The note of an expansion contract ("" for another). */
const char* ministryContractNote(int32_t contract);

// [SECTION] The ministries' efficiency, read only

/** The terms of a ministry's efficiency now, as departmentUpdate computes them. */
struct CDepartmentEfficiency {
    int32_t minister = 0;     ///< 0 vacant
    bool traitor = false;     ///< the minister is a traitor (no Competence)
    int32_t competence = 0;   ///< the minister's effective Competence (0 vacant or traitor)
    int32_t notApproved = 0;  ///< -25 while "Ministers approval" is not in effect
    int32_t expansion = 0;    ///< expansion level x 5
    int32_t budget = 0;       ///< the Administration budget's modifier
    int32_t courtiers = 0;    ///< the courtiers' Competence term
    int32_t empireSize = 0;   ///< -planets / planet slots x 100
    int32_t difficulty = 0;   ///< (4 - difficulty) x 5
    int32_t total = 0;        ///< clamped to -70..70
    float efficiency = 0.0f;  ///< (total + 100) x competence / 100
};
/** The efficiency of ministry id 1..6 now; writes nothing (all zero for another id). */
CDepartmentEfficiency departmentEfficiencyNow(int32_t id);

// [SECTION] Seats and the houses' court influence

/** House h's share of the stability term from court influence: half its court influence
 *  (truncated), added above neutral relations, taken away below; 0 at neutral. */
int32_t courtHouseStabilityContribution(int32_t house);
/** The holder of every seat 1..24 (holders[seat]; 0 vacant): the first alive courtier in
 *  vector order holding it, found in one pass. */
void courtSeatHolders(int32_t holders[COURT_SEATS + 1]);
