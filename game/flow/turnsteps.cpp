// turnsteps.cpp: the planet-phase steps of a turn: exploration, outposts and
// colonization, population growth, cities and infrastructure, owner totals.
//
// The owner-level and map-level steps (happiness, recon, governors, troops, quadrants,
// counts) live in turnsteps_owner.cpp.
#include "game/flow/turnsteps.h"

#include <algorithm>
#include <cmath>

#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/galaxy.h"
#include "game/model/report.h"
#include "game/model/rules.h"

/** Whether the planet is an ordinary system with an owner id that the step may use;
 *  a bad owner id is logged with the out-of-range message. */
static bool turnPlanetOwnerUsable(int32_t planet)
{
    // Tests the owner id only; the callers check systemKind themselves. They index owners[] with
    // the id right after this call, so a planet that fails is left out of the whole step, and its
    // id is not repaired.
    const int32_t o = planets[planet].owner;
    if (!ownerIdValid(o)) {
        logFatalError("Planet owner id (%d) out of range.\n", o);
        return false;
    }
    return true;
}

// [SECTION] Exploration

/** Explores one system: frontier planets scored by closeness to the exploration centre,
 *  Empire neighbours and the exploration priority flag. */
void exploreNextSystem()
{
    // The frontier mark is working data: colonizationTurn uses the same field to mark the targets
    // of its ships, so both clear it on all planets before use.
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].frontier = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.explored) continue;
        // One explored neighbour is enough. The walk stops at 8 lanes whatever laneCount says, and
        // lane ids of 0 or beyond the planet array are passed over.
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            if (q > 0 && q < PLANET_HARD_NUM && planets[q].explored) {
                p.frontier = 1;
                break;
            }
        }
    }
    int32_t centre = game.explorationCentre;
    if (centre < 0 || centre >= PLANET_HARD_NUM) centre = 0;
    const CPlanet& c = planets[centre];
    int32_t best = 0;
    int32_t bestScore = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (!p.frontier) continue;
        // Nearer is better: a distance of 10 gives -9, an Empire neighbour lifts that to 491, and
        // the priority flag alone lifts it to 999990, which outweighs the other terms at ordinary
        // distances.
        int32_t score = 1 - getDistance(p.x, p.y, c.x, c.y);
        if (planetHasNeighbourOwnedBy(i, OWNER_EMPIRE)) score += 500;
        if (p.explorationPriority) score += 999999;
        p.scratch = score;
        // Scores are often negative, so the first candidate is taken whatever its score; comparing
        // with the initial 0 alone could find nobody. On a tie the lower planet id stays.
        if (best == 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // Without a frontier planet nothing is explored or reported. Otherwise exactly one system is
    // explored per call.
    if (best == 0) return;
    CPlanet& w = planets[best];
    w.explored = 1;
    w.explorationPriority = 0;
    // The id is checked before owners[] is read for the name; a planet with an invalid owner is
    // reported as uninhabited.
    if (w.owner == 0 || !ownerIdValid(w.owner))
        reportAddPlanet(REPORT_KIND_EXPLORATION, best, "Exploration", "Explored '%s'  (uninhabited)", w.name);
    else
        reportAddPlanet(REPORT_KIND_EXPLORATION, best, "Exploration", "Explored '%s'  (controlled by '%s')", w.name,
                        owners[w.owner].name);
}

// [SECTION] Outposts and colonization

