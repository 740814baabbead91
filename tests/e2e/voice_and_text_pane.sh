#!/usr/bin/env bash
# End to end: the voices and the text pane in the real program, with speech
# at "尽量多说". Picks up a pawn (it introduces itself, with the hint box),
# inserts a phrase from "评论语句" through the pane's pop-up menu, reads the
# pane aloud with "2 说中文" (its sentence is highlighted), then makes a link
# in two steps and follows it with a click. The program runs from a copy of
# the build's data folders, so its settings file is its own; links go to
# PAWNKIN_OPEN_LOG instead of the desktop.
#   voice_and_text_pane.sh <path to pawnkin> <build dir>
set -euo pipefail

bin=${1:?path to the pawnkin program}
build=${2:-$(dirname "$bin")}

source "$(dirname "$0")/lib/common.bash" sqlite3
opened=$work/opened.txt
shot() { [ -n "${PAWNKIN_E2E_SHOTS:-}" ] && mkdir -p "$PAWNKIN_E2E_SHOTS" && import -window root "$PAWNKIN_E2E_SHOTS/$1.png"; true; }

# The program and its data in a folder of their own; speech "尽量多说" (row 5 = 2).
cp "$bin" "$work/pawnkin"
cp -r "$build/系统数据" "$build/内部棋谱" "$work/"
cp "$work/系统数据/SETK.pset" "$work/系统数据/Sysset.pset"
sqlite3 "$work/系统数据/Sysset.pset" "INSERT INTO QP(II, MC, \"SET\") VALUES (5, 'stmns', 2);"

PAWNKIN_DUMP_RECORD=$dump PAWNKIN_OPEN_LOG=$opened "$work/pawnkin" >"$log" 2>&1 &
pid=$!

dump_field() { awk -v w="$1" -v n="$2" '$1 == w { print $n; exit }' "$dump" 2>/dev/null; }
dump_rest() { sed -n "s/^$1 //p" "$dump" 2>/dev/null | head -1; }  # the rest of the line after WORD
wait_until() {
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
ready() { [ "$(dump_field timer 2)" = 0 ] && [ "$(dump_field record 2)" -ge 1 ] 2>/dev/null && [ "$(dump_field board 5)" = 1 ]; }
wait_until 30 ready || fail "the program did not come up"

spoken_last() { dump_rest spoken | cut -d' ' -f2-; }
said() { [ "$(spoken_last)" = "$1" ]; }
modal_up() { grep -q '^modal ' "$dump"; }
no_modal() { ! grep -q '^modal ' "$dump"; }
answer_boxes() {  # answers every message box; prints their texts
  for ((k = 0; k < 5; k++)); do
    sleep 0.3
    modal_up || return 0
    dump_rest modal
    xdotool key Return
    wait_until 5 no_modal || true
  done
}
centre() { local x y w h; read -r _ _ x y w h < <(grep "^$1 $2 " "$dump") || fail "no $2 on the screen"; echo "$(( x + w / 2 )) $(( y + h / 2 ))"; }
click_item() {  # an entry of the open pop-up menu, by name
  wait_until 5 grep -q "^menuitem $1 " "$dump" || fail "no menu entry $1"
  xdotool mousemove --sync $(centre menuitem "$1") click 1
}
hover_item() {
  wait_until 5 grep -q "^menuitem $1 " "$dump" || fail "no menu entry $1"
  xdotool mousemove --sync $(centre menuitem "$1")
}
pane_menu() {  # right-button release over the pane opens menu_poptxt
  xdotool mousemove --sync $(centre widget txt_sm) click 3
  wait_until 5 grep -q '^menuitem pop_sm_drqp ' "$dump" || fail "the pane's menu did not open"
}

# The greeting once the start-up is over.
wait_until 10 said "en:How to play chess?" || fail "no greeting (spoken: $(spoken_last))"

# 1. A picked-up piece introduces itself; the first time with the hint.
read -r _ bx by cell _ < <(grep '^board ' "$dump")
xdotool mousemove --sync $(( bx + cell * 5 )) $(( by + cell * 7 )) click 1
wait_until 5 modal_up || fail "no hint box on the first introduction"
hint=$(answer_boxes)
case "$hint" in *不要烦恼，再多提醒2次*) ;; *) fail "hint box said: $hint" ;; esac
wait_until 5 said "cn:我是小兵，只能前进，斜前吃子，不敢后退。" || fail "the pawn did not introduce itself: $(spoken_last)"
shot 1-introduction

# 2. A phrase from "评论语句" goes in at the caret.
pane_menu
hover_item 评论语句
click_item 'poptxt_pl(1)'
answer_boxes >/dev/null
phrase="好棋！这一步走得很准。"
wait_until 5 grep -q "^panetext .*$phrase" "$dump" || fail "the phrase was not inserted: $(dump_rest panetext)"
shot 2-phrase

# 3. "2 说中文" with no selection reads the whole pane, sentence by sentence.
xdotool key ctrl+End
pane_menu
hover_item 语音
click_item poptxt_epeak_cn
wait_until 5 said "cn:$(dump_rest panetext | sed 's/ *$//')" || fail "the pane was not read: $(spoken_last)"
highlighted() { [ "$(dump_field pane 4)" = 1 ] && [ "$(dump_field pane 3)" -ge 1 ]; }
wait_until 10 highlighted || fail "no sentence highlighted: $(dump_rest pane)"
shot 3-reading

# 4. A link in two steps, then followed with a click.
xdotool mousemove --sync $(centre widget txt_sm) click 1
sleep 0.3
xdotool key ctrl+End Return
xdotool type --delay 20 "https://example.org/rules"
xdotool key shift+Home
pane_menu
click_item poptxt_link
wait_until 5 grep -q '^panetext .*\[https://example.org/rules\]' "$dump" || fail "no brackets: $(dump_rest panetext)"
[ -s "$opened" ] && fail "something was opened too early"
xdotool key End shift+Home
pane_menu
click_item poptxt_link
sleep 0.5
xdotool key End Left Left Left Left Left
sleep 0.3
read -r _ cx cy ch < <(grep '^caret ' "$dump")
xdotool mousemove --sync "$cx" $(( cy + ch / 2 )) click 1
wait_until 5 modal_up || fail "the link did not say what it opens"
box=$(answer_boxes)
[ "$box" = "https://example.org/rules" ] || fail "the box said: $box"
wait_until 5 grep -qx "https://example.org/rules" "$opened" || fail "the link was not opened"
shot 4-link

echo "PASS: introduction, phrase, reading aloud and a link"
