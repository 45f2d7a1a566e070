// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of a spreadsheet saved as text: libcsv splits the cells as RFC
// 4180 quotes them; the reader feeds it byte by byte so that every cell keeps
// the line and column where it begins.
#include "authoring/csv_source.h"

#include "authoring/encoding.h"

#include <algorithm>
#include <array>
#include <csv.h>
#include <map>
#include <memory>
#include <span>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace authoring {

namespace {

    constexpr std::size_t columns = 4; // left, right, explanation, picture
    constexpr std::array<const char*, columns> column_name = { "ляво", "дясно", "обяснение", "картина" };

    // The words a heading of each column may read, in lower case.
    const std::array<std::vector<std::string_view>, columns>& heading_words()
    {
        static const std::array<std::vector<std::string_view>, columns> words = { {
            { "ляво", "лява", "лява колона", "left" },
            { "дясно", "дясна", "дясна колона", "right" },
            { "обяснение", "обяснения", "explanation" },
            { "картина", "картинка", "picture" },
        } };
        return words;
    }

    // Words a heading of a sheet's column often holds, beside the column
    // names above; lower case.
    constexpr auto heading_like_words = std::to_array<std::string_view>({ "въпрос", "въпроси", "отговор",
        "отговори", "дума", "думи", "антоним", "антоними", "синоним", "синоними", "термин", "термини",
        "понятие", "понятия", "определение", "определения", "значение", "значения", "превод", "израз",
        "изрази", "снимка", "изображение", "колона", "лява", "дясна", "ляво", "дясно", "обяснение",
        "обяснения", "картина", "картинка", "left", "right", "explanation", "picture", "question", "answer",
        "word", "term", "definition", "meaning", "translation", "image", "column", "expression" });

    // At most this many words and characters in each cell of a heading.
    constexpr int heading_words_at_most = 3;
    constexpr int heading_characters_at_most = 30;

    struct Cell {
        std::string text;
        Place where;
        bool quoted = false;
    };
    using Record = std::vector<Cell>;

    bool blank(std::string_view text)
    {
        return text.find_first_not_of(" \t") == std::string_view::npos;
    }

    std::string_view trimmed(std::string_view text)
    {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }

    // The column a heading names, or nothing when it reads like no heading.
    std::optional<std::size_t> heading_column(std::string_view text)
    {
        std::string lower;
        icu::UnicodeString::fromUTF8(trimmed(text)).toLower().toUTF8String(lower);
        for (std::size_t column = 0; column < columns; ++column)
            for (std::string_view word : heading_words()[column])
                if (lower == word)
                    return column;
        return std::nullopt;
    }

    // True unless ICU's charset detection finds another single-byte Cyrillic
    // encoding likelier than Windows-1251: a spreadsheet program saves in
    // it by default, and a short text often leaves the detection unsure.
    bool looks_windows_1251(std::string_view text)
    {
        for (const std::string& name : likely_charsets(text)) {
            if (name == "windows-1251")
                return true;
            if (name == "KOI8-R" || name == "ISO-8859-5")
                return false;
        }
        return true;
    }

    std::optional<std::string> from_windows_1251(std::string_view text)
    {
        if (text.size() > (1u << 29))
            return std::nullopt;
        std::string result(text.size() * 3 + 1, '\0');
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length
            = ucnv_convert("UTF-8", "windows-1251", result.data(), static_cast<std::int32_t>(result.size()),
                text.data(), static_cast<std::int32_t>(text.size()), &status);
        if (U_FAILURE(status))
            return std::nullopt;
        result.resize(static_cast<std::size_t>(length));
        return result;
    }

