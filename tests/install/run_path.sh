#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# No program of the build carries a run path (RPATH or RUNPATH): the loader
# finds every library where the system keeps it, never in the folder the
# program is started from.
#   run_path.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  dynamic="$(readelf -d "$program")" || { echo "$program: not read"; status=1; continue; }
  paths="$(grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic" || true)"
  if [ -n "$paths" ]; then
    echo "$program: $paths"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no run path in $# programs"
exit $status
