// audience_generate.cpp: the audience day's events (see audience_generate.h): the forced
// developer audience, the coronation, the scenario events, archaeology, the explorer, the
// rift scientists, assassins and saboteurs, the rebellion, the ministries, the aliens, the
// court, the inspectorate, the tips and the nobles, in this order.
#include "court/model/audience_generate.h"

#include <algorithm>
#include <vector>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/scenario.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

// Rolls one day of audiences against the global game state and queues whatever comes up through
// audienceAdd, audienceAddEx and audienceAddToQueue. audienceGenerateEvents runs the steps in a
// fixed order, handing one dice source down through them, so moving, adding or skipping a roll
// shifts the results of the steps after it. The steps also depend on each other through shared
// state: the rebellion step marks traitors whom the noble steps then leave out, and the court and
// inspectorate steps look at how full the queue has become. Counters kept in game, such as
// nobleVisits or housePoliticsAudiences, carry progress from one day to the next.
CAudienceDevSwitches audienceDev;

/** The developer's audience switches back to their program-start state. */
void audienceDevSwitchesReset() { audienceDev = CAudienceDevSwitches{}; }

namespace {

/** Tries of a draw that must differ from earlier ones before it gives up (0). */
constexpr int32_t DRAW_TRIES = 100;
/** The court and management audiences come only while the queue holds fewer entries. */
constexpr int32_t AUDIENCE_QUEUE_BUSY = 10;

// A test of the form r100(dice) <= p succeeds with p percent: p of 0 or less cannot pass, and p of
// 100 or more cannot fail.
int32_t r100(CDiceSource& dice) { return dice.range(1, 100); }
int32_t bit(CDiceSource& dice) { return dice.range(0, 1); }

/** Whether a rebellion is under way or has just ended (tribunal pending). */
bool rebellionOrTribunal() { return game.rebellionActive != 0 || game.tribunalPending != 0; }

// Indexes both arrays without a check, so the caller must pass a valid house;
// houseGetAgendaAudience validates its argument first for this reason.
bool houseHolds(int32_t house, int32_t agenda) { return houses[house].attributes[agenda] != 0; }

/** The head of a house (0 when the record names nobody). */
int32_t houseHead(int32_t house)
{
    const int32_t head = houses[house].head;
    return personnelIdValid(head) ? head : 0;
}

/** A draw in lo..hi other than the values given, DRAW_TRIES times at most, else 0. */
int32_t drawOther(CDiceSource& dice, int32_t lo, int32_t hi, std::initializer_list<int32_t> avoid)
{
    // Each rejected value costs another roll, so the number of rolls used varies. With lo 1, hi 4
    // and 3 to avoid, the rolls 3, 3, 2 return 2. Callers pass 0 in the avoid list to mean nothing
    // to avoid, as 0 lies outside their ranges.
    for (int32_t t = 0; t < DRAW_TRIES; ++t) {
        const int32_t v = dice.range(lo, hi);
        if (std::find(avoid.begin(), avoid.end(), v) == avoid.end()) return v;
    }
    return 0;
}

/** Shuffles the candidates with the dice and returns the first n (0 for missing ones). */
std::vector<int32_t> drawDistinct(std::vector<int32_t> candidates, size_t n, CDiceSource& dice)
{
    // Fisher-Yates shuffle running forwards. The upper bound i is included so that an element may
    // stay where it is; without that the orders would not be equally likely. Four candidates take
    // three rolls.
    for (size_t i = 1; i < candidates.size(); ++i) {
        const size_t j = static_cast<size_t>(dice.range(0, static_cast<int32_t>(i)));
        std::swap(candidates[i], candidates[j]);
    }
    // Cuts a long list and pads a short one with 0, so callers may read all n entries even when
    // there were no candidates.
    candidates.resize(n, 0);
    return candidates;
}

/** Explored normal systems of the galaxy. */
int32_t exploredNormalPlanets()
{
    int32_t n = 0;
    // Bounded by the array size as well as by lastPlanet, so a too large lastPlanet cannot read
    // past the array.
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].explored) ++n;
    return n;
}

/** The archaeology audience (step 4). */
void generateArchaeology(CDiceSource& dice)
{
    // In 64 bits: the counters of a loaded game may lie anywhere.
    const int64_t n = int64_t{game.researchSource700} + game.researchSource704;
    // Audiences since the last find. The chance to go on is 20 percent at k = 0 and reaches 100
    // percent at k = 4. With n below 1 the function leaves before taking any roll.
    const int64_t k = int64_t{game.audienceNumber} - game.lastArchaeologyAudience;
    if (n < 1 || r100(dice) > (k + 1) * 20) return;
    const double bonus = (int64_t{game.GBONUS[GBONUS_ARCHAEOLOGY]} + 100) / 100.0;
    // Second hurdle, in percent. For n = 3 and no bonus this gives 3 + 30 + 10 = 43; a bonus of 25
    // multiplies it by 1.25 to 53 after truncation.
    int32_t t = truncateToInt32((n + 30 + std::min<int64_t>(4 * n, 10)) * bonus);
    // The two waiting bonuses add up: the 43 of the example becomes 68 from k = 6 and 93 from k =
    // 8.
    if (k >= 6) t = addSat(t, 25);
    if (k >= 8) t = addSat(t, 25);
    if (r100(dice) > t) return;
    // Set only once both rolls have passed, so a failed day lets k grow and raises the chance next
    // time.
    game.lastArchaeologyAudience = game.audienceNumber;
    const int64_t five = 5 * n;
    // For n = 3 without bonus: 15 + 6 + 10 = 31. The first term stops growing at 20 and the last
    // at 10, while 2 * n has no cap.
    const double v = ((five > 10 ? std::min<int64_t>(five, 20) : five) + 2 * n + std::min<int64_t>(five, 10)) * bonus;
    const double raw = (dice.range(100, 300) + v) / 100.0;
    // Limited to 1..3 while still a double, so the cast cannot overflow. With v = 31, a roll of
    // 170 gives 2.01 and value 2, and a roll of 269 or more gives 3.
    const int32_t value = static_cast<int32_t>(std::min(3.0, std::max(1.0, raw)));
    const int32_t d1 = dice.range(1, 4);
    const int32_t d2 = drawOther(dice, 1, 4, {d1});
    const int32_t a1 = dice.range(1, 10);
    audienceAddEx(AUDIENCETYPE_ARCHAEOLOGY, 0, value, audienceFindPersonByOffice(OFFICE_ARCHEOLOGIST), a1, d1, d2);
}

