// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
#include "toolkit/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tk::qt {

namespace {

    class Announcer : public QWidget {
    public:
        using QWidget::QWidget;
    };

    QAccessibleInterface* announcer_interface(const QString&, QObject* object)
    {
        if (auto* announcer = dynamic_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        return nullptr;
    }

} // namespace

QWidget* make_announcer(QWidget& window)
{
    auto* announcer = new Announcer(&window);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
    return announcer;
}

void announce(QWidget& announcer, const QString& text)
{
    announcer.hide();
    announcer.setAccessibleName(text);
    announcer.show();
}

void install_announcer_accessibility()
{
    QAccessible::installFactory(announcer_interface);
}

} // namespace tk::qt
