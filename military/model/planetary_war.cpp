// planetary_war.cpp: the planetary war that ends the military turn: owners lose forces
// they may not keep, space battles decide who holds the orbit, dropships land troops,
// ground combat wears installations and troops down, a planet changes hands, and the
// turn's reports are written (see military_turn.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/special_factions.h"
#include "military/model/squadrons.h"

namespace {

/** A planet's name as a string (a saved name may fill all its bytes). */
std::string planetNameOf(int32_t planet)
{
    const CPlanet& p = planets[planet];
    return std::string(p.name, strnlen(p.name, sizeof p.name));
}

/** Whether owner a is at war with owner b and has no truce with it. */
bool atWarWithoutTruce(int32_t a, int32_t b)
{
    const CDiplomacy& d = diplomacy[a][b];
    return d.war && !d.truce;
}

/** An owner's ground power on the planet: (ground combat bonus + 100) / 100 x troops. */
double groundPower(int32_t planet, int32_t owner)
{
    const double bonus = owners[owner].COMBATBONUS[COMBATBONUS_GROUND];
    return (bonus + 100.0) / 100.0 * planetOwners[planet][owner].groundForces;
}

/** Step b: owners lose what they may not keep, take unowned planets and the orbit, and
 *  fight for the orbit. */
void warOrbit(CDiceSource& dice, int32_t planet, CMilitaryPlanetTurn& ts)
{
    CPlanet& p = planets[planet];
    for (int32_t i = 1; i < OWNER_SLOTS; ++i) {
        CPlanetOwner& po = planetOwners[planet][i];
        const int32_t owner = p.owner >= 0 && p.owner < OWNER_SLOTS ? p.owner : OWNER_NONE;
        if (planetSfTotal(planet, i) > 0 && i != owner && !atWarWithoutTruce(i, owner)) planetSfClear(planet, i);
        if (!owners[i].aiActive && (planetSfTotal(planet, i) > 0 || po.groundForces > 0)) planetSfClear(planet, i);
        if (planetSfTotal(planet, i) <= 0) continue;
        if (p.owner == OWNER_NONE && i != OWNER_EMPIRE) p.owner = i;
        if (p.shownOwner == OWNER_NONE) p.shownOwner = i;
        const int32_t c = p.shownOwner;
        if (i == c || c < 1 || c >= OWNER_SLOTS || !atWarWithoutTruce(i, c)) continue;
        p.spaceBattle = 1;
        if (i == OWNER_EMPIRE) ++owners[c].warCounters[WARCOUNTER_ATTACKED_BY_EMPIRE];
        if (c == OWNER_EMPIRE) ++owners[i].warCounters[WARCOUNTER_ATTACKS_ON_EMPIRE];
        // An orbit holder without squadrons is still fought: it stands as one squadron.
        if (i == OWNER_EMPIRE || c == OWNER_EMPIRE) ts.reportSpaceBattle = 1;
        militarySpaceBattle(dice, planet, i, c);
        if (planetSfTotal(planet, c) <= 0) {
            p.shownOwner = i;
            p.spaceBattle = 0;
        }
    }
}

/** Step d: dropships land troops of the owners with squadrons there. */
void warDropships(int32_t planet, CMilitaryPlanetTurn& ts, int32_t defenders)
{
    CPlanet& p = planets[planet];
    for (int32_t i = 1; i < OWNER_SLOTS; ++i) {
        if (!owners[i].aiActive || i == p.owner) continue;
        const int32_t squadrons = planetSfTotal(planet, i);
        if (squadrons <= 0) continue;
        double factor = 0.0;
        if (p.shownOwner == i) factor = 1.0;
        else if (static_cast<int64_t>(squadrons) >= static_cast<int64_t>(DROPSHIPS_QUARTER_SUPERIORITY) * defenders)
            factor = DROPSHIPS_QUARTER;
        else continue;
        const int64_t troops = i == OWNER_EMPIRE
                                   ? (static_cast<int64_t>(militaryStarbaseRangeTroops(p.jumpsToStarbase)) + 100) *
                                         game.invasionTroopsPerTurn / 100
                                   : owners[i].invasionTroopsPerTurn;
        p.groundBattle = 1;
        int32_t& ground = planetOwners[planet][i].groundForces;
        ground = addSat(ground, static_cast<int64_t>(troops * factor));
        if (p.owner == OWNER_EMPIRE || i == OWNER_EMPIRE) ts.reportDropships = 1;
    }
}

/** Step e: ground combat; the planet falls to an orbit holder strong enough. */
void warGround(int32_t planet, CMilitaryPlanetTurn& ts, double defenderPower)
{
    CPlanet& p = planets[planet];
    for (int32_t i = 1; i < OWNER_SLOTS; ++i) {
        int32_t& ground = planetOwners[planet][i].groundForces;
        if (!owners[i].aiActive || i == p.owner || ground <= 0) continue;
        const double power = groundPower(planet, i);
        const bool holdsOrbit = p.shownOwner == i;
        if (!holdsOrbit && planetSfTotal(planet, i) <= 0)
            ground = std::max(0, static_cast<int32_t>(GROUND_ATTRITION_KEEP * ground) - GROUND_ATTRITION_LOSS);
        p.groundBattle = 1;
        if (power > 0.5 * defenderPower && p.defences > 0)
            p.defences -= static_cast<int32_t>(p.defences * GROUND_INSTALLATIONS_LOSS);
        if (holdsOrbit && ground > 0 && power >= defenderPower) {
            if (p.owner == OWNER_EMPIRE || i == OWNER_EMPIRE) ts.reportControlChanged = 1;
            militaryPlanetOwnerChanged(planet, i);
        }
    }
}

/** Step g: the planet's one report of the turn. */
void warReport(int32_t planet, const CMilitaryPlanetTurn& ts)
{
    const std::string name = planetNameOf(planet);
    const bool wasImperial = ts.ownerAtStart == OWNER_EMPIRE;
    if (ts.reportControlChanged) {
        if (wasImperial)
            reportAddPlanet(REPORT_KIND_PLANET_LOST, planet, ("Lost " + name).c_str(),
                            "We lost control of the planet.");
        else
            reportAddPlanet(REPORT_KIND_PLANET_WON, planet, ("Liberated " + name).c_str(),
                            "Imperial ground forces took full control of the planet.");
    } else if (ts.reportSpaceBattle) {
        reportAddPlanet(REPORT_KIND_SPACE_BATTLE, planet, ("Space Battle on " + name).c_str(), "%s",
                        wasImperial ? "Enemy forces are trying to take over orbit control."
                                    : "Imperial forces attacked the planet and are fighting over orbit control.");
    } else if (ts.reportDropships) {
        if (wasImperial)
            reportAddPlanet(REPORT_KIND_INVASION, planet, ("Enemy invasion on " + name).c_str(),
                            "Enemy dropships delivered additional ground forces.");
        else
            reportAddPlanet(REPORT_KIND_INVASION, planet, ("Imperial invasion on " + name).c_str(),
                            "Imperial dropships delivered additional ground forces. Victory is inevitable as long as "
                            "our space forces can maintain control of the planet orbit.");
    }
}

/** Steps h and i: the orbit falls back to the owner, orders follow the owner, battle
 *  flags end when nobody fights. */
void warAftermath(int32_t planet)
{
    CPlanet& p = planets[planet];
    const int32_t c = p.shownOwner;
    if (c != p.owner && (c < 0 || c >= OWNER_SLOTS || planetSfTotal(planet, c) <= 0)) p.shownOwner = OWNER_NONE;
    if (p.shownOwner == OWNER_NONE) p.shownOwner = p.owner;
    if (p.owner == OWNER_EMPIRE && p.conquestOrder) p.conquestOrder = 0;
    if (p.owner == OWNER_NONE && p.conquestOrder) p.expansionTarget = 1;
    if (!p.spaceBattle && !p.groundBattle) return;
    int32_t attackers = 0, landed = 0;
    for (int32_t i = 1; i < OWNER_SLOTS; ++i) {
        if (i == p.owner || planetSfTotal(planet, i) <= 0) continue;
        ++attackers;
        if (planetOwners[planet][i].groundForces > 0) ++landed;
    }
    if (attackers < 1) p.spaceBattle = 0;
    if (landed < 1) p.groundBattle = 0;
}

/** The war on one planet (step 2). */
void warOnPlanet(CDiceSource& dice, int32_t planet)
{
    CPlanet& p = planets[planet];
    CMilitaryPlanetTurn& ts = militaryPlanetTurn[planet];
    ts.ownerAtStart = p.owner;
    ts.reportSpaceBattle = ts.reportDropships = ts.reportControlChanged = 0;
    warOrbit(dice, planet, ts);
    const int32_t owner = p.owner >= 0 && p.owner < OWNER_SLOTS ? p.owner : OWNER_NONE;
    const int32_t defenders = planetSfTotal(planet, owner);
    const double defenderPower = groundPower(planet, owner);
    warDropships(planet, ts, defenders);
    warGround(planet, ts, defenderPower);
    warReport(planet, ts);
    warAftermath(planet);
}

}  // namespace

