#!/usr/bin/env bash
# Journey: the start-up ends on the opening record with its comment in the
# text pane; after 1.e4, played with the mouse, the pane shows that move's
# comment and the board its position.
#   journey_opening_record.sh <path to pawnkin> <build dir>
set -euo pipefail
. "$(dirname "$0")/lib/journey.sh"
journey_begin 1280x1024 "$@"

start_program
[[ "$(rfield record 5)" == *"布局开始.pcgo" ]] || fail "the start-up record is $(rfield record 5)"
[[ "$(w txt_sm)" == "常见开局："* ]] || fail "the pane shows '$(w txt_sm)' at the start"
[ "$(w Picturego)" = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR" ] || fail "the board shows $(w Picturego)"
consistent "start-up"

play 5254
comment() { [[ "$(w txt_sm)" == "白方挺起王前兵"* ]]; }
wait_until 5 comment || fail "after 1.e4 the pane shows '$(w txt_sm)'"
[ "$(w Picturego)" = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR" ] || fail "after 1.e4 the board shows $(w Picturego)"
consistent "after 1.e4"
shot e4
pass "the opening record's comments follow the moves"
