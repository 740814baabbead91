# For end-to-end scripts that prepare a program folder of their own before
# they start the program (sourced, with the program and the build folder as
# the script's arguments): the script's own X display, a work folder for the
# program's test dump and output, cleaning up, failing with the evidence, and
# polling the dump.
#   source "$(dirname "$0")/lib/common.bash" TOOL...   (the tools the script needs)

# Our own X display, whatever the caller has (CI has none): the script runs
# again under xvfb-run.
if [ -z "${PAWNKIN_E2E_INNER:-}" ]; then
  for tool in xvfb-run xdotool import "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
  done
  export PAWNKIN_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bin" "$build"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
dump=$work/dump.txt
log=$work/pawnkin.log
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "${KEEP_E2E:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- last dump:" >&2; cat "$dump" >&2 2>/dev/null || true
  echo "--- program output:" >&2; tail -n 30 "$log" >&2 2>/dev/null || true
  import -window root "$work/fail.png" 2>/dev/null && echo "screenshot: $work/fail.png" >&2 && KEEP_E2E=1
  exit 1
}

# dump_field WORD N: field N of the dump line that starts with WORD.
dump_field() { awk -v w="$1" -v n="$2" '$1 == w { print $n; exit }' "$dump" 2>/dev/null; }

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
