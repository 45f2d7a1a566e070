// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The table of the test's rows, a view of the form's rows (RowsModel): left
// and right expression, explanation lines and picture, one row of the test
// a row. A cell's editor puts its text into the form as the teacher types,
// so the checks and the preview follow every keystroke; Esc takes the cell
// back to what it held before. Typing always goes into the current cell:
// the view has no type-ahead search that could take it to another row.
// Tab and Shift+Tab go from cell to cell, edited or not, and leave the table
// after its last cell and before its first; Ctrl+Tab leaves it from anywhere.
#pragma once

#include "editor/form.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace editor::qt {

class RowsModel;

class RowsTable : public QTableView {
public:
    RowsTable(RowsModel& model, QWidget* parent);

    RowsModel& rows_model() const { return model_; }
    int row_count() const;
    int current_row() const { return currentIndex().row(); }
    int current_column() const { return currentIndex().column(); }
    void set_current(int row, int section);
    // What a cell shows.
    QString shown(int row, int section) const;

    // A new empty row below the current one (at the end without one); its
    // left cell becomes current.
    void add_row();
    void remove_row();
    // The current row one place up (-1) or down (+1).
    void move_row(int by);
    // The clipboard's text as a spreadsheet's cells from the current cell on,
    // adding rows as needed.
    void paste();
    // Chooses the current row's picture with a file dialog.
    void choose_picture();
    void clear_picture();

    void select_cell(int row, Column column);
    static Column column_of(int section);
    static int section_of(Column column);

    // The cell being edited, if one is, keeps what its editor holds and is edited no more.
    void finish_edit();
    // Tab (forward) or Shift+Tab: the next or previous cell; leave: out of the table.
    void tab(bool forward, bool leave);

    // For the cells' editors: the cell at index is edited from now on.
    void edit_started(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override { }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    RowsModel& model_;
    QPersistentModelIndex editing_; // the cell being edited
    FormRow before_edit_; // its row when the editing began
    QPoint current_before_reset_ { -1, -1 };
};

} // namespace editor::qt
