// extreme_values_test.cpp: a played game whose stored values are set to the ends of the
// int32 range, then played on. A save holding most of them is refused by the load's
// check of the whole state; the rules hold even so, whatever puts such a value there. Sums and
// products of such values saturate or are done in 64 bits: the sanitizers of the test
// build abort on any signed overflow, and the results that follow are the saturated ones.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house_actions.h"
#include "empire/model/empire_services.h"
#include "empire/model/rebellion.h"
#include "game/model/bonus_tables.h"
#include "game/model/invariants.h"
#include "military/model/aliens_actions.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/ship_tables.h"
#include "military/model/space_battle.h"
#include "military/model/squadrons.h"
#include "tests/model/scripted_dice.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/autoplay/autoplay.h"

namespace {

/** Turns played before the values are set, and after. */
constexpr int32_t EXTREME_TURNS_BEFORE = 30;
constexpr int32_t EXTREME_TURNS_AFTER = 5;

struct CExtremeCase {
    const char* what;
    std::function<void()> set;
};

class ExtremeValuesTest : public TurnTest {
protected:
    /** An old empire played for EXTREME_TURNS_BEFORE turns, its save and policy state. */
    void playBase()
    {
        CAutoplaySetup s;
        s.seed = 5;
        s.empireAge = EMPIREAGE_OLD;
        ASSERT_TRUE(autoplay.newGame(s));
        autoplay.play(EXTREME_TURNS_BEFORE);
        base = autoplay.save();
        policy = autoplay.policyState();
    }
    /** The base game loaded again, the policy where it was. */
    void reload()
    {
        ASSERT_TRUE(autoplay.load(base));
        autoplay.setPolicyState(policy);
    }
    CAutoplay autoplay{11};
    std::vector<uint8_t> base;
    uint32_t policy = 0;
};

TEST_F(ExtremeValuesTest, StoredValuesAtTheEndsOfTheRangePlayOnWithoutOverflow)
{
    playBase();
    COwner& empire = owners[OWNER_EMPIRE];
    // Each case reaches its sum or product within the turns played after it (found by
    // setting every stored field of this game to such values one by one).
    const std::vector<CExtremeCase> cases = {
        {"relative difficulty FLT_MAX (the aliens' combat bonuses)", [] { game.relativeDifficulty = FLT_MAX; }},
        {"audience days INT32_MIN", [] { game.audienceDayCounter = INT32_MIN; }},
        {"negative-treasury turns INT32_MAX",
         [] {
             game.treasury = -1000000;
             game.negativeTreasuryTurns = INT32_MAX;
         }},
        {"stability term INT32_MIN with a debt",
         [] {
             game.treasury = -1000000;
             game.stabilityTerms[STABILITYTERM_PENALTIES] = INT32_MIN;
         }},
        {"budget changes allowed INT32_MIN", [] { game.budgetChangesAllowed = INT32_MIN; }},
        {"bureaucracy from laws INT32_MIN", [] { game.bureaucracyFromLaws = INT32_MIN; }},
        {"happiness INT32_MIN", [] { game.happiness = INT32_MIN; }},
        {"happiness 2139095039", [] { game.happiness = 2139095039; }},
        {"rebellions crushed INT32_MAX", [] { game.rebellionsCrushed = INT32_MAX; }},
        {"design counter INT32_MIN", [] { game.designCounter = INT32_MIN; }},
        {"palace guards default INT32_MAX", [] { game.GBONUSDefault[GBONUS_PALACE_GUARDS] = INT32_MAX; }},
        {"crew default INT32_MIN", [] { game.GBONUSDefault[GBONUS_CREW] = INT32_MIN; }},
        {"audience frequency INT32_MIN", [] { rules.audienceFrequency = INT32_MIN; }},
        {"every house's relations INT32_MAX",
         [] {
             for (CHouse& h : houses) h.attributes[HOUSEATTR_RELATIONS] = INT32_MAX;
         }},
        {"every house's relations INT32_MIN",
         [] {
             for (CHouse& h : houses) h.attributes[HOUSEATTR_RELATIONS] = INT32_MIN;
         }},
        {"food coverage INT32_MIN", [&] { empire.foodCoverage = INT32_MIN; }},
        {"luxury ratio INT32_MIN", [&] { empire.luxuryRatio = INT32_MIN; }},
        {"colonization ships 2139095039 (ends once no planet is left)",
         [&] { empire.OSTATDefault[OSTAT_COLONY_SHIPS] = 2139095039; }},
        {"capital population INT32_MAX",
         [] { planets[game.capitalPlanet].population[ownerRaceOf(OWNER_EMPIRE)] = INT32_MAX; }},
        {"every holder's historical desire INT32_MAX (the threat map's defence)",
         [] {
             for (int32_t i = 1; i <= lastPlanet; ++i) planetOwners[i][planets[i].owner].historicalDesire = INT32_MAX;
         }},
        {"every house's vote bonuses INT32_MAX",
         [] {
             for (CHouse& h : houses) h.billVoteBonus = h.amendmentVoteBonus = INT32_MAX;
         }},
        {"every house's opinion base INT32_MIN",
         [] {
             for (CHouse& h : houses) h.attributes[HOUSEATTR_OPINION_BASE] = INT32_MIN;
         }},
        {"every planet's city count INT32_MAX",
         [] {
             for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].cities = INT32_MAX;
         }},
        {"every planet's fleet counters INT32_MIN",
         [] {
             for (int32_t i = 1; i <= lastPlanet; ++i)
                 for (CPlanetFleetCounters& c : planets[i].fleets) c.defensive = c.patrol = c.third = INT32_MIN;
         }},
        {"every fleet's readiness and morale INT32_MAX",
         [] {
             for (CFleet& f : militaryFleets) f.readiness = f.morale = INT32_MAX;
         }},
        {"every person's base loyalty INT32_MIN",
         [] {
             for (int32_t n = 1; n < personnelCount(); ++n) personnel[static_cast<size_t>(n)].baseLoyalty = INT32_MIN;
         }},
        {"the Empire's bonus defaults INT32_MAX",
         [&] {
             for (int32_t& v : empire.OSTATDefault) v = INT32_MAX;
         }},
        {"the Empire's bonus defaults INT32_MIN",
         [&] {
             for (int32_t& v : empire.OSTATDefault) v = INT32_MIN;
         }},
        {"the Arachnids' cycle INT32_MAX", [] { owners[OWNER_ARACHNIDS].factionCycle = INT32_MAX; }},
        {"noble visits INT32_MIN", [] { game.nobleVisits = INT32_MIN; }},
        {"noble visits INT32_MAX", [] { game.nobleVisits = INT32_MAX; }},
        {"every person's effective Competence INT32_MAX (the governors' bonuses)",
         [] {
             for (int32_t n = 1; n < personnelCount(); ++n) personnel[static_cast<size_t>(n)].competence = INT32_MAX;
         }},
        {"every person's effective Competence INT32_MIN",
         [] {
             for (int32_t n = 1; n < personnelCount(); ++n) personnel[static_cast<size_t>(n)].competence = INT32_MIN;
         }},
        {"every person's effective Loyalty and Charisma INT32_MAX",
         [] {
             for (int32_t n = 1; n < personnelCount(); ++n)
                 personnel[static_cast<size_t>(n)].loyalty = personnel[static_cast<size_t>(n)].charisma = INT32_MAX;
         }},
        {"every person's effective Loyalty and Charisma INT32_MIN",
         [] {
             for (int32_t n = 1; n < personnelCount(); ++n)
                 personnel[static_cast<size_t>(n)].loyalty = personnel[static_cast<size_t>(n)].charisma = INT32_MIN;
         }},
        {"last archaeology audience and spymaster reports INT32_MIN",
         [] {
             game.lastArchaeologyAudience = INT32_MIN;
             for (CHouse& h : houses) h.spymasterReportTurn = INT32_MIN;
         }},
    };
    for (const CExtremeCase& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        c.set();
        const int32_t turn = game.turn;
        autoplay.play(EXTREME_TURNS_AFTER);
        // The turns were played (the sanitizers of the test build abort at any overflow).
        EXPECT_EQ(game.turn, turn + EXTREME_TURNS_AFTER);
    }
}

