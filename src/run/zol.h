// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test run (src/run): the main window.
//
// The main window ZOL: the two expression lists, the recorded pairs, the
// invisible working lists that hold the whole state of a test run, and the
// handlers through which the learner pairs, evaluates and asks for
// explanations.
#pragma once

#include "content/package.h"
#include "pictures/zol_graphika.h"
#include "toolkit/window.h"

#include <cstdint>

namespace run {

class Program;

class ZOL : public tk::Window {
public:
    explicit ZOL(Program& program);

    // The slots of the control arrays, by what they hold.
    // Slowo: the lists the learner sees.
    static constexpr int left = 0; // left expressions not yet paired (sorted)
    static constexpr int right = 1; // right expressions not yet paired (sorted)
    static constexpr int pairs = 2; // the recorded pairs, in the order of recording
    // Uprawl: the command buttons.
    static constexpr int record = 0; // "Избрах"
    static constexpr int withdraw = 1; // "Върни"
    static constexpr int evaluate = 2; // "Оцени"
    static constexpr int explain = 3; // "Обясни"
    // dum_N: the invisible lists of expression numbers, as decimal text.
    static constexpr int left_twin = 0; // the number of each item of Slowo(left)
    static constexpr int right_twin = 1; // the number of each item of Slowo(right)
    static constexpr int pair_lefts = 2; // the left number of each recorded pair
    static constexpr int pair_rights = 3; // the right number of each recorded pair
    static constexpr int left_numbers = 4; // "1" to nL, never changed after start-up
    static constexpr int right_numbers = 5; // "1" to nR, likewise
    // Prowerka: the text boxes.
    static constexpr int explanation = 0; // the instructions, then explanations
    static constexpr int verdict = 1; // "ДА" or "НЕ" for the selected pair, shown once evaluated
    // Grafika: the picture boxes.
    static constexpr int thumbnail = 0; // the picture of the current left expression
    static constexpr int default_picture = 1; // shown when that expression has none
    // The verdict box's colours.
    static constexpr tk::Colour verdict_right = tk::rgb(0, 255, 0);
    static constexpr tk::Colour verdict_wrong = tk::rgb(255, 0, 0);

    // Visible controls.
    tk::ControlArray<tk::ListBox> Slowo;
    tk::ControlArray<tk::CommandButton> Uprawl;
    tk::Label Ndapis; // remaining count, then the score
    tk::ControlArray<tk::TextBox> Prowerka;
    tk::ControlArray<tk::PictureBox> Grafika;
    // Invisible working lists.
    tk::ControlArray<tk::ListBox> dum_N;
    tk::ListBox Nastroiki;
    static constexpr int correct_combinations_item = 0; // of Nastroiki, as decimal text
    tk::ControlArray<tk::ListBox> Cweta;
    static constexpr int appearance_record = 0; // of Cweta: the colours and font of the window

    int Correct_Pairs = 0;
    std::int16_t Current_Left = 0; // 16 bits, as every counter and number of the window

    // Event handlers.
    void Slowo_Click(std::int16_t Index);
    void dum_N_Click(std::int16_t Index);
    void Uprawl_Click(std::int16_t Index);
    // A press on a disabled button (by its shortcut): says why it does nothing.
    void Uprawl_Unavailable(std::int16_t Index);
    void Grafika_Click(std::int16_t Index);
    void Izhod_Click();
    void Cwqt_Click();

    void close_requested() override { Izhod_Click(); }

    // The phase of the test run is read off "Избрах": enabled while the
    // learner pairs, disabled once the test is evaluated.
    bool evaluated() const { return !Uprawl[record].Enabled(); }

    // How many recorded pairs make "Оцени" available in a test of nR right
    // expressions: at least three times as many as the right ones left.
    static int pairs_to_evaluate(int nR) { return (3 * nR + 3) / 4; }

protected:
    void Form_Load() override;

private:
    // An expression list with its twin and its number table (slots of Slowo and dum_N).
    struct Side {
        int shown;
        int twin;
        int numbers;
    };
    static constexpr Side left_side { left, left_twin, left_numbers };
    static constexpr Side right_side { right, right_twin, right_numbers };

    void Fill_Number_Lists();
    void Fill_Expression_Lists();
    void Map_Expression_Numbers();
    void Show_Remaining();
    void Update_Evaluate_Button();
    // What a screen reader says of the recorded pairs' list: whether one is
    // selected, and what its keys do.
    void Describe_Pairs();
    // Each gives what the learner hears of it.
    std::string Record_Pair();
    std::string Withdraw_Pair();
    int Return_Expression(Side side, const std::string& number);
    void Map_Returned_Number(Side side, int row);
    void Evaluate_Pairs();
    // Records the selected expressions as a pair, as "Избрах" does, then
    // explains the left one: the learner who asks gives the pair up.
    std::string Explain_Selection();
    void Explain_Recorded_Pair();
    void Explain_Expression(std::int16_t k);
    void Show_Thumbnail(std::int16_t k);

    // The expression numbers kept as text in the working lists, as numbers.
    std::int16_t left_number(int row) const; // of Slowo(left) row
    std::int16_t pair_left_number(int pair) const; // of recorded pair
    bool pair_is_correct(int pair) const; // its two numbers are equal, compared as text
    // Where the content first holds the text shown at row of an expression
    // list (-1 if nowhere, which the content rules out); kept as the item's data.
    int content_position(Side side, int row);
    // What a screen reader says: why a command found nothing chosen, a
    // recorded pair (with its verdict once evaluated), the selected pair's verdict.
    std::string nothing_chosen() const;
    std::string spoken_pair_row(int i) const;
    std::string spoken_recorded_pair(int i) const; // "генерал – адмирал"
    std::string spoken_verdict() const;
    // Why a press on a disabled button does nothing, and what makes it work.
    std::string why_unavailable(int button) const;
    // The number of correct combinations that start-up stored in Nastroiki.
    double correct_combinations() const;

    Program& program_;
    const content::Package& danni_;
};

} // namespace run
