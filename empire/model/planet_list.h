// planet_list.h: the rules of the list of planets: its six filters, its five sort keys
// (strict weak orders on planet ids) and the search by the beginning of a planet's name.
// The screen keeps its view state (tab, key, search text, scroll) and collects the rows
// each frame with planetListCollect, which reuses the caller's vector.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/** Tabs of the list (0 is read as "All known"). */
constexpr int32_t PLANETLIST_TAB_EMPIRE = 1;
constexpr int32_t PLANETLIST_TAB_ALL = 2;
constexpr int32_t PLANETLIST_TAB_CORE = 3;
constexpr int32_t PLANETLIST_TAB_NONCORE = 4;
constexpr int32_t PLANETLIST_TAB_FRONTIER = 5;
constexpr int32_t PLANETLIST_TAB_COLONIZATION = 6;
/** Sort keys. */
constexpr int32_t PLANETLIST_SORT_RANGE = 0;
constexpr int32_t PLANETLIST_SORT_POPULATION = 1;
constexpr int32_t PLANETLIST_SORT_RARE = 2;
constexpr int32_t PLANETLIST_SORT_LOYALTY = 4;
constexpr int32_t PLANETLIST_SORT_OWNER = 5;

/** Whether an explored planet passes the tab's filter (unexplored planets never do). */
bool planetListPasses(int32_t planet, int32_t tab);
/** Whether the name begins with the search text, ignoring the case of Latin letters; an
 *  empty search matches every name. */
bool planetNameHasPrefix(const char* name, const std::string& search);
/** Whether planet a comes before planet b under the sort key (a strict weak order). */
bool planetListBefore(int32_t key, int32_t a, int32_t b);
/** The planets 1..the last planet that pass the tab and the search, sorted by the key. */
void planetListCollect(int32_t tab, const std::string& search, int32_t key, std::vector<int32_t>& out);
