#!/usr/bin/env bash
# Plays the demo in a real SDL2 window on a virtual X display (Xvfb) for a scripted minute and
# writes screenshots of the window into build/window-screenshots/. The exit status is the
# game's; the script fails when no screenshot was written.
#   tools/window-demo.sh [--touch] [frames]   default 3600 (a minute at 60 per second)
# --touch plays as on a phone: a 19.5:9 window (1560 x 720) with the touch controls shown.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
touch=()
if [ "${1:-}" = "--touch" ]; then
  touch=(--touch)
  shift
fi
frames="${1:-3600}"
build="${BUILD_DIR:-build/release}"
# The same build as tools/demo.sh's (configured again in case an older one lacked the window).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF \
  -DENGINE_WITH_SDL2=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target game_demo
# (A sanitizer build would report the GL driver's own process-lifetime allocations.)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
out=build/window-screenshots
rm -rf "$out"
# Mesa's software rasteriser draws for the virtual display; OpenAL finds no sound card and the
# game says so and plays on silently.
xvfb-run --auto-servernum --server-args="-screen 0 1600x900x24" \
  "$build/app/game_demo" --window "${touch[@]}" --scripted --frames "$frames" \
  --screenshot-every "$(( frames / 6 > 0 ? frames / 6 : 1 ))" "$out"
count=$(find "$out" -name 'window-*.png' | wc -l)
echo "window-demo: $count screenshots in $out"
[ "$count" -gt 0 ]
