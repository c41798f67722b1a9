// court_actions.cpp: the courtier window's and the minister window's actions with their
// costs and refusals, taking them, the ministries' efficiency read without writing, and
// the seat holders of the court (see court_actions.h).
#include "court/model/court_actions.h"

#include <algorithm>
#include <cstdio>

#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

/** A cost never below 0 (a negative cost would pay the player). */
int32_t costOf(double v) { return std::max(0, truncateToInt32(v)); }

/** The rebellion multiplier of the appointment and demotion costs. */
double rebellionMultiplier() { return game.rebellionActive ? COURT_REBELLION_MULTIPLIER : 1.0; }

/** An action with its focus and administrative costs. */
CCourtAction actionOf(int32_t action, int32_t target, int32_t focus, int32_t admin)
{
    // Pages set money, noble, value and refusal themselves afterwards, where an action needs them.
    CCourtAction a;
    a.action = action;
    a.target = target;
    // A negative focus or administrative cost becomes 0, so courtActionPay cannot raise those
    // stocks.
    a.focus = std::max(0, focus);
    a.admin = std::max(0, admin);
    return a;
}

/** The person as a courtier in play, or null. */
CPersonnel* courtierInPlay(int32_t person)
{
    // The id is checked before it is used as an index. The returned pointer leads into the
    // personnel list itself, so do not keep it across code that may add people.
    if (!personnelIdValid(person)) return nullptr;
    CPersonnel& p = personnel[static_cast<size_t>(person)];
    return p.alive && p.courtier ? &p : nullptr;
}

/** The person as a minister in play, or null. */
CPersonnel* ministerInPlay(int32_t person)
{
    if (!personnelIdValid(person)) return nullptr;
    CPersonnel& p = personnel[static_cast<size_t>(person)];
    // A ministry of 0 means none and falls outside the range. The courtier flag is not tested, so
    // the minister window depends only on being alive and holding a ministry.
    return p.alive && p.ministry >= DEPARTMENT_FIRST && p.ministry <= DEPARTMENT_LAST ? &p : nullptr;
}

/** The page an action of the courtier window is offered on. */
int32_t courtierPageOf(int32_t action)
{
    // courtierActionDo uses this to rebuild the list that offered the action. A new action listed
    // on a sub-page needs its case here; otherwise it is searched for on the main page and refused
    // as not offered.
    switch (action) {
    case COURTIERACTION_APPOINT_MINISTER: return COURTIERPAGE_MINISTRY;
    case COURTIERACTION_CHANGE_HOUSE: return COURTIERPAGE_HOUSE;
    case COURTIERACTION_APPOINT_DIPLOMAT: return COURTIERPAGE_EMBASSY;
    default: return COURTIERPAGE_MAIN;
    }
}

/** The page an action of the minister window is offered on. */
int32_t ministerPageOf(int32_t action)
{
    // This serves ministerActionDo in the same way: page and action must agree, or the lookup
    // fails.
    switch (action) {
    case MINISTERACTION_EXPAND: return MINISTERPAGE_EXPANSION;
    case MINISTERACTION_TRANSFER: return MINISTERPAGE_TRANSFER;
    default: return MINISTERPAGE_MAIN;
    }
}

/** The listed action with the id and target; null when not offered. */
const CCourtAction* findAction(const std::vector<CCourtAction>& list, int32_t action, int32_t target)
{
    // Both fields must match, because a page such as the ministries' lists one action several
    // times with different targets. Main page actions are listed with target 0, so callers must
    // pass 0 for them.
    for (const CCourtAction& a : list)
        if (a.action == action && a.target == target) return &a;
    return nullptr;
}

/** The refusal of a listed action and of the stocks (NONE when it can be taken). */
int32_t actionRefusal(const CCourtAction* a)
{
    // The order decides which reason is reported: a rule that forbids the action comes before a
    // lack of money or points.
    if (a == nullptr) return COURTREFUSAL_NOT_OFFERED;
    if (a->refusal != COURTREFUSAL_NONE) return a->refusal;
    return courtActionStocksRefusal(*a);
}

