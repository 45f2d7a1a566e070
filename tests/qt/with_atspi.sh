#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Runs a test as on a desktop with a screen reader: in a D-Bus session of its
# own, with the AT-SPI accessibility bus and an X server (Xvfb) of its own.
exec dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    xvfb-run -a "$@"
    status=$?
    kill "$launcher" 2>/dev/null
    exit "$status"' with_atspi "$@"
