// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The table of readers: which reader a source goes to, and what every
// reading shares (the title given, the sizes no test reaches).
#include "authoring/csv_source.h"
#include "authoring/gift_source.h"
#include "authoring/readers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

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
            if (text && static_cast<std::size_t>(characters(*text)) > max_text_characters)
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

    // The marks of TOML and of GIFT at the start of the first lines.
    struct Marks {
        bool toml = false;
        bool gift = false;
        bool tabs_everywhere = true; // every line that is not blank holds a tab
        bool any_line = false;
    };

    Marks marks_of(std::string_view head)
    {
        Marks marks;
        for (std::string_view line : split_lines(head)) {
            if (line.find_first_not_of(" \t") == std::string_view::npos)
                continue;
            marks.any_line = true;
            marks.tabs_everywhere = marks.tabs_everywhere && line.find('\t') != std::string_view::npos;
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            if (line.starts_with("[[pair]]") || line.starts_with("[layout]") || line.starts_with("title =")
                || line.starts_with("title="))
                marks.toml = true;
            else if (line.starts_with("::") || line.starts_with("$CATEGORY:"))
                marks.gift = true;
        }
        return marks;
    }

    bool is_xml(std::string_view head)
    {
        const std::size_t first = head.find_first_not_of(" \t\r\n");
        return first != std::string_view::npos && head.substr(first).starts_with("<");
    }

    // GIFT: its marks and none of TOML's; with both or neither, an answer
    // with an arrow inside braces.
    bool looks_like_gift(std::string_view head)
    {
        if (is_xml(head))
            return false;
        const Marks marks = marks_of(head);
        if (marks.toml != marks.gift)
            return marks.gift;
        return head.find("->") != std::string_view::npos && head.find('{') != std::string_view::npos;
    }

    // A sheet saved as text with tabs: a tab on every line, and no mark of
    // another format.
    bool looks_like_tab_separated(std::string_view head)
    {
        const Marks marks = marks_of(head);
        return !is_xml(head) && marks.any_line && marks.tabs_everywhere && !marks.toml && !marks.gift;
    }

    std::vector<FormatReader>& table()
    {
        static std::vector<FormatReader> rows = {
            { Format::toml, "тест (TOML)", { "toml" }, nullptr, true,
                [](std::string_view text, const ImportOptions&, Reading& reading) {
                    return read_toml_draft(text, reading.problems);
                } },
            { Format::csv, "електронна таблица (CSV, TSV)", { "csv", "tsv" }, looks_like_tab_separated, false,
                [](std::string_view text, const ImportOptions&, Reading& reading) {
                    return read_csv(text, reading.problems);
                } },
            { Format::gift, "въпроси в GIFT", { "gift" }, looks_like_gift, true,
                [](std::string_view text, const ImportOptions& options, Reading& reading) {
                    return read_gift(text, reading.problems, options, &reading.questions);
                } },
        };
        return rows;
    }

    std::mutex& table_lock()
    {
        static std::mutex lock;
        return lock;
    }

} // namespace

const std::vector<FormatReader>& readers()
{
    return table();
}

bool add_readers(std::initializer_list<FormatReader> rows)
{
    const std::lock_guard lock(table_lock());
    for (const FormatReader& row : rows)
        if (!reader_of(row.format))
            table().push_back(row);
    return true;
}

const FormatReader* reader_of(Format format)
{
    for (const FormatReader& reader : table())
        if (reader.format == format)
            return &reader;
    return nullptr;
}

Format format_of(std::string_view text, std::string_view path)
{
    const std::string_view head = without_utf8_mark(text.substr(0, 4096));
    // An extension that names a format decides; among the formats it names,
    // the one that recognises the text, else the first.
    const std::string extension = lower_extension(path);
    const FormatReader* named = nullptr;
    for (const FormatReader& reader : readers()) {
        if (std::find(reader.extensions.begin(), reader.extensions.end(), extension)
            == reader.extensions.end())
            continue;
        if (reader.recognises && reader.recognises(head))
            return reader.format;
        if (!named)
            named = &reader;
    }
    if (named)
        return named->format;
    // Without one, the content.
    for (const FormatReader& reader : readers())
        if (reader.recognises && reader.recognises(head))
            return reader.format;
    return Format::toml;
}

Reading read(Format format, std::string_view text, const ImportOptions& options)
{
    Reading reading;
    reading.format = format;
    const FormatReader* reader = reader_of(format);
    if (!reader) // a format whose library this program does not link
        reader = reader_of(Format::toml);
    reading.draft = reader->read(text, options, reading);
    if (!reading.draft)
        return reading;
    Draft& draft = *reading.draft;
    if (options.title) {
        draft.title = *options.title;
        draft.title_where = {};
        draft.title_refused = false;
    } else if (!reader->titled) {
        reading.needs_title = true;
    }
    if (!within_limits(draft, reading.problems))
        reading.draft.reset();
    return reading;
}

Reading read(std::string_view text, std::string_view path, const ImportOptions& options)
{
    return read(format_of(text, path), text, options);
}

SourceFile read_source_file(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > max_source_bytes)
        return { std::nullopt,
            "файлът е " + megabytes(size) + ", а тест се чете от файл до " + megabytes(max_source_bytes)
                + ": проверете дали това е файлът на теста; ако е, разделете го на няколко теста" };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return { std::nullopt, "файлът не може да се отвори: проверете правата за четене" };
    std::string text(error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file that grew while it was read, or one whose size is not known.
    char more[65536];
    while (in.read(more, sizeof more) || in.gcount() > 0) {
        text.append(more, static_cast<std::size_t>(in.gcount()));
        if (text.size() > max_source_bytes)
            return { std::nullopt,
                "файлът е над " + megabytes(max_source_bytes)
                    + ", а тест се чете от файл до толкова: проверете дали това е файлът на теста" };
    }
    return { std::move(text), {} };
}

BuiltTest read_source(std::string_view text, std::string_view path, const ImportOptions& options,
    const std::string& picture_folder, const PictureReader& read_picture, const TextMeasure& measure_text)
{
    Reading reading = read(text, path, options);
    BuiltTest result;
    result.problems = std::move(reading.problems);
    if (reading.draft)
        build(std::move(*reading.draft), result, picture_folder, read_picture, measure_text);
    return result;
}

} // namespace authoring
