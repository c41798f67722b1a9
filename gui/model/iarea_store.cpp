// iarea_store.cpp: the interface-area store: lookup with on-demand creation, checked
// loading into a temporary store, and atomic saving.
#include "gui/model/iarea_store.h"

#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

#include <cstring>

namespace {

StorageInt gAreaStore;

/** Copies at most AREA_NAME_MAX bytes of name into a zero-filled 52-byte field. */
void setName(char (&field)[52], const char* name)
{
    utf8CopyTerminated(field, name, static_cast<size_t>(AREA_NAME_MAX));
}

/** Little-endian int32 at p. */
int32_t readLe32(const unsigned char* p)
{
    const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(u);
}

/** Appends a little-endian int32. */
void writeLe32(std::string& out, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

/** Reads a name field of n bytes: it must hold a NUL within its first 33 bytes. */
bool readName(const unsigned char* p, size_t n, char (&field)[52])
{
    const size_t limit = n < static_cast<size_t>(AREA_DOMAIN_NAME_BYTES) ? n : AREA_DOMAIN_NAME_BYTES;
    const void* nul = std::memchr(p, 0, limit);
    if (!nul) return false;
    const size_t len = static_cast<size_t>(static_cast<const unsigned char*>(nul) - p);
    std::memset(field, 0, sizeof field);
    std::memcpy(field, p, len);
    return true;
}

}  // namespace

/** The one store. */
StorageInt& areaStore() { return gAreaStore; }

/** Selects the domain by exact name, appending an empty one when missing. */
int32_t StorageInt::selectDomain(const char* name)
{
    if (!name) name = "";
    if (std::strlen(name) > static_cast<size_t>(AREA_NAME_MAX)) {
        logError("[StorageInt:%d] domain name is too long! \"%s\"\n", id, name);
        return 0;
    }
    if (selected >= 0 && selected < static_cast<int32_t>(domains.size()) && selectedName == name) return 0;
    selectedName = name;
    for (size_t i = 0; i < domains.size(); ++i) {
        if (std::strcmp(domains[i].name, name) == 0) {
            selected = static_cast<int32_t>(i);
            return 0;
        }
    }
    CAreaDomain domain;
    setName(domain.name, name);
    domains.push_back(std::move(domain));
    selected = static_cast<int32_t>(domains.size()) - 1;
    return 0;
}

/** The four values of the named entry of the selected domain (created with zeros when missing). */
void StorageInt::getVariables(const char* name, int32_t* v1, int32_t* v2, int32_t* v3, int32_t* v4)
{
    if (!name) name = "";
    if (selected < 0 || selected >= static_cast<int32_t>(domains.size())) {
        logError("[StorageInt:%d] no domain selected \"%s\"\n", id, name);
        return;
    }
    CAreaDomain& domain = domains[static_cast<size_t>(selected)];
    const CAreaEntry* found = nullptr;
    char key[52];
    setName(key, name);  // a too-long name is looked up and stored by its first 32 characters
    for (const CAreaEntry& entry : domain.entries) {
        if (std::strcmp(entry.name, key) == 0) {
            found = &entry;
            break;
        }
    }
    if (!found) {
        if (std::strlen(name) > static_cast<size_t>(AREA_NAME_MAX))
            logError("[StorageInt:_] nameID is too long! \"%s\"\n", name);
        CAreaEntry entry{};
        std::memcpy(entry.name, key, sizeof key);
        domain.entries.push_back(entry);
        logNotice("[StorageInt:%d] getVariables() add entry '%s' as #%d\n", id, key,
                  static_cast<int32_t>(domain.entries.size()) - 1);
        found = &domain.entries.back();
    }
    if (v1) *v1 = found->value[0];
    if (v2) *v2 = found->value[1];
    if (v3) *v3 = found->value[2];
    if (v4) *v4 = found->value[3];
}

/** A value by indexes, 0 when out of range. */
int32_t StorageInt::getValue(int32_t domain, int32_t entry, int32_t valueIndex) const
{
    if (domain < 0 || domain >= static_cast<int32_t>(domains.size())) return 0;
    const CAreaDomain& d = domains[static_cast<size_t>(domain)];
    if (entry < 0 || entry >= static_cast<int32_t>(d.entries.size())) return 0;
    if (valueIndex < 0 || valueIndex > 3) return 0;
    return d.entries[static_cast<size_t>(entry)].value[valueIndex];
}

/** Empties the store. */
void StorageInt::clear()
{
    id = 0;
    selected = -1;
    selectedName.clear();
    domains.clear();
}

/** Removes all-zero entries, then clears the selection. */
void StorageInt::compact()
{
    for (CAreaDomain& domain : domains) {
        size_t i = 0;
        while (i < domain.entries.size()) {
            const CAreaEntry& e = domain.entries[i];
            if (e.value[0] == 0 && e.value[1] == 0 && e.value[2] == 0 && e.value[3] == 0) {
                domain.entries[i] = domain.entries.back();
                domain.entries.pop_back();
            } else {
                ++i;
            }
        }
    }
    selected = -1;
    selectedName.clear();
}

/** Selects a domain of the one store. */
void areaSelectDomain(const char* name) { gAreaStore.selectDomain(name); }

/** The first value of an entry. */
void areaGetVariable(const char* name, int32_t* first)
{
    gAreaStore.getVariables(name, first, nullptr, nullptr, nullptr);
}

/** The first two values of an entry. */
void areaGetVariables2(const char* name, int32_t* first, int32_t* second)
{
    gAreaStore.getVariables(name, first, second, nullptr, nullptr);
}

/** Parses the file bytes into a temporary store, then swaps its domains into store. */
bool areaParse(const std::string& bytes, StorageInt& store, std::string& error)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t left = bytes.size();
    const size_t domainMin = AREA_DOMAIN_NAME_BYTES + 4;
    if (left < 4) {
        error = "no domain count";
        return false;
    }
    const int32_t domainCount = readLe32(p);
    p += 4;
    left -= 4;
    if (domainCount < 0 || static_cast<size_t>(domainCount) > left / domainMin) {
        error = "domain count " + std::to_string(domainCount) + " does not fit the file";
        return false;
    }
    std::vector<CAreaDomain> domains;
    domains.reserve(static_cast<size_t>(domainCount));
    for (int32_t d = 0; d < domainCount; ++d) {
        if (left < domainMin) {
            error = "domain " + std::to_string(d) + " is cut short";
            return false;
        }
        CAreaDomain domain;
        if (!readName(p, AREA_DOMAIN_NAME_BYTES, domain.name)) {
            error = "domain " + std::to_string(d) + " name is not terminated";
            return false;
        }
        p += AREA_DOMAIN_NAME_BYTES;
        left -= AREA_DOMAIN_NAME_BYTES;
        const int32_t entryCount = readLe32(p);
        p += 4;
        left -= 4;
        if (entryCount < 0 || static_cast<size_t>(entryCount) > left / sizeof(CAreaEntry)) {
            error = "entry count " + std::to_string(entryCount) + " of domain " + std::to_string(d) +
                    " does not fit the file";
            return false;
        }
        domain.entries.resize(static_cast<size_t>(entryCount));
        for (CAreaEntry& entry : domain.entries) {
            if (!readName(p, sizeof entry.name, entry.name)) {
                error = "an entry name of domain " + std::to_string(d) + " is not terminated";
                return false;
            }
            for (int v = 0; v < 4; ++v) entry.value[v] = readLe32(p + 52 + 4 * v);
            p += sizeof(CAreaEntry);
            left -= sizeof(CAreaEntry);
        }
        domains.push_back(std::move(domain));
    }
    if (left != 0) {
        error = std::to_string(left) + " bytes after the last domain";
        return false;
    }
    store.clear();
    store.domains = std::move(domains);
    return true;
}

