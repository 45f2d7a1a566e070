#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Packs the build and has lintian check the package as a Debian packager
# would: any error or warning fails; the information tags it still shows are
# explained in docs/packaging.md.
#   lintian.sh BUILD_DIR [PROGRAM]
set -euo pipefail
build="$1" program="${2:-zol}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/"${program}"_*.deb)"
# Lintian only advises against running as root.
lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian: no error or warning"
