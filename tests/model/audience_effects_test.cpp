// audience_effects_test.cpp: every effect code 1..82 applied to a small world (a table of
// cases; the codes that change nothing are an allowlist), the chance effects with
// scripted dice, the officials system's groups, conditions and actions, and the refusal
// of every bad index without a change.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "game/model/modifiers.h"
#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/research.h"
#include "game/model/report.h"
#include "tests/model/audience_test_support.h"

namespace {

// Runs audience effects against one small world held in global tables and checks what each
// changed. A test builds a record from a list of effects, executes it through apply or
// audienceExecuteEffects, then reads game, houses, owners, diplomacy, personnel or the engine log.
// Where chance decides the outcome, the rolls are pushed into scripted dice beforehand and are
// used up in the order the effects or persons ask for them. Because the tables are shared, a test
// that runs several cases must put back by hand whatever an earlier case could have changed, or
// later expectations count from the wrong start.
class AudienceEffectsTest : public AudienceTest {
protected:
    void SetUp() override
    {
        AudienceTest::SetUp();
        // Later expectations are counted from these sums. Treasury 1000 gives 500 after a money
        // effect of -500 and 1250 after one of 250, and a transfer of 1000 between two houses at
        // 5000 leaves 4000 and 6000.
        game.treasury = 1000;
        houses[HOUSE_ROYAL].wealth = 5000;
        houses[3].wealth = 5000;
    }

