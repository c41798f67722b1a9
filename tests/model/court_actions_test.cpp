// court_actions_test.cpp: the courtier window's and the minister window's actions on a
// new game's court: what each courtier is offered (a traitor only demotions, Approve,
// Disapprove and Banish), the costs with and without a rebellion, the refusals of the
// council's "Immovable ministers", the Advisor and diplomat rules, changing house,
// banishing, the ministries' expansion, transfer, firing and purge, the ministries'
// efficiency read without writing, and that a refused action changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "court/model/council.h"
#include "court/model/court.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "tests/model/court_test_support.h"

namespace {

// Puts a new game's court into a known state and runs the courtier and minister actions against
// it. The tests write fields of the global court directly, ask for a page's actions in the shared
// list, check the offers, costs and refusals there, then carry an action out and read the globals
// back. Because the list shows only the state at the time of the call, it has to be filled again
// after each change.
class CourtActionsTest : public TurnTest {
protected:
    // The base set-up and the new game come first, since the lines below overwrite parts of what
    // they create. The audience day, a rebellion and the immovable bill each change offers, costs
    // or refusals, so they start switched off. The large sums keep a shortage of points or money
    // from being the reason for a refusal unless a test lowers them.
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(777, 1, 1);
        game.audienceDayFlag = 0;
        game.rebellionActive = 0;
        game.focusPoints = 50.0f;
        game.adminPoints = 5000;
        game.treasury = 1000000;
        houses[HOUSE_ROYAL].wealth = 1000000;
        councilBills[BILL_IMMOVABLE_MINISTERS].passed = 0;
        // A fatal failure in SetUp keeps the test body from running, so a court that is
        // inconsistent from the start isn't blamed on an action.
        ASSERT_EQ(courtCheckInvariants(), "");
    }
    // The id is the index into personnel, without a range check. Id 0 stands for nobody, as in
    // departmentGetMinister's result for a vacant ministry, so check an id before writing through
    // this reference.
    static CPersonnel& person(int32_t id) { return personnel[static_cast<size_t>(id)]; }
    /** A seated courtier without positions, of a house other than the Royal House. */
    static int32_t plainCourtier(int32_t skip = 0)
    {
        // Starts at 1 because 0 means nobody, which also makes the default skip of 0 exclude no
        // one. The lowest matching id wins.
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            // Each excluded trait or post would change what the tests expect. Positions and
            // treason alter the offers, Affiliated refuses a change of house, and a member of the
            // Royal House pays 1 focus point for that change instead of 4.
            if (p.alive && p.courtier && p.courtSeat > 0 && !p.ministry && !p.diplomatPosition && !p.traitor &&
                !p.hasTitle(TITLE_ADVISOR) && !p.hasTitle(TITLE_INSPECTOR) && !p.hasTrait(TRAIT_AFFILIATED) &&
                p.house != HOUSE_ROYAL && static_cast<int32_t>(i) != skip)
                return static_cast<int32_t>(i);
        }
        // The ASSERT macros need a function returning void, so this records the failure and hands
        // back 0, the id for nobody.
        ADD_FAILURE() << "no plain courtier";
        return 0;
    }
    // Each listing call replaces the contents, so an entry found here describes only the latest
    // call.
    std::vector<CCourtAction> list;
};

}  // namespace

