// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Random mutations of valid test files, fed to the checker. ZOL_FUZZ_FILES sets
// how many mutated files it reads (default 400); the seed is fixed, so a
// failure repeats, and the failing text is printed. Whatever the text, the
// checker must end quickly and either refuse it with located messages or
// build a sound package (fuzz/source_invariants.h). scripts/fuzz-test runs
// the coverage-guided fuzzer of tests/fuzz on the same checks.
#include "authoring/source.h"
#include "fuzz/source_invariants.h"
#include "support.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <unicode/ucnv.h>

namespace {

authoring::PictureLoad any_png(const std::string& path)
{
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0)
        return { nullptr, "not an image the program can show" };
    return { tk::Picture::filled(3, 2, 0xff000000), {} };
}

// Pieces that make the checker take its less common paths, among them the
// mistakes of a teacher who writes in Bulgarian: keys and tables in
// Cyrillic, typographic quotes, backslashes in paths, bytes of Windows-1251
// and UTF-16.
constexpr std::array<std::string_view, 54> tokens = { "[[pair]]\n", "[layout]\n", "[pair]\n",
    "left = ", "right = ", "rigth = ", "explanation = ", "picture = ", "title = ", "instructions = ",
    "width = ", "left_list = ", "\"", "\"\"\"", "'", "\n", "\r\n", "=", "[", "]", "{", "}", ",", "#", "0",
    "-1", "99999", "1.5", "\\u0000", "\\n", "ж", "\xff", "\"pictures/x.txt\"", "[1, 2]",
    "ляво = ", "заглавие = ", "l\u0435ft = ", "[[двойка]]\n", "[изглед]\n", "[#", "[[ #x", "„", "“", "”", "«",
    "\\", "\\b", "\"kartinki\\bulgaria.png\"", "\"C:\\kartinki\\\"", "\xEB\xFF\xE2\xEE", "\xEF\xBB\xBF",
    "\xFF\xFE", std::string_view("t\0i\0", 4), ": " };

// Whole lines that keep the file's syntax and break one rule or another.
constexpr std::array<const char*, 14> rule_lines = { "[[pair]]\n", "left = \"квадрат\"\n",
    "right = \"S = a²\"\n", "left = \"\"\n", "right = \"a\\nb\"\n", "explanation = [\"ред\", \"\"]\n",
    "picture = \"pictures/x.txt\"\n", "picture = \"pictures/y.png\"\n", "[layout]\n", "width = 5000\n",
    "right_list = [100, 20000]\n", "title = \"\"\n", "rigth = \"x\"\n", "[[pair]]\nright = \"само\"\n" };

// The UTF-8 text in another encoding, by ICU's converters.
std::string encoded(const std::string& text, const char* encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    std::string out(text.size() * 4 + 8, '\0');
    const std::int32_t length = ucnv_convert(encoding, "UTF-8", out.data(),
        static_cast<std::int32_t>(out.size()), text.data(), static_cast<std::int32_t>(text.size()), &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::string mutated(std::string text, std::mt19937& random)
{
    const auto pick
        = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // Half the files change by whole lines only, so most of them keep their
    // syntax and reach the rules.
    const bool whole_lines = pick(2) == 0;
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = pick(text.size() + 1);
        const std::size_t line_start = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
        const std::size_t begin = line_start == std::string::npos ? 0 : line_start + 1;
        const std::size_t end = text.find('\n', begin);
        const std::size_t line_length = end == std::string::npos ? text.size() - begin : end - begin + 1;
        switch (whole_lines ? 3 + pick(3) : pick(7)) {
        case 0: // one byte changed
            if (at < text.size())
                text[at] = static_cast<char>(pick(256));
            break;
        case 1: // a piece inserted
            text.insert(at, tokens[pick(tokens.size())]);
            break;
        case 2: // a stretch removed
            text.erase(at, pick(40));
            break;
        case 3: // a line repeated
            text.insert(begin, text.substr(begin, line_length));
            break;
        case 4: // a line that breaks a rule inserted
            text.insert(begin, rule_lines[pick(rule_lines.size())]);
            break;
        case 5: // a line removed
            text.erase(begin, line_length);
            break;
        default: // a stretch moved elsewhere
            if (at < text.size()) {
                const std::string piece = text.substr(at, pick(60));
                text.erase(at, piece.size());
                text.insert(pick(text.size() + 1), piece);
            }
        }
    }
    // Now and then the whole file as an editor on Windows may save it.
    if (pick(25) == 0)
        text = pick(2) == 0 ? encoded(text, "windows-1251") : "\xFF\xFE" + encoded(text, "UTF-16LE");
    return text;
}

TEST(AuthoringFuzz, MutatedFilesAreRefusedWithLocatedMessagesOrBuildSoundPackages)
{
    const std::array<std::string, 3> seeds = { zt::example("lica-na-figuri.toml"),
        zt::example("avtori-i-tvorbi.toml"), zt::example("armeiski-chinove.toml") };
    for (const std::string& seed : seeds)
        ASSERT_TRUE(authoring::read_toml(seed, "/t", any_png).ok());

    std::mt19937 random(20261212);
    const int n = zt::count_from_environment("ZOL_FUZZ_FILES", 400);
    int refused = 0;
    int by_syntax = 0;
    double slowest_ms = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        const std::string text = mutated(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        const auto before = std::chrono::steady_clock::now();
        const authoring::BuiltTest test = authoring::read_toml(text, "/t", any_png);
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        slowest_ms = std::max(slowest_ms, ms);
        ASSERT_LT(ms, 2000.0) << "file " << i << " took too long:\n" << text;

        const std::string broken = zt::broken_invariant(text, test);
        ASSERT_TRUE(broken.empty()) << "file " << i << ": " << broken << "\n" << text;
        if (!test.ok()) {
            ++refused;
            by_syntax += test.problems.front().syntax ? 1 : 0;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzzed %d files: %d refused (%d by TOML syntax, %d by the rules), %d accepted; "
                "%.1f s in all, slowest %.1f ms\n",
        n, refused, by_syntax, refused - by_syntax, n - refused, seconds, slowest_ms);
    // Mutations that keep a file valid are common enough that both answers are exercised.
    if (n >= 100) {
        EXPECT_GT(refused, 0);
        EXPECT_LT(refused, n);
    }
}

} // namespace
