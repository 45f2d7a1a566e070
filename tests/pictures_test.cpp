// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The thumbnail of the current left expression and the picture window.
#include "support.h"

#include <gtest/gtest.h>

namespace {

using run::ZOL;

TEST(Pictures, TheBuiltinTestShowsNoPictureAndOpensNothing)
{
    // In the built-in test the thumbnail holds a null picture for each of these lefts, and
    // clicking it opens no window. This holds whether the left was picked directly or through a
    // pair.
    zt::Session s;
    for (const char* left : { "редник", "сержант", "генерал" }) {
        s.pick_left(left);
        s.click_thumbnail();
        EXPECT_EQ(s.zol().Grafika[ZOL::thumbnail].Picture(), nullptr) << left;
        EXPECT_FALSE(s.picture_window_visible()) << left;
    }
    s.pair("сержант", "подофицер");
    s.pick_pair(0);
    s.click_thumbnail();
    EXPECT_EQ(s.zol().Grafika[ZOL::thumbnail].Picture(), nullptr);
    EXPECT_FALSE(s.picture_window_visible());
}

TEST(Pictures, ThePictureOfLeftThreeInTheThumbnailAndTheWindow)
{
    // This package gives left number 3, "младши сержант", a picture, and the thumbnail is compared
    // with the package's own Graphika(3).
    zt::Session s(zt::picture_for_left_3());
    run::ZOL& zol = s.zol();
    const tk::PictureRef picture = s.package().Graphika(3);

    s.pick_left("младши сержант");
    EXPECT_EQ(zol.Current_Left, 3);
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), picture);
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Width(), 1575) << "shown unscaled, the box keeps its size";
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Height(), 1335);
    EXPECT_FALSE(s.picture_window_visible());
    // A screen reader names the picture by its expression and offers to open it.
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].accessible_name(), "Картина на „младши сержант“");
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].accessible_description(),
        "Интервал отваря картината в отделен прозорец.");

    // A click opens a window 3100 by 2250, with the display at its top-left corner filling 3000 by
    // 2000.
    s.click_thumbnail();
    ASSERT_TRUE(s.picture_window_visible());
    pictures::ZOL_Graphika& window = *s.picture_window();
    EXPECT_EQ(
        window.Graphika[pictures::ZOL_Graphika::display].accessible_name(), "Картина на „младши сержант“");
    EXPECT_NE(window.design().description.find("Esc затваря"), std::string::npos);
    EXPECT_EQ(window.Width(), 3100);
    EXPECT_EQ(window.Height(), 2250);
    EXPECT_EQ(window.Graphika[pictures::ZOL_Graphika::display].Picture(), picture);
    EXPECT_EQ(window.Graphika[pictures::ZOL_Graphika::display].Left(), 0);
    EXPECT_EQ(window.Graphika[pictures::ZOL_Graphika::display].Top(), 0);
    EXPECT_EQ(window.Graphika[pictures::ZOL_Graphika::display].Width(), 3000);
    EXPECT_EQ(window.Graphika[pictures::ZOL_Graphika::display].Height(), 2000);
    s.click_thumbnail(); // already shown: stays shown
    EXPECT_TRUE(s.picture_window_visible());

    // Picking a left without a picture closes the window and puts the default picture back. Its
    // accessible text then names the missing picture and describes no action.
    s.pick_left("сержант");
    EXPECT_FALSE(s.picture_window_visible());
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), zol.Grafika[ZOL::default_picture].Picture())
        << "the default picture";
    // No picture: nothing is promised that a press would not do.
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].accessible_name(), "Няма картина за „сержант“");
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].accessible_description(), "");
    s.click_thumbnail();
    EXPECT_FALSE(s.picture_window_visible());
}

