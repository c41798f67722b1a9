#!/usr/bin/env bash
# The self-test of tools/check-layers.sh: copies the code's folders, docs/layers.md and the
# check into a scratch tree, plants a fault of each kind the check looks for, for every
# rule it states, beside things that are no faults, and shows that the check reports
# exactly the planted faults (status 1), each once, and nothing else; then takes away the
# section of docs/layers.md that names the frame's files, and a folder the check reads,
# and shows that it reports the one and stops with status 2 on the other instead of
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

# The faults planted, each the line the check prints for it.
faults=()
# plant <file> <lines>: appends the lines to a file of the tree.
plant() {
    printf '%s\n' "$2" >>"$tree/$1"
}
# lastLine <file>: the number of the file's last line.
lastLine() {
    wc -l <"$tree/$1" | tr -d ' '
}
# include <file> <"path" or <path>> [spacing]: plants an include that the check reports as
# the path, as <path>, or (a name without folder) as the name and the path it is read as.
include() {
    printf '#%sinclude%s%s\n' "${3:-}" "${3:- }" "$2" >>"$tree/$1"
    local path=${2:1:-1} printed
    case "$2" in
    '<'*) printed="$2" ;;
    *"/"*) printed="$path" ;;
    *) printed="$path ($(dirname "$1")/$path)" ;;
    esac
    faults+=("$1:$(lastLine "$1"): $printed")
}
# declares <file> <name> <header> <declaration>: plants a declaration of a function that
# only files the file's layer may not include declare (first, its header) or define.
declares() {
    plant "$1" "$4"
    faults+=("$1:$(lastLine "$1"): declares $2 itself, a function of $3, which its layer may not include (include a header it may, or reach up through a hook)")
}
# unused <name>: a function of the court's services header that no code outside the court names.
unused() {
    faults+=("court/model/court_services.h: declares $1 but no code outside its subsystem calls it (move it to one of its own headers)")
}

for d in engine gui game court empire military menus; do cp -RL "$source/$d" "$tree/$d"; done
mkdir "$tree/docs" "$tree/tools" "$tree/tests"
cp "$source/docs/layers.md" "$tree/docs/"
cp "$source/tools/check-layers.sh" "$tree/tools/"
expect 0 "the tree as it is"

# Includes across the layers, in both forms: for every layer, what lies above it or beside it.
# The engine: nothing of the kit or the game, from any project folder.
include engine/gfx/draw.cpp '"gui/window.h"'
for d in gui game court empire military menus tests bench tools; do include engine/core/color.cpp "<$d/probe.h>"; done
# The kit: its model part needs no OpenGL nor the rest of the kit; the kit nothing of the game.
include gui/model/common_model.cpp '"engine/gfx/draw.h"'
include gui/model/common_model.cpp '"gui/window.h"'
include gui/window.cpp '"game/model/records.h"'
# The base: the engine core and itself (a system header is no project include).
include game/model/records.cpp '<game/flow/victory.h>'
include game/model/records.cpp '"engine/gfx/draw.h"'
include game/model/records.cpp '"gui/model/gui_geom.h"'
include game/model/records.cpp '"court/model/court_services.h"'
plant game/model/records.cpp '#include <SDL2/SDL.h>'
# The flow: no screen, no application shell, no kit beyond its model, no subsystem's own header.
for h in court/ui/court_screens.h military/model/fleets.h game/ui/ingame.h game/app/app.h gui/window.h \
    engine/gfx/draw.h; do
    include game/flow/victory.cpp "\"$h\""
done
# The subsystems' models: no screen, no flow, no other subsystem's own header, no kit beyond its model.
include court/model/audience_aliens.cpp '"court/ui/court_screens.h"'
include empire/model/planet_actions.cpp '"empire/ui/empire_screens.h"'
include empire/model/planet_actions.cpp '"military/model/fleets.h"'
include military/model/fleets.cpp '"game/flow/victory.h"'
include court/model/audience_aliens.cpp '"military/model/military_save.h"'
include menus/model/dev_data.cpp '"gui/window.h"'
# The services headers: none of their own subsystem's headers (with or without the
# folder), nor another subsystem's services, nor the flow.
include military/model/military_services.h '<military/model/fleets.h>' '  '
include empire/model/empire_services.h '"planet_actions.h"'
include court/model/court_services.h '"military/model/military_services.h"'
include military/model/military_services.h '"game/flow/victory.h"'
# The screens: everything but the application shell.
for d in game/ui court/ui empire/ui military/ui menus/ui; do
    include "$(cd "$tree" && find "$d" -name '*.cpp' | sort | head -n 1)" '"game/app/app.h"'
