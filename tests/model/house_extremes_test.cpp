// house_extremes_test.cpp: the noble houses' numbers at the ends of the range. The rules
// leave a house's Authority and Monarchism unclamped, and so its other attributes, the
// fields that feed them and its members' Authority and Monarchism: a load takes them as
// they stand, and every sum and product on them saturates instead. A played game whose
// houses are set to the ends of the int32 range, a fill of 0x41 bytes and the int bits
// of float patterns plays on through an audience day and a council day; every audience
// that reads a house is composed and each of its options' effects applied; the houses'
// texts, the member cards and the council's chances are written. The sanitizers of the
// test build abort on any signed overflow and on any float-to-int conversion out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/council.h"
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/model/house_texts.h"
#include "court/model/scenario.h"
#include "game/model/rules.h"
#include "tests/model/audience_test_support.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/autoplay/autoplay.h"

namespace {

/** Turns a base game plays at most before it reaches the eve of a council day. */
constexpr int32_t HOUSE_EXTREME_BASE_TURNS_MAX = 80;
/** Turns played after the values are set: the council day with its audience day, the
 *  audiences answered and the gathering held. */
constexpr int32_t HOUSE_EXTREME_TURNS_AFTER = 3;

/** The int32 whose bits are those of a float. */
int32_t floatBits(float f)
{
    int32_t v = 0;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

/** One value every house field of the fixture takes. */
struct CHouseExtreme {
    const char* what;
    int32_t value;
};

/** The values: the ends of int32, a fill of 0x41 bytes, the int bits of float patterns
 *  (large positive, FLT_MAX either sign, a fill of 0xfe bytes, a billion) and -1. */
const std::vector<CHouseExtreme>& houseExtremes()
{
    static const std::vector<CHouseExtreme> values = {
        {"INT32_MAX", INT32_MAX},
        {"INT32_MIN", INT32_MIN},
        {"a fill of 0x41", 0x41414141},
        {"the bits of 1e38f", floatBits(1.0e38f)},
        {"the bits of FLT_MAX", floatBits(FLT_MAX)},
        {"the bits of -FLT_MAX", floatBits(-FLT_MAX)},
        {"a fill of 0xfe", floatBits(-1.6947657e38f)},
        {"the bits of 1e9f", floatBits(1.0e9f)},
        {"-1", -1},
    };
    return values;
}

/** Every attribute and every int field of houses 1..7 := v, and the Authority and
 *  Monarchism of their members (base and effective). */
void housesSetAll(int32_t v)
{
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        for (int32_t& a : house.attributes) a = v;
        for (int32_t& c : house.billVoteChance) c = v;
        house.estateLevel = house.wealth = house.income = house.rankIncome = house.fedDividend = v;
        house.fiefsHeld = house.fiefCities = house.ministers = house.courtInfluence = house.honoraryTitles = v;
        house.spymasterReportTurn = v;
    }
    for (CPersonnel& p : personnel)
        if (p.houseMember) p.baseAuthority = p.baseMonarchism = p.authority = p.monarchism = v;
}

/** The audiences that read a house: every scenario event, the house politics, requests,
 *  visits and spymaster, the banquet, the royal family and the rebellion with its houses'
 *  choices and trials. */
std::vector<CAudience> houseRecords()
{
    std::vector<CAudience> out;
    const int32_t chancellor = audienceFindPersonByOffice(OFFICE_CHANCELLOR);
    for (int32_t id = 1; id < SCENARIO_EVENTS && id <= 64; ++id) {
        const CScenario& e = scenarioDefines.events[id];
        if (e.defined) out.push_back(audienceTestRecord(e.type, 0, id, chancellor));
    }
    for (int32_t ceremony = 1; ceremony <= 3; ++ceremony)
        out.push_back(
            audienceTestRecord(AUDIENCETYPE_SPECIAL, 0, SCENARIO_ARISTOCRACY_DUTIES, chancellor, {ceremony, 4, 6, 2}));
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const int32_t head = houses[h].head;
        const int32_t other = h == HOUSE_LAST ? HOUSE_FIRST_GREAT : h + 1;
        for (int32_t sub = 1; sub <= 7; ++sub)
            out.push_back(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, sub, 0, head, {h, other, 3}));
        for (int32_t v = 1; v <= 7; ++v)
            for (int32_t r3 : {1, 50, 100})
                out.push_back(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, v, head, {h, 5, r3, 25, 1}));
        for (int32_t v : {1, 6}) out.push_back(audienceTestRecord(AUDIENCETYPE_NOBLE, 0, v, head, {1, 2, 1, 1}));
        for (int32_t kind : {0, 3}) out.push_back(audienceTestRecord(AUDIENCETYPE_SUMMONED, 2, kind, head));
        for (int32_t v = 1; v <= 3; ++v)
            out.push_back(audienceTestRecord(AUDIENCETYPE_SPY, 0, v, chancellor, {h, other, 0, 100}));
        for (int32_t i : {1, 9})
            out.push_back(audienceTestRecord(AUDIENCETYPE_BANQUET, h == HOUSE_ROYAL ? 1 : 2, 0, head, {i, 5, 3, 4}));
        for (int32_t v : {0, 1}) {
            out.push_back(audienceTestRecord(AUDIENCETYPE_REBEL, 7, v, head, {h}));
            out.push_back(audienceTestRecord(AUDIENCETYPE_LOYALIST, 7, v, head, {h}));
        }
        out.push_back(audienceTestRecord(AUDIENCETYPE_TRIBUNAL_HOUSE, 20, 100, head, {h}));
    }
    for (int32_t v : {0, 1}) out.push_back(audienceTestRecord(AUDIENCETYPE_BANQUET, 0, v, chancellor));
    for (int32_t sub = 0; sub <= 2; ++sub)
        for (int32_t v = 0; v <= 2; ++v)
            out.push_back(audienceTestRecord(AUDIENCETYPE_FAMILY, sub, v, houses[HOUSE_ROYAL].head));
    for (int32_t v = 0; v <= 4; ++v) out.push_back(audienceTestRecord(AUDIENCETYPE_REBELLION, 0, v, chancellor));
    for (int32_t sub = 1; sub <= 5; ++sub)
        out.push_back(audienceTestRecord(AUDIENCETYPE_REBELLION, sub, 1, chancellor));
    for (int32_t v = 1; v <= 4; ++v) out.push_back(audienceTestRecord(AUDIENCETYPE_BOUNTY_HUNTER, 10, v, chancellor));
    out.push_back(audienceTestRecord(AUDIENCETYPE_TRIBUNAL, 20, 1, chancellor));
    return out;
}