// Writes one courtier's positions and flags directly, lists the main page again and compares the
// ids in order, so both the selection and the sequence of the buttons are fixed.
TEST_F(CourtActionsTest, MainPageOffersByPosition)
{
    const int32_t c = plainCourtier();
    using V = std::vector<int32_t>;
    // Banish has to stay the last entry: the "leaving" row gets its expected list by dropping the
    // last element of this one.
    const V all = {COURTIERACTION_PAGE_MINISTRY, COURTIERACTION_APPOINT_ADVISOR, COURTIERACTION_PAGE_EMBASSY,
                   COURTIERACTION_PAGE_HOUSE,    COURTIERACTION_APPROVE,         COURTIERACTION_DISAPPROVE,
                   COURTIERACTION_BANISH};
    struct Case {
        const char* what;
        // The diplomat value is the number of the embassy held, with 0 for none, while the other
        // three are flags.
        uint8_t traitor, advisor, diplomat, leaving;
        V expected;
    } cases[] = {
        {"plain", 0, 0, 0, 0, all},
        {"traitor", 1, 0, 0, 0, {COURTIERACTION_APPROVE, COURTIERACTION_DISAPPROVE, COURTIERACTION_BANISH}},
        {"traitor holding positions",
         1,
         1,
         2,
         0,
         {COURTIERACTION_DEMOTE_ADVISOR, COURTIERACTION_DEMOTE_DIPLOMAT, COURTIERACTION_APPROVE,
          COURTIERACTION_DISAPPROVE, COURTIERACTION_BANISH}},
        {"advisor and diplomat",
         0,
         1,
         3,
         0,
         {COURTIERACTION_PAGE_MINISTRY, COURTIERACTION_DEMOTE_ADVISOR, COURTIERACTION_DEMOTE_DIPLOMAT,
          COURTIERACTION_PAGE_HOUSE, COURTIERACTION_APPROVE, COURTIERACTION_DISAPPROVE, COURTIERACTION_BANISH}},
        {"leaving", 0, 0, 0, 1, V(all.begin(), all.end() - 1)},
    };
    // All four fields are written in each round, so nothing carries over from the row before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        person(c).traitor = k.traitor;
        person(c).titles[TITLE_ADVISOR] = k.advisor;
        person(c).diplomatPosition = k.diplomat;
        person(c).leaving = k.leaving;
        courtierActions(c, COURTIERPAGE_MAIN, list);
        EXPECT_EQ(courtActionIds(list), k.expected);
    }
    // The audience day offers nothing and refuses everything.
    person(c).traitor = person(c).titles[TITLE_ADVISOR] = person(c).diplomatPosition = person(c).leaving = 0;
    // The flag stays set to the end of the test, and both refusals below are given on an audience
    // day.
    game.audienceDayFlag = 1;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPROVE, 0), COURTREFUSAL_AUDIENCE_DAY);
    // Id 0 is reported as a bad person even though the audience day would refuse as well, so the
    // person is checked first.
    EXPECT_EQ(courtierActionDo(0, COURTIERACTION_APPROVE, 0), COURTREFUSAL_BAD_PERSON);
}

