// house_actions_test.cpp: the house member card on a new game's houses: who is offered
// what (the ruler, the consort, a head, a spouse, minor members, a rebel house), the
// worked costs of the card (gifts by season, rest by difficulty, shifted tasks, grudges,
// the estate), the honorary titles' refusals, the scandal search, what the actions
// change, the card's texts, and renaming a house on character boundaries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "court/model/council.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house_actions.h"
#include "tests/model/court_test_support.h"

namespace {

// Drives the house member card through two calls: houseMemberActions fills a list with the actions
// a person is offered, their costs and refusals, and houseMemberActionDo carries one out and
// returns a refusal code. The tests write straight into the shared houses, personnel and game
// state, refill the list after a change, and compare what the card showed with what the action
// then paid and altered. The fixture starts from a seeded new game with ample funds and loyal
// houses, so a test sets just the fields its rule depends on.
class HouseActionsTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        newGameWith(4711, 1, 1);
        // The funds are set after the new game is made and are far above what the tests spend, so
        // a refusal comes from the rule under test and not from an empty purse.
        game.focusPoints = 100.0f;
        game.adminPoints = 100000;
        // Difficulty 4 lies in the middle band, 4 to 6, where costs are unscaled; the worked
        // numbers below rely on it unless a test sets another.
        game.difficulty = 4;
        houses[HOUSE_ROYAL].wealth = 10000000;
        // Both flags change what a card offers or says, so they start clear and a test that needs
        // a rebel or usurper house sets its own.
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            houses[h].attributes[HOUSEATTR_JOINED_REBELS] = 0;
            houses[h].attributes[HOUSEATTR_USURPER] = 0;
        }
    }
    static CPersonnel& person(int32_t id) { return personnel[static_cast<size_t>(id)]; }
    /** The first living member of the house with the role. */
    static int32_t member(int32_t house, uint8_t role)
    {
        // Index 0 is skipped because person 0 stands for nobody; its card is empty and its actions
        // are refused.
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (p.alive && p.houseMember && p.house == house && p.memberRole == role) return static_cast<int32_t>(i);
        }
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is
        // recorded and the test runs on with person 0.
        ADD_FAILURE() << "no member of role " << static_cast<int>(role) << " in house " << house;
        return 0;
    }
    // Holds the card filled last. houseMemberActions replaces the contents rather than appending,
    // which lets a test reuse it for one person after another.
    std::vector<CCourtAction> list;
};

}  // namespace

