// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).
//
// A test as one web page made from data alone: the installed page template
// of the web runner (share/zol/web/zol-runner.html, the learner's program
// compiled once to WebAssembly, with its fonts) filled in with the test's
// title, its main window drawn at pack time (the page's first screen) and its
// package's bytes as base64. The page refers to no other file.
#pragma once

#include "authoring/handout/deb.h"
#include "authoring/handout/open.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace authoring::handout {

// Where the page template stands under an installation.
std::filesystem::path page_template(const Installation& from);

// The page's file name: zol-NAME.html, or zol.html for the built-in test (an empty name).
std::string page_file_name(const std::string& name);

// The template filled in: the title (escaped for HTML), the main window as
// the page first shows it (HTML, app::page_window) and the package's bytes
// as base64. Empty when the template is not a web runner's page of this
// version.
std::string fill_page(std::string_view page, std::string_view version, const std::string& title,
    const std::string& window, std::string_view package);

// Writes the page of a test's content to output (empty: page_file_name in
// the current folder) from the template under from; its path, or nothing
// after one Bulgarian line on messages.
std::optional<std::filesystem::path> write_page(const content::Content& test, const std::string& name,
    const Installation& from, const std::string& output, const std::string& version, std::ostream& messages);

} // namespace authoring::handout
