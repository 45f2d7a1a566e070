// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Long random sequences of the learner's actions, each checked against a small
// reference model of the test run. ZOL_SOAK_SEQUENCES sets how many sequences
// run (default 200, of 60 actions or more each); the seed is fixed, so a failure
// repeats and its trace names every action that led to it.
#include "support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>

namespace {

using run::ZOL;
using zt::left_side;
using zt::right_side;
using zt::Side;

// At least 60 actions, more for larger tests so that learners reach the evaluation.
int actions_for(const content::Package& package)
{
    // Gives 8 actions per expression of the smaller side, but never fewer than 60; for example
    // eight_by_eight gets 8 × 8 = 64, and five_left_three_right gets 60, since 24 is below the
    // floor.
    return std::max(60, 8 * std::min(package.Danni(0).ListCount(), package.Danni(1).ListCount()));
}

// package makes the fixture's package; reaches_evaluation decides whether the final check demands
// that some sequence evaluated.
struct Fixture {
    const char* name;
    std::shared_ptr<const content::Package> (*package)();
    bool reaches_evaluation; // within one sequence, now and then
};

// The sequence number modulo the number of entries picks the fixture, so with seven entries each
// fixture gets every seventh sequence.
const Fixture fixtures[] = {
    { "builtin", content::builtin_test, true },
    { "five_left_three_right", zt::five_left_three_right, true },
    // 5 pairs never reach 3 x 2 unpaired right expressions: "Оцени" stays off.
    { "five_left_seven_right", zt::five_left_seven_right, false },
    { "eight_by_eight", zt::eight_by_eight, true },
    { "picture_for_left_3", zt::picture_for_left_3, true },
    { "explained_left_6", zt::explained_left_6, true },
    { "faulty_flags", zt::faulty_flags, true },
};

// What the learner should see, worked out from the actions alone.
class Model {
public:
    // Takes the expressions shown at row 0 of each list as the start-up selection; the current
    // left expression and the thumbnail follow the left one, and the explanation starts as the
    // package's Ukazanie.
    explicit Model(zt::Session& s)
        : s_(s)
        , zol_(s.zol())
        , package_(s.package())
        , n_left_(package_.Danni(0).ListCount())
        , n_right_(package_.Danni(1).ListCount())
    {
        left_selected_ = number_shown(left_side, 0);
        right_selected_ = number_shown(right_side, 0);
        current_left_ = left_selected_;
        thumbnail_ = current_left_;
        explanation_ = package_.Ukazanie();
        evaluate_on_ = rule(); // start-up applies it last
    }

    // One random action of the learner; returns what it was.
    std::string act(std::mt19937& rng)
    {
        // One uniform number u drives the three biased tests below, so their thresholds add up:
        // when neither side is selected, the left list is picked when u < 0.35, and the right list
        // when 0.35 ≤ u < 0.6.
        auto uniform = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        // Otherwise one of the eight kinds is drawn by weight out of 13.5 in total; for example
        // "Избрах", with weight 3, is drawn about 22% of the time.
        int kind;
        if (left_selected_ == 0 && zol_.Slowo[ZOL::left].ListCount() > 0 && u < 0.35)
            kind = 0;
        else if (right_selected_ == 0 && zol_.Slowo[ZOL::right].ListCount() > 0 && u < 0.6)
            kind = 1;
        else if (left_selected_ != 0 && right_selected_ != 0 && u < 0.75)
            kind = 3;
        else
            kind = std::discrete_distribution<int>({ 2, 2, 2, 3, 1.5, 1, 1, 1 })(rng);

        // The first three kinds pick a row of a list.
        constexpr int picked[] = { ZOL::left, ZOL::right, ZOL::pairs };
        switch (kind) {
        case 0:
        case 1:
        case 2: {
            const int list = picked[kind];
            const int count = zol_.Slowo[list].ListCount();
            // An empty list still counts as a step, but nothing is done to the window.
            if (count == 0)
                return "nothing to pick in Slowo(" + std::to_string(list) + ")";
            const int row = uniform(count);
            pick(list, row);
            return "pick Slowo(" + std::to_string(list) + ") row " + std::to_string(row) + " \""
                + zol_.Slowo[list].List(row) + "\"";
        }
        case 3:
            record();
            return "Избрах";
        case 4:
            withdraw();
            return "Върни";
        case 5:
            evaluate();
            return "Оцени";
        case 6:
            explain();
            return "Обясни";
        default:
            click_thumbnail();
            return "thumbnail";
        }
    }

