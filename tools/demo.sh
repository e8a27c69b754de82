#!/usr/bin/env bash
# Builds the game in Release and runs the demo headless for the given number of frames (by
# default the whole scripted run: the home menu, the loading screen, then the five levels, the
# player travelling from each to the next), drawing
# every 600th frame (every 10 s of game time) offscreen into build/screenshots/ as PNG, with
# home-menu.png and loading-screen.png from the first frames. The game's saves and settings of
# the run go to build/demo-data/, emptied as the run starts. The build has the SDL2 window too
# (the setup installs SDL2), so build/release/app/game_demo --window plays the same build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF \
  -DENGINE_WITH_SDL2=ON -DENGINE_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target game_demo
rm -rf build/screenshots
# The ad service is an in-process stand-in: any key starts it; a real deployment sets its own.
export ENGINE_AD_APP_KEY="${ENGINE_AD_APP_KEY:-demo-stand-in}"
# The run starts a new game in a data folder of its own, which the game empties first, so that
# every run plays the same; the player's own saves are left alone.
"$build/app/game_demo" --frames "${1:-180000}" --screenshot-every 600 build/screenshots \
  --data-path build/demo-data
