// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The test compiled into the program: the built-in test, or the test file the
// build was given (packed by zol-pack at build time).
#pragma once

#include "content/package.h"
#include "toolkit/collation.h"

#include <memory>

namespace content {

std::shared_ptr<const Package> compiled_package();
// The Bulgarian sort keys of its expressions, made at build time.
tk::PresetKeys compiled_sort_keys();

} // namespace content