TEST_F(HouseActionsTest, WhoIsOfferedWhat)
{
    using V = std::vector<int32_t>;
    // The ids carry no target, so the five honorary titles show up as five equal entries.
    const V titles(5, MEMBERACTION_GRANT_TITLE);
    V minorGreat = titles;
    // The vectors are compared whole, so order counts too: the scandal search must follow the
    // titles.
    minorGreat.push_back(MEMBERACTION_SCANDAL);
    // Actions that are refused at the moment are still listed with their reason, so this
    // expectation doesn't depend on how many secrets or grudges house 5 has.
    const V spouse = {MEMBERACTION_SECRETS, MEMBERACTION_GRUDGE, MEMBERACTION_MARRIAGE, MEMBERACTION_TITLE_INELIGIBLE};
    // House 5 is offered the letter, the small gift and the amoeba hunt, then the two summons.
    const V head5 = {MEMBERACTION_GIFT,   MEMBERACTION_GIFT,   MEMBERACTION_GIFT,
                     MEMBERACTION_SUMMON, MEMBERACTION_SUMMON, MEMBERACTION_TITLE_INELIGIBLE};
    struct Case {
        int32_t house;
        uint8_t role;
        V expected;
    } cases[] = {
        {HOUSE_ROYAL, MEMBERROLE_HEAD, {MEMBERACTION_ESTATE, MEMBERACTION_EFFORT, MEMBERACTION_TITLE_INELIGIBLE}},
        {HOUSE_ROYAL, MEMBERROLE_SPOUSE, {MEMBERACTION_REST, MEMBERACTION_SHIFT_TASKS, MEMBERACTION_TITLE_INELIGIBLE}},
        {HOUSE_ROYAL, MEMBERROLE_MEMBER, titles},  // no scandal search in the Royal House
        {5, MEMBERROLE_HEAD, head5},
        {5, MEMBERROLE_SPOUSE, spouse},
        {5, MEMBERROLE_MEMBER, minorGreat},
    };
    for (const Case& k : cases) {
        // The trace number packs house and role together: house 5 with role r reads as 50 + r.
        SCOPED_TRACE(k.house * 10 + k.role);
        houseMemberActions(member(k.house, k.role), list);
        EXPECT_EQ(courtActionIds(list), k.expected);
    }
    // The id comparison above can't tell three gifts apart, so their kinds and order are checked
    // here by target.
    houseMemberActions(member(5, MEMBERROLE_HEAD), list);
    EXPECT_EQ(list[0].target, HOUSEGIFT_LETTER);
    EXPECT_EQ(list[1].target, HOUSEGIFT_SMALL_GIFT);
    EXPECT_EQ(list[2].target, HOUSEGIFT_HUNT);
    // A rebel house: no letters, summons, secrets, grudges or marriage; minor members keep theirs.
    houses[5].attributes[HOUSEATTR_JOINED_REBELS] = 1;
    houseMemberActions(member(5, MEMBERROLE_HEAD), list);
    EXPECT_EQ(courtActionIds(list), V{MEMBERACTION_TITLE_INELIGIBLE});
    houseMemberActions(member(5, MEMBERROLE_SPOUSE), list);
    EXPECT_EQ(courtActionIds(list), V{MEMBERACTION_TITLE_INELIGIBLE});
    // The rebel flag takes nothing from a minor member: the same list is expected as before the
    // house rebelled.
    houseMemberActions(member(5, MEMBERROLE_MEMBER), list);
    EXPECT_EQ(courtActionIds(list), minorGreat);
    // An unknown person must empty the list, not leave the previous member's entries in it.
    houseMemberActions(0, list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(houseMemberActionDo(0, MEMBERACTION_SCANDAL, 0), COURTREFUSAL_BAD_PERSON);
}

TEST_F(HouseActionsTest, GiftsCostMoreEachTimeUntilTheSeasonEnds)
{
    const int32_t head = member(3, MEMBERROLE_HEAD);
    houses[3].income = 1234;  // g = income x 5 = 6170
    // The counter is the price multiplier less one, so it must be zero for the first prices below
    // to be the plain g.
    houses[3].attributes[HOUSEATTR_SEASONAL_GIFTS] = 0;
    houseMemberActions(head, list);
    // The rounding cuts downward: 6170 becomes 6100, not 6200.
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT)->noble, 6100);   // two significant digits
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_TEA)->noble, 3000);          // g / 2 = 3085
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_OFFICIAL_LETTER), nullptr);  // house 2 only
    game.difficulty = 1;  // g = trunc (1234 x 5 x 0.7) = 4319
    houseMemberActions(head, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT)->noble, 4300);
    // Back to the unscaled band before the steps; at the 0.7 factor the third gift would not come
    // to 18510.
    game.difficulty = 4;
    const int32_t opinion = houses[3].attributes[HOUSEATTR_OPINION_BASE];
    const int32_t wealth = houses[HOUSE_ROYAL].wealth;
    const float focus = game.focusPoints;
    // One gift attempt with the cost and refusal the card must show just before it. The counter is
    // shared by the kinds of gift, so the two letters, free in money, still make the small gift
    // the third of the season at three times its price. The fourth attempt is refused and shows no
    // cost.
    struct Step {
        int32_t kind, noble, focus, refusal;
    } steps[] = {
        {HOUSEGIFT_LETTER, 0, 1, COURTREFUSAL_NONE},
        {HOUSEGIFT_LETTER, 0, 2, COURTREFUSAL_NONE},          // the second of the season costs 2
        {HOUSEGIFT_SMALL_GIFT, 18000, 3, COURTREFUSAL_NONE},  // 6170 x 3 = 18510
        {HOUSEGIFT_SMALL_GIFT, 0, 0, COURTREFUSAL_SEASON_LIMIT},
    };
    // Sums the expected payments of the accepted steps: 18000 in money and 1 + 2 + 3 = 6 focus
    // points.
    int32_t paidNoble = 0, paidFocus = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kind * 10 + s.focus);
        houseMemberActions(head, list);
        const CCourtAction* a = courtActionFind(list, MEMBERACTION_GIFT, s.kind);
        // Fatal, because the pointer is read on the next lines.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->noble, s.noble);
        EXPECT_EQ(a->focus, s.focus);
        EXPECT_EQ(a->refusal, s.refusal);
        // Carrying the action out must give the same answer as the card, and it advances the
        // counter for the next step.
        EXPECT_EQ(houseMemberActionDo(head, MEMBERACTION_GIFT, s.kind), s.refusal);
        if (s.refusal == COURTREFUSAL_NONE) {
            paidNoble += s.noble;
            paidFocus += s.focus;
        }
    }
    // A letter adds 5 and the small gift 10. The refused fourth gift must leave opinion, wealth
    // and focus untouched, which these totals also check.
    EXPECT_EQ(houses[3].attributes[HOUSEATTR_OPINION_BASE], opinion + 5 + 5 + 10);
    EXPECT_EQ(houses[HOUSE_ROYAL].wealth, wealth - paidNoble);
    EXPECT_FLOAT_EQ(game.focusPoints, focus - static_cast<float>(paidFocus));
    // The new season starts the counter again.
    seasonStart();
    houseMemberActions(head, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT)->noble, 6100);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT)->refusal, COURTREFUSAL_NONE);
}

