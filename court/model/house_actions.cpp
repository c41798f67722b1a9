// house_actions.cpp: the house member card's actions with their costs and refusals,
// taking them, the card's texts and renaming a house (see house_actions.h).
#include "court/model/house_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "menus/model/menus_services.h"

/** Letters, gifts and invitations: label, houses (bits), money divisor, focus,
 *  administrative points, opinion, note. */
const CHouseGift HOUSE_GIFTS[HOUSEGIFT_KINDS + 1] = {
    {"", 0, 0, 0, 0, 0, ""},
    {"Write a personal letter", 0xFC, 0, 1, 0, 5,
     "Personal letters can smooth many rough edges with the house relations."},
    {"Make the chancellor write an official letter", 1 << 2, 0, 0, 100, 5,
     "Various heads of houses prefer various gift."},
    {"Send a small gift", 0xFC, 1, 1, 0, 10,
     "An unexpected gift sent by the Emperor can make the head of a house very proud and happy."},
    {"Invite for a cup of tea", (1 << 3) | (1 << 4), 2, 1, 0, 8, "Various heads of houses prefer various gift."},
    {"Hunt space amoebas together", 1 << 5, 3, 2, 0, 15, "Various heads of houses prefer various gift."},
    {"Official celebration", 1 << 6, 1, 1, 100, 15, "Various heads of houses prefer various gift."},
    {"Invite for sightseeing the stars", 1 << 7, 0, 3, 0, 15, "Various heads of houses prefer various gift."},
};

