// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/dom_snapshot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace tk::web::dom {

namespace {

    // An element, or a text between elements (an empty tag).
    struct Node {
        std::string tag;
        Element parent = 0;
        std::vector<Element> children;
        std::vector<std::pair<std::string, std::string>> attributes; // in the order first set
        std::vector<std::pair<std::string, std::string>> styles;
        std::map<std::string, std::string, std::less<>> properties; // set from code: value, disabled …
        std::string text;
        std::string image; // what a canvas shows, as a data: address
    };

    struct Stage {
        std::map<Element, Node> nodes; // 0: the stage
        // Element 0 is the stage itself and is never created through make, so numbering starts at
        // 1; next only grows, even across snapshot::clear, so a number is never handed out twice.
        Element next = 1;
        // Only recorded, never read back by has_focus; write adds autofocus to the element whose
        // number matches.
        Element focused = 0; // written out as autofocus
        // Tasks from at_next_turn in the order queued; nothing runs them until snapshot::settle or
        // clear.
        std::vector<void (*)()> waiting;
    };
    Stage& stage()
    {
        static Stage s;
        return s;
    }
    Node& node(Element element)
    {
        // Uses the map's operator[], so asking for a number not in the table adds an empty Node
        // (no tag, no parent) instead of failing; the stage's own node appears this way on first
        // use.
        return stage().nodes[element];
    }

    // Keeps the first-set order of attributes and styles: a name already present has its value
    // replaced in place, so the written HTML lists names in the order they first appeared.
    void set(
        std::vector<std::pair<std::string, std::string>>& pairs, const char* name, const std::string& value)
    {
        const auto found
            = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
        if (found == pairs.end())
            pairs.emplace_back(name, value);
        else
            found->second = value;
    }
    std::string get(const std::vector<std::pair<std::string, std::string>>& pairs, const char* name)
    {
        const auto found
            = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
        return found == pairs.end() ? std::string() : found->second;
    }

