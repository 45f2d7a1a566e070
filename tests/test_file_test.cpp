// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Test files: what a valid file builds, and the located message of every rule
// a broken file can break.
#include "content/file/test_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Picture files as the checker sees them: a few names stand for real images.
content::PictureLoad fake_picture(const std::string& path)
{
    // Maps the only paths that load as pictures to their pixel sizes; paths arrive joined to the
    // base directory "/t" that read passes.
    static const std::map<std::string, std::pair<int, int>> sizes = {
        { "/t/pictures/square.png", { 4, 3 } },
        { "/t/pictures/huge.png", { 3000, 10 } },
    };
    // The text file gives no picture along with the reason, and any other path that is not in the
    // map gives "no such file".
    if (path == "/t/pictures/notes.txt")
        return { nullptr, "not an image the program can show" };
    const auto found = sizes.find(path);
    if (found == sizes.end())
        return { nullptr, "no such file" };
    // The picture gets the listed size in pixels, and an empty second member means the load
    // succeeded.
    auto picture = tk::Picture::filled(found->second.first, found->second.second, 0xff336699);
    return { picture, {} };
}

content::TestFile read(const std::string& text)
{
    // The base directory "/t" makes a relative path such as "pictures/square.png" load as
    // "/t/pictures/square.png".
    return content::read_test_file(text, "/t", fake_picture);
}

std::string paired_rows(int n)
{
    std::string text;
    for (int k = 1; k <= n; ++k)
        text += "[[pair]]\nleft = \"L" + std::to_string(k) + "\"\nright = \"R" + std::to_string(k) + "\"\n";
    return text;
}

// One broken file: the rule named in traces, the file text, the line the problem must be reported
// on and a fragment its message must contain.
struct Broken {
    const char* rule;
    std::string text;
    int line;
    const char* message; // a part of the message
};

const std::string head = "title = \"Тест\"\n"; // line 1
const std::string one_pair = "[[pair]]\nleft = \"a\"\nright = \"b\"\n"; // lines 2 to 4

std::vector<Broken> broken_files()
{
    return {
        { "TOML syntax", head + "[[pair]]\nleft = \"a\nright = \"b\"\n", 3, "TOML syntax" },
        { "unknown key, with the likely one", head + "[[pair]]\nleft = \"a\"\nrigth = \"b\"\n", 4,
            "unknown key \"rigth\" in [[pair]]; did you mean \"right\"?" },
        { "unknown key at the top", "titel = \"x\"\n" + head + one_pair, 1,
            "unknown key \"titel\" at the top" },
        { "missing title", one_pair, 1, "the test has no \"title\"" },
        { "empty title", "title = \"\"\n" + one_pair, 1, "the title is empty" },
        { "title not a text", "title = 12\n" + one_pair, 1, "\"title\" must be a text" },
        { "no left expression", head + "[[pair]]\nright = \"b\"\n", 1, "the test has no left expression" },
        { "no right expression", head + "[[pair]]\nleft = \"a\"\n", 1, "the test has no right expression" },
        { "no rows at all", head, 1, "the test has no left expression" },
        { "more than 10922 on a side", head + paired_rows(10922) + "[[pair]]\nright = \"extra\"\n",
            3 * 10922 + 3, "more than 10922 right expressions (this file has 10923)" },
        { "empty expression", head + "[[pair]]\nleft = \"\"\nright = \"b\"\n", 3,
            "the left expression is empty" },
        { "expression with a line break", head + "[[pair]]\nleft = \"a\"\nright = \"b\\nc\"\n", 4,
            "the right expression holds a line break" },
        { "expression not a text", head + "[[pair]]\nleft = 5\nright = \"b\"\n", 3,
            "\"left\" must be a text" },
        { "same left text twice, both lines named",
            head + one_pair + "[[pair]]\nleft = \"a\"\nright = \"c\"\n", 6,
            "the left expression \"a\" stands twice, on lines 3 and 6" },
        { "same text in a one-sided row above a row with both sides",
            head + "[[pair]]\nleft = \"a\"\n" + one_pair, 5,
            "the left expression \"a\" stands twice, on lines 3 and 5" },
        { "same right text twice", head + one_pair + "[[pair]]\nright = \"b\"\n", 6,
            "the right expression \"b\" stands twice, on lines 4 and 6" },
        { "one-sided rows on both sides",
            head + one_pair + "[[pair]]\nleft = \"x\"\n[[pair]]\nright = \"y\"\n", 7,
            "this row has only a right expression and line 5 has only a left one" },
        { "row with neither side", head + one_pair + "[[pair]]\n", 5, "this [[pair]] has neither" },
        { "explanation without a left expression",
            head + one_pair + "[[pair]]\nright = \"c\"\nexplanation = [\"x\"]\n", 7,
            "this row has an explanation but no left expression" },
        { "picture on left expression 31", head + paired_rows(31) + "picture = \"pictures/square.png\"\n",
            2 + 3 * 31, "left expression is number 31 and has a picture; only left expressions 1 to 30" },
        { "explanation line with a line break",
            head + "[[pair]]\nleft = \"a\"\nright = \"b\"\nexplanation = [\"x\", \"y\\r\\nz\"]\n", 5,
            "an explanation line holds a line break" },
        { "missing picture", head + one_pair + "picture = \"pictures/none.png\"\n", 5,
            "picture \"pictures/none.png\": no such file" },
        { "picture not an image", head + one_pair + "picture = \"pictures/notes.txt\"\n", 5,
            "not an image the program can show" },
        { "picture too large", head + one_pair + "picture = \"pictures/huge.png\"\n", 5,
            "is 3000 x 10 pixels; it must be 1 to 2184 pixels each way" },
        { "width not a positive whole number", head + "[layout]\nwidth = 0\n" + one_pair, 3,
            "\"width\" must be a positive whole number" },
        { "width not whole", head + "[layout]\nwidth = 11250.5\n" + one_pair, 3,
            "\"width\" must be a positive whole number" },
        { "list geometry not two numbers", head + "[layout]\nleft_list = [1120]\n" + one_pair, 3,
            "\"left_list\" must be two numbers" },
        { "negative list edge", head + "[layout]\nright_list = [-5, 100]\n" + one_pair, 3,
            "the left edge of \"right_list\" must be a positive whole number" },
        { "list wider than the window", head + "[layout]\nwidth = 9000\n" + one_pair, 2,
            "the right list (4360 + 4575 twips) does not fit the window, whose inside is 8910 twips wide" },
        { "unknown layout key", head + "[layout]\nheight = 5000\n" + one_pair, 3,
            "unknown key \"height\" in [layout]" },
        { "pair written as a plain table", head + "[pair]\nleft = \"a\"\nright = \"b\"\n", 2,
            "\"pair\" must be a list of tables" },
    };
}

