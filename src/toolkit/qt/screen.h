// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// The installed screen fonts, as Qt's font database knows them.
#pragma once

#include "toolkit/screen.h"

namespace tk::qt {

// Needs a QGuiApplication.
class QtScreen : public Screen {
public:
    std::vector<std::string> font_names() const override;
    double font_size_taken(const std::string& name, double requested) const override;
};

} // namespace tk::qt
