// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/control_view.h"

#include "toolkit/web/convert.h"

namespace tk::web {

ControlView::ControlView(Control& control, dom::Element client)
    : control_(control)
    , client_(client)
{
    control_.set_observer(this);
}

ControlView::~ControlView()
{
    detach();
    listeners_.clear();
    if (element_)
        dom::remove(element_);
}

void ControlView::start()
{
    if (control_.Visible())
        make();
}

void ControlView::detach()
{
    if (!attached_)
        return;
    control_.set_observer(nullptr);
    attached_ = false;
}

void ControlView::control_destroyed()
{
    attached_ = false;
}

void ControlView::changed(Property property)
{
    if (element_) {
        const Syncing guard(*this);
        apply(property);
        return;
    }
    if (property == Property::Visible && control_.Visible()) {
        make();
        if (on_element_made)
            on_element_made();
    }
}

void ControlView::make()
{
    element_ = make_element(client_);
    dom::set_attribute(element_, "data-control", control_.display_name());
    dom::set_style(element_, "position", "absolute");
    dom::set_style(element_, "box-sizing", "border-box");
    dom::set_style(element_, "margin", "0");
    dom::set_attribute(focus_element(), "tabindex", control_.tab_index() < 0 ? "-1" : "0");
    const Syncing guard(*this);
    for (Property p : { Property::Geometry, Property::Visible, Property::Enabled, Property::ToolTip,
             Property::BackColor, Property::ForeColor, Property::Font, Property::Caption, Property::Selection,
             Property::Picture, Property::Value, Property::AccessibleName })
        apply(p);
}

void ControlView::apply(Property property)
{
    switch (property) {
    case Property::Geometry: {
        const Rect& r = control_.geometry();
        dom::set_style(element_, "left", px(pixels(r.left)));
        dom::set_style(element_, "top", px(pixels(r.top)));
        dom::set_style(element_, "width", px(pixels(r.width)));
        dom::set_style(element_, "height", px(pixels(r.height)));
        break;
    }
    case Property::Visible:
        dom::set_style(element_, "display", control_.Visible() ? "block" : "none");
        break;
    case Property::Enabled:
        dom::set_flag(focus_element(), "disabled", !control_.Enabled());
        apply_colours();
        break;
    case Property::ToolTip: {
        const std::string& description = control_.accessible_description().empty()
            ? control_.ToolTipText()
            : control_.accessible_description();
        if (control_.ToolTipText().empty())
            dom::remove_attribute(focus_element(), "title");
        else
            dom::set_attribute(focus_element(), "title", control_.ToolTipText());
        if (description.empty() || description == control_.ToolTipText())
            dom::remove_attribute(focus_element(), "aria-description");
        else
            dom::set_attribute(focus_element(), "aria-description", description);
        break;
    }
    case Property::BackColor:
    case Property::ForeColor:
        apply_colours();
        break;
    case Property::Font: {
        const Font& font = control_.Font();
        dom::set_style(element_, "font-family", css_family(font.name));
        dom::set_style(element_, "font-size", css_size(font.size));
        dom::set_style(element_, "font-weight", font.bold ? "bold" : "normal");
        break;
    }
    case Property::AccessibleName:
        if (control_.accessible_name().empty())
            dom::remove_attribute(focus_element(), "aria-label");
        else
            dom::set_attribute(focus_element(), "aria-label", control_.accessible_name());
        break;
    default:
        break;
    }
}

// A control that sets its background also gets its own text colour, or
// black; a disabled one greys its text where its kind does. A kind
// without a colour of its own shows what is under it.
void ControlView::apply_colours()
{
    const Colour back = control_.BackColor() >= 0 ? control_.BackColor() : default_back();
    Colour fore = control_.ForeColor() >= 0 ? control_.ForeColor() : rgb(0, 0, 0);
    if (!control_.Enabled() && disabled_fore() >= 0)
        fore = disabled_fore();
    dom::set_style(element_, "background-color", back >= 0 ? css_colour(back) : "transparent");
    dom::set_style(element_, "color", css_colour(fore));
}

} // namespace tk::web
