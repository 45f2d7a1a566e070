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

    std::size_t characters(std::string_view text)
    {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
            [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
    }

    // The sizes no test reaches, whatever the format: more rows than a list
    // holds, a text longer than any a test shows; and a picture path no
    // file has. Each is refused where it stands; nothing is built from such
    // a draft.
    bool within_limits(const Draft& draft, std::vector<Problem>& problems)
    {
        const std::size_t before = problems.size();
        if (draft.rows.size() > static_cast<std::size_t>(content::max_expressions)) {
            const Place where = draft.rows[static_cast<std::size_t>(content::max_expressions)].where;
            problems.push_back({ where.line, where.column,
                "тестът има " + std::to_string(draft.rows.size()) + " реда, а побира най-много "
                    + std::to_string(content::max_expressions)
                    + " израза от всяка страна: разделете го на няколко теста" });
            return false;
        }
        const auto check = [&](const std::optional<std::string>& text, const Place& where) {
            if (text && characters(*text) > max_text_characters)
                problems.push_back({ where.line, where.column,
                    "текстът тук е " + std::to_string(characters(*text)) + " знака, а текст в тест е до "
                        + std::to_string(max_text_characters) + " знака: скъсете го" });
        };
        check(draft.title, draft.title_where);
        check(draft.instructions, draft.instructions_where);
        for (const DraftRow& row : draft.rows) {
            check(row.text[0], row.text_where[0]);
            check(row.text[1], row.text_where[1]);
            if (row.explanation)
                for (std::size_t i = 0; i < row.explanation->size(); ++i)
                    check((*row.explanation)[i],
                        i < row.explanation_line_where.size() ? row.explanation_line_where[i]
                                                              : row.explanation_where);
            check(row.picture, row.picture_where);
            // A TOML source cannot name such a file: the import would not read back.
            if (row.picture && std::any_of(row.picture->begin(), row.picture->end(), [](char ch) {
                    return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
                }))
                problems.push_back({ row.picture_where.line, row.picture_where.column,
                    "пътят на картината " + in_quotes(*row.picture)
                        + " съдържа управляващ знак (нов ред, табулация), какъвто име на файл няма: напишете "
                          "пътя на един ред, без такива знаци" });
        }
        return problems.size() == before;
    }

} // namespace

Format format_of(std::string_view text, std::string_view path)
{
    // XML by its root element.
    std::string_view head = text.substr(0, 4096);
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    const bool xml = first != std::string_view::npos && head.substr(first).starts_with("<");
    const auto xml_format = [&] {
        if (head.find("assessmentItem") != std::string_view::npos
            || head.find("qti-assessment-item") != std::string_view::npos)
            return Format::qti;
        return Format::moodle_xml; // whose reader says what the file is not
    };
    // An extension that names a format decides.
    const std::string extension = lower_extension(path);
    if (extension == "csv" || extension == "tsv")
        return Format::csv;
    if (extension == "gift")
        return Format::gift;
    if (extension == "toml")
        return Format::toml;
    if (extension == "xml")
        return xml_format();
    // Without one, the content: the root of XML, or the marks no other
    // format has at the start of a line.
    if (xml && (head.find("<quiz") != std::string_view::npos || xml_format() == Format::qti))
        return xml_format();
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
    if (text.find("->") != std::string_view::npos && text.find('{') != std::string_view::npos)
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
        if (draft && options.title) {
            draft->title = *options.title;
            draft->title_where = {};
            draft->title_refused = false;
        }
        break;
    case Format::csv:
        // A spreadsheet has no title of its own: the reader takes the one given.
        draft = read_csv(text, problems, options);
        break;
    case Format::gift:
        // The reader takes the title given in place of the question's name.
        draft = read_gift(text, problems, options);
        break;
    case Format::moodle_xml:
    case Format::qti:
        if (!read_xml) {
            problems.push_back({ 1, 1, "този файл е XML, а тук XML не се чете: използвайте zol-pack" });
            return std::nullopt;
        }
        // The readers take the title given in place of the question's own.
        draft = read_xml(format, text, problems, options);
        break;
    }
    if (draft && !within_limits(*draft, problems))
        return std::nullopt;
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
