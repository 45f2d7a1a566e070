// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// Starting the program: the Qt application in the program's style, the
// toolkit application with the Bulgarian collation and the installed fonts,
// the binding, and the main window of the compiled-in test; then the event loop.
// The program itself and the measuring harnesses share this one start.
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
