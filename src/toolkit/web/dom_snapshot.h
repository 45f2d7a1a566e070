// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// The page's elements without a browser: dom.h kept in memory by the native
// build (dom_snapshot.cpp), so that the same views over the same core build
// a window headless, and the stage is written out as HTML, the first screen
// of a page before its script runs. Events have no effect; the element
// last given the focus is written out with autofocus.
#pragma once

#include "toolkit/web/dom.h"

#include <string>
#include <vector>

namespace tk::web::dom::snapshot {

// Takes every element off the stage and runs what waits for the next turn.
void clear();
// Runs what waits for the next turn of the event loop (dom::at_next_turn).
void settle();

// The element's children (0: the stage's), its tag, an attribute, a style
// property and its text ("" where none is set).
std::vector<Element> children(Element parent);
std::string tag(Element element);
std::string attribute(Element element, const char* name);
std::string style(Element element, const char* property);
std::string text(Element element);
// The first element under parent (0: the whole stage) whose attribute has the value; 0 for none.
Element find(Element parent, const char* name, const std::string& value);

// Text safe in HTML: in an element's text, or, with in_attribute, in an
// attribute's value between double quotes.
std::string escaped(const std::string& text, bool in_attribute);

// The element and all it holds as HTML, as a browser shows it: the
// properties set from code as attributes (value, disabled, checked,
// readonly, the selected option), a canvas drawn on as an image.
std::string html(Element element);

} // namespace tk::web::dom::snapshot
