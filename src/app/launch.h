// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// Starting the program: the Qt application with the program's name, the
// runtime (runtime.h) on the compiled-in test, its main window; then the event
// loop. The program itself and the timing harnesses share this one start.
#pragma once

#include "app/carried_package.h"
#include "content/package.h"
#include "toolkit/collation.h"

#include <functional>
#include <memory>
#include <string>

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
// command line only the program's name (argv[0]) is used. The test is the
// one compiled in, under the identity the build gave the program.
int run_program(int argc, char* argv[], const BeforeLoop& before_loop = {});

// The same on a given test, under its package's identity: the runner's start.
int run_program(int argc, char* argv[], const Identity& identity,
    std::shared_ptr<const content::Package> package, tk::PresetKeys keys, const BeforeLoop& before_loop = {});

// Shows message in a message box and returns the exit code of a program
// that could not start its test.
int refuse_to_start(int argc, char* argv[], const std::string& message);

} // namespace app
