#!/bin/sh
# Installs the dependencies, builds the game and starts it.
# On a machine without a display, run it as: xvfb-run -s "-screen 0 1920x1080x24" ./tools/run.sh
set -e
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
. ./tools/jobs.sh
cmake --build build -j"$VK_JOBS" --target vaskaron2
cd build && exec ./vaskaron2 "$@"
