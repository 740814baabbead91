#!/bin/bash
# A check run by hand: every game of PGN collections imported as an own
# record, exported as PGN, imported again and exported again; the two exports
# must be the same text (the same moves, comments, names and marks in playing
# order, whatever slot numbers the records use), and pgn-extract must read
# every exported game without an error.
#   bench/export_round_trip.sh BUILD_DIR FILE.pgn [MAX_GAMES]
set -u
build=${1:?build folder}
pgn=${2:?PGN collection}
max=${3:-0}
export PATH="$PATH:/usr/games"  # where Debian puts pgn-extract
if ! command -v pgn-extract >/dev/null; then
  apt-get install -y --no-install-recommends pgn-extract >/dev/null || exit 1
fi
tool="$build/pawnkin-tool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
games=$("$tool" list "$pgn" 2>/dev/null | head -1 | grep -o '[0-9]*' | head -1)
[ "$max" -gt 0 ] && [ "$games" -gt "$max" ] && games=$max
checked=0 differ=0 skipped=0
: >"$work/all.pgn"
for ((n = 1; n <= games; n++)); do
  if ! "$tool" import "$pgn" "$n" "$work/a.pcgo" >/dev/null 2>&1; then
    skipped=$((skipped + 1))
    continue
  fi
  "$tool" export-pgn "$work/a.pcgo" "$work/a.pgn" 2>/dev/null || { echo "game $n: export failed"; differ=$((differ + 1)); continue; }
  "$tool" import "$work/a.pgn" 1 "$work/b.pcgo" >/dev/null 2>&1
  "$tool" export-pgn "$work/b.pcgo" "$work/b.pgn" 2>/dev/null
  if ! cmp -s <(tail -n +2 "$work/a.pgn") <(tail -n +2 "$work/b.pgn"); then
    echo "game $n: the tree differs after the round trip"
    differ=$((differ + 1))
  fi
  cat "$work/a.pgn" >>"$work/all.pgn"
  checked=$((checked + 1))
done
pgn-extract -s -o /dev/null "$work/all.pgn" 2>"$work/pe.log" || echo "pgn-extract failed" >>"$work/pe.log"
errors=$(grep -ci 'error\|illegal\|unknown\|failed\|not found' "$work/pe.log")
echo "$pgn: $checked games round-tripped, $differ differ, $skipped not importable; pgn-extract: $errors error lines"
[ "$errors" -gt 0 ] && head -20 "$work/pe.log"
[ "$differ" -eq 0 ] && [ "$errors" -eq 0 ]