// Compares a vacant ministry, 4, with an occupied one, 2, with and without a rebellion and the
// immovable bill, then carries out one replacement and checks its effects.
TEST_F(CourtActionsTest, MinisterAppointmentCostsAndTheImmovableBill)
{
    const int32_t c = plainCourtier();
    ASSERT_NE(departmentGetMinister(2), 0);
    const int32_t old = departmentGetMinister(2);
    // A traitor's ministry is left out of the page, which would make the lookup for ministry 2
    // return null in the loop.
    person(old).traitor = 0;
    personnel[static_cast<size_t>(departmentGetMinister(4))].ministry = 0;  // ministry 4 vacant
    departmentUpdateAll();
    // Filling a vacancy costs 2 focus and 100 administrative points, replacing a minister 5 and
    // 300. A rebellion doubles both, to 4 and 200 or 10 and 600.
    struct Case {
        uint8_t rebellion, bill;
        int32_t ministry;
        int32_t focus, admin, refusal;
    } cases[] = {
        {0, 0, 4, 2, 100, COURTREFUSAL_NONE},   // a vacant ministry
        {0, 0, 2, 5, 300, COURTREFUSAL_NONE},   // replacing the minister
        {1, 0, 2, 10, 600, COURTREFUSAL_NONE},  // during a rebellion
        {1, 0, 4, 4, 200, COURTREFUSAL_NONE},  {0, 1, 2, 5, 300, COURTREFUSAL_IMMOVABLE_REPLACE},
        {0, 1, 4, 2, 100, COURTREFUSAL_NONE},  // filling a vacancy stays possible under the bill
    };
    for (const Case& k : cases) {
        // Packs the row into one number: ministry 2 with a rebellion and no bill shows as 210.
        SCOPED_TRACE(k.ministry * 100 + k.rebellion * 10 + k.bill);
        game.rebellionActive = k.rebellion;
        councilBills[BILL_IMMOVABLE_MINISTERS].passed = k.bill;
        courtierActions(c, COURTIERPAGE_MINISTRY, list);
        const CCourtAction* a = courtActionFind(list, COURTIERACTION_APPOINT_MINISTER, k.ministry);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->focus, k.focus);
        EXPECT_EQ(a->admin, k.admin);
        // A refused entry still quotes its price: under the bill, ministry 2 shows 5 and 300
        // together with the refusal.
        EXPECT_EQ(a->refusal, k.refusal);
        EXPECT_EQ(a->replaces, k.ministry == 2);
    }
    EXPECT_EQ(courtRefusalText(COURTREFUSAL_IMMOVABLE_REPLACE, 0),
              "This ministry already has a Minister. The Great Council bill preventing transfer and replacement of "
              "ministers in effect.");
    // A traitor minister's ministry is not offered.
    person(old).traitor = 1;
    courtierActions(c, COURTIERPAGE_MINISTRY, list);
    // The entry is missing altogether here, unlike the bill's case above, where it is listed with
    // a refusal.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_MINISTER, 2), nullptr);
    person(old).traitor = 0;
    // Replacing: the old minister goes and loses 1 Loyalty (no Administration reform).
    game.rebellionActive = 0;
    // The last table row left the bill in effect, and it would refuse the replacement below.
    councilBills[BILL_IMMOVABLE_MINISTERS].passed = 0;
    // Loyalty and both kinds of points are read just before the action, so the checks measure its
    // effect alone and don't depend on the new game's values.
    const int32_t loyalty = person(old).baseLoyalty;
    const float focus = game.focusPoints;
    const int32_t admin = game.adminPoints;
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPOINT_MINISTER, 2), COURTREFUSAL_NONE);
    EXPECT_EQ(person(c).ministry, 2);
    EXPECT_EQ(person(old).ministry, 0);
    EXPECT_EQ(person(old).baseLoyalty, loyalty - 1);
    EXPECT_EQ(departmentGetMinister(2), c);
    EXPECT_FLOAT_EQ(game.focusPoints, focus - 5);
    EXPECT_EQ(game.adminPoints, admin - 300);
    EXPECT_EQ(courtCheckInvariants(), "");
}

