// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app, src/runner.cpp).
//
// The runner: the learner's program without a test of its own. A test's
// package carries a copy with the test appended to its image (zol-pack deb);
// without one, or with a damaged one, it says so in a message box and ends.
#include "app/carried_package.h"
#include "app/launch.h"
#include "content/packed.h"

#include <cstdio>

// What zol-pack looks for in a runner before it puts a test in: made by the
// same version, so that the package's bytes are the kind this runner reads.
[[gnu::used]] static const char runner_mark[] = "ZOL runner " ZOL_VERSION "\n";

int main(int argc, char* argv[])
{
    const app::OwnTest test = app::own_test();
    app::OwnTest::State state = test.state;
    content::Unpacked unpacked;
    if (state == app::OwnTest::State::carried) {
        try {
            unpacked = content::unpack(
                { reinterpret_cast<const unsigned char*>(test.package.data()), test.package.size() });
        } catch (const content::BrokenPackage&) {
            state = app::OwnTest::State::damaged;
        }
    }
    if (state != app::OwnTest::State::carried) {
        const std::string message = app::refusal_message(state);
        std::fprintf(stderr, "%s\n", message.c_str());
        return app::refuse_to_start(argc, argv, message);
    }
    return app::run_program(argc, argv, app::identity_of(test.name, test.version),
        std::make_shared<const content::Package>(std::move(unpacked.content)),
        { unpacked.made_by, unpacked.keys });
}
