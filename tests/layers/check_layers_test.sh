#!/usr/bin/env bash
# The self-test of tools/check-layers.sh: copies the code's folders, docs/layers.md and the
# check into a scratch tree, plants one fault of each kind the check looks for and shows
# that the check names every one of them (status 1) and nothing that is not one; then
# takes away a folder the check reads and shows that it stops with status 2 instead of
# passing. ctest runs it as LayersCheckSelfTest.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# expect <status> <what>: runs the check on the tree; fails unless it ends with the status.
expect() {
    local status=0
    "$tree/tools/check-layers.sh" "$tree" >"$tree/out" 2>&1 || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "FAIL: $2: the check ended with status $status, not $1:"
        cat "$tree/out"
        failures=$((failures + 1))
    fi
}
# reports <text>: fails unless the last run's output has a line with the text.
reports() {
    grep -qF -- "$1" "$tree/out" || { echo "FAIL: the check does not report: $1"; failures=$((failures + 1)); }
}
# silentOn <text>: fails if the last run's output names the text.
silentOn() {
    if grep -qF -- "$1" "$tree/out"; then
        echo "FAIL: the check reports what is no fault: $1"
        failures=$((failures + 1))
    fi
}

for d in engine gui game court empire military menus; do cp -RL "$source/$d" "$tree/$d"; done
mkdir "$tree/docs" "$tree/tools"
cp "$source/docs/layers.md" "$tree/docs/"
cp "$source/tools/check-layers.sh" "$tree/tools/"
expect 0 "the tree as it is"

# Includes across the layers, in both forms.
echo '#include "empire/ui/empire_screens.h"' >>"$tree/empire/model/planet_actions.cpp"
echo '#include <game/flow/victory.h>' >>"$tree/game/model/records.cpp"
echo '#  include  <military/model/fleets.h>' >>"$tree/military/model/military_services.h"
echo '#include <court/ui/court_screens.h>' >>"$tree/game/ui/ingame.cpp"
echo '#include <SDL2/SDL.h>' >>"$tree/game/model/records.cpp"
# A frame file of the list that no longer includes a screen header.
sed -i -E '/#[[:space:]]*include[[:space:]]*["<](court|empire|military|menus)\/ui\//d' "$tree/game/ui/topbar.cpp"
# Services functions that no code outside the court names, in every form of declaration,
# beside declarations that are no functions.
cat >>"$tree/court/model/court_services.h" <<'EOF'
[[nodiscard]] int32_t courtProbeAttribute(int32_t a);
[[nodiscard]]
const CHouse&
courtProbeSplit(int32_t a,
                int32_t b = (1 + 2));
static inline int32_t courtProbeInline(int32_t a) { return a > 0 ? a : -a; }
template <typename T, int32_t N = sizeof(T)>
constexpr T courtProbeTemplate(T a)
{
    return a;
}
namespace courtprobe {
[[nodiscard]] constexpr bool courtProbeNamespaced() { return true; }
}  // namespace courtprobe
extern "C" void courtProbeExternC(void);
typedef void (*CourtProbeHook)(int32_t);
using CourtProbeCall = int32_t (*)(int32_t);
constexpr int32_t COURT_PROBE_VALUE = (1 + 2);
extern void (*courtProbePointer)(int32_t);
static_assert(sizeof(int32_t) == 4, "four bytes; (not a function");
struct CCourtProbe {
    int32_t courtProbeMember(int32_t a) const;
};
// int32_t courtProbeComment(int32_t a);
/* int32_t courtProbeBlockComment(int32_t a); */
EOF
expect 1 "planted faults"
reports "empire/model/planet_actions.cpp:"
reports ": empire/ui/empire_screens.h"
reports ": <game/flow/victory.h>"
reports ": <military/model/fleets.h>"
reports "game/ui/ingame.cpp: includes a subsystem's screen header"
reports "game/ui/topbar.cpp: includes no subsystem's screen header"
for f in Attribute Split Inline Template Namespaced ExternC; do reports "declares courtProbe$f but"; done
for f in SDL2 CourtProbeHook CourtProbeCall COURT_PROBE_VALUE courtProbePointer courtProbeMember courtProbeComment \
    courtProbeBlockComment static_assert; do
    silentOn "$f"
done

# A step of the check that cannot run ends it with status 2, not a pass.
rm -r "$tree/military/ui"
expect 2 "a folder the check reads is missing"
reports "a step of the check failed"

if [ "$failures" -ne 0 ]; then
    echo "check-layers.sh self-test: $failures failures"
    exit 1
fi
echo "check-layers.sh self-test: every planted fault is found, and a failed step fails the check."
