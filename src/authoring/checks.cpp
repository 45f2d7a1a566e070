// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.

#include "authoring/checks.h"

#include "authoring/text.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <utility>

namespace authoring {

namespace {

    using icu::UnicodeString;
    using CodePoints = std::vector<UChar32>;

    // Steps by code point rather than by UTF-16 unit, so a surrogate pair becomes a single entry.
    CodePoints code_points(const UnicodeString& text)
    {
        CodePoints result;
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
            result.push_back(text.char32At(i));
        return result;
    }

    CodePoints code_points(std::string_view text)
    {
        return code_points(
            UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
    }

    // Rebuilds a UnicodeString from code points; utf8 below goes one step further, to UTF-8 bytes.
    UnicodeString unicode(const CodePoints& text)
    {
        UnicodeString s;
        for (const UChar32 c : text)
            s.append(c);
        return s;
    }

    std::string utf8(const CodePoints& text)
    {
        std::string result;
        unicode(text).toUTF8String(result);
        return result;
    }

    // Uses the Unicode White_Space property, so tabs, line breaks and no-break spaces count as
    // blanks along with the plain space.
    bool is_blank(UChar32 c)
    {
        return u_isUWhiteSpace(c);
    }

    // Zero-width spaces and joiners, soft hyphens and the like: nothing on screen.
    bool is_invisible(UChar32 c)
    {
        return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }

    // Covers all three mark categories (non-spacing, enclosing, spacing combining), so any
    // combining mark is treated as part of a word and named as a separate sign.
    bool is_mark(UChar32 c)
    {
        const auto type = static_cast<UCharCategory>(u_charType(c));
        return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
    }

    CodePoints trimmed(const CodePoints& text)
    {
        // The reverse search stops at begin, so an all-blank text yields an empty range instead of
        // crossing it. For example "  ab " becomes "ab".
        auto begin = std::find_if_not(text.begin(), text.end(), is_blank);
        auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), is_blank).base();
        return CodePoints(begin, end);
    }

    const icu::Normalizer2* normalizer(bool composed)
    {
        UErrorCode status = U_ZERO_ERROR;
        // Returns null when ICU cannot give the instance, and normalized then keeps the text as it
        // is.
        const icu::Normalizer2* n
            = composed ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
        return U_SUCCESS(status) ? n : nullptr;
    }

    UnicodeString normalized(const UnicodeString& text, bool composed)
    {
        UErrorCode status = U_ZERO_ERROR;
        // On any failure the input comes back unchanged, so callers always get some text to
        // compare.
        if (const icu::Normalizer2* n = normalizer(composed)) {
            UnicodeString result = n->normalize(text, status);
            if (U_SUCCESS(status))
                return result;
        }
        return text;
    }

    // ICU's confusable skeleton, without the invisible characters: two texts
    // with the same skeleton look alike.
    UnicodeString skeleton(UnicodeString text)
    {
        // Walks backwards, so removing a character never shifts the indices still to be visited.
        for (int32_t i = text.length(); i > 0;) {
            i = text.moveIndex32(i, -1);
            if (is_invisible(text.char32At(i)))
                text.remove(i, U16_LENGTH(text.char32At(i)));
        }
        UErrorCode status = U_ZERO_ERROR;
        UnicodeString result;
        if (const USpoofChecker* checker = spoof_checker()) {
            // If the spoof checker is unavailable or fails, NFD is used instead, which still makes
            // precomposed and decomposed forms match.
            uspoof_getSkeletonUnicodeString(checker, 0, text, result, &status);
            if (U_SUCCESS(status))
                return result;
        }
        return normalized(text, false);
    }

    std::string code(UChar32 c)
    {
        char text[16];
        // Pads to at least four hex digits: 'o' gives U+006F, while a code point above U+FFFF
        // gives five or six digits.
        std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
        return text;
    }

    int script_of(UChar32 c)
    {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        // A failed lookup becomes USCRIPT_INVALID_CODE, which the callers' checks treat as "no
        // script".
        return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
    }

