// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The program without a test file: the built-in test.
#include "content/compiled_package.h"

namespace content {

std::shared_ptr<const Package> compiled_package()
{
    return builtin_test();
}

} // namespace content
