// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Which reader a source goes to, and the options a teacher gives when
// importing it.
#include "authoring/csv_source.h"
#include "authoring/gift_source.h"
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

Format format_of(std::string_view text, std::string_view path)
{
    // XML by its root element.
    std::string_view head = text.substr(0, 4096);
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && head.substr(first).starts_with("<")) {
        if (head.find("<quiz") != std::string_view::npos)
            return Format::moodle_xml;
        if (head.find("assessmentItem") != std::string_view::npos
            || head.find("qti-assessment-item") != std::string_view::npos)
            return Format::qti;
    }
    // By content first: the marks no other format has at the start of a line.
    bool toml = false;
    bool gift = false;
    std::size_t start = 0;
    for (int lines = 0; start < text.size() && lines < 200; ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.starts_with("[[pair]]") || line.starts_with("[layout]") || line.starts_with("title =")
            || line.starts_with("title="))
            toml = true;
        else if (line.starts_with("::") || line.starts_with("$CATEGORY:"))
            gift = true;
    }
    if (toml != gift)
        return toml ? Format::toml : Format::gift;
    const std::string extension = lower_extension(path);
    if (extension == "gift")
        return Format::gift;
    if (extension == "csv" || extension == "tsv")
        return Format::csv;
    if (extension == "xml")
        return Format::moodle_xml; // whose reader says what the file is not
    if (extension != "toml" && text.find("->") != std::string_view::npos
        && text.find('{') != std::string_view::npos)
        return Format::gift;
    return Format::toml;
}

std::optional<Draft> read_draft(Format format, std::string_view text, std::vector<Problem>& problems,
    const ImportOptions& options, const XmlReader& read_xml)
{
    std::optional<Draft> draft;
    switch (format) {
    case Format::toml:
        draft = read_toml_draft(text, problems);
        break;
    case Format::csv:
        // A spreadsheet has no title of its own: the reader takes the one given.
        return read_csv(text, problems, options);
    case Format::gift:
        // The reader takes the title given in place of the question's name.
        return read_gift(text, problems, options);
    case Format::moodle_xml:
    case Format::qti:
        if (!read_xml) {
            problems.push_back({ 1, 1, "този файл е XML, а тук XML не се чете: използвайте zol_pack" });
            return std::nullopt;
        }
        // The readers take the title given in place of the question's own.
        return read_xml(format, text, problems, options);
    }
    if (draft && options.title) {
        draft->title = *options.title;
        draft->title_where = {};
        draft->title_refused = false;
    }
    return draft;
}

Source read_source(std::string_view text, std::string_view path, const ImportOptions& options,
    const std::string& picture_folder, const PictureReader& read_picture, const TextMeasure& measure_text,
    const XmlReader& read_xml)
{
    Source result;
    if (std::optional<Draft> draft
        = read_draft(format_of(text, path), text, result.problems, options, read_xml))
        build(std::move(*draft), result, picture_folder, read_picture, measure_text);
    return result;
}

} // namespace authoring
