// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring/qt).
#include "authoring/qt/pictures.h"

#include "authoring/problem.h"
#include "toolkit/controls.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace authoring::qt {

namespace {

    // A picture as the program shows it, decoded from a file or from bytes.
    PictureLoad decoded_picture(QImageReader& reader)
    {
        // The format the file's content shows, whatever its name says.
        QByteArray format = reader.format().toLower();
        if (format == "jpg")
            format = "jpeg";
        const int frames = reader.imageCount();
        // The size the file declares, judged before a pixel is decoded.
        if (const QSize declared = reader.size();
            declared.width() > content::max_picture_pixels || declared.height() > content::max_picture_pixels)
            return { nullptr,
                "тя е " + std::to_string(declared.width()) + " × " + std::to_string(declared.height())
                    + " пиксела, а трябва да е от 1 до " + std::to_string(content::max_picture_pixels)
                    + " пиксела във всяка посока (за да се побере на училищен екран: до "
                    + std::to_string(screen_pixels_wide) + " × " + std::to_string(screen_pixels_high)
                    + "): намалете я",
                format.toStdString() };
        const QImage image = reader.read();
        if (image.isNull())
            return { nullptr,
                "не е картина, която програмата може да покаже (PNG, JPEG, BMP или GIF): запишете я в един "
                "от "
                "тези формати" };
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        auto picture = std::make_shared<tk::Picture>();
        picture->pixel_width = argb.width();
        picture->pixel_height = argb.height();
        picture->width_twips = argb.width() * tk::twips_per_pixel;
        picture->height_twips = argb.height() * tk::twips_per_pixel;
        picture->pixels.reserve(
            static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
        for (int y = 0; y < argb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            picture->pixels.insert(picture->pixels.end(), row, row + argb.width());
        }
        return { std::move(picture), {}, format.toStdString(), std::max(frames, 1) };
    }

    std::string too_large(std::size_t bytes)
    {
        return "файлът ѝ е " + megabytes(bytes) + ", а картина може да е до " + megabytes(max_picture_bytes)
            + ": намалете я (до " + std::to_string(screen_pixels_wide) + " × "
            + std::to_string(screen_pixels_high) + " пиксела) или я запишете като JPEG";
    }

} // namespace

PictureLoad read_picture(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile())
        return { nullptr,
            "няма такъв файл (търсен е " + in_quotes(path) + "): проверете името и папката му" };
    if (const auto size = static_cast<std::size_t>(QFileInfo(name).size()); size > max_picture_bytes)
        return { nullptr, too_large(size) };
    QImageReader reader(name);
    return decoded_picture(reader);
}

PictureLoad picture_from_bytes(const std::string& bytes)
{
    if (bytes.size() > max_picture_bytes)
        return { nullptr, too_large(bytes.size()) };
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decoded_picture(reader);
}

std::map<std::string, const std::string*> embedded_paths(
    const std::string& picture_folder, const std::map<std::string, std::string>& embedded)
{
    std::map<std::string, const std::string*> paths;
    for (const auto& [name, bytes] : embedded)
        paths.emplace((std::filesystem::path(picture_folder) / name).lexically_normal().string(), &bytes);
    return paths;
}

PictureReader picture_reader(
    const std::string& picture_folder, const std::map<std::string, std::string>& embedded)
{
    return [inside = embedded_paths(picture_folder, embedded)](const std::string& path) {
        const auto found = inside.find(path);
        return found == inside.end() ? read_picture(path) : picture_from_bytes(*found->second);
    };
}

// The main window's design font, which its lists take (Times New Roman, 12
// points), found as the program finds it (fontconfig gives Liberation Serif
// on a machine with fonts-liberation2), at 96 dots an inch, the 15 twips a
// pixel of the layout. Qt's offscreen platform gives that whatever display
// the tool runs on.
int text_width(std::string_view text)
{
    static const QFontMetrics metrics = [] {
        const tk::Font design { "Times New Roman", 12.0, false };
        QFont font(QString::fromStdString(design.name));
        font.setPointSizeF(design.size);
        font.setBold(design.bold);
        return QFontMetrics(font);
    }();
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace authoring::qt
