// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the build tools (tools).
//
// Build tool: writes the program's icon, drawn at the given size, as a PNG;
// with `editor`, the editor's: the same books with a pencil across them.
//   render_icon SIZE FILE [editor]
#include "run/icon.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A yellow pencil lying from the lower middle up to the top right corner,
// its point on the top book.
void draw_pencil(QImage& image)
{
    const qreal size = image.width();
    const qreal width = size * 0.17, length = size * 0.74, point = size * 0.17, eraser = size * 0.1;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size * 0.4, size * 0.63);
    painter.rotate(-45);
    painter.setPen(QPen(Qt::black, std::max(1.0, size / 32), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0xF5, 0xDE, 0xB3)); // the sharpened wood
    painter.drawPolygon(QPolygonF({ { 0, 0 }, { point, -width / 2 }, { point, width / 2 } }));
    painter.setBrush(QColor(0xFF, 0xD0, 0x00));
    painter.drawRect(QRectF(point, -width / 2, length - point - eraser, width));
    painter.setBrush(QColor(0xFF, 0x80, 0xA0));
    painter.drawRect(QRectF(length - eraser, -width / 2, eraser, width));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black); // the lead
    painter.drawPolygon(QPolygonF({ { 0, 0 }, { point / 3, -width / 6 }, { point / 3, width / 6 } }));
}

} // namespace

int main(int argc, char* argv[])
{
    const bool editor = argc == 4 && std::strcmp(argv[3], "editor") == 0;
    if (argc != 3 && !editor) {
        std::fprintf(stderr, "usage: %s SIZE FILE [editor]\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: size must be 16 to 1024\n", argv[0]);
        return 2;
    }
    const tk::PictureRef picture = run::books_icon(size);
    QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->pixel_width,
        picture->pixel_height, picture->pixel_width * 4, QImage::Format_ARGB32);
    if (editor) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        draw_pencil(image);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
