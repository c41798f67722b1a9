// diplomacy.cpp: relations, tension, war and peace, diplomats and the progress step
// (see diplomacy.h).
#include "military/model/diplomacy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

// [SECTION] Owners and diplomats

/** Whether the owner is in range and exists. */
bool ownerIsValid(int32_t owner)
{
    return owner >= 0 && owner < ownerCount && owner < OWNER_SLOTS && owners[owner].exists != 0;
}

/** The index of an owner record in the owner table; -1 outside it. */
int32_t ownerIndexOf(const COwner& owner)
{
    const std::ptrdiff_t i = &owner - owners;
    return i >= 0 && i < OWNER_SLOTS ? static_cast<int32_t>(i) : -1;
}

/** The owner's name. */
std::string ownerNameOf(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return "???";
    const COwner& o = owners[owner];
    return std::string(o.name, strnlen(o.name, sizeof o.name));
}

/** The planet's name. */
std::string planetNameOf(int32_t planet)
{
    if (planet < 0 || planet >= PLANET_HARD_NUM) return "???";
    const CPlanet& p = planets[planet];
    return std::string(p.name, strnlen(p.name, sizeof p.name));
}

/** The race's diplomat: the cached person while still alive in the race's position, else
 *  the first alive person holding it; the cache is only read. */
int32_t ownerFindDiplomat(const COwner& owner)
{
    const uint8_t position = owner.diplomatSlot;
    if (position == 0) return 0;
    const int32_t count = static_cast<int32_t>(personnel.size());
    const int32_t cached = owner.diplomatCache;
    if (cached > 0 && cached < count && personnel[static_cast<size_t>(cached)].alive &&
        personnel[static_cast<size_t>(cached)].diplomatPosition == position)
        return cached;
    for (int32_t i = 0; i < count; ++i) {
        const CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (p.alive && p.diplomatPosition == position) return i;
    }
    return 0;
}

/** The race's diplomat (ownerFindDiplomat), kept in the cache. */
int32_t ownerGetDiplomat(COwner& owner)
{
    if (owner.diplomatSlot == 0) return 0;
    const int32_t d = ownerFindDiplomat(owner);
    owner.diplomatCache = d;
    return d;
}

/** The efficiency bonus terms of the race's diplomat in percent. */
int32_t diplomatEfficiencyBonus(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) return 0;
    const COwner& o = owners[owner];
    int64_t bonus =
        static_cast<int64_t>(game.diplomatEfficiencyMinistry) + game.diplomatsFromLaws + game.diplomatsEfficiencyBonus;
    if (o.connections[CONNECTION_CULTURAL]) bonus += DIPLOMACY_EFFICIENCY_CULTURAL;
    if (o.treaty[TREATY_CULTURAL]) bonus += DIPLOMACY_EFFICIENCY_EXCHANGE;
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, -1000000, 1000000));
}

/** The diplomat's efficiency towards the race. */
float diplomatEfficiency(int32_t owner)
{
    if (owner < 0 || owner >= OWNER_SLOTS) {
        logError("diplomatEfficiency(%d) - invalid owner - ABORTED\n", owner);
        return 0.0f;
    }
    const int32_t d = ownerFindDiplomat(owners[owner]);
    int32_t base = 0;
    if (d > 0) {
        const CPersonnel& p = personnel[static_cast<size_t>(d)];
        base = static_cast<int32_t>((static_cast<int64_t>(p.competence) + p.charisma) / 2);
    }
    return static_cast<float>(base) * static_cast<float>(100 + diplomatEfficiencyBonus(owner)) / 100.0f;
}

/** The trade value: the base, a trade agreement and merchants connections; 0 at war with
 *  the Empire, else within 0..100. */
void ownerUpdateDiplomacyModifiers(COwner& owner)
{
    int32_t value = DIPLOMACY_TRADE_BASE;
    if (owner.treaty[TREATY_TRADE]) value += DIPLOMACY_TRADE_AGREEMENT;
    if (owner.connections[CONNECTION_MERCHANTS]) value += DIPLOMACY_TRADE_MERCHANTS;
    const int32_t index = ownerIndexOf(owner);
    if (index > 0 && diplomacy[OWNER_EMPIRE][index].war) value = 0;
    else value = std::clamp(value, 0, 100);
    owner.tradeValue = value;
}

