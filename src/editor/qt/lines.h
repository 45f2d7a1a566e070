// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// Texts of several lines (instructions, explanations) between the form's
// lines and the text a field edits, and text cleaned where it comes in.
#pragma once

#include "editor/clipboard.h"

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

// Text typed or pasted into a value, as the value can hold it (lines: the
// value has lines). What was done is said in note, for the status bar, with
// the name of the value (where); note is left alone when nothing was.
inline QString cleaned(const QString& text, bool lines, const QString& where, QString& note)
{
    const Cleaned done = clean(text.toStdString(), lines);
    if (!done.changed)
        return text;
    QStringList what;
    if (done.tabs)
        what << QStringLiteral("табулациите са заменени с интервали");
    if (done.line_breaks)
        what << QStringLiteral("новите редове са заменени с интервали, защото стойността е на един ред");
    if (done.controls)
        what << QStringLiteral("невидимите управляващи знаци са премахнати");
    if (!what.isEmpty())
        note = QStringLiteral("„%1“: %2.").arg(where, what.join(QStringLiteral(", ")));
    return QString::fromStdString(done.text);
}

} // namespace editor::qt
