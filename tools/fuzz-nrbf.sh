#!/usr/bin/env bash
# Builds the stream reader's fuzz target with libFuzzer (clang) and runs it.
#   tools/fuzz-nrbf.sh [seconds]     default 180
# The seeds in tests/fuzz/corpus/nrbf stay small; the grown corpus lives in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
out=build/fuzz-nrbf
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. tests/fuzz/nrbfReaderFuzz.cpp engine/io/nrbf/*.cpp -o "$out/nrbfReaderFuzz"
"$out/nrbfReaderFuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
  "$out/corpus" tests/fuzz/corpus/nrbf