/** The race's trade value with the Empire in percent (what the economy reads). */
int32_t diplomacyTradeValuePercent(int32_t owner)
{
    if (owner <= 0 || owner >= OWNER_SLOTS) return 0;
    return owners[owner].tradeValue;
}

// [SECTION] Relations

/** Hostile flag and threat of one pair record (the rule lives with the record). */
void diplomacyRecompute(CDiplomacy& d) { diplomacyRecomputeDerived(d); }

/** Whether the race's border planets have lanes to the Empire's planets. */
bool diplomacyRouteToEmpire(int32_t owner)
{
    if (owner <= 0 || owner >= OWNER_SLOTS) return false;
    return diplomacy[owner][OWNER_EMPIRE].borderTension > 0;
}

/** Base relations plus the bonus from events. */
int32_t diplomacyRelations(int32_t a, int32_t b)
{
    if (a < 0 || a >= OWNER_SLOTS || b < 0 || b >= OWNER_SLOTS) return 0;
    const CDiplomacy& d = diplomacy[a][b];
    return truncateToInt32(static_cast<double>(d.baseRelations) + d.relationsBonusFromEvents);
}

/** Rebuilds every pair's base relations from the game mode, the relations bonus and the
 *  races' own terms, and recomputes hostile flags and threats. */
void diplomacyRecomputeEmpireRelations()
{
    int32_t mode = 0;
    if (game.gameMode == GAMEMODE_CONQUEROR) mode = DIPLOMACY_RELATIONS_CONQUEROR;
    if (game.gameMode == GAMEMODE_UNIFIER) mode = DIPLOMACY_RELATIONS_UNIFIER;
    const int32_t empireBase = truncateToInt32(static_cast<double>(mode) + game.GBONUS[GBONUS_RELATIONS]);
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    for (int32_t a = 0; a < n; ++a) {
        if (!owners[a].exists) continue;
        for (int32_t b = 1; b < n; ++b) {
            CDiplomacy& d = diplomacy[a][b];
            d.baseRelations = (a == OWNER_EMPIRE || b == OWNER_EMPIRE) ? empireBase : 0;
            diplomacyRecompute(d);
        }
    }
    game.treatiesCost = 0.0f;
    const COwner& empire = owners[OWNER_EMPIRE];
    for (int32_t r = 0; r < n; ++r) {
        COwner& race = owners[r];
        if (r == OWNER_EMPIRE || !race.exists) continue;
        ownerUpdateDiplomacyModifiers(race);
        int32_t t = 0;
        if (game.customDynasty.dynastyPerkFlags[DYNASTYPERK_DIPLOMATS]) t += DIPLOMACY_RELATIONS_DIPLOMATS_PERK;
        if (race.connections[CONNECTION_POLITICAL]) t += DIPLOMACY_RELATIONS_POLITICAL;
        if (race.infiltrationPerks[INFILTRATIONPERK_POLITICIAN]) t += DIPLOMACY_RELATIONS_POLITICIAN;
        if (race.majorRace && race.planetCount > empire.planetCount) t += DIPLOMACY_RELATIONS_BIGGER_MAJOR;
        CDiplomacy& toEmpire = diplomacy[r][OWNER_EMPIRE];
        CDiplomacy& fromEmpire = diplomacy[OWNER_EMPIRE][r];
        if (t != 0) {
            toEmpire.baseRelations = truncateToInt32(static_cast<double>(toEmpire.baseRelations) + t);
            fromEmpire.baseRelations = truncateToInt32(static_cast<double>(fromEmpire.baseRelations) + t);
        }
        diplomacyRecompute(toEmpire);
        diplomacyRecompute(fromEmpire);
    }
}

/** Every pair's bonus from events x 0.9 (toward zero), then the relations recompute. */
void diplomacyDecayAndRecompute()
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    for (int32_t a = 1; a < n; ++a)
        for (int32_t b = 1; b < n; ++b) {
            int32_t& bonus = diplomacy[a][b].relationsBonusFromEvents;
            bonus = static_cast<int32_t>(static_cast<double>(bonus) * 0.9);
        }
    diplomacyRecomputeEmpireRelations();
}

