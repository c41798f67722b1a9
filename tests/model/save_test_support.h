// save_test_support.h: what the saved-game tests share: a fixture that builds a played
// game, a hash of the whole game state, the block layout of a save file found by walking
// its counts, files resealed over a forgery, and where two saves differ (block, record,
// field and values).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "court/model/court_save.h"
#include "court/model/audience.h"
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/empire_save.h"
#include "game/flow/save.h"
#include "game/flow/victory.h"
#include "military/model/ai_plans.h"
#include "military/model/fleets.h"
#include "military/model/military_save.h"
#include "military/model/military_services.h"
#include "empire/model/research.h"
#include "game/model/report.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "tests/model/turn_test_support.h"
#include "tests/support/core/temp_folders.h"

/** A clean game state in a temporary folder; playGame builds a game and ends turns. */
class SaveTest : public TurnTest {
protected:
    /** A new small game, then some turns. */
    void playGame(uint32_t seed = 7, int32_t turns = 3, int32_t size = 1)
    {
        newGameWith(seed, size, 1);
        for (int32_t t = 0; t < turns; ++t) endTurn();
        reportAddPlanet(6, 1, "Saved report", "A report with a planet, %d", 42);
    }
    /** The running game saved into memory. */
    static std::vector<uint8_t> saveBytes()
    {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(GAMESAVE_OK, gameSaveToMemory(bytes));
        return bytes;
    }
    /** Loads bytes from memory. */
    static int32_t loadBytes(const std::vector<uint8_t>& bytes)
    {
        return gameLoadFromMemory(bytes.data(), bytes.size(), "test");
    }
};

/** Cuts the running galaxy down to its first n planet slots (planet 0 and planets
 *  1..n-1): lanes, home planets, capitals and planet counts that reach beyond are
 *  dropped or recounted, so that the game still keeps every invariant. For small saves. */
inline void saveTestShrinkGalaxy(int32_t n)
{
    for (int32_t i = n; i < PLANET_HARD_NUM; ++i) planetReset(planets[i], i);
    std::memset(planetOwners[n], 0, sizeof(planetOwners[0]) * static_cast<size_t>(PLANET_HARD_NUM - n));
    PLANET_NUM = n;
    lastPlanet = n - 1;
    int32_t counted[OWNER_SLOTS] = {};
    for (int32_t i = 1; i < n; ++i) {
        CPlanet& p = planets[i];
        int32_t kept = 0;
        for (int32_t l = 0; l < p.laneCount; ++l)
            if (p.lanes[l] < n) p.lanes[kept++] = p.lanes[l];
        for (int32_t l = kept; l < p.laneCount; ++l) p.lanes[l] = 0;
        p.laneCount = static_cast<uint8_t>(kept);
        if (p.systemKind == SYSTEMKIND_NORMAL) ++counted[p.owner];
    }
    for (int32_t o = 0; o < OWNER_SLOTS; ++o) {
        if (owners[o].homePlanet >= n) owners[o].homePlanet = 0;
        owners[o].planetCount = counted[o];
    }
    for (int32_t* planet : {&game.capitalPlanet, &game.secondaryCapitalPlanet, &game.explorationCentre})
        if (*planet >= n) *planet = 1;
    for (CPersonnel& p : personnel)
        if (p.planet >= n) p.planet = 0;
    for (CAIplan& plan : aiPlans)
        if (plan.target >= n) plan = CAIplan{};
    // The threat map's distances are counted on the lanes that are left.
    aiUpdateThreatMap();
    // The achievements are judged on the galaxy's size: judge them again, as the end of
    // turn would, so that the file holds what a load finds.
    victoryCheck();
}

/** Empties the running game's ship models and squadron designs and points every owner's
 *  design and model ids at none: the barest military a file can hold. */
inline void saveTestClearShips()
{
    militaryShips.clear();
    militarySquadrons.clear();
    for (COwner& ow : owners) {
        ow.designTemplate = ow.productionDesign = ow.knownDesign = 0;
        for (int32_t& d : ow.newestDesigns) d = 0;
        for (int32_t& m : ow.shipModelByClass) m = 0;
    }
}

/** FNV-1a over bytes, continuing from h. */
inline uint64_t saveTestHash(uint64_t h, const void* data, size_t size)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

