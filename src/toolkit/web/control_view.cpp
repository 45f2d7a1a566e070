// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/control_view.h"

#include "toolkit/web/convert.h"

namespace tk::web {

ControlView::ControlView(Control& control, dom::Element client)
    : ControlViewBase(control)
    , client_(client)
{
}

ControlView::~ControlView()
{
    detach();
    listeners_.clear();
    if (element_)
        dom::remove(element_);
}

void ControlView::make_shown()
{
    element_ = make_element(client_);
    dom::set_attribute(element_, "data-control", control().display_name());
    dom::set_style(element_, "position", "absolute");
    dom::set_style(element_, "box-sizing", "border-box");
    dom::set_style(element_, "margin", "0");
    dom::set_attribute(focus_element(), "tabindex", control().tab_index() < 0 ? "-1" : "0");
}

void ControlView::show_geometry(const Rect& r)
{
    dom::set_style(element_, "left", px(pixels(r.left)));
    dom::set_style(element_, "top", px(pixels(r.top)));
    dom::set_style(element_, "width", px(pixels(r.width)));
    dom::set_style(element_, "height", px(pixels(r.height)));
}

void ControlView::show_visible(bool visible)
{
    dom::set_style(element_, "display", visible ? "block" : "none");
}

void ControlView::show_enabled(bool enabled)
{
    dom::set_flag(focus_element(), "disabled", !enabled);
    show_colours();
}

// The tooltip is the element's title; a description of its own besides it
// goes to the element's accessible description.
void ControlView::show_tooltip(const std::string& tip, const std::string& description)
{
    if (tip != shown_tip_) {
        shown_tip_ = tip;
        if (tip.empty())
            dom::remove_attribute(focus_element(), "title");
        else
            dom::set_attribute(focus_element(), "title", tip);
    }
    const std::string& own = description == tip ? std::string() : description;
    if (own != shown_description_) {
        shown_description_ = own;
        if (own.empty())
            dom::remove_attribute(focus_element(), "aria-description");
        else
            dom::set_attribute(focus_element(), "aria-description", own);
    }
}

void ControlView::show_font(const Font& font)
{
    dom::set_style(element_, "font-family", css_family(font.name));
    dom::set_style(element_, "font-size", css_size(font.size));
    dom::set_style(element_, "font-weight", font.bold ? "bold" : "normal");
}

void ControlView::show_accessible_name(const std::string& name)
{
    if (name.empty())
        dom::remove_attribute(focus_element(), "aria-label");
    else
        dom::set_attribute(focus_element(), "aria-label", name);
}

// A control that sets its background also gets its own text colour, or
// black; a disabled one greys its text where its kind does. A kind
// without a colour of its own shows what is under it.
void ControlView::show_colours()
{
    const Colour back = control().BackColor() >= 0 ? control().BackColor() : default_back();
    Colour fore = control().ForeColor() >= 0 ? control().ForeColor() : rgb(0, 0, 0);
    if (!control().Enabled() && disabled_fore() >= 0)
        fore = disabled_fore();
    if (back != shown_back_) {
        shown_back_ = back;
        dom::set_style(element_, "background-color", back >= 0 ? css_colour(back) : "transparent");
    }
    if (fore != shown_fore_) {
        shown_fore_ = fore;
        dom::set_style(element_, "color", css_colour(fore));
    }
}

} // namespace tk::web
