// savemutate.cpp: the mutation run over saved games (a developer tool, not a test of
// CI's). Real games are played by the autoplay driver (every one started through the
// rules' start-up, gameRulesStartup) and saved to memory; then a 32-bit word of a record
// of a block is overwritten with a fill of repeated bytes, an integer extreme or a float
// bit pattern (NaN, infinities, the largest floats, 1e38, 1e9), the integrity trailer is
// made again over the forgery, and the file is loaded in a child process. A file the load
// accepts is played on for a few turns with the check of the whole game state after
// each, then saved by the game's own saver and that save loaded again; a sanitizer
// report, a broken check, a crash, a child that outlives its time limit, or an own save
// that fails or that the load refuses is a find.
//
// Usage (from a folder that holds or links the game's data/, as tools/mutate.sh does):
//   savemutate --make-bases DIR            plays the base games, writes DIR/base-N.sav
//   savemutate --bases DIR [mode] [options] mutates them; the mode is one of
//     (none)            every word of chosen records of every block: the Empire, a major
//                       race and a faction, the capital and a planet of a race, officials
//                       of every kind, and every house (all 224 attributes and the other
//                       fields of all eight records), research field and storyline, the
//                       first eight queued audiences; the first, second and last record
//                       of the other blocks; --records more random records of each;
//                       every pattern
//     --floats          every float field of every record of every block (the table of
//                       tests/mutate/mutate_fields.cpp), with the float patterns; the
//                       planets, planet owners and diplomacy of one base alone make some
//                       260,000 cases, so --spread limits the records
//     --random N        N cases, each a base, block, record, word and pattern drawn from
//                       the seed (every block, the count words and the reports included)
//   options:
//     --seed S          the seed of --random (default 1)
//     --base N[,M...]   only these bases (1-based; default all)
//     --block NAME      only this block (as the save-file layout names them; default all)
//     --records K       random records per record block beyond the chosen ones (default 2)
//     --spread K        with --floats, at most K records of each block: the chosen ones,
//                       then records spread evenly over the block (default every record)
//     --patterns SET    all (the seventeen, default but for --floats), quick (the seven
//                       main ones), rest (the ten others), floats (the fourteen of a float
//                       field: NaN, +-inf, +-FLT_MAX, 1e38, +-1e9 and the five byte fills
//                       41, 7f, 80, c0, fe (-1.7e38) and ff; the default of --floats)
//     --turns T         turns played after an accepted load (default 3)
//     --timeout S       seconds a case may take (default 60)
//     --shard I/N       only every N-th case of the run, starting at case I (0-based)
//     --limit C         at most C cases per block and base (not with --random)
//     --plan            prints the number of cases per block of the run, runs none
//     --case R:O:P      one case only, in this process: record R, word offset O, pattern P
//                       (with --block and one --base)
//   savemutate --self-test                 checks the table of float fields against the
//                                          records' declarations (a CTest test runs it)
//   savemutate --soak S T                  plays set-up S (1..6) for T turns with the state
//                                          check after each; prints the bounded values' extremes
//   savemutate --list                      the block names and patterns
// Each find prints one line "FIND base block record offset field pattern kind where" (the
// record -1 is the block's count word; field as the record's declaration names the word;
// kind crash, broken, hang or own-save); every block of every base ends with "DONE base
// block cases accepted finds seconds". Exit status 0 even with finds (the script counts
// them).
#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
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
#include "tests/mutate/mutate_fields.h"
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

/** One pattern written over a 32-bit word: in the seven main ones (quick) or not, and in
 *  the patterns of a float field or not. */