    // Everything that must hold after each action; empty when it does.
    std::string check()
    {
        // Runs all three checks and joins their messages, so one failure shows every mismatch at
        // once.
        std::ostringstream fault;
        check_lists(fault);
        check_buttons(fault);
        check_display(fault);
        return fault.str();
    }

    bool evaluated() const { return evaluated_; }

private:
    // The number of an expression is its 1-based position in the package's list for that side, so
    // the first expression is 1.
    int number_of(const Side& side, const std::string& text) const
    {
        return package_.Danni(side.danni).FindFirst(text) + 1;
    }
    // A row of -1 (no selection) gives 0.
    int number_shown(const Side& side, int row) const
    {
        return row < 0 ? 0 : number_of(side, zol_.Slowo[side.shown].List(row));
    }
    // Each recorded pair uses up one left and one right expression.
    int unpaired_right() const { return n_right_ - static_cast<int>(pairs_.size()); }
    int unpaired_left() const { return n_left_ - static_cast<int>(pairs_.size()); }
    // For example, eight_by_eight with 6 pairs has 2 unpaired right expressions, and 6 ≥ 6 turns
    // the rule on; with 5 pairs, 5 < 3 × 3, so it stays off.
    bool rule() const { return static_cast<int>(pairs_.size()) >= 3 * unpaired_right(); }

    // Showing an expression moves the thumbnail to it and hides the picture window.
    void shown(int k)
    {
        thumbnail_ = k;
        window_shown_ = false;
    }

    // Selecting a pair clears the explanation and makes its left expression the current one.
    void pair_clicked(int i)
    {
        pair_selected_ = i;
        explanation_.clear();
        current_left_ = pairs_[static_cast<std::size_t>(i)].first;
        shown(current_left_);
    }

    // The model changes only when the row differs from the one held, since assigning the held
    // index raises no click.
    void pick(int list, int row)
    {
        const bool changes = zol_.Slowo[list].ListIndex() != row;
        if (list == ZOL::left && changes) {
            left_selected_ = number_shown(left_side, row);
            current_left_ = left_selected_;
            shown(current_left_);
        } else if (list == ZOL::right && changes) {
            right_selected_ = number_shown(right_side, row);
        } else if (list == ZOL::pairs && changes) {
            pair_clicked(row);
        }
        learner::select(zol_, list, row);
    }

    // Both sides must be selected; recording clears both selections and switches the caption to
    // the remaining count.
    bool record_choice()
    {
        if (left_selected_ == 0 || right_selected_ == 0)
            return false;
        pairs_.emplace_back(left_selected_, right_selected_);
        left_selected_ = right_selected_ = 0;
        counted_ = true;
        return true;
    }

    // Every click of an enabled command button first applies the rule for
    // "Оцени" to the lists as they stand, then acts; nothing applies it after
    // the action. A disabled button raises nothing.
    void record()
    {
        // After evaluation the button is disabled, so the click raises nothing and the model stays
        // as it is.
        if (!evaluated_) {
            evaluate_on_ = rule();
            record_choice();
        }
        // Presses the real button after the model has been updated.
        s_.record();
    }

    // Removes the selected pair and moves the selection to the pair that takes its place, or to
    // the new last one; for example, with 3 pairs and row 2 selected, 2 remain and row 1 is
    // selected; with none left, nothing is.
    void withdraw()
    {
        if (!evaluated_)
            evaluate_on_ = rule();
        if (!evaluated_ && pair_selected_ >= 0) {
            pairs_.erase(pairs_.begin() + pair_selected_);
            const int count = static_cast<int>(pairs_.size());
            const int next = pair_selected_ < count ? pair_selected_ : count - 1;
            pair_selected_ = -1;
            if (next >= 0)
                pair_clicked(next);
            counted_ = true;
        }
        s_.withdraw();
    }

    // The button is enabled only as evaluate_on_ says, so a click while it is off does nothing in
    // the model.
    void evaluate()
    {
        if (evaluate_on_) {
            evaluate_on_ = rule();
            // A click that the rule has just turned off still evaluates.
            if (!pairs_.empty()) {
                evaluated_ = true;
                pair_clicked(0);
                evaluate_on_ = false;
            }
        }
        s_.evaluate();
    }

    // The button is enabled after evaluation, or until the first explanation, so the rule is
    // applied only when the click is raised.
    void explain()
    {
        if (evaluated_ || !explained_)
            evaluate_on_ = rule();
        if (!evaluated_ && !explained_) {
            // k is read first, because record_choice clears left_selected_.
            const int k = left_selected_;
            // Before evaluation, "Обясни" records the current choice and explains its left
            // expression, once only.
            if (record_choice()) {
                explained_ = true;
                explain_expression(k);
            }
        } else if (evaluated_ && pair_selected_ >= 0) {
            // After evaluation, it explains the left expression of the selected pair and turns
            // "Оцени" off.
            explain_expression(pairs_[static_cast<std::size_t>(pair_selected_)].first);
            evaluate_on_ = false;
        }
        s_.explain();
    }

