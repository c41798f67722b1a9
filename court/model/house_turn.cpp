// house_turn.cpp: the houses at new game (heads, families, servants, agendas, opinions
// and reform support), their derived values (houseUpdateAll), their turn (wealth and
// estates) and the sharing of the core worlds as fiefs.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/personnel.h"
#include "court/model/reforms.h"
#include "engine/core/dice.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/deftables_png.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** The colour strips of the houses: one pixel per colour scheme. */
const char* const HOUSE_COLOUR_BASE_FILE = "data/images/noblehouse/color-noble-base.png";
const char* const HOUSE_COLOUR_OUTLINE_FILE = "data/images/noblehouse/color-noble-outline.png";
/** Defaults of the Royal House when the set-up leaves them open. */
const char* const HOUSE_ROYAL_DEFAULT_NAME = "Celestio";
// No entry of GREAT_HOUSES uses crest 9, so with this default none of them has to give up its own.
constexpr int32_t HOUSE_ROYAL_DEFAULT_CREST = 9;
// The great houses use schemes 2 to 7, which leaves 1 free for the Royal House by default, or for
// a great house whose scheme the Royal House has taken.
constexpr int32_t HOUSE_ROYAL_DEFAULT_SCHEME = 1;
/** Crest a great house takes when its own is the Royal House's. */
constexpr int32_t HOUSE_CREST_REPLACEMENT = 8;
/** Reforms the houses may come to support at new game. */
constexpr int32_t HOUSE_REFORMS = 7;
// A reform that already has this many houses behind it is passed over for the rest of the draw.
constexpr int32_t HOUSE_REFORM_SUPPORTERS_MAX = 5;
// Limits the rounds a house gets to fill its number of reforms, so the draw ends even when the
// dice keep failing.
constexpr int32_t HOUSE_REFORM_PASSES = 11;
/** Wealth above which a great house spends, and the estate thresholds. */
constexpr int32_t HOUSE_SPENDING_WEALTH = 5000;

/** One fixed great house. */
struct CGreatHouseSetup {
    const char* name;
    int32_t crest;
    int32_t scheme;
    // Decides the head's office, the addition to base Authority and the Fed shares at new game.
    int32_t rank;
    int32_t people;
};
/** The six great houses, houses 2..7. */
const CGreatHouseSetup GREAT_HOUSES[6] = {
    {"Landurcan", 5, 2, HOUSERANK_DUKE, 1},  {"Armistar", 1, 3, HOUSERANK_COUNT, 1},
    {"Richelvie", 6, 4, HOUSERANK_BARON, 3}, {"Delford", 4, 5, HOUSERANK_BARON, 4},
    {"Winthard", 3, 6, HOUSERANK_BARON, 1},  {"Gerson", 10, 7, HOUSERANK_BARON, 2},
};

/** An int64 sum back into int32, clamped. */
int32_t houseClamp(int64_t v) { return truncateToInt32(static_cast<double>(v)); }

/** The first pixel rows of the two colour strips (empty when a strip cannot be read). */
struct CHouseColourStrips {
    // Three bytes per colour, in scheme order: scheme 4 is pixel 3, at bytes 9 to 11.
    std::vector<uint8_t> base;
    std::vector<uint8_t> outline;
};

/** Reads one colour strip's first row (red, green, blue per pixel). */
std::vector<uint8_t> houseReadColourStrip(const char* path)
{
    std::string bytes;
    int32_t width = 0;
    std::vector<uint8_t> rgb;
    if (!fileReadAll(path, bytes) ||
        !pngReadFirstRow(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 256, width, rgb)) {
        // An unreadable strip does not stop the new game; the houses keep the colours they had
        // before.
        logWarning("[houseNewGame] cannot read the house colours of %s\n", path);
        // Drops anything partly decoded, so callers see either a decoded row or an empty strip.
        rgb.clear();
    }
    return rgb;
}

