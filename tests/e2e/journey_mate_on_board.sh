#!/usr/bin/env bash
# Journey: the scholar's mate played with the mouse; while the mate's
# announcement is open, the board already shows the queen on f7 (in the
# widget dump and on the screen) and the check box is red.
#   journey_mate_on_board.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

start_program
for move in 5254 5755 4185 2836 6134 7866; do play "$move"; done
consistent "before the mate"
click_square 8 5
wait_until 5 picked 85 || fail "the queen was not picked up"
click_square 6 7
wait_until 10 modal || fail "no announcement after the mate"
[[ "$(w MsgBox)" == *"将死"* ]] || fail "the announcement says '$(w MsgBox)'"
[ "$(w Picturego)" = "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR" ] ||
  fail "behind the announcement the board shows $(w Picturego)"
[ "$(w Text_wbjj bg)" = "#ff0000" ] || fail "the check box is $(w Text_wbjj bg) behind the announcement"
consistent "announcement open"

# On the screen: f7 holds a piece, d1 is empty (the square's inner part is
# uniform only where nothing stands).
shot mate
read -r _ bx by cell _ < <(grep '^board ' "$rdump")
spread() {
  local inner=$(( cell * 6 / 10 ))
  convert "$work/mate.png" -crop "${inner}x${inner}+$(( bx + cell * $1 - inner / 2 ))+$(( by + cell * (9 - $2) - inner / 2 ))" \
    +repage -colorspace gray -format "%[fx:standard_deviation]" info:
}
awk -v s="$(spread 6 7)" 'BEGIN { exit !(s > 0.08) }' || fail "f7 looks empty on the screen"
awk -v s="$(spread 4 1)" 'BEGIN { exit !(s < 0.02) }' || fail "d1 does not look empty on the screen"
xdotool key Return
closed() { ! modal; }
wait_until 5 closed || fail "the announcement did not close"
consistent "after the announcement"
pass "the mate is on the board while it is announced"