    void explain_expression(int k)
    {
        // Quotes the right expression with the same number k, which is not always the one the
        // learner chose.
        explanation_ = "\r\n\"" + package_.Danni(0).List(k - 1) + "\" е във връзка с \""
            + package_.Danni(1).List(k - 1) + "\"";
        // Extra lines from Otgowor(k) are appended only when k is within explanation_lists and
        // item k of Otgowor(0) reads as a positive number.
        if (k <= content::explanation_lists && tk::number_from_text(package_.Otgowor(0).List(k)) > 0)
            for (const std::string& line : zt::items(package_.Otgowor(k)))
                explanation_ += "\r\n" + line;
        shown(k);
    }

    // The stored picture a flag names, null when the flag names none.
    tk::PictureRef stored(int k) const
    {
        // Null unless item k of Spis_graf is strictly a positive number and k lies in 1 to
        // picture_boxes.
        const auto flag = tk::strict_number_from_text(package_.Spis_graf().List(k));
        if (!flag || *flag <= 0 || k < 1 || k > content::picture_boxes)
            return nullptr;
        return package_.Graphika(k);
    }

    // The picture window opens only when the current left expression has a stored picture.
    void click_thumbnail()
    {
        if (stored(current_left_))
            window_shown_ = true;
        s_.click_thumbnail();
    }

    // Sort keys are kept for the model's whole life, because check_lists compares every pair of
    // neighbouring rows after each action.
    const std::string& key(const std::string& text)
    {
        auto found = keys_.find(text);
        if (found == keys_.end())
            found = keys_.emplace(text, zt::bulgarian().sort_key(text)).first;
        return found->second;
    }

    void check_lists(std::ostream& fault)
    {
        // One counter per number of each side; slot 0 is unused.
        std::vector<int> seen[2] = { std::vector<int>(static_cast<std::size_t>(n_left_ + 1)),
            std::vector<int>(static_cast<std::size_t>(n_right_ + 1)) };
        // For each side, the hidden twin must hold, row by row, the number of the text shown at
        // that row, and the shown rows must follow the collation.
        for (const Side& side : zt::sides) {
            const tk::ListBox& shown = zol_.Slowo[side.shown];
            const tk::ListBox& twin = zol_.dum_N[side.twin];
            if (shown.ListCount() != twin.ListCount())
                fault << "Slowo(" << side.shown << ") and dum_N(" << side.twin << ") differ in count\n";
            for (int i = 0; i < shown.ListCount(); ++i) {
                const int k = number_of(side, shown.List(i));
                if (twin.List(i) != std::to_string(k))
                    fault << "dum_N(" << side.twin << ") item " << i << " is " << twin.List(i) << ", not "
                          << k << "\n";
                // A text that is not in the package gives 0 and is not counted, so its number is
                // then reported as occurring 0 times.
                if (k >= 1)
                    ++seen[side.danni][static_cast<std::size_t>(k)];
                if (i > 0 && key(shown.List(i)) < key(shown.List(i - 1)))
                    fault << "Slowo(" << side.shown << ") out of order at " << i << "\n";
            }
        }
        const tk::ListBox& entries = zol_.Slowo[ZOL::pairs];
        // The pairs list and its two number lists must each have as many rows as the model's
        // pairs.
        if (entries.ListCount() != static_cast<int>(pairs_.size())
            || zol_.dum_N[ZOL::pair_lefts].ListCount() != entries.ListCount()
            || zol_.dum_N[ZOL::pair_rights].ListCount() != entries.ListCount())
            fault << "recorded pairs: " << entries.ListCount() << " entries, "
                  << zol_.dum_N[ZOL::pair_lefts].ListCount() << " and "
                  << zol_.dum_N[ZOL::pair_rights].ListCount() << " numbers, " << pairs_.size()
                  << " expected\n";
        for (int i = 0; i < static_cast<int>(pairs_.size()); ++i) {
            const auto [left, right] = pairs_[static_cast<std::size_t>(i)];
            // Each entry shows the left text, a space and the right text.
            const std::string text
                = package_.Danni(0).List(left - 1) + " " + package_.Danni(1).List(right - 1);
            if (entries.List(i) != text || zol_.dum_N[ZOL::pair_lefts].List(i) != std::to_string(left)
                || zol_.dum_N[ZOL::pair_rights].List(i) != std::to_string(right))
                fault << "pair " << i << " is \"" << entries.List(i) << "\" "
                      << zol_.dum_N[ZOL::pair_lefts].List(i) << "/" << zol_.dum_N[ZOL::pair_rights].List(i)
                      << ", expected \"" << text << "\" " << left << "/" << right << "\n";
            ++seen[0][static_cast<std::size_t>(left)];
            ++seen[1][static_cast<std::size_t>(right)];
        }
        // Each number must occur exactly once on its side: either still offered in its list or
        // recorded in one pair.
        for (std::size_t side = 0; side < std::size(seen); ++side)
            for (std::size_t k = 1; k < seen[side].size(); ++k)
                if (seen[side][k] != 1)
                    fault << "number " << k << " of side " << side << " occurs " << seen[side][k]
                          << " times\n";
        if (zt::items(zol_.dum_N[ZOL::left_numbers]) != zt::numbers_up_to(n_left_)
            || zt::items(zol_.dum_N[ZOL::right_numbers]) != zt::numbers_up_to(n_right_))
            fault << "number tables changed\n";
        // Nastroiki must hold a single item, the smaller count as text; for example "3" for
        // five_left_three_right.
        if (zt::items(zol_.Nastroiki)
            != std::vector<std::string> { std::to_string(std::min(n_left_, n_right_)) })
            fault << "Nastroiki changed\n";

        // Selections are compared by expression number, not by row, because rows shift as items
        // leave and come back.
        if (number_shown(left_side, zol_.Slowo[ZOL::left].ListIndex()) != left_selected_)
            fault << "left selection on " << number_shown(left_side, zol_.Slowo[ZOL::left].ListIndex())
                  << ", expected " << left_selected_ << "\n";
        if (number_shown(right_side, zol_.Slowo[ZOL::right].ListIndex()) != right_selected_)
            fault << "right selection on " << number_shown(right_side, zol_.Slowo[ZOL::right].ListIndex())
                  << ", expected " << right_selected_ << "\n";
        if (entries.ListIndex() != pair_selected_)
            fault << "pair selection " << entries.ListIndex() << ", expected " << pair_selected_ << "\n";
    }

