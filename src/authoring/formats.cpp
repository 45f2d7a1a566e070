// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Which reader a source goes to, and the options a teacher gives when
// importing it.
#include "authoring/readers.h"

#include <algorithm>

namespace authoring {

namespace {

    std::string lower_extension(std::string_view path)
    {
        const std::size_t dot = path.find_last_of('.');
        const std::size_t slash = path.find_last_of('/');
        if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
            return {};
        std::string extension(path.substr(dot + 1));
        std::transform(extension.begin(), extension.end(), extension.begin(),
            [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
        return extension;
    }

} // namespace

Format format_of(std::string_view /*text*/, std::string_view path)
{
    const std::string extension = lower_extension(path);
    return Format::toml;
}

std::optional<Draft> read_draft(
    Format format, std::string_view text, std::vector<Problem>& problems, const ImportOptions& options)
{
    std::optional<Draft> draft;
    switch (format) {
    case Format::toml:
    case Format::csv:
    case Format::gift:
        draft = read_toml_draft(text, problems);
        break;
    }
    if (draft && options.title) {
        draft->title = *options.title;
        draft->title_where = {};
        draft->title_refused = false;
    }
    return draft;
}

Source read_source(std::string_view text, std::string_view path, const ImportOptions& options,
    const std::string& picture_folder, const PictureReader& read_picture, const TextMeasure& measure_text)
{
    Source result;
    if (std::optional<Draft> draft = read_draft(format_of(text, path), text, result.problems, options))
        build(std::move(*draft), result, picture_folder, read_picture, measure_text);
    return result;
}

} // namespace authoring
