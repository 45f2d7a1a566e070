// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
#include "toolkit/qt/one_line_accessible.h"

#include <QLineEdit>
#include <QVariant>

namespace tk::qt {

// The field is described with the editable-text role, so a screen reader treats it as a text
// field.
OneLineAccessible::OneLineAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QLineEdit* OneLineAccessible::field() const
{
    // The cast holds because the constructor accepts only a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

void* OneLineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is answered by this object itself; every other interface goes to Qt's
    // widget interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString OneLineAccessible::text(QAccessible::Text t) const
{
    // The value is the field's current text.
    if (t == QAccessible::Value)
        return field()->text();
    const QString text = QAccessibleWidget::text(t);
    // The placeholder stands in only when both the description and the text are empty.
    if (t == QAccessible::Description && text.isEmpty() && field()->text().isEmpty())
        return field()->placeholderText();
    return text;
}

QAccessible::State OneLineAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // These two flags always mirror each other.
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void OneLineAccessible::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    // Only selection 0 can exist. Its end is its start plus the selected length; with nothing
    // selected it stays 0, 0.
    if (index == 0 && field()->hasSelectedText()) {
        *start = field()->selectionStart();
        *end = *start + static_cast<int>(field()->selectedText().size());
    }
}

int OneLineAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void OneLineAccessible::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void OneLineAccessible::removeSelection(int)
{
    field()->deselect();
}

void OneLineAccessible::setSelection(int, int start, int end)
{
    // QLineEdit takes a start and a length: start 2, end 5 selects 3 characters.
    field()->setSelection(start, end - start);
}

int OneLineAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void OneLineAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString OneLineAccessible::text(int start, int end) const
{
    // The end is exclusive: for "НЕТ", (0, 2) gives "НЕ".
    return field()->text().mid(start, end - start);
}

int OneLineAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect OneLineAccessible::characterRect(int) const
{
    // The caret's rectangle, which a line edit gives as its input method's.
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's rectangle is mapped to screen coordinates, and the same rectangle is given for
    // every offset.
    return QRect(field()->mapToGlobal(caret.topLeft()), caret.size());
}

int OneLineAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

QString OneLineAccessible::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    // The run covers offsets 0 to characterCount() whichever offset is asked for; for a two-letter
    // text that is 0 to 2, with no attributes.
    return {};
}

} // namespace tk::qt
