// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// The reference for the whole-process figures: the least a Qt Widgets
// program can do to show text. One label with one line of Cyrillic text in
// the main window's font, in a window of the main window's size, in the same
// style; it takes the same arguments as the timed program.
//
//   reference_window PAINT_FILE QUIT_AFTER_MS
#include "first_paint_probe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    const auto run = zb::measured_arguments(argc, argv);
    if (!run)
        return 2;
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QLabel label(QStringLiteral("Това е релационен тест."));
    label.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    // The main window: 744 x 467 pixels of client area under a menu bar.
    label.setFixedSize(744, 467 + 23); // the menu bar is 23 pixels high
    return zb::show_measured(label, *run);
}
