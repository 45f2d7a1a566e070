// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the tests (tests).
//
// The main window that zol-pack page draws into the page: the web binding's
// views on the native stage, written out as HTML. Every control the learner
// sees at start stands at the desktop's place with its text, and the test's
// own texts are escaped.
#include "app/page_window.h"
#include "content/compiled_package.h"
#include "content/packed.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

std::string builtin_window()
{
    static const std::string html
        = app::page_window(content::pack(content::builtin_content(), content::compiled_sort_keys()));
    return html;
}

// The HTML of the control's element, from its opening tag to the next control's.
std::string control_html(const std::string& html, const std::string& name)
{
    const std::size_t at = html.find("data-control=\"" + name + "\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = html.rfind('<', at);
    const std::size_t next = html.find("data-control=", at + 1);
    return html.substr(start, next == std::string::npos ? std::string::npos : html.rfind('<', next) - start);
}

int style_pixels(const std::string& element, const std::string& property)
{
    std::smatch found;
    const std::string tag = element.substr(0, element.find('>'));
    if (!std::regex_search(tag, found, std::regex("[;\"]" + property + ":(-?[0-9]+)px")))
        return -1;
    return std::stoi(found[1]);
}

struct Shown {
    const char* name;
    int left, top, width, height; // pixels: the design's twips / 15, as the desktop rounds them
    const char* text; // what it shows, "" for none
    int rows; // options of a list
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

// The main window after start-up (the layout of the test has moved the lists).
const Shown shown_at_start[] = {
    { "Slowo(0)", 75, 32, 209, 137, "", 17 },
    { "Slowo(1)", 291, 32, 305, 137, "", 17 },
    { "Slowo(2)", 56, 176, 625, 99, "", 0 },
    { "Uprawl(0)", 80, 280, 81, 25, "Избрах", 0 },
    { "Uprawl(1)", 312, 280, 81, 25, "Върни", 0 },
    { "Uprawl(2)", 560, 280, 81, 25, "Оцени", 0 },
    { "Uprawl(3)", 648, 3, 81, 25, "Обясни", 0 },
    { "Ndapis", 296, 0, 97, 25, "Оставащи:", 0 },
    { "Prowerka(0)", 120, 312, 609, 137, "", 0 },
    { "Grafika(0)", 8, 312, 105, 89, "", 0 },
};

class PageWindow : public testing::TestWithParam<Shown> { };

TEST_P(PageWindow, ControlStandsAtItsPlaceWithItsText)
{
    const Shown& expected = GetParam();
    const std::string element = control_html(builtin_window(), expected.name);
    ASSERT_FALSE(element.empty()) << expected.name << " is not in the window";
    EXPECT_EQ(style_pixels(element, "left"), expected.left);
    EXPECT_EQ(style_pixels(element, "top"), expected.top);
    EXPECT_EQ(style_pixels(element, "width"), expected.width);
    EXPECT_EQ(style_pixels(element, "height"), expected.height);
    if (*expected.text) {
        EXPECT_NE(element.find(std::string(">") + expected.text + "<"), std::string::npos) << element;
    }
    std::size_t rows = 0;
    for (std::size_t at = element.find("<option"); at != std::string::npos;
         at = element.find("<option", at + 1))
        ++rows;
    EXPECT_EQ(rows, static_cast<std::size_t>(expected.rows));
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, PageWindow, testing::ValuesIn(shown_at_start), [](const testing::TestParamInfo<Shown>& info) {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
        return name;
    });

TEST(PageWindow, IsTheMainWindowAsTheLearnerFirstSeesIt)
{
    const std::string html = builtin_window();
    EXPECT_EQ(html.rfind("<section ", 0), 0u) << html.substr(0, 200);
    for (const char* mark : { "id=\"zol-prerendered\"", " autofocus", " data-centred=\"\"" })
        EXPECT_NE(html.find(mark), std::string::npos) << mark;
    // Only the live window answers to the window's name.
    EXPECT_EQ(html.find("data-window="), std::string::npos);
    EXPECT_NE(html.find(std::string(">") + content::publisher_address + " ZOL по ИТ - армейки чинове</h2>"),
        std::string::npos);
    EXPECT_NE(html.find("data-command=\"Izhod\""), std::string::npos) << "the menu";
    // „Оцени“ waits for the first pair; the verdict is not shown before the evaluation.
    EXPECT_NE(control_html(html, "Uprawl(2)").find(" disabled"), std::string::npos);
    EXPECT_EQ(control_html(html, "Uprawl(0)").find(" disabled"), std::string::npos);
    EXPECT_TRUE(control_html(html, "Prowerka(1)").empty());
    // The explanation box is read-only and holds the test's instructions.
    EXPECT_NE(
        control_html(html, "Prowerka(0)").find(" readonly>Това е релационен тест.\n"), std::string::npos);
}

TEST(PageWindow, EscapesTheTestsTexts)
{
    content::Content test = content::builtin_content();
    test.danni3[content::title_item] = "Чинове & <звания> \"2\"";
    test.danni0[0] = "a<b & \"c\"";
    const std::string html = app::page_window(content::pack(test, {}));
    EXPECT_NE(html.find(">Чинове &amp; &lt;звания&gt; \"2\"</h2>"), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Чинове &amp; &lt;звания&gt; &quot;2&quot;\""), std::string::npos);
    EXPECT_NE(html.find(">a&lt;b &amp; \"c\"</option>"), std::string::npos);
    for (const char* raw : { "<звания>", "<b ", "& <", "& \"" })
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
}

} // namespace
