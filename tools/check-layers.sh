#!/bin/sh
# Checks the layers of docs/layers.md on the #include lines of the sources: every file
# may include only what its layer may call. Prints each forbidden include and fails when
# there is one. Run from anywhere; CI runs it from tools/test.sh (and ctest runs it too).
cd "$(dirname "$0")/.." || exit 2

# includes <folder> <allowed pattern>: the project includes under folder that do not
# match the allowed pattern (an extended regular expression on the included path).
includes() {
    find "$1" \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
        sed 's/^\([^:]*:[0-9]*\):.*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1 \2/' |
        ALLOWED="^($2)$" awk '$2 ~ /\// && $2 !~ ENVIRON["ALLOWED"] { print $1 ": " $2 }'  # same-folder includes pass
}

# servicesInternal <subsystem>: the functions its services header declares that no code
# outside the subsystem's folder names (the other subsystems' models and screens, the
# frame, the flow, the app, the kit and the engine; tests and benchmarks do not count).
# Comments are left out roughly: a line's text after "//", a "/* ... */" on one line and
# lines that begin with "*" or "/*".
servicesInternal() {
    header="$1/model/$1_services.h"
    sed -n 's/^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]\([A-Za-z_][A-Za-z0-9_]*\)(.*/\1/p' "$header" | sort -u >"$scratch/declared"
    for d in engine gui game court empire military menus; do
        [ "$d" = "$1" ] || find "$d" \( -name '*.cpp' -o -name '*.h' \) -exec cat {} +
    done | sed -e 's:/\*.*\*/::g' -e 's://.*$::' -e 's:^[[:space:]]*/\{0,1\}\*.*$::' |
        grep -oE '[A-Za-z_][A-Za-z0-9_]*' | sort -u >"$scratch/named"
    comm -23 "$scratch/declared" "$scratch/named" | sed "s|^|$header: declares |; s|\$| but only its own subsystem calls it (move it to one of its own headers)|"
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
        for f in game/ui/*.cpp game/ui/*.h; do
            grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(court\|empire\|military\|menus\)/ui/' "$f" || continue
            case " $FRAME_SCREEN_INCLUDERS " in
                *" $f "*) grep -q "\`$f\`" docs/layers.md || echo "$f: includes a subsystem's screen header; docs/layers.md does not name it" ;;
                *) echo "$f: includes a subsystem's screen header (the frame reaches screens through game/ui/screens_table.cpp)" ;;
            esac
        done
        # A services header declares what is called of its subsystem from outside it: every
        # function it declares is named in the code of another folder (comments left out).
        for s in court empire military menus; do
            [ -f "$s/model/${s}_services.h" ] && servicesInternal "$s"
        done
    } 2>/dev/null
)

if [ -n "$bad" ]; then
    echo "Includes across the layers (see docs/layers.md):"
    echo "$bad"
    exit 1
fi
echo "Layers: every include stays within its layer."
