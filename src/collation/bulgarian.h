// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the collation (src/collation): the order of the sorted lists, from ICU alone.
//
// The Bulgarian collation of the sorted list boxes, from ICU.
#pragma once

#include "toolkit/collation.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct UCollator;

namespace collation {

// Bulgarian alphabetical order, from ICU's collation for the "bg" locale.
// Given keys made at build time by the same ICU version, it hands those out
// and opens ICU's collator only for a text without one: a program whose
// sorted texts all come from its compiled test never loads the collation
// data at all. Texts asked for in the order of the preset keys (start-up
// fills the lists in the order the test holds them, and the keys are made
// in that order) are found without a search.
class BulgarianCollation : public tk::Collation {
public:
    BulgarianCollation();
    // The preset keys' texts must outlive the collation (compiled data does).
    explicit BulgarianCollation(tk::PresetKeys preset);
    ~BulgarianCollation() override;
    BulgarianCollation(const BulgarianCollation&) = delete;
    BulgarianCollation& operator=(const BulgarianCollation&) = delete;

    std::string_view sort_key(std::string_view utf8) const override;

    // The version of the ICU library in use, as preset keys name it.
    static std::string library_version();
    // True once ICU's collator has been opened.
    bool opened() const { return collator_ != nullptr; }

private:
    UCollator* collator() const;
    std::string icu_key(std::string_view utf8) const;

    mutable UCollator* collator_ = nullptr;
    std::span<const tk::PresetKey> preset_;
    std::unordered_map<std::string_view, std::size_t> position_; // of each preset text
    mutable std::size_t next_ = 0; // the preset key after the one last handed out
    // Keys made here, kept for as long as the lists that hold them may.
    mutable std::unordered_map<std::string, std::string> made_;
};

} // namespace collation
