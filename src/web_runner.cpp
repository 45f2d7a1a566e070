// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start on a page (src/web_runner.cpp).
//
// The web runner: the learner's program compiled once for the page, without
// a test. zol-pack page puts a test's package into a copy of the page, as
// base64 in the element #zol-test; the runner reads it at start, runs the
// test in windows inside the page, and after "Exit" says that the test is
// over and offers to start it again.
#include "app/web_run.h"
#include "content/packed.h"
#include "toolkit/web/dom.h"

#include <cstdlib>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <memory>
#include <string>
#include <string_view>

// clang-format off
EM_JS(char*, zol_page_test, (), {
    const element = document.getElementById("zol-test");
    const text = element ? element.textContent : "";
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// The main window drawn at pack time gives way to the live one, in the same frame.
EM_JS(void, zol_page_prerendered_away, (), {
    const drawn = document.getElementById("zol-prerendered");
    if (!drawn) return;
    drawn.remove();
    zolStage.fit();
});
// clang-format on

namespace {

std::string from_base64(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const int v = value(c);
        if (v < 0)
            continue; // the lines' ends
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

struct Page {
    std::string bytes; // the package's: the keys are views into them
    content::Unpacked unpacked;
    std::unique_ptr<app::WebRun> run;
    tk::web::dom::Element notice = 0;
    tk::web::dom::Listener again;
};

Page& page()
{
    static Page p;
    return p;
}

void start();

// The page cannot close its own tab: it says that the test is over and
// offers to start it again.
void show_end()
{
    namespace dom = tk::web::dom;
    Page& p = page();
    p.notice = dom::create("div", 0);
    dom::set_attribute(p.notice, "class", "zol-over");
    dom::set_attribute(p.notice, "role", "status");
    dom::set_text(dom::create("p", p.notice), "Тестът приключи.");
    const dom::Element button = dom::create("button", p.notice);
    dom::set_attribute(button, "type", "button");
    dom::set_text(button, "Започни отначало");
    p.again = dom::listen(button, "click", [](int) {
        Page& p = page();
        dom::remove(p.notice);
        p.notice = 0;
        p.run.reset();
        start();
        p.again = {};
    });
    dom::focus(button);
}

void start()
{
    Page& p = page();
    p.run = std::make_unique<app::WebRun>(std::make_shared<const content::Package>(p.unpacked.content),
        tk::PresetKeys { p.unpacked.made_by, p.unpacked.keys });
    p.run->binding.set_on_ended(show_end);
    p.run->program.start();
}

void refuse(const char* message)
{
    namespace dom = tk::web::dom;
    zol_page_prerendered_away();
    const dom::Element notice = dom::create("div", 0);
    dom::set_attribute(notice, "class", "zol-over");
    dom::set_attribute(notice, "role", "alert");
    dom::set_text(notice, message);
}

} // namespace

int main()
{
    Page& p = page();
    char* text = zol_page_test();
    p.bytes = from_base64(text);
    std::free(text);
    if (p.bytes.empty()) {
        refuse("Тази страница не съдържа тест. Направете я отново със zol-pack page.");
        return 0;
    }
    try {
        p.unpacked
            = content::unpack({ reinterpret_cast<const unsigned char*>(p.bytes.data()), p.bytes.size() });
    } catch (const content::BrokenPackage&) {
        refuse("Тестът в тази страница е повреден. Направете страницата отново със zol-pack page.");
        return 0;
    }
    start();
    zol_page_prerendered_away();
    return 0;
}
