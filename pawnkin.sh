#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, in build-release/) and
# starts it. With no display it says how to run it under a virtual one.
#   ./pawnkin.sh
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPAWNKIN_TESTS=OFF -DPAWNKIN_BENCH=OFF >/dev/null
cmake --build build-release --target pawnkin pawnkin-tool -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Pawnkin 已构建好，但没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 都为空）。
The program is built, but there is no display (DISPLAY and WAYLAND_DISPLAY are empty).

在虚拟显示中运行 / To run it on a virtual display:
  xvfb-run -a -s "-screen 0 1920x1080x24" ./pawnkin.sh

程序本身在 / The program itself is: build-release/pawnkin
MSG
  exit 1
fi

exec ./build-release/pawnkin "$@"
