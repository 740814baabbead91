#!/usr/bin/env bash
# PGN collections against peer tools, side by side in one run, on every
# *.pgn file of the corpus folder (read from there, never copied):
#   opening   time until the first 100 games are cut and listed, and until the
#             whole file is cut (bench_pgn_open), against `grep -c '^\[Event '`
#   convert   `pawnkin-tool convert F OUT.pcbu` against `pgn-extract -r --quiet F`
#   replay    `pawnkin-tool replay F` (every main-line SAN resolved) against
#             `pgn-extract -Wlalg --quiet -o /dev/null F`
#   memory    peak resident size of `pawnkin-tool list F` (the whole list
#             loaded) against the file's size
#   bench/pgn_vs_peers.sh [build-dir] [corpus-dir]   (defaults: build, ../shared/corpus)
# Prints a Markdown table; with APPEND=1 it is appended to bench/RESULTS.md.
# Installs pgn-extract (Debian package) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
corpus=$(cd "${2:-../shared/corpus}" && pwd)
# Debian installs pgn-extract among the games.
export PATH=$PATH:/usr/games

if ! command -v pgn-extract >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y --no-install-recommends pgn-extract >/dev/null 2>&1 ||
      { apt-get update >/dev/null 2>&1 && apt-get install -y --no-install-recommends pgn-extract >/dev/null; }
  else
    sudo apt-get install -y --no-install-recommends pgn-extract >/dev/null
  fi
fi
if [ ! -x /usr/bin/time ]; then
  apt-get install -y --no-install-recommends time >/dev/null
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target pawnkin-tool bench_pgn_open -j2 >/dev/null
tool=$build/pawnkin-tool
bench=$build/bench/bench_pgn_open

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PAWNKIN_CORPUS=$corpus "$bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$tmp/bench.csv"
median_ms() { awk -F, -v n="\"$1/real_time_median\"" '$1 == n { printf "%.1f", $3 }' "$tmp/bench.csv"; }

# run_ms RUNS CMD...: fastest wall time in ms over RUNS runs. Standard output
# goes to $OUT, /dev/null unless set, as pgn-extract's does with -o /dev/null
# (never to a closed pipe, where a tool could stop early). grep writes to a
# file: on /dev/null it stops at the first match.
run_ms() {
  local runs=$1 best=
  shift
  for ((i = 0; i < runs; i++)); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >"${OUT:-/dev/null}" 2>"$tmp/err" || true
    t1=$(date +%s%N)
    local us=$(((t1 - t0) / 1000))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.1f", us / 1000 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

out=$tmp/table.md
{
  echo
  echo "## PGN collections against peer tools (bench/pgn_vs_peers.sh)"
  echo
  echo "Command: \`bench/pgn_vs_peers.sh $build\` ($(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start;"
  echo "pgn-extract $(dpkg-query -W -f '${Version}' pgn-extract 2>/dev/null || echo '?'))."
  echo "Opening: median of 3 runs of \`read_pgn_file\` (bench_pgn_open); every other column: fastest of 10 whole-process runs (1 run for files over 20 MB); peak RSS from /usr/bin/time."
  echo "Goals: first 100 under 50 ms; whole cut within 2x of grep; convert at most 0.5x pgn-extract -r; replay at most 1x pgn-extract -Wlalg; peak RSS under 3x the file size."
  echo
  echo "| file | MB | first 100 ms | cut ms | grep ms | cut/grep | convert ms | pgn-extract -r ms | convert/peer | replay ms | pgn-extract -Wlalg ms | replay/peer | list peak RSS MB | RSS/size |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
  for f in "$corpus"/*.pgn; do
    name=$(basename "$f")
    bytes=$(stat -c %s "$f")
    mb=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')
    runs=10
    if [ "$bytes" -gt 20000000 ]; then runs=1; fi
    first=$(median_ms "first100/$name")
    whole=$(median_ms "whole/$name")
    g=$(OUT=$tmp/out run_ms "$runs" grep -c '^\[Event ' "$f")
    conv=$(run_ms "$runs" "$tool" convert "$f" "$tmp/out.pcbu")
    peerr=$(run_ms "$runs" pgn-extract -r --quiet "$f")
    rep=$(run_ms "$runs" "$tool" replay "$f")
    peerw=$(run_ms "$runs" pgn-extract -Wlalg --quiet -o /dev/null "$f")
    /usr/bin/time -f %M -o "$tmp/rss" "$tool" list "$f" >/dev/null 2>&1 || true
    rss=$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/rss")
    rssr=$(awk -v k="$(cat "$tmp/rss")" -v b="$bytes" 'BEGIN { printf "%.2f", k * 1024 / b }')
    echo "| $name | $mb | $first | $whole | $g | $(ratio "$whole" "$g") | $conv | $peerr | $(ratio "$conv" "$peerr") | $rep | $peerw | $(ratio "$rep" "$peerw") | $rss | $rssr |"
    rm -f "$tmp/out.pcbu"
  done
} >"$out"
cat "$out"
if [ "${APPEND:-0}" = 1 ]; then cat "$out" >>bench/RESULTS.md; fi
