#!/usr/bin/env bash
# Builds the game in Release and runs the demo level headless for the given number of frames.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target game_demo
"$build/app/game_demo" --frames "${1:-300}"
