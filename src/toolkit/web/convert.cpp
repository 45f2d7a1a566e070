// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/convert.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace tk::web {

int pixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / tk::twips_per_pixel));
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

std::string css_colour(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", red_of(colour), green_of(colour), blue_of(colour));
    return text;
}

std::string css_family(const std::string& name)
{
    // The fonts the desktop's font configuration puts in place of these
    // names; the page carries a copy of each under a name of its own, last,
    // so that only a machine without either decodes it.
    struct Substitute {
        std::string_view name;
        std::string_view carried;
    };
    static constexpr Substitute substitutes[] = {
        { "Times New Roman", "Liberation Serif" },
        { "Arial", "Liberation Sans" },
        { "Courier New", "Liberation Mono" },
    };
    std::string carried = "Liberation Serif";
    for (const Substitute& s : substitutes)
        if (name == s.name)
            carried = s.carried;
    return "\"" + name + "\", \"" + carried + "\", \"ZOL " + carried + "\", serif";
}

std::string css_size(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%gpt", points);
    return text;
}

std::string display_text(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            shown += text[i];
    return shown;
}

} // namespace tk::web
