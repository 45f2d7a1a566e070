// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// toml++ says where the parse stopped and in which of its own steps; the
// explanation comes from looking at the text around that place. The phrases
// of toml++'s descriptions that are looked for are those of version 3.3.0;
// the table of broken files in the tests holds a row for each of them.
#include "authoring/syntax.h"

#include "authoring/encoding.h"
#include "authoring/text.h"
#include "content/package.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace authoring {

namespace {

    using namespace std::string_view_literals;

    // Spaces and tabs only: every text this is used on is already a single line, so a line break
    // is never counted here.
    constexpr std::string_view blanks = " \t";

    // The keys of each part of a test source.
    enum class Section { top, pair, layout, other };
    // The keys that belong before the first [[pair]]. is_top_key finds them when they stand inside
    // a pair, and allowed_keys lists them for the top of the file and for any table whose name is
    // not known.
    constexpr std::array<std::string_view, 4> top_keys = { "title", "instructions", "name", "version" };
    // The keys of one [[pair]] table. is_row_key finds them at the top of the file or in [layout],
    // and repeated_key uses them to tell a missing [[pair]] header apart from a plain repeat.
    constexpr std::array<std::string_view, 4> row_keys = { "left", "right", "explanation", "picture" };
    // Listed by allowed_keys for the lines under a [layout] header.
    constexpr std::array<std::string_view, 3> layout_keys = { "width", "left_list", "right_list" };
    // The keys of all three sections together: the candidates that key_problem compares by
    // appearance against a key holding a non-Latin letter.
    constexpr std::array<std::string_view, 11> all_keys = { "title", "instructions", "name", "version",
        "left", "right", "explanation", "picture", "width", "left_list", "right_list" };

    // Bulgarian words a teacher may write for a key or a table, in lower case.
    const std::map<std::string, std::string_view, std::less<>>& translations()
    {
        // Built once, on the first call. Its keys are lower case, so every lookup first passes the
        // written word through lower_case, as section_of, header_problem and key_problem do. Each
        // value is a table name ("pair", "layout") or a key name.
        static const std::map<std::string, std::string_view, std::less<>> words = {
            { "ляво", "left" },
            { "лява", "left" },
            { "ляв", "left" },
            { "дясно", "right" },
            { "дясна", "right" },
            { "десен", "right" },
            { "заглавие", "title" },
            { "обяснение", "explanation" },
            { "обяснения", "explanation" },
            { "картина", "picture" },
            { "картинка", "picture" },
            { "снимка", "picture" },
            { "двойка", "pair" },
            { "двойки", "pair" },
            { "указания", "instructions" },
            { "указание", "instructions" },
            { "инструкции", "instructions" },
            { "име", "name" },
            { "версия", "version" },
            { "изглед", "layout" },
            { "оформление", "layout" },
            { "ширина", "width" },
        };
        return words;
    }

    // A linear search over the four row keys. take_out_misplaced_keys also passes it as a
    // predicate.
    bool is_row_key(std::string_view key)
    {
        return std::find(row_keys.begin(), row_keys.end(), key) != row_keys.end();
    }

    bool is_top_key(std::string_view key)
    {
        return std::find(top_keys.begin(), top_keys.end(), key) != top_keys.end();
    }

    // Strips blanks from both ends: "  [pair] \t" gives "[pair]". A text of blanks only, or an
    // empty text, gives an empty view. Once begin is found, find_last_not_of cannot be npos.
    std::string_view trimmed(std::string_view text)
    {
        const std::size_t begin = text.find_first_not_of(blanks);
        if (begin == std::string_view::npos)
            return {};
        return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
    }

    // A character of a key written without quotes.
    bool is_key_character(char ch)
    {
        // The cast keeps UTF-8 bytes above 0x7F from reaching isalnum as negative values, which
        // would be undefined.
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
    }

