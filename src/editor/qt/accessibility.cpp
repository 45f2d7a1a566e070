// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/accessibility.h"

#include "toolkit/qt/one_line_accessible.h"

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

    QAccessibleInterface* editor_interface(const QString&, QObject* object)
    {
        if (!object || !object->isWidgetType())
            return nullptr;
        if (object->property(window_role).toBool())
            return new WindowAccessible(static_cast<QWidget*>(object));
        if (object->property(whole_line).toBool())
            if (auto* field = qobject_cast<QLineEdit*>(object))
                return new tk::qt::OneLineAccessible(field);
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
    make_again<tk::qt::OneLineAccessible>(field);
}

void read_as_window(QWidget& window)
{
    window.setProperty(window_role, true);
    make_again<WindowAccessible>(window);
}

} // namespace editor::qt
