// ai_plans.h: the alien races' offensive plans (CAIplan): a growable vector saved raw in
// the military block (military_save.h); a slot whose active word is 0 is free and is
// reused. The planner of the alien turn makes and executes them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

/** One offensive plan (32 bytes; the byte image is the save format). */
struct CAIplan {
    int32_t active;      // 0: 1 while the plan lives, 0 a free slot
    int32_t owner;       // 4: the attacking race
    uint8_t warned;      // 8: the "Attack imminent!" warning was given
    uint8_t pad9[3];     // 9: undefined in files, ignored
    int32_t type;        // 12: 1 for every plan the planner makes
    int32_t attackTurn;  // 16: turn on which the forces are placed
    int32_t target;      // 20: target planet
    int32_t tired;       // 24
    float power;         // 28: placed as int(power x 30) squadrons
};

static_assert(std::is_standard_layout<CAIplan>::value && std::is_trivially_copyable<CAIplan>::value,
              "CAIplan is saved raw");
static_assert(sizeof(CAIplan) == 32, "CAIplan is 32 bytes in the save format");
static_assert(offsetof(CAIplan, warned) == 8 && offsetof(CAIplan, type) == 12, "CAIplan layout");
static_assert(offsetof(CAIplan, target) == 20 && offsetof(CAIplan, power) == 28, "CAIplan layout");

/** The plans in slot order. */
extern std::vector<CAIplan> aiPlans;
