// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The toolkit contract the windows rely on: list boxes, buttons, sliders and
// the lifecycle of windows.
#include "named_rows.h"
#include "support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Members are built in the order they are declared, so the screen exists before the application
// that takes it, and the application exists before the window that takes it.
struct Bench {
    zt::FakeScreen screen;
    tk::Application application { zt::bulgarian(), screen };
    tk::Window window { application, "Bench", tk::WindowDesign {} };
};

// One row of the table: a list is filled with start, given a selection and then changed by act;
// the remaining fields are what must hold afterwards.
struct ListCase {
    const char* meaning;
    bool sorted;
    Strings start; // added before the selection is made
    int select; // selection made before the action, -1 none
    std::function<void(tk::ListBox&)> act;
    Strings items; // after the action
    int index; // ListIndex after the action
    int clicks; // clicks raised by the action
};

ZT_ROW_PRINTS_ITS_MEANING(ListCase)

class ListBoxContract : public testing::TestWithParam<ListCase> { };

// The start selection is set before on_click is installed, so any click it raises is not counted;
// only clicks raised by act count.
TEST_P(ListBoxContract, ItemsSelectionAndClicks)
{
    const ListCase& c = GetParam();
    Bench bench;
    // A sorted list gets the Bulgarian collation; a null collation makes a plain list that keeps
    // the order of adding.
    tk::ListBox list(bench.window, "List", -1, {}, c.sorted ? &zt::bulgarian() : nullptr);
    for (const std::string& text : c.start)
        list.AddItem(text);
    list.SetListIndex(c.select);
    int clicks = 0;
    int index_seen = -2;
    // The handler records the index at the moment of the click, so a row can prove that the
    // handler already sees the new selection rather than the old one.
    list.on_click = [&] {
        ++clicks;
        index_seen = list.ListIndex();
    };

    c.act(list);

    EXPECT_EQ(clicks, c.clicks);
    if (clicks > 0) {
        EXPECT_EQ(index_seen, c.index) << "the handler sees the new selection";
    }
    EXPECT_EQ(zt::items(list), c.items);
    EXPECT_EQ(list.ListIndex(), c.index);
    // Reading at the count, past it and at -1 must all give empty text instead of failing.
    EXPECT_EQ(list.List(list.ListCount()), "");
    EXPECT_EQ(list.List(list.ListCount() + 7), "");
    EXPECT_EQ(list.List(-1), "");
}

// Adds the texts in the given order; a sorted list puts each one in its sorted place.
void add(tk::ListBox& list, const Strings& texts)
{
    for (const std::string& text : texts)
        list.AddItem(text);
}

