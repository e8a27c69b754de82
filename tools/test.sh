#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENGINE_SANITIZE=ON -DENGINE_BUILD_TESTS=ON -DENGINE_WITH_SDL2=ON \
      -DENGINE_SHARED_LIBS=ON -DENGINE_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's software rasteriser draws on the calling thread and keeps no shader cache: the leak
# checker's exit scan then meets no driver thread (tests/CMakeLists.txt sets the same per test).
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