    bool is_ascii(std::string_view text)
    {
        // True for an empty text. Callers use it to tell a key or table name written in Cyrillic.
        return std::all_of(
            text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    }

    // The character that begins at text[i] (U+FFFD for a broken one) and where the next one begins.
    std::pair<char32_t, std::size_t> character_at(std::string_view text, std::size_t i)
    {
        // U8_NEXT reads one UTF-8 sequence starting at next and moves next past the bytes it used.
        // For an ill-formed sequence it gives a negative c and still moves at least one byte, so
        // loops built on this always progress. Example: at 0 in "ля" it gives U+043B and 2. i must
        // be below text.size().
        const auto length = static_cast<std::int64_t>(text.size());
        auto next = static_cast<std::int64_t>(i);
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), next, length, c);
        return { c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), static_cast<std::size_t>(next) };
    }

    std::string code_of(char32_t c)
    {
        // At least four hex digits: 8 gives "U+0008" and 0x1F600 gives "U+1F600". The 16 bytes
        // hold "U+", any eight digits and the terminator.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }

    std::string utf8_of(char32_t c)
    {
        // U8_APPEND_UNSAFE writes one to four bytes and checks nothing. Four bytes are the longest
        // UTF-8 sequence. Callers pass characters taken from character_at.
        char bytes[4];
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(c));
        return std::string(bytes, static_cast<std::size_t>(length));
    }

    bool is_typographic_quote(char32_t c)
    {
        // The curly, low and angle quotes a word processor puts in place of straight ones.
        // value_problem takes one at the start of a value as a value written in such quotes, and
        // the next quote of any of these kinds as its end.
        return c == U'„' || c == U'“' || c == U'”' || c == U'«' || c == U'»' || c == U'‘' || c == U'’'
            || c == U'‚' || c == U'‛' || c == U'‟';
    }

    // The word in lower case, by ICU's rules.
    std::string lower_case(std::string_view word)
    {
        // Three ICU steps: UTF-8 to UTF-16, lower-casing with the Bulgarian locale, then back to
        // UTF-8. The same status runs through all three. An ICU call given a failed status does
        // nothing, so the single check at the end covers every step. Example: "Ляво" gives "ляво",
        // which translations() knows.
        UErrorCode status = U_ZERO_ERROR;
        // UTF-16 never needs more code units than the UTF-8 text has bytes, so the word's size in
        // bytes is enough here.
        std::u16string wide(word.size(), u'\0');
        std::int32_t length = 0;
        u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &length, word.data(),
            static_cast<std::int32_t>(word.size()), &status);
        wide.resize(static_cast<std::size_t>(std::max(0, length)));
        // Lower-casing can lengthen a text, so this buffer gets twice the units plus one.
        std::u16string lower(wide.size() * 2 + 1, u'\0');
        length = u_strToLower(lower.data(), static_cast<std::int32_t>(lower.size()), wide.data(),
            static_cast<std::int32_t>(wide.size()), "bg", &status);
        lower.resize(static_cast<std::size_t>(std::max(0, length)));
        // A UTF-16 unit becomes at most three UTF-8 bytes.
        std::string result(lower.size() * 3 + 1, '\0');
        u_strToUTF8(result.data(), static_cast<std::int32_t>(result.size()), &length, lower.data(),
            static_cast<std::int32_t>(lower.size()), &status);
        // On any failure the word comes back unchanged, so a lookup in translations() then simply
        // finds nothing.
        if (U_FAILURE(status))
            return std::string(word);
        result.resize(static_cast<std::size_t>(length));
        return result;
    }

    // Where the texts of a file begin and end, as far as the line-by-line
    // explanations need it.
    struct Strings {
        // Indexed by line minus one: one entry for the first line, and one more pushed at each
        // line break.
        std::vector<bool> inside; // for each line: it begins inside a text of several lines
        // A byte offset into the whole text.
        std::optional<std::size_t> unclosed; // the opening quote of the first text that never ends
    };

    // A light scan of TOML quoting, not a parser. A comment is skipped to the end of its line. A
    // basic string ("…") honours backslash escapes; a literal string ('…') does not. A
    // triple-quoted string may span lines, and each line it spans is marked as beginning inside a
    // text. This keeps the explanations from reading a text's lines as headers or keys.
    Strings find_strings(std::string_view text)
    {
        Strings found;
        // The first line begins outside any text.
        found.inside.push_back(false);
        const std::size_t n = text.size();
        std::size_t i = 0;
        while (i < n) {
            const char ch = text[i];
            if (ch == '\n') {
                found.inside.push_back(false);
                ++i;
            } else if (ch == '#') {
                while (i < n && text[i] != '\n')
                    ++i;
            } else if (ch == '"' || ch == '\'') {
                // The delimiter is three quotes when three of the same kind stand here, else one.
                // An empty "" is thus a one-quote text that closes at once.
                const std::string_view delimiter
                    = text.substr(i, 3) == std::string(3, ch) ? text.substr(i, 3) : text.substr(i, 1);
                const bool several_lines = delimiter.size() == 3;
                const std::size_t open = i;
                i += delimiter.size();
                bool closed = false;
                while (i < n && !closed) {
                    // Only basic strings have escapes: a backslash takes the next character with
                    // it, so \" does not close the text. In a one-line text, a backslash before a
                    // line break leaves the text unclosed. In a multi-line text it is a
                    // line-ending backslash, and the next line begins inside the text.
                    if (ch == '"' && text[i] == '\\' && i + 1 < n) {
                        if (text[i + 1] == '\n' && !several_lines)
                            break;
                        if (text[i + 1] == '\n')
                            found.inside.push_back(true);
                        i += 2;
                    } else if (text[i] == '\n') {
                        if (!several_lines)
                            break;
                        found.inside.push_back(true);
                        ++i;
                    } else if (text.substr(i, delimiter.size()) == delimiter) {
                        i += delimiter.size();
                        // Up to two quotes more belong to the text: """a""""".
                        for (int extra = 0; several_lines && extra < 2 && i < n && text[i] == ch; ++extra)
                            ++i;
                        closed = true;
                    } else {
                        ++i;
                    }
                }
                // Only the first unclosed text is kept. After an unclosed one-line text, scanning
                // goes on from its line break, so the texts on later lines are still marked.
                if (!closed && !found.unclosed)
                    found.unclosed = open;
            } else {
                ++i;
            }
        }
        return found;
    }

    // A line that begins a table: [name] or [[name]].
    struct Header {
        // Opened with "[[", the array-of-tables form.
        bool doubled = false;
        std::string_view name; // as written, without blanks around it
        bool well_formed = false; // closed by as many brackets as opened it, nothing after but a comment
    };

    // Any line whose first non-blank is "[" counts, well formed or not. The name runs to the first
    // "]" or "#". Examples: "[[pair]]" is doubled, named "pair" and well formed. "[pair]]" is
    // single and leaves a "]" after its closing bracket, so it is not well formed. "[[pair]" is
    // doubled but lacks "]]", so it is not well formed either.
    std::optional<Header> header_of(std::string_view line)
    {
        std::string_view rest = trimmed(line);
        if (!rest.starts_with('['))
            return std::nullopt;
        Header header;
        header.doubled = rest.starts_with("[["sv);
        rest.remove_prefix(header.doubled ? 2 : 1);
        const std::size_t end = rest.find_first_of("]#");
        header.name = trimmed(rest.substr(0, end));
        if (end != std::string_view::npos && rest[end] == ']') {
            const std::string_view closing = header.doubled ? "]]"sv : "]"sv;
            rest.remove_prefix(end);
            if (rest.starts_with(closing)) {
                rest = trimmed(rest.substr(closing.size()));
                header.well_formed = rest.empty() || rest.starts_with('#');
            }
        }
        return header;
    }

    // "[[pair]]" as written.
    std::string header_text(const Header& header)
    {
        // Rebuilds the header from its name and its opening brackets, with no blanks or comment.
        // Unmatched brackets come out matched: "[[pair]" is shown as "[[pair]]".
        return header.doubled ? "[[" + std::string(header.name) + "]]" : "[" + std::string(header.name) + "]";
    }

    // The key a line begins with (up to a blank, "=", ":" or "#"), and the byte where it begins.
    std::pair<std::string_view, std::size_t> key_of(std::string_view line)
    {
        // No quoting is understood, so a quoted key is cut at its first blank. A blank line gives
        // an empty key and begin equal to the line's size. Example: "  title = 1" gives "title"
        // and 2. A ":" ends the key too, so "title: x" gives "title", which the colon hint of
        // key_problem relies on.
        const std::size_t begin = line.find_first_not_of(blanks);
        if (begin == std::string_view::npos)
            return { {}, line.size() };
        const std::size_t end = std::min(line.find_first_of(" \t=#:", begin), line.size());
        return { line.substr(begin, end - begin), begin };
    }

    // Each key is put through in_quotes and joined with ", ". The auto parameter takes any of the
    // key arrays.
    std::string listed(auto keys)
    {
        std::string list;
        for (std::string_view key : keys)
            list += (list.empty() ? "" : ", ") + in_quotes(key);
        return list;
    }

    // "обратната наклонена черта в „kartinki\bulgaria.png“ …: в пътищата пишете / …"; for a text
    // that is no path, "…: махнете я, а за самата \ пишете \\".
    std::string backslash_message(std::string_view literal, const std::string& what, bool path = true)
    {
        if (!path)
            return "обратната наклонена черта в " + in_quotes(clipped(literal)) + " " + what
                + ": махнете я, а за самата \\ пишете \\\\";
        std::string forward(literal);
        std::replace(forward.begin(), forward.end(), '\\', '/');
        return "обратната наклонена черта в " + in_quotes(clipped(literal)) + " " + what
            + ": в пътищата пишете / (" + shown(clipped(forward)) + "), а за самата \\ пишете \\\\";
    }

    // Explains a syntax error by the text around the place toml++ stopped.
    class Explainer {
    public:
        // Built for one failing text. lines_ gives 1-based access to its lines. strings_ marks the
        // lines that begin inside a multi-line text. text_ is only a view, so the text must
        // outlive the explainer, as it does in parse_toml.
        explicit Explainer(std::string_view text)
            : text_(text)
            , lines_(text)
            , strings_(find_strings(text))
        {
        }

        const Lines& lines() const { return lines_; }

        // Tries the explanations from the most specific to the most general. An unclosed text
        // comes first because it makes toml++ stop far from where the text began. Header and key
        // checks are skipped on lines that begin inside a text. Then come escapes, repeated keys
        // and values. If none applies, a general message carries toml++'s own description. Every
        // result is marked as a syntax problem.
        Problem explain(int line, int column, std::string_view description) const
        {
            // toml++ may place the end of the file past the end of its line.
            line = std::clamp(line, 1, lines_.count());
            // The column is kept between 1 and one past the line's last character. at is a byte
            // offset within the line; unclosed_text adds the line's start itself.
            column = std::clamp(column, 1, lines_.column_of(line, lines_[line].size()));
            const std::size_t at = lines_.byte_of(line, column);
            std::optional<Problem> problem = unclosed_text(line, at, description);
            if (!problem && !inside_text(line))
                problem = header_problem(line, description);
            if (!problem && description.find("escape sequence") != std::string_view::npos)
                problem = unknown_escape(line, at);
            if (!problem && description.find("cannot redefine existing") != std::string_view::npos)
                problem = repeated_key(line, description);
            if (!problem && !inside_text(line))
                problem = key_problem(line, at, description);
            if (!problem)
                problem = value_problem(line, at, description);
            if (!problem)
                problem = Problem { line, column,
                    "синтактична грешка: " + shown(description)
                        + ": проверете този ред и го сравнете с примерите" };
            problem->syntax = true;
            return *problem;
        }

        // toml++ broke one of its own assumptions while reading line.
        Problem explain_internal(int line) const
        {
            std::optional<Problem> problem = header_problem(line, {});
            const std::string_view text = lines_[line];
            const std::size_t equals = text.find('=');
            const std::size_t value = equals == std::string_view::npos
                ? std::string_view::npos
                : text.find_first_not_of(blanks, equals + 1);
            if (!problem && !inside_text(line) && value != std::string_view::npos)
                problem = Problem { line, lines_.column_of(line, value),
                    "стойността на " + in_quotes(trimmed(text.substr(0, equals)))
                        + " не може да се прочете: числата се пишат само с цифри, например width = "
                        + std::to_string(content::default_window_width)
                        + ", а текстът — в кавички, например title = \"…\"" };
            if (!problem)
                problem = Problem { line, first_column(line),
                    "синтактична грешка, която програмата не може да опише по-точно: "
                    "проверете този ред и го сравнете с примерите" };
            problem->syntax = true;
            return *problem;
        }

        // A picture's path whose escape makes a control character ("\b" in
        // "kartinki\bulgaria.png", tabs and line breaks too), when the value at
        // line and column is one.
        std::optional<Problem> control_escape(int line, int column) const
        {
            // begin is the file offset of the value toml++ reported. Only basic strings are
            // examined, since literal strings have no escapes. The first escape that makes a
            // character below 0x20, or 0x7F, is reported at its own place, as a path problem.
            // Example: in "kartinki\bulgaria.png", \b makes U+0008.
            const std::size_t begin = lines_.start(line) + lines_.byte_of(line, column);
            if (begin >= text_.size() || text_[begin] != '"')
                return std::nullopt;
            const bool several_lines = text_.substr(begin, 3) == "\"\"\"";
            const std::string_view delimiter = several_lines ? "\"\"\""sv : "\""sv;
            std::size_t end = begin + delimiter.size();
            // Stepping two bytes after a backslash keeps \" from ending the scan. end may pass the
            // text's end, hence the std::min.
            while (end < text_.size() && text_.substr(end, delimiter.size()) != delimiter)
                end += text_[end] == '\\' ? 2 : 1;
            const std::string_view literal = text_.substr(
                begin + delimiter.size(), std::min(end, text_.size()) - begin - delimiter.size());
            for (std::size_t i = 0; i + 1 < literal.size(); ++i) {
                if (literal[i] != '\\')
                    continue;
                const std::size_t escape = i;
                char32_t made = 0;
                std::size_t length = 2;
                switch (literal[i + 1]) {
                case 'b':
                    made = 0x08;
                    break;
                case 't':
                    made = 0x09;
                    break;
                case 'n':
                    made = 0x0A;
                    break;
                case 'f':
                    made = 0x0C;
                    break;
                case 'r':
                    made = 0x0D;
                    break;
                case 'u':
                case 'U': {
                    length = literal[i + 1] == 'u' ? 6 : 10;
                    const std::string digits(literal.substr(i + 2, length - 2));
                    made = static_cast<char32_t>(std::strtoul(digits.c_str(), nullptr, 16));
                    break;
                }
                default:
                    // Anything else is given the space character, 0x20, so that it is not
                    // reported.
                    made = 0x20; // \\ and \" and a line-ending backslash
                }
                i = escape + length - 1;
                if (made < 0x20 || made == 0x7F) {
                    const auto [where_line, where_column]
                        = line_and_column(text_, begin + delimiter.size() + escape);
                    return Problem { where_line, where_column,
                        backslash_message(literal,
                            "прави от " + in_quotes(literal.substr(escape, length)) + " управляващ знак ("
                                + code_of(made) + "), който не се вижда",
                            true),
                        Severity::refusal, true };
                }
            }
            return std::nullopt;
        }

    private:
        // Turns a 1-based line number into an index into strings_.inside.
        bool inside_text(int line) const { return strings_.inside[static_cast<std::size_t>(line - 1)]; }

        // The column of the line's first non-blank, or one past its end for a blank line.
        int first_column(int line) const
        {
            const std::string_view text = lines_[line];
            return lines_.column_of(line, std::min(text.find_first_not_of(blanks), text.size()));
        }

        // The section a line belongs to: the last table header above it.
        Section section_of(int line, int* header_line = nullptr) const
        {
            // Walks upward to the nearest header, skipping lines that begin inside a text. The
            // header's name is translated, so "[[двойка]]" counts as a pair. With no header above,
            // the section is the top and header_line is set to 0; repeated_key uses that as the
            // lower bound of its search.
            for (int n = line; n >= 1; --n) {
                if (inside_text(n))
                    continue;
                if (const auto header = header_of(lines_[n])) {
                    if (header_line)
                        *header_line = n;
                    const auto translated = translations().find(lower_case(header->name));
                    const std::string_view name
                        = translated != translations().end() ? translated->second : header->name;
                    return name == "pair"  ? Section::pair
                        : name == "layout" ? Section::layout
                                           : Section::other;
                }
            }
            if (header_line)
                *header_line = 0;
            return Section::top;
        }

        // Applies only when toml++ stopped while reading a string, and the first unclosed text
        // opens at or before that place. The problem points at the opening quote. The cases are
        // tried in order: a triple-quoted text, a text ending in \", a text ending in a
        // typographic quote, nothing after the quote, and finally any other text.
        std::optional<Problem> unclosed_text(int line, std::size_t at, std::string_view description) const
        {
            // "parsing string", "parsing literal string"
            if (!strings_.unclosed || description.find(" string") == std::string_view::npos
                || *strings_.unclosed > lines_.start(line) + at)
                return std::nullopt;
            const std::size_t open = *strings_.unclosed;
            const auto [open_line, open_column] = line_and_column(text_, open);
            const char quote = text_[open];
            // A triple-quoted text takes the rest of the file as its content, so only its
            // delimiter is named.
            if (text_.substr(open, 3) == std::string(3, quote)) {
                const std::string delimiter(3, quote);
                return Problem { open_line, open_column,
                    "текстът, започнат с " + delimiter
                        + " на този ред, не е затворен до края на файла: допишете " + delimiter
                        + " там, където свършва" };
            }
            // content is the rest of the opening line after the quote, trimmed. Example: for title
            // = "Столици, content is "Столици", which leads to the last message.
            const std::string_view opening = lines_[open_line];
            const std::size_t content_begin = open - lines_.start(open_line) + 1;
            const std::string_view content = trimmed(opening.substr(std::min(content_begin, opening.size())));
            const std::string_view key = key_of(opening).first;
            // Example: picture = "kartinki\" ends in \", so the escape took the closing quote. The
            // literal is shown without that last quote, as kartinki\.
            if (quote == '"' && content.ends_with("\\\""))
                return Problem { open_line, open_column,
                    backslash_message(
                        content.substr(0, content.size() - 1), "прави затварящата кавичка част от текста") };
            // Example: title = "Столици” is answered with title = "Столици".
            for (const std::string_view closing : { "“"sv, "”"sv, "„"sv, "«"sv, "»"sv }) {
                if (content.ends_with(closing)) {
                    const std::string_view inner = content.substr(0, content.size() - closing.size());
                    return Problem { open_line, open_column,
                        "текстът започва с права кавичка " + std::string(1, quote) + ", а завършва с печатна "
                            + std::string(closing) + ": пишете и двете прави, " + std::string(key) + " = "
                            + quote + std::string(inner) + quote };
                }
            }
            if (content.empty())
                return Problem { open_line, open_column,
                    "кавичката " + std::string(1, quote) + " на този ред няма затваряща: допишете текста и "
                        + quote + " след него" };
            return Problem { open_line, open_column,
                "текстът " + in_quotes(clipped(content)) + " няма затваряща кавичка: допишете "
                    + std::string(1, quote) + " в края му" };
        }

        // Has two modes. When toml++ reports a redefinition, it finds the header that causes it.
        // Otherwise it checks how the header is written. Lines that are not headers give nothing.
        std::optional<Problem> header_problem(int line, std::string_view description) const
        {
            const auto header = header_of(lines_[line]);
            if (!header)
                return std::nullopt;
            const int column = first_column(line);
            const std::string written = std::string(trimmed(lines_[line]));
            if (description.find("cannot redefine existing") != std::string_view::npos) {
                // The first [pair] with single brackets is what to fix.
                for (int n = 1; n <= line; ++n) {
                    const auto earlier = inside_text(n) ? std::nullopt : header_of(lines_[n]);
                    if (earlier && earlier->name == "pair" && !earlier->doubled)
                        return Problem { n, first_column(n),
                            "„[pair]“ е с единични скоби: всеки ред с двойка започва "
                            "с [[pair]], с двойни квадратни скоби; поправете го" };
                }
                // Otherwise the nearest earlier header with the same name, such as [layout]
                // written twice.
                for (int n = line - 1; n >= 1; --n) {
                    const auto earlier = inside_text(n) ? std::nullopt : header_of(lines_[n]);
                    if (earlier && earlier->name == header->name)
                        return Problem { line, column,
                            in_quotes(header_text(*header)) + " стои два пъти, на редове " + std::to_string(n)
                                + " и " + std::to_string(line) + ": слейте двете в едно" };
                }
                return std::nullopt;
            }
            constexpr const char* choices = "пишете [[pair]] за ред с двойка или [layout] за изгледа";
            if (header->name.empty())
                return Problem { line, column,
                    "след „[“ липсва името на таблицата: " + std::string(choices) };
            // A Bulgarian name maps to its Latin table name, so the message can say which header
            // is wanted.
            const auto translated = translations().find(lower_case(header->name));
            const std::string_view name
                = translated != translations().end() ? translated->second : header->name;
            const std::string wanted = name == "pair" ? "[[pair]]" : name == "layout" ? "[layout]" : "";
            if (!is_ascii(header->name))
                return Problem { line, column,
                    "заглавието " + in_quotes(header_text(*header))
                        + " трябва да е на латиница: " + (wanted.empty() ? std::string(choices) : wanted) };
            // The name starts with a character that can begin neither a bare key nor a quoted one.
            if (!is_key_character(header->name.front()) && header->name.front() != '"'
                && header->name.front() != '\'')
                return Problem { line, column,
                    "името на таблицата не може да започва с " + in_quotes(header->name.substr(0, 1)) + ": "
                        + choices };
            // Applies only to "pair" or "layout" written in Latin exactly so. A pair needs doubled
            // brackets, the layout single ones, and both must be well formed. Examples: "[pair]"
            // is told to be "[[pair]]", and "[[layout]]" to be "[layout]".
            if (!wanted.empty() && name == header->name
                && !(header->well_formed && header->doubled == (name == "pair")))
                return Problem { line, column,
                    in_quotes(clipped(written)) + " трябва да е " + wanted
                        + (name == "pair" ? ", с по две квадратни скоби от двете страни"
                                          : ", с по една квадратна скоба")
                        + ": поправете го" };
            return std::nullopt;
        }

        // Looks back from the stop place to the last backslash and the quote before it, then
        // forward to the literal's closing quote, stepping over escapes. The escape shown is the
        // backslash plus the whole UTF-8 character after it, so a Cyrillic letter is not cut in
        // half. Example: "kartinki\papka.png" names "\p" as no escape.
        std::optional<Problem> unknown_escape(int line, std::size_t at) const
        {
            const std::string_view text = lines_[line];
            const std::size_t backslash = text.rfind('\\', at);
            if (backslash == std::string_view::npos)
                return std::nullopt;
            const std::size_t open = text.rfind('"', backslash);
            if (open == std::string_view::npos)
                return std::nullopt;
            std::size_t close = open + 1;
            while (close < text.size() && text[close] != '"')
                close += text[close] == '\\' ? 2 : 1;
            const std::string_view literal = text.substr(open + 1, std::min(close, text.size()) - open - 1);
            const std::size_t escape_end
                = backslash + 1 < text.size() ? character_at(text, backslash + 1).second : text.size();
            return Problem { line, lines_.column_of(line, backslash),
                backslash_message(literal,
                    "започва специален знак, а " + in_quotes(text.substr(backslash, escape_end - backslash))
                        + " не е такъв") };
        }

        // toml++ names the key between the last two single quotes of its description. The line
        // must begin with that key, so quoted or dotted keys give nothing here. The search goes
        // upward only as far as the section's header, so the same key in an earlier [[pair]] is
        // not counted.
        std::optional<Problem> repeated_key(int line, std::string_view description) const
        {
            const std::size_t last_quote = description.rfind('\'');
            const std::size_t first_quote = last_quote == std::string_view::npos || last_quote == 0
                ? std::string_view::npos
                : description.rfind('\'', last_quote - 1);
            if (first_quote == std::string_view::npos)
                return std::nullopt;
            const std::string_view key = description.substr(first_quote + 1, last_quote - first_quote - 1);
            if (key_of(lines_[line]).first != key)
                return std::nullopt;
            int header_line = 0;
            const Section section = section_of(line, &header_line);
            for (int n = line - 1; n > header_line; --n) {
                if (inside_text(n) || key_of(lines_[n]).first != key)
                    continue;
                // The column is that of the key on the reported line, not the earlier one.
                const int column = lines_.column_of(line, key_of(lines_[line]).second);
                const std::string where = "на редове " + std::to_string(n) + " и " + std::to_string(line);
                if (section == Section::pair)
                    return Problem { line, column,
                        in_quotes(key) + " стои два пъти в един [[pair]], " + where
                            + ": ако тук започва нов ред с двойка, пишете [[pair]] на реда "
                              "пред него; иначе махнете единия" };
                if (section == Section::top && is_row_key(key))
                    return Problem {
                        line, column,
                        in_quotes(key) + " стои два пъти извън [[pair]], " + where
                            + ": всеки ред с двойка започва с [[pair]]; пишете го на реда пред всеки от тях"
                    };
                return Problem { line, column,
                    in_quotes(key) + " стои два пъти, " + where + ": махнете единия" };
            }
            return std::nullopt;
        }

        // The keys that may stand where line is.
        std::string allowed_keys(int line) const
        {
            // Section::other, a table of an unknown name, lists the top keys too.
            switch (section_of(line)) {
            case Section::pair:
                return listed(row_keys);
            case Section::layout:
                return listed(layout_keys);
            default:
                return listed(top_keys);
            }
        }

        // Works only when the line begins with a key rather than a header, and toml++ stopped at
        // or after the key's start. The first group covers keys not in Latin letters. The rest
        // apply only to "expected '='": a stray character in the key, a colon, nothing after the
        // key, a key of several words, or a missing "=".
        std::optional<Problem> key_problem(int line, std::size_t at, std::string_view description) const
        {
            const std::string_view text = lines_[line];
            const auto [key, begin] = key_of(text);
            if (key.empty() || header_of(text) || at < begin)
                return std::nullopt;
            const int column = lines_.column_of(line, begin);
            // toml++ stops at a key in its steps "root table", "key" and "key-value pair".
            const bool at_key = description.find("root table") != std::string_view::npos
                || description.find("key") != std::string_view::npos;
            // Quoted keys may hold any letters, so they are left out.
            if (at_key && at <= begin + key.size() && !is_ascii(key)
                && key.find_first_of("\"'") == std::string_view::npos) {
                const std::string message = "ключът " + in_quotes(key) + " трябва да е на латиница: ";
                // A Bulgarian word is answered with its Latin key.
                const auto translated = translations().find(lower_case(key));
                if (translated != translations().end())
                    return Problem { line, column, message + std::string(translated->second) };
                // A Latin key with a Cyrillic letter that looks Latin ("lеft").
                const std::string look = skeleton(key);
                // skeleton compares the written key with each known key by appearance. The first
                // non-ASCII character is then named with its code. Example: "lеft" with Cyrillic е
                // gives U+0435 and suggests left.
                for (const std::string_view candidate : all_keys) {
                    if (skeleton(candidate) != look)
                        continue;
                    std::size_t i = 0;
                    while (i < key.size() && static_cast<unsigned char>(key[i]) < 0x80)
                        ++i;
                    const char32_t letter = character_at(key, i).first;
                    return Problem { line, column,
                        "ключът " + in_quotes(key) + " трябва да е изцяло на латиница, а в него има "
                            + in_quotes(utf8_of(letter)) + " (" + code_of(letter) + "): пишете "
                            + std::string(candidate) };
                }
                return Problem { line, column, message + "тук може да стоят " + allowed_keys(line) };
            }
            if (description.find("expected '='") == std::string_view::npos)
                return std::nullopt;
            // toml++ stopped inside the key itself, so the character there cannot stand in a bare
            // key.
            if (at < begin + key.size() && key.find_first_of("\"'") == std::string_view::npos)
                return Problem { line, lines_.column_of(line, at),
                    "в ключа " + in_quotes(clipped(key)) + " стои "
                        + in_quotes(utf8_of(character_at(text, at).first))
                        + ", а ключът е от латински букви, цифри, _ и -: тук може да стоят "
                        + allowed_keys(line) };
            const std::string_view rest = trimmed(text.substr(begin + key.size()));
            // Example: "title: Столици" suggests title = Столици. The rest of the line is repeated
            // as written, without adding quotes.
            if (rest.starts_with(':'))
                return Problem { line, lines_.column_of(line, at),
                    "след ключа " + in_quotes(key) + " стои „:“, а трябва „=“: пишете " + std::string(key)
                        + " = " + std::string(trimmed(rest.substr(1))) };
            if (rest.empty() || rest.starts_with('#'))
                return Problem { line, lines_.column_of(line, at),
                    "след ключа " + in_quotes(key) + " липсват = и стойност: пишете " + std::string(key)
                        + " = \"…\"" };
            // An "=" before any quote means the key part holds several words. Example: left side =
            // "x" gives key "left", and "left side" is quoted as the key.
            const std::size_t equals = text.find('=', begin);
            if (equals != std::string_view::npos && text.find_first_of("\"'", begin) > equals)
                return Problem { line, column,
                    "ключът " + in_quotes(trimmed(text.substr(begin, equals - begin)))
                        + " е от няколко думи, а ключът е една дума: тук може да стоят "
                        + allowed_keys(line) };
            // Otherwise the rest of the line is shown after the missing "=": title "Столици"
            // becomes title = "Столици".
            return Problem { line, lines_.column_of(line, at),
                "след ключа " + in_quotes(key) + " липсва знакът =: пишете " + std::string(key) + " = "
                    + clipped(rest) };
        }

        // The line counts as keyed when an "=" stands before the stop place on a line that is not
        // a header; assign then prefixes the suggestions. first is the character at the stop
        // place, or a line break when toml++ stopped past the line's end. The checks run in order:
        // a control character, typographic quotes, a missing value, an unquoted word, and text
        // after a finished value.
        std::optional<Problem> value_problem(int line, std::size_t at, std::string_view description) const
        {
            const std::string_view text = lines_[line];
            const std::size_t equals = text.find('=');
            const bool keyed = equals != std::string_view::npos && equals < at && !header_of(text);
            const std::string key(keyed ? trimmed(text.substr(0, equals)) : std::string_view {});
            const std::string assign = keyed ? key + " = " : std::string();
            const int column = lines_.column_of(line, at);
            const char32_t first = at < text.size() ? character_at(text, at).first : U'\n';
            const std::string_view rest = trimmed(text.substr(std::min(at, text.size())));

            // Tabs and line breaks are allowed; any other control character is named by its code.
            if ((first < 0x20 && first != U'\t' && first != U'\n' && first != U'\r') || first == 0x7F)
                return Problem { line, column,
                    "тук стои невидим управляващ знак (" + code_of(first) + "): махнете го" };
            // written runs from the opening quote through the next typographic quote, and inner is
            // the text between them. With no second quote, written is the whole rest of the line.
            // Example: title = „Столици“ suggests title = "Столици".
            if (is_typographic_quote(first)) {
                std::string_view inner = rest.substr(character_at(rest, 0).second);
                std::size_t end = 0;
                while (end < inner.size() && !is_typographic_quote(character_at(inner, end).first))
                    end = character_at(inner, end).second;
                const std::size_t after = end < inner.size() ? character_at(inner, end).second : end;
                const std::string_view written = rest.substr(0, rest.size() - inner.size() + after);
                inner = inner.substr(0, end);
                return Problem { line, column,
                    "стойността " + shown(clipped(written))
                        + " е в печатни кавички, а трябва да е в прави: пишете " + assign + "\""
                        + clipped(inner) + "\"" };
            }
            // Nothing stands between the "=" and the stop place, and the line ends, a comment
            // begins or the file ends there.
            if (keyed && trimmed(text.substr(equals + 1, at - equals - 1)).empty()
                && (first == U'\n' || first == U'#'
                    || description.find("end-of-file") != std::string_view::npos))
                return Problem { line, column,
                    "след " + in_quotes(key + " =") + " липсва стойност: пишете текста в кавички, например "
                        + assign + "\"…\"" };
            // u_isalpha also counts Cyrillic letters. After a key, the value runs to " #". Without
            // a key, as inside a list, it runs to "#", "," or "]". Straight quotes are dropped
            // from the value. Example: title = Столици suggests title = "Столици".
            if (description.find("could not determine value type") != std::string_view::npos
                && u_isalpha(static_cast<UChar32>(first))) {
                // A value ends at a comment, and inside a list at a comma or bracket.
                std::string value(rest.substr(0, std::min(rest.find(keyed ? " #" : "#,]"), rest.size())));
                value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
                value = std::string(trimmed(value));
                return Problem { line, column,
                    "текстът " + in_quotes(clipped(value)) + " трябва да е в кавички: пишете " + assign + "\""
                        + clipped(value) + "\"" };
            }
            // toml++ read a whole value, but more follows on the line. It may be a second key,
            // possibly after a comma, or text after the closing quote.
            if (description.find("expected a comment or whitespace") != std::string_view::npos) {
                const std::string_view before = trimmed(text.substr(0, at));
                const std::string_view next = first == U',' ? trimmed(rest.substr(1)) : rest;
                const auto [next_key, next_begin] = key_of(next);
                // Only bare keys are taken as a second key.
                const bool bare
                    = !next_key.empty() && std::all_of(next_key.begin(), next_key.end(), is_key_character);
                if (bare && trimmed(next.substr(next_begin + next_key.size())).starts_with('='))
                    return Problem { line, column,
                        "на един ред може да стои само един ключ: преместете " + in_quotes(clipped(next))
                            + " на нов ред" };
                if (before.ends_with('"'))
                    return Problem { line, column,
                        "след затварящата кавичка на текста стои още " + in_quotes(clipped(rest))
                            + ": ако кавичките са част от текста, пишете \\\" или „ “; "
                              "иначе махнете излишното" };
            }
            return std::nullopt;
        }

        // A view of the text handed to the constructor.
        std::string_view text_;
        Lines lines_;
        Strings strings_;
    };

    // True only for toml++'s internal-error exception. An ordinary parse error counts as false, so
    // the search in internal_error_line looks for the internal error alone.
    bool fails_inside_toml(std::string_view text)
    {
        try {
            (void)toml::parse(text);
        } catch (const toml::parse_error&) {
        } catch (const TomlInternalError&) {
            return true;
        }
        return false;
    }

    // The line toml++ was reading when it broke an assumption of its own: the
    // fewest whole lines from the start that still break it.
    int internal_error_line(std::string_view text, const Lines& lines)
    {
        // A binary search over prefixes of whole lines, taking it that once a prefix fails, every
        // longer one fails too. The whole text fails, so high starts as a valid answer.
        // start(middle + 1) ends the prefix after line middle; middle stays below the line count.
        // Example: with ten lines, where the first seven are the shortest failing prefix, the
        // middles are 5, 8, 7 and 6, and the result is 7.
        int low = 1;
        int high = lines.count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (fails_inside_toml(text.substr(0, lines.start(middle + 1))))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

    // A picture's path with a control character that an escape may have made
    // ("kartinki\bulgaria.png"): no such file can be meant. In other texts a
    // control character is only warned about (checks.cpp).
    void find_control_characters(
        const toml::node& node, std::string_view key, std::vector<toml::source_position>& found)
    {
        // A key is passed down to the children. Array elements take the array's key; a table gives
        // each value its own key, so the [[pair]] rows reset it. Only strings under "picture" are
        // recorded, at the position where their value begins.
        if (const auto* table = node.as_table()) {
            for (auto&& [name, value] : *table)
                find_control_characters(value, name.str(), found);
        } else if (const auto* array = node.as_array()) {
            for (const toml::node& element : *array)
                find_control_characters(element, key, found);
        } else if (const auto* text = node.as_string()) {
            const bool has_control = std::any_of(text->get().begin(), text->get().end(), [](char ch) {
                const auto c = static_cast<unsigned char>(ch);
                return c < 0x20 || c == 0x7F;
            });
            if (has_control && key == "picture")
                found.push_back(node.source().begin);
        }
    }

    // Keys of a row before the first [[pair]] or in [layout], keys of the
    // start of the file inside a [[pair]]: reported and taken out.
    void take_out_misplaced_keys(toml::table& document, std::vector<Problem>& problems)
    {
        // Keys are gathered first and erased after the loop, so the table is not changed while it
        // is being walked. Positions are raised to at least 1, the smallest line and column a
        // Problem names.
        const auto take_out = [&](toml::table& table, auto misplaced, const std::string& why) {
            std::vector<std::string> keys;
            for (auto&& [key, value] : table) {
                (void)value;
                if (misplaced(key.str())) {
                    const toml::source_position where = key.source().begin;
                    problems.push_back({ std::max(1, static_cast<int>(where.line)),
                        std::max(1, static_cast<int>(where.column)), in_quotes(key.str()) + " " + why });
                    keys.emplace_back(key.str());
                }
            }
            for (const std::string& key : keys)
                table.erase(key);
        };
        // After a [[pair]] header, every key belongs to that pair, so row keys in the root table
        // can only stand before the first header.
        take_out(document, is_row_key,
            "стои преди първия [[pair]], извън ред с двойка: пишете [[pair]] на реда пред него");
        // as_table gives null when there is no layout or it is not a table, and then nothing is
        // taken out.
        if (auto* layout = document["layout"].as_table())
            take_out(*layout, is_row_key,
                "стои в [layout], а не в ред с двойка: пишете [[pair]] на реда пред него");
        // Top-of-file keys are taken out of each table in the pair array.
        if (auto* rows = document["pair"].as_array()) {
            for (toml::node& row : *rows)
                if (auto* table = row.as_table())
                    take_out(*table, is_top_key,
                        "стои в [[pair]], а мястото му е в началото на файла: преместете го преди първия "
                        "[[pair]]");
        }
    }

} // namespace