/** Whether the person holds a diplomat position, the Advisor or the Inspector title. */
bool holdsOtherPosition(const CPersonnel& p)
{
    // A held ministry is left out on purpose of the ministry page, which only bars the ministry
    // the person already heads and lets a minister be named to another.
    return p.diplomatPosition != 0 || p.hasTitle(TITLE_ADVISOR) || p.hasTitle(TITLE_INSPECTOR);
}

/** The courtier window's main page. */
void courtierMainPage(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    const double m = rebellionMultiplier();
    // The multiplier is applied before truncation, so these are whole points, used for appointing
    // and demoting alike.
    const int32_t positionFocus = truncateToInt32(COURT_POSITION_FOCUS * m);
    const int32_t positionAdmin = truncateToInt32(COURT_POSITION_ADMIN * m);
    if (!p.traitor && p.ministry == 0) out.push_back(actionOf(COURTIERACTION_PAGE_MINISTRY, 0, 0, 0));
    // Demotion stays open to a traitor, while appointment is listed only for someone who is not
    // one.
    if (p.hasTitle(TITLE_ADVISOR)) {
        out.push_back(actionOf(COURTIERACTION_DEMOTE_ADVISOR, 0, positionFocus, positionAdmin));
    } else if (!p.traitor) {
        CCourtAction a = actionOf(COURTIERACTION_APPOINT_ADVISOR, 0, positionFocus, positionAdmin);
        // The value carries the limit, which is the number courtRefusalText prints for too many
        // advisors.
        a.value = game.GBONUS[GBONUS_ADVISORS];
        if (courtAdvisorCount() >= a.value) a.refusal = COURTREFUSAL_TOO_MANY_ADVISORS;
        // This test comes second and overwrites the refusal above, so a person who already holds a
        // position is told so even when the advisor limit is also reached.
        if (p.hasTitle(TITLE_INSPECTOR) || p.ministry != 0) a.refusal = COURTREFUSAL_ONE_POSITION;
        out.push_back(a);
    }
    if (p.diplomatPosition != 0)
        out.push_back(actionOf(COURTIERACTION_DEMOTE_DIPLOMAT, 0, positionFocus, positionAdmin));
    else if (!p.traitor) out.push_back(actionOf(COURTIERACTION_PAGE_EMBASSY, 0, 0, 0));
    if (!p.traitor) out.push_back(actionOf(COURTIERACTION_PAGE_HOUSE, 0, 0, 0));
    // Approval and disapproval use fixed rebellion prices instead of the multiplier: 1 focus and
    // 10 administrative points become 2 and 20.
    const int32_t influenceFocus = game.rebellionActive ? 2 : 1;
    const int32_t influenceAdmin = game.rebellionActive ? 20 : 10;
    out.push_back(actionOf(COURTIERACTION_APPROVE, 0, influenceFocus, influenceAdmin));
    CCourtAction disapprove = actionOf(COURTIERACTION_DISAPPROVE, 0, influenceFocus, influenceAdmin);
    // courtAssignPositions lifts any influence below the floor back up to it, so disapproval at
    // the floor would cost points and change nothing.
    if (p.influence <= p.influenceFloor) disapprove.refusal = COURTREFUSAL_INFLUENCE_FLOOR;
    out.push_back(disapprove);
    // Someone already marked as leaving gets no second banishment; courtEndTurn removes them.
    if (!p.leaving) {
        const bool idiots = rules.extraRules[EXTRARULE_SURROUNDED_BY_IDIOTS] != 0;
        // The extra rule doubles the price, from 3 focus and 50 administrative points to 6 and
        // 100.
        CCourtAction banish = actionOf(COURTIERACTION_BANISH, 0, idiots ? 6 : 3, idiots ? 100 : 50);
        if (p.ministry != 0 || p.diplomatPosition != 0 || p.hasTitle(TITLE_ADVISOR))
            banish.refusal = COURTREFUSAL_BANISH_POSITIONS;
        // Rebellion is tested last, so its refusal replaces the one about held positions.
        if (game.rebellionActive) banish.refusal = COURTREFUSAL_BANISH_REBELLION;
        out.push_back(banish);
    }
}

