// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// A package as bytes: the build tool packs a test's content and the sort keys
// of its expressions, the linker carries the bytes into the program as they
// are, and the program unpacks them at start-up. Changing a word of a test
// then costs the build no compiler run over a large generated source.
#pragma once

#include "content/package.h"
#include "toolkit/collation.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

// The bytes of a package with the sort keys made for it (made_by names the
// collation that made them).
std::string pack(const Content& content, const tk::PresetKeys& keys);

// What the bytes hold. The keys are views into the bytes, which must outlive them.
struct Unpacked {
    Content content;
    std::string_view made_by;
    std::vector<tk::PresetKey> keys;
};

// Thrown for bytes that are not a whole package of this version.
struct BrokenPackage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Unpacked unpack(std::span<const unsigned char> bytes);

} // namespace content
