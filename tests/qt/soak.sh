#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests).
#
# Runs a soak test on the platform ZOL_SOAK_PLATFORM names (default
# offscreen; scripts/soak-gui --x gives xcb and an X server of its own).
#   soak.sh TEST
exec "$1" -platform "${ZOL_SOAK_PLATFORM:-offscreen}"
