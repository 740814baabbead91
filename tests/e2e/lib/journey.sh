# Shared steps of the journeys in the real window (sourced by tests/e2e/*.sh).
# A journey starts the program once on its own virtual display, from a
# private copy of the program and its data folders, and reads what the
# windows show from the widget dump (PAWNKIN_DUMP_WIDGETS) and the record
# from the record dump (PAWNKIN_DUMP_RECORD). After each step it runs
# `consistent`, which fails on any control whose widget disagrees with the
# control state the program holds for it.
#
#   journey_begin WIDTHxHEIGHT "$@"   re-runs the script under xvfb-run at that screen size
#   start_program                     starts the program, waits for the end of start-up
#                                     (a function before_start, if the journey has one, runs
#                                     first, on the copy in $work/prog)
#   set_setting ROW VALUE...          writes settings rows (1..12) before the start
#   w NAME [FIELD]                    a field of the widget dump's entry NAME (default text)
#   click NAME [BUTTON]               clicks the middle of the entry NAME
#   click_square FILE RANK            clicks a square of the board (1..8, rank 1 White's)
#   play FROMTO                       plays a move, "5254" for e2-e4, and waits for the record
#   wait_until SECONDS COMMAND...     polls COMMAND every 0.1 s
#   consistent                        the generic widget-against-core check
#   shot NAME                         a screenshot, $work/NAME.png
#   fail MESSAGE / pass MESSAGE

journey_begin() {
  E2E_SCREEN=$1; shift
  bin=${1:?path to the pawnkin program}
  build=${2:-$(dirname "$bin")}
  source "$(dirname "${BASH_SOURCE[0]}")/common.bash" jq sqlite3
  wdump=$work/widgets.jsonl
  rdump=$dump
}

evidence() {
  echo "--- widget dump (shown entries):"
  jq -c 'select(.shown) | {window, name, text, core: .core.text}' "$wdump" 2>/dev/null | head -n 80
}

pass() { echo "PASS: $*"; }

# A private copy: the journeys save and open files without touching the build.
start_program() {
  mkdir -p "$work/prog" "$work/home"
  cp "$bin" "$work/prog/"
  cp -r "$build/系统数据" "$build/内部棋谱" "$work/prog/"
  if declare -F before_start >/dev/null; then before_start; fi
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    PAWNKIN_DUMP_WIDGETS=$wdump PAWNKIN_DUMP_RECORD=$rdump "$work/prog/$(basename "$bin")" >"$log" 2>&1 &
  pid=$!
  wait_until 40 started || fail "the program did not finish its start-up"
}

rfield() { dump_field "$@"; }
started() { ready && [ -s "$wdump" ]; }

set_setting() {
  local file=$work/prog/系统数据/Sysset.pset
  [ -s "$file" ] || cp "$work/prog/系统数据/SETK.pset" "$file"
  while [ $# -ge 2 ]; do
    sqlite3 "$file" "DELETE FROM QP WHERE II = $1; INSERT INTO QP VALUES ($1, 'stmns', $2);"
    shift 2
  done
}

w() { jq -r --arg n "$1" "select(.name == \$n) | .${2:-text}" "$wdump" 2>/dev/null | head -n 1; }
# The entry NAME is on the screen now.
shown() { [ "$(w "$1" shown)" = true ]; }
# Whether the entry NAME is in the dump (a window or message box is open).
present() { jq -se --arg n "$1" 'any(.[]; .name == $n)' "$wdump" >/dev/null 2>&1; }
modal() { present MsgBox; }

click() {
  local x= y ww hh
  read -r x y ww hh < <(jq -r --arg n "$1" 'select(.name == $n and .shown) | "\(.x) \(.y) \(.w) \(.h)"' "$wdump" | head -n 1) || true
  [ -n "$x" ] || fail "$1 is not on the screen"
  xdotool mousemove --sync $(( x + ww / 2 )) $(( y + hh / 2 )) click "${2:-1}"
}

at_move() { [ "$(current_move)" = "$1" ]; }

play() {
  click_square "${1:0:1}" "${1:1:1}"
  wait_until 5 picked "${1:0:2}" || fail "the piece on ${1:0:2} was not picked up"
  click_square "${1:2:1}" "${1:3:1}"
  wait_until 10 at_move "$1" || fail "the move $1 was not recorded"
}

shot() { import -window root "$work/$1.png"; }

# Every bound control against its widget: the own visibility, the check
# mark, the texts that are the control's (a caption only where the control
# has one, in the interface language; the rich pane where the comment is
# plain text, never translated), the board's
# drawn position and the record tree's current item and size.
consistent() {
  local bad
  bad=$(jq -c 'select(.core != null) | . as $e | [
      (if .visible != .core.visible then "visible" else empty end),
      (if has("checked") and .checked != .core.checked then "checked" else empty end),
      (if .class == "QLineEdit" and .text != .core.shown then "text" else empty end),
      (if .class == "QLineEdit" and .bg != .core.bg then "bg" else empty end),
      (if .class == "QTextEdit" and (.core.text | test("^\\s*<") | not)
          and .text != (.core.text | gsub("\r"; "")) then "text" else empty end),
      (if (.class == "QPushButton" or .class == "QCheckBox" or .class == "QRadioButton" or .class == "QLabel"
           or .class == "QGroupBox" or .class == "QAction") and .core.text != "" and .text != .core.shown
         then "caption" else empty end),
      (if .name == "Picturego" and .text != .core.text then "position" else empty end),
      (if .name == "Tv_goputree" and .core.visible and (.text != .core.text or .items != .core.items)
         then "tree" else empty end)
    ] | select(length > 0) | {window: $e.window, name: $e.name, differs: ., widget: $e.text, core: $e.core.text}' \
    "$wdump")
  [ -z "$bad" ] || fail "widgets differ from their controls${1:+ ($1)}:
$bad"
}
