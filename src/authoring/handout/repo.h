// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).
//
// A school's apt repository of its tests: a folder with the packages in
// pool/ and, beside it, the index apt reads (Packages, Packages.gz, Release),
// written by apt-ftparchive. Each computer adds it with one line, e.g.
//   deb [trusted=yes] file:/srv/zol ./
// A second call adds packages, new versions beside the old (apt takes the
// highest), a package of a name and version already there replaced.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace authoring::handout {

// Puts packages into folder and writes its index anew; false after one
// Bulgarian line on messages, with nothing half-written left.
bool write_repository(
    const std::filesystem::path& folder, const std::vector<std::string>& packages, std::ostream& messages);

} // namespace authoring::handout
