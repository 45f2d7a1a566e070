// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A label as a block of text that fills its background, its lines wrapped
// and held in the middle of its height (and of its width when centred).
#include "toolkit/web/convert.h"
#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    class LabelView : public ViewOf<Label> {
    public:
        using ViewOf::ViewOf;

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const dom::Element label = dom::create("div", client);
            dom::set_style(label, "display", "flex");
            dom::set_style(label, "align-items", "center");
            dom::set_style(label, "justify-content", control().centred() ? "center" : "flex-start");
            dom::set_style(label, "text-align", control().centred() ? "center" : "left");
            dom::set_style(label, "white-space", "pre-wrap");
            dom::set_style(label, "overflow", "hidden");
            text_ = dom::create("span", label);
            return label;
        }

        void show_caption() override { dom::set_text(text_, display_text(control().Caption())); }
        void show_visible(bool visible) override
        {
            dom::set_style(element(), "display", visible ? "flex" : "none");
        }

    private:
        dom::Element text_ = 0;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(Label& label, dom::Element client)
{
    return std::make_unique<LabelView>(label, client);
}

} // namespace tk::web
