#!/usr/bin/env bash
# End to end: the opening library in the real window, with the edit menus
# shown. A collection of three games is opened ("打开PGN"), extracted into
# the library ("提取棋谱到布局库", the first 20 moves, not loading a library
# first), saved ("布局库" > "保存布局库") and opened on the board ("打开布局库"),
# where its moves are followed as the hints show them. pawnkin-tool openings
# makes the same library from the same file. The first game's variation,
# numbered for the move after the last one, continues its line (2...Nc6 3.Bb5
# are taken); the third's, beside a move, is not taken.
#   openings_journey.sh <path to pawnkin> <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window.bash"
build=${2:?build dir}

printf '[Event "a"]\n\n1. e4 e5 2. Nf3 (2... Nc6 3. Bb5) *\n\n[Event "b"]\n\n1. e4 c5 *\n\n[Event "c"]\n\n1. d4 d5 2. c4 (2. Nf3) *\n' >"$work/three.pgn"
# Row 3: the collection stays in the main window; row 4: the edit menus.
start_program "${1:?path to pawnkin}" "$build" 3=0 4=1

menu MENU_FILE MENU_FILE_open_png
choose_file "$work/three.pgn"
wait_until 10 bash -c "grep -q '^record [0-9]* 1 0 ' '$dump' && ! grep -q '布局开始' '$dump'" || fail "the collection was not opened"

menu MENU_FILE MENU_FILE_tqdbjk
answer "是：提取前20回合到总开局库" Return
answer "是否载入已经有的布局库前20回合？" Escape
answer " 3$" Return  # every game is short

menu MENU_BJK MENU_BJK_save
choose_file "$work/lib.pcBJK"
answer "ok saved  布局库10" Return
[ "$("$build/pawnkin-tool" openings "$work/three.pgn" "$work/tool.pcBJK" 2>/dev/null)" = $'entries 10\nshort 3' ] ||
  fail "pawnkin-tool made another library"

menu MENU_FILE MENU_FILE_open_bujuku
choose_file "$work/lib.pcBJK"
wait_until 10 bash -c "grep -q '^record 10 1 0 $work/lib.pcBJK\$' '$dump'" || fail "the library is not on the board"
# 1.d4 d5 as the library has them.
d4=$(awk '$1 == "node" && $4 == "4244" { print $2; exit }' "$dump")
[ -n "$d4" ] || fail "no 1.d4 in the library"
click_square 4 2; sleep 0.2; click_square 4 4
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = '$d4' ]" || fail "1.d4 not followed"
import -window root "$work/library.png"
echo "PASS: extracted, saved, opened and browsed the opening library"