    // "латинско", "кирилско" or "гръцко" before a letter's name; else nothing.
    std::string script_adjective(UChar32 c)
    {
        switch (script_of(c)) {
        case USCRIPT_LATIN:
            return "латинско ";
        case USCRIPT_CYRILLIC:
            return "кирилско ";
        case USCRIPT_GREEK:
            return "гръцко ";
        default:
            return "";
        }
    }

    // A character as a message names it: латинско „o“ (U+006F); a combining
    // mark, which cannot stand alone, as "отделен знак U+0306".
    std::string named(UChar32 c)
    {
        // Marks and invisible characters are tested first because quoting them would show nothing
        // readable.
        if (is_mark(c))
            return "отделен знак " + code(c);
        if (is_invisible(c))
            return "невидим знак " + code(c);
        return script_adjective(c) + in_quotes(utf8({ c })) + " (" + code(c) + ")";
    }

    // Several characters that stand for one: „и“ и отделен знак U+0306.
    std::string named(const CodePoints& chunk)
    {
        // A single character gets its full name with script and code. In a longer chunk only marks
        // and invisible characters are spelled out, and visible ones are just quoted.
        if (chunk.size() == 1)
            return named(chunk.front());
        std::string result;
        for (const UChar32 c : chunk) {
            if (!result.empty())
                result += " и ";
            result += is_mark(c) || is_invisible(c) ? named(c) : in_quotes(utf8({ c }));
        }
        return result;
    }

    using Chunks = std::vector<std::pair<CodePoints, CodePoints>>;

    // Lines two texts up where each character maps to a key (its decomposition,
    // its skeleton) and the keys of both texts join to the same string: the
    // pieces that differ, or nothing when the keys do not line up piece by piece.
    std::optional<Chunks> differing_pieces(
        const CodePoints& a, const CodePoints& b, const std::function<UnicodeString(UChar32)>& key)
    {
        Chunks differing;
        std::size_t i = 0;
        std::size_t j = 0;
        UnicodeString key_a;
        UnicodeString key_b;
        CodePoints piece_a;
        CodePoints piece_b;
        while (i < a.size() || j < b.size()) {
            if (j >= b.size() || (i < a.size() && key_a.length() <= key_b.length())) {
                key_a += key(a[i]);
                piece_a.push_back(a[i++]);
            } else {
                key_b += key(b[j]);
                piece_b.push_back(b[j++]);
            }
            if (key_a == key_b) {
                if (piece_a != piece_b)
                    differing.emplace_back(piece_a, piece_b);
                key_a.remove();
                key_b.remove();
                piece_a.clear();
                piece_b.clear();
            } else if (!key_a.startsWith(key_b) && !key_b.startsWith(key_a)) {
                return std::nullopt;
            }
        }
        // Leftover keys mean the texts did not line up to their ends. No differing pieces means
        // there is nothing to name. Both cases give nullopt, and the caller falls back to a
        // general wording.
        if (!key_a.isEmpty() || !key_b.isEmpty() || differing.empty())
            return std::nullopt;
        return differing;
    }

