// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.

#include "authoring/problem.h"

#include <cstdio>

namespace authoring {

// Both the file name and the message pass through shown, so a control character in either cannot
// break the one-line form, e.g. "a.toml:3:7: грешка: …".
std::string located(const std::string& file, const Problem& problem)
{
    return shown(file) + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column)
        + (problem.severity == Severity::refusal ? ": грешка: " : ": внимание: ") + shown(problem.message);
}

namespace {

    // The length of the valid UTF-8 sequence that starts at text[i], 0 if none does.
    std::size_t utf8_length(std::string_view text, std::size_t i)
    {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        std::size_t n = 0;
        char32_t min = 0;
        // Leads C0, C1 and F5 to FF are rejected at once, and so are lone continuation bytes 80 to
        // BF.
        if (lead >= 0xC2 && lead <= 0xDF)
            n = 2, min = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            n = 3, min = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            n = 4, min = 0x10000;
        else
            return 0;
        if (i + n > text.size())
            return 0;
        // Keeps the lead's payload bits: 5 for n = 2, 4 for n = 3 and 3 for n = 4; e.g. C3 A9
        // gives 0x03 << 6 | 0x29 = 0xE9.
        char32_t code = lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return 0;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values past
        // U+10FFFF.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        return n;
    }

} // namespace

std::string shown(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char escape[8];
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == '\t') {
            out += "\\t";
            ++i;
        } else if (ch < 0x20 || ch == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\u%04X", ch);
            out += escape;
            ++i;
        } else if (ch < 0x80) {
            out += static_cast<char>(ch);
            ++i;
        } else if (const std::size_t n = utf8_length(text, i)) {
            // C1 controls (U+0080 to U+009F) are escaped too.
            if (ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
                out += escape;
            } else {
                out.append(text.substr(i, n));
            }
            i += n;
        } else {
            // A byte that begins no valid sequence is escaped alone, and scanning goes on at the
            // next byte.
            std::snprintf(escape, sizeof escape, "\\x%02X", ch);
            out += escape;
            ++i;
        }
    }
    return out;
}

std::string in_quotes(std::string_view text)
{
    // Cut after max_quoted_characters whole characters (a byte that begins one counts).
    std::size_t characters = 0;
    // Each byte that is not of the form 10xxxxxx starts a character; the start that would make 101
    // cuts the text just before it, so exactly max_quoted_characters characters stay.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > max_quoted_characters)
            return "„" + shown(text.substr(0, i)) + "…“";
    return "„" + shown(text) + "“";
}

std::string megabytes(std::size_t bytes)
{
    // Rounds to the nearest tenth, half up, with 1 MB as 1048576 bytes: 1572864 bytes gives 15
    // tenths, shown as "1,5 MB"; a zero tenth is dropped, so 20971520 bytes gives "20 MB".
    const std::size_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "," + std::to_string(tenths % 10) : "") + " MB";
}

} // namespace authoring
