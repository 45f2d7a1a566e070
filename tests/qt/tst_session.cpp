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

using run::ZOL;
using zqt::q;

// The colour of the fixture's picture at a point: red across, blue down.
QRgb picture_pixel(QPoint at)
{
    return 0xFF000000u | (at.x() * 255 / 199) << 16 | 0x40u << 8 | static_cast<unsigned>(at.y() * 255 / 132);
}

// The built-in test with a picture for left expression 3, by default one of
// 200 x 133 pixels and 3000 x 2000 twips.
std::shared_ptr<const content::Package> with_picture_for_left_3(
    QSize size = QSize(200, 133), QSize twips = QSize(3000, 2000))
{
    content::Content c = content::builtin_content();
    auto picture = tk::Picture::filled(size.width(), size.height(), 0);
    picture->width_twips = twips.width();
    picture->height_twips = twips.height();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture->put(x, y, picture_pixel(QPoint(x, y)));
    c.spis_graf[3] = std::string(1, '1'); // a plain "1" trips a false GCC 12 -Wrestrict warning
    c.graphika[3] = picture;
    return std::make_shared<const content::Package>(std::move(c));
}

class SessionTest : public zqt::BindingFixture {
    Q_OBJECT

    // Across the middle of the box, where the text stands, every pixel but
    // the text cursor's is the background colour or the black text blended
    // into it: nothing of a selection colour or white selected text.
    static void expect_painted_on(QWidget* box, Qt::GlobalColor background)
    {
        const QImage painted = box->grab().toImage();
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0);
        const QColor expected(background);
        int on_background = 0;
        for (int y = painted.height() / 3; y < painted.height() * 2 / 3; ++y)
            for (int x = 4; x < painted.width() - 4; ++x) {
                if (x >= cursor.left() && x <= cursor.right())
                    continue;
                const QColor c = painted.pixelColor(x, y);
                // Black text blended into a pure colour keeps the other channels at 0.
                const int others = (expected.red() ? 0 : c.red()) + (expected.green() ? 0 : c.green())
                    + (expected.blue() ? 0 : c.blue());
                QVERIFY2(others <= 8, qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
                on_background += c == expected;
            }
        QVERIFY(on_background > 0);
    }

    // The pixels of painted inside rect that are not the fixture's picture
    // from rect's corner on.
    static int pixels_not_the_picture(const QImage& painted, const QRect& rect)
    {
        int differing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                differing += painted.pixel(x, y) != picture_pixel(QPoint(x, y) - rect.topLeft());
        return differing;
    }