TEST_F(HouseActionsTest, TheWorkedGiftOf1234)
{
    // A gift of about 1234: 1200 the first time, 2400 the second, the fourth refused.
    const int32_t head = member(4, MEMBERROLE_HEAD);
    // No whole income gives g = 1234 at the factor 5.0; 1235 rounds the same way.
    houses[4].income = 247;  // g = 1235 -> 1200; x 2 = 2470 -> 2400; x 3 = 3705 -> 3700
    // The multiplier is applied before the rounding: 3 x 1235 = 3705 is cut to 3700, while three
    // times the rounded 1200 would give 3600. The first price also relies on a new game starting
    // with no gifts counted.
    const int32_t expected[] = {1200, 2400, 3700, 0};
    for (int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        houseMemberActions(head, list);
        const CCourtAction* a = courtActionFind(list, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT);
        EXPECT_EQ(a->noble, expected[k]);
        EXPECT_EQ(a->refusal, k < 3 ? COURTREFUSAL_NONE : COURTREFUSAL_SEASON_LIMIT);
        // The result is not looked at here; the counter checked after the loop shows that the
        // refused fourth call did not count as a gift.
        houseMemberActionDo(head, MEMBERACTION_GIFT, HOUSEGIFT_SMALL_GIFT);
    }
    EXPECT_EQ(houses[4].attributes[HOUSEATTR_SEASONAL_GIFTS], 3);
}

