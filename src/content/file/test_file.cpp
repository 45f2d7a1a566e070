// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: test files (src/content/file): a test written as TOML, checked and built into a package.

#include "content/file/test_file.h"

#include "toolkit/window.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <toml++/toml.h>

namespace content {

namespace {

    // These indexes pick a side in Row::text, in the per-side arrays and in side_name; left is 0
    // and right is 1 throughout.
    constexpr int left_side = 0;
    constexpr int right_side = 1;
    constexpr std::array<const char*, 2> side_name = { "left", "right" };

    // Flags a package holds: explanation flags for left numbers 1 to 41 and
    // picture flags for 1 to 34, or for every left number when there are more.
    constexpr int explanation_flags = 41;
    constexpr int picture_flags = 34;
    constexpr const char* explanation_heading = "Ima li obqsneniq";
    constexpr const char* picture_heading = "Utochnenie dali ima grafika - 30 br";
    // twips_of accepts 1 to this value. Its message spells the bound out as digits, so a change
    // here must be made there as well.
    constexpr long long max_twips = 32767;

    // A region that was never set has line and column 0. Clamping to 1 makes every problem name a
    // line and column of at least 1; problems with no better place then sort to the top.
    FileProblem at(const toml::source_region& where, std::string message)
    {
        return { std::max(1, static_cast<int>(where.begin.line)),
            std::max(1, static_cast<int>(where.begin.column)), std::move(message) };
    }

    std::string in_quotes(std::string_view text)
    {
        return "\"" + std::string(text) + "\"";
    }

