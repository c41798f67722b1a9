// invariants.cpp: the invariants of the game records (see invariants.h).
#include "game/model/invariants.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "game/model/namegen.h"
#include "game/model/planet_rules.h"
#include "game/model/records_save.h"
#include "game/model/rules.h"
#include "game/model/save_stream.h"

namespace {

/** Communication bands: 1 perfect .. 5 none. */
constexpr int32_t INVARIANT_COMMBAND_FIRST = 1;
constexpr int32_t INVARIANT_COMMBAND_LAST = 5;
/** A planet's position: the galaxy is drawn within 990 map units of its centre at 0, 0;
 *  the star map's sums and products on positions stay far from the int32 limit below this. */
constexpr int32_t INVARIANT_POSITION_LIMIT = 100000;
/** Cities of a planet: its maximum is a few hundred at most (the type's base, doubled for
 *  a core world, + 50 for a megalopolis, + 30 for the capital); the turn abandons any
 *  above it and grows one a turn below it. */
constexpr int32_t INVARIANT_CITIES_LIMIT = 100000;

// The ranges of the saved floats of the game records (the economy's and the rebellion's
// are the planets' part of the check, empire/model/empire_check.cpp).

/** Factors set at a new game: the relative difficulty (the balance file's factor of the
 *  level, 1.75 at most as shipped, x 16 at the hardest extra difficulty) and the score
 *  multiplier (2.5 at most as shipped); far above anything a balance file sets. */
constexpr float INVARIANT_SETUP_FACTOR_MAX = 1000.0f;
/** The owners' growth and owner factors: 1.0; nothing in the game changes them later. */
constexpr float INVARIANT_OWNER_FACTOR_MAX = 100.0f;
/** Research points of the Empire before the field shares: its own 20, the planets' at most
 *  33.25 (their terms are capped), 0.4 per blue sun and 0.5 per black hole of at most
 *  1023 systems. */
constexpr float INVARIANT_RESEARCH_POINTS_MAX = 1000.0f;
/** The court value (15.0, a constant of the game record) and the ministries' efficiencies:
 *  the minister's effective Competence (at most 33) x 0.3 .. 1.7, 0 for a vacant ministry,
 *  16.0 in the slot of no ministry. */
constexpr float INVARIANT_COURT_VALUE_MAX = 1000.0f;
/** Legislation points a turn from one source: 1 base, 0.05 per relations level of seven
 *  houses, 0.5 from stability, the council's 2 and -0.5, the effect totals of the
 *  definitions (a few points). */
constexpr float INVARIANT_LEGISLATION_TERM_LIMIT = 1000.0f;
/** A planet's development level: its best 100 infrastructure units, each worth at most
 *  3 + 0.25 x 8 (level 9) hundredths. */
constexpr float INVARIANT_DEVELOPMENT_MAX = 5.0f;
/** Stored infrastructure points: the turn adds the planet's points (never negative) and
 *  caps them at 1000, and takes 50 per level gained from points it holds. */
constexpr float INVARIANT_STORED_INFRASTRUCTURE_MAX = 1000.0f;
/** Culture shares: fractions of a planet's people. */
constexpr float INVARIANT_SHARE_MAX = 1.0f;

/** The first owner text of the record without its end, or null. */
const char* ownerTextUnterminated(const COwner& ow)
{
    if (!saveTextTerminated(ow.name, sizeof ow.name)) return "name";
    if (!saveTextTerminated(ow.crest, sizeof ow.crest)) return "crest";
    if (!saveTextTerminated(ow.crestSmall, sizeof ow.crestSmall)) return "small crest";
    if (!saveTextTerminated(ow.portrait, sizeof ow.portrait)) return "portrait";
    if (!saveTextTerminated(ow.portraitBackground, sizeof ow.portraitBackground)) return "portrait background";
    return nullptr;
}

/** The kinds and flags of a planet slot as the galaxy generator and the turns write them:
 *  a normal or special system (0 in a slot that holds none), a star colour (0 none), and
 *  the flags the rules count. */
std::string planetHeldValuesBroken(const CPlanet& p, int32_t i)
{
    if (p.systemKind != 0 && p.systemKind != SYSTEMKIND_NORMAL && p.systemKind != SYSTEMKIND_SPECIAL)
        return stateCheckFailed("system kind", "planet %d kind %d", i, p.systemKind);
    return stateIntsBroken("planet values", "planet", i,
                           {{"star colour", p.starColour, 0, STAR_BLUE},
                            {"moon", p.moon, 0, 1},
                            {"explored flag", p.explored, 0, 1},
                            {"recon flag", p.recon, 0, 1},
                            {"claimed flag", p.claimed, 0, 1},
                            {"colonized flag", p.colonized, 0, 1},
                            {"alien fortress", p.alienFortress, 0, 1},
                            {"core world flag", p.coreWorld, 0, 1},
                            {"megalopolis flag", p.megalopolis, 0, 1}});
}

/** The flags of an owner slot as the owner file, the set-up and the turns write them. */
std::string ownerHeldValuesBroken(const COwner& ow, int32_t o)
{
    return stateIntsBroken("owner values", "owner", o,
                           {{"exists flag", ow.exists, 0, 1},
                            {"computer turn flag", ow.aiActive, 0, 1},
                            {"civilized flag", ow.civilized, 0, 1},
                            {"major race flag", ow.majorRace, 0, 1},
                            {"minor race flag", ow.minorRace, 0, 1},
                            {"civilized owner flag", ow.civilizedFlag, 0, 1},
                            {"survives without planets", ow.keepAlive, 0, 1},
                            {"owner flag 1108", ow.ownerFlag1108, 0, 1},
                            {"owner flag 1109", ow.ownerFlag1109, 0, 1},
                            {"fixed crest colours", ow.crestFixedColours, 0, 1}});
}

/** The values play holds the game record's set-up, flow and flag fields at between two
 *  turns: the set-up choices within what the set-up offers, the flag newGame sets while it
 *  builds the game and plays its set-up turn (cleared before the first turn) at 0, the
 *  music values at the front end's or 0, the day's and the council's flags, the season's
 *  budget changes at those of the difficulty, the crews' skills at the record's constants,
 *  and every entry of the flag tables 0 or 1 (a project's state 0..3). */
std::string gameHeldValuesBroken(const CGame& g)
{
    if (g.startTurn != GAME_FIRST_TURN && g.startTurn != GAME_FIRST_TURN_LATE)
        return stateCheckFailed("first turn", "%d is neither %d nor %d", g.startTurn, GAME_FIRST_TURN,
                                GAME_FIRST_TURN_LATE);
    std::string broken =
        stateIntsBroken("game values", nullptr, 0,
                        {{"new-game flag", g.newGameRunning, 0, 0},
                         {"music", g.music, GAME_MUSIC_FRONT_END, 0},
                         {"music seen", g.musicSeen, GAME_MUSIC_FRONT_END, 0},
                         {"extra difficulty", g.extraDifficulty, 0, GAME_EXTRA_DIFFICULTY_LAST},
                         {"game speed", g.gameSpeed, GAMESPEED_QUICK, GAMESPEED_LONG},
                         {"game length", g.gameLength, GAMESPEED_QUICK, GAMESPEED_LONG},
                         {"game mode", g.gameMode, GAMEMODE_ENLIGHTENED, GAMEMODE_SECTION_LAST},
                         {"empire age", g.empireAge, EMPIREAGE_YOUNG, EMPIREAGE_OLD},
                         {"ethnic group", g.ethnicGroup, 0, NAMEGEN_GROUPS - 1},
                         {"Empress flag", g.rulerIsEmpress, 0, 1},
                         {"old ruler flag", g.customDynasty.old, 0, 1},
                         {"defeated flag", g.defeated, 0, 1},
                         {"continue after victory", g.continueAfterVictory, 0, 1},
                         {"audience not viewed", g.audienceNotViewed, 0, 1},
                         {"audience pending", g.audiencePending, 0, 1},
                         {"audience day flag", g.audienceDayFlag, 0, 1},
                         {"council screen pending", g.councilScreenPending, 0, 1},
                         {"gathering pending", g.gatheringPending, 0, 1},
                         {"council agenda open", g.councilAgendaOpen, 0, 1},
                         {"gathering requested", g.gatheringRequested, 0, 1},
                         {"banquet organized", g.banquetOrganized, 0, 1},
                         {"review requested", g.reviewRequested, 0, 1},
                         {"budget changed", g.budgetChanged, 0, 1},
                         {"budget changes allowed", g.budgetChangesAllowed, budgetChangesAllowedAt(g.difficulty),
                          budgetChangesAllowedAt(g.difficulty)},
                         {"rifts sealed", g.riftsSealed, 0, 1},
                         {"elite crew skill", g.crewSkillElite, CREWSKILL_ELITE, CREWSKILL_ELITE},
                         {"veteran crew skill", g.crewSkillVeteran, CREWSKILL_VETERAN, CREWSKILL_VETERAN},
                         {"regular crew skill", g.crewSkillRegular, CREWSKILL_REGULAR, CREWSKILL_REGULAR},
                         {"green crew skill", g.crewSkillGreen, CREWSKILL_GREEN, CREWSKILL_GREEN},
                         {"untrained crew skill", g.crewSkillUntrained, CREWSKILL_UNTRAINED, CREWSKILL_UNTRAINED}});
    const struct {
        const char* name;
        const uint8_t* flags;
        size_t count;
    } TABLES[] = {
        {"dynasty perks", g.customDynasty.dynastyPerkFlags, sizeof g.customDynasty.dynastyPerkFlags},
        {"science perks", g.sciencePerkUnlocked, sizeof g.sciencePerkUnlocked},
        {"empire perks", g.EMPIREPERK, sizeof g.EMPIREPERK},
        {"personnel unlocks", g.personnelUnlocked, sizeof g.personnelUnlocked},
        {"active modifiers", g.modifierActive, sizeof g.modifierActive},
        {"project boosts", g.projectBoost, sizeof g.projectBoost},
        {"law flags", g.lawFlags, sizeof g.lawFlags},
        {"amendments", g.amendmentsPassed, sizeof g.amendmentsPassed},
    };
    for (const auto& t : TABLES)
        if (broken.empty()) broken = stateFlagsBroken("game values", nullptr, 0, t.name, t.flags, t.count);
    for (int32_t id = 0; id < static_cast<int32_t>(sizeof g.projectState) && broken.empty(); ++id)
        if (g.projectState[id] > PROJECTSTATE_COMPLETED)
            broken = stateCheckFailed("game values", "project %d state %d outside %d..%d", id, g.projectState[id],
                                      PROJECTSTATE_LOCKED, PROJECTSTATE_COMPLETED);
    return broken;
}

/** The rule switches the set-up writes (0 or 1 each), the coronation's length (a constant
 *  of the record) and the glorious achievements a victory needs (the game-mode file's
 *  value, taken within the achievements there are). The audience frequency is checked on
 *  its own. */
std::string rulesHeldValuesBroken(const CRules& r)
{
    std::string broken =
        stateIntsBroken("rules", nullptr, 0,
                        {{"customized-game flag", r.customizedGame, 0, 1},
                         {"coronation length", r.coronationLength, RULES_CORONATION_LENGTH, RULES_CORONATION_LENGTH},
                         {"glorious achievements required", r.victoryPointsReq, 0, VICTORYSLOTS}});
    if (broken.empty()) broken = stateFlagsBroken("rules", nullptr, 0, "core rules", r.coreRules, sizeof r.coreRules);
    if (broken.empty())
        broken = stateFlagsBroken("rules", nullptr, 0, "extra rules", r.extraRules, sizeof r.extraRules);
    return broken;
}

/** The invariants of one planet. */
std::string planetBroken(const CPlanet& p, int32_t i, int32_t planetCount)
{
    if (p.id != i) return stateCheckFailed("planet id", "planet %d holds id %d", i, p.id);
    if (p.owner < 0 || p.owner >= OWNER_SLOTS)
        return stateCheckFailed("planet owner", "planet %d owner %d", i, p.owner);
    if (p.shownOwner < 0 || p.shownOwner >= OWNER_SLOTS)
        return stateCheckFailed("planet owner", "planet %d shown owner %d", i, p.shownOwner);
    if (p.laneCount > PLANET_LANES_MAX) return stateCheckFailed("lanes", "planet %d holds %d lanes", i, p.laneCount);
    for (int32_t l = 0; l < p.laneCount; ++l)
        if (p.lanes[l] <= 0 || p.lanes[l] >= planetCount)
            return stateCheckFailed("lanes", "planet %d lane to %d", i, p.lanes[l]);
    for (int32_t r = 0; r < POP_SLOTS; ++r)
        if (p.population[r] < 0)
            return stateCheckFailed("population", "planet %d race %d population %d", i, r, p.population[r]);
    if (p.cities < 0 || p.cities > INVARIANT_CITIES_LIMIT || p.abandonedCities < 0 || p.ruinedCities < 0)
        return stateCheckFailed("cities", "planet %d cities %d, abandoned %d, ruined %d", i, p.cities,
                                p.abandonedCities, p.ruinedCities);
    if (p.rebelSupport < 0 || p.rebelSupport > PLANET_REBEL_SUPPORT_MAX)
        return stateCheckFailed("rebel support", "planet %d rebel support %d outside 0..%d", i, p.rebelSupport,
                                PLANET_REBEL_SUPPORT_MAX);
    if (p.owner == OWNER_EMPIRE && (p.loyalty < PLANET_LOYALTY_MIN || p.loyalty > PLANET_LOYALTY_MAX))
        return stateCheckFailed("loyalty", "planet %d loyalty %d outside %d..%d", i, p.loyalty, PLANET_LOYALTY_MIN,
                                PLANET_LOYALTY_MAX);
    if (p.commBand < INVARIANT_COMMBAND_FIRST || p.commBand > INVARIANT_COMMBAND_LAST)
        return stateCheckFailed("communication band", "planet %d band %d", i, p.commBand);
    if (p.systemKind == SYSTEMKIND_NORMAL && (p.type < 1 || p.type > PLANETTYPE_LAST))
        return stateCheckFailed("planet type", "planet %d type %d", i, p.type);
    return "";
}

/** What every planet slot keeps, planet 0 included: the texts, ids and positions a load
 *  checks, and the saved floats in the ranges play gives them. */
std::string planetRecordBroken(const CPlanet& p, int32_t i)
{
    if (!saveTextTerminated(p.name, sizeof p.name))
        return stateCheckFailed("planet name", "planet %d name without its end", i);
    if (p.fiefHouse < 0 || p.fiefHouse > HOUSE_LAST)
        return stateCheckFailed("fief house", "planet %d fief house %d", i, p.fiefHouse);
    if (p.x < -INVARIANT_POSITION_LIMIT || p.x > INVARIANT_POSITION_LIMIT || p.y < -INVARIANT_POSITION_LIMIT ||
        p.y > INVARIANT_POSITION_LIMIT)
        return stateCheckFailed("planet position", "planet %d at %d, %d", i, p.x, p.y);
    const std::string held = planetHeldValuesBroken(p, i);
    if (!held.empty()) return held;
    const float share = INVARIANT_SHARE_MAX;
    return stateFloatsBroken(
        "planet numbers", "planet", i,
        {{"development level", p.developmentLevel, 0.0f, INVARIANT_DEVELOPMENT_MAX},
         {"stored infrastructure", p.storedInfrastructure, 0.0f, INVARIANT_STORED_INFRASTRUCTURE_MAX},
         {"culture share 1", p.cultureShares[0], 0.0f, share},
         {"culture share 2", p.cultureShares[1], 0.0f, share},
         {"culture share 3", p.cultureShares[2], 0.0f, share},
         {"culture share 4", p.cultureShares[3], 0.0f, share},
         {"culture share 5", p.cultureShares[4], 0.0f, share},
         {"culture share 6", p.cultureShares[5], 0.0f, share},
         {"culture share 7", p.cultureShares[6], 0.0f, share}});
}

/** What every owner slot keeps, owner 0 included: the texts and ids a load checks, and the
 *  saved floats in the ranges play gives them. (The diplomacy meters and the alien races'
 *  military factor, budgets, offensive pools and squadron tonnage are the military's part
 *  of the check, military/model/military_check.cpp.) */
std::string ownerRecordBroken(const COwner& ow, int32_t o, int32_t planetCount)
{
    if (const char* text = ownerTextUnterminated(ow))
        return stateCheckFailed("owner texts", "owner %d %s without its end", o, text);
    if (ow.race < 0 || ow.race >= POP_SLOTS) return stateCheckFailed("owner race", "owner %d race %d", o, ow.race);
    if (ow.homePlanet < 0 || ow.homePlanet >= planetCount)
        return stateCheckFailed("home planet", "owner %d home planet %d", o, ow.homePlanet);
    if (ow.protectorOwner < 0 || ow.protectorOwner >= OWNER_SLOTS)
        return stateCheckFailed("owner protector", "owner %d protector %d", o, ow.protectorOwner);
    const std::string held = ownerHeldValuesBroken(ow, o);
    if (!held.empty()) return held;
    return stateFloatsBroken("owner numbers", "owner", o,
                             {{"growth factor", ow.growthFactor, 0.0f, INVARIANT_OWNER_FACTOR_MAX},
                              {"owner factor", ow.ownerFactor, 0.0f, INVARIANT_OWNER_FACTOR_MAX},
                              {"cultural power", ow.culturalPower, 0.0f, STATEFLOAT_CULTURAL_POWER_MAX}});
}

/** The invariants of one owner in play (owners 1..30). */
std::string ownerBroken(const COwner& ow, int32_t o, int32_t planetCount)
{
    if (ow.planetCount < 0 || ow.planetCount >= planetCount)
        return stateCheckFailed("owner planets", "owner %d holds %d planets of %d", o, ow.planetCount, planetCount - 1);
    if (ow.populationOwnRace < 0 || ow.populationOtherRaces < 0 || ow.populationRobots < 0)
        return stateCheckFailed("owner population", "owner %d population %d, %d, %d", o, ow.populationOwnRace,
                                ow.populationOtherRaces, ow.populationRobots);
    for (int32_t k = 0; k < BONUSTABLE_SIZE; ++k)
        if (ow.OSTATDefault[k] < -BONUSTABLE_DEFAULT_LIMIT || ow.OSTATDefault[k] > BONUSTABLE_DEFAULT_LIMIT)
            return stateCheckFailed("bonus tables", "owner %d default %d of %d", o, k, ow.OSTATDefault[k]);
    return "";
}

/** The game record's floats (the economy's and the rebellion's are checked with the
 *  planets, empire/model/empire_check.cpp). */
std::string gameFloatsBroken(const CGame& g)
{
    const float stock = STATEFLOAT_STOCK_LIMIT;
    const float term = INVARIANT_LEGISLATION_TERM_LIMIT;
    std::string broken = stateFloatsBroken(
        "game numbers", nullptr, 0,
        {{"relative difficulty", g.relativeDifficulty, 0.0f, INVARIANT_SETUP_FACTOR_MAX},
         {"score multiplier", g.scoreMultiplier, 0.0f, INVARIANT_SETUP_FACTOR_MAX},
         {"focus points", g.focusPoints, -stock, stock},
         {"research from the Empire", g.empirePoints, 0.0f, INVARIANT_RESEARCH_POINTS_MAX},
         {"research from planets", g.planetPoints, 0.0f, INVARIANT_RESEARCH_POINTS_MAX},
         {"research from blue suns", g.researchFromBlueSuns, 0.0f, INVARIANT_RESEARCH_POINTS_MAX},
         {"research from black holes", g.researchFromBlackHoles, 0.0f, INVARIANT_RESEARCH_POINTS_MAX},
         {"court value", g.courtValue, 0.0f, INVARIANT_COURT_VALUE_MAX},
         {"legislation", g.legislation, -stock, stock},
         {"legislation gain", g.legislationGain, -stock, stock},
         {"legislation from events", g.turnCounters.legislationFromEvents, -stock, stock},
         {"base legislation", g.legislationBase, -term, term},
         {"legislation from houses", g.legislationFromHouses, -term, term},
         {"legislation from stability", g.legislationFromStability, -term, term},
         {"legislation from the council", g.legislationFromCouncil, -term, term},
         {"legislation points bonus", g.legislationPointsBonus, -term, term},
         {"average rebel support", g.avgRebelSupport, 0.0f, static_cast<float>(PLANET_REBEL_SUPPORT_MAX)},
         {"average loyalty", g.avgLoyalty, static_cast<float>(PLANET_LOYALTY_MIN),
          static_cast<float>(PLANET_LOYALTY_MAX)}});
    for (int32_t d = 0; d < static_cast<int32_t>(std::size(g.departments)) && broken.empty(); ++d)
        broken = stateFloatsBroken("game numbers", "ministry", d,
                                   {{"efficiency", g.departments[d].efficiency, 0.0f, INVARIANT_COURT_VALUE_MAX}});
    return broken;
}

}  // namespace