struct CMutatePattern {
    const char* name;
    uint32_t bits;
    bool quick;
    bool floatField;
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
        {"fill41", 0x41414141u, true, true},
        {"fill7f", 0x7f7f7f7fu, false, true},
        {"fill80", 0x80808080u, true, true},
        {"fillc0", 0xc0c0c0c0u, false, true},
        {"fillfe", 0xfefefefeu, false, true},
        {"fillff", 0xffffffffu, true, true},
        {"intmax", 0x7fffffffu, true, false},
        {"intmin", 0x80000000u, false, false},
        {"int1e9", 1000000000u, false, false},
        {"nan", 0x7fc00000u, true, true},
        {"inf", 0x7f800000u, true, true},
        {"-inf", 0xff800000u, false, true},
        {"float1e9", floatBits(1.0e9f), true, true},
        {"float-1e9", floatBits(-1.0e9f), false, true},
        {"fltmax", floatBits(FLT_MAX), false, true},
        {"-fltmax", floatBits(-FLT_MAX), false, true},
        {"float1e38", floatBits(1.0e38f), false, true},
    };
    return patterns;
}

/** The pattern sets of --patterns. */
constexpr int32_t MUTATEPATTERNS_ALL = 0;
constexpr int32_t MUTATEPATTERNS_QUICK = 1;
constexpr int32_t MUTATEPATTERNS_REST = 2;
constexpr int32_t MUTATEPATTERNS_FLOATS = 3;

/** The indexes of the patterns of a set. */
std::vector<size_t> mutatePatternSet(int32_t set)
{
    std::vector<size_t> out;
    for (size_t p = 0; p < mutatePatterns().size(); ++p) {
        const CMutatePattern& pattern = mutatePatterns()[p];
        if ((set == MUTATEPATTERNS_QUICK && !pattern.quick) || (set == MUTATEPATTERNS_REST && pattern.quick) ||
            (set == MUTATEPATTERNS_FLOATS && !pattern.floatField))
            continue;
        out.push_back(p);
    }
    return out;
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
        // All of them (a few records), of the queue its first eight.
        for (size_t k = 0; k < 8; ++k) out.push_back(k);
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

/** The blocks of a base file (saveTestLayout walks the file and copies it: the run asks
 *  for them once per file). */
const std::vector<CSaveTestBlock>& mutateLayout(const std::vector<uint8_t>& good)
{
    static std::map<const uint8_t*, std::vector<CSaveTestBlock>> layouts;
    auto it = layouts.find(good.data());
    if (it == layouts.end()) it = layouts.emplace(good.data(), saveTestLayout(good)).first;
    return it->second;
}

/** The block of that name of a base file (an empty block when there is none). */
CSaveTestBlock mutateBlock(const std::vector<uint8_t>& good, const std::string& name)
{
    for (const CSaveTestBlock& b : mutateLayout(good))
        if (b.name == name) return b;
    return {};
}

/** The file of a case: the word written, the trailer made again. */
std::vector<uint8_t> mutateFile(const std::vector<uint8_t>& good, const CMutateCase& c)
{
    std::vector<uint8_t> bytes = saveTestWithoutTrailer(good);
    const CSaveTestBlock b = mutateBlock(good, c.block);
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
constexpr int MUTATE_OWN_SAVE = 13;

/** Settings of a run. */
struct CMutateRun {
    int32_t turns = 3;
    int32_t timeout = 60;
};

/** Why the load that logged its lines from message first on refused its file (the
 *  loader's reason), or what it logged last. */
std::string mutateLoadReason(size_t first)
{
    const std::vector<CLogMessage>& stored = engineLog.stored;
    std::string reason = "nothing logged";
    for (size_t i = first; i < stored.size(); ++i) {
        std::string text = stored[i].text;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        const size_t refused = text.find("refused (");
        if (refused != std::string::npos) {
            const size_t colon = text.find("): ", refused);
            return colon == std::string::npos ? text : text.substr(colon + 3);
        }
        reason = text;
    }
    return reason;
}

/** Loads the file into the state the game has at its start and plays on, then saves the
 *  played game with the game's own saver and loads that save again; the child's exit code
 *  tells the outcome (a sanitizer or an assertion ends it before). */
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
    // What the player would do next: save the game and load that save.
    std::vector<uint8_t> own;
    const size_t logged = engineLog.stored.size();
    const int32_t saved = gameSaveToMemory(own);
    if (saved != GAMESAVE_OK) {
        broken = "own save failed (" + std::to_string(saved) + "): " + mutateLoadReason(logged);
        return MUTATE_OWN_SAVE;
    }
    const size_t loadLogged = engineLog.stored.size();
    const int32_t loaded = gameLoadFromMemory(own.data(), own.size(), "own save");
    if (loaded != GAMELOAD_OK) {
        broken = "own save refused (" + std::to_string(loaded) + "): " + mutateLoadReason(loadLogged);
        return MUTATE_OWN_SAVE;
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
        if (code == MUTATE_BROKEN || code == MUTATE_OWN_SAVE) std::fprintf(stderr, "saveplay: %s\n", broken.c_str());
        std::fflush(stderr);
        return code;
    });
    const int code = childWaitFor(child, run.timeout);
    accepted = code != MUTATE_REFUSED;
    if (code == MUTATE_REFUSED || code == MUTATE_PLAYED) return "";
    if (code == CHILD_TIMED_OUT) return "hang";
    const char* kind = code == MUTATE_BROKEN ? "broken" : code == MUTATE_OWN_SAVE ? "own-save" : "crash";
    return std::string(kind) + " " + mutateWhere(errFile);
}

