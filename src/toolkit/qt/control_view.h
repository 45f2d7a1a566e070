// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// What every control's view shares: it observes one control, makes its widget
// the first time the control is visible (so a control never shown costs
// nothing), mirrors the properties all controls have (geometry, visibility,
// enabled state, tooltip, font, colours, accessible name and description) and
// hands the learner's actions back only while it is not itself updating the
// widget. Each kind of control has its own view, a ViewOf its control and
// widget (views.h declares them and the factory that picks one by the
// control's kind).
#pragma once

#include "toolkit/controls.h"

#include <QPalette>

#include <functional>
#include <memory>

class QWidget;

namespace tk::qt {

class ControlView : public ControlObserver {
public:
    ControlView(Control& control, QWidget& client);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // Makes the widget if the control is visible; called once, right after
    // construction (a constructor cannot call the kind's make_widget).
    void start();
    // Stops observing the control; from then on the view never reads it.
    void detach();

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Called when the widget is made later than start, when the control turns visible.
    std::function<void()> on_widget_made;

    void changed(Property property) override;
    void control_destroyed() override;

protected:
    // The widget of this kind, a child of client.
    virtual QWidget* make_widget(QWidget& client) = 0;
    // Mirrors one property; a kind handles its own and passes the rest here.
    virtual void apply(Property property);
    // The palette roles the control's background and text colours go to.
    virtual QPalette::ColorRole back_role() const { return QPalette::Window; }
    virtual QPalette::ColorRole fore_role() const { return QPalette::WindowText; }
    virtual void adjust_palette(QPalette&) const { }
    // The control is no longer the view's to read (detached, or destroyed):
    // a kind whose widget reads it later than it changes stops reading it.
    virtual void let_go() { }

    // True while the learner's actions may reach the control: it is still
    // observed, and the view is not itself updating the widget.
    bool learner_may_act() const { return attached_ && !syncing_; }
    bool attached() const { return attached_; }

    // Marks the view as updating its widget for as long as it lives.
    class Syncing {
    public:
        explicit Syncing(ControlView& view)
            : view_(view)
            , was_(view.syncing_)
        {
            view_.syncing_ = true;
        }
        ~Syncing() { view_.syncing_ = was_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;

    private:
        ControlView& view_;
        bool was_;
    };

private:
    void make();
    void apply_colours();

    Control& control_;
    QWidget& client_;
    QWidget* widget_ = nullptr;
    bool attached_ = true;
    bool syncing_ = false;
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
