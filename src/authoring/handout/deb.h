// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).
//
// A test's Debian package made from data alone: the installed runner with
// the test appended to its image, and the files every test's package
// carries (desktop entry, AppStream metadata, manual page, icons, copyright,
// changelog, lintian's overrides) filled in from the templates the `zol`
// package installs; dpkg-deb packs them. No compiler, no build system, no
// project source.
#pragma once

#include "authoring/handout/open.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace authoring::handout {

// Where the runner and the templates stand: lib/zol/zol-runner and
// share/zol/ under one prefix.
struct Installation {
    std::filesystem::path runner;
    std::filesystem::path share;
};

// The installation beside the program at executable: the prefix above its
// folder (an installed bin/), or its folder itself (a build tree).
Installation installation_beside(const std::filesystem::path& executable);

// The file name of a test's package: zol-NAME_VERSION-1_ARCH.deb.
std::string deb_file_name(const std::string& name, const std::string& version, const Installation& from);

// Writes the package of test (given: the source as the teacher named it,
// which names the package when the source does not) into folder; returns
// its path, or nothing after one Bulgarian line on messages. version is the
// version of the zol-pack that writes it: the runner must be of the same.
std::optional<std::filesystem::path> write_deb(const Checked& test, const std::string& given,
    const Installation& from, const std::filesystem::path& folder, const std::string& version,
    std::ostream& messages);

// Runs a program found on the PATH with these arguments (in folder, when
// given), its standard output and, with_errors, its standard error into
// output; its exit status, or -1 when it could not start.
int run_program(const std::vector<std::string>& arguments, std::string& output, bool with_errors = true,
    const std::string& folder = {});

} // namespace authoring::handout
