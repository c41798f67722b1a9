// savemutate.cpp: the mutation run over saved games (a developer tool, not a test of
// CI's). Real games are played by the autoplay driver (every one started through the
// rules' start-up, gameRulesStartup) and saved to memory; then, for every 32-bit word of
// chosen records of every block, the word is overwritten with a fill of repeated bytes,
// an integer extreme or a float bit pattern (NaN, infinities, 1e9), the integrity trailer
// is made again over the forgery, and the file is loaded in a child process. A file the
// load accepts is played on for a few turns with the check of the whole game state after
// each; a sanitizer report, a broken check, a crash or a child that outlives its time
// limit is a find.
//
// Usage (from a folder that holds or links the game's data/, as tools/mutate.sh does):
//   savemutate --make-bases DIR            plays the base games, writes DIR/base-N.sav
//   savemutate --bases DIR [options]       mutates them
//     --base N          only base N (1-based; default all)
//     --block NAME      only this block (as the save-file layout names them; default all)
//     --records K       random records per record block beyond the chosen ones (default 2)
//     --patterns quick  the seven main patterns only, rest the seven others (default all
//                       fourteen)
//     --turns T         turns played after an accepted load (default 3)
//     --timeout S       seconds a case may take (default 60)
//     --shard I/N       only every N-th case of the run, starting at case I (0-based)
//     --limit C         at most C cases per block
//     --case R:O:P      one case only, in this process: record R, word offset O, pattern P
//   savemutate --soak S T                  plays set-up S (1..6) for T turns with the state
//                                          check after each; prints the bounded values' extremes
//   savemutate --list                      the block names and patterns
// Each find prints one line "FIND base block record offset pattern kind where"; every
// block ends with "DONE base block cases accepted finds seconds". Exit status 0 even with
// finds (the script counts them).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/flow/endturn.h"
#include "game/flow/gamestate.h"
#include "game/flow/startup.h"
#include "game/flow/state_check.h"
#include "game/model/delaunay.h"
#include "menus/model/menus_services.h"
#include "tests/model/save_test_support.h"
#include "tests/support/autoplay/autoplay.h"
#include "tests/support/core/child_process.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Where a base game is saved after its turns: on with the audiences of the last audience
 *  day queued (the next end of turn resolves them), or just before an audience day (the
 *  next end of turn generates one), or before a council day. */
constexpr int32_t MUTATEBASE_QUEUED = 0;
constexpr int32_t MUTATEBASE_BEFORE_AUDIENCES = 1;
constexpr int32_t MUTATEBASE_BEFORE_COUNCIL = 2;

/** One base game: its set-up, the turns played at least and where it stops. */
struct CMutateBase {
    CAutoplaySetup setup;
    int32_t turns;
    int32_t stop;
};

/** The base games: small galaxies (a turn of each mutated file is played several times),
 *  early and late, every game mode and difficulty span; the turns played after a load
 *  reach an audience day's generation or resolution, or a council day. */
std::vector<CMutateBase> mutateBases()
{
    std::vector<CMutateBase> bases;
    const auto add = [&](uint32_t seed, int32_t size, int32_t mode, int32_t age, int32_t difficulty, int32_t turns,
                         int32_t stop) {
        CMutateBase b;
        b.setup.seed = seed;
        b.setup.galaxySize = size;
        b.setup.gameMode = mode;
        b.setup.empireAge = age;
        b.setup.difficulty = difficulty;
        b.turns = turns;
        b.stop = stop;
        bases.push_back(b);
    };
    add(11u, 1, 1, EMPIREAGE_YOUNG, 4, 3, MUTATEBASE_BEFORE_AUDIENCES);
    add(23u, 1, 4, EMPIREAGE_OLD, 9, 60, MUTATEBASE_QUEUED);
    add(37u, 2, 2, EMPIREAGE_YOUNG, 1, 120, MUTATEBASE_BEFORE_COUNCIL);
    add(53u, 1, 3, EMPIREAGE_OLD, 6, 200, MUTATEBASE_BEFORE_AUDIENCES);
    return bases;
}

