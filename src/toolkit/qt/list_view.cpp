// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A list box as a QListView over a model that reads the list box itself: a
// row's text becomes a QString only when the row is shown, so a list of
// thousands costs the view no copy of its items. Rows change one at a time as
// the list's items do. Only a change of selection reaches the list, never the
// focus alone; the contract has no way to unselect, so the view shows the
// list's selection again when the learner tries. Home, End and the arrow keys
// select the row they reach even when it is already the current row (a single
// remaining pair that is not yet selected).
#include "toolkit/qt/convert.h"
#include "toolkit/qt/views.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>

#include <algorithm>

namespace tk::qt {

namespace {

    // The list box's items as Qt's rows. The list has already changed when its
    // view hears of it, so the model keeps its own row count and changes it
    // between the begin and the end of each change, as Qt expects. A widget
    // can outlive its list box (a closed window's widgets are deleted later):
    // once let go of, the model has no rows and reads nothing.
    class ListRows : public QAbstractListModel {
    public:
        ListRows(const ListBox& list, QObject* parent)
            : QAbstractListModel(parent)
            , list_(&list)
            , count_(list.ListCount())
        {
        }

        int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
        QVariant data(const QModelIndex& index, int role) const override
        {
            if (!list_ || !index.isValid() || index.row() >= list_->ListCount())
                return {};
            if (role == Qt::AccessibleTextRole && list_->accessible_item_text)
                return qstr(list_->accessible_item_text(index.row()));
            if (role != Qt::DisplayRole)
                return {};
            return qstr(list_->List(index.row()));
        }
        void let_go()
        {
            beginResetModel();
            list_ = nullptr;
            count_ = 0;
            endResetModel();
        }

        void inserted(int row)
        {
            beginInsertRows({}, row, row);
            ++count_;
            endInsertRows();
        }
        void removed(int row)
        {
            beginRemoveRows({}, row, row);
            --count_;
            endRemoveRows();
        }
        void cleared()
        {
            beginResetModel();
            count_ = list_->ListCount();
            endResetModel();
        }
        void changed(int row) { emit dataChanged(index(row), index(row), { Qt::DisplayRole }); }

    private:
        const ListBox* list_;
        int count_;
    };

    class RowsView : public QListView {
    public:
        using QListView::QListView;

        int current_row() const { return currentIndex().row(); }
        int row_count() const { return model()->rowCount(); }
        // The row shown at the top, -1 while there is none.
        int first_shown_row() const { return indexAt(QPoint(0, 0)).row(); }
        void show_first(int row) { scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop); }
        void select_row(int row)
        {
            selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }

    protected:
        // Entering the list, a screen reader hears its current row (the
        // selected one), as it does when the row changes under the focus. In
        // a list with no selected row Qt makes the first row current (and
        // frames it); that is not reported, so a screen reader speaks the
        // list itself, its name and that nothing is chosen, not a row as if
        // it were.
        void focusInEvent(QFocusEvent* event) override
        {
            const bool selected = selectionModel()->hasSelection();
            setProperty(quiet_property, !selected);
            QListView::focusInEvent(event);
            setProperty(quiet_property, false);
            // After Qt has said that the list itself has the focus.
            QTimer::singleShot(0, this, [this] { report_current_row(); });
        }

        void report_current_row()
        {
            if (QAccessible::isActive() && hasFocus() && currentIndex().isValid()
                && selectionModel()->isSelected(currentIndex())) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            }
        }

