#!/usr/bin/env bash
# End to end: the real program on a virtual display. With real mouse clicks it
# plays 1.e4 e5 2.Qh5 Nc6 3.Bc4 Nf6 4.Qxf7#, answers the mate announcement,
# steps back with " <  " and goes to the start with " << ", and checks the
# board through screenshots and the record through the program's test dump
# (PAWNKIN_DUMP_RECORD).
#   play_scholars_mate.sh <path to pawnkin> <build dir>
set -euo pipefail

# shellcheck source=lib/harness.sh
. "$(dirname "$0")/lib/harness.sh"

play 52 54   # 1. e4
play 57 55   #    e5
play 41 85   # 2. Qh5
play 28 36   #    Nc6
play 61 34   # 3. Bc4
play 78 66   #    Nf6
before=$(wc -l <"$announcements")
play 85 67   # 4. Qxf7#
[ "$(wc -l <"$announcements")" -gt "$before" ] || fail "no announcement after the mate"
echo "announced: $(tail -n 1 "$announcements")"

line=$(current_line)
[ "$line" = "5254 5755 4185 2836 6134 7866 8567 " ] || fail "the record's line is '$line'"
[ "$(dump_field record 2)" -ge 8 ] || fail "the record has fewer than 8 nodes"
[ "$(dump_field tree 2)" -ge 8 ] || fail "the record tree view shows $(dump_field tree 2) items"
[ "$(dump_field tree 4)" = 1 ] || fail "the record tree view is not shown"

import -window root "$work/mate.png"
expect "$work/mate.png" 67:1 85:0 41:0 34:1 66:1 78:0 54:1 55:1 52:0 57:0 36:1 28:0 58:1

# " <  ": back to the position before the mate, the queen picked up again.
click_widget MENU_PRI
wait_until 5 settled_at 7866 || fail "\" <  \" did not step back"
import -window root "$work/back.png"
expect "$work/back.png" 67:1 85:1 66:1 78:0

# " << ": the start.
click_widget MENU_FIRST
wait_until 5 bash -c "[ \"\$(awk '\$1 == \"record\" { print \$3; exit }' '$dump')\" = 1 ]" || fail "\" << \" did not go to the start"
import -window root "$work/start.png"
expect "$work/start.png" 52:1 54:0 57:1 55:0 41:1 85:0 67:1 66:0 78:1 28:1 36:0 61:1 34:0
[ "$(dump_field record 2)" -ge 8 ] || fail "going back lost nodes"

echo "PASS: Scholar's mate played, announced, stepped back and to the start"
