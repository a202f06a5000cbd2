#!/usr/bin/env bash
# Configures, builds and runs every test. Assumes scripts/setup.sh has run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZV_BUILD_DIR:-build}
jobs=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=$PWD

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Check >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300
