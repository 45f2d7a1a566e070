// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The view base both bindings derive from: what shows a control is made the
// first time the control is visible, each change reaches one show_ function,
// and the learner's actions reach the control only while the view is
// attached and not itself updating what shows it.
#include "support.h"
#include "toolkit/control_view.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Exercises tk::ControlViewBase through RecordingView, which logs each make_, show_ and let_go
// call as a string and clicks back into its button from show_caption. Each test builds a Bench,
// whose members are declared in dependency order: screen, then application, then window. It then
// puts a CommandButton on that window, wraps the button in a view and calls start(). The tests
// change properties, act as the learner or detach, and compare the logged calls and counters. The
// last test checks that tk::for_kind calls the overload matching each control's concrete type.
struct Bench {
    zt::FakeScreen screen;
    tk::Application application { zt::bulgarian(), screen };
    tk::Window window { application, "Bench", tk::WindowDesign {} };
};

// A view that writes down what it is asked to show; its "widget" clicks
// back into the control while it is shown a caption, as a widget's signal
// would.
class RecordingView : public tk::ControlViewBase {
public:
    // Keeps its own typed reference to the button, so the overrides can read its caption and raise
    // its click; the base is given the same control.
    explicit RecordingView(tk::CommandButton& button)
        : ControlViewBase(button)
        , button_(button)
    {
    }

    // Routes the click through act(), which the tests show forwards it only while the view is
    // attached and not inside one of its own show_ calls.
    void click()
    {
        act([this] { button_.learner_click(); });
    }
    // The Property names what act() shows again once the action has gone through; for
    // Property::Enabled the test expects exactly one "enabled" call.
    void click_and_show(tk::Property again)
    {
        act([this] { button_.learner_click(); }, again);
    }

    // Every override appends here in call order, so the tests compare the exact sequence, repeats
    // included.
    Calls calls;
    // Counts let_go calls; the tests require exactly one, whether the view is detached or the
    // control is destroyed first.
    int let_go_count = 0;

protected:
    void make_shown() override { calls.push_back("make"); }
    void made_late() override { calls.push_back("late"); }
    void show_geometry(const tk::Rect&) override { calls.push_back("geometry"); }
    void show_visible(bool visible) override { calls.push_back(visible ? "visible" : "hidden"); }
    void show_enabled(bool enabled) override { calls.push_back(enabled ? "enabled" : "disabled"); }
    void show_tooltip(const std::string& tip, const std::string& description) override
    {
        calls.push_back("tooltip " + tip + " / " + description);
    }
    void show_colours() override { calls.push_back("colours"); }
    void show_font(const tk::Font&) override { calls.push_back("font"); }
    void show_accessible_name(const std::string& name) override { calls.push_back("name " + name); }
    // Clicking from inside show_caption imitates a widget raising its signal during an update.
    // act() must drop it, which is why the click counters stay at zero whenever a caption is
    // shown.
    void show_caption() override
    {
        calls.push_back("caption " + button_.Caption());
        click(); // the widget's own signal, raised by the update
    }
    void let_go() override { ++let_go_count; }

private:
    tk::CommandButton& button_;
};

TEST(ControlViewBase, MakesWhatShowsTheControlOnceItIsVisibleAndShowsEveryPropertyOnce)
{
    Bench bench;
    tk::CommandButton button(bench.window, "Button", 0, {}, "Оцени");
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    // Hidden before start(), so nothing is made until the button becomes visible.
    button.SetVisible(false);
    RecordingView view(button);
    int made_late = 0;
    view.on_made = [&] { ++made_late; };
    view.start();
    // A caption change while hidden must log no call at all, not even a late make.
    button.SetCaption("Обясни");
    EXPECT_TRUE(view.calls.empty()) << "a hidden control costs nothing";
    EXPECT_FALSE(view.made());

    // Becoming visible makes the view once and replays every property in a fixed order, ending
    // with made_late and the on_made callback.
    button.SetVisible(true);
    EXPECT_TRUE(view.made());
    EXPECT_EQ(made_late, 1);
    // The order is exactly what the base replays, with "colours" logged twice. The caption is the
    // later "Обясни", and tooltip and name are empty because none was set.
    const Calls made { "make", "geometry", "visible", "enabled", "tooltip  / ", "colours", "colours", "font",
        "caption Обясни", "name ", "late" };
    EXPECT_EQ(view.calls, made);
    // The click raised from show_caption during the replay was dropped.
    EXPECT_EQ(clicks, 0) << "what the view sets is not the learner's click";
}

// One row of the parameterized suite: a label for test output, the change made to the button, and
// the calls it must log.
struct ChangeCase {
    const char* meaning;
    void (*change)(tk::CommandButton&);
    Calls shown;
};

// Lets gtest print a failing row by its meaning instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ChangeCase& c)
{
    return out << c.meaning;
}

class ControlViewChanges : public testing::TestWithParam<ChangeCase> { };

