// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// Shows the windows of the toolkit contract as Qt Widgets windows: a window is
// built the first time it is shown, hidden and shown again as the contract
// says, and taken down when it closes; ending the application quits Qt's
// event loop. Each window's view mirrors it (window_view.h).
#pragma once

#include "toolkit/qt/convert.h"
#include "toolkit/window.h"

#include <map>

class QWidget;

namespace tk::qt {

class WindowView;

class Binding : public ApplicationObserver {
public:
    explicit Binding(Application& application);
    ~Binding() override;

    void window_shown(Window& window) override;
    void window_hidden(Window& window) override;
    void window_closed(Window& window) override;
    void ended() override;

    // The Qt window showing a contract window, null before it was first shown.
    QWidget* view_of(const Window& window) const;
    // The widget showing a control, null while it has none.
    QWidget* widget_of(const Control& control) const;

private:
    Application& application_;
    std::map<const Window*, WindowView*> views_;
};

} // namespace tk::qt
