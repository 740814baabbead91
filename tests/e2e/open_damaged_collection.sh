#!/usr/bin/env bash
# End to end: "打开文件" (Ctrl+O) on a game database that was cut short. The
# real program on a virtual display refuses it with "棋谱文件已损坏，无法打开！"
# and keeps the record it showed (checked through PAWNKIN_DUMP_RECORD).
#   open_damaged_collection.sh <path to pawnkin> <build dir>
set -euo pipefail

bin=${1:?path to the pawnkin program}
build=${2:-$(dirname "$bin")}

source "$(dirname "$0")/lib/common.bash" convert

# A game database of 300 games, then a copy without its last 1,000 bytes.
for i in $(seq 1 300); do printf '[Event "Cup %d"]\n[White "W"]\n[Black "B"]\n\n1. e4 e5 2. Nf3 Nc6 *\n\n' "$i"; done >"$work/c.pgn"
"$build/pawnkin-tool" convert "$work/c.pgn" "$work/good.pcbu" >/dev/null || fail "convert did not write the database"
head -c $(( $(stat -c %s "$work/good.pcbu") - 1000 )) "$work/good.pcbu" >"$work/cut.pcbu"

PAWNKIN_DUMP_RECORD=$dump "$bin" >"$log" 2>&1 &
pid=$!
wait_until 30 ready || fail "the program did not come up"
record_state() { grep -E '^(record|node) ' "$dump"; }
before=$(record_state)

xdotool key ctrl+o
sleep 1.5
xdotool type --delay 15 "$work/cut.pcbu"
xdotool key Return
damaged() { grep -q '^modal 棋谱文件已损坏，无法打开！' "$dump"; }
wait_until 15 damaged || fail "no message that the file is damaged"
import -window root "$work/damaged.png"
xdotool key Return
no_modal() { ! grep -q '^modal' "$dump"; }
wait_until 5 no_modal || fail "the message did not go away"
sleep 0.3
[ "$(record_state)" = "$before" ] || fail "the record changed: $(record_state | head -n 3)"

echo "PASS: the damaged game database was refused and the record kept"
