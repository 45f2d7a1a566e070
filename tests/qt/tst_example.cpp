// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// A teacher's test file, compiled in as the program compiles one, played
// through the real window: thumbnails, the picture window and explanation
// lines. With ZOL_SCREENSHOT_DIR set, the windows are saved there as PNG files.
#include "content/compiled_package.h"
#include "harness.h"
#include "pictures/zol_graphika.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

namespace {

using run::ZOL;
using zqt::q;

class ExampleTest : public zqt::BindingFixture {
    Q_OBJECT

private slots:
    void init() { zqt::fail_on_qt_warnings(); }
    void cleanup() { stop(); }

    void theCompiledTestCarriesIcusKeyForEachExpression()
    {
        const auto package = content::compiled_package();
        QSet<QString> expressions;
        for (const int side : { 0, 1 })
            for (int i = 0; i < package->Danni(side).ListCount(); ++i)
                expressions.insert(QString::fromStdString(package->Danni(side).List(i)));
        const tk::PresetKeys preset = content::compiled_sort_keys();
        QCOMPARE(preset.made_by, collation::BulgarianCollation::library_version());
        QCOMPARE(qsizetype(preset.keys.size()), expressions.size());
        const collation::BulgarianCollation icu;
        for (const tk::PresetKey& known : preset.keys) {
            QVERIFY(expressions.contains(QString::fromUtf8(known.text.data(), qsizetype(known.text.size()))));
            QCOMPARE(known.key, icu.sort_key(known.text));
        }
    }

    void playTheAreasOfFigures()
    {
        start(content::compiled_package());
        QCOMPARE(
            view(*zol)->windowTitle(), q("www.uchebni-testove.example ZOL по математика - лица на фигури"));

        // The thumbnail and the picture window show the drawing of the chosen
        // figure, pixel for pixel.
        pick(zol->Slowo[ZOL::left], "триъгълник");
        auto* thumbnail = qobject_cast<QAbstractButton*>(binding->widget_of(zol->Grafika[ZOL::thumbnail]));
        QVERIFY(thumbnail);
        const QImage drawing = QImage(QStringLiteral(ZOL_SOURCE_DIR "/examples/pictures/triagalnik.png"))
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage painted = thumbnail->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint at : { QPoint(0, 0), QPoint(36, 40), QPoint(60, 75), QPoint(102, 86) })
            QCOMPARE(painted.pixel(at + QPoint(1, 1)), drawing.pixel(at)); // inside the one-pixel frame

        QTest::mouseClick(thumbnail, Qt::LeftButton);
        QMainWindow* picture_window = view(program->picture_window());
        QVERIFY(picture_window && picture_window->isVisible());
        QCOMPARE(picture_window->centralWidget()->size(), drawing.size());
        auto* shown = qobject_cast<QLabel*>(
            binding->widget_of(program->picture_window().Graphika[pictures::ZOL_Graphika::display]));
        QVERIFY(shown);
        QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_RGB32), drawing);
        save_screenshot(picture_window, "example-picture-window.png");

        // "Обясни" records the pair, shows the relation and the explanation lines,
        // and closes the picture window.
        pick(zol->Slowo[ZOL::right], "S = a . h / 2");
        press(zol->Uprawl[ZOL::explain]);
        QCOMPARE(widget<QPlainTextEdit>(zol->Prowerka[ZOL::explanation])->toPlainText(),
            q("\n\"триъгълник\" е във връзка с \"S = a . h / 2\"\n"
              "h е височината към страната a.\n"
              "Триъгълникът е половината от успоредник със същите a и h."));
        QVERIFY(!picture_window->isVisible());
        save_screenshot(view(*zol), "example-explained.png");

        pair("квадрат", "S = a²");
        pair("правоъгълник", "S = a . b");
        pair("успоредник", "S = a . h");
        pair("трапец", "S = (a + b) . h / 2");
        pair("кръг", "S = π . r²");
        pair("ромб", "S = d1 . d2 / 2");
        press(zol->Uprawl[ZOL::evaluate]);
        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Верни: 100%"));
    }
};

} // namespace

QTEST_MAIN(ExampleTest)
#include "tst_example.moc"
