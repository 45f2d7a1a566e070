// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.
// What the toolkit asks of the machine for its sorted lists: their order.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The order of a sorted list box. A collation turns a text into a key; keys
// compare byte by byte (as unsigned chars) in the order the texts sort. A key
// stays valid as long as the collation: lists keep it without a copy.
class Collation {
public:
    virtual ~Collation() = default;
    virtual std::string_view sort_key(std::string_view utf8) const = 0;
};

// Sort keys made ahead of time, at build, for texts known to be sorted: each
// text with its key, and the version of the collation library that made them
// (keys are only worth anything to the same version).
struct PresetKey {
    std::string_view text;
    std::string_view key;
};
struct PresetKeys {
    std::string_view made_by;
    std::span<const PresetKey> keys;
};

} // namespace tk
