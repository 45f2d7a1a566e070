// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// What every control's view shares: it observes one control, makes its
// element the first time the control is visible (so the hidden working lists
// cost nothing), mirrors what all controls have (place and size, visibility,
// enabled state, tooltip, font, colours, accessible name and description)
// and hands the learner's actions back only while it is not itself updating
// the element. Each kind of control has its own view (views.h).
#pragma once

#include "toolkit/controls.h"
#include "toolkit/web/dom.h"

#include <functional>
#include <string>
#include <vector>

namespace tk::web {

class ControlView : public ControlObserver {
public:
    ControlView(Control& control, dom::Element client);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // Makes the element if the control is visible; called once, right after construction.
    void start();
    // Stops observing the control; from then on the view never reads it.
    void detach();

    Control& control() const { return control_; }
    // The element standing at the control's place, 0 until it is made.
    dom::Element element() const { return element_; }
    // The element that takes the focus and carries the name.
    dom::Element focus_element() const { return focus_ ? focus_ : element_; }

    // Called when the element is made later than start (the control turned visible).
    std::function<void()> on_element_made;

    // A key pressed anywhere in the window; true when this control took it.
    virtual bool take_key(const std::string& /*key*/) { return false; }

    void changed(Property property) override;
    void control_destroyed() override;

protected:
    // The element of this kind, a child of client; sets focus_ when the
    // element that takes the focus is another inside it.
    virtual dom::Element make_element(dom::Element client) = 0;
    // Mirrors one property; a kind handles its own and passes the rest here.
    virtual void apply(Property property);
    // The colours a control shows where its design gives none.
    virtual Colour default_back() const { return rgb(239, 239, 239); }
    virtual Colour disabled_fore() const { return -1; }

    bool learner_may_act() const { return attached_ && !syncing_; }
    bool attached() const { return attached_; }
    void set_focus_element(dom::Element element) { focus_ = element; }
    // Event registrations, ended with the view.
    void keep(dom::Listener listener) { listeners_.push_back(std::move(listener)); }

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
    dom::Element client_;
    dom::Element element_ = 0;
    dom::Element focus_ = 0;
    std::vector<dom::Listener> listeners_;
    bool attached_ = true;
    bool syncing_ = false;
};

// The view of one kind of control: holds the control as what it is.
template <class ControlT> class ViewOf : public ControlView {
public:
    ViewOf(ControlT& control, dom::Element client)
        : ControlView(control, client)
        , control_(control)
    {
    }
    ControlT& control() const { return control_; }

private:
    ControlT& control_;
};

} // namespace tk::web
