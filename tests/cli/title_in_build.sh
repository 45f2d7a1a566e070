#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# A title given to a test's own build reaches zol-pack as one argument,
# whatever it holds: the build of a test's program is configured as
# scripts/run FILE --title TEXT configures it (preset test-program), and the
# command the build would run to check and pack the test is run as Ninja
# has it, with ZOL_PACK in the place of the zol-pack that build would make.
# The packed test must carry the title as given.
#   title_in_build.sh ZOL_PACK SOURCE_DIR
set -euo pipefail
pack="$(realpath "$1")" root="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

build="$work/build"
for title in 'Столици; Европа' 'Едно;;две "три" \четири'; do
  cmake -S "$root" --preset test-program -B "$build" -DZOL_TEST_FILE="$root/examples/avtori-i-tvorbi.toml" \
    -DZOL_TEST_TITLE="$title" >"$work/configure.log" 2>&1 || fail "configuring with the title $title: $(cat "$work/configure.log")"
  command="$(ninja -C "$build" -t commands -s zol_package.bin)" || fail "no command makes zol_package.bin"
  cp "$pack" "$build/zol-pack"
  (cd "$build" && sh -c "$command") >"$work/pack.log" 2>&1 || fail "the build's command with the title $title: $command
$(cat "$work/pack.log")"
  grep -qaF -- "$title" "$build/zol_package.bin" || fail "the packed test lacks the title $title"
done
echo "titles reach zol-pack whole"
