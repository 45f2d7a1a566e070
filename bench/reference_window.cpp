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
#include <QTimer>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PAINT_FILE QUIT_AFTER_MS\n", argv[0]);
        return 2;
    }
    const std::string paint_file = argv[1];
    const int quit_after_ms = std::stoi(argv[2]);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QLabel label(QStringLiteral("Това е релационен тест."));
    label.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    // The main window: 744 x 467 pixels of client area under a menu bar.
    label.setFixedSize(744, 467 + 23); // the menu bar is 23 pixels high
    label.show();
    const zb::FirstPaintProbe first_paint(&label, paint_file);
    QTimer::singleShot(quit_after_ms, &application, &QApplication::quit);
    return QApplication::exec();
}