    // "A вместо B и C вместо D", each difference once, at most three.
    std::string differences(const Chunks& pieces, const char* with)
    {
        // With skeleton keys an invisible character has an empty key, so it pairs with nothing and
        // lands in the "в повече" or "без" branch.
        std::vector<std::string> parts;
        for (const auto& [mine, other] : pieces) {
            // A character that counts for nothing is there, or missing, in one of them.
            std::string part = other.empty() ? with + named(mine) + " в повече"
                : mine.empty()               ? "без " + named(other)
                                             : with + named(mine) + " вместо " + with + named(other);
            // Identical descriptions are kept once. Only the first three are written, followed by
            // "и още N" for the rest.
            if (std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(std::move(part));
        }
        std::string result;
        for (std::size_t k = 0; k < parts.size() && k < 3; ++k)
            result += (k == 0 ? "" : " и ") + parts[k];
        if (parts.size() > 3)
            result += " и още " + std::to_string(parts.size() - 3);
        return result;
    }

    std::string blank_ends(const CodePoints& mine, const CodePoints& other)
    {
        // Counts blank code points at each end, and only a differing count marks that end.
        const auto leading = [](const CodePoints& text) {
            return std::find_if_not(text.begin(), text.end(), is_blank) - text.begin();
        };
        const auto trailing = [](const CodePoints& text) {
            return std::find_if_not(text.rbegin(), text.rend(), is_blank) - text.rbegin();
        };
        const bool at_start = leading(mine) != leading(other);
        const bool at_end = trailing(mine) != trailing(other);
        if (at_start && at_end)
            return "интервалите в началото и накрая";
        return at_start ? "интервал в началото" : "интервал накрая";
    }

    // Only n == 1 takes the singular form, so 0 and 2 both use the plural.
    std::string count_of(int n, const char* one, const char* many)
    {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    }

} // namespace

// Sorts a copy by line and column so that "earlier" means earlier in the file; a stable sort keeps
// equal positions in their input order. Each expression is then keyed three ways, from strict to
// loose: edge blanks trimmed, NFC-composed, and confusable skeleton. Only the first holder of a
// key is recorded. Each later expression with a matching key gets one problem that names that
// first one, using the most specific of the three matches.
std::vector<Problem> look_alikes(
    std::vector<Placed> expressions, std::string_view side_the, bool name_own_row)
{
    std::stable_sort(expressions.begin(), expressions.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    });
    std::vector<Problem> problems;
    std::set<std::string_view> exact;
    // The first expression in the file with each key.
    std::map<UnicodeString, std::size_t> by_trimmed;
    std::map<UnicodeString, std::size_t> by_composed;
    std::map<UnicodeString, std::size_t> by_skeleton;
    std::vector<CodePoints> texts;
    std::vector<CodePoints> composed_texts;
    for (std::size_t k = 0; k < expressions.size(); ++k) {
        const Placed& here = expressions[k];
        // Pushed before the repeat check so that texts[k] and composed_texts[k] stay aligned with
        // expressions[k] even for skipped entries.
        texts.push_back(code_points(here.text));
        const CodePoints bare = trimmed(texts.back());
        const UnicodeString composed = normalized(unicode(bare), true);
        composed_texts.push_back(code_points(composed));
        const UnicodeString keys[3] = { unicode(bare), composed, skeleton(composed) };
        // A text written exactly like an earlier one is already refused as repeated.
        if (!exact.insert(here.text).second)
            continue;
        const auto earlier = [&](std::map<UnicodeString, std::size_t>& seen, const UnicodeString& key) {
            // emplace keeps the first index stored for a key, so every later match points back to
            // the earliest expression with that key.
            const auto [found, inserted] = seen.emplace(key, k);
            return inserted ? std::optional<std::size_t>() : found->second;
        };
        const std::optional<std::size_t> same_trimmed = earlier(by_trimmed, keys[0]);
        const std::optional<std::size_t> same_composed = earlier(by_composed, keys[1]);
        const std::optional<std::size_t> same_skeleton = earlier(by_skeleton, keys[2]);
        // All three maps are updated above even when a match is found, so a text can match one
        // earlier expression by skeleton and another by trimming.
        if (!same_trimmed && !same_composed && !same_skeleton)
            continue;
        const std::size_t other = same_trimmed ? *same_trimmed
            : same_composed                    ? *same_composed
                                               : *same_skeleton;
        const Placed& there = expressions[other];
        const std::string here_row = std::to_string(here.row);
        const std::string start = std::string(side_the) + " израз " + in_quotes(here.text)
            + (name_own_row ? " на ред " + here_row : std::string());
        const std::string other_text = in_quotes(there.text) + " на ред " + std::to_string(there.row);
        const std::string to_do = "; махнете единия или ги направете различни на вид";
        std::string message;
        // Equal after trimming means the two texts differ only in their edge blanks.
        if (same_trimmed) {
            message = start + " се различава от " + other_text + " само по "
                + blank_ends(texts[k], texts[other]) + ": в списъка двата изглеждат еднакво" + to_do;
        } else if (same_composed) {
            // Compares the trimmed originals with a per-character NFD key, so a precomposed letter
            // lines up against its base letter plus mark.
            const auto decomposed = [](UChar32 c) { return normalized(UnicodeString(c), false); };
            const auto pieces = differing_pieces(trimmed(texts[k]), trimmed(texts[other]), decomposed);
            message = start + " е същият като " + other_text + ", но е написан "
                + (pieces ? differences(*pieces, "с ") : std::string("с други знаци"))
                + ": в списъка двата изглеждат еднакво" + to_do;
        } else {
            // Here the composed forms already differ, so the per-character skeleton shows which
            // visible letters only look alike.
            const auto pieces = differing_pieces(composed_texts[k], composed_texts[other],
                [](UChar32 c) { return skeleton(UnicodeString(c)); });
            message = start + " изглежда като " + other_text + ": "
                + (name_own_row ? "ред " + here_row : "той") + " съдържа "
                + (pieces ? differences(*pieces, "") : std::string("други знаци")) + to_do;
        }
        problems.push_back({ here.line, here.column, std::move(message) });
    }
    return problems;
}

