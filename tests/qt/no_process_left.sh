#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# The program started on an X server (Xvfb) of its own the way the project's
# scripts start it there (scripts/env.sh: start_xvfb), without a D-Bus
# session bus, as on a machine where nobody has logged into a desktop: once
# it has ended, no process it started (a session bus of its own) is left
# running.
#   no_process_left.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
probe="zol-probe-$$-$RANDOM"
runtime="$(mktemp -d)"
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$runtime"
source "$2/scripts/env.sh"
cleanup() {
  stop_xvfb
  rm -rf "$runtime"
}
start_xvfb
trap cleanup EXIT

# Every process the program starts inherits the probe in its environment.
QT_QPA_PLATFORM=xcb ZOL_PROCESS_PROBE="$probe" "$program" >/dev/null 2>&1 &
program_pid=$!
sleep 3
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended by itself"; exit 1; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
sleep 0.5

left=()
for environ in /proc/[0-9]*/environ; do
  pid="${environ#/proc/}" pid="${pid%/environ}"
  # Another user's process, or one gone meanwhile, cannot be read: not ours.
  if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "ZOL_PROCESS_PROBE=$probe"; then
    left+=("$pid: $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)")
    kill "$pid" 2>/dev/null || true
  fi
done
if [ ${#left[@]} -gt 0 ]; then
  printf 'left running after the program ended: %s\n' "${left[@]}"
  exit 1
fi
echo "no process left behind"
