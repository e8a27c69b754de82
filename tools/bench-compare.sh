#!/usr/bin/env bash
# Times builds of one benchmark program against each other on a machine whose load comes and
# goes: the programs run in turn, round after round, on one core of their own, so each round
# sees them under about the same load. For each program it prints, per case, the median and the
# lowest of the rounds' times and, per case after the first, the median and the lowest of its
# ratio to the first case of the same run (for bench_ai_fight filtered to 50 and 200 fighters,
# the cost of the larger crowd against the smaller).
#   tools/bench-compare.sh ROUNDS FILTER PROGRAM...
#   e.g. tools/bench-compare.sh 10 'BM_AIFight/(50|200)/' old/bench_ai_fight build/bench/bench/bench_ai_fight
# CORE sets the core (default: the last one).
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: tools/bench-compare.sh ROUNDS FILTER PROGRAM..." >&2
  exit 2
fi
rounds=$1
filter=$2
shift 2
core="${CORE:-$(($(nproc) - 1))}"
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for round in $(seq "$rounds"); do
  for program in "$@"; do
    # One line per case: round, program, case, time per iteration (the program's unit).
    taskset -c "$core" "$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
      awk -F, -v r="$round" -v p="$program" \
        'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"$/ { gsub(/"/, "", $1); print r "\t" p "\t" $1 "\t" $3 }' \
        >>"$results"
  done
done
python3 - "$results" "$@" <<'EOF'
import collections, statistics, sys

rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
programs = sys.argv[2:]
runs = collections.defaultdict(dict)  # (program, round) -> case -> time
cases = []
for rnd, program, case, time in rows:
    runs[(program, rnd)][case] = float(time)
    if case not in cases:
        cases.append(case)
for program in programs:
    print(program)
    mine = [cases_ for (p, _), cases_ in runs.items() if p == program]
    for i, case in enumerate(cases):
        times = [r[case] for r in mine if case in r]
        if not times:
            continue
        line = f"  {case}: median {statistics.median(times):.4g}, lowest {min(times):.4g}"
        ratios = [r[case] / r[cases[0]] for r in mine if case in r and cases[0] in r]
        if i > 0 and ratios:
            line += f"; to the first case: median {statistics.median(ratios):.3f}, lowest {min(ratios):.3f}"
        print(line + f" ({len(times)} rounds)")
EOF
