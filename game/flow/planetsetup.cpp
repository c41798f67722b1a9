// planetsetup.cpp: the opening map of a new game (see planetsetup.h): planet reset,
// galaxy, singularity and rim marks, homeworlds and the pre-game spread (in
// planetsetup_homeworlds.cpp), names, diplomacy, core worlds and megalopolises, planet
// attributes and rare resources.
#include "game/flow/planetsetup.h"

#include <algorithm>

#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/flow/newgame.h"
#include "game/flow/turnsteps.h"
#include "game/model/galaxy.h"
#include "game/model/namegen.h"
#include "military/model/military_services.h"

namespace {

/** Distances from a singularity within which planets are marked. */
constexpr int32_t SETUP_NEAR_PULSAR = 150;
constexpr int32_t SETUP_NEAR_BLACKHOLE = 90;
/** Planets beyond this distance from the centre are "far". */
constexpr int32_t SETUP_FAR = 800;
/** Half size of the inner square that takes the inner planet names. */
constexpr int32_t SETUP_INNER_NAMES = 400;
/** Marks the planet that gets no rare resource during the set-up. */
constexpr uint8_t SETUP_NO_RARE_RESOURCE = 255;

/** One named system: name, type, rare resource (-1 random food, 0 none), ruins, radiation. */
struct CSetupNamedSystem {
    const char* name;
    // The four fields from type to radiation are copied onto the chosen planet, but only type is
    // always copied. A 0 in rareResource, ruins or radiation leaves what the planet already has.
    uint8_t type;
    // Signed, because -1 asks for a random id of 1 to 4. The column is cast to the planet's
    // uint8_t only after that case has been handled.
    int32_t rareResource;
    uint8_t ruins;
    int32_t radiation;
};

/** The named systems placed at the first qualifying planets, in this order. */
const CSetupNamedSystem SETUP_NAMED_SYSTEMS[] = {
    {"Altair", 5, 17, 0, 0}, {"Trantor", 11, 16, 0, 0}, {"Ragnarok", 6, 10, 0, 0}, {"Regis III", 5, 0, 1, 999},
    {"Soror", 3, -1, 1, 0},  {"Hoth", 8, 0, 0, 0},      {"Narnia", 3, 0, 1, 0},    {"Hydros", 4, -1, 0, 0},
};

// [SECTION] Names

/** Names every ordinary planet from the two name sets, inner planets from set 0. */
void setupNamePlanets()
{
    // The tables are filled on first use, so they must be loaded before the two references below
    // are read.
    if (!nameGen.loaded) nameGen.init();
    const std::vector<std::string>& set0 = nameGen.tables[NAMEGEN_PLANETS_INNER];
    const std::vector<std::string>& set1 = nameGen.tables[NAMEGEN_PLANETS_OUTER];
    size_t used0 = 0, used1 = 0;
    // Set 0 is consumed from both ends: used0 counts from the front, back0 from the back. used0 +
    // back0 never exceeds the size of the set, so no entry is handed out twice.
    size_t back0 = 0;  // inner names given to outer planets, taken from the end of set 0
    bool ranOut0 = false, ranOut1 = false;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        // This is a square test on x and y, not a distance, and both edges count as inner.
        const bool inner = p.x >= galaxyCentreX - SETUP_INNER_NAMES && p.x <= galaxyCentreX + SETUP_INNER_NAMES &&
                           p.y >= galaxyCentreY - SETUP_INNER_NAMES && p.y <= galaxyCentreY + SETUP_INNER_NAMES;
        // Inner names still open to the front counter. With 5 names, used0 = 2 and back0 = 1,
        // free0 is 4, so entries 2 and 3 are left.
        const size_t free0 = set0.size() - back0;
        if (inner && used0 >= free0) ranOut0 = true;
        // An inner planet falls back to the outer set once the front of set 0 meets the part taken
        // from its back.
        const int32_t set = (inner && used0 < free0) ? 0 : 1;
        const std::vector<std::string>& table = set == 0 ? set0 : set1;
        // The counter advances even when the table has no such entry, so used1 ends as the number
        // of requests to set 1, not the number of names it gave.
        const size_t index = set == 0 ? used0++ : used1++;
        // An empty outer set is fatal only when set 0 has nothing left either. Otherwise the
        // branches below still find a name.
        if (table.empty() && (set == 0 || used0 >= free0)) {
            logFatalError("[nameGenerator] - name table empty\n");
            utf8CopyTerminated(p.name, "ERROR");
        } else if (index < table.size()) {
            utf8CopyTerminated(p.name, table[index].c_str());
        } else if (used0 < free0) {
            // The outer set is used up: outer planets take the inner names nobody took,
            // from the end of set 0, so that no planet is left named "ERROR".
            ranOut1 = true;
            // Incremented before the lookup, so the first name taken is the last entry: with 5
            // names the indexes run 4, 3, 2 until they meet used0.
            ++back0;
            utf8CopyTerminated(p.name, set0[set0.size() - back0].c_str());
        } else {
            ranOut1 = true;
            logError("[nameGenerator] - (planet set:%d) num %d > size - ABORTED (returned string 'ERROR')\n", set,
                     static_cast<int>(index));
            utf8CopyTerminated(p.name, "ERROR");
        }
    }
    if (ranOut0)
        logWarning("[newgame] run out of planet names set=0 (%d), fallback to set=1.\n", static_cast<int>(used0));
    if (ranOut1) logError("[newgame] run out of planet names set=1 (%d)!\n", static_cast<int>(used1));
}

