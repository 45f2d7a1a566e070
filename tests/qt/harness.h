// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// What the Qt tests share: the program on a content package, shown through
// the real binding, ways to reach the widgets of its controls, and the
// learner's clicks on those widgets. What the learner does through the
// contract alone is in ../learner.h.
#pragma once

#include "../learner.h"
#include "app/runtime.h"
#include "content/package.h"
#include "qt_warnings.h"
#include "run/program.h"
#include "run/zol.h"
#include "toolkit/qt/binding.h"
#include "toolkit/qt/convert.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

namespace zqt {

inline QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class BindingFixture : public QObject {
protected:
    std::unique_ptr<app::Runtime> runtime;
    // What the runtime holds, for the tests to reach.
    tk::Application* app = nullptr;
    const tk::qt::Binding* binding = nullptr;
    run::Program* program = nullptr;
    run::ZOL* zol = nullptr;

    // Starts the program as the program starts, on the test compiled into the
    // test program (the built-in test unless it compiles another), and waits
    // until its window is shown.
    void start() { start(std::make_unique<app::Runtime>()); }
    // The same program on another test.
    void start(std::shared_ptr<const content::Package> package)
    {
        start(std::make_unique<app::Runtime>(std::move(package)));
    }

    void stop()
    {
        zol = nullptr;
        program = nullptr;
        binding = nullptr;
        app = nullptr;
        runtime.reset();
    }

    template <class W> W* widget(const tk::Control& control) const
    {
        return qobject_cast<W*>(binding->widget_of(control));
    }
    QMainWindow* view(const tk::Window& window) const
    {
        return qobject_cast<QMainWindow*>(binding->view_of(window));
    }

    static QAction* menu_command(QMainWindow* window, const char* name)
    {
        for (QAction* action : window->menuBar()->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        return nullptr;
    }

    // The view of a list box, and what it shows.
    QListView* rows(const tk::ListBox& list) const { return widget<QListView>(list); }
    static int row_count(const QListView* rows) { return rows->model()->rowCount(); }
    static QString row_text(const QListView* rows, int row)
    {
        return rows->model()->index(row, 0).data().toString();
    }
    static int row_of(const QListView* rows, const QString& text)
    {
        const QModelIndexList found
            = rows->model()->match(rows->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front().row();
    }
    static int current_row(const QListView* rows) { return rows->currentIndex().row(); }
    static QStringList selected_texts(const QListView* rows)
    {
        QStringList texts;
        for (const QModelIndex& index : rows->selectionModel()->selectedIndexes())
            texts << index.data().toString();
        return texts;
    }
    // Where a row is drawn, scrolled into view first.
    static QRect row_rect(QListView* rows, int row)
    {
        const QModelIndex index = rows->model()->index(row, 0);
        rows->scrollTo(index);
        return rows->visualRect(index);
    }

    // The learner clicks the row of a list that shows text.
    void pick(const tk::ListBox& list, const char* text) const
    {
        QListView* shown = rows(list);
        const int row = row_of(shown, q(text));
        QVERIFY2(row >= 0, text);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, row_rect(shown, row).center());
    }
    // The learner clicks a command button.
    void press(const tk::CommandButton& button) const
    {
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
    }

    // The learner picks a left and a right expression and presses "Избрах".
    void pair(const char* left, const char* right) const
    {
        pick(zol->Slowo[run::ZOL::left], left);
        pick(zol->Slowo[run::ZOL::right], right);
        press(zol->Uprawl[run::ZOL::record]);
    }

    // The names of the widgets that Tab visits, count of them, from first on.
    static QStringList walk_tab_order(QWidget* first, int count)
    {
        first->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    }

    // The Qt window and every widget of a contract window show its design:
    // fixed size without minimise or maximise buttons, and for each visible
    // control its geometry at 15 twips a pixel, tooltip, enabled state and font.
    void expect_view_mirrors(const tk::Window& window) const
    {
        QMainWindow* shown = view(window);
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QString::fromStdString(window.Caption()));
        const Qt::WindowFlags flags = shown->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(
            bool(flags & Qt::Tool) && (flags & Qt::WindowType_Mask) == Qt::Tool, window.design().tool_window);
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        QCOMPARE(shown->centralWidget()->size(),
            QSize(tk::qt::pixels(window.ScaleWidth()), tk::qt::pixels(window.ScaleHeight())));
        for (const tk::Control* control : window.controls()) {
            QWidget* widget = binding->widget_of(*control);
            const QString name = QString::fromStdString(control->display_name());
            if (!control->Visible()) {
                QVERIFY2(!widget || !widget->isVisible(), qPrintable(name));
                continue;
            }
            QVERIFY2(widget && widget->isVisible(), qPrintable(name));
            const tk::Rect& at = control->geometry();
            QCOMPARE(widget->geometry(),
                QRect(tk::qt::pixels(at.left), tk::qt::pixels(at.top), tk::qt::pixels(at.width),
                    tk::qt::pixels(at.height)));
            QCOMPARE(widget->toolTip(), QString::fromStdString(control->ToolTipText()));
            QCOMPARE(widget->isEnabled(), control->Enabled());
            QCOMPARE(widget->font().family(), QString::fromStdString(control->Font().name));
            QCOMPARE(widget->font().pointSizeF(), control->Font().size);
            QCOMPARE(widget->objectName(), name);
        }
    }

    // With ZOL_SCREENSHOT_DIR set, saves what the window shows there as a PNG.
    static void save_screenshot(QWidget* window, const char* file)
    {
        const QByteArray dir = qgetenv("ZOL_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QLatin1String(file))));
    }

private:
    void start(std::unique_ptr<app::Runtime> started)
    {
        runtime = std::move(started);
        app = &runtime->application();
        binding = &runtime->binding();
        program = &runtime->program();
        zol = &runtime->start();
        QVERIFY(QTest::qWaitForWindowExposed(view(*zol)));
    }
};

} // namespace zqt
