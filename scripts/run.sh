#!/usr/bin/env bash
# Builds the program and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZV_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target zorvane-prompts
exec "$build/main/shell/zorvane-prompts" "$@"
