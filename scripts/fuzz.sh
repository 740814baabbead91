#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz/ and
# runs one of them for a while.
#
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer flags...]
#   scripts/fuzz.sh fuzz_table_store 180
#   scripts/fuzz.sh --list
#
# The corpus grows in build-fuzz/corpus/TARGET (seeded from fuzz/seeds/);
# inputs that crash land in build-fuzz/crashes/TARGET/. Rerun one with
#   build-fuzz/fuzz/TARGET build-fuzz/crashes/TARGET/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --list ]; then
  sed -n 's/^pawnkin_fuzz_target(\([a-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt
  exit 0
fi
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer flags...] (--list names the targets)}
secs=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))

# clang with its libFuzzer runtime, from Debian's packages when missing.
if ! command -v clang++ >/dev/null ||
   ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-dev
fi

build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPAWNKIN_FUZZ=ON -DPAWNKIN_SANITIZE=ON -DPAWNKIN_TESTS=OFF -DPAWNKIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target "$target" -j2

corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"
if [ -d "fuzz/seeds/$target" ]; then cp -n "fuzz/seeds/$target"/* "$corpus"/ 2>/dev/null || true; fi
if [ -f "fuzz/seeds/$target.sh" ]; then bash "fuzz/seeds/$target.sh" "$corpus"; fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/fuzz/$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$crashes/" "$@" "$corpus"
