#!/usr/bin/env bash
# Journey: open a PGN collection through the file menu; the first game is
# shown with its moves in the record tree; a click on a later move of the
# tree shows that move's position on the board.
#   journey_pgn_tree_click.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

start_program
pgn=$work/two_games.pgn
cat >"$pgn" <<'PGN'
[Event "Ruy Lopez"]
[White "Alpha"]
[Black "Beta"]
[Result "*"]

1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *

[Event "Queen's pawn"]
[Result "*"]

1. d4 d5 *
PGN
click MENU_FILE
wait_until 5 shown MENU_FILE_open_png || fail "the file menu has no 打开PGN"
click MENU_FILE_open_png
wait_until 10 shown fileNameEdit || fail "no file dialog for 打开PGN"
click fileNameEdit
xdotool key ctrl+a
xdotool type --delay 10 "$pgn"
xdotool key Return
game() { [ "$(rfield record 2)" -ge 7 ] 2>/dev/null && ! modal; }
wait_until 10 game || fail "the first game was not opened ($(rfield record 2) nodes)"
consistent "game opened"
shot pgn_opened
[ "$(w Tv_goputree items)" = 7 ] || fail "the record tree holds $(w Tv_goputree items) items for the game's 6 moves"
[ "$(w text_ffff)" = "two_games_第1题" ] || fail "the caption box shows '$(w text_ffff)'"

# Open every item ("*" on the root), then click the sixth move, 3...a6.
read -r tx ty rowh < <(jq -r 'select(.name == "Tv_goputree") | "\(.x) \(.y) \(.rowh)"' "$wdump")
xdotool mousemove --sync $(( tx + 60 )) $(( ty + rowh / 2 + 2 )) click 1
root() { [ "$(rfield record 3)" = 1 ]; }
wait_until 5 root || fail "a click on the tree's root did not show the start"
[ "$(w Tv_goputree)" = "two_games" ] || fail "the tree's root is titled '$(w Tv_goputree)'"
xdotool key asterisk
sleep 0.3
xdotool mousemove --sync $(( tx + 200 )) $(( ty + rowh * 6 + rowh / 2 + 2 )) click 1
a6="r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R"
on_a6() { [ "$(w Picturego)" = "$a6" ]; }
wait_until 5 on_a6 || fail "after a click on 3...a6 the board shows $(w Picturego) (tree on '$(w Tv_goputree)')"
consistent "3...a6 chosen in the tree"
shot pgn_a6
pass "a later move of a PGN game chosen in the record tree is shown on the board"
