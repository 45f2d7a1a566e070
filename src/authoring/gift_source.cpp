// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of GIFT. The file is first cut into questions line by line
// (blank lines end a question; comment and category lines are skipped),
// each character kept with the offset it stands at and whether it was
// escaped; then every question is taken apart into its name, its text and
// its answers, and the chosen matching question fills the Draft.
#include "authoring/gift_source.h"

#include "authoring/encoding.h"
#include "authoring/questions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace authoring {

namespace {

    constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
    constexpr std::size_t none = std::string_view::npos;

    // One character of a question: the byte, the offset of what stands for it
    // in the file (the backslash of an escape) and whether it was escaped (an
    // escaped character is never syntax; "\n" gives an escaped line break).
    struct Ch {
        char c;
        std::size_t at;
        bool escaped;
    };
    using Text = std::vector<Ch>;

    bool is(const Ch& ch, char c)
    {
        return ch.c == c && !ch.escaped;
    }

    // Blanks as the file has them; an escaped line break is text.
    bool is_blank(const Ch& ch)
    {
        return !ch.escaped && (ch.c == ' ' || ch.c == '\t' || ch.c == '\n');
    }

    bool is_blank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
    }

    // Lines and columns of offsets, as the TOML reader counts them: columns in
    // characters, a byte-order mark taking none.
    class Lines {
    public:
        explicit Lines(std::string_view text)
            : text_(text)
        {
            starts_.push_back(0);
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n')
                    starts_.push_back(i + 1);
        }

        Place at(std::size_t offset) const
        {
            offset = std::min(offset, text_.size());
            const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
            const auto line = static_cast<int>(after - starts_.begin());
            std::size_t from = *(after - 1);
            if (from == 0 && text_.starts_with(utf8_mark) && offset >= utf8_mark.size())
                from = utf8_mark.size();
            const auto column = 1
                + static_cast<int>(std::count_if(text_.begin() + static_cast<std::ptrdiff_t>(from),
                    text_.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
            return { line, column };
        }

    private:
        std::string_view text_;
        std::vector<std::size_t> starts_;
    };

    // A question as cut from the file: what stands before its braces, inside
    // them and after them.
    struct Question {
        std::size_t start = 0;
        Text head;
        Text body;
        Text tail;
        std::size_t open = none; // the offset of "{"
        std::size_t cut = none; // the first blank line inside the braces
    };

    enum class Format { plain, html };

    // The format a marker such as "[html]" at i names, from i to end; i is
    // moved past the marker and the blanks before it. Nothing, and i as it
    // was, without one. "[moodle]", "[plain]" and "[markdown]" are shown as
    // written.
    std::optional<Format> format_marker(const Text& text, std::size_t& i, std::size_t end)
    {
        static constexpr std::array<std::pair<std::string_view, Format>, 4> formats = { {
            { "[html]", Format::html },
            { "[moodle]", Format::plain },
            { "[plain]", Format::plain },
            { "[markdown]", Format::plain },
        } };
        std::size_t at = i;
        while (at < end && is_blank(text[at]))
            ++at;
        for (const auto& [marker, kind] : formats)
            if (at + marker.size() <= end
                && std::equal(marker.begin(), marker.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, const Ch& ch) { return is(ch, c); })) {
                i = at + marker.size();
                return kind;
            }
        return std::nullopt;
    }

    // A question taken apart.
    struct Parsed {
        bool matching = false;
        std::optional<std::string> title;
        std::size_t title_at = 0;
        std::optional<std::string> instructions;
        std::size_t instructions_at = 0;
        struct Row {
            std::size_t at;
            std::array<std::optional<std::string>, 2> text;
            std::array<std::size_t, 2> text_at;
            std::array<bool, 2> raised_or_lowered {}; // HTML <sup> or <sub> made plain
        };
        std::vector<Row> rows;
        std::size_t feedback_at = none; // the first "#" of feedback, dropped
    };

    void append_utf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // The character an entity at the start of text stands for, and the
    // entity's length; nothing for what is not a known entity.
    std::optional<std::pair<std::string, std::size_t>> entity(std::string_view text)
    {
        const std::size_t end = text.find(';');
        if (end == none || end > 10)
            return std::nullopt;
        const std::string_view name = text.substr(1, end - 1);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> named = { {
            { "amp", "&" },
            { "lt", "<" },
            { "gt", ">" },
            { "quot", "\"" },
            { "apos", "'" },
            { "nbsp", " " },
            { "#39", "'" },
        } };
        for (const auto& [key, value] : named)
            if (name == key)
                return std::pair { std::string(value), end + 1 };
        if (name.size() < 2 || name[0] != '#')
            return std::nullopt;
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return std::nullopt;
        std::uint32_t code = 0;
        for (char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return std::nullopt;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            if (code > 0x10FFFF)
                return std::nullopt;
        }
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        std::string out;
        append_utf8(out, code == 0xA0 ? ' ' : code);
        return std::pair { out, end + 1 };
    }

    // Each line without the blanks at its ends; no empty line at either end.
    std::string trimmed_lines(std::string_view text)
    {
        std::vector<std::string_view> lines;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == none)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            while (!line.empty() && is_blank(line.front()))
                line.remove_prefix(1);
            while (!line.empty() && is_blank(line.back()))
                line.remove_suffix(1);
            lines.push_back(line);
            start = end + 1;
        }
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        std::string out;
        bool first = true;
        for (std::string_view line : lines) {
            if (first && line.empty())
                continue;
            if (!first)
                out += '\n';
            out += line;
            first = false;
        }
        return out;
    }

} // namespace

