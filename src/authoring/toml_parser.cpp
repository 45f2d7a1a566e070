// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// toml++'s implementation, compiled once for the whole room with the checks
// of toml_parser.h.
#define TOML_IMPLEMENTATION
#include "authoring/toml_parser.h"

namespace authoring::toml_checks {

void failed(const char* what)
{
    throw TomlInternalError(what);
}

} // namespace authoring::toml_checks
