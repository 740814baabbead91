#!/usr/bin/env bash
# Saving and opening a 10,000-node record with a comment on every node,
# against the sqlite3 command-line shell writing the same rows into a copy of
# the same template in one transaction and reading them back. Our side is the
# window's own commands (pcgo_save; open_pcgo with the checks, the levels,
# showing the start and rebuilding the record tree), timed by
# bench_record_file (mean of 10 runs); the shell side is timed as whole
# processes (mean of 5 runs).
#
#   bench/record_file_vs_sqlite3.sh [BUILD_DIR] [--record]
#
# BUILD_DIR defaults to build-bench (configured as a Release build when new).
# --record appends the result and this command to bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
record=0
for a in "$@"; do
  case "$a" in
    --record) record=1 ;;
    -*) echo "unknown option: $a" >&2; exit 2 ;;
    *) build=$a ;;
  esac
done
command -v sqlite3 >/dev/null || { echo "needs the sqlite3 shell (apt-get install sqlite3)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAWNKIN_TESTS=OFF -DPAWNKIN_BENCH=ON \
    >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
fi
cmake --build "$build" --target bench_record_file pawnkin_data -j2 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
bench="$build/bench/bench_record_file"
"$bench" --emit "$work" 2>/dev/null
rows=$(grep -c '^INSERT' "$work/rows.sql")

now() { date +%s%N; }
runs=5
w=0 r=0
db="$work/shell.pcgo"
for _ in $(seq $runs); do
  rm -f "$db"
  t0=$(now)
  cp "$work/template.ppgo" "$db"
  sqlite3 "$db" < "$work/rows.sql"
  t1=$(now)
  sqlite3 "$db" "SELECT * FROM TP ORDER BY rowid" > /dev/null
  t2=$(now)
  w=$((w + t1 - t0))
  r=$((r + t2 - t1))
done
n=$(sqlite3 "$db" "SELECT count(*) FROM TP")
[ "$n" = "$rows" ] || { echo "shell wrote $n rows of $rows" >&2; exit 1; }
shell_w=$(awk -v t=$w -v n=$runs 'BEGIN { printf "%.1f", t / n / 1e6 }')
shell_r=$(awk -v t=$r -v n=$runs 'BEGIN { printf "%.1f", t / n / 1e6 }')

csv=$("$bench" --benchmark_format=csv 2>/dev/null)
ms() { echo "$csv" | grep "^\"$1" | cut -d, -f3 | awk '{ printf "%.1f", $1 }'; }
save=$(ms BM_SaveRecord)
open=$(ms BM_OpenRecord)
readonly_=$(ms BM_ReadRecordFileOnly)
ratio_w=$(awk -v a="$save" -v b="$shell_w" 'BEGIN { printf "%.2f", a / b }')
ratio_r=$(awk -v a="$open" -v b="$shell_r" 'BEGIN { printf "%.2f", a / b }')

table="| side | write (save) ms | read (open) ms |
|---|---|---|
| pawnkin: \`pcgo_save\` / \`open_pcgo\` | $save | $open |
| pawnkin: the reader alone (\`read_record_file\`) | | $readonly_ |
| sqlite3 shell: SQL script in one transaction / \`SELECT *\` | $shell_w | $shell_r |
| ratio pawnkin / shell | $ratio_w | $ratio_r |"

echo "$rows rows"
echo "$table"
echo "goals: under 100 ms each way, at most 3x the shell"

if [ $record = 1 ]; then
  results=bench/RESULTS.md
  [ -f $results ] || echo "# Benchmark results" > $results
  {
    echo
    echo "## Record file: saving and opening a 10,000-node record against the sqlite3 shell"
    echo
    echo "\`bench/record_file_vs_sqlite3.sh $*\` on $(date -u +%Y-%m-%d), $(nproc) cores, sqlite3 $(sqlite3 --version | cut -d' ' -f1);" \
      "$rows rows (every node with a rich-text comment and a 160-character position key);" \
      "pawnkin mean of 10 runs, shell mean of $runs runs (whole processes)"
    echo
    echo "$table"
    echo
    echo "Goals: under 100 ms each way, at most 3x the shell."
  } >> $results
fi
