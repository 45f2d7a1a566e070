// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// The colour and font dialog on real widgets: opened through the main
// window's menu, a real slider move changes the record and the strip, and
// "Запис" repaints the main window's widgets. With ZOL_SCREENSHOT_DIR set,
// the dialog and the main window are saved there as PNG images.
#include "appearance/cwiat.h"
#include "harness.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

using appearance::Cwiat;
using run::ZOL;
using zqt::q;

// Each slot runs between the start in init and the stop in cleanup. It reaches the program's
// controls only through the view, widget and rows lookups, and the binding's widget_of and
// view_of.
class AppearanceTest : public zqt::BindingFixture {
    Q_OBJECT

    // The learner chooses "Color" in the main window's menu bar.
    appearance::Cwiat* choose_color()
    {
        // A missing menu command yields null here. The caller's QVERIFY(dialog) then fails the
        // test instead of trigger being called through a null pointer.
        QAction* color = menu_command(view(*zol), "Cwqt");
        if (!color)
            return nullptr;
        color->trigger();
        // The dialog is read from the program right after trigger, with no event loop run in
        // between, so the test needs the menu command to load the dialog before trigger returns.
        appearance::Cwiat* dialog = program->colour_dialog.loaded();
        // Waiting for exposure means the later grabs and clicks meet a window that is laid out and
        // painted. A loaded dialog that never shows counts as not opened and gives null.
        if (dialog && !QTest::qWaitForWindowExposed(view(*dialog)))
            return nullptr;
        return dialog;
    }

    // The expected colours are built as plain opaque RGB triples, so they compare directly with
    // palette entries and grabbed pixels.
    static QColor colour(int red, int green, int blue) { return QColor(red, green, blue); }

    // The colour a widget paints near its top right corner.
    static QColor drawn(QWidget* widget)
    {
        // grab renders the widget into an image of its own size, independent of what covers it on
        // screen.
        const QImage image = widget->grab().toImage();
        // The pixel read is x = width − 2, y = 1: one column in from the right edge and one row
        // down from the top. A 20-pixel-wide widget is read at (18, 1).
        return image.pixelColor(image.width() - 2, 1);
    }

private slots:
    void init()
    {
        // This is called before start, so it is already in force while the program builds its
        // windows.
        zqt::fail_on_qt_warnings();
        start();
    }
    void cleanup() { stop(); }

