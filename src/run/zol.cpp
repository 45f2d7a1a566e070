// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test run (src/run): the main window.
//
// The main window's handlers and what they run; its controls are made in
// zol_design.cpp.

#include "run/zol.h"

#include "appearance/cwiat.h"
#include "run/program.h"

#include <string>

namespace run {

namespace {

    // "генерал – адмирал": a pair as a screen reader says it.
    std::string spoken_pair(const std::string& left, const std::string& right)
    {
        return left + " – " + right;
    }

} // namespace

// ---------------------------------------------------------------- numbers kept as text

std::int16_t ZOL::left_number(int row) const
{
    return tk::int16_from_text(dum_N[left_twin].List(row));
}

std::int16_t ZOL::pair_left_number(int pair) const
{
    return tk::int16_from_text(dum_N[pair_lefts].List(pair));
}

bool ZOL::pair_is_correct(int pair) const
{
    return dum_N[pair_lefts].List(pair) == dum_N[pair_rights].List(pair);
}

double ZOL::correct_combinations() const
{
    return tk::number_from_text(Nastroiki.List(correct_combinations_item));
}

// ---------------------------------------------------------------- start-up

void ZOL::Form_Load()
{
    Correct_Pairs = 0;
    const content::ItemList& title_and_layout = danni_.Danni(3);
    SetCaption(title_and_layout.List(content::title_item));
    auto layout
        = [&](int item) { return static_cast<int>(tk::number_from_text(title_and_layout.List(item))); };
    SetWidth(layout(content::window_width_item));
    Slowo[left].SetLeft(layout(content::left_list_left_item));
    Slowo[left].SetWidth(layout(content::left_list_width_item));
    Slowo[right].SetLeft(layout(content::right_list_left_item));
    Slowo[right].SetWidth(layout(content::right_list_width_item));
    Prowerka[explanation].SetText(danni_.Ukazanie());

    const int nL = danni_.Danni(0).ListCount();
    const int nR = danni_.Danni(1).ListCount();
    Nastroiki.SetList(correct_combinations_item, tk::text_from_number(nL < nR ? nL : nR));

    Fill_Number_Lists();
    Fill_Expression_Lists();
    Map_Expression_Numbers();

    Slowo[left].SetListIndex(0);
    Slowo[right].SetListIndex(0);
    Update_Evaluate_Button();
    Describe_Pairs();
}

void ZOL::Fill_Number_Lists()
{
    dum_N[left_numbers].Clear();
    for (int k = 1; k <= danni_.Danni(0).ListCount(); ++k)
        dum_N[left_numbers].AddItem(tk::text_from_number(k));
    dum_N[right_numbers].Clear();
    for (int k = 1; k <= danni_.Danni(1).ListCount(); ++k)
        dum_N[right_numbers].AddItem(tk::text_from_number(k));
}

void ZOL::Fill_Expression_Lists()
{
    for (const int side : { left, right }) {
        const content::ItemList& expressions = danni_.Danni(side);
        // Each item keeps, as its item data, the position + 1 at which its
        // text is first found in the content: its own position when the
        // content holds no text twice, else found when first needed.
        const bool own_position = expressions.all_distinct();
        for (int i = 0; i < expressions.ListCount(); ++i)
            Slowo[side].AddItem(expressions.List(i), own_position ? i + 1 : 0);
    }
}

void ZOL::Map_Expression_Numbers()
{
    for (const Side side : { left_side, right_side }) {
        tk::ListBox& twin = dum_N[side.twin];
        twin.Clear();
        for (int i = 0; i < Slowo[side.shown].ListCount(); ++i)
            if (const int j = content_position(side, i); j >= 0)
                twin.AddItem(dum_N[side.numbers].List(j));
    }
}

int ZOL::content_position(Side side, int row)
{
    // The content never changes, so where a shown text was first found stays
    // true; the item keeps it (Fill_Expression_Lists).
    tk::ListBox& shown = Slowo[side.shown];
    int j = static_cast<int>(shown.ItemData(row)) - 1;
    if (j < 0) {
        j = danni_.Danni(side.shown).FindFirst(shown.List(row));
        shown.SetItemData(row, j + 1);
    }
    return j;
}

void ZOL::Show_Remaining()
{
    const int lefts = Slowo[left].ListCount();
    const int rights = Slowo[right].ListCount();
    Ndapis.SetCaption("Остават: " + tk::text_from_number(lefts < rights ? lefts : rights));
}

void ZOL::Update_Evaluate_Button()
{
    // 16-bit counters, as designed: a side holds at most
    // content::max_expressions, so three times a count stays in range.
    const auto recorded = static_cast<std::int16_t>(Slowo[pairs].ListCount());
    const auto unpaired = static_cast<std::int16_t>(Slowo[right].ListCount());
    Uprawl[evaluate].SetEnabled(recorded >= static_cast<std::int16_t>(3 * unpaired));
}

// ---------------------------------------------------------------- choosing and pairing

void ZOL::Uprawl_Click(std::int16_t Index)
{
    const bool could_evaluate = Uprawl[evaluate].Enabled();
    Update_Evaluate_Button();
    std::string outcome; // what the learner hears of the click
    switch (Index) {
    case record:
        outcome = Record_Pair();
        break;
    case withdraw:
        outcome = Withdraw_Pair();
        break;
    case evaluate:
        if (Slowo[pairs].ListCount() == 0)
            break;
        Evaluate_Pairs();
        Uprawl[explain].SetEnabled(true);
        Uprawl[evaluate].SetEnabled(false);
        outcome = Ndapis.Caption() + ". " + spoken_verdict();
        break;
    case explain:
        if (!evaluated()) {
            if (Slowo[left].ListIndex() == -1 || Slowo[right].ListIndex() == -1) {
                outcome = nothing_chosen();
                break;
            }
            // What was recorded and how many remain, then the explanation.
            outcome = Explain_Selection() + " ";
            Uprawl[explain].SetEnabled(false);
        } else {
            if (Slowo[pairs].ListIndex() == -1) {
                outcome = "Няма избрана двойка.";
                break;
            }
            Explain_Recorded_Pair();
            Uprawl[evaluate].SetEnabled(false);
        }
        {
            // Its lines, heard one after another.
            std::string lines = Prowerka[explanation].Text();
            for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at))
                lines.replace(at, 2, at == 0 ? "" : " ");
            outcome += lines;
        }
        break;
    default:
        break;
    }
    // The rule for "Оцени" is not applied again here: its state always shows
    // the lists as they stood before this click's action, so the click that
    // records the deciding pair leaves it disabled until the next click.
    if (!could_evaluate && Uprawl[evaluate].Enabled())
        outcome += (outcome.empty() ? "" : " ") + std::string("„Оцени“ вече е достъпен.");
    else if (could_evaluate && !Uprawl[evaluate].Enabled() && !evaluated())
        outcome += (outcome.empty() ? "" : " ") + std::string("„Оцени“ вече не е достъпен.");
    if (!outcome.empty())
        Announce(std::move(outcome));
    Describe_Pairs();
}

