// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unicode/uspoof.h>

namespace authoring {

namespace {

    // Shorthand for the "not found" result of string_view searches, compared with the results of
    // find, rfind and find_first_of below.
    constexpr std::size_t none = std::string_view::npos;

    // True for every byte except a UTF-8 continuation byte (10xxxxxx), so counting these bytes
    // counts characters; a malformed byte outside that pattern still counts as one.
    bool begins_character(char ch)
    {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }

    // Counts spaces, tabs and the other blanks, but not '\n'; callers that must also treat a
    // newline as blank test for it separately.
    bool is_blank(char ch)
    {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
    }

    // Lower-cases ASCII letters only, independent of the locale; bytes of multi-byte characters
    // pass through unchanged.
    char lower(char ch)
    {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }

    // Encodes one code point as one to four UTF-8 bytes, picking the length by range; e.g. 0xE9 is
    // below 0x800, so it becomes 0xC3 0xA9.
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

    // The named entities of HTML 4, and &apos;, in the order of their names.
    constexpr std::pair<std::string_view, std::uint32_t> named_entities[] = {
        { "AElig", 0xC6 },
        { "Aacute", 0xC1 },
        { "Acirc", 0xC2 },
        { "Agrave", 0xC0 },
        { "Alpha", 0x391 },
        { "Aring", 0xC5 },
        { "Atilde", 0xC3 },
        { "Auml", 0xC4 },
        { "Beta", 0x392 },
        { "Ccedil", 0xC7 },
        { "Chi", 0x3A7 },
        { "Dagger", 0x2021 },
        { "Delta", 0x394 },
        { "ETH", 0xD0 },
        { "Eacute", 0xC9 },
        { "Ecirc", 0xCA },
        { "Egrave", 0xC8 },
        { "Epsilon", 0x395 },
        { "Eta", 0x397 },
        { "Euml", 0xCB },
        { "Gamma", 0x393 },
        { "Iacute", 0xCD },
        { "Icirc", 0xCE },
        { "Igrave", 0xCC },
        { "Iota", 0x399 },
        { "Iuml", 0xCF },
        { "Kappa", 0x39A },
        { "Lambda", 0x39B },
        { "Mu", 0x39C },
        { "Ntilde", 0xD1 },
        { "Nu", 0x39D },
        { "OElig", 0x152 },
        { "Oacute", 0xD3 },
        { "Ocirc", 0xD4 },
        { "Ograve", 0xD2 },
        { "Omega", 0x3A9 },
        { "Omicron", 0x39F },
        { "Oslash", 0xD8 },
        { "Otilde", 0xD5 },
        { "Ouml", 0xD6 },
        { "Phi", 0x3A6 },
        { "Pi", 0x3A0 },
        { "Prime", 0x2033 },
        { "Psi", 0x3A8 },
        { "Rho", 0x3A1 },
        { "Scaron", 0x160 },
        { "Sigma", 0x3A3 },
        { "THORN", 0xDE },
        { "Tau", 0x3A4 },
        { "Theta", 0x398 },
        { "Uacute", 0xDA },
        { "Ucirc", 0xDB },
        { "Ugrave", 0xD9 },
        { "Upsilon", 0x3A5 },
        { "Uuml", 0xDC },
        { "Xi", 0x39E },
        { "Yacute", 0xDD },
        { "Yuml", 0x178 },
        { "Zeta", 0x396 },
        { "aacute", 0xE1 },
        { "acirc", 0xE2 },
        { "acute", 0xB4 },
        { "aelig", 0xE6 },
        { "agrave", 0xE0 },
        { "alefsym", 0x2135 },
        { "alpha", 0x3B1 },
        { "amp", 0x26 },
        { "and", 0x2227 },
        { "ang", 0x2220 },
        { "apos", 0x27 },
        { "aring", 0xE5 },
        { "asymp", 0x2248 },
        { "atilde", 0xE3 },
        { "auml", 0xE4 },
        { "bdquo", 0x201E },
        { "beta", 0x3B2 },
        { "brvbar", 0xA6 },
        { "bull", 0x2022 },
        { "cap", 0x2229 },
        { "ccedil", 0xE7 },
        { "cedil", 0xB8 },
        { "cent", 0xA2 },
        { "chi", 0x3C7 },
        { "circ", 0x2C6 },
        { "clubs", 0x2663 },
        { "cong", 0x2245 },
        { "copy", 0xA9 },
        { "crarr", 0x21B5 },
        { "cup", 0x222A },
        { "curren", 0xA4 },
        { "dArr", 0x21D3 },
        { "dagger", 0x2020 },
        { "darr", 0x2193 },
        { "deg", 0xB0 },
        { "delta", 0x3B4 },
        { "diams", 0x2666 },
        { "divide", 0xF7 },
        { "eacute", 0xE9 },
        { "ecirc", 0xEA },
        { "egrave", 0xE8 },
        { "empty", 0x2205 },
        { "emsp", 0x2003 },
        { "ensp", 0x2002 },
        { "epsilon", 0x3B5 },
        { "equiv", 0x2261 },
        { "eta", 0x3B7 },
        { "eth", 0xF0 },
        { "euml", 0xEB },
        { "euro", 0x20AC },
        { "exist", 0x2203 },
        { "fnof", 0x192 },
        { "forall", 0x2200 },
        { "frac12", 0xBD },
        { "frac14", 0xBC },
        { "frac34", 0xBE },
        { "frasl", 0x2044 },
        { "gamma", 0x3B3 },
        { "ge", 0x2265 },
        { "gt", 0x3E },
        { "hArr", 0x21D4 },
        { "harr", 0x2194 },
        { "hearts", 0x2665 },
        { "hellip", 0x2026 },
        { "iacute", 0xED },
        { "icirc", 0xEE },
        { "iexcl", 0xA1 },
        { "igrave", 0xEC },
        { "image", 0x2111 },
        { "infin", 0x221E },
        { "int", 0x222B },
        { "iota", 0x3B9 },
        { "iquest", 0xBF },
        { "isin", 0x2208 },
        { "iuml", 0xEF },
        { "kappa", 0x3BA },
        { "lArr", 0x21D0 },
        { "lambda", 0x3BB },
        { "lang", 0x2329 },
        { "laquo", 0xAB },
        { "larr", 0x2190 },
        { "lceil", 0x2308 },
        { "ldquo", 0x201C },
        { "le", 0x2264 },
        { "lfloor", 0x230A },
        { "lowast", 0x2217 },
        { "loz", 0x25CA },
        { "lrm", 0x200E },
        { "lsaquo", 0x2039 },
        { "lsquo", 0x2018 },
        { "lt", 0x3C },
        { "macr", 0xAF },
        { "mdash", 0x2014 },
        { "micro", 0xB5 },
        { "middot", 0xB7 },
        { "minus", 0x2212 },
        { "mu", 0x3BC },
        { "nabla", 0x2207 },
        { "nbsp", 0xA0 },
        { "ndash", 0x2013 },
        { "ne", 0x2260 },
        { "ni", 0x220B },
        { "not", 0xAC },
        { "notin", 0x2209 },
        { "nsub", 0x2284 },
        { "ntilde", 0xF1 },
        { "nu", 0x3BD },
        { "oacute", 0xF3 },
        { "ocirc", 0xF4 },
        { "oelig", 0x153 },
        { "ograve", 0xF2 },
        { "oline", 0x203E },
        { "omega", 0x3C9 },
        { "omicron", 0x3BF },
        { "oplus", 0x2295 },
        { "or", 0x2228 },
        { "ordf", 0xAA },
        { "ordm", 0xBA },
        { "oslash", 0xF8 },
        { "otilde", 0xF5 },
        { "otimes", 0x2297 },
        { "ouml", 0xF6 },
        { "para", 0xB6 },
        { "part", 0x2202 },
        { "permil", 0x2030 },
        { "perp", 0x22A5 },
        { "phi", 0x3C6 },
        { "pi", 0x3C0 },
        { "piv", 0x3D6 },
        { "plusmn", 0xB1 },
        { "pound", 0xA3 },
        { "prime", 0x2032 },
        { "prod", 0x220F },
        { "prop", 0x221D },
        { "psi", 0x3C8 },
        { "quot", 0x22 },
        { "rArr", 0x21D2 },
        { "radic", 0x221A },
        { "rang", 0x232A },
        { "raquo", 0xBB },
        { "rarr", 0x2192 },
        { "rceil", 0x2309 },
        { "rdquo", 0x201D },
        { "real", 0x211C },
        { "reg", 0xAE },
        { "rfloor", 0x230B },
        { "rho", 0x3C1 },
        { "rlm", 0x200F },
        { "rsaquo", 0x203A },
        { "rsquo", 0x2019 },
        { "sbquo", 0x201A },
        { "scaron", 0x161 },
        { "sdot", 0x22C5 },
        { "sect", 0xA7 },
        { "shy", 0xAD },
        { "sigma", 0x3C3 },
        { "sigmaf", 0x3C2 },
        { "sim", 0x223C },
        { "spades", 0x2660 },
        { "sub", 0x2282 },
        { "sube", 0x2286 },
        { "sum", 0x2211 },
        { "sup", 0x2283 },
        { "sup1", 0xB9 },
        { "sup2", 0xB2 },
        { "sup3", 0xB3 },
        { "supe", 0x2287 },
        { "szlig", 0xDF },
        { "tau", 0x3C4 },
        { "there4", 0x2234 },
        { "theta", 0x3B8 },
        { "thetasym", 0x3D1 },
        { "thinsp", 0x2009 },
        { "thorn", 0xFE },
        { "tilde", 0x2DC },
        { "times", 0xD7 },
        { "trade", 0x2122 },
        { "uArr", 0x21D1 },
        { "uacute", 0xFA },
        { "uarr", 0x2191 },
        { "ucirc", 0xFB },
        { "ugrave", 0xF9 },
        { "uml", 0xA8 },
        { "upsih", 0x3D2 },
        { "upsilon", 0x3C5 },
        { "uuml", 0xFC },
        { "weierp", 0x2118 },
        { "xi", 0x3BE },
        { "yacute", 0xFD },
        { "yen", 0xA5 },
        { "yuml", 0xFF },
        { "zeta", 0x3B6 },
        { "zwj", 0x200D },
        { "zwnj", 0x200C },
    };