// HTML as plain text: tags dropped, blanks run together, line breaks where
// <br> and the ends of paragraphs, blocks and list items stand, the common
// entities decoded.
std::string html_as_plain_text(std::string_view html)
{
    static constexpr std::array<std::string_view, 13> breaking
        = { "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "table" };
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end != none) {
                std::string_view tag = html.substr(i + 1, end - i - 1);
                const bool closing = tag.starts_with('/');
                if (closing)
                    tag.remove_prefix(1);
                std::string name;
                for (char t : tag) {
                    if (!((t >= 'a' && t <= 'z') || (t >= 'A' && t <= 'Z') || (t >= '0' && t <= '9')))
                        break;
                    name += static_cast<char>(t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t);
                }
                // A style sheet is no text: it is skipped whole.
                if (name == "style" && !closing) {
                    const std::size_t close = html.find("</style", end);
                    i = close == none ? html.size() : html.find('>', close);
                    if (i == none)
                        i = html.size();
                    continue;
                }
                if (name == "br"
                    || (closing && std::find(breaking.begin(), breaking.end(), name) != breaking.end())) {
                    out += '\n';
                    blank = false;
                }
                i = end;
                continue;
            }
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            blank = true;
            continue;
        }
        if (blank && !out.empty() && out.back() != '\n')
            out += ' ';
        blank = false;
        if (c == '&') {
            if (auto decoded = entity(html.substr(i))) {
                out += decoded->first;
                i += decoded->second - 1;
                continue;
            }
        }
        out += c;
    }
    return trimmed_lines(out);
}

namespace {

    class Reader {
    public:
        Reader(std::string_view text, std::vector<Problem>& problems, const GiftOptions& options)
            : text_(text)
            , lines_(text)
            , problems_(problems)
            , options_(options)
        {
        }

        std::optional<Draft> read()
        {
            if (auto problem = encoding_problem(text_)) {
                problem->syntax = true;
                problems_.push_back(std::move(*problem));
                return std::nullopt;
            }
            if (!cut())
                return std::nullopt;
            std::vector<Parsed> parsed;
            for (const Question& question : questions_) {
                auto one = parse(question);
                if (!one)
                    return std::nullopt;
                parsed.push_back(std::move(*one));
            }
            return choose(parsed);
        }

    private:
        void refuse(std::size_t offset, std::string message, bool syntax = true)
        {
            const Place place = lines_.at(offset);
            problems_.push_back({ place.line, place.column, std::move(message), Severity::refusal, syntax });
        }

        void warn(std::size_t offset, std::string message)
        {
            const Place place = lines_.at(offset);
            problems_.push_back({ place.line, place.column, std::move(message), Severity::warning });
        }

        std::string line_of(std::size_t offset) const { return std::to_string(lines_.at(offset).line); }