/** Whether the running game stands where a base stops. */
bool mutateBaseStops(int32_t stop)
{
    const bool audienceDayNext = game.turn + 1 >= game.nextAudienceTurn;
    switch (stop) {
    case MUTATEBASE_QUEUED: return audienceQueueCount() > 1;
    case MUTATEBASE_BEFORE_AUDIENCES: return audienceDayNext;
    default: return audienceDayNext && audienceIsCouncilDay(game.audienceNumber);
    }
}

/** One pattern written over a 32-bit word. */
struct CMutatePattern {
    const char* name;
    uint32_t bits;
    bool quick;
};

uint32_t floatBits(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

const std::vector<CMutatePattern>& mutatePatterns()
{
    static const std::vector<CMutatePattern> patterns = {
        {"fill41", 0x41414141u, true},        {"fill7f", 0x7f7f7f7fu, false},
        {"fill80", 0x80808080u, true},        {"fillc0", 0xc0c0c0c0u, false},
        {"fillfe", 0xfefefefeu, false},       {"fillff", 0xffffffffu, true},
        {"intmax", 0x7fffffffu, true},        {"intmin", 0x80000000u, false},
        {"int1e9", 1000000000u, false},       {"nan", 0x7fc00000u, true},
        {"inf", 0x7f800000u, true},           {"-inf", 0xff800000u, false},
        {"float1e9", floatBits(1.0e9f), true}, {"float-1e9", floatBits(-1.0e9f), false},
    };
    return patterns;
}

/** How a block is cut into records: bytes before the records (a count) and the record
 *  size; a block without fixed records is one record of its whole size ("flat"). */
struct CMutateShape {
    size_t head = 0;
    size_t recordSize = 0;  ///< 0: flat
};

CMutateShape mutateShape(const std::string& block)
{
    struct Row {
        const char* name;
        size_t head;
        size_t size;
    };
    static const Row rows[] = {
        {"houses", 0, SAVEBLOCK_HOUSE_SIZE},
        {"owners", 4, sizeof(COwner)},
        {"diplomacy", 0, sizeof(CDiplomacy)},
        {"planets", 4, sizeof(CPlanet)},
        {"planet owners", 0, sizeof(CPlanetOwner)},
        {"research fields", 4, SAVEBLOCK_RESEARCHFIELD_SIZE},
        {"technologies", 4, SAVEBLOCK_RESEARCH_SIZE},
        {"personnel", 4, SAVEBLOCK_PERSONNEL_SIZE},
        {"audiences", 4, SAVEBLOCK_AUDIENCE_SIZE},
        {"AI plans", 4, SAVEBLOCK_AIPLAN_SIZE},
        {"fleets", 4, SAVEBLOCK_FLEET_SIZE},
        {"squadrons", 4, SAVEBLOCK_SQUADRON_SIZE},
        {"ships", 4, SAVEBLOCK_SHIP_SIZE},
        {"storylines", 4, SAVEBLOCK_STORYLINE_SIZE},
    };
    for (const Row& r : rows)
        if (block == r.name) return {r.head, r.size};
    return {};
}

/** The reports are mutated over their first bytes only (texts whose later entries repeat
 *  the layout of the first). */
constexpr size_t MUTATE_REPORTS_MAX = 2048;

/** Records of the running (loaded) game worth mutating in place of the first, second and
 *  last: the Empire, a major race and a faction, the capital and a planet of a race,
 *  officials of every kind, every house, field and storyline, the first eight queued
 *  audiences. */
std::vector<size_t> mutateChosenRecords(const std::string& block)
{
    std::vector<size_t> out;
    int32_t major = 0;
    for (int32_t o = OWNER_MAJOR_FIRST; o < OWNER_SLOTS && major == 0; ++o)
        if (owners[o].exists) major = o;
    int32_t racePlanet = 0;
    for (int32_t i = 1; i < PLANET_NUM && racePlanet == 0; ++i)
        if (major != 0 && planets[i].owner == major) racePlanet = i;
    const size_t capital = static_cast<size_t>(game.capitalPlanet);
    if (block == "owners") {
        out = {OWNER_EMPIRE, static_cast<size_t>(major)};
        for (int32_t o = 2; o < OWNER_MAJOR_FIRST; ++o)
            if (owners[o].exists) {
                out.push_back(static_cast<size_t>(o));
                break;
            }
    } else if (block == "diplomacy") {
        const size_t m = static_cast<size_t>(major);
        out = {OWNER_EMPIRE * OWNER_SLOTS + m, m * OWNER_SLOTS + OWNER_EMPIRE};
    } else if (block == "planets") {
        out = {1, capital, static_cast<size_t>(racePlanet)};
    } else if (block == "planet owners") {
        const size_t m = static_cast<size_t>(major), r = static_cast<size_t>(racePlanet);
        out = {capital * OWNER_SLOTS + OWNER_EMPIRE, capital * OWNER_SLOTS + m, r * OWNER_SLOTS + m,
               r * OWNER_SLOTS + OWNER_EMPIRE};
    } else if (block == "personnel") {
        size_t governor = 0, minister = 0, officer = 0, member = 0, dead = 0;
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            if (p.alive && p.office == OFFICE_GOVERNOR && p.planet != 0 && governor == 0) governor = i;
            if (p.alive && p.ministry && minister == 0) minister = i;
            if (p.alive && p.officer && officer == 0) officer = i;
            if (p.alive && p.houseMember && p.memberRole == MEMBERROLE_MEMBER && member == 0) member = i;
            if (!p.alive && dead == 0) dead = i;
        }
        out = {1, governor, minister, officer, member, dead, static_cast<size_t>(houses[HOUSE_FIRST_GREAT].head)};
    } else if (block == "technologies") {
        out = {1};
        for (size_t t = 1; t < researchTechs.size(); ++t)
            if (researchTechs[t].queuePosition > 0) {
                out.push_back(t);
                break;
            }
    } else if (block == "research fields" || block == "storylines" || block == "houses" || block == "audiences") {
        for (size_t k = 0; k < 8; ++k) out.push_back(k);  // (all of them: a few records)
    }
    return out;
}

