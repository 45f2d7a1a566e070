// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/rows_model.h"

#include "editor/qt/lines.h"
#include "editor/qt/picture_cache.h"
#include "editor/qt/undo.h"

#include <QFileInfo>
#include <QIcon>

#include <algorithm>
#include <filesystem>

namespace editor::qt {

namespace {

    // The table's sections 0 to 3 are these columns in this order. names lines up with columns
    // index by index.
    const Column columns[] = { Column::left, Column::right, Column::explanation, Column::picture };
    const char* const names[] = { "Ляв израз", "Десен израз", "Обяснение", "Картина" };

    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    // An empty cell is a cell not filled in.
    std::optional<std::string> value_of(const QString& text)
    {
        return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
    }

    // An empty text leaves the cell unset. The explanation is split into lines at each newline.
    void set_cell(FormRow& row, Column column, const QString& text)
    {
        switch (column) {
        case Column::left:
            row.left = value_of(text);
            break;
        case Column::right:
            row.right = value_of(text);
            break;
        case Column::explanation:
            row.explanation = lines_or_none(text);
            break;
        case Column::picture:
            row.picture = value_of(text);
            break;
        case Column::none:
            break;
        }
    }

    // Only the one column is copied, so the row's other cells stay as they are.
    void copy_cell(FormRow& to, const FormRow& from, Column column)
    {
        switch (column) {
        case Column::left:
            to.left = from.left;
            break;
        case Column::right:
            to.right = from.right;
            break;
        case Column::explanation:
            to.explanation = from.explanation;
            break;
        case Column::picture:
            to.picture = from.picture;
            break;
        case Column::none:
            break;
        }
    }

} // namespace

Column RowsModel::column_of(int section)
{
    // A section outside 0 to 3 has no column.
    return section >= 0 && section < 4 ? columns[section] : Column::none;
}

int RowsModel::section_of(Column column)
{
    const auto* found = std::find(std::begin(columns), std::end(columns), column);
    // Column::none is not in the table, so it gives section 0.
    return found == std::end(columns) ? 0 : static_cast<int>(found - std::begin(columns));
}

QString RowsModel::name_of(int section)
{
    return section >= 0 && section < 4 ? QString::fromUtf8(names[section]) : QString();
}

RowsModel::RowsModel(std::vector<FormRow>& rows, UndoStack& undo, PictureCache& pictures, QObject* parent)
    : QAbstractTableModel(parent)
    , rows_(rows)
    , undo_(undo)
    , pictures_(pictures)
{
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: an index that is valid as a parent has no rows under it.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // When the displayed text is empty, a screen reader is given a word in its place. Otherwise an
    // empty QVariant leaves the displayed text to be read.
    const FormRow& r = row(index.row());
    // An empty cell is heard as one.
    if (role == Qt::AccessibleTextRole)
        return data(index, Qt::DisplayRole).toString().isEmpty()
            ? QVariant(column_of(index.column()) == Column::picture ? QStringLiteral("без картина")
                                                                    : QStringLiteral("празно"))
            : QVariant();
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (column_of(index.column())) {
    case Column::left:
        return text ? QVariant(qstr(r.left.value_or(""))) : QVariant();
    case Column::right:
        return text ? QVariant(qstr(r.right.value_or(""))) : QVariant();
    case Column::explanation:
        if (!text)
            return {};
        // The editor gets the lines joined by newlines. The table shows them joined by " | " so
        // each row keeps to one line: ["a", "b"] is shown as "a | b".
        return role == Qt::EditRole ? joined(r.explanation.value_or(std::vector<std::string> {}))
                                    : joined(r.explanation.value_or(std::vector<std::string> {}))
                                          .replace(QLatin1Char('\n'), QStringLiteral(" | "));
    case Column::picture:
        switch (role) {
        case Qt::DisplayRole:
            // The table shows only the file name, while editing and the tooltip use the whole
            // stored path.
            return r.picture ? QFileInfo(qstr(*r.picture)).fileName() : QString();
        case Qt::EditRole:
            return qstr(r.picture.value_or(""));
        case Qt::ToolTipRole:
            return r.picture ? qstr(*r.picture) : QStringLiteral("Без картина: Enter избира картина");
        case Qt::DecorationRole: {
            if (!r.picture)
                return {};
            // The path is normalized so that one file under different spellings shares a cache
            // entry. With folder "pics" and picture "../a/b.png", the key is "a/b.png".
            const QPixmap thumbnail = pictures_.thumbnail(
                (std::filesystem::path(picture_folder_) / *r.picture).lexically_normal().string(),
                thumbnail_side);
            return thumbnail.isNull() ? QVariant() : QVariant(QIcon(thumbnail));
        }
        default:
            return {};
        }
    case Column::none:
        break;
    }
    return {};
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return name_of(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A picture is chosen with the file dialog, never typed.
    return column_of(index.column()) == Column::picture ? flags : flags | Qt::ItemIsEditable;
}

// The result is a copy of the row with one cell replaced, and the stored row is left as it was.
FormRow RowsModel::with_cell(int row, int section, const QString& text)
{
    FormRow changed = this->row(row);
    set_cell(changed, column_of(section), text);
    return changed;
}

bool RowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()
        || column_of(index.column()) == Column::none)
        return false;
    // An editor that takes a step's text tells it back: no step of its own.
    if (applying_)
        return true;
    const int row = index.row();
    const int section = index.column();
    const QString typed = value.toString();
    QString note;
    // Only the explanation may keep its line breaks. The note names the column and the row counted
    // from one, such as "Ляв израз, ред 4".
    const QString text = cleaned(typed, column_of(section) == Column::explanation,
        QStringLiteral("%1, ред %2").arg(name_of(section)).arg(row + 1), note);
    if (!note.isEmpty() && on_note)
        on_note(note);
    // The step carries the whole row as it was and as it will be.
    undo_.push(new CellCommand(*this,
        QStringLiteral("въвеждане в „%1“ на ред %2").arg(name_of(section)).arg(row + 1), row, section,
        this->row(row), with_cell(row, section, text), undo_.typing()));
    // The cell's editor shows what the cell holds.
    if (text != typed)
        emit dataChanged(index, index);
    return true;
}