// The encoding is checked first, so toml++ only sees text that passed that check. A parse error
// gives one explained problem. A toml++ internal error gives one problem at the line the search
// finds. After a successful parse, picture paths holding control characters refuse the file, but
// only if control_escape explains at least one of them. Misplaced keys are then reported and
// removed. Problems are only appended, never cleared.
std::optional<toml::table> parse_toml(std::string_view text, std::vector<Problem>& problems)
{
    if (std::optional<Problem> problem = encoding_problem(text)) {
        problem->syntax = true;
        problems.push_back(std::move(*problem));
        return std::nullopt;
    }
    toml::table document;
    try {
        document = toml::parse(text);
    } catch (const toml::parse_error& error) {
        const toml::source_position where = error.source().begin;
        problems.push_back(Explainer(text).explain(
            static_cast<int>(where.line), static_cast<int>(where.column), error.description()));
        return std::nullopt;
    } catch (const TomlInternalError&) {
        const Explainer explainer(text);
        problems.push_back(explainer.explain_internal(internal_error_line(text, explainer.lines())));
        return std::nullopt;
    }
    std::vector<toml::source_position> suspects;
    find_control_characters(document, {}, suspects);
    if (!suspects.empty()) {
        const Explainer explainer(text);
        // problems may already hold the caller's entries, so only growth beyond this count refuses
        // the file.
        const std::size_t before = problems.size();
        for (const toml::source_position& suspect : suspects)
            if (auto problem
                = explainer.control_escape(static_cast<int>(suspect.line), static_cast<int>(suspect.column)))
                problems.push_back(std::move(*problem));
        if (problems.size() > before)
            return std::nullopt;
    }
    // Misplaced keys are reported but do not stop the parse: the document is returned without
    // them.
    take_out_misplaced_keys(document, problems);
    return document;
}

} // namespace authoring
