#!/usr/bin/env bash
# Builds the program and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ZV_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target zorvane-prompts
# Without a desktop session the windows render off screen instead of failing.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/main/shell/zorvane-prompts" "$@"
