#!/usr/bin/env bash
# End to end: merging into a mother record in the real window. Two record
# files (1.e4 c5 and 1.e4 e5 2.Nf3) are made with pawnkin-tool; the first is
# opened and made the mother ("棋谱合并" > "设置为母谱"), the second opened and
# merged ("合并到母谱"): two new nodes are reported, the mother file is written
# and the board shows it.
#   merge_journey.sh <path to pawnkin> <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/window.bash"
build=${2:?build dir}

printf '[Event "m"]\n\n1. e4 c5 *\n\n[Event "r"]\n\n1. e4 e5 2. Nf3 *\n' >"$work/two.pgn"
"$build/pawnkin-tool" import "$work/two.pgn" 1 "$work/mother.pcgo" >/dev/null
"$build/pawnkin-tool" import "$work/two.pgn" 2 "$work/rec.pcgo" >/dev/null
start_program "${1:?path to pawnkin}" "$build"

open_record() {
  menu MENU_FILE menu_file_open
  choose_file "$1"
  wait_until 10 bash -c "grep -q '^record [0-9]* [0-9]* [01] $1\$' '$dump'" || fail "$1 was not opened"
}
open_record "$work/mother.pcgo"
menu menu_kifu_hebing menu_kifu_hebing_set
open_record "$work/rec.pcgo"
menu menu_kifu_hebing menu_kifu_hebing_HB
answer "2个新节点加入了。" Return
answer "ok saved  棋谱" Return
wait_until 5 bash -c "grep -q '^record 5 1 0 $work/mother.pcgo\$' '$dump'" || fail "the merged mother is not shown"
nodes=$("$build/pawnkin-tool" show "$work/mother.pcgo" | wc -l)
[ "$nodes" -ge 5 ] || fail "the mother file holds $nodes lines"

# Merging the mother into itself is refused.
menu menu_kifu_hebing menu_kifu_hebing_HB
answer "同一个谱合并个屁啊？" Return
echo "PASS: the record merged into the mother, which was saved and shown"
