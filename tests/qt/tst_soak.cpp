// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// A random learner through the real widgets: clicks and keys on the lists
// (Ctrl too), the buttons, the thumbnail and the picture window, the colour
// dialog's sliders, options and commands, typing into the verdict box, and
// now and then "Exit" and a new start in the same process. After every
// action, every widget of every open window must show what its control
// holds: a list's rows and selection, a caption, a text, a value, visibility
// and enabled state. ZOL_SOAK_EVENTS sets the number of actions (default
// 2000; scripts/soak-gui runs long ones), ZOL_SOAK_SEED the seed (default 1);
// a failure names both and the actions that led to it.
#include "appearance/cwiat.h"
#include "harness.h"
#include "pictures/zol_graphika.h"
#include "toolkit/qt/convert.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>

#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace {

using zqt::q;

// Reads a base-10 number from the named environment variable: unset or empty gives the fallback,
// and strtol reads only the leading digits, so "500x" gives 500 and text with no digits gives 0.
long number_from_environment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// The built-in test with pictures for two left expressions, so the
// thumbnail opens the picture window now and then.
std::shared_ptr<const content::Package> with_two_pictures()
{
    // Builds on the built-in content and adds a picture for expressions 3 and 8 only. That lets
    // the thumbnail sometimes have a picture to open and sometimes not.
    content::Content c = content::builtin_content();
    for (const int k : { 3, 8 }) {
        // Each picture has its own size and colour: k = 3 gives 43 by 30 pixels in 0xFF306090. The
        // OR keeps the top byte set whatever k is.
        auto picture
            = tk::Picture::filled(40 + k, 30, 0xFF000000u | static_cast<std::uint32_t>(k) * 0x102030u);
        // The size in twips is taken from the pixel size, so the stated size and the pixels agree.
        picture->width_twips = picture->pixel_width * tk::twips_per_pixel;
        picture->height_twips = picture->pixel_height * tk::twips_per_pixel;
        // The entry in spis_graf for expression k is set alongside its picture in graphika;
        // expressions other than 3 and 8 keep what the built-in content has.
        c.spis_graf[k] = std::string(1, '1');
        c.graphika[k] = picture;
    }
    return std::make_shared<const content::Package>(std::move(c));
}

// What a widget shows of its control's own kind that differs from the
// control, found by visiting the control.
class KindDifference : public tk::ControlVisitor {
public:
    KindDifference(QWidget* widget, QString name)
        : widget_(widget)
        , name_(std::move(name))
    {
    }

    // Stays empty when the widget agrees with the control. Each visit writes it at most once, so
    // it holds the first difference found.
    QString found;

    // Checks in order from coarse to fine: the row count, then each row's text, then the
    // selection. It stops at the first mismatch, so a row-text report is never made on lists of
    // different lengths.
    void visit(tk::ListBox& list) override
    {
        const auto* rows = qobject_cast<QListView*>(widget_);
        if (rows->model()->rowCount() != list.ListCount()) {
            found = name_
                + QStringLiteral(": %1 rows, %2 items").arg(rows->model()->rowCount()).arg(list.ListCount());
            return;
        }
        for (int i = 0; i < list.ListCount(); ++i)
            if (rows->model()->index(i, 0).data().toString() != q(list.List(i).c_str())) {
                found = name_ + QStringLiteral(": row %1 differs").arg(i);
                return;
            }
        const QModelIndexList selected = rows->selectionModel()->selectedIndexes();
        // One selected row gives its index, none gives -1, and several give -2. For example, rows
        // 2 and 5 both selected give -2, and that is then reported against ListIndex.
        const int shown = selected.size() == 1 ? selected.front().row() : selected.isEmpty() ? -1 : -2;
        if (shown != list.ListIndex())
            found
                = name_ + QStringLiteral(": row %1 selected, ListIndex %2").arg(shown).arg(list.ListIndex());
        else if (shown >= 0 && rows->currentIndex().row() != shown)
            found = name_ + QStringLiteral(": current row %1").arg(rows->currentIndex().row());
    }
    // Caption text is compared after converting the control's string with q.
    void visit(tk::CommandButton& button) override
    {
        if (qobject_cast<QAbstractButton*>(widget_)->text() != q(button.Caption().c_str()))
            found = name_ + QStringLiteral(": caption");
    }
    void visit(tk::Label& label) override
    {
        if (qobject_cast<QLabel*>(widget_)->text() != q(label.Caption().c_str()))
            found = name_ + QStringLiteral(": caption");
    }
    // A text box may be bound to a one-line or a many-line editor. A one-line editor is compared
    // with the raw text, a many-line one with display_text of it. A widget of neither class
    // reports nothing.
    void visit(tk::TextBox& box) override
    {
        const std::string& text = box.Text();
        if (const auto* line = qobject_cast<QLineEdit*>(widget_); line && line->text() != q(text.c_str()))
            found = name_ + QStringLiteral(": text \"%1\"").arg(line->text());
        else if (const auto* lines = qobject_cast<QPlainTextEdit*>(widget_);
                 lines && lines->toPlainText() != tk::qt::display_text(text))
            found = name_ + QStringLiteral(": text");
    }
    void visit(tk::OptionButton& option) override
    {
        if (qobject_cast<QRadioButton*>(widget_)->isChecked() != option.Value())
            found = name_ + QStringLiteral(": checked");
    }
    void visit(tk::Slider& slider) override
    {
        if (qobject_cast<QSlider*>(widget_)->value() != slider.Value())
            found = name_ + QStringLiteral(": value");
    }
    // A picture box has no kind-specific state compared here; only visibility and enabled state,
    // checked in difference, apply to it.
    void visit(tk::PictureBox&) override { }

private:
    QWidget* widget_;
    QString name_;
};