        void keyPressEvent(QKeyEvent* event) override
        {
            // Home and Page Up reach the first row, End and Page Down the last,
            // also from no row at all, where Qt would start from its first.
            const int key = event->key();
            const bool to_first = key == Qt::Key_Home || key == Qt::Key_PageUp;
            const bool to_last = key == Qt::Key_End || key == Qt::Key_PageDown;
            if ((to_first || to_last) && event->modifiers() == Qt::NoModifier && row_count() > 0
                && !selectionModel()->hasSelection()) {
                const int before_row = current_row();
                const int row = to_last ? row_count() - 1 : 0;
                select_row(row);
                if (row == before_row)
                    report_current_row(); // Qt reports only a row that changes
                return;
            }
            const int before = current_row();
            QListView::keyPressEvent(event);
            const bool moves = event->key() == Qt::Key_Home || event->key() == Qt::Key_End
                || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
            if (moves && row_count() > 0 && !selectionModel()->hasSelection()) {
                const int row = current_row() >= 0 ? current_row()
                                                   : (event->key() == Qt::Key_End ? row_count() - 1 : 0);
                if (row == before || before < 0) {
                    select_row(row);
                    report_current_row(); // Qt reports only a row that changes
                }
            }
        }
    };

    class Quiet {
    public:
        explicit Quiet(QWidget& list)
            : list_(list)
        {
            list_.setProperty(quiet_property, true);
        }
        ~Quiet() { list_.setProperty(quiet_property, false); }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        QWidget& list_;
    };

    class ListView : public ViewOf<ListBox, RowsView> {
    public:
        using ViewOf::ViewOf;

        // While rows come and go the view moves its current row by itself;
        // that is not the learner's doing and is not reported.
        void item_inserted(int index) override
        {
            if (!widget())
                return;
            const Syncing guard(*this);
            const Quiet quiet(*widget());
            model_->inserted(index);
            show_selection();
        }
        // Qt moves the current row off a removed one and scrolls to it; the
        // list keeps the item it showed first at the top while it remains,
        // and the one after it when it was the one removed.
        void item_removed(int index) override
        {
            RowsView* rows = widget();
            if (!rows)
                return;
            const Syncing guard(*this);
            const Quiet quiet(*rows);
            const int first = rows->first_shown_row();
            model_->removed(index);
            show_selection();
            if (first >= 0 && rows->row_count() > 0)
                rows->show_first(std::min(first > index ? first - 1 : first, rows->row_count() - 1));
        }
        void items_cleared() override
        {
            if (!widget())
                return;
            const Syncing guard(*this);
            const Quiet quiet(*widget());
            model_->cleared();
        }
        void item_changed(int index) override
        {
            if (widget())
                model_->changed(index);
        }

    protected:
        RowsView* create(QWidget& client) override
        {
            // Sorted additions still waiting are placed before the rows are
            // counted (the view hears of them only once it has its rows).
            control().settle();
            auto* rows = new RowsView(&client);
            model_ = new ListRows(control(), rows);
            rows->setModel(model_);
            rows->setUniformItemSizes(true);
            rows->setSelectionMode(QAbstractItemView::SingleSelection);
            rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(rows->selectionModel(), &QItemSelectionModel::selectionChanged, rows,
                [this] { selection_changed(); });
            return rows;
        }

        QPalette::ColorRole back_role() const override { return QPalette::Base; }
        QPalette::ColorRole fore_role() const override { return QPalette::Text; }
        void let_go() override
        {
            if (model_)
                model_->let_go();
        }

    private:
        void selection_changed()
        {
            if (!learner_may_act())
                return;
            const QModelIndexList selected = widget()->selectionModel()->selectedIndexes();
            if (selected.isEmpty()) {
                show_selection();
                return;
            }
            control().learner_select(selected.front().row());
            if (attached())
                show_selection();
        }

        void show_selection() override
        {
            const Syncing guard(*this);
            RowsView& rows = *widget();
            const int selected = control().ListIndex();
            QItemSelectionModel& selection = *rows.selectionModel();
            if (selected < 0) {
                selection.clearSelection();
                selection.setCurrentIndex({}, QItemSelectionModel::NoUpdate);
                return;
            }
            if (rows.current_row() != selected || !selection.isRowSelected(selected))
                rows.select_row(selected);
        }

        ListRows* model_ = nullptr;
    };

    // A list moves its current row when its rows change (the row under the
    // removed one becomes current) and reports that as focus and selection;
    // a screen reader would then speak a row of a list the learner is not in.
    // Those reports reach the screen reader only from the list that has the
    // keyboard focus.
    QAccessible::UpdateHandler earlier_handler = nullptr;

    void only_from_the_focused_list(QAccessibleEvent* event)
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(event->object());
        const bool unfocused_list = view && (!view->hasFocus() || view->property(quiet_property).toBool());
        switch (event->type()) {
        case QAccessible::Focus:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::SelectionWithin:
            if (unfocused_list)
                return;
            break;
        case QAccessible::TextCaretMoved:
            if (event->object() && event->object()->property(quiet_property).toBool())
                return;
            break;
        default:
            break;
        }
        if (earlier_handler) {
            earlier_handler(event);
            return;
        }
        // Qt's own delivery, which runs only while no handler is installed.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(only_from_the_focused_list);
    }

} // namespace

std::unique_ptr<ControlView> make_kind_view(ListBox& list, QWidget& client)
{
    static const bool filtered = [] {
        earlier_handler = QAccessible::installUpdateHandler(only_from_the_focused_list);
        return true;
    }();
    (void)filtered;
    return std::make_unique<ListView>(list, client);
}

} // namespace tk::qt