void ZOL::Describe_Pairs()
{
    std::string text = Slowo[pairs].ListIndex() == -1 ? "Няма избрана двойка. " : "";
    text += evaluated() ? "Записаните двойки. Стрелките избират двойка и казват дали е вярна."
                        : "Записаните двойки. Стрелките избират двойка, Ctrl+Backspace я връща.";
    Slowo[pairs].set_accessible_description(std::move(text));
}

void ZOL::Uprawl_Unavailable(std::int16_t Index)
{
    if (std::string why = why_unavailable(Index); !why.empty())
        Announce(std::move(why));
}

std::string ZOL::nothing_chosen() const
{
    if (Slowo[left].ListIndex() == -1)
        return "Няма избран израз вляво.";
    return "Няма избран израз вдясно.";
}

std::string ZOL::why_unavailable(int button) const
{
    if (evaluated())
        return button == explain ? std::string() : "Тестът вече е оценен.";
    if (button == explain)
        return "„Обясни“ отново става достъпен след „Оцени“.";
    if (button != evaluate)
        return {};
    // The rule as Update_Evaluate_Button applies it, at the start of a click.
    const int recorded = Slowo[pairs].ListCount();
    const int rights = Slowo[right].ListCount();
    const int needed = (3 * rights - recorded + 3) / 4; // more pairs that make the rule hold
    if (needed <= 0)
        return "„Оцени“ става достъпен при следващото натискане на „Избрах“, „Върни“ или „Обясни“.";
    if (needed > Slowo[left].ListCount())
        return "„Оцени“ става достъпен, когато записаните двойки са поне три пъти повече от оставащите "
               "десни изрази.";
    return "„Оцени“ става достъпен, когато са записани " + tk::text_from_number(recorded + needed)
        + " двойки: запишете още " + tk::text_from_number(needed) + ".";
}

