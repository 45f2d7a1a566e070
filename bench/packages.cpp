// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).

#include "packages.h"

#include "authoring/source.h"
#include "collation/bulgarian.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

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

content::Content generated_content(int n)
{
    // Through the same builder as a teacher's file, so that the package keeps
    // every rule a package must keep.
    authoring::BuiltTest test = authoring::read_toml(generated_file(n), ".", [](const std::string&) {
        return authoring::PictureLoad { nullptr, "no pictures" };
    });
    if (!test.ok()) {
        for (const auto& problem : test.problems)
            std::fprintf(stderr, "%s\n", authoring::located("generated", problem).c_str());
        std::abort();
    }
    return std::move(test.content);
}

std::shared_ptr<const content::Package> generated_package(int n)
{
    static std::map<int, std::shared_ptr<const content::Package>> made;
    auto& package = made[n];
    if (!package)
        package = std::make_shared<const content::Package>(generated_content(n));
    return package;
}

tk::PresetKeys generated_sort_keys(int n)
{
    struct Keys {
        std::vector<std::string> texts;
        std::vector<std::string> keys;
        std::vector<tk::PresetKey> preset;
    };
    static std::map<int, Keys> made;
    Keys& made_for_n = made[n];
    if (made_for_n.preset.empty()) {
        const collation::BulgarianCollation bulgarian;
        const auto package = generated_package(n);
        // Each text once, in the package's order, as zol-pack writes them.
        std::set<std::string> seen;
        for (const int side : { 0, 1 })
            for (int i = 0; i < package->Danni(side).ListCount(); ++i)
                if (seen.insert(package->Danni(side).List(i)).second)
                    made_for_n.texts.push_back(package->Danni(side).List(i));
        for (const std::string& text : made_for_n.texts)
            made_for_n.keys.emplace_back(bulgarian.sort_key(text));
        for (std::size_t i = 0; i < made_for_n.texts.size(); ++i)
            made_for_n.preset.push_back({ made_for_n.texts[i], made_for_n.keys[i] });
    }
    static const std::string version = collation::BulgarianCollation::library_version();
    return { version, made_for_n.preset };
}

} // namespace bench