INSTANTIATE_TEST_SUITE_P(Table, ListBoxContract,
    testing::Values(ListCase { "sorted_list_orders_by_bulgarian_collation_empty_text_first", true, {}, -1,
                        [](tk::ListBox& l) {
                            // Empty text sorts before every letter, and ъ, ю and я sort after щ,
                            // so the expected order is "", ангел, бор, жаба, щука, ъгъл, юг, ясен.
                            add(l, { "ясен", "", "щука", "ъгъл", "юг", "бор", "ангел", "жаба" });
                        },
                        { "", "ангел", "бор", "жаба", "щука", "ъгъл", "юг", "ясен" }, -1, 0 },
        ListCase { "plain_list_keeps_the_order_of_adding", false, {}, -1,
            [](tk::ListBox& l) {
                add(l, { "ясен", "", "бор" });
            },
            { "ясен", "", "бор" }, -1, 0 },
        ListCase { "texts_differing_by_a_final_space_are_two_items", true, {}, -1,
            [](tk::ListBox& l) {
                // "лейтенант" sorts before "лейтенант " because it is a prefix of it, and the two
                // texts are not merged into one item.
                add(l, { "лейтенант ", "лейтенант" });
            },
            { "лейтенант", "лейтенант " }, -1, 0 },
        ListCase { "burst_of_additions_before_a_read_keeps_the_selection_on_its_item", true, { "мед", "бор" },
            1,
            [](tk::ListBox& l) {
                // The start sorts to бор, мед with мед selected at 1; after the four additions
                // with no read in between, мед sits at index 4, and the selection must follow it
                // there.
                add(l, { "ясен", "ангел", "вишна", "гора" });
            },
            { "ангел", "бор", "вишна", "гора", "мед", "ясен" }, 4, 0 },
        ListCase { "additions_read_one_by_one_keep_the_selection_on_its_item", true, { "мед", "бор" }, 0,
            [](tk::ListBox& l) {
                // бор is selected at 0; reading after each addition gives 0 after ясен, 1 after
                // ангел and still 1 after вишна.
                for (const char* text : { "ясен", "ангел", "вишна" }) {
                    l.AddItem(text);
                    (void)l.ListIndex();
                }
            },
            { "ангел", "бор", "вишна", "мед", "ясен" }, 1, 0 },
        ListCase { "adding_to_a_plain_list_keeps_the_selection", false, { "а", "б" }, 1,
            [](tk::ListBox& l) {
                // A plain list appends at the end, so the selected row 1 keeps its item.
                add(l, { "в", "г" });
            },
            { "а", "б", "в", "г" }, 1, 0 },
        ListCase { "removing_an_item_above_keeps_the_selection_on_its_item", false, { "а", "б", "в" }, 2,
            [](tk::ListBox& l) { l.RemoveItem(0); }, { "б", "в" }, 1, 0 },
        ListCase { "removing_an_item_below_keeps_the_selection", true, { "а", "б", "в" }, 0,
            [](tk::ListBox& l) { l.RemoveItem(2); }, { "а", "б" }, 0, 0 },
        ListCase { "removing_the_selected_item_leaves_none_selected", true, { "а", "б", "в" }, 1,
            [](tk::ListBox& l) { l.RemoveItem(1); }, { "а", "в" }, -1, 0 },
        ListCase { "replacing_an_item_of_a_plain_list_keeps_its_place_and_the_selection", false,
            { "а", "б", "в" }, 1, [](tk::ListBox& l) { l.SetList(1, "я"); }, { "а", "я", "в" }, 1, 0 },
        ListCase { "replacing_an_item_of_a_sorted_list_moves_it_to_its_sorted_place", true, { "а", "б", "в" }, 2,
            [](tk::ListBox& l) { l.SetList(0, "г"); }, { "б", "в", "г" }, 1, 0 },
        ListCase { "item_data_moves_with_its_item_and_a_new_item_starts_with_none", true, { "в", "б" }, -1,
            [](tk::ListBox& l) {
                // The start sorts to б, в, so row 1 is в; "а" arrives with data 3, then б is
                // removed and г is replaced by д, giving а, в, д.
                l.SetItemData(1, 7); // "в"
                l.AddItem("а", 3);
                l.AddItem("г");
                l.RemoveItem(1); // "б"
                l.SetList(l.ListCount() - 1, "д"); // "г" goes, "д" comes new
                // The texts are rebuilt as "text=data" and added back, so the common items check
                // also covers the item data.
                Strings shown;
                for (int i = 0; i < l.ListCount(); ++i)
                    shown.push_back(l.List(i) + "=" + std::to_string(l.ItemData(i)));
                l.Clear();
                add(l, shown);
            },
            { "а=3", "в=7", "д=0" }, -1, 0 },
        ListCase { "clearing_raises_no_click_and_leaves_none_selected", false, { "а", "б" }, 0,
            [](tk::ListBox& l) { l.Clear(); }, {}, -1, 0 },
        ListCase { "assigning_a_new_index_raises_one_click", false, { "а", "б" }, 0,
            [](tk::ListBox& l) { l.SetListIndex(1); }, { "а", "б" }, 1, 1 },
        ListCase { "assigning_the_index_already_held_raises_nothing", true, { "а", "б" }, 1,
            [](tk::ListBox& l) { l.SetListIndex(1); }, { "а", "б" }, 1, 0 },
        ListCase { "assigning_none_to_a_selection_raises_a_click", false, { "а", "б" }, 0,
            [](tk::ListBox& l) { l.SetListIndex(-1); }, { "а", "б" }, -1, 1 },
        ListCase { "a_hidden_list_raises_its_click_too", false, { "а", "б" }, -1,
            [](tk::ListBox& l) {
                // Hiding the list does not stop its clicks from being raised.
                l.SetVisible(false);
                l.SetListIndex(0);
            },
            { "а", "б" }, 0, 1 },
        ListCase { "the_learner_selecting_a_row_raises_one_click", true, { "б", "а" }, -1,
            [](tk::ListBox& l) { l.learner_select(1); }, { "а", "б" }, 1, 1 },
        ListCase { "inserting_above_the_selection_keeps_it_on_its_item", false, { "а", "б", "в" }, 1,
            [](tk::ListBox& l) { l.InsertItem(0, "я"); }, { "я", "а", "б", "в" }, 2, 0 },
        ListCase { "inserting_at_the_end_is_allowed_beyond_it_refused", false, { "а" }, 0,
            [](tk::ListBox& l) {
                // With a single item, position 2 lies past the end and -1 lies before the start,
                // so both are refused and leave the list unchanged; position 1 equals the count
                // and appends.
                l.InsertItem(2, "в");
                l.InsertItem(-1, "г");
                l.InsertItem(1, "б");
            },
            { "а", "б" }, 0, 0 },
        ListCase { "inserting_into_a_sorted_list_places_the_item_by_its_text", true, { "а", "в" }, 1,
            [](tk::ListBox& l) { l.InsertItem(0, "б"); }, { "а", "б", "в" }, 2, 0 }),
    zt::ByMeaning());

