// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring/qt): what the teacher's tools read with Qt's
// image readers and fonts.
//
// Pictures decoded as the program shows them, and the width of a text in the
// expression lists' font: the checker, the build tool and the editor all
// read them here, so that each gives the same messages for the same files.
#pragma once

#include "authoring/source.h"

#include <map>
#include <string>
#include <string_view>

namespace authoring::qt {

// The picture in a file, decoded; or why there is none.
PictureLoad read_picture(const std::string& path);
// A picture from the bytes of a file.
PictureLoad picture_from_bytes(const std::string& bytes);

// Reads pictures from files, except those a source carries inside it
// (`embedded`: bytes under their names, relative to picture_folder), which
// are decoded from their bytes. `embedded` must outlive the reader.
PictureReader picture_reader(
    const std::string& picture_folder, const std::map<std::string, std::string>& embedded);
// The paths under which picture_reader finds the embedded pictures.
std::map<std::string, const std::string*> embedded_paths(
    const std::string& picture_folder, const std::map<std::string, std::string>& embedded);

// The width in pixels of a text in the expression lists' font. Needs a Qt
// application (a QGuiApplication) while it is used.
int text_width(std::string_view text);

} // namespace authoring::qt