// What a control's widget shows that differs from the control, or nothing.
QString difference(tk::Control& control, QWidget* widget)
{
    // Checks visibility, then enabled state, then the kind's own state, and returns the first
    // mismatch. Equal isHidden and Visible means they disagree. isHidden looks only at the
    // widget's own flag, so a widget in a hidden window still counts as shown.
    const QString name = QString::fromStdString(control.display_name());
    if (widget->isHidden() == control.Visible())
        return name + QStringLiteral(": visible %1").arg(!widget->isHidden());
    if (widget->isEnabled() != control.Enabled())
        return name + QStringLiteral(": enabled %1").arg(widget->isEnabled());
    KindDifference kind(widget, name);
    control.accept(kind);
    return kind.found;
}

// Each action drawn by weight does one learner step through Qt events, and after every performed
// step all open windows are compared with their controls.
class SoakTest : public zqt::BindingFixture {
    Q_OBJECT

    struct Action {
        // A relative chance, not a percentage. With the table below summing to 972, "Exit, and a
        // new start" is drawn 2 times in 972.
        int weight;
        // Does one thing and says what, or says nothing when it cannot now.
        std::function<QString()> act;
    };

    // Seeded once per run from ZOL_SOAK_SEED, so the same seed and event count replay the same
    // actions.
    std::mt19937 random_;
    // Keeps only the last 30 performed actions, which a failure prints under its message.
    std::deque<QString> trace_;

    // Uniform over 0 to count - 1, so count must be at least 1.
    int any(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // The widget of a control the learner can reach now: shown and enabled.
    template <class W> W* reachable(const tk::Control& control) const
    {
        W* shown = widget<W>(control);
        return shown && shown->isVisible() && shown->isEnabled() ? shown : nullptr;
    }

    // Returns nothing when the list is unreachable or has no rows, so the main loop draws again
    // without counting an action.
    QString click_row(const tk::ListBox& list, Qt::KeyboardModifiers modifiers)
    {
        QListView* shown = reachable<QListView>(list);
        if (!shown || row_count(shown) == 0)
            return {};
        // With Ctrl, the selected row half the time: Ctrl unselects it in Qt.
        const bool on_selected = modifiers && list.ListIndex() >= 0 && any(2);
        const int row = on_selected ? list.ListIndex() : any(row_count(shown));
        // The click goes to the viewport, where the list's rows are painted, at the centre of the
        // row's rectangle.
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, modifiers, row_rect(shown, row).center());
        return QStringLiteral("click %1 row %2%3")
            .arg(QString::fromStdString(list.display_name()))
            .arg(row)
            .arg(modifiers ? QStringLiteral(" with Ctrl") : QString());
    }

