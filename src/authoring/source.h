// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// A test source (what the teacher writes): reading it, checking it and
// building the content package it describes. Every problem is reported with
// the line and column where it stands, so that an editor can jump to it.
#pragma once

#include "authoring/problem.h"
#include "content/package.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace authoring {

// What reading a picture file gave: the picture, or why there is none; with
// the picture, its file's format as the reader names it in lower case
// ("png", "jpeg", "bmp", "gif", …; empty when unknown) and how many frames
// the file holds (only the first is shown).
struct PictureLoad {
    PictureLoad(
        tk::PictureRef picture_read, std::string why_none, std::string format_read = {}, int frames_read = 1)
        : picture(std::move(picture_read))
        , problem(std::move(why_none))
        , format(std::move(format_read))
        , frames(frames_read)
    {
    }

    tk::PictureRef picture;
    std::string problem;
    std::string format;
    int frames;
};
using PictureReader = std::function<PictureLoad(const std::string& path)>;

// The width in pixels of a text in the font the expression lists are shown in.
using TextMeasure = std::function<int(std::string_view text)>;

// Pictures that fit a common school screen with their window, and that are
// large enough to be seen; others are warned.
inline constexpr int screen_pixels_wide = 1280;
inline constexpr int screen_pixels_high = 1024;
inline constexpr int min_picture_side = 16;

// What the main window's picture box shows of a picture: the box
// (Grafika(0), 1575 × 1335 twips in src/run/zol_design.cpp) less its frame
// of one pixel on each side. It shows a picture unscaled from its top-left
// corner; a click opens the picture whole in the picture window.
inline constexpr int thumbnail_pixels_wide = 1575 / tk::twips_per_pixel - 2;
inline constexpr int thumbnail_pixels_high = 1335 / tk::twips_per_pixel - 2;

// Sizes no real test reaches, so that a file from anyone is refused early
// instead of filling the memory. A picture file (or one a source carries
// inside it) is at most max_picture_bytes; a picture that says it is wider
// or higher than content::max_picture_pixels is refused before it is
// decoded. A text (an expression, an explanation, the title, the
// instructions, a cell of a sheet) is at most max_text_characters long; a
// source file is at most max_source_bytes.
inline constexpr std::size_t max_picture_bytes = 20 * 1024 * 1024;
inline constexpr std::size_t max_text_characters = 10000;
inline constexpr std::size_t max_source_bytes = 256 * 1024 * 1024;

// At most this many problems are printed for one file; one line says how
// many more there are.
inline constexpr std::size_t max_problems_printed = 100;

// The pixels of an expression list's width that its text cannot take, in
// the style the lists are shown in: a frame of 1 on each side, the vertical
// scroll bar of 14 (counted always: most lists hold more rows than they
// show) and the item's text margin of 3 on each side.
inline constexpr int list_text_margin = 1 + 1 + 14 + 3 + 3;

// Titles longer than this many characters are warned: the window's title bar
// does not show them whole.
inline constexpr int max_title_characters = 120;

// The version of a test's package when its source names none.
inline constexpr const char* default_version = "1.0";

// What building a test source gave: the package, and what the teacher is told.
struct BuiltTest {
    content::Content content; // the package; complete only when there is no refusal
    std::vector<Problem> problems; // refusals and warnings, in the order of the file
    std::vector<std::string> picture_paths; // every picture the source names, as looked up
    int correct_combinations = 0;
    int explanations = 0; // left expressions with explanation lines
    int pictures = 0;
    std::string name; // the package's short name as written; empty when the source names none
    std::string version = default_version;

    // True when nothing is refused: warnings alone leave a source usable.
    bool ok() const;
    int count(Severity severity) const;
};

// Reads a test source written in TOML. Picture paths are taken relative to
// picture_folder and read through read_picture; expressions wider than their
// list are found through measure_text (without it, widths are not checked).
BuiltTest read_toml(std::string_view text, const std::string& picture_folder,
    const PictureReader& read_picture, const TextMeasure& measure_text = {});

// One line that sums up a usable test, in Bulgarian.
std::string summary(const BuiltTest& source);

// True for a name a package and its program can carry: lower-case Latin
// letters, digits and hyphens, beginning and ending with a letter or digit,
// at most max_package_name characters.
// The teacher's editor is the program zol-editor: no test's package takes
// its name.
bool is_package_name(std::string_view name);
inline constexpr std::string_view reserved_package_name = "editor";
inline constexpr std::size_t max_package_name = 50;

// True for a version as a package spells it: a digit first, then digits,
// Latin letters, dots, "+" or "~", at most max_package_version characters.
bool is_package_version(std::string_view version);
inline constexpr std::size_t max_package_version = 32;

// The name of a test's program in the desktop's menu: its title without a
// web address in front ("www.example.org ZOL по история" gives "ZOL по история").
std::string menu_name(std::string_view title);

// The rules a package must keep for the program to work on it; each broken
// one is named. Empty for a sound package.
std::vector<std::string> package_faults(const content::Content& content);

} // namespace authoring
