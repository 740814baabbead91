#!/usr/bin/env bash
# Install test of the Debian package (not part of ./test.sh: it builds the
# package first, which takes minutes).
#   tests/package/install_test.sh [pawnkin_*.deb]
# Without a package it runs scripts/make-deb.sh. Then:
#  1. the declared dependencies resolve on a machine with nothing installed:
#     apt-get install --simulate of the package against an empty package
#     status (needs the Debian archive in the apt lists);
#  2. the package's files are where they belong (dpkg -x into a fresh root):
#     the programs, the desktop entry, the icon, the read-only data folders;
#  3. the installed program, started by an ordinary user on a virtual display,
#     copies the data folders to that user's ~/.local/share/pawnkin and shows
#     its main window (the widget dump PAWNKIN_DUMP_WIDGETS);
#  4. on a clean Debian 12 (a minimal debootstrap root, kept as a tarball in
#     build-deb/ and unpacked afresh for every run): `apt-get install` of the
#     package brings everything it needs, and the program installed there
#     starts for an ordinary user under Xvfb and shows its main window.
#     Needs root (chroot, mounts) and the Debian archive; skip it with
#     --no-clean-system.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
clean_system=1
if [ "${1:-}" = --no-clean-system ]; then clean_system=0; shift; fi
deb=${1:-}
[ -n "$deb" ] || deb=$("$root/scripts/make-deb.sh" | tail -n 1)
deb=$(readlink -f "$deb")
# The test's own tool: the desktop entry checker.
command -v desktop-file-validate >/dev/null || {
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -q --no-install-recommends desktop-file-utils >/dev/null
}
work=$(mktemp -d)
pid=
sysroot=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$sysroot" ]; then
    chroot "$sysroot" pkill -u nobody 2>/dev/null || true
    for m in dev/pts dev/shm dev proc sys; do
      mountpoint -q "$sysroot/$m" && umount -l "$sysroot/$m"
    done
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until the program started as $pid shows its main window in the widget
# dump $1 (its output in $2), then checks the user's own copy of the data in
# the folder $3; $4 ends the failure messages.
main_window_shown() {
  local dump=$1 log=$2 data=$3 where=$4 i
  for ((i = 0; i < 600; i++)); do
    grep -q '"name":"MENU_FILE"' "$dump" 2>/dev/null && grep -q '"name":"Picturego"' "$dump" && break
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "the program ended$where"; }
    sleep 0.1
  done
  grep -q '"name":"MENU_FILE"' "$dump" 2>/dev/null || { cat "$log" >&2; fail "no widget dump$where"; }
  grep -q '"name":"Picturego"' "$dump" || fail "no board in the widget dump$where"
  [ -f "$data/系统数据/Kcs.ppgg" ] || fail "no per-user copy of the data folders$where"
}

# 1. Dependencies, as a clean Debian 12 would resolve them.
: >"$work/status"
apt-get install --simulate -o Dir::State::status="$work/status" "$deb" >"$work/apt.txt" 2>&1 ||
  { cat "$work/apt.txt" >&2; fail "the dependencies do not resolve"; }
for p in libqt6widgets6 libqt6multimedia6 libsqlite3-0 libespeak-ng1 fonts-wqy-microhei espeak-ng-data \
         gstreamer1.0-plugins-good; do
  grep -q "^Inst $p " "$work/apt.txt" || fail "installing the package would not bring $p"
done
echo "ok: dependencies resolve ($(grep -c '^Inst ' "$work/apt.txt") packages on a clean system)"

# 2. The files.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no library dependencies (dpkg-shlibdeps)"
inst=$work/root
dpkg -x "$deb" "$inst"
for f in usr/bin/pawnkin usr/bin/pawnkin-tool usr/bin/pawnkin-tool-gui \
         usr/share/applications/pawnkin.desktop usr/share/icons/hicolor/256x256/apps/pawnkin.png \
         usr/share/pawnkin/系统数据/Kcs.ppgg usr/share/pawnkin/内部棋谱 \
         usr/share/pawnkin/帮助/index.html usr/share/pawnkin/帮助/en/index.html; do
  [ -e "$inst/$f" ] || fail "the package has no $f"
