// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// The package name the editor proposes for a test that has none: the title
// in Latin letters, as Bulgarian is officially transliterated.
#pragma once

#include <string>
#include <string_view>

namespace editor {

// The longest name proposed; a longer one is cut after its last whole word.
inline constexpr std::size_t proposed_name_length = 40;

// Bulgarian text in Latin letters, lower case: а a, б b, в v, г g, д d, е e,
// ж zh, з z, и i, й y, к k, л l, м m, н n, о o, п p, р r, с s, т t, у u,
// ф f, х h, ц ts, ч ch, ш sh, щ sht, ъ a, ь y, ю yu, я ya, and "ия" ending a
// word as "ia"; the word "България" is "bulgaria". Latin letters are lower
// case, digits stay, and anything else is left as it is.
std::string transliterated(std::string_view text);

// A package name for a test of this title (UTF-8): a web address in front
// dropped, and a leading word "ZOL" too (the program is called zol-NAME),
// the rest transliterated, every run of other characters one hyphen, none at
// either end, at most proposed_name_length characters. It always passes
// authoring::is_package_name; empty when the title gives no letter or digit.
std::string proposed_package_name(std::string_view title);

} // namespace editor
