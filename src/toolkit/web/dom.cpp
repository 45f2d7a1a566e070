// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.

#include "toolkit/web/dom.h"

#include <cstdlib>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <unordered_map>
#include <utility>

// The shim: a table of elements and the few things done to them. Events come
// back through zol_web_event and zol_web_key with the listener's number.
// clang-format off
EM_JS(void, zol_dom_start, (), {
    // The page's stage places and scales the windows (data/web/page.html.in).
    Module.zol = { els: [null], stage: zolStage.element, top: 10 };
    // Each window remembers where its focus was, to give it back when a
    // window above it closes.
    document.addEventListener("focusin", function(event) {
        // Every focus change inside a window is recorded on that window's element as zolFocus;
        // zol_dom_hide_window reads it back. The closest check skips event targets that have no
        // closest method.
        const win = event.target.closest && event.target.closest("[data-window]");
        if (win) win.zolFocus = event.target;
    });
});
// An element's number is its index in the els table. Slot 0 holds null, so a parent of 0 means the
// stage itself. Numbers grow with each creation and are never handed out again.
EM_JS(int, zol_dom_create, (const char* tag, int parent), {
    const z = Module.zol;
    const e = document.createElement(UTF8ToString(tag));
    (parent ? z.els[parent] : z.stage).appendChild(e);
    z.els.push(e);
    return z.els.length - 1;
});
// A before of 0 passes null to insertBefore, which moves the child to the end of the parent.
EM_JS(void, zol_dom_insert, (int parent, int child, int before), {
    const z = Module.zol;
    z.els[parent].insertBefore(z.els[child], before ? z.els[before] : null);
});
// The slot is nulled, not reused, so a stale number finds null. Removing the same element twice
// does nothing the second time.
EM_JS(void, zol_dom_remove, (int e), {
    const z = Module.zol;
    if (z.els[e]) z.els[e].remove();
    z.els[e] = null;
});
EM_JS(void, zol_dom_style, (int e, const char* p, const char* v), {
    Module.zol.els[e].style.setProperty(UTF8ToString(p), UTF8ToString(v));
});
EM_JS(void, zol_dom_attribute, (int e, const char* n, const char* v), {
    Module.zol.els[e].setAttribute(UTF8ToString(n), UTF8ToString(v));
});
EM_JS(void, zol_dom_remove_attribute, (int e, const char* n), {
    Module.zol.els[e].removeAttribute(UTF8ToString(n));
});
EM_JS(void, zol_dom_text, (int e, const char* t), {
    Module.zol.els[e].textContent = UTF8ToString(t);
});
// This sets a property, not an attribute, forced to true or false. For "disabled" that is the live
// state the browser checks.
EM_JS(void, zol_dom_flag, (int e, const char* n, int v), {
    Module.zol.els[e][UTF8ToString(n)] = !!v;
});
EM_JS(void, zol_dom_set_number, (int e, const char* n, int v), {
    Module.zol.els[e][UTF8ToString(n)] = v;
});
EM_JS(void, zol_dom_set_string, (int e, const char* n, const char* v), {
    Module.zol.els[e][UTF8ToString(n)] = UTF8ToString(v);
});
// Number(...) | 0 truncates to a 32-bit whole number. A property that is not numeric gives 0, and
// "3.7" gives 3.
EM_JS(int, zol_dom_number, (int e, const char* n), {
    return Number(Module.zol.els[e][UTF8ToString(n)]) | 0;
});
// The text is copied into memory from _malloc, and the caller owns it; string() below frees it. A
// missing property comes back as the text "undefined".
EM_JS(char*, zol_dom_string, (int e, const char* n), {
    const text = String(Module.zol.els[e][UTF8ToString(n)]);
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// options[i] is undefined when i is the option count or more, so the option is appended. An empty
// spoken text adds no aria-label.
EM_JS(void, zol_dom_insert_option, (int e, int i, const char* t, const char* s), {
    const select = Module.zol.els[e];
    const option = document.createElement("option");
    option.textContent = UTF8ToString(t);
    const spoken = UTF8ToString(s);
    if (spoken) option.setAttribute("aria-label", spoken);
    select.insertBefore(option, select.options[i] || null);
});
EM_JS(void, zol_dom_remove_option, (int e, int i), {
    Module.zol.els[e].options[i].remove();
});
EM_JS(void, zol_dom_clear_options, (int e), {
    Module.zol.els[e].textContent = "";
});
// The text is rewritten only when it differs. An empty spoken text removes any earlier aria-label.
EM_JS(void, zol_dom_set_option, (int e, int i, const char* t, const char* s), {
    const option = Module.zol.els[e].options[i];
    const text = UTF8ToString(t);
    if (option.textContent !== text) option.textContent = text;
    const spoken = UTF8ToString(s);
    if (spoken) option.setAttribute("aria-label", spoken); else option.removeAttribute("aria-label");
});
// Setting width and height clears the canvas. A zero size returns before any memory is read.
EM_JS(void, zol_dom_pixels, (int e, const void* argb, int w, int h), {
    const canvas = Module.zol.els[e];
    canvas.width = w;
    canvas.height = h;
    if (!w || !h) return;
    const from = new Uint8Array(HEAPU8.buffer, argb, w * h * 4);
    const image = new ImageData(w, h);
    const to = image.data;
    for (let i = 0; i < to.length; i += 4) {
        // Each 32-bit pixel sits in little-endian memory as blue, green, red, alpha bytes, and
        // ImageData wants red first. For example, 0xFF102030 is stored as 30 20 10 FF and is drawn
        // as red 0x10, green 0x20, blue 0x30, alpha 0xFF.
        to[i] = from[i + 2];
        to[i + 1] = from[i + 1];
        to[i + 2] = from[i];
        to[i + 3] = from[i + 3];
    }
    canvas.getContext("2d").putImageData(image, 0, 0);
});
EM_JS(void, zol_dom_focus, (int e), { Module.zol.els[e].focus(); });
// This is true when the element or any element inside it holds the focus. A removed element's null
// slot gives 0.
EM_JS(int, zol_dom_has_focus, (int e), {
    const el = Module.zol.els[e];
    return el && (document.activeElement === el || el.contains(document.activeElement)) ? 1 : 0;
});
// The browser listener is never taken off the element. Ending a Listener only drops its handler,
// so later events carry an id that zol_web_event finds nowhere and ignores.
EM_JS(void, zol_dom_listen, (int e, const char* t, int id), {
    const type = UTF8ToString(t);
    const el = Module.zol.els[e];
    el.addEventListener(type, function(event) {
        let detail = 0;
        // A select's change reports the new selectedIndex, and a range input reports its value.
        // Every other event reports 0.
        if (type === "change" && "selectedIndex" in el) detail = el.selectedIndex;
        else if (type === "input" && el.type === "range") detail = el.valueAsNumber;
        Module["_zol_web_event"](id, detail);
    });
});
EM_JS(void, zol_dom_listen_keys, (int e, int id), {
    Module.zol.els[e].addEventListener("keydown", function(event) {
        // These map the browser's key names to the names shortcuts are written in, so "Enter"
        // arrives as "Return".
        const names = { Enter: "Return", Escape: "Esc", " ": "Space", ArrowUp: "Up", ArrowDown: "Down",
            ArrowLeft: "Left", ArrowRight: "Right" };
        let key = names[event.key] || event.key;
        // With Ctrl or Alt a Latin letter is named by its key, whatever the
        // layout; a letter of another alphabet (Alt+З) by itself.
        const latin = event.code.length === 4 && event.code.startsWith("Key");
        // With Ctrl held and key "q" under code "KeyQ", the name is "Q" on any layout. A letter
        // above code 127 with Alt keeps its own character.
        if (latin && (event.ctrlKey || event.altKey) && !(key.length === 1 && key.charCodeAt(0) > 127))
            key = event.code.substring(3);
        else if (key.length === 1) key = key.toUpperCase();
        // A modifier pressed alone names no key and is never passed on.
        if (["Control", "Alt", "Shift", "Meta"].includes(key)) return;
        // Modifiers always come in the order Ctrl, Alt, Shift, which gives names like
        // "Ctrl+Shift+S".
        const name = (event.ctrlKey ? "Ctrl+" : "") + (event.altKey ? "Alt+" : "") +
            (event.shiftKey ? "Shift+" : "") + key;
        const size = lengthBytesUTF8(name) + 1;
        const at = _malloc(size);
        stringToUTF8(name, at, size);
        const taken = Module["_zol_web_key"](id, at);
        // The name lives only for the call, so a handler must copy it rather than keep the
        // pointer.
        _free(at);
        // A taken key gets no browser default and reaches no outer listener.
        if (taken) {
            event.preventDefault();
            event.stopPropagation();
        }
    });
});
// top starts at 10 and grows with each raise, so the window raised last stands above every other.
EM_JS(void, zol_dom_raise, (int e), {
    const z = Module.zol;
    z.els[e].style.zIndex = String(++z.top);
});
// Focus moves only when the hidden window held it. The visible windows are sorted by z-index,
// highest first, and the recorded focus must still be inside the chosen one.
EM_JS(void, zol_dom_hide_window, (int e), {
    const z = Module.zol;
    const win = z.els[e];
    const had = win.contains(document.activeElement);
    win.style.display = "none";
    if (!had) return;
    // The focus goes back to the window now on top, as a desktop gives it.
    const below = Array.from(z.stage.querySelectorAll("[data-window]"))
        .filter(w => w !== win && w.style.display !== "none")
        .sort((a, b) => (Number(b.style.zIndex) || 0) - (Number(a.style.zIndex) || 0))[0];
    if (below && below.zolFocus && below.contains(below.zolFocus)) below.zolFocus.focus();
});
EM_JS(void, zol_dom_place_centred, (int e), {
    zolStage.centred.push(Module.zol.els[e]);
    zolStage.fit();
});
EM_JS(void, zol_dom_keep_tab_inside, (int e), {
    const win = Module.zol.els[e];
    win.addEventListener("keydown", function(event) {
        // Ctrl+Tab and Alt+Tab are left to the browser.
        if (event.key !== "Tab" || event.ctrlKey || event.altKey) return;
        // Disabled controls, negative tab indexes and hidden elements (offsetParent null) are not
        // candidates.
        const all = Array.from(win.querySelectorAll("[tabindex], button, select, input, textarea"))
            .filter(x => !x.disabled && x.tabIndex >= 0 && x.offsetParent !== null);
        if (!all.length) return;
        const first = all[0], last = all[all.length - 1];
        // Only the two ends wrap. Between them the browser's own tab order applies.
        if (!event.shiftKey && document.activeElement === last) { first.focus(); event.preventDefault(); }
        else if (event.shiftKey && document.activeElement === first) { last.focus(); event.preventDefault(); }
    });
});
EM_JS(void, zol_dom_announce, (const char* t), {
    const region = document.getElementById("zol-spoken");
    const text = UTF8ToString(t);
    // The same text twice is spoken twice: the region empties first.
    region.textContent = "";
    setTimeout(function() { region.textContent = text; }, 50);
});
// clang-format on

namespace tk::web::dom {

namespace {

    // Event and key handlers share one counter, so an id names one listener in either map, and a
    // Listener can erase its id from both.
    struct Handlers {
        std::unordered_map<int, EventHandler> events;
        std::unordered_map<int, KeyHandler> keys;
        int next = 1;
        bool started = false;
    };
    Handlers& handlers()
    {
        // The first call starts the shim, so Module.zol exists before create makes any element.
        // The other functions assume an element was already made.
        static Handlers h;
        if (!h.started) {
            h.started = true;
            zol_dom_start();
        }
        return h;
    }

} // namespace

Element create(const char* tag, Element parent)
{
    handlers();
    return zol_dom_create(tag, parent);
}
void insert(Element parent, Element child, Element before)
{
    zol_dom_insert(parent, child, before);
}
void remove(Element element)
{
    zol_dom_remove(element);
}
void set_style(Element element, const char* property, const std::string& value)
{
    zol_dom_style(element, property, value.c_str());
}
void set_attribute(Element element, const char* name, const std::string& value)
{
    zol_dom_attribute(element, name, value.c_str());
}
void remove_attribute(Element element, const char* name)
{
    zol_dom_remove_attribute(element, name);
}
void set_text(Element element, const std::string& text)
{
    zol_dom_text(element, text.c_str());
}
void set_flag(Element element, const char* name, bool value)
{
    zol_dom_flag(element, name, value ? 1 : 0);
}
void set_number(Element element, const char* name, int value)
{
    zol_dom_set_number(element, name, value);
}
void set_string(Element element, const char* name, const std::string& value)
{
    zol_dom_set_string(element, name, value.c_str());
}
int number(Element element, const char* name)
{
    return zol_dom_number(element, name);
}
std::string string(Element element, const char* name)
{
    // The shim allocates the text with _malloc, and it is freed here once copied.
    char* text = zol_dom_string(element, name);
    std::string result(text);
    std::free(text);
    return result;
}
void insert_option(Element select, int index, const std::string& text, const std::string& spoken)
{
    zol_dom_insert_option(select, index, text.c_str(), spoken.c_str());
}
void remove_option(Element select, int index)
{
    zol_dom_remove_option(select, index);
}
void clear_options(Element select)
{
    zol_dom_clear_options(select);
}
void set_option(Element select, int index, const std::string& text, const std::string& spoken)
{
    zol_dom_set_option(select, index, text.c_str(), spoken.c_str());
}
void draw_pixels(Element canvas, const std::uint32_t* pixels, int width, int height)
{
    zol_dom_pixels(canvas, pixels, width, height);
}
void focus(Element element)
{
    zol_dom_focus(element);
}
bool has_focus(Element element)
{
    return zol_dom_has_focus(element) != 0;
}

Listener::~Listener()
{
    // An id of 0 is a Listener that owns no registration.
    if (id_) {
        handlers().events.erase(id_);
        handlers().keys.erase(id_);
    }
}
Listener& Listener::operator=(Listener&& other) noexcept
{
    // A swap hands this Listener's old id to other, which erases it when other ends.
    std::swap(id_, other.id_);
    return *this;
}

Listener listen(Element element, const char* type, EventHandler handler)
{
    Handlers& h = handlers();
    const int id = h.next++;
    // The handler is in the map before the page can fire the event.
    h.events.emplace(id, std::move(handler));
    zol_dom_listen(element, type, id);
    return Listener(id);
}
Listener listen_keys(Element element, KeyHandler handler)
{
    Handlers& h = handlers();
    const int id = h.next++;
    h.keys.emplace(id, std::move(handler));
    zol_dom_listen_keys(element, id);
    return Listener(id);
}

void raise(Element window)
{
    zol_dom_raise(window);
}
void hide_window(Element window)
{
    zol_dom_hide_window(window);
}
void place_centred(Element window)
{
    zol_dom_place_centred(window);
}
void keep_tab_inside(Element window)
{
    zol_dom_keep_tab_inside(window);
}
void announce(const std::string& text)
{
    zol_dom_announce(text.c_str());
}
void at_next_turn(void (*task)())
{
    // emscripten_async_call passes only a void pointer, so the function pointer is boxed on the
    // heap. The box is freed before the task runs.
    struct Task {
        void (*run)();
    };
    emscripten_async_call(
        [](void* held) {
            const Task task = *static_cast<Task*>(held);
            delete static_cast<Task*>(held);
            task.run();
        },
        new Task { task }, 0);
}

} // namespace tk::web::dom

// The shim's events. A handler is copied before it runs: it may end its own listener.
extern "C" EMSCRIPTEN_KEEPALIVE void zol_web_event(int id, int detail)
{
    // The id is unknown when its Listener ended while the event was on its way.
    auto& events = tk::web::dom::handlers().events;
    const auto found = events.find(id);
    if (found == events.end())
        return;
    const tk::web::dom::EventHandler handler = found->second;
    handler(detail);
}

extern "C" EMSCRIPTEN_KEEPALIVE int zol_web_key(int id, const char* key)
{
    auto& keys = tk::web::dom::handlers().keys;
    const auto found = keys.find(id);
    // An ended listener returns 0, so the browser keeps the key's default.
    if (found == keys.end())
        return 0;
    const tk::web::dom::KeyHandler handler = found->second;
    return handler(key) ? 1 : 0;
}
