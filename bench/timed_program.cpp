// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// The program as the whole-process benchmark runs it: the same start as the
// program's own, plus a probe that writes the moment of the first paint into
// a file and a timer that ends the program by itself.
//
//   zol_timed PAINT_FILE QUIT_AFTER_MS
#include "app/launch.h"
#include "first_paint_probe.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    const auto run = zb::measured_arguments(argc, argv);
    if (!run)
        return 2;
    return app::run_program(
        argc, argv, [&](QApplication& qt, tk::Application& program, QWidget* main_window) {
            new zb::FirstPaintProbe(main_window, run->paint_file);
            QTimer::singleShot(run->quit_after_ms, &qt, [&program] { program.End(); });
        });
}
