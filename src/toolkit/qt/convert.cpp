// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/convert.h"

#include <QImage>

#include <cmath>

namespace tk::qt {

// Divides in floating point, then rounds to the nearest pixel; a value exactly halfway between two
// pixels rounds away from zero, for negative twips too.
int pixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / tk::twips_per_pixel));
}

QString qstr(const std::string& utf8)
{
    // The explicit size converts the whole string, including any embedded NUL bytes.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor qcolour(Colour colour)
{
    return QColor(red_of(colour), green_of(colour), blue_of(colour));
}

QFont qfont(const tk::Font& font)
{
    QFont f(qstr(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    return f;
}

QPixmap qpixmap(const PictureRef& picture)
{
    // A null reference and an empty picture both give a null pixmap.
    if (!picture || picture->empty())
        return {};
    // The image reads the picture's pixels in place, four bytes each, so a row is pixel_width * 4
    // bytes.
    const QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->pixel_width,
        picture->pixel_height, picture->pixel_width * 4, QImage::Format_ARGB32);
    // The copy gives the image its own pixels, so the pixmap does not depend on the picture's
    // buffer.
    return QPixmap::fromImage(image.copy());
}

QString display_text(const std::string& text)
{
    QString shown = qstr(text);
    // For example, "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace tk::qt
