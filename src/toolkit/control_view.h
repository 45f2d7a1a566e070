// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the toolkit contract (src/toolkit): controls, windows, the application.
//
// What a view of one control does whatever shows it, written once for every
// binding: it observes the control, has the binding make what shows it the
// first time the control is visible (so a control never shown costs
// nothing), maps each change of the control to the binding's update of what
// it shows, and hands the learner's actions back only while it still
// observes the control and is not itself updating what shows it. A binding's
// view derives from ControlViewBase and does only what touches its own
// widgets or elements; for_kind is the visitor its factory picks a kind's
// view with.
#pragma once

#include "toolkit/controls.h"

#include <functional>
#include <string>
#include <utility>

namespace tk {

class ControlViewBase : public ControlObserver {
public:
    explicit ControlViewBase(Control& control);
    ~ControlViewBase() override;
    ControlViewBase(const ControlViewBase&) = delete;
    ControlViewBase& operator=(const ControlViewBase&) = delete;

    // Makes what shows the control if it is visible; called once, right
    // after construction (a constructor cannot call the binding's make).
    void start();
    // Stops observing the control; from then on the view never reads it.
    void detach();

    Control& control() const { return control_; }
    // True once what shows the control is made.
    bool made() const { return made_; }

    // Called when what shows the control is made later than start, when the
    // control turns visible.
    std::function<void()> on_made;

    void changed(Property property) override;
    void control_destroyed() override;

protected:
    // Makes what shows the control (the binding's widget or element).
    virtual void make_shown() = 0;
    // What a control made later than start needs beyond its properties.
    virtual void made_late() { }
    // Mirrors one property through the show_ function of the property: the
    // binding's for those all controls have, a kind's for its own.
    void apply(Property property);
    virtual void show_geometry(const Rect& rect) = 0;
    virtual void show_visible(bool visible) = 0;
    virtual void show_enabled(bool enabled) = 0;
    // The tooltip, and what a screen reader says of the control besides its
    // name: its own description, or else the tooltip.
    virtual void show_tooltip(const std::string& tip, const std::string& description) = 0;
    // The control's background and text colours (either changed).
    virtual void show_colours() = 0;
    virtual void show_font(const Font& font) = 0;
    virtual void show_accessible_name(const std::string& name) = 0;
    // What only some kinds have: a caption or text, a selection or check, a
    // picture, a value.
    virtual void show_caption() { }
    virtual void show_selection() { }
    virtual void show_picture() { }
    virtual void show_value() { }
    // The control is no longer the view's to read (detached, or destroyed):
    // a kind whose widget reads it later than it changes stops reading it.
    virtual void let_go() { }

    // True while the learner's actions may reach the control: it is still
    // observed, and the view is not itself updating what shows it.
    bool learner_may_act() const { return attached_ && !syncing_; }
    bool attached() const { return attached_; }

    // Hands a learner's action to the control while the learner may act.
    template <class Action> void act(Action&& action)
    {
        if (learner_may_act())
            std::forward<Action>(action)();
    }
    // The same, then shows property again as the control has it: the
    // control may have kept its own value, which the widget must show.
    template <class Action> void act(Action&& action, Property shown_again)
    {
        if (!learner_may_act())
            return;
        std::forward<Action>(action)();
        if (attached_) {
            const Syncing guard(*this);
            apply(shown_again);
        }
    }

    // Marks the view as updating what shows the control for as long as it lives.
    class Syncing {
    public:
        explicit Syncing(ControlViewBase& view)
            : view_(view)
            , was_(view.syncing_)
        {
            view_.syncing_ = true;
        }
        ~Syncing() { view_.syncing_ = was_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;

    private:
        ControlViewBase& view_;
        bool was_;
    };

private:
    void make();

    Control& control_;
    bool made_ = false;
    bool attached_ = true;
    bool syncing_ = false;
};

// The picture a picture box's view shows. A picture is never changed once
// made: the same one again (the default thumbnail, pair after pair) is
// already shown.
class ShownPicture {
public:
    // True when picture is another than the one shown, which it now is.
    bool take(const PictureRef& picture)
    {
        if (picture == shown_)
            return false;
        shown_ = picture;
        return true;
    }

private:
    PictureRef shown_;
};

// Calls make with the control as its own kind (a ListBox&, a Label&, …) and
// returns what make returns for it: a binding's factory makes the view of
// the kind with overloads of one function.
template <class Result, class Make> Result for_kind(Control& control, Make&& make)
{
    class Visitor : public ControlVisitor {
    public:
        explicit Visitor(Make& make)
            : make_(make)
        {
        }
        void visit(ListBox& list) override { result = make_(list); }
        void visit(CommandButton& button) override { result = make_(button); }
        void visit(Label& label) override { result = make_(label); }
        void visit(TextBox& box) override { result = make_(box); }
        void visit(PictureBox& box) override { result = make_(box); }
        void visit(OptionButton& option) override { result = make_(option); }
        void visit(Slider& slider) override { result = make_(slider); }

        Result result {};

    private:
        Make& make_;
    };
    Visitor visitor(make);
    control.accept(visitor);
    return std::move(visitor.result);
}

} // namespace tk
