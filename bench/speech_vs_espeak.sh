#!/usr/bin/env bash
# The first word of an utterance (bench_speech: request to the first audible
# samples at the output) against espeak-ng's own command line on the same
# texts (start of `espeak-ng --stdout` to its first audible sample), in the
# same run. Installs the espeak-ng command line (the peer) when it is missing.
#   bench/speech_vs_espeak.sh [build-dir]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

if ! command -v espeak-ng >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -q --no-install-recommends espeak-ng >/dev/null
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target bench_speech -j2 >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bench/bench_speech" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$tmp/bench.csv"
ours() { awk -F, -v n="\"$1/real_time_median\"" '$1 == n { printf "%.1f", $3 }' "$tmp/bench.csv"; }

# espeak-ng's median over 20 runs: from the start of the process to the first
# sample louder than 64 in its WAV output.
peer() {
  python3 - "$1" "$2" <<'PY'
import statistics, subprocess, sys, time
voice, text = sys.argv[1], sys.argv[2]
times = []
for _ in range(20):
    t0 = time.perf_counter()
    p = subprocess.Popen(["espeak-ng", "-v", voice, "--stdout", text], stdout=subprocess.PIPE)
    data, pos, found = b"", 44, None  # samples start after the 44-byte WAV header
    while found is None:
        chunk = p.stdout.read1(4096)
        if not chunk:
            break
        data += chunk
        while found is None and pos + 1 < len(data):
            if abs(int.from_bytes(data[pos:pos + 2], "little", signed=True)) > 64:
                found = time.perf_counter() - t0
            pos += 2
    p.stdout.read()
    p.wait()
    times.append(found if found is not None else time.perf_counter() - t0)
print("%.1f" % (statistics.median(times) * 1000))
PY
}
zh_ours=$(ours BM_FirstSoundChinese); en_ours=$(ours BM_FirstSoundEnglish)
zh_peer=$(peer cmn-latn-pinyin "皇后娘娘驾到，我斜直都能走，威力无比。")
en_peer=$(peer en "You are the master of chess.")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "| text | ours: request to first sound ms | espeak-ng command line: start to first sound ms | ours/peer | goal |"
echo "|---|---|---|---|---|"
echo "| Chinese (cmn-latn-pinyin) | $zh_ours | $zh_peer | $(ratio "$zh_ours" "$zh_peer") | under 150 ms |"
echo "| English (en) | $en_ours | $en_peer | $(ratio "$en_ours" "$en_peer") | under 150 ms |"