/** Copies colour number position of a strip; a missing position is logged and leaves the colour. */
void houseColourFromStrip(const std::vector<uint8_t>& strip, int32_t position, uint8_t out[3])
{
    // All three bytes must exist: position 2 reads bytes 6 to 8, so the strip needs at least 9.
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    if (position < 0 || static_cast<size_t>(position) * 3 + 2 >= strip.size()) {
        // An empty strip was already reported when it was read; staying silent here avoids one
        // more error for each house.
        if (!strip.empty()) logError("[houseNewGame] no house colour at position %d\n", position);
        return;
    }
    for (int32_t k = 0; k < 3; ++k) out[k] = strip[static_cast<size_t>(position) * 3 + static_cast<size_t>(k)];
}

/** The house's colours from its colour scheme. */
void houseSetColours(CHouse& h, const CHouseColourStrips& strips)
{
    // Schemes count from 1 and strip pixels from 0, hence the subtraction.
    houseColourFromStrip(strips.base, h.colourScheme - 1, h.baseColour);
    // Must follow the base colour, from which it takes 60 percent, rounded down: a channel of 101
    // becomes 60.
    for (int32_t k = 0; k < 3; ++k) h.darkColour[k] = static_cast<uint8_t>(h.baseColour[k] * 0.6);
    houseColourFromStrip(strips.outline, h.colourScheme - 1, h.outlineColour);
}

/** An agenda roll of a great house: 1 ministries, 2 court influence, 3 honorary titles. */
void houseDrawDesireAgenda(CHouse& h) { h.attributes[AGENDA_MINISTRIES - 1 + randomRange(1, 3)] = 1; }

/** The head, spouse, members and servants of house h. */
void houseCreateFamily(int32_t h)
{
    const bool royal = h == HOUSE_ROYAL;
    const int32_t headIsWoman = houses[h].headIsWoman;
    int32_t ageClass = AGECLASS_ADULT;
    // The Royal House's age class comes from the set-up without a roll; a great house has a 25
    // percent chance of an old head. The spouse below gets the same class.
    if (royal) ageClass = game.customDynasty.old ? AGECLASS_OLD : AGECLASS_ADULT;
    else if (randomRange(1, 100) <= 25) ageClass = AGECLASS_OLD;
    const int32_t head = personnelCreateRandomHouseNoble(h, headIsWoman, ageClass);
    {
        // The reference is kept inside this block because more persons are created afterwards, and
        // a container that grows can invalidate references to its elements.
        CPersonnel& p = personnel[static_cast<size_t>(head)];
        if (royal) {
            p.office = OFFICE_EMPEROR;
            // An empty ruler name keeps the generated first name, just as a portrait seed of 0
            // keeps the generated portrait.
            if (game.customDynasty.rulerName[0] != '\0')
                utf8CopyTerminated(p.firstName, game.customDynasty.rulerName, PERSON_NAME_MAX);
            if (game.customDynasty.portraitSeed != 0) p.portraitSeed = game.customDynasty.portraitSeed;
        } else {
            // Any rank other than duke or count gives the baron's office.
            const int32_t rank = houses[h].rank;
            p.office = rank == HOUSERANK_DUKE ? OFFICE_NOBLE_DUKE
                                              : (rank == HOUSERANK_COUNT ? OFFICE_NOBLE_COUNT : OFFICE_NOBLE_BARON);
        }
        // The role matters beyond display: houseUpdateAll leaves the head out of the members'
        // sums, and houseReplaceMemberByRank finds the person to replace by it.
        p.memberRole = MEMBERROLE_HEAD;
    }
    houses[h].head = head;

    // The spouse gets the opposite sex of the head: 1 is a woman here and 0 a man.
    const int32_t spouse = personnelCreateRandomHouseNoble(h, headIsWoman ? 0 : 1, ageClass);
    {
        const int32_t authority = 2 * randomRange(1, 3);
        // The royal spouse adds 2, 4 or 6 Monarchism, while a great house's spouse always takes 2
        // away and uses no roll for it.
        const int32_t monarchism = royal ? 2 * randomRange(1, 3) : -2;
        CPersonnel& p = personnel[static_cast<size_t>(spouse)];
        p.office = OFFICE_NOBLE_LORD;
        p.memberRole = MEMBERROLE_SPOUSE;
        p.addNobleStats(authority, monarchism);
    }

    const auto member = [h](int32_t sex, int32_t age) {
        const int32_t id = personnelCreateRandomHouseNoble(h, sex, age);
        // The two rolls are separate statements so that their order is fixed; C++ does not define
        // the order in which function arguments are evaluated.
        const int32_t authority = randomRange(-2, 2);
        const int32_t monarchism = randomRange(-2, 2);
        personnel[static_cast<size_t>(id)].addNobleStats(authority, monarchism);
    };
    member(-1, -2);
    member(0, AGECLASS_ADULT);
    member(-1, -2);
    member(1, -2);
    // Every house gets the four members above; a great house has a 33 percent chance of two more.
    if (!royal && randomRange(1, 100) <= 33) {
        member(-1, -2);
        member(-1, -2);
    }

    for (int32_t office : {OFFICE_CHAMBERLAIN, OFFICE_SPYMASTER, OFFICE_SWORDMASTER, OFFICE_CAPTAIN})
        personnelCreateHouseAffiliate(h, 0, office);
    // Five servants for each house. For a great house they must exist before
    // houseMarkBribedServants runs, since it picks from the living servants it finds.
    for (int32_t sex : {1, 1, 1, 0, -1}) personnelCreateHouseAffiliate(h, sex, OFFICE_SERVANT);
}

