# shellcheck shell=bash
# env.sh: what bench/run.sh and bench/count.sh share, sourced by them (`. bench/env.sh`):
# the repository ($root), the Release build of the benchmarks ($build: $VK_BENCH_BUILD,
# default build-bench/), the environment every benchmark program runs in (the game's data
# from the repository, offscreen on Mesa's software renderer, no sound device), and
# benchTool <name>_bench, which sets $tool to the program and stops the script when the
# program is not built, and benchCommit, which prints the commit the repository is at.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VK_BENCH_BUILD:-$root/build-bench}"
export VK_SOURCE_DIR="$root" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
benchTool() {
    tool="$build/bench/$1"
    [ -x "$tool" ] || { echo "$(basename "$0"): no benchmark $tool (build the target benchmarks)" >&2; exit 2; }
}
# The commit checked out (12 digits), "-dirty" after it when tracked files differ from the
# commit, "unknown" outside a git checkout. The figures are those of the build: build the
# benchmarks again after checking out or changing the code.
benchCommit() {
    local commit
    commit="$(git -C "$root" rev-parse --short=12 HEAD 2>/dev/null)" || { echo unknown; return 0; }
    git -C "$root" diff --quiet HEAD -- 2>/dev/null || commit="$commit-dirty"
    echo "$commit"
}