done
grep -qx 'Categories=Education;Game;' "$inst/usr/share/applications/pawnkin.desktop" || fail "desktop entry"
desktop-file-validate "$inst/usr/share/applications/pawnkin.desktop" || fail "desktop entry not valid"
[ -z "$(find "$inst/usr/share/pawnkin" -perm /022)" ] || fail "data files writable by others"
echo "ok: files in place"

# 3. The installed program, run by an ordinary user.
user=nobody
home=$work/home
mkdir -p "$home"
chown "$user" "$home"
chmod 755 "$work"
dump=$work/home/dump.txt
runuser -u "$user" -- env HOME="$home" XDG_DATA_HOME="$home/.local/share" \
  PAWNKIN_DUMP_WIDGETS="$dump" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$inst/usr/bin/pawnkin" >"$work/log.txt" 2>&1 &
pid=$!
main_window_shown "$dump" "$work/log.txt" "$home/.local/share/pawnkin" ""
echo "ok: the installed program starts for $user with its own copy of the data"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

# 4. A clean Debian 12.
if [ "$clean_system" = 1 ]; then
  base=${PAWNKIN_DEBIAN_BASE:-$root/build-deb/debian12-minbase.tar.gz}
  if [ ! -f "$base" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap >/dev/null
    fresh=$work/debootstrap
    debootstrap --variant=minbase bookworm "$fresh" "${PAWNKIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}" \
      >"$work/debootstrap.txt" 2>&1 || { tail -n 20 "$work/debootstrap.txt" >&2; fail "debootstrap"; }
    mkdir -p "$(dirname "$base")"
    tar -C "$fresh" -czf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$fresh"
  fi
  sysroot=$work/debian12
  mkdir -p "$sysroot"
  tar -C "$sysroot" -xzf "$base"
  mount -t proc proc "$sysroot/proc"
  mount -t sysfs sys "$sysroot/sys"
  mount --bind /dev "$sysroot/dev"
  mount --bind /dev/pts "$sysroot/dev/pts"
  mount -t tmpfs shm "$sysroot/dev/shm"
  cp /etc/resolv.conf "$sysroot/etc/resolv.conf"
  cp "$deb" "$sysroot/tmp/"
  in_root() { chroot "$sysroot" env DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
  in_root apt-get update -q >"$work/apt-update.txt" 2>&1 || { cat "$work/apt-update.txt" >&2; fail "apt-get update in the clean system"; }
  # What a user types: apt install ./pawnkin_*.deb (recommended packages too).
  in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$work/apt-install.txt" 2>&1 ||
    { tail -n 30 "$work/apt-install.txt" >&2; fail "apt-get install of the package on a clean Debian 12"; }
  echo "ok: apt-get install on a clean Debian 12 ($(grep -c '^Setting up ' "$work/apt-install.txt") packages set up)"
  # The test's own tools, not the package's needs.
  in_root apt-get install -y -q --no-install-recommends xvfb xauth >"$work/apt-xvfb.txt" 2>&1 ||
    { tail -n 30 "$work/apt-xvfb.txt" >&2; fail "installing Xvfb in the clean system"; }
  in_root install -d -o nobody /tmp/home
  in_root runuser -u nobody -- env HOME=/tmp/home PAWNKIN_DUMP_WIDGETS=/tmp/home/dump.txt QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/pawnkin >"$work/log-clean.txt" 2>&1 &
  pid=$!
  main_window_shown "$sysroot/tmp/home/dump.txt" "$work/log-clean.txt" "$sysroot/tmp/home/.local/share/pawnkin" \
    " on the clean system"
  echo "ok: installed on a clean Debian 12, the program starts for nobody and shows its main window"
fi
echo "PASS: $(basename "$deb")"
