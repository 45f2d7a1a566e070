#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# A test handed out the way a school meets it: in a clean Debian 12 made
# with debootstrap (kept in a cache folder and reused, each run on a copy),
# only the built `zol` package is installed through apt, no compiler is
# there, zol-pack deb makes the package of the example with pictures, apt
# installs it, its program starts on an X server inside the system and
# shows that test, and purging it leaves none of its files. Then the
# school's repository: zol-pack repo puts two tests in a folder, apt takes
# them from it by name (a file: source), and a new version of one comes
# with apt upgrade.
# Exits 77 (skipped) with the reason where it cannot run: not root, no
# debootstrap, or the package archive out of reach.
#   clean_system.sh BUILD_DIR SOURCE_DIR
# The commands and their output are kept in BUILD_DIR/clean-system-transcript.txt.
set -uo pipefail
build="$(realpath "$1")" root="$(realpath "$2")"
cache="${ZOL_CLEAN_SYSTEM_CACHE:-/var/cache/zol-clean-system}"
mirror="${ZOL_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
transcript="$build/clean-system-transcript.txt"
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; echo "(transcript: $transcript)"; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "a chroot needs root"
# Its mounts (the overlay, /proc, /dev, /dev/pts) in a mount namespace of its
# own: none reaches the machine's, and all go when the test ends.
if [ -z "${ZOL_CLEAN_SYSTEM_NAMESPACE:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  ZOL_CLEAN_SYSTEM_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi
command -v debootstrap >/dev/null || skip "debootstrap is not installed (scripts/setup installs it)"

# The clean system, made once: a minimal bookworm with apt.
if [ ! -f "$cache/bookworm/.complete" ]; then
  mkdir -p "$cache"
  rm -rf "$cache/bookworm.new"
  if ! debootstrap --variant=minbase bookworm "$cache/bookworm.new" "$mirror" >"$cache/debootstrap.log" 2>&1; then
    reason="$(grep -E '^E: ' "$cache/debootstrap.log" | tail -n1)"
    rm -rf "$cache/bookworm.new"
    skip "debootstrap cannot reach the package archive $mirror: ${reason:-see $cache/debootstrap.log}"
  fi
  touch "$cache/bookworm.new/.complete"
  rm -rf "$cache/bookworm" && mv "$cache/bookworm.new" "$cache/bookworm"
fi

work="$(mktemp -d /var/tmp/zol-clean-system.XXXXXX)"
system="$work/root"
mounts=()
cleanup() {
  # Whatever still runs inside (the X server, a program) ends first.
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$system" ] && kill -9 "${process#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
# Each run starts from the clean system: an overlay on the cache, or a copy.
mkdir -p "$work/upper" "$work/overlay-work" "$system"
if mount -t overlay zol-clean-system -o "lowerdir=$cache/bookworm,upperdir=$work/upper,workdir=$work/overlay-work" \
  "$system" 2>/dev/null; then
  mounts+=("$system")
else
  cp -a "$cache/bookworm/." "$system/"
fi
mount -t proc proc "$system/proc" && mounts+=("$system/proc")
mount --bind /dev "$system/dev" && mounts+=("$system/dev")
mount -t devpts -o newinstance devpts "$system/dev/pts" 2>/dev/null && mounts+=("$system/dev/pts")
mount -t tmpfs tmpfs "$system/tmp" && mounts+=("$system/tmp")
cp -L /etc/resolv.conf "$system/etc/resolv.conf"
# apt tries a download again rather than fail the test on one lost answer.
echo 'Acquire::Retries "3";' >"$system/etc/apt/zol-test.conf"

: >"$transcript"
# in_system COMMAND: runs COMMAND (a shell line) as root inside the system,
# with the line and its output in the transcript.
in_system() {
  printf '# %s\n' "$1" >>"$transcript"
  chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive APT_CONFIG=/etc/apt/zol-test.conf /bin/sh -c "$1" 2>&1 | tee -a "$transcript"
  return "${PIPESTATUS[0]}"
}

# The built-in test's package, from the build.
cpack --config "$build/CPackConfig.cmake" -B "$work/zol" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack of zol"; }
zol_deb="$(ls "$work"/zol/zol_*.deb)"
cp "$zol_deb" "$system/tmp/"
mkdir -p "$system/home/uchitel/pictures"
cp "$root/examples/lica-na-figuri.toml" "$root/examples/avtori-i-tvorbi.toml" "$system/home/uchitel/"
cp "$root"/examples/pictures/*.png "$system/home/uchitel/pictures/"

in_system "apt-get update -q" >/dev/null || skip "apt-get update cannot reach the package archive"
in_system "apt-get install -y -q --no-install-recommends /tmp/$(basename "$zol_deb")" >/dev/null \
  || fail "apt installs zol"
# Only what a school's computer has: no compiler, no CMake, no Qt development files.
in_system 'for tool in cc c++ gcc g++ clang cmake qmake6 moc; do command -v $tool && exit 1; done;
  dpkg -l build-essential cmake qt6-base-dev 2>/dev/null | grep "^ii" && exit 1; echo "no compiler, CMake or Qt development files"' \
  || fail "a compiler or development files are in the system"

in_system "cd /home/uchitel && zol-pack deb lica-na-figuri.toml" || fail "zol-pack deb"
deb=zol-lica-na-figuri_1.0-1_amd64.deb
in_system "apt-get install -y -q --no-install-recommends /home/uchitel/$deb" >/dev/null || fail "apt installs $deb"
in_system "dpkg -L zol-lica-na-figuri | sort" >"$work/files" || fail "dpkg -L"

# The program on an X server inside the system: its window shows the test.
in_system "apt-get install -y -q --no-install-recommends xvfb xdotool" >/dev/null || fail "apt installs Xvfb"
in_system 'Xvfb -displayfd 3 -nolisten tcp 3>/tmp/display >/dev/null 2>&1 & x=$!
  for i in $(seq 300); do [ -s /tmp/display ] && break; sleep 0.1; done
  export DISPLAY=":$(cat /tmp/display)" DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/none
  zol-lica-na-figuri >/tmp/run.log 2>&1 & p=$!
  timeout 60 xdotool search --sync --onlyvisible --name "лица на фигури" getwindowname
  status=$?; kill $p $x; exit $status' | grep 'ZOL по математика - лица на фигури' >/dev/null \
  || { cat "$system/tmp/run.log"; fail "the program did not show the test"; }

in_system "apt-get purge -y -q zol-lica-na-figuri" >/dev/null || fail "apt purge"
cp "$work/files" "$system/tmp/files"
left="$(in_system 'n=0; while read -r path; do [ "$path" = "/." ] || [ -d "$path" ] || [ ! -e "$path" ] || echo "left: $path";
  n=$((n + 1)); done </tmp/files; echo "$n paths of the package checked after purge"')"
! grep -q '^left: ' <<<"$left" || fail "left behind after purge: $left"
in_system "dpkg -s zol-lica-na-figuri 2>&1 | head -n1"

# The school's repository: two tests by name from a file: source, then a new
# version of one through apt upgrade.
in_system 'cd /home/uchitel && mkdir -p v2 && zol-pack deb avtori-i-tvorbi.toml && zol-pack deb lica-na-figuri.toml
  sed "s/^title = /version = \"1.1\"\ntitle = /" avtori-i-tvorbi.toml >v2/avtori-i-tvorbi.toml
  cp -r pictures v2/ && cd v2 && zol-pack deb avtori-i-tvorbi.toml' >/dev/null 2>&1 || fail "zol-pack deb of the two tests"
in_system 'zol-pack repo /srv/zol /home/uchitel/zol-avtori-i-tvorbi_1.0-1_amd64.deb /home/uchitel/zol-lica-na-figuri_1.0-1_amd64.deb' \
  || fail "zol-pack repo"
in_system 'echo "deb [trusted=yes] file:/srv/zol ./" >/etc/apt/sources.list.d/zol.list && apt-get update -q' >/dev/null \
  || fail "apt-get update with the repository"
in_system 'apt-get install -y -q --no-install-recommends zol-avtori-i-tvorbi zol-lica-na-figuri' >/dev/null \
  || fail "apt installs both tests by name"
in_system 'zol-pack repo /srv/zol /home/uchitel/v2/zol-avtori-i-tvorbi_1.1-1_amd64.deb && apt-get update -q >/dev/null &&
  apt-get upgrade -y -q' || fail "apt upgrade"
in_system "dpkg-query -W -f='\${Version}' zol-avtori-i-tvorbi" | grep -x '1.1-1' >/dev/null || fail "apt upgrade did not bring 1.1-1"
echo "clean system: zol installed, no compiler, a test packed, installed, shown and purged; two tests from the school's repository, a new version through apt upgrade"