/** The courtier window's "Select Ministry" page. */
void courtierMinistryPage(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    const double m = rebellionMultiplier();
    for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) {
        const int32_t minister = departmentGetMinister(d);
        // A ministry headed by a traitor is not listed at all, so an attempt to appoint someone
        // there comes back as not offered.
        if (minister != 0 && personnel[static_cast<size_t>(minister)].traitor) continue;
        CCourtAction a = actionOf(COURTIERACTION_APPOINT_MINISTER, d, truncateToInt32(COURT_MINISTER_FOCUS * m),
                                  truncateToInt32(COURT_MINISTER_ADMIN * m));
        // The sitting minister's index, or 0 when the ministry is vacant.
        a.value = minister;
        if (holdsOtherPosition(p)) {
            a.refusal = COURTREFUSAL_ONE_POSITION_ALL;
        } else if (p.traitor || p.ministry == d) {
            // courtRefusalText has no text for this refusal, so the action is blocked without an
            // explanation.
            a.refusal = COURTREFUSAL_SILENT;
        } else if (minister != 0) {
            // Replacing someone adds a surcharge to the appointment cost, truncated separately
            // from it. The bill blocks only this case: a vacant ministry can still be filled while
            // it is in effect.
            a.replaces = true;
            a.focus += truncateToInt32(COURT_REPLACE_FOCUS * m);
            a.admin += truncateToInt32(COURT_REPLACE_ADMIN * m);
            if (councilBillInEffect(BILL_IMMOVABLE_MINISTERS)) a.refusal = COURTREFUSAL_IMMOVABLE_REPLACE;
        }
        out.push_back(a);
    }
}

/** The courtier window's "Select Great Noble House" page (no rebellion multiplier). */
void courtierHousePage(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    // The price comes from the income of the house being left, not the one joined, so it is the
    // same for every target. It is never negative, and is 0 when the person has no valid house.
    const int32_t money = houseIdValid(p.house) ? std::max(0, houseIncomeScaledRounded(p.house, 3.0f)) : 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        if (h == p.house || !houseIsActive(h)) continue;
        // Leaving the Royal House costs 1 focus point, leaving any other house 4; neither takes
        // administrative points.
        CCourtAction a = actionOf(COURTIERACTION_CHANGE_HOUSE, h, p.house == HOUSE_ROYAL ? 1 : 4, 0);
        // The noble cost is paid from the Royal House's wealth, whichever house the courtier
        // leaves.
        a.noble = money;
        // An affiliated courtier still sees the houses, but every one of them is refused.
        if (p.hasTrait(TRAIT_AFFILIATED)) a.refusal = COURTREFUSAL_AFFILIATED;
        out.push_back(a);
    }
}

/** The courtier window's "Select Embassy" page. */
void courtierEmbassyPage(const CPersonnel& p, std::vector<CCourtAction>& out)
{
    const double m = rebellionMultiplier();
    const int32_t focus = truncateToInt32(COURT_POSITION_FOCUS * m);
    const int32_t admin = truncateToInt32(COURT_POSITION_ADMIN * m);
    for (int32_t e = 1; e <= COURT_EMBASSIES; ++e) {
        CCourtAction a = actionOf(COURTIERACTION_APPOINT_DIPLOMAT, e, focus, admin);
        // The current diplomat's index, or 0 for a free embassy.
        a.value = courtEmbassyDiplomat(e);
        // Being a diplomat already is not an obstacle here. A person has one diplomatPosition, so
        // a new appointment overwrites it and leaves the old embassy free.
        if (p.ministry != 0 || p.hasTitle(TITLE_ADVISOR) || p.hasTitle(TITLE_INSPECTOR)) {
            a.refusal = COURTREFUSAL_ONE_POSITION_ALL;
        } else if (p.traitor || p.diplomatPosition == e) {
            a.refusal = COURTREFUSAL_SILENT;
        } else if (a.value != 0) {
            // An occupied embassy is listed at twice the already truncated cost, but the refusal
            // stops the action before anything is paid.
            a.focus = 2 * focus;
            a.admin = 2 * admin;
            a.refusal = COURTREFUSAL_EMBASSY_OCCUPIED;
        }
        out.push_back(a);
    }
}

/** The contract's money and administrative factors and its base costs. */
struct CContractCosts {
    // The base money and administrative costs, scaled later by expansion level; royal selects
    // which treasury pays the money part.
    int32_t money;
    int32_t admin;
    bool royal;
};
// The contract id indexes this table and the two text tables below, with row 0 as a filler for no
// contract. Raising MINISTRY_CONTRACTS without adding rows would compile, but leave zero costs and
// null texts.
constexpr CContractCosts CONTRACTS[MINISTRY_CONTRACTS + 1] = {
    {0, 0, false}, {10000, 0, false}, {5000, 100, false}, {2500, 500, false}, {10000, 10, true}};
