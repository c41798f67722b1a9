#!/bin/sh
# Installs the dependencies, builds everything with the sanitizers and runs all tests, builds
# the benchmarks and fuzzes the file readers.
set -e
cd "$(dirname "$0")/.."
./tools/install-deps.sh
# The layers of docs/layers.md (the includes, the functions declared by hand and the services
# headers' functions, read from the sources: fails in seconds, before the build).
./tools/check-layers.sh
# The house style: every tracked source formatted (in parallel: seconds, before the build).
./tools/format.sh --check
. ./tools/jobs.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON
cmake --build build-test -j"$VK_JOBS"
# Every test; a failed run ends with a digest of why each test failed (tools/run-tests.sh).
./tools/run-tests.sh build-test "$VK_JOBS"
# The benchmarks are built (not run) as the README builds them, so that they keep compiling:
# a Release build of their own (build-bench/) of the benchmarks and what they link.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVK_BENCH=ON
cmake --build build-bench -j"$VK_JOBS" --target benchmarks
# The file readers are fuzzed for 2 min 40 s in all (their own clang build): saved games
# 60 s, saved games played on after the load, the ini store and the name files 20 s each,
# the interface-area file, options.cfg, highscore.dat and dev.dat 10 s each.
./tools/fuzz.sh
