// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/views.h"

namespace tk::web {

std::unique_ptr<ControlView> make_view(Control& control, dom::Element client)
{
    auto view = for_kind<std::unique_ptr<ControlView>>(
        control, [&](auto& kind) { return make_kind_view(kind, client); });
    view->start();
    return view;
}

} // namespace tk::web
