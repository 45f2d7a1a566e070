#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Installs the build into a temporary prefix, checks the file list and has
# each program's desktop entry, AppStream metadata and manual page validated.
# The package's own program comes first; the built-in test's package also
# installs the editor, which takes a test file (Exec=PROGRAM %f).
#   installed_files.sh BUILD_DIR APP_ID PROGRAM [EDITOR_ID EDITOR_PROGRAM]
set -euo pipefail
build="$1" package="$3"
shift
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="share/doc/$package/changelog.Debian.gz
share/doc/$package/copyright
share/lintian/overrides/$package"
pairs=("$@")
for ((k = 0; k < ${#pairs[@]}; k += 2)); do
  id="${pairs[k]}" program="${pairs[k + 1]}"
  expected+="
bin/$program
share/applications/$id.desktop
share/man/man1/$program.1.gz
share/metainfo/$id.metainfo.xml"
  for size in 16 32 48 64 128 256; do
    expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
done
# The built-in test's package, with the editor, also carries the teacher's
# command, the runner and what a test's package is made of.
if [[ " $* " == *" zol-editor "* ]]; then
  expected+="
bin/zol-pack
lib/zol/zol-runner
share/man/man1/zol-pack.1.gz
share/zol/architecture"
  for template in changelog.Debian copyright control lintian-overrides zol.1 zol.desktop zol.metainfo.xml; do
    expected+=$'\n'"share/zol/templates/$template.in"
  done
  for size in 16 32 48 64 128 256; do
    expected+=$'\n'"share/zol/icons/${size}x${size}.png"
  done
  # The web runner's page template, where the web runner was built (scripts/build-web).
  [ ! -e "$build/share/zol/web/zol-runner.html" ] || expected+=$'\n'"share/zol/web/zol-runner.html"
fi
actual="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
if [ "$actual" != "$(sort <<<"$expected")" ]; then
  echo "installed files differ from the expected list:"
  diff <(sort <<<"$expected") <(echo "$actual") || true
  exit 1
fi

for ((k = 0; k < ${#pairs[@]}; k += 2)); do
  id="${pairs[k]}" program="${pairs[k + 1]}"
  # Each icon is a PNG of its directory's size.
  for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file -b "$icon" | grep -q "PNG image data, $size x $size," || { echo "bad icon: $(file "$icon")"; exit 1; }
  done

  desktop="$prefix/share/applications/$id.desktop"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
  exec_line="Exec=$program"
  [ "$k" -eq 0 ] || exec_line+=" %f"
  grep -qx "$exec_line" "$desktop" || { echo "$desktop: $(grep '^Exec=' "$desktop"), not $exec_line"; exit 1; }
  grep -qx "Icon=$id" "$desktop" || { echo "$desktop: $(grep '^Icon=' "$desktop"), not Icon=$id"; exit 1; }
  grep -qx "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    <<<"$(sed 's/^ *//' "$prefix/share/metainfo/$id.metainfo.xml")" || { echo "$id.metainfo.xml: launchable"; exit 1; }
  warnings="$(man --warnings -E UTF-8 -l "$prefix/share/man/man1/$program.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "manual page $program.1: $warnings"; exit 1; }
done
if [ -e "$prefix/bin/zol-pack" ]; then
  warnings="$(man --warnings -E UTF-8 -l "$prefix/share/man/man1/zol-pack.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "manual page zol-pack.1: $warnings"; exit 1; }
  # The installed zol-pack finds the installed runner and templates.
  help="$("$prefix/bin/zol-pack" --help)"
  grep -q 'компилатор, CMake' <<<"$help" || { echo "zol-pack --help: $help"; exit 1; }
  "$prefix/bin/zol-pack" deb -o "$prefix" "$(dirname "$0")/../../examples/avtori-i-tvorbi.toml" >/dev/null \
    || { echo "the installed zol-pack made no package"; exit 1; }
fi
echo "installed and valid: ${pairs[*]}"
