// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the toolkit contract (src/toolkit): controls, windows, the application.
//
// A binding's views of the application's windows, one a window: made the
// first time the window is shown, hidden with it, and detached when it
// closes, then handed to the binding's take_down, which ends the view when
// none of its handlers runs any more. Written once for every binding's
// ApplicationObserver.
#pragma once

#include "toolkit/window.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace tk {

template <class View> class WindowViews {
public:
    using TakeDown = std::function<void(std::unique_ptr<View> view)>;
    explicit WindowViews(TakeDown take_down)
        : take_down_(std::move(take_down))
    {
    }
    WindowViews(const WindowViews&) = delete;
    WindowViews& operator=(const WindowViews&) = delete;
    // The views stop observing their windows before they are taken down.
    ~WindowViews()
    {
        for (auto& [window, view] : views_)
            view->detach();
    }

    // The window's view, made by make() the first time the window is shown.
    template <class Make> View& shown(const Window& window, Make&& make)
    {
        std::unique_ptr<View>& view = views_[&window];
        if (!view)
            view = make();
        return *view;
    }
    void hide(const Window& window)
    {
        if (View* view = find(window))
            view->hide();
    }
    // Detaches the closed window's view and hands it to take_down.
    void close(const Window& window)
    {
        const auto found = views_.find(&window);
        if (found == views_.end())
            return;
        std::unique_ptr<View> view = std::move(found->second);
        views_.erase(found);
        view->detach();
        take_down_(std::move(view));
    }
    // The window's view, null before the window was first shown.
    View* find(const Window& window) const
    {
        const auto found = views_.find(&window);
        return found == views_.end() ? nullptr : found->second.get();
    }

private:
    std::map<const Window*, std::unique_ptr<View>> views_;
    TakeDown take_down_;
};

} // namespace tk
