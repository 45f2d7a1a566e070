// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// Generated test packages for the benchmarks: n left and n right expressions,
// distinct Cyrillic texts whose alphabetical order has nothing to do with
// their numbers, and the built-in test's title, layout and instructions.
#pragma once

#include "content/package.h"
#include "toolkit/collation.h"

#include <memory>
#include <string>

namespace bench {

// The sizes every benchmark runs at: the built-in test, two middle sizes and
// the most a package may hold on each side.
inline constexpr int sizes[] = { 17, 100, 1000, content::max_expressions };

// The text of expression k (1-based) of a side (0 left, 1 right).
std::string expression_text(int side, int k);

// The test file of n generated pairs, with the built-in test's title, and the
// package built from it.
std::string generated_file(int n);
content::Content generated_content(int n);
std::shared_ptr<const content::Package> generated_package(int n);
// The Bulgarian sort keys of its expressions, made as the build makes them
// for a compiled test.
tk::PresetKeys generated_sort_keys(int n);

} // namespace bench