// [SECTION] Owner values and named homeworlds

/** Military values by race class, and the homeworld names and types of the description. */
void setupOwnerHomeworlds()
{
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        COwner& ow = owners[o];
        // This line and the next change the current values instead of assigning fixed ones, so
        // calling the step twice on the same owners would compound: a base of 10 becomes 50, then
        // 250.
        if (ow.majorRace) ow.industryBase = 5 * ow.industryBase;
        if (ow.minorRace) ow.industryPerPlanet += 1;
        // Later assignments win: minorRace overrides majorRace, and the OWNER_MECHATRONS value
        // overrides both.
        ow.militaryFactor = 1.0f;
        if (ow.majorRace) ow.militaryFactor = 1.5f;
        if (ow.minorRace) ow.militaryFactor = 0.8f;
        if (o == OWNER_MECHATRONS) ow.militaryFactor = 1.8f;
        const COwnerDescription& d = ownerDescriptions[o];
        // Without a homeworld name in the owner data, the planet keeps both its present name and
        // its present type. The military values above are set either way.
        if (d.texts[5].empty()) continue;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            // The per-owner standing identifies the homeworld, so homeworlds must already be
            // placed. Only the first match by planet index is renamed.
            if (planetOwners[i][o].standing != PLANETSTATUS_HOMEWORLD) continue;
            utf8CopyTerminated(planets[i].name, d.texts[5].c_str());
            // The cast keeps the value because newgameLoadOwners limits it to 0..PLANETTYPE_LAST.
            // A type of 0 leaves it open, and setupPlanetAttributes rolls one later.
            planets[i].type = static_cast<uint8_t>(d.homeworldType);
            break;
        }
    }
}

/** The named systems and the one Toxic cluster. */
void setupNamedSystemsAndToxicCluster()
{
    size_t k = 0;
    const size_t count = sizeof(SETUP_NAMED_SYSTEMS) / sizeof(SETUP_NAMED_SYSTEMS[0]);
    for (int32_t i = 1; i <= lastPlanet && k < count; ++i) {
        CPlanet& p = planets[i];
        // Type 0 means no type has been decided yet. Planets with a given type, homeworlds and
        // planets within three jumps of planet 1 are passed over, so the names written here do not
        // replace a homeworld's.
        if (p.systemKind != SYSTEMKIND_NORMAL || p.type != 0 || p.status >= PLANETSTATUS_HOMEWORLD ||
            p.jumpsFromPlanet1 <= 3)
            continue;
        const int32_t d = planetGeometry[i].distance;
        if (d < 200 || d > 700) continue;
        // k moves on only when a planet qualifies, so entries are used strictly in table order. If
        // too few planets qualify, the last entries are not placed.
        const CSetupNamedSystem& n = SETUP_NAMED_SYSTEMS[k++];
        utf8CopyTerminated(p.name, n.name);
        p.type = n.type;
        // Resources set here do not draw on the stock: setupRareResources skips any planet that
        // already has an id and does not count it.
        if (n.rareResource > 0) p.rareResource = static_cast<uint8_t>(n.rareResource);
        if (n.rareResource < 0) p.rareResource = static_cast<uint8_t>(randomRange(1, 4));
        if (n.ruins) p.ruins = n.ruins;
        if (n.radiation) p.radiationTurns = n.radiation;
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        // The named systems have a nonzero type by now, so the cluster centre cannot be one of
        // them. The first planet that passes is used and the loop ends.
        if (p.systemKind != SYSTEMKIND_NORMAL || p.type != 0 || p.status >= PLANETSTATUS_HOMEWORLD ||
            p.jumpsFromPlanet1 <= 5)
            continue;
        const int32_t d = planetGeometry[i].distance;
        if (d < 200 || d > 800) continue;
        p.type = PLANETTYPE_TOXIC;
        p.ruins = 1;
        p.radiationTurns = 999;
        for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
            const int32_t q = p.lanes[l];
            // Only the type is set on the neighbours. An ordinary neighbour that stays toxic and
            // has no radiation gets 100 to 500 turns in setupPlanetAttributes, while the centre
            // keeps its 999.
            if (q > 0 && q < PLANET_HARD_NUM) planets[q].type = PLANETTYPE_TOXIC;
        }
        break;
    }
}

