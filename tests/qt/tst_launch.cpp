// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// The program's own start (app::run_program), with the built-in test: the
// program takes no command line, so no argument, Qt's own options included,
// changes what it shows.
#include "app/launch.h"
#include "qt_warnings.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// What a started program shows, taken before its event loop would run.
struct Started {
    QStringList arguments;
    QString platform;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString title;
    QSize size;
    QString style;
};

Started start_with(const QStringList& arguments)
{
    std::vector<QByteArray> bytes { QByteArrayLiteral("zol") };
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Started started;
    app::run_program(static_cast<int>(bytes.size()), argv.data(),
        [&](QApplication&, tk::Application& program, QWidget* main_window) {
            started.arguments = QCoreApplication::arguments();
            started.platform = QGuiApplication::platformName();
            started.direction = main_window->layoutDirection();
            started.title = main_window->windowTitle();
            started.size = main_window->size();
            started.style = QApplication::style()->name();
            program.End();
        });
    return started;
}

class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void init() { zqt::fail_on_qt_warnings(); }

    void anArgumentChangesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mirrored layout") << QStringList { "-reverse" };
        QTest::newRow("another platform") << QStringList { "-platform", "minimal" };
        QTest::newRow("another style") << QStringList { "-style", "Windows" };
        QTest::newRow("another title") << QStringList { "-qwindowtitle", "Друго" };
        QTest::newRow("another size") << QStringList { "-qwindowgeometry", "200x100+0+0" };
        QTest::newRow("a file") << QStringList { "тест.toml" };
    }

    void anArgumentChangesNothing()
    {
        QFETCH(QStringList, arguments);
        const Started plain = start_with({});
        QCOMPARE(plain.arguments, QStringList { "zol" });
        QCOMPARE(plain.direction, Qt::LeftToRight);

        const Started with = start_with(arguments);
        QCOMPARE(with.arguments, plain.arguments);
        QCOMPARE(with.platform, plain.platform);
        QCOMPARE(with.direction, plain.direction);
        QCOMPARE(with.title, plain.title);
        QCOMPARE(with.size, plain.size);
        QCOMPARE(with.style, plain.style);
    }
};

} // namespace

// Each start makes and ends its own QApplication, as the program does.
QTEST_APPLESS_MAIN(LaunchTest)
#include "tst_launch.moc"
