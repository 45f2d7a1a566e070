// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/page.h"

#include "app/page_window.h"
#include "authoring/handout/pack.h"
#include "toolkit/web/dom_snapshot.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace authoring::handout {

namespace {

    // Placeholders in the template, replaced in this order by fill_page; a template that lacks any
    // one of them gives no page at all.
    constexpr std::string_view title_place = "@ZOL_TITLE@";
    constexpr std::string_view window_place = "@ZOL_WINDOW@";
    constexpr std::string_view test_place = "@ZOL_TEST@";

    // Standard base64 with '=' padding: each three bytes become four digits, so "Man" gives
    // "TWFu", "Ma" gives "TWE=", "M" gives "TQ==" and an empty input gives an empty string.
    std::string base64(std::string_view bytes)
    {
        static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        out.reserve((bytes.size() + 2) / 3 * 4);
        std::size_t i = 0;
        // Only whole groups of three are taken here; the test i + 2 < size stops before a final
        // one or two bytes.
        for (; i + 2 < bytes.size(); i += 3) {
            const unsigned v = static_cast<unsigned char>(bytes[i]) << 16
                | static_cast<unsigned char>(bytes[i + 1]) << 8 | static_cast<unsigned char>(bytes[i + 2]);
            for (const int shift : { 18, 12, 6, 0 })
                out += digits[(v >> shift) & 63];
        }
        // With one or two bytes left, they go into the top of v as if zero bytes followed, and
        // each missing digit is written as '='.
        if (i < bytes.size()) {
            unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
            if (i + 1 < bytes.size())
                v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
            out += digits[(v >> 18) & 63];
            out += digits[(v >> 12) & 63];
            out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
            out += '=';
        }
        return out;
    }

    // Replaces the first place in text, from at onwards; the position after it, or npos.
    std::size_t fill(std::string& text, std::size_t at, std::string_view place, const std::string& value)
    {
        const std::size_t found = text.find(place, at);
        if (found == std::string::npos)
            return found;
        text.replace(found, place.size(), value);
        // Returning the position past the inserted value, not past the place, keeps the next
        // search from looking inside what was just put in.
        return found + value.size();
    }

} // namespace

std::filesystem::path page_template(const Installation& from)
{
    return from.share / "web" / "zol-runner.html";
}

std::string page_file_name(const std::string& name)
{
    return name.empty() ? "zol.html" : "zol-" + name + ".html";
}

std::string fill_page(std::string_view page, std::string_view version, const std::string& title,
    const std::string& window, std::string_view package)
{
    // The generator meta tag must carry exactly this version, so a template from another runner
    // version gives an empty result, which write_page reports.
    const std::string mark
        = "<meta name=\"generator\" content=\"ZOL web runner " + std::string(version) + "\">";
    if (page.find(mark) == std::string_view::npos)
        return {};
    std::string filled(page);
    // The title stands before the window, the window before the test, and
    // the test before the runner's script: each is looked for after what was
    // filled in, so that nothing filled in is ever taken for a place.
    std::size_t at = fill(filled, 0, title_place, tk::web::dom::snapshot::escaped(title, true));
    if (at != std::string::npos)
        at = fill(filled, at, window_place, window);
    if (at != std::string::npos)
        at = fill(filled, at, test_place, base64(package));
    // Any missing place leaves at at npos, and then the whole result is empty, never a partly
    // filled page.
    return at == std::string::npos ? std::string() : filled;
}

std::optional<std::filesystem::path> write_page(const content::Content& test, const std::string& name,
    const Installation& from, const std::string& output, const std::string& version, std::ostream& messages)
{
    const std::filesystem::path source = page_template(from);
    // Read in binary so that the template's bytes reach the page unchanged.
    std::ifstream in(source, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string package = package_bytes(test);
    // A template that could not be opened gives an empty page here, which the check below reports
    // like a template of the wrong version; the package bytes serve both to draw the first screen
    // and as the embedded base64.
    const std::string filled = in || in.eof()
        ? fill_page(page, version, test.danni3[content::title_item], app::page_window(package), package)
        : std::string();
    if (filled.empty()) {
        messages << source.string() << ": няма образец на страницата от версия " << version
                 << "; инсталирайте отново пакета zol (или направете build/web с cmake --preset web)\n";
        return std::nullopt;
    }
    const std::filesystem::path written = output.empty() ? page_file_name(name) : output;
    // A failed write returns no path; messages is handed on to write_whole.
    if (!write_whole(
            written.string(), [&](std::ostream& out) { out << filled; }, messages))
        return std::nullopt;
    return written;
}

} // namespace authoring::handout
