// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// What Qt itself costs to show the main window's widgets, with nothing of the
// program: a QMainWindow of the main window's size with a two-command menu
// bar, and on its green client area the widgets the main window shows at
// start, each of Qt's own class for that kind, in its place, font and colours:
// three lists, the first two with the built-in test's expressions in the
// order they are stored (nothing sorts them), four buttons, the label, the
// instructions box with the instructions, and a framed thumbnail. It takes the
// same arguments as the timed program.
//
//   same_widgets_window PAINT_FILE QUIT_AFTER_MS
#include "content/package.h"
#include "first_paint_probe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>

#include <string>

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void colour(QWidget& widget, QPalette::ColorRole role, QColor background)
{
    QPalette palette = widget.palette();
    palette.setColor(role, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

int main(int argc, char* argv[])
{
    const auto run = zb::measured_arguments(argc, argv);
    if (!run)
        return 2;
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto package = content::builtin_test();

    QMainWindow window;
    window.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    window.setWindowTitle(text(package->Danni(3).List(0)));
    window.menuBar()->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addAction(QStringLiteral("&Color"));
    auto* client = new QWidget;
    client->setFixedSize(744, 467);
    colour(*client, QPalette::Window, QColor(0, 128, 0));
    window.setCentralWidget(client);

    // The places of the main window's widgets at start, in pixels.
    const QRect list_places[] = { { 75, 32, 209, 137 }, { 291, 32, 305, 137 }, { 56, 176, 625, 99 } };
    for (int side = 0; side < 3; ++side) {
        auto* list = new QListWidget(client);
        list->setGeometry(list_places[side]);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (side < 2) {
            for (int i = 0; i < package->Danni(side).ListCount(); ++i)
                list->addItem(text(package->Danni(side).List(i)));
            list->setCurrentRow(0);
        }
    }
    const struct {
        const char* caption;
        QRect place;
        QColor face;
        bool enabled;
    } buttons[] = {
        { "Избрах", { 80, 280, 81, 25 }, QColor(255, 128, 0), true },
        { "Върни", { 312, 280, 81, 25 }, QColor(255, 255, 128), true },
        { "Оцени", { 560, 280, 81, 25 }, QColor(192, 192, 255), false },
        { "Обясни", { 648, 3, 81, 25 }, QColor(0, 192, 0), true },
    };
    for (const auto& design : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(design.caption), client);
        button->setGeometry(design.place);
        colour(*button, QPalette::Button, design.face);
        button->setEnabled(design.enabled);
    }
    auto* label = new QLabel(QStringLiteral("Остават: 17"), client);
    label->setGeometry(296, 0, 97, 25);
    label->setAlignment(Qt::AlignCenter);
    colour(*label, QPalette::Window, QColor(255, 192, 128));
    auto* instructions = new QPlainTextEdit(text(package->Ukazanie()), client);
    instructions->setGeometry(120, 312, 609, 137);
    instructions->setReadOnly(true);
    auto* thumbnail = new QLabel(client);
    thumbnail->setGeometry(8, 312, 105, 89);
    thumbnail->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPixmap picture(103, 87);
    picture.fill(QColor(255, 255, 192));
    thumbnail->setPixmap(picture);

    window.setFixedSize(window.sizeHint());
    return zb::show_measured(window, *run);
}
