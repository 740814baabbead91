#!/usr/bin/env bash
# End to end: the record clipboard and the parking list in the real window.
# A record file (1.e4 e5 2.Nf3 with 2.Bc4) is opened and stepped to 1...e5;
# it is parked from the margin left of the board; "棋谱复制粘贴" copies the
# position and branch and pastes it as a new record; the branch is saved as a
# record file of its own; the parked record comes back at 1...e5.
#   clipboard_journey.sh <path to pawnkin> <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window.bash"
build=${2:?build dir}

printf '[Event "r"]\n\n1. e4 e5 (1... c5) 2. Nf3 (2. Bc4) *\n' >"$work/one.pgn"
"$build/pawnkin-tool" import "$work/one.pgn" 1 "$work/rec.pcgo" >/dev/null 2>&1
start_program "${1:?path to pawnkin}" "$build"
at_node() { [ "$(current_node)" = "$1" ]; }

menu MENU_FILE menu_file_open
choose_file "$work/rec.pcgo"
wait_until 10 bash -c "grep -q '^record 6 1 0 $work/rec.pcgo\$' '$dump'" || fail "rec.pcgo was not opened"
e5=$(awk '$1 == "node" && $4 == "5755" { print $2; exit }' "$dump")
click_square 5 2; sleep 0.2; click_square 5 4  # 1.e4 and 1...e5, followed as the hints show them
wait_until 5 at_node "$(awk '$1 == "node" && $4 == "5254" { print $2; exit }' "$dump")" || fail "1.e4 not followed"
click_square 5 7; sleep 0.2; click_square 5 5
wait_until 5 at_node "$e5" || fail "1...e5 not followed"

click_square 0 5  # the margin left of the board: the parking list
click_item "menu_popselqp_000(0)"
answer "是：寄存到此处" Return

# Copy the position and branch; paste it as a new record rooted at 1...e5.
menu MENU_FILE MENU_FILE_copy_paste
click_item "MENU_FILE_copy_paste000(4)"
menu MENU_FILE MENU_FILE_copy_paste
click_item "MENU_FILE_copy_paste000(0)"
answer "对已经有的共同节点信息怎么办" Return
wait_until 5 bash -c "grep -q '^record 3 1 1 ' '$dump'" || fail "the pasted record is not the branch"

# The branch as a record file of its own.
menu MENU_FILE MENU_FILE_copy_paste
click_item "MENU_FILE_copy_paste000(2)"
choose_file "$work/branch.pcgo"
answer "ok saved  棋谱" Return
[ "$("$build/pawnkin-tool" show "$work/branch.pcgo" 2>/dev/null | wc -l)" -ge 3 ] || fail "branch.pcgo was not written"

# The parked record reopens at 1...e5.
click_square 0 5
click_item "menu_popselqp_000(0)"
answer "是：寄存到此处" alt+n
wait_until 5 bash -c "grep -q '^record 6 $e5 . $work/rec.pcgo\$' '$dump'" || fail "the parked record did not come back"
echo "PASS: parked, copied, pasted, saved as a branch and reopened"
