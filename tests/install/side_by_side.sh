#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Two example tests packed as a teacher packs them (scripts/package FILE:
# zol-pack deb over the release build's runner, no compiler run for a test),
# and the built-in test's package from the build: no file is shared between
# them, the editor is in `zol` alone and no test's build made it,
# each desktop entry and metadata validates, and (as root, when none of them
# is installed yet) all three install side by side, their programs and the
# editor start, and they purge without leaving a file behind.
#   side_by_side.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
root="$1" build="$2"
out="$(mktemp -d)"
installed=()
cleanup() {
  [ ${#installed[@]} -eq 0 ] || dpkg --purge "${installed[@]}" >/dev/null 2>&1 || true
  rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }

examples=(avtori-i-tvorbi lica-na-figuri)
debs=()
for example in "${examples[@]}"; do
  # An editor left by an older build would hide one built now.
  rm -f "$root/build/test-$example/zol-editor"
  "$root/scripts/package" "$root/examples/$example.toml" >"$out/$example.log" 2>&1 \
    || { cat "$out/$example.log"; fail "scripts/package $example.toml failed"; }
  debs+=("$root/build/zol-${example}_1.0-1_amd64.deb")
done
cpack --config "$build/CPackConfig.cmake" -B "$out/builtin" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; fail "cpack of the built-in test failed"; }
debs+=("$(ls "$out"/builtin/zol_*.deb)")

# Files (not folders) of every package; none may stand in two.
for deb in "${debs[@]}"; do
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' >"$out/$(dpkg-deb -f "$deb" Package).files"
done
shared="$(cat "$out"/*.files | sort | uniq -d)"
[ -z "$shared" ] || fail "paths in more than one package: $shared"
# The teacher's editor goes with `zol` only; a test's build does not make it.
carriers="$(grep -lx '/usr/bin/zol-editor' "$out"/*.files | xargs -r -n1 basename || true)"
[ "$carriers" = "zol.files" ] || fail "the editor is in: ${carriers:-no package}"
for example in "${examples[@]}"; do
  [ ! -e "$root/build/test-$example/zol-editor" ] || fail "build/test-$example built the editor"
done

for example in "${examples[@]}"; do
  package="zol-$example"
  deb="$root/build/${package}_1.0-1_amd64.deb"
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "$deb: package $(dpkg-deb -f "$deb" Package)"
  rm -rf "$out/x" && dpkg-deb -x "$deb" "$out/x"
  id="bg.zol.zol_${example//-/_}"
  desktop="$out/x/usr/share/applications/$id.desktop"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net --explain "$out/x/usr/share/metainfo/$id.metainfo.xml" >/dev/null
  grep -qx "Exec=$package" "$desktop" || fail "$desktop: Exec"
  grep -qx "StartupWMClass=$package" "$desktop" || fail "$desktop: StartupWMClass"
  # The menu shows the title without its web address.
  title="$(grep -m1 '^title' "$root/examples/$example.toml" | sed 's/^title = "\(.*\)"$/\1/')"
  grep -qx "Name=${title#www.* }" "$desktop" || fail "$desktop: $(grep '^Name=' "$desktop") for the title $title"
done

if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
  echo "packages built and apart; not root: the install was not tried"
  exit 0
fi
packages=()
for deb in "${debs[@]}"; do
  packages+=("$(dpkg-deb -f "$deb" Package)")
done
for package in "${packages[@]}"; do
  if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -q installed; then
    echo "packages built and apart; $package is installed on this machine: the install was not tried"
    exit 0
  fi
done

installed=("${packages[@]}")
dpkg -i "${debs[@]}" >"$out/install.log" 2>&1 || { cat "$out/install.log"; fail "dpkg -i failed"; }
for package in "${packages[@]}"; do
  # Still running after two seconds: it started and showed its window.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "/usr/bin/$package" >"$out/run.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || { cat "$out/run.log"; fail "/usr/bin/$package ended with $status"; }
done
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/zol-editor "$root/examples/lica-na-figuri.toml" >"$out/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$out/run.log"; fail "/usr/bin/zol-editor ended with $status"; }
dpkg --purge "${packages[@]}" >"$out/purge.log" 2>&1 || { cat "$out/purge.log"; fail "dpkg --purge failed"; }
installed=()
! grep -i warning "$out/purge.log" || fail "dpkg --purge warned"
left="$(cat "$out"/*.files | while read -r path; do [ ! -e "$path" ] || echo "$path"; done)"
[ -z "$left" ] || fail "left behind after purge: $left"
echo "three packages installed side by side, started (the editor too) and purged cleanly"
