// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// The Qt binding on real widgets: clicks reach the handlers, and what the
// handlers change shows in the widgets.
#include "harness.h"
#include "pictures/zol_graphika.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using run::ZOL;
using zqt::q;

// Each slot runs between the start in init and the stop in cleanup. main_view is the Qt view of
// the program's main window.
class BindingTest : public zqt::BindingFixture {
    Q_OBJECT

    QMainWindow* main_view() { return view(*zol); }

    void click_row(QListView* list, int row)
    {
        // The click goes to the viewport, where an item view receives mouse events, at the centre
        // of the row's rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_rect(list, row).center());
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        start();
    }
    void cleanup() { stop(); }

    void designReachesTheWidgets()
    {
        QMainWindow* view = main_view();
        // The title joins the publisher's address with the test's own caption.
        QCOMPARE(view->windowTitle(), q(content::publisher_address) + q(" ZOL по ИТ - армейки чинове"));
        QVERIFY(!view->windowIcon().isNull());
        // 11250 twips outer width less the 90 twips frame, at 15 twips a pixel.
        QCOMPARE(view->centralWidget()->size(), QSize(744, 467));
        QCOMPARE(view->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));

        QListView* left = rows(zol->Slowo[ZOL::left]);
        QVERIFY(left);
        // Positions are rounded to the nearest pixel: 1120 / 15 = 74.67 gives x 75, and 480 / 15 =
        // 32, 3135 / 15 = 209, 2055 / 15 = 137.
        QCOMPARE(left->geometry(), QRect(75, 32, 209, 137)); // 1120, 480, 3135, 2055 twips
        // The left list shows the 17 left expressions of the built-in test, and its first row is
        // current at start.
        QCOMPARE(row_count(left), 17);
        QCOMPARE(row_text(left, 0), q("бригаден генерал"));
        QCOMPARE(current_row(left), 0);
        QCOMPARE(left->font().family(), q("Times New Roman"));
        QCOMPARE(left->font().pointSizeF(), 12.0);
        QCOMPARE(left->toolTip(), q("Посочете елемента в релацията"));

        auto* choose = widget<QPushButton>(zol->Uprawl[ZOL::record]);
        QCOMPARE(choose->text(), q("Избрах"));
        QCOMPARE(choose->palette().color(QPalette::Button), QColor(255, 128, 0));
        // The evaluate button starts disabled. buttonsPaintTheirDesignedColourFlat checks its
        // greyed caption.
        QVERIFY(!widget<QPushButton>(zol->Uprawl[ZOL::evaluate])->isEnabled());