        // Cuts the file into questions; false after a refusal.
        bool cut()
        {
            enum class State { outside, head, body, tail };
            State state = State::outside;
            bool broken = false; // a question cut by a blank line
            std::size_t pos = text_.starts_with(utf8_mark) ? utf8_mark.size() : 0;
            while (pos < text_.size()) {
                std::size_t end = text_.find('\n', pos);
                if (end == none)
                    end = text_.size();
                std::size_t line_end = end;
                if (line_end > pos && text_[line_end - 1] == '\r')
                    --line_end;
                const std::string_view line = text_.substr(pos, line_end - pos);
                std::size_t first = 0;
                while (first < line.size() && is_blank(line[first]))
                    ++first;
                const std::string_view content = line.substr(first);
                if (content.empty()) {
                    if (state == State::body) {
                        if (questions_.back().cut == none)
                            questions_.back().cut = pos;
                    } else {
                        state = State::outside;
                    }
                } else if (content.starts_with("//")) {
                    // A comment line.
                } else if (state == State::outside && content.starts_with("$CATEGORY:")) {
                    // The category the question bank files the questions under.
                } else {
                    if (state == State::outside) {
                        questions_.emplace_back();
                        questions_.back().start = pos + first;
                        state = State::head;
                    } else {
                        part(state == State::head      ? 0
                                : state == State::body ? 1
                                                       : 2)
                            .push_back({ '\n', pos - 1, false });
                    }
                    Question& question = questions_.back();
                    for (std::size_t i = pos + first; i < line_end; ++i) {
                        const char c = text_[i];
                        if (c == '\\' && i + 1 < line_end) {
                            const char next = text_[i + 1];
                            if (std::string_view("~=#{}:\\n").find(next) != none) {
                                part(state == State::head      ? 0
                                        : state == State::body ? 1
                                                               : 2)
                                    .push_back({ next == 'n' ? '\n' : next, i, true });
                                ++i;
                                continue;
                            }
                        }
                        if (state == State::body && c == '}') {
                            state = State::tail;
                            if (question.cut != none) {
                                broken = true;
                                refuse(question.cut,
                                    "празен ред между „{“ на ред " + line_of(question.open) + " и „}“ на ред "
                                        + line_of(i)
                                        + ": в GIFT празният ред разделя въпросите и въпросът се прекъсва "
                                          "тук; махнете празния ред");
                            }
                            continue;
                        }
                        if (state == State::body && c == '{') {
                            if (question.cut != none)
                                refuse(question.open,
                                    "„{“ не е затворена преди празния ред на ред " + line_of(question.cut)
                                        + ": затворете отговорите с „}“");
                            else
                                refuse(i,
                                    "„{“ в отговорите, отворени с „{“ на ред " + line_of(question.open)
                                        + ": затворете първите с „}“ или пишете \\{ за самия знак");
                            return false;
                        }
                        if (state != State::body && c == '{') {
                            if (state == State::tail) {
                                refuse(i,
                                    "втори отговори „{…}“ в един въпрос: разделете въпросите с празен ред "
                                    "или пишете \\{ за самия знак");
                                return false;
                            }
                            question.open = i;
                            state = State::body;
                            continue;
                        }
                        if (state != State::body && c == '}') {
                            refuse(i, "„}“ без „{“ преди нея: махнете я или пишете \\} за самия знак");
                            return false;
                        }
                        part(state == State::head      ? 0
                                : state == State::body ? 1
                                                       : 2)
                            .push_back({ c, i, false });
                    }
                }
                pos = end + 1;
            }
            if (state == State::body) {
                const Question& question = questions_.back();
                refuse(question.open,
                    question.cut == none
                        ? std::string("„{“ не е затворена до края на файла: добавете „}“ след последния "
                                      "отговор")
                        : "„{“ не е затворена преди празния ред на ред " + line_of(question.cut)
                            + ": затворете отговорите с „}“");
                return false;
            }
            return !broken;
        }

        Text& part(int which)
        {
            Question& question = questions_.back();
            return which == 0 ? question.head : which == 1 ? question.body : question.tail;
        }

        // The characters from begin to end as text: blanks at the ends
        // dropped, a line break of the file with the blanks around it made
        // one space, an escaped one kept.
        static std::string one_line(const Text& text, std::size_t begin, std::size_t end)
        {
            while (begin < end && is_blank(text[begin]))
                ++begin;
            while (end > begin && is_blank(text[end - 1]))
                --end;
            std::string out;
            for (std::size_t i = begin; i < end; ++i) {
                if (is(text[i], '\n')) {
                    while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
                        out.pop_back();
                    while (i + 1 < end && is_blank(text[i + 1]))
                        ++i;
                    out += ' ';
                } else if (!is(text[i], '\r')) {
                    out += text[i].c;
                }
            }
            return out;
        }

