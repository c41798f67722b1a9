// house_actions.h: what the Emperor can do with a member of a noble house (the house
// member card): the ruler's estate and extraordinary effort, the consort's relief of the
// ruler, the letters, gifts and summons of a great house's head, the secrets, grudges and
// political marriage of its spouse, the honorary titles and the scandal search of the
// minor members; the card's title and introduction; and renaming a house.
//
// The actions follow court_actions.h: a list with costs and refusals that changes
// nothing, and houseMemberActionDo that checks the same list and the stocks, pays and
// applies. Costs are already rounded as the card shows them (two significant digits for
// money and administrative points), so the paid amount is the shown one, never below 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "court/model/court_actions.h"
#include "court/model/court_services.h"

// [SECTION] Actions

/** House member actions, in the card's order. */
constexpr int32_t MEMBERACTION_ESTATE = 1;             ///< the ruler: upgrade the estate; value: the new level
constexpr int32_t MEMBERACTION_EFFORT = 2;             ///< the ruler: extraordinary effort; value: efforts left
constexpr int32_t MEMBERACTION_REST = 3;               ///< the consort: rest for the ruler
constexpr int32_t MEMBERACTION_SHIFT_TASKS = 4;        ///< the consort: tasks to the administration
constexpr int32_t MEMBERACTION_GIFT = 5;               ///< a head: target HOUSEGIFT_; value: the opinion gained
constexpr int32_t MEMBERACTION_SUMMON = 6;             ///< a head: target the audience topic
constexpr int32_t MEMBERACTION_SECRETS = 7;            ///< a spouse: five secrets for a favor
constexpr int32_t MEMBERACTION_GRUDGE = 8;             ///< a spouse: resolve a grudge; value: the house's grudges
constexpr int32_t MEMBERACTION_MARRIAGE = 9;           ///< a spouse: political marriage; value: family members ready
constexpr int32_t MEMBERACTION_TITLE_INELIGIBLE = 10;  ///< heads and spouses: the disabled title button
constexpr int32_t MEMBERACTION_GRANT_TITLE = 11;       ///< a minor member: target title 7..11; value: its stock
constexpr int32_t MEMBERACTION_SCANDAL = 12;           ///< a minor member of a great house

/** Letters, gifts and invitations (the targets of MEMBERACTION_GIFT). */
constexpr int32_t HOUSEGIFT_LETTER = 1;
constexpr int32_t HOUSEGIFT_OFFICIAL_LETTER = 2;
constexpr int32_t HOUSEGIFT_SMALL_GIFT = 3;
constexpr int32_t HOUSEGIFT_TEA = 4;
constexpr int32_t HOUSEGIFT_HUNT = 5;
constexpr int32_t HOUSEGIFT_CELEBRATION = 6;
constexpr int32_t HOUSEGIFT_SIGHTSEEING = 7;
constexpr int32_t HOUSEGIFT_KINDS = 7;

/** Summons topics of a head (the audience's topic). */
constexpr int32_t HOUSESUMMON_FIEFS = 1;
constexpr int32_t HOUSESUMMON_INVESTIGATE = 3;

/** Fixed values of the actions. */
constexpr int32_t HOUSE_GIFTS_PER_SEASON = 3;
constexpr int32_t HOUSE_EFFORTS_PER_GAME = 3;
constexpr float HOUSE_EFFORT_FOCUS = 7.0f;
constexpr float HOUSE_RELIEF_FOCUS = 1.0f;    ///< rest and shifted tasks
constexpr int32_t HOUSE_ESTATE_COST = 10000;  ///< x (level + 1), Royal House money
constexpr int32_t HOUSE_SECRETS_PER_FAVOR = 5;
constexpr int32_t HOUSE_GRUDGE_FOCUS_MAX = 5;
constexpr int32_t HOUSE_MARRIAGE_OPINION = 50;
constexpr int32_t HOUSE_MARRIAGE_AUTHORITY = 3;
constexpr int32_t HOUSE_MARRIAGE_MONARCHISM = 5;
constexpr int32_t HOUSE_SCANDAL_COST = 5000;
constexpr int32_t HOUSE_TITLES_PER_NOBLE = 3;

/** One letter, gift or invitation. */
struct CHouseGift {
    const char* label;
    int32_t houses;        ///< bit h for each great house h it is offered to
    int32_t moneyDivisor;  ///< the house's scaled income divided by it (0: no money)
    int32_t focus;
    int32_t admin;
    int32_t opinion;  ///< opinion of the house gained
    const char* note;
};
/** The gift table by HOUSEGIFT_ (entry 0 empty). */
extern const CHouseGift HOUSE_GIFTS[HOUSEGIFT_KINDS + 1];

/** What granting an honorary title gives. */
struct CHonoraryTitleGain {
    int32_t opinion;
    int32_t authority;
    int32_t monarchism;
};
/** The gains of title 7..11 (zero for another). */
CHonoraryTitleGain honoraryTitleGain(int32_t title);

/** The actions of the card of a house member (cleared first; empty for a person who is
 *  not alive in a house 1..7). Changes nothing. */
void houseMemberActions(int32_t person, std::vector<CCourtAction>& out);
/** Takes a card action as listed: checks it is offered and allowed and that the stocks
 *  cover it, pays and applies. Returns the refusal, COURTREFUSAL_NONE when done. */
int32_t houseMemberActionDo(int32_t person, int32_t action, int32_t target);

// [SECTION] The card's texts

/** Which card a person gets. */
bool houseMemberIsRuler(int32_t person);
bool houseMemberIsConsort(int32_t person);
/** The card's title and first-person introduction. */
void houseMemberCardText(int32_t person, std::string& title, std::string& text);

// [SECTION] Renaming

/** Renames house 1..7 (at most 39 bytes, cut on a character boundary) and gives every
 *  living member of the house the name as surname (at most 20 bytes); dead members and
 *  servants keep theirs. An empty name or a bad house is refused (false, logged). */
bool houseRename(int32_t house, const std::string& name);
