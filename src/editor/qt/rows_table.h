// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The table of the test's rows: left and right expression, explanation lines
// and picture, one row of the test a row. Rows are added, removed, moved,
// and pasted from a spreadsheet's columns; a cell tells its change as the
// teacher types, so the checks and the preview follow every keystroke.
#pragma once

#include "editor/form.h"

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

namespace editor::qt {

class PictureCache;

class RowsTable : public QTableWidget {
public:
    RowsTable(PictureCache& pictures, QWidget* parent);

    void set_rows(std::vector<FormRow> rows);
    const std::vector<FormRow>& rows() const { return rows_; }
    // Where the pictures' paths are taken from, for their thumbnails.
    void set_picture_folder(std::string folder);

    // A new empty row below the current one (at the end without one); its
    // left cell becomes current.
    void add_row();
    void remove_row();
    // The current row one place up (-1) or down (+1).
    void move_row(int by);
    // The clipboard's text as rows: a spreadsheet's columns (tab-separated
    // cells, read as a spreadsheet saved as text is read) go into the row
    // and column of the current cell on, adding rows as needed.
    void paste();
    // Chooses the current row's picture with a file dialog.
    void choose_picture();
    void set_picture(int row, std::string path);
    void clear_picture();

    void select_cell(int row, Column column);
    static Column column_of(int section);
    static int section_of(Column column);

    // Called after each change of the rows, as it is typed.
    std::function<void()> on_changed;

    // A cell's text as the teacher types it: the rows change at once.
    void typed(int row, int section, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill_row(int row);
    void item_changed(QTableWidgetItem* item);
    void changed();

    PictureCache& pictures_;
    std::vector<FormRow> rows_;
    std::string picture_folder_ = ".";
    bool filling_ = false;
};

} // namespace editor::qt
