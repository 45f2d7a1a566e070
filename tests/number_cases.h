// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Numbers read from text, the lenient and the strict way: one table for the
// headless tests and for the Qt test that reads it again under a
// comma-decimal locale.
#pragma once

namespace zt {

struct NumberCase {
    const char* meaning;
    const char* text;
    double lenient;
    bool strict_ok; // the strict form gives the same value, or none
};

inline constexpr NumberCase number_cases[] = {
    { "plain_whole_number", "11250", 11250, true },
    { "leading_blanks_skipped", "   17", 17, true },
    { "trailing_blanks_allowed_in_the_strict_form", "30  \t", 30, true },
    { "longest_leading_number", "12abc", 12, false },
    { "fraction_with_a_point", "9.75", 9.75, true },
    { "half", "12.5", 12.5, true },
    { "fraction_without_whole_part", ".5", 0.5, true },
    { "a_comma_is_no_decimal_point", "12,5", 12, false },
    { "negative", "-3", -3, true },
    { "plus_sign", "+4", 4, true },
    { "empty_text", "", 0, false },
    { "not_a_number", "Ima li obqsneniq", 0, false },
    { "sign_alone", "-", 0, false },
    { "point_alone", ".", 0, false },
    { "number_then_word", "5 pictures", 5, false },
};

} // namespace zt