/** The records of a block a run mutates: -1 (the count word) for record blocks, the
 *  chosen ones (or else the first, second and last), and extra random ones. */
std::vector<int64_t> mutateRecords(const std::vector<uint8_t>& good, const std::string& block, int32_t extra,
                                   uint32_t seed)
{
    const CSaveTestBlock b = mutateBlock(good, block);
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
    const CSaveTestBlock b = mutateBlock(good, block);
    const CMutateShape shape = mutateShape(block);
    size_t size = shape.recordSize ? shape.recordSize : b.end - b.start;
    if (block == "reports") size = std::min(size, MUTATE_REPORTS_MAX);
    std::vector<size_t> out;
    for (size_t o = 0; o < size; o += 4) out.push_back(o);
    return out;
}

/** The number of records of a block (a block without fixed records is one record). */
int64_t mutateRecordCount(const std::vector<uint8_t>& good, const std::string& block)
{
    const CSaveTestBlock b = mutateBlock(good, block);
    const CMutateShape shape = mutateShape(block);
    if (shape.recordSize == 0) return 1;
    return static_cast<int64_t>((b.end - b.start - shape.head) / shape.recordSize);
}

/** The cases of a block of a base: every word of the records a run mutates, with the
 *  patterns of the set. */
std::vector<CMutateCase> mutateCasesChosen(const std::vector<uint8_t>& good, size_t base, const std::string& block,
                                           int32_t extra, const std::vector<size_t>& patterns)
{
    std::vector<CMutateCase> out;
    const uint32_t seed = static_cast<uint32_t>(base * 7919 + mutateBlock(good, block).start);
    for (int64_t record : mutateRecords(good, block, extra, seed))
        for (size_t offset : mutateOffsets(good, block, record))
            for (size_t p : patterns) out.push_back({base, block, record, offset, p});
    return out;
}

/** The cases of a block of a base in the float run: every float word of every record (at
 *  most spread records when spread is above 0: the chosen ones, then records spread evenly
 *  over the block), with the patterns of the set. */
std::vector<CMutateCase> mutateCasesFloats(const std::vector<uint8_t>& good, size_t base, const std::string& block,
                                           int64_t spread, const std::vector<size_t>& patterns)
{
    std::vector<CMutateCase> out;
    const CMutateRecordKind* kind = mutateRecordKind(block);
    if (kind == nullptr || kind->floats.empty()) return out;
    const std::vector<size_t> words = mutateFloatWords(*kind);
    const int64_t records = mutateRecordCount(good, block);
    std::set<int64_t> chosen;
    if (spread <= 0 || spread >= records) {
        for (int64_t record = 0; record < records; ++record) chosen.insert(record);
    } else {
        for (size_t r : mutateChosenRecords(block))
            if (static_cast<int64_t>(r) < records && static_cast<int64_t>(chosen.size()) < spread)
                chosen.insert(static_cast<int64_t>(r));
        // Evenly spread over the block, each step once more until there are enough.
        for (int64_t step = 0; static_cast<int64_t>(chosen.size()) < spread; ++step)
            chosen.insert((step * records / spread + step / spread) % records);
    }
    for (int64_t record : chosen)
        for (size_t offset : words)
            for (size_t p : patterns) out.push_back({base, block, record, offset, p});
    return out;
}

