// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test run (src/run): the main window.
//
// The main window's design: its controls, where they stand, what they look
// like and say, and which handler each raises. The handlers are in zol.cpp.

#include "appearance/record.h"
#include "run/icon.h"
#include "run/program.h"
#include "run/zol.h"
#include "toolkit/design.h"

#include <iterator>
#include <memory>
#include <string>

namespace run {

namespace {

    // The design's colours.
    constexpr tk::Colour form_green = tk::rgb(0, 128, 0);
    // The background of the Ndapis label, which the constructor applies outside the design tables.
    constexpr tk::Colour label_orange = tk::rgb(255, 192, 128);
    // The background of the explanation text box, Prowerka(explanation).
    constexpr tk::Colour explanation_grey = tk::rgb(224, 224, 224);

    // The designs of the controls, in twips, slot by slot.
    struct ListDesign {
        tk::Rect at;
        // A sorted list gets the application's collation and keeps its items in its order; an
        // unsorted one gets none and keeps them in the order they are added, which is why the
        // recorded pairs are listed in the order of recording.
        bool sorted;
        tk::ControlDesign look;
    };
    // Indexed by slot: entry i becomes Slowo(i), so the rows must stay in the order of the
    // constants left, right and pairs.
    const ListDesign list_designs[] = {
        { { 240, 480, 6105, 2055 }, true,
            { .tooltip = "Посочете елемента в релацията", .name = "Леви изрази", .tab = 0 } },
        { { 6360, 480, 3375, 2055 }, true,
            { .tooltip = "Посочете елемента в релацията", .name = "Десни изрази", .tab = 1 } },
        { { 840, 2640, 9375, 1485 }, false,
            { .tooltip = "Набор от вече въведени отговори", .name = "Въведени двойки", .tab = 2 } },
    };

    struct ButtonDesign {
        tk::Rect at;
        const char* caption;
        bool enabled;
        const char* shortcut; // a key that presses it, shown nowhere
        tk::ControlDesign look;
    };
    // Indexed by the slots record, withdraw, evaluate and explain. "Избрах" must start enabled,
    // since evaluated() reads the phase off it and would report the test as evaluated from the
    // start; "Оцени" starts disabled.
    const ButtonDesign button_designs[] = {
        { { 1200, 4200, 1215, 375 }, "Избрах", true, "Ctrl+Return",
            { .tooltip = "Натиснете бутон за избор",
                .description = "Записва избраните леви и десни изрази като двойка. Ctrl+Enter.",
                .tab = 3,
                .back = tk::rgb(255, 128, 0) } },
        { { 4680, 4200, 1215, 375 }, "Върни", true, "Ctrl+Backspace",
            { .tooltip = "Изтрива / възстановява направения избор",
                .description = "Връща избраната двойка в двата списъка. Ctrl+Backspace.",
                .tab = 4,
                .back = tk::rgb(255, 255, 128) } },
        { { 8400, 4200, 1215, 375 }, "Оцени", false, "Ctrl+E",
            { .tooltip = "Преустановява теста и формира оценка",
                .description = "Завършва теста и казва оценката. Ctrl+E.",
                .tab = 5,
                .back = tk::rgb(192, 192, 255) } },
        { { 9720, 50, 1215, 375 }, "Обясни", true, "Ctrl+O",
            { .tooltip = "Дава обяснения",
                .description = "Казва с кой десен израз е във връзка избраният ляв и обяснява защо. Ctrl+O.",
                .tab = 8,
                .back = tk::rgb(0, 192, 0) } },
    };

    struct TextBoxDesign {
        tk::Rect at;
        tk::TextBoxStyle style;
        tk::ControlDesign look;
    };
    // Slot explanation first, then verdict; the verdict box starts hidden, with the colour for a
    // right pair already set.
    const TextBoxDesign text_box_designs[] = {
        { { 1800, 4680, 9135, 2055 }, { .multi_line = true, .vertical_scroll_bar = true, .read_only = true },
            { .name = "Обяснение", .tab = 7, .back = explanation_grey } },
        { { 10440, 3120, 495, 495 }, {},
            { .tooltip = "зелено - Вярно; червено - Грешно",
                .name = "Оценка на двойката",
                .description = "Дали избраната двойка е вярна.",
                .tab = 6,
                .visible = false,
                .back = ZOL::verdict_right } },
    };

    struct PictureDesign {
        tk::Rect at;
        tk::ControlDesign look;
    };
    // The default picture has no tab stop and starts hidden; it stands ready to be shown in place
    // of a missing thumbnail.
    const PictureDesign picture_designs[] = {
        { { 120, 4680, 1575, 1335 }, { .name = "Картина", .tab = 9 } },
        { { 120, 5760, 1575, 1335 }, { .name = "Картина без израз", .visible = false } },
    };

    // Six lists, one for each dum_N slot through right_numbers (5); a slot added after
    // right_numbers needs this raised too.
    constexpr int working_lists = ZOL::right_numbers + 1; // dum_N(0) to dum_N(5)

