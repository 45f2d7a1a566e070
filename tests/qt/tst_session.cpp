// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// A short test run by real clicks on real widgets, and the picture window.
// With ZOL_SCREENSHOT_DIR set, the windows are also saved there as PNG files.
#include "harness.h"
#include "pictures/zol_graphika.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

using zqt::q;

// The colour of the fixture's picture at a point: red across, blue down.
QRgb picture_pixel(QPoint at)
{
    return 0xFF000000u | (at.x() * 255 / 199) << 16 | 0x40u << 8 | static_cast<unsigned>(at.y() * 255 / 132);
}

// The built-in test with a picture of 3000 x 2000 twips for left expression 3.
std::shared_ptr<const content::Package> with_picture_for_left_3()
{
    content::Content c = content::builtin_content();
    auto picture = tk::Picture::filled(200, 133, 0);
    picture->width_twips = 3000;
    picture->height_twips = 2000;
    for (int y = 0; y < 133; ++y)
        for (int x = 0; x < 200; ++x)
            picture->put(x, y, picture_pixel(QPoint(x, y)));
    c.spis_graf[3] = std::string(1, '1'); // a plain "1" trips a false GCC 12 -Wrestrict warning
    c.graphika[3] = picture;
    return std::make_shared<const content::Package>(std::move(c));
}

class SessionTest : public zqt::BindingFixture {
    Q_OBJECT

    // Across the middle of the box, where the text stands, every pixel is the
    // background colour or the black text blended into it: nothing of a
    // selection colour or white selected text.
    static void expect_painted_on(QWidget* box, Qt::GlobalColor background)
    {
        const QImage painted = box->grab().toImage();
        const QColor expected(background);
        int on_background = 0;
        for (int y = painted.height() / 3; y < painted.height() * 2 / 3; ++y)
            for (int x = 4; x < painted.width() - 4; ++x) {
                const QColor c = painted.pixelColor(x, y);
                // Black text blended into a pure colour keeps the other channels at 0.
                const int others = (expected.red() ? 0 : c.red()) + (expected.green() ? 0 : c.green())
                    + (expected.blue() ? 0 : c.blue());
                QVERIFY2(others <= 8, qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
                on_background += c == expected;
            }
        QVERIFY(on_background > 0);
    }

private slots:
    void cleanup() { stop(); }

    void pairEvaluateAndSeeTheVerdict()
    {
        start(content::builtin_test());
        pick(zol->Slowo[0], "сержант");
        pick(zol->Slowo[1], "капрал");
        press(zol->Uprawl[0]);
        QListView* pairs = rows(zol->Slowo[2]);
        QCOMPARE(row_count(pairs), 1);
        QCOMPARE(row_text(pairs, 0), q("сержант капрал"));
        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Остават: 16"));

        // Twelve right pairs more: 13 pairs against 4 left over pass the rule for "Оцени".
        const char* const right_pairs[][2] = { { "редник", "матрос" }, { "ефрейтор", "старши матрос" },
            { "старши сержант", "главен старшина" }, { "старшина", "мичман" },
            { "офицерски кандидат", "прапорщик, warrant officer " }, { "лейтенант ", "подпоручик" },
            { "старши лейтенант", "поручик" }, { "капитан", "капитан-лейтенант" },
            { "майор", "капитан III ранг " }, { "подполковник", "капитан II ранг " },
            { "полковник", "капитан I ранг " }, { "бригаден генерал", "комодор" } };
        for (const auto& pair : right_pairs) {
            pick(zol->Slowo[0], pair[0]);
            pick(zol->Slowo[1], pair[1]);
            press(zol->Uprawl[0]);
        }
        QCOMPARE(row_count(pairs), 13);
        auto* evaluate = widget<QPushButton>(zol->Uprawl[2]);
        QVERIFY(!evaluate->isEnabled()); // the rule saw 12 pairs against 5 at this click
        press(zol->Uprawl[0]); // nothing selected: only the rule runs
        QVERIFY(evaluate->isEnabled());
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        press(zol->Uprawl[2]);

        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Верни: 71%")); // 12 of 17
        QVERIFY(!widget<QPushButton>(zol->Uprawl[0])->isEnabled());
        QVERIFY(!evaluate->isEnabled());
        auto* verdict = widget<QLineEdit>(zol->Prowerka[1]);
        QVERIFY(verdict && verdict->isVisible());
        QCOMPARE(verdict->text(), q("НЕ")); // the first pair, сержант with капрал
        // The pressed button went disabled and passed the focus on to the
        // verdict box, which still shows its verdict on its own colour.
        QCOMPARE(QApplication::focusWidget(), verdict);
        expect_painted_on(verdict, Qt::red);

        QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, row_rect(pairs, 1).center());
        QCOMPARE(verdict->text(), q("ДА"));
        verdict->setFocus(Qt::TabFocusReason);
        expect_painted_on(verdict, Qt::green);

        press(zol->Uprawl[3]);
        QCOMPARE(widget<QPlainTextEdit>(zol->Prowerka[0])->toPlainText(),
            q("\n\"редник\" е във връзка с \"матрос\""));
        save_screenshot(view(*zol), "evaluated-window.png");
    }

    void thumbnailOpensThePictureWindowSizedToThePicture()
    {
        start(with_picture_for_left_3());
        pick(zol->Slowo[0], "младши сержант");
        auto* thumbnail = qobject_cast<QAbstractButton*>(binding->widget_of(zol->Grafika[0]));
        QVERIFY(thumbnail); // a picture the learner clicks is a button
        QCOMPARE(thumbnail->size(), QSize(105, 89)); // 1575 x 1335 twips: the box keeps its size
        // Unscaled from the top-left corner, inside the one-pixel frame.
        const QImage painted = thumbnail->grab().toImage();
        for (const QPoint at : { QPoint(0, 0), QPoint(50, 40), QPoint(102, 86) })
            QCOMPARE(painted.pixel(at + QPoint(1, 1)), picture_pixel(at));

        QTest::mouseClick(thumbnail, Qt::LeftButton);
        pictures::ZOL_Graphika& picture_window = program->picture_window();
        QCOMPARE(picture_window.Width(), 3100);
        QCOMPARE(picture_window.Height(), 2250);
        QMainWindow* window = view(picture_window);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->centralWidget()->size(), QSize(200, 133));
        auto* shown = qobject_cast<QLabel*>(binding->widget_of(picture_window.Graphika[0]));
        QCOMPARE(shown->geometry(), QRect(0, 0, 200, 133));
        QCOMPARE(shown->pixmap().size(), QSize(200, 133));
        save_screenshot(window, "picture-window.png");

        pick(zol->Slowo[0], "сержант");
        QVERIFY(!window->isVisible());
        QCOMPARE(
            thumbnail->grab().toImage().pixelColor(50, 40), thumbnail->palette().color(QPalette::Window));

        // From the keyboard: Space or Enter on the focused thumbnail acts as a click.
        for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
            pick(zol->Slowo[0], "сержант");
            pick(zol->Slowo[0], "младши сержант");
            QVERIFY(!window->isVisible());
            thumbnail->setFocus(Qt::TabFocusReason);
            QTest::keyClick(thumbnail, key);
            QVERIFY2(window->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
    }
};

} // namespace

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