/** A case: base, block, record (-1: the block's count word), word offset, pattern. */
struct CMutateCase {
    size_t base;
    std::string block;
    int64_t record;
    size_t offset;
    size_t pattern;
};

/** The file of a case: the word written, the trailer made again. */
std::vector<uint8_t> mutateFile(const std::vector<uint8_t>& good, const CMutateCase& c)
{
    std::vector<uint8_t> bytes = saveTestWithoutTrailer(good);
    const CSaveTestBlock b = saveTestBlock(bytes, c.block);
    const CMutateShape shape = mutateShape(c.block);
    size_t at = b.start;
    size_t end = b.end;
    if (c.record >= 0) {
        at = b.start + shape.head + (shape.recordSize ? shape.recordSize * static_cast<size_t>(c.record) : 0);
        if (shape.recordSize) end = at + shape.recordSize;
        at += c.offset;
    }
    const uint32_t bits = mutatePatterns()[c.pattern].bits;
    for (size_t k = 0; k < 4 && at + k < end; ++k) bytes[at + k] = static_cast<uint8_t>(bits >> (8 * k));
    return saveTestResealed(bytes);
}

/** Child exit codes. */
constexpr int MUTATE_REFUSED = 10;
constexpr int MUTATE_PLAYED = 11;
constexpr int MUTATE_BROKEN = 12;

/** Settings of a run. */
struct CMutateRun {
    int32_t turns = 3;
    int32_t timeout = 60;
};

