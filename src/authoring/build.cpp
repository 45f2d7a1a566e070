// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The rules every test keeps, whatever format it came in: a Draft is checked
// value by value and row by row, numbered, and built into the package.
#include "authoring/checks.h"
#include "authoring/draft.h"
#include "toolkit/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace authoring {

using content::Content;
using content::explanation_flags;
using content::explanation_lists;
using content::lefts_with_extras;
using content::max_expressions;
using content::max_picture_pixels;
using content::picture_boxes;
using content::picture_flags;

namespace {

    // The index of the left and right side in every two-element array below, and in DraftRow's
    // text and text_where.
    constexpr int left_side = 0;
    constexpr int right_side = 1;
    // The TOML keys of the two expressions; check_item_text also compares its key against them.
    constexpr std::array<const char*, 2> side_key = { "left", "right" };
    // "левият израз", "десният израз"; "леви", "десни" for several.
    constexpr std::array<const char*, 2> side_the = { "левият", "десният" };
    constexpr std::array<const char*, 2> side_plural = { "леви", "десни" };
    // "в левия израз", "в десния израз"; "left_list", "right_list".
    constexpr std::array<const char*, 2> side_in = { "левия", "десния" };
    constexpr std::array<const char*, 2> list_key = { "left_list", "right_list" };
    // The form's cells and fields as the editor names them.
    constexpr std::array<const char*, 2> side_cell = { "„Ляв израз“", "„Десен израз“" };
    constexpr const char* width_field = "„Прозорец, ширина“";
    // Indexed as [side][part], where part is edge_part or width_part.
    constexpr std::array<std::array<const char*, 2>, 2> list_field
        = { { { "„Ляв списък, отляво“", "„Ляв списък, ширина“" },
            { "„Десен списък, отляво“", "„Десен списък, ширина“" } } };
    // Indexes into a layout pair {left edge, width}, both in twips.
    constexpr int edge_part = 0;
    constexpr int width_part = 1;

    // A place in twips as the form shows it, in whole pixels: where a thing
    // begins, rounded down as the form shows a length, and where it ends,
    // rounded up, so that what does not fit never looks as if it did.
    int pixels(int twips)
    {
        // Truncates for the non-negative lengths checked here. If twips_per_pixel were 15, for
        // instance, 1000 twips would give 66 here and 67 from pixels_up.
        return twips / tk::twips_per_pixel;
    }
    int pixels_up(int twips)
    {
        return (twips + tk::twips_per_pixel - 1) / tk::twips_per_pixel;
    }

    // "1 пиксел", "2 пиксела".
    std::string counted(int n, const char* one, const char* many)
    {
        // Only 1 takes the singular; 0 and every other count take the plural.
        return std::to_string(n) + " " + (n == 1 ? one : many);
    }

    Problem at(const Place& where, std::string message, Severity severity = Severity::refusal)
    {
        // A line or column below 1 is reported as 1, which is the start of the source.
        return { std::max(1, where.line), std::max(1, where.column), std::move(message), severity };
    }

    bool before(const Place& a, const Place& b)
    {
        // Orders places by line, then by column.
        return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    }

    bool has_line_break(std::string_view text)
    {
        // A lone CR counts as a break, just as LF does.
        return text.find_first_of("\r\n") != std::string_view::npos;
    }