namespace {

/** Opinion, Authority and Monarchism of titles 7..11. */
constexpr CHonoraryTitleGain TITLE_GAINS[HONORARYTITLE_KINDS] = {
    {15, 0, 0}, {20, 0, 1}, {25, 0, 1}, {30, 1, 1}, {35, 1, 1}};

/** A shown cost: two significant digits, never below 0. */
int32_t shownCost(double v) { return std::max(0, roundToSignificant(truncateToInt32(v))); }

/** The person as a house member in play (alive, house 1..7), or null. */
CPersonnel* memberInPlay(int32_t person)
{
    // The number is checked before it is used as an index, so a caller may pass an unchecked
    // number and need only test for null. The pointer leads into personnel itself, so writing
    // through it changes the game state.
    if (!personnelIdValid(person)) return nullptr;
    CPersonnel& p = personnel[static_cast<size_t>(person)];
    return p.alive && houseIdValid(p.house) ? &p : nullptr;
}

/** An action with its three costs. */
CCourtAction memberAction(int32_t action, int32_t target, int32_t noble, int32_t focus, int32_t admin)
{
    CCourtAction a;
    a.action = action;
    // A negative cost would turn a payment into income, so the three costs are raised to 0 here.
    // The caller sets value and refusal afterwards where the action has them.
    a.target = target;
    a.noble = std::max(0, noble);
    a.focus = std::max(0, focus);
    a.admin = std::max(0, admin);
    return a;
}

/** The rest for the ruler: the consort's first action. */
int32_t restCost()
{
    // The factor is 3.5 up to difficulty 3, 5.0 from 4 to 6 and about 6.5 from 7. Past rests then
    // add a tenth of the base price apiece: income 1000 at difficulty 5 with two rests gives 5000
    // x 1.2 = 6000. A negative income ends as cost 0 in shownCost.
    float k = game.difficulty <= 3 ? 3.5f : 5.0f;
    if (game.difficulty >= 7) k = static_cast<float>(static_cast<double>(k) * 1.3);
    const float income = static_cast<float>(houses[HOUSE_ROYAL].income);
    const float base = std::trunc(income * k);
    const float cost = std::trunc(base * (static_cast<float>(game.restsOrganized) * 0.1f + 1.0f));
    return shownCost(cost);
}

/** The ruler's and the consort's actions. */
void royalActions(std::vector<CCourtAction>& out, bool ruler)
{
    if (ruler) {
        const int32_t level = houses[HOUSE_ROYAL].estateLevel;
        // The price is worked out in double, so level + 1 can't overflow before shownCost brings
        // it back to 32 bits. At level 2 the upgrade costs 10000 x 3 = 30000 and value is 3, the
        // level that would be reached.
        CCourtAction estate = memberAction(MEMBERACTION_ESTATE, 0,
                                           shownCost(static_cast<double>(HOUSE_ESTATE_COST) * (level + 1.0)), 0, 0);
        estate.value = addSat(level, 1);
        out.push_back(estate);
        CCourtAction effort = memberAction(MEMBERACTION_EFFORT, 0, 0, 0, 0);
        // Value is 3 minus the efforts already made, so the fourth is refused. The action stays in
        // the list with its refusal, and houseMemberActionDo hands that refusal back.
        effort.value = addSat(HOUSE_EFFORTS_PER_GAME, -static_cast<int64_t>(game.extraordinaryEfforts));
        if (effort.value < 1) effort.refusal = COURTREFUSAL_NO_EFFORTS;
        out.push_back(effort);
        return;
    }
    CCourtAction rest = memberAction(MEMBERACTION_REST, 0, restCost(), 0, 0);
    rest.value = game.restsOrganized;
    out.push_back(rest);
    // Earlier shifts raise the price by 250 apiece before rounding: 500 for the first, 750 for the
    // second, 1000 for the third. It is paid in administrative points, while the rest above costs
    // money.
    const double shifted = std::trunc((game.tasksShifted * 0.5 + 1.0) * 500.0);
    CCourtAction tasks = memberAction(MEMBERACTION_SHIFT_TASKS, 0, 0, 0, shownCost(shifted));
    tasks.value = game.tasksShifted;
    out.push_back(tasks);
}

/** A great house head's letters, gifts and summons. */
void headActions(const CPersonnel& p, int32_t person, std::vector<CCourtAction>& out)
{
    const CHouse& h = houses[p.house];
    // The counter n is one per house and shared by the kinds of gift, so a letter also makes the
    // next tea dearer. The income figure g is likewise worked out once and divided by the kind's
    // own divisor below.
    const int32_t n = h.attributes[HOUSEATTR_SEASONAL_GIFTS];
    const int32_t g = houseIncomeScaled(p.house, 5.0f);
    for (int32_t kind = 1; kind <= HOUSEGIFT_KINDS; ++kind) {
        const CHouseGift& gift = HOUSE_GIFTS[kind];
        // Bit h of the mask stands for house h. House 5 tests bit 32 and so gets kinds 1, 3 and 5;
        // the mask 0xFC covers houses 2..7 and leaves out the Royal House. The shift relies on
        // p.house being 1..7, which memberInPlay has checked.
        if ((gift.houses & (1 << p.house)) == 0) continue;
        const double times = static_cast<double>(n) + 1.0;
        // A divisor of 0 marks a gift without money and must not reach the division. With g = 6000
        // the hunt (divisor 3) costs 2000 and 2 focus as the first gift of the house, and 4000 and
        // 4 focus as the second, because times is n + 1.
        const double money = gift.moneyDivisor > 0 ? static_cast<double>(g / gift.moneyDivisor) : 0.0;
        CCourtAction a = memberAction(MEMBERACTION_GIFT, kind, shownCost(money * times),
                                      truncateToInt32(gift.focus * times), shownCost(gift.admin * times));
        a.value = gift.opinion;
        if (n >= HOUSE_GIFTS_PER_SEASON) {
            a.noble = a.focus = a.admin = 0;
            a.refusal = COURTREFUSAL_SEASON_LIMIT;
        }
        out.push_back(a);
    }
    // The test asks whether the person is summoned, not about which topic, so one pending summons
    // blocks both topics.
    const bool summoned = personnelIsSummoned(person);
    CCourtAction fiefs = memberAction(MEMBERACTION_SUMMON, HOUSESUMMON_FIEFS, 0, 2, 0);
    CCourtAction investigate = memberAction(MEMBERACTION_SUMMON, HOUSESUMMON_INVESTIGATE, 0, 1, 0);
    investigate.value = h.attributes[HOUSEATTR_SECRETS];
    if (summoned) fiefs.refusal = investigate.refusal = COURTREFUSAL_SUMMONED;
    out.push_back(fiefs);
    out.push_back(investigate);
}

/** A great house spouse's secrets, grudges and marriage. */
void spouseActions(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    const CHouse& h = houses[p.house];
    CCourtAction secrets = memberAction(MEMBERACTION_SECRETS, 0, 0, 1, 0);
    // The threshold is the same constant that houseMemberActionDo subtracts, so the trade can't
    // take the secrets below 0. Both places have to change together.
    if (h.attributes[HOUSEATTR_SECRETS] < HOUSE_SECRETS_PER_FAVOR) secrets.refusal = COURTREFUSAL_FEW_SECRETS;
    out.push_back(secrets);
    const int32_t resolved = h.attributes[HOUSEATTR_GRUDGES_RESOLVED];
    // Grudges already resolved make the next one dearer in money and focus. With 3 resolved the
    // factor is 20 x 1.3 = 26 and the focus 4; from 4 resolved on, the focus stays at 5 while the
    // money keeps rising.
    const float factor = static_cast<float>((resolved * 0.1 + 1.0) * 20.0);
    CCourtAction grudge = memberAction(MEMBERACTION_GRUDGE, 0, shownCost(houseIncomeScaled(p.house, factor)),
                                       std::min(truncateToInt32(resolved + 1.0), HOUSE_GRUDGE_FOCUS_MAX), 0);
    grudge.value = h.attributes[HOUSEATTR_GRUDGES];
    if (grudge.value < 1) grudge.refusal = COURTREFUSAL_NO_GRUDGES;
    out.push_back(grudge);
    CCourtAction marriage = memberAction(MEMBERACTION_MARRIAGE, 0, shownCost(houseIncomeScaled(p.house, 3.0f)), 2, 0);
    // The family members ready to marry are one pool for the game, not per house, so a marriage
    // into one house leaves fewer for the others. Refusing at less than 1 keeps the decrement in
    // houseMemberActionDo from going below 0.
    marriage.value = game.politicalMarriages;
    if (marriage.value < 1) marriage.refusal = COURTREFUSAL_NO_MARRIAGES;
    out.push_back(marriage);
}

/** The honorary titles a person holds. */
int32_t titlesHeld(const CPersonnel& p)
{
    int32_t k = 0;
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) k += p.hasTitle(t) ? 1 : 0;
    return k;
}

