// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// The list widgets follow the contract's lists row by row: recording or
// taking back a pair changes only the rows it moves, and no list widget is
// filled again from scratch.
#include "harness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

using run::ZOL;

// What one list view's model reported.
struct RowChanges {
    // Each spy attaches to the model when the RowChanges is made, so it counts only signals sent
    // after that; the tests make it after their picks and just before the one press they measure.
    explicit RowChanges(QListView* list)
        : inserted(list->model(), &QAbstractItemModel::rowsInserted)
        , removed(list->model(), &QAbstractItemModel::rowsRemoved)
        , reset(list->model(), &QAbstractItemModel::modelReset)
        , relaid(list->model(), &QAbstractItemModel::layoutChanged)
    {
    }
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy reset;
    QSignalSpy relaid;

    // Passes only when the model sent exactly rows_in insertions and rows_out removals, with no
    // reset and no layout change, either of which would mean the view was refilled rather than
    // changed row by row.
    void expect(int rows_in, int rows_out) const
    {
        QCOMPARE(inserted.count(), rows_in);
        QCOMPARE(removed.count(), rows_out);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(relaid.count(), 0);
    }
};

class ListUpdatesTest : public zqt::BindingFixture {
    Q_OBJECT

    QListView* list(int i) { return rows(zol->Slowo[i]); }
    void press(int button)
    {
        // After the click, processEvents lets any events it posted be handled before the test
        // reads the widgets.
        widget<QPushButton>(zol->Uprawl[button])->click();
        QCoreApplication::processEvents();
    }
    void pick(int side, int row)
    {
        // Making the row current through its model index selects it as a learner's choice would.
        list(side)->setCurrentIndex(list(side)->model()->index(row, 0));
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        // Each test starts a fresh program here, and cleanup stops it, so no picks or pairs carry
        // over between tests.
        start();
    }
    void cleanup() { stop(); }

    void recordingMovesOneRowOutOfEachListAndOneIntoThePairs()
    {
        pick(ZOL::left, 8);
        pick(ZOL::right, 8);
        const RowChanges left(list(ZOL::left)), right(list(ZOL::right)), pairs(list(ZOL::pairs));
        press(ZOL::record);
        left.expect(0, 1);
        right.expect(0, 1);
        pairs.expect(1, 0);
        // The left list has 17 rows before the press: one recorded row leaves 16.
        QCOMPARE(row_count(list(ZOL::left)), 16);
        QCOMPARE(row_count(list(ZOL::pairs)), 1);
        QVERIFY(selected_texts(list(ZOL::left)).isEmpty());
        QVERIFY(selected_texts(list(ZOL::right)).isEmpty());
    }

    void aSortedListFilledBeforeItsWindowIsShownShowsEachItemOnce()
    {
        tk::Window window { *app, "Sorted", tk::WindowDesign {} };
        tk::ListBox list(window, "List", -1, { 0, 0, 1500, 1500 }, &app->collation());
        for (const char* text : { "в", "а", "б" })
            list.AddItem(text); // nobody has read the list: the additions still wait
        window.Show();
        QListView* shown = rows(list);
        QVERIFY(shown);
        QCOMPARE(row_count(shown), 3);
        // The items were added as "в", "а", "б"; the collation passed to the list orders them, so
        // the rows read "абв", each once.
        QCOMPARE(row_text(shown, 0) + row_text(shown, 1) + row_text(shown, 2), QString::fromUtf8("абв"));
    }

    void takingBackAPairInTheMiddleMovesTheRowsBackAndSelectsTheNextPair()
    {
        // Row 0 of each side is recorded three times, leaving three pairs and 14 rows on the left.
        for (int i = 0; i < 3; ++i) {
            pick(ZOL::left, 0);
            pick(ZOL::right, 0);
            press(ZOL::record);
        }
        pick(ZOL::pairs, 1);
        // The pair below the one taken back, kept to check that it becomes the selected row 1 once
        // row 1 goes.
        const QString next = row_text(list(ZOL::pairs), 2);
        const RowChanges left(list(ZOL::left)), right(list(ZOL::right)), pairs(list(ZOL::pairs));
        press(ZOL::withdraw);
        left.expect(1, 0);
        right.expect(1, 0);
        pairs.expect(0, 1);
        QCOMPARE(row_count(list(ZOL::pairs)), 2);
        QCOMPARE(current_row(list(ZOL::pairs)), 1);
        QCOMPARE(selected_texts(list(ZOL::pairs)), QStringList { next });
        // Fourteen left rows plus the one moved back gives 15.
        QCOMPARE(row_count(list(ZOL::left)), 15);
    }

    void recordingLeavesTheFirstShownExpressionInPlace_data()
    {
        QTest::addColumn<int>("first_shown");
        QTest::addColumn<int>("recorded");
        // The left list shows seven whole rows and part of the eighth.
        QTest::newRow("the last whole row, the list at its top") << 0 << 6;
        QTest::newRow("a row in the middle of the view") << 0 << 2;
        QTest::newRow("the partly shown row") << 0 << 7;
        QTest::newRow("a row below the view") << 0 << 12;
        QTest::newRow("a row above the view") << 5 << 2;
        QTest::newRow("the last whole row, the list scrolled") << 5 << 11;
        QTest::newRow("the first shown row itself") << 5 << 5;
    }

    void recordingLeavesTheFirstShownExpressionInPlace()
    {
        QFETCH(int, first_shown);
        QFETCH(int, recorded);
        QListView* left = list(ZOL::left);
        // The rows are chosen through the program before scrolling, so the selection does not move
        // the view away from first_shown.
        learner::select(*zol, ZOL::left, recorded);
        learner::select(*zol, ZOL::right, 0);
        left->scrollTo(left->model()->index(first_shown, 0), QAbstractItemView::PositionAtTop);
        // Confirms the scroll took effect; otherwise the comparison after the press would prove
        // nothing.
        QCOMPARE(left->indexAt(QPoint(0, 0)).row(), first_shown);
        // The first shown row, or the next one when it is the row that goes.
        const QString expected = row_text(left, first_shown == recorded ? first_shown + 1 : first_shown);

        press(ZOL::record);
        QCOMPARE(row_count(left), 16);
        // With first_shown 5 and recorded 2, the expression that sat in row 5 moves up to row 4
        // and must still be the top row shown.
        QCOMPARE(row_text(left, left->indexAt(QPoint(0, 0)).row()), expected);
    }
};

} // namespace

QTEST_MAIN(ListUpdatesTest)
#include "tst_list_updates.moc"
