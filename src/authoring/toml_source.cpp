// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of the TOML format: walks the parsed document key by key,
// refuses what the program could not show, and builds the package row by row.
#include "authoring/checks.h"
#include "authoring/source.h"
#include "authoring/syntax.h"
#include "toolkit/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <toml++/toml.h>

namespace authoring {

using content::Content;
using content::explanation_lists;
using content::max_expressions;
using content::picture_boxes;

namespace {

    constexpr int left_side = 0;
    constexpr int right_side = 1;
    constexpr std::array<const char*, 2> side_key = { "left", "right" };
    // "левият израз", "десният израз"; "леви", "десни" for several.
    constexpr std::array<const char*, 2> side_the = { "левият", "десният" };
    constexpr std::array<const char*, 2> side_plural = { "леви", "десни" };
    // "в левия израз", "в десния израз"; "left_list", "right_list".
    constexpr std::array<const char*, 2> side_in = { "левия", "десния" };
    constexpr std::array<const char*, 2> list_key = { "left_list", "right_list" };

    // Flags a package holds: explanation flags for left numbers 1 to 41 and
    // picture flags for 1 to 34, or for every left number when there are more.
    constexpr int explanation_flags = 41;
    constexpr int picture_flags = 34;
    constexpr const char* explanation_heading = "Ima li obqsneniq";
    constexpr const char* picture_heading = "Utochnenie dali ima grafika - 30 br";
    constexpr long long max_twips = 32767;