const char* const CONTRACT_NAMES[MINISTRY_CONTRACTS + 1] = {
    "???", "Private contractors", "Mix of private contractors and government supervision", "Government run project",
    "I will sponsor this from my private treasury"};
const char* const CONTRACT_NOTES[MINISTRY_CONTRACTS + 1] = {
    "", "The most expensive option but hassle free.", "Balanced cost and administrative resources.",
    "The cheapest option but requires a lot of administrative resources.",
    "The project will be sponsored by the Royal House."};

}  // namespace

// [SECTION] Refusals and stocks

/** The text of a refusal. */
std::string courtRefusalText(int32_t refusal, int32_t value)
{
    // Only the two texts with a limit use this buffer and value. The return type is std::string,
    // so the text is copied out before the buffer goes away.
    char buf[160];
    switch (refusal) {
    case COURTREFUSAL_AUDIENCE_DAY:
        return "Audience in progress. No court actions allowed this turn (you are too busy dealing with the audience).";
    case COURTREFUSAL_TOO_MANY_ADVISORS:
        std::snprintf(buf, sizeof buf, "Too many advisors. You can have up to %d advisors.", value);
        return buf;
    case COURTREFUSAL_ONE_POSITION: return "Character can have only one special position (Minister/Advisor).";
    case COURTREFUSAL_ONE_POSITION_ALL:
        return "Character can have only one special position (Minister/Advisor/Diplomat).";
    case COURTREFUSAL_BANISH_POSITIONS:
        return "Banishing from the Imperial Court requires stripping the Courtier of all held positions first (can "
               "not banish if Minister/Advisor/Diplomat).";
    case COURTREFUSAL_BANISH_REBELLION:
        return "Not possible during rebellion, the imperial court is already in a great turmoil.";
    case COURTREFUSAL_IMMOVABLE_REPLACE:
        return "This ministry already has a Minister. The Great Council bill preventing transfer and replacement of "
               "ministers in effect.";
    case COURTREFUSAL_IMMOVABLE:
        return "The Great Council bill preventing transfer and replacement of ministers in effect.";
    case COURTREFUSAL_NO_GRUDGES: return "No grudges to resolve";
    case COURTREFUSAL_TITLE_STOCK:
        return "No more honorary titles of this type available. Additional honorary titles are issued by the "
               "Heraldic Bureau.";
    case COURTREFUSAL_TITLE_LIMIT:
        std::snprintf(buf, sizeof buf, "Each noble can hold up to %d honorary titles.", value);
        return buf;
    case COURTREFUSAL_TITLE_HELD: return "Already has this honorary title.";
    case COURTREFUSAL_SCANDAL_FOUND: return "Unable to find additional scandalous materials on this noble.";
    case COURTREFUSAL_SUMMONED: return "Already summoned to the next audience.";
    case COURTREFUSAL_FOCUS_POINTS: return "Insufficient Emperor's focus points.";
    case COURTREFUSAL_ADMIN_POINTS: return "Insufficient Administrative points.";
    case COURTREFUSAL_TREASURY: return "Insufficient funds in the imperial treasury.";
    case COURTREFUSAL_ROYAL_MONEY: return "Insufficient funds in the Royal House treasury.";
    // Refusals without a case, among them the silent one, not offered, affiliated and occupied
    // embassy, give an empty text.
    default: return "";
    }
}

/** The first stock that does not cover a cost. */
int32_t courtActionStocksRefusal(const CCourtAction& a)
{
    // A cost equal to the stock is covered. The test for 0 matters when a stock is negative: with
    // a treasury of -500, an action that costs no money is still allowed. When several stocks fall
    // short, the first one in this order is reported.
    if (a.money != 0 && a.money > game.treasury) return COURTREFUSAL_TREASURY;
    if (a.noble != 0 && a.noble > houseGetWealth(HOUSE_ROYAL)) return COURTREFUSAL_ROYAL_MONEY;
    if (a.focus != 0 && static_cast<float>(a.focus) > game.focusPoints) return COURTREFUSAL_FOCUS_POINTS;
    if (a.admin != 0 && a.admin > game.adminPoints) return COURTREFUSAL_ADMIN_POINTS;
    return COURTREFUSAL_NONE;
}