/** Three draws among the servants of great house h: one bribed, two recruited as spies. */
void houseMarkBribedServants(int32_t h)
{
    std::vector<size_t> servants;
    // Record 0 stands for no person, so the walks over personnel start at 1.
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (p.alive && p.house == h && p.houseServant && !p.houseMember) servants.push_back(i);
    }
    // Without servants the roll below would have the empty range 1 to 0.
    if (servants.empty()) return;
    for (int32_t t = 0; t < 3; ++t) {
        // Servants are not taken out after a draw, so one servant can be hit more than once. The
        // three draws therefore mark between one and three persons, and the same one may be both
        // bribed and a spy.
        const int32_t r = randomRange(1, static_cast<int32_t>(servants.size()));
        personnel[servants[static_cast<size_t>(r - 1)]].eventFlags[t == 0 ? PERSONEVENT_BRIBED : PERSONEVENT_SPY] = 1;
    }
}

/** Reforms the houses come to support at new game. */
void houseDrawReformSupport()
{
    // Houses draw in order, so the later ones may find reforms already filled up by the earlier
    // ones.
    for (int32_t j = HOUSE_ROYAL; j <= HOUSE_LAST; ++j) {
        // The target starts at 2 or 3 and the two rolls move it to between 1 and 4. Unifier mode
        // takes one more away, and the floor below keeps at least 1.
        int32_t n = randomRange(2, 3);
        if (randomRange(1, 100) <= 50) --n;
        if (randomRange(1, 100) <= 25) ++n;
        if (game.gameMode == GAMEMODE_UNIFIER) --n;
        n = std::max(n, 1);
        int32_t supported = 0;
        for (int32_t pass = 0; pass < HOUSE_REFORM_PASSES && supported < n; ++pass) {
            for (int32_t r = 1; r <= HOUSE_REFORMS; ++r) {
                // Counted afresh for each reform and pass, because support given earlier in this
                // draw changes it.
                int32_t supporters = 0;
                for (int32_t k = HOUSE_ROYAL; k <= HOUSE_LAST; ++k)
                    if (isReformSupportedByHouse(r, k)) ++supporters;
                // The house's own target is tested here as well as in the pass loop, since it can
                // be reached in the middle of a pass.
                if (supporters >= HOUSE_REFORM_SUPPORTERS_MAX || isReformSupportedByHouse(r, j) || supported >= n)
                    continue;
                // The chance rises from 10 percent in the first pass to 20 percent in the
                // eleventh.
                if (randomRange(1, 100) <= 10 + pass) {
                    reformSetHouseSupport(r, j);
                    ++supported;
                }
            }
        }
    }
}