/** Season start: the races' ambassador invitations of the season are cleared, then the
 *  relations recompute. */
void diplomacyRecomputeAll()
{
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) owners[o].ambassadorInvitations = 0;
    diplomacyRecomputeEmpireRelations();
}

// [SECTION] Tension

/** The tension step: border lanes, claims and desired planets between every active owner
 *  and the others, then hostile flags and threats; recent anger fades by one. */
void diplomacyRunTurn()
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    for (auto& row : diplomacy)
        for (CDiplomacy& d : row) {
            d.tension = 0;
            d.borderTension = 0;
            d.claimsTension = 0.0f;
            d.desirePlanetsTension = 0.0f;
            d.specialTension = 0.0f;
        }
    for (int32_t a = 0; a < n; ++a) {
        if (a != OWNER_NONE && !(owners[a].exists && owners[a].aiActive)) continue;
        for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
            const CPlanet& p = planets[i];
            const int32_t o = p.owner;
            if (o < 0 || o >= OWNER_SLOTS) continue;
            const CPlanetOwner& mine = planetOwners[i][a];
            if (o != a) {
                if (mine.claim != 0.0f)
                    diplomacy[a][o].claimsTension +=
                        DIPLOMACY_CLAIMS_TENSION * std::max(0.0f, mine.claim - planetOwners[i][o].claim);
                if (mine.desireScore > DIPLOMACY_DESIRE_THRESHOLD)
                    diplomacy[a][o].desirePlanetsTension +=
                        static_cast<float>((mine.desireScore - DIPLOMACY_DESIRE_THRESHOLD) / 2);
            } else if (mine.borderDistance == 1) {
                for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                    const int32_t q = p.lanes[l];
                    if (q <= 0 || q >= PLANET_HARD_NUM) continue;
                    const int32_t qo = planets[q].owner;
                    if (qo != a && qo >= 0 && qo < OWNER_SLOTS) ++diplomacy[a][qo].borderTension;
                }
            }
        }
        for (int32_t b = 0; b < n; ++b) {
            CDiplomacy& d = diplomacy[a][b];
            diplomacyRecompute(d);
            const float sum = static_cast<float>(DIPLOMACY_BORDER_TENSION * d.borderTension) + d.desirePlanetsTension +
                              d.claimsTension + d.specialTension;
            d.tension = truncateToInt32(static_cast<double>(sum));
            diplomacyRecompute(d);
            if (d.recentAnger > 0) --d.recentAnger;
            diplomacyRecompute(d);
        }
    }
    diplomacyRecomputeEmpireRelations();
}

// [SECTION] Espionage and diplomatic progress

/** Chooses an infiltration perk: up to three draws, else the first inactive one. */
int32_t diplomacyPickInfiltrationPerk(const COwner& owner, CDiceSource& dice)
{
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t perk = dice.range(1, 3);
        if (!owner.infiltrationPerks[perk]) return perk;
    }
    for (int32_t perk = 1; perk <= 3; ++perk)
        if (!owner.infiltrationPerks[perk]) return perk;
    return 0;
}

/** See military_services.h. */
void diplomacyProgressAdd(int32_t owner, int32_t meter, float amount)
{
    if (owner < 0 || owner >= OWNER_SLOTS || meter < DIPLOPROGRESS_INFLUENCE || meter > DIPLOPROGRESS_TREATY) {
        logError("diplomacyProgressAdd(%d, %d) - invalid owner or meter - ABORTED\n", owner, meter);
        return;
    }
    float& p = owners[owner].diplomacyProgress[meter];
    p = std::clamp(p + amount, -DIPLOMACY_PROGRESS_LIMIT, DIPLOMACY_PROGRESS_LIMIT);
}