/** The explorer (step 5). */
void generateExplorer(CDiceSource& dice)
{
    const int32_t T = game.turn, P = PLANET_NUM, E = exploredNormalPlanets();
    // The chance in percent rises with the turn and with unexplored space. With P = 90 and E = 20,
    // turn 250 gives 3 + 3 + 2 = 8, while turn 50 gives 1 + 3 + 2 - 5 = 1.
    int32_t s = T / 100 + 1;
    if (E < P / 2) s += 3;
    if (E < P / 3) s += 2;
    if (T < 100) s -= 5;
    // Nobody comes once fewer than about 20 systems are left to explore. In that case the roll is
    // not taken either.
    if (E < P - 20 && r100(dice) <= s) {
        const int32_t a1 = dice.range(1, 10);
        audienceAddEx(AUDIENCETYPE_EXPLORER, 0, 1, audienceFindPersonByOffice(OFFICE_EXPLORER), a1);
    }
}

/** Assassination or sabotage (step 7). */
void generateAssassins(CDiceSource& dice)
{
    // Sabotage is tried only when the assassin's roll misses, so its overall chance is 9 percent
    // and the two never fall on the same day. A further roll within the matching GBONUS percentage
    // sets value 0, otherwise value 1.
    if (r100(dice) <= 10) {
        const int32_t v = r100(dice) <= game.GBONUS[GBONUS_FOOD_TESTERS] ? 0 : 1;
        audienceAdd(AUDIENCETYPE_ASSASSIN, 1, v, audienceFindPersonByOffice(OFFICE_PALACE_GUARD));
    } else if (r100(dice) <= 10) {
        const int32_t v = r100(dice) <= game.GBONUS[GBONUS_PALACE_GUARDS] ? 0 : 1;
        audienceAdd(AUDIENCETYPE_SABOTAGE, 2, v, audienceFindPersonByOffice(OFFICE_PALACE_GUARD));
    }
}

/** The ministries' events (step 9). */
void generateMinistries(CDiceSource& dice)
{
    // Ministries fall silent while a rebellion is fought but report again once the tribunal is
    // pending.
    if (game.rebellionActive && !game.tribunalPending) return;
    // Both departments are drawn before the number of events is known, so the second draw uses up
    // rolls even on a day with one event.
    const int32_t d1 = dice.range(DEPARTMENT_FIRST, DEPARTMENT_JUSTICE);
    const int32_t d2 = drawOther(dice, DEPARTMENT_FIRST, DEPARTMENT_JUSTICE, {d1});
    const int32_t events = r100(dice) <= 10 ? 2 : 1;
    const int32_t ministries[2] = {d1, d2};
    for (int32_t k = 0; k < events; ++k) {
        const int32_t d = ministries[k];
        // Catches the 0 that drawOther returns when it runs out of tries, before it is used as an
        // index into departments.
        if (d < DEPARTMENT_FIRST || d > DEPARTMENT_JUSTICE) {
            logError("[audience] invalid event departments\n");
            continue;
        }
        const bool good = r100(dice) <= game.departments[d].eventChance;
        int32_t subject = departmentGetMinister(d);
        // A ministry without a minister is represented by the chancellor.
        if (subject == 0) subject = audienceFindPersonByOffice(OFFICE_CHANCELLOR);
        const int32_t subtype = good ? dice.range(101, 102) : dice.range(201, 202);
        int32_t bits[5];
        for (int32_t& b : bits) b = bit(dice);
        // Department 1 maps to AUDIENCETYPE_MINISTRY_FIRST and the others follow on, so the
        // audience types must stay in the order of the departments. Value -1 marks a good event
        // and -2 a bad one.
        audienceAddEx(AUDIENCETYPE_MINISTRY_FIRST - 1 + d, subtype, good ? -1 : -2, subject, bits[0], bits[1], bits[2],
                      bits[3], bits[4]);
    }
}

/** The court's audience (step 11). */
void generateCourtStep(CDiceSource& dice)
{
    // The roll comes before the queue check, so it is spent even when the queue is too full.
    // Entries queued by earlier steps count towards the limit.
    if (r100(dice) > 10 || audienceQueueCount() >= AUDIENCE_QUEUE_BUSY) return;
    // Excluding the previous kind keeps the same court event from coming twice in a row.
    const int32_t kind = drawOther(dice, 1, AUDIENCE_COURT_EVENT_KINDS, {game.lastCourtEventKind});
    if (kind == 0) return;
    game.lastCourtEventKind = kind;
    const int32_t value = kind == 2 ? dice.range(1, 5) : 0;
    // Kinds start at 1 and subtypes at 100, so kind 1 becomes subtype 100 and kind 2 subtype 101.
    audienceAdd(AUDIENCETYPE_COURT, 99 + kind, value, audienceFindPersonByOffice(OFFICE_CHANCELLOR));
}

/** The inspectorate's audience (step 12). */
void generateManagementStep(CDiceSource& dice)
{
    if (r100(dice) > 10 || audienceQueueCount() >= AUDIENCE_QUEUE_BUSY) return;
    const int32_t subtype = dice.range(101, 106);
    audienceAdd(AUDIENCETYPE_MANAGEMENT, subtype, 0, audienceFindPersonByOffice(OFFICE_IOPG));
}