        // The offset of the first character between begin and end that is
        // not blank; of begin when all are.
        static std::size_t first_shown(const Text& text, std::size_t begin, std::size_t end)
        {
            for (std::size_t i = begin; i < end; ++i)
                if (!is_blank(text[i]))
                    return text[i].at;
            return begin < text.size() ? text[begin].at : 0;
        }

        // The question's name, format, text and answers; nothing after a refusal.
        std::optional<Parsed> parse(const Question& question)
        {
            Parsed parsed;
            const Text& head = question.head;
            std::size_t i = 0;
            while (i < head.size() && is_blank(head[i]))
                ++i;
            if (i + 1 < head.size() && is(head[i], ':') && is(head[i + 1], ':')) {
                std::size_t close = i + 2;
                while (close + 1 < head.size() && !(is(head[close], ':') && is(head[close + 1], ':')))
                    ++close;
                if (close + 1 >= head.size()) {
                    refuse(head[i].at,
                        "името на въпроса започва с „::“, но не завършва с „::“: добавете „::“ след името "
                        "или пишете \\: за самия знак");
                    return std::nullopt;
                }
                parsed.title = one_line(head, i + 2, close);
                parsed.title_at = first_shown(head, i + 2, close);
                i = close + 2;
                while (i < head.size() && is_blank(head[i]))
                    ++i;
            }
            const Format format = format_marker(head, i, head.size()).value_or(Format::plain);
            Text text(head.begin() + static_cast<std::ptrdiff_t>(i), head.end());
            const auto tail = std::find_if(
                question.tail.begin(), question.tail.end(), [](const Ch& ch) { return !is_blank(ch); });
            if (tail != question.tail.end()) {
                while (!text.empty() && is_blank(text.back()))
                    text.pop_back();
                if (!text.empty())
                    text.push_back({ ' ', tail->at, false });
                text.insert(text.end(), tail, question.tail.end());
            }
            std::string instructions = lines_as_text(text, format);
            if (!instructions.empty()) {
                parsed.instructions = std::move(instructions);
                parsed.instructions_at = first_shown(text, 0, text.size());
            }
            parse_answers(question, format, parsed);
            return parsed;
        }

        // The question text: its lines, or for HTML what a browser would show.
        static std::string lines_as_text(const Text& text, Format format)
        {
            if (format == Format::html)
                return html_as_plain_text(html_of(text, 0, text.size()));
            std::string out;
            for (const Ch& ch : text)
                out += ch.c;
            return trimmed_lines(out);
        }

        std::string item_text(const Text& text, std::size_t begin, std::size_t end, Format format) const
        {
            if (format == Format::plain)
                return one_line(text, begin, end);
            return html_as_plain_text(html_of(text, begin, end));
        }

