// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor).
#include "editor/names.h"

#include "authoring/source.h"

#include <array>
#include <cstdint>
#include <unicode/unistr.h>

namespace editor {

namespace {

    // The letters а to я (U+0430 to U+044F) in Latin; ы and э, which
    // Bulgarian does not write, as the nearest sounds.
    constexpr std::array<std::string_view, 32> latin
        = { "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s", "t",
              "u", "f", "h", "ts", "ch", "sh", "sht", "a", "y", "y", "e", "yu", "ya" };

    // The lower-case Cyrillic letter of an upper- or lower-case one; 0 for
    // any other character.
    char32_t cyrillic_lower(char32_t ch)
    {
        if (ch >= U'А' && ch <= U'Я')
            return ch + (U'а' - U'А');
        if ((ch >= U'а' && ch <= U'я') || ch == U'ѝ')
            return ch;
        if (ch == U'Ѝ')
            return U'ѝ';
        return 0;
    }

    bool letter(char32_t ch)
    {
        return cyrillic_lower(ch) != 0 || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
    }

    // The code points of text, with U+FFFD for bytes that are no UTF-8.
    std::u32string decoded(std::string_view text)
    {
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        std::u32string out;
        for (std::int32_t k = 0; k < unicode.length(); k = unicode.moveIndex32(k, 1))
            out += static_cast<char32_t>(unicode.char32At(k));
        return out;
    }

    void append_utf8(std::string& out, char32_t ch)
    {
        icu::UnicodeString(static_cast<UChar32>(ch)).toUTF8String(out);
    }

} // namespace

std::string transliterated(std::string_view text)
{
    const std::u32string code = decoded(text);
    std::string out;
    for (std::size_t k = 0; k < code.size();) {
        // A word starts here when no letter stands before it.
        if (k == 0 || !letter(code[k - 1])) {
            static constexpr std::u32string_view country = U"българия";
            std::size_t end = k;
            while (end < code.size() && letter(code[end]))
                ++end;
            std::u32string word;
            for (std::size_t i = k; i < end; ++i)
                word += cyrillic_lower(code[i]) ? cyrillic_lower(code[i]) : code[i];
            if (word == country) {
                out += "bulgaria";
                k = end;
                continue;
            }
        }
        const char32_t ch = code[k];
        if (const char32_t lower = cyrillic_lower(ch)) {
            const char32_t after = k + 1 < code.size() ? cyrillic_lower(code[k + 1]) : 0;
            if (lower == U'и' && after == U'я' && (k + 2 == code.size() || !letter(code[k + 2]))) {
                out += "ia";
                k += 2;
                continue;
            }
            out += lower == U'ѝ' ? std::string_view("i") : latin[lower - U'а'];
        } else if (ch >= U'A' && ch <= U'Z') {
            out += static_cast<char>(ch - U'A' + U'a');
        } else {
            append_utf8(out, ch);
        }
        ++k;
    }
    return out;
}

std::string proposed_package_name(std::string_view title)
{
    const std::string latin_title = transliterated(authoring::menu_name(title));
    std::string name;
    for (const char ch : latin_title) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
            name += ch;
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    if (!name.empty() && name.back() == '-')
        name.pop_back();
    // The program is zol-NAME: a title that starts with the word ZOL does not
    // name it twice.
    if (name.starts_with("zol-"))
        name.erase(0, 4);
    if (name.size() > proposed_name_length) {
        const std::size_t cut = name.rfind('-', proposed_name_length);
        name.resize(cut == std::string::npos ? proposed_name_length : cut);
    }
    if (name == authoring::reserved_package_name)
        name += "-test";
    return authoring::is_package_name(name) ? name : std::string();
}

} // namespace editor
