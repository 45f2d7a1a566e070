// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: test files (src/content/file): a test written as TOML, checked and built into a package.
//
// A test written as a TOML file: reading it, checking it and building the
// content package it describes. Every broken rule is reported with the line
// and column where it stands, so that an editor can jump to it.
#pragma once

#include "content/package.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One problem in a test file. Lines and columns count from 1.
struct FileProblem {
    int line = 1;
    int column = 1;
    std::string message;
};

// What reading a picture file gave: the picture, or why there is none.
struct PictureLoad {
    tk::PictureRef picture;
    std::string problem;
};
using PictureReader = std::function<PictureLoad(const std::string& path)>;

// The largest picture side in pixels: its size in twips (15 a pixel) stays
// within 16 bits.
inline constexpr int max_picture_pixels = 2184;

struct TestFile {
    Content content; // the package; complete only when there are no problems
    std::vector<FileProblem> problems; // in the order of the file
    std::vector<std::string> picture_paths; // every picture the file names, as looked up
    int correct_combinations = 0;
    int explanations = 0; // left expressions with explanation lines
    int pictures = 0;

    bool ok() const { return problems.empty(); }
};

// Reads a test file's text. Picture paths are taken relative to picture_folder
// and read through read_picture.
TestFile read_test_file(
    std::string_view text, const std::string& picture_folder, const PictureReader& read_picture);

// "FILE:LINE:COLUMN: error: message".
std::string located(const std::string& file, const FileProblem& problem);

// One line that sums up a valid test.
std::string summary(const TestFile& test);

// The rules a package must keep for the program to work on it; each broken
// one is named. Empty for a sound package.
std::vector<std::string> package_faults(const Content& content);

} // namespace content
