#!/usr/bin/env bash
# Journey: with 1.e4 on the board the user opens the settings window, chooses
# "English" under "界面语言" and applies it: every menu, button, label and
# frame of the windows is in English, the record is still open at 1.e4, a
# refused move is explained in English, Help's user guide opens the English
# pages, the promotion panel reads in English, and "保存设置" stores the
# choice. Then
# Chinese again, and the captions are Chinese once more.
#   journey_english.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

# Captions (not lesson or record text) that still hold a Chinese character.
chinese_captions() {
  jq -r 'select(.visible and (.class == "QAction" or .class == "QPushButton" or .class == "QRadioButton"
      or .class == "QCheckBox" or .class == "QLabel" or .class == "QGroupBox")
      and (.text // "" | test("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]")))
      | "\(.window) \(.name) \(.class): \(.text)"' "$wdump"
}
# An option button takes clicks on its circle and caption only: click the circle.
click_option() {
  local x y _w h
  read -r x y _w h < <(jq -r --arg n "$1" 'select(.name == $n and .shown) | "\(.x) \(.y) \(.w) \(.h)"' "$wdump" | head -n 1)
  [ -n "$x" ] || fail "$1 is not on the screen"
  xdotool mousemove --sync $(( x + 8 )) $(( y + h / 2 )) click 1
  chosen() { [ "$(w "$1" checked)" = true ]; }
  wait_until 5 chosen "$1" || fail "$1 was not chosen"
}
open_settings() {
  click menu_set
  wait_until 5 shown menu_set_yj || fail "the settings menu has no entry for the settings window"
  click menu_set_yj
  wait_until 10 shown Option_jmyy_en || fail "the settings window shows no interface language"
}

export PAWNKIN_OPEN_LOG=$work/opened.txt  # what would go to the desktop's browser
before_start() { cp -r "$build/帮助" "$work/prog/"; }
start_program
play 5254
file_menu_zh=$(w MENU_FILE)

open_settings
click_option Option_jmyy_en
click Command_use
in_english() { [ "$(w MENU_FILE)" = "&File" ] && [ "$(w Command_use)" = "Apply" ]; }
wait_until 10 in_english || fail "after choosing English the file menu reads '$(w MENU_FILE)'"
left=$(chinese_captions)
[ -z "$left" ] || fail "captions still in Chinese:
$left"
consistent "English"
[ "$(current_move)" = 5254 ] && [ "$(rfield record 2)" -ge 2 ] || fail "the record was lost by the switch"
shot english_settings

# Help > User guide: the English pages.
click menu_help
wait_until 5 shown menu_help_guide || fail "the Help menu has no user guide"
click menu_help_guide
guide="file://$work/prog/%E5%B8%AE%E5%8A%A9/en/index.html"
wait_until 5 grep -qx "$guide" "$PAWNKIN_OPEN_LOG" || fail "the English guide was not opened: $(cat "$PAWNKIN_OPEN_LOG" 2>/dev/null)"

# Stored with the settings.
click Command_save
wait_until 10 modal || fail "no word after saving the settings"
xdotool key Return
stored() { [ "$(sqlite3 "$work/prog/系统数据/Sysset.pset" 'SELECT "SET" FROM QP WHERE II = 13')" = 1 ]; }
wait_until 10 stored || fail "the settings file does not hold the English interface"

# A refused move, explained in English: Black's rook from a8 over its own pawn.
click_square 1 8
wait_until 5 picked 18 || fail "the rook on a8 was not picked up"
click_square 1 5
wait_until 10 modal || fail "the rook's jump was not refused"
refusal=$(w MsgBox)
[ -n "$refusal" ] && ! grep -qP '\p{Han}' <<<"$refusal" || fail "the refusal reads '$refusal'"
shot english_refusal
xdotool key Return
wait_until 5 bash -c '! jq -se "any(.[]; .name == \"MsgBox\")" "$0" >/dev/null' "$wdump" || fail "the refusal stayed open"

# A pawn reaches the last rank: the promotion panel's button that closes it
# reads "Close" (the options' "关闭" read "Off").
for m in 2725 1214 1716 1425 3827 2516 2836 1627 3624; do play $m; done  # left of the settings window
click_square 2 7
wait_until 5 picked 27 || fail "the pawn on b7 was not picked up"
click_square 1 8
wait_until 10 shown Cmd_bsb_close || fail "no promotion panel after b7xa8"
[ "$(w Cmd_bsb_close)" = Close ] || fail "the promotion panel's close button reads '$(w Cmd_bsb_close)'"
left=$(chinese_captions)
[ -z "$left" ] || fail "captions in Chinese on the promotion panel:
$left"
shot english_promotion
click Cmd_ok  # (the close button is behind the settings window)
promoted() { ! shown Cmd_bsb_close && [ "$(current_move)" != 3624 ]; }
wait_until 10 promoted || fail "the promotion b7xa8 was not made"

# And back to Chinese.
open_settings
click_option Option_jmyy_zw
click Command_use
in_chinese() { [ "$(w MENU_FILE)" = "$file_menu_zh" ]; }
wait_until 10 in_chinese || fail "after choosing 中文 the file menu reads '$(w MENU_FILE)'"
consistent "Chinese again"
pass "the interface switched to English and back with the record kept; refusals and the user guide in English; the choice stored"
