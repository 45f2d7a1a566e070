// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/views.h"

namespace tk::qt {

std::unique_ptr<ControlView> make_view(Control& control, QWidget& client)
{
    auto view = for_kind<std::unique_ptr<ControlView>>(
        control, [&](auto& kind) { return make_kind_view(kind, client); });
    view->start();
    return view;
}

} // namespace tk::qt
