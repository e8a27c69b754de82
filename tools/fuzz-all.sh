#!/usr/bin/env bash
# Builds every fuzz target (tests/fuzz, libFuzzer with AddressSanitizer and UBSan, clang) and
# runs each for a bounded time, two at a time.
#   tools/fuzz-all.sh [seconds per target] [target ...]     default 120 s, every target
# Seeds come from tests/fuzz/corpus/<target without "Fuzz"> (kept small, in the repository) and the corpus a
# run grows stays in build/fuzz/corpus/<target>. Crashes are written to build/fuzz/findings/.
# Each target's summary line (executions, crashes) is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
shift || true
out=build/fuzz
# Every harness in tests/fuzz: each <name>Fuzz.cpp is a target of that name.
all=()
for f in tests/fuzz/*Fuzz.cpp; do all+=("$(basename "$f" .cpp)"); done
targets=("${@:-${all[@]}}")
[ "$#" -eq 0 ] && targets=("${all[@]}")

# -fno-sanitize=function: clang 14 gives a coroutine's resume and destroy parts the function
# check's prologue as a difference against the coroutine's first part, which the coverage
# instrumentation puts in a section of its own; the assembler then stops with "Cannot represent
# a difference across sections" on every coroutine of internal linkage. The check only covers
# calls through a pointer of the wrong function type; every other UBSan check stays on.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DENGINE_BUILD_TESTS=OFF -DENGINE_BUILD_FUZZERS=ON >/dev/null
cmake --build "$out" --parallel 3 --target "${targets[@]}"

mkdir -p "$out/findings" "$out/logs"
run() {
  local t="$1"
  mkdir -p "$out/corpus/$t"
  local seeds=()
  local seedDir="tests/fuzz/corpus/${t%Fuzz}"
  local maxLen=65536
  local timeout=10
  case "$t" in
    *SectionFuzz)
      # The first input builds and saves the course, which takes past 10 s on a loaded machine.
      timeout=30
      ;;
  esac
  case "$t" in
    nrbfReaderFuzz | keyBindingFuzz) seedDir=tests/fuzz/corpus/nrbf ;;
    saveReaderFuzz) seedDir=tests/fuzz/corpus/save ;;
    fontReaderFuzz)
      # Fonts are large: seeded with the system's DejaVu Sans besides the kept inputs.
      maxLen=800000
      cp -n /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$out/corpus/$t/" 2>/dev/null || true
      ;;
  esac
  [ -d "$seedDir" ] && seeds=("$seedDir")
  # Preferences and audio clips go through files; their scratch files live under /tmp.
  "$out/tests/fuzz/$t" -max_total_time="$seconds" -max_len="$maxLen" -timeout="$timeout" -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$t-" -print_final_stats=1 \
    "$out/corpus/$t" "${seeds[@]}" >"$out/logs/$t.log" 2>&1 || true
}
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge 2 ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

status=0
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || echo 0)
  found=$(ls "$out/findings" | grep -c "^$t-" || true)
  echo "$t: ${runs:-0} executions, $found findings"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"