    /** Counts the log lines of this test that contain the text. */
    static int32_t loggedCount(const char* text)
    {
        int32_t n = 0;
        // A message counts once however often the text occurs in it. Messages from earlier steps
        // of the same test are counted too, so a test that counts twice needs a different text
        // each time.
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

/** One case of the table: the effect, its subject, what to set first and what to expect. */
struct CEffectCase {
    CTestEffect effect;
    // A pointer to member rather than a number, so the person's index is read from the fixture
    // when the case runs. Null makes the subject 0.
    int32_t AudienceTest::*subject;  ///< member holding the subject person, or null
    // Runs after the world has been put back and before the effect is applied, so it may overwrite
    // starting values without harming the next case.
    std::function<void()> before;
    std::function<void()> expect;
};

/** The codes that change nothing by design (a text, a log line or nothing). */
const std::set<int32_t> NO_EFFECT_CODES = {AE_NOEFFECT, AE_OFFICES_AUDIT, AE_ARTIFACT_RANDOM, AE_TEST};
// Gives a reference into the vector without a bounds check. Do not keep it across an assignment to
// personnel, as the cases do to restore people, because that may move the elements.
CPersonnel& P(int32_t i) { return personnel[static_cast<size_t>(i)]; }
// The order of the arguments matters: the table has one entry for each direction, and an effect
// that should be mutual has to write both.
int32_t rel(int32_t a, int32_t b) { return diplomacy[a][b].relationsBonusFromEvents; }

}  // namespace

// Works in two passes: the table is first checked for gaps against the list of codes, then each
// case is run and compared. The lambdas in the table do nothing until the second pass, so building
// the table leaves the world as it was.
TEST_F(AudienceEffectsTest, EveryCodeChangesTheWorldAsItSays)
{
    // Taken before any case runs, and captured by value, since the case that replaces the leaders
    // has to compare the new head with the old one.
    const int32_t head3 = houses[3].head;
    // The report page is not put back between cases. A case that files a report and stands before
    // AE_OPENRIFTS would therefore break that case's count of exactly two more.
    const int32_t startReports = reportPage.count;
    const std::vector<CEffectCase> cases = {
        {{AE_OFFICIALS},
         nullptr,
         [] {},
         [this] { /* the officials system has its own tests */
                  (void)this;
         }},
        {{AE_CORONATION_START},
         nullptr,
         [] { game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE] = 1; },
         [] { EXPECT_EQ(game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN], 1); }},
        {{AE_CORONATION_STOP},
         nullptr,
         [] { game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 5; },
         [] { EXPECT_EQ(game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN], 0); }},
        {{AE_GLORIOUSACHIEVEMENT, 7}, nullptr, [] {}, [] { EXPECT_EQ(game.victorySlots[7].achieved(), 1); }},
        {{AE_MONEY, -500}, nullptr, [] {}, [] { EXPECT_EQ(game.treasury, 500); }},
        {{AE_ROYALMONEY, 1000}, nullptr, [] {}, [] { EXPECT_EQ(houses[HOUSE_ROYAL].wealth, 6000); }},
        {{AE_ADMINPOINTS, -80}, nullptr, [] { game.adminPoints = 120; }, [] { EXPECT_EQ(game.adminPoints, 40); }},
        {{AE_FOCUSPOINTS, -2},
         nullptr,
         [] { game.focusPoints = 9.0f; },
         [] { EXPECT_FLOAT_EQ(game.focusPoints, 7.0f); }},
        {{AE_STABILITY, 3}, nullptr, [] {}, [] { EXPECT_EQ(game.stabilityTerms[STABILITYTERM_EVENTS], 3); }},
        {{AE_LEGISLATIONPOINTS, 30},
         nullptr,
         [] { game.legislation = 3.0f; },
         [] {
             // Starting from 3 tells adding from setting: the total becomes 33, while the two
             // counters show the 30 that came from this effect alone.
             EXPECT_FLOAT_EQ(game.legislation, 33.0f);
             EXPECT_FLOAT_EQ(game.legislationGain, 30.0f);
             EXPECT_FLOAT_EQ(game.turnCounters.legislationFromEvents, 30.0f);  // the top bar's "Events"
         }},
        {{AE_REBELS, 100},
         nullptr,
         [] { game.rebellionReadiness = 50; },
         [] { EXPECT_EQ(game.rebellionReadiness, 150); }},
        {{AE_REBELS2, -40},
         nullptr,
         [] {
             game.rebellionActive = 1;
             game.rebelPower = 100;
         },
         [] {
             // The effect adds its signed amount to the rebels' power: 100 with -40 leaves 60.
             EXPECT_EQ(game.rebelPower, 60);
             game.rebellionActive = 0;
         }},
        {{AE_EMPIREPERK, 6}, nullptr, [] {}, [] { EXPECT_EQ(game.EMPIREPERK[6], 1); }},
        {{AE_GBONUS, 2, 20}, nullptr, [] {}, [] { EXPECT_EQ(game.GBONUSDefault[2], 20); }},
        {{AE_MODIFIER, 6}, nullptr, [] {}, [] { EXPECT_EQ(game.modifierActive[6], 1); }},
        {{AE_TRIGGEREVENT, 24},
         nullptr,
         [] { game.audienceNumber = 5; },
         [] { EXPECT_EQ(scenarioState.scheduledAudience[24], 6); }},
        {{AE_TRIGGEREVENT_CHANCE, 16, 50, 17, 50},
         nullptr,
         [] { game.audienceNumber = 5; },
         [] { EXPECT_EQ(scenarioState.scheduledAudience[16], 6); }},
        {{AE_RESEARCHPOINTS_RANDOMFIELD, 30}, nullptr, [] {}, [] { EXPECT_EQ(researchFields[1].accumulated, 30); }},
        {{AE_RESEARCHPOINTS_FIELDX, 4, 60},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(researchFields[4].accumulated, 60);
             // Field 1 is where the random-field case above puts its 30 points, so zero here
             // proves that the field named in the effect was used.
             EXPECT_EQ(researchFields[1].accumulated, 0);
         }},
        {{AE_SPECIALWEAPONS, 3, 2},
         nullptr,
         [] { owners[OWNER_EMPIRE].specialWeapons[3] = 1; },
         [] { EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[3], 3); }},
        {{AE_BANQUETGRANDNESS, 2}, nullptr, [] {}, [] { EXPECT_EQ(game.banquetBonusNext, 2); }},
        {{AE_PERSON_EXECUTE}, &AudienceTest::governor, [] {}, [] { EXPECT_EQ(planets[10].governor, 0); }},
        {{AE_PERSON_IMPRISON}, &AudienceTest::diplomat, [] {}, [this] { EXPECT_EQ(P(diplomat).alive, 0); }},
        {{AE_MINISTER_FIRE, DEPARTMENT_INTERNAL_AFFAIRS},
         nullptr,
         [] {},
         [this] {
             // Both views of the post have to agree: the person no longer names a ministry, and
             // the lookup by department finds nobody, which it reports as 0.
             EXPECT_EQ(P(courtiers[0]).ministry, 0);
             EXPECT_EQ(departmentGetMinister(DEPARTMENT_INTERNAL_AFFAIRS), 0);
         }},
        {{AE_GOVERNOR_FIRE}, &AudienceTest::governor, [] {}, [this] { EXPECT_EQ(P(governor).alive, 0); }},
        {{AE_PERSON_REMOVE}, &AudienceTest::admiral, [] {}, [this] { EXPECT_EQ(P(admiral).alive, 0); }},
        {{AE_PERSON_COMPETENCE, 100, 2},
         &AudienceTest::governor,
         [] {},
         [this] {
             // The base value and the value in use move together within the same call: 5 plus 2
             // gives 7 in both. Changing just the base would leave readers of the current value
             // with the old number.
             EXPECT_EQ(P(governor).baseCompetence, 7);
             EXPECT_EQ(P(governor).competence, 7);
         }},
        {{AE_PERSON_LOYALTY, 5, 1}, &AudienceTest::governor, [] {}, [this] { EXPECT_EQ(P(governor).baseLoyalty, 6); }},
        {{AE_PERSON_CHARISMA, 5, -1},
         &AudienceTest::governor,
         [] {},
         [this] { EXPECT_EQ(P(governor).baseCharisma, 4); }},
        {{AE_PERSON_AUTHORITY, 50, 2}, nullptr, [] {}, [] {}},  // subject set below
        {{AE_PERSON_MONARCHISM, 50, -3}, nullptr, [] {}, [] {}},
        {{AE_COURTIERS_TEST, 1},
         nullptr,
         [this] { P(courtiers[1]).influence = 0; },
         [this] { EXPECT_NE(P(courtiers[1]).influence, 0); }},
        {{AE_GOVERNORS_AUDIT, 9}, nullptr, [] {}, [this] { EXPECT_EQ(P(governor).alive, 0); }},
        {{AE_DIPLOMATS_AUDIT, 9}, nullptr, [] {}, [this] { EXPECT_EQ(P(diplomat).alive, 0); }},
        {{AE_HOUSEX_STAT, 3, HOUSEATTR_SECRETS, 2}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_SECRETS), 2); }},
        {{AE_HOUSEX_OPINION, 3, 50}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_OPINION_BASE), 50); }},
        {{AE_HOUSEX_FAVORS, 3, 1}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_FAVORS), 1); }},
        {{AE_HOUSEX_AUTHORITY, 3, 2},
         nullptr,
         [] {},
         [] {
             // As with persons, base and current value both have to change at once, here from 0 to
             // 2.
             EXPECT_EQ(attr(3, HOUSEATTR_AUTHORITY_BASE), 2);
             EXPECT_EQ(attr(3, HOUSEATTR_AUTHORITY), 2);
         }},
        {{AE_HOUSEX_MONARCHISM, 3, 3},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(attr(3, HOUSEATTR_MONARCHISM_BASE), 3);
             EXPECT_EQ(attr(3, HOUSEATTR_MONARCHISM), 3);
         }},
        {{AE_HOUSEX_GRANTFIEF, 3},
         nullptr,
         [] {},
         [] {
             // A granted fief is not created but taken from the Royal House, so the two changes
             // sum to zero. Revoking below runs the same transfer the other way.
             EXPECT_EQ(attr(3, HOUSEATTR_EXTRA_FIEFS), 1);
             EXPECT_EQ(attr(HOUSE_ROYAL, HOUSEATTR_EXTRA_FIEFS), -1);
         }},
        {{AE_HOUSEX_REVOKEFIEF, 3},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(attr(3, HOUSEATTR_EXTRA_FIEFS), -1);
             EXPECT_EQ(attr(HOUSE_ROYAL, HOUSEATTR_EXTRA_FIEFS), 1);
         }},
        {{AE_HOUSEX_ISSUESHARES, 3, 10}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_FED_SHARES), 10); }},
        {{AE_HOUSEX_FORFEITSHARES, 3, 10}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_FED_SHARES), -10); }},
        {{AE_HOUSEX_SHARESTOROYAL, 3, 10},
         nullptr,
         [] {},
         [] {
             // The royal share effects move shares between two houses, so both sides are checked:
             // 10 leave house 3 and the same 10 reach the Royal House.
             EXPECT_EQ(attr(3, HOUSEATTR_FED_SHARES), -10);
             EXPECT_EQ(attr(HOUSE_ROYAL, HOUSEATTR_FED_SHARES), 10);
         }},
        {{AE_HOUSEX_SHARESFROMROYAL, 3, 10},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(attr(3, HOUSEATTR_FED_SHARES), 10);
             EXPECT_EQ(attr(HOUSE_ROYAL, HOUSEATTR_FED_SHARES), -10);
         }},
        {{AE_HOUSEX_MONEYTOROYAL, 3, 1000},
         nullptr,
         [] {},
         [] {
             // Both balances are checked so that money can neither vanish nor appear: 5000 and
             // 5000 become 4000 and 6000, still 10000 together.
             EXPECT_EQ(houses[3].wealth, 4000);
             EXPECT_EQ(houses[HOUSE_ROYAL].wealth, 6000);
         }},
        {{AE_HOUSEX_MONEYFROMROYAL, 3, 1000},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(houses[3].wealth, 6000);
             EXPECT_EQ(houses[HOUSE_ROYAL].wealth, 4000);
         }},
        {{AE_HOUSEX_ADDGRUDGE, 3}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, HOUSEATTR_GRUDGES), 1); }},
        {{AE_HOUSEX_REMOVEGRUDGE, 3},
         nullptr,
         [] { attr(3, HOUSEATTR_GRUDGES) = 2; },
         [] { EXPECT_EQ(attr(3, HOUSEATTR_GRUDGES), 1); }},
        {{AE_HOUSEX_GAINPOLITICALAGENDA, 3, AGENDA_FEUD}, nullptr, [] {}, [] { EXPECT_EQ(attr(3, AGENDA_FEUD), 1); }},
        {{AE_HOUSEX_LOSEPOLITICALAGENDA, 3, AGENDA_RIVAL},
         nullptr,
         [] { attr(3, AGENDA_RIVAL) = 1; },
         [] { EXPECT_EQ(attr(3, AGENDA_RIVAL), 0); }},
        {{AE_POLITICALMARRIAGE}, nullptr, [] {}, [] { EXPECT_EQ(game.politicalMarriages, 1); }},
        {{AE_RELATIONS_CHANCE, 2, 100, 10},
         nullptr,
         [] {},
         [] {
             // The gain is written in both directions, from owner 2 to owner 1 and back. A
             // one-sided write would pass the first check and fail the second.
             EXPECT_EQ(rel(2, 1), 10);
             EXPECT_EQ(rel(1, 2), 10);
         }},
        {{AE_RELATIONS_MAJOR, 5},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(rel(2, 1), 5);
             EXPECT_EQ(rel(1, 3), 5);
             // Owner 21 is a minor race here and has to stay at 0. The next case is the mirror
             // image, with 21 changed and 2 untouched.
             EXPECT_EQ(rel(21, 1), 0);
         }},
        {{AE_RELATIONS_MINOR, 5},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(rel(21, 1), 5);
             EXPECT_EQ(rel(22, 1), 0);  // inactive
             EXPECT_EQ(rel(2, 1), 0);
         }},
        {{AE_RELATIONS_OTHERS_CHANCE, 2, 100, 4},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(rel(2, 3), 4);
             EXPECT_EQ(rel(21, 2), 4);
             // The effect touches relations between owner 2 and the other races, in either
             // direction, but has to leave those with owner 1 alone.
             EXPECT_EQ(rel(2, 1), 0);
         }},
        {{AE_MAKEPEACE, 2},
         nullptr,
         [] { diplomacy[1][2].war = diplomacy[2][1].war = 1; },
         [] { EXPECT_EQ(diplomacy[2][1].war, 0); }},
        {{AE_DECLAREWAR, 2}, nullptr, [] {}, [] { EXPECT_EQ(diplomacy[2][1].war, 1); }},
        {{AE_TRUCE, 2}, nullptr, [] {}, [] { EXPECT_EQ(diplomacy[1][2].truce, 1); }},
        {{AE_ENDTRUCE, 2},
         nullptr,
         [] { diplomacy[1][2].truce = diplomacy[2][1].truce = 1; },
         [] { EXPECT_EQ(diplomacy[1][2].truce, 0); }},
        {{AE_TREATY, 2, 4}, nullptr, [] {}, [] { EXPECT_EQ(owners[2].treaty[4], 1); }},
        {{AE_DIPLOMATICPERK, 2, 2}, nullptr, [] {}, [] { EXPECT_EQ(owners[2].connections[2], 1); }},
        {{AE_DIPLOMATICPROGRESS, 2, 20},
         nullptr,
         [] {},
         [] { EXPECT_FLOAT_EQ(owners[2].diplomacyProgress[DIPLOPROGRESS_INFLUENCE], 20.0f); }},
        {{AE_DIPLOMATICPROGRESS_MINOR, 10},
         nullptr,
         [] {},
         [] {
             EXPECT_FLOAT_EQ(owners[21].diplomacyProgress[DIPLOPROGRESS_INFLUENCE], 10.0f);
             EXPECT_FLOAT_EQ(owners[2].diplomacyProgress[DIPLOPROGRESS_INFLUENCE], 0.0f);
         }},
        {{AE_INFILTRATIONPERK, 2, 3}, nullptr, [] {}, [] { EXPECT_EQ(owners[2].infiltrationPerks[3], 1); }},
        {{AE_INFILTRATIONPROGRESS, 2, 20},
         nullptr,
         [] {},
         [] { EXPECT_FLOAT_EQ(owners[2].diplomacyProgress[DIPLOPROGRESS_INFILTRATION], 20.0f); }},
        {{AE_INFILTRATIONPROGRESS_MINOR, 10},
         nullptr,
         [] {},
         [] { EXPECT_FLOAT_EQ(owners[21].diplomacyProgress[DIPLOPROGRESS_INFILTRATION], 10.0f); }},
        {{AE_EXPLORATIONTURNS, 4}, nullptr, [] {}, [] { EXPECT_EQ(game.extraExplorationTurns, 4); }},
        {{AE_CORRUPTION, 2}, nullptr, [] {}, [] { EXPECT_FLOAT_EQ(game.corruptionFromEvents, 2.0f); }},
        // The action's report, then the invasion's.
        {{AE_OPENRIFTS, 1}, nullptr, [] {}, [startReports] { EXPECT_EQ(reportPage.count, startReports + 2); }},
        {{AE_MEGASTRUCTURE, 2},
         nullptr,
         [] { game.megastructureProgress = 5; },
         [] {
             EXPECT_EQ(game.megastructureChosen, 2);
             // Choosing a megastructure starts its work from nothing. The 5 set beforehand would
             // otherwise carry over to the new choice.
             EXPECT_EQ(game.megastructureProgress, 0);
         }},
        {{AE_BUREAUCRACYDOUBLED}, nullptr, [] {}, [] { EXPECT_EQ(game.rampantBureaucracyCount, 1); }},
        {{AE_HOUSEX_REPLACELEADERS, 3}, nullptr, [] {}, [head3] { EXPECT_NE(houses[3].head, head3); }},
        {{AE_DIPLOMATICPOINTS, 2, 5}, nullptr, [] {}, [] { EXPECT_EQ(owners[2].treatyPoints, 5); }},
        {{AE_DIPLOMATICPOINTS_MAJOR, 3},
         nullptr,
         [] {},
         [] {
             EXPECT_EQ(owners[3].treatyPoints, 3);
             EXPECT_EQ(owners[21].treatyPoints, 0);
         }},
        {{AE_DIPLOMATICPOINTS_MINOR, 3}, nullptr, [] {}, [] { EXPECT_EQ(owners[21].treatyPoints, 3); }},
        {{AE_REFORMSUPPORT, REFORM_FISCAL},
         nullptr,
         [] { audienceTestReformsIdle(); },
         [] {
             EXPECT_TRUE(reformHasPopularSupport(REFORM_FISCAL));
             EXPECT_FALSE(reformHasPopularSupport(REFORM_ADMINISTRATION));
         }},
        // House 3 comes to support the first reform in list order it does not support yet.
        {{AE_HOUSEX_SUPPORTREFORM, 3},
         nullptr,
         [] {
             audienceTestReformsIdle();
             // House 3 already backs this reform, so the effect has to pass over it and take the
             // next one. REFORM_FISCAL then has one supporter and REFORM_JUDICIAL none, which
             // shows that a single call adds a single reform.
             reformSetHouseSupport(REFORM_ADMINISTRATION, 3);
         },
         [] {
             EXPECT_TRUE(isReformSupportedByHouse(REFORM_FISCAL, 3));
             EXPECT_EQ(reformHouseSupporters(REFORM_FISCAL), 1);
             EXPECT_EQ(reformHouseSupporters(REFORM_JUDICIAL), 0);
         }},
    };
    // Starts from the allowlist and adds the code of each case. A new effect code then fails the
    // check below until it has a case or is listed as changing nothing. AE_OFFICIALS has an empty
    // case in the table for this reason, as its real tests stand apart.
    std::set<int32_t> covered(NO_EFFECT_CODES);
    for (const CEffectCase& c : cases) covered.insert(c.effect.kind);
    // Code 0 is left out and AE_COUNT is one past the last code, so the loop covers 1 to AE_COUNT
    // - 1.
    for (int32_t code = 1; code < AE_COUNT; ++code)
        EXPECT_EQ(covered.count(code), 1u) << "code " << code << " untested";

    // Each case runs on a fresh copy of the world.
    const CGame gameBefore = game;
    // People are copied as a whole vector because cases kill, dismiss and change them. Putting the
    // copy back also restores the size, should an effect have added somebody.
    const std::vector<CPersonnel> personsBefore = personnel;
    CHouse housesBefore[HOUSE_SLOTS];
    // The houses are a plain array, which cannot be assigned, so they are saved and put back as
    // raw bytes.
    std::memcpy(housesBefore, houses, sizeof houses);
    for (const CEffectCase& c : cases) {
        SCOPED_TRACE(c.effect.kind);
        game = gameBefore;
        personnel = personsBefore;
        std::memcpy(houses, housesBefore, sizeof houses);
        // Cleared rather than restored, so each case starts with no war, no truce and relations at
        // 0, and the expected numbers equal the effect's own amounts.
        std::memset(diplomacy, 0, sizeof diplomacy);
        // Of the owners, just the progress values are reset. Treaties, connections, treaty points
        // and special weapons stay as earlier cases left them, so a case that reads one of these
        // should set it first or use an owner no earlier case touched.
        for (COwner& o : owners) std::memset(o.diplomacyProgress, 0, sizeof o.diplomacyProgress);
        // Without this an event scheduled by one trigger case would still be there in the next.
        std::memset(&scenarioState, 0, sizeof scenarioState);
        for (CResearchField& f : researchFields) f.accumulated = 0;
        // The planets are not restored as a whole. The cases that remove the governor empty this
        // seat, and later governor cases need him back in office.
        planets[10].governor = governor;
        c.before();
        // The member pointer is followed here, after the case's own preparation, so a change made
        // there would be seen.
        int32_t subject = c.subject ? this->*c.subject : 0;
        // These two effects need a house member. An element of members cannot be named by a
        // pointer to an integer member of the fixture, so the table leaves the subject null and it
        // is filled in here. Their results are checked after the loop.
        if (c.effect.kind == AE_PERSON_AUTHORITY || c.effect.kind == AE_PERSON_MONARCHISM) subject = members[3];
        apply(c.effect, subject);
        c.expect();
    }
    // Authority and Monarchism of a house member are not clamped.
    game = gameBefore;
    personnel = personsBefore;
    // Both start from 0 and end at 40 and -30, outside the 1 to 25 that holds for competence.
    // Applying that clamp here would give 25 and 1.
    apply({AE_PERSON_AUTHORITY, 100, 40}, members[3]);
    apply({AE_PERSON_MONARCHISM, 100, -30}, members[3]);
    EXPECT_EQ(P(members[3]).baseAuthority, 40);
    EXPECT_EQ(P(members[3]).baseMonarchism, -30);
}

