// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// The fonts of the page: those it carries and the names the desktop's font
// configuration puts them in place of, all scalable.
#pragma once

#include "toolkit/screen.h"

namespace tk::web {

class WebScreen : public Screen {
public:
    std::vector<std::string> font_names() const override
    {
        return { "Arial", "Courier New", "Liberation Mono", "Liberation Sans", "Liberation Serif",
            "Times New Roman" };
    }
};

} // namespace tk::web
