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
#include "authoring/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace authoring {

namespace {

    // Reads GIFT text into one Draft in four steps. cut() walks the file line by line and splits
    // each question into head, body and tail lists of characters; each Ch keeps its file offset,
    // so every later problem can be placed through Lines. parse() then takes each Question apart
    // into a Parsed with a name, a text and the matching rows. choose() picks one matching
    // question through choose_question, and draft() turns it into the Draft. Problems go into the
    // caller's list, and a refusal from cut() or parse() ends the read with nothing.
    constexpr std::size_t none = std::string_view::npos;

    // One character of a question: the byte, the offset of what stands for it
    // in the file (the backslash of an escape) and whether it was escaped (an
    // escaped character is never syntax; "\n" gives an escaped line break).
    struct Ch {
        char c;
        // File offset of the character: for an escape, the offset of its backslash; for a line
        // break added by cut() between lines, the offset of the newline just before the line.
        std::size_t at;
        bool escaped;
    };
    using Text = std::vector<Ch>;

    // True only for an unescaped c, so an escaped "\=" or "\{" never counts as syntax.
    bool is(const Ch& ch, char c)
    {
        return ch.c == c && !ch.escaped;
    }

    // Blanks as the file has them; an escaped line break is text.
    bool is_blank(const Ch& ch)
    {
        return !ch.escaped && (ch.c == ' ' || ch.c == '\t' || ch.c == '\n');
    }

