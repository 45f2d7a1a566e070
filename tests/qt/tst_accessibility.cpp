// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// What a screen reader finds and hears, and what the keyboard alone can do:
// each window's focus chain through Qt's accessibility interfaces (name, role,
// description), the menu keys and shortcuts, and a whole test taken without
// the mouse. What the learner hears is in tst_announcements.
#include "appearance/cwiat.h"
#include "harness.h"
#include "pictures/zol_graphika.h"
#include "toolkit/qt/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <vector>

namespace {

using appearance::Cwiat;
using run::ZOL;
using zqt::q;

struct Stop {
    const char* control;
    const char* name;
    QAccessible::Role role;
    const char* description;
};

class AccessibilityTest : public zqt::BindingFixture {
    Q_OBJECT

    static void expect_stops(QWidget* window, const std::vector<Stop>& stops)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* first = window->findChild<QWidget*>(QLatin1String(stops.front().control));
        QVERIFY(first);
        QStringList expected;
        for (const Stop& stop : stops)
            expected << QLatin1String(stop.control);
        QCOMPARE(walk_tab_order(first, static_cast<int>(stops.size())), expected);
        for (const Stop& stop : stops) {
            QWidget* widget = window->findChild<QWidget*>(QLatin1String(stop.control));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face, stop.control);
            QCOMPARE(face->text(QAccessible::Name), q(stop.name));
            QCOMPARE(face->role(), stop.role);
            QCOMPARE(face->text(QAccessible::Description), q(stop.description));
        }
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        start();
    }
    void cleanup() { stop(); }

    void mainWindowNamesEveryStop()
    {
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), 13));
        learner::record(*zol); // brings "Оцени" up to date
        learner::evaluate(*zol);
        // The checks' descriptions are for the ear: each button names its key, the
        // verdict box says what it tells, not which colour means what.
        const std::string no_picture = "Няма картина за „" + learner::left_text(program->package(), 1) + "“";
        // The screen stays as designed: the tooltips are unchanged.
        QCOMPARE(
            widget<QWidget>(zol->Prowerka[ZOL::verdict])->toolTip(), q("зелено - Вярно; червено - Грешно"));
        for (const int button : { ZOL::record, ZOL::withdraw, ZOL::evaluate }) // every designed stop present
            zol->Uprawl[button].SetEnabled(true);
        expect_stops(view(*zol),
            { { "Slowo(0)", "Леви изрази", QAccessible::List, "Посочете елемента в релацията" },
                { "Slowo(1)", "Десни изрази", QAccessible::List, "Посочете елемента в релацията" },
                { "Slowo(2)", "Въведени двойки", QAccessible::List,
                    "Записаните двойки. Стрелките избират двойка и казват дали е вярна." },
                { "Uprawl(0)", "Избрах", QAccessible::Button,
                    "Записва избраните леви и десни изрази като двойка. Ctrl+Enter." },
                { "Uprawl(1)", "Върни", QAccessible::Button,
                    "Връща избраната двойка в двата списъка. Ctrl+Backspace." },
                { "Uprawl(2)", "Оцени", QAccessible::Button, "Завършва теста и казва оценката. Ctrl+E." },
                { "Prowerka(1)", "Вярно. Верни: 76%", QAccessible::EditableText,
                    "Дали избраната двойка е вярна." },
                { "Prowerka(0)", "Обяснение", QAccessible::EditableText, "" },
                { "Uprawl(3)", "Обясни", QAccessible::Button,
                    "Казва с кой десен израз е във връзка избраният ляв и обяснява защо. Ctrl+O." },
                { "Grafika(0)", no_picture.c_str(), QAccessible::Button, "" } });
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(widget<QWidget>(zol->Ndapis));
        QCOMPARE(label->text(QAccessible::Name), q("Верни: 76%"));
        QCOMPARE(label->text(QAccessible::Description), q("Извежда резултатите в края на теста"));
    }

    void dialogNamesEveryStop()
    {
        QVERIFY(learner::choose_colour(*zol));
        appearance::Cwiat* dialog = program->colour_dialog.loaded();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(view(*dialog)));
        expect_stops(view(*dialog),
            { { "picColor", "Получен цвят", QAccessible::StaticText, "Получен изходен цвят" },
                { "Slider1(0)", "Червено", QAccessible::Slider,
                    "Стойността на червената съставка на цвета, от 0 до 255." },
                { "Slider1(1)", "Зелено", QAccessible::Slider,
                    "Стойността на зелената съставка на цвета, от 0 до 255." },
                { "Slider1(2)", "Синьо", QAccessible::Slider,
                    "Стойността на синята съставка на цвета, от 0 до 255." },
                { "List_font(1)", "Размер шрифт", QAccessible::List, " Определя размера на буквите " },
                { "Text_Cv(0)", "Образец", QAccessible::EditableText,
                    "Полето илюстрира шрифт, размер на букви, цвят и фон на букви " },
                { "Option1(0)", "Цвят форма", QAccessible::RadioButton,
                    " За настройване цвета на фона на формата " },
                { "Option1(1)", "Фон текст", QAccessible::RadioButton,
                    " За настройване цвета на фона в текстовите полета " },
                { "Option1(2)", "Цвят текст", QAccessible::RadioButton,
                    " За настройване цвета на текста в текстовите полета " } });
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(
            widget<QWidget>(dialog->Option1[appearance::form_colour]));
        QVERIFY(option->state().checkable);
        QVERIFY(option->state().checked);
        // Pressing an option through the screen reader chooses its slot.
        QAccessible::queryAccessibleInterface(widget<QWidget>(dialog->Option1[appearance::text_background]))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(dialog->Color_Slot, 1);
    }

    void pictureWindowNamesItsPicture()
    {
        pictures::ZOL_Graphika& pictures = program->picture_window();
        pictures.Show();
        QVERIFY(QTest::qWaitForWindowExposed(view(pictures)));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
            widget<QWidget>(pictures.Graphika[pictures::ZOL_Graphika::display]));
        QCOMPARE(face->text(QAccessible::Name), q("Картина"));
        QCOMPARE(face->role(), QAccessible::StaticText);
        QVERIFY2(view(pictures)->accessibleDescription().contains(q("Esc затваря")),
            qPrintable(view(pictures)->accessibleDescription()));
    }

    void menuKeysAndShortcuts()
    {
        QMainWindow* main = view(*zol);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));

        // Alt alone reaches the menu bar, which shows its first command highlighted.
        QTest::keyClick(main, Qt::Key_Alt);
        QMenuBar* bar = main->menuBar();
        QTRY_COMPARE(bar->activeAction(), bar->actions().at(0));
        const QImage painted = bar->grab(bar->actionGeometry(bar->actions().at(0))).toImage();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        bool highlighted = false;
        for (int y = 0; y < painted.height() && !highlighted; ++y)
            for (int x = 0; x < painted.width() && !highlighted; ++x)
                highlighted = qAbs(painted.pixelColor(x, y).blue() - highlight.blue()) < 24
                    && qAbs(painted.pixelColor(x, y).red() - highlight.red()) < 24;
        QVERIFY(highlighted);
        QTest::keyClick(bar, Qt::Key_Escape);

        QTest::keyClick(main, Qt::Key_C, Qt::AltModifier); // "Color"
        appearance::Cwiat* dialog = program->colour_dialog.loaded();
        QVERIFY(dialog);
        QMainWindow* dialog_view = view(*dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog_view));
        dialog_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog_view));
        QTest::keyClick(dialog_view, Qt::Key_Escape); // "Отказ"
        QVERIFY(!program->colour_dialog.loaded());

        QVERIFY(learner::choose_colour(*zol));
        dialog_view = view(*program->colour_dialog.loaded());
        QVERIFY(QTest::qWaitForWindowExposed(dialog_view));
        dialog_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog_view));
        QTest::keyClick(dialog_view, Qt::Key_S, Qt::ControlModifier); // "Запис"
        QVERIFY(!program->colour_dialog.loaded());
        QCOMPARE(zol->BackColor(), 128); // the record's form colour applied

        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier); // "Exit"
        QVERIFY(app->ended());
    }

    // The buttons' invisible keys press them from anywhere in the window, as
    // a click does, and only while they are enabled.
    void buttonKeysActAsClicks()
    {
        QMainWindow* main = view(*zol);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget* left = widget<QWidget>(zol->Slowo[ZOL::left]);
        left->setFocus();
        QTest::keyClick(left, Qt::Key_Return, Qt::ControlModifier); // "Избрах"
        QCOMPARE(zol->Slowo[ZOL::pairs].ListCount(), 1);
        QCOMPARE(
            zol->last_announcement(), q("Записано: бригаден генерал – адмирал. Остават: 16.").toStdString());
        learner::pick_pair(*zol, 0);
        QTest::keyClick(left, Qt::Key_Backspace, Qt::ControlModifier); // "Върни"
        QCOMPARE(zol->Slowo[ZOL::pairs].ListCount(), 0);
        QTest::keyClick(left, Qt::Key_E, Qt::ControlModifier); // "Оцени", disabled
        QVERIFY(!zol->evaluated());
        learner::select(*zol, ZOL::left, 0);
        learner::select(*zol, ZOL::right, 0);
        QTest::keyClick(left, Qt::Key_O, Qt::ControlModifier); // "Обясни"
        QVERIFY(zol->Prowerka[ZOL::explanation].Text().find("е във връзка с") != std::string::npos);
        QVERIFY(!zol->Uprawl[ZOL::explain].Enabled());
    }

    // A one-line box gives its whole text as one run of the same attributes,
    // so that a screen reader reads all of it ("Шрифт", not "Шриф").
    void aOneLineBoxIsReadWhole()
    {
        appearance::Cwiat& dialog = program->colour_dialog();
        dialog.Show();
        QVERIFY(QTest::qWaitForWindowExposed(view(dialog)));
        QAccessibleInterface* face
            = QAccessible::queryAccessibleInterface(widget<QWidget>(dialog.Text_Cv[Cwiat::sample]));
        QVERIFY(face && face->textInterface());
        QCOMPARE(face->text(QAccessible::Value), q("Шрифт"));
        int start = -1;
        int end = -1;
        face->textInterface()->attributes(2, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 5));
        QCOMPARE(face->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), q("Шрифт"));
        QVERIFY(face->state().readOnly);
    }

    void escClosesThePictureWindow()
    {
        pictures::ZOL_Graphika& pictures = program->picture_window();
        pictures.Show();
        QMainWindow* window = view(pictures);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!program->picture_window.loaded());
        QVERIFY(!app->ended());
    }

    void aWholeTestByKeyboardAlone()
    {
        QMainWindow* main = view(*zol);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QListView* left = rows(zol->Slowo[ZOL::left]);
        QListView* right = rows(zol->Slowo[ZOL::right]);
        QListView* pairs = rows(zol->Slowo[ZOL::pairs]);
        auto press = [](QWidget* w) {
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Space);
        };
        // Pair the first left with the first right expression, sixteen times:
        // Home selects the first row of a list that has none selected.
        for (int i = 0; i < 16; ++i) {
            left->setFocus(Qt::TabFocusReason);
            QTest::keyClick(left, Qt::Key_Home);
            right->setFocus(Qt::TabFocusReason);
            QTest::keyClick(right, Qt::Key_Home);
            QCOMPARE(zol->Slowo[ZOL::left].ListIndex(), 0);
            QCOMPARE(zol->Slowo[ZOL::right].ListIndex(), 0);
            press(widget<QWidget>(zol->Uprawl[ZOL::record]));
        }
        QCOMPARE(zol->Slowo[ZOL::pairs].ListCount(), 16);
        // Take the last pair back: select it with End, then "Върни".
        pairs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pairs, Qt::Key_End);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), 15);
        press(widget<QWidget>(zol->Uprawl[ZOL::withdraw]));
        QCOMPARE(zol->Slowo[ZOL::pairs].ListCount(), 15);
        // Record two pairs again and evaluate.
        for (int i = 0; i < 2; ++i) {
            left->setFocus(Qt::TabFocusReason);
            QTest::keyClick(left, Qt::Key_Home);
            right->setFocus(Qt::TabFocusReason);
            QTest::keyClick(right, Qt::Key_Home);
            press(widget<QWidget>(zol->Uprawl[ZOL::record]));
        }
        QTRY_VERIFY(widget<QPushButton>(zol->Uprawl[ZOL::evaluate])->isEnabled());
        press(widget<QWidget>(zol->Uprawl[ZOL::evaluate]));
        QVERIFY(zol->evaluated());
        QVERIFY(zol->Ndapis.Caption().rfind("Верни: ", 0) == 0);
        // After the evaluation: pick a pair with the arrow keys and ask for its explanation.
        pairs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pairs, Qt::Key_Down);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), 1);
        press(widget<QWidget>(zol->Uprawl[ZOL::explain]));
        QVERIFY(zol->Prowerka[ZOL::explanation].Text().find(" е във връзка с ") != std::string::npos);
    }

    // Home and Page Up select the first row, End and Page Down the last, in
    // a list entered with none selected (Qt has made its first row current).
    void jumpKeysSelectFromNoRow_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::newRow("End, three pairs") << 3 << int(Qt::Key_End) << 2;
        QTest::newRow("Page Down, three pairs") << 3 << int(Qt::Key_PageDown) << 2;
        QTest::newRow("Home, three pairs") << 3 << int(Qt::Key_Home) << 0;
        QTest::newRow("Page Up, three pairs") << 3 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("End, one pair") << 1 << int(Qt::Key_End) << 0;
        QTest::newRow("Page Down, one pair") << 1 << int(Qt::Key_PageDown) << 0;
    }
    void jumpKeysSelectFromNoRow()
    {
        QFETCH(int, recorded);
        QFETCH(int, key);
        QFETCH(int, selected);
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), recorded));
        QListView* pairs = rows(zol->Slowo[ZOL::pairs]);
        pairs->setFocus(Qt::TabFocusReason);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), -1);
        QTest::keyClick(pairs, static_cast<Qt::Key>(key));
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), selected);
        QCOMPARE(pairs->currentIndex().row(), selected);
    }

    // The explanation box, entered, reads from its first line with text; the
    // text stays as it was put, empty first line included.
    void theExplanationIsReadFromItsFirstLineWithText()
    {
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        learner::select(*zol, ZOL::left, 0);
        learner::select(*zol, ZOL::right, 0);
        learner::explain(*zol);
        auto* box = widget<QPlainTextEdit>(zol->Prowerka[ZOL::explanation]);
        QVERIFY(box->toPlainText().startsWith(QLatin1Char('\n')));
        box->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->textCursor().blockNumber(), 1);
        QVERIFY(box->textCursor().block().text().contains(q("е във връзка с")));
        QVERIFY(box->toPlainText().startsWith(QLatin1Char('\n')));
    }

    // The main window's long description is said once: after the learner has
    // been in another window, the window describes itself briefly.
    void theLongDescriptionIsSaidOnce()
    {
        QMainWindow* main = view(*zol);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->accessibleDescription(), q(zol->design().description.c_str()));
        appearance::Cwiat& dialog = program->colour_dialog();
        dialog.Show();
        view(dialog)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(dialog)));
        QVERIFY(learner::cancel(dialog));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->accessibleDescription(), q(zol->design().brief_description.c_str()));
    }

    // Without an assistive technology listening an announcement changes no
    // widget: the announcer stays hidden and empty.
    void announcementsCostNothingWithoutAListener()
    {
        QVERIFY(!QAccessible::isActive());
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), 1));
        QVERIFY(!zol->last_announcement().empty());
        auto* announcer = view(*zol)->findChild<QWidget*>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        QVERIFY(announcer->isHidden());
        QVERIFY(tk::qt::announced_text(*announcer).isEmpty());
    }

    void homeSelectsTheOnlyRemainingPair()
    {
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), 1));
        QListView* pairs = rows(zol->Slowo[ZOL::pairs]);
        pairs->setFocus(Qt::TabFocusReason); // the focus alone selects nothing
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), -1);
        QTest::keyClick(pairs, Qt::Key_Home);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), 0);
    }
};

} // namespace

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
