// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// What a screen reader reads of a one-line edit. Qt 6.4's own interface for
// a line edit gives every character a text-attribute range of its own,
// empty; Orca cuts the line it speaks at those ranges and says "Н." for
// "НЕ". This one gives the whole text as one range, and is otherwise the
// line edit as Qt describes it; an empty edit is described by its
// placeholder, a filled one never. The learner's text boxes and the
// editor's fields use it.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace tk::qt {

class OneLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OneLineAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int) override;
    void setSelection(int, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override { }
    // One run: the whole text.
    QString attributes(int, int* start, int* end) const override;

private:
    QLineEdit* field() const;
};

} // namespace tk::qt
