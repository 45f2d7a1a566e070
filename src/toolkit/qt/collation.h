// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// The Bulgarian collation of the sorted list boxes, from ICU.
#pragma once

#include "toolkit/collation.h"

#include <memory>

struct UCollator;

namespace tk::qt {

// Bulgarian alphabetical order, from ICU's collation for the "bg" locale.
class BulgarianCollation : public Collation {
public:
    BulgarianCollation();
    ~BulgarianCollation() override;
    BulgarianCollation(const BulgarianCollation&) = delete;
    BulgarianCollation& operator=(const BulgarianCollation&) = delete;

    std::string sort_key(std::string_view utf8) const override;

private:
    UCollator* collator_;
};

} // namespace tk::qt
