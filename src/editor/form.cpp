// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// The form to and from the authoring room's Draft, and its messages put
// back on the cells they are about.
#include "editor/form.h"

#include "authoring/readers.h"

namespace editor {

namespace {

    ListPlace list_place(const std::array<int, 2>& twips)
    {
        return { Length::from_twips(twips[0]), Length::from_twips(twips[1]) };
    }

    std::array<int, 2> twips_of(const ListPlace& place)
    {
        return { place.x.twips(), place.width.twips() };
    }

    // Lines split at LF; a CR before it belongs to the line break.
    std::vector<std::string> lines_of(std::string_view text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            if (end != std::string_view::npos && line.ends_with('\r'))
                line.remove_suffix(1);
            lines.emplace_back(line);
            if (end == std::string_view::npos)
                return lines;
            start = end + 1;
        }
    }

    std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (std::size_t k = 0; k < lines.size(); ++k)
            text += (k ? "\n" : "") + lines[k];
        return text;
    }

    bool starts_key(std::string_view line, std::string_view key)
    {
        return line.starts_with(key) && line.substr(key.size()).starts_with(" =");
    }

    // Which of the quoted texts of an explanation's line (explanation = ["…",
    // "…"]) stands at the column (from 1, in characters, as the reader counts
    // them): from 0, or -1 before the first.
    int text_at(std::string_view line, int column)
    {
        int found = -1;
        int texts = 0;
        bool quoted = false;
        bool escaped = false;
        int at = 0; // the column of the character read
        for (const char ch : line) {
            if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80)
                continue; // the rest of a character of several bytes
            if (++at > column)
                break;
            if (escaped)
                escaped = false;
            else if (quoted && ch == '\\')
                escaped = true;
            else if (ch == '"' && !quoted) {
                quoted = true;
                found = texts++;
            } else if (ch == '"') {
                quoted = false;
            }
        }
        return found;
    }

} // namespace

void number_rows(TestForm& form)
{
    for (std::size_t k = 0; k < form.rows.size(); ++k)
        form.rows[k].pair = static_cast<int>(k);
}

TestForm from_draft(const authoring::Draft& draft)
{
    TestForm form;
    form.title = draft.title;
    if (draft.instructions)
        form.instructions = lines_of(*draft.instructions);
    form.layout
        = { Length::from_twips(draft.width), list_place(draft.left_list), list_place(draft.right_list) };
    for (const authoring::DraftRow& row : draft.rows)
        form.rows.push_back({ row.text[0], row.text[1], row.explanation, row.picture });
    number_rows(form);
    form.name = draft.name;
    form.version = draft.version;
    form.embedded_pictures = draft.embedded_pictures;
    return form;
}

authoring::Draft to_draft(const TestForm& form)
{
    authoring::Draft draft;
    draft.title = form.title;
    if (form.instructions)
        draft.instructions = joined(*form.instructions);
    draft.width = form.layout.window_width.twips();
    draft.left_list = twips_of(form.layout.left_list);
    draft.right_list = twips_of(form.layout.right_list);
    for (const FormRow& row : form.rows) {
        authoring::DraftRow draft_row;
        draft_row.text = { row.left, row.right };
        draft_row.explanation = row.explanation;
        draft_row.picture = row.picture;
        draft.rows.push_back(std::move(draft_row));
    }
    draft.name = form.name;
    draft.version = form.version;
    draft.embedded_pictures = form.embedded_pictures;
    return draft;
}

std::string to_toml(const TestForm& form)
{
    return authoring::to_toml(to_draft(form));
}

std::optional<TestForm> open(std::string_view text, std::string_view path,
    std::vector<authoring::Problem>& problems, const authoring::ImportOptions& options,
    const authoring::XmlReader& read_xml)
{
    const std::optional<authoring::Draft> draft
        = authoring::read_draft(authoring::format_of(text, path), text, problems, options, read_xml);
    if (!draft)
        return std::nullopt;
    return from_draft(*draft);
}

std::vector<Cell> cells_of_lines(std::string_view toml)
{
    // The writer puts each key on a line of its own, in quotes that escape
    // every quote inside; only the instructions run over several lines,
    // from the line of their key to the next line that holds three quotes.
    std::vector<Cell> cells;
    Cell section; // the table the lines stand in
    bool in_instructions = false;
    int row = -1;
    for (const std::string& line : lines_of(toml)) {
        if (in_instructions) {
            cells.push_back({ Field::instructions });
            in_instructions = line.find("\"\"\"") == std::string::npos;
            continue;
        }
        Cell cell = section;
        if (line == "[layout]") {
            section = cell = { Field::layout };
        } else if (line == "[[pair]]") {
            section = cell = { Field::row, ++row };
        } else if (section.field == Field::row) {
            const std::pair<const char*, Column> keys[]
                = { { "left", Column::left }, { "right", Column::right },
                      { "explanation", Column::explanation }, { "picture", Column::picture } };
            for (const auto& [key, column] : keys)
                if (starts_key(line, key))
                    cell.column = column;
        } else if (section.field == Field::test) {
            const std::pair<const char*, Field> keys[] = { { "title", Field::title }, { "name", Field::name },
                { "version", Field::version }, { "instructions", Field::instructions } };
            for (const auto& [key, field] : keys)
                if (starts_key(line, key))
                    cell.field = field;
            // The writer opens them with three quotes and a line break.
            in_instructions = cell.field == Field::instructions;
        }
        cells.push_back(cell);
    }
    return cells;
}

Review review(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text)
{
    const std::string toml = to_toml(form);
    authoring::Source source = authoring::read_toml(toml, picture_folder, read_picture, measure_text);
    const std::vector<Cell> cells = cells_of_lines(toml);
    const std::vector<std::string> lines = lines_of(toml);
    std::vector<Message> messages;
    for (const authoring::Problem& problem : source.problems) {
        // A message about the test as a whole stands at the very start, where
        // no value of the form does: the first line is a key's, whose value
        // stands after it, or an empty one before a table.
        Cell cell;
        const bool whole_test = problem.line == 1 && problem.column == 1;
        if (!whole_test && problem.line >= 1 && problem.line <= static_cast<int>(cells.size()))
            cell = cells[static_cast<std::size_t>(problem.line - 1)];
        if (cell.column == Column::explanation)
            cell.line = text_at(lines[static_cast<std::size_t>(problem.line - 1)], problem.column);
        messages.push_back({ problem, cell });
    }
    std::shared_ptr<const content::Package> package;
    if (source.ok())
        package = std::make_shared<const content::Package>(std::move(source.content));
    return { std::move(messages), std::move(package) };
}

std::vector<Message> check(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text)
{
    return review(form, picture_folder, read_picture, measure_text).messages;
}

} // namespace editor
