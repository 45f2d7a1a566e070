// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// The test a runner carries in its own program image. The runner is the
// learner's program built once without a test; a teacher's zol-pack appends
// a test to a copy of it:
//
//   runner's bytes | payload | magic (8) | length (8) | checksum (8) | magic (8)
//
// The payload is the package's short name and version (each a 32-bit length
// and its bytes) and then the package's bytes as content::pack writes them.
// The length is the payload's, the checksum its 64-bit FNV-1a; numbers are
// little-endian. The magic word stands on both sides of the numbers, so a
// trailer cut short still shows where a test was. The runner reads the trailer from its own image at start:
// a path no learner, environment or command line chooses.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace app {

// What a test's package is called and what its program hands to the window system.
struct Identity {
    std::string program; // zol-NAME
    std::string version;
    std::string app_id; // bg.zol.zol_NAME
};

// The identity of the package of a test named name.
Identity identity_of(std::string_view name, std::string_view version);

struct OwnTest {
    enum class State { carried, none, damaged };
    State state = State::none;
    std::string name;
    std::string version;
    std::string package; // content::pack's bytes
};

// The runner's bytes with a test appended: what a test's program is.
std::string with_test(
    std::string_view runner, std::string_view name, std::string_view version, std::string_view package);

// Whether bytes already end in a test (a runner must not).
bool carries_test(std::string_view image);

// The test at the end of the program image in the file at path.
OwnTest read_test(const char* path);

// The test this program carries (its image, through /proc/self/exe).
OwnTest own_test();

// The learner's message for a program without a usable test.
std::string refusal_message(OwnTest::State state);

// The 64-bit FNV-1a of bytes.
std::uint64_t checksum(std::span<const unsigned char> bytes);

} // namespace app
