// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the collation (src/collation): the order of the sorted lists, from ICU alone.

#include "collation/bulgarian.h"

#include <stdexcept>
#include <string>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unicode/uversion.h>

namespace collation {

BulgarianCollation::BulgarianCollation() = default;

BulgarianCollation::BulgarianCollation(tk::PresetKeys preset)
{
    if (preset.made_by != library_version())
        return; // another ICU may order differently: every key from this one
    preset_ = preset.keys;
    position_.reserve(preset_.size());
    for (std::size_t i = 0; i < preset_.size(); ++i)
        position_.emplace(preset_[i].text, i); // a text given twice keeps its first key
}

BulgarianCollation::~BulgarianCollation()
{
    if (collator_)
        ucol_close(collator_);
}

std::string BulgarianCollation::library_version()
{
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

UCollator* BulgarianCollation::collator() const
{
    if (!collator_) {
        UErrorCode status = U_ZERO_ERROR;
        collator_ = ucol_open("bg", &status);
        if (U_FAILURE(status))
            throw std::runtime_error("no Bulgarian collation available");
    }
    return collator_;
}

std::string_view BulgarianCollation::sort_key(std::string_view utf8) const
{
    if (next_ < preset_.size() && preset_[next_].text == utf8)
        return preset_[next_++].key;
    if (const auto known = position_.find(utf8); known != position_.end()) {
        next_ = known->second + 1;
        return preset_[known->second].key;
    }
    auto [made, is_new] = made_.try_emplace(std::string(utf8));
    if (is_new)
        made->second = icu_key(utf8);
    return made->second;
}

std::string BulgarianCollation::icu_key(std::string_view utf8) const
{
    // UTF-16 for the collator; a UTF-8 text never needs more units than bytes.
    std::u16string text(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8Lenient(text.data(), static_cast<int32_t>(text.size()), &length, utf8.data(),
        static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status))
        length = 0;
    const UChar* units = text.data();
    std::string key(64, '\0');
    int32_t needed = ucol_getSortKey(
        collator(), units, length, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        needed = ucol_getSortKey(collator(), units, length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    key.resize(needed > 0 ? static_cast<std::size_t>(needed - 1) : 0); // drop the terminating zero
    return key;
}

} // namespace collation