TEST_F(HouseActionsTest, RulerAndConsortCosts)
{
    const int32_t ruler = member(HOUSE_ROYAL, MEMBERROLE_HEAD);
    const int32_t consort = member(HOUSE_ROYAL, MEMBERROLE_SPOUSE);
    // A round income makes the base cost of a rest 5 x 1000 = 5000.
    houses[HOUSE_ROYAL].income = 1000;
    // The cost is income x 5 x a difficulty factor x (1 + 0.1 x rests already held). The factor is
    // 0.7 for the low difficulties, 1 for 4 to 6 and 1.3 for the high ones: difficulty 7 gives
    // 6500, and difficulty 4 after two rests gives 5000 x 1.2 = 6000.
    struct Rest {
        int32_t difficulty, uses, cost;
    } rests[] = {{4, 0, 5000}, {5, 0, 5000}, {6, 0, 5000}, {1, 0, 3500}, {3, 0, 3500},
                 {7, 0, 6500}, {9, 0, 6500}, {4, 2, 6000}, {4, 1, 5500}};
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.difficulty * 10 + r.uses);
        game.difficulty = r.difficulty;
        // The count is written directly instead of holding rests, so the cases stay independent of
        // one another.
        game.restsOrganized = r.uses;
        houseMemberActions(consort, list);
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_REST)->noble, r.cost);
    }
    game.difficulty = 4;
    game.restsOrganized = 0;
    houses[HOUSE_ROYAL].income = -300;  // a negative income never pays the player
    houseMemberActions(consort, list);
    // Without the floor at zero, 5 x -300 would show a cost of -1500.
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_REST)->noble, 0);
    // Shifted tasks: 500, 750, 1000, then 1250 shown and paid as 1200.
    const int32_t tasks[] = {500, 750, 1000, 1200};
    // Each pass carries the action out, which raises the next price by 250. The first price of 500
    // relies on the new game having shifted no tasks.
    for (int32_t cost : tasks) {
        houseMemberActions(consort, list);
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_SHIFT_TASKS)->admin, cost);
        const int32_t admin = game.adminPoints;
        const float focus = game.focusPoints;
        EXPECT_EQ(houseMemberActionDo(consort, MEMBERACTION_SHIFT_TASKS, 0), COURTREFUSAL_NONE);
        EXPECT_EQ(game.adminPoints, admin - cost);
        // This action is a trade: administrative points go out and one focus point comes in.
        EXPECT_FLOAT_EQ(game.focusPoints, focus + 1.0f);
    }
    EXPECT_EQ(game.tasksShifted, 4);
    // The estate: 10000 x (level + 1); from level 3 it costs 40000, from 9 100000.
    for (int32_t level : {3, 9}) {
        houses[HOUSE_ROYAL].estateLevel = level;
        houseMemberActions(ruler, list);
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_ESTATE)->noble, 10000 * (level + 1));
        // For the estate, the value is the level the work will reach, not the present one.
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_ESTATE)->value, level + 1);
    }
    // Runs at level 9, where the loop left it, so it pays 100000 and reaches level 10.
    EXPECT_EQ(houseMemberActionDo(ruler, MEMBERACTION_ESTATE, 0), COURTREFUSAL_NONE);
    EXPECT_EQ(houses[HOUSE_ROYAL].estateLevel, 10);
    // Three extraordinary efforts a game, +7 focus points each.
    for (int32_t k = 0; k < 3; ++k) {
        const float focus = game.focusPoints;
        EXPECT_EQ(houseMemberActionDo(ruler, MEMBERACTION_EFFORT, 0), COURTREFUSAL_NONE);
        EXPECT_FLOAT_EQ(game.focusPoints, focus + 7.0f);
    }
    houseMemberActions(ruler, list);
    // The value reads 0 once the three efforts are spent; the entry stays on the card with its
    // refusal.
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_EFFORT)->value, 0);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_EFFORT)->refusal, COURTREFUSAL_NO_EFFORTS);
    // The action checks the limit itself, so calling it without looking at the card is refused as
    // well.
    EXPECT_EQ(houseMemberActionDo(ruler, MEMBERACTION_EFFORT, 0), COURTREFUSAL_NO_EFFORTS);
}