/** The file bytes of a store. */
std::string areaSerialize(const StorageInt& store)
{
    std::string out;
    writeLe32(out, static_cast<int32_t>(store.domains.size()));
    for (const CAreaDomain& domain : store.domains) {
        char name[AREA_DOMAIN_NAME_BYTES] = {};
        utf8CopyTerminated(name, domain.name, static_cast<size_t>(AREA_NAME_MAX));
        out.append(name, sizeof name);
        writeLe32(out, static_cast<int32_t>(domain.entries.size()));
        for (const CAreaEntry& entry : domain.entries) {
            char field[52] = {};
            setName(field, entry.name);  // reserved bytes written as zeros
            out.append(field, sizeof field);
            for (int v = 0; v < 4; ++v) writeLe32(out, entry.value[v]);
        }
    }
    return out;
}

/** Loads a store file; the store is replaced only when the whole file is sound. */
int32_t arLoad(const char* path)
{
    if (!path || !fExists(path)) {
        logError("arLoad(%s) file not found.\n", path ? path : "");
        return AREA_LOAD_MISSING;
    }
    logNotice("arLoad(\"%s\").\n", path);
    std::string bytes;
    if (!fileReadAll(path, bytes)) {
        logError("arLoad(%s) the file could not be read - ABORTED\n", path);
        return AREA_LOAD_DAMAGED;
    }
    std::string error;
    StorageInt parsed;
    if (!areaParse(bytes, parsed, error)) {
        logError("arLoad(%s) damaged file: %s - ABORTED\n", path, error.c_str());
        return AREA_LOAD_DAMAGED;
    }
    gAreaStore.clear();
    gAreaStore.domains = std::move(parsed.domains);
    return AREA_LOAD_OK;
}

/** Saves the one store atomically. */
bool arSave(const char* path)
{
    if (!path) return false;
    logNotice("arSave(\"%s\").\n", path);
    const std::string bytes = areaSerialize(gAreaStore);
    return fileWriteAtomic(path, bytes.data(), bytes.size());
}

/** The game's store file: below the game folder. */
static std::string areaFilePath() { return std::string(BasePath) + AREA_FILE; }

/** arLoad of the game's store file. */
int32_t areaLoad() { return arLoad(areaFilePath().c_str()); }

/** arSave of the game's store file. */
bool areaSave() { return arSave(areaFilePath().c_str()); }
