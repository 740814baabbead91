#!/usr/bin/env bash
# End to end: no en passant after a jump. With real mouse clicks it plays
# 1.Nc3 f5 2.Ne4 f4 3.h3 h6, goes to the start and plays 1.e4 as another line,
# clicks the record-tree item of 3...h6, presses " <  " and tries f4xe3 "en
# passant": the move must be refused, the knight on e4 must stay and nothing
# may be recorded. Checked through a screenshot and the record dump
# (PAWNKIN_DUMP_RECORD).
#   jump_no_en_passant.sh <path to pawnkin> <build dir>
set -euo pipefail

# shellcheck source=lib/harness.sh
. "$(dirname "$0")/lib/harness.sh"

play 21 33   # 1. Nc3
play 67 65   #    f5
play 33 54   # 2. Ne4
play 65 64   #    f4
play 82 83   # 3. h3
play 87 86   #    h6
h6=$(awk '$1 == "record" { print $3; exit }' "$dump")

click_widget MENU_FIRST
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = 1 ]" || fail "\" << \" did not go to the start"
play 52 54   # 1. e4, another line

# The tree item of 3...h6.
item_of() { awk -v n="$1" '$1 == "treeitem" && $3 == n { print $4, $5, $6, $7; exit }' "$dump"; }
wait_until 5 bash -c "grep -q '^treeitem [^ ]* $h6 ' '$dump'" || fail "no tree item for node $h6 on the screen"
# The tree lays itself out again after the new line: read the item's place
# anew for each try.
click_item() {
  local tx ty tw th
  read -r tx ty tw th < <(item_of "$1") || return 1
  xdotool mousemove --sync $(( tx + 20 )) $(( ty + th / 2 )) click 1  # on its picture and text
}
shown=
for try in 1 2 3; do
  sleep 0.5
  click_item "$h6" || continue
  if wait_until 2 settled_at 8786; then shown=1; break; fi
done
[ -n "$shown" ] || fail "the tree click did not show 3...h6"

click_widget MENU_PRI
wait_until 5 settled_at 8283 || fail "\" <  \" did not step back to 3.h3"
nodes=$(dump_field record 2)

# f4xe3 "en passant": the pawn beside e4 is a knight; the move is refused.
click_square 6 4
wait_until 5 picked 64 || fail "the pawn on f4 was not picked up"
: >"$announcements"
click_square 5 3
sleep 1
answer_boxes
wait_until 5 at_move 8283 || fail "the record moved on: $(current_move)"
[ "$(dump_field record 2)" = "$nodes" ] || fail "a node was recorded for f4xe3"
grep -q '吃过路兵' "$announcements" && fail "en passant was announced"
import -window root "$work/refused.png"
expect "$work/refused.png" 54:1 64:1 53:0 83:1 86:0 87:1

echo "PASS: no en passant after a jump and a step back; the knight on e4 stays"