    // The character an entity at the start of text ("&...;") stands for, and
    // the entity's length; nothing for what is not an entity.
    std::optional<std::pair<std::uint32_t, std::size_t>> entity(std::string_view text)
    {
        // The text is expected to start with '&'; the name runs from just after it up to the first
        // ';'.
        const std::size_t end = text.find(';');
        // The ';' must come within 12 bytes, so "&;" (end 1) and a stray '&' far from any ';' are
        // not entities; e.g. "&amp;" has end 4 and gives a length of 5.
        if (end == none || end > 12 || end < 2)
            return std::nullopt;
        const std::string_view name = text.substr(1, end - 1);
        // Because end is at least 2, the name has at least one byte to test.
        if (name[0] != '#') {
            // This is a binary search, so named_entities must stay sorted by plain byte
            // comparison, which puts upper-case names before lower-case ones; a misplaced entry
            // would make nearby names unfindable.
            const auto* found = std::lower_bound(std::begin(named_entities), std::end(named_entities), name,
                [](const auto& entry, std::string_view key) { return entry.first < key; });
            if (found == std::end(named_entities) || found->first != name)
                return std::nullopt;
            return std::pair { found->second, end + 1 };
        }
        // A numeric reference is decimal as in "&#233;" or hexadecimal as in "&#xE9;" or "&#XE9;";
        // all three give 0xE9 with a length of 6.
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // "&#;" and "&#x;" have no digits, so they stay as text.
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
            // The limit is checked after each digit, so the value is at most 0x10FFFF before the
            // next multiplication and the uint32_t cannot overflow.
            if (code > 0x10FFFF)
                return std::nullopt;
        }
        // Zero and surrogate code points cannot stand alone as characters, so such references stay
        // as written text.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return std::pair { code, end + 1 };
    }

