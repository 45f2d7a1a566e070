// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/window_view.h"

#include "toolkit/web/convert.h"
#include "toolkit/web/views.h"

#include <cctype>

namespace tk::web {

namespace {

    // Three pixels of outset border on every side of the frame; the caption and menu bars below
    // are set to these heights in pixels.
    constexpr int border = 3; // px each side of a window
    constexpr int caption_height = 20;
    constexpr int menu_height = 20;

    // Where the letter at the access key stands in the caption's bytes (the
    // key counts letters), and how many bytes it takes; nothing for no key.
    struct Letter {
        std::size_t at = std::string::npos;
        std::size_t length = 0;
    };
    // Counts letters as UTF-8 characters: a lead byte plus the following 10xxxxxx continuation
    // bytes. For "Файл" with access_key 1, 'Ф' takes bytes 0–1, so the result is {2, 2}. A key of
    // -1 or one past the last letter matches nothing and gives the empty Letter.
    Letter access_letter(const MenuCommand& command)
    {
        const std::string& caption = command.caption;
        int letter = 0;
        // The letter count advances in the loop header and the byte position in the body, so both
        // move by one character each turn.
        for (std::size_t at = 0; at < caption.size(); ++letter) {
            std::size_t length = 1;
            while (at + length < caption.size()
                && (static_cast<unsigned char>(caption[at + length]) & 0xc0) == 0x80)
                ++length;
            if (letter == command.access_key)
                return { at, length };
            at += length;
        }
        return {};
    }