/** The honorary titles, or the disabled button, and the scandal search. */
void titleActions(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    // Heads and spouses get this one entry, which carries a refusal from the start, so
    // houseMemberActionDo can't take it. Returning here also keeps the scandal search from them.
    if (p.memberRole != MEMBERROLE_MEMBER) {
        CCourtAction a = memberAction(MEMBERACTION_TITLE_INELIGIBLE, 0, 0, 0, 0);
        a.refusal = COURTREFUSAL_TITLE_INELIGIBLE;
        out.push_back(a);
        return;
    }
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) {
        CCourtAction a = memberAction(MEMBERACTION_GRANT_TITLE, t, 0, 0, 0);
        a.value = honoraryTitleGetStock(t);
        // Each reason that applies replaces the one before: the last one is shown.
        if (a.value < 1) a.refusal = COURTREFUSAL_TITLE_STOCK;
        // The limit counts titles 7..11 together. A noble with three titles is refused a fourth as
        // over the limit, but for one of those three the next check wins and the refusal says it
        // is already held.
        if (titlesHeld(p) >= HOUSE_TITLES_PER_NOBLE) a.refusal = COURTREFUSAL_TITLE_LIMIT;
        if (p.hasTitle(t)) a.refusal = COURTREFUSAL_TITLE_HELD;
        out.push_back(a);
    }
    if (p.house == HOUSE_ROYAL) return;
    CCourtAction scandal = memberAction(MEMBERACTION_SCANDAL, 0, shownCost(HOUSE_SCANDAL_COST), 0, 0);
    // Taking the search raises scandals to at least 1, so a person can be searched with success
    // once and is refused afterwards.
    if (p.scandals > 0) scandal.refusal = COURTREFUSAL_SCANDAL_FOUND;
    out.push_back(scandal);
}

