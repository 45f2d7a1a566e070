// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// A reader's Draft written out as short texts that a table of cases can
// compare: each value with the place where the source has it; and the
// picture readers that building a Draft in a test hands in.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"
#include "authoring/source.h"
#include "toolkit/controls.h"

#include <optional>
#include <string>
#include <vector>

namespace zt {

// "LINE:COLUMN".
inline std::string at(const authoring::Place& place)
{
    return std::to_string(place.line) + ":" + std::to_string(place.column);
}

// "2:1 2:2 Дунав | 2:11 Черно море": where the row begins, then each side
// with its place; "-" for a side that is not there.
inline std::vector<std::string> rows_of(const authoring::Draft& draft)
{
    std::vector<std::string> rows;
    for (const authoring::DraftRow& row : draft.rows) {
        std::string line = at(row.where);
        for (std::size_t side = 0; side < 2; ++side) {
            line += side == 0 ? " " : " | ";
            line += row.text[side] ? at(row.text_where[side]) + " " + *row.text[side] : "-";
        }
        rows.push_back(line);
    }
    return rows;
}

// "1:3 text" or "-".
inline std::string placed(const std::optional<std::string>& text, const authoring::Place& where)
{
    return text ? at(where) + " " + *text : "-";
}

// A problem as "LINE:COLUMN: грешка|внимание: message".
inline std::string shown(const authoring::Problem& problem)
{
    return authoring::located("", problem).substr(1);
}

// A picture reader that finds no file.
inline authoring::PictureLoad no_picture(const std::string&)
{
    return { nullptr, "няма такъв файл" };
}

// A picture reader that finds one picture, kartinki/kvadrat.png under /t:
// a PNG of 20 × 20 pixels.
inline authoring::PictureLoad square(const std::string& path)
{
    if (path != "/t/kartinki/kvadrat.png")
        return no_picture(path);
    authoring::PictureLoad load { tk::Picture::filled(20, 20, 0xff336699), {} };
    load.format = "png";
    return load;
}

} // namespace zt