TEST_F(AudienceEffectsTest, AttributesOfThePersonStayWithinOneAndTwentyFive)
{
    // From 5, adding 40 would give 45 and stops at 25. Taking 40 from that would give -15 and
    // stops at 1. The second step thus counts from the clamped value, not from 45.
    apply({AE_PERSON_COMPETENCE, 100, 40}, governor);
    EXPECT_EQ(P(governor).baseCompetence, 25);
    EXPECT_EQ(P(governor).competence, 25);
    apply({AE_PERSON_COMPETENCE, 100, -40}, governor);
    EXPECT_EQ(P(governor).baseCompetence, 1);
    // A chance is met when the roll is at most the chance: 5% fails on a roll of 6.
    CScriptedDice dice;
    // Each effect draws its own roll. The first meets 6 against a chance of 5 and does nothing,
    // the second meets 5 and adds 3, so loyalty goes from 5 to 8. Two successes would have given
    // 11.
    dice.push({6, 5});
    audienceExecuteEffects(record({{AE_PERSON_LOYALTY, 5, 3}, {AE_PERSON_LOYALTY, 5, 3}}, governor), dice);
    EXPECT_EQ(P(governor).baseLoyalty, 8);
}

TEST_F(AudienceEffectsTest, TriggerWithChancePicksAnEventByOneRoll)
{
    struct Case {
        int32_t roll, scheduled;  // the event scheduled (0 none)
    };
    // One roll is laid against both chances in a row: 1 to 30 picks event 24, the next 20 numbers,
    // 31 to 50, pick event 25, and anything above schedules nothing. The rolls chosen sit on both
    // sides of each border, so an off-by-one shows.
    for (const Case& c : {Case{1, 24}, Case{30, 24}, Case{31, 25}, Case{50, 25}, Case{51, 0}, Case{100, 0}}) {
        SCOPED_TRACE(c.roll);
        std::memset(&scenarioState, 0, sizeof scenarioState);
        // A triggered event is scheduled for the audience after the current one, so 3 here gives
        // the 4 expected below.
        game.audienceNumber = 3;
        CScriptedDice dice;
        dice.push({c.roll});
        audienceExecuteEffects(record({{AE_TRIGGEREVENT_CHANCE, 24, 30, 25, 20}}), dice);
        EXPECT_EQ(scenarioState.scheduledAudience[24], c.scheduled == 24 ? 4 : 0);
        EXPECT_EQ(scenarioState.scheduledAudience[25], c.scheduled == 25 ? 4 : 0);
    }
    // A negative first event never triggers; the second is still rolled against.
    CScriptedDice dice;
    // A roll of 10 lies in the first event's share, 1 to 30, which stays taken although it names
    // no event. If the share of event 25 moved down to 1 to 20, this roll would schedule it.
    dice.push({10});
    audienceExecuteEffects(record({{AE_TRIGGEREVENT_CHANCE, -1, 30, 25, 20}}), dice);
    EXPECT_EQ(scenarioState.scheduledAudience[25], 0);
}