TEST_P(ControlViewChanges, ReachTheirShowFunction)
{
    Bench bench;
    tk::CommandButton button(bench.window, "Button", 0, {}, "Оцени");
    RecordingView view(button);
    // start() on a visible button makes the view at once; clearing the log leaves only the calls
    // caused by the change.
    view.start();
    view.calls.clear();
    GetParam().change(button);
    EXPECT_EQ(view.calls, GetParam().shown);
}

// Rows are named row0, row1 and so on by index. A tooltip alone serves as both tip and
// description. Once a description of its own is set, a later tooltip keeps that description.
INSTANTIATE_TEST_SUITE_P(Properties, ControlViewChanges,
    testing::Values(
        ChangeCase { "disabled", [](tk::CommandButton& b) { b.SetEnabled(false); }, { "disabled" } },
        ChangeCase { "hidden", [](tk::CommandButton& b) { b.SetVisible(false); }, { "hidden" } },
        ChangeCase { "tooltip alone describes the control",
            [](tk::CommandButton& b) { b.SetToolTipText("Съвет"); }, { "tooltip Съвет / Съвет" } },
        ChangeCase { "a description of its own",
            [](tk::CommandButton& b) {
                // Setting the description first already logs one tooltip call, with an empty tip.
                b.set_accessible_description("Описание");
                b.SetToolTipText("Съвет");
            },
            { "tooltip  / Описание", "tooltip Съвет / Описание" } },
        ChangeCase { "background", [](tk::CommandButton& b) { b.SetBackColor(0x00ff00); }, { "colours" } },
        ChangeCase { "caption", [](tk::CommandButton& b) { b.SetCaption("Върни"); }, { "caption Върни" } }),
    [](const testing::TestParamInfo<ChangeCase>& info) { return "row" + std::to_string(info.index); });

TEST(ControlViewBase, LearnerActsOnlyWhileAttachedAndNotSyncing)
{
    Bench bench;
    tk::CommandButton button(bench.window, "Button", 0, {}, "Оцени");
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    RecordingView view(button);
    view.start();
    // The caption update reaches show_caption, whose click is dropped because the view is
    // updating.
    button.SetCaption("Избрах"); // its widget clicks while being updated
    EXPECT_EQ(clicks, 0);
    view.click();
    EXPECT_EQ(clicks, 1);

    view.calls.clear();
    // The click goes through, and afterwards only the named Enabled property is shown again.
    view.click_and_show(tk::Property::Enabled);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(view.calls, Calls { "enabled" }) << "the control's state is shown again after the action";

    // Detaching lets go of the control once; afterwards clicks are not forwarded and property
    // changes are not heard.
    view.detach();
    EXPECT_EQ(view.let_go_count, 1);
    view.calls.clear();
    view.click_and_show(tk::Property::Enabled);
    button.SetCaption("Обясни");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(view.calls.empty()) << "a detached view neither acts nor hears the control";
    // A second detach changes nothing: let_go_count stays at one.
    view.detach();
    EXPECT_EQ(view.let_go_count, 1);
}

TEST(ControlViewBase, AControlDestroyedFirstIsLetGoOnce)
{
    Bench bench;
    auto button = std::make_unique<tk::CommandButton>(bench.window, "Button", 0, tk::Rect {}, "Оцени");
    RecordingView view(*button);
    view.start();
    // Destroying the button while the view is still attached lets the view go from the control's
    // side.
    button.reset();
    EXPECT_EQ(view.let_go_count, 1);
    view.detach(); // must not reach the destroyed control
    EXPECT_EQ(view.let_go_count, 1);
}

TEST(ForKind, HandsEachControlAsItsOwnKind)
{
    Bench bench;
    // One overload per control kind. for_kind must choose by each control's dynamic type even
    // though every control is handed over as a tk::Control.
    struct Name {
        std::string operator()(tk::ListBox&) const { return "list"; }
        std::string operator()(tk::CommandButton&) const { return "button"; }
        std::string operator()(tk::Label&) const { return "label"; }
        std::string operator()(tk::TextBox&) const { return "text box"; }
        std::string operator()(tk::PictureBox&) const { return "picture"; }
        std::string operator()(tk::OptionButton&) const { return "option"; }
        std::string operator()(tk::Slider&) const { return "slider"; }
    };
    tk::ListBox list(bench.window, "List", 0, {});
    tk::CommandButton button(bench.window, "Button", 0, {}, "");
    tk::Label label(bench.window, "Label", 0, {}, "");
    tk::TextBox box(bench.window, "Box", 0, {});
    tk::PictureBox picture(bench.window, "Picture", 0, {});
    tk::OptionButton option(bench.window, "Option", 0, {});
    tk::Slider slider(bench.window, "Slider", 0, {});
    const std::vector<std::pair<tk::Control*, std::string>> cases { { &list, "list" }, { &button, "button" },
        { &label, "label" }, { &box, "text box" }, { &picture, "picture" }, { &option, "option" },
        { &slider, "slider" } };
    for (const auto& [control, kind] : cases)
        EXPECT_EQ(tk::for_kind<std::string>(*control, Name {}), kind);
}

} // namespace