// Checks which positions exclude each other, and in which direction, then the limit on advisors
// and the occupied embassies.
TEST_F(CourtActionsTest, AdvisorsDiplomatsAndOnePosition)
{
    const int32_t c = plainCourtier();
    // Raised so that the limit doesn't refuse before the rules on positions are reached.
    game.GBONUS[GBONUS_ADVISORS] = 9;
    // A diplomat can still be made an Advisor...
    person(c).diplomatPosition = 1;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    ASSERT_NE(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR), nullptr);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->refusal, COURTREFUSAL_NONE);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->focus, 2);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->admin, 50);
    // ... but an Advisor is neither a diplomat nor a minister.
    person(c).diplomatPosition = 0;
    person(c).titles[TITLE_ADVISOR] = 1;
    for (int32_t page : {COURTIERPAGE_MINISTRY, COURTIERPAGE_EMBASSY}) {
        courtierActions(c, page, list);
        // Without this check an empty list would skip the loop below and pass without testing
        // anything.
        ASSERT_FALSE(list.empty());
        for (const CCourtAction& a : list) EXPECT_EQ(a.refusal, COURTREFUSAL_ONE_POSITION_ALL);
    }
    // A minister or an Inspector cannot be an Advisor; the limit refuses with its number.
    person(c).titles[TITLE_ADVISOR] = 0;
    person(c).titles[TITLE_INSPECTOR] = 1;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    // The main page gives ONE_POSITION here, while the ministry and embassy pages above gave
    // ONE_POSITION_ALL. The two codes aren't interchangeable.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->refusal, COURTREFUSAL_ONE_POSITION);
    person(c).titles[TITLE_INSPECTOR] = 0;
    // With the limit equal to the present number of advisors, one more is already too many. The
    // courtier's own title was cleared above, so he isn't part of that number.
    game.GBONUS[GBONUS_ADVISORS] = courtAdvisorCount();
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->refusal, COURTREFUSAL_TOO_MANY_ADVISORS);
    // The entry's value carries the limit into the text, so the message shows the number in force.
    EXPECT_EQ(
        courtRefusalText(COURTREFUSAL_TOO_MANY_ADVISORS, courtActionFind(list, COURTIERACTION_APPOINT_ADVISOR)->value),
        "Too many advisors. You can have up to " + std::to_string(game.GBONUS[GBONUS_ADVISORS]) + " advisors.");
    // An occupied embassy is never given away: twice the costs and disabled.
    int32_t occupied = 0;
    // Takes the lowest occupied embassy. It has to be below 4, because embassy 4 is emptied next
    // to serve as the free one.
    for (int32_t e = 1; e <= COURT_EMBASSIES && occupied == 0; ++e)
        if (courtEmbassyDiplomat(e) != 0) occupied = e;
    ASSERT_NE(occupied, 0);
    // Clears the post of whoever holds embassy 4, so that one listing shows both a free and an
    // occupied embassy.
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].diplomatPosition == 4 && static_cast<int32_t>(i) != c) personnel[i].diplomatPosition = 0;
    courtierActions(c, COURTIERPAGE_EMBASSY, list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_DIPLOMAT, occupied)->refusal, COURTREFUSAL_EMBASSY_OCCUPIED);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_DIPLOMAT, occupied)->focus, 4);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_DIPLOMAT, occupied)->admin, 100);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPOINT_DIPLOMAT, 4)->refusal, COURTREFUSAL_NONE);
    // Carrying out a listed but refused action returns the same refusal as its entry. The free
    // embassy on the next line then succeeds, so the courtier himself wasn't the obstacle.
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPOINT_DIPLOMAT, occupied), COURTREFUSAL_EMBASSY_OCCUPIED);
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPOINT_DIPLOMAT, 4), COURTREFUSAL_NONE);
    EXPECT_EQ(person(c).diplomatPosition, 4);
    EXPECT_EQ(courtEmbassyDiplomat(4), c);
}