        // True for HTML with a superscript or a subscript.
        static bool raises_or_lowers(std::string html)
        {
            std::transform(html.begin(), html.end(), html.begin(),
                [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
            return html.find("<sup") != std::string::npos || html.find("<sub") != std::string::npos;
        }

        // The characters as HTML; an escaped line break is a line break there too.
        static std::string html_of(const Text& text, std::size_t begin, std::size_t end)
        {
            std::string html;
            for (std::size_t i = begin; i < end; ++i)
                html
                    += text[i].escaped && text[i].c == '\n' ? std::string("<br>") : std::string(1, text[i].c);
            return html;
        }

        // Answers of a matching question: "=left -> right" each, nothing else.
        // Each side is in the question's format unless it begins with a
        // marker of its own ("=[html]<b>Гърция</b> -> Атина").
        void parse_answers(const Question& question, Format format, Parsed& parsed)
        {
            const Text& body = question.body;
            if (question.open == none)
                return;
            std::size_t end = body.size();
            for (std::size_t i = 0; i + 3 < body.size(); ++i)
                if (is(body[i], '#') && is(body[i + 1], '#') && is(body[i + 2], '#')
                    && is(body[i + 3], '#')) {
                    parsed.feedback_at = body[i].at;
                    end = i;
                    break;
                }
            std::size_t i = 0;
            while (i < end && is_blank(body[i]))
                ++i;
            if (i == end || !is(body[i], '='))
                return;
            std::vector<Parsed::Row> rows;
            while (i < end) {
                const std::size_t equals = i;
                std::size_t next = i + 1;
                while (next < end && !is(body[next], '=') && !is(body[next], '~'))
                    ++next;
                if (next < end && is(body[next], '~'))
                    return;
                std::size_t stop = next;
                for (std::size_t k = equals + 1; k < next; ++k)
                    if (is(body[k], '#')) {
                        if (parsed.feedback_at == none || body[k].at < parsed.feedback_at)
                            parsed.feedback_at = body[k].at;
                        stop = k;
                        break;
                    }
                std::size_t arrow = equals + 1;
                while (arrow + 1 < stop && !(is(body[arrow], '-') && is(body[arrow + 1], '>')))
                    ++arrow;
                if (arrow + 1 >= stop)
                    return;
                Parsed::Row row { body[equals].at, {}, {} };
                const std::array<std::pair<std::size_t, std::size_t>, 2> sides
                    = { { { equals + 1, arrow }, { arrow + 2, stop } } };
                for (std::size_t side = 0; side < 2; ++side) {
                    auto [from, to] = sides[side];
                    const Format side_format = format_marker(body, from, to).value_or(format);
                    std::string item = item_text(body, from, to, side_format);
                    row.text_at[side] = first_shown(body, from, to);
                    row.raised_or_lowered[side]
                        = side_format == Format::html && raises_or_lowers(html_of(body, from, to));
                    if (!item.empty())
                        row.text[side] = std::move(item);
                }
                rows.push_back(std::move(row));
                i = next;
            }
            parsed.matching = true;
            parsed.rows = std::move(rows);
        }

        std::optional<Draft> choose(const std::vector<Parsed>& parsed)
        {
            std::vector<QuestionFound> matching;
            std::vector<QuestionFound> others;
            std::vector<std::size_t> matching_index;
            for (std::size_t i = 0; i < parsed.size(); ++i) {
                QuestionFound found { lines_.at(questions_[i].start),
                    parsed[i].title ? *parsed[i].title : parsed[i].instructions.value_or("") };
                if (parsed[i].matching)
                    matching_index.push_back(i);
                (parsed[i].matching ? matching : others).push_back(std::move(found));
            }
            const auto chosen = choose_question(matching, others,
                "запишете отговорите на въпроса като { =ляво -> дясно =ляво -> дясно }", options_, problems_);
            if (!chosen)
                return std::nullopt;
            const std::size_t k = matching_index[*chosen];
            return draft(questions_[k], parsed[k]);
        }

        Draft draft(const Question& question, const Parsed& parsed)
        {
            Draft draft;
            draft.wording = Wording::imported;
            draft.row_name = "отговор";
            draft.title = options_.title ? options_.title : parsed.title;
            draft.title_where = lines_.at(parsed.title && !options_.title ? parsed.title_at : question.start);
            draft.instructions = parsed.instructions;
            draft.instructions_where
                = lines_.at(parsed.instructions ? parsed.instructions_at : question.start);
            if (parsed.feedback_at != none)
                warn(parsed.feedback_at,
                    "обратната връзка след „#“ се пропуска: тестът няма къде да я покаже; махнете я или "
                    "пишете \\# за самия знак");
            for (const Parsed::Row& row : parsed.rows) {
                DraftRow out;
                out.where = lines_.at(row.at);
                for (std::size_t side = 0; side < 2; ++side) {
                    out.text[side] = row.text[side];
                    out.text_where[side] = lines_.at(row.text_at[side]);
                    if (row.raised_or_lowered[side] && row.text[side])
                        warn(row.text_at[side], index_lost_warning);
                }
                if (!out.text[0] && !out.text[1]) {
                    refuse(
                        row.at, "отговор без ляв и без десен текст: допишете ги или махнете „= ->“", false);
                    out.side_refused = true;
                }
                draft.rows.push_back(std::move(out));
            }
            return draft;
        }

        std::string_view text_;
        Lines lines_;
        std::vector<Problem>& problems_;
        const GiftOptions& options_;
        std::vector<Question> questions_;
    };

} // namespace

std::optional<Draft> read_gift(
    std::string_view text, std::vector<Problem>& problems, const GiftOptions& options)
{
    return Reader(text, problems, options).read();
}

} // namespace authoring
