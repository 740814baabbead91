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

# Wall and CPU (user + system) seconds of one command, added to the totals.
TIMEFORMAT='%R %U %S'
timed() {  # var_prefix command...
  local t
  t=$( { time "${@:2}" >/dev/null; } 2>&1 | tail -1)
  read -r real user sys <<<"$t"
  eval "$1_wall=\$(awk -v a=\"\${$1_wall}\" -v b=$real 'BEGIN { print a + b }')"
  eval "$1_cpu=\$(awk -v a=\"\${$1_cpu}\" -v b=$user -v c=$sys 'BEGIN { print a + b + c }')"
}
runs=5
sw_wall=0 sw_cpu=0 sr_wall=0 sr_cpu=0
db="$work/shell.pcgo"
write_shell() { cp "$work/template.ppgo" "$db" && sqlite3 "$db" < "$work/rows.sql"; }
for _ in $(seq $runs); do
  rm -f "$db"
  timed sw write_shell
  timed sr sqlite3 "$db" "SELECT * FROM TP ORDER BY rowid"
done
n=$(sqlite3 "$db" "SELECT count(*) FROM TP")
[ "$n" = "$rows" ] || { echo "shell wrote $n rows of $rows" >&2; exit 1; }
per_run() { awk -v t="$1" -v n=$runs 'BEGIN { printf "%.1f", t / n * 1000 }'; }
shell_w=$(per_run "$sw_wall") shell_w_cpu=$(per_run "$sw_cpu")
shell_r=$(per_run "$sr_wall") shell_r_cpu=$(per_run "$sr_cpu")

csv=$("$bench" --benchmark_format=csv 2>/dev/null)
ms() { echo "$csv" | grep "^\"$1" | cut -d, -f"$2" | awk '{ printf "%.1f", $1 }'; }
save=$(ms BM_SaveRecord 3) save_cpu=$(ms BM_SaveRecord 4)
open=$(ms BM_OpenRecord 3) open_cpu=$(ms BM_OpenRecord 4)
reader=$(ms BM_ReadRecordFileOnly 3) reader_cpu=$(ms BM_ReadRecordFileOnly 4)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

table="| side | save / write: wall ms | CPU ms | open / read: wall ms | CPU ms |
|---|---|---|---|---|
| pawnkin: \`pcgo_save\` / \`open_pcgo\` | $save | $save_cpu | $open | $open_cpu |
| pawnkin: the reader alone (\`read_record_file\`) | | | $reader | $reader_cpu |
| sqlite3 shell: SQL script in one transaction / \`SELECT *\` | $shell_w | $shell_w_cpu | $shell_r | $shell_r_cpu |
| ratio pawnkin / shell | $(ratio "$save" "$shell_w") | $(ratio "$save_cpu" "$shell_w_cpu") | $(ratio "$open" "$shell_r") | $(ratio "$open_cpu" "$shell_r_cpu") |"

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
    echo "\`bench/record_file_vs_sqlite3.sh $*\` on $(date -u +%Y-%m-%d), $(nproc) cores, load average" \
      "$(cut -d' ' -f1 /proc/loadavg), sqlite3 $(sqlite3 --version | cut -d' ' -f1);" \
      "$rows rows (every node with a rich-text comment and a 160-character position key);" \
      "pawnkin mean of 10 runs, shell mean of $runs runs (whole processes; CPU = user + system)"
    echo
    echo "$table"
    echo
    echo "Goals: under 100 ms each way, at most 3x the shell."
  } >> $results
fi