// Follows one courtier through a change of house, approval and banishment. The steps build on each
// other: after the first move he belongs to the Royal House, and the later prices are read from
// there.
TEST_F(CourtActionsTest, ChangingHouseApproveDisapproveAndBanish)
{
    const int32_t c = plainCourtier();
    const int32_t from = person(c).house;
    houses[from].income = 1234;  // x 3 = 3702, shown and paid as 3700
    courtierActions(c, COURTIERPAGE_HOUSE, list);
    // Six offers are the seven houses without his own, which the next line confirms is missing.
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_CHANGE_HOUSE, from), nullptr);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_CHANGE_HOUSE, HOUSE_ROYAL)->noble, 3700);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_CHANGE_HOUSE, HOUSE_ROYAL)->focus, 4);
    // The price comes from the income of the house he leaves, but the Royal House's wealth pays
    // it.
    const int32_t wealth = houses[HOUSE_ROYAL].wealth;
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_CHANGE_HOUSE, HOUSE_ROYAL), COURTREFUSAL_NONE);
    EXPECT_EQ(person(c).house, HOUSE_ROYAL);
    EXPECT_EQ(houses[HOUSE_ROYAL].wealth, wealth - 3700);
    // From the Royal House it costs 1 focus point; a negative income never pays.
    houses[HOUSE_ROYAL].income = -5000;
    courtierActions(c, COURTIERPAGE_HOUSE, list);
    // He is now leaving the Royal House, so its income sets the price: -5000 x 3 would be
    // negative, and 0 is asked instead.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_CHANGE_HOUSE, from)->focus, 1);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_CHANGE_HOUSE, from)->noble, 0);
    person(c).traits[TRAIT_AFFILIATED] = 1;
    courtierActions(c, COURTIERPAGE_HOUSE, list);
    ASSERT_FALSE(list.empty());
    // Affiliation leaves the offers on the page and refuses each one.
    for (const CCourtAction& a : list) EXPECT_EQ(a.refusal, COURTREFUSAL_AFFILIATED);
    person(c).traits[TRAIT_AFFILIATED] = 0;

    // Approve: +5 influence at 1 / 10 (2 / 20 during a rebellion); Disapprove stops at the floor.
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPROVE)->focus, 1);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_APPROVE)->admin, 10);
    game.rebellionActive = 1;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_DISAPPROVE)->focus, 2);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_DISAPPROVE)->admin, 20);
    // The rebellion doubles the costs of Approve and Disapprove, but Banish is refused outright
    // while staying listed.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_BANISH)->refusal, COURTREFUSAL_BANISH_REBELLION);
    game.rebellionActive = 0;
    const int32_t influence = person(c).influence;
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPROVE, 0), COURTREFUSAL_NONE);
    EXPECT_EQ(person(c).influence, influence + 5);
    // Raising the floor to the present influence leaves no room to fall, so Disapprove must be
    // refused.
    person(c).influenceFloor = person(c).influence;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_DISAPPROVE)->refusal, COURTREFUSAL_INFLUENCE_FLOOR);
    EXPECT_EQ(courtRefusalText(COURTREFUSAL_INFLUENCE_FLOOR, 0), "");

    // Banish: 3 / 50, 6 / 100 among idiots; only the leaving flag; positions first.
    person(c).diplomatPosition = 2;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    // Holding an embassy is enough to refuse; he has to be relieved of it before he can be
    // banished.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_BANISH)->refusal, COURTREFUSAL_BANISH_POSITIONS);
    person(c).diplomatPosition = 0;
    rules.extraRules[EXTRARULE_SURROUNDED_BY_IDIOTS] = 1;
    courtierActions(c, COURTIERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_BANISH)->focus, 6);
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_BANISH)->admin, 100);
    // Switched off again so that the banishment below is carried out at the ordinary price.
    rules.extraRules[EXTRARULE_SURROUNDED_BY_IDIOTS] = 0;
    // Banishing sets only the leaving flag for now. He must keep his seat and stay an alive
    // courtier, which the checks after the action confirm.
    const int32_t seat = person(c).courtSeat;
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_BANISH, 0), COURTREFUSAL_NONE);
    EXPECT_EQ(person(c).leaving, 1);
    EXPECT_EQ(person(c).courtSeat, seat);
    EXPECT_TRUE(person(c).alive && person(c).courtier);
    courtierActions(c, COURTIERPAGE_MAIN, list);
    // Once he is leaving, the action is gone from the page, so he can't be banished a second time.
    EXPECT_EQ(courtActionFind(list, COURTIERACTION_BANISH), nullptr);
}

// Compares byte copies of game and personnel taken beforehand with the state after refused
// actions, then again after calls that should only read.
TEST_F(CourtActionsTest, ARefusedActionChangesNothing)
{
    const int32_t c = plainCourtier();
    game.focusPoints = 0.5f;  // below every focus cost
    std::vector<CPersonnel> persons = personnel;
    CGame before;
    // Copying with memcpy takes the padding bytes too, so the memcmp below can't fail on padding
    // that differs between two equal structures.
    std::memcpy(&before, &game, sizeof before);
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPROVE, 0), COURTREFUSAL_FOCUS_POINTS);
    // Focus points are short here too, yet the answer is NOT_OFFERED: whether ministry 9 is on the
    // page is decided before the price.
    EXPECT_EQ(courtierActionDo(c, COURTIERACTION_APPOINT_MINISTER, 9), COURTREFUSAL_NOT_OFFERED);
    EXPECT_EQ(ministerActionDo(departmentGetMinister(1), MINISTERACTION_FIRE, 0), COURTREFUSAL_FOCUS_POINTS);
    // Compared once before the listings as well, so a failure tells whether a refused action or a
    // read wrote something.
    EXPECT_EQ(std::memcmp(&before, &game, sizeof before), 0);
    EXPECT_EQ(std::memcmp(persons.data(), personnel.data(), persons.size() * sizeof(CPersonnel)), 0);
    // Listing never writes either.
    for (int32_t page = 0; page <= 3; ++page) {
        courtierActions(c, page, list);
        ministerActions(departmentGetMinister(1), page, list);
    }
    // The result is dropped on purpose; the call is here only to show that it leaves the state
    // alone.
    for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) departmentEfficiencyNow(d);
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof before), 0);
    EXPECT_EQ(std::memcmp(persons.data(), personnel.data(), persons.size() * sizeof(CPersonnel)), 0);
}