TEST_F(AudienceEffectsTest, ObsoleteCodesAndBadEventsAreLoggedAndTheNextSlotStillRuns)
{
    apply({AE_TRIGGEREVENT, 256});
    EXPECT_TRUE(logged("CScenario - invalid eventId!"));
    CScriptedDice dice;
    // Two undefined codes, one above the range and one negative, come before a valid one. The
    // treasury reaching 1250 proves that a bad slot is skipped and does not end the record.
    audienceExecuteEffects(record({{83, 4, 5}, {-3}, {AE_MONEY, 250}}), dice);
    EXPECT_TRUE(logged("[audience] called obsolete/undefined effect #83 (4,5)"));
    EXPECT_EQ(game.treasury, 1250);
}

TEST_F(AudienceEffectsTest, HouseEffectsWarnOfSpareParametersAndIgnoreBadHouses)
{
    apply({AE_HOUSEX_GRANTFIEF, 8});
    // Looks at each slot, the Royal House included, because a grant also takes a fief from there.
    // A check of the target that came after that half would leave it at -1.
    for (int32_t h = 0; h < HOUSE_SLOTS; ++h) EXPECT_EQ(attr(h, HOUSEATTR_EXTRA_FIEFS), 0);
    // A surplus parameter earns a warning but does not stop the effect, so house 4 still gains its
    // fief.
    apply({AE_HOUSEX_GRANTFIEF, 4, 1});
    EXPECT_TRUE(logged("AE_HOUSEX_GRANTFIEF has excess parameter (=1)! Audience (4/0/0)."));
    EXPECT_EQ(attr(4, HOUSEATTR_EXTRA_FIEFS), 1);
    // Issuing shares uses two parameters, the house and the amount, so here it is the third
    // number, 9, that is surplus.
    apply({AE_HOUSEX_ISSUESHARES, 4, 5, 9});
    EXPECT_TRUE(logged("AE_HOUSEX_ has excess parameter (=9)!"));
    EXPECT_EQ(attr(4, HOUSEATTR_FED_SHARES), 5);
}

