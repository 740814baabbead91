#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (CTest).
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   ASan + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

sanitize=OFF
build=build
flags=()
for a in "$@"; do
  case "$a" in
    # -O1 and line tables only: the sanitizer build compiles and runs faster,
    # and its reports still name file and line.
    --sanitize) sanitize=ON; build=build-asan; flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG") ;;
    *) echo "unknown option: $a" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAWNKIN_SANITIZE=$sanitize \
  -DPAWNKIN_BENCH=OFF "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