TEST_F(HouseActionsTest, SpouseSecretsGrudgesAndMarriage)
{
    const int32_t spouse = member(6, MEMBERROLE_SPOUSE);
    CHouse& h = houses[6];
    // One short of the five secrets that a favor takes.
    h.attributes[HOUSEATTR_SECRETS] = 4;
    h.attributes[HOUSEATTR_GRUDGES] = 0;
    game.politicalMarriages = 0;
    houseMemberActions(spouse, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_SECRETS)->refusal, COURTREFUSAL_FEW_SECRETS);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRUDGE)->refusal, COURTREFUSAL_NO_GRUDGES);
    EXPECT_EQ(courtRefusalText(COURTREFUSAL_NO_GRUDGES, 0), "No grudges to resolve");
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_MARRIAGE)->refusal, COURTREFUSAL_NO_MARRIAGES);
    h.attributes[HOUSEATTR_SECRETS] = 7;
    const int32_t favors = h.attributes[HOUSEATTR_FAVORS];
    EXPECT_EQ(houseMemberActionDo(spouse, MEMBERACTION_SECRETS, 0), COURTREFUSAL_NONE);
    // Seven secrets less the five traded leave two.
    EXPECT_EQ(h.attributes[HOUSEATTR_SECRETS], 2);
    EXPECT_EQ(h.attributes[HOUSEATTR_FAVORS], favors + 1);
    // Grudge resolution: focus 1, 2, 3, 4, 5, 5 for the same house.
    h.attributes[HOUSEATTR_GRUDGES] = 10;
    // Both costs grow with this counter, so it is cleared to make the first resolution cost 1
    // focus point and 20000.
    h.attributes[HOUSEATTR_GRUDGES_RESOLVED] = 0;
    h.income = 1000;  // money: income x 20 x (1 + 0.1 x resolved)
    // Focus is 1 + grudges resolved, held at 5, while the money goes on rising: the sixth
    // resolution still takes 5 focus points but costs 20000 x 1.5 = 30000.
    const int32_t focusCosts[] = {1, 2, 3, 4, 5, 5};
    const int32_t money[] = {20000, 22000, 24000, 26000, 28000, 30000};
    for (int32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        houseMemberActions(spouse, list);
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRUDGE)->focus, focusCosts[k]);
        EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRUDGE)->noble, money[k]);
        EXPECT_EQ(houseMemberActionDo(spouse, MEMBERACTION_GRUDGE, 0), COURTREFUSAL_NONE);
    }
    // Ten grudges less six resolved; the four left over give the marriage below something to
    // clear.
    EXPECT_EQ(h.attributes[HOUSEATTR_GRUDGES], 4);
    // The marriage forgets every grudge and raises opinion, Authority and Monarchism.
    game.politicalMarriages = 2;
    const int32_t opinion = h.attributes[HOUSEATTR_OPINION_BASE];
    const int32_t authority = h.attributes[HOUSEATTR_AUTHORITY_BASE];
    const int32_t monarchism = h.attributes[HOUSEATTR_MONARCHISM_BASE];
    houseMemberActions(spouse, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_MARRIAGE)->noble, 3000);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_MARRIAGE)->focus, 2);
    EXPECT_EQ(houseMemberActionDo(spouse, MEMBERACTION_MARRIAGE, 0), COURTREFUSAL_NONE);
    // The wedding uses up one of the two political marriages available.
    EXPECT_EQ(game.politicalMarriages, 1);
    EXPECT_EQ(h.attributes[HOUSEATTR_GRUDGES], 0);
    EXPECT_EQ(h.attributes[HOUSEATTR_OPINION_BASE], opinion + 50);
    EXPECT_EQ(h.attributes[HOUSEATTR_AUTHORITY_BASE], authority + 3);
    EXPECT_EQ(h.attributes[HOUSEATTR_MONARCHISM_BASE], monarchism + 5);
}

