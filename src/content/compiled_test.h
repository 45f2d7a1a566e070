// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The test compiled into the program: the built-in test, or the test file the
// build was given (made into source code by zol_pack at build time).
#pragma once

#include "content/package.h"

#include <memory>

namespace content {

std::shared_ptr<const Package> compiled_test();

} // namespace content