/** The random cases: each draws a base, a block of it, a record (or the count word), a
 *  word of the record and a pattern of the set, from one generator seeded with seed; sorted
 *  by base and block (a case keeps what it drew). */
std::vector<CMutateCase> mutateCasesRandom(const std::vector<std::vector<uint8_t>>& goods,
                                           const std::vector<size_t>& bases, const std::string& onlyBlock, int64_t n,
                                           uint32_t seed, const std::vector<size_t>& patterns)
{
    std::mt19937 dice(seed);
    const auto draw = [&](size_t count) { return static_cast<size_t>(dice() % count); };
    std::vector<CMutateCase> out;
    std::vector<std::vector<CSaveTestBlock>> layouts;
    for (size_t base : bases) {
        std::vector<CSaveTestBlock> blocks;
        for (const CSaveTestBlock& b : mutateLayout(goods[base - 1]))
            if (b.name != "trailer" && b.end > b.start && (onlyBlock.empty() || b.name == onlyBlock))
                blocks.push_back(b);
        layouts.push_back(blocks);
    }
    for (int64_t k = 0; k < n; ++k) {
        const size_t which = draw(bases.size());
        const std::vector<CSaveTestBlock>& blocks = layouts[which];
        if (blocks.empty()) continue;
        const CSaveTestBlock& b = blocks[draw(blocks.size())];
        const CMutateShape shape = mutateShape(b.name);
        const std::vector<uint8_t>& good = goods[bases[which] - 1];
        const int64_t records = mutateRecordCount(good, b.name);
        // A counted block draws its count word as one of its records.
        const bool counted = shape.recordSize != 0 && shape.head != 0;
        int64_t record =
            static_cast<int64_t>(draw(static_cast<size_t>(records) + (counted ? 1 : 0))) - (counted ? 1 : 0);
        if (records == 0) record = -1;
        const size_t size = record < 0 ? 4 : shape.recordSize != 0 ? shape.recordSize : b.end - b.start;
        const size_t offset = 4 * draw((size + 3) / 4);
        out.push_back({bases[which], b.name, record, offset, patterns[draw(patterns.size())]});
    }
    // In the order of the bases and of the blocks in the file, so that every block of a
    // base is one stretch of the run.
    std::stable_sort(out.begin(), out.end(), [&](const CMutateCase& a, const CMutateCase& b) {
        if (a.base != b.base) return a.base < b.base;
        return mutateBlock(goods[a.base - 1], a.block).start < mutateBlock(goods[b.base - 1], b.block).start;
    });
    return out;
}

/** The field a case overwrites: "count" for a count word, else as the record's declaration
 *  names the word, with "#k." before it in a block of several records kept as one ("-"
 *  without a declaration). */