/** Adds to an attribute of a house without overflowing. */
void addAttribute(int32_t house, int32_t attribute, int32_t delta)
{
    // The sum is formed in double, which holds the sum of two 32-bit numbers exactly, so no signed
    // overflow occurs. House and attribute are not checked here; the callers pass a house from
    // memberInPlay and constant attribute numbers.
    int32_t& v = houses[house].attributes[attribute];
    v = truncateToInt32(static_cast<double>(v) + delta);
}

}  // namespace

/** The gains of an honorary title. */
CHonoraryTitleGain honoraryTitleGain(int32_t title)
{
    // The check guards the table index, which counts from the first title: title 9 reads entry 2
    // and gives 25 opinion, no Authority and 1 Monarchism.
    if (title < HONORARYTITLE_FIRST || title > HONORARYTITLE_LAST) return {0, 0, 0};
    return TITLE_GAINS[title - HONORARYTITLE_FIRST];
}

// [SECTION] Actions

/** Whether the person gets the ruler's card. */
bool houseMemberIsRuler(int32_t person)
{
    const CPersonnel* p = memberInPlay(person);
    return p != nullptr && p->house == HOUSE_ROYAL && p->memberRole == MEMBERROLE_HEAD;
}

/** Whether the person gets the consort's card. */
bool houseMemberIsConsort(int32_t person)
{
    const CPersonnel* p = memberInPlay(person);
    return p != nullptr && p->house == HOUSE_ROYAL && p->memberRole == MEMBERROLE_SPOUSE;
}

/** The actions of a house member's card. */
void houseMemberActions(int32_t person, std::vector<CCourtAction>& out)
{
    out.clear();
    const CPersonnel* p = memberInPlay(person);
    if (p == nullptr) return;
    const bool ruler = houseMemberIsRuler(person);
    const bool consort = houseMemberIsConsort(person);
    if (ruler || consort) royalActions(out, ruler);
    // A house in rebellion loses the entries of its head and spouse, but its members still get the
    // title entries below. The ruler and the consort are left out here because royalActions has
    // already served them.
    if (!houseJoinedRebellion(p->house)) {
        if (p->memberRole == MEMBERROLE_HEAD && !ruler) headActions(*p, person, out);
        if (p->memberRole == MEMBERROLE_SPOUSE && !consort) spouseActions(*p, out);
    }
    titleActions(*p, out);
}

