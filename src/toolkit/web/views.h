// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// The views of the kinds of control, one per file, and the one factory that
// picks a control's view by its kind (a visitor of the control).
#pragma once

#include "toolkit/controls.h"
#include "toolkit/web/control_view.h"

#include <memory>

namespace tk::web {

// The view of any control, started: its element exists if the control is visible.
std::unique_ptr<ControlView> make_view(Control& control, dom::Element client);

// The view of each kind of control, one overload a kind.
std::unique_ptr<ControlView> make_kind_view(ListBox& list, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(CommandButton& button, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(Label& label, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(TextBox& box, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(PictureBox& box, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(OptionButton& option, dom::Element client);
std::unique_ptr<ControlView> make_kind_view(Slider& slider, dom::Element client);

} // namespace tk::web
