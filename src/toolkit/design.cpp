// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.

#include "toolkit/design.h"

namespace tk {

void apply_design(Control& control, const ControlDesign& design)
{
    control.SetToolTipText(design.tooltip);
    control.set_accessible_name(design.name);
    control.set_accessible_description(design.description);
    control.set_tab_index(design.tab);
    control.SetVisible(design.visible);
    if (design.back >= 0)
        control.SetBackColor(design.back);
    if (design.fore >= 0)
        control.SetForeColor(design.fore);
}

} // namespace tk