/** Takes a card action. */
int32_t houseMemberActionDo(int32_t person, int32_t action, int32_t target)
{
    CPersonnel* p = memberInPlay(person);
    if (p == nullptr) return COURTREFUSAL_BAD_PERSON;
    // The list is built anew from the current state, so price and refusal don't depend on what the
    // card showed earlier or on what the caller claims. An action and target pair that isn't in it
    // is refused.
    std::vector<CCourtAction> list;
    houseMemberActions(person, list);
    const CCourtAction* found = nullptr;
    for (const CCourtAction& a : list)
        if (a.action == action && a.target == target) found = &a;
    if (found == nullptr) return COURTREFUSAL_NOT_OFFERED;
    if (found->refusal != COURTREFUSAL_NONE) return found->refusal;
    // The action's own refusal is reported before a shortage of stocks, so a player who lacks both
    // reads the reason tied to the action first.
    const int32_t stocks = courtActionStocksRefusal(*found);
    if (stocks != COURTREFUSAL_NONE) return stocks;
    const CCourtAction taken = *found;
    const int32_t h = p->house;
    // The refusals are all behind us at this point, and no refusal is returned after the payment.
    // A new check belongs above this line, or the player would pay for nothing.
    courtActionPay(taken);
    switch (action) {
    case MEMBERACTION_ESTATE:
        houses[HOUSE_ROYAL].estateLevel = truncateToInt32(houses[HOUSE_ROYAL].estateLevel + 1.0);
        houseUpdateAll();
        break;
    case MEMBERACTION_EFFORT:
        game.focusPoints = floatAddSat(game.focusPoints, HOUSE_EFFORT_FOCUS, STATEFLOAT_STOCK_LIMIT);
        game.extraordinaryEfforts = addSat(game.extraordinaryEfforts, 1);
        break;
    case MEMBERACTION_REST:
        game.focusPoints = floatAddSat(game.focusPoints, HOUSE_RELIEF_FOCUS, STATEFLOAT_STOCK_LIMIT);
        game.restsOrganized = truncateToInt32(game.restsOrganized + 1.0);
        break;
    case MEMBERACTION_SHIFT_TASKS:
        game.focusPoints = floatAddSat(game.focusPoints, HOUSE_RELIEF_FOCUS, STATEFLOAT_STOCK_LIMIT);
        game.tasksShifted = truncateToInt32(game.tasksShifted + 1.0);
        break;
    case MEMBERACTION_GIFT:
        // This counter is what headActions multiplies the costs by and tests against the limit of
        // three. The target is a valid index into HOUSE_GIFTS because it was matched against the
        // offered list.
        addAttribute(h, HOUSEATTR_SEASONAL_GIFTS, 1);
        addAttribute(h, HOUSEATTR_OPINION_BASE, HOUSE_GIFTS[target].opinion);
        houseUpdateAll();
        break;
    case MEMBERACTION_SUMMON: personnelSetSummoned(person, target); break;
    case MEMBERACTION_SECRETS:
        addAttribute(h, HOUSEATTR_FAVORS, 1);
        addAttribute(h, HOUSEATTR_SECRETS, -HOUSE_SECRETS_PER_FAVOR);
        houseUpdateAll();
        break;
    case MEMBERACTION_GRUDGE:
        addAttribute(h, HOUSEATTR_GRUDGES_RESOLVED, 1);
        addAttribute(h, HOUSEATTR_GRUDGES, -1);
        houseUpdateAll();
        break;
    case MEMBERACTION_MARRIAGE:
        achievementUnlock(ACHIEVEMENT_POLITICAL_MARRIAGE);
        game.politicalMarriages--;
        // A marriage wipes out the grudges at once, where MEMBERACTION_GRUDGE removes one. The
        // gains go into the base attributes rather than the totals, and houseUpdateAll must come
        // last so that the derived values take them in.
        houses[h].attributes[HOUSEATTR_GRUDGES] = 0;
        addAttribute(h, HOUSEATTR_OPINION_BASE, HOUSE_MARRIAGE_OPINION);
        addAttribute(h, HOUSEATTR_AUTHORITY_BASE, HOUSE_MARRIAGE_AUTHORITY);
        addAttribute(h, HOUSEATTR_MONARCHISM_BASE, HOUSE_MARRIAGE_MONARCHISM);
        houseUpdateAll();
        break;
    case MEMBERACTION_GRANT_TITLE: {
        const CHonoraryTitleGain gain = honoraryTitleGain(target);
        // Titles are indexed by the title number itself, the stock from 0: title 9 sets titles[9]
        // and takes one from slot 2. The stock was found to be at least 1 when the list was built.
        p->titles[target] = 1;
        game.honoraryTitleStock[target - HONORARYTITLE_FIRST]--;
        // The opinion goes to the house, while Authority and Monarchism go to the person. They
        // must be in place before the houses are recomputed.
        addAttribute(h, HOUSEATTR_OPINION_BASE, gain.opinion);
        p->addNobleStats(gain.authority, gain.monarchism);
        houseUpdateAll();
        break;
    }
    case MEMBERACTION_SCANDAL:
        p->scandals = truncateToInt32(p->scandals + 1.0);
        addAttribute(h, HOUSEATTR_SECRETS, 1);  // the house is not recomputed
        break;
    default: break;
    }
    return COURTREFUSAL_NONE;
}

