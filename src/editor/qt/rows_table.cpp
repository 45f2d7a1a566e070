// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/rows_table.h"

#include "editor/clipboard.h"
#include "editor/qt/accessibility.h"
#include "editor/qt/rows_model.h"
#include "editor/qt/undo.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>

namespace editor::qt {

namespace {

    // A cell's editor puts each keystroke into the model; explanation lines
    // are edited as lines of text. Tab and the undo keys are the table's.
    class CellDelegate : public QStyledItemDelegate {
    public:
        // The table is the delegate's QObject parent, so the delegate lives as long as the table;
        // table_ is how the editors reach the table's model and its record of the cell being
        // edited.
        explicit CellDelegate(RowsTable& table)
            : QStyledItemDelegate(&table)
            , table_(table)
        {
        }

        QWidget* createEditor(
            QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            // Records the cell and a copy of its whole row before any keystroke reaches the model,
            // so that Esc in closeEditor can hand that row to revert_cell.
            table_.edit_started(index);
            // A persistent index follows the cell when rows are inserted, removed or moved while
            // it is edited, and becomes invalid when its row goes or the model is reset; the
            // isValid checks below then drop the keystroke.
            const QPersistentModelIndex cell(index);
            QAbstractItemModel* model = &table_.rows_model();
            // Accessible name from the column's heading and the row counted from 1, so index row 0
            // is spoken as row 1.
            const QString name
                = QStringLiteral("%1, ред %2").arg(RowsModel::name_of(index.column())).arg(index.row() + 1);
            // The explanation column gets a multi-line plain-text editor; every textChanged sends
            // the editor's whole text to the model, so each keystroke is a setData call.
            if (RowsModel::column_of(index.column()) == Column::explanation) {
                auto* editor = new QPlainTextEdit(parent);
                editor->setAccessibleName(name + QStringLiteral(", по един ред на реда"));
                QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, cell, model] {
                    if (cell.isValid())
                        model->setData(cell, editor->toPlainText());
                });
                return editor;
            }
            // Other columns keep the default editor. textEdited fires only for user edits and not
            // for setText, so setEditorData writing cleaned or undone text back into the line does
            // not loop into setData.
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                line->setAccessibleName(name);
                read_whole(*line);
                QObject::connect(line, &QLineEdit::textEdited, line, [cell, model](const QString& text) {
                    if (cell.isValid())
                        model->setData(cell, text);
                });
            }
            return editor;
        }

        // The model holds what the editor holds as it is typed: the editor
        // takes the cell's text only when that differs (undone, cleaned),
        // so the cursor stays where the teacher types.
        void setEditorData(QWidget* editor, const QModelIndex& index) const override
        {
            const QString text = index.data(Qt::EditRole).toString();
            if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) {
                if (lines->toPlainText() != text)
                    lines->setPlainText(text);
            } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                if (line->text() != text)
                    line->setText(text);
            } else {
                QStyledItemDelegate::setEditorData(editor, index);
            }
        }

        // The plain-text editor's text is written into the model explicitly; other editors go
        // through the base class.
        void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
        {
            if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
                model->setData(index, lines->toPlainText());
            else
                QStyledItemDelegate::setModelData(editor, model, index);
        }

        void updateEditorGeometry(
            QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
            // The multi-line editor is made at least five text lines tall, whatever the row
            // height: with a font 16 pixels high that is 80 pixels, against rows of thumbnail_side
            // + 6 = 38.
            if (qobject_cast<QPlainTextEdit*>(editor))
                editor->resize(editor->width(), std::max(editor->height(), 5 * option.fontMetrics.height()));
        }

    protected:
        // Tab and Backtab inside an editor go to RowsTable::tab, which finishes the edit before
        // moving. Shift or Backtab means backward and Ctrl means leave, so Ctrl+Shift+Tab is
        // tab(false, true).
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                    table_.tab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier),
                        key->modifiers() & Qt::ControlModifier);
                    return true;
                }
            }
            // Ignoring the ShortcutOverride and eating the event keeps the editor's own undo out
            // of it, so the undo keys reach the application's shortcuts instead.
            if (event->type() == QEvent::ShortcutOverride && is_undo_key(*static_cast<QKeyEvent*>(event))) {
                event->ignore();
                return true;
            }
            return QStyledItemDelegate::eventFilter(object, event);
        }

    private:
        RowsTable& table_;
    };

} // namespace