/** Outposts, alien colonization and decay, then the Empire's colonization ships. */
void colonizationTurn()
{
    const COwner& empire = owners[OWNER_EMPIRE];
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (!turnPlanetOwnerUsable(i)) continue;
        // The owner is read once. A planet claimed just below still counts as unowned for the rest
        // of this pass, so it cannot enter the alien branch as well.
        const int32_t o = p.owner;
        const COwner& ow = owners[o];
        if (o == 0 && p.claimed && planetHasNeighbourOwnedBy(i, OWNER_EMPIRE)) {
            bool colonizedNeighbour = false;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < PLANET_HARD_NUM && planets[q].owner == OWNER_EMPIRE && planets[q].colonized)
                    colonizedNeighbour = true;
            }
            // With no speed bonus a planet gains 20 a turn (5 turns to reach 100), or 40 beside a
            // colonized Empire planet (3 turns). A bonus of 50 makes that 30 or 60.
            const float rate = (100.0f + static_cast<float>(empire.OSTAT[OSTAT_OUTPOST_SPEED])) / 100.0f;
            const int32_t gain = truncateToInt32(rate * (colonizedNeighbour ? 40.0f : 20.0f));
            int32_t progress = addSat(p.outpostProgress, gain);
            if (progress >= 100) {
                progress = 100;
                p.expansionTarget = 0;
                p.owner = OWNER_EMPIRE;
                p.shownOwner = OWNER_EMPIRE;
                reportAddPlanet(REPORT_KIND_OUTPOST, i, "Outpost established",
                                "Planet %s has been claimed by the Empire.", p.name);
            }
            // The field is 16 bits wide. The lower bound counts too: a speed bonus below -100
            // makes the gain negative.
            p.outpostProgress = static_cast<int16_t>(std::clamp(progress, -32768, 32767));
        }
        if (o != 0 && o != OWNER_EMPIRE && ow.civilized && !p.colonized) {
            // A civilized alien owner needs four turns from 0 to colonize a planet; its race then
            // has at least 10 population there, and a larger population is kept.
            int32_t progress = p.colonizationProgress + 25;
            if (progress >= 100) {
                p.colonized = 1;
                progress = 100;
                const int32_t race = ownerRaceOf(o);
                p.population[race] = std::max(p.population[race], 10);
            }
            p.colonizationProgress = static_cast<int16_t>(std::min(progress, 32767));
        }
        // Decay follows the owner the planet had at the start of the step: a planet
        // that just became an outpost still decays this once.
        if (!ow.civilized && (p.colonized || p.colonizationProgress > 0)) {
            // The colonized state is lost at once, while the progress fades: 100 falls to 40, then
            // 30, 20, 10 and 0, after which the planet no longer enters this branch.
            p.colonized = 0;
            if (p.colonizationProgress > 50) p.colonizationProgress = 40;
            else p.colonizationProgress = static_cast<int16_t>(std::max(0, p.colonizationProgress - 10));
        }
    }

    // The Empire's colonization ships: each picks the best uncolonized Empire planet
    // not yet targeted this turn.
    for (int32_t i = 1; i <= lastPlanet; ++i) planets[i].frontier = 0;
    const int32_t ships = empire.OSTAT[OSTAT_COLONY_SHIPS];
    // Progress per ship and turn: 25 without a bonus, 35 with a bonus of 40.
    const float speed = (100.0f + static_cast<float>(empire.OSTAT[OSTAT_COLONY_SPEED])) * 0.25f;
    for (int32_t s = 1; s <= ships; ++s) {
        int32_t best = 0;
        int64_t bestScore = 0;  // 64 bits: the terms are a loaded game's values
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || p.colonized || p.frontier) continue;
            const CPlanetOwner& po = planetOwners[i][OWNER_EMPIRE];
            // Habitability, fertility and ore count double. With 10 maximum cities and values of
            // 5, 4 and 3 the start is 10 + 24 + 100 = 134.
            int64_t score = p.maxCities + 2 * (int64_t{p.habitability} + p.fertility + p.ore) + 100;
            if (p.rareResource) score += 200;
            const int32_t d = po.borderDistance;
            // The border terms add up to -47 at distance 1, -19 at 2 and +9 at 3, rising by 3 for
            // each further step. The HWDistance terms give 75 up to distance 1 and 25 at 2 or 3.
            score += 3LL * d;
            if (d <= 1) score -= 25;
            if (d <= 2) score -= 25;
            if (po.HWDistance <= 3) score += 25;
            if (po.HWDistance <= 1) score += 50;
            if (p.coreWorld) score += 100;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q > 0 && q < PLANET_HARD_NUM && planets[q].coreWorld) score += 50;
            }
            score += p.colonizationProgress;
            // The order of these three lines sets their weight: a score of 200 with progress 75
            // doubles to 400, encouragement makes it 2200, and colonizationFirst adds its 100000
            // last, so it is not multiplied. A negative score is not doubled, since that would
            // push a nearly finished planet back.
            if (p.colonizationProgress > 70 && score > 0) score *= 2;
            if (p.encourageColonization) score = score * 3 + 1000;
            if (p.colonizationFirst) score += 100000;
            if (best == 0 || score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best == 0) break;  // no candidate is left for the remaining ships either
        CPlanet& t = planets[best];
        // Marks the planet as taken, so each further ship this turn must pick a different one.
        t.frontier = 1;
        const int32_t progress = addSat(t.colonizationProgress, truncateToInt32(speed));
        if (progress < 100) {
            t.colonizationProgress = static_cast<int16_t>(progress);
            reportAddPlanet(REPORT_KIND_COLONIZING, best, "Colonization in progress",
                            "Planet %s is being colonized. Completed %d%%.", t.name, progress);
        } else {
            t.colonizationProgress = static_cast<int16_t>(std::min(progress, 32767));
            // The player flags are spent once the planet is colonized; while the work is still
            // under way they stay and keep steering the choice on later turns.
            t.encourageColonization = t.colonizationFirst = 0;
            t.colonized = 1;
            const int32_t race = ownerRaceOf(OWNER_EMPIRE);
            t.population[race] = std::max(t.population[race], 10);
            reportAddPlanet(REPORT_KIND_COLONIZED, best, "Planet Colonized",
                            "Planet %s has been colonized by the Empire.", t.name);
        }
    }
}