// Makes two passes over the text's code points. The first finds words that mix Latin and Cyrillic
// letters. The second collects control and invisible characters into a single warning.
std::vector<std::string> text_warnings(std::string_view text, std::string_view in_what, bool line_breaks)
{
    std::vector<std::string> warnings;
    const CodePoints all = code_points(text);

    // Words: runs of letters, marks and digits. A word whose letters are
    // partly Latin and partly Cyrillic looks like a word of one alphabet.
    const auto in_word
        = [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_isdigit(c) || is_mark(c); };
    // Each pass jumps to the next word character and then to the end of the run. When no word is
    // left, both begin and end reach all.end() and the loop stops.
    for (auto begin = all.begin(); begin != all.end();) {
        begin = std::find_if(begin, all.end(), in_word);
        const auto end = std::find_if_not(begin, all.end(), in_word);
        CodePoints latin;
        CodePoints cyrillic;
        for (auto c = begin; c != end; ++c) {
            // Digits and marks have no Latin or Cyrillic script, so only the letters are sorted
            // into the two sets, each letter once.
            const int script = script_of(*c);
            CodePoints* letters = script == USCRIPT_LATIN ? &latin
                : script == USCRIPT_CYRILLIC              ? &cyrillic
                                                          : nullptr;
            if (letters && std::find(letters->begin(), letters->end(), *c) == letters->end())
                letters->push_back(*c);
        }
        if (!latin.empty() && !cyrillic.empty()) {
            // Name the letters of the alphabet the word has fewer of.
            const bool latin_odd = latin.size() < cyrillic.size()
                || (latin.size() == cyrillic.size() && script_of(*begin) == USCRIPT_CYRILLIC);
            const CodePoints& odd = latin_odd ? latin : cyrillic;
            std::string letters;
            for (std::size_t k = 0; k < odd.size() && k < 3; ++k)
                letters += (k == 0 ? "" : ", ") + named(odd[k]);
            warnings.push_back("думата " + in_quotes(utf8(CodePoints(begin, end))) + " в "
                + std::string(in_what) + " смесва кирилски и латински букви (" + letters
                + "): на вид е като дума от една азбука, но програмата я смята за друга; напишете я само "
                  "с кирилски или само с латински букви");
        }
        begin = end;
    }

    // Control characters other than the line breaks a text may hold, and
    // invisible ones; the message quotes the text, or in a text of several
    // lines the first line that has one.
    std::vector<std::string> controls;
    // Stays true only while every flagged character is a tab, which picks the tab-specific advice.
    bool tab_only = true;
    std::string where = "в " + std::string(in_what) + " " + in_quotes(text);
    std::size_t line_start = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const UChar32 c = all[k];
        const bool line_break = c == '\n' || c == '\r';
        // When line breaks are allowed, the position after each break marks where the current line
        // starts, ready for quoting.
        if (line_breaks && line_break)
            line_start = k + 1;
        const bool control = u_charType(c) == U_CONTROL_CHAR && !(line_breaks && line_break);
        if (!control && !is_invisible(c))
            continue;
        // Only the first flagged character sets the location, so the message quotes the first line
        // that has one.
        if (line_breaks && controls.empty()) {
            // Searching from k finds the end of the very line that holds the character.
            const auto line_end = std::find_if(all.begin() + static_cast<std::ptrdiff_t>(k), all.end(),
                [](UChar32 ch) { return ch == '\n' || ch == '\r'; });
            where = "в реда "
                + in_quotes(utf8(CodePoints(all.begin() + static_cast<std::ptrdiff_t>(line_start), line_end)))
                + " от " + std::string(in_what);
        }
        const std::string name = c == '\t' ? "табулация" : control ? "управляващ знак " + code(c) : named(c);
        tab_only = tab_only && c == '\t';
        if (std::find(controls.begin(), controls.end(), name) == controls.end())
            controls.push_back(name);
    }
    if (!controls.empty()) {
        std::string names;
        for (std::size_t k = 0; k < controls.size(); ++k)
            names += (k == 0 ? "" : k + 1 == controls.size() ? " и " : ", ") + controls[k];
        warnings.push_back(where + " има " + names
            + (tab_only ? ": на екрана тя не се вижда или изглежда като празно място; заменете я с интервал"
                        : ": на екрана такива знаци не се виждат; махнете ги (вместо табулация пишете "
                          "интервал)"));
    }
    return warnings;
}

