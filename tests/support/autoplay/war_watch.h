// war_watch.h: what the wars of a headless game show, watched after every end of turn:
// each owner's offensive squadrons in the galaxy (and the most it ever had), the turns
// with space battles and the squadrons lost in them, and the planets that changed hands.
// The soaks check on these that the special factions and the races really fight.
//
// Reads the records only (never the dice): watching a game does not change it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records.h"
#include "military/model/space_battle.h"

/** Squadrons of one force of power 1 (a force of power p is int(p x 30) squadrons). */
constexpr int64_t WARWATCH_SQUADRONS_OF_POWER_1 = 30;

/** The wars of one game, turn by turn: begin() after the new game, observe() after every
 *  end of turn, fightBroken() at the end. */
struct CWarWatch {
    /** The most offensive squadrons each owner had in the galaxy after a turn. */
    int64_t peakOffensive[OWNER_SLOTS] = {};
    /** Turns in which some owner lost squadrons in a space battle. */
    int32_t battleTurns = 0;
    /** Squadrons lost in every space battle of the game. */
    int64_t squadronsLost = 0;
    /** Planets that passed from one owner to another, and unowned planets that gained an
     *  owner (between two observations). */
    int32_t planetsTaken = 0;
    int32_t planetsSettled = 0;
    /** Turns observed. */
    int32_t turns = 0;

    /** The special factions that fight from the start of the game as the game mode brought
     *  them: the Arachnids, The Hive, the two spreading factions and the Mechatrons (who
     *  fight once they wake). The raiders attack only Empire planets under cosmic
     *  radiation, and the Annihilators only come through the rifts: a game need not see
     *  them fight. */
    void begin()
    {
        factions.clear();
        for (int32_t o : {OWNER_ARACHNIDS, OWNER_HIVE, OWNER_SPREADING_A, OWNER_SPREADING_B, OWNER_MECHATRONS})
            if (owners[o].exists) factions.push_back(o);
        keepOwners();
    }

    /** Takes the turn that just ended into account. */
    void observe()
    {
        ++turns;
        for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
            int64_t offensive = 0;
            for (int32_t i = 1; i <= lastPlanet && i < PLANET_HARD_NUM; ++i)
                offensive += planetOwners[i][o].spaceForces[SPACEFORCE_OFFENSIVE];
            if (offensive > peakOffensive[o]) peakOffensive[o] = offensive;
        }
        int64_t lost = 0;
        for (int32_t o = 1; o < OWNER_SLOTS; ++o) lost += owners[o].warCounters[WARCOUNTER_LOST_ALL];
        squadronsLost += lost;
        battleTurns += lost > 0 ? 1 : 0;
        if (static_cast<int32_t>(ownersBefore.size()) == lastPlanet + 1) {
            for (int32_t i = 1; i <= lastPlanet; ++i) {
                const int32_t before = ownersBefore[static_cast<size_t>(i)];
                const int32_t now = planets[i].owner;
                if (now == before || now == OWNER_NONE) continue;
                (before == OWNER_NONE ? planetsSettled : planetsTaken) += 1;
            }
        }
        keepOwners();
    }

    /** "" when the game fought as a real game does, else what it lacked:
     *  every special faction of begin() placed at least a force of power 1 (the
     *  Mechatrons once their wake turn has passed), so did some civilized race, space
     *  battles were fought in at least half the turns and a planet changed hands for every
     *  ten turns. */
    std::string fightBroken() const
    {
        for (int32_t o : factions) {
            if (o == OWNER_MECHATRONS && game.turn <= owners[o].aiStartTurn + 1) continue;
            if (peakOffensive[o] < WARWATCH_SQUADRONS_OF_POWER_1)
                return "special faction " + std::to_string(o) + " fielded no attacking force: " + summary();
        }
        int64_t races = 0;
        for (int32_t o = OWNER_MAJOR_FIRST; o <= OWNER_MINOR_LAST; ++o) races = std::max(races, peakOffensive[o]);
        if (races < WARWATCH_SQUADRONS_OF_POWER_1) return "no race fielded an attacking force: " + summary();
        if (battleTurns < turns / 2) return "too few turns with space battles: " + summary();
        if (planetsTaken < turns / 10) return "too few planets changed hands: " + summary();
        return "";
    }

    /** One line of the figures. */
    std::string summary() const
    {
        std::string s = "peak offensive squadrons:";
        for (int32_t o = 1; o < OWNER_SLOTS; ++o)
            if (peakOffensive[o] > 0) s += " " + std::to_string(o) + "=" + std::to_string(peakOffensive[o]);
        return s + "; over " + std::to_string(turns) + " turns: battle turns " + std::to_string(battleTurns) +
               ", squadrons lost " + std::to_string(squadronsLost) + ", planets taken " + std::to_string(planetsTaken) +
               ", settled " + std::to_string(planetsSettled);
    }

private:
    /** The planets' owners now, to compare with after the next turn. */
    void keepOwners()
    {
        ownersBefore.assign(static_cast<size_t>(lastPlanet) + 1, OWNER_NONE);
        for (int32_t i = 1; i <= lastPlanet; ++i) ownersBefore[static_cast<size_t>(i)] = planets[i].owner;
    }

    std::vector<int32_t> factions;
    std::vector<int32_t> ownersBefore;
};