/** A house head asks a favor (nobles step 3), with houses and value other than given. */
void queueFavor(CDiceSource& dice, int32_t notHouse, int32_t notValue, int32_t* h1Out, int32_t* vOut)
{
    const int32_t h1 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {notHouse});
    const int32_t h2 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {h1});
    const int32_t v = drawOther(dice, 1, 6, {notValue});
    // The rolls go into variables first because C++ leaves the evaluation order of function
    // arguments open; rolling inside the call could give different results on different compilers.
    // They are taken even when h1 is 0 and nothing is queued.
    const int32_t a3 = r100(dice), a4 = r100(dice);
    const int32_t b1 = bit(dice), b2 = bit(dice), b3 = bit(dice);
    if (h1 != 0) audienceAddEx(AUDIENCETYPE_HOUSE_FAVOR, 0, v, houseHead(h1), h1, h2, a3, a4, b1, b2, b3);
    *h1Out = h1;
    *vOut = v;
}

/** Living members (role 1) who are no traitors and had no noble audience yet, of the Royal
 *  House (royal) or of the great houses. */
std::vector<int32_t> nobleCandidates(bool royal)
{
    std::vector<int32_t> out;
    // Starts at 1 because person 0 stands for nobody throughout these functions.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        // The counter is raised when a person is chosen, so the same noble is not picked again
        // while it stays nonzero.
        if (!p.alive || !p.houseMember || p.memberRole != MEMBERROLE_MEMBER || p.traitor || p.nobleAudienceCounter)
            continue;
        // The first test keeps either the royal or the non-royal side; the second drops people
        // whose house number lies below the Royal House.
        if ((p.house == HOUSE_ROYAL) != royal || p.house < HOUSE_ROYAL) continue;
        out.push_back(i);
    }
    return out;
}

/** One person drawn uniformly from the candidates; 0 and the log line with the visits so
 *  far and the roll that called for the visit when nobody qualifies. */
int32_t drawNoble(const std::vector<int32_t>& candidates, int32_t count, int32_t roll, CDiceSource& dice)
{
    // Must come before the draw, which would otherwise ask for the range 0..-1.
    if (candidates.empty()) {
        logError("audience noble not found! (%d,%d)\n", count, roll);
        return 0;
    }
    const int32_t k = dice.range(0, static_cast<int32_t>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(k)];
}

/** The noble visit (nobles step 4). */
void generateNobleVisit(CDiceSource& dice, bool banquet, bool rebellion)
{
    const int32_t c = game.nobleVisits;
    // The first visit is certain by this figure, then the chance falls by 5 for each visit made:
    // 75 after one, 60 after four, 0 after sixteen. The saturating sum keeps odd counter values
    // from overflowing.
    const int32_t chance = c == 0 ? 100 : addSat(80, -5 * int64_t{c});
    const int32_t r = r100(dice);
    // Tested after the roll, so a day with a banquet or rebellion still uses up one roll.
    if (banquet || rebellion || c >= AUDIENCE_NOBLE_VISITS_MAX || r > chance) return;
    // Raised before the draw, so a day on which nobody qualifies still counts as a visit and
    // lowers the next chance.
    ++game.nobleVisits;
    const int32_t person = drawNoble(nobleCandidates(false), game.nobleVisits, r, dice);
    if (person == 0) return;
    ++personnel[static_cast<size_t>(person)].nobleAudienceCounter;
    const int32_t value = dice.range(1, 9);
    const int32_t a1 = dice.range(1, 9), a2 = dice.range(2, 5);
    int32_t a[4];
    for (int32_t& v : a) v = dice.range(1, 3);
    audienceAddEx(AUDIENCETYPE_NOBLE, 0, value, person, a1, a2, a[0], a[1], a[2], a[3]);
}

/** The spymaster's report (nobles step 5). */
void generateSpymaster(CDiceSource& dice)
{
    if (r100(dice) > 70) return;
    const int64_t frequency = rules.audienceFrequency;
    const auto score = [&](int32_t h) {  // in 64 bits: a loaded game's values may lie anywhere
        const int32_t level = houses[h].attributes[HOUSEATTR_RELATIONS];
        // The base of 10000 keeps ordinary scores above 0, which the search needs to find a house.
        // Level 5 with a roll of 40 gives 9990. One level is worth 10 points against a roll spread
        // of 99, while a report within the frequency costs 300, so that house loses to an equally
        // related one without a recent report.
        int64_t s = r100(dice) + 10000 - 10LL * level;
        if (level >= 7) s -= 500;
        const int64_t since = int64_t{game.turn} - houses[h].spymasterReportTurn;
        if (since < frequency) s -= 300;
        else if (since < 3 * frequency) s -= 50;
        return s;
    };
    int32_t d = 0, e = 0;
    int64_t best = 0;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const int64_t s = score(h);
        if (s > best) {
            best = s;
            d = h;
        }
    }
    // The second search rolls fresh scores, so e need not be the runner-up of the first. score
    // runs for d as well, before d is excluded, which keeps the number of rolls the same whichever
    // house won.
    best = 0;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const int64_t s = score(h);
        if (h != d && s > best) {
            best = s;
            e = h;
        }
    }
    if (d == 0) return;
    const int32_t r = r100(dice);
    // Kind 1 has 50 percent, kind 2 has 20 (rolls 51 to 70) and kind 3 has 30.
    const int32_t kind = r <= 50 ? 1 : (r > 70 ? 3 : 2);
    const int32_t a4 = dice.range(50, 200);
    audienceAddEx(AUDIENCETYPE_SPY, 0, kind, audienceFindPersonByOffice(OFFICE_SPECIAL_SPYMASTER), d, e, 0, a4);
}

/** Whether the royal dynasty visits today (nobles step 6): any stage from m onwards. */
bool royalDynastyVisitDue(CDiceSource& dice)
{
    struct Stage {
        int32_t rolled, chance, certain;  // rolled from audience number, chance, certain from (0 never)
    };
    // With one visit made, audience 9 gives the second stage a 20 percent roll and audience 15
    // makes it certain. With three visits made, audience 50 rolls 10 percent for the fourth stage
    // and again for the fifth, 19 percent together.
    static const Stage STAGES[5] = {{2, 25, 4}, {8, 20, 15}, {18, 15, 30}, {35, 10, 0}, {45, 10, 0}};
    const int32_t n = game.audienceNumber;
    // The lower bound of 0 protects the array index from a negative counter. After five visits the
    // loop has nothing to run through and the answer is false.
    for (int32_t m = std::max(0, game.royalDynastyVisits); m < 5; ++m) {
        const Stage& s = STAGES[m];
        if (n >= s.rolled && r100(dice) <= s.chance) return true;
        if (s.certain > 0 && n >= s.certain) return true;
    }
    return false;
}

