#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Installs the build into a temporary prefix, checks the file list and has
# the desktop entry and the AppStream metadata validated.
#   installed_files.sh BUILD_DIR APP_ID [PROGRAM]
set -euo pipefail
build="$1" id="$2" program="${3:-zol}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/$program
share/applications/$id.desktop
share/doc/$program/changelog.Debian.gz
share/doc/$program/copyright
share/lintian/overrides/$program
share/man/man1/$program.1.gz
share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$id.png"
done
actual="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
if [ "$actual" != "$(sort <<<"$expected")" ]; then
  echo "installed files differ from the expected list:"
  diff <(sort <<<"$expected") <(echo "$actual") || true
  exit 1
fi

# Each icon is a PNG of its directory's size.
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$icon" | grep -q "PNG image data, $size x $size," || { echo "bad icon: $(file "$icon")"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=$program" "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
warnings="$(man --warnings -E UTF-8 -l "$prefix/share/man/man1/$program.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "manual page: $warnings"; exit 1; }
echo "installed and valid"
