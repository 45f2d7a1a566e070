// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// An option button as a radio button on its slot's colour swatch. The
// contract keeps the options of a window exclusive, so the radio buttons
// share no group; each keeps its own place in the tab order.
#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    class OptionView : public ViewOf<OptionButton> {
    public:
        using ViewOf::ViewOf;

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const dom::Element swatch = dom::create("div", client);
            radio_ = dom::create("input", swatch);
            dom::set_attribute(radio_, "type", "radio");
            dom::set_style(radio_, "margin", "0 0 0 2px");
            dom::set_style(radio_, "position", "relative");
            dom::set_style(radio_, "top", "50%");
            dom::set_style(radio_, "transform", "translateY(-50%)");
            set_focus_element(radio_);
            keep(dom::listen(radio_, "click",
                [this](int) { act([this] { control().learner_click(); }, Property::Selection); }));
            return swatch;
        }

        void show_selection() override { dom::set_flag(radio_, "checked", control().Value()); }

    private:
        dom::Element radio_ = 0;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(OptionButton& option, dom::Element client)
{
    return std::make_unique<OptionView>(option, client);
}

} // namespace tk::web