// One row for NewIndex: the index where the last addition went, or -1.
struct NewIndexCase {
    const char* meaning;
    bool sorted;
    Strings start; // added and read before the action
    std::function<void(tk::ListBox&)> act;
    int new_index;
};

ZT_ROW_PRINTS_ITS_MEANING(NewIndexCase)

class ListBoxNewIndex : public testing::TestWithParam<NewIndexCase> { };

TEST_P(ListBoxNewIndex, TellsWhereTheLastAdditionWent)
{
    const NewIndexCase& c = GetParam();
    Bench bench;
    tk::ListBox list(bench.window, "List", -1, {}, c.sorted ? &zt::bulgarian() : nullptr);
    add(list, c.start);
    (void)list.ListIndex();
    c.act(list);
    EXPECT_EQ(list.NewIndex(), c.new_index);
}

INSTANTIATE_TEST_SUITE_P(Table, ListBoxNewIndex,
    testing::Values(NewIndexCase { "nothing_added_yet", false, {}, [](tk::ListBox&) {}, -1 },
        NewIndexCase { "one_sorted_addition_goes_to_its_place", true, { "а", "в" },
            [](tk::ListBox& l) { l.AddItem("б"); }, 1 },
        NewIndexCase { "the_last_of_a_burst_goes_after_the_texts_equal_to_it", true, { "а", "в" },
            [](tk::ListBox& l) {
                // The result is а, а, б, б, в, я; the last addition "а" goes to 1, behind the "а"
                // that was already there.
                add(l, { "б", "я", "б", "а" });
            },
            1 },
        NewIndexCase { "the_last_of_the_first_filling", true, {},
            [](tk::ListBox& l) {
                // Sorted, this gives а, б, в, в; the last "в" lands at 3, after the "в" added
                // earlier.
                add(l, { "б", "в", "а", "в" });
            },
            3 },
        NewIndexCase { "a_plain_addition_goes_to_the_end", false, { "я", "а" },
            [](tk::ListBox& l) { l.AddItem("б"); }, 2 },
        NewIndexCase { "an_insertion_goes_where_it_was_asked", false, { "а", "б" },
            [](tk::ListBox& l) { l.InsertItem(1, "я"); }, 1 },
        NewIndexCase { "a_removal_since_leaves_none", true, { "а", "б" },
            [](tk::ListBox& l) {
                // Any removal after the last addition resets NewIndex to -1.
                l.AddItem("в");
                l.RemoveItem(0);
            },
            -1 },
        NewIndexCase { "clearing_leaves_none", false, { "а" }, [](tk::ListBox& l) { l.Clear(); }, -1 }),
    zt::ByMeaning());

// The exchange Slowo_Click and dum_N_Click rely on: a click handler that
// assigns another list, whose handler assigns the first list back the value
// it already holds, ends there; every handler has run before the assignment
// that started it returns.
TEST(ListBoxContract, NestedClickHandlersRunBeforeTheAssignmentReturns)
{
    // The two lists get the same texts in the same order of adding; shown sorts them, while twin
    // stays plain and hidden, so both lists hold three rows.
    Bench bench;
    tk::ListBox shown(bench.window, "Shown", -1, {}, &zt::bulgarian());
    tk::ListBox twin(bench.window, "Twin", -1, {});
    twin.SetVisible(false);
    for (const char* text : { "в", "а", "б" }) {
        shown.AddItem(text);
        twin.AddItem(text);
    }
    std::vector<std::string> trace;
    // Shown forwards its index to twin, and twin's handler assigns it straight back; because shown
    // already holds that index, no further click is raised and the chain stops.
    shown.on_click = [&] {
        trace.push_back("shown " + std::to_string(shown.ListIndex()));
        twin.SetListIndex(shown.ListIndex());
        trace.push_back("shown done");
    };
    twin.on_click = [&] {
        trace.push_back("twin " + std::to_string(twin.ListIndex()));
        shown.SetListIndex(twin.ListIndex());
    };

    shown.SetListIndex(2);
    // "twin 2" comes before "shown done": twin's handler has run inside shown's handler, before
    // shown's assignment returns.
    EXPECT_EQ(trace, (Strings { "shown 2", "twin 2", "shown done" }));
    trace.clear();
    // Assigning the index the list already holds raises no click, so no handler runs.
    shown.SetListIndex(2);
    EXPECT_TRUE(trace.empty());
}