/** The line of a broken invariant. */
std::string stateCheckFailed(const char* check, const char* format, ...)
{
    char detail[192];
    va_list args;
    va_start(args, format);
    std::vsnprintf(detail, sizeof detail, format, args);
    va_end(args);
    return std::string(check) + ": " + detail;
}

/** The first float of the list outside its range, as a line. */
std::string stateFloatsBroken(const char* check, const char* record, int32_t index,
                              std::initializer_list<CStateFloat> floats)
{
    for (const CStateFloat& f : floats) {
        if (f.value >= f.lo && f.value <= f.hi) continue;
        const double v = f.value, lo = f.lo, hi = f.hi;
        if (record == nullptr) return stateCheckFailed(check, "%s %g outside %g..%g", f.name, v, lo, hi);
        return stateCheckFailed(check, "%s %d %s %g outside %g..%g", record, index, f.name, v, lo, hi);
    }
    return "";
}

/** The first integer of the list outside its range, as a line. */
std::string stateIntsBroken(const char* check, const char* record, int32_t index, std::initializer_list<CStateInt> ints)
{
    for (const CStateInt& v : ints) {
        if (v.value >= v.lo && v.value <= v.hi) continue;
        if (record == nullptr) return stateCheckFailed(check, "%s %d outside %d..%d", v.name, v.value, v.lo, v.hi);
        return stateCheckFailed(check, "%s %d %s %d outside %d..%d", record, index, v.name, v.value, v.lo, v.hi);
    }
    return "";
}

