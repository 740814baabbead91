#!/usr/bin/env bash
# Opening library extraction against pgn-extract, side by side in one run, on
# every *.pgn file of the corpus folder (read from there, never copied):
#   `pawnkin-tool openings F OUT.pcBJK` (every game read, its main line
#   replayed up to 40 plies, the library saved) against
#   `pgn-extract -r --quiet F` (every game read and checked).
#   bench/openings_vs_pgn_extract.sh [build-dir] [corpus-dir]   (defaults: build, ../shared/corpus)
# Then the library benchmarks (bench_library: same-position search in a
# 10,000-node record, merging two 10,000-node records). Prints Markdown; with
# APPEND=1 it is appended to bench/RESULTS.md. Installs pgn-extract (Debian
# package) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=$(cd "${2:-../shared/corpus}" && pwd)
export PATH=$PATH:/usr/games  # Debian installs pgn-extract among the games

if ! command -v pgn-extract >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y --no-install-recommends pgn-extract >/dev/null 2>&1 ||
    { $SUDO apt-get update >/dev/null 2>&1 && $SUDO apt-get install -y --no-install-recommends pgn-extract >/dev/null; }
fi
if [ ! -x /usr/bin/time ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y --no-install-recommends time >/dev/null
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake -S . -B "$build" -DPAWNKIN_BENCH=ON >/dev/null
cmake --build "$build" --target pawnkin-tool bench_library -j2 >/dev/null
tool=$build/pawnkin-tool

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# run_ms RUNS CMD...: the fastest of RUNS runs, output to /dev/null, as
# "wall-ms cpu-ms" (user + system time: on a loaded machine the wall time
# mostly measures the waiting). The CPU time is perf's task clock where perf
# works (to the microsecond), else /usr/bin/time's (to 10 ms).
have_perf=0
perf stat -x, -e task-clock -o /dev/null true >/dev/null 2>&1 && have_perf=1
run_ms() {
  local runs=$1 best= bestcpu=
  shift
  for ((i = 0; i < runs; i++)); do
    local w c
    if [ "$have_perf" = 1 ]; then
      local t0 t1
      t0=$(date +%s%N)
      perf stat -x, -e task-clock -o "$tmp/perf" "$@" >/dev/null 2>&1 || true
      t1=$(date +%s%N)
      w=$(((t1 - t0) / 1000000))
      c=$(awk -F, '$3 == "task-clock" { printf "%.1f", $1 }' "$tmp/perf")
    else
      /usr/bin/time -f "%e %U %S" -o "$tmp/time" "$@" >/dev/null 2>&1 || true
      read -r wall user sys <"$tmp/time"
      w=$(awk -v s="$wall" 'BEGIN { printf "%d", s * 1000 }')
      c=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')
    fi
    if [ -z "$best" ] || [ "$w" -lt "$best" ]; then best=$w; fi
    if [ -z "$bestcpu" ] || awk -v a="$c" -v b="$bestcpu" 'BEGIN { exit !(a < b) }'; then bestcpu=$c; fi
    rm -f "$tmp/out.pcBJK"
  done
  echo "$best $bestcpu"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

out=$tmp/table.md
{
  echo
  echo "## Opening library extraction against pgn-extract; library benchmarks (bench/openings_vs_pgn_extract.sh)"
  echo
  echo "Command: \`bench/openings_vs_pgn_extract.sh $build\` ($(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start;"
  echo "pgn-extract $(dpkg-query -W -f '${Version}' pgn-extract 2>/dev/null || echo '?')). Fastest of 15 whole-process runs (5 for files over 1 MB, 1 over 20 MB), wall and CPU time ($([ "$have_perf" = 1 ] && echo "perf stat task-clock" || echo "user + system from /usr/bin/time"))."
  echo "Goals: extraction at most 0.5x pgn-extract -r; same-position search in a 10,000-node record under 10 ms; merging two 10,000-node records under 100 ms."
  echo
  echo "| file | MB | entries / short games | openings ms (CPU) | pgn-extract -r ms (CPU) | openings/peer wall | openings/peer CPU |"
  echo "|---|---|---|---|---|---|---|"
  for f in "$corpus"/*.pgn; do
    bytes=$(stat -c %s "$f")
    runs=15
    if [ "$bytes" -gt 1000000 ]; then runs=5; fi
    if [ "$bytes" -gt 20000000 ]; then runs=1; fi
    counts=$("$tool" openings "$f" "$tmp/out.pcBJK" 2>/dev/null | awk '{ print $2 }' | paste -sd/ -)
    rm -f "$tmp/out.pcBJK"
    read -r ours ourscpu < <(run_ms "$runs" "$tool" openings "$f" "$tmp/out.pcBJK")
    read -r peer peercpu < <(run_ms "$runs" pgn-extract -r --quiet "$f")
    echo "| $(basename "$f") | $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }') | $counts | $ours ($ourscpu) | $peer ($peercpu) | $(ratio "$ours" "$peer") | $(ratio "$ourscpu" "$peercpu") |"
  done
  echo
  echo "bench_library (median of 3, wall time; CPU time in brackets):"
  echo
  echo "| benchmark | ms |"
  echo "|---|---|"
  "$build/bench/bench_library" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "| %s | %.2f (%.2f) |\n", $1, $3, $4 }'
} >"$out"
cat "$out"
if [ "${APPEND:-0}" = 1 ]; then cat "$out" >>bench/RESULTS.md; fi