done

# The frame's own files include no subsystem's screen header; those that docs/layers.md
# names do, and are there.
plant game/ui/ingame.cpp '#include <court/ui/court_screens.h>'
plant game/ui/tasks_window.cpp '#include "empire/ui/empire_screens.h"'
plant game/ui/starmap.cpp '#include "military/ui/military_screens.h"'
plant game/ui/ingame_util.h '#include "menus/ui/menus_screens.h"'
for f in ingame.cpp tasks_window.cpp starmap.cpp ingame_util.h; do
    faults+=("game/ui/$f: includes a subsystem's screen header (the frame reaches screens through game/ui/screens_table.cpp)")
done
sed -i -E '/#[[:space:]]*include[[:space:]]*["<](court|empire|military|menus)\/ui\//d' "$tree/game/ui/topbar.cpp"
faults+=("game/ui/topbar.cpp: includes no subsystem's screen header, but docs/layers.md and this check name it among those that do")
# shellcheck disable=SC2016  # the backquotes are the text's own
sed -i 's/`game\/ui\/starmap_elements.cpp`//' "$tree/docs/layers.md"
faults+=("game/ui/starmap_elements.cpp: includes a subsystem's screen header; docs/layers.md (How to add a screen) does not name it")
mv "$tree/game/ui/starmap_tooltips.cpp" "$tree/game/ui/starmap_hints.cpp"
faults+=("game/ui/starmap_tooltips.cpp: named among the frame's files that include a subsystem's screen header, but not there")
faults+=("game/ui/starmap_hints.cpp: includes a subsystem's screen header (the frame reaches screens through game/ui/screens_table.cpp)")

# Functions declared by hand past the include rules: court model files calling the flow
# (another file's declaration of it allows none), an empire model file another
# subsystem's own function, the engine the kit, the kit's model the kit (in a header too),
# the base the flow, the flow a screen, a screen the application shell; beside them a
# file's own forward declarations (of a helper named as a function above it, too), a
# declaration of a lower layer's function and one that nothing else declares, which are no
# faults.
declares court/model/audience_aliens.cpp victoryCheck game/flow/victory.h 'void victoryCheck();'
declares court/model/audience_banquet.cpp victoryCheck game/flow/victory.h 'void victoryCheck();'
declares gui/model/gui_services.h iWindowEnd gui/window.h 'void iWindowEnd();'
plant game/ui/ingame.h 'void probeSharedHelper();'
plant game/model/galaxy.cpp 'static void probeSharedHelper();
static void probeSharedHelper() {}'
plant court/model/audience_aliens.cpp 'void courtProbeCallsUp() { victoryCheck(); }
void courtProbeForward();
void courtProbeForward() {}
void courtProbeNowhere();'
declares empire/model/planet_actions.cpp militaryFleetNewGame military/model/fleets.h 'void militaryFleetNewGame();'
declares engine/gfx/draw.cpp iWindowResetAll gui/window.h 'void iWindowResetAll();'
declares gui/model/common_model.cpp iWindowBig gui/window.h \
    'void iWindowBig(int32_t frameKind, int32_t x, int32_t y, int32_t w, int32_t h);'
declares game/model/galaxy.cpp gameRulesStartup game/flow/startup.h 'void gameRulesStartup();'
declares game/flow/victory.cpp ingameInstallHooks game/ui/ingame.h 'void ingameInstallHooks();'
plant game/flow/victory.cpp 'void genStarmap();'
declares military/ui/ai_dev_views.cpp appFrameScreens game/app/app.h 'void appFrameScreens();'

# Services functions that no code outside the court names, in every form of declaration,
# beside declarations that are no functions. Names in the comments and quoted texts of
# other folders, in the court's own screens and in the tests do not count; a name in code
# after a quoted quote does.
cat >>"$tree/court/model/court_services.h" <<'EOF'
[[nodiscard]] int32_t courtProbeAttribute(int32_t a);
[[deprecated("use courtProbeAttribute")]] int32_t courtProbeDeprecated(int32_t a);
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
#define COURT_PROBE_DEFINE(x) ((x) + 1)
int32_t courtProbeAfterDefine(int32_t a);
#define COURT_PROBE_LONG(x) \
    courtProbeInMacro(x)
