// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// The windows under a desktop theme of their own: with a dark palette given
// to the application and to single kinds of widget, as theme plug-ins do,
// before the window is built and again while it is shown, every control
// still shows dark text on its designed light background. Qt's own texts
// are Bulgarian, and its own popups show the windows' font even where the
// system's default font is monospace.
#include "harness.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/translation.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

using zqt::q;

QPalette dark_palette()
{
    QPalette dark(QColor(53, 53, 53)); // buttons and window
    for (const auto role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText })
        dark.setColor(role, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    return dark;
}

// What a rectangle of a widget shows: its most frequent colour (the
// background) and how many of its pixels are dark enough to be text.
struct Painted {
    QColor background;
    int dark_pixels = 0;
};

Painted painted(QWidget* widget, const QRect& area)
{
    const QImage image = widget->grab(area).toImage();
    QHash<QRgb, int> counts;
    Painted result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ++counts[pixel.rgb()];
            if (qMax(pixel.red(), qMax(pixel.green(), pixel.blue())) < 80)
                ++result.dark_pixels;
        }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            result.background = QColor::fromRgb(it.key());
        }
    return result;
}

// The middle of a widget, clear of its frame.
QRect middle(const QWidget* widget)
{
    const QRect r = widget->rect();
    return r.adjusted(r.width() / 6, r.height() / 4, -r.width() / 6, -r.height() / 4);
}

class ThemeTest : public zqt::BindingFixture {
    Q_OBJECT

    std::unique_ptr<tk::qt::QtTextsInBulgarian> qt_texts;

    static void use_dark_theme()
    {
        const QPalette dark = dark_palette();
        QApplication::setPalette(dark);
        for (const char* kind : { "QAbstractButton", "QAbstractItemView", "QLabel", "QTextEdit",
                 "QPlainTextEdit", "QLineEdit", "QMenu", "QMenuBar" })
            QApplication::setPalette(dark, kind);
    }

private slots:
    void initTestCase()
    {
        zqt::fail_on_qt_warnings();
        // A system with no sans-serif font: fontconfig's fallback is monospace.
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        QApplication::setFont(fixed);
        QApplication::setFont(fixed, "QMenu");
        use_dark_theme();
        qt_texts = std::make_unique<tk::qt::QtTextsInBulgarian>();
        start();
        use_dark_theme(); // the desktop's theme changes while the program runs
        QTest::qWait(50);
    }
    void init() { zqt::fail_on_qt_warnings(); }
    void cleanupTestCase()
    {
        stop();
        qt_texts.reset();
    }

    void theProgramPaletteSetsEveryRole()
    {
        // A role left unset would take the theme's colour.
        const QPalette palette = tk::qt::program_palette();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                if (role != QPalette::NoRole)
                    QVERIFY2(palette.isBrushSet(group, role),
                        qPrintable(QStringLiteral("group %1, role %2").arg(g).arg(r)));
            }
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white)); // the light one
    }

    void controlsShowDarkTextOnTheirDesignedBackground_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        QTest::newRow("count label") << "Ndapis" << QColor(255, 192, 128);
        QTest::newRow("Избрах") << "Uprawl(0)" << QColor(255, 128, 0);
        QTest::newRow("Върни") << "Uprawl(1)" << QColor(255, 255, 128);
        QTest::newRow("Обясни") << "Uprawl(3)" << QColor(0, 192, 0);
        QTest::newRow("left list") << "Slowo(0)" << QColor(255, 255, 255);
        QTest::newRow("right list") << "Slowo(1)" << QColor(255, 255, 255);
        QTest::newRow("instructions box") << "Prowerka(0)" << QColor(224, 224, 224);
    }
    void controlsShowDarkTextOnTheirDesignedBackground()
    {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        auto* widget = view(*zol)->findChild<QWidget*>(control);
        QVERIFY(widget);
        Painted seen;
        if (auto* list = qobject_cast<QListView*>(widget)) {
            // The rows below the selected first one.
            const QRect first = list->visualRect(list->model()->index(0, 0));
            const QRect rows(0, first.bottom() + 1, list->viewport()->width(), 4 * first.height());
            seen = painted(list->viewport(), rows);
        } else if (auto* box = qobject_cast<QAbstractScrollArea*>(widget)) {
            seen = painted(box->viewport(), box->viewport()->rect());
        } else {
            seen = painted(widget, middle(widget));
        }
        QCOMPARE(seen.background, background);
        QVERIFY2(seen.dark_pixels > 20, qPrintable(QString::number(seen.dark_pixels) + " dark pixels"));
    }

    void qtsOwnTextsAreBulgarian()
    {
        auto* box = view(*zol)->findChild<QPlainTextEdit*>(QStringLiteral("Prowerka(0)"));
        QVERIFY(box);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts)
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))), qPrintable(text));
    }

    void qtsOwnPopupsUseTheWindowFont()
    {
        const QFont designed = view(*zol)->font();
        QCOMPARE(designed.family(), q("Times New Roman"));
        auto* box = view(*zol)->findChild<QPlainTextEdit*>(QStringLiteral("Prowerka(0)"));
        QVERIFY(box);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        for (const QFont& font : { menu->font(), QToolTip::font() }) {
            QCOMPARE(font.family(), designed.family());
            QCOMPARE(font.pointSizeF(), designed.pointSizeF());
            QVERIFY(!QFontInfo(font).fixedPitch());
        }
    }
};

} // namespace

QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
