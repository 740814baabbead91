#!/usr/bin/env bash
# Installs the Debian packages Pawnkin needs to build, test and run.
# Only the packages that are missing are installed (apt-get, as root or via sudo).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  libqt6svg6 qt6-image-formats-plugins
  libsqlite3-dev sqlite3
  libespeak-ng-dev espeak-ng-data
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base
  fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick lame sox
  jq
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
