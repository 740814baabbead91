# What the record-library journeys share: the real program on its own virtual
# display, started from a private copy of its program folder (so that the
# journey's settings and files touch nothing else), the test dump it keeps
# (PAWNKIN_DUMP_RECORD), and clicks on widgets, menu entries and the board.
#   source lib/window.bash; start_program BIN BUILD [SETTING=VALUE ...]
# (sourced with the script's own arguments, the program and the build folder)
# Settings are rows of the settings file (4 = the edit menus).
bin=${1:?path to the pawnkin program}
build=${2:?build dir}
source "$(dirname "${BASH_SOURCE[0]}")/common.bash" sqlite3

evidence() { echo "--- last dump:"; grep -v '^node ' "$dump" 2>/dev/null; }

# start_program BIN BUILD [ROW=VALUE ...]: the program from a copy of its folder.
start_program() {
  local bin=$1 build=$2; shift 2
  app=$work/app
  mkdir -p "$app"
  cp "$bin" "$app/pawnkin"
  cp -r "$build/系统数据" "$build/内部棋谱" "$app/"
  local set="$app/系统数据/Sysset.pset"
  cp "$app/系统数据/SETK.pset" "$set"
  for kv in "$@"; do sqlite3 "$set" "INSERT INTO QP (II, \"SET\") VALUES (${kv%%=*}, ${kv#*=})"; done
  (cd "$work" && PAWNKIN_DUMP_RECORD=$dump "$app/pawnkin" >"$log" 2>&1) &
  pid=$!
  wait_until 30 ready || fail "the program did not come up with a record to play into"
}

current_node() { dump_field record 3; }
node_count() { dump_field record 2; }
modal_text() { sed -n 's/^modal //p' "$dump" 2>/dev/null | head -n 1; }
no_modal() { ! grep -q '^modal' "$dump"; }

click_at() { xdotool mousemove --sync "$1" "$2" click "${3:-1}"; }
# click_widget NAME: the middle of a "widget" line of the dump.
click_widget() {
  local x y w h
  wait_until 5 grep -q "^widget $1 " "$dump" || fail "no $1 on the screen"
  read -r _ _ x y w h < <(grep "^widget $1 " "$dump")
  click_at $(( x + w / 2 )) $(( y + h / 2 ))
}
# click_item NAME: an entry of the menu that is open.
click_item() {
  local x y w h
  wait_until 5 grep -q "^menuitem $1 " "$dump" || fail "no menu entry $1"
  read -r _ _ x y w h < <(grep "^menuitem $1 " "$dump")
  click_at $(( x + w / 2 )) $(( y + h / 2 ))
}
# menu BAR_MENU ITEM: pulls down a menu of the menu bar and chooses an entry.
menu() { click_widget "$1"; click_item "$2"; }


# answer TEXT KEY: waits for a message box whose text contains TEXT and
# answers it with a key (Return: the default, Escape: No or Cancel).
answer() {
  wait_until 10 bash -c "grep -q '^modal.*$1' '$dump'" || fail "no message box saying '$1'"
  xdotool key "$2"
  wait_until 5 bash -c "! grep -q '^modal.*$1' '$dump'" || fail "the box '$1' stayed open"
}
# choose_file PATH: types a path into the file dialog that is open.
choose_file() {
  wait_until 10 bash -c "grep -qx 'modal QFileDialog' '$dump'" || fail "no file dialog"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  xdotool key Return
  # The dialog is gone once the modal line no longer names it.
  wait_until 5 bash -c "! grep -qx 'modal QFileDialog' '$dump'" || fail "the file dialog stayed open"
}
