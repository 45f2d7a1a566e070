// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of the TOML format: walks the parsed document key by key,
// refuses keys and values of the wrong kind, and hands the rest as a Draft to
// the rules every test keeps (build.cpp).
#include "authoring/readers.h"
#include "authoring/syntax.h"
#include "content/package.h"

#include <algorithm>
#include <array>
#include <optional>

namespace authoring {

namespace {

    // Indexes into the per-side arrays of the draft and of a row (list_where, list_part_where,
    // text, text_where).
    constexpr int left_side = 0;
    constexpr int right_side = 1;

    Place place(const toml::source_region& where)
    {
        // Both values are clamped to at least 1 so that a Place keeps counting from 1.
        return { std::max(1, static_cast<int>(where.begin.line)),
            std::max(1, static_cast<int>(where.begin.column)) };
    }

    Problem at(const toml::source_region& where, std::string message)
    {
        const Place p = place(where);
        return { p.line, p.column, std::move(message) };
    }

    // The number of single-byte edits that turn a into b.
    std::size_t edit_distance(std::string_view a, std::string_view b)
    {
        // Levenshtein distance over bytes, keeping a single row: row[j] holds the distance from
        // the first i bytes of a to the first j bytes of b. For example, "titel" against "title"
        // gives 2, from two substitutions.
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            // diagonal holds the previous row's value at j-1 before it is overwritten.
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t above = row[j];
                // The three terms are deletion, insertion and substitution; substitution is free
                // when the bytes match.
                row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
                diagonal = above;
            }
        }
        return row[b.size()];
    }

    std::string unknown_key(std::string_view key, std::initializer_list<const char*> known, const char* where)
    {
        std::string message = "непознат ключ " + in_quotes(key) + " " + where;
        // The first known name within 2 edits is suggested, so the order of the list decides
        // between close names. Only when none is that close does the message list every allowed
        // name.
        for (const char* name : known)
            if (edit_distance(key, name) <= 2)
                return message + ": навярно е " + in_quotes(name) + "; поправете името";
        message += ": тук може да стоят само";
        const char* separator = " ";
        for (const char* name : known) {
            message += separator + in_quotes(name);
            separator = ", ";
        }
        return message + "; поправете или махнете реда";
    }

    // Fills one Draft and appends to the caller's problem vector; read moves the draft out, so
    // each Reader serves one text.
    class Reader {
    public:
        explicit Reader(std::vector<Problem>& problems)
            : problems_(problems)
        {
        }

        // The document's keys into the draft; false when the text is no TOML.
        std::optional<Draft> read(std::string_view text)
        {
            std::optional<toml::table> document = parse_toml(text, problems_);
            // parse_toml reports its own problems; nullopt means the text is not TOML. Otherwise
            // the draft is returned even when keys were refused, so the builder still sees what
            // was read.
            if (!document)
                return std::nullopt;
            read_top(*document);
            return std::move(draft_);
        }

    private:
        void problem(Problem p) { problems_.push_back(std::move(p)); }

        // A text value, or a problem when the value is something else.
        std::optional<std::string> text_of(const toml::node& node, std::string_view key)
        {
            // Only a TOML string counts as text. A number, array or table gives a problem at the
            // value with an example line.
            if (const auto* value = node.as_string())
                return value->get();
            problem(at(node.source(),
                "стойността на " + in_quotes(key) + " трябва да е текст в кавички: например "
                    + std::string(key) + " = \"…\""));
            return std::nullopt;
        }

        void read_top(const toml::table& document)
        {
            // Keys may come in any order; each known key records its place even when its value is
            // refused.
            for (auto&& [key, node] : document) {
                if (key == "title") {
                    draft_.title_where = place(node.source());
                    draft_.title = text_of(node, "title");
                    // title_refused tells a title that was given but is not text apart from one
                    // that is missing.
                    draft_.title_refused = !draft_.title;
                } else if (key == "instructions") {
                    draft_.instructions_where = place(node.source());
                    draft_.instructions = text_of(node, "instructions");
                } else if (key == "layout") {
                    read_layout(node);
                } else if (key == "pair") {
                    read_pairs(node);
                } else if (key == "name") {
                    // Whether a package can carry it is the builder's to say.
                    draft_.name_where = place(node.source());
                    draft_.name = text_of(node, "name");
                } else if (key == "version") {
                    draft_.version_where = place(node.source());
                    // version is assigned only from a valid text, so a refused value leaves the
                    // draft's version as it was.
                    if (auto version = text_of(node, "version"))
                        draft_.version = std::move(*version);
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(),
                            { "title", "instructions", "name", "version", "layout", "pair" },
                            "в началото на файла")));
                }
            }
        }

        // A positive whole number of twips, or nothing after a problem.
        std::optional<int> twips_of(const toml::node& node, std::string_view what)
        {
            const auto* value = node.as_integer();
            // Accepts 1 to content::max_twips. Zero, negatives, larger values and non-integers
            // such as 12.5 are refused, so the cast to int below stays in range.
            if (!value || value->get() <= 0 || value->get() > content::max_twips) {
                problem(at(node.source(),
                    std::string(what) + " трябва да е цяло положително число туипове ("
                        + std::to_string(tk::twips_per_pixel) + " на пиксел), най-много "
                        + std::to_string(content::max_twips) + ": поправете числото"));
                return std::nullopt;
            }
            return static_cast<int>(value->get());
        }

        void read_layout(const toml::node& node)
        {
            const auto* table = node.as_table();
            if (!table) {
                problem(at(node.source(), "„layout“ трябва да е таблица: напишете [layout] на отделен ред"));
                return;
            }
            draft_.layout_where = place(node.source());
            for (auto&& [key, value] : *table) {
                if (key == "width") {
                    // width and width_where change only together, when the value is valid.
                    if (auto width = twips_of(value, "„width“")) {
                        draft_.width = *width;
                        draft_.width_where = place(value.source());
                    }
                } else if (key == "left_list" || key == "right_list") {
                    // The key name chooses which of the draft's two geometries is filled.
                    read_list_geometry(
                        value, key.str(), key == "left_list" ? draft_.left_list : draft_.right_list);
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "width", "left_list", "right_list" }, "в [layout]")));
                }
            }
        }

        void read_list_geometry(const toml::node& node, std::string_view key, std::array<int, 2>& geometry)
        {
            const auto* list = node.as_array();
            // Anything but an array of exactly two elements is refused; the example in the message
            // uses the default left list.
            if (!list || list->size() != 2) {
                problem(at(node.source(),
                    in_quotes(key) + " трябва да е две числа, [ляв край, ширина]: например "
                        + std::string(key) + " = [" + std::to_string(content::default_left_list[0]) + ", "
                        + std::to_string(content::default_left_list[1]) + "]"));
                return;
            }
            // Both elements are checked before combining, so each bad number gets its own problem.
            // The geometry and its places change only when both are valid.
            auto edge = twips_of(*list->get(0), "левият край в " + in_quotes(key));
            auto width = twips_of(*list->get(1), "ширината в " + in_quotes(key));
            if (edge && width) {
                geometry = { *edge, *width };
                // The side is found by comparing the address of the geometry passed in with the
                // draft's left list.
                const int side = &geometry == &draft_.left_list ? left_side : right_side;
                draft_.list_where[side] = place(node.source());
                draft_.list_part_where[side]
                    = { place(list->get(0)->source()), place(list->get(1)->source()) };
            }
        }

        void read_pairs(const toml::node& node)
        {
            const auto* rows = node.as_array();
            // A plain value, an inline array or an array that is not all tables gives one problem
            // and no rows.
            if (!rows || !rows->is_array_of_tables()) {
                problem(at(node.source(),
                    "„pair“ трябва да е списък от редове: пишете [[pair]] с двойни квадратни скоби пред "
                    "всеки "
                    "ред"));
                return;
            }
            // Each element is a table here, as is_array_of_tables has just held.
            for (const toml::node& element : *rows)
                read_row(*element.as_table());
        }

        void read_row(const toml::table& table)
        {
            // One DraftRow for each [[pair]], pushed even when its keys had problems, so the
            // builder sees every row with its place.
            DraftRow row;
            row.where = place(table.source());
            for (auto&& [key, node] : table) {
                if (key == "left" || key == "right") {
                    const int side = key == "left" ? left_side : right_side;
                    auto text = text_of(node, key.str());
                    // Once either side fails to be text, side_refused stays true for the row.
                    row.side_refused = row.side_refused || !text;
                    if (text) {
                        row.text[side] = std::move(*text);
                        row.text_where[side] = place(node.source());
                    }
                } else if (key == "explanation") {
                    row.explanation_where = place(node.source());
                    const auto* lines = node.as_array();
                    if (!lines) {
                        problem(at(node.source(),
                            "„explanation“ трябва да е списък от текстове: explanation = [\"ред\", "
                            "\"ред\"]"));
                        // The explanation's place is already recorded, but explanation stays
                        // unset.
                        continue;
                    }
                    std::vector<std::string> texts;
                    // A line that is not text is dropped with a problem; texts and
                    // explanation_line_where grow together, so they stay index for index.
                    for (const toml::node& line : *lines) {
                        if (auto text = text_of(line, "explanation")) {
                            texts.push_back(std::move(*text));
                            row.explanation_line_where.push_back(place(line.source()));
                        }
                    }
                    row.explanation = std::move(texts);
                } else if (key == "picture") {
                    row.picture_where = place(node.source());
                    row.picture = text_of(node, "picture");
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "left", "right", "explanation", "picture" }, "в [[pair]]")));
                }
            }
            draft_.rows.push_back(std::move(row));
        }

        // Refers to the caller's vector, which must outlive the Reader.
        std::vector<Problem>& problems_;
        Draft draft_;
    };

} // namespace

std::optional<Draft> read_toml_draft(std::string_view text, std::vector<Problem>& problems)
{
    return Reader(problems).read(text);
}

// Reading and building both add to result.problems; build runs only when the text parsed as TOML,
// so for other text the result carries just the parse problems.
BuiltTest read_toml(std::string_view text, const std::string& picture_folder,
    const PictureReader& read_picture, const TextMeasure& measure_text)
{
    BuiltTest result;
    if (std::optional<Draft> draft = read_toml_draft(text, result.problems))
        build(std::move(*draft), result, picture_folder, read_picture, measure_text);
    return result;
}

} // namespace authoring