// [SECTION] Planet attributes

/** Rolls type, star, moon, cities, fertility, ore, natives and features of every ordinary planet. */
void setupPlanetAttributes()
{
    int32_t terranForced = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL) continue;
        // An invalid owner id is treated as slot 0, which newgameLoadOwners keeps uncivilized, so
        // the owners[o] lookups below stay in range.
        const int32_t o = ownerIdValid(p.owner) ? p.owner : 0;
        if (p.status >= PLANETSTATUS_HOMEWORLD && o == OWNER_HIVE &&
            (p.type == PLANETTYPE_BARREN || p.type == PLANETTYPE_TOXIC))
            p.type = PLANETTYPE_JUNGLE;
        const int32_t d = planetGeometry[i].distance;
        if (d > 700 && randomRange(1, 1000) <= 100) p.riftValue = RIFT_OPEN;
        // The two bands overlap at distances 701 to 799. There both rolls are made, and a hit on
        // this one replaces RIFT_OPEN with 8.
        if (d >= 601 && d <= 799 && randomRange(1, 1000) <= 100) p.riftValue = 8;

        // Types fixed by the earlier steps are kept. The forced terrans, the far-planet rules and
        // the no-resource mark apply only to planets still at type 0.
        if (p.type == 0) {
            int32_t t = randomRange(1, 11);
            if (t == PLANETTYPE_MEGACITY) {
                // A first draw of megacity stands in 25 of 100 cases, and only for a civilized
                // owner other than the Empire. Otherwise the type is drawn again from 1..9.
                if (!owners[o].civilized || o == OWNER_EMPIRE || randomRange(1, 100) <= 75) t = randomRange(1, 9);
            } else if (t == PLANETTYPE_TOXIC) {
                if (randomRange(1, 100) <= 75) t = randomRange(1, 9);
            }
            // The quota goes to the lowest planet indexes within two jumps that still need a type,
            // whatever they drew above.
            if (terranForced < SETUP_TERRAN_NEAR_CAPITAL && p.jumpsFromPlanet1 <= 2) {
                t = PLANETTYPE_TERRAN;
                ++terranForced;
            }
            if (d > SETUP_FAR) {
                if (t == PLANETTYPE_TERRAN || t == PLANETTYPE_MEGACITY) {
                    static const uint8_t COLD[3] = {PLANETTYPE_JUNGLE, PLANETTYPE_SWAMP, PLANETTYPE_ICE};
                    t = COLD[randomRange(1, 3) - 1];
                }
                // The mark occupies the rareResource field only until setupRareResources runs,
                // which turns it back into 0. That step must therefore follow this one.
                if (randomRange(1, 100) <= 75) p.rareResource = SETUP_NO_RARE_RESOURCE;
            }
            p.type = static_cast<uint8_t>(t);
        }
        if (randomRange(1, 100) <= 25) p.moon = 1;
        p.starColour = static_cast<uint8_t>(randomRange(1, 6));
        if (p.type == PLANETTYPE_TERRAN) p.starColour = static_cast<uint8_t>(randomRange(3, 5));

        // Read only after the type is final, since cities, fertility and ore all come from the
        // type's row.
        const CPlanetTypeRow& row = planetTypeRow(p.type);
        p.maxCities = row.baseCities;
        p.fertility = row.fertility;
        p.ore = row.ore;
        // A table value of 0 stays 0, and any other shifts by at most one: 3 gives 2, 3 or 4. Ore
        // follows the same rule and is then kept from going below 0.
        if (p.fertility != 0) p.fertility += randomRange(-1, 1);
        if (p.ore != 0) p.ore += randomRange(-1, 1);
        p.popCapacity = 10;
        if (p.ore < 0) p.ore = 0;

        const bool barrenKind = p.type == PLANETTYPE_TOXIC || p.type == PLANETTYPE_BARREN ||
                                p.type == PLANETTYPE_LAVA || p.type == PLANETTYPE_MEGACITY;
        if (!barrenKind && i != game.capitalPlanet) {
            // Chance in percent and size factor by type. A jungle has natives in 45 of 100 cases,
            // with 3..10 times 3, so 9 to 30. Terran, steppe and swamp get 6 to 20 at 22 percent,
            // and ice 3 to 10 at 7 percent.
            int32_t chance = 15;
            float f = 1.0f;
            if (p.type == PLANETTYPE_JUNGLE) {
                chance = 45;
                f = 3.0f;
            } else if (p.type == PLANETTYPE_TERRAN || p.type == PLANETTYPE_STEPPE || p.type == PLANETTYPE_SWAMP) {
                chance = 22;
                f = 2.0f;
            } else if (p.type == PLANETTYPE_ICE) {
                chance = 7;
            }
            if (randomRange(1, 100) <= chance)
                p.population[RACE_NATIVES] = static_cast<int32_t>(randomRange(3, 10) * f);
        }
        // The roll above gives at least 3, so this only clears a smaller value the planet already
        // had.
        if (p.population[RACE_NATIVES] < 2) p.population[RACE_NATIVES] = 0;
        if (randomRange(1, 100) <= 10) p.ruins = 1;
        if (p.type == PLANETTYPE_TOXIC) {
            // Radiation set earlier is preserved, such as the 999 turns of the toxic cluster's
            // centre.
            if (p.radiationTurns == 0) p.radiationTurns = randomRange(100, 500);
            p.alienEggs = 0;
        }
        if (p.jumpsFromPlanet1 <= 2) {
            p.larvae = 0;
            p.alienEggs = 0;
        }
        if (p.ruins && p.larvae) p.alienEggs = 0;
        planetComputeHabitability(p);
        if (owners[o].civilized) {
            p.colonized = 1;
            p.colonizationProgress = 100;
        }
        // Copied at the end of the pass, after the Hive change and the type roll, so that it
        // matches the final type.
        p.typeCopy = p.type;
    }
}

