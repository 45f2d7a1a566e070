// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// Shows the windows of the toolkit contract as windows inside the page: a
// window is built the first time it is shown, hidden and shown again as the
// contract says, and taken down when it closes. Each window's view mirrors
// it (window_view.h).
#pragma once

#include "toolkit/window.h"
#include "toolkit/window_views.h"

#include <functional>
#include <memory>

namespace tk::web {

class WindowView;

class Binding : public WindowViews<WindowView> {
public:
    explicit Binding(Application& application);
    ~Binding() override;

    void window_shown(Window& window) override;
    void ended() override;

    // What the end of the application does (a page cannot close its tab).
    void set_on_ended(std::function<void()> on_ended) { on_ended_ = std::move(on_ended); }

private:
    void take_down(std::unique_ptr<WindowView> view) override;

    Application& application_;
    std::function<void()> on_ended_;
};

} // namespace tk::web