std::string ZOL::spoken_pair_row(int i) const
{
    if (i < 0 || i >= dum_N[pair_lefts].ListCount())
        return Slowo[pairs].List(i);
    std::string text = spoken_recorded_pair(i);
    if (evaluated())
        text += pair_is_correct(i) ? ", вярно" : ", грешно";
    return text;
}

std::string ZOL::spoken_recorded_pair(int i) const
{
    const int k = pair_left_number(i);
    const int r = tk::int16_from_text(dum_N[pair_rights].List(i));
    return spoken_pair(danni_.Danni(0).List(k - 1), danni_.Danni(1).List(r - 1));
}

std::string ZOL::spoken_verdict() const
{
    const int i = Slowo[pairs].ListIndex();
    if (i == -1)
        return {};
    return "Двойката " + spoken_recorded_pair(i) + ": " + (pair_is_correct(i) ? "вярно." : "грешно.");
}

std::string ZOL::Record_Pair()
{
    const int L = Slowo[left].ListIndex();
    const int R = Slowo[right].ListIndex();
    if (L == -1 || R == -1)
        return nothing_chosen();
    const std::string pair = spoken_pair(Slowo[left].List(L), Slowo[right].List(R));
    Slowo[pairs].AddItem(Slowo[left].List(L) + " " + Slowo[right].List(R));
    dum_N[pair_lefts].AddItem(dum_N[left_twin].List(L));
    dum_N[pair_rights].AddItem(dum_N[right_twin].List(R));
    Slowo[left].RemoveItem(L);
    Slowo[right].RemoveItem(R);
    dum_N[left_twin].RemoveItem(L);
    dum_N[right_twin].RemoveItem(R);
    Show_Remaining();
    return "Записано: " + pair + ". " + Ndapis.Caption() + ".";
}

std::string ZOL::Withdraw_Pair()
{
    const int a = Slowo[pairs].ListIndex();
    if (a == -1)
        return "Няма избрана двойка: изберете я в списъка „Въведени двойки“ и натиснете „Върни“.";
    const std::string pair = spoken_pair_row(a);
    const int left_row = Return_Expression(left_side, dum_N[pair_lefts].List(a));
    const int right_row = Return_Expression(right_side, dum_N[pair_rights].List(a));
    dum_N[pair_lefts].RemoveItem(a);
    dum_N[pair_rights].RemoveItem(a);
    Slowo[pairs].RemoveItem(a);
    if (Slowo[pairs].ListCount() > a)
        Slowo[pairs].SetListIndex(a);
    // The twins follow the new order of the expression lists. Only the
    // returned expressions came in, so each twin takes the returned number
    // where its text went and ends as Map_Expression_Numbers would rebuild
    // it; its selection, which nothing reads, stays on its item rather than
    // being cleared.
    Map_Returned_Number(left_side, left_row);
    Map_Returned_Number(right_side, right_row);
    Show_Remaining();
    if (Slowo[pairs].ListIndex() == -1 && Slowo[pairs].ListCount() > 0)
        Slowo[pairs].SetListIndex(Slowo[pairs].ListCount() - 1);
    return "Върнато: " + pair + ". " + Ndapis.Caption() + ".";
}

// Adds the content's expression with that number (as the number table holds
// it) to its sorted list; the row it went to, or -1 if there is no such number.
int ZOL::Return_Expression(Side side, const std::string& number)
{
    // The number table never changes after start-up, which put the number k
    // at item k - 1, so that is where the search from the top ends; it is
    // looked at first, and the table searched only if it says otherwise.
    const tk::ListBox& numbers = dum_N[side.numbers];
    const int k = tk::int16_from_text(number);
    const int p = k >= 1 && numbers.List(k - 1) == number ? k - 1 : numbers.FindFirst(number);
    if (p < 0)
        return -1;
    tk::ListBox& shown = Slowo[side.shown];
    shown.AddItem(danni_.Danni(side.shown).List(p));
    return shown.NewIndex();
}

void ZOL::Map_Returned_Number(Side side, int row)
{
    if (row < 0)
        return;
    if (const int j = content_position(side, row); j >= 0)
        dum_N[side.twin].InsertItem(row, dum_N[side.numbers].List(j));
}

