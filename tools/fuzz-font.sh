#!/usr/bin/env bash
# Builds the TrueType reader's fuzz target with libFuzzer (clang) on its own and runs it, seeded
# with the system's DejaVu Sans (tools/fuzz-all.sh builds and runs it with the others).
#   tools/fuzz-font.sh [seconds]     default 180
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
out=build/fuzz-font
mkdir -p "$out/corpus"
cp -n /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$out/corpus/" 2>/dev/null || true
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. -I/usr/include/freetype2 tests/fuzz/fontReaderFuzz.cpp engine/ui/trueTypeFont.cpp \
  engine/core/*.cpp -lfreetype -o "$out/fontReaderFuzz"
"$out/fontReaderFuzz" -max_total_time="$seconds" -max_len=800000 -timeout=10 -rss_limit_mb=2048 \
  "$out/corpus"