    void make_active(QWidget* window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() { zqt::fail_on_qt_warnings(); }
    void cleanup() { stop(); }

    void pairEvaluateAndSeeTheVerdict()
    {
        start(content::builtin_test());
        pick(zol->Slowo[ZOL::left], "сержант");
        pick(zol->Slowo[ZOL::right], "капрал");
        press(zol->Uprawl[ZOL::record]);
        QListView* pairs = rows(zol->Slowo[ZOL::pairs]);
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
        for (const auto& [left, right] : right_pairs)
            pair(left, right);
        QCOMPARE(row_count(pairs), 13);
        auto* evaluate = widget<QPushButton>(zol->Uprawl[ZOL::evaluate]);
        QVERIFY(!evaluate->isEnabled()); // the rule saw 12 pairs against 5 at this click
        press(zol->Uprawl[ZOL::record]); // nothing selected: only the rule runs
        QVERIFY(evaluate->isEnabled());
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        press(zol->Uprawl[ZOL::evaluate]);

        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Верни: 71%")); // 12 of 17
        QVERIFY(!widget<QPushButton>(zol->Uprawl[ZOL::record])->isEnabled());
        QVERIFY(!evaluate->isEnabled());
        auto* verdict = widget<QLineEdit>(zol->Prowerka[ZOL::verdict]);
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

        // An ordinary one-line box: its text at the left, and what the learner
        // types changes that box alone, not what a screen reader calls it.
        QVERIFY(verdict->alignment() & Qt::AlignLeft);
        const QString name = verdict->accessibleName();
        const QString score = widget<QLabel>(zol->Ndapis)->text();
        QTest::sendKeyEvent(QTest::Click, verdict, Qt::Key_unknown, q("Х"), Qt::NoModifier);
        QCOMPARE(verdict->text(), q("ДАХ"));
        QCOMPARE(zol->Prowerka[ZOL::verdict].Text(), std::string("ДАХ"));
        QCOMPARE(verdict->accessibleName(), name);
        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), score);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), 1);
        QCOMPARE(zol->Slowo[ZOL::pairs].ListCount(), 13);
        QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, row_rect(pairs, 0).center());
        QCOMPARE(verdict->text(), q("НЕ"));
        QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, row_rect(pairs, 1).center());
        QCOMPARE(verdict->text(), q("ДА"));

        press(zol->Uprawl[ZOL::explain]);
        QCOMPARE(widget<QPlainTextEdit>(zol->Prowerka[ZOL::explanation])->toPlainText(),
            q("\n\"редник\" е във връзка с \"матрос\""));
        save_screenshot(view(*zol), "evaluated-window.png");
    }

    void thumbnailOpensThePictureWindowSizedToThePicture()
    {
        start(with_picture_for_left_3());
        pick(zol->Slowo[ZOL::left], "младши сержант");
        auto* thumbnail = qobject_cast<QAbstractButton*>(binding->widget_of(zol->Grafika[ZOL::thumbnail]));
        QVERIFY(thumbnail); // a picture the learner clicks is a button
        QCOMPARE(thumbnail->size(), QSize(105, 89)); // 1575 x 1335 twips: the box keeps its size
        // Unscaled from the top-left corner, 103 x 87 pixels inside the
        // one-pixel border; the focus takes the border's place, never the picture's.
        make_active(view(*zol));
        thumbnail->setFocus(Qt::TabFocusReason);
        QVERIFY(thumbnail->hasFocus());
        const QImage painted = thumbnail->grab().toImage();
        QCOMPARE(pixels_not_the_picture(painted, QRect(1, 1, 103, 87)), 0);
        for (const QPoint at : { QPoint(0, 0), QPoint(0, 44), QPoint(104, 88), QPoint(52, 88) }) {
            const QColor focus = painted.pixelColor(at);
            QVERIFY2(focus == QColor(Qt::black) || focus == QColor(Qt::white), qPrintable(focus.name()));
        }

        QTest::mouseClick(thumbnail, Qt::LeftButton);
        pictures::ZOL_Graphika& picture_window = program->picture_window();
        QCOMPARE(picture_window.Width(), 3100);
        QCOMPARE(picture_window.Height(), 2250);
        QMainWindow* window = view(picture_window);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->centralWidget()->size(), QSize(200, 133));
        auto* shown = qobject_cast<QLabel*>(
            binding->widget_of(picture_window.Graphika[pictures::ZOL_Graphika::display]));
        QCOMPARE(shown->geometry(), QRect(0, 0, 200, 133));
        save_screenshot(window, "picture-window.png");

        pick(zol->Slowo[ZOL::left], "сержант");
        QVERIFY(!window->isVisible());
        QCOMPARE(
            thumbnail->grab().toImage().pixelColor(50, 40), thumbnail->palette().color(QPalette::Window));

        // From the keyboard: Space or Enter on the focused thumbnail acts as a click.
        for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
            pick(zol->Slowo[ZOL::left], "сержант");
            pick(zol->Slowo[ZOL::left], "младши сержант");
            QVERIFY(!window->isVisible());
            thumbnail->setFocus(Qt::TabFocusReason);
            QTest::keyClick(thumbnail, key);
            QVERIFY2(window->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
    }

    void pictureWindowShowsEveryPixelFromItsCorner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the examples' size") << QSize(104, 88);
        QTest::newRow("larger than the thumbnail") << QSize(200, 133);
        QTest::newRow("tiny") << QSize(8, 8);
    }

    void pictureWindowShowsEveryPixelFromItsCorner()
    {
        QFETCH(QSize, size);
        start(with_picture_for_left_3(size, size * tk::twips_per_pixel));
        pick(zol->Slowo[ZOL::left], "младши сержант");
        QTest::mouseClick(binding->widget_of(zol->Grafika[ZOL::thumbnail]), Qt::LeftButton);
        pictures::ZOL_Graphika& picture_window = program->picture_window();
        QMainWindow* window = view(picture_window);
        QVERIFY(window && window->isVisible());
        // Its only control holds the focus, as when the window opens.
        make_active(window);
        QWidget* shown = binding->widget_of(picture_window.Graphika[pictures::ZOL_Graphika::display]);
        shown->setFocus(Qt::TabFocusReason);
        QVERIFY(shown->hasFocus());
        const QImage painted = window->centralWidget()->grab().toImage();
        QCOMPARE(painted.size(), size);
        QCOMPARE(pixels_not_the_picture(painted, painted.rect()), 0);
    }
};

} // namespace

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
