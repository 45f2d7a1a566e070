// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
#include "toolkit/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace tk::qt {

namespace {

    class Announcer : public QWidget {
    public:
        explicit Announcer(QWidget* parent)
            : QWidget(parent)
            , text_(new QLabel(this))
        {
            text_->setObjectName(QStringLiteral("announcement"));
            text_->setFocusPolicy(Qt::NoFocus);
            text_->setGeometry(0, 0, 0, 0);
        }
        QLabel& text() const { return *text_; }

    private:
        QLabel* text_;
    };

    QAccessibleInterface* announcer_interface(const QString&, QObject* object)
    {
        // Only Announcer widgets get the notification role; returning null for any other object
        // leaves it to Qt's other factories.
        if (auto* announcer = dynamic_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        return nullptr;
    }

} // namespace

QWidget* make_announcer(QWidget& window)
{
    // Parented to the window, so Qt deletes it with the window; it starts hidden so the first
    // announcement's show is an appearance.
    auto* announcer = new Announcer(&window);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
    return announcer;
}

void announce(QWidget& announcer, const QString& text)
{
    // Nobody would hear it: no widget changes, no event is made.
    if (!QAccessible::isActive())
        return;
    // Hiding before showing makes every announcement a fresh appearance, even when the same text
    // is said twice in a row.
    announcer.hide();
    // The static_cast holds only for a widget made by make_announcer; any other widget is
    // undefined behaviour.
    static_cast<Announcer&>(announcer).text().setText(text);
    announcer.show();
}

QString announced_text(const QWidget& announcer)
{
    return static_cast<const Announcer&>(announcer).text().text();
}

void install_announcer_accessibility()
{
    QAccessible::installFactory(announcer_interface);
}

} // namespace tk::qt
