#!/usr/bin/env bash
# Kills every file writer at random points while it saves and checks that
# each file is left either old or completely new, with no temporary files
# piling up (src/harness/). Builds the harness in BUILD (default build/).
#
#   scripts/crash-harness.sh [--build DIR] [--trials N] [--seed S] [WRITER...]
#   scripts/crash-harness.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if [ "${1:-}" = --build ]; then build=$2; shift 2; fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAWNKIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target pawnkin-crash-harness -j2 >/dev/null
exec "$build/pawnkin-crash-harness" "$@"