    // The separator the first rows use most consistently: for each of tab,
    // semicolon and comma, the number of rows (outside quotes) where it
    // stands as often as it most often does. A file of one column gets a comma.
    char separator_of(std::string_view text)
    {
        constexpr std::array<char, 3> candidates = { '\t', ';', ',' }; // the first wins a tie
        constexpr int rows_looked_at = 20;
        std::vector<std::array<int, 3>> counts;
        std::array<int, 3> row {};
        bool quoted = false;
        bool any = false;
        for (std::size_t i = 0; i < text.size() && counts.size() < rows_looked_at; ++i) {
            const char ch = text[i];
            if (ch == '"') {
                quoted = !quoted;
            } else if (!quoted && (ch == '\n' || ch == '\r')) {
                if (any)
                    counts.push_back(row);
                row = {};
                any = false;
                continue;
            } else if (!quoted) {
                for (std::size_t c = 0; c < candidates.size(); ++c)
                    row[c] += ch == candidates[c] ? 1 : 0;
            }
            any = true;
        }
        if (any && counts.size() < rows_looked_at)
            counts.push_back(row);

        char best = ',';
        int best_score = 0;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            std::map<int, int> rows_with; // how often it stands -> in how many rows
            for (const auto& counted : counts)
                if (counted[c] > 0)
                    ++rows_with[counted[c]];
            int score = 0;
            for (const auto& [times, rows] : rows_with)
                score = std::max(score, rows);
            if (score > best_score) {
                best = candidates[c];
                best_score = score;
            }
        }
        return best;
    }

    int no_space(unsigned char)
    {
        return 0;
    }

    // Splits UTF-8 text into records, each cell with its place.
    class Splitter {
    public:
        explicit Splitter(std::vector<Problem>& problems)
            : problems_(problems)
        {
        }

        std::optional<std::vector<Record>> split(std::string_view text, char separator)
        {
            csv_parser parser {};
            if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
                return std::nullopt;
            const std::unique_ptr<csv_parser, decltype(&csv_free)> owner(&parser, &csv_free);
            csv_set_delim(&parser, static_cast<unsigned char>(separator));
            csv_set_space_func(&parser, &no_space);

            for (std::size_t i = 0; i < text.size(); ++i) {
                const char ch = text[i];
                if (cell_pending_ && (in_record_ || (ch != '\n' && ch != '\r'))) {
                    cell_where_ = here_;
                    cell_quoted_ = ch == '"';
                    cell_pending_ = false;
                    in_record_ = true;
                }
                if (!cell_pending_ && (static_cast<unsigned char>(ch) & 0xC0) != 0x80
                    && ++cell_characters_ > max_text_characters) {
                    refuse_at(cell_where_,
                        "клетката е по-дълга от " + std::to_string(max_text_characters)
                            + " знака, а толкова дълъг текст тестът не показва: ако кавичката в началото ѝ "
                              "не е затворена, затворете я; иначе скъсете текста");
                    return std::nullopt;
                }
                if (csv_parse(&parser, &ch, 1, &on_cell, &on_record, this) != 1) {
                    refuse_at(here_,
                        ch == '"' && !cell_quoted_
                            ? "кавичка в клетка, която не започва с кавичка: оградете цялата клетка в "
                              "кавички "
                              "и удвоете кавичките в нея (\"\")"
                            : "след затварящата кавичка на клетката стои още текст: удвоете кавичките вътре "
                              "в клетката (\"\") или махнете текста след нея");
                    return std::nullopt;
                }
                advance(text, i);
                if (rows_over_) {
                    // The rest is not read: a test holds no more.
                    refuse_at(*rows_over_,
                        "таблицата има повече от " + std::to_string(content::max_expressions)
                            + " реда, а тестът побира най-много " + std::to_string(content::max_expressions)
                            + " израза от всяка страна; редовете нататък не се четат: разделете "
                              "таблицата на няколко теста");
                    return std::nullopt;
                }
            }
            if (csv_fini(&parser, &on_cell, &on_record, this) != 0) {
                refuse_at(cell_where_,
                    "кавичката в началото на клетката не е затворена до края на файла: сложете затваряща "
                    "кавичка (\") в края на клетката");
                return std::nullopt;
            }
            return std::move(records_);
        }

    private:
        static void on_cell(void* data, std::size_t length, void* self_pointer)
        {
            auto& self = *static_cast<Splitter*>(self_pointer);
            self.record_.push_back({ std::string(static_cast<const char*>(data), data ? length : 0),
                self.cell_where_, self.cell_quoted_ });
            self.cell_pending_ = true;
            self.cell_characters_ = 0;
        }

        static void on_record(int, void* self_pointer)
        {
            auto& self = *static_cast<Splitter*>(self_pointer);
            // Rows that are not blank, counted past a row of headings.
            if (!std::all_of(self.record_.begin(), self.record_.end(),
                    [](const Cell& cell) { return blank(cell.text); })
                && ++self.rows_ > static_cast<std::size_t>(content::max_expressions) + 1)
                self.rows_over_ = self.record_.front().where;
            self.records_.push_back(std::move(self.record_));
            self.record_.clear();
            self.cell_pending_ = true;
            self.in_record_ = false;
        }

        // Moves here_ past the byte at i: LF, CR LF and a CR alone end a
        // line; the bytes that continue a UTF-8 character take no column.
        void advance(std::string_view text, std::size_t i)
        {
            const char ch = text[i];
            if (ch == '\n' || (ch == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
                ++here_.line;
                here_.column = 1;
            } else if (ch != '\r' && (static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
                ++here_.column;
            }
        }

        void refuse_at(Place where, std::string message)
        {
            Problem problem { where.line, where.column, std::move(message) };
            problem.syntax = true;
            problems_.push_back(std::move(problem));
        }

        std::vector<Problem>& problems_;
        std::vector<Record> records_;
        Record record_;
        Place here_;
        Place cell_where_;
        bool cell_quoted_ = false;
        std::size_t cell_characters_ = 0;
        std::size_t rows_ = 0;
        std::optional<Place> rows_over_;
        bool cell_pending_ = true;
        bool in_record_ = false;
    };

    // True for a first row that reads like column headings: each of its
    // cells is blank or a heading.
    bool is_heading_row(const Record& record)
    {
        bool any = false;
        for (const Cell& cell : record) {
            if (blank(cell.text))
                continue;
            if (!heading_column(cell.text))
                return false;
            any = true;
        }
        return any;
    }

    void check_headings(const Record& record, std::vector<Problem>& problems)
    {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (blank(record[i].text))
                continue;
            const std::size_t column = *heading_column(record[i].text);
            if (column != i)
                problems.push_back({ record[i].where.line, record[i].where.column,
                    "колона " + std::to_string(i + 1) + " е озаглавена " + in_quotes(trimmed(record[i].text))
                        + ", а колоните се четат в реда ляво, дясно, обяснение, картина; тук е колоната "
                        + in_quotes(i < columns ? column_name[i] : "излишна")
                        + ": подредете колоните в този ред" });
        }
    }

    // What a cell holds, as far as telling a heading from a row goes.
    enum class Kind { text, number, picture };

    Kind kind_of(std::string_view text)
    {
        text = trimmed(text);
        std::string lower;
        icu::UnicodeString::fromUTF8(text).toLower().toUTF8String(lower);
        for (std::string_view extension : { ".png", ".jpg", ".jpeg", ".gif", ".bmp", ".svg", ".webp" })
            if (lower.ends_with(extension))
                return Kind::picture;
        if (!text.empty() && text.front() >= '0' && text.front() <= '9')
            return Kind::number;
        return Kind::text;
    }

    const char* kind_name(Kind kind)
    {
        return kind == Kind::number ? "число" : kind == Kind::picture ? "картина" : "текст";
    }

    // The words of a cell in lower case (letters only, split at anything else).
    std::vector<std::string> words_of(std::string_view text)
    {
        const icu::UnicodeString lower = icu::UnicodeString::fromUTF8(text).toLower();
        std::vector<std::string> words;
        icu::UnicodeString word;
        for (std::int32_t i = 0; i < lower.length(); i = lower.moveIndex32(i, 1)) {
            const UChar32 ch = lower.char32At(i);
            if (u_isalpha(ch)) {
                word.append(ch);
            } else if (!word.isEmpty()) {
                words.emplace_back();
                word.toUTF8String(words.back());
                word.remove();
            }
        }
        if (!word.isEmpty()) {
            words.emplace_back();
            word.toUTF8String(words.back());
        }
        return words;
    }

    bool short_cell(std::string_view text)
    {
        text = trimmed(text);
        return icu::UnicodeString::fromUTF8(text).countChar32() <= heading_characters_at_most
            && std::count(text.begin(), text.end(), ' ') < heading_words_at_most;
    }

    // Two rows are of one kind when every column both fill holds the same kind of thing.
    bool same_kind(const Record& one, const Record& other)
    {
        for (std::size_t i = 0; i < columns && i < one.size() && i < other.size(); ++i)
            if (!blank(one[i].text) && !blank(other[i].text)
                && kind_of(one[i].text) != kind_of(other[i].text))
                return false;
        return true;
    }

    // Why a first row that names no column as the reader's own headings do
    // still reads like headings: a word headings use, or short cells, no
    // picture, and a kind no other row shares. Nothing when it reads like a
    // row. The other rows are what follows it; with none it is always a row.
    std::optional<std::string> heading_likeness(const Record& first, std::span<const Record> others)
    {
        if (others.empty())
            return std::nullopt;
        for (std::size_t i = 0; i < first.size() && i < columns; ++i)
            if (!blank(first[i].text)
                && (!short_cell(first[i].text) || kind_of(first[i].text) == Kind::picture))
                return std::nullopt;
        for (std::size_t i = 0; i < first.size() && i < columns; ++i)
            for (const std::string& word : words_of(first[i].text))
                if (std::find(heading_like_words.begin(), heading_like_words.end(), word)
                    != heading_like_words.end())
                    return "думата " + in_quotes(word) + " е обичайна в заглавие на колона";
        if (first.size() < 2 || blank(first[0].text) || blank(first[1].text) || others.size() < 2)
            return std::nullopt;
        if (std::any_of(
                others.begin(), others.end(), [&](const Record& row) { return same_kind(first, row); }))
            return std::nullopt;
        // The column where it stands out: there the other rows most often hold another kind.
        for (std::size_t i = 0; i < columns && i < first.size(); ++i) {
            if (blank(first[i].text))
                continue;
            const Kind own = kind_of(first[i].text);
            std::array<int, 3> counted {};
            for (const Record& row : others)
                if (i < row.size() && !blank(row[i].text))
                    ++counted[static_cast<std::size_t>(kind_of(row[i].text))];
            const auto most = static_cast<std::size_t>(
                std::max_element(counted.begin(), counted.end()) - counted.begin());
            if (counted[most] > counted[static_cast<std::size_t>(own)])
                return "в колона " + std::to_string(i + 1) + " другите редове имат "
                    + kind_name(static_cast<Kind>(most)) + ", а той — " + kind_name(own);
        }
        return "не прилича на никой от другите редове";
    }

    // The cells of a row as a message names them: „a“, „b“, each shortened.
    std::string cells_named(const Record& record)
    {
        std::string named;
        for (const Cell& cell : record) {
            if (blank(cell.text))
                continue;
            std::string text(trimmed(cell.text));
            const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
            if (wide.countChar32() > heading_characters_at_most) {
                text.clear();
                wide.tempSubString(0, wide.moveIndex32(0, heading_characters_at_most)).toUTF8String(text);
                text += "…";
            }
            named += (named.empty() ? "" : ", ") + in_quotes(text);
        }
        return named;
    }

    DraftRow row_of(const Record& record)
    {
        DraftRow row;
        row.where = record.front().where;
        for (std::size_t side = 0; side < 2 && side < record.size(); ++side)
            if (!blank(record[side].text)) {
                row.text[side] = record[side].text;
                row.text_where[side] = record[side].where;
            }
        if (record.size() > 2 && !blank(record[2].text)) {
            const std::vector<std::string_view> lines = split_lines(record[2].text);
            row.explanation.emplace(lines.begin(), lines.end());
            row.explanation_where = record[2].where;
            // The first line where the cell begins, each further one at the start of its line.
            for (std::size_t i = 0; i < row.explanation->size(); ++i)
                row.explanation_line_where.push_back(
                    i == 0 ? record[2].where : Place { record[2].where.line + static_cast<int>(i), 1 });
        }
        if (record.size() > 3 && !blank(record[3].text)) {
            row.picture = std::string(trimmed(record[3].text));
            row.picture_where = record[3].where;
        }
        return row;
    }

} // namespace

