#!/usr/bin/env bash
# count.sh <name>_bench <benchmark> [function]: the instructions one timed iteration of a
# benchmark costs, counted by valgrind's callgrind. Unlike the wall-clock figures the count
# does not depend on the machine's load, so docs/performance.md gives it beside them and a
# later run can be compared with it on any machine that runs the same build.
#
# The benchmark (a --benchmark_filter pattern, anchored: '^BM_X/100$') runs once under
# callgrind, 3 repetitions of one iteration each (--benchmark_min_time=0). The counters are
# zeroed where each repetition's timed loop starts and written out where it ends, so the
# set-up before the loop never counts. Without a function every instruction of the loop
# counts (paused parts included); with one (a callgrind function pattern such as
# 'endTurn()' or 'gameSaveToMemory*': the call the benchmark times) only those inside it,
# for loops that prepare each iteration while the timing is paused. Prints "<benchmark>
# <function or loop> <instructions of the 1st, 2nd and 3rd iteration> (commit <commit>)",
# the commit the repository is at (bench/env.sh benchCommit); the docs give the third (the
# first pays for first-use work such as caches filled). Build first (Release, bench/run.sh
# says how).
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: bench/count.sh <name>_bench <benchmark pattern> [function pattern]" >&2
    exit 2
fi
name="$1" benchmark="$2" function="${3:-}"
# shellcheck source=bench/env.sh
. "$(dirname "$0")/env.sh"
benchTool "$name"
command -v valgrind >/dev/null || { echo "count.sh: valgrind is not installed" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # what a benchmark writes to its working folder stays here
collect=(--collect-atstart=yes)
[ -n "$function" ] && collect=(--collect-atstart=no "--toggle-collect=$function")
valgrind --tool=callgrind "${collect[@]}" --zero-before='benchmark::State::StartKeepRunning()' \
    --dump-before='benchmark::State::FinishKeepRunning()' --callgrind-out-file="$work/out" \
    "$tool" "--benchmark_filter=$benchmark" --benchmark_min_time=0 --benchmark_repetitions=3 >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
counts=()
for k in 1 2 3; do
    [ -f "$work/out.$k" ] || { echo "count.sh: no timed loop of $benchmark was run" >&2; exit 1; }
    counts+=("$(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$work/out.$k")")
done
echo "$benchmark ${function:-loop} ${counts[*]} (commit $(benchCommit))"
