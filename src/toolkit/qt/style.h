// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// The widget style of the program's windows.
#pragma once

class QPainter;
class QPalette;
class QRect;
class QStyle;

namespace tk::qt {

// Fusion, with command buttons painted flat in their own colour, menu bar
// commands highlighted when the keyboard reaches them, and the one
// standard icon the windows can show (the menu bar's overflow arrow) drawn in
// code: loading it from an image file would bring in every image format
// plugin at start-up for an arrow that two menu commands never need.
QStyle* program_style();
// True for a style program_style() made.
bool is_program_style(const QStyle* style);

// The colours of everything the program does not colour itself: Fusion's own
// light palette, every role of every group set, so nothing of the desktop's
// theme shows through (a dark theme would give light text on the light
// backgrounds the windows are designed with).
QPalette program_palette();

// Makes the program palette the application's and the tooltips'.
void use_program_palette();

// Makes the windows' designed font the application's, so Qt's own popups (a
// text box's context menu, tooltips), windows of their own that take no font
// from the window they open over, show it too rather than whatever the
// desktop or the font configuration picks (monospace, on a system with no
// sans-serif font).
void use_window_font();

// The program's focus frame along rect: black dashes on white, seen on any
// face or picture, and nothing laid over what it frames.
void paint_focus_frame(QPainter& painter, const QRect& rect);

} // namespace tk::qt
