// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The test a runner carries at the end of its image: what zol-pack appends
// reads back whole, and an image without one, or with one cut or changed,
// is told apart so that the runner can say so instead of starting.
#include "app/carried_package.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Stands for a runner's bytes: large enough that the trailer is looked for
// far from the start, and holding the runner's own mark.
std::string fake_runner()
{
    std::string bytes = "\x7f"
                        "ELF";
    bytes += "ZOL runner 1.0\n";
    bytes.resize(200 * 1024, 'r');
    return bytes;
}

struct ImageFile {
    std::filesystem::path path
        = std::filesystem::temp_directory_path() / ("zol-own-test-" + std::to_string(::getpid()));
    explicit ImageFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    ~ImageFile() { std::filesystem::remove(path); }
};

TEST(OwnTest, WhatIsAppendedReadsBackWhole)
{
    std::string package = "ZOL package 1\n";
    package += std::string("\0\xff\x01 binary bytes", 16);
    const ImageFile image(app::with_test(fake_runner(), "lica-na-figuri", "2.1", package));
    const app::OwnTest test = app::read_test(image.path.c_str());
    ASSERT_EQ(test.state, app::OwnTest::State::carried);
    EXPECT_EQ(test.name, "lica-na-figuri");
    EXPECT_EQ(test.version, "2.1");
    EXPECT_EQ(test.package, package);
    EXPECT_TRUE(app::carries_test(app::with_test(fake_runner(), "a", "1.0", package)));
    EXPECT_FALSE(app::carries_test(fake_runner()));
}

// How an image was changed after zol-pack wrote it, and what the runner makes of it.
struct Damage {
    const char* what;
    std::string (*change)(std::string image);
    app::OwnTest::State state;
};

const Damage damages[] = {
    { "bare runner", [](std::string) { return fake_runner(); }, app::OwnTest::State::none },
    { "one byte of the package changed",
        [](std::string image) {
            image[fake_runner().size() + 40] ^= 0x01;
            return image;
        },
        app::OwnTest::State::damaged },
    { "the trailer cut by one byte", [](std::string image) { return image.substr(0, image.size() - 1); },
        app::OwnTest::State::damaged },
    { "the trailer cut by half", [](std::string image) { return image.substr(0, image.size() - 12); },
        app::OwnTest::State::damaged },
    { "the payload's start cut off",
        [](std::string image) {
            return image.substr(0, fake_runner().size()) + image.substr(fake_runner().size() + 100);
        },
        app::OwnTest::State::damaged },
    { "a length beyond the file",
        [](std::string image) {
            image[image.size() - 24 + 7] = '\x7f'; // the length's highest byte
            return image;
        },
        app::OwnTest::State::damaged },
    { "the trailer cut after its first magic",
        [](std::string image) { return image.substr(0, image.size() - 24); }, app::OwnTest::State::damaged },
    { "only a trailer", [](std::string image) { return image.substr(image.size() - 32); },
        app::OwnTest::State::damaged },
    { "empty", [](std::string) { return std::string(); }, app::OwnTest::State::none },
};

class OwnTestDamage : public testing::TestWithParam<Damage> { };

TEST_P(OwnTestDamage, IsToldApart)
{
    const std::string whole = app::with_test(fake_runner(), "reki", "1.0", std::string(5000, 'p'));
    const ImageFile image(GetParam().change(whole));
    const app::OwnTest test = app::read_test(image.path.c_str());
    EXPECT_EQ(test.state, GetParam().state) << GetParam().what;
    EXPECT_TRUE(test.package.empty()) << GetParam().what;
    EXPECT_FALSE(app::refusal_message(test.state).empty());
}

INSTANTIATE_TEST_SUITE_P(Images, OwnTestDamage, testing::ValuesIn(damages));

TEST(OwnTest, AFileThatCannotBeReadIsDamagedNotACrash)
{
    EXPECT_EQ(app::read_test("/nonexistent/zol").state, app::OwnTest::State::damaged);
}

TEST(OwnTest, TheIdentityFollowsThePackageName)
{
    const app::Identity identity = app::identity_of("avtori-i-tvorbi", "1.0");
    EXPECT_EQ(identity.program, "zol-avtori-i-tvorbi");
    EXPECT_EQ(identity.app_id, "bg.zol.zol_avtori_i_tvorbi");
    EXPECT_EQ(identity.version, "1.0");
}

} // namespace
