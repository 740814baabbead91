#!/usr/bin/env bash
# Builds the Debian package pawnkin_VERSION_ARCH.deb with CPack.
#   scripts/make-deb.sh [BUILD_DIR]
# A new BUILD_DIR (default build-deb) is configured as a Release build without
# tests; an existing one keeps its settings and only gets the install prefix
# /usr. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
cd "$root"
bash scripts/install-deps.sh
# dpkg-shlibdeps (dpkg-dev) finds the libraries the programs need.
command -v dpkg-shlibdeps >/dev/null || {
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -q --no-install-recommends dpkg-dev
}
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAWNKIN_TESTS=OFF \
    -DPAWNKIN_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
cmake --build "$build" --target pawnkin pawnkin-tool pawnkin-tool-gui pawnkin-mkdata pawnkin_data
rm -f "$build"/pawnkin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/pawnkin_*.deb
