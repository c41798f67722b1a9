#!/bin/sh
# Checks the layers of docs/layers.md on the sources: every file may include only what its
# layer may call, only the frame's files that docs/layers.md names include subsystems'
# screen headers, and every function a services header declares is named by code outside
# its subsystem. Prints each fault and fails when there is one. Run from anywhere; CI runs
# it from tools/test.sh (and ctest runs it too).
cd "$(dirname "$0")/.." || exit 2

# includes <folder> <allowed pattern>: the project includes under folder that do not
# match the allowed pattern (an extended regular expression on the included path).
includes() {
    find "$1" \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
        sed 's/^\([^:]*:[0-9]*\):.*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1 \2/' |
        ALLOWED="^($2)$" awk '$2 ~ /\// && $2 !~ ENVIRON["ALLOWED"] { print $1 ": " $2 }'  # same-folder includes pass
}

# codeNames: "<top folder> <identifier>", once each, for every identifier in the code of
# the game's folders (engine, gui, game and the subsystems; tests, benchmarks and tools do
# not count). Comments and the insides of string and character literals are left out, so
# a name that only a comment, a log text or a step's label mentions is not counted.
codeNames() {
    # shellcheck disable=SC2016  # the awk program is quoted whole
    find engine gui game court empire military menus \( -name '*.cpp' -o -name '*.h' \) -print | sort |
        xargs awk '
            FNR == 1 { inComment = 0; top = FILENAME; sub(/\/.*/, "", top) }
            {
                rest = $0; code = ""
                while (rest != "") {
                    if (inComment) {
                        end = index(rest, "*/")
                        if (end == 0) break
                        rest = substr(rest, end + 2); inComment = 0; code = code " "
                        continue
                    }
                    if (!match(rest, /\/\/|\/\*|["\047]/)) { code = code rest; break }
                    code = code substr(rest, 1, RSTART - 1) " "
                    mark = substr(rest, RSTART, RLENGTH)
                    rest = substr(rest, RSTART + RLENGTH)
                    if (mark == "//") break
                    if (mark == "/*") { inComment = 1; continue }
                    while (rest != "") {  # the literal, to its closing quote (or its line end)
                        c = substr(rest, 1, 1)
                        rest = substr(rest, c == "\\" ? 3 : 2)
                        if (c == mark) break
                    }
                }
                while (match(code, /[A-Za-z_][A-Za-z0-9_]*/)) {
                    print top, substr(code, RSTART, RLENGTH)
                    code = substr(code, RSTART + RLENGTH)
                }
            }' | sort -u
}

# servicesInternal <subsystem>: the functions its services header declares that no code
# outside the subsystem's folder names (the other subsystems' models and screens, the
# frame, the flow, the app, the kit and the engine), from the names of codeNames in
# $scratch/names.
servicesInternal() {
    header="$1/model/$1_services.h"
    sed -n 's/^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]\([A-Za-z_][A-Za-z0-9_]*\)(.*/\1/p' "$header" | sort -u >"$scratch/declared"
    awk -v own="$1" '$1 != own { print $2 }' "$scratch/names" | sort -u >"$scratch/named"
    comm -23 "$scratch/declared" "$scratch/named" | sed "s|^|$header: declares |; s|\$| but no code outside its subsystem calls it (move it to one of its own headers)|"
}

SUBSYSTEMS='court|empire|military|menus'
# The frame's files that include subsystems' screen headers (named in docs/layers.md).
FRAME_SCREEN_INCLUDERS="game/ui/screens_table.cpp game/ui/empire_window.cpp game/ui/reports_window.cpp \
game/ui/starmap_elements.cpp game/ui/starmap_tooltips.cpp game/ui/topbar.cpp"
scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT
SERVICES="($SUBSYSTEMS)/model/($SUBSYSTEMS)_services\.h"
SAVES="(court|empire|military)/model/(court|empire|military)_save\.h"

bad=$(
    {
        # Engine: the platform layer calls nothing of the game or the kit.
        includes engine 'engine/.*'
        # Interface kit: the engine below it; its model part needs no OpenGL.
        includes gui/model 'engine/core/.*|gui/model/.*'
        includes gui 'engine/.*|gui/.*'
        # Base: the engine core and itself, nothing above.
        includes game/model 'engine/core/.*|game/model/.*'
        # Flow: the base, the kit's model, the subsystems' service and save headers.
        includes game/flow "engine/core/.*|gui/model/.*|game/model/.*|game/flow/.*|$SERVICES|$SAVES"
        # Subsystem models: the base, their own model, other subsystems' services only.
        for s in court empire military menus; do
            [ -d "$s/model" ] && includes "$s/model" "engine/core/.*|gui/model/.*|game/model/.*|$s/model/.*|$SERVICES"
        done
        # Services headers declare what other subsystems call, with the records they read;
        # they include none of their subsystem's own headers (the base and the engine core
        # only), so that a caller gets the services and nothing more.
        for s in court empire military menus; do
            [ -f "$s/model/${s}_services.h" ] && includes "$s/model/${s}_services.h" 'engine/core/.*|game/model/.*'
        done
        # Screens: anything but the application shell.
        for d in game/ui court/ui empire/ui military/ui menus/ui; do
            [ -d "$d" ] && includes "$d" '(engine|gui|game/model|game/flow|game/ui|court|empire|military|menus)/.*'
        done
        # The in-game frame runs the subsystems' screens through the table of screens
        # (game/ui/screens_table.cpp): its own files include no subsystem's screen header.
        # The frame's windows that draw a subsystem's cards, crests or tabs do; they are
        # the files docs/layers.md names ("How to add a screen"), and no other.
        sed -n '/^## How to add a screen/,/^## /p' docs/layers.md >"$scratch/add_a_screen"
        for f in game/ui/*.cpp game/ui/*.h; do
            if grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(court\|empire\|military\|menus\)/ui/' "$f"; then
                case " $FRAME_SCREEN_INCLUDERS " in
                    *" $f "*) grep -q "\`$f\`" "$scratch/add_a_screen" ||
                        echo "$f: includes a subsystem's screen header; docs/layers.md (How to add a screen) does not name it" ;;
                    *) echo "$f: includes a subsystem's screen header (the frame reaches screens through game/ui/screens_table.cpp)" ;;
                esac
            else
                case " $FRAME_SCREEN_INCLUDERS " in
                    *" $f "*) echo "$f: includes no subsystem's screen header, but docs/layers.md and this check name it among those that do" ;;
                esac
            fi
        done
        # A services header declares what is called of its subsystem from outside it: every
        # function it declares is named in the code of another folder (comments and quoted
        # texts left out).
        codeNames >"$scratch/names"
        for s in court empire military menus; do
            [ -f "$s/model/${s}_services.h" ] && servicesInternal "$s"
        done
    } 2>/dev/null
)

if [ -n "$bad" ]; then
    echo "Across the layers (see docs/layers.md):"
    echo "$bad"
    exit 1
fi
echo "Layers: every include stays within its layer; every services function is called from outside its subsystem."
