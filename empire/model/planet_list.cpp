// planet_list.cpp: filters, sort keys and search of the list of planets (see planet_list.h).
#include "empire/model/planet_list.h"

#include <algorithm>
#include <cstring>

#include "game/model/planet_rules.h"
#include "game/model/records.h"

namespace {

/** Race whose population the list shows and sorts by (the Terrans, in millions). */
constexpr int32_t LIST_POPULATION_RACE = 1;

/** ASCII lower case of one byte (other bytes unchanged). */
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/** Squared distance between two planets' positions (no rounding: a strict order). */
int64_t distanceSquared(int32_t a, int32_t b)
{
    const int64_t dx = static_cast<int64_t>(planets[a].x) - planets[b].x;
    const int64_t dy = static_cast<int64_t>(planets[a].y) - planets[b].y;
    return dx * dx + dy * dy;
}

/** The capital the Range key measures from (0 when there is none). */
int32_t listCapital()
{
    const int32_t c = game.capitalPlanet;
    return c > 0 && c < PLANET_HARD_NUM ? c : 0;
}

}  // namespace

/** Explored, then the tab's own condition. */
bool planetListPasses(int32_t planet, int32_t tab)
{
    if (planet <= 0 || planet >= PLANET_HARD_NUM) return false;
    const CPlanet& p = planets[planet];
    if (!p.explored) return false;
    switch (tab) {
    case PLANETLIST_TAB_EMPIRE: return p.owner == OWNER_EMPIRE || p.owner == OWNER_REBELS;
    case PLANETLIST_TAB_CORE: return p.coreWorld != 0;
    case PLANETLIST_TAB_NONCORE: return p.owner == OWNER_EMPIRE && !p.coreWorld;
    case PLANETLIST_TAB_FRONTIER: return planetOwners[planet][OWNER_EMPIRE].borderDistance == 1;
    case PLANETLIST_TAB_COLONIZATION: return p.owner == OWNER_EMPIRE && !p.colonized;
    default: return true;  // "All known" (and 0)
    }
}

/** Compares byte by byte with Latin letters lower-cased; a longer search never matches. */
bool planetNameHasPrefix(const char* name, const std::string& search)
{
    if (search.empty()) return true;
    if (name == nullptr) return false;
    const size_t n = strnlen(name, sizeof(CPlanet::name));
    if (search.size() > n) return false;
    for (size_t i = 0; i < search.size(); ++i)
        if (lowerAscii(name[i]) != lowerAscii(search[i])) return false;
    return true;
}

/** Range (then distance to the capital), population, rare resource, loyalty, owner. */
bool planetListBefore(int32_t key, int32_t a, int32_t b)
{
    const CPlanet& pa = planets[a];
    const CPlanet& pb = planets[b];
    switch (key) {
    case PLANETLIST_SORT_POPULATION: return pa.population[LIST_POPULATION_RACE] > pb.population[LIST_POPULATION_RACE];
    case PLANETLIST_SORT_RARE: return pa.rareResource > pb.rareResource;
    case PLANETLIST_SORT_LOYALTY: return pa.loyalty > pb.loyalty;
    case PLANETLIST_SORT_OWNER: return pa.owner != OWNER_NONE && (pb.owner == OWNER_NONE || pa.owner < pb.owner);
    default: {  // PLANETLIST_SORT_RANGE
        if (pa.commBand != pb.commBand) return pa.commBand < pb.commBand;
        const int32_t c = listCapital();
        return distanceSquared(a, c) < distanceSquared(b, c);
    }
    }
}

/** Every planet 1..the last planet passing the tab and the search, sorted (unstable). */
void planetListCollect(int32_t tab, const std::string& search, int32_t key, std::vector<int32_t>& out)
{
    out.clear();
    if (tab == 0) tab = PLANETLIST_TAB_ALL;
    const int32_t last = std::min(lastPlanet, PLANET_HARD_NUM - 1);
    for (int32_t i = 1; i <= last; ++i)
        if (planetListPasses(i, tab) && planetNameHasPrefix(planets[i].name, search)) out.push_back(i);
    std::sort(out.begin(), out.end(), [key](int32_t a, int32_t b) { return planetListBefore(key, a, b); });
}
