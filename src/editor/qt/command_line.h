// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// zol-editor [ФАЙЛ]: what the editor's command line asks for, read with
// QCommandLineParser, its help and its refusals in Bulgarian.
#pragma once

#include <QString>
#include <QStringList>

namespace editor::qt {

struct CommandLine {
    enum class Action {
        edit, // the editor on file, or on a new test when file is empty
        help, // text is the help, for standard output
        refuse // text says why, for standard error
    };
    Action action = Action::edit;
    QString file;
    QString text;
};

// arguments as QCoreApplication gives them, the program's name first.
CommandLine read_command_line(const QStringList& arguments);

} // namespace editor::qt
