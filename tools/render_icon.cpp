// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the build tools (tools).
//
// Build tool: writes the program's icon, drawn at the given size, as a PNG.
//   render_icon SIZE FILE
#include "run/icon.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: size must be 16 to 1024\n", argv[0]);
        return 2;
    }
    const tk::PictureRef picture = run::books_icon(size);
    const QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), picture->pixel_width,
        picture->pixel_height, picture->pixel_width * 4, QImage::Format_ARGB32);
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
