// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the toolkit contract (src/toolkit): controls, windows, the application.

#include "toolkit/control_view.h"

namespace tk {

// Registers itself as the control's only observer; detach, or the control's destructor, ends that
// link.
ControlViewBase::ControlViewBase(Control& control)
    : control_(control)
{
    control_.set_observer(this);
}

ControlViewBase::~ControlViewBase()
{
    // Detaching here stops the control from calling into a destroyed view. If the control went
    // first, attached_ is already false and the control is not touched.
    detach();
}

void ControlViewBase::start()
{
    if (control_.Visible())
        make();
}

void ControlViewBase::detach()
{
    if (!attached_)
        return;
    control_.set_observer(nullptr);
    attached_ = false;
    let_go();
}

void ControlViewBase::control_destroyed()
{
    if (!attached_)
        return;
    // The control is being destroyed, so it is not asked to drop its observer; it will call no
    // more.
    attached_ = false;
    let_go();
}

void ControlViewBase::changed(Property property)
{
    // Once made, every change is mirrored under Syncing, so widget signals raised by the update
    // itself do not reach the control.
    if (made_) {
        const Syncing guard(*this);
        apply(property);
        return;
    }
    // Before the view is made, only a turn to visible matters; every other property is picked up
    // by make's full pass.
    if (property == Property::Visible && control_.Visible()) {
        make();
        made_late();
        if (on_made)
            on_made();
    }
}

void ControlViewBase::make()
{
    make_shown();
    // Set before the full pass, so that changes raised during it are mirrored rather than dropped.
    made_ = true;
    const Syncing guard(*this);
    // Every property is mirrored once, geometry first, so the new widget starts out in step with
    // the control.
    for (Property p : { Property::Geometry, Property::Visible, Property::Enabled, Property::ToolTip,
             Property::BackColor, Property::ForeColor, Property::Font, Property::Caption, Property::Selection,
             Property::Picture, Property::Value, Property::AccessibleName })
        apply(p);
}

void ControlViewBase::apply(Property property)
{
    switch (property) {
    case Property::Geometry:
        show_geometry(control_.geometry());
        break;
    case Property::Visible:
        show_visible(control_.Visible());
        break;
    case Property::Enabled:
        show_enabled(control_.Enabled());
        break;
    case Property::ToolTip:
        show_tooltip(control_.ToolTipText(),
            control_.accessible_description().empty() ? control_.ToolTipText()
                                                      : control_.accessible_description());
        break;
    case Property::BackColor:
    case Property::ForeColor:
        show_colours();
        break;
    case Property::Font:
        show_font(control_.Font());
        break;
    case Property::AccessibleName:
        show_accessible_name(control_.accessible_name());
        break;
    case Property::Caption:
        show_caption();
        break;
    case Property::Selection:
        show_selection();
        break;
    case Property::Picture:
        show_picture();
        break;
    case Property::Value:
        show_value();
        break;
    }
}

} // namespace tk
