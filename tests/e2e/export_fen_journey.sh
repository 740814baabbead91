#!/usr/bin/env bash
# End to end: PGN export from the File menu and FEN through the board's
# pop-up menu, in the real window. A record (1.e4 e5 2.Nf3 with a variation
# and a comment) is opened and exported with "导出PGN" > "当前棋谱..."; the file
# is the one pawnkin-tool export-pgn writes. After 1.e4 on the board,
# "复制局面(FEN)" and "粘贴局面(FEN)" start a new record from that position,
# whose export carries the FEN of 1.e4 in its tags. Help > "使用说明" hands the
# guide's first page to the desktop (PAWNKIN_OPEN_LOG records it instead).
#   export_fen_journey.sh <path to pawnkin> <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window.bash"
build=${2:?build dir}

printf '[Event "r"]\n\n1. e4 {中心} e5 (1... c5) 2. Nf3 *\n' >"$work/one.pgn"
"$build/pawnkin-tool" import "$work/one.pgn" 1 "$work/rec.pcgo" >/dev/null 2>&1
"$build/pawnkin-tool" export-pgn "$work/rec.pcgo" "$work/tool.pgn"
export PAWNKIN_OPEN_LOG=$work/opened.txt PAWNKIN_DUMP_WIDGETS=$work/widgets.txt
start_program "${1:?path to pawnkin}" "$build"
at_node() { [ "$(current_node)" = "$1" ]; }
shot() { import -window root "$work/$1.png" 2>/dev/null || true; }

menu MENU_FILE menu_file_open
choose_file "$work/rec.pcgo"
wait_until 10 bash -c "grep -q '^record 5 1 0 $work/rec.pcgo\$' '$dump'" || fail "rec.pcgo was not opened"

menu MENU_FILE MENU_FILE_export_pgn
shot export-menu
click_item MENU_FILE_export_pgn_record
choose_file "$work/menu.pgn"
answer "已导出PGN文件" Return
cmp -s "$work/menu.pgn" "$work/tool.pgn" || fail "the menu's export differs from the tool's"

click_square 5 2; sleep 0.2; click_square 5 4  # 1.e4, followed as the hints show it
wait_until 5 at_node "$(awk '$1 == "node" && $4 == "5254" { print $2; exit }' "$dump")" || fail "1.e4 not followed"
click_square 4 4 3  # the board's pop-up menu
shot fen-menu
click_item pop_menu_copy_fen
sleep 0.3
click_square 4 4 3
click_item pop_menu_paste_fen
wait_until 5 bash -c "grep -q '^record 1 1 ' '$dump'" || fail "the pasted position is not a new record"
shot pasted

menu MENU_FILE MENU_FILE_export_pgn
click_item MENU_FILE_export_pgn_record
choose_file "$work/pasted.pgn"
answer "已导出PGN文件" Return
fen=$("$build/pawnkin-tool" fen "$work/rec.pcgo" 2)
grep -qF "[FEN \"$fen\"]" "$work/pasted.pgn" || fail "the pasted record's FEN is not 1.e4's ($fen): $(cat "$work/pasted.pgn")"

cp -r "$build/帮助" "$app/"
read -r x y w h < <(jq -r 'select(.name == "menu_help" and .shown) | "\(.x) \(.y) \(.w) \(.h)"' \
  "$PAWNKIN_DUMP_WIDGETS" | head -n 1) || fail "no Help menu in the widget dump"
click_at $(( x + w / 2 )) $(( y + h / 2 ))
click_item menu_help_guide
wait_until 5 grep -q "^file://$app/%E5%B8%AE%E5%8A%A9/index.html\$" "$PAWNKIN_OPEN_LOG" ||
  fail "the guide was not opened: $(cat "$PAWNKIN_OPEN_LOG" 2>/dev/null)"
echo "PASS: exported from the menu as the tool does; FEN copied and pasted as a new record; guide opened"