    // Text with its entities decoded; a no-break space is a space.
    std::string decoded(std::string_view text)
    {
        // Any '&' that does not begin a recognised entity is copied unchanged with the rest.
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '&')
                if (const auto found = entity(text.substr(i))) {
                    // A no-break space (0xA0) becomes an ordinary space, so later trimming and
                    // collapsing treat it as a blank.
                    append_utf8(out, found->first == 0xA0 ? ' ' : found->first);
                    // Subtracts one because the loop's own increment steps past the entity's last
                    // byte.
                    i += found->second - 1;
                    continue;
                }
            out += text[i];
        }
        return out;
    }

    std::string trimmed(std::string_view text)
    {
        // Removes leading and trailing blanks, newlines included; a text of blanks only gives an
        // empty string.
        const std::size_t begin = text.find_first_not_of(" \t\r\n\f\v");
        if (begin == none)
            return {};
        return std::string(text.substr(begin, text.find_last_not_of(" \t\r\n\f\v") - begin + 1));
    }

    // A tag as written between its brackets: its name in lower case, whether
    // it closes, and its attributes' values by lower-case name, as written.
    struct Tag {
        // Lower-cased as it is read, so "<P>" and "<p>" compare equal.
        std::string name;
        bool closing = false;
        // Attributes are kept in the order written, duplicates included; each value is a view into
        // the html passed to tag_at, so a Tag must not outlive that html.
        std::vector<std::pair<std::string, std::string_view>> attributes;

        // Returns the first attribute with that name; the result is an empty view both for a
        // missing attribute and for one written without a value.
        std::string_view attribute(std::string_view wanted) const
        {
            for (const auto& [key, value] : attributes)
                if (key == wanted)
                    return value;
            return {};
        }
    };

    // These are the characters allowed in tag and attribute names; anything else between them is
    // skipped as a separator.
    bool is_name_character(char ch)
    {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-'
            || ch == '_' || ch == ':';
    }

    // The tag that begins at html[i] ("<"), and the offset just past its ">";
    // nothing when no tag begins there (a "<" of the text itself).
    std::optional<std::pair<Tag, std::size_t>> tag_at(std::string_view html, std::size_t i)
    {
        // at starts just after "<"; a "/" right there marks a closing tag.
        Tag tag;
        std::size_t at = i + 1;
        if (at < html.size() && html[at] == '/') {
            tag.closing = true;
            ++at;
        }
        // A name must start with a letter, so "< b", "<3" and "</ " are text, not tags.
        if (at >= html.size()
            || !((html[at] >= 'a' && html[at] <= 'z') || (html[at] >= 'A' && html[at] <= 'Z')))
            return std::nullopt;
        while (at < html.size() && is_name_character(html[at]))
            tag.name += lower(html[at++]);
        while (at < html.size() && html[at] != '>') {
            // Skips separators one byte at a time, such as blanks, the "/" in "<br/>" or stray
            // punctuation.
            if (!is_name_character(html[at])) {
                ++at;
                continue;
            }
            std::string key;
            while (at < html.size() && is_name_character(html[at]))
                key += lower(html[at++]);
            // Blanks and newlines may stand on either side of "=".
            while (at < html.size() && (is_blank(html[at]) || html[at] == '\n'))
                ++at;
            std::string_view value;
            if (at < html.size() && html[at] == '=') {
                ++at;
                while (at < html.size() && (is_blank(html[at]) || html[at] == '\n'))
                    ++at;
                // A quoted value runs to the next quote of the same kind, so a '>' inside it does
                // not end the tag; e.g. alt="a > b" keeps "a > b".
                if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
                    const std::size_t close = html.find(html[at], at + 1);
                    // With an unclosed quote no tag starts here, and the caller then treats the
                    // "<" as text.
                    if (close == none)
                        return std::nullopt;
                    value = html.substr(at + 1, close - at - 1);
                    at = close + 1;
                } else {
                    // An unquoted value ends at a blank, a newline or ">".
                    const std::size_t from = at;
                    while (at < html.size() && html[at] != '>' && !is_blank(html[at]) && html[at] != '\n')
                        ++at;
                    value = html.substr(from, at - from);
                }
            }
            // An attribute without "=" is stored with an empty value.
            tag.attributes.emplace_back(std::move(key), value);
        }
        // If no ">" comes before the end of the html, no tag starts here.
        if (at >= html.size())
            return std::nullopt;
        // after points one past the ">"; e.g. for "<br>" at offset 0 it is 4.
        return std::pair { std::move(tag), at + 1 };
    }

    // The elements whose start and end break the line: paragraphs, blocks,
    // list items, table rows and cells.
    bool breaks_line(std::string_view name)
    {
        // The array's size must match the number of names listed; with fewer names the spare
        // entries would be empty views.
        static constexpr std::array<std::string_view, 27> blocks = { "address", "blockquote", "body",
            "center", "dd", "div", "dl", "dt", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "html", "li", "ol",
            "p", "pre", "table", "td", "th", "tr", "ul", "caption", "title" };
        return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
    }

} // namespace

