// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/launch.h"

#include "collation/bulgarian.h"
#include "content/compiled_package.h"
#include "run/program.h"
#include "run/zol.h"
#include "toolkit/qt/binding.h"
#include "toolkit/qt/screen.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/translation.h"

#include <QApplication>

namespace app {

int run_program(int argc, char* argv[], const BeforeLoop& before_loop)
{
    // The program takes no command line: Qt is handed the program's name alone,
    // so none of its own options (-reverse, -style, -platform ...) reach it.
    char program_name[] = ZOL_PROGRAM;
    int qt_argc = 1;
    char* qt_argv[] = { argc > 0 && argv[0] ? argv[0] : program_name, nullptr };
    QApplication qt_application(qt_argc, qt_argv);
    // The id matches the desktop entry and the name its StartupWMClass, so the
    // window system pairs the window with it.
    QApplication::setApplicationName(QStringLiteral(ZOL_PROGRAM));
    QApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZOL_APP_ID));
    QApplication::setStyle(tk::qt::program_style());
    const tk::qt::QtTextsInBulgarian qt_texts;

    const collation::BulgarianCollation collation(content::compiled_sort_keys());
    const tk::qt::QtScreen screen;
    tk::Application application(collation, screen);
    tk::qt::Binding binding(application);
    run::Program program(application, content::compiled_package());
    const run::ZOL& window = program.start();

    if (before_loop)
        before_loop(qt_application, application, binding.view_of(window));
    const int status = application.ended() ? 0 : QApplication::exec();
    // The views of the windows that closed at the end go now, not with a
    // later turn of an event loop that will not come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace app