/** Composes every record and applies each option's effects, as the end of turn applies
 *  the chosen option's (the effects copied into the record as a choice copies them). */
void composeAndApply(const std::vector<CAudience>& records)
{
    for (const CAudience& rec : records) {
        SCOPED_TRACE(std::to_string(rec.type) + "." + std::to_string(rec.subtype) + "." + std::to_string(rec.value));
        audienceCompose(rec);
        const CAudienceComposition composed = audienceCurrent;
        for (int32_t o = 1; o <= AUDIENCE_OPTIONS_MAX; ++o) {
            const CAudienceOption& option = composed.options[o];
            if (!option.used) continue;
            CAudience chosen = rec;
            std::memcpy(chosen.effectKinds, option.effectKinds, sizeof chosen.effectKinds);
            std::memcpy(chosen.effectParams, option.effectParams, sizeof chosen.effectParams);
            std::memcpy(chosen.effectEx, option.effectEx, sizeof chosen.effectEx);
            audienceExecuteEffects(chosen);
        }
    }
}

/** A number of a rule worked out exactly, then held within int32 as the game's amounts
 *  saturate. */
int32_t saturated(int64_t exact) { return static_cast<int32_t>(std::clamp<int64_t>(exact, INT32_MIN, INT32_MAX)); }

/** The first parameter of the first effect of that kind of an option of the audience
 *  composed last; a test failure when the option has none. */
int32_t composedEffect(int32_t option, int32_t kind)
{
    const CAudienceOption& o = audienceCurrent.options[option];
    for (int32_t k = 0; k < AUDIENCE_EFFECTS_MAX; ++k)
        if (o.effectKinds[k] == kind) return o.effectParams[k][0];
    ADD_FAILURE() << "option " << option << " has no effect of kind " << kind;
    return 0;
}

/** The houses' tooltips and agenda texts, the member cards with their actions, the
 *  council's chances, costs and tallies and the court's house terms. */
void writeHouseTexts()
{
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CRichText rt;
        houseSummaryTooltip(h, rt);
        houseAuthorityTooltip(h, rt);
        houseMonarchismTooltip(h, rt);
        houseOpinionTooltip(h, rt);
        houseRelationsTooltip(h, rt);
        houseFavorsTooltip(h, rt);
        for (int32_t g = AGENDA_FIRST; g <= AGENDA_LAST; ++g) {
            houseOpinionFactorsTooltip(g, h, rt);
            for (int32_t mode : {AGENDA_MODE_OPINION, AGENDA_MODE_RELATIONS, AGENDA_MODE_FULL})
                houseAgendaLine(g, mode, h, rt);
        }
        houseAgendaList(h, rt);
        courtHouseStabilityContribution(h);
        councilFavorCost(h);
        for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill) councilVoteChanceNow(h, bill);
    }
    for (int32_t bill = COUNCIL_BILL_FIRST; bill <= COUNCIL_BILL_LAST; ++bill) councilBillWinningNow(bill);
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || !p.houseMember) continue;
        std::vector<CCourtAction> actions;
        houseMemberActions(i, actions);
        std::string title, text;
        houseMemberCardText(i, title, text);
    }
}