void ZOL::Slowo_Click(std::int16_t Index)
{
    switch (Index) {
    case left: {
        const int selected = Slowo[left].ListIndex();
        if (selected == -1)
            return;
        dum_N[left_twin].SetListIndex(selected);
        Current_Left = left_number(selected);
        Show_Thumbnail(Current_Left);
        break;
    }
    case right:
        if (Slowo[right].ListIndex() != -1)
            dum_N[right_twin].SetListIndex(Slowo[right].ListIndex());
        break;
    case pairs: {
        const int i = Slowo[pairs].ListIndex();
        if (i == -1)
            return;
        Prowerka[explanation].SetText("");
        dum_N[pair_lefts].SetListIndex(i);
        Current_Left = pair_left_number(i);
        Show_Thumbnail(Current_Left);
        const bool correct = pair_is_correct(i);
        if (correct) {
            Prowerka[verdict].SetBackColor(verdict_right);
            Prowerka[verdict].SetText("ДА");
        } else {
            Prowerka[verdict].SetBackColor(verdict_wrong);
            Prowerka[verdict].SetText("НЕ");
        }
        // What a screen reader says of the verdict box: the verdict in words, then the score.
        Prowerka[verdict].set_accessible_name(
            std::string(correct ? "Вярно" : "Грешно") + ". " + Ndapis.Caption());
        Describe_Pairs();
        break;
    }
    default:
        break;
    }
}

void ZOL::dum_N_Click(std::int16_t Index)
{
    if (Index == left_twin)
        Slowo[left].SetListIndex(dum_N[left_twin].ListIndex());
    else if (Index == right_twin)
        Slowo[right].SetListIndex(dum_N[right_twin].ListIndex());
}

// ---------------------------------------------------------------- evaluation and explanation

void ZOL::Evaluate_Pairs()
{
    Correct_Pairs = 0;
    const int P = Slowo[pairs].ListCount();
    const double m = correct_combinations();
    for (int i = 0; i < P; ++i)
        if (pair_is_correct(i))
            ++Correct_Pairs;
    const std::int16_t score = m > 0 ? tk::round_half_even_16(100.0 * Correct_Pairs / m) : 0;
    Uprawl[record].SetEnabled(false);
    Uprawl[withdraw].SetEnabled(false);
    Ndapis.SetCaption("Верни: " + tk::text_from_number(score) + "%");
    if (P > 0)
        Slowo[pairs].SetListIndex(0);
    Slowo_Click(pairs);
    Prowerka[verdict].SetVisible(true);
}

std::string ZOL::Explain_Selection()
{
    const int s = Slowo[left].ListIndex();
    if (s == -1)
        return {};
    Prowerka[explanation].SetText("");
    const auto k = static_cast<std::int16_t>(danni_.Danni(0).FindFirst(Slowo[left].List(s)) + 1);
    std::string recorded = Record_Pair();
    Explain_Expression(k);
    return recorded;
}

void ZOL::Explain_Recorded_Pair()
{
    const int i = Slowo[pairs].ListIndex();
    dum_N[pair_lefts].SetListIndex(i);
    Explain_Expression(pair_left_number(i));
}

void ZOL::Explain_Expression(std::int16_t k)
{
    const char quote = '"';
    std::string text = "\r\n";
    text += quote + danni_.Danni(0).List(k - 1) + quote;
    text += " е във връзка с ";
    text += quote + danni_.Danni(1).List(k - 1) + quote;
    if (tk::number_from_text(danni_.Otgowor(0).List(k)) > 0) {
        // A number without a list of explanation lines has none to add.
        const content::ItemList& lines = danni_.Otgowor(k <= content::explanation_lists ? k : -1);
        for (int j = 0; j < lines.ListCount(); ++j)
            text += "\r\n" + lines.List(j);
    }
    Prowerka[explanation].SetText(text);
    Show_Thumbnail(k);
}

// ---------------------------------------------------------------- pictures and menu

void ZOL::Show_Thumbnail(std::int16_t k)
{
    pictures::Show_Thumbnail(Grafika[thumbnail], Grafika[default_picture], program_.picture_window, k);
}

void ZOL::Grafika_Click(std::int16_t /*Index*/)
{
    pictures::Grafika_Click(program_.picture_window, Current_Left);
}

void ZOL::Izhod_Click()
{
    application().End();
}

void ZOL::Cwqt_Click()
{
    program_.colour_dialog().Show();
}

} // namespace run
