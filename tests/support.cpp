// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).

#include "support.h"

#include "collation/bulgarian.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zt {

// Stores the fonts the fake machine offers and the fixed amount added to every font size it
// realises.
FakeScreen::FakeScreen(std::vector<std::string> fonts, double size_drift)
    : fonts_(std::move(fonts))
    , size_drift_(size_drift)
{
}

const tk::Collation& bulgarian()
{
    // A function-local static is built on its first use and then shared by every session and every
    // sort check.
    static const collation::BulgarianCollation collation;
    return collation;
}

// Copies the rows from 0 to ListCount() − 1; an empty list gives an empty vector.
std::vector<std::string> items(const tk::ListBox& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts.push_back(list.List(i));
    return texts;
}

std::vector<std::string> items(const content::ItemList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts.push_back(list.List(i));
    return texts;
}

// Adjacent texts are compared by collation sort keys, so equal keys pass and the order need not be
// strict. An empty text passes only as the first element: {"", "а"} is in order, {"а", ""} is not.
bool in_sorted_order(const std::vector<std::string>& texts)
{
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].empty())
            return false; // the empty text sorts first
        // Only texts[0] can still be empty here, and an empty text sorts before anything, so the
        // comparison is skipped for it.
        if (!texts[i - 1].empty() && bulgarian().sort_key(texts[i]) < bulgarian().sort_key(texts[i - 1]))
            return false;
    }
    return true;
}

int count_from_environment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    // An unset variable counts as 0, and atoi gives 0 for text with no leading number, so "abc",
    // "0" and "-5" all fall back, while "12x" gives 12.
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

