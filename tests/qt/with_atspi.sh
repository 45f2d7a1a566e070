#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Runs a test as on a desktop with a screen reader: in a D-Bus session of its
# own, with the AT-SPI accessibility bus and an X server (Xvfb) of its own,
# started as the scripts start it (scripts/env.sh: start_xvfb).
#   with_atspi.sh TEST [ARGUMENTS...]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/env.sh"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
start_xvfb
trap 'kill "$launcher" 2>/dev/null || true; stop_xvfb' EXIT
"$@"
