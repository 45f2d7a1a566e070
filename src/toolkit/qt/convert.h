// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// Conversions between the toolkit's values and Qt's: twips to pixels, UTF-8
// texts, colours, fonts and pictures.
#pragma once

#include "toolkit/controls.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <string>

namespace tk::qt {

// Twips to logical pixels (tk::twips_per_pixel of them make one), rounded.
int pixels(int twips);

QString qstr(const std::string& utf8);
QColor qcolour(Colour colour);
QFont qfont(const tk::Font& font);
QPixmap qpixmap(const PictureRef& picture);
// Text boxes keep CR LF line ends; Qt's editors want plain line feeds.
QString display_text(const std::string& text);

} // namespace tk::qt
