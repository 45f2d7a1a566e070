// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The encodings a teacher's editor may save a test source in: the real
// example tests re-encoded are recognised as what they are, located at their
// first byte that is not UTF-8; a UTF-8 byte-order mark and CR LF line ends
// build the same package as the file without them.
#include "authoring/source.h"
#include "named_rows.h"
#include "support.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unicode/ucnv.h>

namespace {

// The UTF-8 text in another encoding, by ICU's converters.
std::string encoded(const std::string& text, const char* encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    std::string out(text.size() * 4 + 8, '\0');
    const std::int32_t length = ucnv_convert(encoding, "UTF-8", out.data(),
        static_cast<std::int32_t>(out.size()), text.data(), static_cast<std::int32_t>(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << encoding << ": " << u_errorName(status);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

authoring::PictureLoad any_png(const std::string&)
{
    return { tk::Picture::filled(3, 2, 0xff000000), {} };
}

authoring::BuiltTest read(const std::string& text)
{
    return authoring::read_toml(text, "/t", any_png);
}

const std::array<const char*, 3> examples
    = { "armeiski-chinove.toml", "avtori-i-tvorbi.toml", "lica-na-figuri.toml" };

struct Encoding {
    const char* meaning;
    const char* converter; // ICU's name
    bool byte_order_mark;
    const char* named; // as the message names it
    int column; // of the first byte that is not UTF-8: each example begins with "# " and Cyrillic
};
ZT_ROW_PRINTS_ITS_MEANING(Encoding)

// Each encoding, a test of its own: every example saved in it.
class SavedInAnotherEncoding : public testing::TestWithParam<Encoding> { };

TEST_P(SavedInAnotherEncoding, IsNamedAndLocated)
{
    const Encoding& c = GetParam();
    for (const char* name : examples) {
        SCOPED_TRACE(name);
        const std::string text = (c.byte_order_mark ? encoded("\uFEFF", c.converter) : std::string())
            + encoded(zt::example(name), c.converter);
        const authoring::BuiltTest test = read(text);
        EXPECT_EQ(test.problems.size(), 1u);
        if (test.problems.empty())
            continue;
        const authoring::Problem& problem = test.problems.front();
        EXPECT_EQ(problem.message.rfind("файлът не е в UTF-8, ", 0), 0u) << problem.message;
        EXPECT_NE(problem.message.find(c.named), std::string::npos) << problem.message;
        EXPECT_NE(problem.message.find(": запишете го като UTF-8"), std::string::npos) << problem.message;
        EXPECT_EQ(problem.line, 1);
        EXPECT_EQ(problem.column, c.column);
        EXPECT_TRUE(problem.syntax);
    }
}

INSTANTIATE_TEST_SUITE_P(AuthoringSyntax, SavedInAnotherEncoding,
    testing::Values(Encoding { "windows_1251", "windows-1251", false, "а изглежда в Windows-1251", 3 },
        Encoding { "koi8_r", "KOI8-R", false, "а изглежда в KOI8-R", 3 },
        Encoding { "iso_8859_5", "ISO-8859-5", false, "а изглежда в ISO-8859-5", 3 },
        Encoding { "utf_16le_with_its_mark", "UTF-16LE", true, "а в UTF-16:", 1 },
        Encoding { "utf_16be_with_its_mark", "UTF-16BE", true, "а в UTF-16 (big-endian):", 1 },
        Encoding {
            "utf_16le_without_a_mark", "UTF-16LE", false, "а изглежда в UTF-16:", 2 }), // the first NUL byte
    zt::ByMeaning());

TEST(AuthoringSyntax, ByteOrderMarkAndCrLfLineEndsBuildTheSamePackage)
{
    for (const char* name : examples) {
        SCOPED_TRACE(name);
        const std::string plain = zt::example(name);
        std::string windows = "\xEF\xBB\xBF";
        for (const char ch : plain)
            windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        const authoring::BuiltTest a = read(plain);
        const authoring::BuiltTest b = read(windows);
        ASSERT_TRUE(a.ok());
        ASSERT_TRUE(b.ok()) << authoring::located(name, b.problems.front());
        EXPECT_EQ(a.content.danni0, b.content.danni0);
        EXPECT_EQ(a.content.danni1, b.content.danni1);
        EXPECT_EQ(a.content.danni3, b.content.danni3);
        EXPECT_EQ(a.content.ukazanie, b.content.ukazanie);
        EXPECT_EQ(a.content.otgowor, b.content.otgowor);
    }
    // Lines and columns are those an editor shows: the mark takes no column.
    for (const std::string& start : { std::string(), std::string("\xEF\xBB\xBF") }) {
        for (const char* end : { "\n", "\r\n" }) {
            const std::string text = start + "title = ж" + end + "[[pair]]" + end;
            const authoring::BuiltTest test = read(text);
            ASSERT_EQ(test.problems.size(), 1u);
            EXPECT_EQ(authoring::located("t.toml", test.problems.front()),
                "t.toml:1:9: грешка: текстът „ж“ трябва да е в кавички: пишете title = \"ж\"");
            const authoring::BuiltTest later
                = read(start + "title = \"Т\"" + end + "[[pair]]" + end + "ляво = \"а\"");
            ASSERT_EQ(later.problems.size(), 1u);
            EXPECT_EQ(later.problems.front().line, 3);
            EXPECT_EQ(later.problems.front().column, 1);
        }
    }
}

// The fuzz test tells syntax from rules by this mark.
TEST(AuthoringSyntax, ProblemsOfTheParseAreMarkedAsSyntax)
{
    const authoring::BuiltTest syntax = read("title = ж\n");
    ASSERT_EQ(syntax.problems.size(), 1u);
    EXPECT_TRUE(syntax.problems.front().syntax);
    const authoring::BuiltTest rules = read("title = \"\"\n[[pair]]\nleft = \"a\"\nright = \"b\"\n");
    ASSERT_FALSE(rules.problems.empty());
    for (const authoring::Problem& problem : rules.problems)
        EXPECT_FALSE(problem.syntax) << problem.message;
}

} // namespace