    // The number of single-byte edits that turn a into b.
    std::size_t edit_distance(std::string_view a, std::string_view b)
    {
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t above = row[j];
                row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
                diagonal = above;
            }
        }
        return row[b.size()];
    }

    // Only the first known key within two edits is suggested, in the order the caller lists them.
    // So "pairs" gives "did you mean \"pair\"?", while "foo" lists every key.
    std::string unknown_key(std::string_view key, std::initializer_list<const char*> known, const char* where)
    {
        std::string message = "unknown key " + in_quotes(key) + " " + where;
        for (const char* name : known)
            if (edit_distance(key, name) <= 2) {
                message += "; did you mean " + in_quotes(name) + "?";
                return message;
            }
        message += "; the keys here are";
        const char* separator = " ";
        for (const char* name : known) {
            message += separator + in_quotes(name);
            separator = ", ";
        }
        return message;
    }

    bool has_line_break(std::string_view text)
    {
        return text.find_first_of("\r\n") != std::string_view::npos;
    }

    // Every line ends in CR LF, the last one included; line breaks written as
    // CR LF or LF alone both count as one.
    std::string with_crlf_lines(std::string_view text)
    {
        std::string result;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            const bool last = end == std::string_view::npos;
            if (last)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            result.append(line);
            result.append("\r\n");
            start = last ? text.size() : end + 1;
        }
        return result;
    }

    // One [[pair]] as written.
    struct Row {
        toml::source_region where;
        std::array<std::optional<std::string>, 2> text; // left, right
        std::array<toml::source_region, 2> text_where;
        std::optional<std::vector<std::string>> explanation;
        toml::source_region explanation_where;
        std::optional<std::string> picture;
        toml::source_region picture_where;
        bool side_refused = false; // a left or right written as something other than a text
        int left_number = 0; // once numbered
    };

    // The Reader is meant for one use: read() moves the result out, so a second call would start
    // from an emptied result.
    class Reader {
    public:
        Reader(const std::string& picture_folder, const PictureReader& read_picture)
            : picture_folder_(picture_folder)
            , read_picture_(read_picture)
        {
        }

        // A syntax error stops reading at once, with that single problem. Otherwise, read_top
        // collects the values and rows, and build() numbers and checks them. The stable sort
        // orders problems by position but keeps the order of discovery among problems at the same
        // place, such as several at 1:1.
        TestFile read(std::string_view text)
        {
            toml::table document;
            try {
                document = toml::parse(text);
            } catch (const toml::parse_error& error) {
                problem(at(error.source(), "TOML syntax: " + std::string(error.description())));
                return std::move(result_);
            }
            read_top(document);
            build();
            std::stable_sort(result_.problems.begin(), result_.problems.end(),
                [](const FileProblem& a, const FileProblem& b) {
                    return std::tie(a.line, a.column) < std::tie(b.line, b.column);
                });
            return std::move(result_);
        }

    private:
        void problem(FileProblem p) { result_.problems.push_back(std::move(p)); }

        // A text value, or a problem when the value is something else.
        std::optional<std::string> text_of(const toml::node& node, std::string_view key)
        {
            if (const auto* value = node.as_string())
                return value->get();
            problem(at(node.source(), in_quotes(key) + " must be a text in quotes"));
            return std::nullopt;
        }

        // A text shown as one item: not empty and on one line.
        void check_item_text(const std::string& text, const toml::source_region& where, std::string_view what)
        {
            if (text.empty())
                problem(at(where, std::string(what) + " is empty"));
            else if (has_line_break(text))
                problem(at(where, std::string(what) + " holds a line break; it must stand on one line"));
        }

        // Keys are visited in the table's order. TOML itself refuses a key written twice, so each
        // branch runs at most once. The missing title is reported at 1:1 because there is no key
        // to point at.
        void read_top(const toml::table& document)
        {
            bool has_title = false;
            for (auto&& [key, node] : document) {
                if (key == "title") {
                    has_title = true;
                    if (auto title = text_of(node, "title")) {
                        check_item_text(*title, node.source(), "the title");
                        title_ = std::move(*title);
                    }
                } else if (key == "instructions") {
                    if (auto instructions = text_of(node, "instructions"))
                        instructions_ = with_crlf_lines(*instructions);
                } else if (key == "layout") {
                    read_layout(node);
                } else if (key == "pair") {
                    read_pairs(node);
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "title", "instructions", "layout", "pair" }, "at the top")));
                }
            }
            if (!has_title)
                problem({ 1, 1, "the test has no \"title\": write title = \"...\" at the top of the file" });
        }

        // A positive whole number of twips, or nothing after a problem.
        std::optional<int> twips_of(const toml::node& node, std::string_view what)
        {
            const auto* value = node.as_integer();
            if (!value || value->get() <= 0 || value->get() > max_twips) {
                problem(at(node.source(),
                    std::string(what) + " must be a positive whole number of twips, at most 32767"));
                return std::nullopt;
            }
            return static_cast<int>(value->get());
        }

        void read_layout(const toml::node& node)
        {
            const auto* table = node.as_table();
            if (!table) {
                problem(at(node.source(), "\"layout\" must be a table: write [layout] on a line of its own"));
                return;
            }
            // The place of [layout] is saved before its keys are read. check_layout falls back on
            // it when a list's own geometry was not given or was refused.
            layout_where_ = node.source();
            for (auto&& [key, value] : *table) {
                if (key == "width") {
                    if (auto width = twips_of(value, "\"width\""))
                        width_ = *width;
                } else if (key == "left_list" || key == "right_list") {
                    read_list_geometry(value, key.str(), key == "left_list" ? left_list_ : right_list_);
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "width", "left_list", "right_list" }, "in [layout]")));
                }
            }
        }

        // Both numbers are checked even if the first fails, so both faults are reported. The
        // geometry keeps its default unless both are valid. Its source is stored by telling the
        // left and right arrays apart by address.
        void read_list_geometry(const toml::node& node, std::string_view key, std::array<int, 2>& geometry)
        {
            const auto* list = node.as_array();
            if (!list || list->size() != 2) {
                problem(at(node.source(), in_quotes(key) + " must be two numbers: [left edge, width]"));
                return;
            }
            auto edge = twips_of(*list->get(0), "the left edge of " + in_quotes(key));
            auto width = twips_of(*list->get(1), "the width of " + in_quotes(key));
            if (edge && width) {
                geometry = { *edge, *width };
                geometry_where_[&geometry == &left_list_ ? 0 : 1] = node.source();
            }
        }

        void read_pairs(const toml::node& node)
        {
            const auto* rows = node.as_array();
            if (!rows || !rows->is_array_of_tables()) {
                problem(
                    at(node.source(), "\"pair\" must be a list of tables: write [[pair]] before each row"));
                return;
            }
            // The dereference relies on the is_array_of_tables check above, which guarantees each
            // element is a table.
            for (const toml::node& element : *rows)
                read_row(*element.as_table());
        }

        // Every row is kept, even one with faults, so that build() still numbers and orders all of
        // them. A left or right that is not a text sets side_refused, which later suppresses a
        // second "neither left nor right" problem for the same row.
        void read_row(const toml::table& table)
        {
            Row row;
            row.where = table.source();
            for (auto&& [key, node] : table) {
                if (key == "left" || key == "right") {
                    const int side = key == "left" ? left_side : right_side;
                    auto text = text_of(node, key.str());
                    row.side_refused = row.side_refused || !text;
                    if (text) {
                        check_item_text(
                            *text, node.source(), std::string("the ") + side_name[side] + " expression");
                        row.text[side] = std::move(*text);
                        row.text_where[side] = node.source();
                    }
                } else if (key == "explanation") {
                    // An explanation list that is present but empty still counts as an
                    // explanation. It is checked against the row's left number, but it sets no
                    // flag and is not counted.
                    row.explanation_where = node.source();
                    const auto* lines = node.as_array();
                    if (!lines) {
                        problem(at(
                            node.source(), "\"explanation\" must be a list of texts: [\"line\", \"line\"]"));
                        continue;
                    }
                    std::vector<std::string> texts;
                    for (const toml::node& line : *lines) {
                        // A line that is not a text is dropped after its problem. A line holding a
                        // break is kept after its problem.
                        if (auto text = text_of(line, "each explanation line")) {
                            if (has_line_break(*text))
                                problem(at(line.source(),
                                    "an explanation line holds a line break; write each line as a text of "
                                    "its own"));
                            texts.push_back(std::move(*text));
                        }
                    }
                    row.explanation = std::move(texts);
                } else if (key == "picture") {
                    row.picture_where = node.source();
                    if (auto path = text_of(node, "picture")) {
                        // An empty path is refused and leaves picture unset, so place_extras
                        // treats the row as having no picture.
                        if (path->empty())
                            problem(at(node.source(), "\"picture\" is empty: name a picture file"));
                        else
                            row.picture = std::move(*path);
                    }
                } else {
                    problem(at(key.source(),
                        unknown_key(
                            key.str(), { "left", "right", "explanation", "picture" }, "in [[pair]]")));
                }
            }
            rows_.push_back(std::move(row));
        }

        // Numbers the rows, checks the rules that concern several rows and
        // builds the package.
        void build()
        {
            // The package is filled even when problems were found, so the caller gets a full
            // result along with them. The six title and layout items are the title, then the
            // window width and each list's edge and width, as decimal text.
            Content& c = result_.content;
            const Content builtin = builtin_content();
            c.danni3 = { title_, std::to_string(width_), std::to_string(left_list_[0]),
                std::to_string(left_list_[1]), std::to_string(right_list_[0]),
                std::to_string(right_list_[1]) };
            c.ukazanie = instructions_ ? *instructions_ : builtin.ukazanie;
            check_layout();

            // Rows with both sides first, then the one-sided rows on their side.
            std::vector<Row*> paired;
            std::array<std::vector<Row*>, 2> alone;
            for (Row& row : rows_) {
                if (row.text[left_side] && row.text[right_side])
                    paired.push_back(&row);
                else if (row.text[left_side])
                    alone[left_side].push_back(&row);
                else if (row.text[right_side])
                    alone[right_side].push_back(&row);
                else if (!row.side_refused)
                    problem(at(row.where, "this [[pair]] has neither \"left\" nor \"right\""));
            }
            result_.correct_combinations = static_cast<int>(paired.size());
            // If both sides had one-sided rows, those would line up by position and seem to pair.
            // The problem is placed at whichever first one-sided row comes later in the file.
            if (!alone[left_side].empty() && !alone[right_side].empty()) {
                const Row& first_left = *alone[left_side].front();
                const Row& first_right = *alone[right_side].front();
                const bool left_first = first_left.where.begin < first_right.where.begin;
                const Row& later = left_first ? first_right : first_left;
                const Row& earlier = left_first ? first_left : first_right;
                problem(at(later.where,
                    std::string("this row has only a ") + (left_first ? "right" : "left")
                        + " expression and line " + std::to_string(earlier.where.begin.line) + " has only a "
                        + (left_first ? "left" : "right")
                        + " one: rows with one side may stand on one side only, or they would pair with each "
                          "other "
                          "by position"));
            }

            std::array<std::vector<Row*>, 2> sides;
            // Each side's list is the paired rows followed by that side's one-sided rows, so
            // check_side sees exactly the package's order. The dereference is sound because every
            // row in either part holds that side's text.
            for (int side : { left_side, right_side }) {
                sides[side] = paired;
                sides[side].insert(sides[side].end(), alone[side].begin(), alone[side].end());
                check_side(side, sides[side]);
                auto& list = side == left_side ? c.danni0 : c.danni1;
                for (const Row* row : sides[side])
                    list.push_back(*row->text[side]);
            }
            // Left numbers are 1-based positions in the left list. Right-only rows keep 0.
            for (std::size_t i = 0; i < sides[left_side].size(); ++i)
                sides[left_side][i]->left_number = static_cast<int>(i) + 1;

            // Rows 1 to explanation_lists of the explanation table stay empty unless place_extras
            // fills them. The picture flags cover at least every left expression: 50 left
            // expressions give 51 entries, heading included.
            std::vector<std::string> flags { explanation_heading };
            flags.resize(explanation_flags + 1, "0");
            c.otgowor.assign(explanation_lists + 1, {});
            c.otgowor[0] = std::move(flags);
            c.spis_graf = { picture_heading };
            c.spis_graf.resize(std::max<std::size_t>(picture_flags, c.danni0.size()) + 1, "0");
            c.graphika.assign(picture_boxes + 1, nullptr);
            // This must run after the numbering above, because place_extras reads left_number.
            for (Row& row : rows_)
                place_extras(row);

            // package_faults runs only when the file's own checks passed. It then reports what
            // those checks missed rather than repeating them.
            if (result_.problems.empty()) {
                for (const std::string& fault : package_faults(c))
                    problem({ 1, 1, "the package built from this file is unsound: " + fault });
            }
        }

        // An empty side is reported at 1:1. Too many expressions are reported at the first one
        // beyond the limit, rows[max_expressions]. The map's keys view texts inside rows_, which
        // is not changed while the map is in use. A text written three times gives two problems,
        // each set against its first occurrence.
        void check_side(int side, const std::vector<Row*>& rows)
        {
            const std::string name = side_name[side];
            if (rows.empty())
                problem({ 1, 1,
                    "the test has no " + name + " expression: give some [[pair]] a \"" + name + "\"" });
            if (rows.size() > static_cast<std::size_t>(max_expressions))
                problem(at(rows[max_expressions]->text_where[side],
                    "more than " + std::to_string(max_expressions) + " " + name
                        + " expressions (this file has " + std::to_string(rows.size()) + ")"));
            std::map<std::string_view, const Row*> first;
            for (const Row* row : rows) {
                const std::string& text = *row->text[side];
                auto [found, inserted] = first.emplace(text, row);
                if (inserted)
                    continue;
                // Rows with both sides come first in the package: name the two lines in file order.
                const toml::source_region& one = found->second->text_where[side];
                const toml::source_region& other = row->text_where[side];
                const bool one_first = one.begin < other.begin;
                const toml::source_region& earlier = one_first ? one : other;
                const toml::source_region& later = one_first ? other : one;
                problem(at(later,
                    "the " + name + " expression " + in_quotes(text) + " stands twice, on lines "
                        + std::to_string(earlier.begin.line) + " and " + std::to_string(later.begin.line)
                        + "; each text may stand once on a side"));
            }
        }

        // When a row has both an explanation and a picture, problems point at the explanation. A
        // refused row places neither, so a picture is never loaded for a row whose explanation is
        // refused.
        void place_extras(Row& row)
        {
            const bool has_explanation = row.explanation.has_value();
            const bool has_picture = row.picture.has_value();
            if (!has_explanation && !has_picture)
                return;
            const toml::source_region& where = has_explanation ? row.explanation_where : row.picture_where;
            const std::string what = has_explanation && has_picture ? "an explanation and a picture"
                : has_explanation                                   ? "an explanation"
                                                                    : "a picture";
            if (!row.text[left_side]) {
                problem(at(where,
                    "this row has " + what
                        + " but no left expression: explanations and pictures belong to left expressions"));
                return;
            }
            const int k = row.left_number;
            if (k > explanation_lists) {
                problem(at(where,
                    "this row's left expression is number " + std::to_string(k) + " and has " + what
                        + "; only left expressions 1 to 30 can have them (rows with both sides count "
                          "first)"));
                return;
            }
            // Row k of the explanation table and flag k belong to left expression k. An empty list
            // is skipped here, but its row's picture is still placed.
            if (has_explanation && !row.explanation->empty()) {
                result_.content.otgowor[0][static_cast<std::size_t>(k)] = "1";
                result_.content.otgowor[static_cast<std::size_t>(k)] = *row.explanation;
                ++result_.explanations;
            }
            if (has_picture)
                place_picture(row, k);
        }

        // The path is joined to the picture folder and normalised. It is recorded before reading,
        // so even a picture that fails to load is listed in picture_paths. Slot k exists in
        // spis_graf because that list was sized to cover every left number.
        void place_picture(const Row& row, int k)
        {
            const std::string path
                = (std::filesystem::path(picture_folder_) / *row.picture).lexically_normal();
            result_.picture_paths.push_back(path);
            PictureLoad load = read_picture_(path);
            if (!load.picture) {
                problem(at(row.picture_where, "picture " + in_quotes(*row.picture) + ": " + load.problem));
                return;
            }
            if (load.picture->empty() || load.picture->pixel_width > max_picture_pixels
                || load.picture->pixel_height > max_picture_pixels) {
                problem(at(row.picture_where,
                    "picture " + in_quotes(*row.picture) + " is " + std::to_string(load.picture->pixel_width)
                        + " x " + std::to_string(load.picture->pixel_height) + " pixels; it must be 1 to "
                        + std::to_string(max_picture_pixels) + " pixels each way"));
                return;
            }
            result_.content.spis_graf[static_cast<std::size_t>(k)] = "1";
            result_.content.graphika[static_cast<std::size_t>(k)] = std::move(load.picture);
            ++result_.pictures;
        }

        // Each list's edge plus width must fit inside the window width less the frame. With the
        // defaults, the right list ends at 4360 + 4575 = 8935 twips, which must not exceed 11250
        // less tk::bordered_frame_width.
        void check_layout()
        {
            const int client_width = width_ - tk::bordered_frame_width;
            for (int side : { left_side, right_side }) {
                const auto& [edge, width] = side == left_side ? left_list_ : right_list_;
                if (edge + width > client_width) {
                    const auto& where = geometry_where_[side] ? *geometry_where_[side] : layout_where_;
                    problem(at(where,
                        "the " + std::string(side_name[side]) + " list (" + std::to_string(edge) + " + "
                            + std::to_string(width) + " twips) does not fit the window, whose inside is "
                            + std::to_string(client_width) + " twips wide (\"width\" less "
                            + std::to_string(tk::bordered_frame_width) + " for the frame)"));
                }
            }
        }

        // These are references. The Reader must not outlive the folder string and the picture
        // reader it was given, which read_test_file ensures by creating and using it within one
        // expression.
        const std::string& picture_folder_;
        const PictureReader& read_picture_;
        TestFile result_;
        std::string title_;
        std::optional<std::string> instructions_;
        // These defaults apply to any value that [layout] omits or that is refused.
        int width_ = 11250;
        std::array<int, 2> left_list_ { 1120, 3135 };
        std::array<int, 2> right_list_ { 4360, 4575 };
        toml::source_region layout_where_;
        std::array<std::optional<toml::source_region>, 2> geometry_where_;
        std::vector<Row> rows_;
    };

} // namespace

