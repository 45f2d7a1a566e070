// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/binding.h"

#include "toolkit/qt/announcer.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/window_view.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tk::qt {

Binding::Binding(Application& application)
    : application_(application)
{
    use_program_palette();
    use_window_font();
    install_announcer_accessibility();
    application_.set_observer(this);
}

Binding::~Binding()
{
    application_.set_observer(nullptr);
    for (auto& [window, view] : views_) {
        view->detach();
        delete view;
    }
}

void Binding::window_shown(Window& window)
{
    WindowView*& view = views_[&window];
    QWidget* const host = host_ ? host_(window) : nullptr;
    if (!view)
        view = new WindowView(window, host);
    view->show();
    if (!host && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        view->raise();
        view->activateWindow();
    }
}

void Binding::window_hidden(Window& window)
{
    if (auto found = views_.find(&window); found != views_.end())
        found->second->hide();
}

void Binding::window_closed(Window& window)
{
    const auto found = views_.find(&window);
    if (found == views_.end())
        return;
    WindowView* view = found->second;
    views_.erase(found);
    view->detach();
    view->close_from_contract();
    view->deleteLater(); // a handler of one of its widgets may still be running
}

void Binding::ended()
{
    if (on_ended_)
        on_ended_();
    else
        QCoreApplication::quit();
}

QWidget* Binding::view_of(const Window& window) const
{
    const auto found = views_.find(&window);
    return found == views_.end() ? nullptr : found->second;
}

QWidget* Binding::widget_of(const Control& control) const
{
    const auto found = views_.find(&control.owner());
    return found == views_.end() ? nullptr : found->second->widget_of(control);
}

} // namespace tk::qt
