// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// The views of the kinds of control, one per file, and the one factory that
// picks a control's view by its kind (a visitor of the control).
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/control_view.h"

#include <memory>

class QWidget;

namespace tk::qt {

// Marks a widget whose reports of focus, selection and caret do not reach a
// screen reader for a while (list_view.cpp filters them).
inline constexpr const char* quiet_property = "zol_quiet";

// The view of any control, started: its widget exists if the control is visible.
std::unique_ptr<ControlView> make_view(Control& control, QWidget& client);

// The view of each kind of control, one overload a kind.
std::unique_ptr<ControlView> make_kind_view(ListBox& list, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(CommandButton& button, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(Label& label, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(TextBox& box, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(PictureBox& box, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(OptionButton& option, QWidget& client);
std::unique_ptr<ControlView> make_kind_view(Slider& slider, QWidget& client);

} // namespace tk::qt
