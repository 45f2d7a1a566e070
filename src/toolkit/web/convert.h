// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// The contract's values as the page's style sheet writes them.
#pragma once

#include "toolkit/controls.h"

#include <string>

namespace tk::web {

// Whole pixels of a length in twips, as the desktop rounds them.
int pixels(int twips);
std::string px(int pixels);
std::string css_colour(Colour colour);
// The font's family with the fonts the page carries for it, and its size.
std::string css_family(const std::string& name);
std::string css_size(double points);
// A text as the page shows it: lines end in a line feed alone.
std::string display_text(const std::string& text);

} // namespace tk::web