// [SECTION] Population growth

/** Capacity, growth and decline of every race on every ordinary planet. */
void endTurnPopulationGrowth()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (!turnPlanetOwnerUsable(i)) continue;
        const int32_t o = p.owner;
        const COwner& ow = owners[o];
        const int32_t h = p.habitability;
        // Habitability counts 100 per point and 200 more for each point above 9: 12 gives 1200 +
        // 600 = 1800, and a megalopolis of the Empire turns that into 4600. The floor of 10 covers
        // zero and negative habitability.
        int64_t room = 100LL * h;
        if (h > 9) room += 200LL * (h - 9);
        room = std::max<int64_t>(room, 10);
        if (o == OWNER_EMPIRE && p.megalopolis) room = room * 2 + 1000;
        const int32_t capacity = clampToInt32(room);
        p.popCapacity = capacity;

        const int32_t race = ownerRaceOf(o);
        // A reference into the population array: changing P changes the slot of the owner's race,
        // which is why the loops below skip that slot.
        int32_t& P = p.population[race];
        // Food coverage sets the rate, capped at 200. Radiation and a half-full planet take 50
        // each, and a full planet takes 1000, which always brings the growth to zero.
        int64_t r = std::min(ow.foodCoverage, 200) - 100LL;
        if (p.radiationTurns != 0) r -= 50;
        if (P >= capacity / 2) r -= 50;
        if (P >= capacity) r -= 1000;
        // At coverage 100, habitability 10 and growthFactor 1 this gives 100 * 23 / 100 = 23 a
        // turn, or 11.5 once the planet is half full. The outer maximum means that hunger stops
        // growth but does not shrink the population here.
        double g = std::max(0.0, static_cast<double>(r + 100) * (2.0 * h + 3.0) * static_cast<double>(ow.growthFactor) /
                                     100.0);
        if (!p.colonized && ow.civilized) g = 0.0;
        // On poor Empire planets growth is replaced by a loss of 1% for each point of capacity
        // missing to 50: capacity 30 and population 200 lose 40.
        if (o == OWNER_EMPIRE && capacity < 50) g = std::min(0.0, g) - (50 - capacity) * 0.01 * P;

        // Robots and androids grow toward their quota.
        const int32_t quota = mulSat(planetRobotsPerCityMax(p), p.cities);
        int32_t& robots = p.population[RACE_ROBOTS];
        // A tenth of the quota is added each turn, but at least 10, and the last step is cut to
        // the gap: a quota of 500 fills by 50 a turn.
        if (robots < quota) robots += std::min(std::max(quota / 10, 10), quota - robots);

        if (o == 0) {
            // Without an owner every group dwindles, 100 to 79. Small groups fall below zero here,
            // and the clamp further down sets them to 0.
            for (int32_t j = 0; j < POP_SLOTS; ++j) p.population[j] = truncateToInt32(0.8 * p.population[j]) - 1;
        } else if (ow.civilized) {
            // Population above the capacity is cut to it in the same turn, for instance after
            // habitability has dropped.
            P = std::min(truncateToInt32(P + g), capacity);
            for (int32_t j = 0; j < POP_SLOTS; ++j) {
                if (j == race) continue;
                // Both losses can hit one group in the same turn. With capacity 1000, a group of
                // 300 falls to 285; from RACE_DECLINING_FIRST on it then falls to 218.
                if (p.population[j] > capacity / 4) p.population[j] = truncateToInt32(0.95 * p.population[j]);
                if (j >= RACE_DECLINING_FIRST) p.population[j] = truncateToInt32(0.8 * p.population[j]) - 10;
            }
        } else {
            // Under an uncivilized owner the owner's race is not held to the capacity, and all
            // other groups lose a fifth and 10 more.
            P = truncateToInt32(P + g);
            for (int32_t j = 0; j < POP_SLOTS; ++j)
                if (j != race) p.population[j] = truncateToInt32(0.8 * p.population[j]) - 10;
        }
        for (int32_t j = 0; j < POP_SLOTS; ++j) {
            // Heavy radiation takes a quarter of what the steps above left. The clamp to 0 must
            // come last, because the labour sum below counts on populations that are not negative.
            if (p.heavyRadiationTurns != 0) p.population[j] = truncateToInt32(0.75 * p.population[j]);
            if (p.population[j] < 0) p.population[j] = 0;
        }

        int64_t labour = 0;
        // The owner's race works in full and other races at half: 1000 of its own, 300 others and
        // 100 robots give 1000 + 150 + 300 = 1450, or 1750 with the doubling perk.
        for (int32_t j = 1; j <= 16; ++j) labour += (j == race) ? p.population[j] : p.population[j] / 2;
        const int32_t robotFactor = (o == OWNER_EMPIRE && game.EMPIREPERK[EMPIREPERK_ROBOTS_DOUBLE_LABOUR]) ? 6 : 3;
        labour += static_cast<int64_t>(p.population[RACE_ROBOTS]) * robotFactor;
        p.labour = static_cast<int32_t>(std::min<int64_t>(labour, 2147483647));
    }
}

