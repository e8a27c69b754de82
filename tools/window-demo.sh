#!/usr/bin/env bash
# Plays the demo in a real SDL2 window on a virtual X display (Xvfb) for a scripted minute and
# writes screenshots of the window into build/window-screenshots/. The exit status is the
# game's; the script fails when no screenshot was written.
#   tools/window-demo.sh [--touch] [--size WxH] [--level NAME] [frames]
#                                             frames: default 3600 (a minute at 60 per second)
# --touch plays as on a phone: a 19.5:9 window (1560 x 720) with the touch controls shown.
# --size WxH gives the window another shape (960x720 is a tablet's 4:3, 1680x720 a phone's 21:9).
# --level NAME starts straight in that level.
set -euo pipefail
cd "$(dirname "$0")/.."
game=()
width=1280
height=720
while [ $# -gt 0 ]; do
  case "$1" in
    --touch)
      game+=(--touch)
      [ "$width" = 1280 ] && [ "$height" = 720 ] && width=1560
      shift ;;
    --size)
      if ! [[ "${2:-}" =~ ^([0-9]+)x([0-9]+)$ ]]; then
        echo "window-demo: --size needs WxH, as in 1280x720" >&2
        exit 2
      fi
      width="${BASH_REMATCH[1]}"
      height="${BASH_REMATCH[2]}"
      game+=(--size "$2")
      shift 2 ;;
    --level)
      if [ -z "${2:-}" ]; then
        echo "window-demo: --level needs a level's name" >&2
        exit 2
      fi
      game+=(--level "$2")
      shift 2 ;;
    *) break ;;
  esac
done
frames="${1:-3600}"
tools/setup.sh
build="${BUILD_DIR:-build/release}"
# The same build as tools/demo.sh's, with the same options (configured again in case an older one
# lacked the window): run first, it would otherwise leave a build that demo.sh's options rebuild.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF \
  -DENGINE_WITH_SDL2=ON -DENGINE_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target game_demo
# (A sanitizer build would report the GL driver's own process-lifetime allocations.)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
out=build/window-screenshots
rm -rf "$out"
# The ad service is an in-process stand-in: any key starts it; a real deployment sets its own.
export ENGINE_AD_APP_KEY="${ENGINE_AD_APP_KEY:-demo-stand-in}"
# Mesa's software rasteriser draws for the virtual display; OpenAL finds no sound card and the
# game says so and plays on silently.
# The virtual display is a little larger than the window, whatever its shape. The scripted run
# starts a new game in a data folder of its own (emptied as it starts), never the player's.
xvfb-run --auto-servernum --server-args="-screen 0 $((width + 64))x$((height + 64))x24" \
  "$build/app/game_demo" --window "${game[@]}" --scripted --frames "$frames" \
  --screenshot-every "$(( frames / 6 > 0 ? frames / 6 : 1 ))" "$out" \
  --data-path build/window-demo-data
count=$(find "$out" -name 'window-*.png' | wc -l)
echo "window-demo: $count screenshots in $out"
[ "$count" -gt 0 ]