    Problem at(const toml::source_region& where, std::string message, Severity severity = Severity::refusal)
    {
        return { std::max(1, static_cast<int>(where.begin.line)),
            std::max(1, static_cast<int>(where.begin.column)), std::move(message), severity };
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

    std::string unknown_key(std::string_view key, std::initializer_list<const char*> known, const char* where)
    {
        std::string message = "непознат ключ " + in_quotes(key) + " " + where;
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

    // A version as a package spells it: a digit first, then digits, letters, dots, "+" or "~".
    bool is_version(std::string_view text)
    {
        if (text.empty() || text.size() > 32 || text[0] < '0' || text[0] > '9')
            return false;
        return std::all_of(text.begin(), text.end(), [](char ch) {
            return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')
                || ch == '.' || ch == '+' || ch == '~';
        });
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

    class Reader {
    public:
        Reader(const std::string& picture_folder, const PictureReader& read_picture,
            const TextMeasure& measure_text)
            : picture_folder_(picture_folder)
            , read_picture_(read_picture)
            , measure_text_(measure_text)
        {
        }

        Source read(std::string_view text)
        {
            std::optional<toml::table> document = parse_toml(text, result_.problems);
            if (!document)
                return std::move(result_);
            read_top(*document);
            build();
            std::stable_sort(
                result_.problems.begin(), result_.problems.end(), [](const Problem& a, const Problem& b) {
                    return std::tie(a.line, a.column) < std::tie(b.line, b.column);
                });
            return std::move(result_);
        }

    private:
        void problem(Problem p) { result_.problems.push_back(std::move(p)); }

        void warn(const toml::source_region& where, std::string message)
        {
            problem(at(where, std::move(message), Severity::warning));
        }

        // Warnings about what a text looks like; in_what names it after "в".
        void check_looks(const std::string& text, const toml::source_region& where, std::string_view in_what,
            bool line_breaks = false)
        {
            for (std::string& message : text_warnings(text, in_what, line_breaks))
                warn(where, std::move(message));
        }

        // A text value, or a problem when the value is something else.
        std::optional<std::string> text_of(const toml::node& node, std::string_view key)
        {
            if (const auto* value = node.as_string())
                return value->get();
            problem(at(node.source(),
                "стойността на " + in_quotes(key) + " трябва да е текст в кавички: например "
                    + std::string(key) + " = \"…\""));
            return std::nullopt;
        }

        // A text shown as one item: not empty and on one line.
        void check_item_text(const std::string& text, const toml::source_region& where, std::string_view key)
        {
            if (text.empty())
                problem(at(where,
                    "стойността на " + in_quotes(key)
                        + " е празна: впишете текста между кавичките или махнете реда"));
            else if (has_line_break(text))
                problem(at(where,
                    "стойността на " + in_quotes(key)
                        + " съдържа нов ред: текстът се показва на един ред; махнете новия ред"));
        }

        void read_top(const toml::table& document)
        {
            bool has_title = false;
            for (auto&& [key, node] : document) {
                if (key == "title") {
                    has_title = true;
                    if (auto title = text_of(node, "title")) {
                        check_item_text(*title, node.source(), "title");
                        check_title(*title, node.source());
                        title_ = std::move(*title);
                    }
                } else if (key == "instructions") {
                    if (auto instructions = text_of(node, "instructions")) {
                        check_looks(*instructions, node.source(), "указанията", true);
                        instructions_ = with_crlf_lines(*instructions);
                    }
                } else if (key == "layout") {
                    read_layout(node);
                } else if (key == "pair") {
                    read_pairs(node);
                } else if (key == "name") {
                    if (auto name = text_of(node, "name")) {
                        if (is_package_name(*name))
                            result_.name = std::move(*name);
                        else
                            problem(at(node.source(),
                                "името " + in_quotes(*name)
                                    + " не става за име на пакет: пишете само малки латински букви, цифри и "
                                      "тирета, например name = \"avtori-i-tvorbi\""));
                    }
                } else if (key == "version") {
                    if (auto version = text_of(node, "version")) {
                        if (is_version(*version))
                            result_.version = std::move(*version);
                        else
                            problem(at(node.source(),
                                "версията " + in_quotes(*version)
                                    + " не става за версия на пакет: започнете с цифра и пишете само цифри, "
                                      "точки и латински букви, например version = \"1.1\""));
                    }
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(),
                            { "title", "instructions", "name", "version", "layout", "pair" },
                            "в началото на файла")));
                }
            }
            if (!has_title)
                problem({ 1, 1, "тестът няма заглавие: напишете title = \"…\" в началото на файла" });
        }

        void check_title(const std::string& title, const toml::source_region& where)
        {
            if (title.empty() || has_line_break(title))
                return;
            if (only_blanks(title)) {
                problem(at(where, "заглавието е само от интервали: напишете заглавие между кавичките"));
                return;
            }
            if (const int length = characters(title); length > max_title_characters)
                warn(where,
                    "заглавието е дълго " + std::to_string(length) + " знака, повече от "
                        + std::to_string(max_title_characters)
                        + ": краят му няма да се побере в горния край на прозореца; съкратете го");
            check_looks(title, where, "заглавието");
        }

        // A positive whole number of twips, or nothing after a problem.
        std::optional<int> twips_of(const toml::node& node, std::string_view what)
        {
            const auto* value = node.as_integer();
            if (!value || value->get() <= 0 || value->get() > max_twips) {
                problem(at(node.source(),
                    std::string(what)
                        + " трябва да е цяло положително число туипове (15 на пиксел), най-много 32767: "
                          "поправете числото"));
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
            layout_where_ = node.source();
            for (auto&& [key, value] : *table) {
                if (key == "width") {
                    if (auto width = twips_of(value, "„width“"))
                        width_ = *width;
                } else if (key == "left_list" || key == "right_list") {
                    read_list_geometry(value, key.str(), key == "left_list" ? left_list_ : right_list_);
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "width", "left_list", "right_list" }, "в [layout]")));
                }
            }
        }

        void read_list_geometry(const toml::node& node, std::string_view key, std::array<int, 2>& geometry)
        {
            const auto* list = node.as_array();
            if (!list || list->size() != 2) {
                problem(at(node.source(),
                    in_quotes(key) + " трябва да е две числа, [ляв край, ширина]: например "
                        + std::string(key) + " = [1120, 3135]"));
                return;
            }
            auto edge = twips_of(*list->get(0), "левият край в " + in_quotes(key));
            auto width = twips_of(*list->get(1), "ширината в " + in_quotes(key));
            if (edge && width) {
                geometry = { *edge, *width };
                geometry_where_[&geometry == &left_list_ ? 0 : 1] = node.source();
            }
        }

        void read_pairs(const toml::node& node)
        {
            const auto* rows = node.as_array();
            if (!rows || !rows->is_array_of_tables()) {
                problem(at(node.source(),
                    "„pair“ трябва да е списък от редове: пишете [[pair]] с двойни квадратни скоби пред "
                    "всеки "
                    "ред"));
                return;
            }
            for (const toml::node& element : *rows)
                read_row(*element.as_table());
        }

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
                        check_item_text(*text, node.source(), side_key[side]);
                        check_expression(*text, node.source(), side);
                        row.text[side] = std::move(*text);
                        row.text_where[side] = node.source();
                    }
                } else if (key == "explanation") {
                    row.explanation_where = node.source();
                    const auto* lines = node.as_array();
                    if (!lines) {
                        problem(at(node.source(),
                            "„explanation“ трябва да е списък от текстове: explanation = [\"ред\", "
                            "\"ред\"]"));
                        continue;
                    }
                    std::vector<std::string> texts;
                    for (const toml::node& line : *lines) {
                        if (auto text = text_of(line, "explanation")) {
                            if (has_line_break(*text))
                                problem(at(line.source(),
                                    "ред от обяснението съдържа нов ред: напишете всеки ред като отделен "
                                    "текст "
                                    "в списъка"));
                            else
                                check_looks(*text, line.source(), "реда от обяснението");
                            texts.push_back(std::move(*text));
                        }
                    }
                    row.explanation = std::move(texts);
                } else if (key == "picture") {
                    row.picture_where = node.source();
                    if (auto path = text_of(node, "picture")) {
                        if (path->empty())
                            problem(at(node.source(),
                                "стойността на „picture“ е празна: посочете файла на картината или махнете "
                                "реда"));
                        else
                            row.picture = std::move(*path);
                    }
                } else {
                    problem(at(key.source(),
                        unknown_key(key.str(), { "left", "right", "explanation", "picture" }, "в [[pair]]")));
                }
            }
            rows_.push_back(std::move(row));
        }

        void check_expression(const std::string& text, const toml::source_region& where, int side)
        {
            if (text.empty() || has_line_break(text))
                return;
            if (auto message = edge_blanks(text, std::string(side_the[side]) + " израз " + in_quotes(text)))
                warn(where, std::move(*message));
            check_looks(text, where, std::string(side_in[side]) + " израз");
        }

        // Numbers the rows, checks the rules that concern several rows and
        // builds the package.
        void build()
        {
            Content& c = result_.content;
            const Content builtin = content::builtin_content();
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
                    problem(at(row.where,
                        "този [[pair]] няма нито „left“, нито „right“: допишете израз или махнете реда"));
            }
            result_.correct_combinations = static_cast<int>(paired.size());
            if (!alone[left_side].empty() && !alone[right_side].empty()) {
                const Row& first_left = *alone[left_side].front();
                const Row& first_right = *alone[right_side].front();
                const bool left_first = first_left.where.begin < first_right.where.begin;
                const Row& later = left_first ? first_right : first_left;
                const Row& earlier = left_first ? first_left : first_right;
                problem(at(later.where,
                    std::string("този [[pair]] има само ") + (left_first ? "десен" : "ляв")
                        + " израз, а редът на ред " + std::to_string(earlier.where.begin.line) + " има само "
                        + (left_first ? "ляв" : "десен")
                        + ": изрази без двойка може да има само от едната страна, иначе двата биха се "
                          "свързали по позиция; махнете единия или ги запишете в един [[pair]]"));
            }

            std::array<std::vector<Row*>, 2> sides;
            for (int side : { left_side, right_side }) {
                sides[side] = paired;
                sides[side].insert(sides[side].end(), alone[side].begin(), alone[side].end());
                check_side(side, sides[side]);
                check_widths(side, sides[side]);
                auto& list = side == left_side ? c.danni0 : c.danni1;
                for (const Row* row : sides[side])
                    list.push_back(*row->text[side]);
            }
            for (std::size_t i = 0; i < sides[left_side].size(); ++i)
                sides[left_side][i]->left_number = static_cast<int>(i) + 1;
            if (!sides[left_side].empty() && !sides[right_side].empty()) {
                if (auto message = unscorable(static_cast<int>(sides[left_side].size()),
                        static_cast<int>(sides[right_side].size())))
                    problem(alone[right_side].empty()
                            ? Problem { 1, 1, std::move(*message) }
                            : at(alone[right_side].front()->text_where[right_side], std::move(*message)));
            }

            std::vector<std::string> flags { explanation_heading };
            flags.resize(explanation_flags + 1, "0");
            c.otgowor.assign(explanation_lists + 1, {});
            c.otgowor[0] = std::move(flags);
            c.spis_graf = { picture_heading };
            c.spis_graf.resize(std::max<std::size_t>(picture_flags, c.danni0.size()) + 1, "0");
            c.graphika.assign(picture_boxes + 1, nullptr);
            for (Row& row : rows_)
                place_extras(row);

            if (result_.ok()) {
                for (const std::string& fault : package_faults(c))
                    problem({ 1, 1,
                        "от този файл се получи неизправен пакет (" + fault
                            + "): това е грешка на програмата; съобщете я на разработчиците" });
            }
        }

        void check_side(int side, const std::vector<Row*>& rows)
        {
            const std::string key = side_key[side];
            if (rows.empty())
                problem({ 1, 1,
                    std::string("тестът няма нито един ") + (side == left_side ? "ляв" : "десен")
                        + " израз: напишете " + key + " = \"…\" в някой [[pair]]" });
            if (rows.size() > static_cast<std::size_t>(max_expressions))
                problem(at(rows[max_expressions]->text_where[side],
                    "повече от " + std::to_string(max_expressions) + " " + side_plural[side]
                        + " израза (файлът има " + std::to_string(rows.size()) + "): махнете излишните"));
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
                    std::string(side_the[side]) + " израз " + in_quotes(text) + " стои два пъти, на редове "
                        + std::to_string(earlier.begin.line) + " и " + std::to_string(later.begin.line)
                        + ": всеки израз може да стои само веднъж в списъка си; махнете или променете "
                          "единия"));
            }
            std::vector<Placed> placed;
            for (const Row* row : rows) {
                const toml::source_region& where = row->text_where[side];
                placed.push_back({ *row->text[side], static_cast<int>(where.begin.line),
                    static_cast<int>(where.begin.column) });
            }
            for (Problem& p : look_alikes(std::move(placed), side_the[side]))
                problem(std::move(p));
        }

        // Expressions wider than the text their list shows: the list has no
        // horizontal scroll bar, so their end is cut off.
        void check_widths(int side, const std::vector<Row*>& rows)
        {
            if (!measure_text_)
                return;
            const int list_twips = side == left_side ? left_list_[1] : right_list_[1];
            const auto shown_pixels
                = static_cast<int>(std::lround(static_cast<double>(list_twips) / tk::twips_per_pixel))
                - list_text_margin;
            for (const Row* row : rows) {
                const std::string& text = *row->text[side];
                const int width = measure_text_(text);
                if (width <= shown_pixels)
                    continue;
                const std::string widen
                    = "увеличете втората стойност на " + in_quotes(list_key[side]) + " в [layout]";
                warn(row->text_where[side],
                    std::string(side_the[side]) + " израз " + in_quotes(text) + " е широк "
                        + std::to_string(width) + " пиксела, а " + side_the[side] + " списък показва "
                        + std::to_string(shown_pixels)
                        + " пиксела текст: краят му няма да се вижда; съкратете израза или " + widen);
            }
        }

        void place_extras(Row& row)
        {
            const bool has_explanation = row.explanation.has_value();
            const bool has_picture = row.picture.has_value();
            if (!has_explanation && !has_picture)
                return;
            const toml::source_region& where = has_explanation ? row.explanation_where : row.picture_where;
            const std::string what = has_explanation && has_picture ? "обяснение и картина"
                : has_explanation                                   ? "обяснение"
                                                                    : "картина";
            if (!row.text[left_side]) {
                problem(at(where,
                    "този ред има " + what
                        + ", но няма ляв израз: обясненията и картините са на левите изрази; добавете "
                          "„left“ или махнете реда"));
                return;
            }
            const int k = row.left_number;
            if (k > explanation_lists) {
                problem(at(where,
                    "левият израз на този ред е номер " + std::to_string(k) + " и има " + what
                        + ", а такива може да имат само левите изрази от 1 до 30 (редовете с двете страни "
                          "се броят първи): преместете реда по-нагоре"));
                return;
            }
            if (has_explanation && !row.explanation->empty()) {
                result_.content.otgowor[0][static_cast<std::size_t>(k)] = "1";
                result_.content.otgowor[static_cast<std::size_t>(k)] = *row.explanation;
                ++result_.explanations;
            }
            if (has_picture)
                place_picture(row, k);
        }

        void place_picture(const Row& row, int k)
        {
            const std::string path
                = (std::filesystem::path(picture_folder_) / *row.picture).lexically_normal();
            result_.picture_paths.push_back(path);
            PictureLoad load = read_picture_(path);
            if (!load.picture) {
                problem(at(row.picture_where, "картината " + in_quotes(*row.picture) + ": " + load.problem));
                return;
            }
            static const std::array<const char*, 4> formats = { "png", "jpeg", "bmp", "gif" };
            if (!load.format.empty()
                && std::find(formats.begin(), formats.end(), load.format) == formats.end()) {
                std::string format = load.format;
                std::transform(format.begin(), format.end(), format.begin(),
                    [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; });
                problem(at(row.picture_where,
                    "картината " + in_quotes(*row.picture) + " е във формат " + shown(format)
                        + ", а програмата приема само PNG, JPEG, BMP и GIF: запишете я в един от тях"));
                return;
            }
            if (load.picture->empty() || load.picture->pixel_width > max_picture_pixels
                || load.picture->pixel_height > max_picture_pixels) {
                problem(at(row.picture_where,
                    "картината " + in_quotes(*row.picture) + " е " + std::to_string(load.picture->pixel_width)
                        + " × " + std::to_string(load.picture->pixel_height)
                        + " пиксела, а трябва да е от 1 до " + std::to_string(max_picture_pixels)
                        + " пиксела във всяка посока: намалете я"));
                return;
            }
            check_picture(row, load);
            result_.content.spis_graf[static_cast<std::size_t>(k)] = "1";
            result_.content.graphika[static_cast<std::size_t>(k)] = std::move(load.picture);
            ++result_.pictures;
        }

        // Warnings about a picture the program can show, but not well.
        void check_picture(const Row& row, const PictureLoad& load)
        {
            const int width = load.picture->pixel_width;
            const int height = load.picture->pixel_height;
            const std::string picture = "картината " + in_quotes(*row.picture);
            const std::string size = std::to_string(width) + " × " + std::to_string(height) + " пиксела";
            if (width > screen_pixels_wide || height > screen_pixels_high)
                warn(row.picture_where,
                    picture + " е " + size + ": прозорецът ѝ няма да се побере на училищен екран от "
                        + std::to_string(screen_pixels_wide) + " × " + std::to_string(screen_pixels_high)
                        + " пиксела; намалете я дотам");
            else if (width < min_picture_side || height < min_picture_side)
                warn(row.picture_where,
                    picture + " е " + size + ": под " + std::to_string(min_picture_side)
                        + " пиксела в едната посока тя едва се вижда; уголемете я");
            if (load.frames > 1)
                warn(row.picture_where,
                    picture + " е движеща се (" + std::to_string(load.frames)
                        + " кадъра), а програмата показва само първия кадър: запишете като картина кадъра, "
                          "който трябва да се вижда");
        }

        void check_layout()
        {
            const int client_width = width_ - tk::bordered_frame_width;
            for (int side : { left_side, right_side }) {
                const auto& [edge, width] = side == left_side ? left_list_ : right_list_;
                if (edge + width > client_width) {
                    const auto& where = geometry_where_[side] ? *geometry_where_[side] : layout_where_;
                    problem(at(where,
                        std::string(side == left_side ? "левият" : "десният") + " списък ("
                            + std::to_string(edge) + " + " + std::to_string(width)
                            + " туипа) не се побира в прозореца, който отвътре е широк "
                            + std::to_string(client_width) + " туипа („width“ без "
                            + std::to_string(tk::bordered_frame_width)
                            + " за рамката): стеснете списъка или увеличете „width“"));
                }
            }
        }

        const std::string& picture_folder_;
        const PictureReader& read_picture_;
        const TextMeasure& measure_text_;
        Source result_;
        std::string title_;
        std::optional<std::string> instructions_;
        int width_ = 11250;
        std::array<int, 2> left_list_ { 1120, 3135 };
        std::array<int, 2> right_list_ { 4360, 4575 };
        toml::source_region layout_where_;
        std::array<std::optional<toml::source_region>, 2> geometry_where_;
        std::vector<Row> rows_;
    };

} // namespace

Source read_toml(std::string_view text, const std::string& picture_folder, const PictureReader& read_picture,
    const TextMeasure& measure_text)
{
    return Reader(picture_folder, read_picture, measure_text).read(text);
}

} // namespace authoring
