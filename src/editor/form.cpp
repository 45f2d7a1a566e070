// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// The form to and from the authoring room's Draft, and its messages put
// back on the cells they are about: the form's draft is built with a place
// for each value, and each place stands for one cell.
#include "editor/form.h"

#include "authoring/readers.h"

namespace editor {

namespace {

    // Turns the draft's pair of twips, index 0 the left edge and index 1 the width, into a
    // ListPlace without passing through pixels. A layout read and written back therefore keeps its
    // exact twips: {1500, 3000} gives x of 1500 twips and width of 3000 twips.
    ListPlace list_place(const std::array<int, 2>& twips)
    {
        return { Length::from_twips(twips[0]), Length::from_twips(twips[1]) };
    }

    // The inverse of list_place: x goes to index 0 and width to index 1, as the draft's left_list
    // and right_list hold them.
    std::array<int, 2> twips_of(const ListPlace& place)
    {
        return { place.x.twips(), place.width.twips() };
    }

    // Lines split at LF; a CR before it belongs to the line break.
    std::vector<std::string> lines_of(std::string_view text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Each pass takes one line, and the loop ends only when no LF is left after start. For
        // "a\r\nb\n" the lines are "a", "b" and "": an LF at the end yields a last empty line, and
        // empty text yields one empty line, never an empty vector.
        while (true) {
            const std::size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            // A CR is dropped only when an LF follows it; a CR in the last line, with no LF after
            // it, stays in that line.
            if (end != std::string_view::npos && line.ends_with('\r'))
                line.remove_suffix(1);
            lines.emplace_back(line);
            if (end == std::string_view::npos)
                return lines;
            start = end + 1;
        }
    }

    // Lines joined by single LFs, none at the end: {"a", "b", ""} gives "a\nb\n" and an empty
    // vector gives "". Passed through lines_of first, "a\r\nb" comes back as "a\nb".
    std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (std::size_t k = 0; k < lines.size(); ++k)
            text += (k ? "\n" : "") + lines[k];
        return text;
    }

    // The form as the authoring room's draft, each value at a place of its
    // own, and the cell each place stands for: the place's line is the
    // index (from 1) of its cell. A message about the test as a whole stands
    // at line 1, which is the test's.
    class PlacedForm {
    public:
        explicit PlacedForm(const TestForm& form)
        {
            draft.wording = authoring::Wording::form;
            draft.row_name = "ред";
            place({ Field::test });
            draft.title = form.title;
            draft.title_where = place({ Field::title });
            // An empty name in the form is no name in the draft.
            draft.name = form.name.empty() ? std::nullopt : std::optional(form.name);
            draft.name_where = place({ Field::name });
            draft.version = form.version;
            draft.version_where = place({ Field::version });
            if (form.instructions)
                draft.instructions = joined(*form.instructions);
            // The place is taken whether or not the value is present, so later lines do not shift
            // with what the form holds.
            draft.instructions_where = place({ Field::instructions });
            draft.width = form.layout.window_width.twips();
            draft.width_where = place({ Field::window_width });
            draft.left_list = twips_of(form.layout.left_list);
            draft.list_part_where[0] = { place({ Field::left_list_x }), place({ Field::left_list_width }) };
            draft.right_list = twips_of(form.layout.right_list);
            draft.list_part_where[1] = { place({ Field::right_list_x }), place({ Field::right_list_width }) };
            for (const FormRow& row : form.rows) {
                // Read before this row is pushed, so r is the row's index from 0, the same as in
                // form.rows.
                const int r = static_cast<int>(draft.rows.size());
                authoring::DraftRow draft_row;
                draft_row.where = place({ Field::row, r });
                draft_row.text = { row.left, row.right };
                draft_row.text_where
                    = { place({ Field::row, r, Column::left }), place({ Field::row, r, Column::right }) };
                draft_row.explanation = row.explanation;
                draft_row.explanation_where = place({ Field::row, r, Column::explanation });
                // One place per explanation line, in order, with the line's index from 0; a row
                // without an explanation gets none.
                if (row.explanation)
                    for (std::size_t k = 0; k < row.explanation->size(); ++k)
                        draft_row.explanation_line_where.push_back(
                            place({ Field::row, r, Column::explanation, static_cast<int>(k) }));
                draft_row.picture = row.picture;
                draft_row.picture_where = place({ Field::row, r, Column::picture });
                draft.rows.push_back(std::move(draft_row));
            }
            // Pictures carried inside the source are copied across and get no place, so no message
            // can point at them.
            draft.embedded_pictures = form.embedded_pictures;
        }

        // The cell a message of the draft's build stands on.
        Cell cell_of(const authoring::Problem& problem) const
        {
            const auto k = static_cast<std::size_t>(problem.line - 1);
            return problem.line >= 1 && k < cells_.size() ? cells_[k] : Cell {};
        }

        // Public so to_draft and review can take it. review moves it out, and cell_of still works
        // afterwards because it reads only cells_.
        authoring::Draft draft;

    private:
        authoring::Place place(const Cell& cell)
        {
            cells_.push_back(cell);
            return { static_cast<int>(cells_.size()), 1 };
        }

        // Index k holds the cell of line k + 1.
        std::vector<Cell> cells_;
    };

} // namespace

// Overwrites every row's pair with its index from 0, rows the teacher added included.
void number_rows(TestForm& form)
{
    for (std::size_t k = 0; k < form.rows.size(); ++k)
        form.rows[k].pair = static_cast<int>(k);
}

// Rows are taken in the draft's order and then numbered, so row k's pair is k. A draft without a
// name gives an empty name.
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
    form.name = draft.name.value_or("");
    form.version = draft.version;
    form.embedded_pictures = draft.embedded_pictures;
    return form;
}

// The cells built alongside the draft are dropped; only review needs them.
authoring::Draft to_draft(const TestForm& form)
{
    return PlacedForm(form).draft;
}

std::string to_toml(const TestForm& form)
{
    return authoring::to_toml(to_draft(form));
}

std::optional<TestForm> open(std::string_view text, std::string_view path,
    std::vector<authoring::Problem>& problems, const authoring::ImportOptions& options,
    std::vector<authoring::QuestionFound>* questions)
{
    authoring::Reading reading = authoring::read(text, path, options);
    // Appended, so problems the caller already holds stay in front.
    problems.insert(problems.end(), reading.problems.begin(), reading.problems.end());
    if (questions)
        *questions = std::move(reading.questions);
    // A refused source still has its problems appended before nothing is returned.
    if (!reading.draft)
        return std::nullopt;
    return from_draft(*reading.draft);
}

Review review(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text)
{
    // placed keeps its cells after its draft is moved into build below.
    PlacedForm placed(form);
    authoring::BuiltTest source;
    authoring::build(std::move(placed.draft), source, picture_folder, read_picture, measure_text);
    std::vector<Message> messages;
    // Messages keep the order build gave, each moved with the cell its line names.
    for (authoring::Problem& problem : source.problems) {
        const Cell cell = placed.cell_of(problem);
        messages.push_back({ std::move(problem), cell });
    }
    std::shared_ptr<const content::Package> package;
    // The package exists only when the build has no refusal; otherwise the Review carries null.
    if (source.ok())
        package = std::make_shared<const content::Package>(std::move(source.content));
    return { std::move(messages), std::move(package) };
}

// The whole review is run; the package it builds is dropped.
std::vector<Message> check(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text)
{
    return review(form, picture_folder, read_picture, measure_text).messages;
}

} // namespace editor
