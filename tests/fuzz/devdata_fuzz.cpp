// devdata_fuzz.cpp: libFuzzer target of the developer block file ("data/dev.dat"). Every
// input is read as the file's bytes: a refused file leaves the block and the switches as
// they were and logs its reason; an accepted one writes bytes that read back to the same
// block, and restoring its saved view, once checked, leaves the in-game frame only
// selections of the running game. Nothing touches a file: the log is kept in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "tests/fuzz/fuzz_support.h"
#include "game/model/records.h"
#include "menus/model/dev_data.h"

namespace {

/** Stops the fuzzer with a message. */
void devFuzzFail(const char* what)
{
    std::fprintf(stderr, "dev.dat: %s\n", what);
    std::abort();
}

/** The in-game frame's view: what the restore wrote, what the check reads. */
int32_t g_frameView[DEV_VIEW_VALUES];

/** The in-game frame's restore: every value within the block's ranges. */
void devFuzzRestoreView(const int32_t view[DEV_VIEW_VALUES])
{
    for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i)
        if (view[i] < 0) devFuzzFail("a restored view value is negative");
    std::memcpy(g_frameView, view, sizeof(g_frameView));
}

/** The in-game frame's capture. */
void devFuzzCaptureView(int32_t view[DEV_VIEW_VALUES]) { std::memcpy(view, g_frameView, sizeof(g_frameView)); }

/** After the check every selection names a record of the running game (none here). */
void devFuzzCheckedView()
{
    if (g_frameView[DEV_VIEW_PLANET] > lastPlanet) devFuzzFail("the restored planet lies beyond the galaxy");
    if (g_frameView[DEV_VIEW_RACE] >= ownerCount) devFuzzFail("the restored race is no owner");
    for (const int32_t value : {DEV_VIEW_FLEET, DEV_VIEW_DESIGN, DEV_VIEW_SHIP, DEV_VIEW_RESEARCH, DEV_VIEW_AUDIENCE})
        if (g_frameView[value] != 0) devFuzzFail("a restored selection names no record of the game");
}

}  // namespace

/** Reads one input as "data/dev.dat". */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInputStart();
    devDataResetAll();
    CDevFrameHooks hooks;
    hooks.restoreView = devFuzzRestoreView;
    hooks.captureView = devFuzzCaptureView;
    std::memset(g_frameView, 0, sizeof(g_frameView));
    devFrameHooksSet(hooks);
    const CDevData before = devData;
    uint8_t switches[DEVSWITCH_COUNT];
    std::memcpy(switches, devSwitches, sizeof(switches));
    if (!devLoadDataBytes(data, size, "fuzz")) {
        if (std::memcmp(&before, &devData, sizeof(before)) != 0 ||
            std::memcmp(switches, devSwitches, sizeof(switches)) != 0)
            devFuzzFail("a refused file changed the block or the switches");
        if (engineLog.stored.empty()) devFuzzFail("a refused file logged no reason");
        return 0;
    }
    const CDevData read = devData;
    const std::vector<uint8_t> again = devDataSerialize();
    devDataResetAll();
    if (!devLoadDataBytes(again.data(), again.size(), "fuzz again") || std::memcmp(&read, &devData, sizeof(read)) != 0)
        devFuzzFail("the bytes written for an accepted file do not read back to the same block");
    devFrameHooksSet(hooks);
    devRestoreViewState();
    devRestoredViewCheck();
    devFuzzCheckedView();
    devDataResetAll();
    return 0;
}
