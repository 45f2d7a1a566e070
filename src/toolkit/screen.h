// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.
// What the toolkit asks of the machine for its fonts: which are installed.

#pragma once

#include <string>
#include <vector>

namespace tk {

// The installed screen fonts, as the machine reports them.
class Screen {
public:
    virtual ~Screen() = default;
    virtual std::vector<std::string> font_names() const = 0;
    // The size in points a font asked for at requested points is drawn at.
    virtual double font_size_taken(const std::string& /*name*/, double requested) const { return requested; }
};

} // namespace tk