/** Opinion and relations level of a great house; returns the level. */
int32_t houseUpdateRelations(int32_t house)
{
    CHouse& h = houses[house];
    // Each 100 points of opinion is one level, starting from 1: an opinion of 250 gives level 3.
    // Results outside the scale are clamped on the next line.
    int32_t level = houseGetOpinion(house) / 100 + 1;
    level = std::clamp(level, RELATIONS_HOSTILE, RELATIONS_UNION);
    // The cap comes after the clamp, so even a very high opinion cannot lift the level above it.
    level = std::min(level, houseRelationsCap(house));
    // Having joined the rebels overrides both opinion and cap, so this test has to come last.
    if (h.attributes[HOUSEATTR_JOINED_REBELS]) level = RELATIONS_HOSTILE;
    h.attributes[HOUSEATTR_RELATIONS] = level;
    // The hostile flag is derived from the level on every update and should not be set on its own.
    h.attributes[HOUSEATTR_HOSTILE] = level == RELATIONS_HOSTILE ? 1 : 0;
    return level;
}

/** Whether planet i is a core world held by house h that the house may lose. */
bool houseMayRevoke(int32_t h, int32_t i)
{
    const CPlanet& p = planets[i];
    // A house's homeworld is never taken from it, nor is any fief that is not a core world.
    if (!p.coreWorld || p.fiefHouse != h || i == houses[h].homeworld) return false;
    return !(h == HOUSE_ROYAL && i == game.capitalPlanet);
}

}  // namespace

// [SECTION] New game

