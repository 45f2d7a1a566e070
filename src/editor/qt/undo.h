// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// Undo and redo of every change of the form: one stack in the window, a
// command a change. Typing into one cell or field is one step until the
// teacher leaves it; a command whose change came to nothing leaves the stack.
#pragma once

#include "editor/form.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace editor::qt {

class RowsModel;

// The window's stack. typing() names the cell or field being typed in: a
// keystroke's command merges into the command before it while typing() is
// the same; end_typing() starts a new step (the teacher left the cell or
// field, or undid or redid a step).
class UndoStack : public QUndoStack {
public:
    using QUndoStack::QUndoStack;
    int typing() const { return typing_; }
    void end_typing() { ++typing_; }

private:
    int typing_ = 0;
};

// The window's keys for Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y).
QList<QKeySequence> undo_keys();
QList<QKeySequence> redo_keys();
// A text field that meets one of them leaves it to the window's stack: the
// form, the table and the fields then undo alike.
bool is_undo_key(const QKeyEvent& event);

// The form's values outside the table.
struct Fields {
    std::optional<std::string> title;
    std::optional<std::vector<std::string>> instructions;
    std::string name;
    std::string version;
    Layout layout;

    static Fields of(const TestForm& form);
    void into(TestForm& form) const;
    bool operator==(const Fields&) const = default;
};

// A field typed in: the fields before and after. apply puts fields into
// the form and its widgets; show is false for the change as it is made
// (the teacher is at the field), true on undo and redo.
class FieldsCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const Fields& fields, Field field, bool show)>;
    FieldsCommand(const QString& name, Field field, Fields before, Fields after, int typing, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    Field field_;
    Fields before_;
    Fields after_;
    int typing_;
    Apply apply_;
    bool done_ = false;
};

// A cell changed: typed (merging while typing is the same; -1: never), cleared, a
// picture chosen or taken away. The row's other cells and its origin are left alone.
class CellCommand : public QUndoCommand {
public:
    CellCommand(RowsModel& model, const QString& text, int row, int section, FormRow before, FormRow after,
        int typing);

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    RowsModel& model_;
    int row_;
    int section_;
    FormRow before_;
    FormRow after_;
    int typing_;
    bool done_ = false;
};

// A new empty row at a place.
class AddRowCommand : public QUndoCommand {
public:
    AddRowCommand(RowsModel& model, int at);
    void undo() override;
    void redo() override;

private:
    RowsModel& model_;
    int at_;
};

// A row taken away; undone, it comes back where it was.
class RemoveRowCommand : public QUndoCommand {
public:
    RemoveRowCommand(RowsModel& model, int at, int section);
    void undo() override;
    void redo() override;

private:
    RowsModel& model_;
    int at_;
    int section_;
    FormRow row_;
    int generation_;
};

// A row moved from one place to another.
class MoveRowCommand : public QUndoCommand {
public:
    MoveRowCommand(RowsModel& model, int from, int to, int section);
    void undo() override;
    void redo() override;

private:
    RowsModel& model_;
    int from_;
    int to_;
    int section_;
};

// Rows pasted from the row and column of the current cell on: the cells of
// the rows that were there before and after, and the rows added below.
class PasteCommand : public QUndoCommand {
public:
    PasteCommand(
        RowsModel& model, int row, int section, std::vector<FormRow> before, std::vector<FormRow> after);
    void undo() override;
    void redo() override;

private:
    RowsModel& model_;
    int row_;
    int section_;
    std::vector<FormRow> before_; // the rows that were there
    std::vector<FormRow> after_; // those rows pasted over, then the rows added
};

} // namespace editor::qt