/** Loads the file into the state the game has at its start and plays on; the child's
 *  exit code tells the outcome (a sanitizer or an assertion ends it before). */
int mutatePlay(const std::vector<uint8_t>& bytes, const CMutateRun& run, std::string& broken)
{
    randomSetSeed(4242u);
    const int32_t result = gameLoadFromMemory(bytes.data(), bytes.size(), "mutate");
    if (result != GAMELOAD_OK && result != GAMELOAD_REPORTS) return MUTATE_REFUSED;
    devNoDefeat = true;
    autosaveInterval = 0;
    game.continueAfterVictory = 1;
    CAutoplay driver(7u);
    for (int32_t t = 1; t <= run.turns; ++t) {
        driver.playTurn();
        broken = gameStateCheck();
        if (!broken.empty()) {
            broken = "turn " + std::to_string(t) + ": " + broken;
            return MUTATE_BROKEN;
        }
    }
    return MUTATE_PLAYED;
}

/** The first line of the child's error output worth naming: the sanitizer's runtime
 *  error or report, with the function of its top frame. */
std::string mutateWhere(const std::string& errFile)
{
    std::ifstream in(errFile);
    std::string line, first, frame;
    while (std::getline(in, line)) {
        if (first.empty() && (line.find("runtime error:") != std::string::npos ||
                              line.find("ERROR: AddressSanitizer") != std::string::npos ||
                              line.find("ssertion") != std::string::npos || line.find("saveplay") != std::string::npos))
            first = line;
        if (!first.empty() && frame.empty() && line.find("#0 ") != std::string::npos) {
            const size_t in_ = line.find(" in ");
            frame = in_ == std::string::npos ? line : line.substr(in_ + 4);
            break;
        }
    }
    // Paths shortened to the file's name.
    for (std::string* s : {&first, &frame}) {
        for (size_t slash; (slash = s->find('/')) != std::string::npos;) {
            size_t startWord = s->rfind(' ', slash);
            startWord = startWord == std::string::npos ? 0 : startWord + 1;
            const size_t last = s->find_first_of(" :", slash);
            const size_t cut = s->rfind('/', last == std::string::npos ? s->size() : last);
            s->erase(startWord, cut + 1 - startWord);
        }
    }
    if (first.empty()) first = "no report";
    return first + (frame.empty() ? "" : " | " + frame);
}

/** Runs one case in a child with a time limit; "" when refused or played clean, else
 *  the find's kind and where. accepted is set when the load accepted the file. */
std::string mutateRunCase(const std::vector<uint8_t>& bytes, const CMutateRun& run, const std::string& errFile,
                          bool& accepted)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = childStart([&] {
        FILE* err = std::freopen(errFile.c_str(), "w", stderr);
        (void)err;
        std::string broken;
        const int code = mutatePlay(bytes, run, broken);
        if (code == MUTATE_BROKEN) std::fprintf(stderr, "saveplay: %s\n", broken.c_str());
        std::fflush(stderr);
        return code;
    });
    const int code = childWaitFor(child, run.timeout);
    accepted = code != MUTATE_REFUSED;
    if (code == MUTATE_REFUSED || code == MUTATE_PLAYED) return "";
    if (code == CHILD_TIMED_OUT) return "hang";
    return std::string(code == MUTATE_BROKEN ? "broken" : "crash") + " " + mutateWhere(errFile);
}

/** The records of a block a run mutates: -1 (the count word) for record blocks, the
 *  chosen ones (or else the first, second and last), and extra random ones. */
