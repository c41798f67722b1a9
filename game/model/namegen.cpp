// namegen.cpp: the name generator (see namegen.h).
#include "game/model/namegen.h"

#include "engine/core/dice.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"

#include <cstdio>
#include <cstring>

CNameGenerator nameGen;

static const char* NAMEGEN_PEOPLE_INI = "data/ng_people/ng_people.ini";
/** Highest people number whose three tables fit in the 128 tables. */
static const int32_t NAMEGEN_PEOPLE_MAX = (NAMEGEN_TABLES - 13) / 3;

/** Splits raw bytes into names (runs of bytes 32..127 ended by any other byte). */
void nameGenParse(const char* data, size_t size, std::vector<std::string>& out)
{
    size_t start = 0;
    bool inName = false;
    for (size_t i = 0; i < size; i++) {
        const uint8_t b = static_cast<uint8_t>(data[i]);
        const bool nameByte = b >= 32 && b <= 127;
        if (nameByte) {
            if (!inName) {
                inName = true;
                start = i;
            }
            continue;
        }
        if (inName) {
            const size_t length = i - start;
            if (length > static_cast<size_t>(NAMEGEN_NAME_MAX)) logError("CNameGenerator: error, string too long\n");
            else out.emplace_back(data + start, length);
            inName = false;
        }
    }
    // A run still open at the end of the data has no terminator and is not taken.
}

/** Empties table t and fills it from a name file. */
void CNameGenerator::loadTable(int32_t t, const char* path, bool clearMarks)
{
    (void)clearMarks;  // the name files carry no marks to clear
    if (t < 0 || t >= NAMEGEN_TABLES) {
        logFatalError("NameGenerator t(=%d) out of range - ABORTED\n", t);
        return;
    }
    std::string bytes;
    const bool ok = fileReadAll(path, bytes);
    if (verbose)
        logNotice("CNameGenerator: load :  Table %d File %s Len %d \n", t, path, static_cast<int32_t>(bytes.size()));
    tables[t].clear();
    if (!ok) {
        logError("[CNameGenerator] cannot read %s\n", path);
        return;
    }
    nameGenParse(bytes.data(), bytes.size(), tables[t]);
}

/** Loads the planet name sets and the names of every people of the three groups. */
void CNameGenerator::init()
{
    if (verbose) logNotice("CNameGenerator - Initialize - begin\n");
    loadTable(NAMEGEN_PLANETS_INNER, "data/ng_planet0.txt");
    loadTable(NAMEGEN_PLANETS_OUTER, "data/ng_planet1.txt");
    for (int32_t g = 1; g <= 3; g++) {
        char section[24];
        std::snprintf(section, sizeof(section), "group%d", g);
        CNameGroup& group = groups[g];
        group.start = iniGetInt(NAMEGEN_PEOPLE_INI, section, "start", "0");
        group.end = iniGetInt(NAMEGEN_PEOPLE_INI, section, "end", "0");
        group.dominant = iniGetInt(NAMEGEN_PEOPLE_INI, section, "dominant", "0");
        // Only people whose tables exist are loaded; a bad range in the file must not
        // turn into a huge loop or writes outside the tables.
        int32_t first = group.start;
        int32_t last = group.end;
        if (first < 0) {
            logError("[CNameGenerator] %s start (=%d) below 0, using 0\n", section, first);
            first = 0;
        }
        if (last > NAMEGEN_PEOPLE_MAX + 1) {
            logError("[CNameGenerator] %s end (=%d) too high, using %d\n", section, last, NAMEGEN_PEOPLE_MAX + 1);
            last = NAMEGEN_PEOPLE_MAX + 1;
        }
        for (int32_t c = first; c <= last; c++) {
            const int32_t tables[3] = {nameGenLastNameTable(c), nameGenMaleTable(c), nameGenFemaleTable(c)};
            const char* files[3] = {"ng_lastname.txt", "ng_firstname_m.txt", "ng_firstname_f.txt"};
            for (int32_t k = 0; k < 3; k++) {
                char path[256];
                std::snprintf(path, sizeof(path), "data/ng_people/ng_people_%d/%s", c, files[k]);
                loadTable(tables[k], path);
            }
        }
    }
    if (verbose) logNotice("CNameGenerator - Initialize - end\n");
    loaded = 1;
}

/** Forgets every table and group (start-up state). */
void CNameGenerator::reset()
{
    loaded = 0;
    for (std::vector<std::string>& t : tables) t.clear();
    for (CNameGroup& g : groups) g = CNameGroup();
}

/** A random personal name in one static buffer. */
const char* nameGenerator(int32_t gender, int32_t people, int32_t mode)
{
    return nameGeneratorWith(gender, people, mode, randomRange);
}

/** nameGenerator with the caller's draws. */
const char* nameGeneratorWith(int32_t gender, int32_t people, int32_t mode,
                              const std::function<int32_t(int32_t, int32_t)>& range)
{
    static char buffer[2 * NAMEGEN_NAME_MAX + 2];
    if (!nameGen.loaded) nameGen.init();
    const int32_t p = people == 0 ? 1 : people;
    if (p < 0 || p > NAMEGEN_PEOPLE_MAX) {
        logError("[nameGenerator] - people (=%d) out of range\n", people);
        std::snprintf(buffer, sizeof(buffer), "ERROR");
        return buffer;
    }
    const std::vector<std::string>& first = nameGen.tables[gender == 1 ? nameGenFemaleTable(p) : nameGenMaleTable(p)];
    const std::vector<std::string>& last = nameGen.tables[nameGenLastNameTable(p)];
    if (first.empty() || last.empty()) {
        logError("[nameGenerator] - name table empty\n");
        std::snprintf(buffer, sizeof(buffer), "ERROR");
        return buffer;
    }
    const int32_t i = range(0, static_cast<int32_t>(last.size()) - 1);
    const int32_t j = range(0, static_cast<int32_t>(first.size()) - 1);
    switch (mode) {
    case 0: std::snprintf(buffer, sizeof(buffer), "%s %s", first[j].c_str(), last[i].c_str()); break;
    case 1: std::snprintf(buffer, sizeof(buffer), "%s", first[j].c_str()); break;
    case 2: std::snprintf(buffer, sizeof(buffer), "%s", last[i].c_str()); break;
    default:
        if (mode > 2) logError("[nameGenerator] - INVALID mode!\n");
        break;
    }
    return buffer;
}