TEST_F(HouseActionsTest, HonoraryTitlesAndTheScandalSearch)
{
    const int32_t p = member(2, MEMBERROLE_MEMBER);
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) {
        // The stock array counts from the first honorary title, while a person's titles are
        // indexed by the title number itself: title 7 has its stock at index 0.
        game.honoraryTitleStock[t - HONORARYTITLE_FIRST] = 2;
        person(p).titles[t] = 0;
    }
    // A noble holding three titles and the one in question: "held" wins even with an empty stock.
    person(p).titles[7] = person(p).titles[8] = person(p).titles[9] = 1;
    game.honoraryTitleStock[0] = 0;
    houseMemberActions(p, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRANT_TITLE, 7)->refusal, COURTREFUSAL_TITLE_HELD);
    // Title 10 is not held and has two in stock, so the limit of three alone refuses it.
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRANT_TITLE, 10)->refusal, COURTREFUSAL_TITLE_LIMIT);
    EXPECT_EQ(courtRefusalText(COURTREFUSAL_TITLE_LIMIT, HOUSE_TITLES_PER_NOBLE),
              "Each noble can hold up to 3 honorary titles.");
    // Down to one title, below the limit: being held must still win over the empty stock.
    person(p).titles[8] = person(p).titles[9] = 0;
    houseMemberActions(p, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRANT_TITLE, 7)->refusal, COURTREFUSAL_TITLE_HELD);
    // With no title held, the empty stock is the one reason left.
    person(p).titles[7] = 0;
    houseMemberActions(p, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_GRANT_TITLE, 7)->refusal, COURTREFUSAL_TITLE_STOCK);
    // Granting title 10: opinion +30, Authority +1, Monarchism +1, the stock down by one.
    const int32_t opinion = houses[2].attributes[HOUSEATTR_OPINION_BASE];
    // Opinion is kept on the house, but the Authority and Monarchism that a title raises are the
    // noble's own base values.
    const int32_t authority = person(p).baseAuthority, monarchism = person(p).baseMonarchism;
    EXPECT_EQ(houseMemberActionDo(p, MEMBERACTION_GRANT_TITLE, 10), COURTREFUSAL_NONE);
    EXPECT_EQ(person(p).titles[10], 1);
    EXPECT_EQ(honoraryTitleGetStock(10), 1);
    EXPECT_EQ(houses[2].attributes[HOUSEATTR_OPINION_BASE], opinion + 30);
    EXPECT_EQ(person(p).baseAuthority, authority + 1);
    EXPECT_EQ(person(p).baseMonarchism, monarchism + 1);
    // The scandal search: 5000, once per person; the secrets rise without a recomputation.
    person(p).scandals = 0;
    houseMemberActions(p, list);
    EXPECT_EQ(courtActionFind(list, MEMBERACTION_SCANDAL)->noble, 5000);
    const int32_t secrets = houses[2].attributes[HOUSEATTR_SECRETS];
    const int32_t relations = houses[2].attributes[HOUSEATTR_RELATIONS];
    EXPECT_EQ(houseMemberActionDo(p, MEMBERACTION_SCANDAL, 0), COURTREFUSAL_NONE);
    EXPECT_EQ(houses[2].attributes[HOUSEATTR_SECRETS], secrets + 1);
    EXPECT_EQ(houses[2].attributes[HOUSEATTR_RELATIONS], relations);
    // The first search marked the person, so a second is refused although the money is there.
    EXPECT_EQ(houseMemberActionDo(p, MEMBERACTION_SCANDAL, 0), COURTREFUSAL_SCANDAL_FOUND);
    // Heads, spouses, the ruler and the consort hold none.
    houseMemberActions(member(HOUSE_ROYAL, MEMBERROLE_HEAD), list);
    // The ineligible entry closes the card of a head or spouse, so it is read from the back.
    EXPECT_EQ(list.back().refusal, COURTREFUSAL_TITLE_INELIGIBLE);
    // Title grants are not on a head's card at all, so the action answers "not offered" and not
    // with a title's own refusal.
    EXPECT_EQ(houseMemberActionDo(member(2, MEMBERROLE_HEAD), MEMBERACTION_GRANT_TITLE, 8), COURTREFUSAL_NOT_OFFERED);
}

