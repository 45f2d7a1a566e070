#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Builds the Debian package from the build and reads its control data, its
# file list and how its program is hardened.
#   debian_package.sh BUILD_DIR APP_ID [PROGRAM]
set -euo pipefail
build="$1" id="$2" program="${3:-zol}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/"${program}"_*.deb)"

fail() { echo "$*"; exit 1; }
[ "$(dpkg-deb -f "$deb" Package)" = "$program" ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section: $(dpkg-deb -f "$deb" Section)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

files="$(dpkg-deb -c "$deb" | awk '{ print $6 }')"
for path in ./usr/bin/$program ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/man/man1/$program.1.gz ./usr/share/doc/$program/copyright \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
  grep -qx "$path" <<<"$files" || fail "package lacks $path"
done
dpkg-deb -x "$deb" "$out/x"

# Debian's hardening: PIE, full RELRO with immediate binding, the stack
# protector and fortified functions; no run path and no comment section.
binary="$out/x/usr/bin/$program"
dynamic="$(readelf -d "$binary")"
grep -q 'Type:.*DYN' <<<"$(readelf -h "$binary")" || fail "not a position-independent executable"
grep -q 'PIE' <<<"$dynamic" || fail "no PIE flag"
grep -q 'GNU_RELRO' <<<"$(readelf -l "$binary")" || fail "no RELRO"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "no immediate binding"
! grep -qE 'RPATH|RUNPATH' <<<"$dynamic" || fail "a run path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
symbols="$(readelf --dyn-syms -W "$binary")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "no fortified function"
! readelf -S -W "$binary" | grep -q ' \.comment ' || fail "a .comment section"
echo "Depends: $depends"