    // "Избрах" and "Върни" stay on until evaluation; "Оцени" follows the rule as last applied;
    // "Обясни" is on after evaluation or until the first explanation.
    void check_buttons(std::ostream& fault)
    {
        const std::pair<int, bool> expected[]
            = { { ZOL::record, !evaluated_ }, { ZOL::withdraw, !evaluated_ }, { ZOL::evaluate, evaluate_on_ },
                  { ZOL::explain, evaluated_ || !explained_ } };
        for (const auto& [button, enabled] : expected)
            if (zol_.Uprawl[button].Enabled() != enabled)
                fault << "Uprawl(" << button << ") enabled " << zol_.Uprawl[button].Enabled() << ", expected "
                      << enabled << "\n";
    }

    void check_display(std::ostream& fault)
    {
        // "Оставащи:" stays until the first record or withdrawal; then "Остават: " followed by the
        // smaller unpaired count; after evaluation, the share of pairs whose numbers match, out of
        // the smaller side.
        std::string caption = "Оставащи:";
        if (evaluated_) {
            int correct = 0;
            for (const auto& [left, right] : pairs_)
                correct += left == right;
            const double percent = 100.0 * correct / std::min(n_left_, n_right_);
            // nearbyint rounds by the current rounding mode, so under the default mode 5 correct
            // out of 8 gives 62.5, which becomes 62.
            caption = "Верни: " + std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
        } else if (counted_) {
            caption = "Остават: " + std::to_string(std::min(unpaired_left(), unpaired_right()));
        }
        if (zol_.Ndapis.Caption() != caption)
            fault << "Ndapis \"" << zol_.Ndapis.Caption() << "\", expected \"" << caption << "\"\n";

        if (zol_.Prowerka[ZOL::verdict].Visible() != evaluated_)
            fault << "verdict box visible " << zol_.Prowerka[ZOL::verdict].Visible() << "\n";
        if (pair_selected_ >= 0) {
            const auto [left, right] = pairs_[static_cast<std::size_t>(pair_selected_)];
            const char* verdict = left == right ? "ДА" : "НЕ";
            // A matching pair expects "ДА" on colour value 65280; any other pair expects "НЕ" on
            // 255.
            const tk::Colour colour = left == right ? 65280 : 255;
            if (zol_.Prowerka[ZOL::verdict].Text() != verdict
                || zol_.Prowerka[ZOL::verdict].BackColor() != colour)
                fault << "verdict \"" << zol_.Prowerka[ZOL::verdict].Text() << "\" on "
                      << zol_.Prowerka[ZOL::verdict].BackColor() << ", expected \"" << verdict << "\"\n";
        }
        if (zol_.Prowerka[ZOL::explanation].Text() != explanation_)
            fault << "Prowerka(0) \"" << zol_.Prowerka[ZOL::explanation].Text() << "\", expected \""
                  << explanation_ << "\"\n";
        if (zol_.Current_Left != current_left_)
            fault << "Current_Left " << zol_.Current_Left << ", expected " << current_left_ << "\n";
        // The thumbnail shows the stored picture when there is one, and otherwise whatever picture
        // the default picture box holds.
        const tk::PictureRef thumbnail
            = stored(thumbnail_) ? stored(thumbnail_) : zol_.Grafika[ZOL::default_picture].Picture();
        if (zol_.Grafika[ZOL::thumbnail].Picture() != thumbnail)
            fault << "thumbnail not the picture of " << thumbnail_ << "\n";
        if (s_.picture_window_visible() != window_shown_)
            fault << "picture window visible " << s_.picture_window_visible() << "\n";
    }