// [SECTION] Cities and infrastructure

/** Maximum cities, city growth and loss, infrastructure and decay of every planet. */
void endTurnPlanetDevelopment()
{
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        if (!turnPlanetOwnerUsable(i)) continue;
        const int32_t o = p.owner;
        const COwner& ow = owners[o];
        planetComputeRating(i);
        // At most one city is added a turn, and it uses up an abandoned city first, then a ruined
        // one.
        if (p.cities < p.maxCities) {
            if (p.abandonedCities > 0) --p.abandonedCities;
            else if (p.ruinedCities > 0) --p.ruinedCities;
            ++p.cities;
        }
        // Cities beyond the maximum are abandoned (counted, not walked one by one: a loaded
        // game's count may lie anywhere).
        const int32_t kept = std::max(p.maxCities, 0);
        // With 12 cities and room for 9, 3 move to the abandoned count at once, where later growth
        // can take them back.
        if (p.cities > kept) {
            p.abandonedCities = addSat(p.abandonedCities, int64_t{p.cities} - kept);
            p.cities = kept;
        }
        if (!ow.civilized) {
            if (p.cities > 0) {
                --p.cities;
                p.ruinedCities = addSat(p.ruinedCities, 1);
            } else if (p.abandonedCities > 0) {
                --p.abandonedCities;
                p.ruinedCities = addSat(p.ruinedCities, 1);
            }
        }

        // An uncivilized owner adds no points, yet what is already stored stays. The store holds
        // at most 1000.
        const float points = ow.civilized ? planetComputeInfrastructurePoints(p) : 0.0f;
        p.storedInfrastructure = std::min(p.storedInfrastructure + points, 1000.0f);
        const int32_t n = truncateToInt32(p.storedInfrastructure / 50.0f);
        if (n > 0 && ow.civilized) {
            int32_t amount = n;
            bool paid = false;
            // The owner's level opens the slots from 1 upward, and 9 is the last index of the
            // array. Slot 0 is not raised here, though the decay below covers it.
            const int32_t slots = std::min(ow.maxInfrastructureLevel, 9);
            for (int32_t s = 1; s <= slots; ++s) {
                if (p.infrastructure[s] >= 100) continue;
                const int32_t gain = std::min(amount, 100 - static_cast<int32_t>(p.infrastructure[s]));
                p.infrastructure[s] = static_cast<int16_t>(p.infrastructure[s] + gain);
                amount = gain;
                if (!paid) {
                    p.storedInfrastructure -= 50.0f * static_cast<float>(gain);
                    paid = true;
                }
            }
        }
        // Computed from the infrastructure just raised, and once more after any decay below, since
        // endTurnOwnerTotals multiplies its output by this level.
        planetComputeDevelopmentLevel(p);

        const bool devastation = o != 0 && ow.reserved1308[OWNERTRAIT_DEVASTATES] != 0;
        if (o == 0 || devastation) {
            // Unowned planets lose 1 per slot, those of a devastating owner 2, never going below
            // 0.
            const int16_t loss = devastation ? 2 : 1;
            for (int32_t s = 0; s < 10; ++s)
                if (p.infrastructure[s] > 0)
                    p.infrastructure[s] = static_cast<int16_t>(std::max(0, p.infrastructure[s] - loss));
            planetComputeDevelopmentLevel(p);
        }
    }
}

