// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the collation (src/collation): the order of the sorted lists.

#include "collation/preset.h"

namespace collation {

PresetCollation::PresetCollation(tk::PresetKeys preset)
{
    preset_.reserve(preset.keys.size());
    for (const tk::PresetKey& key : preset.keys)
        preset_.emplace(key.text, key.key); // a text given twice keeps its first key
}

std::string_view PresetCollation::sort_key(std::string_view utf8) const
{
    if (const auto known = preset_.find(utf8); known != preset_.end())
        return known->second;
    auto [made, is_new] = made_.try_emplace(std::string(utf8));
    if (is_new) {
        // The text with ASCII letters in lower case, a zero byte, the text:
        // bytes of UTF-8 compare in code-point order.
        std::string key;
        key.reserve(utf8.size() * 2 + 1);
        for (const char c : utf8)
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        key += '\0';
        key += utf8;
        made->second = std::move(key);
    }
    return made->second;
}

} // namespace collation
