// iarea_fuzz.cpp: libFuzzer target of the interface-area store file
// (data/interface-area.dat). Every input is parsed; an accepted file must serialize to
// bytes that parse again to the same store, and the store's operations (select, get,
// compact) run on it. Nothing touches a file: the log is kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "gui/model/iarea_store.h"

/** Parses one input as an interface-area file. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StorageInt store;
    std::string error;
    if (!areaParse(bytes, store, error)) return 0;
    const std::string again = areaSerialize(store);
    StorageInt second;
    if (!areaParse(again, second, error) || areaSerialize(second) != again) {
        std::fprintf(stderr, "a parsed store does not serialize to a file that parses the same: %s\n", error.c_str());
        std::abort();
    }
    // The operations the screens use, on the loaded store.
    for (size_t d = 0; d < store.domains.size() && d < 4; ++d) {
        store.selectDomain(store.domains[d].name);
        for (size_t e = 0; e < store.domains[d].entries.size() && e < 8; ++e) {
            int32_t v[4];
            store.getVariables(store.domains[d].entries[e].name, &v[0], &v[1], &v[2], &v[3]);
            (void)store.getValue(static_cast<int32_t>(d), static_cast<int32_t>(e), v[0] & 7);
        }
    }
    store.selectDomain("fuzz domain");
    int32_t one = 0;
    store.getVariables("fuzz entry", &one, nullptr, nullptr, nullptr);
    store.compact();
    logResetRun();
    return 0;
}
