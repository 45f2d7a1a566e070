// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// A test's package as the program carries it: packed by the build tool,
// unpacked at start-up, item for item what the source built; and the names
// a test's package goes by on the desktop.
#include "authoring/source.h"
#include "content/packed.h"
#include "support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace std::string_literals;

namespace {

std::span<const unsigned char> bytes_of(const std::string& packed)
{
    return { reinterpret_cast<const unsigned char*>(packed.data()), packed.size() };
}

content::Content with_pictures()
{
    content::Content c = content::builtin_content();
    c.danni0[2] = "сержант\r\nи нулев байт \0"s;
    c.spis_graf[1] = "1";
    c.spis_graf[3] = "1";
    auto odd = tk::Picture::filled(3, 2, 0x80ff0102);
    odd->put(2, 1, 0xdeadbeef);
    c.graphika[1] = odd;
    c.graphika[3] = tk::Picture::filled(1, 1, 0);
    return c;
}

TEST(PackedPackage, UnpacksToWhatWasPackedWithItsSortKeys)
{
    const content::Content c = with_pictures();
    const std::string text = "сержант", key = std::string("\x01\x02\0\xff", 4);
    const tk::PresetKey keys[] = { { text, key }, { "", "" } };
    const std::string packed = content::pack(c, { "ICU 72.1", keys });
    const content::Unpacked unpacked = content::unpack(bytes_of(packed));
    zt::expect_same_content(unpacked.content, c);
    EXPECT_EQ(unpacked.made_by, "ICU 72.1");
    ASSERT_EQ(unpacked.keys.size(), 2u);
    EXPECT_EQ(unpacked.keys[0].text, text);
    EXPECT_EQ(unpacked.keys[0].key, key);
    EXPECT_EQ(unpacked.keys[1].text, "");
}

TEST(PackedPackage, BytesCutShortOrForeignAreRefused)
{
    const std::string packed = content::pack(with_pictures(), {});
    for (std::size_t size : { std::size_t { 0 }, std::size_t { 5 }, packed.size() / 2, packed.size() - 1 })
        EXPECT_THROW(content::unpack(bytes_of(packed.substr(0, size))), content::BrokenPackage) << size;
    EXPECT_THROW(content::unpack(bytes_of(packed + "x")), content::BrokenPackage);
    std::string foreign = packed;
    foreign[0] = 'X';
    EXPECT_THROW(content::unpack(bytes_of(foreign)), content::BrokenPackage);
    // A count that claims more than the bytes hold is refused before anything is reserved.
    std::string huge = packed;
    huge.replace(14, 4, "\xff\xff\xff\x7f");
    EXPECT_THROW(content::unpack(bytes_of(huge)), content::BrokenPackage);
}

TEST(PackageNames, TheMenuShowsTheTitleWithoutItsWebAddress)
{
    const struct {
        const char* meaning;
        const char* title;
        const char* menu;
    } rows[] = {
        { "a www address in front", "www.uchebni-testove.example ZOL по литература - автори и творби",
            "ZOL по литература - автори и творби" },
        { "a full address in front", "https://example.org/tests  Лица на фигури", "Лица на фигури" },
        { "no address", " Лица на фигури ", "Лица на фигури" },
        { "an address alone stays", "www.example.org", "www.example.org" },
        { "an address later stays", "Тест от www.example.org", "Тест от www.example.org" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(authoring::menu_name(row.title), row.menu) << row.meaning;
}

} // namespace
