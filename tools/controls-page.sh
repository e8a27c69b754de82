#!/bin/sh
# Writes docs/controls.md from the demo levels' own action tables: builds the content tests and
# runs the controls page test in its write mode. BUILD names the build folder (build/test).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/test}
cmake --build "$build" --parallel 6 --target test_content
CONTROLS_PAGE_WRITE="$root/docs/controls.md" LP_NUM_THREADS=0 \
    "$build/tests/test_content" --gtest_filter='ControlsPage.TheControlsPageIsTheLevelsActionTables'
echo "wrote $root/docs/controls.md"
