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
now() { date +%s%N; }
positions=(
  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|5"
  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|4"
  "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1|5"
  "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1|4"
)
total_p=0
total_j=0
printf '%-8s %-6s %12s %10s %10s %7s\n' position depth nodes pawnkin_s chessjs_s ratio
i=0
for entry in "${positions[@]}"; do
  i=$((i + 1))
  fen=${entry%|*}
  depth=${entry##*|}
  t0=$(now)
  np=$("$tool" perft "$fen" "$depth" 2>/dev/null)
  t1=$(now)
  nj=$(node "$scratch/perft.cjs" "$fen" "$depth")
  t2=$(now)
  if [ "$np" != "$nj" ]; then
    echo "position $i depth $depth: pawnkin $np, chess.js $nj disagree" >&2
    exit 1
  fi
  dp=$((t1 - t0))
  dj=$((t2 - t1))
  total_p=$((total_p + dp))
  total_j=$((total_j + dj))
  awk -v i="$i" -v d="$depth" -v n="$np" -v p="$dp" -v j="$dj" \
    'BEGIN { printf "%-8s %-6s %12s %10.3f %10.3f %6.2fx\n", i, d, n, p / 1e9, j / 1e9, j / p }'
done
awk -v p="$total_p" -v j="$total_j" \
  'BEGIN { printf "total: pawnkin %.3f s, chess.js %.3f s, pawnkin is %.2fx faster\n", p / 1e9, j / 1e9, j / p }'
echo "chess.js $(node -p "require('$scratch/node_modules/chess.js/package.json').version"), node $(node --version)"
