// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// What a screen reader is told of the editor beyond Qt's own interfaces: the
// preview is a window (Qt tells of a plain widget window as a client area,
// which a screen reader does not present when it becomes active), and a
// one-line field reads as one whole line whose placeholder is spoken only
// while it is empty.
#pragma once

class QLineEdit;
class QWidget;

namespace editor::qt {

// Installs the interfaces below; after the QApplication exists, once is enough.
void install_accessibility();

// The field is read as one line, its text as one run: Qt 6.4's line edit
// gives every character a run of its own, and a screen reader cuts the line
// it speaks at them. Its placeholder is its description only while it is
// empty (Qt's gives it to a filled field too, which then speaks an example
// over what the teacher wrote).
void read_whole(QLineEdit& field);

// A top-level widget told of as a window.
void read_as_window(QWidget& window);

} // namespace editor::qt
