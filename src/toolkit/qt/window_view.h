// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A shown window as a QMainWindow: the menu bar, a client widget of the
// design's size, the views of its controls, the tab order, and the close box
// and Esc handed to the window to decide.
#pragma once

#include "toolkit/qt/control_view.h"
#include "toolkit/qt/menu_view.h"
#include "toolkit/window.h"

#include <QMainWindow>

#include <memory>
#include <vector>

namespace tk::qt {

class WindowView : public QMainWindow, public WindowObserver {
public:
    // host: a widget to show the window inside, as a part of another window
    // (the teacher's preview); null for a window of its own.
    explicit WindowView(Window& window, QWidget* host = nullptr);
    ~WindowView() override;

    // Stops observing the window and its controls.
    void detach();
    // The widget showing a control, null while it has none.
    QWidget* widget_of(const Control& control) const;
    void changed(WindowProperty property) override;
    void announced(const std::string& text) override;
    // Closes the Qt window because the contract window closed.
    void close_from_contract();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void centre();
    void apply_tab_order();

    Window& window_;
    QWidget* client_ = nullptr;
    QWidget* announcer_ = nullptr;
    std::vector<std::unique_ptr<ControlView>> controls_;
    MenuView menu_;
    bool attached_ = true;
    bool closing_ = false;
    bool has_been_active_ = false;
};

} // namespace tk::qt
