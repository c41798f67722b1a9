#!/usr/bin/env bash
# fuzz-save.sh [seconds]: fuzzes the saved-game loader for a bounded time (default 60).
#
# Builds the fuzz target with clang and libFuzzer (ASan + UBSan) in its own build
# folder (build-save-fuzz/, or $VK_FUZZ_BUILD), makes the seed corpus from the real
# saves the saveload test writes, then runs the target in a folder that links the
# game's data/. Exits non-zero on any crash, leak, timeout or sanitizer report; the
# failing input is left in the run folder as crash-*, leak-* or timeout-*.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds]" >&2
  exit 2
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VK_FUZZ_BUILD:-$root/build-save-fuzz}"
run="$build/run"

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j6 --target save_fuzz saveload_seeds

mkdir -p "$run/corpus" "$run/seeds"
ln -sfn "$root/data" "$run/data"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

if [ -z "$(ls -A "$run/seeds")" ]; then
  echo "fuzz-save: writing the seed corpus"
  VK_SAVE_CORPUS="$run/seeds" VK_SOURCE_DIR="$root" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/saveload_seeds" --gtest_brief=1 >/dev/null
fi

cd "$run"
echo "fuzz-save: fuzzing for ${seconds}s"
"$build/save_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -max_len=3145728 -print_final_stats=1 \
  -artifact_prefix="$run/" corpus seeds