// Drops one leading byte-order mark; any other text is returned unchanged.
std::string_view without_utf8_mark(std::string_view text)
{
    if (text.starts_with(utf8_mark))
        text.remove_prefix(utf8_mark.size());
    return text;
}

// Counts characters, not bytes, by counting the bytes that begin a UTF-8 sequence; e.g. "é!" is
// three bytes but two characters.
int characters(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), begins_character));
}

std::pair<int, int> line_and_column(std::string_view text, std::size_t offset)
{
    // An offset past the end is clamped to the end.
    offset = std::min(offset, text.size());
    // rfind gives npos when no newline comes before offset, and npos + 1 wraps to 0, the start of
    // the text; e.g. in "ab\ncd", offset 4 finds the newline at 2, so the line starts at 3.
    const std::size_t line_start = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;
    const auto line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + line_start, '\n'));
    std::size_t from = line_start;
    // On the first line the byte-order mark is not counted as a column, so the first real
    // character is column 1.
    if (line_start == 0 && text.starts_with(utf8_mark) && offset >= utf8_mark.size())
        from = utf8_mark.size();
    const auto column = 1 + characters(text.substr(from, offset - from));
    return { line, column };
}

// Records the byte offset at which every line starts, once, so that each later lookup is a binary
// search rather than a scan.
Lines::Lines(std::string_view text)
    : text_(text)
{
    // The first line starts after a byte-order mark when there is one; starts_ stays sorted
    // because every later entry is a newline position plus one.
    starts_.push_back(text.starts_with(utf8_mark) ? utf8_mark.size() : 0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts_.push_back(i + 1);
}

// Gives the same result as line_and_column, but finds the line through the stored starts.
Place Lines::at(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    if (after == starts_.begin()) // inside the byte-order mark
        return { 1, 1 };
    const auto line = static_cast<int>(after - starts_.begin());
    const std::size_t from = *(after - 1);
    return { line, 1 + characters(text_.substr(from, offset - from)) };
}

std::string_view Lines::operator[](int n) const
{
    const std::size_t begin = start(n);
    // When a following start exists, the line ends one byte before it, which drops the '\n'; the
    // last line runs to the end of the text.
    const std::size_t end = n < count() ? start(n + 1) - 1 : text_.size();
    std::string_view line = text_.substr(begin, end - begin);
    // A "\r\n" ending leaves a '\r' that does not belong to the line.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// Gives the byte offset of a 1-based column within line n, moving one whole UTF-8 sequence per
// column; a column past the end gives the line's length. E.g. in "éa", column 2 is byte 2.
std::size_t Lines::byte_of(int n, int column) const
{
    const std::string_view line = (*this)[n];
    std::size_t i = 0;
    for (int c = 1; c < column && i < line.size(); ++c)
        do
            ++i;
        while (i < line.size() && !begins_character(line[i]));
    return i;
}

// Works the other way from byte_of, giving the column of a byte offset within line n; a byte past
// the line's end counts only the line's own characters.
int Lines::column_of(int n, std::size_t byte) const
{
    return 1 + characters((*this)[n].substr(0, byte));
}

// Splits at "\n", "\r\n" and a lone "\r"; empty text gives one empty line, and a text that ends in
// a break gives a final empty line.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == none) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        // "\r\n" is one break; skipping both bytes keeps it from producing an extra empty line.
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
}

// Trims blanks from both ends of each line, drops empty lines at the start and end but keeps those
// in between, and joins the rest with '\n'; e.g. "\n  a \n\n b\n" gives "a\n\nb".
std::string trimmed_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::string_view line : split_lines(text)) {
        while (!line.empty() && is_blank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && is_blank(line.back()))
            line.remove_suffix(1);
        // Leading empty lines are skipped until the first non-empty one.
        if (!line.empty() || !lines.empty())
            lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n > 0)
            out += '\n';
        out += lines[n];
    }
    return out;
}

