// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// editor_keystroke FOLDER: the time from a keystroke in a cell of the
// teacher's editor to its refreshed messages and preview, on the built-in
// test's 17 rows (examples/armeiski-chinove.toml) and on 1000 generated rows
// (written to FOLDER). Each keystroke goes to the cell's editor as a key
// event; the time runs until the editor has checked the form, shown the
// messages and made the learner's window on the new package (its refresh, which
// the event loop runs next). The checks alone (the authoring room's rules and
// package build on the form) are timed on the same forms. Medians of 21
// keystrokes, typing a letter and taking it back in turn, in ms; the last
// lines are for scripts to read:
//   editor_keystroke_checks_ms_17, editor_keystroke_ms_17,
//   editor_keystroke_checks_ms_1000, editor_keystroke_ms_1000
#include "authoring/qt/pictures.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/message_list.h"
#include "editor/qt/picture_cache.h"
#include "editor/qt/rows_table.h"
#include "packages.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    double checks_ms;
    double keystroke_ms;
};

Figures measure(const QString& file)
{
    editor::qt::EditorWindow window;
    if (!window.open_file(file)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        std::exit(1);
    }
    window.show();
    QCoreApplication::processEvents();
    editor::qt::RowsTable& table = window.rows();
    const int row = table.row_count() / 2;
    table.set_current(row, 0);
    table.edit(table.currentIndex());
    QWidget* cell = table.indexWidget(table.currentIndex());
    if (!cell) {
        std::fprintf(stderr, "no editor in the cell\n");
        std::exit(1);
    }
    editor::qt::PictureCache pictures;
    const std::string folder = QFileInfo(file).absolutePath().toStdString();
    std::vector<double> keystrokes;
    std::vector<double> checks;
    for (int k = 0; k < 24; ++k) {
        const bool letter = k % 2 == 0;
        const int key = letter ? Qt::Key_A : Qt::Key_Backspace;
        const QString text = letter ? QStringLiteral("а") : QString();
        const Clock::time_point start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(cell, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(cell, &release);
        window.refresh(); // what the event loop's next turn runs
        const double keystroke = ms_since(start);
        const Clock::time_point checked = Clock::now();
        const editor::Review review
            = editor::review(window.form(), folder, pictures.reader(), authoring::qt::text_width);
        const double check = ms_since(checked);
        if (static_cast<int>(review.messages.size()) != window.messages().count()
            && !review.messages.empty()) {
            std::fprintf(stderr, "the window shows other messages than the checks give\n");
            std::exit(1);
        }
        if (k >= 3) { // the first keystrokes warm the caches
            keystrokes.push_back(keystroke);
            checks.push_back(check);
        }
    }
    return { median(checks), median(keystrokes) };
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_keystroke FOLDER\n");
        return 2;
    }
    QApplication application(argc, argv);
    const QString generated = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/generated-1000.toml");
    std::ofstream(generated.toStdString()) << bench::generated_file(1000);
    const Figures built_in = measure(QStringLiteral(ZOL_SOURCE_DIR "/examples/armeiski-chinove.toml"));
    const Figures thousand = measure(generated);
    std::printf("editor, keystroke in a cell to refreshed messages and preview (ms, medians of 21):\n");
    std::printf("  %5s rows: checks %7.2f, checks + messages + preview %7.2f\n", "17", built_in.checks_ms,
        built_in.keystroke_ms);
    std::printf("  %5s rows: checks %7.2f, checks + messages + preview %7.2f\n", "1000", thousand.checks_ms,
        thousand.keystroke_ms);
    std::printf("editor_keystroke_checks_ms_17 %.3f\n", built_in.checks_ms);
    std::printf("editor_keystroke_ms_17 %.3f\n", built_in.keystroke_ms);
    std::printf("editor_keystroke_checks_ms_1000 %.3f\n", thousand.checks_ms);
    std::printf("editor_keystroke_ms_1000 %.3f\n", thousand.keystroke_ms);
    return 0;
}
