#!/usr/bin/env bash
# run.sh [bench ...]: runs the benchmarks the way docs/performance.md reports them, one
# after another (never two at once): each named benchmark program (default: all of
# build-bench/bench/*_bench, or $VK_BENCH_BUILD/bench), median of 5 repetitions
# (--benchmark_repetitions=5, aggregates only), offscreen on Mesa's software renderer for
# the ones that draw (bench/env.sh). It first prints the commit the repository is at
# (benchCommit: "-dirty" with uncommitted changes), which each JSON also records in its
# context ("commit"); before and after each program it prints the UTC time and the load
# average (`uptime`): the doc gives all three with every figure. The console output
# of each program goes to the screen and its JSON to $VK_BENCH_OUT (default
# build-bench/bench-out/), <name>.json (the resident memory of turn_bench, run alone, in
# turn_bench_rss.json). Extra options for every program go in $VK_BENCH_ARGS (for
# instance --benchmark_filter=BM_EndTurnAtTurnLargest). Build first:
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVK_BENCH=ON
#   cmake --build build-bench --target benchmarks
set -euo pipefail
# shellcheck source=bench/env.sh
. "$(dirname "$0")/env.sh"
out="${VK_BENCH_OUT:-$build/bench-out}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$out"  # what a benchmark writes to its working folder stays with the results
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in "$build"/bench/*_bench; do names+=("$(basename "$f")"); done
fi
commit="$(benchCommit)"
echo "== commit $commit ($root), build $build"
status=0
for name in "${names[@]}"; do
    benchTool "$name"
    echo "== $name: $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(uptime | sed 's/.*load average: //')"
    filter=()
    # The resident memory after 400 turns is measured in a process of its own (no other
    # benchmark's memory in it), once.
    if [ "$name" = turn_bench ] && [ -z "${VK_BENCH_ARGS:-}" ]; then
        filter=(--benchmark_filter=-BM_ModelRss)
        "$tool" --benchmark_filter=BM_ModelRss --benchmark_out="$out/${name}_rss.json" \
            --benchmark_out_format=json "--benchmark_context=commit=$commit" || status=1
    fi
    # shellcheck disable=SC2086
    "$tool" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "${filter[@]}" \
        --benchmark_out="$out/$name.json" --benchmark_out_format=json "--benchmark_context=commit=$commit" \
        ${VK_BENCH_ARGS:-} || status=1
    echo "== $name done: $(date -u '+%H:%M UTC'), load average $(uptime | sed 's/.*load average: //')"
done
exit $status
