// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the collation (src/collation): the order of the sorted lists.
//
// The order of a program that carries no collation library (the page): the
// keys made for its test when it was packed, whoever made them. A text
// without one (the page's few font names, all Latin) gets a key of its own:
// its letters without case in code-point order, then as written.
#pragma once

#include "toolkit/collation.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace collation {

class PresetCollation : public tk::Collation {
public:
    // The keys' texts must outlive the collation.
    explicit PresetCollation(tk::PresetKeys preset);

    std::string_view sort_key(std::string_view utf8) const override;

private:
    std::unordered_map<std::string_view, std::string_view> preset_;
    // Keys made here, kept for as long as the lists that hold them may.
    mutable std::unordered_map<std::string, std::string> made_;
};

} // namespace collation
