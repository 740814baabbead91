#!/usr/bin/env bash
# The table store against the sqlite3 command-line shell: both write 100,000
# rows of the record table ("TP") into a copy of the same template in one
# transaction and read them all back. Each side runs 3 times; the mean counts.
# The shell runs twice over: from an SQL script of INSERTs and by .import of a
# CSV file; the faster of the two is the one compared against.
#
#   bench/table_store_vs_sqlite3.sh [BUILD_DIR] [--record]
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
cmake --build "$build" --target bench_table_store -j2 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
bench="$build/bench/bench_table_store"
"$bench" --emit "$work"

now() { date +%s%N; }
runs=3

# The shell: write (copy the template, run the inserts) and read back.
shell_side() {  # $1 = script | import; prints "write_ms read_ms"
  local w=0 r=0 t0 t1 t2 db="$work/shell.pcgo" n
  for _ in $(seq $runs); do
    rm -f "$db"
    t0=$(now)
    cp "$work/template.ppgo" "$db"
    if [ "$1" = script ]; then
      sqlite3 "$db" < "$work/rows.sql"
    else
      sqlite3 "$db" ".import --csv $work/rows.csv TP"
    fi
    t1=$(now)
    sqlite3 "$db" "SELECT * FROM TP ORDER BY rowid" > /dev/null
    t2=$(now)
    w=$((w + t1 - t0))
    r=$((r + t2 - t1))
  done
  n=$(sqlite3 "$db" "SELECT count(*) FROM TP")
  [ "$n" = 100000 ] || { echo "shell wrote $n rows" >&2; exit 1; }
  echo "$((w / runs / 1000000)) $((r / runs / 1000000))"
}

read -r script_w script_r < <(shell_side script)
read -r import_w import_r < <(shell_side import)

csv=$("$bench" --benchmark_format=csv 2>/dev/null)
ts_w=$(echo "$csv" | grep '^"BM_WriteRecordTable' | cut -d, -f3)
ts_r=$(echo "$csv" | grep '^"BM_ReadRecordTable' | cut -d, -f3)
ts_w=${ts_w%.*}
ts_r=${ts_r%.*}

ts_t=$((ts_w + ts_r))
script_t=$((script_w + script_r))
import_t=$((import_w + import_r))
best_t=$(( script_t < import_t ? script_t : import_t ))
best_name=$([ "$script_t" -lt "$import_t" ] && echo "script" || echo ".import")
ratio=$(awk -v a="$ts_t" -v b="$best_t" 'BEGIN { printf "%.2f", a / b }')

table="| side | write ms | read ms | total ms |
|---|---|---|---|
| table store | $ts_w | $ts_r | $ts_t |
| sqlite3 shell, SQL script | $script_w | $script_r | $script_t |
| sqlite3 shell, .import CSV | $import_w | $import_r | $import_t |"

echo "$table"
echo "ratio table store / sqlite3 shell ($best_name): $ratio (goal: at most 1.5)"

if [ $record = 1 ]; then
  results=bench/RESULTS.md
  [ -f $results ] || echo "# Benchmark results" > $results
  {
    echo
    echo "## Table store vs sqlite3 shell: 100,000 record rows written and read back"
    echo
    echo "\`bench/table_store_vs_sqlite3.sh $*\` on $(date -u +%Y-%m-%d), $(nproc) cores, sqlite3 $(sqlite3 --version | cut -d' ' -f1), mean of $runs runs"
    echo
    echo "$table"
    echo
    echo "Ratio table store / sqlite3 shell ($best_name): **$ratio** (goal: at most 1.5)."
  } >> $results
fi
