// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The form's rows as a table model: the only copy of the rows is the form's,
// and every change of them is a command on the window's undo stack, so the
// table, the form, the checks and the saved file always hold the same rows.
// A cell's text comes in as the teacher types it, cleaned of what a value
// cannot hold.
#pragma once

#include "editor/form.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace editor::qt {

class PictureCache;
class UndoStack;

class RowsModel : public QAbstractTableModel {
public:
    RowsModel(std::vector<FormRow>& rows, UndoStack& undo, PictureCache& pictures, QObject* parent);

    static constexpr int thumbnail_side = 32;
    static Column column_of(int section);
    static int section_of(Column column);
    static QString name_of(int section); // the column's heading

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: explanation lines joined by " | ", a picture by its file's
    // name; edit: the lines one a line, the picture's path.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A cell's text as typed: one step with the keystrokes before it in the
    // same cell while the stack's typing goes on.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The form's rows were replaced underneath (opened, saved, a new test).
    void rows_replaced();
    // Where the pictures' paths are taken from, for their thumbnails.
    void set_picture_folder(std::string folder);
    const std::string& picture_folder() const { return picture_folder_; }

    // Each a step of its own on the undo stack.
    void clear_cell(int row, int section);
    // The cell back to its value in before, merging into the typing in it
    // (a typing that ends where it began leaves no step).
    void revert_cell(int row, int section, const FormRow& before);
    void add_row(int at);
    void remove_row(int at, int section);
    void move_row(int from, int to, int section);
    // A spreadsheet's cells from the row and column given on: only the
    // columns pasted change, rows are added below as needed, an empty cell
    // empties its cell.
    void paste(int row, int section, const std::vector<std::vector<std::string>>& cells);
    void set_picture(int row, std::optional<std::string> path);

    // What the commands do and undo, a step of none.
    const FormRow& row(int at) const { return rows_[static_cast<std::size_t>(at)]; }
    void put_cell(int row, int section, const FormRow& from);
    void put_cells(int row, const FormRow& from); // all four cells; where the row came from stays
    void insert(int at, FormRow row);
    void erase(int at);
    void move(int from, int to);
    // The teacher is taken to a cell a step changed (section -1: the current column).
    void show(int row, int section);
    // Counts the times the rows were replaced: a row taken away before then
    // does not come back as the table it was read from.
    int generation() const { return generation_; }

    std::function<void()> on_changed; // after each change of the rows
    std::function<void(int row, int section)> on_shown;
    std::function<void(const QString& note)> on_note; // what cleaning a text did

private:
    FormRow with_cell(int row, int section, const QString& text);
    void changed();

    std::vector<FormRow>& rows_;
    UndoStack& undo_;
    PictureCache& pictures_;
    std::string picture_folder_ = ".";
    int generation_ = 0;
    bool applying_ = false; // a step's change is being shown
};

} // namespace editor::qt
