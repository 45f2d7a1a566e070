// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/launch.h"

#include "app/runtime.h"
#include "run/zol.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace app {

namespace {

    // The program takes no command line: Qt is handed the program's name alone,
    // so none of its own options (-reverse, -style, -platform ...) reach it.
    struct QtArguments {
        QtArguments(int argc, char* argv[], const std::string& program)
            : name(program.begin(), program.end())
        {
            name.push_back('\0');
            argv_[0] = argc > 0 && argv[0] ? argv[0] : name.data();
        }
        std::vector<char> name;
        int argc_ = 1;
        char* argv_[2] = { nullptr, nullptr };
    };

} // namespace

int run_program(int argc, char* argv[], const Identity& identity,
    std::shared_ptr<const content::Package> package, tk::PresetKeys keys, const BeforeLoop& before_loop)
{
    QtArguments arguments(argc, argv, identity.program);
    QApplication qt_application(arguments.argc_, arguments.argv_);
    // The id matches the desktop entry and the name its StartupWMClass, so the
    // window system pairs the window with it.
    QApplication::setApplicationName(QString::fromStdString(identity.program));
    QApplication::setApplicationVersion(QString::fromStdString(identity.version));
    QApplication::setDesktopFileName(QString::fromStdString(identity.app_id));

    Runtime runtime(std::move(package), keys);
    const run::ZOL& window = runtime.start();
    if (before_loop)
        before_loop(qt_application, runtime.application(), runtime.binding().view_of(window));
    const int status = runtime.application().ended() ? 0 : QApplication::exec();
    // The views of the windows that closed at the end go now, not with a
    // later turn of an event loop that will not come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

int refuse_to_start(int argc, char* argv[], const std::string& message)
{
    QtArguments arguments(argc, argv, "zol");
    QApplication qt_application(arguments.argc_, arguments.argv_);
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("ZOL"), QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
    return 1;
}

} // namespace app
