// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// The start on the test compiled into the program, under the identity the
// build gave it. Apart from the rest of the start, so that the runner, which
// has no test compiled in, links none of it.
#include "app/launch.h"
#include "app/runtime.h"
#include "content/compiled_package.h"

namespace app {

Runtime::Runtime()
    : Runtime(content::compiled_package(), content::compiled_sort_keys())
{
}

int run_program(int argc, char* argv[], const BeforeLoop& before_loop)
{
    return run_program(argc, argv, { ZOL_PROGRAM, ZOL_VERSION, ZOL_APP_ID }, content::compiled_package(),
        content::compiled_sort_keys(), before_loop);
}

} // namespace app