/** The first living Royal House member of role 2, or 0. */
int32_t royalSpouse()
{
    // The lowest personnel number wins if several qualify. The caller passes a result of 0 on as
    // the subject of the audience.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (p.alive && p.houseMember && p.house == HOUSE_ROYAL && p.memberRole == MEMBERROLE_SPOUSE) return i;
    }
    return 0;
}

}  // namespace

// [SECTION] Helpers other parts use

void audienceGenerateCourt(CDiceSource& dice) { generateCourtStep(dice); }
void audienceGenerateManagement(CDiceSource& dice) { generateManagementStep(dice); }

/** Up to three distinct random houses 2..7 that may gain the agenda. */
void audiencePickHouses(int32_t agenda, int32_t* house1, int32_t* house2, int32_t* house3, CDiceSource& dice)
{
    std::vector<int32_t> candidates;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        if (houseHolds(h, agenda)) continue;
        // Being an ally excludes wanting the throne, rivalry and feud. This test keeps hostile
        // houses from becoming allies, and the next one keeps allies from turning hostile.
        if (agenda == AGENDA_ALLY &&
            (houseHolds(h, AGENDA_DESIRES_THRONE) || houseHolds(h, AGENDA_RIVAL) || houseHolds(h, AGENDA_FEUD)))
            continue;
        // The range test relies on the three hostile agendas having consecutive numbers, 29 to 31;
        // a new agenda placed between them would be covered as well.
        if (agenda >= AGENDA_DESIRES_THRONE && agenda <= AGENDA_FEUD && houseHolds(h, AGENDA_ALLY)) continue;
        candidates.push_back(h);
    }
    // With fewer than three candidates the remaining outputs are 0, so callers must check each
    // house before using it.
    const std::vector<int32_t> picked = drawDistinct(candidates, 3, dice);
    *house1 = picked[0];
    *house2 = picked[1];
    *house3 = picked[2];
}

/** 31, 29 or 30 when the house holds that agenda, else 0. */
int32_t houseGetAgendaAudience(int32_t house)
{
    if (!houseIdValid(house)) return 0;
    // The order of the list is the priority: a house with both a feud and a rivalry reports the
    // feud.
    for (int32_t agenda : {AGENDA_FEUD, AGENDA_DESIRES_THRONE, AGENDA_RIVAL})
        if (houseHolds(house, agenda)) return agenda;
    return 0;
}

/** The highest-numbered house that joined the rebels and is the usurper. */
int32_t rebellionGetLeadingHouse()
{
    int32_t leader = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        if (houses[h].attributes[HOUSEATTR_JOINED_REBELS] && houses[h].attributes[HOUSEATTR_USURPER]) leader = h;
    return leader;
}

// [SECTION] The day

void audienceGenerateEvents()
{
    CGameDice dice;
    audienceGenerateEvents(dice);
}

/** Rolls and queues one audience day in the fixed order. */
void audienceGenerateEvents(CDiceSource& dice)
{
    // The forced audience is added in front of the normal day and does not replace it.
    if (audienceDev.forcedType > 0) {
        int32_t bits[5];
        for (int32_t& b : bits) b = bit(dice);
        audienceAddEx(audienceDev.forcedType, audienceDev.forcedSubtype, 0,
                      audienceFindPersonByOffice(OFFICE_CHANCELLOR), bits[0], bits[1], bits[2], bits[3], bits[4]);
    }
    // Nothing here changes these counters, so the coronation is offered on each generated day
    // while it is possible and its turn is still 0.
    if (game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE] &&
        game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] == 0)
        audienceAdd(AUDIENCETYPE_CORONATION, 1, 0, audienceFindPersonByOffice(OFFICE_CHANCELLOR));
    audienceGenerateScenario(dice);
    generateArchaeology(dice);
    generateExplorer(dice);
    if (game.EMPIREPERK[EMPIREPERK_RIFT_SCIENTISTS] && !aliensRiftsOpen() && !aliensRiftsSealed())
        audienceAdd(AUDIENCETYPE_ACTION, 1, 0, audienceFindPersonByOffice(OFFICE_SCIENTIST));
    generateAssassins(dice);
    // Has to stay ahead of the nobles: on the first day of a rebellion it marks the traitors, and
    // nobleCandidates leaves those out.
    audienceGenerateRebellion(dice);
    generateMinistries(dice);
    audienceGenerateAliens(dice);
    audienceGenerateCourt(dice);
    audienceGenerateManagement(dice);
    // With the switch off the roll is skipped, so turning it on also shifts the dice for the
    // nobles' step.
    if (audienceDev.tipOfTheDay && r100(dice) <= 20)
        audienceAdd(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, audienceFindPersonByOffice(OFFICE_SHIP_DESIGNER));
    audienceGenerateNobles(dice);
}

/** Centralization events, the aristocracy's duties, reform events, scheduled events. */
void audienceGenerateScenario(CDiceSource& dice)
{
    const int32_t centralization = gameCentralization();
    // At most one centralization event is triggered per day. A tier whose trigger returns false
    // lets the next one be tried, provided its own threshold is reached.
    bool queued = centralization >= SCENARIO_CENTRALIZATION_1_AT && scenarioTriggerEvent(SCENARIO_CENTRALIZATION_1);
    if (!queued)
        queued = centralization >= SCENARIO_CENTRALIZATION_2_AT && scenarioTriggerEvent(SCENARIO_CENTRALIZATION_2);
    if (!queued && centralization >= SCENARIO_CENTRALIZATION_3_AT) scenarioTriggerEvent(SCENARIO_CENTRALIZATION_3);

    if (game.EMPIREPERK[EMPIREPERK_MODERN_ARISTOCRACY]) {
        const int32_t h1 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {});
        const int32_t h2 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {h1});
        // Avoiding both earlier draws makes the three houses differ from one another. h1 avoids
        // nothing.
        const int32_t h3 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {h1, h2});
        const int32_t ceremony = dice.range(1, 3);
        audienceAddEx(AUDIENCETYPE_SPECIAL, 0, SCENARIO_ARISTOCRACY_DUTIES,
                      audienceFindPersonByOffice(OFFICE_CHANCELLOR), ceremony, h1, h2, h3);
    }

    struct ReformEvent {
        int32_t reform, chance, event;
    };
    static const ReformEvent REFORM_EVENTS[] = {
        {REFORM_SPACE_FORCES, 50, 1}, {REFORM_SPACE_FORCES, 50, 2}, {REFORM_FISCAL, 80, 3}, {REFORM_FISCAL, 40, 4}};
    // Rolls are taken only for reforms in force, and the first event triggered ends the loop.
    // Under the fiscal reform, event 4 gets its 40 percent roll only if event 3 was not triggered.
    for (const ReformEvent& e : REFORM_EVENTS)
        if (isReform(e.reform) && r100(dice) <= e.chance && scenarioTriggerEvent(e.event)) break;

    scenarioQueueScheduled();
}

