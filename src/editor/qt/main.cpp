// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// zol-editor [FILE]: the teacher's editor, on FILE (a test source of any
// format the importers read) or on a new test.
#include "editor/qt/command_line.h"
#include "editor/qt/editor_window.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    using editor::qt::CommandLine;
    const auto told = [](const CommandLine& line) {
        const bool help = line.action == CommandLine::Action::help;
        std::fputs(line.text.toUtf8().constData(), help ? stdout : stderr);
        if (!help)
            std::fputc('\n', stderr);
        return help ? 0 : 2;
    };
    // The help needs no screen: read before Qt connects to one.
    QStringList raw;
    for (int k = 0; k < argc; ++k)
        raw << QString::fromLocal8Bit(argv[k]);
    if (const CommandLine line = editor::qt::read_command_line(raw); line.action == CommandLine::Action::help)
        return told(line);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zol-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор на тестове ZOL"));
    QApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("bg.zol.editor"));
    // The icon the package installs under the desktop entry's id, where it is installed.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("bg.zol.editor")));
    // Without the options Qt took for itself (-platform …).
    const CommandLine line = editor::qt::read_command_line(QApplication::arguments());
    if (line.action != CommandLine::Action::edit)
        return told(line);
    editor::qt::EditorWindow window;
    if (!line.file.isEmpty())
        window.open_file(line.file);
    window.show();
    return QApplication::exec();
}