/** A hash of every record a load replaces, the counts and the report page. */
inline uint64_t saveTestGameHash()
{
    uint64_t h = 14695981039346656037ull;
    h = saveTestHash(h, &game, sizeof game);
    h = saveTestHash(h, &rules, sizeof rules);
    h = saveTestHash(h, pops, sizeof pops);
    h = saveTestHash(h, owners, sizeof owners);
    h = saveTestHash(h, diplomacy, sizeof diplomacy);
    h = saveTestHash(h, planets, sizeof planets);
    h = saveTestHash(h, planetOwners, sizeof planetOwners);
    h = saveTestHash(h, houses, sizeof houses);
    h = saveTestHash(h, councilBills, sizeof councilBills);
    if (!reforms.empty()) h = saveTestHash(h, reforms.data(), sizeof(CReform) * reforms.size());
    if (!personnel.empty()) h = saveTestHash(h, personnel.data(), sizeof(CPersonnel) * personnel.size());
    h = saveTestHash(h, &highCommand, sizeof highCommand);
    if (!aiPlans.empty()) h = saveTestHash(h, aiPlans.data(), sizeof(CAIplan) * aiPlans.size());
    if (!militaryFleets.empty()) h = saveTestHash(h, militaryFleets.data(), sizeof(CFleet) * militaryFleets.size());
    if (!audienceQueue.empty()) h = saveTestHash(h, audienceQueue.data(), sizeof(CAudience) * audienceQueue.size());
    h = saveTestHash(h, &scenarioState, sizeof scenarioState);
    if (!storylines.empty()) h = saveTestHash(h, storylines.data(), sizeof(CStoryline) * storylines.size());
    const int32_t counts[7] = {PLANET_NUM,
                               lastPlanet,
                               ownerCount,
                               personnelCount(),
                               static_cast<int32_t>(aiPlans.size()),
                               static_cast<int32_t>(militaryFleets.size()),
                               audienceQueueCount()};
    h = saveTestHash(h, counts, sizeof counts);
    h = saveTestHash(h, researchFields.data(), researchFields.size() * sizeof(CResearchField));
    h = saveTestHash(h, researchTechs.data(), researchTechs.size() * sizeof(CResearch));
    h = saveTestHash(h, &reportPage.count, sizeof reportPage.count);
    for (int32_t i = 1; i <= reportPage.count; ++i) {
        const Report& r = reportPage.reports[i];
        const int32_t v[6] = {r.category, r.kind, r.planetFlag, r.value, r.value2, r.picture};
        h = saveTestHash(h, v, sizeof v);
        h = saveTestHash(h, r.title.data(), r.title.size());
        h = saveTestHash(h, r.text.data(), r.text.size());
    }
    return h;
}

/** With VK_SAVE_CORPUS set (the fuzz script does), writes a save there as a seed of
 *  the loader's fuzz target. */