/** The rebellion's audiences: the tribunal after one, the fight during one. */
void audienceGenerateRebellion(CDiceSource& dice)
{
    // The tribunal takes precedence over the fight: this branch returns, so no combat audiences
    // are queued even if rebellionActive is still set.
    if (game.tribunalPending) {
        audienceAdd(AUDIENCETYPE_REBELLION, 0, 2, audienceFindPersonByOffice(OFFICE_CHANCELLOR));
        audienceAdd(AUDIENCETYPE_TRIBUNAL, 20, 1, audienceFindPersonByOffice(OFFICE_JUDGE));
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            if (houses[h].attributes[HOUSEATTR_JOINED_REBELS])
                audienceAddEx(AUDIENCETYPE_TRIBUNAL_HOUSE, 20, 100, houseHead(h), h);
        for (int32_t i = 1; i < personnelCount(); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            // Only traitors who are not house members come as prisoners; the rebel houses
            // themselves are called in the loop above.
            if (p.alive && p.traitor && !p.houseMember) audienceAdd(AUDIENCETYPE_PRISONER, 20, 200, i);
        }
        return;
    }
    if (!game.rebellionActive) return;
    // Stops at 255 so that a long rebellion cannot wrap the counter round and run the setup for
    // count 1 again, which would choose the rebel houses anew.
    if (game.rebellionAudienceFlag < 255) ++game.rebellionAudienceFlag;
    const int32_t count = game.rebellionAudienceFlag;
    if (count == 1) {
        audienceAdd(AUDIENCETYPE_REBELLION, 0, 1, audienceFindPersonByOffice(OFFICE_CHANCELLOR));
        // Called between two audiences on purpose of order: the houses' declarations are queued
        // after the chancellor's announcement and before the space marshal.
        audienceGenerateRebellionHouses(dice);
        audienceAdd(AUDIENCETYPE_REBELLION, 0, 3, audienceFindPersonByOffice(OFFICE_SPACE_MARSHAL));
    }
    audienceAdd(AUDIENCETYPE_REBELLION, 0, 0, audienceFindPersonByOffice(OFFICE_SPECOPS_B));
    audienceAdd(AUDIENCETYPE_REBELLION, 1, 0, audienceFindPersonByOffice(OFFICE_SPECOPS_A));
    audienceAdd(AUDIENCETYPE_REBELLION, 2, 0, audienceFindPersonByOffice(OFFICE_SPECIAL_POLITICAL_OFFICER));
    audienceAdd(AUDIENCETYPE_REBELLION, 3, 0, audienceFindPersonByOffice(OFFICE_INTELLIGENCE_OFFICER));
    if (count == 1) audienceAdd(AUDIENCETYPE_REBELLION, 5, 1, audienceFindPersonByOffice(OFFICE_CHANCELLOR));
    if (r100(dice) <= (count == 1 ? 90 : 50)) {
        const int32_t c = dice.range(1, 3);
        // The draw serves twice, as the value of the audience and as the offset that selects one
        // of three consecutive bounty hunter offices.
        audienceAdd(AUDIENCETYPE_BOUNTY_HUNTER, 10, c, audienceFindPersonByOffice(OFFICE_BOUNTY_HUNTER_FIRST - 1 + c));
    }
}

