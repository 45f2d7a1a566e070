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
}

void Binding::window_shown(Window& window)
{
    QWidget* const host = host_ ? host_(window) : nullptr;
    WindowView& view = view_shown(window, [&] { return std::make_unique<WindowView>(window, host); });
    view.show();
    if (!host && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        view.raise();
        view.activateWindow();
    }
}

void Binding::take_down(std::unique_ptr<WindowView> view)
{
    view->close_from_contract();
    view.release()->deleteLater(); // a handler of one of its widgets may still be running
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
    return find(window);
}

QWidget* Binding::widget_of(const Control& control) const
{
    const WindowView* view = find(control.owner());
    return view ? view->widget_of(control) : nullptr;
}

} // namespace tk::qt
