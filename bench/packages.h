// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// The generated tests (generated_file.h) as packages, built in the process
// by the authoring room, as a teacher's file is built.
#pragma once

#include "content/package.h"
#include "generated_file.h"
#include "toolkit/collation.h"

#include <memory>
#include <string>

namespace bench {

// The sizes every benchmark runs at: the built-in test, two middle sizes and
// the most a package may hold on each side.
inline constexpr int sizes[] = { 17, 100, 1000, content::max_expressions };

// The package of generated_file(n).
content::Content generated_content(int n);
std::shared_ptr<const content::Package> generated_package(int n);
// The Bulgarian sort keys of its expressions, made as the build makes them
// for a compiled test.
tk::PresetKeys generated_sort_keys(int n);

} // namespace bench
