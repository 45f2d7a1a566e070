// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// The source of a generated test: needs the content room alone, so that a
// tool linked with nothing else can write it at build.

#include "generated_file.h"

#include "content/package.h"

#include <array>
#include <cstddef>

namespace bench {

namespace {

    // Thirty Bulgarian letters; a number written with them as digits gives a
    // word, and words of different numbers differ.
    constexpr std::array<const char*, 30> letters = { "а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к",
        "л", "м", "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ь", "ю", "я" };

    constexpr std::array<const char*, 7> ranks
        = { "редник", "сержант", "старшина", "лейтенант", "капитан", "майор", "генерал" };
    constexpr std::array<const char*, 7> navy
        = { "матрос", "капрал", "мичман", "поручик", "комодор", "адмирал", "подофицер" };

    // A bijection of 0 .. 32767 that scatters neighbouring numbers, so the
    // sorted order of the words is unrelated to the numbers.
    int scatter(int side, int k)
    {
        const int multiplier = side == 0 ? 7919 : 20011;
        const int offset = side == 0 ? 12345 : 4321;
        return (k * multiplier + offset) & 32767;
    }

} // namespace

std::string expression_text(int side, int k)
{
    int v = scatter(side, k);
    // Three letters cover 27000 values; a fourth makes every value distinct.
    std::string word;
    for (int digit = 0; digit < 4; ++digit) {
        word += letters[static_cast<std::size_t>(v % 30)];
        v /= 30;
    }
    const auto& tails = side == 0 ? ranks : navy;
    return word + " " + tails[static_cast<std::size_t>(k % 7)];
}

std::string generated_file(int n)
{
    std::string text = "title = \"" + content::builtin_content().danni3[0] + "\"\n";
    for (int k = 1; k <= n; ++k)
        text += "[[pair]]\nleft = \"" + expression_text(0, k) + "\"\nright = \"" + expression_text(1, k)
            + "\"\n";
    return text;
}

} // namespace bench
