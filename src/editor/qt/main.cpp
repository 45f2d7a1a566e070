// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// zol-editor [FILE]: the teacher's editor, on FILE (a test source of any
// format the importers read) or on a new test.
#include "editor/qt/editor_window.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zol-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор на тестове ZOL"));
    QApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("bg.zol.editor"));
    // The icon the package installs under the desktop entry's id, where it is installed.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("bg.zol.editor")));
    editor::qt::EditorWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.open_file(arguments.at(1));
    window.show();
    return QApplication::exec();
}
