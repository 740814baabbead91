#!/usr/bin/env bash
# End to end: the course tree in the real program on a virtual display. A copy
# of the program gets a small system course tree of its own. With real mouse
# clicks: a lesson shows its description and opens its record on the board, a
# group opens (and its sibling closes), then a new user course is made from
# the File menu, edited through the course tree's pop-up menu (course-tree
# editing, a new child), saved, and opened again. Checked through the test
# dump (PAWNKIN_DUMP_RECORD) and a screenshot.
#   course_lessons.sh <path to pawnkin> <build dir>
set -euo pipefail

bin=${1:?path to the pawnkin program}
build=${2:-$(dirname "$bin")}

source "$(dirname "$0")/lib/common.bash" sqlite3

# The program folder: the program beside copies of its data folders, with a
# course tree and settings of this test's own (edit menus on, no animation).
prog=$work/prog
mkdir -p "$prog"
cp "$bin" "$prog/pawnkin"
cp -r "$build/系统数据" "$build/内部棋谱" "$prog/"
# The built course's lesson records would be found by this tree's names: only
# the records this test names stay.
find "$prog/内部棋谱" -name '*.pcgo' ! -name '布局开始.pcgo' ! -name '软件启动.pcgo' -delete
sys=$prog/系统数据
cp "$sys/KTP.ppgg" "$sys/Kcs.ppgg"
sqlite3 "$sys/Kcs.ppgg" <<'SQL'
DELETE FROM TP;
INSERT INTO TP (II, MC, ZZ, DZ, SM, TZM) VALUES
 (1, '国际象棋课程', '2,3,', '', '', 'AAAAAA1'),
 (2, '认识棋子', '4,5,', '', '<p>先认识六种棋子。</p>', 'AAAAAA2'),
 (3, '开局原则', '6,', '', '<p>开局先占中心。</p>', 'AAAAAA3'),
 (4, '王', '', '', '<p>王一次走一格。</p>', 'AAAAAA4'),
 (5, '车', '', '', '<p>车走直线。</p>', 'AAAAAA5'),
 (6, '中心', '', '/内部棋谱/布局开始.pcgo', '<p>中心的四个格子最重要。</p>', 'AAAAAA6'),
 (1295, '测试课程', '', '', '', 'AAAAAA1295');
SQL
cp "$sys/SETK.pset" "$sys/Sysset.pset"
sqlite3 "$sys/Sysset.pset" <<'SQL'
DELETE FROM QP;
INSERT INTO QP (II, MC, "SET") VALUES (1,'bbig',0),(2,'sda',1),(3,'spgn',0),(4,'stmns',1),(5,'stmns',0),
 (6,'stmns',0),(7,'stmns',0),(8,'stmns',1),(9,'stmns',3),(10,'stmns',-1),(11,'stmns',0),(12,'stmns',0);
SQL

cd "$work"
PAWNKIN_DUMP_RECORD=$dump "$prog/pawnkin" >"$log" 2>&1 &
pid=$!

has() { grep -q "$1" "$dump" 2>/dev/null; }
# click_at KIND NAME [BUTTON]: the middle of a dump line "KIND NAME X Y W H ...".
click_at() {
  local x y w h
  read -r x y w h < <(awk -v k="$1" -v n="$2" '$1 == k && $2 == n { print $3, $4, $5, $6; exit }' "$dump") ||
    fail "no $1 $2 on the screen"
  xdotool mousemove --sync $(( x + w / 2 )) $(( y + h / 2 )) click "${3:-1}"
}
# The tree animates its expansion; a click waits until it is over.
item() { sleep 0.4; click_at courseitem "$1" "${2:-1}"; }
# menu ENTRY: the course tree's pop-up menu (right button on TV_SGF), then ENTRY.
popup_entry() {
  item T1 3
  wait_until 5 has "^menuitem $1 " || fail "the pop-up menu has no $1"
  click_at menuitem "$1"
}
file_entry() {
  click_at widget MENU_FILE
  wait_until 5 has "^menuitem $1 " || fail "the File menu has no $1"
  click_at menuitem "$1"
}
# A file dialog: the name box gets the whole path.
answer_dialog() {
  wait_until 5 has '^modal' || fail "no file dialog"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# After start-up the frame shows the opening record's tree; "关闭本页" brings
# the course tree back, as after every lesson that opens a record.
back_to_course() {
  if ! has '^courseitem T1 '; then
    wait_until 5 has '^widget Cmd_close_tree ' || fail "no way back to the course tree"
    click_at widget Cmd_close_tree
  fi
  wait_until 5 has '^courseitem T1 ' || fail "the course tree is not shown"
}
ready() { [ "$(dump_field timer 2)" = 0 ] && has '^course '; }
wait_until 30 ready || fail "the program did not come up"
back_to_course
has '^title Pawnkin （测试课程）$' || fail "the window title does not come from node 1295"

# A group: its description, its lessons shown; then its sibling opens and it closes.
item T3
wait_until 5 has '^txtsm 开局先占中心。' || fail "the group's description is not shown"
wait_until 5 has '^courseitem T6 ' || fail "the group did not open"
item T2
wait_until 5 has '^courseitem T4 ' || fail "the other group did not open"
has '^courseitem T6 ' && fail "the first group stayed open"
item T4
wait_until 5 has '^txtsm 王一次走一格。' || fail "the lesson's description is not shown"

# A lesson with a record: its description in the pane, its record on the board.
item T3
wait_until 5 has '^courseitem T6 ' || fail "the group did not open again"
item T6
wait_until 5 has '^txtsm 中心的四个格子最重要。' || fail "the lesson's description is not shown"
wait_until 5 bash -c "awk '\$1 == \"record\" { exit !(\$2 >= 2 && \$5 ~ /布局开始.pcgo\$/) }' '$dump'" ||
  fail "the lesson's record did not open"
sleep 0.5
has '^txtsm 中心的四个格子最重要。' || fail "the description did not stay"
import -window root "$work/lesson.png"
back_to_course

# A new user course from the File menu.
file_entry MENU_FILE_zdy_kcs_new
answer_dialog "$work/lesson.PGNgx"
back_to_course
wait_until 10 has '^courseitem T1 .* 国际象棋教程$' || fail "the new course is not shown"
[ -f "$work/lesson.PGNgx" ] || fail "no course file"

# Edit it: course-tree editing, a new child, save.
item T1
popup_entry menu_pop_kcs_bjkcs
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"course\" { print \$5; exit }' '$dump')\" = 1 ]" ||
  fail "course-tree editing did not start"
item T1
popup_entry menu_pop_kcs_addzjd
wait_until 5 has '^courseitem T2 .* 2NEW$' || fail "the new lesson is not shown"
popup_entry menu_pop_kcs_save
wait_until 5 has '^modal ok saved  课程树' || fail "no saved message"
xdotool key Return
wait_until 5 bash -c "! grep -q '^modal' '$dump'" || fail "the message stayed"

# Back to the system course, then the user course again from its file.
file_entry MENU_FILE_zdy_kcs_load_xt
wait_until 5 has '^courseitem T3 .* 开局原则$' || fail "the system course did not come back"
file_entry MENU_FILE_zdy_kcs_load
answer_dialog "$work/lesson.PGNgx"
wait_until 10 has '^courseitem T2 .* 2NEW$' || fail "the saved lesson did not come back"
import -window root "$work/reopened.png"

echo "PASS: lessons clicked, a user course made, edited, saved and reopened"