// [SECTION] Owner totals

/** The early-game bonus: large at the start, zero from turn 101 (turn 1 for an old empire). */
/** Food, minerals, cities output, economy and manufacturing totals of every owner. */
void endTurnOwnerTotals()
{
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        // The planet loop adds to these totals, so every slot starts from zero, including owners
        // that hold no planet.
        ow.rawFood = ow.rawMinerals = ow.citiesOutput = ow.coreCitiesOutput = 0;
        ow.processedFood = ow.refinedMinerals = ow.economyPoints = ow.coreOutput = ow.manufacturingOutput = 0;
    }
    for (int32_t k = 0; k < 32; ++k) game.pairs[k].count = 0;
    game.researchFromBlueSuns = 0.0f;
    game.researchFromBlackHoles = 0.0f;
    game.researchSource700 = 0;
    game.researchSource704 = 0;

    const int32_t empireRace = ownerRaceOf(OWNER_EMPIRE);
    double foodRequired = 0.0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        const CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        const int32_t o = p.owner;
        // The id is checked before it indexes owners[]; a planet with a bad owner adds to no total
        // at all.
        if (o < 0) {
            logFatalError("[endTurn] owner negative! Skipped. #%d %d\n", i, o);
            continue;
        }
        if (o >= ownerCount || o >= OWNER_SLOTS) {
            logFatalError("Planet owner id (%d) out of range.\n", o);
            continue;
        }
        COwner& ow = owners[o];
        for (int32_t k = 0; k < CONSTRUCTION_SLOTS; ++k)
            if (planetConstructionStands(p, k)) ++game.pairs[k].count;
        if (p.colonized) {
            const float dev = p.developmentLevel;
            // The sum is cut to a whole number after each planet: two planets with fertility 3 and
            // level 1.5 give 4, then 8, not 9.
            ow.rawFood = truncateToInt32(ow.rawFood + p.fertility * dev);
            ow.rawMinerals = truncateToInt32(ow.rawMinerals + p.ore * dev);
            // An output of 10 at level 1.5 with a bonus of 20 gives 18 per city. The figure is
            // truncated per city before it is multiplied, so 5 cities yield 90.
            const float perCity =
                ow.OSTAT[OSTAT_CITIES_OUTPUT] * dev * static_cast<float>(int64_t{p.citiesOutputBonus} + 100) / 100.0f;
            const int32_t out = mulSat(truncateToInt32(perCity), p.cities);
            ow.citiesOutput = addSat(ow.citiesOutput, out);
            if (o == OWNER_EMPIRE && p.coreWorld) ow.coreCitiesOutput = addSat(ow.coreCitiesOutput, out);
            if (p.rareResource > 0 && p.rareResource < RARERESOURCE_COUNT) ++ow.rareResourceSources[p.rareResource];
        }
        if (o == OWNER_EMPIRE) {
            for (int32_t j = 1; j <= 16; ++j) {
                const int32_t pop = (j == empireRace) ? p.population[j] : p.population[j] / 2;
                // Only full hundreds eat: 250 of the Empire's race count 2, and 250 of another
                // race are halved to 125 and count 1. Only Empire planets add to this sum.
                foodRequired += static_cast<double>(pop / 100) * (100.0 + ow.populationTermPercent) / 100.0;
            }
            if (p.starColour == STAR_BLUE)
                game.researchFromBlueSuns += game.EMPIREPERK[EMPIREPERK_BLUE_STARS] ? 0.4f : 0.2f;
            if (p.features[PLANETFEATURE_NEAR_BLACKHOLE]) game.researchFromBlackHoles += 0.5f;
        }
        if (p.ruins) {
            if (o == OWNER_EMPIRE) ++game.researchSource700;
            else if (ow.treaty[TREATY_EXCAVATION]) ++game.researchSource704;
        }
    }
    foodRequired *= FOOD_REQUIRED_FACTOR;
    if (rules.extraRules[EXTRARULE_BIG_BELLY]) foodRequired *= FOOD_BIG_BELLY_FACTOR;
    if (rules.extraRules[EXTRARULE_TINY_BELLY]) foodRequired *= FOOD_TINY_BELLY_FACTOR;
    // The floor of 1 keeps the division for the coverage below defined when the Empire has almost
    // no population.
    foodRequired = std::max(1.0, foodRequired);

    const int32_t early = ownerEarlyGameBonus();
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        // Added before refining, so the refining bonus applies to these 50 as well.
        if (o == OWNER_EMPIRE) ow.rawMinerals = addSat(ow.rawMinerals, 50);  // asteroids
        // The bonus is a percentage on top of 100: 80 raw food with a bonus of 25 becomes 100. The
        // product is taken in 64 bits and clamped afterwards.
        ow.processedFood = clampToInt32((100LL + ow.OSTAT[OSTAT_FOOD_PROCESSING]) * ow.rawFood / 100);
        const int32_t F = clampToInt32((100LL + ow.OSTAT[OSTAT_MINERAL_REFINING]) * ow.rawMinerals / 100);
        ow.refinedMinerals = F;
        ow.economyPoints = addSat(early, ow.citiesOutput);
        ow.coreOutput = ow.coreCitiesOutput;
        // One point is passed on for every 200 economy points, so 1000 of them give 5.
        ow.manufacturingOutput = manufacturingOutputOf(F, truncateToInt32(ow.economyPoints * 0.005));
    }
    COwner& empire = owners[OWNER_EMPIRE];
    empire.foodRequired = truncateToInt32(foodRequired);
    // 150 processed for 100 required gives 150. endTurnPopulationGrowth reads this figure as the
    // base of the growth rate.
    empire.foodCoverage = std::max(0, truncateToInt32(empire.processedFood / foodRequired * 100.0));
    const int32_t cov = empire.foodCoverage;
    // Shortage weighs ten times as much as surplus: coverage 80 gives -20, 150 gives only +5, and
    // the gain stops at 20 from coverage 300 on.
    game.happinessSources[HAPPINESSSOURCE_FOOD] = std::min(cov >= 100 ? (cov - 100) / 10 : cov - 100, 20);
    // Other owners' food needs are not summed above; 100 is the neutral value, which neither
    // speeds nor slows their growth.
    for (int32_t o = 0; o < OWNER_SLOTS; ++o)
        if (o != OWNER_EMPIRE) owners[o].foodCoverage = 100;
}
