// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/control_view.h"

#include "toolkit/qt/convert.h"

#include <QWidget>

namespace tk::qt {

ControlView::ControlView(Control& control, QWidget& client)
    : control_(control)
    , client_(client)
{
    control_.set_observer(this);
}

ControlView::~ControlView()
{
    detach();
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
    let_go();
}

void ControlView::control_destroyed()
{
    if (!attached_)
        return;
    attached_ = false;
    let_go();
}

void ControlView::changed(Property property)
{
    if (widget_) {
        const Syncing guard(*this);
        apply(property);
        return;
    }
    if (property == Property::Visible && control_.Visible()) {
        make();
        widget_->show();
        if (on_widget_made)
            on_widget_made();
    }
}

void ControlView::make()
{
    widget_ = make_widget(client_);
    widget_->setObjectName(qstr(control_.display_name()));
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
        widget_->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
        break;
    }
    case Property::Visible:
        widget_->setVisible(control_.Visible());
        break;
    case Property::Enabled:
        widget_->setEnabled(control_.Enabled());
        break;
    case Property::ToolTip:
        widget_->setToolTip(qstr(control_.ToolTipText()));
        widget_->setAccessibleDescription(
            qstr(control_.accessible_description().empty() ? control_.ToolTipText()
                                                           : control_.accessible_description()));
        break;
    case Property::BackColor:
    case Property::ForeColor:
        apply_colours();
        break;
    case Property::Font:
        widget_->setFont(qfont(control_.Font()));
        break;
    case Property::AccessibleName:
        widget_->setAccessibleName(qstr(control_.accessible_name()));
        break;
    default:
        break;
    }
}

// A control that sets its background also gets its own text colour, or
// black: text never takes its colour from a palette that did not choose the
// background under it. Black stays grey while the control is disabled.
void ControlView::apply_colours()
{
    QPalette palette = widget_->palette();
    const Colour back = control_.BackColor();
    const Colour fore = control_.ForeColor();
    if (back >= 0)
        palette.setColor(back_role(), qcolour(back));
    if (fore >= 0)
        palette.setColor(fore_role(), qcolour(fore));
    else if (back >= 0)
        for (const auto group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, fore_role(), Qt::black);
    adjust_palette(palette);
    widget_->setPalette(palette);
}

} // namespace tk::qt
