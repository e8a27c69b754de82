#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them (all, or those whose program name matches $1).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGINE_BUILD_TESTS=OFF -DENGINE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
for b in "$build"/bench/bench_*; do
  case "$(basename "$b")" in *"${1:-}"*) echo "== $(basename "$b")"; "$b" ;; esac
done