/** The first entry of a table of flags that is neither 0 nor 1, as a line. */
std::string stateFlagsBroken(const char* check, const char* record, int32_t index, const char* table,
                             const uint8_t* flags, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        if (flags[k] <= 1) continue;
        const int32_t entry = static_cast<int32_t>(k);
        if (record == nullptr) return stateCheckFailed(check, "%s %d is %d, not 0 or 1", table, entry, flags[k]);
        return stateCheckFailed(check, "%s %d %s %d is %d, not 0 or 1", record, index, table, entry, flags[k]);
    }
    return "";
}

/** The view of the running game. */
CGameRecordsView gameRecordsLive()
{
    CGameRecordsView v;
    v.game = &game;
    v.rules = &rules;
    v.pops = pops;
    v.owners = owners;
    v.diplomacy = &diplomacy[0][0];
    v.planets = planets;
    v.planetOwners = &planetOwners[0][0];
    v.planetCount = PLANET_NUM;
    return v;
}

/** The view of either copy. */
CGameRecordsView gameRecordsOf(int32_t copy)
{
    return copy == STATECOPY_STAGED ? saveStagedRecords() : gameRecordsLive();
}

/** The first broken invariant of the records, or "". */
std::string gameRecordsInvariantBroken(const CGameRecordsView& records)
{
    const int32_t n = records.planetCount;
    if (records.game == nullptr || records.owners == nullptr || records.planets == nullptr) return "records: none";
    if (n < 2 || n > PLANET_HARD_NUM) return stateCheckFailed("planet count", "%d", n);
    for (int32_t i = 0; i < n; ++i) {
        std::string broken = planetRecordBroken(records.planets[i], i);
        if (broken.empty() && i > 0) broken = planetBroken(records.planets[i], i, n);
        if (!broken.empty()) return broken;
    }
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        std::string broken = ownerRecordBroken(records.owners[o], o, n);
        if (broken.empty() && o > 0) broken = ownerBroken(records.owners[o], o, n);
        if (!broken.empty()) return broken;
    }
    for (int32_t r = 0; r < POP_SLOTS && records.pops != nullptr; ++r) {
        const CPop& pop = records.pops[r];
        if (!saveTextTerminated(pop.name, sizeof pop.name) ||
            !saveTextTerminated(pop.namePlural, sizeof pop.namePlural))
            return stateCheckFailed("race names", "race %d name without its end", r);
        std::string broken = stateIntsBroken("race values", "race", r, {{"exists flag", pop.exists, 0, 1}});
        if (broken.empty())
            broken = stateFlagsBroken("race values", "race", r, "class flags", pop.classFlags, sizeof pop.classFlags);
        if (!broken.empty()) return broken;
    }
    const CGame& g = *records.game;
    if (g.capitalPlanet < 0 || g.capitalPlanet >= n) return stateCheckFailed("capital", "planet %d", g.capitalPlanet);
    if (g.secondaryCapitalPlanet < 0 || g.secondaryCapitalPlanet >= n || g.explorationCentre < 0 ||
        g.explorationCentre >= n)
        return stateCheckFailed("capital", "secondary capital %d, exploration centre %d", g.secondaryCapitalPlanet,
                                g.explorationCentre);
    if (g.difficulty < GAME_DIFFICULTY_FIRST || g.difficulty > GAME_DIFFICULTY_LAST)
        return stateCheckFailed("difficulty", "%d outside %d..%d", g.difficulty, GAME_DIFFICULTY_FIRST,
                                GAME_DIFFICULTY_LAST);
    if (!saveTextTerminated(g.customDynasty.houseName, sizeof g.customDynasty.houseName) ||
        !saveTextTerminated(g.customDynasty.rulerName, sizeof g.customDynasty.rulerName))
        return stateCheckFailed("dynasty names", "the dynasty or ruler name without its end");
    if (g.seed < GAMESEED_MIN || g.seed > GAMESEED_MAX)
        return stateCheckFailed("game seed", "%d outside %d..%d", g.seed, GAMESEED_MIN, GAMESEED_MAX);
    if (g.turn < 0 || g.turn > GAME_TURN_MAX)
        return stateCheckFailed("turn", "%d outside 0..%d", g.turn, GAME_TURN_MAX);
    std::string held = gameHeldValuesBroken(g);
    if (held.empty() && records.rules != nullptr) held = rulesHeldValuesBroken(*records.rules);
    if (!held.empty()) return held;
    for (int32_t k = 0; k < BONUSTABLE_SIZE; ++k)
        if (g.GBONUSDefault[k] < -BONUSTABLE_DEFAULT_LIMIT || g.GBONUSDefault[k] > BONUSTABLE_DEFAULT_LIMIT)
            return stateCheckFailed("bonus tables", "game default %d of %d", k, g.GBONUSDefault[k]);
    if (records.rules != nullptr) {
        const int32_t frequency = records.rules->audienceFrequency;
        if (frequency < AUDIENCEFREQUENCY_EVERY_TURN || frequency > AUDIENCEFREQUENCY_LONG)
            return stateCheckFailed("audience frequency", "every %d turns outside %d..%d", frequency,
                                    AUDIENCEFREQUENCY_EVERY_TURN, AUDIENCEFREQUENCY_LONG);
    }
    return gameFloatsBroken(g);
}
