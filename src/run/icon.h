// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test run (src/run): the main window.
// The main window's icon, drawn in code.

#pragma once

#include "toolkit/controls.h"

#include <vector>

namespace run {

// The main window's icon: a stack of three books with magenta, red and blue
// covers, at 32 x 32 and 16 x 16 pixels.
std::vector<tk::PictureRef> books_icon();

// The same drawing at size x size pixels (the desktop's icon sizes).
tk::PictureRef books_icon(int size);

} // namespace run
