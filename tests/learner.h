// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The learner's actions on the program, through the contract's learner_*
// calls, as the binding hands them to the controls: the one set of verbs of
// the headless tests, the Qt tests and the benchmarks. No Qt, no test
// framework: a verb that looks for something says whether it found it, and
// the caller reports a failure in its own way.
#pragma once

#include "appearance/cwiat.h"
#include "content/package.h"
#include "run/zol.h"
#include "toolkit/window.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace learner {

using run::ZOL;

// ---------------------------------------------------------------- menus

// Chooses the menu command of a window that is named name; false if the
// window has none of that name.
inline bool choose(tk::Window& window, std::string_view name)
{
    const auto& menu = window.menu();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].name == name) {
            window.learner_menu(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

inline bool choose_exit(ZOL& zol)
{
    return choose(zol, "Izhod"); // "Exit"
}

// Opens the colour and font dialog.
inline bool choose_colour(ZOL& zol)
{
    return choose(zol, "Cwqt"); // "Color"
}

// ---------------------------------------------------------------- the main window

// Selects a row of one of the learner's lists (ZOL::left, right, pairs).
inline void select(ZOL& zol, int list, int row)
{
    zol.Slowo[list].learner_select(row);
}

// Selects the row of a list that shows text; false, selecting nothing, when
// no row shows it.
inline bool pick(ZOL& zol, int list, const std::string& text)
{
    tk::ListBox& shown = zol.Slowo[list];
    const int row = shown.FindFirst(text);
    if (row < 0)
        return false;
    shown.learner_select(row);
    return true;
}

inline bool pick_left(ZOL& zol, const std::string& text)
{
    return pick(zol, ZOL::left, text);
}

inline bool pick_right(ZOL& zol, const std::string& text)
{
    return pick(zol, ZOL::right, text);
}

// Selects recorded pair i.
inline void pick_pair(ZOL& zol, int i)
{
    select(zol, ZOL::pairs, i);
}

// Clicks a command button (ZOL::record ... explain); a disabled one raises nothing.
inline void press(ZOL& zol, int button)
{
    zol.Uprawl[button].learner_click();
}

inline void record(ZOL& zol)
{
    press(zol, ZOL::record); // "Избрах"
}

inline void withdraw(ZOL& zol)
{
    press(zol, ZOL::withdraw); // "Върни"
}

inline void evaluate(ZOL& zol)
{
    press(zol, ZOL::evaluate); // "Оцени"
}

inline void explain(ZOL& zol)
{
    press(zol, ZOL::explain); // "Обясни"
}

inline void click_thumbnail(ZOL& zol)
{
    zol.Grafika[ZOL::thumbnail].learner_click();
}

// Picks a left and a right expression by their texts and presses "Избрах",
// as the learner would also when a text is missing; false if one was.
inline bool pair(ZOL& zol, const std::string& left, const std::string& right)
{
    const bool left_shown = pick_left(zol, left);
    const bool right_shown = pick_right(zol, right);
    record(zol);
    return left_shown && right_shown;
}

// The texts of left and right expression k of a package.
inline const std::string& left_text(const content::Package& package, int k)
{
    return package.Danni(0).List(k - 1);
}

inline const std::string& right_text(const content::Package& package, int k)
{
    return package.Danni(1).List(k - 1);
}

// Pairs left expression left with right expression right, picked by their
// texts in the package the window shows.
inline bool pair_numbers(ZOL& zol, const content::Package& package, int left, int right)
{
    return pair(zol, left_text(package, left), right_text(package, right));
}

// Records the correct pairs 1 to count; "Оцени" follows its rule one click late.
inline bool record_correct_pairs(ZOL& zol, const content::Package& package, int count)
{
    bool all_shown = true;
    for (int k = 1; k <= count; ++k)
        all_shown = pair_numbers(zol, package, k, k) && all_shown;
    return all_shown;
}

// Records the last left expression with the last right one until count
// pairs are recorded or an expression list is empty.
inline void record_last_pairs(ZOL& zol, int count)
{
    tk::ListBox& left = zol.Slowo[ZOL::left];
    tk::ListBox& right = zol.Slowo[ZOL::right];
    while (zol.Slowo[ZOL::pairs].ListCount() < count && left.ListCount() > 0 && right.ListCount() > 0) {
        left.learner_select(left.ListCount() - 1);
        right.learner_select(right.ListCount() - 1);
        record(zol);
    }
}

// ---------------------------------------------------------------- the colour and font dialog

// Chooses a colour slot of the record (appearance::form_colour ...).
inline void pick_slot(appearance::Cwiat& dialog, int slot)
{
    dialog.Option1[slot].learner_click();
}

// Moves the slider of a component (Cwiat::red, green, blue) to value.
inline void move_slider(appearance::Cwiat& dialog, int component, int value)
{
    dialog.Slider1[component].learner_move(value);
}

// Selects a font size by its text; false, selecting nothing, when the list
// has no such size.
inline bool pick_size(appearance::Cwiat& dialog, const std::string& points)
{
    tk::ListBox& sizes = dialog.List_font[appearance::Cwiat::font_sizes];
    const int row = sizes.FindFirst(points);
    if (row < 0)
        return false;
    sizes.learner_select(row);
    return true;
}

inline bool save(appearance::Cwiat& dialog)
{
    return choose(dialog, "mnu_zapis"); // "Запис"
}

inline bool cancel(appearance::Cwiat& dialog)
{
    return choose(dialog, "mnu_Otkaz"); // "Отказ"
}

} // namespace learner