/** Both records of the pair. */
void diplomacyRelationsBonusAdd(int32_t a, int32_t b, int64_t amount)
{
    if (a < 0 || a >= OWNER_SLOTS || b < 0 || b >= OWNER_SLOTS) {
        logError("diplomacyRelationsBonusAdd(%d, %d) - invalid owner - ABORTED\n", a, b);
        return;
    }
    for (CDiplomacy* d : {&diplomacy[a][b], &diplomacy[b][a]})
        d->relationsBonusFromEvents = addSatWithin(d->relationsBonusFromEvents, amount, DIPLOMACY_RELATIONS_LIMIT);
}

/** The progress step for every existing race: treaty negotiation, diplomatic influence,
 *  infiltration with its levels and perks, and treaty points while bordering the Empire. */
void diplomacyRunEspionageWith(CDiceSource& dice)
{
    const int32_t n = std::min(ownerCount, OWNER_SLOTS);
    for (int32_t k = 0; k < n; ++k) {
        COwner& race = owners[k];
        if (k == OWNER_EMPIRE || !race.exists) continue;
        const CDiplomacy& d = diplomacy[k][OWNER_EMPIRE];
        const bool border = d.borderTension > 0;
        const bool war = d.war != 0;
        const bool relations = race.civilizedFlag != 0;
        const float R = static_cast<float>(100.0 + d.baseRelations + d.relationsBonusFromEvents) / 100.0f;
        ownerGetDiplomat(race);
        if (!race.civilized) race.stance = DIPLOSTANCE_WAR_PREPARATIONS;
        const float efficiency = diplomatEfficiency(k);
        float* progress = race.diplomacyProgress;

        float x = R * (static_cast<float>(dice.range(1, 3) + 1) + efficiency);
        if (border) x *= 2.0f;
        x *= DIPLOMACY_PROGRESS_RATE;
        if (race.stance == DIPLOSTANCE_WAR_PREPARATIONS) x *= 0.5f;
        if (race.stance != DIPLOSTANCE_IGNORE && relations && !war) diplomacyProgressAdd(k, DIPLOPROGRESS_TREATY, x);

        x = R * (static_cast<float>(dice.range(1, 3) + 1) + efficiency);
        if (border) x *= 2.0f;
        if (relations && !war) diplomacyProgressAdd(k, DIPLOPROGRESS_INFLUENCE, x * DIPLOMACY_PROGRESS_RATE);

        x = R * (static_cast<float>(dice.range(1, 3)) + efficiency);
        if (border) x *= 2.0f;
        if (war) x *= 0.5f;
        x *= DIPLOMACY_PROGRESS_RATE;
        if (race.stance == DIPLOSTANCE_WAR_PREPARATIONS) x *= 2.0f;
        diplomacyProgressAdd(k, DIPLOPROGRESS_INFILTRATION, x);

        if (race.civilized) {
            const float need = static_cast<float>(DIPLOMACY_LEVEL_STEP * (race.infiltrationLevel + 1));
            if (progress[DIPLOPROGRESS_INFILTRATION] >= need && race.infiltrationLevel < INT8_MAX) {
                progress[DIPLOPROGRESS_INFILTRATION] -= need;
                ++race.infiltrationLevel;
                const int32_t perk = diplomacyPickInfiltrationPerk(race, dice);
                if (perk != 0) {
                    race.infiltrationPerks[perk] = 1;
                    diplomacyRecomputeEmpireRelations();
                    reportAdd(REPORT_KIND_INFILTRATION, "Infiltration level",
                              "Reached next infiltration level towards %s. Activated \"%s\".", ownerNameOf(k).c_str(),
                              diplomacyInfiltrationPerkName(perk));
                }
            }
        }
        if (border) {
            const bool minorPerk = race.minorRace && game.EMPIREPERK[EMPIREPERK_SUPPRESSION];
            race.treatyPoints = truncateToInt32(static_cast<double>(race.treatyPoints) +
                                                (minorPerk ? DIPLOMACY_TREATY_POINTS_MINOR : DIPLOMACY_TREATY_POINTS));
        }
    }
}

/** The progress step with the game's dice. */
void diplomacyRunEspionage()
{
    CGameDice dice;
    diplomacyRunEspionageWith(dice);
}

// [SECTION] War, truce and peace