    // Takes the package directly because the window's own danni_ member is initialised only after
    // the base window is built with this design.
    tk::WindowDesign window_design(const content::Package& package)
    {
        tk::WindowDesign d;
        d.caption = "                    "; // blank until start-up puts the title in
        d.client_width = 11865;
        d.client_height = 7005;
        d.frame_width = tk::bordered_frame_width;
        d.frame_height = tk::bordered_frame_height;
        d.back_color = form_green;
        d.font = tk::Font { "Times New Roman", 12.0, false };
        d.fixed_border = true;
        d.centred = true;
        d.icon = books_icon();
        // Said when the window first opens; when the learner comes back to it
        // from another window, only its name and the short one.
        d.description = "Релационен тест: свържете всеки ляв израз с десния, който е във връзка с него. "
                        "Табулация минава между списъците и бутоните, стрелките избират израз, интервал "
                        "натиска бутон. Ctrl+Enter: Избрах, Ctrl+Backspace: Върни, Ctrl+E: Оцени, Ctrl+O: "
                        "Обясни, Ctrl+Q: изход. „Оцени“ става достъпен, когато са записани "
            + tk::text_from_number(ZOL::pairs_to_evaluate(package.Danni(1).ListCount())) + " двойки.";
        // The pair count in the description above is computed once, when the window is built, from
        // the size of Danni(1)'s list: with 10 items it reads (30 + 3) / 4 = 8 pairs.
        d.brief_description = "Релационен тест.";
        return d;
    }

    // Builds Slowo(i) from its design. The click handler keeps a reference to the window and a
    // copy of the slot, and the list keeps a pointer to the application's collation, so both the
    // window and the application must outlive it.
    auto expression_list(ZOL& w, int i)
    {
        const ListDesign& d = list_designs[i];
        auto list = std::make_unique<tk::ListBox>(
            w, "Slowo", i, d.at, d.sorted ? &w.application().collation() : nullptr);
        tk::apply_design(*list, d.look);
        list->on_click = [&w, i] { w.Slowo_Click(static_cast<std::int16_t>(i)); };
        return list;
    }

    auto command_button(ZOL& w, int i)
    {
        const ButtonDesign& d = button_designs[i];
        auto button = std::make_unique<tk::CommandButton>(w, "Uprawl", i, d.at, d.caption);
        tk::apply_design(*button, d.look);
        // Set after the shared design so that a button's starting state comes only from its own
        // row.
        button->SetEnabled(d.enabled);
        button->shortcut = d.shortcut;
        button->on_click = [&w, i] { w.Uprawl_Click(static_cast<std::int16_t>(i)); };
        // Raised, instead of on_click, when the learner presses the button or its shortcut while
        // it is disabled.
        button->on_unavailable = [&w, i] { w.Uprawl_Unavailable(static_cast<std::int16_t>(i)); };
        return button;
    }

    auto text_box(ZOL& w, int i)
    {
        const TextBoxDesign& d = text_box_designs[i];
        auto box = std::make_unique<tk::TextBox>(w, "Prowerka", i, d.at, d.style);
        tk::apply_design(*box, d.look);
        return box;
    }

    auto picture_box(ZOL& w, int i)
    {
        const PictureDesign& d = picture_designs[i];
        auto box = std::make_unique<tk::PictureBox>(w, "Grafika", i, d.at);
        tk::apply_design(*box, d.look);
        // PictureBox::learner_click raises this only while the box is enabled and visible.
        box->on_click = [&w, i] { w.Grafika_Click(static_cast<std::int16_t>(i)); };
        return box;
    }

    // An invisible list of the window's state.
    auto working_list(ZOL& w, const char* name, int i)
    {
        // An empty rectangle: the list is never shown, so it needs no place.
        auto list = std::make_unique<tk::ListBox>(w, name, i, tk::Rect {});
        list->SetVisible(false);
        return list;
    }

} // namespace

// Members are built in their declaration order, Slowo through Cweta, and only after that program_
// and danni_; so nothing in this initialiser list uses danni_, and program.package() is passed
// instead.
ZOL::ZOL(Program& program)
    : tk::Window(program.application(), "ZOL", window_design(program.package()))
    , Slowo(std::size(list_designs), [this](int i) { return expression_list(*this, i); })
    , Uprawl(std::size(button_designs), [this](int i) { return command_button(*this, i); })
    , Ndapis(*this, "Ndapis", -1, { 4440, 0, 1455, 375 }, "Оставащи:", true)
    , Prowerka(std::size(text_box_designs), [this](int i) { return text_box(*this, i); })
    , Grafika(std::size(picture_designs), [this](int i) { return picture_box(*this, i); })
    , dum_N(working_lists,
          [this](int i) {
              auto list = working_list(*this, "dum_N", i);
              // The invisible lists still have a click handler: SetListIndex raises on_click
              // whenever the selection changes, so selecting one of their rows from code calls
              // dum_N_Click.
              list->on_click = [this, i] { dum_N_Click(static_cast<std::int16_t>(i)); };
              return list;
          })
    , Nastroiki(*this, "Nastroiki", -1, tk::Rect {})
    , Cweta(appearance_record + 1,
          [this](int i) {
              // A single list (appearance_record + 1), filled with the shipped appearance record
              // one item at a time.
              auto list = working_list(*this, "Cweta", i);
              for (std::string& item : appearance::shipped_record())
                  list->AddItem(std::move(item));
              return list;
          })
    , program_(program)
    , danni_(program.package())
{
    // A screen reader hears each recorded pair with its two sides apart, and
    // after the evaluation with its verdict.
    Slowo[pairs].accessible_item_text = [this](int i) { return spoken_pair_row(i); };
    // Ndapis is not built from any design table, so its look is applied here.
    tk::apply_design(Ndapis, { .tooltip = "Извежда резултатите в края на теста", .back = label_orange });
    Nastroiki.SetVisible(false);
    Nastroiki.AddItem("Zapiswam po-malkiq broj");
    constexpr int x_of_exit = 1;
    constexpr int c_of_color = 0;
    // Only Izhod has a shortcut. Closing the window also goes to Izhod_Click, through
    // close_requested.
    add_menu_command(
        "Izhod", "Exit", [this] { Izhod_Click(); }, x_of_exit, "Ctrl+Q");
    add_menu_command(
        "Cwqt", "Color", [this] { Cwqt_Click(); }, c_of_color);
}

} // namespace run
