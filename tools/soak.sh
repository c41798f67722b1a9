#!/bin/sh
# The full soak: 500 turns (or the count given) of the largest galaxy with every
# faction, played twice from one seed, once with a save and load every 25 turns, under
# AddressSanitizer and UndefinedBehaviorSanitizer; the two runs must end with the same
# save bytes. CI plays a shorter game of the same test (tests/model/soak_test.cpp).
# Usage: tools/soak.sh [turns]   (about two minutes for 500 turns on 16 cores)
set -e
cd "$(dirname "$0")/.."
turns="${1:-500}"
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON >/dev/null
cmake --build build-soak -j8 --target soak_test
export VK_SOAK_TURNS="$turns"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
exec build-soak/tests/soak_test