    // Blanks of raw file bytes, used to skip indentation before cutting; unlike the Ch overload it
    // counts carriage return, form feed and vertical tab but not a line break.
    bool is_blank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
    }

    // A question as cut from the file: what stands before its braces, inside
    // them and after them.
    struct Question {
        // File offset of the first non-blank character of the question's first line; choose() and
        // draft() place the question by it when nothing better is known.
        std::size_t start = 0;
        // Everything before "{", name and format marker included; a question without braces keeps
        // all its text here.
        Text head;
        Text body;
        // Whatever follows "}" up to the end of the question; parse() joins it to the question
        // text.
        Text tail;
        std::size_t open = none; // the offset of "{"
        // Once set it stays set, and the closing brace or the end of the file is refused against
        // it.
        std::size_t cut = none; // the first blank line inside the braces
    };

    enum class Markup { plain, html };

    // The format a marker such as "[html]" at i names, from i to end; i is
    // moved past the marker and the blanks before it. Nothing, and i as it
    // was, without one. "[moodle]", "[plain]" and "[markdown]" are shown as
    // written.
    std::optional<Markup> format_marker(const Text& text, std::size_t& i, std::size_t end)
    {
        // Compared only against unescaped characters and with case as written, so "[HTML]" is not
        // a marker.
        static constexpr std::array<std::pair<std::string_view, Markup>, 4> formats = { {
            { "[html]", Markup::html },
            { "[moodle]", Markup::plain },
            { "[plain]", Markup::plain },
            { "[markdown]", Markup::plain },
        } };
        // A local copy, so a failed match leaves the caller's i where it was; the blanks are
        // skipped only when a marker follows them.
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
        // Set only when parse_answers() has read every answer as "=left -> right"; choose() sorts
        // the questions by it.
        bool matching = false;
        // The text between the two "::" put on one line; an empty name gives an empty string, not
        // nothing.
        std::optional<std::string> title;
        // File offset of the name's first shown character, used only when title is set.
        std::size_t title_at = 0;
        // The question text with the text after the braces added; left empty when it reads as
        // nothing.
        std::optional<std::string> instructions;
        std::size_t instructions_at = 0;
        struct Row {
            // File offset of the row's "=".
            std::size_t at;
            // Left and right side in that order; a side that reads as nothing stays empty, so
            // draft() can refuse a row with both sides empty.
            std::array<std::optional<std::string>, 2> text;
            std::array<std::size_t, 2> text_at;
            std::array<bool, 2> raised_or_lowered {}; // HTML <sup> or <sub> made plain
        };
        std::vector<Row> rows;
        std::size_t feedback_at = none; // the first "#" of feedback, dropped
    };

    class Reader {
    public:
        // text is held as a view, so it must outlive the Reader. lines_ is built from the whole
        // text, byte order mark included, so the offsets from cut() map straight to lines and
        // columns; questions may be null.
        Reader(std::string_view text, std::vector<Problem>& problems, const GiftOptions& options,
            std::vector<QuestionFound>* questions)
            : text_(text)
            , lines_(text)
            , problems_(problems)
            , options_(options)
            , questions_found_(questions)
        {
        }

        // Encoding is checked before any cutting, and every question is parsed before any is
        // chosen, so a refusal in any question of the file, matching or not, ends the read.
        std::optional<Draft> read()
        {
            if (auto problem = encoding_problem(text_)) {
                // An encoding problem counts as syntax, like the refusals of cut().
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
        // syntax is true by default; only draft() passes false, for a row that is written
        // correctly but carries no text.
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

        // Line number, counted from 1, of an offset; used in messages that name another line.
        std::string line_of(std::size_t offset) const { return std::to_string(lines_.at(offset).line); }

        // Cuts the file into questions; false after a refusal.
        bool cut()
        {
            // outside is between questions, head is before "{", body is inside the braces, and
            // tail is after "}" until a blank line.
            enum class State { outside, head, body, tail };
            State state = State::outside;
            bool broken = false; // a question cut by a blank line
            // A leading UTF-8 byte order mark is stepped over; offsets still count it, as lines_
            // does.
            std::size_t pos = text_.starts_with(utf8_mark) ? utf8_mark.size() : 0;
            while (pos < text_.size()) {
                std::size_t end = text_.find('\n', pos);
                if (end == none)
                    end = text_.size();
                std::size_t line_end = end;
                // A carriage return before the line break is left out of the line, so CRLF files
                // read like LF ones.
                if (line_end > pos && text_[line_end - 1] == '\r')
                    --line_end;
                const std::string_view line = text_.substr(pos, line_end - pos);
                std::size_t first = 0;
                while (first < line.size() && is_blank(line[first]))
                    ++first;
                const std::string_view content = line.substr(first);
                // A blank line ends the question unless the braces are open; there it is only
                // remembered, so the rest of the answers is still read and the refusal can name
                // both braces.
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
                    // Only a non-blank line outside a question starts one; each later line of the
                    // same question first adds a line break, placed at the newline just before
                    // that line.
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
                        // Only these eight characters are escaped; "\n" becomes an escaped line
                        // break, and a backslash before anything else, or at the end of a line,
                        // stays a plain backslash. Example: "a\=b" gives a, then an escaped "=" at
                        // the backslash's offset, then b.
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
                        // Closing the answers after a remembered blank line is refused, but
                        // cutting goes on so later questions are still checked; broken makes cut()
                        // fail at the end.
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
                        // A second "{" while the answers are open stops the cutting; when a blank
                        // line came in between, the message names the unclosed brace instead.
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
                        // In the head "{" opens the answers; in the tail it would be a second set
                        // of answers in one question.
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
                        // An unescaped "}" anywhere but in the answers has no "{" to close.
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
            // Answers still open at the end of the file; the message depends on whether a blank
            // line came after "{".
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

        // 0 is the head, 1 the body and 2 the tail of the last question; cut() calls it only after
        // a question has been started, so questions_ is not empty here.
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
            // Example: a, space, line break, two spaces, b give "a b"; an escaped line break stays
            // a "\n" in the result, and an unescaped carriage return is dropped.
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
            // Returns a file offset, not an index into text; when nothing is shown it still gives
            // a place: begin's offset, or 0 past the end.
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
            // A name is "::" at the start of the question, with blanks allowed before it; the
            // first later "::" closes it.
            if (i + 1 < head.size() && is(head[i], ':') && is(head[i + 1], ':')) {
                std::size_t close = i + 2;
                while (close + 1 < head.size() && !(is(head[close], ':') && is(head[close + 1], ':')))
                    ++close;
                // No closing "::" is the only refusal of parse().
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
            // The marker may follow the name; without one the question is plain text.
            const Markup format = format_marker(head, i, head.size()).value_or(Markup::plain);
            Text text(head.begin() + static_cast<std::ptrdiff_t>(i), head.end());
            // Text after "}" joins the question text. The head's trailing blanks are cut and one
            // space goes between, placed at the tail's first shown character; with an empty head
            // the tail stands alone.
            const auto tail = std::find_if(
                question.tail.begin(), question.tail.end(), [](const Ch& ch) { return !is_blank(ch); });
            if (tail != question.tail.end()) {
                while (!text.empty() && is_blank(text.back()))
                    text.pop_back();
                if (!text.empty())
                    text.push_back({ ' ', tail->at, false });
                text.insert(text.end(), tail, question.tail.end());
            }
            // Text that reads as nothing leaves instructions empty, so the Draft points at the
            // question's start instead.
            std::string instructions = lines_as_text(text, format);
            if (!instructions.empty()) {
                parsed.instructions = std::move(instructions);
                parsed.instructions_at = first_shown(text, 0, text.size());
            }
            parse_answers(question, format, parsed);
            return parsed;
        }

        // The question text: its lines, or for HTML what a browser would show.
        static std::string lines_as_text(const Text& text, Markup format)
        {
            // HTML goes through html_as_plain_text. Plain text drops the escape flags, so an
            // escaped line break becomes a real one, and then goes through trimmed_lines.
            if (format == Markup::html)
                return html_as_plain_text(html_of(text, 0, text.size())).text;
            std::string out;
            for (const Ch& ch : text)
                out += ch.c;
            return trimmed_lines(out);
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
        void parse_answers(const Question& question, Markup format, Parsed& parsed)
        {
            const Text& body = question.body;
            // No braces means this is not a matching question.
            if (question.open == none)
                return;
            std::size_t end = body.size();
            // Four unescaped "#" anywhere in the body start the general feedback; the answers end
            // there, and its place is kept for the warning.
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
            // The answers must open with "="; anything else, "~" for example, leaves matching
            // false.
            if (i == end || !is(body[i], '='))
                return;
            std::vector<Parsed::Row> rows;
            while (i < end) {
                const std::size_t equals = i;
                std::size_t next = i + 1;
                // An answer runs to the next unescaped "=" or "~", so an "=" inside a side must be
                // written "\=".
                while (next < end && !is(body[next], '=') && !is(body[next], '~'))
                    ++next;
                // Any "~" makes this another kind of question; the rows read so far are dropped
                // and matching stays false.
                if (next < end && is(body[next], '~'))
                    return;
                std::size_t stop = next;
                // A single "#" starts the answer's feedback; the side text stops there, and
                // feedback_at keeps the earliest such offset.
                for (std::size_t k = equals + 1; k < next; ++k)
                    if (is(body[k], '#')) {
                        if (parsed.feedback_at == none || body[k].at < parsed.feedback_at)
                            parsed.feedback_at = body[k].at;
                        stop = k;
                        break;
                    }
                std::size_t arrow = equals + 1;
                // The first unescaped "->" before the feedback splits the sides, and an answer
                // without one ends the reading with matching false. Example: "=a -> b" gives a
                // from after "=" to the arrow and b from after ">" to stop.
                while (arrow + 1 < stop && !(is(body[arrow], '-') && is(body[arrow + 1], '>')))
                    ++arrow;
                if (arrow + 1 >= stop)
                    return;
                Parsed::Row row { body[equals].at, {}, {} };
                const std::array<std::pair<std::size_t, std::size_t>, 2> sides
                    = { { { equals + 1, arrow }, { arrow + 2, stop } } };
                for (std::size_t side = 0; side < 2; ++side) {
                    auto [from, to] = sides[side];
                    // A side's own marker wins over the question's format; from is moved past it.
                    const Markup side_format = format_marker(body, from, to).value_or(format);
                    std::string item;
                    if (side_format == Markup::plain) {
                        item = one_line(body, from, to);
                    } else {
                        PlainText plain = html_as_plain_text(html_of(body, from, to));
                        item = std::move(plain.text);
                        row.raised_or_lowered[side] = plain.raised_or_lowered;
                    }
                    row.text_at[side] = first_shown(body, from, to);
                    // A side that reads as nothing keeps an empty text, but its place is still
                    // recorded.
                    if (!item.empty())
                        row.text[side] = std::move(item);
                }
                rows.push_back(std::move(row));
                i = next;
            }
            // Set only after every row has been read, so an early return above leaves the question
            // as not matching.
            parsed.matching = true;
            parsed.rows = std::move(rows);
        }

        std::optional<Draft> choose(const std::vector<Parsed>& parsed)
        {
            // Every question gets a QuestionFound with its place and its name, or its text when it
            // has no name; matching_index maps a position among matching questions to its index in
            // questions_.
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
            // choose_question gives a position among matching questions, or nothing with its
            // reason in problems_; the text passed shows the "=left -> right" form of the answers.
            const auto chosen = choose_question(matching, others,
                "запишете отговорите на въпроса като { =ляво -> дясно =ляво -> дясно }", options_, problems_,
                questions_found_);
            if (!chosen)
                return std::nullopt;
            const std::size_t k = matching_index[*chosen];
            return draft(questions_[k], parsed[k]);
        }

        // Places fall back to the question's start when the name or text is empty. The problems
        // found here are warnings, or refusals with syntax false, and the Draft is still returned.
        Draft draft(const Question& question, const Parsed& parsed)
        {
            Draft draft;
            draft.wording = Wording::imported;
            draft.row_name = "отговор";
            draft.title = parsed.title;
            draft.title_where = lines_.at(parsed.title ? parsed.title_at : question.start);
            draft.instructions = parsed.instructions;
            draft.instructions_where
                = lines_.at(parsed.instructions ? parsed.instructions_at : question.start);
            // Feedback is not carried into the Draft, so only a warning is given.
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
                    // The warning about lost superscript or subscript is given only for a side
                    // that has text.
                    if (row.raised_or_lowered[side] && row.text[side])
                        warn(row.text_at[side], index_lost_warning);
                }
                // A row with neither side is refused but kept in the Draft with side_refused set.
                if (!out.text[0] && !out.text[1]) {
                    refuse(
                        row.at, "отговор без ляв и без десен текст: допишете ги или махнете „= ->“", false);
                    out.side_refused = true;
                }
                draft.rows.push_back(std::move(out));
            }
            return draft;
        }

        // A view of the caller's text; every offset in the Question and Parsed values counts from
        // its start.
        std::string_view text_;
        Lines lines_;
        std::vector<Problem>& problems_;
        const GiftOptions& options_;
        std::vector<QuestionFound>* questions_found_;
        // Filled by cut() in file order; read() and choose() use the same positions to index
        // parsed.
        std::vector<Question> questions_;
    };

} // namespace

// The Reader lives for this one call, so questions_ starts empty each time.
std::optional<Draft> read_gift(std::string_view text, std::vector<Problem>& problems,
    const GiftOptions& options, std::vector<QuestionFound>* questions)
{
    return Reader(text, problems, options, questions).read();
}

} // namespace authoring
