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

# A benchmark's median, in milliseconds: real time (field 3) or CPU time (field 4).
median_ms() { awk -F, -v n="\"$1/real_time_median\"" -v f="$2" '$1 == n { printf "%.1f", $f }' "$tmp/bench.csv"; }
# grep's fastest of five runs, wall and CPU (user + system) in milliseconds. Its
# output goes into a file: writing to /dev/null, grep stops at the first match.
grep_ms() {
  local best_wall= best_cpu=
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%e %U %S' -o "$tmp/time.txt" grep -c '^\[Event ' "$1" >"$tmp/grep.out" || true
    read -r wall user sys <"$tmp/time.txt"
    local w c
    w=$(awk -v a="$wall" 'BEGIN { printf "%d", a * 1000 }')
    c=$(awk -v a="$user" -v b="$sys" 'BEGIN { printf "%d", (a + b) * 1000 }')
    if [ -z "$best_wall" ] || [ "$w" -lt "$best_wall" ]; then best_wall=$w; fi
    if [ -z "$best_cpu" ] || [ "$c" -lt "$best_cpu" ]; then best_cpu=$c; fi
  done
  echo "$best_wall $best_cpu"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

out=$tmp/table.md
{
  echo
  echo "## Opening a PGN collection: cutting into games vs grep (bench/pgn_open_vs_grep.sh)"
  echo
  echo "Command: \`bench/pgn_open_vs_grep.sh $build\` ($(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg))."
  echo "Cut: median of 5 repetitions of \`read_pgn_file\` (decode, cut, keep every game's text; bench/bench_pgn_open.cpp);"
  echo "grep: fastest of 5 runs of \`grep -c '^\\[Event '\`. Wall times depend on the machine's load; CPU times (user + system) less so."
  echo "Goals: first 100 games under 50 ms whatever the size; whole cut within 2x of grep."
  echo
  echo "| file | MB | first 100 ms | whole cut ms (CPU) | grep ms (CPU) | cut / grep wall | cut / grep CPU |"
  echo "|---|---|---|---|---|---|---|"
  for f in "$corpus"/*.pgn; do
    name=$(basename "$f")
    size=$(awk -v b="$(stat -c %s "$f")" 'BEGIN { printf "%.1f", b / 1048576 }')
    first=$(median_ms "first100/$name" 3)
    whole=$(median_ms "whole/$name" 3)
    whole_cpu=$(median_ms "whole/$name" 4)
    read -r gw gc <<<"$(grep_ms "$f")"
    echo "| $name | $size | $first | $whole ($whole_cpu) | $gw ($gc) | $(ratio "$whole" "$gw") | $(ratio "$whole_cpu" "$gc") |"
  done
} >"$out"
cat "$out"
if [ "${APPEND:-0}" = 1 ]; then cat "$out" >>bench/RESULTS.md; fi
