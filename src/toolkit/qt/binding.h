// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// Shows the windows of the toolkit contract as Qt Widgets windows: a window is
// built the first time it is shown, hidden and shown again as the contract
// says, and taken down when it closes; ending the application quits Qt's
// event loop. Each window's view mirrors it (window_view.h).
#pragma once

#include "toolkit/qt/convert.h"
#include "toolkit/window.h"
#include "toolkit/window_views.h"

#include <functional>
#include <memory>

class QWidget;

namespace tk::qt {

class WindowView;

class Binding : public WindowViews<WindowView> {
public:
    explicit Binding(Application& application);
    ~Binding() override;

    void window_shown(Window& window) override;
    void ended() override;

    // Where the views of windows go: a widget to show a window inside, as a
    // part of another program's window (the teacher's preview), or null for
    // a window of its own. A window shown inside another is not raised.
    using Host = std::function<QWidget*(const Window& window)>;
    void set_host(Host host) { host_ = std::move(host); }
    // What the end of the application does; without it, Qt's event loop quits.
    void set_on_ended(std::function<void()> on_ended) { on_ended_ = std::move(on_ended); }

    // The Qt window showing a contract window, null before it was first shown.
    QWidget* view_of(const Window& window) const;
    // The widget showing a control, null while it has none.
    QWidget* widget_of(const Control& control) const;

private:
    void take_down(std::unique_ptr<WindowView> view) override;

    Application& application_;
    Host host_;
    std::function<void()> on_ended_;
};

} // namespace tk::qt
