# The harness the end-to-end scripts share: sourced by a script called as
#   SCRIPT <path to pawnkin> <build dir>
# it restarts the script on its own virtual display, starts the program with
# the record dump (PAWNKIN_DUMP_RECORD) and waits until it has a record to
# play into. Then: click_square, click_widget, play FROM TO, answer_boxes,
# current_move, current_line, dump_field, wait_until, expect SHOT SQUARES...
# shellcheck shell=bash
bin=${1:?path to the pawnkin program}
build=${2:-$(dirname "$bin")}

# Display, work folder, cleaning up and failing: as for every script.
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" convert

PAWNKIN_DUMP_RECORD=$dump "$bin" >"$log" 2>&1 &
pid=$!

# The moves from the root to the current node, space separated.
current_line() {
  awk '$1 == "record" { cur = $3 } $1 == "node" { par[$2] = $3; mov[$2] = $4 }
       END { n = cur; s = ""; for (i = 0; n > 1 && i < 10000; i++) { s = mov[n] " " s; n = par[n] } print s }' "$dump"
}

wait_until 30 ready || fail "the program did not come up with a record to play into"

click_widget() {  # a name from the dump's "widget" lines
  local x y w h
  read -r _ _ x y w h < <(grep "^widget $1 " "$dump") || fail "no $1 on the screen"
  xdotool mousemove --sync $(( x + w / 2 )) $(( y + h / 2 )) click 1
}
at_move() { [ "$(current_move)" = "$1" ] && ! grep -q '^modal' "$dump"; }

# Answers every message box that comes up; notes its text.
announcements=$work/messages.txt
: >"$announcements"
answer_boxes() {
  local text
  text=$(grep '^modal ' "$dump" 2>/dev/null || true)
  [ -z "$text" ] && return 0
  echo "$text" >>"$announcements"
  xdotool key Return
  sleep 0.3
  if grep -q '^modal ' "$dump"; then
    local x y w h
    read -r _ x y w h < <(grep '^modalbutton ' "$dump") || return 0
    xdotool mousemove --sync $(( x + w / 2 )) $(( y + h / 2 )) click 1
    sleep 0.2
  fi
}
settled_at() { answer_boxes; at_move "$1"; }

# play FROM TO MOVE: pick up, then put down; waits for the record to take the move.
play() {
  local fx=${1:0:1} fy=${1:1:1} tx=${2:0:1} ty=${2:1:1}
  click_square "$fx" "$fy"
  wait_until 5 picked "$fx$fy" || fail "the piece on $1 was not picked up"
  click_square "$tx" "$ty"
  wait_until 10 settled_at "$fx$fy$tx$ty" || fail "the move $1-$2 was not recorded"
}

# occupied SHOT FILE RANK: whether the square's inner part is mostly not the
# plain square colour (a piece stands there; a dot covers about a tenth of it).
occupied() {
  board
  local f=$2 r=$3 inner=$(( cell * 8 / 10 ))
  local x=$(( bx + cell * f - inner / 2 )) y=$(( by + cell * (9 - r) - inner / 2 ))
  # The square's own colour: a corner pixel inside the square.
  local edge=$(( cell * 45 / 100 ))
  local plain
  plain=$(convert "$1" -format "%[pixel:p{$(( bx + cell * f - edge )),$(( by + cell * (9 - r) - edge ))}]" info:)
  local frac
  frac=$(convert "$1" -crop "${inner}x${inner}+${x}+${y}" +repage -fuzz 6% -fill white -opaque "$plain" \
    -fill black +opaque white -format "%[fx:mean]" info:)
  awk -v m="$frac" 'BEGIN { exit !(m < 0.78) }'
}
# expect SHOT "fr:0|1 ...": each square occupied (1) or empty (0).
expect() {
  local shot=$1; shift
  for sq in "$@"; do
    local f=${sq:0:1} r=${sq:1:1} want=${sq:3:1}
    if occupied "$shot" "$f" "$r"; then got=1; else got=0; fi
    [ "$got" = "$want" ] || { KEEP_E2E=1; fail "square $f$r in $(basename "$shot"): expected $want, found $got"; }
  done
}
