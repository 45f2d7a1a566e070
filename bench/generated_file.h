// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// Generated tests for the benchmarks: n left and n right expressions,
// distinct Cyrillic texts whose alphabetical order has nothing to do with
// their numbers, and the built-in test's title, layout and instructions.
#pragma once

#include <string>

namespace bench {

// The text of expression k (1-based) of a side (0 left, 1 right).
std::string expression_text(int side, int k);

// The test file (TOML) of n generated pairs, with the built-in test's title.
std::string generated_file(int n);

} // namespace bench
