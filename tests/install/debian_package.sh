#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Builds the Debian package from the build and reads its control data, its
# file list, its Debian documents and how its programs are hardened. The
# package's own program comes first; the built-in test's package also
# carries the editor.
#   debian_package.sh BUILD_DIR APP_ID PROGRAM [EDITOR_ID EDITOR_PROGRAM]
set -euo pipefail
build="$1" program="$3"
shift
pairs=("$@")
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

grep -qx 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
version="$(dpkg-deb -f "$deb" Version)"
[[ "$version" == *-1 ]] || fail "version without the Debian revision 1: $version"

files="$(dpkg-deb -c "$deb" | awk '{ print $6 }')"
for path in ./usr/share/doc/$program/copyright ./usr/share/doc/$program/changelog.Debian.gz; do
  grep -qx "$path" <<<"$files" || fail "package lacks $path"
done
for ((k = 0; k < ${#pairs[@]}; k += 2)); do
  id="${pairs[k]}" each="${pairs[k + 1]}"
  for path in ./usr/bin/$each ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
      ./usr/share/man/man1/$each.1.gz \
      ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    grep -qx "$path" <<<"$files" || fail "package lacks $path"
  done
done

dpkg-deb -x "$deb" "$out/x"
doc="$out/x/usr/share/doc/$program"
# The changelog names the package and its version.
zcat "$doc/changelog.Debian.gz" | head -n1 | grep -q "^$program ($version) " \
  || fail "changelog: $(zcat "$doc/changelog.Debian.gz" | head -n1)"
# A machine-readable copyright file that declares Qt's translation built in.
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not machine-readable"
grep -q '^Files: translations/qtbase_bg.qm$' "$doc/copyright" || fail "copyright lacks Qt's translation"
grep -q '^License: GPL-3 with Qt-1.0 exception$' "$doc/copyright" || fail "copyright lacks the translation's licence"

# Debian's hardening, on every packaged program: PIE, full RELRO with
# immediate binding, the stack protector and fortified functions; no run
# path and no comment section.
for ((k = 1; k < ${#pairs[@]}; k += 2)); do
  each="${pairs[k]}"
  binary="$out/x/usr/bin/$each"
  dynamic="$(readelf -d "$binary")"
  grep -q 'Type:.*DYN' <<<"$(readelf -h "$binary")" || fail "$each: not a position-independent executable"
  grep -q 'PIE' <<<"$dynamic" || fail "$each: no PIE flag"
  grep -q 'GNU_RELRO' <<<"$(readelf -l "$binary")" || fail "$each: no RELRO"
  grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "$each: no immediate binding"
  ! grep -qE 'RPATH|RUNPATH' <<<"$dynamic" || fail "$each: a run path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
  symbols="$(readelf --dyn-syms -W "$binary")"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$each: no stack protector"
  grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "$each: no fortified function"
  ! readelf -S -W "$binary" | grep -q ' \.comment ' || fail "$each: a .comment section"
done
echo "Version: $version; Depends: $depends"
