// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// A list box as a QListWidget. Rows change one at a time as the list's items
// do. Only a change of selection reaches the list, never the focus alone; the
// contract has no way to unselect, so the view shows the list's selection
// again when the learner tries. Home, End and the arrow keys select the row
// they reach even when it is already the current row (a single remaining
// pair that is not yet selected).
#include "toolkit/qt/convert.h"
#include "toolkit/qt/views.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tk::qt {

namespace {

    class ListWidget : public QListWidget {
    public:
        using QListWidget::QListWidget;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            const int before = currentRow();
            QListWidget::keyPressEvent(event);
            const bool moves = event->key() == Qt::Key_Home || event->key() == Qt::Key_End
                || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
            if (moves && count() > 0 && selectedItems().isEmpty()) {
                const int row
                    = currentRow() >= 0 ? currentRow() : (event->key() == Qt::Key_End ? count() - 1 : 0);
                if (row == before || before < 0)
                    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
        }
    };

    class ListView : public ControlView {
    public:
        ListView(ListBox& list, QWidget& client)
            : ControlView(list, client)
            , list_(list)
        {
        }

        void item_inserted(int index) override
        {
            if (!rows_)
                return;
            const Syncing guard(*this);
            rows_->insertItem(index, qstr(list_.List(index)));
            show_selection();
        }
        void item_removed(int index) override
        {
            if (!rows_)
                return;
            const Syncing guard(*this);
            delete rows_->takeItem(index);
            show_selection();
        }
        void items_cleared() override
        {
            if (!rows_)
                return;
            const Syncing guard(*this);
            rows_->clear();
        }
        void item_changed(int index) override
        {
            if (rows_)
                if (QListWidgetItem* item = rows_->item(index))
                    item->setText(qstr(list_.List(index)));
        }

    protected:
        QWidget* make_widget(QWidget& client) override
        {
            rows_ = new ListWidget(&client);
            rows_->setUniformItemSizes(true);
            rows_->setSelectionMode(QAbstractItemView::SingleSelection);
            rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QStringList items;
            items.reserve(list_.ListCount());
            for (int i = 0; i < list_.ListCount(); ++i)
                items.push_back(qstr(list_.List(i)));
            rows_->addItems(items);
            QObject::connect(
                rows_, &QListWidget::itemSelectionChanged, rows_, [this] { selection_changed(); });
            return rows_;
        }

        void apply(Property property) override
        {
            if (property == Property::Selection)
                show_selection();
            else
                ControlView::apply(property);
        }
        QPalette::ColorRole back_role() const override { return QPalette::Base; }
        QPalette::ColorRole fore_role() const override { return QPalette::Text; }

    private:
        void selection_changed()
        {
            if (!learner_may_act())
                return;
            const auto selected = rows_->selectedItems();
            if (selected.isEmpty()) {
                show_selection();
                return;
            }
            list_.learner_select(rows_->row(selected.front()));
            if (attached())
                show_selection();
        }

        void show_selection()
        {
            const Syncing guard(*this);
            const int selected = list_.ListIndex();
            if (selected < 0) {
                rows_->clearSelection();
                rows_->setCurrentItem(nullptr);
                return;
            }
            if (rows_->currentRow() != selected || !rows_->item(selected)->isSelected())
                rows_->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
        }

        ListBox& list_;
        QListWidget* rows_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_list_view(ListBox& list, QWidget& client)
{
    return std::make_unique<ListView>(list, client);
}

} // namespace tk::qt
