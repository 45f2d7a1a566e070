// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// libFuzzer's entry: every input is a test source read by the checker, with
// pictures that always load, and must keep fuzz/source_invariants.h; a broken
// invariant is printed and aborts, so that libFuzzer keeps the input.
#include "authoring/source.h"
#include "fuzz/source_invariants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

authoring::PictureLoad any_png(const std::string& path)
{
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0)
        return { nullptr, "not an image the program can show" };
    return { tk::Picture::filled(3, 2, 0xff000000), {} };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const authoring::BuiltTest source = authoring::read_toml(text, "/t", any_png);
    const std::string broken = zt::broken_invariant(text, source);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
