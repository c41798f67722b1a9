#!/usr/bin/env bash
# soak.sh [determinism turns] [soak turns] [faction soak turns] [save-load turns]: plays
# the whole game in full, under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build of its own (build-soak/, or $VK_SOAK_BUILD):
# - the autoplay driver's game (tests/model/wholegame_test.cpp): 500 turns played twice
#   and once saved and loaded every 25 turns must give the same save bytes, and 1,000
#   turns of the largest galaxy with every faction must keep the check of the whole game
#   state (the one every load runs, game/flow/state_check.h) after the player's decisions
#   and after every turn and not grow the heap beyond what the records and reports hold;
# - the faction soak (tests/model/soak_test.cpp): 500 turns of the largest galaxy with
#   every special faction, a war, a truce and a peace, played twice, once with a save and
#   load every 25 turns, keeping the same check after every turn and ending with the same
#   save bytes;
# - the save-and-load soak (tests/model/wholegame_saveload_test.cpp): nine autoplay games
#   (galaxy sizes 1 to 5, game modes 1 to 4, difficulties 1 to 9, both empire ages, some
#   with extra rules) of 1,000 turns each, saved, loaded and saved again right after the
#   new game and after every turn: the two saves must be the same bytes, and the game
#   going on from every load must stay, turn by turn, the game played without a save.
#   The games run side by side, $VK_SOAK_JOBS at a time ($VK_JOBS by default, tools/jobs.sh:
#   one per processor); each prints a "[ saveload ]" line with its laws, reforms and
#   rebellions.
# In the first two the special factions and the races must field attacking forces, space
# battles must be fought and planets change hands; the two soaks print their "[ war ]"
# figures.
# CI plays the same tests shorter. Exits non-zero on any failure.
set -euo pipefail
determinism="${1:-500}"
soak="${2:-1000}"
factions="${3:-500}"
saveload="${4:-1000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VK_SOAK_BUILD:-$root/build-soak}"
. "$root/tools/jobs.sh"
jobs="${VK_SOAK_JOBS:-$VK_JOBS}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON >/dev/null
cmake --build "$build" -j"$VK_JOBS" --target wholegame_test soak_test wholegame_saveload_test
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export VK_SOURCE_DIR="$root"
cd "$build"
echo "soak: the autoplay game, determinism over $determinism turns, soak over $soak turns"
VK_DETERMINISM_TURNS="$determinism" VK_SOAK_TURNS="$soak" ./tests/wholegame_test
echo "soak: every faction over $factions turns"
VK_SOAK_TURNS="$factions" ./tests/soak_test
echo "soak: saved, loaded and saved again after every turn over $saveload turns, $jobs games at a time"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# One game of the save-and-load soak; its whole output is shown when it fails.
saveloadGame() {
    local log="$logs/${1//\//_}.log"
    VK_SAVELOAD_TURNS="$saveload" ./tests/wholegame_saveload_test --gtest_filter="$1" >"$log" 2>&1 ||
        { cat "$log"; return 1; }
}
export -f saveloadGame
export logs saveload
./tests/wholegame_saveload_test --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -P "$jobs" -I{} bash -c 'saveloadGame "$1"' _ {}
grep -h "^\[ saveload \]" "$logs"/*.log
