// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// What every control's view does on Qt Widgets: it makes its widget when the
// shared view (toolkit/control_view.h) asks for it and mirrors the properties
// all controls have (geometry, visibility, enabled state, tooltip, font,
// colours, accessible name and description) on it. Each kind of control has
// its own view, a ViewOf its control and widget (views.h declares them and
// the factory that picks one by the control's kind).
#pragma once

#include "toolkit/control_view.h"

#include <QPalette>

#include <string>

class QWidget;

namespace tk::qt {

class ControlView : public ControlViewBase {
public:
    ControlView(Control& control, QWidget& client);

    // Null until the control is first visible.
    QWidget* widget() const { return widget_; }

protected:
    // The widget of this kind, a child of client.
    virtual QWidget* make_widget(QWidget& client) = 0;
    // The palette roles the control's background and text colours go to.
    virtual QPalette::ColorRole back_role() const { return QPalette::Window; }
    virtual QPalette::ColorRole fore_role() const { return QPalette::WindowText; }
    virtual void adjust_palette(QPalette&) const { }

    void show_geometry(const Rect& rect) override;
    void show_visible(bool visible) override;
    void show_enabled(bool enabled) override;
    void show_tooltip(const std::string& tip, const std::string& description) override;
    void show_colours() override;
    void show_font(const Font& font) override;
    void show_accessible_name(const std::string& name) override;

private:
    void make_shown() final;
    void made_late() final;

    QWidget& client_;
    QWidget* widget_ = nullptr;
};

// The view of one kind of control through one kind of widget: it holds both
// as what they are, so that a kind's view reads its control and updates its
// widget with no cast. A kind that makes one of several widgets names their
// common base and keeps the one it made itself.
template <class ControlT, class WidgetT> class ViewOf : public ControlView {
public:
    ViewOf(ControlT& control, QWidget& client)
        : ControlView(control, client)
        , control_(control)
    {
    }

    ControlT& control() const { return control_; }
    // Null until the control is first visible.
    WidgetT* widget() const { return widget_; }

protected:
    // The widget of this kind, a child of client.
    virtual WidgetT* create(QWidget& client) = 0;

private:
    QWidget* make_widget(QWidget& client) final
    {
        widget_ = create(client);
        return widget_;
    }

    ControlT& control_;
    WidgetT* widget_ = nullptr;
};

} // namespace tk::qt