/** Takes the costs from the stocks. */
void courtActionPay(const CCourtAction& a)
{
    // Nothing is checked here, so call this only after courtActionStocksRefusal has returned NONE.
    // The subtraction is done in double to keep it from overflowing an int before the conversion
    // back.
    game.treasury = truncateToInt32(static_cast<double>(game.treasury) - a.money);
    houseAddWealth(HOUSE_ROYAL, -a.noble);
    game.focusPoints -= static_cast<float>(a.focus);
    game.adminPoints = truncateToInt32(static_cast<double>(game.adminPoints) - a.admin);
}

// [SECTION] The courtier window

/** The embassy's diplomat. */
int32_t courtEmbassyDiplomat(int32_t embassy)
{
    // The loop runs to the end, so with several holders the highest index wins, whereas
    // departmentGetMinister returns the lowest.
    int32_t found = 0;
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].alive && personnel[i].diplomatPosition == embassy) found = static_cast<int32_t>(i);
    // Embassy 0 would match everyone without a post, so it is answered with 0 instead.
    return embassy > 0 ? found : 0;
}

/** Alive courtiers with the Advisor title. */
int32_t courtAdvisorCount()
{
    // Dead people and those no longer at court do not use up an advisor place, even if their title
    // is still set.
    int32_t n = 0;
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].alive && personnel[i].courtier && personnel[i].hasTitle(TITLE_ADVISOR)) ++n;
    return n;
}

/** The actions of a page of the courtier window. */
void courtierActions(int32_t person, int32_t page, std::vector<CCourtAction>& out)
{
    // Clearing first means that an invalid person, an audience day or an unknown page leaves an
    // empty list, not the previous one.
    out.clear();
    const CPersonnel* p = courtierInPlay(person);
    if (p == nullptr || game.audienceDayFlag) return;
    switch (page) {
    case COURTIERPAGE_MAIN: courtierMainPage(*p, out); break;
    case COURTIERPAGE_MINISTRY: courtierMinistryPage(*p, out); break;
    case COURTIERPAGE_HOUSE: courtierHousePage(*p, out); break;
    case COURTIERPAGE_EMBASSY: courtierEmbassyPage(*p, out); break;
    default: break;
    }
}