// [SECTION] The card's texts

/** The card's title and introduction. */
void houseMemberCardText(int32_t person, std::string& title, std::string& text)
{
    // The title is set before the person is checked, so a person who is not in play, or is no
    // house member, leaves a usable title and an empty text.
    title = "Member of a Noble House";
    text.clear();
    const CPersonnel* p = memberInPlay(person);
    if (p == nullptr || !p->houseMember) return;
    const char* house = houseGetName(p->house);
    char buf[256];
    // The sentences run from general to special and later ones overwrite buf. Ruler and consort
    // must come last, because they are also the head and the spouse of their house and match those
    // tests too.
    std::snprintf(buf, sizeof buf, "I'm %s %s, a member of the house of %s.", p->firstName, p->surname, house);
    if (p->memberRole == MEMBERROLE_SPOUSE)
        std::snprintf(buf, sizeof buf, "I'm %s %s, a spouse to the head of the house of %s.", p->firstName, p->surname,
                      house);
    if (p->memberRole == MEMBERROLE_HEAD) {
        title = "Head of the House";
        std::snprintf(buf, sizeof buf, "I'm %s %s, the head of the house of %s.", p->firstName, p->surname, house);
    }
    if (houseMemberIsRuler(person)) {
        title = p->sex == 1 ? "The Empress of the Terran Empire" : "The Emperor of the Terran Empire";
        std::snprintf(buf, sizeof buf, "I'm the Emperor and the head of the house of %s.", house);
    }
    if (houseMemberIsConsort(person)) {
        title = p->sex == 1 ? "The Empress Consort" : "The Emperor Consort";
        std::snprintf(buf, sizeof buf, "I'm a spouse to the head of the house of %s.", house);
    }
    text = buf;
    const int32_t k = titlesHeld(*p);
    if (k > 0) {
        text += k == 1 ? " I hold a honorary title " : " I hold those honorary titles ";
        bool first = true;
        for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) {
            if (!p->hasTitle(t)) continue;
            if (!first) text += ", ";
            text += honoraryTitleGetName(t);
            first = false;
        }
    }
    // The two notes exclude each other: a usurper house that has also joined the rebels shows the
    // usurper sentence alone.
    if (houseGetAttribute(p->house, HOUSEATTR_USURPER))
        text += " Our house decided to take our chances and attempted to usurp the imperial throne.";
    else if (houseJoinedRebellion(p->house)) text += " Our house joined the rebellion.";
}

// [SECTION] Renaming

/** Renames a house and its living members. */
bool houseRename(int32_t house, const std::string& name)
{
    // Both refusals come before the first write, so a rejected rename leaves the house and its
    // members as they were. The search below returns npos for an empty string as well as for one
    // made of spaces.
    if (!houseIdValid(house)) {
        logError("[houseRename] invalid house %d - ABORTED\n", house);
        return false;
    }
    if (name.find_first_not_of(' ') == std::string::npos) {
        logWarning("[houseRename] empty name for house %d - ABORTED\n", house);
        return false;
    }
    utf8CopyTerminated(houses[house].name, name.c_str(), HOUSE_NAME_MAX);
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& p = personnel[i];
        // Members are matched by house number, not by their old surname, so one who carried
        // another surname takes the new name too. Surname and house name have different byte
        // limits, so a long name can be cut shorter in the surname.
        if (p.alive && p.houseMember && p.house == house) utf8CopyTerminated(p.surname, name.c_str(), PERSON_NAME_MAX);
    }
    return true;
}
