// iarea_store.h: StorageInt, the interface-area store: named integer quadruples in domains.
//
// Screens select a domain and ask for an entry by name, receiving four integers
// (typically x, y, w, h offsets) that can be tuned while the game runs. Missing domains
// and entries are created on first use with zeros. The store loads from and saves to
// "data/interface-area.dat" (little-endian, no header):
//   int32 domain count; per domain: 33-byte name, int32 entry count, entries of 68 bytes.
// Loading parses into a temporary store, checking every count and name against the
// bytes left, and replaces the store only on success; saving is atomic.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/** Longest domain or entry name (characters). */
constexpr int32_t AREA_NAME_MAX = 32;
/** Bytes of a domain name in the file. */
constexpr int32_t AREA_DOMAIN_NAME_BYTES = 33;
/** The store's file, below the game folder. */
constexpr const char* AREA_FILE = "data/interface-area.dat";

// arLoad results.
constexpr int32_t AREA_LOAD_OK = 0;
constexpr int32_t AREA_LOAD_DAMAGED = -1;  // unreadable or malformed; the store is unchanged
constexpr int32_t AREA_LOAD_MISSING = -3;  // no such file; the store is unchanged

/** One entry: the same 68 bytes in memory and in the file. */
struct CAreaEntry {
    char name[52];     // at most 32 characters, NUL-terminated; the rest zeros
    int32_t value[4];  // value 1..4
};
static_assert(sizeof(CAreaEntry) == 68, "interface-area entry is 68 bytes in the file");
static_assert(offsetof(CAreaEntry, value) == 52, "values follow the 52-byte name");

/** One domain: a name and its entries in order. */
struct CAreaDomain {
    char name[52];
    std::vector<CAreaEntry> entries;
};

/** The interface-area store (one instance: areaStore()). */
class StorageInt {
public:
    int32_t id = 0;                    // shown in log messages
    std::vector<CAreaDomain> domains;  // in file order
    int32_t selected = -1;             // index of the selected domain
    std::string selectedName;
    bool editingEnabled = true;  // areas load at start-up and the editor may open
    bool editorShown = true;     // the editor draws itself ("Hide" clears it)
    int32_t editorCorner = 0;    // 0 top left, 1 top right, 2 bottom right, 3 bottom left
    int32_t editorKey = 0;       // the key pressed in this frame, for the editor
    bool moreOptions = false;
    bool helpShown = false;

    /** Selects the domain (appending an empty one when missing); always 0. */
    int32_t selectDomain(const char* name);
    /** The four values of the entry in the selected domain, created with zeros when missing. */
    void getVariables(const char* name, int32_t* v1, int32_t* v2, int32_t* v3, int32_t* v4);
    /** A value by indexes, or 0 when any index is out of range. */
    int32_t getValue(int32_t domain, int32_t entry, int32_t valueIndex) const;
    /** Empties the store: id 0, no selection, no domains. */
    void clear();
    /** Removes entries whose four values are 0 (last entry moved into the gap); clears the selection. */
    void compact();
};

/** The one store. */
StorageInt& areaStore();
/** Selects a domain of the one store. */
void areaSelectDomain(const char* name);
/** The first value of an entry of the selected domain. */
void areaGetVariable(const char* name, int32_t* first);
/** The first two values of an entry of the selected domain. */
void areaGetVariables2(const char* name, int32_t* first, int32_t* second);

/** Parses file bytes into store (replaced only on success); false on any malformation. */
bool areaParse(const std::string& bytes, StorageInt& store, std::string& error);
/** The file bytes of a store, exactly what areaParse accepts. */
std::string areaSerialize(const StorageInt& store);
/** Loads a store file into the one store: AREA_LOAD_OK, AREA_LOAD_DAMAGED or AREA_LOAD_MISSING. */
int32_t arLoad(const char* path);
/** Saves the one store to a file atomically; false (file untouched) on failure. */
bool arSave(const char* path);
/** arLoad of the game's "data/interface-area.dat". */
int32_t areaLoad();
/** arSave of the game's "data/interface-area.dat". */
bool areaSave();
