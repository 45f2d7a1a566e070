// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A slider as a horizontal range; the learner's moves reach the slider's
// scroll handler with the new value, values set from code raise nothing.
#include "toolkit/web/views.h"

#include <string>

namespace tk::web {

namespace {

    class SliderView : public ViewOf<Slider> {
    public:
        using ViewOf::ViewOf;

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const dom::Element range = dom::create("input", client);
            dom::set_attribute(range, "type", "range");
            dom::set_attribute(range, "min", std::to_string(control().min()));
            dom::set_attribute(range, "max", std::to_string(control().max()));
            dom::set_attribute(range, "step", "1");
            keep(dom::listen(range, "input", [this](int value) {
                if (learner_may_act())
                    control().learner_move(value);
            }));
            return range;
        }

        void show_value() override { dom::set_string(element(), "value", std::to_string(control().Value())); }
        Colour default_back() const override { return -1; }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(Slider& slider, dom::Element client)
{
    return std::make_unique<SliderView>(slider, client);
}

} // namespace tk::web
