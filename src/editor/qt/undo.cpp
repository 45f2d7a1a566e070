// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/undo.h"

#include "editor/qt/rows_model.h"

#include <algorithm>

namespace editor::qt {

namespace {

    QString row_text(const char* what, int row)
    {
        // The row is counted from 0 and shown from 1, so row 4 fills %1 in what with 5.
        return QString::fromUtf8(what).arg(row + 1);
    }

    bool same_cell(const FormRow& a, const FormRow& b, int section)
    {
        // Only the cell of the section's column is compared; a section with no column counts as
        // unchanged, so its command is obsolete at once.
        switch (RowsModel::column_of(section)) {
        case Column::left:
            return a.left == b.left;
        case Column::right:
            return a.right == b.right;
        case Column::explanation:
            return a.explanation == b.explanation;
        case Column::picture:
            return a.picture == b.picture;
        case Column::none:
            break;
        }
        return true;
    }

} // namespace

QList<QKeySequence> undo_keys()
{
    return { QKeySequence(Qt::ControlModifier | Qt::Key_Z) };
}

QList<QKeySequence> redo_keys()
{
    return { QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
        QKeySequence(Qt::ControlModifier | Qt::Key_Y) };
}

bool is_undo_key(const QKeyEvent& event)
{
    // Redo keys count too, so a text field hands both directions to the window's stack and does
    // not undo its own typing.
    const QKeySequence key(event.keyCombination());
    return undo_keys().contains(key) || redo_keys().contains(key);
}

Fields Fields::of(const TestForm& form)
{
    // Fields::of and into copy the same five members that the defaulted operator== compares, so a
    // member added to Fields must be added to both.
    return { form.title, form.instructions, form.name, form.version, form.layout };
}

void Fields::into(TestForm& form) const
{
    form.title = title;
    form.instructions = instructions;
    form.name = name;
    form.version = version;
    form.layout = layout;
}

FieldsCommand::FieldsCommand(
    const QString& name, Field field, Fields before, Fields after, int typing, Apply apply)
    : QUndoCommand(QStringLiteral("въвеждане в „%1“").arg(name))
    , field_(field)
    , before_(std::move(before))
    , after_(std::move(after))
    , typing_(typing)
    , apply_(std::move(apply))
{
    // QUndoStack deletes a command that is obsolete once it is pushed, so a field left as it was
    // adds no step.
    setObsolete(before_ == after_);
}

void FieldsCommand::redo()
{
    // done_ is false only on the redo that the push itself runs, so apply gets show false while
    // the teacher is at the field, and true on every later redo.
    apply_(after_, field_, done_);
    done_ = true;
}

void FieldsCommand::undo()
{
    apply_(before_, field_, true);
}

bool FieldsCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack calls mergeWith only for a pushed command with the same id(), 2 here, so other is
    // a FieldsCommand.
    const auto* next = static_cast<const FieldsCommand*>(other);
    // A different field, or a typing counter moved on by end_typing, starts a new step.
    if (next->field_ != field_ || next->typing_ != typing_)
        return false;
    // The first before_ stays and the latest after_ is taken: typing "a" and then "ab" into an
    // empty field gives one step from "" to "ab".
    after_ = next->after_;
    // Typing the field back to its value before the step makes the merged command obsolete, and
    // the stack drops it.
    setObsolete(before_ == after_);
    return true;
}

CellCommand::CellCommand(
    RowsModel& model, const QString& text, int row, int section, FormRow before, FormRow after, int typing)
    : QUndoCommand(text)
    , model_(model)
    , row_(row)
    , section_(section)
    , before_(std::move(before))
    , after_(std::move(after))
    , typing_(typing)
{
    setObsolete(same_cell(before_, after_, section_));
}

void CellCommand::redo()
{
    model_.put_cell(row_, section_, after_);
    // As it is typed the teacher is at the cell already.
    if (done_)
        model_.show(row_, section_);
    done_ = true;
}

