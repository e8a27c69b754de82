#!/usr/bin/env bash
# Cross-builds the project for 64-bit ARM (the phones' processor) with Debian's aarch64
# compilers and runs the test programs under qemu-aarch64. The arm64 build is where `char` is
# unsigned, unaligned reads differ, and a reader that assumed the host's byte order or layout
# shows it.
#   tools/test-arm64.sh          every test program
#   tools/test-arm64.sh core     the engine's programs and the save, input and motor suites
#   tools/test-arm64.sh units    every program, all of the core suite and, of the others, every
#                                test but the scripted demo-level runs (each takes minutes in the
#                                emulator)
#   tools/test-arm64.sh rest     what `units` adds to `core`: the other programs without their
#                                demo-level runs
# JOBS sets how many compilers and tests run at once (default: every core); ARM64_BUILD the build
# folder (default build/arm64).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-arm64.sh
suite="${1:-all}"
build="${ARM64_BUILD:-build/arm64}"
jobs="${JOBS:-$(nproc)}"
# -O1: the emulator runs optimised code several times faster, at little extra compile time.
# Warnings are not errors here: the native test and Release builds hold the code to none, and
# the optimiser's flow warnings at -O1 are not worth failing the emulated suite for.
# The toolchain is read on the first configure only: given again to a build folder whose cache
# holds it, CMake reports it as unused.
toolchain=()
grep -qs '^CMAKE_TOOLCHAIN_FILE:' "$build/CMakeCache.txt" ||
  toolchain=(-DCMAKE_TOOLCHAIN_FILE=tools/cmake/aarch64-linux-gnu.cmake)
cmake -S . -B "$build" -G Ninja "${toolchain[@]}" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DENGINE_BUILD_TESTS=ON \
  -DENGINE_WITH_SDL2=OFF -DENGINE_WARNINGS_AS_ERRORS=OFF >/dev/null
core_labels='^test_(engine_.*|src_save|src_input|src_character)$'
# The scripted runs of the demo levels: whole areas played for minutes of game time.
demo_runs='^Demo|Area\.|^RenderedRun\.'
case "$suite" in
  all)
    targets=(all)
    runs=("")
    ;;
  core)
    targets=()
    for dir in tests/engine/*/ tests/engine/render/gl/ tests/engine/audio/openal/; do
      name="${dir#tests/}"
      name="test_${name%/}"
      targets+=("${name//\//_}")
    done
    targets+=(test_src_save test_src_input test_src_character)
    runs=("-L $core_labels")
    ;;
  units)
    targets=(all)
    runs=("-L $core_labels" "-LE $core_labels -E $demo_runs")
    ;;
  rest)
    targets=(all)
    runs=("-LE $core_labels -E $demo_runs")
    ;;
  *)
    echo "usage: tools/test-arm64.sh [all|core|units|rest]" >&2
    exit 2
    ;;
esac
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
# Each test runs in the emulator (the toolchain names it); a test takes a few times its native
# time there.
# A run that fails leaves "$build/arm64-failed" behind, so a caller that cuts the suite short
# still learns that something had failed before.
rm -f "$build/arm64-failed"
status=0
set -f  # the filters are regular expressions, not file patterns
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086 # each run is a list of ctest options
  if ! ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 1800 $run; then
    status=8
    touch "$build/arm64-failed"
  fi
done
exit "$status"