        auto* label = widget<QLabel>(zol->Ndapis);
        QCOMPARE(label->text(), q("Оставащи:"));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 192, 128));

        auto* text = widget<QPlainTextEdit>(zol->Prowerka[ZOL::explanation]);
        QVERIFY(text->toPlainText().startsWith(q("Това е релационен тест.\nТрябва")));
        QVERIFY(text->isReadOnly());
        QVERIFY(!binding->widget_of(zol->Prowerka[ZOL::verdict])); // hidden: no widget until it is shown
        QVERIFY(!binding->widget_of(zol->dum_N[ZOL::left_twin]));
        QVERIFY(!binding->view_of(program->picture_window())); // loaded, never shown

        const QList<QAction*> menu = view->menuBar()->actions();
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu[0]->text(), q("E&xit")); // shown "Exit", Alt+X reaches it
        QCOMPARE(menu[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(menu[1]->text(), q("&Color"));
    }

    void everyWindowShowsItsDesign()
    {
        expect_view_mirrors(*zol);
        pictures::ZOL_Graphika& pictures = program->picture_window();
        // The picture window is loaded but hidden at start. It is shown here so that its view
        // exists and can be compared with its design.
        pictures.Show();
        QVERIFY(QTest::qWaitForWindowExposed(view(pictures)));
        expect_view_mirrors(pictures);
    }

    void clickOnARowSelectsAndMirrorsIntoTheTwin()
    {
        QListView* left = rows(zol->Slowo[ZOL::left]);
        // The row is found by its text, not by a fixed index.
        const int row = row_of(left, q("сержант"));
        click_row(left, row);
        QCOMPARE(zol->Slowo[ZOL::left].ListIndex(), row);
        // The hidden twin dum_N follows the clicked row to the same index. Its item there, 4, is
        // also what Current_Left becomes.
        QCOMPARE(zol->dum_N[ZOL::left_twin].ListIndex(), row);
        QCOMPARE(zol->dum_N[ZOL::left_twin].List(row), std::string("4"));
        QCOMPARE(zol->Current_Left, std::int16_t(4));
    }

    void recordedPairLeavesBothListsWithoutSelectionEvenOnFocus()
    {
        QListView* left = rows(zol->Slowo[ZOL::left]);
        QListView* right = rows(zol->Slowo[ZOL::right]);
        // Recording moves the current pair, the first rows of both sides, into the pairs list: 17
        // rows on each side become 16, and the counter says 16.
        QTest::mouseClick(widget<QPushButton>(zol->Uprawl[ZOL::record]), Qt::LeftButton);
        QCOMPARE(row_count(rows(zol->Slowo[ZOL::pairs])), 1);
        QCOMPARE(row_text(rows(zol->Slowo[ZOL::pairs]), 0), q("бригаден генерал адмирал"));
        QCOMPARE(row_count(left), 16);
        QCOMPARE(row_count(right), 16);
        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Остават: 16"));

        left->setFocus(Qt::TabFocusReason);
        // processEvents lets any selection driven by the focus change run before the checks.
        // Neither the view nor the list box may end with a selected row, so the index stays −1.
        QApplication::processEvents();
        QVERIFY(selected_texts(left).isEmpty());
        QCOMPARE(zol->Slowo[ZOL::left].ListIndex(), -1);

        // The arrow key selects, as the learner expects, and reaches the handler.
        QTest::keyClick(left, Qt::Key_Down);
        QCOMPARE(zol->Slowo[ZOL::left].ListIndex(), current_row(left));
        QVERIFY(zol->Slowo[ZOL::left].ListIndex() >= 0);
    }

    // The two rows try to unselect the selected row, once by mouse and once by keyboard. Each must
    // leave the row selected and current.
    void theLearnerCannotUnselectARow_data()
    {
        QTest::addColumn<bool>("by_keyboard");
        QTest::newRow("Ctrl+click on the selected row") << false;
        QTest::newRow("Ctrl+Space on the selected row") << true;
    }

    void theLearnerCannotUnselectARow()
    {
        QFETCH(bool, by_keyboard);
        QListView* left = rows(zol->Slowo[ZOL::left]);
        const int row = row_of(left, q("сержант"));
        click_row(left, row);
        QCOMPARE(selected_texts(left), QStringList { q("сержант") });
        if (by_keyboard) {
            left->setFocus();
            QTest::keyClick(left, Qt::Key_Space, Qt::ControlModifier);
        } else {
            QTest::mouseClick(
                left->viewport(), Qt::LeftButton, Qt::ControlModifier, row_rect(left, row).center());
        }
        QCOMPARE(zol->Slowo[ZOL::left].ListIndex(), row);
        QCOMPARE(selected_texts(left), QStringList { q("сержант") });
        QCOMPARE(current_row(left), row);
    }

    void listChangesUpdateTheirRowsOnly()
    {
        QListView* pairs = rows(zol->Slowo[ZOL::pairs]);
        learner::record(*zol);
        // A persistent index follows its row through model changes. Reading row 0 with the new
        // text shows that SetList changed the row in place rather than rebuilding the list.
        const QPersistentModelIndex first = pairs->model()->index(0, 0);
        zol->Slowo[ZOL::pairs].SetList(0, "нов текст");
        QCOMPARE(first.row(), 0); // the same row, not a rebuilt list
        QCOMPARE(first.data().toString(), q("нов текст"));
        QListView* left = rows(zol->Slowo[ZOL::left]);
        // Recording left 16 rows on the left. Adding аааа makes 16 + 1 = 17, and it shows at row
        // 0.
        zol->Slowo[ZOL::left].AddItem("аааа");
        QCOMPARE(row_count(left), 17);
        QCOMPARE(row_text(left, 0), q("аааа"));
    }

    void tabFollowsTheDesignedOrder()
    {
        // Every designed stop present: "Оцени" enabled and the verdict box shown.
        zol->Uprawl[ZOL::evaluate].SetEnabled(true);
        // With the evaluate button enabled and the verdict box shown, every designed stop takes
        // part in the walk.
        zol->Prowerka[ZOL::verdict].SetVisible(true);
        main_view()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_view()));
        // The walk records eleven stops and ends back on Slowo(0), so the cycle closes.
        // Prowerka(1) comes before Prowerka(0) in the designed order.
        QCOMPARE(walk_tab_order(widget<QWidget>(zol->Slowo[ZOL::left]), 11),
            QStringList({ "Slowo(0)", "Slowo(1)", "Slowo(2)", "Uprawl(0)", "Uprawl(1)", "Uprawl(2)",
                "Prowerka(1)", "Prowerka(0)", "Uprawl(3)", "Grafika(0)", "Slowo(0)" }));

        // A disabled button and a hidden box are passed by.
        zol->Uprawl[ZOL::evaluate].SetEnabled(false);
        // In the order above, the disabled button and the hidden box stand between the withdraw
        // button and Prowerka(0), so one Tab from withdraw must land on Prowerka(0).
        zol->Prowerka[ZOL::verdict].SetVisible(false);
        widget<QWidget>(zol->Uprawl[ZOL::withdraw])->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Prowerka(0)"));
    }

    void buttonsPaintTheirDesignedColourFlat_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("face");
        QTest::newRow("Избрах") << ZOL::record << QColor(255, 128, 0);
        QTest::newRow("Върни") << ZOL::withdraw << QColor(255, 255, 128);
        QTest::newRow("Оцени, disabled") << ZOL::evaluate << QColor(192, 192, 255);
        QTest::newRow("Обясни") << ZOL::explain << QColor(0, 192, 0);
    }

    void buttonsPaintTheirDesignedColourFlat()
    {
        QFETCH(int, index);
        QFETCH(QColor, face);
        // Each row names a button of Uprawl by its index and gives the face colour expected; the
        // evaluate row checks a disabled button.
        auto* button = widget<QPushButton>(zol->Uprawl[index]);
        const QImage painted = button->grab().toImage();
        // The face left of the caption, from top to bottom inside the outline.
        for (int y = 2; y < painted.height() - 2; ++y)
            QCOMPARE(painted.pixelColor(5, y), face);
        // The caption: black on an enabled button, greyed on a disabled one.
        int darkest = 255;
        // The caption is sought in the middle half of the width: on a 100-pixel button, columns 25
        // to 74. The darkest grey must be below 40 for black text, and between 90 and 160 for
        // greyed text.
        for (int y = 2; y < painted.height() - 2; ++y)
            for (int x = painted.width() / 4; x < painted.width() * 3 / 4; ++x)
                darkest = std::min(darkest, qGray(painted.pixel(x, y)));
        if (button->isEnabled())
            QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
        else
            QVERIFY2(darkest > 90 && darkest < 160, qPrintable(QString::number(darkest)));
    }

    void focusedButtonShowsAFrameAndKeepsItsFace()
    {
        main_view()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_view()));
        auto* choose = widget<QPushButton>(zol->Uprawl[ZOL::record]);
        choose->setFocus(Qt::TabFocusReason);
        const QImage painted = choose->grab().toImage();
        const int middle = painted.height() / 2;
        // The focus frame is read at x = 2, mid height, and must be black or white. At x = 5 the
        // face (255, 128, 0) still shows, so the frame does not cover the face.
        const QColor frame = painted.pixelColor(2, middle);
        QVERIFY2(frame == QColor(Qt::black) || frame == QColor(Qt::white), qPrintable(frame.name()));
        QCOMPARE(painted.pixelColor(5, middle), QColor(255, 128, 0));
    }

    void enterOnTheFocusedButtonPressesIt()
    {
        auto* choose = widget<QPushButton>(zol->Uprawl[ZOL::record]);
        choose->setFocus();
        QTest::keyClick(choose, Qt::Key_Return);
        // QTRY_COMPARE polls with the event loop running, so a press that completes after the key
        // event returns is still seen.
        QTRY_COMPARE(zol->Slowo[ZOL::pairs].ListCount(), 1);
    }

    void exitClosesEveryWindow()
    {
        learner::click_thumbnail(*zol); // nothing to show in the built-in test
        QMainWindow* view = main_view();
        menu_command(view, "Izhod")->trigger();
        QVERIFY(app->ended());
        QVERIFY(!view->isVisible());
        QVERIFY(!binding->view_of(*zol));
        // Every window of the application must end hidden, including those loaded but never shown.
        for (const tk::Window* window : app->windows())
            QVERIFY(!window->Visible());
    }

    void closeButtonEndsTheProgramLikeExit()
    {
        // Closing the Qt view directly, as the title bar's close box does, must end the
        // application as Exit does and mark the form closed.
        main_view()->close();
        QVERIFY(app->ended());
        QVERIFY(zol->closed());
    }
};

} // namespace

QTEST_MAIN(BindingTest)
#include "tst_binding.moc"