// Works out the holder of each seat a second way, by a plain search in id order, and compares it
// with courtSeatHolders.
TEST_F(CourtActionsTest, SeatHoldersAreTheFirstAliveCourtierOfEachSeat)
{
    // One element more than there are seats, because seats count from 1. Index 0 belongs to no
    // seat and stays 0.
    int32_t holders[COURT_SEATS + 1];
    courtSeatHolders(holders);
    EXPECT_EQ(holders[0], 0);
    for (int32_t seat = 1; seat <= COURT_SEATS; ++seat) {
        int32_t first = 0;
        for (size_t i = 1; i < personnel.size() && first == 0; ++i)
            if (personnel[i].alive && personnel[i].courtier && personnel[i].courtSeat == seat)
                first = static_cast<int32_t>(i);
        EXPECT_EQ(holders[seat], first) << seat;
        // A new game fills each seat, so the vacancy further down can only come from the change
        // made there.
        EXPECT_NE(first, 0);
    }
    // The array is a snapshot: it shows the death only after courtSeatHolders is called again.
    person(holders[3]).alive = 0;
    courtSeatHolders(holders);
    EXPECT_EQ(holders[3], 0);  // a vacant card
}

// Takes the minister of ministry 3 through peace, the immovable bill and a rebellion, first as
// loyal and then as a traitor. The purge comes last because it ends his post.
TEST_F(CourtActionsTest, MinisterPagesFiringAndPurge)
{
    const int32_t m = departmentGetMinister(3);
    ASSERT_NE(m, 0);
    // A traitor is offered other actions during a rebellion, so the loyal case needs the flag
    // cleared.
    person(m).traitor = 0;
    ministerActions(m, MINISTERPAGE_MAIN, list);
    EXPECT_EQ(courtActionIds(list),
              (std::vector<int32_t>{MINISTERACTION_PAGE_EXPANSION, MINISTERACTION_PAGE_TRANSFER, MINISTERACTION_FIRE}));
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_FIRE)->focus, 3);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_FIRE)->admin, 200);
    // The immovable bill refuses firing and transfer, not expansion.
    councilBills[BILL_IMMOVABLE_MINISTERS].passed = 1;
    ministerActions(m, MINISTERPAGE_MAIN, list);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_FIRE)->refusal, COURTREFUSAL_IMMOVABLE);
    ministerActions(m, MINISTERPAGE_TRANSFER, list);
    ASSERT_FALSE(list.empty());
    for (const CCourtAction& a : list) EXPECT_EQ(a.refusal, COURTREFUSAL_IMMOVABLE);
    // The bill is still in effect here, so the successful expansion shows that it doesn't touch
    // this action.
    const int32_t level = game.departments[3].expansionLevel;
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_EXPAND, MINISTRYCONTRACT_PRIVATE), COURTREFUSAL_NONE);
    EXPECT_EQ(game.departments[3].expansionLevel, level + 1);
    councilBills[BILL_IMMOVABLE_MINISTERS].passed = 0;

    // During a rebellion: a loyal minister is only fired (6 / 400), a traitor only purged.
    game.rebellionActive = 1;
    ministerActions(m, MINISTERPAGE_MAIN, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].action, MINISTERACTION_FIRE);
    // Firing costs twice its peacetime 3 and 200 during a rebellion.
    EXPECT_EQ(list[0].focus, 6);
    EXPECT_EQ(list[0].admin, 400);
    for (int32_t page : {MINISTERPAGE_EXPANSION, MINISTERPAGE_TRANSFER}) {
        // Both subpages are empty in a rebellion, rather than filled with refused entries.
        ministerActions(m, page, list);
        EXPECT_TRUE(list.empty());
    }
    person(m).traitor = 1;
    ministerActions(m, MINISTERPAGE_MAIN, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].action, MINISTERACTION_PURGE);
    EXPECT_EQ(list[0].focus, 9);
    EXPECT_EQ(list[0].admin, 800);
    // Read before the purge, which has to lower stability by exactly 3 and take 800 administrative
    // points.
    const int32_t stability = gameStability();
    const int32_t admin = game.adminPoints;
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_PURGE, 0), COURTREFUSAL_NONE);
    EXPECT_EQ(gameStability(), stability - 3);
    EXPECT_EQ(game.adminPoints, admin - 800);
    EXPECT_EQ(departmentGetMinister(3), 0);
    EXPECT_EQ(person(m).ministry, 0);
    // The purge cleared his ministry, so the same id is no longer a minister and is turned down
    // before offers or costs matter.
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_PURGE, 0), COURTREFUSAL_BAD_PERSON);  // no minister any more
}

