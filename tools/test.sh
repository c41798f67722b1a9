#!/bin/sh
# Installs the dependencies, builds everything with the sanitizers and runs all tests.
set -e
cd "$(dirname "$0")/.."
./tools/install-deps.sh
JOBS=$(nproc)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON
cmake --build build-test -j"$JOBS"
ctest --test-dir build-test --output-on-failure -j"$JOBS" --timeout 600
# The saved-game loader is fuzzed for a minute (its own clang build).
./tools/fuzz-save.sh 60
