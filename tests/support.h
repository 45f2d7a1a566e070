// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The headless harness of the behaviour tests: a fake screen, the Bulgarian
// collation, a session that starts the program on a content package, the
// learner's actions on the real controls, and the fixture packages.
#pragma once

#include "appearance/cwiat.h"
#include "content/package.h"
#include "learner.h"
#include "pictures/zol_graphika.h"
#include "run/program.h"
#include "run/zol.h"
#include "toolkit/window.h"

#include <memory>
#include <string>
#include <vector>

namespace zt {

// A machine with a fixed set of fonts; realised sizes may be off by a fixed
// amount, as a screen that only has certain sizes would make them.
class FakeScreen : public tk::Screen {
public:
    explicit FakeScreen(
        std::vector<std::string> fonts = { "Verdana", "Times New Roman", "Arial", "Courier New" },
        double size_drift = 0.0);
    std::vector<std::string> font_names() const override { return fonts_; }
    double font_size_taken(const std::string&, double requested) const override
    {
        return requested + size_drift_;
    }

private:
    std::vector<std::string> fonts_;
    double size_drift_;
};

// One side of the test: its list and that list's twin in the main window, and
// its expressions in the package (Danni(0) or Danni(1)).
struct Side {
    int shown;
    int twin;
    int danni;
};
inline constexpr Side left_side { run::ZOL::left, run::ZOL::left_twin, 0 };
inline constexpr Side right_side { run::ZOL::right, run::ZOL::right_twin, 1 };
inline constexpr Side sides[] = { left_side, right_side };

// The order of the sorted lists, one instance for all tests.
const tk::Collation& bulgarian();

// The items of a list, in order.
std::vector<std::string> items(const tk::ListBox& list);
std::vector<std::string> items(const content::ItemList& list);

// True when the texts stand in the order of the collation.
bool in_sorted_order(const std::vector<std::string>& texts);

// A positive whole number from the environment variable name (the length of a
// soak or fuzz run), or fallback when it is unset or not such a number.
int count_from_environment(const char* name, int fallback);

// The text of a file under examples/ (name relative to it), byte for byte.
std::string example(const std::string& name);

// Expects two packages to hold the same texts and the same pictures, item for item.
void expect_same_content(const content::Content& a, const content::Content& b);

// The texts "1" to "n".
std::vector<std::string> numbers_up_to(int n);

// One run of the program on a package, started as the program starts.
class Session {
public:
    explicit Session(std::shared_ptr<const content::Package> package = content::builtin_test(),
        FakeScreen screen = FakeScreen());

    run::ZOL& zol() { return *zol_; }
    const content::Package& package() const { return program_.package(); }
    tk::Application& application() { return application_; }
    run::Program& program() { return program_; }
    // The picture window if it is loaded, else null.
    pictures::ZOL_Graphika* picture_window() { return program_.picture_window.loaded(); }

    // The learner's actions (learner.h), a text that is not shown reported as
    // a failure; a click on a disabled button raises nothing.
    void pick_left(const std::string& text);
    void pick_right(const std::string& text);
    void pick_pair(int i);
    void pair(const std::string& left, const std::string& right);
    void record();
    void withdraw();
    void evaluate();
    void explain();
    void click_thumbnail();

    // The learner in the colour and font dialog.
    appearance::Cwiat& choose_color(); // "Color" in the main window
    appearance::Cwiat& dialog(); // the open dialog
    bool dialog_open() const;
    void pick_slot(int slot);
    void move_slider(int component, int value);
    void pick_size(const std::string& points);
    void zapis();
    void otkaz();
    // The appearance record, item by item.
    std::string record_item(int item) const { return appearance_record().List(item); }
    std::vector<std::string> whole_record() const { return items(appearance_record()); }

    // What the learner sees.
    std::string remaining() const { return zol_->Ndapis.Caption(); }
    std::string explanation() const { return zol_->Prowerka[run::ZOL::explanation].Text(); }
    std::vector<std::string> pairs() const { return items(zol_->Slowo[run::ZOL::pairs]); }
    bool picture_window_visible() { return picture_window() && picture_window()->Visible(); }
    std::string left_text(int k) const { return learner::left_text(package(), k); }
    std::string right_text(int k) const { return learner::right_text(package(), k); }

private:
    void pick(int side, const std::string& text);
    const tk::ListBox& appearance_record() const { return zol_->Cweta[run::ZOL::appearance_record]; }

    FakeScreen screen_;
    tk::Application application_;
    run::Program program_;
    run::ZOL* zol_;
};

// ---------------------------------------------------------------- fixture packages

// A package of the given expressions with the built-in test's title, layout
// and instructions, every flag "0" and every explanation list empty.
content::Content plain_content(std::vector<std::string> left, std::vector<std::string> right);
std::shared_ptr<const content::Package> package_of(content::Content content);

// Five fruits on the left against three colours on the right: N = 3.
std::shared_ptr<const content::Package> five_left_three_right();
// Five left against seven right: N = 5.
std::shared_ptr<const content::Package> five_left_seven_right();
// Eight against eight: N = 8, where the scores fall on exact halves.
std::shared_ptr<const content::Package> eight_by_eight();
// The built-in test with a picture of 3000 x 2000 twips for left expression 3.
std::shared_ptr<const content::Package> picture_for_left_3();
tk::PictureRef picture_of(int width_twips, int height_twips);
// The built-in test with explanation flag "1" for left expression 6.
std::shared_ptr<const content::Package> explained_left_6();
// 34 left and 34 right with flags a package must not hold: picture flags
// missing, empty, not a number or set above 30, explanation flags above 30.
std::shared_ptr<const content::Package> faulty_flags();
// 31 left and 31 right: explanation flags and picture flags "1" for 30 and
// 31, with lines and a picture for 30, and "1  " for a picture of 29.
std::shared_ptr<const content::Package> flags_at_30_and_31();
// n distinct Cyrillic expressions on each side.
std::shared_ptr<const content::Package> generated(int n);

// The texts of the fixtures, for readable tests.
extern const std::vector<std::string> fruits; // five left expressions
extern const std::vector<std::string> colours; // seven right expressions

} // namespace zt