/** Takes a courtier action. */
int32_t courtierActionDo(int32_t person, int32_t action, int32_t target)
{
    // The action is looked up in a freshly built list, so costs and refusals come from the current
    // state and from the same rules the window shows. Nothing is changed until every refusal has
    // been ruled out.
    CPersonnel* p = courtierInPlay(person);
    if (p == nullptr) return COURTREFUSAL_BAD_PERSON;
    if (game.audienceDayFlag) return COURTREFUSAL_AUDIENCE_DAY;
    std::vector<CCourtAction> list;
    courtierActions(person, courtierPageOf(action), list);
    const CCourtAction* a = findAction(list, action, target);
    const int32_t refusal = actionRefusal(a);
    if (refusal != COURTREFUSAL_NONE) return refusal;
    // A null pointer was already turned into the not-offered refusal, so the entry exists here.
    const CCourtAction taken = *a;
    // Payment comes before the effect, at the price worked out from the state before the change. A
    // folder costs nothing, so this takes nothing for it.
    courtActionPay(taken);
    switch (action) {
    case COURTIERACTION_DEMOTE_ADVISOR: p->titles[TITLE_ADVISOR] = 0; break;
    case COURTIERACTION_APPOINT_ADVISOR: p->titles[TITLE_ADVISOR] = 1; break;
    case COURTIERACTION_DEMOTE_DIPLOMAT: p->diplomatPosition = 0; break;
    case COURTIERACTION_APPROVE:
        // The seats are dealt again at once, since they follow influence.
        p->influence = truncateToInt32(static_cast<double>(p->influence) + COURT_INFLUENCE_STEP);
        courtAssignPositions();
        break;
    case COURTIERACTION_DISAPPROVE:
        // The step may take influence below the floor; courtAssignPositions then raises it, so a
        // courtier less than one step above the floor ends exactly on it.
        p->influence = truncateToInt32(static_cast<double>(p->influence) - COURT_INFLUENCE_STEP);
        courtAssignPositions();
        break;
    // This only sets a mark. The person keeps seat and influence until courtEndTurn clears the
    // courtier flag and titles and marks them as no longer alive.
    case COURTIERACTION_BANISH: p->leaving = 1; break;
    case COURTIERACTION_APPOINT_MINISTER:
        // The sitting minister must go first, or two people would head the ministry and
        // departmentGetMinister would pick the one with the lower index. The person replaced loses
        // Loyalty as in any dismissal. With a vacancy, the call only recomputes the ministry.
        departmentFireMinister(target);
        // The person is fetched again by index, so the writes below do not rely on the pointer
        // from before the call.
        p = &personnel[static_cast<size_t>(person)];
        p->ministry = static_cast<uint8_t>(target);
        // The stats are refreshed before departmentUpdate, which takes the ministry's efficiency
        // from the new minister's competence. If the person headed another ministry, courtUpdate
        // recomputes that one below.
        p->updateStats();
        departmentUpdate(target);
        break;
    case COURTIERACTION_CHANGE_HOUSE:
        p->house = static_cast<int8_t>(target);
        p->updateStats();
        break;
    case COURTIERACTION_APPOINT_DIPLOMAT:
        p->diplomatPosition = static_cast<uint8_t>(target);
        p->updateStats();
        break;
    // Returning here also skips courtUpdate, as nothing has changed.
    default: return COURTREFUSAL_NONE;  // a folder: offered, nothing to take
    }
    // Titles, posts, houses and influence feed the court's derived values, so seats, totals, house
    // influence and all ministries are recomputed together.
    courtUpdate();
    // This runs after courtUpdate, when the court influence of both the old and the new house is
    // already up to date.
    if (action == COURTIERACTION_CHANGE_HOUSE) houseUpdateAll();
    return COURTREFUSAL_NONE;
}

// [SECTION] The minister window

/** The actions of a page of the minister window. */
void ministerActions(int32_t person, int32_t page, std::vector<CCourtAction>& out)
{
    out.clear();
    const CPersonnel* p = ministerInPlay(person);
    if (p == nullptr || game.audienceDayFlag) return;
    const int32_t d = p->ministry;
    const bool immovable = councilBillInEffect(BILL_IMMOVABLE_MINISTERS);
    if (page == MINISTERPAGE_MAIN) {
        // During a rebellion the main page holds a single action: purge for a traitor, dismissal
        // for anyone else. Purging costs more: if the multiplier were 2, it would take 3 times the
        // base focus and 4 times the base administrative points, against twice each for a
        // dismissal.
        if (game.rebellionActive) {
            const double m = COURT_REBELLION_MULTIPLIER;
            CCourtAction a = p->traitor
                                 ? actionOf(MINISTERACTION_PURGE, 0, truncateToInt32(MINISTRY_FIRE_FOCUS * (m + 1.0)),
                                            truncateToInt32(MINISTRY_FIRE_ADMIN * (m + 2.0)))
                                 : actionOf(MINISTERACTION_FIRE, 0, truncateToInt32(MINISTRY_FIRE_FOCUS * m),
                                            truncateToInt32(MINISTRY_FIRE_ADMIN * m));
            if (immovable) a.refusal = COURTREFUSAL_IMMOVABLE;
            out.push_back(a);
            return;
        }
        out.push_back(actionOf(MINISTERACTION_PAGE_EXPANSION, 0, 0, 0));
        out.push_back(actionOf(MINISTERACTION_PAGE_TRANSFER, 0, 0, 0));
        CCourtAction fire = actionOf(MINISTERACTION_FIRE, 0, MINISTRY_FIRE_FOCUS, MINISTRY_FIRE_ADMIN);
        if (immovable) fire.refusal = COURTREFUSAL_IMMOVABLE;
        out.push_back(fire);
        return;
    }
    // Expansion and transfer are closed during a rebellion, even if their page is asked for
    // directly.
    if (game.rebellionActive) return;
    if (page == MINISTERPAGE_EXPANSION) {
        const CDepartment& dep = game.departments[d];
        // Money grows with the full level, administrative points by a quarter per level above 1,
        // and both by the department's percentage. At level 3 with 50 percent, k is 1.5, a is 4.5
        // and b is 2.25, so contract 2 costs 5000 x 4.5 = 22500 money and 100 x 2.25 = 225
        // administrative points.
        const double level = dep.expansionLevel;
        const double k = (dep.expansionCostPercent + 100.0) / 100.0;
        const double a = level * k;
        const double b = (1.0 + (level - 1.0) * 0.25) * k;
        for (int32_t c = 1; c <= MINISTRY_CONTRACTS; ++c) {
            // The administrative part applies to every contract. The money part goes into noble
            // for the royal contract and into money for the others, so only one of the two
            // treasuries is charged.
            CCourtAction e = actionOf(MINISTERACTION_EXPAND, c, 0, costOf(CONTRACTS[c].admin * b));
            (CONTRACTS[c].royal ? e.noble : e.money) = costOf(CONTRACTS[c].money * a);
            e.value = dep.expansionLevel;
            out.push_back(e);
        }
        return;
    }
    if (page == MINISTERPAGE_TRANSFER) {
        for (int32_t e = DEPARTMENT_FIRST; e <= DEPARTMENT_LAST; ++e) {
            CCourtAction t = actionOf(MINISTERACTION_TRANSFER, e, MINISTRY_TRANSFER_FOCUS, MINISTRY_TRANSFER_ADMIN);
            // The minister who would change places, or 0 if the target is vacant.
            t.value = departmentGetMinister(e);
            // The bill is tested first, so while it is in effect even the minister's own ministry
            // shows its text instead of the silent refusal.
            if (immovable) t.refusal = COURTREFUSAL_IMMOVABLE;
            else if (e == d) t.refusal = COURTREFUSAL_SILENT;
            out.push_back(t);
        }
    }
}