    // Presses one of nine key and modifier pairs in the list, even when it has no rows; focus is
    // set first so the key reaches the list.
    QString key_in_list(const tk::ListBox& list)
    {
        QListView* shown = reachable<QListView>(list);
        if (!shown)
            return {};
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[]
            = { { Qt::Key_Up, {} }, { Qt::Key_Down, {} }, { Qt::Key_Home, {} }, { Qt::Key_End, {} },
                  { Qt::Key_PageUp, {} }, { Qt::Key_PageDown, {} }, { Qt::Key_Space, {} },
                  { Qt::Key_Space, Qt::ControlModifier }, { Qt::Key_Down, Qt::ControlModifier } };
        const auto& [key, modifiers] = keys[any(std::size(keys))];
        shown->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(shown, key, modifiers);
        return QStringLiteral("key %1 in %2")
            .arg(QKeySequence(key | modifiers).toString(), QString::fromStdString(list.display_name()));
    }

    // By keyboard, the button takes focus and gets Space or Return at random; otherwise it gets a
    // left click at its centre.
    QString press(const tk::Control& control, bool by_keyboard)
    {
        auto* button = reachable<QAbstractButton>(control);
        if (!button)
            return {};
        if (by_keyboard) {
            button->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(button, any(2) ? Qt::Key_Space : Qt::Key_Return);
        } else {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        return QStringLiteral("%1 %2").arg(
            by_keyboard ? "key on" : "click", QString::fromStdString(control.display_name()));
    }

    // Each part may be empty when its control is unreachable, but the separators keep the whole
    // text non-empty, so this is always counted as an action.
    QString pair_up()
    {
        QString done = click_row(zol->Slowo[run::ZOL::left], {});
        done += QStringLiteral(", ") + click_row(zol->Slowo[run::ZOL::right], {});
        return done + QStringLiteral(", ") + press(zol->Uprawl[run::ZOL::record], false);
    }

    // Starts from the main window's focus widget; Shift+Tab half of the time moves focus
    // backwards.
    QString tab()
    {
        QWidget* focus = view(*zol)->focusWidget();
        if (!focus || !focus->isVisible())
            return {};
        const bool back = any(2);
        QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    }

    // Half of the time it erases one character; otherwise it types one character sent as event
    // text with Key_unknown, so no key code is involved.
    QString type_into_verdict()
    {
        auto* box = reachable<QLineEdit>(zol->Prowerka[run::ZOL::verdict]);
        if (!box)
            return {};
        box->setFocus(Qt::OtherFocusReason);
        const bool erase = any(2);
        if (erase)
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, q("Д"), Qt::NoModifier);
        return erase ? QStringLiteral("Backspace in the verdict") : QStringLiteral("type in the verdict");
    }

    QString close_picture_window()
    {
        // loaded gives null while the picture window has not been created; then, or while it is
        // hidden, nothing is done.
        pictures::ZOL_Graphika* pictures = program->picture_window.loaded();
        QMainWindow* window = pictures ? view(*pictures) : nullptr;
        if (!window || !window->isVisible())
            return {};
        QTest::keyClick(window, Qt::Key_Escape);
        return QStringLiteral("Esc in the picture window");
    }

    // Always reports an action, whatever the menu command does at that moment.
    QString choose_color()
    {
        menu_command(view(*zol), "Cwqt")->trigger();
        return QStringLiteral("Color");
    }

    QString in_dialog()
    {
        appearance::Cwiat* dialog = program->colour_dialog.loaded();
        QMainWindow* window = dialog ? view(*dialog) : nullptr;
        if (!window || !window->isVisible())
            return {};
        // Eight equal outcomes: 0 to 2 move a slider (3 in 8), 3 an option, 4 the font-size list,
        // 5 and 6 the menu commands, and 7 closing the window.
        switch (any(8)) {
        case 0:
        case 1:
        case 2: {
            const int i = any(dialog->Slider1.size());
            static const QAbstractSlider::SliderAction moves[]
                = { QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                      QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                      QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum };
            const auto move = moves[any(std::size(moves))];
            // triggerAction moves the slider as the user would, through its action signal and
            // value change. The trace shows the move as its enum number.
            widget<QSlider>(dialog->Slider1[i])->triggerAction(move);
            return QStringLiteral("slider %1, move %2").arg(i).arg(move);
        }
        case 3: {
            const int i = any(appearance::button_colour); // the options shown
            auto* option = reachable<QRadioButton>(dialog->Option1[i]);
            if (!option)
                return {};
            option->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(option, Qt::Key_Space);
            return QStringLiteral("option %1").arg(i);
        }
        case 4:
            return click_row(dialog->List_font[appearance::Cwiat::font_sizes], {});
        case 5:
            menu_command(window, "mnu_zapis")->trigger();
            return QStringLiteral("Запис");
        case 6:
            menu_command(window, "mnu_Otkaz")->trigger();
            return QStringLiteral("Отказ");
        default:
            // close goes through the window's close event, as the title bar's close box does.
            window->close();
            return QStringLiteral("the dialog's close box");
        }
    }