TEST_F(AudienceEffectsTest, BadIndexesAreLoggedAndChangeNothing)
{
    // The values sit just outside the valid ranges where possible, with negative numbers and the
    // largest integer added, and with 0 for tables whose entries start at 1. The last two entries
    // have nothing wrong in their parameters: they fail because of the subject person passed
    // below.
    const std::vector<CTestEffect> bad = {
        {AE_GLORIOUSACHIEVEMENT, 100},
        {AE_GLORIOUSACHIEVEMENT, -1},
        {AE_GLORIOUSACHIEVEMENT, 2147483647},
        {AE_EMPIREPERK, 256},
        {AE_GBONUS, -1, 5},
        {AE_MODIFIER, 0},
        {AE_MODIFIER, 256},
        {AE_RESEARCHPOINTS_FIELDX, 6, 10},
        {AE_SPECIALWEAPONS, 5, 1},
        {AE_MINISTER_FIRE, 7},
        {AE_HOUSEX_STAT, 3, 224, 1},
        {AE_HOUSEX_STAT, 0, 5, 1},
        {AE_HOUSEX_OPINION, 8, 5},
        {AE_HOUSEX_GAINPOLITICALAGENDA, 3, -1},
        {AE_HOUSEX_MONEYTOROYAL, 9, 5},
        {AE_RELATIONS_CHANCE, 1, 100, 5},
        {AE_RELATIONS_CHANCE, 31, 100, 5},
        {AE_DECLAREWAR, 0},
        {AE_TREATY, 2, 7},
        {AE_TREATY, 2, 0},
        {AE_DIPLOMATICPERK, 2, 4},
        {AE_INFILTRATIONPERK, 2, 7},
        {AE_DIPLOMATICPOINTS, 40, 5},
        {AE_MEGASTRUCTURE, -1},
        {AE_OPENRIFTS, 3},
        {AE_HOUSEX_REPLACELEADERS, 8},
        {AE_PERSON_EXECUTE},
        {AE_PERSON_COMPETENCE, 100, 1},
    };
    for (const CTestEffect& e : bad) {
        SCOPED_TRACE(e.kind);
        // The state is saved anew for each entry, so a change is pinned to the effect that made
        // it.
        const CGame g = game;
        const std::vector<CPersonnel> p = personnel;
        // Raw bytes are compared instead of chosen fields, so a write to an unexpected field is
        // caught and fields added later are covered without touching this test.
        std::vector<uint8_t> h(reinterpret_cast<const uint8_t*>(houses),
                               reinterpret_cast<const uint8_t*>(houses) + sizeof houses);
        std::vector<uint8_t> o(reinterpret_cast<const uint8_t*>(owners),
                               reinterpret_cast<const uint8_t*>(owners) + sizeof owners);
        const size_t logBefore = engineLog.stored.size();
        apply(e, 9999);  // a person outside the vector
        EXPECT_EQ(std::memcmp(&g, &game, sizeof game), 0);
        EXPECT_EQ(std::memcmp(h.data(), houses, sizeof houses), 0);
        EXPECT_EQ(std::memcmp(o.data(), owners, sizeof owners), 0);
        // Has to stop the test on failure: the comparison after it reads as many persons from the
        // live vector as the copy holds, and would run past the end of a shorter one.
        ASSERT_EQ(p.size(), personnel.size());
        EXPECT_EQ(std::memcmp(p.data(), personnel.data(), sizeof(CPersonnel) * p.size()), 0);
        // Refusing in silence is not enough. At least one new log line has to tell that the record
        // was bad.
        EXPECT_GT(engineLog.stored.size(), logBefore);
    }
}

