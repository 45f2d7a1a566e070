// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>

namespace editor::qt {

namespace {

    const char* const whole_line = "zolWholeLine";
    const char* const window_role = "zolWindow";

    class WindowAccessible : public QAccessibleWidget {
    public:
        explicit WindowAccessible(QWidget* window)
            : QAccessibleWidget(window, QAccessible::Window)
        {
        }
    };

    class WholeLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
    public:
        explicit WholeLineAccessible(QLineEdit* field)
            : QAccessibleWidget(field, QAccessible::EditableText)
        {
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Value)
                return field()->text();
            const QString text = QAccessibleWidget::text(t);
            if (t == QAccessible::Description && text.isEmpty() && field()->text().isEmpty())
                return field()->placeholderText();
            return text;
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.editable = !field()->isReadOnly();
            state.readOnly = field()->isReadOnly();
            state.selectableText = true;
            return state;
        }

        void selection(int index, int* start, int* end) const override
        {
            *start = *end = 0;
            if (index == 0 && field()->hasSelectedText()) {
                *start = field()->selectionStart();
                *end = *start + static_cast<int>(field()->selectedText().size());
            }
        }
        int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
        void addSelection(int start, int end) override { setSelection(0, start, end); }
        void removeSelection(int) override { field()->deselect(); }
        void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
        int cursorPosition() const override { return field()->cursorPosition(); }
        void setCursorPosition(int position) override { field()->setCursorPosition(position); }
        QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
        int characterCount() const override { return static_cast<int>(field()->text().size()); }
        QRect characterRect(int) const override
        {
            const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            return QRect(field()->mapToGlobal(caret.topLeft()), caret.size());
        }
        int offsetAtPoint(const QPoint& point) const override
        {
            return field()->cursorPositionAt(field()->mapFromGlobal(point));
        }
        void scrollToSubstring(int, int) override { }
        // One run: the whole text.
        QString attributes(int, int* start, int* end) const override
        {
            *start = 0;
            *end = characterCount();
            return {};
        }

    private:
        QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    };

    QAccessibleInterface* editor_interface(const QString&, QObject* object)
    {
        if (!object || !object->isWidgetType())
            return nullptr;
        if (object->property(window_role).toBool())
            return new WindowAccessible(static_cast<QWidget*>(object));
        if (object->property(whole_line).toBool())
            if (auto* field = qobject_cast<QLineEdit*>(object))
                return new WholeLineAccessible(field);
        return nullptr;
    }

    // Qt makes a widget's interface as soon as anything about it changes
    // (its name set): one made before the widget was marked is made again.
    template <typename Interface> void make_again(QWidget& widget)
    {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
        if (made && !dynamic_cast<Interface*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }

} // namespace

void install_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(editor_interface);
        return true;
    }();
    (void)installed;
}

void read_whole(QLineEdit& field)
{
    field.setProperty(whole_line, true);
    make_again<WholeLineAccessible>(field);
}

void read_as_window(QWidget& window)
{
    window.setProperty(window_role, true);
    make_again<WindowAccessible>(window);
}

} // namespace editor::qt