int32_t courtProbeAfterLongDefine(int32_t a);
int32_t courtProbeInComment(int32_t a);
int32_t courtProbeInBlockComment(int32_t a);
int32_t courtProbeInText(int32_t a);
int32_t courtProbeInEscapedText(int32_t a);
int32_t courtProbeOwnScreen(int32_t a);
int32_t courtProbeInTests(int32_t a);
int32_t courtProbeAfterQuote(int32_t a);
typedef void (*CourtProbeHook)(int32_t);
typedef CHouse courtProbeFunctionType(int32_t);
using CourtProbeCall = int32_t (*)(int32_t);
constexpr int32_t COURT_PROBE_VALUE = (1 + 2);
const int32_t COURT_PROBE_MADE = courtProbeMake(1);
extern void (*courtProbePointer)(int32_t);
static_assert(sizeof(int32_t) == 4, "four bytes; (not a function");
COURT_PROBE_MACRO(courtProbeMacroArgument);
template <typename T>
struct CCourtProbeBox {
    T value;
};
template <typename T>
CCourtProbeBox(T) -> CCourtProbeBox<T>;
struct CCourtProbe {
    int32_t courtProbeMember(int32_t a) const;
    int32_t courtProbeQualified() const;
};
inline int32_t CCourtProbe::courtProbeQualified() const { return 0; }
// int32_t courtProbeComment(int32_t a);
/* int32_t courtProbeBlockComment(int32_t a); */
EOF
for f in Attribute Deprecated Split Inline Template Namespaced ExternC AfterDefine AfterLongDefine InComment \
    InBlockComment InText InEscapedText OwnScreen InTests; do
    unused "courtProbe$f"
done
cat >>"$tree/game/flow/victory.cpp" <<'EOF'
// courtProbeInComment is only mentioned here
/* a note over two lines:
   courtProbeInBlockComment */
const char* const COURT_PROBE_TEXT = "courtProbeInText";
const char* const COURT_PROBE_ESCAPED = "a \" courtProbeInEscapedText";
const char COURT_PROBE_QUOTE = '"'; const int32_t COURT_PROBE_CALLED = courtProbeAfterQuote(1);
EOF
plant court/ui/audience_cards.cpp 'const int32_t COURT_PROBE_OWN = courtProbeOwnScreen(1);'
plant tests/layers_probe.cpp 'const int32_t COURT_PROBE_TESTED = courtProbeInTests(1);'
# A services header with no function the check can read.
printf '#pragma once\nconstexpr int32_t MENUS_PROBE = 1;\n' >"$tree/menus/model/menus_services.h"
faults+=("menus/model/menus_services.h: declares no function that this check can read")

expect 1 "planted faults"
for line in "${faults[@]}"; do
    [ "$(grep -cxF -- "$line" "$tree/out")" -eq 1 ] ||
        { echo "FAIL: the check does not report, once: $line"; failures=$((failures + 1)); }
done
printf '%s\n' "Across the layers (see docs/layers.md):" "${faults[@]}" >"$tree/expected"
if grep -vxF -f "$tree/expected" "$tree/out" >"$tree/unexpected"; then
    echo "FAIL: the check reports what was not planted:"
    cat "$tree/unexpected"
    failures=$((failures + 1))
fi
for f in SDL2 CourtProbeHook courtProbeFunctionType CourtProbeCall COURT_PROBE_VALUE courtProbeMake courtProbePointer \
    COURT_PROBE_DEFINE courtProbeInMacro COURT_PROBE_MACRO courtProbeMember courtProbeQualified courtProbeComment \
    courtProbeBlockComment courtProbeAfterQuote static_assert courtProbeForward courtProbeNowhere courtProbeCallsUp \
    genStarmap CCourtProbeBox probeSharedHelper; do
    silentOn "$f"
done

# docs/layers.md without the section that names the frame's files.
sed -i 's/^## How to add a screen/## Adding a screen/' "$tree/docs/layers.md"
expect 1 "no section naming the frame's files"
reports "docs/layers.md: has no section \"How to add a screen\" naming the frame's files"

# A step of the check that cannot run ends it with status 2, not a pass: a file it cannot
# read, a folder it reads that is not there.
mkdir "$tree/game/ui/probe_folder.cpp"
expect 2 "a file the check cannot read"
reports "a step of the check failed"
rmdir "$tree/game/ui/probe_folder.cpp"
rm -r "$tree/military/ui"
expect 2 "a folder the check reads is missing"
reports "a step of the check failed"

if [ "$failures" -ne 0 ]; then
    echo "check-layers.sh self-test: $failures failures"
    exit 1
fi
echo "check-layers.sh self-test: the check reports every planted fault and nothing else, and a failed step fails it."