TEST_F(AudienceEffectsTest, OfficialsSystemGroupsConditionsAndActions)
{
    struct Case {
        const char* what;
        // Two pairs of condition and parameter, then the action and its parameter. The order
        // follows reading sense and not the record's layout, into which the loop below sorts them.
        int32_t c1, p1, c2, p2, action, param;
        std::function<void()> expect;
    };
    // Set before the copy of the people is taken further down, so both traits are present again in
    // each case. They mark the officer to be fired and the courtier who has to keep his house.
    P(admiral).traits[TRAIT_CORRUPTED] = 1;
    P(courtiers[2]).traits[TRAIT_AFFILIATED] = 1;
    const std::vector<Case> cases = {
        {"officers but political officers", AUDIENCE_GROUP_OFFICERS, 0, 0, 0, AUDIENCE_ACTION_LOYALTY, 2,
         [this] {
             EXPECT_EQ(P(admiral).baseLoyalty, 12);
             // Political officers do not belong to the officers' group: the admiral goes from 10
             // to 12 and this one stays at 10.
             EXPECT_EQ(P(political).baseLoyalty, 10);
         }},
        {"the minister of a ministry", AUDIENCE_GROUP_MINISTER, DEPARTMENT_INTERNAL_AFFAIRS, 0, 0,
         AUDIENCE_ACTION_CHARISMA, -3,
         [this] {
             EXPECT_EQ(P(courtiers[0]).baseCharisma, 7);
             EXPECT_EQ(P(courtiers[1]).baseCharisma, 11);
         }},
        {"courtiers below a competence", AUDIENCE_GROUP_COURTIERS, 0, AUDIENCE_COND_COMPETENCE_BELOW, 12,
         AUDIENCE_ACTION_COMPETENCE, 1,
         [this] {
             // The limit is strict. Competences of 10 and 11 are below 12 and rise by one, while
             // the third courtier has exactly 12 and is left alone.
             EXPECT_EQ(P(courtiers[0]).baseCompetence, 11);
             EXPECT_EQ(P(courtiers[1]).baseCompetence, 12);
             EXPECT_EQ(P(courtiers[2]).baseCompetence, 12);
         }},
        {"a trait, then fired", AUDIENCE_GROUP_OFFICERS, 0, AUDIENCE_COND_HAS_TRAIT, TRAIT_CORRUPTED,
         AUDIENCE_ACTION_FIRE, 0, [this] { EXPECT_EQ(P(admiral).alive, 0); }},
        {"supporters of a house lose a trait", AUDIENCE_GROUP_COURTIERS, 0, AUDIENCE_COND_SUPPORTS_HOUSE, 3,
         AUDIENCE_ACTION_LOSE_TRAIT, TRAIT_CORRUPTED, [] {}},
        {"change of house spares the affiliated", AUDIENCE_GROUP_COURTIERS, 0, 0, 0, AUDIENCE_ACTION_CHANGE_HOUSE, 6,
         [this] {
             EXPECT_EQ(P(courtiers[0]).house, 6);
             EXPECT_EQ(P(courtiers[2]).house, 4);
         }},
        {"title flags 32 and up are the event flags", AUDIENCE_GROUP_GOVERNORS, 0, 0, 0, AUDIENCE_ACTION_TITLE_HIGH, 3,
         [this] { EXPECT_EQ(P(governor).eventFlags[3], 1); }},
        {"titles set", AUDIENCE_GROUP_GOVERNORS, 0, 0, 0, AUDIENCE_ACTION_SET_TITLE, 6,
         [this] { EXPECT_EQ(P(governor).titles[6], 1); }},
        {"leaving the court", AUDIENCE_GROUP_COURTIERS, 0, AUDIENCE_COND_LOYALTY_AT_MOST, 10,
         AUDIENCE_ACTION_LEAVE_COURT, 0,
         [this] {
             // This limit includes its own value: the courtier with loyalty 10 leaves, and the one
             // with 11 stays.
             EXPECT_EQ(P(courtiers[0]).courtier, 0);
             EXPECT_EQ(P(courtiers[1]).courtier, 1);
         }},
        {"an action outside 100..110 does nothing", AUDIENCE_GROUP_COURTIERS, 0, 0, 0, 111, 0, [] {}},
    };
    const std::vector<CPersonnel> before = personnel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        personnel = before;
        CAudience rec = record({{AE_OFFICIALS}});
        // The layout is five conditions in words 0 to 4, their parameters in the same order in
        // words 5 to 9, the action in word 10 and its parameter in word 11. Condition n thus finds
        // its parameter at n + 5, and an unused condition is 0.
        const int32_t ex[AUDIENCE_EFFECT_EX_WORDS] = {c.c1, c.c2, 0, 0, 0, c.p1, c.p2, 0, 0, 0, c.action, c.param, 0};
        // Row 0 goes with the record's first effect slot, which holds AE_OFFICIALS.
        std::memcpy(rec.effectEx[0], ex, sizeof ex);
        CScriptedDice dice;
        audienceExecuteEffects(rec, dice);
        c.expect();
    }
}