    // Every line ends in CR LF, the last one included; line breaks written as
    // CR LF or LF alone both count as one.
    std::string with_crlf_lines(std::string_view text)
    {
        // Worked: "a\nb" gives "a\r\nb\r\n", and "a\r\n" gives "a\r\n", because a final break adds
        // no empty line. Empty input gives an empty string. A CR that is not followed by LF is
        // kept as it is.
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

    // A Builder lives for one build call. run() checks the package name and version, then each
    // text on its own, then builds the content along with the checks that span rows, and finally
    // sorts the problems by place. check_texts must come before build, because it drops empty
    // picture paths that place_extras would otherwise try to load.
    class Builder {
    public:
        Builder(Draft draft, BuiltTest& source, const std::string& picture_folder,
            const PictureReader& read_picture, const TextMeasure& measure_text)
            : d_(std::move(draft))
            , result_(source)
            , picture_folder_(picture_folder)
            , read_picture_(read_picture)
            , measure_text_(measure_text)
        {
        }

        void run()
        {
            check_package();
            check_texts();
            build();
            // stable_sort keeps problems found at the same place in the order they were found.
            std::stable_sort(
                result_.problems.begin(), result_.problems.end(), [](const Problem& a, const Problem& b) {
                    return std::tie(a.line, a.column) < std::tie(b.line, b.column);
                });
        }

    private:
        void problem(Problem p) { result_.problems.push_back(std::move(p)); }

        void warn(const Place& where, std::string message)
        {
            problem(at(where, std::move(message), Severity::warning));
        }

        // Warnings about what a text looks like; in_what names it after "в".
        void check_looks(
            const std::string& text, const Place& where, std::string_view in_what, bool line_breaks = false)
        {
            for (std::string& message : text_warnings(text, in_what, line_breaks))
                warn(where, std::move(message));
        }

        // When both are false, the messages use the remaining wording, which speaks of options
        // such as --title.
        bool keys() const { return d_.wording == Wording::toml; }
        bool form() const { return d_.wording == Wording::form; }

        // "този [[pair]]", "този ред", "този подвъпрос".
        std::string this_row() const { return "този " + d_.row_name; }

        // The number a message names a row by: the line of the place in a
        // file, the row's own number in the form's table.
        int row_number(const DraftRow& row, const Place& where) const
        {
            // In the form, a row is named by its index in d_.rows plus one, found by pointer
            // arithmetic. The row must therefore be an element of d_.rows itself, not a copy.
            return form() ? static_cast<int>(&row - d_.rows.data()) + 1 : where.line;
        }

        // The package's name and version, as a package can carry them.
        void check_package()
        {
            // Only the first rule that fails is reported, in this order: empty, reserved,
            // characters, a hyphen at either end, length. "Avtori" fails on its capital letter,
            // while "-abc" passes the character rule and fails on the hyphen.
            if (d_.name) {
                const std::string& name = *d_.name;
                const std::string example = keys() ? "name = \"avtori-i-tvorbi\"" : "avtori-i-tvorbi";
                const bool letters = std::all_of(name.begin(), name.end(), [](char ch) {
                    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-';
                });
                std::string message;
                if (name.empty())
                    message = keys() ? "стойността на „name“ е празна: впишете име, например " + example
                            + ", или махнете реда"
                                     : "името на пакета е празно: впишете име, например " + example;
                else if (name == reserved_package_name)
                    message = "името " + in_quotes(name)
                        + " е запазено за редактора на тестове (програмата zol-editor): изберете друго, "
                          "например "
                        + example;
                else if (!letters)
                    message = "името " + in_quotes(name)
                        + " не става за име на пакет: пишете само малки латински букви, цифри и тирета, "
                          "например "
                        + example;
                else if (name.front() == '-' || name.back() == '-')
                    message = "името " + in_quotes(name)
                        + " не става за име на пакет: то не може да започва или да завършва с тире; махнете "
                          "тирето";
                else if (name.size() > max_package_name)
                    message = "името " + in_quotes(name) + " е дълго " + std::to_string(name.size())
                        + " знака, а името на пакет може да е най-много " + std::to_string(max_package_name)
                        + ": съкратете го";
                // The name is kept only when it passed every rule.
                if (message.empty())
                    result_.name = name;
                else
                    problem(at(d_.name_where, std::move(message)));
            }
            const std::string& version = d_.version;
            // A valid version is kept. Otherwise one refusal is chosen: empty, too long if it
            // starts with a digit, or else the general format message. So a long version that
            // starts with a letter gets the format message.
            if (is_package_version(version)) {
                result_.version = version;
            } else if (version.empty()) {
                problem(at(d_.version_where,
                    keys()
                        ? "стойността на „version“ е празна: впишете версия, например version = \"1.0\", или "
                          "махнете реда"
                        : form() ? "версията е празна: впишете версия в полето „Версия“, например 1.0"
                                 : "версията е празна: впишете версия, например 1.0"));
            } else if (version.size() > max_package_version && version[0] >= '0' && version[0] <= '9') {
                problem(at(d_.version_where,
                    "версията " + in_quotes(version) + " е дълга " + std::to_string(version.size())
                        + " знака, а версията на пакет може да е най-много "
                        + std::to_string(max_package_version) + ": съкратете я"));
            } else {
                problem(at(d_.version_where,
                    "версията " + in_quotes(version)
                        + " не става за версия на пакет: започнете с цифра и пишете само цифри, точки и "
                          "латински "
                          "букви, например "
                        + (keys() ? "version = \"1.1\"" : "1.1")));
            }
        }

        // A text shown as one item: not empty and on one line. key is the
        // TOML key, which names the value in a TOML source.
        void check_item_text(const std::string& text, const Place& where, std::string_view key)
        {
            // Only the key "right" selects the right side. "left", "title" and any other key fall
            // to the left, whose words are used only when the key is not the title.
            const int side = key == side_key[right_side] ? right_side : left_side;
            const bool title = key == "title";
            const std::string what
                = title ? std::string("заглавието") : std::string(side_the[side]) + " израз";
            if (text.empty())
                problem(at(where,
                    keys() ? "стойността на " + in_quotes(key)
                            + " е празна: впишете текста между кавичките или махнете реда"
                        : form() ? (title ? "заглавието е празно: попълнете полето „Заглавие“"
                                          : what + " е празен: попълнете клетката " + side_cell[side])
                        : title ? std::string("заглавието е празно: дайте заглавие с --title „…“")
                                : what + " е празен: впишете го или махнете " + this_row()));
            else if (has_line_break(text))
                problem(at(where,
                    (keys() ? "стойността на " + in_quotes(key) : what)
                        + " съдържа нов ред: текстът се показва на един ред; махнете новия ред"));
        }

        void check_title(const std::string& title, const Place& where)
        {
            // Empty and multi-line titles are left to check_item_text, which runs first and has
            // already refused them.
            if (title.empty() || has_line_break(title))
                return;
            if (only_blanks(title)) {
                problem(at(where,
                    form() ? "заглавието е само от интервали: напишете заглавие в полето „Заглавие“"
                           : "заглавието е само от интервали: напишете заглавие между кавичките"));
                return;
            }
            // A title that is too long is only a warning, so the test still builds.
            if (const int length = characters(title); length > max_title_characters)
                warn(where,
                    "заглавието е дълго " + std::to_string(length) + " знака, повече от "
                        + std::to_string(max_title_characters)
                        + ": краят му няма да се побере в горния край на прозореца; съкратете го");
            check_looks(title, where, "заглавието");
        }

        void check_expression(const std::string& text, const Place& where, int side)
        {
            // As with titles, texts already refused by check_item_text are skipped.
            if (text.empty() || has_line_break(text))
                return;
            if (auto message = edge_blanks(text, std::string(side_the[side]) + " израз " + in_quotes(text)))
                warn(where, std::move(*message));
            check_looks(text, where, std::string(side_in[side]) + " израз");
        }

        // The rules for each text on its own: the title, the instructions, the
        // expressions, the explanation lines and the picture paths.
        void check_texts()
        {
            // Without a title, the form refuses at its title field. The other wordings refuse at
            // 1:1 unless the reader has already refused the title (title_refused), so it is not
            // reported twice.
            if (d_.title) {
                check_item_text(*d_.title, d_.title_where, "title");
                check_title(*d_.title, d_.title_where);
            } else if (form()) {
                problem(at(d_.title_where, "тестът няма заглавие: попълнете полето „Заглавие“"));
            } else if (!d_.title_refused) {
                problem({ 1, 1,
                    keys() ? "тестът няма заглавие: напишете title = \"…\" в началото на файла"
                           : "тестът няма заглавие: дайте му заглавие с --title „…“" });
            }
            // Instructions may span several lines, so line breaks are allowed in their look check.
            if (d_.instructions)
                check_looks(*d_.instructions, d_.instructions_where, "указанията", true);
            // rows is walked by reference because an empty picture path is reset below.
            for (DraftRow& row : d_.rows) {
                for (int side : { left_side, right_side })
                    if (row.text[side]) {
                        check_item_text(*row.text[side], row.text_where[side], side_key[side]);
                        check_expression(*row.text[side], row.text_where[side], side);
                    }
                if (row.explanation) {
                    for (std::size_t i = 0; i < row.explanation->size(); ++i) {
                        const std::string& line = (*row.explanation)[i];
                        // When there are fewer per-line places than lines, the place of the whole
                        // explanation stands in.
                        const Place& where = i < row.explanation_line_where.size()
                            ? row.explanation_line_where[i]
                            : row.explanation_where;
                        if (has_line_break(line))
                            problem(at(where,
                                form()
                                    ? "ред от обяснението съдържа нов ред: пишете всеки ред на обяснението "
                                      "отделно"
                                    : "ред от обяснението съдържа нов ред: напишете всеки ред като отделен "
                                      "текст в списъка"));
                        else
                            check_looks(line, where, "реда от обяснението");
                    }
                }
                if (row.picture && row.picture->empty()) {
                    problem(at(row.picture_where,
                        form() ? "клетката „Картина“ е празна: посочете файла на картината"
                               : "стойността на „picture“ е празна: посочете файла на картината или махнете "
                                 "реда"));
                    // Dropping the empty path keeps place_extras from loading it; an explanation
                    // on the same row is still placed.
                    row.picture.reset();
                }
            }
        }

        // Numbers the rows, checks the rules that concern several rows and
        // builds the package.
        void build()
        {
            Content& c = result_.content;
            const Content builtin = content::builtin_content();
            // A test without a title builds with an empty one, since its absence was already
            // refused in check_texts.
            c.danni3 = content::title_and_layout(
                d_.title.value_or(std::string()), d_.width, d_.left_list, d_.right_list);
            // Instructions that are given get CR LF line ends; without them, the built-in
            // instructions are used.
            c.ukazanie = d_.instructions ? with_crlf_lines(*d_.instructions) : builtin.ukazanie;
            check_layout();

            // Rows with both sides first, then the one-sided rows on their side.
            std::vector<const DraftRow*> paired;
            std::array<std::vector<const DraftRow*>, 2> alone;
            for (const DraftRow& row : d_.rows) {
                if (row.text[left_side] && row.text[right_side])
                    paired.push_back(&row);
                else if (row.text[left_side])
                    alone[left_side].push_back(&row);
                else if (row.text[right_side])
                    alone[right_side].push_back(&row);
                else if (!row.side_refused)
                    problem(at(row.where,
                        keys()
                            ? "този [[pair]] няма нито „left“, нито „right“: допишете израз или махнете реда"
                            : form() ? this_row()
                                + " няма нито ляв, нито десен израз: попълнете клетката „Ляв израз“ или "
                                  "„Десен "
                                  "израз“, или махнете реда"
                                     : this_row()
                                + " няма нито ляв, нито десен израз: допишете израз или го махнете"));
            }
            // Every paired row counts as one correct combination.
            result_.correct_combinations = static_cast<int>(paired.size());
            if (!alone[left_side].empty() && !alone[right_side].empty()) {
                const DraftRow& first_left = *alone[left_side].front();
                const DraftRow& first_right = *alone[right_side].front();
                const bool left_first = before(first_left.where, first_right.where);
                const DraftRow& later = left_first ? first_right : first_left;
                const DraftRow& earlier = left_first ? first_left : first_right;
                problem(at(later.where,
                    this_row() + " има само " + (left_first ? "десен" : "ляв") + " израз, а "
                        + (form() ? "" : "този на ") + "ред "
                        + std::to_string(row_number(earlier, earlier.where)) + " има само "
                        + (left_first ? "ляв" : "десен")
                        + ": изрази без двойка може да има само от едната страна, иначе двата биха се "
                          "свързали по позиция; махнете единия или "
                        + (keys()        ? "ги запишете в един [[pair]]"
                                : form() ? "ги запишете в един ред"
                                         : "ги свържете в една двойка")));
            }

            // Each side's list is the paired rows in source order, followed by that side's lone
            // rows. So the i-th paired row's two texts share position i in both lists. With 3
            // paired and 2 lone left rows, the left list has 5 texts and the right list has 3.
            std::array<std::vector<const DraftRow*>, 2> sides;
            for (int side : { left_side, right_side }) {
                sides[side] = paired;
                sides[side].insert(sides[side].end(), alone[side].begin(), alone[side].end());
                check_side(side, sides[side]);
                check_widths(side, sides[side]);
                // danni0 receives the left texts and danni1 the right ones.
                auto& list = side == left_side ? c.danni0 : c.danni1;
                for (const DraftRow* row : sides[side])
                    list.push_back(*row->text[side]);
            }
            // left_number_ maps each row with a left text to its 1-based place in the left list.
            // place_extras uses this number as the slot.
            for (std::size_t i = 0; i < sides[left_side].size(); ++i)
                left_number_[sides[left_side][i]] = static_cast<int>(i) + 1;
            // unscorable is asked only when both sides have texts. Its message stands at the first
            // lone right text, or at 1:1 when there is none.
            if (!sides[left_side].empty() && !sides[right_side].empty()) {
                if (auto message = unscorable(static_cast<int>(sides[left_side].size()),
                        static_cast<int>(sides[right_side].size())))
                    problem(alone[right_side].empty()
                            ? Problem { 1, 1, std::move(*message) }
                            : at(alone[right_side].front()->text_where[right_side], std::move(*message)));
            }

            // Index 0 of otgowor and of spis_graf holds a heading, so content slot k sits at index
            // k. otgowor[0] is the heading followed by explanation_flags zeros. spis_graf gets the
            // heading plus at least picture_flags zeros, or more if the left list is longer.
            std::vector<std::string> flags { content::explanation_flags_heading };
            flags.resize(explanation_flags + 1, "0");
            c.otgowor.assign(explanation_lists + 1, {});
            c.otgowor[0] = std::move(flags);
            c.spis_graf = { content::picture_flags_heading };
            c.spis_graf.resize(std::max<std::size_t>(picture_flags, c.danni0.size()) + 1, "0");
            c.graphika.assign(picture_boxes + 1, nullptr);
            // Extras are placed for every row, including right-only rows, which place_extras
            // refuses.
            for (const DraftRow& row : d_.rows)
                place_extras(row);

            // The finished content is checked for faults only when the build is otherwise ok(). A
            // fault found at that point is worded as a program error, not as a problem in the
            // source.
            if (result_.ok()) {
                for (const std::string& fault : package_faults(c))
                    problem({ 1, 1,
                        std::string(form() ? "от този тест" : "от този файл")
                            + " се получи неизправен пакет (" + fault
                            + "): това е грешка на програмата; съобщете я на разработчиците" });
            }
        }

        void check_side(int side, const std::vector<const DraftRow*>& rows)
        {
            const std::string key = side_key[side];
            // A side with no text is refused at 1:1, because it has no place of its own.
            if (rows.empty())
                problem({ 1, 1,
                    std::string("тестът няма нито един ") + (side == left_side ? "ляв" : "десен") + " израз: "
                        + (keys() ? "напишете " + key + " = \"…\" в някой [[pair]]"
                                : form()
                                ? "попълнете клетката " + std::string(side_cell[side]) + " поне на един ред"
                                : std::string("добавете поне една двойка")) });
            // The refusal stands at the first text over the limit, the one at index
            // max_expressions.
            if (rows.size() > static_cast<std::size_t>(max_expressions))
                problem(at(rows[max_expressions]->text_where[side],
                    "повече от " + std::to_string(max_expressions) + " " + side_plural[side] + " израза ("
                        + (form() ? "таблицата" : "файлът") + " има " + std::to_string(rows.size())
                        + "): махнете излишните"));
            // The keys are views into the rows' texts, which stay in d_ for the Builder's whole
            // life. Each later equal text is refused once.
            std::map<std::string_view, const DraftRow*> first;
            for (const DraftRow* row : rows) {
                const std::string& text = *row->text[side];
                auto [found, inserted] = first.emplace(text, row);
                if (inserted)
                    continue;
                // Rows with both sides come first in the package: name the two in the source's order.
                const bool one_first = before(found->second->text_where[side], row->text_where[side]);
                const DraftRow& earlier = one_first ? *found->second : *row;
                const DraftRow& later = one_first ? *row : *found->second;
                const std::string earlier_row = std::to_string(row_number(earlier, earlier.text_where[side]));
                problem(at(later.text_where[side],
                    std::string(side_the[side]) + " израз " + in_quotes(text)
                        + (form() ? " стои още веднъж, на ред " + earlier_row
                                  : " стои два пъти, на редове " + earlier_row + " и "
                                    + std::to_string(later.text_where[side].line))
                        + ": всеки израз може да стои само веднъж в списъка си; махнете или променете "
                          "единия"));
            }
            // Each text is passed along with its place and the number by which messages name its
            // row.
            std::vector<Placed> placed;
            for (const DraftRow* row : rows) {
                const Place& where = row->text_where[side];
                placed.push_back({ *row->text[side], where.line, where.column, row_number(*row, where) });
            }
            for (Problem& p : look_alikes(std::move(placed), side_the[side], !form()))
                problem(std::move(p));
        }

        // Expressions wider than the text their list shows: the list has no
        // horizontal scroll bar, so their end is cut off.
        void check_widths(int side, const std::vector<const DraftRow*>& rows)
        {
            // Without a measuring function, no widths are checked.
            if (!measure_text_)
                return;
            // The list's width is the second number of its layout pair. The text area is that
            // width rounded to whole pixels, minus list_text_margin.
            const int list_twips = side == left_side ? d_.left_list[1] : d_.right_list[1];
            const auto shown_pixels
                = static_cast<int>(std::lround(static_cast<double>(list_twips) / tk::twips_per_pixel))
                - list_text_margin;
            for (const DraftRow* row : rows) {
                const std::string& text = *row->text[side];
                const int width = measure_text_(text);
                if (width <= shown_pixels)
                    continue;
                // The advice depends on the wording. The form names its width field, and TOML
                // names [layout]. The remaining wording first asks for an import into TOML.
                const std::string widen = form() ? "увеличете " + std::string(list_field[side][width_part])
                                                 : (keys() ? "" : "внесете теста в TOML (scripts/import) и ")
                        + std::string("увеличете втората стойност на ") + in_quotes(list_key[side])
                        + " в [layout]";
                warn(row->text_where[side],
                    std::string(side_the[side]) + " израз " + in_quotes(text) + " е широк "
                        + std::to_string(width) + " пиксела, а " + side_the[side] + " списък показва "
                        + std::to_string(shown_pixels)
                        + " пиксела текст: краят му няма да се вижда; съкратете израза или " + widen);
            }
        }

        void place_extras(const DraftRow& row)
        {
            const bool has_explanation = row.explanation.has_value();
            const bool has_picture = row.picture.has_value();
            // A row with neither an explanation nor a picture needs nothing here.
            if (!has_explanation && !has_picture)
                return;
            // Messages stand at the explanation when there is one, and otherwise at the picture.
            const Place& where = has_explanation ? row.explanation_where : row.picture_where;
            const std::string what = has_explanation && has_picture ? "обяснение и картина"
                : has_explanation                                   ? "обяснение"
                                                                    : "картина";
            // Extras belong to left texts, so a row without one is refused and nothing of it is
            // placed.
            if (!row.text[left_side]) {
                problem(at(where,
                    this_row() + " има " + what
                        + ", но няма ляв израз: обясненията и картините са на левите изрази; добавете "
                        + (keys() ? std::string("„left“ или махнете реда")
                                  : (form() ? std::string("ляв израз в клетката „Ляв израз“ или изтрийте ")
                                            : std::string("ляв израз или махнете "))
                                    + (has_explanation && has_picture ? "обяснението и картината"
                                            : has_explanation         ? "обяснението"
                                                                      : "картината"))));
                return;
            }
            // Every row with a left text went into the left list in build, so at() finds it.
            const int k = left_number_.at(&row);
            // Paired rows are numbered first, so a lone left row with extras can fall past
            // lefts_with_extras even when it comes early in the source.
            if (k > lefts_with_extras) {
                problem(at(where,
                    "левият израз на този ред е номер " + std::to_string(k) + " и има " + what
                        + ", а такива може да имат само левите изрази от 1 до "
                        + std::to_string(lefts_with_extras)
                        + " (редовете с двете страни се броят първи): преместете реда по-нагоре"));
                return;
            }
            // An empty explanation list is accepted, but it sets no flag and is not counted.
            if (has_explanation && !row.explanation->empty()) {
                result_.content.otgowor[0][static_cast<std::size_t>(k)] = "1";
                result_.content.otgowor[static_cast<std::size_t>(k)] = *row.explanation;
                ++result_.explanations;
            }
            if (has_picture)
                place_picture(row, k);
        }

        void place_picture(const DraftRow& row, int k)
        {
            // The path is taken relative to the picture folder and normalised lexically. It is
            // listed in picture_paths even if it then fails to load.
            const std::string path
                = (std::filesystem::path(picture_folder_) / *row.picture).lexically_normal();
            result_.picture_paths.push_back(path);
            PictureLoad load = read_picture_(path);
            // A failed read is refused with the reader's own message.
            if (!load.picture) {
                problem(at(row.picture_where, "картината " + in_quotes(*row.picture) + ": " + load.problem));
                return;
            }
            static const std::array<const char*, 4> formats = { "png", "jpeg", "bmp", "gif" };
            // An empty format name passes. A named format outside the four is refused and shown in
            // capitals: "webp" becomes "WEBP".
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
            // An empty picture, or one wider or taller than max_picture_pixels, is refused before
            // its looks are checked.
            if (load.picture->empty() || load.picture->pixel_width > max_picture_pixels
                || load.picture->pixel_height > max_picture_pixels) {
                problem(at(row.picture_where,
                    "картината " + in_quotes(*row.picture) + " е " + std::to_string(load.picture->pixel_width)
                        + " × " + std::to_string(load.picture->pixel_height)
                        + " пиксела, а трябва да е от 1 до " + std::to_string(max_picture_pixels)
                        + " пиксела във всяка посока: намалете я"));
                return;
            }
            // check_picture gives only warnings, so the picture is placed after it: slot k gets
            // the flag "1" and the picture is moved in.
            check_picture(row, load);
            result_.content.spis_graf[static_cast<std::size_t>(k)] = "1";
            result_.content.graphika[static_cast<std::size_t>(k)] = std::move(load.picture);
            ++result_.pictures;
        }

        // True when the picture box of the main window leaves out some of
        // what the picture shows: it is wider or taller than the box, and the
        // part beyond is not a margin of one colour.
        static bool cut_off(const tk::Picture& picture)
        {
            const int width = picture.pixel_width;
            const int height = picture.pixel_height;
            // A picture within the thumbnail in both directions shows whole.
            if (width <= thumbnail_pixels_wide && height <= thumbnail_pixels_high)
                return false;
            // When the pixel data does not match width × height, the picture is counted as cut off
            // instead of being read out of range.
            if (picture.pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
                return true;
            const auto pixel = [&](int x, int y) {
                return picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x)];
            };
            // The margin colour is the first pixel outside the thumbnail. It is taken just right
            // of the thumbnail on the top row when the picture is wider, and otherwise just below
            // it in the first column.
            const std::uint32_t margin = width > thumbnail_pixels_wide ? pixel(thumbnail_pixels_wide, 0)
                                                                       : pixel(0, thumbnail_pixels_high);
            // Rows within the thumbnail's height are scanned only to the right of it, while rows
            // below it are scanned in full. Any pixel other than the margin colour means content
            // is cut off, so a picture that is only wider, with a plain one-colour strip on the
            // right, gives false.
            for (int y = 0; y < height; ++y)
                for (int x = y < thumbnail_pixels_high ? thumbnail_pixels_wide : 0; x < width; ++x)
                    if (pixel(x, y) != margin)
                        return true;
            return false;
        }

        // Warnings about a picture the program can show, but not well.
        void check_picture(const DraftRow& row, const PictureLoad& load)
        {
            // Both sides are at least 1 here, since place_picture has already refused empty
            // pictures.
            const int width = load.picture->pixel_width;
            const int height = load.picture->pixel_height;
            const std::string picture = "картината " + in_quotes(*row.picture);
            const std::string size = std::to_string(width) + " × " + std::to_string(height) + " пиксела";
            // Too large and too small exclude each other here, so at most one of these two
            // warnings is given.
            if (width > screen_pixels_wide || height > screen_pixels_high)
                warn(row.picture_where,
                    picture + " е " + size + ": прозорецът ѝ няма да се побере на училищен екран от "
                        + std::to_string(screen_pixels_wide) + " × " + std::to_string(screen_pixels_high)
                        + " пиксела; намалете я дотам");
            else if (width < min_picture_side || height < min_picture_side)
                warn(row.picture_where,
                    picture + " е " + size + ": под " + std::to_string(min_picture_side)
                        + " пиксела в едната посока тя едва се вижда; уголемете я");
            if (cut_off(*load.picture))
                warn(row.picture_where,
                    picture + " е " + size
                        + ", а полето за картина в главния прозорец показва само горния ѝ ляв " + "ъгъл, "
                        + std::to_string(thumbnail_pixels_wide) + " × "
                        + std::to_string(thumbnail_pixels_high)
                        + " пиксела; останалото ученикът вижда едва когато щракне върху полето и картината "
                          "се "
                          "отвори цялата; намалете я до "
                        + std::to_string(thumbnail_pixels_wide) + " × "
                        + std::to_string(thumbnail_pixels_high) + " пиксела, ако трябва да се вижда веднага");
            // For an animated picture, only the first frame is shown.
            if (load.frames > 1)
                warn(row.picture_where,
                    picture + " е движеща се (" + std::to_string(load.frames)
                        + " кадъра), а програмата показва само първия кадър: запишете като картина кадъра, "
                          "който трябва да се вижда");
        }

        // Where a length of the layout stands: the number itself where the
        // source gives it, else its list, else the layout.
        Place list_place(int side, int part) const
        {
            // Falls back from the number's own place to its list's place, then to the place of
            // [layout], and finally to Place {}, which at() reports no lower than 1:1.
            if (d_.list_part_where[side][part])
                return *d_.list_part_where[side][part];
            return d_.list_where[side] ? *d_.list_where[side] : d_.layout_where.value_or(Place {});
        }

        Place width_place() const
        {
            return d_.width_where ? *d_.width_where : d_.layout_where.value_or(Place {});
        }

        // A length of the layout that the window can take; in a TOML file
        // the reader has refused any other already.
        bool check_length(int twips, const Place& where, const std::string& field, const std::string& key)
        {
            // Lengths from 1 to max_twips are accepted. The form's message gives the limit in
            // pixels, the others give it in twips.
            if (twips > 0 && twips <= content::max_twips)
                return true;
            problem(at(where,
                form() ? field + " трябва да е от 1 до " + std::to_string(pixels(content::max_twips))
                        + " пиксела: поправете числото"
                       : key + " трябва да е цяло положително число туипове ("
                        + std::to_string(tk::twips_per_pixel) + " на пиксел), най-много "
                        + std::to_string(content::max_twips) + ": поправете числото"));
            return false;
        }

        // Each list inside the window, and the two lists side by side.
        void check_layout()
        {
            const std::array<std::array<int, 2>, 2> lists = { d_.left_list, d_.right_list };
            // Each check is written as check && valid, so that every length is checked and
            // reported, not only the first bad one.
            bool valid = check_length(d_.width, width_place(), width_field, "„width“");
            for (int side : { left_side, right_side }) {
                const std::string key = in_quotes(list_key[side]);
                valid = check_length(lists[side][edge_part], list_place(side, edge_part),
                            list_field[side][edge_part], "левият край в " + key)
                    && valid;
                valid = check_length(lists[side][width_part], list_place(side, width_part),
                            list_field[side][width_part], "ширината в " + key)
                    && valid;
            }
            // With any bad length the sums below would mean nothing, so they are skipped.
            if (!valid)
                return;

            // Lists must fit the client width, which is the window width less the frame.
            const int client_width = d_.width - tk::bordered_frame_width;
            for (int side : { left_side, right_side }) {
                const auto& [edge, width] = lists[side];
                // A list fits when its edge plus its width is at most the client width.
                if (edge + width <= client_width)
                    continue;
                const std::string list = std::string(side_the[side]) + " списък";
                // The form reports in pixels, with the start rounded down and the end rounded up;
                // the other wordings report in twips.
                if (form())
                    problem(at(list_place(side, width_part),
                        list + " (от " + std::to_string(pixels(edge)) + " до "
                            + std::to_string(pixels_up(edge + width))
                            + " пиксела) не се побира в прозореца, който отвътре е широк "
                            + std::to_string(pixels(client_width)) + " пиксела (" + width_field + " без "
                            + std::to_string(pixels(tk::bordered_frame_width)) + " за рамката): намалете "
                            + list_field[side][width_part] + " или " + list_field[side][edge_part]
                            + ", или увеличете " + width_field));
                else
                    problem(at(list_place(side, width_part),
                        list + " (" + std::to_string(edge) + " + " + std::to_string(width)
                            + " туипа) не се побира в прозореца, който отвътре е широк "
                            + std::to_string(client_width) + " туипа („width“ без "
                            + std::to_string(tk::bordered_frame_width)
                            + " за рамката): стеснете списъка или увеличете „width“"));
            }

            // Lists that share a strip of the window: one hides a part of the other.
            const int left_end = lists[left_side][edge_part] + lists[left_side][width_part];
            const int right_end = lists[right_side][edge_part] + lists[right_side][width_part];
            // Worked: a left list from 100 to 2000 and a right list from 1800 to 3500 overlap by
            // 200 twips. Zero or less means the lists at most touch.
            const int overlap = std::min(left_end, right_end)
                - std::max(lists[left_side][edge_part], lists[right_side][edge_part]);
            if (overlap <= 0)
                return;
            if (form()) {
                const auto from_to = [](const std::array<int, 2>& list) {
                    return "от " + std::to_string(pixels(list[edge_part])) + " до "
                        + std::to_string(pixels_up(list[edge_part] + list[width_part]));
                };
                // An overlap is only a warning, placed at the right list's edge.
                warn(list_place(right_side, edge_part),
                    "левият и десният списък се застъпват с "
                        + counted(pixels_up(overlap), "пиксел", "пиксела") + ": левият е "
                        + from_to(lists[left_side]) + ", а десният " + from_to(lists[right_side])
                        + " пиксела, и единият закрива част от другия; увеличете "
                        + list_field[right_side][edge_part] + " или намалете "
                        + list_field[left_side][width_part]);
            } else {
                const auto from_to = [](const std::array<int, 2>& list) {
                    return "от " + std::to_string(list[edge_part]) + " до "
                        + std::to_string(list[edge_part] + list[width_part]);
                };
                warn(list_place(right_side, edge_part),
                    "левият и десният списък се застъпват с " + counted(overlap, "туип", "туипа")
                        + ": левият е " + from_to(lists[left_side]) + ", а десният "
                        + from_to(lists[right_side])
                        + " туипа, и единият закрива част от другия; увеличете първото число на „right_list“ "
                          "или намалете второто на „left_list“ в [layout]");
            }
        }

        // The draft is owned by the Builder. The other members refer to the caller's objects,
        // which outlive the Builder, since it lives only for one build call.
        Draft d_;
        BuiltTest& result_;
        const std::string& picture_folder_;
        const PictureReader& read_picture_;
        const TextMeasure& measure_text_;
        // Keyed by the rows' addresses in d_.rows, which stay valid as long as those rows are not
        // moved.
        std::unordered_map<const DraftRow*, int> left_number_;
    };

} // namespace

void build(Draft draft, BuiltTest& source, const std::string& picture_folder,
    const PictureReader& read_picture, const TextMeasure& measure_text)
{
    // A temporary Builder runs once, and every problem it finds goes into source.
    Builder(std::move(draft), source, picture_folder, read_picture, measure_text).run();
}

} // namespace authoring