std::string mutateCaseField(const std::vector<uint8_t>& good, const CMutateCase& c)
{
    if (c.record < 0) return "count";
    const CMutateRecordKind* kind = mutateRecordKind(c.block);
    if (kind == nullptr) return "-";
    const CSaveTestBlock b = mutateBlock(good, c.block);
    const CMutateShape shape = mutateShape(c.block);
    const size_t at =
        b.start + (shape.recordSize ? shape.head + shape.recordSize * static_cast<size_t>(c.record) : 0) + c.offset;
    if (at < b.records) return "count";
    const size_t record = (at - b.records) / kind->size;
    std::string name = mutateFieldName(c.block, (at - b.records) % kind->size);
    if (shape.recordSize == 0 && b.end - b.records > kind->size) name = "#" + std::to_string(record) + "." + name;
    return name;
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
        {3u, 1, 1, EMPIREAGE_YOUNG, 1}, {5u, 2, 2, EMPIREAGE_OLD, 5},
        {7u, 3, 3, EMPIREAGE_YOUNG, 9}, {9u, GALAXY_SIZE_MAX, 4, EMPIREAGE_OLD, 9},
        {13u, 4, 1, EMPIREAGE_OLD, 3},  {17u, GALAXY_SIZE_MAX, 2, EMPIREAGE_YOUNG, 7},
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
    const char* names[8] = {"noble visits", "base (alive)", "base (out of play)", "Competence",
                            "Loyalty",      "Charisma",     "Authority",          "Monarchism"};
    std::printf("SOAK %d seed %u galaxy %d mode %d difficulty %d: %d turns, state check held after each\n", setupIndex,
                r.seed, r.size, r.mode, r.difficulty, turns);
    for (int32_t k = 0; k < 8; ++k)
        std::printf("  %s %lld..%lld\n", names[k], static_cast<long long>(lo[k]), static_cast<long long>(hi[k]));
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
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::printf("BASE %zu turn %d, %zu bytes, %d persons, %d audiences, next audience day on turn %d%s\n", k + 1,
                    game.turn, bytes.size(), personnelCount(), audienceQueueCount(), game.nextAudienceTurn,
                    mutateBaseStops(bases[k].stop) ? "" : " (not where it should stop)");
    }
    return 0;
}

/** The lines of a run: a find each, and the tally of every block of every base. */
struct CMutateTally {
    int64_t cases = 0;
    int64_t accepted = 0;
    int64_t finds = 0;
    std::chrono::steady_clock::time_point started;
};

/** The block names of the save file, in file order. */
const char* const MUTATE_BLOCK_NAMES[] = {"header",       "game",       "rules",     "houses",        "races",
                                          "owners",       "diplomacy",  "planets",   "planet owners", "research fields",
                                          "technologies", "personnel",  "audiences", "council bills", "High Command",
                                          "AI plans",     "fleets",     "squadrons", "ships",         "reforms",
                                          "scenario",     "storylines", "reports"};

