// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// A test as any source format gives it, before the rules judge it: the title,
// the instructions, the layout and the rows, each value with the place in the
// source where it stands. Every reader (TOML, a spreadsheet's columns, GIFT,
// ...) fills a Draft; build() checks it with the same rules and messages and
// builds the package; to_toml() writes it as an editable TOML test source.
#pragma once

#include "authoring/source.h"
#include "authoring/text.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace authoring {

// One row: a left and a right expression that belong together, or one side
// alone (it belongs with nothing); explanation lines and a picture belong to
// its left expression.
struct DraftRow {
    Place where; // where the row begins
    std::array<std::optional<std::string>, 2> text; // left, right, exactly as written
    std::array<Place, 2> text_where;
    std::optional<std::vector<std::string>> explanation;
    Place explanation_where;
    std::vector<Place> explanation_line_where; // each line's place, where the source gives one
    std::optional<std::string> picture; // a path relative to the source's folder
    Place picture_where;
    bool side_refused = false; // a side was written but could not be read: no further message
};

// How messages name the pieces of a source and the places in it.
enum class Wording {
    // A TOML file: by its keys ("left", "[[pair]]"); a place by its line in the file.
    toml,
    // A file of another format: by what the teacher sees in it (a row of a
    // sheet, a subquestion); a place by its line in the file.
    imported,
    // The editor's form: by its fields ("Заглавие") and the table's cells
    // ("Десен израз"); a row by its number in the table. Its places are the
    // form's own, one for each value, which only the editor reads.
    form,
};

struct Draft {
    Wording wording = Wording::toml;
    // "този [[pair]]", "този ред", "този подвъпрос": masculine.
    std::string row_name = "[[pair]]";
    std::optional<std::string> title;
    Place title_where;
    bool title_refused = false; // written but unreadable: no further message
    std::optional<std::string> instructions; // lines as written; without it the built-in ones
    Place instructions_where;
    std::optional<std::string> name; // the package's short name as written; none: not given
    Place name_where;
    std::string version = default_version;
    Place version_where;
    int width = content::default_window_width; // the layout in twips
    std::array<int, 2> left_list = content::default_left_list;
    std::array<int, 2> right_list = content::default_right_list;
    std::optional<Place> layout_where; // the layout as a whole
    std::optional<Place> width_where;
    std::array<std::optional<Place>, 2> list_where; // each list's pair of numbers, left and right
    // Each list's left edge and width apart, where the source gives them.
    std::array<std::array<std::optional<Place>, 2>, 2> list_part_where;
    std::vector<DraftRow> rows;
    // Pictures the source carries inside it (a question bank's export), by
    // the file name a row's picture gives: the picture file's bytes.
    std::map<std::string, std::string> embedded_pictures;
};

// What the teacher says about a source when importing it: which of its
// matching questions (from 1, counting only matching questions), and a title
// where the source has none or to replace its own.
struct ImportOptions {
    std::optional<int> question;
    std::optional<std::string> title;
};

// What an importer says of an expression whose HTML raised or lowered some
// of its text: the list shows it on the line.
inline constexpr const char* index_lost_warning
    = "горен или долен индекс в израз: в списъка той стои на реда като обикновен текст (m2 вместо m²); "
      "напишете го със знаците за индекс (², ³, ₂) или с думи";

// Checks a draft by every rule a test keeps and builds its package into
// source (whose problems may already hold the reader's own). Picture paths are
// taken relative to picture_folder.
void build(Draft draft, BuiltTest& source, const std::string& picture_folder,
    const PictureReader& read_picture, const TextMeasure& measure_text = {});

// The draft as a TOML test source that reads back to the same package.
std::string to_toml(const Draft& draft);

} // namespace authoring