std::vector<int64_t> mutateRecords(const std::vector<uint8_t>& good, const std::string& block, int32_t extra,
                                   uint32_t seed)
{
    const CSaveTestBlock b = saveTestBlock(good, block);
    const CMutateShape shape = mutateShape(block);
    if (shape.recordSize == 0) return {0};
    const size_t n = (b.end - b.start - shape.head) / shape.recordSize;
    std::set<int64_t> chosen;
    if (shape.head) chosen.insert(-1);
    const std::vector<size_t> worth = mutateChosenRecords(block);
    for (size_t r : worth)
        if (r < n) chosen.insert(static_cast<int64_t>(r));
    if (worth.empty())
        for (size_t r : {size_t{0}, size_t{1}, n - 1})
            if (r < n) chosen.insert(static_cast<int64_t>(r));
    CLocalDice dice(seed);
    for (int32_t k = 0; k < extra && n > 0; ++k) chosen.insert(dice.range(0, static_cast<int32_t>(n) - 1));
    return {chosen.begin(), chosen.end()};
}

/** The word offsets of one record of the block. */
std::vector<size_t> mutateOffsets(const std::vector<uint8_t>& good, const std::string& block, int64_t record)
{
    if (record < 0) return {0};
    const CSaveTestBlock b = saveTestBlock(good, block);
    const CMutateShape shape = mutateShape(block);
    size_t size = shape.recordSize ? shape.recordSize : b.end - b.start;
    if (block == "reports") size = std::min(size, MUTATE_REPORTS_MAX);
    std::vector<size_t> out;
    for (size_t o = 0; o < size; o += 4) out.push_back(o);
    return out;
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/** The state of a program just started. */
void mutateFreshState()
{
    gameStateResetAll();
    gameRulesStartup();
}

/** The soak of the bounds: games of several set-ups played with the check of the whole
 *  game state after every turn, and the extremes of the values the check bounds. */
int soakBounds(int32_t setupIndex, int32_t turns)
{
    struct Row {
        uint32_t seed;
        int32_t size, mode, age, difficulty;
    };
    static const Row rows[] = {
        {3u, 1, 1, EMPIREAGE_YOUNG, 1}, {5u, 2, 2, EMPIREAGE_OLD, 5}, {7u, 3, 3, EMPIREAGE_YOUNG, 9},
        {9u, GALAXY_SIZE_MAX, 4, EMPIREAGE_OLD, 9}, {13u, 4, 1, EMPIREAGE_OLD, 3}, {17u, GALAXY_SIZE_MAX, 2, EMPIREAGE_YOUNG, 7},
    };
    if (setupIndex < 1 || setupIndex > static_cast<int32_t>(std::size(rows))) return 2;
    const Row& r = rows[setupIndex - 1];
    CAutoplaySetup setup;
    setup.seed = r.seed;
    setup.galaxySize = r.size;
    setup.gameMode = r.mode;
    setup.empireAge = r.age;
    setup.difficulty = r.difficulty;
    CAutoplay driver(31u + static_cast<uint32_t>(setupIndex));
    if (!driver.newGame(setup)) return 1;
    int64_t lo[8], hi[8];
    std::fill(lo, lo + 8, INT64_MAX);
    std::fill(hi, hi + 8, INT64_MIN);
    const auto see = [&](int32_t k, int64_t v) {
        lo[k] = std::min(lo[k], v);
        hi[k] = std::max(hi[k], v);
    };
    for (int32_t t = 1; t <= turns; ++t) {
        driver.playTurn();
        const std::string broken = gameStateCheck();
        if (!broken.empty()) {
            std::printf("SOAK %d turn %d: %s\n", setupIndex, game.turn, broken.c_str());
            return 1;
        }
        see(0, game.nobleVisits);
        for (size_t i = 1; i < personnel.size(); ++i) {
            const CPersonnel& p = personnel[i];
            see(p.alive ? 1 : 2, std::min({p.baseCompetence, p.baseLoyalty, p.baseCharisma}));
            see(p.alive ? 1 : 2, std::max({p.baseCompetence, p.baseLoyalty, p.baseCharisma}));
            see(3, p.competence);
            see(4, p.loyalty);
            see(5, p.charisma);
            see(6, p.authority);
            see(7, p.monarchism);
        }
    }
    const char* names[8] = {"noble visits", "base (alive)", "base (out of play)", "Competence", "Loyalty", "Charisma",
                            "Authority", "Monarchism"};
    std::printf("SOAK %d seed %u galaxy %d mode %d difficulty %d: %d turns, state check held after each\n", setupIndex,
                r.seed, r.size, r.mode, r.difficulty, turns);
    for (int32_t k = 0; k < 8; ++k) std::printf("  %s %lld..%lld\n", names[k], static_cast<long long>(lo[k]), static_cast<long long>(hi[k]));
    return 0;
}

int makeBases(const std::string& dir)
{
    const std::vector<CMutateBase> bases = mutateBases();
    for (size_t k = 0; k < bases.size(); ++k) {
        CAutoplay driver(100u + static_cast<uint32_t>(k));
        if (!driver.newGame(bases[k].setup)) {
            std::fprintf(stderr, "savemutate: base %zu: no new game\n", k + 1);
            return 1;
        }
        driver.play(bases[k].turns);
        for (int32_t t = 0; t < 100 && !mutateBaseStops(bases[k].stop); ++t) driver.playTurn();
        const std::vector<uint8_t> bytes = driver.save();
        const std::string path = dir + "/base-" + std::to_string(k + 1) + ".sav";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        std::printf("BASE %zu turn %d, %zu bytes, %d persons, %d audiences, next audience day on turn %d%s\n", k + 1,
                    game.turn, bytes.size(), personnelCount(), audienceQueueCount(), game.nextAudienceTurn,
                    mutateBaseStops(bases[k].stop) ? "" : " (not where it should stop)");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string basesDir, makeDir, onlyBlock, onlyCase;
    int32_t soakSetup = 0, soakTurns = 0;
    size_t onlyBase = 0;
    int32_t extra = 2;
    int64_t limit = 0;
    int64_t shard = 0, shards = 1, serial = 0;
    bool quick = false, rest = false;
    CMutateRun run;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--make-bases") makeDir = next();
        else if (a == "--bases") basesDir = next();
        else if (a == "--base") onlyBase = static_cast<size_t>(std::atoi(next().c_str()));
        else if (a == "--block") onlyBlock = next();
        else if (a == "--records") extra = std::atoi(next().c_str());
        else if (a == "--patterns") {
            const std::string set = next();
            quick = set == "quick";
            rest = set == "rest";
        }
        else if (a == "--turns") run.turns = std::atoi(next().c_str());
        else if (a == "--timeout") run.timeout = std::atoi(next().c_str());
        else if (a == "--case") onlyCase = next();
        else if (a == "--soak") {
            soakSetup = std::atoi(next().c_str());
            soakTurns = std::atoi(next().c_str());
        }
        else if (a == "--limit") limit = std::atoll(next().c_str());
        else if (a == "--shard") {
            const std::string v = next();
            shard = std::atoll(v.c_str());
            shards = std::max<int64_t>(1, std::atoll(v.substr(v.find('/') + 1).c_str()));
        }
        else if (a == "--list") {
            const char* names[] = {"header", "game", "rules", "houses", "races", "owners", "diplomacy", "planets",
                                   "planet owners", "research fields", "technologies", "personnel", "audiences",
                                   "council bills", "High Command", "AI plans", "fleets", "squadrons", "ships",
                                   "reforms", "scenario", "storylines", "reports"};
            for (const char* n : names) std::printf("block %s\n", n);
            for (const CMutatePattern& p : mutatePatterns()) std::printf("pattern %s\n", p.name);
            return 0;
        } else {
            std::fprintf(stderr, "savemutate: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }

    // The game's folders: a temporary game folder with the data linked in, as the tests.
    CTempFolders folders(true);
    folders.writeFile("tmp/keep.txt", "");
    delaunaySetTempFolder(folders.gameFolder() + "tmp");
    logSetMemoryOnly(true);
    if (!makeDir.empty()) return makeBases(makeDir);
    if (soakSetup != 0) return soakBounds(soakSetup, soakTurns);
    if (basesDir.empty()) {
        std::fprintf(stderr, "savemutate: --make-bases DIR or --bases DIR\n");
        return 2;
    }

    const std::string errFile = folders.gameFolder() + "tmp/child-stderr.txt";
    const size_t baseCount = mutateBases().size();
    for (size_t base = 1; base <= baseCount; ++base) {
        if (onlyBase != 0 && base != onlyBase) continue;
        const std::vector<uint8_t> good = readFile(basesDir + "/base-" + std::to_string(base) + ".sav");
        if (good.empty()) {
            std::fprintf(stderr, "savemutate: no base %zu in %s\n", base, basesDir.c_str());
            return 1;
        }
        // The chosen records are found in the loaded game; every case then loads into the
        // state of a program just started.
        mutateFreshState();
        if (gameLoadFromMemory(good.data(), good.size(), "base") != GAMELOAD_OK) {
            std::fprintf(stderr, "savemutate: base %zu does not load\n", base);
            return 1;
        }
        std::vector<std::pair<std::string, std::vector<int64_t>>> plan;
        for (const CSaveTestBlock& b : saveTestLayout(good)) {
            if (b.name == "trailer" || (!onlyBlock.empty() && b.name != onlyBlock)) continue;
            plan.push_back({b.name, mutateRecords(good, b.name, extra, static_cast<uint32_t>(base * 7919 + b.start))});
        }
        mutateFreshState();
        if (!onlyCase.empty()) {
            // One case in this process (for a debugger): record:offset:pattern.
            const size_t c1 = onlyCase.find(':'), c2 = onlyCase.rfind(':');
            const std::string name = onlyCase.substr(c2 + 1);
            size_t p = 0;
            while (p < mutatePatterns().size() && name != mutatePatterns()[p].name) ++p;
            if (c1 == c2 || p == mutatePatterns().size() || onlyBlock.empty()) {
                std::fprintf(stderr, "savemutate: --case needs --block and record:offset:pattern\n");
                return 2;
            }
            const CMutateCase c{base, onlyBlock, std::atoll(onlyCase.substr(0, c1).c_str()),
                                static_cast<size_t>(std::atoll(onlyCase.substr(c1 + 1, c2 - c1 - 1).c_str())), p};
            std::string broken;
            const int code = mutatePlay(mutateFile(good, c), run, broken);
            std::printf("CASE %s: %s %s (turn %d, audience days %d)\n", onlyCase.c_str(),
                        code == MUTATE_REFUSED ? "refused" : code == MUTATE_PLAYED ? "played" : "broken", broken.c_str(),
                        game.turn, game.audienceNumber);
            return 0;
        }
        for (const auto& [block, records] : plan) {
            const auto started = std::chrono::steady_clock::now();
            int64_t cases = 0, accepted = 0, finds = 0;
            for (int64_t record : records)
                for (size_t offset : mutateOffsets(good, block, record))
                    for (size_t p = 0; p < mutatePatterns().size(); ++p) {
                        if ((quick && !mutatePatterns()[p].quick) || (rest && mutatePatterns()[p].quick)) continue;
                        const CMutateCase c{base, block, record, offset, p};
                        if (limit > 0 && cases >= limit) continue;
                        if (shards > 1 && serial++ % shards != shard) continue;
                        ++cases;
                        bool ok = false;
                        const std::string find = mutateRunCase(mutateFile(good, c), run, errFile, ok);
                        if (ok) ++accepted;
                        if (!find.empty()) {
                            ++finds;
                            std::printf("FIND %zu \"%s\" %lld %zu %s %s\n", base, block.c_str(),
                                        static_cast<long long>(record), offset, mutatePatterns()[p].name, find.c_str());
                        }
                    }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("DONE %zu \"%s\" %lld %lld %lld %.0fs\n", base, block.c_str(), static_cast<long long>(cases),
                        static_cast<long long>(accepted), static_cast<long long>(finds), seconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
