// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.
//
// What a window's design gives every control, whatever its kind: the rows of
// a window's design tables carry one of these beside what is their kind's own.
#pragma once

#include "toolkit/controls.h"

namespace tk {

struct ControlDesign {
    const char* tooltip = "";
    const char* name = ""; // what a screen reader calls it; empty: its caption
    const char* description = ""; // what a screen reader says it is for; empty: its tooltip
    int tab = -1; // place in the window's tab order; -1: takes no focus
    bool visible = true;
    Colour back = -1; // -1: the view's own
    Colour fore = -1;
};

// Gives a control, before anybody observes it, what its design says.
void apply_design(Control& control, const ControlDesign& design);

} // namespace tk
