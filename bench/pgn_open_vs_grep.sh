#!/usr/bin/env bash
# Cutting each corpus PGN file into games (the work of opening a collection,
# without the window) against `grep -c '^\[Event '` on the same file, in the
# same run; also the time until the first 100 games are cut.
#   bench/pgn_open_vs_grep.sh [build-dir] [corpus-dir]   (defaults: build, ../shared/corpus)
# Prints a Markdown table; with APPEND=1 it is appended to bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=$(cd "${2:-../shared/corpus}" && pwd)

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target bench_pgn_open -j2 >/dev/null
bench=$build/bench/bench_pgn_open

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PAWNKIN_CORPUS=$corpus "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$tmp/bench.csv"

# Milliseconds of a benchmark's median real time.
median_ms() { awk -F, -v n="\"$1_median\"" '$1 == n { printf "%.2f", $3 }' "$tmp/bench.csv"; }
# Fastest of five runs of grep, in milliseconds (output into a file: grep stops at
# the first match when it writes to /dev/null).
grep_ms() {
  local best=
  for _ in 1 2 3 4 5; do
    local t0 t1
    t0=$(date +%s%N)
    grep -c '^\[Event ' "$1" >"$tmp/grep.out" || true
    t1=$(date +%s%N)
    local ms=$(( (t1 - t0) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.2f", us / 1000 }'
}

out=$tmp/table.md
{
  echo
  echo "## Opening a PGN collection: cutting into games vs grep (bench/pgn_open_vs_grep.sh)"
  echo
  echo "Command: \`bench/pgn_open_vs_grep.sh $build\` ($(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg))."
  echo "Cut: median of 5 runs of \`read_pgn_file\` (decode, cut, keep every game's text); grep: fastest of 5 runs of \`grep -c '^\\[Event '\`."
  echo "Goals: first 100 games under 50 ms whatever the size; whole cut within 2x of grep."
  echo
  echo "| file | size MB | first 100 ms | whole cut ms | grep ms | cut / grep |"
  echo "|---|---|---|---|---|---|"
  for f in "$corpus"/*.pgn; do
    name=$(basename "$f")
    size=$(awk -v b="$(stat -c %s "$f")" 'BEGIN { printf "%.1f", b / 1048576 }')
    first=$(median_ms "first100/$name")
    whole=$(median_ms "whole/$name")
    g=$(grep_ms "$f")
    ratio=$(awk -v a="$whole" -v b="$g" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    echo "| $name | $size | $first | $whole | $g | $ratio |"
  done
} >"$out"
cat "$out"
if [ "${APPEND:-0}" = 1 ]; then cat "$out" >>bench/RESULTS.md; fi