inline void saveTestWriteSeed(const char* name, const std::vector<uint8_t>& bytes)
{
    const char* dir = std::getenv("VK_SAVE_CORPUS");
    if (dir == nullptr || dir[0] == '\0') return;
    const std::string path = std::string(dir) + "/" + name + ".sav";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

/** One block of a save file: its name and byte range; a block of records also gives
 *  where its records start (after the count of a counted block) and their size. */
struct CSaveTestBlock {
    std::string name;
    size_t start = 0;
    size_t end = 0;
    size_t records = 0;
    size_t recordSize = 0;
};

/** Reads an int32 of the file. */
inline int32_t saveTestInt(const std::vector<uint8_t>& b, size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}
/** Writes an int32 into the file. */
inline void saveTestSetInt(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }

/** The file without its integrity trailer: a save as an older build wrote it. */
inline std::vector<uint8_t> saveTestWithoutTrailer(std::vector<uint8_t> b)
{
    const size_t t = sizeof(CSaveTrailer);
    if (b.size() >= t && std::memcmp(b.data() + b.size() - t, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG) == 0)
        b.resize(b.size() - t);
    return b;
}

/** The file with its integrity trailer made again over its (changed) bytes: damage the
 *  trailer cannot tell, as a faulty writer or a forged file has it. */
inline std::vector<uint8_t> saveTestResealed(std::vector<uint8_t> b)
{
    b = saveTestWithoutTrailer(std::move(b));
    saveAppendTrailer(b);
    return b;
}

/** The blocks of a well-formed save file, in file order. */
inline std::vector<CSaveTestBlock> saveTestLayout(const std::vector<uint8_t>& b)
{
    std::vector<CSaveTestBlock> blocks;
    size_t at = 0;
    auto fixed = [&](const char* name, size_t size, size_t recordSize = 0) {
        blocks.push_back({name, at, at + size, at, recordSize});
        at += size;
    };
    auto vec = [&](const char* name, size_t recordSize) {
        const size_t n = static_cast<size_t>(saveTestInt(b, at));
        fixed(name, 4 + n * recordSize, recordSize);
        blocks.back().records += 4;
    };
    fixed("header", SAVE_HEADER_SIZE);
    fixed("game", sizeof(CGame), sizeof(CGame));
    fixed("rules", sizeof(CRules), sizeof(CRules));
    fixed("houses", SAVEBLOCK_HOUSE_SIZE * SAVEBLOCK_HOUSE_COUNT, SAVEBLOCK_HOUSE_SIZE);
    fixed("races", sizeof(CPop) * POP_SLOTS, sizeof(CPop));
    vec("owners", sizeof(COwner));
    fixed("diplomacy", sizeof(CDiplomacy) * OWNER_SLOTS * OWNER_SLOTS, sizeof(CDiplomacy));
    const size_t planetsCount = static_cast<size_t>(saveTestInt(b, at));
    vec("planets", sizeof(CPlanet));
    fixed("planet owners", planetsCount * OWNER_SLOTS * sizeof(CPlanetOwner), sizeof(CPlanetOwner));
    vec("research fields", SAVEBLOCK_RESEARCHFIELD_SIZE);
    vec("technologies", SAVEBLOCK_RESEARCH_SIZE);
    vec("personnel", SAVEBLOCK_PERSONNEL_SIZE);
    vec("audiences", SAVEBLOCK_AUDIENCE_SIZE);
    vec("council bills", SAVEBLOCK_COUNCILBILL_SIZE);
    fixed("High Command", SAVEBLOCK_HIGHCOMMAND_SIZE, SAVEBLOCK_HIGHCOMMAND_SIZE);
    vec("AI plans", SAVEBLOCK_AIPLAN_SIZE);
    vec("fleets", SAVEBLOCK_FLEET_SIZE);
    vec("squadrons", SAVEBLOCK_SQUADRON_SIZE);
    vec("ships", SAVEBLOCK_SHIP_SIZE);
    vec("reforms", SAVEBLOCK_REFORM_SIZE);
    fixed("scenario", SAVEBLOCK_SCENARIO_SIZE, SAVEBLOCK_SCENARIO_SIZE);
    vec("storylines", SAVEBLOCK_STORYLINE_SIZE);
    // The reports run to the integrity trailer (files of older builds: to the end).
    const size_t body = saveTestWithoutTrailer(b).size();
    blocks.push_back({"reports", at, body});
    if (body < b.size()) blocks.push_back({"trailer", body, b.size()});
    return blocks;
}

/** The block of that name. */
inline CSaveTestBlock saveTestBlock(const std::vector<uint8_t>& b, const std::string& name)
{
    for (const CSaveTestBlock& k : saveTestLayout(b))
        if (k.name == name) return k;
    ADD_FAILURE() << "no block " << name;
    return {};
}

/** The name of the field of a record at a byte offset, read from the offset comments of
 *  the record's declaration ("int32_t turn; // 52: ..."): the field at the highest
 *  offset not past it. "?" when the header or the record is not found. */
inline std::string saveTestFieldName(const char* header, const char* record, size_t offset)
{
    std::ifstream in(sourceFolder() + "/" + header);
    const std::regex field(R"(^\s+[A-Za-z_][\w:<>, ]*[\s*]+(\w+)\s*(\[[^\]]*\])*\s*(=[^;]*)?;\s*//[/<]*\s*(\d+))");
    const std::string begin = std::string("struct ") + record + " {";
    std::string line, name = "?";
    bool inside = false;
    size_t best = 0;
    while (std::getline(in, line)) {
        if (!inside) {
            inside = line.rfind(begin, 0) == 0;
            continue;
        }
        if (line.rfind("};", 0) == 0) break;
        std::smatch m;
        if (!std::regex_search(line, m, field)) continue;
        const size_t at = std::stoul(m[4].str());
        if (at <= offset && at >= best) {
            best = at;
            name = m[1].str();
        }
    }
    return name;
}

/** Where the records of a block are declared (header and record name), by block name. */
inline bool saveTestRecordDeclaration(const std::string& block, const char*& header, const char*& record)
{
    static const struct {
        const char* block;
        const char* header;
        const char* record;
    } DECLARATIONS[] = {
        {"game", "game/model/records.h", "CGame"},
        {"rules", "game/model/records.h", "CRules"},
        {"houses", "court/model/house.h", "CHouse"},
        {"races", "game/model/records.h", "CPop"},
        {"owners", "game/model/records.h", "COwner"},
        {"diplomacy", "game/model/records.h", "CDiplomacy"},
        {"planets", "game/model/records.h", "CPlanet"},
        {"planet owners", "game/model/records.h", "CPlanetOwner"},
        {"research fields", "empire/model/research.h", "CResearchField"},
        {"technologies", "empire/model/research.h", "CResearch"},
        {"personnel", "court/model/personnel.h", "CPersonnel"},
        {"audiences", "court/model/audience.h", "CAudience"},
        {"High Command", "military/model/fleets.h", "CHighCommand"},
        {"AI plans", "military/model/ai_plans.h", "CAIplan"},
        {"fleets", "military/model/fleets.h", "CFleet"},
        {"squadrons", "military/model/squadrons.h", "CSquadron"},
        {"ships", "military/model/ships.h", "CShip"},
        {"reforms", "court/model/reforms.h", "CReform"},
        {"storylines", "court/model/scenario.h", "CStoryline"},
    };
    for (const auto& d : DECLARATIONS)
        if (block == d.block) {
            header = d.header;
            record = d.record;
            return true;
        }
    return false;
}

/** Where two saves differ, for a reader: the sizes when they differ, then each differing
 *  4-byte word of a record (at most max of them, the first ones) with its block, record
 *  number, offset in the record, field name and the two values read as int32. "" when
 *  the saves are equal. */
inline std::string saveTestDifferences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t max = 8)
{
    if (a == b) return "";
    std::string out;
    if (a.size() != b.size()) out = "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + "; ";
    const std::vector<CSaveTestBlock> layout = saveTestLayout(a);
    size_t shown = 0;
    size_t at = 0;
    const size_t common = std::min(a.size(), b.size());
    while (shown < max) {
        while (at < common && a[at] == b[at]) ++at;
        if (at >= common) break;
        CSaveTestBlock block{"header", 0, SAVE_HEADER_SIZE};
        for (const CSaveTestBlock& k : layout)
            if (at >= k.start && at < k.end) block = k;
        char text[256];
        if (block.recordSize > 0 && at >= block.records) {
            const size_t record = (at - block.records) / block.recordSize;
            const size_t offset = (at - block.records) % block.recordSize;
            const size_t start = block.records + record * block.recordSize + offset / 4 * 4;
            const char* header = nullptr;
            const char* name = nullptr;
            const std::string field =
                saveTestRecordDeclaration(block.name, header, name) ? saveTestFieldName(header, name, offset) : "?";
            const size_t end = std::min(start + 4, common);
            int32_t va = 0, vb = 0;
            std::memcpy(&va, a.data() + start, end - start);
            std::memcpy(&vb, b.data() + start, end - start);
            std::snprintf(text, sizeof text, "%s%s %zu offset %zu (%s): word %d then %d", shown ? "; " : "",
                          block.name.c_str(), record, offset, field.c_str(), va, vb);
            at = start + 4;
        } else {
            std::snprintf(text, sizeof text, "%s%s at byte %zu of the file", shown ? "; " : "", block.name.c_str(), at);
            at = block.end;
        }
        out += text;
        ++shown;
    }
    return out;
}

/** Whether two files are equal but for the header's log level (40) and time (44..67)
 *  and the integrity trailer over them (each of which must match its own file). */
inline ::testing::AssertionResult saveTestSameButStamp(std::vector<uint8_t> a, std::vector<uint8_t> b)
{
    for (std::vector<uint8_t>* f : {&a, &b}) {
        size_t body = 0;
        std::string damage;
        if (saveFindTrailer(f->data(), f->size(), body, damage) != SAVE_TRAILER_OK)
            return ::testing::AssertionFailure() << "no matching integrity trailer: " << damage;
        f->resize(body);
    }
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (std::vector<uint8_t>* f : {&a, &b}) {
        (*f)[40] = 0;
        std::fill(f->begin() + 44, f->begin() + 68, 0);
    }
    const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
    if (diff.first != a.end())
        return ::testing::AssertionFailure() << "first difference at byte " << (diff.first - a.begin());
    return ::testing::AssertionSuccess();
}
