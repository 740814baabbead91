#!/usr/bin/env bash
# End to end: the same-position search in the real window. Plays 1.Nf3 Nf6
# 2.Ng1 Ng8 with mouse clicks, searches from the board's pop-up menu ("X 查找
# 同形同先", every node), then opens the ten-entry menu from the margin above
# the board and jumps to the node found (the start) and back.
#   same_position_journey.sh <path to pawnkin> <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window.bash"
start_program "${1:?path to pawnkin}" "${2:?build dir}"

move_count() { awk '$1 == "node" && $4 != "-" { n++ } END { print n + 0 }' "$dump"; }
play() {
  local before; before=$(current_node)
  click_square "${1:0:1}" "${1:1:1}"; sleep 0.2
  click_square "${1:2:1}" "${1:3:1}"
  wait_until 10 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" != '$before' ]" ||
    fail "the move $1 was not recorded"
}
click_widget MENU_FIRST  # the start-up record, from its start
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = 1 ]" || fail "not at the start"
play 7163; play 7866; play 6371; play 6678
back=$(current_node)

click_square 4 4 3  # the right button: the board's pop-up menu
click_item pop_menu_cztxtx
answer "是：只查有变化的" Escape
answer "发现这样的节点共（1）个" Return

click_square 5 9  # the margin above the board: the jump menu
click_item "menu_poptxtx000(1)"
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = 1 ]" || fail "no jump to the start"
click_square 5 9
click_item "menu_poptxtx000(0)"
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = '$back' ]" || fail "no jump back"
click_square 5 9
click_item "menu_poptxtx000(2)"
answer "一片空白" Return
echo "PASS: the transposition found from the pop-up menu and both jumps made"