TestFile read_test_file(
    std::string_view text, const std::string& picture_folder, const PictureReader& read_picture)
{
    return Reader(picture_folder, read_picture).read(text);
}

// The output is "file:line:column: error: message", for example "test.toml:3:9: error: ...". The
// word "error" is used for every problem.
std::string located(const std::string& file, const FileProblem& problem)
{
    return file + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column)
        + ": error: " + problem.message;
}

// The left and right counts include the one-sided rows, so they can exceed the number of correct
// combinations.
std::string summary(const TestFile& test)
{
    const Content& c = test.content;
    return std::to_string(c.danni0.size()) + " left and " + std::to_string(c.danni1.size())
        + " right expressions, " + std::to_string(test.correct_combinations) + " correct combinations, "
        + std::to_string(test.explanations) + " with explanation lines, " + std::to_string(test.pictures)
        + " with pictures";
}

// This checks any Content, wherever it came from, against the rules the reader's checks also
// enforce. A text written three times is reported once, when it is seen for the second time.
std::vector<std::string> package_faults(const Content& c)
{
    std::vector<std::string> faults;
    for (int side : { left_side, right_side }) {
        const auto& list = side == left_side ? c.danni0 : c.danni1;
        const std::string name = side_name[side];
        if (list.empty() || list.size() > static_cast<std::size_t>(max_expressions))
            faults.push_back(name + " side holds " + std::to_string(list.size()) + " expressions, not 1 to "
                + std::to_string(max_expressions));
        std::map<std::string_view, int> seen;
        for (const std::string& text : list) {
            if (text.empty())
                faults.push_back("an empty " + name + " expression");
            if (++seen[text] == 2)
                faults.push_back(name + " expression " + in_quotes(text) + " stands twice");
        }
    }
    if (c.danni3.size() != 6)
        faults.push_back("the title and layout list does not hold 6 items");
    // A flag list too short for the left expressions is reported once, not once for each missing
    // flag.
    if (c.spis_graf.size() < c.danni0.size() + 1)
        faults.push_back("a left expression has no picture flag");
    for (std::size_t k = 1; k < c.spis_graf.size(); ++k) {
        const std::string& flag = c.spis_graf[k];
        // Any string of digits passes, and only "0" counts as unset. So "00" or "01" counts as a
        // set flag and needs a picture.
        const bool number = !flag.empty()
            && std::all_of(flag.begin(), flag.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        if (!number)
            faults.push_back("picture flag " + std::to_string(k) + " is not a whole number");
        else if (flag != "0"
            && (k > static_cast<std::size_t>(picture_boxes) || k >= c.graphika.size() || !c.graphika[k]))
            faults.push_back("picture flag " + std::to_string(k) + " is set but there is no picture");
    }
    // Flags up to explanation_lists may take any value. Only those above it must be "0".
    if (!c.otgowor.empty())
        for (std::size_t k = static_cast<std::size_t>(explanation_lists) + 1; k < c.otgowor[0].size(); ++k)
            if (c.otgowor[0][k] != "0")
                faults.push_back("explanation flag " + std::to_string(k) + " is set above 30");
    return faults;
}

} // namespace content
