// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// A folder given as a test source is an unpacked package of the interchange
// format: its matching item is the test.
#pragma once

#include "authoring/draft.h"
#include "authoring/questions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace authoring::xml {

// What a folder of items gave: the file of the item chosen, or the
// problems that say why none is (each with the file it is about: the
// folder, or an item), and the folder's matching items.
struct FolderReading {
    std::optional<std::string> file;
    std::vector<std::pair<std::string, Problem>> problems;
    std::vector<std::string> question_files; // the matching items, in the order of their paths
    std::vector<QuestionFound> questions; // their titles, in the same order
};

// Every XML file under the folder that is an item (no file a link takes out
// of the folder), in the order of their paths; the matching one that
// options.question names, or the only one. The items of other kinds are
// warned about once.
FolderReading read_folder(const std::string& folder, const ImportOptions& options);

// True when path, its links followed, stands inside folder (given canonical).
bool inside_folder(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace authoring::xml
