// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// What every control's view does on the page: it makes its element when the
// shared view (toolkit/control_view.h) asks for it and mirrors what all
// controls have (place and size, visibility, enabled state, tooltip, font,
// colours, accessible name and description) on it. Each kind of control has
// its own view (views.h).
#pragma once

#include "toolkit/control_view.h"
#include "toolkit/web/dom.h"

#include <string>
#include <vector>

namespace tk::web {

class ControlView : public ControlViewBase {
public:
    ControlView(Control& control, dom::Element client);
    ~ControlView() override;

    // The element standing at the control's place, 0 until it is made.
    dom::Element element() const { return element_; }
    // The element that takes the focus and carries the name.
    dom::Element focus_element() const { return focus_ ? focus_ : element_; }

    // A key pressed anywhere in the window; true when this control took it.
    virtual bool take_key(const std::string& /*key*/) { return false; }

protected:
    // The element of this kind, a child of client; sets focus_ when the
    // element that takes the focus is another inside it.
    virtual dom::Element make_element(dom::Element client) = 0;
    // The colours a control shows where its design gives none.
    virtual Colour default_back() const { return rgb(239, 239, 239); }
    virtual Colour disabled_fore() const { return -1; }

    void show_geometry(const Rect& rect) override;
    void show_visible(bool visible) override;
    void show_enabled(bool enabled) override;
    void show_tooltip(const std::string& tip, const std::string& description) override;
    void show_colours() override;
    void show_font(const Font& font) override;
    void show_accessible_name(const std::string& name) override;

    void set_focus_element(dom::Element element) { focus_ = element; }
    // Event registrations, ended with the view.
    void keep(dom::Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    void make_shown() final;

    dom::Element client_;
    dom::Element element_ = 0;
    dom::Element focus_ = 0;
    std::vector<dom::Listener> listeners_;
    // What the element shows, so that a change sets only what differs:
    // the tooltip, a description other than it, the colours (none yet).
    std::string shown_tip_;
    std::string shown_description_;
    Colour shown_back_ = -2;
    Colour shown_fore_ = -2;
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
