// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/xml/readers.h"

#include "authoring/xml/moodle_source.h"
#include "authoring/xml/qti_source.h"

namespace authoring::xml {

std::optional<Draft> read_xml(
    Format format, std::string_view text, std::vector<Problem>& problems, const ImportOptions& options)
{
    if (format == Format::moodle_xml)
        return read_moodle_xml(text, problems, options);
    if (format == Format::qti)
        return read_qti(text, problems, options);
    problems.push_back({ 1, 1, "този файл не е XML" });
    return std::nullopt;
}

} // namespace authoring::xml