/** The bases of a "--base" list ("2" or "1,3"); all of them for an empty list. */
bool mutateParseBases(const std::string& list, size_t count, std::vector<size_t>& out)
{
    out.clear();
    if (list.empty()) {
        for (size_t b = 1; b <= count; ++b) out.push_back(b);
        return true;
    }
    for (size_t from = 0; from <= list.size();) {
        size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        const long b = std::atol(list.substr(from, comma - from).c_str());
        if (b < 1 || static_cast<size_t>(b) > count) return false;
        if (std::find(out.begin(), out.end(), static_cast<size_t>(b)) == out.end())
            out.push_back(static_cast<size_t>(b));
        from = comma + 1;
    }
    std::sort(out.begin(), out.end());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string basesDir, makeDir, onlyBlock, onlyCase, baseList;
    int32_t soakSetup = 0, soakTurns = 0;
    int32_t extra = 2;
    int64_t limit = 0, randomCases = 0, spread = 0;
    uint32_t seed = 1;
    int64_t shard = 0, shards = 1;
    int32_t patternSet = -1;
    bool floats = false, planOnly = false;
    CMutateRun run;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--make-bases") makeDir = next();
        else if (a == "--bases") basesDir = next();
        else if (a == "--base") baseList = next();
        else if (a == "--block") onlyBlock = next();
        else if (a == "--records") extra = std::atoi(next().c_str());
        else if (a == "--patterns") {
            const std::string set = next();
            patternSet = set == "all"      ? MUTATEPATTERNS_ALL
                         : set == "quick"  ? MUTATEPATTERNS_QUICK
                         : set == "rest"   ? MUTATEPATTERNS_REST
                         : set == "floats" ? MUTATEPATTERNS_FLOATS
                                           : -2;
            if (patternSet == -2) {
                std::fprintf(stderr, "savemutate: unknown pattern set '%s'\n", set.c_str());
                return 2;
            }
        } else if (a == "--floats") floats = true;
        else if (a == "--spread") spread = std::atoll(next().c_str());
        else if (a == "--random") randomCases = std::atoll(next().c_str());
        else if (a == "--seed") seed = static_cast<uint32_t>(std::strtoul(next().c_str(), nullptr, 10));
        else if (a == "--plan") planOnly = true;
        else if (a == "--turns") run.turns = std::atoi(next().c_str());
        else if (a == "--timeout") run.timeout = std::atoi(next().c_str());
        else if (a == "--case") onlyCase = next();
        else if (a == "--soak") {
            soakSetup = std::atoi(next().c_str());
            soakTurns = std::atoi(next().c_str());
        } else if (a == "--limit") limit = std::atoll(next().c_str());
        else if (a == "--shard") {
            const std::string v = next();
            shard = std::atoll(v.c_str());
            shards = std::max<int64_t>(1, std::atoll(v.substr(v.find('/') + 1).c_str()));
        } else if (a == "--self-test") {
            const std::string differs = mutateFieldsSelfTest();
            if (!differs.empty()) {
                std::printf("savemutate: the table of float fields and the records' declarations differ: %s\n",
                            differs.c_str());
                return 1;
            }
            size_t words = 0;
            for (const CMutateRecordKind& k : mutateRecordKinds()) words += mutateFloatWords(k).size();
            std::printf("savemutate: %zu record kinds, %zu float words per set of records, as declared\n",
                        mutateRecordKinds().size(), words);
            return 0;
        } else if (a == "--list") {
            for (const char* n : MUTATE_BLOCK_NAMES) std::printf("block %s\n", n);
            for (const CMutatePattern& p : mutatePatterns()) std::printf("pattern %s\n", p.name);
            return 0;
        } else {
            std::fprintf(stderr, "savemutate: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    if (floats && randomCases > 0) {
        std::fprintf(stderr, "savemutate: --floats or --random, not both\n");
        return 2;
    }
    const std::vector<size_t> patterns = mutatePatternSet(patternSet >= 0 ? patternSet
                                                          : floats        ? MUTATEPATTERNS_FLOATS
                                                                          : MUTATEPATTERNS_ALL);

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
    // A float field missing from the table would go unmutated: the run needs it whole.
    const std::string differs = mutateFieldsSelfTest();
    if (!differs.empty()) {
        std::fprintf(stderr, "savemutate: the table of float fields and the records' declarations differ: %s\n",
                     differs.c_str());
        return 1;
    }

    const size_t baseCount = mutateBases().size();
    std::vector<size_t> bases;
    if (!mutateParseBases(baseList, baseCount, bases)) {
        std::fprintf(stderr, "savemutate: --base takes numbers 1..%zu\n", baseCount);
        return 2;
    }
    std::vector<std::vector<uint8_t>> goods(baseCount);
    for (size_t base : bases) {
        goods[base - 1] = readFile(basesDir + "/base-" + std::to_string(base) + ".sav");
        if (goods[base - 1].empty()) {
            std::fprintf(stderr, "savemutate: no base %zu in %s\n", base, basesDir.c_str());
            return 1;
        }
    }

    // The cases of the run. The chosen records are found in the loaded game; every case
    // then loads into the state of a program just started.
    std::vector<CMutateCase> cases;
    if (randomCases > 0) cases = mutateCasesRandom(goods, bases, onlyBlock, randomCases, seed, patterns);
    for (size_t base : bases) {
        const std::vector<uint8_t>& good = goods[base - 1];
        mutateFreshState();
        if (gameLoadFromMemory(good.data(), good.size(), "base") != GAMELOAD_OK) {
            std::fprintf(stderr, "savemutate: base %zu does not load\n", base);
            return 1;
        }
        if (randomCases > 0) continue;
        for (const CSaveTestBlock& b : mutateLayout(good)) {
            if (b.name == "trailer" || (!onlyBlock.empty() && b.name != onlyBlock)) continue;
            std::vector<CMutateCase> block = floats ? mutateCasesFloats(good, base, b.name, spread, patterns)
                                                    : mutateCasesChosen(good, base, b.name, extra, patterns);
            if (limit > 0 && static_cast<int64_t>(block.size()) > limit) block.resize(static_cast<size_t>(limit));
            cases.insert(cases.end(), block.begin(), block.end());
        }
    }
    mutateFreshState();

    if (planOnly) {
        std::map<std::string, int64_t> perBlock;
        for (const CMutateCase& c : cases) ++perBlock[c.block];
        for (const char* name : MUTATE_BLOCK_NAMES)
            if (perBlock.count(name)) std::printf("PLAN \"%s\" %lld\n", name, static_cast<long long>(perBlock[name]));
        std::printf("PLAN all %zu\n", cases.size());
        return 0;
    }

    if (!onlyCase.empty()) {
        // One case in this process (for a debugger): record:offset:pattern.
        const size_t c1 = onlyCase.find(':'), c2 = onlyCase.rfind(':');
        const std::string name = onlyCase.substr(c2 + 1);
        size_t p = 0;
        while (p < mutatePatterns().size() && name != mutatePatterns()[p].name) ++p;
        if (c1 == c2 || p == mutatePatterns().size() || onlyBlock.empty() || bases.size() != 1) {
            std::fprintf(stderr, "savemutate: --case needs --block, one --base and record:offset:pattern\n");
            return 2;
        }
        const CMutateCase c{bases[0], onlyBlock, std::atoll(onlyCase.substr(0, c1).c_str()),
                            static_cast<size_t>(std::atoll(onlyCase.substr(c1 + 1, c2 - c1 - 1).c_str())), p};
        std::string broken;
        const int code = mutatePlay(mutateFile(goods[bases[0] - 1], c), run, broken);
        std::printf("CASE %s (%s): %s %s (turn %d, audience days %d)\n", onlyCase.c_str(),
                    mutateCaseField(goods[bases[0] - 1], c).c_str(),
                    code == MUTATE_REFUSED  ? "refused"
                    : code == MUTATE_PLAYED ? "played"
                    : code == MUTATE_BROKEN ? "broken"
                                            : "own-save",
                    broken.c_str(), game.turn, game.audienceNumber);
        return 0;
    }

    const std::string errFile = folders.gameFolder() + "tmp/child-stderr.txt";
    CMutateTally tally;
    const auto done = [&](const CMutateCase& c) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tally.started).count();
        std::printf("DONE %zu \"%s\" %lld %lld %lld %.0fs\n", c.base, c.block.c_str(),
                    static_cast<long long>(tally.cases), static_cast<long long>(tally.accepted),
                    static_cast<long long>(tally.finds), seconds);
        std::fflush(stdout);
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const CMutateCase& c = cases[k];
        if (k == 0 || c.base != cases[k - 1].base || c.block != cases[k - 1].block) {
            if (k > 0) done(cases[k - 1]);
            tally = CMutateTally{};
            tally.started = std::chrono::steady_clock::now();
        }
        if (static_cast<int64_t>(k) % shards != shard) continue;
        ++tally.cases;
        bool ok = false;
        const std::vector<uint8_t>& good = goods[c.base - 1];
        const std::string find = mutateRunCase(mutateFile(good, c), run, errFile, ok);
        if (ok) ++tally.accepted;
        if (!find.empty()) {
            ++tally.finds;
            std::printf("FIND %zu \"%s\" %lld %zu %s %s %s\n", c.base, c.block.c_str(),
                        static_cast<long long>(c.record), c.offset, mutateCaseField(good, c).c_str(),
                        mutatePatterns()[c.pattern].name, find.c_str());
        }
    }
    if (!cases.empty()) done(cases.back());
    return 0;
}
