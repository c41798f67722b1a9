#!/usr/bin/env bash
# fuzz.sh [seconds] [target...]: fuzzes the game's file readers with libFuzzer for a
# bounded time. Targets: save (saved games), saveplay (saved games played on for three
# turns after every accepted load, the check of the whole game state after each), ini
# (the ini store), iarea (the interface-area file), names (the name files), options
# ("options.cfg"), highscore ("highscore.dat"), devdata ("data/dev.dat"); default: all
# eight. Without seconds each target runs for its share of CI's fuzzing budget (save
# 60 s, saveplay, ini and names 20 s each, the four small binary files 10 s each: 2 min
# 40 s in all); with seconds every target runs that long (a longer run:
# `tools/fuzz.sh 600`).
#
# Builds the targets with clang and libFuzzer (ASan + UBSan) in their own build folder
# (build-fuzz/, or $VK_FUZZ_BUILD), makes the seed corpora (real saves written by the
# saveload test (the saveplay target takes those under 1 MB), the game's ini and name files, the interface-area seeds of
# tests/fuzz/seeds: files the game's own writers made), then runs each target in a working
# folder of its own (in memory when /dev/shm exists) that links the game's data/ (the
# saved-game loader reads the data tables once); no target touches a file per input (the
# log is kept in memory). Corpora and findings stay in
# build-fuzz/run-<target>/. Exits non-zero on any crash, leak, timeout or sanitizer report; the failing
# input is left in the target's run folder as crash-*, leak-* or timeout-*.
set -euo pipefail

seconds=""
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  shift
  if [ "$seconds" -lt 1 ]; then
    echo "usage: $0 [seconds] [save|saveplay|ini|iarea|names|options|highscore|devdata...]" >&2
    exit 2
  fi
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(save saveplay ini iarea names options highscore devdata)

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VK_FUZZ_BUILD:-$root/build-fuzz}"
. "$root/tools/jobs.sh"

build_targets=()
for t in "${targets[@]}"; do
  case "$t" in
    save | saveplay) build_targets+=("${t}_fuzz" saveload_seeds) ;;
    ini | iarea | names | options | highscore | devdata) build_targets+=("${t}_fuzz") ;;
    *) echo "fuzz: unknown target '$t' (save, saveplay, ini, iarea, names, options, highscore, devdata)" >&2; exit 2 ;;
  esac
done

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$VK_JOBS" --target "${build_targets[@]}"

# A small allocator quarantine keeps ASan's memory and time per input low; leaks are
# still found.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

# seeds <target> <folder>: fills the seed folder of a target when it is empty.
seeds() {
  local folder="$2"
  [ -n "$(ls -A "$folder")" ] && return 0
  case "$1" in
    save | saveplay)
      VK_SAVE_CORPUS="$folder" VK_SOURCE_DIR="$root" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$build/saveload_seeds" --gtest_brief=1 >/dev/null
      # Games played on after each load: the small saves only (a turn of the 3 MB game
      # costs as much as hundreds of small ones).
      if [ "$1" = saveplay ]; then find "$folder" -type f -size +1M -delete; fi ;;
    ini) find "$root/data" -name '*.ini' -exec cp {} "$folder/" \; ;;
    iarea | options | highscore | devdata) cp "$root"/tests/fuzz/seeds/"$1"/* "$folder/" ;;
    names)
      cp "$root"/data/ng_planet*.txt "$folder/"
      for d in "$root"/data/ng_people/ng_people_*; do
        for f in "$d"/*.txt; do cp "$f" "$folder/$(basename "$d")_$(basename "$f")"; done
      done ;;
  esac
}

# Each target runs in a working folder of its own: in memory (/dev/shm) when there is one.
work_root="$build"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work_root=/dev/shm; fi
work=""
trap '[ -n "$work" ] && rm -rf "$work"' EXIT

for t in "${targets[@]}"; do
  run="$build/run-$t"
  mkdir -p "$run/corpus" "$run/seeds"
  seeds "$t" "$run/seeds"
  [ -n "$work" ] && rm -rf "$work"
  work="$(mktemp -d "$work_root/vk-fuzz-$t.XXXXXX")"
  ln -sfn "$root/data" "$work/data"
  budget="$seconds"
  max_len=65536
  case "$t" in
    save) budget="${budget:-60}"; max_len=3145728 ;;
    saveplay) budget="${budget:-20}"; max_len=1048576 ;;
    iarea | options | highscore | devdata) budget="${budget:-10}" ;;
    *) budget="${budget:-20}" ;;
  esac
  echo "fuzz: $t for ${budget}s"
  (cd "$work" && "$build/${t}_fuzz" -max_total_time="$budget" -timeout=30 -rss_limit_mb=4096 -reload=0 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$run/" "$run/corpus" "$run/seeds")
done