    // A failed Exit is returned as the action's own text, so it enters the trace. The stop and
    // restart run only after the program has ended.
    QString exit_and_start_again()
    {
        menu_command(view(*zol), "Izhod")->trigger();
        if (!app->ended())
            return QStringLiteral("Exit did not end the program");
        stop();
        start(with_two_pictures());
        return QStringLiteral("Exit, and a new start");
    }

    // The first widget of an open window that does not show its control.
    QString first_difference() const
    {
        // Windows are visited in the order app->windows() gives; closed windows and windows with
        // no view are skipped, as are controls without a widget.
        for (const tk::Window* window : app->windows()) {
            if (window->closed() || !binding->view_of(*window))
                continue;
            for (tk::Control* control : window->controls())
                if (QWidget* shown = binding->widget_of(*control))
                    if (QString found = difference(*control, shown); !found.isEmpty())
                        return found;
        }
        return {};
    }

private slots:
    // Every test function fails on any Qt warning.
    void init() { zqt::fail_on_qt_warnings(); }
    // Stops the program after each test function, so a failure leaves no windows behind for the
    // next one.
    void cleanup() { stop(); }

    void randomLearnerSeesWhatTheControlsHold()
    {
        const long events = number_from_environment("ZOL_SOAK_EVENTS", 2000);
        const long seed = number_from_environment("ZOL_SOAK_SEED", 1);
        random_.seed(static_cast<std::mt19937::result_type>(seed));
        start(with_two_pictures());

        // Weights and actions are paired by position. Each act either returns what it did or
        // returns an empty text when it cannot act now.
        const std::vector<Action> actions {
            { 120, [this] { return pair_up(); } },
            { 200, [this] { return click_row(zol->Slowo[any(zol->Slowo.size())], {}); } },
            { 40, [this] { return click_row(zol->Slowo[any(zol->Slowo.size())], Qt::ControlModifier); } },
            { 140, [this] { return key_in_list(zol->Slowo[any(zol->Slowo.size())]); } },
            { 160, [this] { return press(zol->Uprawl[any(zol->Uprawl.size())], false); } },
            { 40, [this] { return press(zol->Uprawl[any(zol->Uprawl.size())], true); } },
            { 40, [this] { return press(zol->Grafika[run::ZOL::thumbnail], any(2)); } },
            { 30, [this] { return close_picture_window(); } },
            { 40, [this] { return tab(); } },
            { 20, [this] { return type_into_verdict(); } },
            { 20, [this] { return choose_color(); } },
            { 120, [this] { return in_dialog(); } },
            { 2, [this] { return exit_and_start_again(); } },
        };
        std::vector<int> weights;
        for (const Action& action : actions)
            weights.push_back(action.weight);
        // next yields an index into actions, drawn with the chance weight divided by 972.
        std::discrete_distribution<std::size_t> next(weights.begin(), weights.end());

        // event advances only for performed actions, so ZOL_SOAK_EVENTS counts actions done, not
        // draws.
        for (long event = 1; event <= events;) {
            const QString done = actions[next(random_)].act();
            if (done.isEmpty())
                continue; // nothing to do there now
            trace_.push_back(QString::number(event) + QStringLiteral(": ") + done);
            if (trace_.size() > 30)
                trace_.pop_front();
            ++event;
            // Checked after every action, so the failure names the seed and the trace ends at the
            // action that caused the difference.
            if (const QString found = first_difference(); !found.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, after action %2: %3\n").arg(seed).arg(event).arg(found)
                    + QStringList(trace_.begin(), trace_.end()).join(QLatin1Char('\n'))));
        }
    }
};

} // namespace

// Creates the application and runs the private slots in order, with init and cleanup around each
// test function.
QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
