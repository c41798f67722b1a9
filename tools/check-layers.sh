#!/bin/sh
# Checks the layers of docs/layers.md on the #include lines of the sources: every file
# may include only what its layer may call. Prints each forbidden include and fails when
# there is one. Run from anywhere; CI runs it from tools/test.sh (and ctest runs it too).
cd "$(dirname "$0")/.." || exit 2

# includes <folder> <allowed pattern>: the project includes under folder that do not
# match the allowed pattern (an extended regular expression on the included path).
includes() {
    find "$1" -name '*.cpp' -o -name '*.h' | sort | while read -r f; do
        grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" |
            sed 's/^\([^:]*:[0-9]*\):.*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1 \2/' |
            while read -r where path; do
                case "$path" in */*) ;; *) continue ;; esac  # same-folder includes
                echo "$path" | grep -Eq "^($2)$" || echo "$where: $path"
            done
    done
}

SUBSYSTEMS='court|empire|military|menus'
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
        # The in-game frame reaches the subsystems' screens through the table of screens
        # (game/ui/screens_table.cpp), not their headers.
        grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(court\|empire\|military\|menus\)/ui/' \
            game/ui/ingame.cpp | sed 's/^\([^:]*:[0-9]*\):.*"\([^"]*\)".*/\1: \2/'
    } 2>/dev/null
)

if [ -n "$bad" ]; then
    echo "Includes across the layers (see docs/layers.md):"
    echo "$bad"
    exit 1
fi
echo "Layers: every include stays within its layer."
