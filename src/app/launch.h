// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// Starting the program: the Qt application with the program's name, the
// runtime (runtime.h) on the compiled-in test, its main window; then the event
// loop. The program itself and the timing harnesses share this one start.
#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace tk {
class Application;
}

namespace app {

// Called once the main window is shown, before the event loop runs: qt is the
// Qt application, program the toolkit application, main_window its Qt window.
using BeforeLoop = std::function<void(QApplication& qt, tk::Application& program, QWidget* main_window)>;

// Runs the program to its end and returns the process's exit code. Of the
// command line only the program's name (argv[0]) is used.
int run_program(int argc, char* argv[], const BeforeLoop& before_loop = {});

} // namespace app