TEST(Pictures, ASelectedPairOrAnExplanationHidesTheWindow)
{
    zt::Session s(zt::picture_for_left_3());
    run::ZOL& zol = s.zol();
    s.pair("сержант", "подофицер");
    s.pick_left("младши сержант");
    s.click_thumbnail();
    ASSERT_TRUE(s.picture_window_visible());
    // Selecting a pair hides the window and makes the pair's left current: "сержант", number 4.
    s.pick_pair(0);
    EXPECT_FALSE(s.picture_window_visible());
    EXPECT_EQ(zol.Current_Left, 4);

    s.pick_left("редник"); // "младши сержант" is still selected: choose it anew
    s.pick_left("младши сержант");
    s.click_thumbnail();
    ASSERT_TRUE(s.picture_window_visible());
    s.pick_right("капрал");
    EXPECT_TRUE(s.picture_window_visible()) << "a right expression has no picture";
    // An explanation hides the window too, but the thumbnail keeps the picture of left 3, the
    // current left.
    s.explain();
    EXPECT_FALSE(s.picture_window_visible());
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), s.package().Graphika(3))
        << "the explained expression's picture";
}

TEST(Pictures, ClosedWindowShowsAgainAndTheLastLeftStaysCurrent)
{
    zt::Session s(zt::picture_for_left_3());
    s.pick_left("младши сержант");
    s.click_thumbnail();
    // Closing the window only hides it, and the next click shows it again at its full size.
    s.picture_window()->close_requested();
    EXPECT_FALSE(s.picture_window_visible());
    s.click_thumbnail();
    ASSERT_TRUE(s.picture_window_visible());
    EXPECT_EQ(s.picture_window()->Width(), 3100);

    // Pair every left expression, the last one being left 3.
    for (int k = 17; k >= 3; --k)
        s.pair(s.left_text(k), s.right_text(k));
    // Lefts 1 and 2 are paired crosswise after the fifteen pairs from 17 down to 3, so every left
    // is used. The Current_Left check below confirms that the pair at index 14 is the one whose
    // left is 3.
    s.pair(s.left_text(1), s.right_text(2));
    s.pair(s.left_text(2), s.right_text(1));
    s.pick_pair(14);
    // With the left list empty nothing is left to pick, yet the selected pair keeps left 3 current
    // and its picture still opens.
    EXPECT_EQ(s.zol().Slowo[ZOL::left].ListCount(), 0);
    EXPECT_EQ(s.zol().Current_Left, 3);
    s.click_thumbnail();
    EXPECT_TRUE(s.picture_window_visible());
}

TEST(Pictures, LeftNumber30IsTheLastToHaveAPicture)
{
    // Lefts 29 and 30 must show the package's picture and open it, while left 31 must show the
    // default and open nothing.
    zt::Session s(zt::flags_at_30_and_31());
    run::ZOL& zol = s.zol();
    struct Row {
        int k;
        bool shown;
    };
    for (const Row row : { Row { 29, true }, Row { 30, true }, Row { 31, false } }) {
        s.pick_left(s.left_text(row.k));
        const tk::PictureRef expected
            = row.shown ? s.package().Graphika(row.k) : zol.Grafika[ZOL::default_picture].Picture();
        // This stops the row if the package has no picture at 29 or 30, so a null expected picture
        // cannot match a null thumbnail and pass.
        ASSERT_TRUE(expected || !row.shown);
        EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), expected) << row.k;
        s.click_thumbnail();
        EXPECT_EQ(s.picture_window_visible(), row.shown) << row.k;
    }
}

// Flags a package must not hold count as no picture.
TEST(Pictures, FlagsWithoutAPictureShowTheDefaultAndOpenNothing)
{
    zt::Session s(zt::faulty_flags());
    run::ZOL& zol = s.zol();
    // Current_Left is asserted first so that each thumbnail is judged only after the pick has
    // reached that left number.
    for (int k : { 1, 2, 4, 31, 32, 33, 34 }) {
        s.pick_left(s.left_text(k));
        ASSERT_EQ(zol.Current_Left, k);
        EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), zol.Grafika[ZOL::default_picture].Picture()) << k;
        s.click_thumbnail();
        EXPECT_FALSE(s.picture_window_visible()) << k;
    }
}

} // namespace