/** Takes a minister action. */
int32_t ministerActionDo(int32_t person, int32_t action, int32_t target)
{
    // As in courtierActionDo, the list is rebuilt and searched, so an action the current state
    // does not offer is refused before any payment.
    CPersonnel* p = ministerInPlay(person);
    if (p == nullptr) return COURTREFUSAL_BAD_PERSON;
    if (game.audienceDayFlag) return COURTREFUSAL_AUDIENCE_DAY;
    std::vector<CCourtAction> list;
    ministerActions(person, ministerPageOf(action), list);
    const CCourtAction* a = findAction(list, action, target);
    const int32_t refusal = actionRefusal(a);
    if (refusal != COURTREFUSAL_NONE) return refusal;
    const CCourtAction taken = *a;
    // The ministry is remembered now, because dismissal sets the person's ministry to 0 and a
    // transfer overwrites it, while the steps after still need the old one.
    const int32_t d = p->ministry;
    courtActionPay(taken);
    switch (action) {
    case MINISTERACTION_FIRE: departmentFireMinister(d); break;
    case MINISTERACTION_PURGE:
        departmentFireMinister(d);
        // A purge is a dismissal that also adds to the penalties term, on top of what the term
        // already holds.
        game.stabilityTerms[STABILITYTERM_PENALTIES] += MINISTRY_PURGE_STABILITY;
        break;
    case MINISTERACTION_EXPAND:
        // The level must rise before departmentUpdate, which reads it for the new efficiency.
        game.departments[d].expansionLevel = truncateToInt32(game.departments[d].expansionLevel + 1.0);
        departmentUpdate(d);
        break;
    case MINISTERACTION_TRANSFER: {
        // The other minister is looked up before this person takes the target; afterwards the
        // search could find this person instead. The two swap ministries, or the old one is left
        // vacant if the target had no minister. Nobody loses Loyalty here, unlike in a dismissal.
        const int32_t other = departmentGetMinister(target);
        if (other != 0) personnel[static_cast<size_t>(other)].ministry = static_cast<uint8_t>(d);
        p->ministry = static_cast<uint8_t>(target);
        // Both ministries have a different head now, so both are recomputed.
        departmentUpdate(d);
        departmentUpdate(target);
        break;
    }
    default: break;  // a folder: offered, nothing to take
    }
    return COURTREFUSAL_NONE;
}

/** The name of an expansion contract. */
const char* ministryContractName(int32_t contract)
{
    // An id out of range gets the filler name of row 0.
    return contract >= 1 && contract <= MINISTRY_CONTRACTS ? CONTRACT_NAMES[contract] : CONTRACT_NAMES[0];
}

