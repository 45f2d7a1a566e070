// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The program with a test source: the package zol-pack made of it, linked in
// as bytes (zol_package_bytes to zol_package_end) and unpacked once, at the
// first reference.
#include "content/packed.h"

#include "content/compiled_package.h"

extern "C" {
extern const unsigned char zol_package_bytes[];
extern const unsigned char zol_package_end[];
}

namespace content {

namespace {

    struct Compiled {
        std::shared_ptr<const Package> package;
        std::string_view made_by;
        std::vector<tk::PresetKey> keys;
    };

    const Compiled& compiled()
    {
        static const Compiled compiled = [] {
            Unpacked unpacked = unpack({ zol_package_bytes, zol_package_end });
            return Compiled { std::make_shared<const Package>(std::move(unpacked.content)), unpacked.made_by,
                std::move(unpacked.keys) };
        }();
        return compiled;
    }

} // namespace

std::shared_ptr<const Package> compiled_package()
{
    return compiled().package;
}

tk::PresetKeys compiled_sort_keys()
{
    return { compiled().made_by, compiled().keys };
}

} // namespace content
