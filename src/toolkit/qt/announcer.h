// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// What a window says to a screen reader without showing it. Qt 6.4's bridge
// to the desktop's accessibility bus sends no text with a change of a name or
// description, so a screen reader has nothing to speak from those; what it
// does speak at once is a notification that appears. The announcer is an
// invisible, zero-sized widget of the window whose accessible role is a
// notification and whose name is the text: each announcement hides it, names
// it and shows it again. Qt 6.8's announcement event can take its place here.
#pragma once

#include <QString>

class QWidget;

namespace tk::qt {

// Makes the window's announcer (once per window).
QWidget* make_announcer(QWidget& window);

// Says text through the window's announcer.
void announce(QWidget& announcer, const QString& text);

// Installs the accessible interface of announcers; after the QApplication
// exists, since the interfaces installed last are asked first.
void install_announcer_accessibility();

} // namespace tk::qt