void RowsModel::clear_cell(int row, int section)
{
    if (row < 0 || row >= rowCount())
        return;
    // Clearing a picture goes through set_picture, which adds no step when the row already has
    // none.
    if (column_of(section) == Column::picture) {
        set_picture(row, std::nullopt);
        return;
    }
    undo_.push(new CellCommand(*this,
        QStringLiteral("изчистване на „%1“ на ред %2").arg(name_of(section)).arg(row + 1), row, section,
        this->row(row), with_cell(row, section, {}), -1));
}

void RowsModel::revert_cell(int row, int section, const FormRow& before)
{
    if (row < 0 || row >= rowCount())
        return;
    FormRow reverted = this->row(row);
    copy_cell(reverted, before, column_of(section));
    undo_.push(new CellCommand(*this,
        QStringLiteral("въвеждане в „%1“ на ред %2").arg(name_of(section)).arg(row + 1), row, section,
        this->row(row), std::move(reverted), undo_.typing()));
}

void RowsModel::add_row(int at)
{
    // The place is clamped into the table: -3 becomes 0, and 10 in a table of 4 rows becomes 4,
    // which appends.
    undo_.push(new AddRowCommand(*this, std::clamp(at, 0, rowCount())));
}

void RowsModel::remove_row(int at, int section)
{
    if (at >= 0 && at < rowCount())
        undo_.push(new RemoveRowCommand(*this, at, section));
}

void RowsModel::move_row(int from, int to, int section)
{
    // A move onto the same row, or one reaching past either end, adds no step.
    if (from >= 0 && to >= 0 && from < rowCount() && to < rowCount() && from != to)
        undo_.push(new MoveRowCommand(*this, from, to, section));
}