/** Which houses join the rebels at the start of a rebellion, the usurper, the traitors. */
void audienceGenerateRebellionHouses(CDiceSource& dice)
{
    // Pointers into the houses' own attribute arrays, so writes through attr change the game state
    // directly. Slots outside the Royal House to HOUSE_LAST stay null and must not be used.
    int32_t* attr[HOUSE_SLOTS] = {};
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) attr[h] = houses[h].attributes;
    bool anyJoined = false;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const int32_t level = attr[h][HOUSEATTR_RELATIONS];
        // A rival at level 3 scores 80 - 30 + 10 = 60, and the random part then spreads this to
        // 35..85 percent.
        int64_t score = 80 - 10LL * level;  // 64 bits: a loaded game's level may lie anywhere
        if (level == RELATIONS_UNION) score -= 50;
        if (attr[h][AGENDA_DESIRES_THRONE]) score += 20;
        if (attr[h][AGENDA_RIVAL]) score += 10;
        if (attr[h][AGENDA_ALLY]) {
            score -= 20;
            // Takes an ally above level 2 out of reach of any roll. An ally at level 1 still
            // starts from 80 - 10 - 20 = 50 and may join.
            if (level > 2) score -= 99999;
        }
        score += dice.range(-25, 25);
        attr[h][HOUSEATTR_REBEL_CHANCE] = clampToInt32(score);
        attr[h][HOUSEATTR_JOINED_REBELS] = r100(dice) <= score ? 1 : 0;
        attr[h][HOUSEATTR_AFTER_REBELLION] = 0;
        anyJoined = anyJoined || attr[h][HOUSEATTR_JOINED_REBELS];
    }
    // A rebellion needs at least one rebel, so if all rolls failed the house with the highest
    // chance that is no ally joins. The strict comparison gives ties to the lower house number,
    // and if all houses are allies nobody is added.
    if (!anyJoined) {
        int32_t best = -99999, pick = 0;
        for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
            if (!attr[h][AGENDA_ALLY] && attr[h][HOUSEATTR_REBEL_CHANCE] > best) {
                best = attr[h][HOUSEATTR_REBEL_CHANCE];
                pick = h;
            }
        if (pick) attr[pick][HOUSEATTR_JOINED_REBELS] = 1;
    }
    // The usurper is the rebel with the highest stored chance, allies excepted. If only allies
    // joined, no house is marked.
    int32_t best = -99999, usurper = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        if (attr[h][HOUSEATTR_JOINED_REBELS] && !attr[h][AGENDA_ALLY] && attr[h][HOUSEATTR_REBEL_CHANCE] > best) {
            best = attr[h][HOUSEATTR_REBEL_CHANCE];
            usurper = h;
        }
    if (usurper) attr[usurper][HOUSEATTR_USURPER] = 1;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        // The chance is a working value for the two searches above, so it may be cleared only
        // after the usurper has been chosen.
        attr[h][HOUSEATTR_REBEL_CHANCE] = 0;
        const bool joined = attr[h][HOUSEATTR_JOINED_REBELS] != 0;
        audienceAddEx(joined ? AUDIENCETYPE_REBEL : AUDIENCETYPE_LOYALIST, 7, joined ? 1 : 0, houseHead(h), h);
    }
    houseUpdateAll();
    for (int32_t i = 1; i < personnelCount(); ++i) {
        CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive || p.special || p.houseServant) continue;
        if (p.office >= OFFICE_STAFF_FIRST && p.office <= OFFICE_STAFF_LAST) continue;
        if (p.house < HOUSE_ROYAL || p.house > HOUSE_LAST) continue;
        const bool joined = houses[p.house].attributes[HOUSEATTR_JOINED_REBELS] != 0;
        // House members follow their house without a roll, while the other people of the house
        // roll for themselves below.
        if (p.houseMember) {
            if (joined) p.traitor = 1;
            continue;
        }
        // Loyalty 10 gives 30 percent in a loyal house and 80 in a rebel one. From loyalty 25
        // upwards, people of a loyal house cannot turn; in a rebel house the limit is 50.
        int64_t chance = 2 * (25 - int64_t{p.loyalty}) + (joined ? 50 : 0);  // in 64 bits, whatever the Loyalty
        if (p.house == HOUSE_ROYAL) chance -= 10;
        if (r100(dice) <= chance) p.traitor = 1;
    }
}

/** The aliens' audiences: invited ambassadors, envoys, treaties, diplomatic levels. */
void audienceGenerateAliens(CDiceSource& dice)
{
    // ownerCount is capped at the array size, so a larger count cannot run past owners.
    const int32_t last = std::min(ownerCount, OWNER_SLOTS);
    if (last < 2) return;
    for (int32_t o = OWNER_EMPIRE; o < last; ++o) {
        COwner& ow = owners[o];
        if (!ow.exists) continue;
        if (ow.aiActive != 1) {
            ow.ambassadorInvited = 0;
            continue;
        }
        // The invitation is used up here, giving one ambassador per invitation.
        if (ow.ambassadorInvited) {
            ow.ambassadorInvited = 0;
            audienceAddToQueue(AUDIENCETYPE_AMBASSADOR, dice.range(251, 253), 0,
                               audienceFindPersonByOffice(OFFICE_CHANCELLOR), o, 1);
        }
        float& treaty = owners[o].diplomacyProgress[DIPLOPROGRESS_TREATY];
        // audienceAmbassadorCheck also queues the envoy, so it must stay first in the condition to
        // run each day whatever the treaty progress. When an envoy comes, the treaty waits and
        // keeps its progress.
        if (!audienceAmbassadorCheck(o, dice) && !diplomacy[o][OWNER_EMPIRE].war && treaty >= 100.0f) {
            // Subtracting instead of clearing keeps the surplus: 130 leaves 30. The 100 points are
            // spent even if no treaty is offered below.
            treaty -= 100.0f;
            const uint8_t stance = owners[o].stance;
            std::vector<int32_t> preferred;
            if (stance == DIPLOSTANCE_TRADE) preferred = {1, 5};
            if (stance == DIPLOSTANCE_MILITARY) preferred = {2, 3};
            if (stance == DIPLOSTANCE_CULTURAL) preferred = {4, 6};
            int32_t chosen = 0;
            if (stance != DIPLOSTANCE_IGNORE) {
                const std::vector<int32_t> all = {1, 2, 3, 4, 5, 6};
                const std::vector<int32_t>* passes[2] = {&preferred, &all};
                // The preferred treaties go first, and the full list is reached only if none of
                // them is free. Each free treaty gets a 50 percent roll, with the first free one
                // as fallback. For a trade stance with 1 and 5 both free, 1 is chosen in 75
                // percent of cases and 5 in 25.
                for (const std::vector<int32_t>* pass : passes) {
                    int32_t firstFree = 0;
                    for (int32_t f : *pass) {
                        if (owners[o].treaty[f]) continue;
                        if (firstFree == 0) firstFree = f;
                        if (r100(dice) <= 50) {
                            chosen = f;
                            break;
                        }
                    }
                    if (chosen == 0) chosen = firstFree;
                    if (chosen) break;
                }
            }
            if (chosen)
                audienceAddToQueue(AUDIENCETYPE_DIPLOMACY, 300, 0, audienceFindPersonByOffice(OFFICE_CHANCELLOR), o, 1,
                                   chosen);
        }
        float& influence = owners[o].diplomacyProgress[DIPLOPROGRESS_INFLUENCE];
        const int32_t level = owners[o].influenceLevel;
        // The step grows with the level: 50 points from level 0, 100 from level 1, 150 from level
        // 2. Only one level is gained per day, however large the surplus.
        const float needed = static_cast<float>((level + 1) * 50);
        if (influence >= needed) {
            influence -= needed;
            // Held at 127, the largest value an int8_t can store.
            owners[o].influenceLevel = static_cast<int8_t>(std::min(level + 1, 127));
            std::vector<int32_t> perks;
            for (int32_t p = CONNECTION_FIRST; p <= CONNECTION_LAST; ++p)
                if (!owners[o].connections[p]) perks.push_back(p);
            const std::vector<int32_t> drawn = drawDistinct(perks, 3, dice);
            // The new levels 1 to 3 bring an audience with up to three connections not yet held, 0
            // filling missing places. Higher levels are gained without one, though the draw above
            // still uses its rolls.
            if (level + 1 <= 3)
                audienceAddToQueue(AUDIENCETYPE_DIPLOMACY, 400, 0, audienceFindPersonByOffice(OFFICE_CHANCELLOR), o, 1,
                                   drawn[0], drawn[1], drawn[2]);
        }
    }
}

