#!/usr/bin/env bash
# `pawnkin-tool replay` (every main-line move resolved and checked, one
# placement written per ply) against Scid's PGN import of the same file
# (`sc_base import` into an in-memory base, which parses and checks every
# move), side by side in one run, runs interleaved so that both see the same
# load. Scid runs headless through `tkscid` with the Tcl script below (no Tk
# window is opened, so no display is needed).
#   bench/replay_vs_scid.sh BUILD [FILE.pgn] [RUNS]
# (defaults: ../shared/corpus/engine-games-107mb.pgn, 5 runs). Reports the
# fastest wall time and the smallest CPU time (user + system) of each; on a
# shared machine CPU time is the steadier of the two. With APPEND=1 the table
# is appended to bench/RESULTS.md. Installs Debian's scid when it is missing.
# With PROFILE=1 one more replay runs under `perf record` (Debian's linux-perf,
# installed when missing) and the functions that take the most time are listed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/replay_vs_scid.sh BUILD [FILE.pgn] [RUNS]}
file=$(realpath "${2:-../shared/corpus/engine-games-107mb.pgn}")
runs=${3:-5}
export PATH=$PATH:/usr/games

need=()
command -v tkscid >/dev/null 2>&1 || need+=(scid)
[ -x /usr/bin/time ] || need+=(time)
if [ "${PROFILE:-0}" = 1 ]; then command -v perf >/dev/null 2>&1 || need+=(linux-perf); fi
if [ ${#need[@]} -gt 0 ]; then
  sudo=
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends "${need[@]}" >/dev/null 2>&1 ||
    { $sudo apt-get update >/dev/null 2>&1 && $sudo apt-get install -y --no-install-recommends "${need[@]}" >/dev/null; }
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target pawnkin-tool -j2 >/dev/null
tool=$build/pawnkin-tool

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/import.tcl" <<'EOF'
# tkscid import.tcl FILE.pgn: import every game into an in-memory base, each
# move parsed and checked; prints the games imported and the base's count.
set file [lindex $argv 0]
if {[catch {sc_base create MEMORY scratch} base]} { puts stderr $base; exit 1 }
if {[catch {sc_base import $base $file} result]} { puts stderr $result; exit 1 }
puts "[lindex $result 0] [sc_base numGames $base]"
sc_base close $base
exit 0
EOF

# measure NAME CMD...: one run; appends "wall_ms cpu_ms" to $tmp/NAME.
measure() {
  local name=$1
  shift
  /usr/bin/time -f '%e %U %S' -o "$tmp/t" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
  awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }' "$tmp/t" >>"$tmp/$name"
}
for ((i = 0; i < runs; i++)); do
  measure pawnkin "$tool" replay "$file"
  measure scid tkscid "$tmp/import.tcl" "$file"
done
best() { sort -n -k"$2" "$tmp/$1" | head -1 | awk -v k="$2" '{ print $k }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
pw=$(best pawnkin 1) pc=$(best pawnkin 2) sw=$(best scid 1) sc=$(best scid 2)
games=$(wc -l <"$tmp/pawnkin.out")
scidgames=$(cut -d' ' -f1 "$tmp/scid.out")

out=$tmp/table.md
{
  echo
  echo "## Replay against Scid's import (bench/replay_vs_scid.sh)"
  echo
  echo "Command: \`bench/replay_vs_scid.sh $build\` ($(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start;"
  echo "scid $(dpkg-query -W -f '${Version}' scid 2>/dev/null || echo '?')). Best of $runs interleaved runs each; CPU = user + system."
  echo "Goal: replay no slower than Scid's import (CPU ratio at most 1)."
  echo
  echo "| file | games replayed | games Scid imported | replay wall ms | Scid wall ms | replay CPU ms | Scid CPU ms | CPU replay/Scid | wall replay/Scid |"
  echo "|---|---|---|---|---|---|---|---|---|"
  echo "| $(basename "$file") | $games | $scidgames | $pw | $sw | $pc | $sc | $(ratio "$pc" "$sc") | $(ratio "$pw" "$sw") |"
} >"$out"
cat "$out"
if [ "${APPEND:-0}" = 1 ]; then cat "$out" >>bench/RESULTS.md; fi
if [ "${PROFILE:-0}" = 1 ]; then
  perf record -q -F 2000 -g -o "$tmp/perf.data" "$tool" replay "$file" >/dev/null 2>&1
  perf report -i "$tmp/perf.data" --no-children --stdio 2>/dev/null | grep -E '^ +[0-9]' | head -15 || true
fi