    // "Alt+" and the letter at the access key, a Latin one in upper case.
    std::string access_key_of(const MenuCommand& command)
    {
        const Letter letter = access_letter(command);
        if (letter.at == std::string::npos)
            return {};
        std::string text = command.caption.substr(letter.at, letter.length);
        // Only a one-byte letter is upper-cased, since std::toupper works on single bytes: "Exit"
        // with key 1 gives "Alt+X", while a Cyrillic letter is kept as written.
        if (letter.length == 1)
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return "Alt+" + text;
    }

} // namespace

// The frame is built hidden and is shown only by show(); each control gets its view, and the
// window's current state is pushed in once it observes the window.
WindowView::WindowView(Window& window)
    : window_(window)
{
    const WindowDesign& design = window.design();
    frame_ = dom::create("section", 0);
    dom::set_attribute(frame_, "class", "zol-window");
    dom::set_attribute(frame_, "data-window", window.name());
    dom::set_style(frame_, "position", "absolute");
    dom::set_style(frame_, "left", "0");
    dom::set_style(frame_, "top", "0");
    dom::set_style(frame_, "border", px(border) + " outset #d4d0c8");
    dom::set_style(frame_, "background", "#d4d0c8");
    // Hidden until show() sets it to block.
    dom::set_style(frame_, "display", "none");
    if (!design.description.empty())
        dom::set_attribute(frame_, "aria-description", design.description);

    const dom::Element bar = dom::create("div", frame_);
    dom::set_attribute(bar, "class", "zol-caption");
    dom::set_style(bar, "height", px(caption_height));
    dom::set_style(bar, "display", "flex");
    dom::set_style(bar, "align-items", "center");
    dom::set_style(bar, "background", design.tool_window ? "#7a96df" : "#0a246a");
    dom::set_style(bar, "color", "#ffffff");
    dom::set_style(bar, "font", "bold 12px \"Liberation Sans\", \"ZOL Liberation Sans\", sans-serif");
    dom::set_style(bar, "padding-left", "4px");
    title_ = dom::create("h2", bar);
    dom::set_style(title_, "flex", "1");
    dom::set_style(title_, "margin", "0");
    dom::set_style(title_, "font", "inherit");
    dom::set_style(title_, "white-space", "pre");
    dom::set_style(title_, "overflow", "hidden");
    const dom::Element close = dom::create("button", bar);
    dom::set_attribute(close, "type", "button");
    dom::set_attribute(close, "aria-label", "Затвори");
    // The close box is left out of the tab order, so Tab moves only among the controls and menu
    // items.
    dom::set_attribute(close, "tabindex", "-1");
    dom::set_text(close, "×");
    dom::set_style(close, "width", "18px");
    dom::set_style(close, "height", "16px");
    dom::set_style(close, "padding", "0");
    dom::set_style(close, "margin-right", "2px");
    dom::set_style(close, "line-height", "12px");
    // After detach a click does nothing, so the view stops acting on the window it no longer
    // observes.
    listeners_.push_back(dom::listen(close, "click", [this](int) {
        if (attached_)
            window_.close_requested();
    }));

    // The menu bar exists only if the window had commands when this view was made; without it
    // rebuild_menu does nothing.
    if (!window.menu().empty()) {
        menu_bar_ = dom::create("div", frame_);
        dom::set_attribute(menu_bar_, "role", "menubar");
        dom::set_style(menu_bar_, "height", px(menu_height));
        dom::set_style(menu_bar_, "display", "flex");
        dom::set_style(menu_bar_, "font", "12pt " + css_family("Times New Roman"));
    }

    client_ = dom::create("div", frame_);
    dom::set_attribute(client_, "class", "zol-client");
    dom::set_style(client_, "position", "relative");
    dom::set_style(client_, "overflow", "hidden");

    // Every view is in controls_ before any is placed, so place compares each one against all of
    // its siblings. on_made places again any view whose element is made later.
    for (Control* control : window.controls()) {
        std::unique_ptr<ControlView> view = make_view(*control, client_);
        ControlView* made = view.get();
        view->on_made = [this, made] { place(*made); };
        controls_.push_back(std::move(view));
    }
    for (const auto& view : controls_)
        if (view->element())
            place(*view);

    listeners_.push_back(dom::listen_keys(frame_, [this](const std::string& key) { return take_key(key); }));
    // A press anywhere in the frame brings it above other windows.
    listeners_.push_back(dom::listen(frame_, "mousedown", [this](int) { dom::raise(frame_); }));
    dom::keep_tab_inside(frame_);

    // The view registers as observer before the first pass over the properties, so caption,
    // colour, font, menu and size show the window's current values and not the design's.
    window.set_observer(this);
    for (WindowProperty p : { WindowProperty::Caption, WindowProperty::BackColor, WindowProperty::Font,
             WindowProperty::Menu, WindowProperty::Size })
        changed(p);
}

// Detaching first stops the window and controls from calling back into a view being torn down. The
// listeners and control views go before the frame that holds their elements is removed.
WindowView::~WindowView()
{
    detach();
    menu_listeners_.clear();
    listeners_.clear();
    controls_.clear();
    dom::remove(frame_);
}

void WindowView::detach()
{
    // Repeated calls after the first do nothing.
    if (!attached_)
        return;
    attached_ = false;
    window_.set_observer(nullptr);
    for (const auto& view : controls_)
        view->detach();
}

// Each call shows the frame and raises it; centring and the first focus happen only on the first
// show.
void WindowView::show()
{
    dom::set_style(frame_, "display", "block");
    dom::raise(frame_);
    if (shown_before_)
        return;
    shown_before_ = true;
    if (window_.design().centred)
        dom::place_centred(frame_);
    // The focus starts on the first control of the tab order, as a window's does.
    for (const auto& view : controls_)
        if (view->element() && view->control().tab_index() >= 0 && view->control().Visible()
            && view->control().Enabled()) {
            // The first eligible view starts the search and the smallest tab index wins. With
            // indices 3, 1, -1 the view with 1 gets the focus, and a tie keeps the earlier view
            // because the test is strict. No focus is set if no view qualifies.
            int first = view->control().tab_index();
            ControlView* chosen = view.get();
            for (const auto& other : controls_)
                if (other->element() && other->control().Visible() && other->control().Enabled()
                    && other->control().tab_index() >= 0 && other->control().tab_index() < first) {
                    first = other->control().tab_index();
                    chosen = other.get();
                }
            dom::focus(chosen->focus_element());
            break;
        }
}

void WindowView::hide()
{
    dom::hide_window(frame_);
}

// The elements stand in the client in their tab order, so that Tab and a
// screen reader meet them in the design's order; those that take no focus
// come last.
void WindowView::place(ControlView& view)
{
    // A view with a negative tab index counts as 1<<30, after every real index.
    const auto order = [](const ControlView& v) {
        const int tab = v.control().tab_index();
        return tab < 0 ? 1 << 30 : tab;
    };
    dom::Element before = 0;
    // The start value lies just above 1<<30, so a view that takes no focus can still be the one to
    // insert before. With tabs 5 and -1 present, a view with tab 5 goes before the -1 one. A view
    // with order 1<<30 finds nothing larger, and before stays 0.
    int best = 1 << 30 | 1;
    for (const auto& other : controls_)
        if (other.get() != &view && other->element() && order(*other) > order(view) && order(*other) < best) {
            best = order(*other);
            before = other->element();
        }
    dom::insert(client_, view.element(), before);
}

void WindowView::changed(WindowProperty property)
{
    switch (property) {
    case WindowProperty::Caption:
        dom::set_text(title_, window_.Caption());
        dom::set_attribute(frame_, "aria-label", window_.Caption());
        break;
    // The client takes the inner size (ScaleWidth/ScaleHeight); the frame's border, caption and
    // menu add to it on the page.
    case WindowProperty::Size:
        dom::set_style(client_, "width", px(pixels(window_.ScaleWidth())));
        dom::set_style(client_, "height", px(pixels(window_.ScaleHeight())));
        break;
    case WindowProperty::BackColor:
        // A negative colour means none was set, and the client falls back to light grey.
        dom::set_style(client_, "background-color",
            window_.BackColor() >= 0 ? css_colour(window_.BackColor()) : "#efefef");
        break;
    case WindowProperty::Font:
        dom::set_style(client_, "font-family", css_family(window_.Font().name));
        dom::set_style(client_, "font-size", css_size(window_.Font().size));
        break;
    case WindowProperty::Menu:
        rebuild_menu();
        break;
    }
}

void WindowView::rebuild_menu()
{
    if (!menu_bar_)
        return;
    // The old items and their listeners are dropped and every command is built again, so each
    // click listener's index i matches the position in menu().
    menu_listeners_.clear();
    for (dom::Element item : menu_items_)
        dom::remove(item);
    menu_items_.clear();
    const auto& commands = window_.menu();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const MenuCommand& command = commands[i];
        const dom::Element item = dom::create("button", menu_bar_);
        dom::set_attribute(item, "type", "button");
        dom::set_attribute(item, "role", "menuitem");
        dom::set_attribute(item, "tabindex", "-1");
        dom::set_attribute(item, "data-command", command.name);
        dom::set_style(item, "border", "none");
        dom::set_style(item, "background", "transparent");
        dom::set_style(item, "font", "inherit");
        dom::set_style(item, "padding", "0 6px");
        dom::set_style(item, "color", "#000000");
        std::string keys = access_key_of(command);
        // The access key and the shortcut share one attribute, separated by a space, as in "Alt+F
        // Ctrl+O".
        if (!command.shortcut.empty())
            keys += (keys.empty() ? "" : " ") + command.shortcut;
        if (!keys.empty())
            dom::set_attribute(item, "aria-keyshortcuts", keys);
        // The access key's letter underlined.
        const Letter letter = access_letter(command);
        // The caption is split into three text runs, with the access letter alone inside <u>.
        if (letter.at != std::string::npos) {
            dom::set_text(dom::create("span", item), command.caption.substr(0, letter.at));
            dom::set_text(dom::create("u", item), command.caption.substr(letter.at, letter.length));
            dom::set_text(dom::create("span", item), command.caption.substr(letter.at + letter.length));
        } else {
            dom::set_text(item, command.caption);
        }
        menu_listeners_.push_back(dom::listen(item, "click", [this, i](int) {
            if (attached_)
                window_.learner_menu(static_cast<int>(i));
        }));
        menu_items_.push_back(item);
    }
}

// Keys are tried in order: Esc when the design lets it close the window, then each menu command's
// shortcut or Alt+letter, then each control view in controls_ order. The first that handles the
// key stops the search.
bool WindowView::take_key(const std::string& key)
{
    if (!attached_)
        return false;
    if (key == "Esc" && window_.design().escape_closes) {
        window_.close_requested();
        return true;
    }
    const auto& commands = window_.menu();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (key == commands[i].shortcut || key == access_key_of(commands[i])) {
            window_.learner_menu(static_cast<int>(i));
            return true;
        }
    for (const auto& view : controls_)
        if (view->take_key(key))
            return true;
    return false;
}

void WindowView::announced(const std::string& text)
{
    dom::announce(text);
}

} // namespace tk::web