/** Deals the rare resources from a fixed stock per id. */
void setupRareResources()
{
    int32_t stock[RARERESOURCE_COUNT];
    for (int32_t id = 0; id < RARERESOURCE_COUNT; ++id) stock[id] = setupRareResourceStock(id);
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        // The mark is consumed here. Clearing it matters because 255 would otherwise remain on the
        // planet as a resource id.
        if (p.rareResource == SETUP_NO_RARE_RESOURCE) {
            p.rareResource = 0;
            continue;
        }
        if (p.rareResource != 0) continue;
        if (p.systemKind != SYSTEMKIND_NORMAL || p.features[PLANETFEATURE_COSMIC_RADIATION] ||
            p.type == PLANETTYPE_TOXIC || p.type == PLANETTYPE_MEGACITY || i == game.capitalPlanet)
            continue;
        if (p.type == PLANETTYPE_BARREN && randomRange(1, 100) <= 50) continue;
        int32_t id;
        // Where ids 1..4 are possible, the odds are 50 percent for them, 35 for 10..12 and 15 for
        // 16..17. Barren, ice and lava planets skip the first group, giving 70 and 30.
        if (randomRange(1, 100) <= 50 && p.type != PLANETTYPE_BARREN && p.type != PLANETTYPE_ICE &&
            p.type != PLANETTYPE_LAVA)
            id = randomRange(1, 4);
        else if (randomRange(1, 100) <= 70) id = randomRange(10, 12);
        else id = randomRange(16, 17);
        // A roll on an exhausted id is not repeated, and the planet stays without a resource. As
        // planets are served by index, low indexes have the better chance while stocks last.
        if (stock[id] > 0) p.rareResource = static_cast<uint8_t>(id);
        --stock[id];
    }
}

}  // namespace

// [SECTION] Public steps