// Checks the prices of the four contract kinds at several levels, then pays for private expansions
// until the treasury is empty.
TEST_F(CourtActionsTest, ExpansionContracts)
{
    const int32_t m = departmentGetMinister(1);
    // A reference to the live entry, so the values written through it are what the next listing
    // reads.
    CDepartment& d = game.departments[1];
    // A private contract costs 10000 per level, so level 2 gives 20000, and -20 percent at level 1
    // gives 8000. A state contract takes 2500 per level, 7500 at level 3, with administrative
    // points on top. At -300 percent the price would fall below zero, and both money and
    // administrative points become 0.
    struct Case {
        int32_t level, percent, contract;
        int32_t money, noble, admin;
    } cases[] = {
        {1, 0, MINISTRYCONTRACT_PRIVATE, 10000, 0, 0},
        {2, 0, MINISTRYCONTRACT_PRIVATE, 20000, 0, 0},
        {1, -20, MINISTRYCONTRACT_PRIVATE, 8000, 0, 0},
        {1, 0, MINISTRYCONTRACT_STATE, 2500, 0, 500},
        {3, 0, MINISTRYCONTRACT_STATE, 7500, 0, 750},
        {3, 0, MINISTRYCONTRACT_MIXED, 15000, 0, 150},
        {2, 0, MINISTRYCONTRACT_ROYAL, 0, 20000, 12},
        {1, -300, MINISTRYCONTRACT_STATE, 0, 0, 0},  // a negative contract never pays
    };
    for (const Case& k : cases) {
        // Level and contract form one number, so a failure names the level in its thousands.
        SCOPED_TRACE(k.level * 1000 + k.contract);
        d.expansionLevel = k.level;
        d.expansionCostPercent = k.percent;
        ministerActions(m, MINISTERPAGE_EXPANSION, list);
        ASSERT_EQ(list.size(), 4u);
        const CCourtAction* a = courtActionFind(list, MINISTERACTION_EXPAND, k.contract);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->money, k.money);
        EXPECT_EQ(a->noble, k.noble);
        EXPECT_EQ(a->admin, k.admin);
    }
    // The first private expansion costs 10000, the second 20000: the page stays open.
    d.expansionLevel = 1;
    d.expansionCostPercent = 0;
    // Exactly enough for two expansions, 10000 + 20000. Each one raises the level and with it the
    // next price, so the third attempt finds an empty treasury.
    game.treasury = 30000;
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_EXPAND, MINISTRYCONTRACT_PRIVATE), COURTREFUSAL_NONE);
    EXPECT_EQ(game.treasury, 20000);
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_EXPAND, MINISTRYCONTRACT_PRIVATE), COURTREFUSAL_NONE);
    EXPECT_EQ(game.treasury, 0);
    EXPECT_EQ(d.expansionLevel, 3);
    EXPECT_EQ(ministerActionDo(m, MINISTERACTION_EXPAND, MINISTRYCONTRACT_PRIVATE), COURTREFUSAL_TREASURY);
}

