// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/screen.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

namespace tk::qt {

std::vector<std::string> QtScreen::font_names() const
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    return names;
}

double QtScreen::font_size_taken(const std::string& name, double requested) const
{
    QFont font(QString::fromStdString(name));
    font.setPointSizeF(requested);
    return QFontInfo(font).pointSizeF();
}

} // namespace tk::qt