namespace {

/** Both owners of a pair in range; logs a refusal with the operation's name. */
bool diplomacyPairOk(int32_t a, int32_t b, const char* operation)
{
    if (a >= 0 && a < OWNER_SLOTS && b >= 0 && b < OWNER_SLOTS) return true;
    logError("%s(%d, %d) - invalid owner - ABORTED\n", operation, a, b);
    return false;
}

/** After a change of war, truce or peace: both records, both owners' modifiers, the
 *  relations and every planet's defensive priority. */
void diplomacyPairChanged(int32_t a, int32_t b)
{
    diplomacyRecompute(diplomacy[a][b]);
    diplomacyRecompute(diplomacy[b][a]);
    ownerUpdateDiplomacyModifiers(owners[a]);
    ownerUpdateDiplomacyModifiers(owners[b]);
    diplomacyRecomputeEmpireRelations();
    militaryDefensivePriorityUpdate();
}

}  // namespace

/** War between a and b; a war with the Empire ends the race's tribute and treaties and
 *  its government demolishes the Empire's constructions on its planets. */
void diplomacyDeclareWar(int32_t a, int32_t b)
{
    if (!diplomacyPairOk(a, b, "diplomacyDeclareWar")) return;
    for (CDiplomacy* d : {&diplomacy[a][b], &diplomacy[b][a]}) {
        d->war = 1;
        d->warTurn = game.turn;
    }
    if ((a == OWNER_EMPIRE) != (b == OWNER_EMPIRE)) {
        COwner& race = owners[a == OWNER_EMPIRE ? b : a];
        if (race.payingTribute == 1) race.payingTribute = 0;
        std::memset(race.treaty, 0, sizeof race.treaty);
        diplomacyDemolishConstructions(a == OWNER_EMPIRE ? b : a, true);
    }
    diplomacyPairChanged(a, b);
}

/** Peace between a and b. */
void diplomacyMakePeace(int32_t a, int32_t b)
{
    if (!diplomacyPairOk(a, b, "diplomacyMakePeace")) return;
    for (CDiplomacy* d : {&diplomacy[a][b], &diplomacy[b][a]}) {
        d->war = 0;
        d->peaceTurn = game.turn;
    }
    diplomacyPairChanged(a, b);
}

/** A truce between a and b (the war flag stays; the pair is not hostile meanwhile). */
void diplomacySignTruce(int32_t a, int32_t b)
{
    if (!diplomacyPairOk(a, b, "diplomacySignTruce")) return;
    for (CDiplomacy* d : {&diplomacy[a][b], &diplomacy[b][a]}) {
        d->truce = 1;
        d->truceTurn = game.turn;
    }
    diplomacyPairChanged(a, b);
}

/** The truce between a and b ends. */
void diplomacyEndTruce(int32_t a, int32_t b)
{
    if (!diplomacyPairOk(a, b, "diplomacyEndTruce")) return;
    diplomacy[a][b].truce = 0;
    diplomacy[b][a].truce = 0;
    diplomacyPairChanged(a, b);
}

/** The Empire's constructions on the race's planets are demolished (with a report when
 *  any was); nothing for the Empire itself. */
void diplomacyDemolishConstructions(int32_t owner, bool byGovernment)
{
    if (owner == OWNER_EMPIRE) return;
    if (owner < 0 || owner >= OWNER_SLOTS) {
        logError("diplomacyDemolishConstructions(%d) - invalid owner - ABORTED\n", owner);
        return;
    }
    bool any = false;
    for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != owner) continue;
        for (CConstructionSlot& slot : p.construction) {
            if (!slot.wanted()) continue;
            slot.clear();
            any = true;
        }
    }
    if (!any) return;
    const std::string name = ownerNameOf(owner);
    if (byGovernment)
        reportAdd(
            REPORT_KIND_INTELLIGENCE, "Constructions demolished by alien government",
            "After war declaration all starbases, broadcasts towers, etc which were constructed on that race (%s) "
            "planets were demolished by the alien government.",
            name.c_str());
    else
        reportAdd(REPORT_KIND_INTELLIGENCE, "Constructions demolished by aliens",
                  "All starbases, broadcasts towers, etc which were constructed on that race (%s) planets were "
                  "demolished by the aliens.",
                  name.c_str());
}
