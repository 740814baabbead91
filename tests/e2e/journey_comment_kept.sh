#!/usr/bin/env bash
# Journey: after 1.e4 the teacher types a comment into the text pane, stores
# it with "修改节点" from the board's pop-up menu, saves the record under a new
# name, opens it again and goes to 1.e4: the typed comment is there, and the
# root kept its own comment.
#   journey_comment_kept.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

before_start() { set_setting 4 1; }  # the edit menus shown
start_program
play 5254
click txt_sm
xdotool key ctrl+a
xdotool type --delay 20 "my note 42"
typed() { [ "$(w txt_sm)" = "my note 42" ]; }
wait_until 5 typed || fail "the pane shows '$(w txt_sm)' after typing"
consistent "typed"

# "修改节点" from the board's pop-up menu.
click Picturego 3
wait_until 5 shown pop_menu_xig_node || fail "the board's pop-up menu has no 修改节点"
click pop_menu_xig_node
modified() { [ "$(rfield record 4)" = 1 ]; }
wait_until 5 modified || fail "修改节点 did not change the record"
consistent "modified"

# Save under a new name: "棋谱另存为" and the file dialog.
saved=$work/kept.pcgo
choose_file() {  # MENU_ENTRY PATH
  click MENU_FILE
  wait_until 5 shown "$1" || fail "the file menu has no $1"
  click "$1"
  wait_until 10 shown fileNameEdit || fail "no file dialog after $1"
  click fileNameEdit
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
}
choose_file MENU_FILE_saveAS "$saved"
wait_until 10 modal || fail "no word after saving"
[ "$(w MsgBox)" = "ok saved  棋谱" ] || fail "saving said '$(w MsgBox)'"
xdotool key Return
saved_ok() { ! modal && [ "$(rfield record 4)" = 0 ] && [ -s "$saved" ]; }
wait_until 10 saved_ok || fail "the record was not saved as $saved"
consistent "saved"

# Open it again and go to 1.e4.
choose_file menu_file_open "$saved"
opened() { [ "$(rfield record 5)" = "$saved" ] && [ "$(rfield record 3)" = 1 ]; }
wait_until 10 opened || fail "the saved record was not opened ($(rfield record 5) at $(rfield record 3))"
[[ "$(w txt_sm)" == "常见开局："* ]] || fail "the root's comment is now '$(w txt_sm)'"
consistent "opened"
play 5254
kept() { [ "$(w txt_sm)" = "my note 42" ]; }
wait_until 5 kept || fail "after opening, 1.e4's comment is '$(w txt_sm)'"
consistent "reopened at 1.e4"
shot comment_kept
pass "a typed comment is stored by 修改节点, saved and opened again"