    // Opens the dialog once through the menu and checks its design against the record's starting
    // values: geometry, menu, sliders, sample text, size list, labels and swatches.
    void colorOpensTheDialogOnce()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        expect_view_mirrors(*dialog);
        QMainWindow* window = view(*dialog);
        QCOMPARE(window->windowTitle(), q("Формиране на цвят/избор на шрифт"));
        QVERIFY(!window->windowIcon().isNull());
        // 5535 / 15 = 369 and 4710 / 15 = 314, at 15 twips a pixel.
        QCOMPARE(window->centralWidget()->size(), QSize(369, 314)); // 5535 x 4710 twips
        // The dialog's own background starts grey (128, 128, 128), unlike the form colour (128, 0,
        // 0) its first swatch shows.
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), colour(128, 128, 128));

        const QList<QAction*> menu = window->menuBar()->actions();
        // Exactly two commands are expected: save on Ctrl+S and cancel on Escape. A third entry
        // fails the size check before any text is compared.
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu[0]->text(), q("&Запис"));
        QCOMPARE(menu[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(menu[1]->text(), q("&Отказ"));
        QCOMPARE(menu[1]->shortcut(), QKeySequence(Qt::Key_Escape));

        // Slider1 is indexed by Cwiat's component constants. The red slider starts at 128 on a
        // 0..255 scale, the red part of the form colour that the swatch below confirms as (128, 0,
        // 0).
        auto* red = widget<QSlider>(dialog->Slider1[Cwiat::red]);
        QVERIFY(red);
        QCOMPARE(red->value(), 128);
        QCOMPARE(red->maximum(), 255);
        QCOMPARE(red->toolTip(), q("Промяна на стойн остта на червената съставка "));
        auto* sample = widget<QLineEdit>(dialog->Text_Cv[Cwiat::sample]);
        QCOMPARE(sample->text(), q("Шрифт"));
        QCOMPARE(sample->palette().color(QPalette::Base), colour(255, 255, 255));
        // The sample shows the text colour (8, 0, 0) on white. The same text colour is later
        // expected on the main window's lists after Запис.
        QCOMPARE(sample->palette().color(QPalette::Text), colour(8, 0, 0));
        QListView* sizes = rows(dialog->List_font[Cwiat::font_sizes]);
        // The size list's current row reads 12, the starting size. zapisRepaintsTheMainWindow
        // later picks 14.
        QCOMPARE(row_text(sizes, current_row(sizes)), q("12"));
        QCOMPARE(widget<QLabel>(dialog->Label_ST[Cwiat::red])->text(), q("R"));
        QCOMPARE(widget<QLabel>(dialog->Label_Cv[Cwiat::size_caption])->font().pointSizeF(), 9.75);
        QCOMPARE(widget<QRadioButton>(dialog->Option1[appearance::form_colour])->isChecked(), true);
        // The options are swatches: beside the indicator they show their slot's colour.
        QCOMPARE(drawn(widget<QRadioButton>(dialog->Option1[appearance::form_colour])), colour(128, 0, 0));
        QCOMPARE(drawn(widget<QRadioButton>(dialog->Option1[appearance::text_colour])), colour(8, 0, 0));
        QVERIFY(!binding->widget_of(dialog->Option1[appearance::button_colour])); // hidden
        // The font names list has no widget at all, just as the hidden button_colour option has
        // none.
        QVERIFY(!binding->widget_of(dialog->List_font[Cwiat::font_names]));

        // "Color" again only brings the same dialog forward.
        QCOMPARE(choose_color(), dialog);
        // The second Color returns the same dialog object, and the binding still maps it to the
        // same Qt window, so no second view is built.
        QCOMPARE(binding->view_of(*dialog), window);

        save_screenshot(window, "colour-dialog-opened.png");
    }

    void tabFollowsTheDesignedOrder()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        QMainWindow* window = view(*dialog);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Ten stops are recorded from the strip. The list ends where it began, so the nine
        // designed stops form a closed cycle.
        QCOMPARE(walk_tab_order(widget<QWidget>(dialog->picColor), 10),
            QStringList({ "picColor", "Slider1(0)", "Slider1(1)", "Slider1(2)", "List_font(1)", "Text_Cv(0)",
                "Option1(0)", "Option1(1)", "Option1(2)", "picColor" }));
        // The focused strip shows the mixed colour inside its outline, every
        // pixel of it; the focus frame takes the place of the border.
        QWidget* strip = widget<QWidget>(dialog->picColor);
        // The focus is given by Tab reason, so the strip paints as a keyboard-focused control
        // would.
        strip->setFocus(Qt::TabFocusReason);
        QVERIFY(strip->hasFocus());
        const QImage painted = strip->grab().toImage();
        // other counts every inner pixel that differs from the form colour. Even one stray pixel
        // inside the one-pixel margin, such as a dotted focus rectangle, makes it non-zero.
        int other = 0;
        for (int y = 1; y < painted.height() - 1; ++y)
            for (int x = 1; x < painted.width() - 1; ++x)
                other += painted.pixelColor(x, y) != colour(128, 0, 0);
        QCOMPARE(other, 0);
        // Three points on the outline (the top left corner, and both side edges at y = 30) must be
        // black or white. A failure prints the colour's name.
        for (const QPoint at : { QPoint(0, 0), QPoint(0, 30), QPoint(painted.width() - 1, 30) }) {
            const QColor focus = painted.pixelColor(at);
            QVERIFY2(focus == QColor(Qt::black) || focus == QColor(Qt::white), qPrintable(focus.name()));
        }
    }

    void sliderMoveChangesTheRecordAndTheStrip()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        auto* red = widget<QSlider>(dialog->Slider1[Cwiat::red]);
        auto* blue = widget<QSlider>(dialog->Slider1[Cwiat::blue]);
        // triggerAction runs the slider's own action, so each value change comes through the
        // slider's signals as from a keyboard move rather than a direct set on the record.
        red->triggerAction(QAbstractSlider::SliderToMinimum);
        blue->triggerAction(QAbstractSlider::SliderToMaximum);

        // The record is the list box Cweta[appearance_record]. Each component and the packed
        // colour of each slot are items of it, held as decimal text.
        const tk::ListBox& record = zol->Cweta[ZOL::appearance_record];
        QCOMPARE(
            record.List(appearance::component_item(appearance::form_colour, Cwiat::red)), std::string("0"));
        QCOMPARE(record.List(appearance::component_item(appearance::form_colour, Cwiat::blue)),
            std::string("255"));
        // Packed as blue × 65536 + green × 256 + red: with red 0, green 0 and blue 255 that is 255
        // × 65536 = 16711680, hex FF0000, which the label below also shows.
        QCOMPARE(record.List(appearance::colour_item(appearance::form_colour)), std::string("16711680"));
        QCOMPARE(binding->widget_of(dialog->picColor)->palette().color(QPalette::Window), colour(0, 0, 255));
        QCOMPARE(drawn(binding->widget_of(dialog->picColor)), colour(0, 0, 255));
        QCOMPARE(drawn(widget<QRadioButton>(dialog->Option1[appearance::form_colour])), colour(0, 0, 255));
        // After the move, the dialog's background changes from its starting grey to the mixed
        // colour (0, 0, 255).
        QCOMPARE(view(*dialog)->centralWidget()->palette().color(QPalette::Window), colour(0, 0, 255));
        // After a move, the blue label shows the number 255; at opening the labels show their
        // letters, R here and G in otkazAndTheCloseBoxApplyNothing.
        QCOMPARE(widget<QLabel>(dialog->Label_ST[Cwiat::blue])->text(), q("255"));
        QCOMPARE(widget<QLabel>(dialog->Label_Cv[Cwiat::colour_line_label])->text(),
            q("Цвят в 10/16-тичен код = 16711680 /HFF0000"));
        // The main window keeps its look until "Запис".
        QCOMPARE(view(*zol)->centralWidget()->palette().color(QPalette::Window), colour(0, 128, 0));

        // A real click on the text-background option loads that slot.
        QTest::mouseClick(widget<QRadioButton>(dialog->Option1[appearance::text_background]), Qt::LeftButton);
        // Color_Slot becomes 1 for the text background slot. Loading it moves the red slider to
        // that slot's red, 255.
        QCOMPARE(dialog->Color_Slot, std::uint8_t(1));
        QCOMPARE(red->value(), 255);
        QVERIFY(!widget<QRadioButton>(dialog->Option1[appearance::form_colour])->isChecked());
        QVERIFY(widget<QRadioButton>(dialog->Option1[appearance::text_background])->isChecked());
    }

    void zapisRepaintsTheMainWindow()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        QTest::mouseClick(widget<QRadioButton>(dialog->Option1[appearance::text_background]), Qt::LeftButton);
        // The text background starts with red and blue at 255. Green at its minimum leaves magenta
        // (255, 0, 255), the colour the main window's lists and counter must take after Запис.
        widget<QSlider>(dialog->Slider1[Cwiat::green])->triggerAction(QAbstractSlider::SliderToMinimum);
        QListView* sizes = rows(dialog->List_font[Cwiat::font_sizes]);
        // The row is found by its text, so the click lands on 14 wherever it sits in the list.
        const QRect fourteen = row_rect(sizes, row_of(sizes, q("14")));
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, fourteen.center());
        // The chosen size is in the record at once, before Запис applies anything.
        QCOMPARE(zol->Cweta[ZOL::appearance_record].List(appearance::font_size_item), std::string("14"));
        save_screenshot(view(*dialog), "colour-dialog-edited.png");

        // Запис closes the dialog: it is no longer loaded, and the binding holds no view for it.
        menu_command(view(*dialog), "mnu_zapis")->trigger();
        QVERIFY(!program->colour_dialog.loaded());
        QVERIFY(!binding->view_of(*dialog));

        QMainWindow* main = view(*zol);
        // The main window's background changes from its starting (0, 128, 0) to (128, 0, 0), the
        // form colour the dialog opened with.
        QCOMPARE(main->centralWidget()->palette().color(QPalette::Window), colour(128, 0, 0));
        QCOMPARE(drawn(main->centralWidget()), colour(128, 0, 0));
        const QColor magenta = colour(255, 0, 255);
        // Every list of Slowo must take the new background, the text colour (8, 0, 0) and the
        // 14-point size, while the family stays Times New Roman.
        for (int i = 0; i < zol->Slowo.size(); ++i) {
            QListView* list = rows(zol->Slowo[i]);
            QCOMPARE(list->palette().color(QPalette::Base), magenta);
            QCOMPARE(list->palette().color(QPalette::Text), colour(8, 0, 0));
            QCOMPARE(list->font().family(), q("Times New Roman"));
            QCOMPARE(list->font().pointSizeF(), 14.0);
        }
        auto* answer = widget<QPlainTextEdit>(zol->Prowerka[ZOL::explanation]);
        QCOMPARE(answer->palette().color(QPalette::Base), magenta);
        QCOMPARE(answer->font().pointSizeF(), 14.0);
        auto* count = widget<QLabel>(zol->Ndapis);
        QCOMPARE(count->palette().color(QPalette::Window), magenta);
        QCOMPARE(count->palette().color(QPalette::WindowText), colour(8, 0, 0));
        // The counter stays at 12 points while the lists and the explanation go to 14, so the
        // chosen size does not reach it.
        QCOMPARE(count->font().pointSizeF(), 12.0);
        save_screenshot(main, "main-window-after-zapis.png");
    }

    void otkazAndTheCloseBoxApplyNothing()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        // Green at 255 changes the record at once. Closing the window afterwards must not carry
        // the change to the main window.
        widget<QSlider>(dialog->Slider1[Cwiat::green])->triggerAction(QAbstractSlider::SliderToMaximum);
        view(*dialog)->close(); // the close box; the dialog closes itself as with "Отказ"
        QVERIFY(!program->colour_dialog.loaded());
        QCOMPARE(view(*zol)->centralWidget()->palette().color(QPalette::Window), colour(0, 128, 0));
        // With red 128, green 255 and blue 0: 255 × 256 + 128 = 65408. The record keeps the
        // slider's change even though nothing was applied.
        QCOMPARE(zol->Cweta[ZOL::appearance_record].List(appearance::colour_item(appearance::form_colour)),
            std::string("65408"));

        dialog = choose_color(); // afresh, with the changed record
        QVERIFY(dialog);
        // Reopened, the dialog reads the changed record: the slider stands at 255, yet the label
        // shows its letter G, since the number appears only after a move.
        QCOMPARE(widget<QSlider>(dialog->Slider1[Cwiat::green])->value(), 255);
        QCOMPARE(widget<QLabel>(dialog->Label_ST[Cwiat::green])->text(), q("G"));
        menu_command(view(*dialog), "mnu_Otkaz")->trigger();
        QVERIFY(!program->colour_dialog.loaded());
        QCOMPARE(view(*zol)->centralWidget()->palette().color(QPalette::Window), colour(0, 128, 0));
    }

    void exitClosesTheOpenDialog()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        // QPointer reads null once the window is deleted, so it stays usable whether the exit
        // deletes the window or only hides it.
        QPointer<QWidget> window = view(*dialog);
        menu_command(view(*zol), "Izhod")->trigger();
        QVERIFY(app->ended());
        QVERIFY(!program->colour_dialog.loaded());
        // QTRY_VERIFY keeps the event loop running until the window is deleted or hidden, since a
        // deferred deletion needs the loop.
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    }

    // A closed window's Qt view is deleted later than the window: till then
    // its lists read nothing of the freed list boxes, even when a new start
    // in the same process lays every widget out again in the program's style.
    void closedWindowsListsReadNothingTillTheyGo()
    {
        appearance::Cwiat* dialog = choose_color();
        QVERIFY(dialog);
        // Both views are held by QPointer before the exit, so the test can tell whether they still
        // exist afterwards.
        const QPointer<QListView> sizes = rows(dialog->List_font[Cwiat::font_sizes]);
        menu_command(view(*dialog), "mnu_Otkaz")->trigger();
        const QPointer<QListView> left = rows(zol->Slowo[ZOL::left]);
        menu_command(view(*zol), "Izhod")->trigger();
        QVERIFY(app->ended());
        for (const QPointer<QListView>& list : { sizes, left }) {
            QVERIFY(list); // not yet deleted
            // A row count of 0 shows that the still-living views no longer read the list boxes'
            // items.
            QCOMPARE(row_count(list), 0);
        }
        // A second start in the same process must give the fresh left list its 17 rows, unspoiled
        // by the views still awaiting deletion.
        stop();
        start();
        QCOMPARE(row_count(rows(zol->Slowo[ZOL::left])), 17);
    }
};

} // namespace

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
