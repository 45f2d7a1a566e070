// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The readers of the XML formats, as the authoring room takes them in
// (authoring::XmlReader).
#pragma once

#include "authoring/draft.h"

namespace authoring::xml {

// Reads a question bank's XML or a question of the interchange format; the
// other formats are not XML and are refused. Needs a QGuiApplication.
std::optional<Draft> read_xml(
    Format format, std::string_view text, std::vector<Problem>& problems, const ImportOptions& options);

} // namespace authoring::xml
