// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.

#include "authoring/encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <unicode/ucsdet.h>
#include <unicode/utf8.h>

namespace authoring {

namespace {

    constexpr const char* save_as_utf8
        = "запишете го като UTF-8 (в Notepad: „Запиши като“ → Кодиране: UTF-8)";

    // The offset of the first byte that does not belong to a UTF-8 character,
    // or of the first NUL byte (UTF-16 text without a byte-order mark is full
    // of them); npos when there is none.
    std::size_t first_bad_byte(std::string_view text)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto length = static_cast<std::int64_t>(text.size());
        for (std::int64_t i = 0; i < length;) {
            const std::int64_t start = i;
            UChar32 c = 0;
            U8_NEXT(bytes, i, length, c);
            if (c <= 0)
                return static_cast<std::size_t>(start);
        }
        return std::string_view::npos;
    }

    // The encoding ICU's charset detection finds most likely among those a
    // Bulgarian text is saved in, by the name a teacher's editor shows; empty
    // when none of them is likely. UTF-16 and UTF-32 need NUL bytes.
    std::string detected_encoding(std::string_view text)
    {
        const bool wide = text.find('\0') != std::string_view::npos;
        static constexpr std::array<std::pair<const char*, const char*>, 7> known = { {
            { "windows-1251", "Windows-1251" },
            { "KOI8-R", "KOI8-R" },
            { "ISO-8859-5", "ISO-8859-5" },
            { "UTF-16LE", "UTF-16" },
            { "UTF-16BE", "UTF-16 (big-endian)" },
            { "UTF-32LE", "UTF-32" },
            { "UTF-32BE", "UTF-32 (big-endian)" },
        } };
        for (const std::string& name : likely_charsets(text, 10))
            for (const auto& [icu_name, shown_name] : known)
                if (name == icu_name && wide == name.starts_with("UTF-"))
                    return shown_name;
        return {};
    }

} // namespace

std::vector<std::string> likely_charsets(std::string_view text, int min_confidence)
{
    std::vector<std::string> names;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(
        ucsdet_open(&status), &ucsdet_close);
    // The first megabyte tells as much as the whole file.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 1 << 20));
    ucsdet_setText(detector.get(), text.data(), length, &status);
    std::int32_t found = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &found, &status);
    if (U_FAILURE(status))
        return names;
    for (std::int32_t i = 0; i < found; ++i) {
        UErrorCode match_status = U_ZERO_ERROR;
        const char* name = ucsdet_getName(matches[i], &match_status);
        if (U_FAILURE(match_status) || ucsdet_getConfidence(matches[i], &match_status) < min_confidence)
            continue;
        names.emplace_back(name);
    }
    return names;
}

std::optional<Problem> encoding_problem(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> marks = { {
        { std::string_view("\xFF\xFE\0\0", 4), "UTF-32" },
        { std::string_view("\0\0\xFE\xFF", 4), "UTF-32 (big-endian)" },
        { "\xFF\xFE", "UTF-16" },
        { "\xFE\xFF", "UTF-16 (big-endian)" },
    } };
    for (const auto& [mark, name] : marks)
        if (text.starts_with(mark))
            return Problem { 1, 1, std::string("файлът не е в UTF-8, а в ") + name + ": " + save_as_utf8 };

    const std::size_t bad = first_bad_byte(text);
    if (bad == std::string_view::npos)
        return std::nullopt;
    const auto [line, column] = line_and_column(text, bad);
    const std::string encoding = detected_encoding(text);
    if (!encoding.empty())
        return Problem { line, column,
            "файлът не е в UTF-8, а изглежда в " + encoding + ": " + save_as_utf8 };
    if (text[bad] == '\0')
        return Problem { line, column,
            std::string("файлът съдържа нулев байт (0x00), какъвто текст в UTF-8 няма: ") + save_as_utf8 };
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
    return Problem { line, column,
        std::string("байтът ") + byte
            + " тук не е част от знак в UTF-8, а файлът трябва да е изцяло в UTF-8: " + save_as_utf8 };
}

} // namespace authoring
