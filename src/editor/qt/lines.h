// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// Texts of several lines (instructions, explanations) between the form's
// lines and the text a field edits.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace editor::qt {

inline std::vector<std::string> lines_of(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

inline QString joined(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list.join(QLatin1Char('\n'));
}

// An empty field is a field not filled in.
inline std::optional<std::vector<std::string>> lines_or_none(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(lines_of(text));
}

} // namespace editor::qt
