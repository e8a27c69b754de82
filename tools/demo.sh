#!/usr/bin/env bash
# Builds the game in Release and runs the demo level headless for the given number of frames,
# drawing every 60th frame offscreen into build/screenshots/ as PNG.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target game_demo
rm -rf build/screenshots
"$build/app/game_demo" --frames "${1:-300}" --screenshot-every 60 build/screenshots