TEST(TestFile, EachBrokenRuleIsLocatedAndNamed)
{
    // For every row, reading must fail and at least one problem must hold the fragment; each
    // problem that holds it must sit on the expected line, with a column of 1 or more.
    for (const Broken& row : broken_files()) {
        SCOPED_TRACE(row.rule);
        const content::TestFile test = read(row.text);
        ASSERT_FALSE(test.ok());
        bool found = false;
        for (const content::FileProblem& problem : test.problems) {
            if (problem.message.find(row.message) != std::string::npos) {
                found = true;
                EXPECT_EQ(problem.line, row.line) << problem.message;
                EXPECT_GE(problem.column, 1);
            }
        }
        // When no message matches, the first problem is printed in its located form to show what
        // was reported instead.
        EXPECT_TRUE(found) << "first problem: " << content::located("t.toml", test.problems.front());
    }
}

TEST(TestFile, EveryProblemOfAFileIsReportedInFileOrder)
{
    // One file breaking four rules: the title is missing, a left text is empty, a key is misspelt
    // and a picture file does not exist.
    const content::TestFile test
        = read("[[pair]]\nleft = \"\"\nrigth = \"b\"\n"
               "[[pair]]\nleft = \"c\"\nright = \"d\"\npicture = \"pictures/none.png\"\n");
    std::vector<std::string> lines;
    for (const content::FileProblem& problem : test.problems)
        lines.push_back(content::located("t.toml", problem));
    // Problems come in file order with line and column: "left = " takes 7 columns, so the empty
    // text starts at 2:8, and "picture = " takes 10, so the path starts at 7:11.
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "t.toml:1:1: error: the test has no \"title\": write title = \"...\" at the top of the file",
            "t.toml:2:8: error: the left expression is empty",
            "t.toml:3:1: error: unknown key \"rigth\" in [[pair]]; did you mean \"right\"?",
            "t.toml:7:11: error: picture \"pictures/none.png\": no such file",
        }));
}