/** Creates the houses at new game. */
void houseNewGame()
{
    councilNewGame();
    // All houses are reset before anything is filled in, because the steps below set only some of
    // the fields and add to others.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].setDefaults();
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].headIsWoman = 0;
    houses[HOUSE_ROYAL].headIsWoman = game.rulerIsEmpress ? 1 : 0;
    // House 4 is always led by a woman at new game. The flag has to be set before
    // houseCreateFamily, which takes the sex of head and spouse from it.
    houses[4].headIsWoman = 1;

    CHouse& royal = houses[HOUSE_ROYAL];
    const CCustomDynasty& dynasty = game.customDynasty;
    utf8CopyTerminated(royal.name, dynasty.houseName[0] != '\0' ? dynasty.houseName : HOUSE_ROYAL_DEFAULT_NAME,
                       HOUSE_NAME_MAX);
    royal.crest = dynasty.crestId > 0 ? dynasty.crestId : HOUSE_ROYAL_DEFAULT_CREST;
    royal.colourScheme = dynasty.colourIndex > 0 ? dynasty.colourIndex : HOUSE_ROYAL_DEFAULT_SCHEME;
    royal.rank = HOUSERANK_EMPEROR;
    royal.namingPeople = 1;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const CGreatHouseSetup& s = GREAT_HOUSES[h - HOUSE_FIRST_GREAT];
        CHouse& g = houses[h];
        utf8CopyTerminated(g.name, s.name, HOUSE_NAME_MAX);
        // The six crests differ from each other and none is 8, so at most one house changes and
        // the replacement creates no duplicate.
        g.crest = s.crest == royal.crest ? HOUSE_CREST_REPLACEMENT : s.crest;
        g.colourScheme = s.scheme == royal.colourScheme ? 1 : s.scheme;
        g.rank = s.rank;
        g.namingPeople = s.people;
    }
    // Copied only after clashes with the royal scheme are settled, so uniforms match the final
    // scheme.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) houses[h].uniformColour = houses[h].colourScheme;

    CHouseColourStrips strips;
    strips.base = houseReadColourStrip(HOUSE_COLOUR_BASE_FILE);
    strips.outline = houseReadColourStrip(HOUSE_COLOUR_OUTLINE_FILE);
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const bool isRoyal = h == HOUSE_ROYAL;
        houses[h].active = 1;
        houses[h].number = static_cast<uint8_t>(h);
        houses[h].homeworld = game.capitalPlanet;
        houseSetColours(houses[h], strips);
        houses[h].attributes[HOUSEATTR_NEWGAME_VALUE] = randomRange(5, 15) * houses[h].rank + (isRoyal ? 90 : 0);
        int32_t* a = houses[h].attributes;
        if (isRoyal) {
            a[HOUSEATTR_AUTHORITY_BASE] = randomRange(20, 24);
            a[HOUSEATTR_MONARCHISM_BASE] = 24;
        } else {
            // A baron stays at 12 to 16, a count reaches 15 to 19 and a duke 17 to 21, all below
            // or near the Royal House's 20 to 24.
            a[HOUSEATTR_AUTHORITY_BASE] = randomRange(12, 16);
            if (houses[h].rank == HOUSERANK_DUKE) a[HOUSEATTR_AUTHORITY_BASE] += 5;
            if (houses[h].rank == HOUSERANK_COUNT) a[HOUSEATTR_AUTHORITY_BASE] += 3;
            a[HOUSEATTR_MONARCHISM_BASE] = randomRange(10, 18);
        }
        // The totals start equal to their bases, so they hold usable values until houseUpdateAll
        // adds the other terms.
        a[HOUSEATTR_AUTHORITY] = a[HOUSEATTR_AUTHORITY_BASE];
        a[HOUSEATTR_MONARCHISM] = a[HOUSEATTR_MONARCHISM_BASE];
        for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d)
            game.departments[d].houseValues[h] = randomRange(5, 15);
        houseCreateFamily(h);
        if (isRoyal) {
            houses[h].attributes[HOUSEATTR_OPINION_BASE] = 999;
            // This level lasts, because houseUpdateAll recomputes relations for the great houses
            // only.
            houses[h].attributes[HOUSEATTR_RELATIONS] = RELATIONS_UNION;
        } else {
            // A first value: the steps after this loop replace it for every great house except the
            // last baron of the shuffled order.
            houses[h].attributes[HOUSEATTR_OPINION_BASE] = randomRange(150, 450);
            houseMarkBribedServants(h);
        }
    }

    // Gives 500 to 800 shares; the clamp keeps an odd rank value from going outside that range.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        houses[h].attributes[HOUSEATTR_FED_SHARES] = 400 + 100 * std::clamp(houses[h].rank, 1, 4);
    royal.attributes[AGENDA_RULING_DYNASTY] = 1;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) houseDrawDesireAgenda(houses[h]);

    // The Duke and the Count: one friendlier, the other with a grudge.
    {
        // One roll decides which of houses 2 and 3 holds the grudge. Its opinion is 200 to 300
        // against 300 to 400 for the other, so it is never the better disposed of the two.
        const bool countFriendlier = randomRange(1, 2) != 1;
        CHouse& aggrieved = houses[countFriendlier ? 2 : 3];
        CHouse& other = houses[countFriendlier ? 3 : 2];
        aggrieved.attributes[HOUSEATTR_OPINION_BASE] = randomRange(200, 300);
        aggrieved.attributes[HOUSEATTR_GRUDGES] = 1;
        other.attributes[HOUSEATTR_OPINION_BASE] = randomRange(300, 400);
    }

    // The four barons in a random order (the game's dice): a friend, a rival, one with
    // grudges and one with two more agenda draws.
    int32_t barons[4] = {4, 5, 6, 7};
    // A Fisher-Yates shuffle: each place, from the last down, swaps with a random place at or
    // below it, possibly itself.
    for (int32_t i = 3; i > 0; --i) std::swap(barons[i], barons[randomRange(0, i)]);
    houses[barons[0]].attributes[HOUSEATTR_OPINION_BASE] = 550;
    houses[barons[1]].attributes[HOUSEATTR_OPINION_BASE] = 250;
    houses[barons[1]].attributes[AGENDA_RIVAL] = 1;
    houses[barons[2]].attributes[HOUSEATTR_OPINION_BASE] = 300;
    houses[barons[2]].attributes[HOUSEATTR_GRUDGES] = 2;
    // Unifier mode adds a second rival among the barons, one who also holds two grudges.
    if (game.gameMode == GAMEMODE_UNIFIER) houses[barons[2]].attributes[AGENDA_RIVAL] = 1;
    // An agenda is a flag and not a count, so a repeated draw changes nothing. With the earlier
    // draw for all great houses, this baron ends up with one to three of them.
    houseDrawDesireAgenda(houses[barons[3]]);
    houseDrawDesireAgenda(houses[barons[3]]);

    // Has to follow the fixed opinions above, which would overwrite it. The rival baron's 250
    // becomes 450 in Conqueror mode and 150 in Unifier mode.
    if (game.gameMode == GAMEMODE_CONQUEROR || game.gameMode == GAMEMODE_UNIFIER)
        for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
            houses[h].attributes[HOUSEATTR_OPINION_BASE] += game.gameMode == GAMEMODE_CONQUEROR ? 200 : -100;

    houseDrawReformSupport();
    councilHouseVoteIntentions();
}