void CellCommand::undo()
{
    model_.put_cell(row_, section_, before_);
    model_.show(row_, section_);
}

bool CellCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CellCommand*>(other);
    // A typing value of -1 never merges, so a clear or a picture change is always a step of its
    // own.
    if (typing_ < 0 || next->typing_ != typing_ || next->row_ != row_ || next->section_ != section_)
        return false;
    after_ = next->after_;
    setObsolete(same_cell(before_, after_, section_));
    return true;
}

AddRowCommand::AddRowCommand(RowsModel& model, int at)
    : QUndoCommand(QStringLiteral("нов ред"))
    , model_(model)
    , at_(at)
{
}

void AddRowCommand::redo()
{
    model_.insert(at_, FormRow {});
    model_.show(at_, 0);
}

void AddRowCommand::undo()
{
    model_.erase(at_);
    // The row above the removed one is shown: undoing an add at 3 shows row 2, and an add at 0
    // shows row 0.
    model_.show(std::max(at_ - 1, 0), 0);
}

RemoveRowCommand::RemoveRowCommand(RowsModel& model, int at, int section)
    : QUndoCommand(row_text("премахване на ред %1", at))
    , model_(model)
    , at_(at)
    , section_(section)
    , row_(model.row(at))
    , generation_(model.generation())
{
}

void RemoveRowCommand::redo()
{
    model_.erase(at_);
    // The row that took the removed one's place is shown, or the new last row: removing row 4 of 5
    // shows row 3.
    model_.show(std::min(at_, model_.rowCount() - 1), section_);
}

void RemoveRowCommand::undo()
{
    FormRow row = row_;
    // Saved since, the rows were numbered anew: the table it was read from is another row's now.
    if (generation_ != model_.generation())
        row.pair.reset();
    model_.insert(at_, std::move(row));
    model_.show(at_, section_);
}

MoveRowCommand::MoveRowCommand(RowsModel& model, int from, int to, int section)
    : QUndoCommand(row_text(from < to ? "ред %1 надолу" : "ред %1 нагоре", from))
    , model_(model)
    , from_(from)
    , to_(to)
    , section_(section)
{
}

void MoveRowCommand::redo()
{
    model_.move(from_, to_);
    model_.show(to_, section_);
}

void MoveRowCommand::undo()
{
    // Swapping the two places undoes the move, and the moved row is shown where it was.
    model_.move(to_, from_);
    model_.show(from_, section_);
}

PasteCommand::PasteCommand(
    RowsModel& model, int row, int section, std::vector<FormRow> before, std::vector<FormRow> after)
    : QUndoCommand(after.size() == 1 ? QStringLiteral("поставяне на 1 ред")
                                     : QStringLiteral("поставяне на %1 реда").arg(after.size()))
    , model_(model)
    , row_(row)
    , section_(section)
    , before_(std::move(before))
    , after_(std::move(after))
{
}

void PasteCommand::redo()
{
    for (std::size_t k = 0; k < after_.size(); ++k) {
        // Pasted rows that meet existing rows overwrite their cells; the rest are inserted below.
        // With 2 rows before and 3 after, row_ and row_+1 are overwritten and row_+2 is inserted.
        const int row = row_ + static_cast<int>(k);
        if (k < before_.size())
            model_.put_cells(row, after_[k]);
        else
            model_.insert(row, after_[k]);
    }
    model_.show(row_, section_);
}

void PasteCommand::undo()
{
    // The added rows are erased from the bottom up so the lower indices stay valid: with 3 after
    // and 2 before, only row_+2 is erased, and then the first two rows get their old cells back.
    for (std::size_t k = after_.size(); k > before_.size(); --k)
        model_.erase(row_ + static_cast<int>(k) - 1);
    for (std::size_t k = 0; k < before_.size(); ++k)
        model_.put_cells(row_ + static_cast<int>(k), before_[k]);
    model_.show(row_, section_);
}

} // namespace editor::qt