/** Rare resource stock of a new galaxy. */
int32_t setupRareResourceStock(int32_t id)
{
    // Nonzero stocks must cover the ids setupRareResources can roll: 1..4, 10..12 and 16..17. An
    // id with stock 0 would be rolled but not placed.
    switch (id) {
    case 1: return 12;
    case 2: return 9;
    case 3: return 6;
    case 4: return 4;
    case 10: return 8;
    case 11: return 6;
    case 12: return 4;
    case 16: return 4;
    case 17: return 2;
    default: return 0;
    }
}

/** Builds the opening map. */
void newgameSetupPlanets(int32_t setupTurn, int32_t enableSpecialRaces, int32_t majorRaces, int32_t minorRaces)
{
    // Planet 0 is left out: the planet loops start at 1, and newgamePlaceMegalopolis uses 0 for
    // "none found".
    for (int32_t i = 1; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i) {
        planetReset(planets[i], i);
        for (int32_t o = 0; o < OWNER_SLOTS; ++o) planetOwners[i][o] = CPlanetOwner{};
    }
    genStarmap();

    for (int32_t s = 1; s <= lastPlanet; ++s) {
        const CPlanet& sp = planets[s];
        if (sp.systemKind != SYSTEMKIND_SPECIAL) continue;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL) continue;
            const int32_t d = getDistance(sp.x, sp.y, p.x, p.y);
            if (d < SETUP_NEAR_PULSAR && sp.type == PLANETTYPE_PULSAR) p.features[PLANETFEATURE_NEAR_PULSAR] = 1;
            if (d < SETUP_NEAR_BLACKHOLE && sp.type == PLANETTYPE_BLACKHOLE)
                p.features[PLANETFEATURE_NEAR_BLACKHOLE] = 1;
        }
    }
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind == SYSTEMKIND_NORMAL && getDistance(p.x, p.y, galaxyCentreX, galaxyCentreY) > SETUP_FAR)
            p.features[PLANETFEATURE_COSMIC_RADIATION] = 1;
    }

    // The order from here matters. Homeworlds must exist before they are renamed, general names
    // come first so that special names replace them, and types chosen by the steps before
    // setupPlanetAttributes are not rolled again there. Resources come last because they depend on
    // the final type.
    newgamePlaceHomeworldsAndPregame(setupTurn, enableSpecialRaces, majorRaces, minorRaces);
    setupNamePlanets();
    setupOwnerHomeworlds();
    setupNamedSystemsAndToxicCluster();
    newgameResetDiplomacy();
    newgamePlaceMegalopolis();
    setupPlanetAttributes();
    setupRareResources();

    for (int32_t i = 1; i <= lastPlanet; ++i)
        if (planets[i].systemKind == SYSTEMKIND_NORMAL && planets[i].owner == OWNER_EMPIRE) planets[i].claimed = 1;
    utf8CopyTerminated(planets[0].name, "in warp");

    // The capital is fixed after the random steps, which may have given it ruins, a rift value or
    // another star. Habitability is then computed again, as the earlier result was based on the
    // rolled values.
    const int32_t cap = game.capitalPlanet;
    if (cap > 0 && cap < PLANET_HARD_NUM) {
        CPlanet& c = planets[cap];
        c.explored = 1;
        c.coreWorld = 1;
        c.megalopolis = 1;
        c.starColour = STAR_YELLOW;
        c.moon = 1;
        c.ruins = 0;
        c.riftValue = 0;
        c.larvae = 0;
        c.alienEggs = 0;
        for (int32_t slot : {CONSTRUCTION_STARBASE, CONSTRUCTION_COMMTOWER}) {
            c.construction[slot].setWanted(1);
            c.construction[slot].setStartFlag(1);
        }
        planetComputeHabitability(c);
    }
}

/** Resets the diplomacy matrix and sets the starting wars. */
void newgameResetDiplomacy()
{
    for (int32_t a = 0; a < OWNER_SLOTS; ++a)
        for (int32_t b = 0; b < OWNER_SLOTS; ++b) {
            CDiplomacy& d = diplomacy[a][b];
            d = CDiplomacy{};
            d.minOffensivePowerDiff = 300;
            diplomacyRecomputeDerived(d);
        }
    // War is stored per direction, so each pair needs both entries. These must follow the loop
    // above, which wipes the whole matrix.
    diplomacy[OWNER_EMPIRE][OWNER_REBELS].war = 1;
    diplomacy[OWNER_REBELS][OWNER_EMPIRE].war = 1;
    for (int32_t i = 1; i < ownerCount && i < OWNER_SLOTS; ++i) {
        if (!owners[i].exists) continue;
        if (owners[i].civilized) {
            if (game.gameMode == GAMEMODE_CONQUEROR) {
                diplomacy[i][OWNER_EMPIRE].war = 1;
                diplomacy[OWNER_EMPIRE][i].war = 1;
            }
        } else {
            // An existing uncivilized owner is at war with every slot, including slot 0 and owners
            // that do not exist.
            for (int32_t j = 0; j < OWNER_SLOTS; ++j) {
                diplomacy[i][j].war = 1;
                diplomacy[j][i].war = 1;
            }
        }
    }
}

