#!/usr/bin/env bash
# Perft through pawnkin-tool against the npm package chess.js under Node, on the
# same positions and depths in the same run; prints both times and their ratio.
#   bench/perft_vs_chessjs.sh [build-dir]      (default: build)
# chess.js is installed into bench/scratch/ (not committed).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
scratch=$root/bench/scratch

command -v node >/dev/null && command -v npm >/dev/null || {
  echo "installing nodejs and npm" >&2
  apt-get install -y --no-install-recommends nodejs npm >/dev/null
}
if [ ! -d "$scratch/node_modules/chess.js" ]; then
  mkdir -p "$scratch"
  npm install --prefix "$scratch" --no-audit --no-fund --silent chess.js >/dev/null
fi
if [ ! -x "$build/pawnkin-tool" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target pawnkin-tool -j2 >/dev/null
fi
tool=$(cd "$build" && pwd)/pawnkin-tool

cat > "$scratch/perft.cjs" <<'JS'
const { Chess } = require('chess.js');
const [fen, depth] = process.argv.slice(2);
console.log(String(new Chess(fen).perft(Number(depth))));
JS

export QT_QPA_PLATFORM=offscreen
positions=(
  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|5"
  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|4"
  "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1|5"
  "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1|4"
)
out=$(mktemp)
times=$(mktemp)
trap 'rm -f "$out" "$times"' EXIT
# Runs a command with its output in $out; prints "wall cpu" in seconds (CPU =
# user + system, which matters on a shared machine).
timed() {
  local TIMEFORMAT='%R %U %S'
  { time "$@" >"$out" 2>/dev/null; } 2>"$times"
  awk '{ printf "%s %.3f\n", $1, $2 + $3 }' "$times"
}
sum_p_wall=0 sum_p_cpu=0 sum_j_wall=0 sum_j_cpu=0
printf '%-4s %-5s %9s | %-17s | %-17s | %-15s\n' pos depth nodes "pawnkin wall/cpu" "chess.js wall/cpu" "ratio wall/cpu"
i=0
for entry in "${positions[@]}"; do
  i=$((i + 1))
  fen=${entry%|*}
  depth=${entry##*|}
  read -r pw pc < <(timed "$tool" perft "$fen" "$depth")
  np=$(cat "$out")
  read -r jw jc < <(timed node "$scratch/perft.cjs" "$fen" "$depth")
  nj=$(cat "$out")
  if [ "$np" != "$nj" ]; then
    echo "position $i depth $depth: pawnkin $np, chess.js $nj disagree" >&2
    exit 1
  fi
  awk -v i="$i" -v d="$depth" -v n="$np" -v pw="$pw" -v pc="$pc" -v jw="$jw" -v jc="$jc" \
    'BEGIN { printf "%-4s %-5s %9s | %7.3f / %7.3f | %7.3f / %7.3f | %5.2fx / %5.2fx\n", i, d, n, pw, pc, jw, jc, jw / pw, jc / pc }'
  read -r sum_p_wall sum_p_cpu sum_j_wall sum_j_cpu < <(awk -v a="$sum_p_wall" -v b="$sum_p_cpu" \
    -v c="$sum_j_wall" -v e="$sum_j_cpu" -v pw="$pw" -v pc="$pc" -v jw="$jw" -v jc="$jc" \
    'BEGIN { print a + pw, b + pc, c + jw, e + jc }')
done
awk -v a="$sum_p_wall" -v b="$sum_p_cpu" -v c="$sum_j_wall" -v e="$sum_j_cpu" \
  'BEGIN { printf "total: pawnkin %.3f s wall / %.3f s cpu, chess.js %.3f s / %.3f s: pawnkin is %.2fx (wall) / %.2fx (cpu) faster\n", a, b, c, e, c / a, e / b }'
echo "chess.js $(node -p "require('$scratch/node_modules/chess.js/package.json').version"), node $(node --version)"
