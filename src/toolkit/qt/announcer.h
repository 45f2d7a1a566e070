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
// notification, with no name of its own; the text is a label inside it,
// where a screen reader also finds what it shows on a braille display and
// keeps in its history of messages. Each announcement hides it, puts the
// text in the label and shows it again. While no assistive technology
// listens, an announcement does nothing at all. Qt 6.8's announcement event
// can take its place here.
#pragma once

#include <QString>

class QWidget;

namespace tk::qt {

// Makes the window's announcer (once per window).
QWidget* make_announcer(QWidget& window);

// Says text through the window's announcer.
void announce(QWidget& announcer, const QString& text);

// The text the announcer said last; empty before the first announcement
// heard by an assistive technology.
QString announced_text(const QWidget& announcer);

// Installs the accessible interface of announcers; after the QApplication
// exists, since the interfaces installed last are asked first.
void install_announcer_accessibility();

} // namespace tk::qt
