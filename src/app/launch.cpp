// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/launch.h"

#include "app/runtime.h"
#include "run/zol.h"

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

    Runtime runtime;
    const run::ZOL& window = runtime.start();
    if (before_loop)
        before_loop(qt_application, runtime.application(), runtime.binding().view_of(window));
    const int status = runtime.application().ended() ? 0 : QApplication::exec();
    // The views of the windows that closed at the end go now, not with a
    // later turn of an event loop that will not come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace app