/** The note of an expansion contract. */
const char* ministryContractNote(int32_t contract)
{
    return contract >= 1 && contract <= MINISTRY_CONTRACTS ? CONTRACT_NOTES[contract] : "";
}

// [SECTION] Efficiency and seats

/** The efficiency of a ministry now. */
CDepartmentEfficiency departmentEfficiencyNow(int32_t id)
{
    // This only reads the game state, so it can be called for display; departmentUpdate stores the
    // resulting efficiency. An invalid id returns the structure as it was created.
    CDepartmentEfficiency e;
    if (id < DEPARTMENT_FIRST || id > DEPARTMENT_LAST) return e;
    const CDepartment& d = game.departments[id];
    e.minister = departmentGetMinister(id);
    if (e.minister != 0) {
        const CPersonnel& m = personnel[static_cast<size_t>(e.minister)];
        e.traitor = m.traitor != 0;
        // A traitor counts as having no competence, which makes the efficiency 0 whatever the
        // modifiers are.
        e.competence = e.traitor ? 0 : m.competence;
    }
    // At least 1, so that the division below cannot be by zero.
    const int32_t slots = std::max(PLANET_NUM, 1);
    e.notApproved = councilBillInEffect(BILL_MINISTERS_APPROVAL) ? 0 : DEPARTMENT_NOT_APPROVED;
    e.expansion = truncateToInt32(static_cast<double>(d.expansionLevel) * MINISTRY_EXPANSION_PERCENT);
    e.budget = game.ministriesBudgetModifier;
    e.courtiers = game.courtCompetenceTerm;
    // A penalty equal to the share of planets held, in percent: 25 of 100 planets give -25.
    e.empireSize = -truncateToInt32(static_cast<double>(owners[OWNER_EMPIRE].planetCount) / slots * 100);
    // Difficulty 4 is neutral; each step below it adds 5 and each step above takes 5, so 2 gives
    // +10 and 6 gives -10.
    e.difficulty = truncateToInt32((4.0 - game.difficulty) * 5);
    const double sum =
        static_cast<double>(e.expansion) + e.empireSize + e.budget + e.difficulty + e.courtiers + e.notApproved;
    // The sum is held within 70 either way, so efficiency stays between 30 and 170 percent of
    // competence. With a sum of 85 and a competence of 12, the total is 70 and the efficiency 170
    // x 12 / 100 = 20.4.
    e.total = truncateToInt32(std::clamp<double>(sum, -DEPARTMENT_MODIFIER_LIMIT, DEPARTMENT_MODIFIER_LIMIT));
    e.efficiency = static_cast<float>((e.total + 100) * e.competence) / 100.0f;
    return e;
}

/** The holder of every seat. */
void courtSeatHolders(int32_t holders[COURT_SEATS + 1])
{
    // The caller's array must have room for COURT_SEATS + 1 entries, since the size in the
    // parameter is not enforced. Entry 0 stays 0, and so does any seat without a holder.
    std::fill(holders, holders + COURT_SEATS + 1, 0);
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        // The range test keeps a seat of 0 or an invalid one from being used as an index.
        if (!p.alive || !p.courtier || p.courtSeat < 1 || p.courtSeat > COURT_SEATS) continue;
        // If two people carry the same seat, the one with the lower index is kept.
        if (holders[p.courtSeat] == 0) holders[p.courtSeat] = static_cast<int32_t>(i);
    }
}

/** House h's share of the stability term from court influence. */
int32_t courtHouseStabilityContribution(int32_t house)
{
    // courtComputeHouseInfluence stores the house's courtInfluence before it calls this; a caller
    // that changes seats must recompute that first.
    if (!houseIdValid(house)) return 0;
    const CHouse& h = houses[house];
    // Half the influence counts for stability when relations are above neutral and against it when
    // below. An influence of 15 gives 7 or -7, and exactly neutral relations give 0.
    const int32_t half = truncateToInt32(h.courtInfluence * 0.5);
    const int32_t level = h.attributes[HOUSEATTR_RELATIONS];
    if (level > RELATIONS_NEUTRAL) return half;
    if (level < RELATIONS_NEUTRAL) return -half;
    return 0;
}