std::string example(const std::string& name)
{
    // Binary mode brings the line endings through byte for byte; a file that cannot be opened
    // gives an empty text.
    std::ifstream in(std::string(ZOL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expect_same_content(const content::Content& a, const content::Content& b)
{
    EXPECT_EQ(a.danni0, b.danni0);
    EXPECT_EQ(a.danni1, b.danni1);
    EXPECT_EQ(a.danni3, b.danni3);
    EXPECT_EQ(a.otgowor, b.otgowor);
    EXPECT_EQ(a.ukazanie, b.ukazanie);
    EXPECT_EQ(a.spis_graf, b.spis_graf);
    // The picture lists must be equally long before they are walked, so index k is valid in both.
    ASSERT_EQ(a.graphika.size(), b.graphika.size());
    for (std::size_t k = 0; k < a.graphika.size(); ++k) {
        SCOPED_TRACE(k);
        // Presence must agree before a picture is dereferenced; an empty slot on both sides counts
        // as equal.
        ASSERT_EQ(bool(a.graphika[k]), bool(b.graphika[k]));
        if (!a.graphika[k])
            continue;
        EXPECT_EQ(a.graphika[k]->pixel_width, b.graphika[k]->pixel_width);
        EXPECT_EQ(a.graphika[k]->pixel_height, b.graphika[k]->pixel_height);
        EXPECT_EQ(a.graphika[k]->width_twips, b.graphika[k]->width_twips);
        EXPECT_EQ(a.graphika[k]->height_twips, b.graphika[k]->height_twips);
        EXPECT_EQ(a.graphika[k]->pixels, b.graphika[k]->pixels);
    }
}

// An n of 0 or less gives an empty list; numbers_up_to(3) gives "1", "2", "3".
std::vector<std::string> numbers_up_to(int n)
{
    std::vector<std::string> texts;
    for (int k = 1; k <= n; ++k)
        texts.push_back(std::to_string(k));
    return texts;
}

// ---------------------------------------------------------------- Session

Session::Session(std::shared_ptr<const content::Package> package, FakeScreen screen)
    : screen_(std::move(screen))
    , application_(bulgarian(), screen_)
    , program_(application_, std::move(package))
    , zol_(&program_.start())
{
}

void Session::pick(int side, const std::string& text)
{
    // A text that is not shown is recorded with ADD_FAILURE, which lets the test go on instead of
    // ending it.
    if (!learner::pick(*zol_, side, text))
        ADD_FAILURE() << "\"" << text << "\" is not shown in Slowo(" << side << ")";
}

void Session::pick_left(const std::string& text)
{
    pick(run::ZOL::left, text);
}

void Session::pick_right(const std::string& text)
{
    pick(run::ZOL::right, text);
}

void Session::pick_pair(int i)
{
    learner::pick_pair(*zol_, i);
}

void Session::pair(const std::string& left, const std::string& right)
{
    // The message names both texts because the returned boolean does not say which one is missing.
    if (!learner::pair(*zol_, left, right))
        ADD_FAILURE() << "\"" << left << "\" or \"" << right << "\" is not shown";
}

void Session::record()
{
    learner::record(*zol_);
}

void Session::withdraw()
{
    learner::withdraw(*zol_);
}

void Session::evaluate()
{
    learner::evaluate(*zol_);
}

void Session::explain()
{
    learner::explain(*zol_);
}

void Session::click_thumbnail()
{
    learner::click_thumbnail(*zol_);
}

appearance::Cwiat& Session::choose_color()
{
    // Expects the menu command to open the colour dialog, then hands back the dialog that is
    // loaded.
    EXPECT_TRUE(learner::choose_colour(*zol_));
    return dialog();
}

appearance::Cwiat& Session::dialog()
{
    // loaded() gives the dialog while it is open and null otherwise; dialog_open makes the same
    // test.
    appearance::Cwiat* open = program_.colour_dialog.loaded();
    EXPECT_NE(open, nullptr) << "the colour dialog is not open";
    return *open;
}

bool Session::dialog_open() const
{
    return program_.colour_dialog.loaded() != nullptr;
}

void Session::pick_slot(int slot)
{
    learner::pick_slot(dialog(), slot);
}

void Session::move_slider(int component, int value)
{
    learner::move_slider(dialog(), component, value);
}

void Session::pick_size(const std::string& points)
{
    // A size that is not in the dialog's list is reported as a failure, and the test goes on.
    if (!learner::pick_size(dialog(), points))
        ADD_FAILURE() << "no font size \"" << points << "\"";
}

void Session::zapis()
{
    EXPECT_TRUE(learner::save(dialog()));
}

void Session::otkaz()
{
    EXPECT_TRUE(learner::cancel(dialog()));
}

// ---------------------------------------------------------------- fixture packages

const std::vector<std::string> fruits { "ябълка", "круша", "слива", "череша", "дюля" };
const std::vector<std::string> colours { "червена", "жълта", "синя", "зелена", "бяла", "кафява", "лилава" };

content::Content plain_content(std::vector<std::string> left, std::vector<std::string> right)
{
    // Title, layout and instructions come from the built-in test, so only the expressions and the
    // flags differ from it.
    const content::Content builtin = content::builtin_content();
    content::Content c;
    const std::size_t n_left = left.size();
    c.danni0 = std::move(left);
    c.danni1 = std::move(right);
    c.danni3 = builtin.danni3;
    c.ukazanie = builtin.ukazanie;
    // Index 0 of the explanation flags holds a header, so flag k sits at index k; resizing to 42
    // entries fills indices 1 to 41 with "0".
    std::vector<std::string> flags { "Ima li obqsneniq" };
    flags.resize(42, "0");
    c.otgowor.push_back(std::move(flags));
    // One flags list plus explanation_lists explanation lists, all but the first empty, so list k
    // lines up with left expression k.
    c.otgowor.resize(content::explanation_lists + 1);
    c.spis_graf = { "Utochnenie dali ima grafika - 30 br" };
    // Picture flags get at least 35 entries, or one per left expression plus the header: 5 left
    // expressions give 35 entries, 40 give 41.
    c.spis_graf.resize(std::max<std::size_t>(35, n_left + 1), "0");
    // One empty picture slot per box, plus slot 0.
    c.graphika.resize(content::picture_boxes + 1);
    return c;
}

std::shared_ptr<const content::Package> package_of(content::Content content)
{
    return std::make_shared<const content::Package>(std::move(content));
}

std::shared_ptr<const content::Package> five_left_three_right()
{
    return package_of(plain_content(fruits, { colours.begin(), colours.begin() + 3 }));
}

std::shared_ptr<const content::Package> five_left_seven_right()
{
    return package_of(plain_content(fruits, colours));
}

std::shared_ptr<const content::Package> eight_by_eight()
{
    return package_of(plain_content({ "едно", "две", "три", "четири", "пет", "шест", "седем", "осем" },
        { "първи", "втори", "трети", "четвърти", "пети", "шести", "седми", "осми" }));
}

tk::PictureRef picture_of(int width_twips, int height_twips)
{
    // The pixel size is the twip size divided by 15 with the remainder dropped, so 3000 × 2000
    // twips give 200 × 133 pixels; the twip fields are then set to the exact values asked for.
    auto picture = tk::Picture::filled(width_twips / 15, height_twips / 15, 0xFF8040C0u);
    picture->width_twips = width_twips;
    picture->height_twips = height_twips;
    return picture;
}

std::shared_ptr<const content::Package> picture_for_left_3()
{
    content::Content c = content::builtin_content();
    // Flag and picture share index 3, the number of the left expression that shows the picture.
    c.spis_graf[3] = "1";
    c.graphika[3] = picture_of(3000, 2000);
    return package_of(std::move(c));
}

std::shared_ptr<const content::Package> explained_left_6()
{
    content::Content c = content::builtin_content();
    c.otgowor[0][6] = "1";
    return package_of(std::move(c));
}

namespace {
    // A Cyrillic word of three or more letters for i >= 0; distinct for distinct i.
    std::string cyrillic_word(const std::string& first, int i)
    {
        // Thirty letters serve as the digits of a base-30 numeral.
        static const char* const letters[] = { "а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л",
            "м", "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ь", "ю", "я" };
        constexpr int base = 30;
        std::string word = first;
        // The digits of i are appended least significant first and padded with "а" to three
        // places, which keeps the words distinct: i = 0 gives first + "ааа", i = 31 gives first +
        // "бба", and i = 27000 needs a fourth letter, "аааб".
        for (int place = 0; place < 3 || i > 0; ++place) {
            word += letters[i % base];
            i /= base;
        }
        return word;
    }

    std::vector<std::string> cyrillic_words(const std::string& first, int n)
    {
        std::vector<std::string> words;
        words.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            words.push_back(cyrillic_word(first, i));
        return words;
    }
} // namespace

std::shared_ptr<const content::Package> faulty_flags()
{
    // Each explanation list gets one line, so a flag that points at a list finds text there.
    content::Content c = plain_content(cyrillic_words("л", 34), cyrillic_words("д", 34));
    for (int k = 1; k <= content::explanation_lists; ++k)
        c.otgowor[static_cast<std::size_t>(k)] = { "ред " + std::to_string(k) };
    // Explanation flags: set above 30, and missing for 33 and 34.
    c.otgowor[0].resize(33, "0");
    // The flags list, 42 entries long from plain_content, was cut to 33 just above, so indices 31
    // and 32 exist while the flags for 33 and 34 are missing.
    c.otgowor[0][31] = "1";
    c.otgowor[0][32] = "7";
    c.otgowor[0][1] = "не"; // not a number: reads as 0
    // Picture flags: empty, not a number, set above 30, and missing for 34.
    c.spis_graf.resize(34, "0");
    // The picture list had 35 entries for 34 left expressions; cutting it to 34 drops the flag of
    // expression 34.
    c.spis_graf[1] = "";
    c.spis_graf[2] = "абв";
    c.spis_graf[4] = "2x";
    c.spis_graf[31] = "1";
    c.spis_graf[32] = "3";
    c.spis_graf[33] = " ";
    return package_of(std::move(c));
}

std::shared_ptr<const content::Package> flags_at_30_and_31()
{
    content::Content c = plain_content(cyrillic_words("л", 31), cyrillic_words("д", 31));
    // With 31 expressions, plain_content still keeps 42 flag entries and 35 picture entries, so
    // indices 30 and 31 exist without resizing.
    c.otgowor[0][30] = "1";
    c.otgowor[0][31] = "1";
    c.otgowor[30] = { "ред 30" };
    c.spis_graf[29] = "1  "; // the strict form allows blanks after the number
    c.spis_graf[30] = "1";
    c.spis_graf[31] = "1";
    // Pictures are stored for 29 and 30 only; the flag set for 31 has none.
    c.graphika[29] = picture_of(1500, 1500);
    c.graphika[30] = picture_of(3000, 1500);
    return package_of(std::move(c));
}

std::shared_ptr<const content::Package> generated(int n)
{
    return package_of(plain_content(cyrillic_words("л", n), cyrillic_words("д", n)));
}

} // namespace zt
