// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// One reader per source format, each turning a text into a Draft or adding
// why it cannot to problems. read_draft() picks among them.
#pragma once

#include "authoring/draft.h"

namespace authoring {

std::optional<Draft> read_toml_draft(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring
