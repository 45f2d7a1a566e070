// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/picture_cache.h"

#include "authoring/qt/pictures.h"

#include <QImage>

#include <algorithm>

namespace editor::qt {

// The embedded set is replaced as a whole. A cached entry under each embedded path is erased, so
// that the next lookup decodes the embedded bytes instead of keeping an earlier decode of a file.
void PictureCache::set_embedded(
    const std::string& picture_folder, const std::map<std::string, std::string>& embedded)
{
    embedded_.clear();
    for (const auto& [path, bytes] : authoring::qt::embedded_paths(picture_folder, embedded)) {
        embedded_.emplace(path, *bytes);
        entries_.erase(path);
    }
}

PictureCache::Entry* PictureCache::entry(const std::string& path)
{
    // Embedded bytes are decoded on the first lookup only. Their entry is never checked against
    // the disk.
    if (const auto inside = embedded_.find(path); inside != embedded_.end()) {
        auto [found, made] = entries_.try_emplace(path);
        if (made)
            found->second.load = authoring::qt::picture_from_bytes(inside->second);
        return &found->second;
    }
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    // The size is asked for only when reading the time succeeded. Either failure drops the entry.
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        entries_.erase(path); // a file that is not there is looked for again next time
        return nullptr;
    }
    auto [found, made] = entries_.try_emplace(path);
    Entry& cached = found->second;
    // A new modification time or size decodes the file again and drops the thumbnails made from
    // its old pixels.
    if (made || cached.time != time || cached.size != size) {
        cached.time = time;
        cached.size = size;
        cached.load = authoring::qt::read_picture(path);
        cached.thumbnails.clear();
    }
    return &cached;
}

authoring::PictureLoad PictureCache::load(const std::string& path)
{
    const Entry* cached = entry(path);
    // For a file that is not there, read_picture is still called, so the checker gets its own
    // result for the missing file.
    return cached ? cached->load : authoring::qt::read_picture(path);
}

QPixmap PictureCache::thumbnail(const std::string& path, int side)
{
    Entry* cached = entry(path);
    if (!cached || !cached->load.picture)
        return {};
    // Thumbnails are kept per side, so each size is scaled once per decode.
    auto [found, made] = cached->thumbnails.try_emplace(side);
    if (made) {
        const tk::Picture& picture = *cached->load.picture;
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.pixel_width,
            picture.pixel_height, QImage::Format_ARGB32);
        // Only the top-left part the learner sees is kept and then scaled to fit, keeping its
        // shape. A 200 × 50 picture is cut to 103 × 50, and at side 32 it becomes about 32 × 16.
        const QImage seen = image.copy(0, 0, std::min(image.width(), learner_picture_width),
            std::min(image.height(), learner_picture_height));
        found->second
            = QPixmap::fromImage(seen.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return found->second;
}

} // namespace editor::qt
