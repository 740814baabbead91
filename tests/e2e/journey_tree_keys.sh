#!/usr/bin/env bash
# Journey: in the record tree, a click on the root and then the arrow keys
# move the board along: Down to 1.e4, Down to its answer 1...e5 (showing a
# node opens its item), Up back to 1.e4; the tree's current item is always
# the board's node.
#   journey_tree_keys.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

start_program
shown Tv_goputree || fail "the record tree is not shown after start-up"
read -r tx ty < <(jq -r 'select(.name == "Tv_goputree") | "\(.x) \(.y)"' "$wdump")
xdotool mousemove --sync $(( tx + 90 )) $(( ty + 10 )) click 1
root() { [ "$(rfield record 3)" = 1 ] && [ "$(w Tv_goputree)" = "布局开始" ]; }
wait_until 5 root || fail "a click on the tree's first item did not show the root ($(w Tv_goputree))"

board_is() { [ "$(w Picturego)" = "$1" ] && [ "$(w Picturego core.text)" = "$1" ]; }
step() {  # KEY MOVE PLACEMENT
  xdotool key "$1"
  wait_until 5 at_move "$2" || fail "$1 did not move the record to $2 (at $(current_move), tree on '$(w Tv_goputree)')"
  wait_until 5 board_is "$3" || fail "after $1 the board shows $(w Picturego)"
  consistent "after $1 to $2"
}
step Down 5254 "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"
step Down 5755 "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"
step Up 5254 "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"
shot tree_keys
pass "the arrow keys in the record tree move the board"