TEST(TestFile, ValidFileBuildsThePackageInRowOrder)
{
    // The left-only row is given first; the title and the second left text carry blanks, and
    // "сержант " and "Сержант" differ only by case and a blank.
    const content::TestFile test = read("title = \" Заглавие \"\n"
                                        "instructions = \"\"\"\nпърви ред\r\nвтори ред \"\"\"\n"
                                        "[layout]\nright_list = [4400, 4500]\n"
                                        "[[pair]]\nleft = \"кадет\"\n"
                                        "[[pair]]\nleft = \"сержант \"\nright = \"подофицер\"\n"
                                        "explanation = [\"ред 1\", \"\"]\npicture = \"pictures/square.png\"\n"
                                        "[[pair]]\nleft = \"Сержант\"\nright = \"мичман\"\n");
    ASSERT_TRUE(test.ok()) << content::located("t.toml", test.problems.front());
    const content::Content& c = test.content;
    // Rows with both sides first, then the left-only row; texts exactly as written.
    EXPECT_EQ(c.danni0, (std::vector<std::string> { "сержант ", "Сержант", "кадет" }));
    EXPECT_EQ(c.danni1, (std::vector<std::string> { "подофицер", "мичман" }));
    // The title stands as written, then the window width and the left list's two numbers at their
    // defaults, then the right list's two numbers from [layout].
    EXPECT_EQ(c.danni3, (std::vector<std::string> { " Заглавие ", "11250", "1120", "3135", "4400", "4500" }));
    // The multi-line text starts after its opening line break and gains a closing "\r\n", while
    // the "\r\n" inside it stays.
    EXPECT_EQ(c.ukazanie, "първи ред\r\nвтори ред \r\n");
    // Left expression 1 has the explanation lines and the picture.
    ASSERT_EQ(c.otgowor.size(), 31u);
    EXPECT_EQ(c.otgowor[0].size(), 42u);
    EXPECT_EQ(c.otgowor[0][1], "1");
    EXPECT_EQ(c.otgowor[0][2], "0");
    // Explanation lines are stored as written, the empty one included.
    EXPECT_EQ(c.otgowor[1], (std::vector<std::string> { "ред 1", "" }));
    EXPECT_EQ(c.spis_graf.size(), 35u);
    EXPECT_EQ(c.spis_graf[1], "1");
    ASSERT_TRUE(c.graphika[1]);
    // Twips are pixels × 15, so the 4 × 3 pixel picture becomes 60 × 45 twips.
    EXPECT_EQ(c.graphika[1]->width_twips, 4 * 15);
    EXPECT_EQ(c.graphika[1]->height_twips, 3 * 15);
    EXPECT_EQ(test.picture_paths, (std::vector<std::string> { "/t/pictures/square.png" }));
    // Only the two rows with both sides count as correct combinations.
    EXPECT_EQ(content::summary(test),
        "3 left and 2 right expressions, 2 correct combinations, 1 with explanation lines, 1 with pictures");
    EXPECT_TRUE(content::package_faults(c).empty());
}

std::string example(const std::string& name)
{
    // Binary mode keeps the example's bytes as they are; a file that cannot be opened yields an
    // empty text.
    std::ifstream in(std::string(ZOL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TestFile, TheBuiltInTestWrittenAsAFileBuildsTheSamePackage)
{
    const content::Content builtin = content::builtin_content();
    EXPECT_TRUE(content::package_faults(builtin).empty());

    const content::TestFile test = read(example("armeiski-chinove.toml"));
    // A failing read prints its first located problem under the example file's name.
    ASSERT_TRUE(test.ok()) << content::located("armeiski-chinove.toml", test.problems.front());
    const content::Content& c = test.content;
    EXPECT_EQ(c.danni0, builtin.danni0);
    EXPECT_EQ(c.danni1, builtin.danni1);
    EXPECT_EQ(c.danni3, builtin.danni3);
    EXPECT_EQ(c.ukazanie, builtin.ukazanie);
    EXPECT_EQ(c.spis_graf, builtin.spis_graf);
    EXPECT_EQ(c.otgowor[0], builtin.otgowor[0]);
    // The built-in lists Otgowor(1..30) hold placeholders that no flag shows;
    // a file without explanation lines leaves them empty.
}

TEST(TestFile, UnsoundPackagesAreNamed)
{
    content::Content c = content::builtin_content();
    // Entry 3 of the right list takes the text of entry 0, so that text stands twice.
    c.danni1[3] = c.danni1[0];
    // An empty picture flag is not a whole number.
    c.spis_graf[2] = "";
    c.spis_graf[5] = "1"; // no picture stored
    c.otgowor[0][31] = "1";
    const std::vector<std::string> faults = content::package_faults(c);
    // The four faults come back in this order, one message each, with flags named by their index.
    EXPECT_EQ(faults,
        (std::vector<std::string> {
            "right expression \"матрос\" stands twice",
            "picture flag 2 is not a whole number",
            "picture flag 5 is set but there is no picture",
            "explanation flag 31 is set above 30",
        }));
}

} // namespace