/** Core worlds around the capital and two megalopolises. */
void newgamePlaceMegalopolis()
{
    const int32_t cap = game.capitalPlanet;
    if (cap > 0 && cap < PLANET_HARD_NUM) {
        // Marked before the scoring below, so the capital cannot be picked again and its lane
        // neighbours are penalised.
        planets[cap].coreWorld = 1;
        planets[cap].megalopolis = 1;
        planets[cap].fiefHouse = 1;
    }
    aiUpdateThreatMap();

    // The limit is half the Empire's planets, capped. It restrains only the ring search: planets
    // within distance 2 become core worlds even if they exceed it.
    const int32_t limit = std::min(owners[OWNER_EMPIRE].planetCount / 2, SETUP_CORE_WORLDS_MAX);
    int32_t cores = 0;
    for (int32_t i = 1; i <= lastPlanet; ++i) {
        CPlanet& p = planets[i];
        if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE) continue;
        if (planetOwners[i][OWNER_EMPIRE].HWDistance <= 2) p.coreWorld = 1;
        if (p.coreWorld) ++cores;
    }
    // Grows the core outward one distance ring at a time, by planet index within a ring, and stops
    // as soon as the limit is reached.
    for (int32_t v = 3; v <= 99 && cores < limit; ++v)
        for (int32_t i = 1; i <= lastPlanet && cores < limit; ++i) {
            CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || p.coreWorld) continue;
            if (planetOwners[i][OWNER_EMPIRE].HWDistance != v) continue;
            p.coreWorld = 1;
            ++cores;
        }

    for (int32_t pass = 0; pass < 2; ++pass) {
        int32_t best = 0;
        int32_t bestScore = -999999;
        for (int32_t i = 1; i <= lastPlanet; ++i) {
            const CPlanet& p = planets[i];
            if (p.systemKind != SYSTEMKIND_NORMAL || p.owner != OWNER_EMPIRE || !p.coreWorld) continue;
            // The start value for an existing megalopolis lies below the initial bestScore of
            // -999999, so it can never win. Lane penalties total at most 8 x 1060, so any other
            // core world can.
            int32_t score = p.megalopolis ? -9999999 : 0;
            const int32_t border = planetOwners[i][OWNER_EMPIRE].borderDistance;
            if (border <= 2) score -= 5;
            if (border > 4) score -= 5;
            for (int32_t l = 0; l < p.laneCount && l < 8; ++l) {
                const int32_t q = p.lanes[l];
                if (q <= 0 || q >= PLANET_HARD_NUM) continue;
                // Being next to a megalopolis outweighs the other penalties in ordinary cases: one
                // such lane costs 1000, while a lane to a foreign planet outside the core costs
                // 60.
                if (planets[q].megalopolis) score -= 1000;
                if (!planets[q].coreWorld) score -= 10;
                if (planets[q].owner != OWNER_EMPIRE) score -= 50;
            }
            // The strict comparison gives ties to the lowest planet index.
            if (score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best == 0) continue;
        CPlanet& w = planets[best];
        // Set before the next pass, which then excludes this planet and marks down its neighbours,
        // spreading the two sites apart where possible.
        w.megalopolis = 1;
        const uint8_t t = w.typeCopy;
        if (t != PLANETTYPE_MEGACITY && t != PLANETTYPE_TERRAN && t != PLANETTYPE_STEPPE && t != PLANETTYPE_JUNGLE) {
            // setupPlanetAttributes runs later and rolls only planets of type 0, so the type drawn
            // here remains.
            w.type = static_cast<uint8_t>(randomRange(1, 3));
            w.typeCopy = w.type;
        }
        if (newgameVerbose) logNotice("[newgame] Megalopolis placement: %s score:%d\n", w.name, bestScore);
    }
}