    // Only unlinks the element from its parent's children; its node and its subtree stay in the
    // table, as insert needs when it moves an element.
    void detach(Element element)
    {
        auto& siblings = node(node(element).parent).children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), element), siblings.end());
    }
    // Drops the element and all its descendants from the table, depth first, but leaves the number
    // in its parent's children, so callers detach first.
    void erase(Element element)
    {
        for (const Element child : node(element).children)
            erase(child);
        stage().nodes.erase(element);
    }
    void append(Element parent, Element child, Element before)
    {
        node(child).parent = parent;
        auto& siblings = node(parent).children;
        // When before is not among the siblings, std::find returns end and the child is appended,
        // as with 0.
        if (before)
            siblings.insert(std::find(siblings.begin(), siblings.end(), before), child);
        else
            siblings.push_back(child);
    }
    Element make(const std::string& tag, Element parent, Element before)
    {
        const Element element = stage().next++;
        node(element).tag = tag;
        append(parent, element, before);
        return element;
    }
    void empty(Element element)
    {
        // A copy, because detach edits the very vector being walked.
        const std::vector<Element> children = node(element).children;
        for (const Element child : children) {
            detach(child);
            erase(child);
        }
    }
    // A select holds its options alone.
    const std::vector<Element>& options(Element select)
    {
        // A select's children are its options only, so a row index is a child index.
        return node(select).children;
    }

    std::string base64(const std::string& bytes)
    {
        static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        // Each group of three bytes gives four digits; a short last group is padded with '=': two
        // leftover bytes give three digits and one '=', one byte gives two digits and two '='.
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
            if (i + 1 < bytes.size())
                v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
            if (i + 2 < bytes.size())
                v |= static_cast<unsigned char>(bytes[i + 2]);
            out += digits[(v >> 18) & 63];
            out += digits[(v >> 12) & 63];
            out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
            out += i + 2 < bytes.size() ? digits[v & 63] : '=';
        }
        return out;
    }

    // 0xAARRGGBB rows as a bitmap file with an alpha channel, rows from the top.
    std::string bitmap(const std::uint32_t* pixels, int width, int height)
    {
        // A 14-byte file header followed by a 108-byte info header with colour masks; for a 2 by 3
        // canvas the pixel data is 2*3*4 = 24 bytes and the size written next is 14+108+24 = 146.
        constexpr std::uint32_t header = 14, info = 108;
        const std::uint32_t size = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4;
        std::string out;
        const auto put = [&out](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out += static_cast<char>((value >> (8 * i)) & 0xff);
        };
        out += "BM";
        put(header + info + size, 4);
        put(0, 4);
        put(header + info, 4);
        put(info, 4);
        put(static_cast<std::uint32_t>(width), 4);
        // Two's complement of the height as an unsigned value; a negative height makes the rows
        // run from the top, matching the order of pixels.
        put(static_cast<std::uint32_t>(-height), 4); // negative: top-down
        put(1, 2);
        put(32, 2);
        put(3, 4); // bit fields
        put(size, 4);
        // 2835 pixels per metre, about 72 per inch, horizontally and vertically.
        put(2835, 4);
        put(2835, 4);
        put(0, 4);
        put(0, 4);
        // The masks pick red, green, blue and alpha out of each little-endian 32-bit word, so
        // every 0xAARRGGBB value is written out as it stands.
        put(0x00ff0000, 4);
        put(0x0000ff00, 4);
        put(0x000000ff, 4);
        put(0xff000000, 4);
        put(0x73524742, 4); // sRGB
        // The header's remaining colour-space fields (endpoints and gamma), left zero.
        out.append(48, '\0');
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i)
            put(pixels[i], 4);
        return out;
    }

    bool is_void(const std::string& tag)
    {
        return tag == "input" || tag == "img";
    }

    void write(Element element, std::string& out, bool selected = false)
    {
        const Node& n = node(element);
        if (n.tag.empty()) {
            out += snapshot::escaped(n.text, false);
            return;
        }
        // A canvas never drawn on, or drawn at zero size, stays a canvas; one with pixels is
        // written as an img carrying them, since a canvas's drawing cannot be given in HTML.
        const bool picture = n.tag == "canvas" && !n.image.empty();
        const std::string tag = picture ? "img" : n.tag;
        out += '<' + tag;
        if (picture)
            out += " src=\"" + n.image + '"';
        for (const auto& [name, value] : n.attributes)
            out += ' ' + name + "=\"" + snapshot::escaped(value, true) + '"';
        if (!n.styles.empty()) {
            out += " style=\"";
            for (const auto& [property, value] : n.styles)
                out += property + ':' + snapshot::escaped(value, true) + ';';
            out += '"';
        }
        // The properties that show, as the attributes that give them at start.
        for (const auto& [name, value] : n.properties) {
            // The properties map is sorted by name, so these come out as checked, disabled,
            // readonly, then value; a flag set to false ("0") writes nothing.
            if (name == "disabled" || name == "checked" || name == "readOnly") {
                if (value == "1")
                    out += name == "readOnly" ? std::string(" readonly") : ' ' + name;
            } else if (name == "value" && n.tag == "input") {
                out += " value=\"" + snapshot::escaped(value, true) + '"';
            }
        }
        if (selected)
            out += " selected";
        if (element == stage().focused)
            out += " autofocus";
        out += '>';
        // An input or an img has no content and no closing tag; the tag checked is the one
        // written, so a drawn canvas ends here too.
        if (is_void(tag))
            return;
        if (n.tag == "textarea") {
            // A line feed right after the opening tag is dropped by the page's parser.
            const auto found = n.properties.find("value");
            const std::string value = found == n.properties.end() ? std::string() : found->second;
            // A value that starts with a line feed gets an extra one, so the single one the parser
            // drops leaves the value whole.
            if (!value.empty() && value[0] == '\n')
                out += '\n';
            out += snapshot::escaped(value, false);
        } else if (n.tag == "select") {
            // -1 when no selectedIndex was set, so no option is marked selected.
            const int chosen = number(element, "selectedIndex");
            for (std::size_t i = 0; i < n.children.size(); ++i)
                write(n.children[i], out, static_cast<int>(i) == chosen);
        } else {
            for (const Element child : n.children)
                write(child, out);
        }
        out += "</" + tag + '>';
    }

    void find_in(Element parent, const char* name, const std::string& value, Element& found)
    {
        for (const Element child : node(parent).children) {
            // Checked before each child so that the walk stops at the first match found deeper in
            // an earlier sibling.
            if (found)
                return;
            // Text nodes have no attributes and are skipped; the search is depth first in document
            // order.
            if (!node(child).tag.empty() && get(node(child).attributes, name) == value) {
                found = child;
                return;
            }
            find_in(child, name, value, found);
        }
    }

} // namespace

Element create(const char* tag, Element parent)
{
    // A new element always goes at the end of its parent.
    return make(tag, parent, 0);
}
void insert(Element parent, Element child, Element before)
{
    detach(child);
    append(parent, child, before);
}
void remove(Element element)
{
    // An unknown number, or one already removed, is ignored rather than added to the table by
    // node.
    if (!stage().nodes.contains(element))
        return;
    detach(element);
    erase(element);
}

void set_style(Element element, const char* property, const std::string& value)
{
    set(node(element).styles, property, value);
}
void set_attribute(Element element, const char* name, const std::string& value)
{
    set(node(element).attributes, name, value);
}
void remove_attribute(Element element, const char* name)
{
    auto& attributes = node(element).attributes;
    std::erase_if(attributes, [&](const auto& pair) { return pair.first == name; });
}
void set_text(Element element, const std::string& text)
{
    // Replaces all children with one text node, or none when the text is empty, so an element
    // holds either text or elements, not both.
    empty(element);
    if (!text.empty())
        node(make("", element, 0)).text = text;
}
void set_flag(Element element, const char* name, bool value)
{
    // Stored as "1" or "0"; write turns only "1" into an attribute.
    node(element).properties[name] = value ? "1" : "0";
}
void set_number(Element element, const char* name, int value)
{
    node(element).properties[name] = std::to_string(value);
}
void set_string(Element element, const char* name, const std::string& value)
{
    node(element).properties[name] = value;
}
int number(Element element, const char* name)
{
    const Node& n = node(element);
    const auto found = n.properties.find(name);
    if (found == n.properties.end())
        return n.tag == "select" && std::string_view(name) == "selectedIndex" ? -1 : 0;
    int value = 0;
    // A value that is not a number leaves value at 0.
    std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}
