// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.
// The colour dialog's icon, drawn in code.

#pragma once

#include "toolkit/controls.h"

#include <vector>

namespace appearance {

// The colour dialog's icon: a circular orange emblem, 16 x 16 pixels.
std::vector<tk::PictureRef> emblem_icon();

} // namespace appearance
