// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/binding.h"

#include "toolkit/web/dom.h"
#include "toolkit/web/window_view.h"

#include <memory>
#include <vector>

namespace tk::web {

namespace {

    // Views of closed windows, taken down at the next turn of the page's
    // event loop: a handler of one of their elements may still be running.
    std::vector<std::unique_ptr<WindowView>>& closed_views()
    {
        static std::vector<std::unique_ptr<WindowView>> views;
        return views;
    }

} // namespace

Binding::Binding(Application& application)
    : application_(application)
{
    application_.set_observer(this);
}

Binding::~Binding()
{
    application_.set_observer(nullptr);
}

void Binding::window_shown(Window& window)
{
    view_shown(window, [&] { return std::make_unique<WindowView>(window); }).show();
}

void Binding::take_down(std::unique_ptr<WindowView> view)
{
    view->hide();
    closed_views().push_back(std::move(view));
    dom::at_next_turn([] { closed_views().clear(); });
}

void Binding::ended()
{
    if (on_ended_)
        on_ended_();
}

} // namespace tk::web