Column RowsTable::column_of(int section)
{
    return RowsModel::column_of(section);
}

int RowsTable::section_of(Column column)
{
    return RowsModel::section_of(column);
}

RowsTable::RowsTable(RowsModel& model, QWidget* parent)
    : QTableView(parent)
    , model_(model)
{
    setModel(&model_);
    setObjectName(QStringLiteral("rows"));
    setAccessibleName(QStringLiteral("Редове на теста"));
    setAccessibleDescription(QStringLiteral(
        "Ляв израз, десен израз, обяснение и картина на всеки ред. Tab: следващата клетка, Shift+Tab: "
        "предишната; след последната клетка Tab излиза от таблицата, Ctrl+Tab излиза от всяка клетка. "
        "Ctrl+Enter: нов ред, Ctrl+V: поставяне от таблица, Enter в колоната Картина: избор на картина, "
        "Delete: изчистване на клетката, Esc: отказ от написаното в клетката, Ctrl+Z: отмяна."));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    // Fixed starting widths for the first three sections; the last section stretches to fill the
    // rest.
    setColumnWidth(0, 180);
    setColumnWidth(1, 180);
    setColumnWidth(2, 260);
    // Rows are six pixels taller than a thumbnail, 38 pixels, so a picture's icon fits the row.
    verticalHeader()->setDefaultSectionSize(RowsModel::thumbnail_side + 6);
    setIconSize(QSize(RowsModel::thumbnail_side, RowsModel::thumbnail_side));
    setWordWrap(false);
    setItemDelegate(new CellDelegate(*this));
    // A click on the selected cell starts no editing: the keys typed after it
    // open the cell's editor themselves.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    // Double-clicking a picture cell opens the file dialog.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (column_of(index.column()) == Column::picture)
            choose_picture();
    });
    // The rows replaced (opened, saved): the same cell stays current.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // x holds the column and y the row. They are taken before the reset because the current
        // index is lost with it, and editing_ is dropped because its cell is gone.
        current_before_reset_ = { current_column(), current_row() };
        editing_ = QPersistentModelIndex();
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        // The row is restored clamped to the new rows and the column raised to at least 0: row 7
        // in a test that now has 5 rows becomes row 4. Nothing is restored when there was no
        // current row or there are no rows now.
        if (row_count() > 0 && current_before_reset_.y() >= 0)
            set_current(
                std::min(current_before_reset_.y(), row_count() - 1), std::max(current_before_reset_.x(), 0));
    });
    // A step undone or redone brings its cell into view; section -1 keeps the current column, or
    // column 0 when there is none.
    model_.on_shown = [this](int row, int section) {
        set_current(row, section < 0 ? std::max(current_column(), 0) : section);
        scrollTo(currentIndex());
    };
}

int RowsTable::row_count() const
{
    return model_.rowCount();
}

void RowsTable::set_current(int row, int section)
{
    setCurrentIndex(model_.index(row, section));
}

QString RowsTable::shown(int row, int section) const
{
    return model_.index(row, section).data().toString();
}

void RowsTable::edit_started(const QModelIndex& index)
{
    editing_ = index;
    before_edit_ = model_.row(index.row());
}