// [SECTION] Derived values

/** Recomputes every derived value of the houses from scratch. */
void houseUpdateAll()
{
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        // These counters are only incremented below, so without the reset each call would add to
        // the last result.
        house.fiefsHeld = house.fiefCities = house.ministers = house.honoraryTitles = 0;
        for (int32_t a : {HOUSEATTR_AUTHORITY_MEMBERS, HOUSEATTR_AUTHORITY_MINISTRIES, HOUSEATTR_MONARCHISM_MEMBERS,
                          HOUSEATTR_MONARCHISM_MINISTRIES})
            house.attributes[a] = 0;
    }
    // Sums over persons and planets run in 64 bits and are clamped once. Record 0 counts
    // the ministers of no house; it is counted from scratch too, so that a second
    // update changes nothing.
    int64_t authority[HOUSE_SLOTS] = {}, monarchism[HOUSE_SLOTS] = {}, cities[HOUSE_SLOTS] = {};
    houses[0].ministers = 0;
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive) continue;
        if (p.house < 0 || p.house >= HOUSE_SLOTS) {
            // The house number indexes arrays of HOUSE_SLOTS entries, so a bad one must be skipped
            // before any sum is touched.
            logError("[houseUpdateAll] person %zu of invalid house %d - IGNORED\n", i, p.house);
            continue;
        }
        // Counts every living minister attached to the house, including its head and persons who
        // are not members.
        if (p.ministry) ++houses[p.house].ministers;
        // The head adds neither Authority, Monarchism nor honorary titles to the house's sums.
        if (p.houseMember && p.memberRole != MEMBERROLE_HEAD) {
            authority[p.house] += p.authority;
            monarchism[p.house] += p.monarchism;
            for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; ++t)
                if (p.titles[t]) ++houses[p.house].honoraryTitles;
        }
    }
    for (int32_t i = 0; i < PLANET_NUM && i < PLANET_HARD_NUM; ++i) {
        const CPlanet& p = planets[i];
        // A fief on a planet outside the Empire's hands counts for nothing, though the planet
        // keeps its fief house.
        if (p.fiefHouse == 0 || p.owner != OWNER_EMPIRE) continue;
        if (p.fiefHouse < 0 || p.fiefHouse >= HOUSE_SLOTS) {
            logError("[houseUpdateAll] planet %d of invalid fief house %d - IGNORED\n", i, p.fiefHouse);
            continue;
        }
        ++houses[p.fiefHouse].fiefsHeld;
        cities[p.fiefHouse] += p.cities;
    }
    const int32_t stability = gameStability();
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        int32_t* a = house.attributes;
        a[HOUSEATTR_AUTHORITY_MEMBERS] = houseClamp(authority[h]);
        a[HOUSEATTR_MONARCHISM_MEMBERS] = houseClamp(monarchism[h]);
        house.fiefCities = houseClamp(cities[h]);
        // Cleared on every update while the perk is held, so one of these agendas given later
        // lasts only until the next call.
        if (game.EMPIREPERK[EMPIREPERK_REASONABLE_AGENDAS])
            a[AGENDA_DESIRES_THRONE] = a[AGENDA_RIVAL] = a[AGENDA_FEUD] = 0;
        // Ministers and fiefs beyond the counted maximum bring no more Authority or Monarchism;
        // the full counts stay in the house record.
        const int32_t m = std::min(house.ministers, HOUSE_MINISTERS_COUNTED);
        const int32_t f = std::min(house.fiefsHeld, HOUSE_FIEFS_COUNTED);
        a[HOUSEATTR_AUTHORITY_MINISTRIES] = static_cast<int32_t>(m * HOUSE_AUTHORITY_PER_MINISTER);
        a[HOUSEATTR_MONARCHISM_MINISTRIES] = static_cast<int32_t>(m * HOUSE_MONARCHISM_PER_MINISTER);
        a[HOUSEATTR_AUTHORITY_COURT] = truncateToInt32(house.courtInfluence * double{HOUSE_AUTHORITY_PER_INFLUENCE});
        a[HOUSEATTR_AUTHORITY_FIEFS] = static_cast<int32_t>(f * HOUSE_AUTHORITY_PER_FIEF);
        a[HOUSEATTR_MONARCHISM_FIEFS] = static_cast<int32_t>(f * HOUSE_MONARCHISM_PER_FIEF);
        a[HOUSEATTR_AUTHORITY_ESTATE] = truncateToInt32(house.estateLevel * double{HOUSE_AUTHORITY_PER_ESTATE});
        if (h == HOUSE_ROYAL)
            a[HOUSEATTR_AUTHORITY_STABILITY] =
                stability >= HOUSE_ROYAL_STABILITY_THRESHOLD ? HOUSE_ROYAL_STABILITY_AUTHORITY : 0;
        int64_t total = 0;
        // Sums every attribute from the base to the stability term by number, so the order of
        // these constants matters: a new Authority term has to lie inside the range, and nothing
        // else may.
        for (int32_t k = HOUSEATTR_AUTHORITY_BASE; k <= HOUSEATTR_AUTHORITY_STABILITY; ++k) total += a[k];
        // Never below 1, even when negative members outweigh the rest: a sum of -6 is stored as 1.
        a[HOUSEATTR_AUTHORITY] = std::max(1, houseClamp(total));
        total = 0;
        for (int32_t k = HOUSEATTR_MONARCHISM_BASE; k <= HOUSEATTR_MONARCHISM_FIEFS; ++k) total += a[k];
        a[HOUSEATTR_MONARCHISM] = std::max(1, houseClamp(total));
    }
    militaryCommandControlCapacity();

    int64_t monarchismSum = 0;
    for (int32_t h = HOUSE_ROYAL; h <= 6; ++h) monarchismSum += houses[h].attributes[HOUSEATTR_MONARCHISM];
    game.stabilityTerms[STABILITYTERM_NOBLE_MONARCHISM] = houseClamp(monarchismSum / 5);
    int32_t secretSupport = 0;
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        const int32_t level = houseUpdateRelations(h);
        // Each level below neutral adds 5, so a house two levels down adds 10; neutral or
        // friendlier houses add nothing.
        if (level < RELATIONS_NEUTRAL) secretSupport += 5 * (RELATIONS_NEUTRAL - level);
    }
    game.rebelPrepNobles = secretSupport;
}