/** The planetary war. */
void militaryPlanetBattlesWith(CDiceSource& dice)
{
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) std::memset(owners[o].warCounters, 0, sizeof owners[o].warCounters);
    for (size_t d = 1; d < militarySquadrons.size(); ++d) {
        CSquadron& s = militarySquadrons[d];
        if (!s.isTemplate && s.owner == OWNER_EMPIRE) s.lossesLastTurn = 0;
    }
    for (int32_t i = 1; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i) warOnPlanet(dice, i);
    for (int32_t o = OWNER_EMPIRE + 1; o < OWNER_SLOTS; ++o)
        if (diplomacy[o][OWNER_EMPIRE].war) diplomacyDemolishConstructions(o, false);
    militarySquadronApplyAllCasualtiesPlayer(owners[OWNER_EMPIRE].warCounters[WARCOUNTER_LOST_ALL]);
    owners[OWNER_EMPIRE].squadronsLostLastTurn = owners[OWNER_EMPIRE].warCounters[WARCOUNTER_LOST_ALL];
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        const int32_t* w = owners[o].warCounters;
        if (w[WARCOUNTER_EMPIRE_LOST_AGAINST] != 0 || w[WARCOUNTER_LOST_AGAINST_EMPIRE] != 0)
            reportAddValues(REPORT_KIND_WAR, o, 0, "", "%s", "");
    }
}

/** A planet changes owner (the war, the developer inspector). */
void militaryPlanetOwnerChanged(int32_t planet, int32_t newOwner)
{
    if (planet < 1 || planet >= PLANET_HARD_NUM || newOwner < 0 || newOwner >= OWNER_SLOTS) {
        logError("militaryPlanetOwnerChanged() invalid planet %d or owner %d - ABORTED\n", planet, newOwner);
        return;
    }
    CPlanet& p = planets[planet];
    p.rebelHeld = 0;
    p.defences = 0;
    p.alienFortress = 0;
    if (p.owner >= 0 && p.owner < OWNER_SLOTS) {
        int32_t& ground = planetOwners[planet][p.owner].groundForces;
        ground /= 3;
    }
    p.owner = newOwner;
    if (newOwner > 0 && owners[newOwner].civilized &&
        planetOwners[planet][OWNER_HIVE].standing == FACTION_OVERMIND_STANDING)
        aliensOvermindKilled(planet, newOwner);
}