// commitData writes the editor's text through setModelData, then NoHint closes the editor without
// a revert. The commands below call this first so the typing lands on the undo stack before their
// own step.
void RowsTable::finish_edit()
{
    if (!editing_.isValid())
        return;
    if (QWidget* editor = indexWidget(editing_)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RowsTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // editing_ is cleared before closing so that a later finish_edit finds no editor to commit.
    const QPersistentModelIndex cell = editing_;
    editing_ = QPersistentModelIndex();
    // Esc: the form takes back what the cell held before, as the table shows it.
    if (hint == QAbstractItemDelegate::RevertModelCache && cell.isValid())
        model_.revert_cell(cell.row(), cell.column(), before_edit_);
    // After an Esc the model has already taken the cell back, so NoHint is passed on instead of
    // RevertModelCache, and the view does not also call the model's revert().
    QTableView::closeEditor(
        editor, hint == QAbstractItemDelegate::RevertModelCache ? QAbstractItemDelegate::NoHint : hint);
}

void RowsTable::tab(bool forward, bool leave)
{
    finish_edit();
    // Cells are numbered row * 4 + column. With 3 rows there are 12 cells, and forward from row 1,
    // column 3 (cell 7) goes to cell 8, which is row 2, column 0. With no current cell, forward
    // starts before cell 0 and backward after the last.
    const int cells = row_count() * 4;
    if (!leave && cells > 0) {
        const QModelIndex current = currentIndex();
        int cell = current.isValid() ? current.row() * 4 + current.column() : (forward ? -1 : cells);
        cell += forward ? 1 : -1;
        if (cell >= 0 && cell < cells) {
            set_current(cell / 4, cell % 4);
            setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Past either end, or with leave, focus is set on the table first so the focus chain moves on
    // from the table and not from the closed editor.
    setFocus(Qt::TabFocusReason);
    QWidget::focusNextPrevChild(forward);
}

bool RowsTable::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab is caught here, ahead of the view's own focus handling, so it moves between cells
        // when no editor is open.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            tab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier),
                key->modifiers() & Qt::ControlModifier);
            return true;
        }
    }
    return QTableView::event(event);
}

void RowsTable::keyPressEvent(QKeyEvent* event)
{
    // Only outside editing, so that an open editor keeps Ctrl+V, Delete and Enter for its own
    // text.
    if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        if (event->matches(QKeySequence::Paste)) {
            paste();
            return;
        }
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            model_.clear_cell(current_row(), current_column());
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && event->modifiers() == Qt::NoModifier && column_of(current_column()) == Column::picture) {
            choose_picture();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void RowsTable::add_row()
{
    finish_edit();
    // With no current row the new row goes at the end.
    model_.add_row(current_row() < 0 ? row_count() : current_row() + 1);
}

void RowsTable::remove_row()
{
    finish_edit();
    model_.remove_row(current_row(), std::max(current_column(), 0));
}

void RowsTable::move_row(int by)
{
    finish_edit();
    model_.move_row(current_row(), current_row() + by, std::max(current_column(), 0));
}

void RowsTable::paste()
{
    finish_edit();
    const QString text = QApplication::clipboard()->text();
    // Without a current cell the paste starts at row 0, column 0.
    model_.paste(std::max(current_row(), 0), std::max(current_column(), 0), sheet_cells(text.toStdString()));
}

void RowsTable::choose_picture()
{
    finish_edit();
    const int row = current_row();
    if (row < 0)
        return;
    const QString folder = QString::fromStdString(model_.picture_folder());
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Картина на реда"), folder,
        QStringLiteral("Картини (*.png *.jpg *.jpeg *.bmp *.gif);;Всички файлове (*)"));
    if (file.isEmpty())
        return;
    // The chosen file is stored relative to the picture folder with forward slashes; when
    // lexically_relative finds no way between them, for example on another drive, it gives an
    // empty path and the absolute path is kept.
    const std::filesystem::path chosen = std::filesystem::absolute(file.toStdString());
    const std::filesystem::path relative
        = chosen.lexically_relative(std::filesystem::absolute(folder.toStdString()));
    model_.set_picture(row, (relative.empty() ? chosen : relative).generic_string());
}

void RowsTable::clear_picture()
{
    finish_edit();
    // std::nullopt takes the row's picture away as one step.
    model_.set_picture(current_row(), std::nullopt);
}

void RowsTable::select_cell(int row, Column column)
{
    if (row < 0 || row >= row_count())
        return;
    // Column::none selects the row's first cell.
    set_current(row, column == Column::none ? 0 : section_of(column));
    scrollTo(currentIndex());
    setFocus(Qt::OtherFocusReason);
}

} // namespace editor::qt
