#!/usr/bin/env bash
# Journey: on a 1366x768 and on a 1280x720 screen every control of the play
# panel under the board is shown whole, inside the panel and the screen, and
# the text pane ends on the screen.
#   journey_play_panel_fits.sh <path to pawnkin> <build dir>
set -euo pipefail
if [ -z "${PAWNKIN_E2E_INNER:-}" ] && [ -z "${JOURNEY_SCREEN:-}" ]; then
  for screen in 1366x768 1280x720; do JOURNEY_SCREEN=$screen bash "$0" "$@" || exit 1; done
  exit 0
fi
. "$(dirname "$0")/lib/journey.sh"
journey_begin "$JOURNEY_SCREEN" "$@"

start_program
sw=${JOURNEY_SCREEN%x*} sh=${JOURNEY_SCREEN#*x}
read -r px py pw ph < <(jq -r 'select(.name == "Frame_play") | "\(.x) \(.y) \(.w) \(.h)"' "$wdump")
[ $(( py + ph )) -le "$sh" ] && [ $(( px + pw )) -le "$sw" ] || fail "the play panel ends outside the screen"
for name in text_xhs Text_wbjj text_ffff Text_selxy CMD_BH Cmd_first Cmd_pri Cmd_syfz Cmd_pass CMD_TS Command_ts; do
  shown "$name" || fail "$name is not shown at $JOURNEY_SCREEN"
  read -r x y ww hh < <(jq -r --arg n "$name" 'select(.name == $n) | "\(.x) \(.y) \(.w) \(.h)"' "$wdump")
  [ "$x" -ge "$px" ] && [ "$y" -ge "$py" ] && [ $(( x + ww )) -le $(( px + pw )) ] && [ $(( y + hh )) -le $(( py + ph )) ] ||
    fail "$name ($x,$y ${ww}x$hh) is cut by the play panel ($px,$py ${pw}x$ph) at $JOURNEY_SCREEN"
done
read -r ty th < <(jq -r 'select(.name == "txt_sm") | "\(.y) \(.h)"' "$wdump")
[ $(( ty + th )) -le "$sh" ] || fail "the text pane ends below the screen"
consistent "$JOURNEY_SCREEN"
shot "panel_$JOURNEY_SCREEN"
pass "the play panel is whole at $JOURNEY_SCREEN"