/** Whether an ambassador of the owner comes today (and queues it). */
bool audienceAmbassadorCheck(int32_t owner, CDiceSource& dice)
{
    if (owner <= OWNER_EMPIRE || owner >= OWNER_SLOTS || !owners[owner].civilized) return false;
    const COwner& ow = owners[owner];
    const CDiplomacy& pair = diplomacy[owner][OWNER_EMPIRE];
    const bool always = audienceDev.alwaysInviteAmbassadors;
    const int32_t mode = game.gameMode;
    const int32_t empirePlanets = owners[OWNER_EMPIRE].planetCount;
    // Integer division rounds the limit down: against 9 empire planets a minor race counts as
    // small with up to 4.
    const bool smallMinor = ow.minorRace && ow.planetCount <= empirePlanets / 2;
    const int32_t relations = pair.baseRelations + pair.relationsBonusFromEvents;
    if (pair.war) {
        const int32_t since = game.turn - pair.lastWarAmbassadorTurn;
        // Without the developer switch, a war envoy needs an earlier recorded turn and at least 30
        // turns since then; a record of 0 blocks the visit.
        if (always || (pair.lastWarAmbassadorTurn != 0 && since >= 30)) {
            int32_t chance = (mode == GAMEMODE_CONQUEROR ? -25 : (mode == GAMEMODE_UNIFIER ? 25 : 0)) -
                             (difficultyIsHard() ? 10 : 0);
            // Modifiers add up. In unifier mode, not hard, with a route, 60 turns since the last
            // envoy and relations of -20, the chance is 25 + 10 + 10 - 20 = 25.
            if (!diplomacyRouteToEmpire(owner)) chance += 50;
            if (since > 30) chance += 10;
            if (since > 50) chance += 10;
            if (since > 100) chance += 50;
            chance += relations;
            if (always) chance *= 9999;
            // The first roll halves whatever chance was worked out, so 25 means 12.5 percent in
            // effect. It also applies under the developer switch, whose factor only lifts a
            // positive chance beyond the second roll.
            if (r100(dice) <= 50 && r100(dice) <= chance) {
                audienceQueueAmbassador(owner, 0, 0, dice);
                return true;
            }
        }
        return false;
    }
    if (diplomacyRouteToEmpire(owner)) {
        const int32_t lastTurn = pair.lastPeaceAmbassadorTurn;
        const int32_t since = game.turn - lastTurn;
        const int32_t wait = mode == GAMEMODE_CONQUEROR ? 100 : 50;
        // Unlike in war, a recorded turn of 0 lifts the waiting time, so a first peace envoy may
        // come at once.
        if (always || lastTurn == 0 || since >= wait) {
            int32_t chance = (mode == GAMEMODE_CONQUEROR ? 25 : (mode == GAMEMODE_UNIFIER ? -20 : 0)) +
                             (difficultyIsHard() ? 10 : 0);
            if (lastTurn == 0 || since > 50) chance += 20;
            if (smallMinor) chance -= 50;
            // Signs are the reverse of the war case: good relations and unifier mode make this
            // envoy rarer, poor relations and conqueror mode more frequent. Conqueror, not hard,
            // no earlier envoy and relations of 10 give 25 + 20 - 10 = 35.
            chance -= relations;
            if (always) chance *= 9999;
            if (r100(dice) <= 50 && r100(dice) <= chance) {
                const int32_t a1 = r100(dice);
                audienceAddToQueue(AUDIENCETYPE_AMBASSADOR_PEACE, 101, 0, audienceFindPersonByOffice(OFFICE_CHANCELLOR),
                                   owner, 1, a1);
                return true;
            }
        }
    }
    // Reached in peace when there is no route to the empire, when the wait is not over or when the
    // rolls above missed. Only war preparations give a chance: 50 percent, or 20 for a small minor
    // race.
    int32_t chance = ow.stance == DIPLOSTANCE_WAR_PREPARATIONS ? 50 : 0;
    if (smallMinor) chance -= 30;
    if (r100(dice) <= chance) {
        audienceQueueAmbassador(owner, 0, 1, dice);
        return true;
    }
    return false;
}

/** Queues an envoy of the owner: type 48 subtype 100 (kind 0), else type 47. */
void audienceQueueAmbassador(int32_t owner, int32_t kind, int32_t variant, CDiceSource& dice)
{
    const int32_t type = kind == 0 ? AUDIENCETYPE_AMBASSADOR_WAR : AUDIENCETYPE_AMBASSADOR_PEACE;
    const int32_t subtype = kind == 0 ? 100 : (variant == 1 ? 102 : 101);
    const int32_t a1 = r100(dice);
    audienceAddToQueue(type, subtype, 0, audienceFindPersonByOffice(OFFICE_CHANCELLOR), owner, 1, a1);
}

