// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/menu_view.h"

#include "toolkit/qt/convert.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace tk::qt {

namespace {

    // The caption with Qt's mark before the letter at access_key.
    QString marked(const std::string& caption, int access_key)
    {
        QString text = qstr(caption);
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (access_key >= 0 && access_key < text.size())
            text.insert(access_key, QLatin1Char('&'));
        return text;
    }

} // namespace

MenuView::MenuView(Window& window, QMainWindow& shown)
    : window_(window)
    , shown_(shown)
{
}

void MenuView::rebuild()
{
    const auto& commands = window_.menu();
    if (commands.empty())
        return;
    QMenuBar* bar = shown_.menuBar();
    bar->clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const MenuCommand& command = commands[i];
        QAction* action = bar->addAction(marked(command.caption, command.access_key));
        action->setObjectName(qstr(command.name));
        if (!command.shortcut.empty()) {
            action->setShortcut(QKeySequence(qstr(command.shortcut), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(action, &QAction::triggered, &shown_, [this, i] {
            if (attached_)
                window_.learner_menu(static_cast<int>(i));
        });
    }
}

} // namespace tk::qt