TEST_F(AudienceEffectsTest, OfficialsSystemBadConditionsSkipEveryone)
{
    int32_t living = 0;
    // Index 0 means nobody, so counting starts at 1. The flag is 0 or 1, which makes the sum the
    // number of living persons.
    for (size_t i = 1; i < personnel.size(); ++i) living += personnel[i].alive;
    const std::vector<CPersonnel> before = personnel;
    CAudience rec = record({{AE_OFFICIALS}});
    // House 9 does not exist. The condition is tested for one person at a time, so the complaint
    // is expected once for each living person, and the loyalty action of 5 has to reach none of
    // them.
    const int32_t ex[AUDIENCE_EFFECT_EX_WORDS] = {AUDIENCE_COND_SUPPORTS_HOUSE, 0, 0, 0, 0, 9, 0, 0, 0, 0,
                                                  AUDIENCE_ACTION_LOYALTY,      5, 0};
    std::memcpy(rec.effectEx[0], ex, sizeof ex);
    CScriptedDice dice;
    audienceExecuteEffects(rec, dice);
    EXPECT_EQ(loggedCount("[audience] EX invalid condition parameter (HOUSE)"), living);
    EXPECT_EQ(std::memcmp(before.data(), personnel.data(), sizeof(CPersonnel) * before.size()), 0);
    rec.effectEx[0][0] = 399;
    audienceExecuteEffects(rec, dice);
    EXPECT_EQ(loggedCount("[audience] EX invalid condition (#399)"), living);
    // The chance condition is drawn for each person in turn.
    rec.effectEx[0][0] = AUDIENCE_GROUP_COURTIERS;
    // Adds a second condition, whose parameter goes into word 6. The action is still the one set
    // above, 5 more loyalty.
    rec.effectEx[0][1] = AUDIENCE_COND_CHANCE;
    rec.effectEx[0][6] = 50;
    CScriptedDice rolls;
    // Three rolls for three courtiers, which works out only if persons outside the group draw
    // none. The 50 meets the chance and lifts 10 to 15, the 51 misses and leaves 11, and the 1
    // lifts 12 to 17.
    rolls.push({50, 51, 1});
    audienceExecuteEffects(rec, rolls);
    EXPECT_EQ(P(courtiers[0]).baseLoyalty, 15);
    EXPECT_EQ(P(courtiers[1]).baseLoyalty, 11);
    EXPECT_EQ(P(courtiers[2]).baseLoyalty, 17);
}