void RowsModel::paste(int row, int section, const std::vector<std::vector<std::string>>& cells)
{
    if (cells.empty() || row < 0 || section < 0 || section >= 4)
        return;
    // The width is the longest pasted line, and at least 1. Shorter lines clear the cells they do
    // not reach.
    std::size_t width = 1;
    for (const std::vector<std::string>& line : cells)
        width = std::max(width, line.size());
    std::vector<FormRow> before;
    std::vector<FormRow> after;
    QString note;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int at = row + static_cast<int>(k);
        FormRow pasted;
        // Rows past the end start out empty, so a paste can grow the table. before then holds
        // fewer rows than after.
        if (at < rowCount()) {
            before.push_back(this->row(at));
            pasted = before.back();
        }
        // Only the columns pasted change: two columns leave a row's explanation and picture.
        for (std::size_t field = 0; field < width && section + static_cast<int>(field) < 4; ++field) {
            const int into = section + static_cast<int>(field);
            const QString text = field < cells[k].size() ? qstr(cells[k][field]) : QString();
            set_cell(pasted, column_of(into),
                cleaned(text, column_of(into) == Column::explanation,
                    QStringLiteral("%1, ред %2").arg(name_of(into)).arg(at + 1), note));
        }
        after.push_back(std::move(pasted));
    }
    // note is shared across all the cells, so when several are cleaned, the last cleaning's note
    // is the one reported.
    if (!note.isEmpty() && on_note)
        on_note(note);
    undo_.push(new PasteCommand(*this, row, section, std::move(before), std::move(after)));
}

void RowsModel::set_picture(int row, std::optional<std::string> path)
{
    // An unchanged picture adds no step.
    if (row < 0 || row >= rowCount() || this->row(row).picture == path)
        return;
    FormRow changed = this->row(row);
    changed.picture = std::move(path);
    const QString text = changed.picture ? QStringLiteral("картина на ред %1").arg(row + 1)
                                         : QStringLiteral("без картина на ред %1").arg(row + 1);
    undo_.push(new CellCommand(
        *this, text, row, section_of(Column::picture), this->row(row), std::move(changed), -1));
}

void RowsModel::put_cell(int row, int section, const FormRow& from)
{
    copy_cell(rows_[static_cast<std::size_t>(row)], from, column_of(section));
    // applying_ makes a cell editor's write-back during this emission return without a new step.
    applying_ = true;
    emit dataChanged(index(row, section), index(row, section));
    applying_ = false;
    changed();
}

void RowsModel::put_cells(int row, const FormRow& from)
{
    for (const Column column : columns)
        copy_cell(rows_[static_cast<std::size_t>(row)], from, column);
    applying_ = true;
    // The whole row, sections 0 to 3, is redrawn.
    emit dataChanged(index(row, 0), index(row, 3));
    applying_ = false;
    changed();
}

void RowsModel::insert(int at, FormRow row)
{
    beginInsertRows({}, at, at);
    rows_.insert(rows_.begin() + at, std::move(row));
    endInsertRows();
    changed();
}

void RowsModel::erase(int at)
{
    beginRemoveRows({}, at, at);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
    changed();
}

void RowsModel::move(int from, int to)
{
    // Qt names the place before which the row lands, counted before the move. Moving row 1 down to
    // 3 therefore passes 4, while moving up passes the target itself.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    FormRow moved = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(moved));
    endMoveRows();
    changed();
}

void RowsModel::show(int row, int section)
{
    if (on_shown && row >= 0 && row < rowCount())
        on_shown(row, section);
}

void RowsModel::rows_replaced()
{
    // generation_ changes with each wholesale replacement of the rows. The reset makes views drop
    // every index they held.
    ++generation_;
    beginResetModel();
    endResetModel();
}

void RowsModel::set_picture_folder(std::string folder)
{
    // An empty folder becomes ".", so each picture path is joined onto the current folder.
    picture_folder_ = folder.empty() ? "." : std::move(folder);
    // The picture column is redrawn so thumbnails are looked up under the new folder. With no
    // rows, there is no range to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, 3), index(rowCount() - 1, 3));
}

void RowsModel::changed()
{
    // Every change to the rows ends here, after the views have been told.
    if (on_changed)
        on_changed();
}

} // namespace editor::qt
