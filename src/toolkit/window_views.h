// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the toolkit contract (src/toolkit): controls, windows, the application.
//
// What a binding's observer of the application does with its views of the
// windows, one a window, written once for every binding: a view is made the
// first time its window is shown, hidden with it, and detached when the
// window closes, then handed to the binding's take_down, which ends it once
// none of its handlers runs any more. A binding derives from WindowViews of
// its window view and shows the windows (window_shown) and ends (ended).
#pragma once

#include "toolkit/window.h"

#include <map>
#include <memory>
#include <utility>

namespace tk {

template <class View> class WindowViews : public ApplicationObserver {
public:
    WindowViews(const WindowViews&) = delete;
    WindowViews& operator=(const WindowViews&) = delete;

    void window_hidden(Window& window) override
    {
        if (View* view = find(window))
            view->hide();
    }
    void window_closed(Window& window) override
    {
        const auto found = views_.find(&window);
        if (found == views_.end())
            return;
        std::unique_ptr<View> view = std::move(found->second);
        views_.erase(found);
        view->detach();
        take_down(std::move(view));
    }

protected:
    WindowViews() = default;
    // The views stop observing their windows before they are taken down.
    ~WindowViews() override
    {
        for (auto& [window, view] : views_)
            view->detach();
    }

    // The window's view, made by make() the first time the window is shown.
    template <class Make> View& view_shown(const Window& window, Make&& make)
    {
        std::unique_ptr<View>& view = views_[&window];
        if (!view)
            view = make();
        return *view;
    }
    // The window's view, null before the window was first shown.
    View* find(const Window& window) const
    {
        const auto found = views_.find(&window);
        return found == views_.end() ? nullptr : found->second.get();
    }
    // Ends the view of a closed window, detached from it.
    virtual void take_down(std::unique_ptr<View> view) = 0;

private:
    std::map<const Window*, std::unique_ptr<View>> views_;
};

} // namespace tk