// [SECTION] Turn and fiefs

/** The houses' turn: spending and estates, then the derived values and the fiefs. */
void houseEndTurn()
{
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) {
        CHouse& house = houses[h];
        if (house.wealth > HOUSE_SPENDING_WEALTH) house.wealth -= randomRange(0, 100);
        // Held in 64 bits so that the products below cannot overflow at a high estate level.
        const int64_t estate = house.estateLevel;
        // The threshold is above the price, so a house keeps a reserve: at level 0 it needs 20000
        // and pays 10000, at level 2 it needs 50000 and pays 30000. At most one level is bought
        // per turn.
        if (house.wealth >= 15000 * estate + 20000) {
            house.wealth = houseClamp(house.wealth - (10000 * estate + 10000));
            house.estateLevel = houseClamp(estate + 1);
        }
    }
    // Runs after the purchases, because Authority includes the estate level, and before the fiefs
    // are shared, because that step relies on fresh fief counts.
    houseUpdateAll();
    houseDistributeFiefs();
    // The court's weighted attributes follow the houses' new values, as a load recomputes them.
    courtComputeTotals();
}

/** Shares the core worlds among the houses as fiefs by rank. */
void houseDistributeFiefs()
{
    const int32_t n = std::clamp(game.coreWorlds, 0, PLANET_HARD_NUM);
    int64_t quotas = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        // The share is rounded down: 15 percent of 25 worlds is 3.75 and gives 3. The quotas can
        // therefore add up to less than n.
        const int32_t quota = static_cast<int32_t>(static_cast<float>(houseFiefSharePercent(h)) * n / 100.0f);
        houses[h].attributes[HOUSEATTR_FIEF_QUOTA] = quota;
        quotas += quota;
    }
    // Hands out what rounding lost, one world at a time from the Royal House on and round again if
    // needed. With 25 worlds and quotas adding up to 22, the first three houses get one more each.
    for (int32_t h = HOUSE_ROYAL; quotas < n; h = h == HOUSE_LAST ? HOUSE_ROYAL : h + 1) {
        ++houses[h].attributes[HOUSEATTR_FIEF_QUOTA];
        ++quotas;
    }
    bool someOver = false, someUnder = false;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        const int32_t target = houseGetFiefTarget(h);
        someOver = someOver || houses[h].fiefsHeld > target;
        someUnder = someUnder || houses[h].fiefsHeld < target;
    }
    // Taking comes before giving, so worlds freed here can go to another house in the same call.
    if (someOver) {
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            const int32_t target = houseGetFiefTarget(h);
            for (int32_t i = 1; i <= lastPlanet && houses[h].fiefsHeld > target; ++i) {
                // Protected worlds are passed over, so a house can stay above its target when it
                // has nothing else to give up.
                if (!houseMayRevoke(h, i)) continue;
                planets[i].fiefHouse = 0;
                // The count is kept in step by hand, since this loop and the granting below both
                // stop by it.
                --houses[h].fiefsHeld;
            }
        }
    }
    if (someUnder) {
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            const int32_t target = houseGetFiefTarget(h);
            // Free core worlds go out in planet order and house order; if they run out, the later
            // houses stay below their targets.
            for (int32_t i = 1; i <= lastPlanet && houses[h].fiefsHeld < target; ++i) {
                if (!planets[i].coreWorld || planets[i].fiefHouse != 0) continue;
                planets[i].fiefHouse = static_cast<int8_t>(h);
                ++houses[h].fiefsHeld;
            }
        }
    }
}