class HouseExtremesTest : public TurnTest {
protected:
    /** A played game on the eve of an audience day that is a council day, saved. */
    void playBase()
    {
        CAutoplaySetup s;
        s.seed = 5;
        s.empireAge = EMPIREAGE_OLD;
        ASSERT_TRUE(autoplay.newGame(s));
        for (int32_t t = 0; t < HOUSE_EXTREME_BASE_TURNS_MAX; ++t) {
            if (game.turn + 1 >= game.nextAudienceTurn && audienceIsCouncilDay(game.audienceNumber)) break;
            autoplay.playTurn();
        }
        ASSERT_TRUE(game.turn + 1 >= game.nextAudienceTurn && audienceIsCouncilDay(game.audienceNumber));
        base = autoplay.save();
        policy = autoplay.policyState();
    }
    /** The base game loaded again, the policy where it was. */
    void reload()
    {
        ASSERT_TRUE(autoplay.load(base));
        autoplay.setPolicyState(policy);
    }
    CAutoplay autoplay{23};
    std::vector<uint8_t> base;
    uint32_t policy = 0;
};

}  // namespace

TEST_F(HouseExtremesTest, EveryHouseFieldAtTheEndsPlaysTheCouncilAndAudienceDaysWithoutOverflow)
{
    playBase();
    for (const CHouseExtreme& x : houseExtremes()) {
        for (const bool rebellion : {false, true}) {
            SCOPED_TRACE(std::string(x.what) + (rebellion ? ", a rebellion breaking out" : ""));
            reload();
            housesSetAll(x.value);
            writeHouseTexts();
            composeAndApply(houseRecords());
            housesSetAll(x.value);
            if (rebellion) {
                // The audience day then draws which houses join the rebels and brings their choices.
                game.rebellionActive = 1;
                game.rebellionAudienceFlag = 0;
            }
            const int32_t turn = game.turn;
            autoplay.playTurn();
            // The audience day came with the council's agenda.
            EXPECT_EQ(game.audienceDayFlag, 1);
            EXPECT_EQ(game.councilAgendaOpen, 1);
            EXPECT_GT(audienceQueueCount(), 1);
            autoplay.play(HOUSE_EXTREME_TURNS_AFTER - 1);
            EXPECT_EQ(game.turn, turn + HOUSE_EXTREME_TURNS_AFTER);
            writeHouseTexts();
            housesSetAll(x.value);
            houseUpdateAll();
            writeHouseTexts();
            composeAndApply(houseRecords());
        }
    }
}

TEST_F(HouseExtremesTest, TheHouseAudiencesComposeWithTheirStoredArgumentsAtTheEnds)
{
    // A queued audience's arguments are saved as they stand; the costs and amounts
    // worked out from them saturate: every house audience composes and applies, and the
    // favor's and the claim dispute's costs are the rule's amounts held within int32.
    playBase();
    for (const CHouseExtreme& x : houseExtremes()) {
        SCOPED_TRACE(x.what);
        reload();
        std::vector<CAudience> records = houseRecords();
        const size_t count = records.size();
        for (size_t r = 0; r < count; ++r) {
            CAudience all = records[r];
            for (int32_t& a : all.args) a = x.value;
            records.push_back(all);
            for (int32_t k = 1; k < AUDIENCE_ARGS; ++k) records[r].args[k] = x.value;
        }
        composeAndApply(records);
        // A house head's favor (value 1): q = (r3 + 50) x 300 / 100, the options cost -q and
        // -8q administrative points; the court's judgement of a claim dispute (value 4, flag
        // 5 clear) costs (-50 - r3) x 300 / 100. With r3 at the ends each is the rule's
        // amount held within int32, then rounded to significant steps as every audience's
        // administrative points are.
        const int32_t a = HOUSE_FIRST_GREAT, b = HOUSE_FIRST_GREAT + 1;
        const int32_t head = houses[a].head;
        const int64_t q = (int64_t{x.value} + 50) * 300 / 100;
        audienceCompose(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, 1, head, {a, b, x.value, x.value, x.value}));
        EXPECT_EQ(composedEffect(1, AE_ADMINPOINTS), roundToSignificant(saturated(-q)));
        EXPECT_EQ(composedEffect(2, AE_ADMINPOINTS), roundToSignificant(saturated(-8 * q)));
        audienceCompose(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, 4, head, {a, b, x.value, x.value, 0}));
        EXPECT_EQ(composedEffect(4, AE_ADMINPOINTS),
                  roundToSignificant(saturated((-50 - int64_t{x.value}) * 300 / 100)));
    }
}