    zt::Session& s_;
    run::ZOL& zol_;
    const content::Package& package_;
    const int n_left_;
    const int n_right_;
    // Recorded pairs in the order of the pairs list, as (left number, right number).
    std::vector<std::pair<int, int>> pairs_;
    int left_selected_ = 0; // number of the selected expression, 0 none
    int right_selected_ = 0;
    // Row of the pairs list that is selected, -1 when none is.
    int pair_selected_ = -1;
    bool evaluated_ = false;
    bool evaluate_on_ = false; // the rule for "Оцени" as the last click (or start-up) found it
    // Before evaluation, "Обясни" can be used only while this is false.
    bool explained_ = false;
    // Set by the first record or withdrawal that changes the pairs, and switches the caption to
    // the remaining count.
    bool counted_ = false;
    int current_left_ = 0;
    // Number of the expression whose picture the thumbnail should show.
    int thumbnail_ = 0;
    bool window_shown_ = false;
    std::string explanation_;
    std::map<std::string, std::string> keys_;
};

TEST(Model, RandomLearnersKeepEveryInvariant)
{
    // ZOL_SOAK_SEQUENCES overrides the default of 200 sequences.
    const int sequences = zt::count_from_environment("ZOL_SOAK_SEQUENCES", 200);
    constexpr int fixture_count = static_cast<int>(std::size(fixtures));
    // Each package is built once and shared by every sequence of its fixture.
    std::vector<std::shared_ptr<const content::Package>> packages;
    for (const Fixture& fixture : fixtures)
        packages.push_back(fixture.package());
    std::vector<int> evaluated(fixture_count);

    for (int sequence = 0; sequence < sequences; ++sequence) {
        const int f = sequence % fixture_count;
        // The seed depends only on the sequence number, so a run with the same count repeats
        // exactly.
        std::mt19937 rng(20261211u + static_cast<unsigned>(sequence));
        zt::Session s(packages[static_cast<std::size_t>(f)]);
        Model model(s);
        const int actions = actions_for(s.package());
        std::vector<std::string> trace { "start-up" };
        std::string fault = model.check();
        // Stops at the first failed check, so the trace ends with the action that caused it.
        for (int step = 0; fault.empty() && step < actions; ++step) {
            trace.push_back(model.act(rng));
            fault = model.check();
        }
        if (!fault.empty()) {
            std::ostringstream story;
            for (std::size_t i = 0; i < trace.size(); ++i)
                story << "  " << i << ": " << trace[i] << "\n";
            // The trace is numbered from 0, the start-up, so step i is the i-th action.
            FAIL() << "sequence " << sequence << " on " << fixtures[f].name << " after:\n"
                   << story.str() << fault;
        }
        evaluated[static_cast<std::size_t>(f)] += model.evaluated();
    }

    // The learners must reach the evaluated phase, or half the behaviour goes unchecked.
    if (sequences >= 20 * fixture_count)
        for (int f = 0; f < fixture_count; ++f) {
            // This is demanded only when there are at least 20 sequences per fixture, 140 with the
            // seven fixtures, so a short run cannot fail merely for lack of evaluations.
            EXPECT_TRUE(evaluated[static_cast<std::size_t>(f)] > 0 || !fixtures[f].reaches_evaluation)
                << fixtures[f].name;
        }
}

} // namespace
