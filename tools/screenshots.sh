#!/bin/sh
# screenshots.sh: starts as the game starts (its version text and its installations),
# plays a new game in the offscreen window at the game's own size (1280 x 768) and writes
# review screenshots (star map in every map mode, top-bar tooltips, reports window with a
# war report page, portraits, the court's cards, a house tooltip, the throne room with
# its planned review, organized banquet, card pages and developer strip and, in the game's
# frame on an audience day, its officials review and banquet, the court, ministries, noble
# houses with their tooltips, member cards, courtier and minister pages, council, law
# (with a reform in progress), edict and reform screens (politics_*), the
# military screen's four tabs (High Command pages, Fleets panels and windows with a long
# name and the rename field open, Ships with the rename dialog, Squadrons) with the battle
# simulator, the planet battle box and starbase range, every fleet and house at the
# longest name its box takes, realistic and in the widest letters, on the Fleets tab, F.E.D.
# Income and the battle simulator (names_*), the research screen (queued, locked and
# hidden technologies, a perk), finances and industry screens with their tabs, the top
# bar's rebels item
# and status items, the Empire and Tasks windows (victory_*), the aliens screen (aliens_*:
# the race list, a race's tabs and relations, a xeno race, the developer strip and panel),
# the planet screen's tabs for several kinds of planet and the list of planets with a
# search typed (planet_*),
# the help window (help_*), the developer panel (dev_*), and every front-end page: intro,
# title, the help, new-game set-up, dynasty, options tabs with the Tester tab, credits, high scores, load and
# save lists, game over, victory) into a folder:
# tools/screenshots.sh [output folder] [build folder]
# Defaults: ./screenshots and build-screenshots (configured and built when missing).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-screenshots}
build=${2:-$repo/build-screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
. "$repo/tools/jobs.sh"
cmake --build "$build" -j"$VK_JOBS" --target screenshots_tool_test >/dev/null
test_bin=$(find "$build" -name screenshots_tool_test -type f | head -n 1)
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
VK_SOURCE_DIR="$repo" VK_SCREENSHOT_DIR="$out" "$test_bin"
echo "screenshots written to $out"
