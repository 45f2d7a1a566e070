// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app, src/main.cpp).
//
// The program: the main window of the compiled-in test, shown by the Qt binding.
#include "app/launch.h"

int main(int argc, char* argv[])
{
    return app::run_program(argc, argv);
}