std::optional<std::string> edge_blanks(std::string_view text, std::string_view the_expression)
{
    const CodePoints all = code_points(text);
    // An empty text has no ends and gets no warning.
    if (all.empty())
        return std::nullopt;
    // Only the first and last code points are checked, using the same blank test as trimming.
    const bool at_start = is_blank(all.front());
    const bool at_end = is_blank(all.back());
    if (!at_start && !at_end)
        return std::nullopt;
    const std::string where = at_start && at_end ? "започва и завършва с интервал"
        : at_start                               ? "започва с интервал"
                                                 : "завършва с интервал";
    return std::string(the_expression) + " " + where
        + ": в списъка интервалът не се вижда, но е част от израза; махнете го, ако не е нарочно";
}

bool only_blanks(std::string_view text)
{
    const CodePoints all = code_points(text);
    // all_of is true on an empty range, so an empty text counts as only blanks.
    return std::all_of(all.begin(), all.end(), is_blank);
}

std::optional<std::string> unscorable(int left, int right)
{
    // With p pairs recorded, right - p right expressions stay unpaired, and
    // "Оцени" needs p >= 3 × (right - p): at best p = left, so 4 × left >= 3 × right.
    if (4 * left >= 3 * right)
        return std::nullopt;
    // Example with left = 2 and right = 4: 8 < 12, so short_by is 4.
    const int short_by = 3 * right - 4 * left;
    // This is a ceiling division by three. For short_by = 4 it gives remove = 2, and 4 × 2 = 8 ≥ 3
    // × 2, while removing just 1 would leave 8 < 9.
    const int remove = (short_by + 2) / 3; // 4L >= 3(R - remove)
    // This is a ceiling division by four. For short_by = 4 it gives add = 1, and 4 × 3 = 12 ≥ 12.
    const int add = (short_by + 3) / 4; // 4(L + add) >= 3R
    return "„Оцени“ никога няма да стане достъпен: при " + count_of(left, "ляв", "леви") + " и "
        + count_of(right, "десен израз", "десни израза") + " ученикът може да запише най-много "
        + count_of(left, "двойка", "двойки") + " и остават поне "
        + count_of(right - left, "десен израз", "десни израза")
        + " без двойка, а „Оцени“ иска записаните двойки да са поне три пъти повече от десните изрази без "
          "двойка ("
        + std::to_string(left) + " < 3 × " + std::to_string(right - left) + "); махнете поне "
        + count_of(remove, "десен израз", "десни израза") + " без двойка или добавете поне "
        + count_of(add, "ляв израз", "леви израза")
        + (add == 1 ? " в ред, който има само десен" : " в редове, които имат само десен");
}

} // namespace authoring
