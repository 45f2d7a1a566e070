// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The form's fields above the table of rows: title, instructions, the
// package's name and version and the layout's five lengths in pixels. They
// show the form's values and report each edit, with its text cleaned where it
// came in; what the edit means for the form (a step on the undo stack) is the
// window's. The name field proposes a name from the title while it is empty,
// and takes it when the teacher leaves a title she wrote.
#pragma once

#include "editor/form.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace editor::qt {

struct Fields;

class FormFields : public QWidget {
public:
    explicit FormFields(QWidget* parent);

    // Shows the form's values; no edit is reported for them.
    void show_form(const TestForm& form);
    // What the fields hold put into fields, for the field edited; a text
    // cleaned where it came in is cleaned in its widget too, the cursor left
    // where it was, and what was done said in note.
    void read(Field field, Fields& fields, QString& note);
    // Takes the focus to the field; false for a place that is no field.
    bool focus(Field field);
    // The checker's word on the package's name, said by its field (empty: none).
    void set_name_problem(const QString& problem);
    // An empty name takes the one the title proposes.
    void take_proposed_name();

    QLineEdit& title() const { return *title_; }
    QLineEdit& name() const { return *name_; }

    // The teacher edited a field.
    std::function<void(Field field)> on_edited;
    // A key or paste refused, or a text cleaned: why, for the status bar.
    std::function<void(const QString& note)> on_note;

    // The field's name as the teacher reads it by the field.
    static QString name_of(Field field);

protected:
    // The undo keys in a field are the window's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(Field field);
    // The name proposed from the title while the name field is empty.
    void show_proposed_name();

    QLineEdit* title_;
    QPlainTextEdit* instructions_;
    QLineEdit* name_;
    QLineEdit* version_;
    std::array<QSpinBox*, 5> layout_; // window width, left x and width, right x and width
    bool showing_ = false; // the fields are being filled from the form
};

} // namespace editor::qt
