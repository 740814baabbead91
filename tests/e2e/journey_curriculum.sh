#!/usr/bin/env bash
# Journey through the curriculum as it is built, not a fixture: the window
# title comes from the course, the groups a child needs are there (the last
# one explains the program), the king's lesson shows its description and its
# exercise on the board, and the child plays the capture it asks for. A
# teacher then names that move from the name box's pop-up menu and saves the
# record with the same menu. The demonstration toolbox opens in its own
# window with the course's entries; its entry "关闭工具箱" closes it.
#   journey_curriculum.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

before_start() { set_setting 4 1; }  # the edit menus on
start_program

has() { grep -q "$1" "$rdump" 2>/dev/null; }
# click_item KIND TEXT [BUTTON]: the item of a tree (courseitem, toolitem) showing TEXT.
click_item() {
  local x= y ww hh
  sleep 0.4  # trees animate their expansion
  read -r x y ww hh < <(awk -v k="$1" -v t="$2" '$1 == k && $7 == t { print $3, $4, $5, $6; exit }' "$rdump") || true
  [ -n "$x" ] || fail "no $1 $2 on the screen"
  xdotool mousemove --sync $(( x + ww / 2 )) $(( y + hh / 2 )) click "${3:-1}"
}
menu_entry() {
  wait_until 5 has "^menuitem $1 " || fail "the pop-up menu has no $1"
  read -r x y ww hh < <(awk -v n="$1" '$1 == "menuitem" && $2 == n { print $3, $4, $5, $6; exit }' "$rdump")
  xdotool mousemove --sync $(( x + ww / 2 )) $(( y + hh / 2 )) click 1
}

# After start-up the frame shows the opening record; "关闭本页" brings the course.
has '^courseitem ' || click Cmd_close_tree
wait_until 5 has '^courseitem T1 ' || fail "the course tree is not shown"
has '^title Pawnkin （国际象棋）$' || fail "the window title does not come from the course"
for group in 认识棋盘和棋子 棋子的走法 吃子和将军 将死和逼和 特殊走法 基本杀法 开局原则 经典短局 和棋规则 本软件使用方法; do
  has "^courseitem T[0-9]* .* $group\$" || fail "the course has no group $group"
done

click_item courseitem 棋子的走法
wait_until 5 has '^courseitem .* 王的走法$' || fail "the group did not open"
click_item courseitem 王的走法
wait_until 5 has '^txtsm 王每次只能走一格。' || fail "the lesson's description is not shown"
lesson_open() { awk '$1 == "record" { exit !($2 >= 4 && $5 ~ /王的走法.pcgo$/) }' "$rdump"; }
wait_until 5 lesson_open || fail "the lesson's record did not open"
wait_until 5 bash -c "[ \"\$(jq -r 'select(.name == \"Picturego\") | .text' '$wdump')\" = 8/8/8/8/3Kp3/8/8/7k ]" ||
  fail "the board does not show the exercise ($(w Picturego))"
shot lesson

# The exercise: the king takes the pawn, which is the lesson's first line.
play 4454
wait_until 5 bash -c "[ \"\$(jq -r 'select(.name == \"Picturego\") | .text' '$wdump')\" = 8/8/8/8/4K3/8/8/7k ]" ||
  fail "the capture is not on the board ($(w Picturego))"
node=$(rfield record 3)

# The teacher names the move: the name box, its menu, "修改棋谱节点名称", then "保存文件".
click text_ffff
xdotool key ctrl+a
xdotool type --delay 30 "Kxe4"  # xdotool drops Chinese characters now and then
click text_ffff 3
menu_entry menu_popFF_xiug_qpjd_mc
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$4 }' '$rdump')\" = 1 ]" ||
  fail "naming the move did not mark the record changed"
click text_ffff 3
menu_entry menu_popFF_savefile
# The lesson's record is saved as a record of the teacher's own.
file=$work/named.pcgo
wait_until 10 shown fileNameEdit || fail "no file dialog after 保存文件"
click fileNameEdit
xdotool key ctrl+a
xdotool type --delay 10 "$file"
xdotool key Return
wait_until 10 modal || fail "no word after saving"
[ "$(w MsgBox)" = "ok saved  棋谱" ] || fail "saving said '$(w MsgBox)'"
xdotool key Return
saved() { ! modal && [ "$(rfield record 4)" = 0 ] && [ -s "$file" ]; }
wait_until 10 saved || fail "the record was not saved as $file"
"$build/pawnkin-tool" show "$file" | grep -q '（Kxe4）' || fail "the saved record has no node named （Kxe4）"
[ "$(rfield record 3)" = "$node" ] || fail "saving moved the record away from the named move"

# The demonstration toolbox: from the text pane's menu, in a window of its own.
click txt_sm 3
menu_entry poptxt_toolbox
wait_until 5 has '^toolitem T1 .* 演示工具箱$' || fail "the toolbox window did not open"
for entry in 关闭工具箱 恢复正常显示 两国势力划分图; do
  has "^toolitem T[0-9]* .* $entry\$" || fail "the toolbox has no entry $entry"
done
shown Frame_fzys || fail "the toolbox window is not on the screen"
shown Tv_goputree || fail "the record tree went away with the toolbox"
shot toolbox
click_item toolitem 关闭工具箱
wait_until 5 bash -c "! grep -q '^toolitem ' '$rdump'" || fail "关闭工具箱 did not close the toolbox"
consistent "after the toolbox closed"
pass "the built curriculum: lessons, exercise, naming a move, the toolbox"
