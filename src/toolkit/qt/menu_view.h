// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A window's menu bar: its top-level commands as actions of a QMenuBar, each
// with the letter that Alt takes to it and its shortcut key.
#pragma once

#include "toolkit/window.h"

class QMainWindow;

namespace tk::qt {

class MenuView {
public:
    MenuView(Window& window, QMainWindow& shown);

    // Builds the bar anew from the window's commands.
    void rebuild();
    void detach() { attached_ = false; }

private:
    Window& window_;
    QMainWindow& shown_;
    bool attached_ = true;
};

} // namespace tk::qt
