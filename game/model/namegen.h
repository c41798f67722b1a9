// namegen.h: the name generator: the planet name sets and, for each people, last names
// and male and female first names from which random personal names are drawn.
//
// The lists are plain text files (ASCII names, one per line) under data/. They are
// loaded the first time a name is needed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/** Number of name tables. */
constexpr int32_t NAMEGEN_TABLES = 128;
/** Table of the planet names of the inner galaxy (set 0) and of the outer galaxy (set 1). */
constexpr int32_t NAMEGEN_PLANETS_INNER = 3;
constexpr int32_t NAMEGEN_PLANETS_OUTER = 4;
/** Longest name kept; longer runs are dropped. */
constexpr int32_t NAMEGEN_NAME_MAX = 251;
/** People groups 1..3 (slot 0 unused). */
constexpr int32_t NAMEGEN_GROUPS = 4;

/** Table numbers of people c. */
inline int32_t nameGenLastNameTable(int32_t people) { return 3 * people + 10; }
inline int32_t nameGenMaleTable(int32_t people) { return 3 * people + 11; }
inline int32_t nameGenFemaleTable(int32_t people) { return 3 * people + 12; }

/** One people group of "ng_people.ini": first and last people number, dominant people. */
struct CNameGroup {
    int32_t start = 0;
    int32_t end = 0;
    int32_t dominant = 0;
};

/** The name lists of the game. */
class CNameGenerator {
public:
    int32_t loaded = 0;                               ///< 1 once init has run
    uint8_t verbose = 0;                              ///< log the loading steps
    std::vector<std::string> tables[NAMEGEN_TABLES];  ///< names in file order
    CNameGroup groups[NAMEGEN_GROUPS];                ///< groups 1..3

    /** Loads every table; sets loaded. */
    void init();
    /** Empties table t and fills it from the file (t must be 0..127). */
    void loadTable(int32_t t, const char* path, bool clearMarks = false);
    /** Back to the program-start state: nothing loaded, all tables and groups empty. */
    void reset();
};

/** The game's one name generator. */
extern CNameGenerator nameGen;

/** Splits raw file bytes into names: a name is a maximal run of bytes 32..127 ended by
 *  any other byte; runs longer than NAMEGEN_NAME_MAX are dropped (logged), and a run
 *  that reaches the end of the data unterminated is not taken. */
void nameGenParse(const char* data, size_t size, std::vector<std::string>& out);

/** A random name: gender 1 female, else male; people 0 is people 1; mode 0 "first last",
 *  1 first name, 2 last name. Empty tables give "ERROR". The text lives in one static
 *  buffer that the next call overwrites. */
const char* nameGenerator(int32_t gender, int32_t people, int32_t mode);
/** nameGenerator with the two list positions drawn by range (min, max) instead of the
 *  game's dice: screens that show example names use a generator of their own. */
const char* nameGeneratorWith(int32_t gender, int32_t people, int32_t mode,
                              const std::function<int32_t(int32_t, int32_t)>& range);
