// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/control_view.h"

#include "toolkit/qt/convert.h"

#include <QWidget>

namespace tk::qt {

ControlView::ControlView(Control& control, QWidget& client)
    : ControlViewBase(control)
    , client_(client)
{
}

void ControlView::make_shown()
{
    widget_ = make_widget(client_);
    widget_->setObjectName(qstr(control().display_name()));
}

void ControlView::made_late()
{
    widget_->show();
}

void ControlView::show_geometry(const Rect& r)
{
    widget_->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

void ControlView::show_visible(bool visible)
{
    widget_->setVisible(visible);
}

void ControlView::show_enabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

void ControlView::show_tooltip(const std::string& tip, const std::string& description)
{
    widget_->setToolTip(qstr(tip));
    widget_->setAccessibleDescription(qstr(description));
}

void ControlView::show_font(const Font& font)
{
    widget_->setFont(qfont(font));
}

void ControlView::show_accessible_name(const std::string& name)
{
    widget_->setAccessibleName(qstr(name));
}

// A control that sets its background also gets its own text colour, or
// black: text never takes its colour from a palette that did not choose the
// background under it. Black stays grey while the control is disabled.
void ControlView::show_colours()
{
    QPalette palette = widget_->palette();
    const Colour back = control().BackColor();
    const Colour fore = control().ForeColor();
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