TEST_F(ExtremeValuesTest, SaturatedResults)
{
    playBase();

    // Owner totals: a population at the top of the range on two planets stays at the top.
    reload();
    const int32_t race = ownerRaceOf(OWNER_EMPIRE);
    int32_t held = 0;
    for (int32_t i = 1; i <= lastPlanet && held < 2; ++i)
        if (planets[i].owner == OWNER_EMPIRE && planets[i].systemKind == SYSTEMKIND_NORMAL) {
            planets[i].population[race] = INT32_MAX;
            ++held;
        }
    ASSERT_EQ(held, 2);
    ownersPlanetStats();
    EXPECT_EQ(owners[OWNER_EMPIRE].populationOwnRace, INT32_MAX);

    // Vote chances: 70 + c + 10 (r - 4) for a routine bill and 50 + 10 (4 - r) - c for an
    // undesirable one, taken to 0..100 whatever the relations level.
    int32_t routine = 0, undesirable = 0;
    for (int32_t b = COUNCIL_BILL_FIRST; b <= COUNCIL_BILL_LAST; ++b) {
        if (routine == 0 && councilBillGetType(b) == BILLTYPE_ROUTINE) routine = b;
        if (undesirable == 0 && councilBillGetType(b) == BILLTYPE_UNDESIRABLE) undesirable = b;
    }
    ASSERT_NE(routine, 0);
    ASSERT_NE(undesirable, 0);
    const int32_t h = 2;
    for (const int32_t r : {INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(r);
        houses[h].attributes[HOUSEATTR_RELATIONS] = r;
        houses[h].billVoteBonus = r;
        EXPECT_EQ(councilVoteChanceNow(h, routine), r > 0 ? 100 : 0);
        houses[h].billVoteBonus = 0;
        EXPECT_EQ(councilVoteChanceNow(h, undesirable), r > 0 ? 0 : 100);
    }

    // Calling on a house's favors adds to its vote bonuses: they stop at the most a house
    // holds (what a load accepts), from just below it and from the int32 top alike.
    game.councilAgendaOpen = 0;
    game.focusPoints = 1.0e6f;
    for (const int32_t bonus : {COUNCIL_VOTE_BONUS_MAX - 10, INT32_MAX}) {
        SCOPED_TRACE(bonus);
        houses[h].attributes[HOUSEATTR_FAVORS] = 1;
        houses[h].billVoteBonus = houses[h].amendmentVoteBonus = bonus;
        ASSERT_TRUE(councilCallOnFavors(h));
        EXPECT_EQ(houses[h].billVoteBonus, COUNCIL_VOTE_BONUS_MAX);
        EXPECT_EQ(houses[h].amendmentVoteBonus, COUNCIL_VOTE_BONUS_MAX);
    }

    // A rebellion is prolonged after 3 x the audience frequency + 1 turns: the top of the
    // range stays there, the bottom stays at the bottom.
    rules.audienceFrequency = INT32_MAX;
    EXPECT_EQ(rebellionProlongedAfter(), INT32_MAX);
    rules.audienceFrequency = INT32_MIN;
    EXPECT_EQ(rebellionProlongedAfter(), INT32_MIN);
    rules.audienceFrequency = 12;
    EXPECT_EQ(rebellionProlongedAfter(), 37);

    // A governor's bonuses: (Competence - 10) x 4 percent of the cities' output and
    // (Competence - 10) x 2 percent of the infrastructure points, saturated at the ends.
    int32_t governed = 0;
    for (int32_t i = 1; i <= lastPlanet && governed == 0; ++i)
        if (planets[i].governor != 0) governed = i;
    ASSERT_NE(governed, 0);
    CPersonnel& governor = personnel[static_cast<size_t>(planets[governed].governor)];
    struct {
        int32_t competence, output, infrastructure;
    } const bonuses[] = {
        {15, 20, 10}, {3, -28, -14}, {INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN, INT32_MIN}};
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.competence);
        governor.competence = b.competence;
        EXPECT_EQ(planetGovernorOutputBonus(planets[governed]), b.output);
        EXPECT_EQ(planetGovernorInfrastructureBonus(planets[governed]), b.infrastructure);
    }

    // The ship tables' generators are seeded from the game's seed + 10 x the row.
    shipKindSeedPreferences(INT32_MAX);

    // Open-ended counters stay at the top of the range: the season number, a design's
    // combat losses (lifetime and last turn), the heraldic bureau's issues and titles, the
    // ruler's extraordinary efforts and the royal dynasty's visits.
    game.season = INT32_MAX;
    seasonStart();
    EXPECT_EQ(game.season, INT32_MAX);
    int32_t designs = 0;
    for (CSquadron& d : militarySquadrons)
        if (!d.isTemplate && d.owner == OWNER_EMPIRE && d.active > 0) {
            d.lossesTotal = d.lossesLastTurn = INT32_MAX;
            ++designs;
        }
    ASSERT_GT(designs, 0);
    militarySquadronApplyAllCasualtiesPlayer(30);
    game.heraldicProgress = HERALDIC_THRESHOLD;
    game.heraldicIssues = game.honoraryTitlesIssued = INT32_MAX;
    for (int32_t& stock : game.honoraryTitleStock) stock = INT32_MAX;
    heraldicBureauTurn();
    EXPECT_EQ(game.heraldicIssues, INT32_MAX);
    EXPECT_EQ(game.honoraryTitlesIssued, INT32_MAX);
    for (const int32_t stock : game.honoraryTitleStock) EXPECT_EQ(stock, INT32_MAX);
    for (const CSquadron& d : militarySquadrons)
        if (!d.isTemplate && d.owner == OWNER_EMPIRE && d.lossesTotal != 0) {
            EXPECT_EQ(d.lossesTotal, INT32_MAX);
            EXPECT_EQ(d.lossesLastTurn, INT32_MAX);
        }

    // The ruler's extraordinary efforts: the last one of a game is taken and counted; from
    // the top of the range none is left to take and the count stays there.
    int32_t ruler = 0;
    for (int32_t n = 1; n < personnelCount() && ruler == 0; ++n)
        if (houseMemberIsRuler(n)) ruler = n;
    ASSERT_NE(ruler, 0);
    struct {
        int32_t before, after, refusal;
    } const efforts[] = {{HOUSE_EFFORTS_PER_GAME - 1, HOUSE_EFFORTS_PER_GAME, COURTREFUSAL_NONE},
                         {INT32_MAX, INT32_MAX, COURTREFUSAL_NO_EFFORTS},
                         // The efforts left (3 minus those used) stay within range too.
                         {INT32_MIN, INT32_MIN + 1, COURTREFUSAL_NONE}};
    for (const auto& e : efforts) {
        SCOPED_TRACE(e.before);
        game.extraordinaryEfforts = e.before;
        EXPECT_EQ(houseMemberActionDo(ruler, MEMBERACTION_EFFORT, 0), e.refusal);
        EXPECT_EQ(game.extraordinaryEfforts, e.after);
    }

    // The royal dynasty's visits: with every roll at its lowest the fifth comes from
    // audience 45 on; past the fifth none is due, and a count at the top stays there.
    game.banquetOrganized = 0;
    game.audienceNumber = 45;
    struct {
        int32_t before, after;
        size_t visits;
    } const dynasty[] = {{4, 5, 1}, {INT32_MAX, INT32_MAX, 0}};
    for (const auto& v : dynasty) {
        SCOPED_TRACE(v.before);
        audienceQueueClear();
        game.royalDynastyVisits = v.before;
        CScriptedDice lowest(CScriptedDice::LOWEST);
        audienceGenerateNobles(lowest);
        EXPECT_EQ(game.royalDynastyVisits, v.after);
        size_t queued = 0;
        for (const CAudience& a : audienceQueue) queued += a.type == AUDIENCETYPE_FAMILY && a.subtype == 1;
        EXPECT_EQ(queued, v.visits);
    }

    // The developer's cultural power (+1.0 a press) stops at what a load accepts, from just
    // below it and from the bound itself.
    for (const int32_t owner : {OWNER_EMPIRE, OWNER_ARACHNIDS})
        for (const float power : {STATEFLOAT_CULTURAL_POWER_MAX - 0.5f, STATEFLOAT_CULTURAL_POWER_MAX}) {
            SCOPED_TRACE(testing::Message() << owner << " " << power);
            owners[owner].culturalPower = power;
            aliensDevAddCulturalPower(owner);
            EXPECT_EQ(owners[owner].culturalPower, STATEFLOAT_CULTURAL_POWER_MAX);
        }
}

}  // namespace