TEST_F(HouseActionsTest, CardTexts)
{
    const int32_t ruler = member(HOUSE_ROYAL, MEMBERROLE_HEAD);
    std::string title, text;
    const char* royal = houseGetName(HOUSE_ROYAL);
    // Sex is set by hand because it selects the wording of the title, and the expected text must
    // not depend on which people the new game drew.
    person(ruler).sex = 1;
    houseMemberCardText(ruler, title, text);
    EXPECT_EQ(title, "The Empress of the Terran Empire");
    EXPECT_EQ(text, std::string("I'm the Emperor and the head of the house of ") + royal + ".");
    const int32_t consort = member(HOUSE_ROYAL, MEMBERROLE_SPOUSE);
    person(consort).sex = 0;
    houseMemberCardText(consort, title, text);
    EXPECT_EQ(title, "The Emperor Consort");
    const int32_t p = member(3, MEMBERROLE_MEMBER);
    // Clears whatever the noble held, so the card lists just titles 8 and 11, in the order of
    // their numbers.
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t) person(p).titles[t] = 0;
    person(p).titles[8] = person(p).titles[11] = 1;
    houses[3].attributes[HOUSEATTR_JOINED_REBELS] = 1;
    houseMemberCardText(p, title, text);
    EXPECT_EQ(title, "Member of a Noble House");
    EXPECT_EQ(text, std::string("I'm ") + person(p).firstName + " " + person(p).surname +
                        ", a member of the house of " + houseGetName(3) + ". I hold those honorary titles " +
                        honoraryTitleGetName(8) + ", " + honoraryTitleGetName(11) + " Our house joined the rebellion.");
    // Both flags are now set: the usurper sentence must replace the rebellion one, not join it, as
    // the two searches below check.
    houses[3].attributes[HOUSEATTR_USURPER] = 1;
    houseMemberCardText(member(3, MEMBERROLE_HEAD), title, text);
    EXPECT_EQ(title, "Head of the House");
    EXPECT_NE(text.find("attempted to usurp the imperial throne."), std::string::npos);
    EXPECT_EQ(text.find("joined the rebellion"), std::string::npos);
}

TEST_F(HouseActionsTest, RenamingCutsOnCharacterBoundaries)
{
    const int32_t alive = member(7, MEMBERROLE_MEMBER);
    int32_t dead = 0, servant = 0;
    // Picks a second minor member, to be marked dead, and a servant of the same house. Both must
    // keep their surnames when the house is renamed.
    for (size_t i = 1; i < personnel.size(); ++i) {
        CPersonnel& q = personnel[i];
        if (q.house != 7 || !q.alive) continue;
        if (q.houseServant && servant == 0) servant = static_cast<int32_t>(i);
        if (q.houseMember && q.memberRole == MEMBERROLE_MEMBER && static_cast<int32_t>(i) != alive && dead == 0)
            dead = static_cast<int32_t>(i);
    }
    // Fatal, because index 0 would otherwise be used as a person and the checks below would prove
    // nothing.
    ASSERT_NE(dead, 0);
    ASSERT_NE(servant, 0);
    person(dead).alive = 0;
    // Copied before the rename, so the later comparison is with the old text and not with the live
    // fields.
    const std::string deadName = person(dead).surname, servantName = person(servant).surname;
    // 19 two-byte letters are 38 bytes; the 20th would end at byte 40: the name keeps 19.
    std::string name;
    for (int32_t k = 0; k < 25; ++k) name += "\xC3\xA9";  // é
    // The name given is 25 x 2 = 50 bytes long, and an overlong name is shortened and accepted,
    // not refused.
    EXPECT_TRUE(houseRename(7, name));
    EXPECT_EQ(std::strlen(houses[7].name), 38u);
    // Surnames have a shorter limit than house names; the cut at 20 bytes also falls between two
    // letters.
    EXPECT_EQ(std::strlen(person(alive).surname), 20u);  // ten letters
    EXPECT_EQ(std::string(houses[7].name).substr(0, 20), std::string(person(alive).surname));
    EXPECT_EQ(std::string(person(dead).surname), deadName);
    EXPECT_EQ(std::string(person(servant).surname), servantName);
    // The head is a living member as well and takes the same shortened surname.
    EXPECT_EQ(std::string(personnel[static_cast<size_t>(houses[7].head)].surname), std::string(person(alive).surname));
    // A name of spaces alone is refused, as is house 0, which is no house.
    EXPECT_FALSE(houseRename(7, "   "));
    EXPECT_FALSE(houseRename(0, "Nobody"));
    // The refused calls must leave the earlier name in place.
    EXPECT_EQ(std::strlen(houses[7].name), 38u);
}
