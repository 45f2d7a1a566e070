#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# The program on an X server (Xvfb) of its own, without a D-Bus session bus,
# as on a machine where nobody has logged into a desktop: once it has ended,
# no process it started (a session bus of its own) is left running.
#   no_process_left.sh PROGRAM
set -euo pipefail
program="$1"
probe="zol-probe-$$-$RANDOM"
runtime="$(mktemp -d)"
display_file="$(mktemp)"
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime" "$display_file"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }

# Every process the program starts inherits the probe in its environment.
env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$(head -n1 "$display_file")" XDG_RUNTIME_DIR="$runtime" \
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
