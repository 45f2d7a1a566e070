// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// What the editor's form holds: the title, the instructions line by line,
// the layout in pixels and the table of rows. A form comes from a test
// source of any format the authoring room reads and is saved as TOML; its
// checks are the authoring room's own, each message pointing at the cell of
// the form it is about.
#pragma once

#include "authoring/draft.h"
#include "authoring/questions.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// A length of the layout: shown in pixels, kept in twips, so that a length
// the teacher does not change is saved exactly as it came.
class Length {
public:
    Length() = default;
    static Length from_twips(int twips)
    {
        Length length;
        length.twips_ = twips;
        return length;
    }

    int twips() const { return twips_; }
    int pixels() const { return twips_ / tk::twips_per_pixel; }
    // The same number of pixels leaves the twips as they are.
    void set_pixels(int pixels)
    {
        if (pixels != this->pixels())
            twips_ = pixels * tk::twips_per_pixel;
    }

    bool operator==(const Length&) const = default;

private:
    int twips_ = 0;
};

// An expression list's place in the main window: its left edge and its width.
struct ListPlace {
    Length x;
    Length width;
    bool operator==(const ListPlace&) const = default;
};

// Without a layout of its own, a test is shown in the built-in one.
struct Layout {
    Length window_width = Length::from_twips(content::default_window_width);
    ListPlace left_list { Length::from_twips(content::default_left_list[0]),
        Length::from_twips(content::default_left_list[1]) };
    ListPlace right_list { Length::from_twips(content::default_right_list[0]),
        Length::from_twips(content::default_right_list[1]) };
    bool operator==(const Layout&) const = default;
};

// One row of the table. A cell that is not there differs from an empty one:
// the checks tell a side left out from a side written empty.
struct FormRow {
    std::optional<std::string> left;
    std::optional<std::string> right;
    std::optional<std::vector<std::string>> explanation; // lines
    std::optional<std::string> picture; // a path relative to the test's folder
    // Where the row came from: the index (from 0) of the row in the source
    // it was opened from, for a TOML source its [[pair]] table; none for a
    // row the teacher added. The save keeps that table's comments with the
    // row wherever the row has moved.
    std::optional<int> pair = std::nullopt;
    // Rows are the same when their cells are: where a row came from is not
    // what it says, and a form saved and opened again numbers its rows anew.
    bool operator==(const FormRow& other) const
    {
        return left == other.left && right == other.right && explanation == other.explanation
            && picture == other.picture;
    }
};

struct TestForm {
    std::optional<std::string> title;
    std::optional<std::vector<std::string>> instructions; // lines; without them the built-in ones
    Layout layout;
    std::vector<FormRow> rows;
    // Kept as they came: the package's name and version, and the pictures a
    // question bank's export carries inside it.
    std::string name;
    std::string version = authoring::default_version;
    std::map<std::string, std::string> embedded_pictures;
    bool operator==(const TestForm&) const = default;
};

// The rows numbered by their places, as the text the form is saved as
// opens: from_draft numbers them so, and a form saved over its file takes
// the numbers of the saved text before it is saved over that text again.
void number_rows(TestForm& form);

TestForm from_draft(const authoring::Draft& draft);
// The form's own draft: worded as the form (its fields, its table's rows),
// each value at a place of its own. An empty name is no name.
authoring::Draft to_draft(const TestForm& form);

// The form saved as a TOML test source.
std::string to_toml(const TestForm& form);

// A test source of any format opened into a form (the format found from the
// text and the file's name, as zol_pack finds it), or nothing when the
// source is refused before its rows; the reader's problems are added to
// problems and the file's matching questions put in questions when it is
// given. The XML formats are read where their readers are linked.
std::optional<TestForm> open(std::string_view text, std::string_view path,
    std::vector<authoring::Problem>& problems, const authoring::ImportOptions& options = {},
    std::vector<authoring::QuestionFound>* questions = nullptr);

// What a message is about in the form.
// The layout's five lengths are fields of their own; layout stands for the
// layout as a whole.
enum class Field {
    test,
    title,
    name,
    version,
    instructions,
    layout,
    window_width,
    left_list_x,
    left_list_width,
    right_list_x,
    right_list_width,
    row
};
enum class Column { none, left, right, explanation, picture };

struct Cell {
    Field field = Field::test; // test: the whole test, no one cell
    int row = -1; // from 0, for Field::row
    Column column = Column::none; // none: the row as a whole
    int line = -1; // from 0, the explanation line; -1: the explanation as a whole
    bool operator==(const Cell&) const = default;
};

struct Message {
    // Its line and column are the form's own places, which only the cell
    // names; the message names fields and table rows in the editor's words.
    authoring::Problem problem;
    Cell cell;
};

// What the authoring room makes of the form: its refusals and warnings, in
// the form's order, each with its cell, and the package the program would
// carry (null after a refusal). The form's draft is checked as it stands;
// no TOML is written for it.
struct Review {
    std::vector<Message> messages;
    std::shared_ptr<const content::Package> package;
};

// Pictures are read through read_picture relative to picture_folder; widths
// through measure_text.
Review review(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text = {});
// The messages of review() alone.
std::vector<Message> check(const TestForm& form, const std::string& picture_folder,
    const authoring::PictureReader& read_picture, const authoring::TextMeasure& measure_text = {});

} // namespace editor