// Replaces only '\n'; a '\r' stays.
std::string one_line(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

// Keeps at most max_characters characters and marks a cut with "…"; e.g. "abcd" with 2 gives
// "ab…", and a text no longer than the limit is returned whole.
std::string clipped(std::string_view text, std::size_t max_characters)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (begins_character(text[i]) && ++count > max_characters)
            return std::string(text.substr(0, i)) + "…";
    return std::string(text);
}

// Opens the ICU spoof checker once, on the first call, and closes it at program exit; the result
// is null if opening failed, and every caller must handle that.
const USpoofChecker* spoof_checker()
{
    struct Close {
        void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
    };
    // Being a function-local static, the opening runs only once, even when first calls happen
    // concurrently.
    static const std::unique_ptr<USpoofChecker, Close> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, Close> opened(uspoof_open(&status));
        if (U_FAILURE(status))
            opened.reset();
        return opened;
    }();
    return checker.get();
}

// Returns the ICU confusable skeleton of text, under which look-alike strings become equal; the
// result is empty when there is no checker or ICU reports an error.
std::string skeleton(std::string_view text)
{
    const USpoofChecker* checker = spoof_checker();
    if (!checker)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // Allows four bytes per input byte plus slack; if ICU needs more, it reports a buffer
    // overflow, which counts as a failure and gives an empty result.
    std::string result(text.size() * 4 + 16, '\0');
    const std::int32_t length
        = uspoof_getSkeletonUTF8(checker, 0, text.data(), static_cast<std::int32_t>(text.size()),
            result.data(), static_cast<std::int32_t>(result.size()), &status);
    if (U_FAILURE(status))
        return {};
    // length is the number of bytes ICU wrote, so resizing drops the unused rest of the buffer.
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// Reads the HTML left to right, turning tags into line breaks or notes in result and everything
// else into text, then collapses blanks and trims the lines. E.g. "<p>a  <b>b</b></p><p>&lt;c</p>"
// gives "a b\n<c" with several_lines set.
PlainText html_as_plain_text(std::string_view html)
{
    PlainText result;
    std::string out; // blanks still as written; cut into trimmed lines at the end
    // Tracks the nesting depth; it is clamped at zero so that a stray closing tag cannot make it
    // negative.
    int raised = 0; // how deep inside <sup> and <sub>
    // A block's line break, one for its start and end alike; <br> always one.
    const auto line_break = [&out](bool always) {
        // Trailing spaces before a break would become blanks at the line's end, so they are
        // removed first.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        // Without always, repeated block boundaries give a single break, so "</p><p>" yields one
        // '\n' and none is added at the very start; <br> adds one each time, so "<br><br>" leaves
        // an empty line.
        if (always || (!out.empty() && out.back() != '\n'))
            out += '\n';
    };
    // Skips from after the tag at i to the end of the element it opens.
    const auto skip_element = [&](std::size_t& i, std::size_t after, std::string_view name) {
        // Looks for the first "</" followed by the element's name in any case; if there is none,
        // everything to the end is skipped.
        std::size_t close = after;
        while ((close = html.find("</", close)) != none) {
            std::string written(html.substr(close + 2, name.size()));
            std::transform(written.begin(), written.end(), written.begin(), lower);
            if (written == name)
                break;
            close += 2;
        }
        if (close == none) {
            i = html.size();
            return;
        }
        const std::size_t end = html.find('>', close);
        // Moves past the closing tag's ">", or to the end if it has none.
        i = end == none ? html.size() : end + 1;
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            // Comments are skipped whole; an unclosed one hides the rest of the html.
            if (html.substr(i).starts_with("<!--")) {
                const std::size_t end = html.find("-->", i + 4);
                i = end == none ? html.size() : end + 3;
                continue;
            }
            // Declarations such as a doctype, and processing instructions, are skipped up to the
            // next ">".
            if (html.substr(i).starts_with("<!") || html.substr(i).starts_with("<?")) {
                const std::size_t end = html.find('>', i);
                i = end == none ? html.size() : end + 1;
                continue;
            }
            // A "<" that does not start a tag falls through and is kept as text below.
            if (auto found = tag_at(html, i)) {
                const auto& [tag, after] = *found;
                i = after;
                // A style element or linked sheet only sets style_sheet; the style element's
                // contents are dropped so they do not show as text.
                if (tag.name == "style" || tag.name == "link") {
                    result.style_sheet = true;
                    if (tag.name == "style" && !tag.closing)
                        skip_element(i, after, "style");
                } else if ((tag.name == "script" || tag.name == "head") && !tag.closing) {
                    // Script and head contents never become text; a closing tag on its own is
                    // ignored.
                    skip_element(i, after, tag.name);
                } else if (tag.name == "br") {
                    line_break(true);
                } else if (tag.name == "sup" || tag.name == "sub") {
                    raised = std::max(0, raised + (tag.closing ? -1 : 1));
                } else if (tag.name == "img" && !tag.closing) {
                    // Each opening img is recorded in document order with its decoded source and
                    // its decoded, trimmed alternative text; the image adds no text.
                    result.images.push_back(
                        { decoded(tag.attribute("src")), trimmed(decoded(tag.attribute("alt"))) });
                } else if (breaks_line(tag.name)) {
                    // Other tags, such as inline ones, are dropped without a trace while their
                    // contents are kept.
                    line_break(false);
                }
                continue;
            }
        }
        // Each blank or newline becomes one space; runs of spaces are collapsed at the end, and
        // line breaks come only from tags.
        if (c == '\n' || is_blank(c)) {
            out += ' ';
            ++i;
            continue;
        }
        // Set by any visible character or entity inside sup or sub, but not by blanks.
        if (raised > 0)
            result.raised_or_lowered = true;
        if (c == '&')
            if (const auto found = entity(html.substr(i))) {
                append_utf8(out, found->first == 0xA0 ? ' ' : found->first);
                // Unlike in decoded(), no loop increment follows, so the full entity length is
                // added.
                i += found->second;
                continue;
            }
        out += c;
        ++i;
    }
    // Blanks run together, as the browser shows them.
    std::string collapsed;
    // Only spaces remain as blanks here, so one pass is enough; spaces left at a line's start or
    // end are removed by trimmed_lines.
    for (char ch : out)
        if (ch != ' ' || collapsed.empty() || collapsed.back() != ' ')
            collapsed += ch;
    result.text = trimmed_lines(collapsed);
    // True only when a break survives trimming, that is, when text stands on at least two lines.
    result.several_lines = result.text.find('\n') != std::string::npos;
    return result;
}

} // namespace authoring
