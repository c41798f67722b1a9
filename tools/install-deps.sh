#!/bin/sh
# Installs every Debian package the game, its tests and its benchmarks need.
set -e
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    build-essential cmake pkg-config \
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
    liblua5.2-dev libsimpleini-dev \
    libgl-dev libgl1-mesa-dri libglu1-mesa-dev mesa-utils \
    googletest libgtest-dev libgmock-dev libbenchmark-dev \
    libcgal-dev \
    fonts-dejavu-core xvfb xauth \
    clang libclang-rt-14-dev clang-format-14
