// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    // Makes the view of the kind of control it visits.
    class ViewMaker : public ControlVisitor {
    public:
        explicit ViewMaker(dom::Element client)
            : client_(client)
        {
        }

        void visit(ListBox& list) override { view = make_list_view(list, client_); }
        void visit(CommandButton& button) override { view = make_button_view(button, client_); }
        void visit(Label& label) override { view = make_label_view(label, client_); }
        void visit(TextBox& box) override { view = make_text_box_view(box, client_); }
        void visit(PictureBox& box) override { view = make_picture_view(box, client_); }
        void visit(OptionButton& option) override { view = make_option_view(option, client_); }
        void visit(Slider& slider) override { view = make_slider_view(slider, client_); }

        std::unique_ptr<ControlView> view;

    private:
        dom::Element client_;
    };

} // namespace

std::unique_ptr<ControlView> make_view(Control& control, dom::Element client)
{
    ViewMaker maker(client);
    control.accept(maker);
    maker.view->start();
    return std::move(maker.view);
}

} // namespace tk::web
