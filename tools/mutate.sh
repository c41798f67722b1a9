#!/usr/bin/env bash
# mutate.sh [processes] [savemutate options...]: the mutation run over saved games
# (tests/mutate/savemutate.cpp). Builds the harness with AddressSanitizer and
# UndefinedBehaviorSanitizer (halting on the first error) at -O1 in a build folder of its
# own (build-mutate/, or $VK_MUTATE_BUILD), plays the base games, then mutates every block
# of every base in that many processes at once (default 8): every 32-bit word of the
# chosen records overwritten with fills of repeated bytes, integer extremes and float bit
# patterns, the integrity trailer made again, the file loaded, and an accepted file played
# on for a few turns with the check of the whole game state after each, each case in a
# child process with a time limit. Options after the count go to every savemutate run
# (for example `--patterns quick --records 0` for a shorter run); $MUTATE_BASES picks the
# bases (default "1 2 3 4"), $MUTATE_BLOCK one block (default all).
#
# Each run's lines stay in build-mutate/run-mutate/; the summary gives the cases, the
# accepted loads and every find (sanitizer reports, broken checks, crashes, hangs) by
# block and by where it happened. Exits non-zero when there is a find. Not part of CI's
# run: the full run takes hours of processor time.
set -euo pipefail
processes=8
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  processes="$1"
  shift
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VK_MUTATE_BUILD:-$root/build-mutate}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" "-DCMAKE_C_FLAGS_DEBUG=-g -O1" \
  -DVK_SANITIZE=ON -DVK_TESTS=ON >/dev/null
cmake --build "$build" -j6 --target savemutate
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Children end with _exit: no leak report is wanted from them.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=8"
export VK_SOURCE_DIR="$root" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run="$build/run-mutate"
rm -rf "$run"
mkdir -p "$run/bases"
tool="$build/tests/savemutate"
"$tool" --make-bases "$run/bases"

bases="${MUTATE_BASES:-1 2 3 4}"
blockArgs=()
# One block only when $MUTATE_BLOCK names it.
if [ -n "${MUTATE_BLOCK:-}" ]; then blockArgs=(--block "$MUTATE_BLOCK"); fi
# Every base is cut into as many shards as there are processes (every shard takes every
# n-th case of the base's run), so that the processes finish together.
pids=()
for base in $bases; do
  for ((shard = 0; shard < processes; ++shard)); do
    while [ "$(jobs -rp | wc -l)" -ge "$processes" ]; do sleep 1; done
    "$tool" --bases "$run/bases" --base "$base" --shard "$shard/$processes" "${blockArgs[@]}" "$@" \
      >"$run/out-$base-$shard.txt" 2>"$run/err-$base-$shard.txt" &
    pids+=($!)
  done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then echo "mutate: a run failed (see $run/err-*.txt)" >&2; fi

cat "$run"/out-*.txt >"$run/all.txt"
echo "mutate: cases, accepted loads and finds by block"
awk '/^DONE/ { match($0, /"[^"]*"/); b = substr($0, RSTART, RLENGTH); n = split(substr($0, RSTART + RLENGTH), f, " ");
  c[b] += f[1]; a[b] += f[2]; x[b] += f[3]; C += f[1]; A += f[2]; X += f[3] }
  END { for (b in c) printf "  %-18s %8d cases %8d accepted %5d finds\n", b, c[b], a[b], x[b];
        printf "  %-18s %8d cases %8d accepted %5d finds\n", "all", C, A, X }' "$run/all.txt"
if grep -q '^FIND' "$run/all.txt"; then
  echo "mutate: finds by kind and where"
  grep '^FIND' "$run/all.txt" | sed -E 's/^FIND [0-9]+ "[^"]*" -?[0-9]+ [0-9]+ [^ ]+ //' | sort | uniq -c | sort -rn
  echo "mutate: every find is in $run/all.txt (FIND base block record offset pattern kind where)"
  exit 1
fi
echo "mutate: no finds"
