// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the tests (tests/web).
//
// Prints where the Qt binding puts every visible control of the main window
// and of the colour and font dialog, in pixels of its window's client area:
// one line "WINDOW CONTROL X Y WIDTH HEIGHT" each. The page's test compares
// the web binding's places with these.
#include "app/runtime.h"
#include "appearance/cwiat.h"
#include "run/program.h"
#include "run/zol.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    app::Runtime runtime;
    runtime.start();
    runtime.program().colour_dialog().Show();
    QApplication::processEvents();
    for (const tk::Window* window : runtime.application().windows()) {
        if (!window->Visible())
            continue;
        for (const tk::Control* control : window->controls()) {
            const QWidget* widget = runtime.binding().widget_of(*control);
            if (!widget || !widget->isVisible())
                continue;
            const QRect r = widget->geometry();
            std::printf("%s %s %d %d %d %d\n", window->name().c_str(), control->display_name().c_str(), r.x(),
                r.y(), r.width(), r.height());
        }
    }
    return 0;
}
