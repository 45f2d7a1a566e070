// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt): the teacher's editor window.
//
// The pictures of the test being edited, decoded once: the checks run on
// every keystroke, and a picture file is decoded again only when it changed
// on disk. The decoding and its messages are the checker's own.
#pragma once

#include "authoring/source.h"

#include <QPixmap>

#include <filesystem>
#include <map>
#include <string>

namespace editor::qt {

// What the learner sees of a picture: the main window's picture box is 1575 ×
// 1335 twips (105 × 89 pixels) and shows a picture unscaled from its top-left
// corner inside a one-pixel border, so a larger picture is cut to these.
inline constexpr int learner_picture_width = 103;
inline constexpr int learner_picture_height = 87;

class PictureCache {
public:
    // The picture at path (a file, or one the source carries inside it).
    authoring::PictureLoad load(const std::string& path);
    // A reader for the checks, reading through the cache.
    authoring::PictureReader reader()
    {
        return [this](const std::string& path) { return load(path); };
    }
    // The pictures a source carries inside it, under their paths as looked up.
    void set_embedded(const std::string& picture_folder, const std::map<std::string, std::string>& embedded);

    // A small picture for a row of the table: the part the learner sees (its
    // top-left learner_picture_width × learner_picture_height pixels) scaled
    // to fit side × side, or a null pixmap when there is none to show.
    QPixmap thumbnail(const std::string& path, int side);

private:
    struct Entry {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        authoring::PictureLoad load { nullptr, {} };
        std::map<int, QPixmap> thumbnails;
    };
    // The cached picture at path, decoded again if its file changed; null
    // for a file that is not there.
    Entry* entry(const std::string& path);

    std::map<std::string, Entry> entries_;
    std::map<std::string, std::string> embedded_; // bytes under their looked-up paths
};

} // namespace editor::qt