/** The nobles' audiences: politics, the banquet, favors, visits, the spymaster, family. */
void audienceGenerateNobles(CDiceSource& dice)
{
    const bool rebellion = rebellionOrTribunal();
    const bool banquet = game.banquetOrganized != 0;  // read before the banquet clears it
    if (!rebellion) audienceGenerateHousePolitics(dice);
    audienceGenerateBanquet(dice);
    if (!banquet && !rebellion) {
        int32_t h1 = 0, v = 0;
        queueFavor(dice, 0, 0, &h1, &v);
        // The second favor is given the first one's house and value to avoid, so the two audiences
        // of a day differ in both.
        if (r100(dice) <= 25) {
            int32_t h1b = 0, vb = 0;
            queueFavor(dice, h1, v, &h1b, &vb);
        }
    }
    generateNobleVisit(dice, banquet, rebellion);
    if (!rebellion) generateSpymaster(dice);
    if (!banquet && royalDynastyVisitDue(dice)) {
        // Moves the next check on to the following stage of the table in royalDynastyVisitDue.
        game.royalDynastyVisits = addSat(game.royalDynastyVisits, 1);
        audienceAdd(AUDIENCETYPE_FAMILY, 1, 1, royalSpouse());
    }
    const int32_t royalRoll = !banquet && game.royalMemberVisits == 0 ? r100(dice) : 0;
    // The conditions are repeated because royalRoll is 0 when no roll was taken, and 0 would pass
    // the test against 50.
    if (!banquet && game.royalMemberVisits == 0 && royalRoll <= 50) {
        const int32_t person = drawNoble(nobleCandidates(true), game.royalMemberVisits, royalRoll, dice);
        if (person != 0) {
            ++personnel[static_cast<size_t>(person)].nobleAudienceCounter;
            // Raised only when somebody was found, so a day without a candidate leaves the visit
            // open for a later one.
            ++game.royalMemberVisits;
            audienceAdd(AUDIENCETYPE_FAMILY, 0, 1, person);
        }
    }
}

/** The house-politics audience of the day (none in game mode 2). */
void audienceGenerateHousePolitics(CDiceSource& dice)
{
    if (game.gameMode == GAMEMODE_CONQUEROR) return;
    // The number this audience would have, counting from 1. It is stored only once a kind has been
    // settled, so days without politics do not advance the sequence.
    const int32_t c = game.housePoliticsAudiences + 1;
    const int32_t n = game.audienceNumber;
    int32_t kind = 0;
    if (game.gameMode != GAMEMODE_UNIFIER && c <= 1 && n >= 1) kind = 1;
    else if (!game.EMPIREPERK[EMPIREPERK_REASONABLE_AGENDAS]) {
        struct Step {
            int32_t cFirst, cLast, from, kind;
        };
        // Columns are the first and last count, the earliest audience number and the kind. With
        // five audiences held, c is 6, and from audience 12 the row {6, 6, 12, 4} gives kind 4;
        // before that nothing comes.
        static const Step STEPS[] = {{0, 2, 5, 3},  {3, 3, 5, 6},  {4, 4, 8, 5},  {5, 5, 10, 2},
                                     {6, 6, 12, 4}, {7, 7, 18, 5}, {8, 8, 30, 3}, {9, 9, 38, 5}};
        for (const Step& s : STEPS)
            if (c >= s.cFirst && c <= s.cLast && n >= s.from) {
                kind = s.kind;
                break;
            }
    }
    // From audience 40 on, kind 1 fills in where the table yields nothing, until the maximum count
    // is reached. Unifier mode is excluded.
    if (kind == 0 && game.gameMode != GAMEMODE_UNIFIER && c <= AUDIENCE_HOUSE_POLITICS_MAX && n >= 40) kind = 1;
    if (kind == 0) return;
    // Counted before any house is looked for, so the sequence moves on even if no audience can be
    // queued below.
    game.housePoliticsAudiences = c;
    if (kind == 5) {
        std::vector<int32_t> holders;
        for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
            if (houseHolds(h, AGENDA_DESIRES_THRONE) || houseHolds(h, AGENDA_RIVAL) || houseHolds(h, AGENDA_FEUD))
                holders.push_back(h);
        // Padding to six entries allows the fixed reads p[0] to p[5]. The first house speaks, and
        // without a head for it the audience is dropped.
        const std::vector<int32_t> p = drawDistinct(holders, 6, dice);
        if (p[0] != 0 && houseHead(p[0]) != 0)
            audienceAddEx(AUDIENCETYPE_GRAND_POLITICS, 5, 0, houseHead(p[0]), p[0], p[1], p[2], p[3], p[4], p[5]);
        return;
    }
    // Kind 2 is the remaining case and falls through to AGENDA_DESIRES_THRONE.
    const int32_t agenda =
        kind == 1 ? AGENDA_ALLY : (kind == 3 ? AGENDA_RIVAL : (kind == 4 ? AGENDA_FEUD : AGENDA_DESIRES_THRONE));
    int32_t h1 = 0, h2 = 0, h3 = 0;
    audiencePickHouses(agenda, &h1, &h2, &h3, dice);
    if (h1 != 0 && houseHead(h1) != 0) audienceAddEx(AUDIENCETYPE_GRAND_POLITICS, kind, 0, houseHead(h1), h1, h2, h3);
}

/** The banquet's audiences (only when a banquet is organized). */
void audienceGenerateBanquet(CDiceSource& dice)
{
    if (!game.banquetOrganized) return;
    // The flag stays set on this path, so the banquet is postponed, not lost: it is held on the
    // first day without rebellion or tribunal.
    if (rebellionOrTribunal()) {
        audienceAdd(AUDIENCETYPE_BANQUET, 0, game.tribunalPending ? 1 : 0,
                    audienceFindPersonByOffice(OFFICE_FEAST_MASTER));
        return;
    }
    game.banquetOrganized = 0;
    const int32_t c = game.banquetGrandness / 3 + 3;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const int32_t v = dice.range(1, 9);
        // Grandness 6 gives c = 5 and a result of 5 + 0..5. In 9 percent of cases 1 to 3 points
        // are taken off, and the limits then keep it within 1..9.
        int32_t impressed = c + dice.range(static_cast<int32_t>(0.1 * c), c);
        if (r100(dice) < 10) impressed -= dice.range(1, 3);
        impressed = std::min(9, std::max(1, impressed));
        const int32_t g1 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {h});
        // Avoiding h and g1 gives each house two different great houses, neither of them itself.
        const int32_t g2 = drawOther(dice, HOUSE_FIRST_GREAT, HOUSE_LAST, {h, g1});
        audienceAddEx(AUDIENCETYPE_BANQUET, h == HOUSE_ROYAL ? 1 : 2, 0, houseHead(h), impressed, v, g1, g2);
    }
}
