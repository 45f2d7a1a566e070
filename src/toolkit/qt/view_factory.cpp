// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.

#include "toolkit/qt/views.h"

namespace tk::qt {

std::unique_ptr<ControlView> make_view(Control& control, QWidget& client)
{
    std::unique_ptr<ControlView> view;
    switch (control.kind()) {
    case Kind::ListBox:
        view = make_list_view(static_cast<ListBox&>(control), client);
        break;
    case Kind::CommandButton:
        view = make_button_view(static_cast<CommandButton&>(control), client);
        break;
    case Kind::Label:
        view = make_label_view(static_cast<Label&>(control), client);
        break;
    case Kind::TextBox:
        view = make_text_box_view(static_cast<TextBox&>(control), client);
        break;
    case Kind::PictureBox:
        view = make_picture_view(static_cast<PictureBox&>(control), client);
        break;
    case Kind::OptionButton:
        view = make_option_view(static_cast<OptionButton&>(control), client);
        break;
    case Kind::Slider:
        view = make_slider_view(static_cast<Slider&>(control), client);
        break;
    }
    view->start();
    return view;
}

} // namespace tk::qt
