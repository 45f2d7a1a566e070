// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A picture box: its picture unscaled from the top-left corner inside a
// one-pixel sunken border, or from the box's own corner in a box without a
// border. A box that can be clicked (the thumbnail) is a button: a click, or
// Space or Enter while it has the focus, acts as a click on it.
#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    class PictureView : public ViewOf<PictureBox> {
    public:
        using ViewOf::ViewOf;

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const dom::Element box = dom::create("div", client);
            dom::set_style(box, "overflow", "hidden");
            dom::set_style(box, "border", control().has_border() ? "1px solid" : "none");
            dom::set_style(box, "border-color", "#a0a0a0 #ffffff #ffffff #a0a0a0");
            dom::set_style(box, "outline-offset", "-1px");
            canvas_ = dom::create("canvas", box);
            dom::set_style(canvas_, "display", "block");
            if (control().on_click) {
                dom::set_attribute(box, "role", "button");
                keep(dom::listen(box, "click", [this](int) { click(); }));
            } else {
                dom::set_attribute(box, "role", "img");
            }
            return box;
        }

        bool take_key(const std::string& key) override
        {
            if (!control().on_click || (key != "Space" && key != "Return") || !dom::has_focus(element()))
                return false;
            click();
            return true;
        }

        void show_picture() override
        {
            if (!shown_.take(control().Picture()))
                return;
            const PictureRef& shown = control().Picture();
            if (shown && !shown->empty())
                dom::draw_pixels(canvas_, shown->pixels.data(), shown->pixel_width, shown->pixel_height);
            else
                dom::draw_pixels(canvas_, nullptr, 0, 0);
        }

    private:
        void click()
        {
            if (learner_may_act())
                control().learner_click();
        }

        dom::Element canvas_ = 0;
        ShownPicture shown_;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(PictureBox& box, dom::Element client)
{
    return std::make_unique<PictureView>(box, client);
}

} // namespace tk::web
