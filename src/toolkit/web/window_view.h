// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A shown window as a window inside the page: a caption bar with its close
// box, the menu bar (access keys, shortcuts), a client area of the design's
// size, the views of its controls in their tab order, and the window's keys.
#pragma once

#include "toolkit/web/control_view.h"
#include "toolkit/window.h"

#include <memory>
#include <vector>

namespace tk::web {

class WindowView : public WindowObserver {
public:
    explicit WindowView(Window& window);
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    void show();
    void hide();
    // Stops observing the window and its controls.
    void detach();

    void changed(WindowProperty property) override;
    void announced(const std::string& text) override;

private:
    void rebuild_menu();
    void place(ControlView& view);
    bool take_key(const std::string& key);

    Window& window_;
    dom::Element frame_ = 0;
    dom::Element title_ = 0;
    dom::Element menu_bar_ = 0;
    dom::Element client_ = 0;
    std::vector<dom::Element> menu_items_;
    std::vector<std::unique_ptr<ControlView>> controls_;
    std::vector<dom::Listener> listeners_;
    std::vector<dom::Listener> menu_listeners_;
    bool attached_ = true;
    bool shown_before_ = false;
};

} // namespace tk::web