// Moves minister a twice: first into an occupied ministry, which swaps the two ministers, then
// into a vacant one, which leaves his old ministry empty.
TEST_F(CourtActionsTest, TransfersSwapOrLeaveVacantWithoutLoyalty)
{
    const int32_t a = departmentGetMinister(1);
    const int32_t b = departmentGetMinister(2);
    const int32_t loyaltyA = person(a).baseLoyalty, loyaltyB = person(b).baseLoyalty;
    ministerActions(a, MINISTERPAGE_TRANSFER, list);
    // Six entries include his own ministry, which is listed with the silent refusal. For an
    // occupied target the value holds the id of its minister.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_TRANSFER, 1)->refusal, COURTREFUSAL_SILENT);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_TRANSFER, 2)->value, b);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_TRANSFER, 2)->focus, 1);
    EXPECT_EQ(courtActionFind(list, MINISTERACTION_TRANSFER, 2)->admin, 50);
    EXPECT_EQ(ministerActionDo(a, MINISTERACTION_TRANSFER, 2), COURTREFUSAL_NONE);
    EXPECT_EQ(departmentGetMinister(2), a);
    EXPECT_EQ(departmentGetMinister(1), b);
    // A transfer leaves both loyalties as they were, whereas a minister replaced by a courtier
    // loses 1.
    EXPECT_EQ(person(a).baseLoyalty, loyaltyA);
    EXPECT_EQ(person(b).baseLoyalty, loyaltyB);
    // Emptied by hand so that the second transfer has nobody to swap with. Minister a is in
    // ministry 2 by now, and that is the one left vacant afterwards.
    person(departmentGetMinister(5)).ministry = 0;
    EXPECT_EQ(ministerActionDo(a, MINISTERACTION_TRANSFER, 5), COURTREFUSAL_NONE);
    EXPECT_EQ(departmentGetMinister(5), a);
    EXPECT_EQ(departmentGetMinister(2), 0);  // the old ministry stays vacant
    EXPECT_EQ(courtCheckInvariants(), "");
}

// Reads one ministry's efficiency while vacant, under a traitor and under a normal minister, then
// compares the read-only figure with the one the ministry's own update stores.
TEST_F(CourtActionsTest, EfficiencyOfVacantTraitorAndNormalMinistries)
{
    const int32_t m = departmentGetMinister(4);
    person(m).ministry = 0;
    // The event chance checked below is stored in the department, so it needs this update, whereas
    // departmentEfficiencyNow works from the present state.
    departmentUpdateAll();
    CDepartmentEfficiency e = departmentEfficiencyNow(4);
    EXPECT_EQ(e.minister, 0);
    EXPECT_FLOAT_EQ(e.efficiency, 0.0f);
    EXPECT_EQ(game.departments[4].eventChance, 10);  // 10% good, 90% bad
    // The same person is put back by hand, and the next reading reflects it without an update in
    // between.
    person(m).ministry = 4;
    person(m).traitor = 1;
    e = departmentEfficiencyNow(4);
    EXPECT_TRUE(e.traitor);
    // A traitor counts with competence 0, which brings the efficiency to 0 whatever the other
    // terms are.
    EXPECT_EQ(e.competence, 0);
    EXPECT_FLOAT_EQ(e.efficiency, 0.0f);
    person(m).traitor = 0;
    // The terms add up as the ministry's turn computes them.
    game.difficulty = 2;
    game.departments[4].expansionLevel = 3;
    councilBills[BILL_MINISTERS_APPROVAL].passed = 0;
    e = departmentEfficiencyNow(4);
    EXPECT_EQ(e.competence, person(m).competence);
    // With the bill not passed the term is -25, level 3 gives 15 and difficulty 2 gives 10. These
    // three cancel out, so the total here comes from budget, courtiers and empire size, limited to
    // -70..70.
    EXPECT_EQ(e.notApproved, -25);
    EXPECT_EQ(e.expansion, 15);
    EXPECT_EQ(e.difficulty, 10);
    EXPECT_EQ(e.total,
              std::clamp(e.notApproved + e.expansion + e.difficulty + e.budget + e.courtiers + e.empireSize, -70, 70));
    // The reading was taken first and the update runs afterwards on the same state, so equal
    // results show that both use the same calculation.
    departmentUpdate(4);
    EXPECT_FLOAT_EQ(game.departments[4].efficiency, e.efficiency);
    // The total acts as a percentage on competence: a total of 20 with competence 10 gives 120 *
    // 10 / 100 = 12. The limits keep the factor between 0.3 and 1.7.
    EXPECT_FLOAT_EQ(e.efficiency, (e.total + 100) * e.competence / 100.0f);
}