std::string string(Element element, const char* name)
{
    const Node& n = node(element);
    const auto found = n.properties.find(name);
    return found == n.properties.end() ? std::string() : found->second;
}

void insert_option(Element select, int index, const std::string& text, const std::string& spoken)
{
    const auto& all = options(select);
    // An index equal to or beyond the count gives before 0, so the option is appended.
    const Element before = index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : 0;
    const Element option = make("option", select, before);
    set_text(option, text);
    if (!spoken.empty())
        set_attribute(option, "aria-label", spoken);
}
void remove_option(Element select, int index)
{
    // std::vector::at throws std::out_of_range for an index with no option.
    remove(options(select).at(static_cast<std::size_t>(index)));
}
void clear_options(Element select)
{
    empty(select);
}
void set_option(Element select, int index, const std::string& text, const std::string& spoken)
{
    const Element option = options(select).at(static_cast<std::size_t>(index));
    set_text(option, text);
    if (spoken.empty())
        remove_attribute(option, "aria-label");
    else
        set_attribute(option, "aria-label", spoken);
}

void draw_pixels(Element canvas, const std::uint32_t* pixels, int width, int height)
{
    set_attribute(canvas, "width", std::to_string(width));
    set_attribute(canvas, "height", std::to_string(height));
    // The width and height attributes are set even for an empty size, which leaves the canvas
    // without an image.
    node(canvas).image = width > 0 && height > 0
        ? "data:image/bmp;base64," + base64(bitmap(pixels, width, height))
        : std::string();
}

void focus(Element element)
{
    stage().focused = element;
}
bool has_focus(Element)
{
    // Without a browser no element ever holds the focus.
    return false;
}

Listener::~Listener() = default;
Listener& Listener::operator=(Listener&& other) noexcept
{
    // Swapping hands the old id to the moved-from listener, which ends it when that one is
    // destroyed.
    std::swap(id_, other.id_);
    return *this;
}
Listener listen(Element, const char*, EventHandler)
{
    // Events never fire here, so the handler is dropped and the registration has id 0.
    return Listener();
}
Listener listen_keys(Element, KeyHandler)
{
    return Listener();
}

void raise(Element) { }
void hide_window(Element window)
{
    // Only hidden; with no focus tracking there is nothing to hand back to a window below.
    set_style(window, "display", "none");
}
// A centred window is placed by the page (its shell centres the windows so marked).
void place_centred(Element window)
{
    // An empty attribute value: its presence alone marks the window.
    set_attribute(window, "data-centred", "");
}
void keep_tab_inside(Element) { }
void announce(const std::string&) { }
void at_next_turn(void (*task)())
{
    stage().waiting.push_back(task);
}

} // namespace tk::web::dom

namespace tk::web::dom::snapshot {

void settle()
{
    // Tasks run first in, first out; one a task queues runs in the same call, so settle returns
    // only with the queue empty.
    while (!stage().waiting.empty()) {
        const auto task = stage().waiting.front();
        // Taken off before it runs, so a task that calls settle does not run itself again.
        stage().waiting.erase(stage().waiting.begin());
        task();
    }
}

void clear()
{
    settle();
    // Empties the stage's children but keeps the stage node and the count of numbers.
    empty(0);
    stage().focused = 0;
}

std::vector<Element> children(Element parent)
{
    return node(parent).children;
}
std::string tag(Element element)
{
    return node(element).tag;
}
std::string attribute(Element element, const char* name)
{
    return get(node(element).attributes, name);
}
std::string style(Element element, const char* property)
{
    return get(node(element).styles, property);
}
std::string text(Element element)
{
    const Node& n = node(element);
    // A text node gives its own text; an element gives all text beneath it, concatenated depth
    // first.
    if (n.tag.empty())
        return n.text;
    std::string all;
    for (const Element child : n.children)
        all += text(child);
    return all;
}
Element find(Element parent, const char* name, const std::string& value)
{
    Element found = 0;
    find_in(parent, name, value, found);
    return found;
}

std::string escaped(const std::string& text, bool in_attribute)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            // Double quotes need escaping only inside a value that double quotes enclose; in text
            // they stay as they are.
            out += in_attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string html(Element element)
{
    std::string out;
    write(element, out);
    return out;
}

} // namespace tk::web::dom::snapshot