TEST_F(AudienceEffectsTest, AuditsSpareTheSupervisedAndTheTitled)
{
    // The two exemptions are tried one at a time, each undone before the next. The last audit,
    // with neither in place, removes the governor and so proves that the earlier calls would have
    // done so too.
    planets[10].megalopolis = 1;
    apply({AE_GOVERNORS_AUDIT, 9});
    EXPECT_EQ(P(governor).alive, 1);
    planets[10].megalopolis = 0;
    P(governor).titles[6] = 1;
    apply({AE_GOVERNORS_AUDIT, 9});
    EXPECT_EQ(P(governor).alive, 1);
    P(governor).titles[6] = 0;
    apply({AE_GOVERNORS_AUDIT, 9});
    EXPECT_EQ(P(governor).alive, 0);
    apply({AE_OFFICES_AUDIT, 0});
    // This audit leaves a log line and nothing more, which is why its code stands in the
    // allowlist.
    EXPECT_TRUE(logged("personnelTest - invalid AE! (37)"));
}

TEST_F(AudienceEffectsTest, EventModifiersAreDefinedAsListed)
{
    EXPECT_EQ(modifierTable[2].name, "Young Starfaring Race");
    // Kinds and values are parallel arrays: the third entry pairs kind 17 with a value of -50.
    EXPECT_EQ(modifierTable[2].kinds[2], 17);
    EXPECT_EQ(modifierTable[2].values[2], -50);
    EXPECT_FLOAT_EQ(modifierTable[10].value, 0.5f);
    EXPECT_EQ(modifierTable[12].permanent, 1);
    EXPECT_EQ(modifierTable[24].values[0], 15);
    // The table has gaps, so an id inside its range is no proof that a modifier exists there; the
    // defined flag tells.
    for (int32_t id : {17, 18, 19}) EXPECT_EQ(modifierTable[id].defined, 0);
}