// [SECTION] Leaders

/** Replaces the living member with the role (3 head, 2 spouse) by a new noble. */
void houseReplaceMemberByRank(int32_t house, int32_t role)
{
    if (!houseIdValid(house)) {
        logError("[houseReplaceMemberByRank] Invalid house Id! - ABORTED\n");
        return;
    }
    if (role != MEMBERROLE_HEAD && role != MEMBERROLE_SPOUSE) {
        logError("[houseReplaceMemberByRank] MemberRank not supported! - ABORTED\n");
        return;
    }
    // 0 means not found, which works because record 0 is never a person. The search stops at the
    // first match.
    int32_t found = 0;
    for (size_t i = 1; i < personnel.size() && found == 0; ++i) {
        const CPersonnel& p = personnel[i];
        if (p.alive && p.house == house && p.houseMember && p.memberRole == role) found = static_cast<int32_t>(i);
    }
    if (found == 0) {
        logError("[houseReplaceMemberByRank] Not found! - ???\n");
        return;
    }
    // Office and sex are copied out before the removal, so nothing is read from the record once
    // its person has been removed.
    const int32_t office = personnel[static_cast<size_t>(found)].office;
    const int32_t sex = personnel[static_cast<size_t>(found)].sex;
    personnelRemoveOfficial(found);
    const int32_t id = personnelCreateRandomHouseNoble(house, sex, AGECLASS_ADULT);
    int32_t authority = 0;
    if (role == MEMBERROLE_SPOUSE) authority = 2 * randomRange(1, 3);
    // Taken only after the new noble exists, as creating one may move the records.
    CPersonnel& p = personnel[static_cast<size_t>(id)];
    p.office = office;
    p.memberRole = static_cast<uint8_t>(role);
    // The house record must point to the new head. A head gets no noble stats here, and
    // houseUpdateAll would not count them anyway.
    if (role == MEMBERROLE_HEAD) houses[house].head = id;
    else p.addNobleStats(authority, -2);
}

/** Replaces the head and then the spouse of a house. */
void houseReplaceLeaders(int32_t house)
{
    if (!houseIdValid(house)) {
        logError("[houseReplaceLeaders] Invalid house Id! - ABORTED\n");
        return;
    }
    logNotice("houseReplaceLeaders(%d) %s\n", house, houses[house].name);
    // The two replacements are independent: if no living head is found, the error is logged and
    // the spouse is still replaced.
    houseReplaceMemberByRank(house, MEMBERROLE_HEAD);
    houseReplaceMemberByRank(house, MEMBERROLE_SPOUSE);
}