std::optional<Draft> read_csv(std::string_view text, std::vector<Problem>& problems)
{
    const std::size_t refusals_before = static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [](const Problem& p) { return p.severity == Severity::refusal; }));

    std::string converted;
    if (auto problem = encoding_problem(text)) {
        std::optional<std::string> utf8;
        if (text.find('\0') == std::string_view::npos && looks_windows_1251(text))
            utf8 = from_windows_1251(text);
        if (!utf8) {
            problem->syntax = true;
            problems.push_back(std::move(*problem));
            return std::nullopt;
        }
        converted = std::move(*utf8);
        text = converted;
        problems.push_back({ 1, 1,
            "файлът е в Windows-1251 и е прочетен като такъв: ако буквите в теста излязат сбъркани или за "
            "да няма съмнение, запишете го като UTF-8 (в електронната таблица: „Запиши като“ → CSV UTF-8)",
            Severity::warning });
    }
    if (text.starts_with(utf8_mark))
        text.remove_prefix(utf8_mark.size()); // it takes no column

    Splitter splitter(problems);
    std::optional<std::vector<Record>> records = splitter.split(text, separator_of(text));
    if (!records)
        return std::nullopt;

    // Rows of blank cells only stand for nothing.
    std::erase_if(*records, [](const Record& record) {
        return std::all_of(record.begin(), record.end(), [](const Cell& cell) { return blank(cell.text); });
    });

    Draft draft;
    draft.wording = Wording::imported;
    draft.row_name = "ред";
    std::span<const Record> rows(*records);
    if (!rows.empty()) {
        const Record& first = rows.front();
        const Place where = first.front().where;
        if (is_heading_row(first)) {
            check_headings(first, problems);
            rows = rows.subspan(1);
        } else if (const auto why = heading_likeness(first, rows.subspan(1))) {
            problems.push_back({ where.line, where.column,
                "първият ред (" + cells_named(first) + ") прилича на заглавия на колоните и се пропуска ("
                    + *why
                    + "): ако е ред от теста, сложете над него ред със заглавия „ляво“ и „дясно“ или го "
                      "преместете по-надолу в таблицата",
                Severity::warning });
            rows = rows.subspan(1);
        } else {
            problems.push_back({ where.line, where.column,
                "първият ред (" + cells_named(first)
                    + ") е прочетен като ред от теста, а не като заглавия на колоните: ако това са заглавия, "
                      "напишете в клетките му „ляво“ и „дясно“, за да се пропусне; ако е ред от теста, "
                      "сложете над него ред със заглавия „ляво“ и „дясно“, за да не излиза това "
                      "предупреждение",
                Severity::warning });
        }
    }
    for (const Record& record : rows) {
        const auto extra
            = std::find_if(record.begin() + static_cast<std::ptrdiff_t>(std::min(record.size(), columns)),
                record.end(), [](const Cell& cell) { return !blank(cell.text); });
        if (extra != record.end())
            problems.push_back({ extra->where.line, extra->where.column,
                "редът има повече от четири клетки (ляво, дясно, обяснение, картина): клетките след "
                "четвъртата не се четат; махнете ги или ги преместете",
                Severity::warning });
        draft.rows.push_back(row_of(record));
    }

    const auto refusals = static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [](const Problem& p) { return p.severity == Severity::refusal; }));
    if (refusals > refusals_before)
        return std::nullopt;
    return draft;
}

} // namespace authoring