// A view that starts observing a sorted list after a burst of additions
// settles the list and hears of each item where it went, once.
TEST(ListBoxContract, SettlingTellsTheObserverOfEachWaitingAddition)
{
    // The observer only records the index of each reported insertion.
    struct Rows : tk::ControlObserver {
        std::vector<int> inserted;
        void item_inserted(int index) override { inserted.push_back(index); }
    } rows;
    Bench bench;
    tk::ListBox list(bench.window, "List", -1, {}, &zt::bulgarian());
    add(list, { "в", "а" });
    // Assigning the index settles а, в, so index 1 is в; г and б are then added without any read,
    // and the observer is attached after them.
    list.SetListIndex(1); // "в"
    add(list, { "г", "б" });
    list.set_observer(&rows);

    // The second settle must report nothing more, so each waiting addition is heard once: б at 1,
    // then г at 3 after б has taken its place.
    list.settle();
    list.settle();
    EXPECT_EQ(rows.inserted, (std::vector<int> { 1, 3 })) << "\"б\" then \"г\", where they went";
    EXPECT_EQ(zt::items(list), (Strings { "а", "б", "в", "г" }));
    EXPECT_EQ(list.ListIndex(), 2) << "the selection stays on its item";
}

// A disabled button raises nothing on a learner's click, and enabling it again restores the click.
TEST(CommandButtonContract, ADisabledButtonRaisesNoClick)
{
    Bench bench;
    tk::CommandButton button(bench.window, "Button", 0, {}, "Оцени");
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    button.learner_click();
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(false);
    button.learner_click();
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(true);
    button.learner_click();
    EXPECT_EQ(clicks, 2);
}

// SetValue from code raises no scroll; learner_move raises one, and a value of 300 is clamped to
// 255 before the handler reads it.
TEST(SliderContract, OnlyTheLearnerRaisesScrollAndTheHandlerSeesTheNewValue)
{
    Bench bench;
    tk::Slider slider(bench.window, "Slider1", -1, {});
    std::vector<int> seen;
    slider.on_scroll = [&] { seen.push_back(slider.Value()); };
    slider.SetValue(100);
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_TRUE(seen.empty());
    slider.learner_move(200);
    slider.learner_move(300); // beyond the range: the slider stops at 255
    EXPECT_EQ(seen, (std::vector<int> { 200, 255 }));
}

// A window that counts its loads and carries a variable of its own.
class Counted : public tk::Window {
public:
    // loads_ refers to the test's own counter, so the count survives each window that is destroyed
    // and remade.
    Counted(tk::Application& application, int& loads)
        : tk::Window(application, "Counted", tk::WindowDesign {})
        , loads_(loads)
    {
    }
    int variable = 0;

protected:
    // Runs on each load and sets variable to 1, so a test can tell a fresh window (1) from a
    // reused one (42).
    void Form_Load() override
    {
        ++loads_;
        variable = 1;
    }

private:
    // The window must not outlive the int this refers to.
    int& loads_;
};

TEST(WindowLifecycle, CreatedHiddenAndLoadedOnFirstReferenceAndAfreshAfterClosing)
{
    Bench bench;
    int loads = 0;
    // The form calls the factory only when the window is first referred to; until then loaded()
    // returns null.
    tk::Form<Counted> form([&] { return std::make_unique<Counted>(bench.application, loads); });
    EXPECT_EQ(form.loaded(), nullptr);
    EXPECT_EQ(loads, 0);

    // The first reference loads the window, and it stays hidden until Show is called.
    Counted& first = form();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(first.Visible());
    first.variable = 42;
    EXPECT_EQ(&form(), &first) << "a loaded window is referred to, not remade";
    EXPECT_EQ(loads, 1);

    first.Show();
    EXPECT_TRUE(first.Visible());
    first.Show(); // only brings it to the front
    EXPECT_TRUE(first.Visible());

    // Closing drops the window, so the next reference makes a new one through the factory: loads
    // goes to 2 and variable starts again at 1.
    first.Close();
    EXPECT_EQ(form.loaded(), nullptr);
    Counted& again = form();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(again.variable, 1) << "a window made afresh starts from its design";
    EXPECT_FALSE(again.Visible());
}

TEST(WindowLifecycle, EndingTheApplicationClosesEveryWindow)
{
    Bench bench;
    int loads = 0;
    tk::Form<Counted> shown([&] { return std::make_unique<Counted>(bench.application, loads); });
    tk::Form<Counted> hidden([&] { return std::make_unique<Counted>(bench.application, loads); });
    // One window is shown and one is only loaded, so End must close windows whether or not they
    // are visible, and the Bench's own window as well.
    shown().Show();
    hidden();
    bench.application.End();
    EXPECT_TRUE(bench.application.ended());
    EXPECT_TRUE(bench.window.closed());
    EXPECT_EQ(shown.loaded(), nullptr);
    EXPECT_EQ(hidden.loaded(), nullptr);
    // Every window the application still lists must report itself closed.
    for (tk::Window* window : bench.application.windows())
        EXPECT_TRUE(window->closed()) << window->name();
}

} // namespace
