# What every end-to-end script shares (sourced; `bin` and `build` set to the
# program and the build folder, the script's own arguments): the script's
# own X display, a work folder for the program's test dump and output,
# cleaning up, failing with the evidence, polling, and the record dump
# (PAWNKIN_DUMP_RECORD) read back.
#   source "$(dirname "$0")/lib/common.bash" TOOL...   (the tools the script needs)
# The screen is 1280x1024 unless E2E_SCREEN says otherwise. A library that
# knows better evidence than the record dump redefines `evidence`.
# KEEP_E2E=1 keeps the work folder; PAWNKIN_E2E_SHOTS=DIR receives its screenshots.

# Our own X display, whatever the caller has (CI has none): the script runs
# again under xvfb-run.
if [ -z "${PAWNKIN_E2E_INNER:-}" ]; then
  for tool in xvfb-run xdotool import "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
  done
  export PAWNKIN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1280x1024}x24" bash "$0" "$bin" "$build"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
dump=$work/dump.txt
log=$work/pawnkin.log
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "${PAWNKIN_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$PAWNKIN_E2E_SHOTS"/ 2>/dev/null || true; fi
  if [ -n "${KEEP_E2E:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

evidence() { echo "--- last dump:"; cat "$dump" 2>/dev/null; }
fail() {
  echo "FAIL: $*" >&2
  evidence >&2 || true
  echo "--- program output:" >&2; tail -n 30 "$log" >&2 2>/dev/null || true
  import -window root "$work/fail.png" 2>/dev/null && echo "screenshot: $work/fail.png" >&2
  KEEP_E2E=1
  exit 1
}

# wait_until SECONDS COMMAND...: polls every 0.1 s until COMMAND succeeds.
wait_until() {
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# dump_field WORD N: field N of the dump line that starts with WORD.
dump_field() { awk -v w="$1" -v n="$2" '$1 == w { print $n; exit }' "$dump" 2>/dev/null; }
# Start-up is over: the animation has stopped and a record is on the board.
ready() { [ "$(dump_field timer 2)" = 0 ] && [ "$(dump_field record 2)" -ge 1 ] 2>/dev/null && [ "$(dump_field board 5)" = 1 ]; }
# The move text of the current node ("-" for the root).
current_move() {
  awk '$1 == "record" { cur = $3 } $1 == "node" && $2 == cur { print $4; exit }' "$dump" 2>/dev/null
}
picked() { [ "$(dump_field pick 2)$(dump_field pick 3)" = "$1" ]; }

# The board's place on the screen, read again before each click.
board() { read -r _ bx by cell _ < <(grep '^board ' "$dump"); }
# click_square FILE RANK [BUTTON]: files and ranks 1..8, 0 and 9 are the margins.
click_square() {
  board
  xdotool mousemove --sync $(( bx + cell * $1 )) $(( by + cell * (9 - $2) )) click "${3:-1}"
}
