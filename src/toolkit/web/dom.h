// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// The page's elements as the binding reaches them: a thin shim that creates
// elements, sets their styles, attributes and texts, and hands their events
// back to C++. It knows nothing of the program: every decision is the
// views', in C++. An element is a number into the shim's table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tk::web::dom {

using Element = int; // 0: no element

// A new element of the tag, last child of parent (0: the page's stage).
Element create(const char* tag, Element parent);
// Moves child into parent before the element before (0: at the end).
void insert(Element parent, Element child, Element before);
// Takes the element and what it holds off the page and out of the table.
void remove(Element element);

void set_style(Element element, const char* property, const std::string& value);
void set_attribute(Element element, const char* name, const std::string& value);
void remove_attribute(Element element, const char* name);
void set_text(Element element, const std::string& text);
// A property of the element as a boolean (disabled, checked, readOnly), a
// number (selectedIndex, value of a range) or a text (value).
void set_flag(Element element, const char* name, bool value);
void set_number(Element element, const char* name, int value);
void set_string(Element element, const char* name, const std::string& value);
int number(Element element, const char* name);
std::string string(Element element, const char* name);

// Selects or option lists: an option with the text at index (at the end
// when index is the count), and one taken out.
void insert_option(Element select, int index, const std::string& text, const std::string& spoken);
void remove_option(Element select, int index);
void clear_options(Element select);
void set_option(Element select, int index, const std::string& text, const std::string& spoken);

// Pixels as 0xAARRGGBB rows drawn on a canvas of their size.
void draw_pixels(Element canvas, const std::uint32_t* pixels, int width, int height);

void focus(Element element);
bool has_focus(Element element);

// What an event hands over: a number of the element (the selected row, the
// slider's value) or nothing.
using EventHandler = std::function<void(int detail)>;
// A key as the contract names keys ("Ctrl+Return", "Esc", "Alt+E"); true
// when the page's program took it, which keeps it from the browser.
using KeyHandler = std::function<bool(const std::string& key)>;

// A registration that ends with its owner.
class Listener {
public:
    Listener() = default;
    explicit Listener(int id)
        : id_(id)
    {
    }
    ~Listener();
    Listener(Listener&& other) noexcept
        : id_(other.id_)
    {
        other.id_ = 0;
    }
    Listener& operator=(Listener&& other) noexcept;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    int id_ = 0;
};

// type: "click", "change" (detail: selectedIndex), "input" (detail: the
// number value of a range; for text, none: read it with string).
[[nodiscard]] Listener listen(Element element, const char* type, EventHandler handler);
[[nodiscard]] Listener listen_keys(Element element, KeyHandler handler);

// A window on the stage: raised above the others, placed in the middle of
// the page or at a corner, the stage scaled to the page's width; Tab cycles
// within it.
void raise(Element window);
// Hides a window; the focus it held goes back to the window below.
void hide_window(Element window);
void place_centred(Element window);
void keep_tab_inside(Element window);

// Says text through the page's polite live region.
void announce(const std::string& text);

// Runs task at the next turn of the page's event loop, after the handler
// that is running now has returned.
void at_next_turn(void (*task)());

} // namespace tk::web::dom
