// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// A form saved over the TOML text it came from. Three texts are cut into the
// same pieces, line by line where toml++ says each key and table header
// stands: the original, the original's form as the writer writes it, and the
// edited form as the writer writes it. A key whose written lines are the same
// in the last two was left alone and keeps the original's lines; every other
// key takes the writer's. The comment lines between the pieces go with the
// piece below them. A row's [[pair]] table in the edited text is the
// original's table the row came from (FormRow::pair), so a row keeps its
// comments wherever it has moved.
#include "editor/save.h"

#include "authoring/readers.h"
#include "authoring/toml_layout.h"

#include <algorithm>

namespace editor {

namespace {

    // A key and its value: the lines from the key's to the value's last (with
    // the comment at that line's end), and the comment and blank lines above;
    // trailing is that comment with the blanks before it, without the line
    // break, or empty.
    struct Entry {
        std::string key;
        std::string above;
        std::string lines;
        std::string trailing;
    };

    // The top of the file, a table ([layout]) or one table of an array of
    // tables (the i-th [[pair]]).
    struct SectionId {
        std::string name;
        int index = -1; // in the array of tables; -1: a table of its own or the top
        // A table of a row no table of the original gave; index is the row's
        // place in the form.
        bool added = false;
        bool operator==(const SectionId&) const = default;
    };

    struct Section {
        SectionId id;
        std::string above; // the comment and blank lines above the header
        std::string header; // the header's line; empty at the top of the file
        std::vector<Entry> entries;
    };

    // A TOML text in pieces that, joined in order, give it back byte for byte.
    struct Pieces {
        std::string head; // the lines before the first key or header
        std::vector<Section> sections; // the top of the file first
        std::string tail; // the lines after the last value
    };

    // The lines of a text, each with its line break.
    std::vector<std::string_view> lines_of(std::string_view text)
    {
        std::vector<std::string_view> lines;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size() - 1);
            lines.push_back(text.substr(0, end + 1));
            text.remove_prefix(end + 1);
        }
        return lines;
    }

    bool comment_or_blank(std::string_view line)
    {
        const std::size_t first = line.find_first_not_of(" \t\r\n");
        return first == std::string_view::npos || line[first] == '#';
    }

    // What stands after a value that ends before the column (from 1, in
    // characters) of its last line, when it is a comment: the comment with
    // the blanks before it, without the line break; else nothing.
    std::string comment_after(std::string_view line, std::size_t column)
    {
        std::size_t at = 0;
        for (std::size_t characters = 1; at < line.size(); ++at) {
            if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80)
                continue; // the rest of a character of several bytes
            if (characters++ == column)
                break;
        }
        std::string_view rest = line.substr(at);
        while (rest.ends_with('\n') || rest.ends_with('\r'))
            rest.remove_suffix(1);
        const std::size_t first = rest.find_first_not_of(" \t");
        if (first == std::string_view::npos || rest[first] != '#')
            return {};
        return std::string(rest);
    }

    // The pieces of a TOML text whose keys stand at the top or in tables
    // under headers of their own, none nested; nothing for another text.
    std::optional<Pieces> pieces_of(std::string_view text)
    {
        const std::optional<std::vector<authoring::TomlMark>> marks = authoring::toml_layout(text);
        if (!marks)
            return std::nullopt;
        const std::vector<std::string_view> lines = lines_of(text);

        Pieces pieces;
        pieces.sections.push_back({});
        std::size_t next = 0; // the first line no piece holds yet
        const auto take = [&](std::size_t end, std::string& into) {
            for (; next < end; ++next)
                into += lines[next];
        };
        for (const authoring::TomlMark& mark : *marks) {
            if (mark.first_line < next || mark.last_line < mark.first_line || mark.last_line >= lines.size())
                return std::nullopt;
            std::string above;
            for (std::size_t line = next; line < mark.first_line; ++line)
                if (!comment_or_blank(lines[line]))
                    return std::nullopt;
            // The lines above the first piece are the file's head.
            take(mark.first_line, &mark == &marks->front() ? pieces.head : above);
            std::string taken;
            take(mark.last_line + 1, taken);
            const SectionId id { mark.table, mark.index };
            if (!mark.key) {
                pieces.sections.push_back({ id, std::move(above), std::move(taken), {} });
            } else {
                Section& section = pieces.sections.back();
                if (!(section.id == id))
                    return std::nullopt;
                section.entries.push_back({ *mark.key, std::move(above), std::move(taken),
                    comment_after(lines[mark.last_line], mark.end_column) });
            }
        }
        take(lines.size(), marks->empty() ? pieces.head : pieces.tail);
        return pieces;
    }

    const Section* section_in(const Pieces& pieces, const SectionId& id)
    {
        const auto found = std::find_if(
            pieces.sections.begin(), pieces.sections.end(), [&](const Section& s) { return s.id == id; });
        return found == pieces.sections.end() ? nullptr : &*found;
    }

    const Entry* entry_in(const Section* section, const std::string& key)
    {
        if (!section)
            return nullptr;
        const auto found = std::find_if(
            section->entries.begin(), section->entries.end(), [&](const Entry& e) { return e.key == key; });
        return found == section->entries.end() ? nullptr : &*found;
    }

    std::vector<SectionId> ids_of(const Pieces& pieces)
    {
        std::vector<SectionId> ids;
        for (const Section& section : pieces.sections)
            ids.push_back(section.id);
        return ids;
    }

    std::vector<std::string> keys_of(const Section* section)
    {
        std::vector<std::string> keys;
        if (section)
            for (const Entry& entry : section->entries)
                keys.push_back(entry.key);
        return keys;
    }

    // The original's order, with what only the fresh text has put after
    // what precedes it there (first when nothing does).
    template <typename Id> std::vector<Id> merged_order(std::vector<Id> order, const std::vector<Id>& fresh)
    {
        for (std::size_t k = 0; k < fresh.size(); ++k)
            if (std::find(order.begin(), order.end(), fresh[k]) == order.end())
                order.insert(k == 0 ? order.begin() : std::find(order.begin(), order.end(), fresh[k - 1]) + 1,
                    fresh[k]);
        return order;
    }

    // The edited text's [[pair]] tables named by the original's tables their
    // rows came from (rows is the form's, tables the original's count of
    // them). A row no table gave, or one whose table an earlier row of the
    // form has already taken (a copy of a row), is named as added. Nothing
    // when the tables are not the form's rows.
    std::optional<Pieces> named_by_origin(Pieces edited, const std::vector<FormRow>& rows, int tables)
    {
        std::vector<bool> taken(static_cast<std::size_t>(tables));
        for (Section& section : edited.sections) {
            SectionId& id = section.id;
            if (id.index < 0)
                continue;
            if (id.name != "pair" || id.index >= static_cast<int>(rows.size()))
                return std::nullopt;
            const std::optional<int> pair = rows[static_cast<std::size_t>(id.index)].pair;
            if (pair && *pair >= 0 && *pair < tables && !taken[static_cast<std::size_t>(*pair)]) {
                taken[static_cast<std::size_t>(*pair)] = true;
                id.index = *pair;
            } else {
                id.added = true;
            }
        }
        return edited;
    }

    // The order the sections are written in: the original's, with what the
    // edited text adds after what precedes it there, and the tables of the
    // rows, wherever they stand, in the order the edited text has them.
    std::vector<SectionId> order_of(const Pieces& original, const Pieces& edited)
    {
        std::vector<SectionId> order = merged_order(ids_of(original), ids_of(edited));
        std::vector<SectionId> rows;
        for (const SectionId& id : ids_of(edited))
            if (id.index >= 0)
                rows.push_back(id);
        auto next = rows.begin();
        for (SectionId& id : order)
            if (std::find(rows.begin(), rows.end(), id) != rows.end())
                id = *next++;
        return order;
    }

    // The text being saved: the original's pieces as they are, the writer's
    // in the original's line breaks, each on a line of its own.
    class Output {
    public:
        Output(std::string head, bool crlf)
            : text_(std::move(head))
            , crlf_(crlf)
        {
        }

        void keep(std::string_view piece)
        {
            new_line(piece);
            text_ += piece;
        }

        void write(std::string_view piece)
        {
            new_line(piece);
            for (const char ch : piece) {
                if (ch == '\n' && crlf_)
                    text_ += '\r';
                text_ += ch;
            }
        }

        std::string take() { return std::move(text_); }

    private:
        void new_line(std::string_view piece)
        {
            if (!piece.empty() && !text_.empty() && text_.back() != '\n')
                text_ += crlf_ ? "\r\n" : "\n";
        }

        std::string text_;
        bool crlf_;
    };

    // A changed value's lines with the comment that stood at the end of its
    // old value's last line.
    std::string with_comment(std::string lines, const std::string& trailing)
    {
        if (trailing.empty())
            return lines;
        std::size_t end = lines.size();
        while (end > 0 && (lines[end - 1] == '\n' || lines[end - 1] == '\r'))
            --end;
        lines.insert(end, trailing);
        return lines;
    }

    // The edited form (fresh) written over the original; as_opened is the
    // form the original opened as, written as fresh is. crlf: the original's
    // lines end in CR LF.
    std::string merged(const Pieces& original, const Pieces& as_opened, const Pieces& fresh, bool crlf)
    {
        Output out(original.head, crlf);
        for (const SectionId& id : order_of(original, fresh)) {
            const Section* kept = section_in(original, id);
            const Section* edited = section_in(fresh, id);
            const Section* opened = section_in(as_opened, id);
            if (!kept) { // the form added it
                out.write(edited->above);
                out.write(edited->header);
                for (const Entry& entry : edited->entries) {
                    out.write(entry.above);
                    out.write(entry.lines);
                }
                continue;
            }
            if (opened && !edited) // the form removed it
                continue;
            out.keep(kept->above);
            out.keep(kept->header);
            for (const std::string& key : merged_order(keys_of(kept), keys_of(edited))) {
                const Entry* written = entry_in(kept, key);
                const Entry* now = entry_in(edited, key);
                const Entry* before = entry_in(opened, key);
                if (!written) {
                    out.write(now->above);
                    out.write(now->lines);
                } else if (before && now ? before->lines == now->lines : !before && !now) {
                    out.keep(written->above);
                    out.keep(written->lines);
                } else if (now) {
                    out.keep(written->above);
                    out.write(with_comment(now->lines, written->trailing));
                }
            }
        }
        out.keep(original.tail);
        return out.take();
    }

    std::optional<TestForm> read(std::string_view toml)
    {
        std::vector<authoring::Problem> problems;
        const std::optional<authoring::Draft> draft = authoring::read_toml_draft(toml, problems);
        if (!draft)
            return std::nullopt;
        return from_draft(*draft);
    }

} // namespace

std::string merged_toml(const TestForm& form, std::string_view original)
{
    std::string fresh = to_toml(form);
    const std::optional<Pieces> written = pieces_of(original);
    const std::optional<TestForm> opened = written ? read(original) : std::nullopt;
    if (!opened)
        return fresh;
    const std::optional<Pieces> as_opened = pieces_of(to_toml(*opened));
    std::optional<Pieces> edited = pieces_of(fresh);
    if (edited)
        edited = named_by_origin(std::move(*edited), form.rows, static_cast<int>(opened->rows.size()));
    if (!as_opened || !edited)
        return fresh;
    const std::size_t line_break = original.find('\n');
    const bool crlf = line_break != std::string_view::npos && original.substr(0, line_break).ends_with('\r');
    std::string saved = merged(*written, *as_opened, *edited, crlf);
    // What the original's lines keep must not change what the form reads.
    if (read(saved) != read(fresh))
        return fresh;
    return saved;
}

} // namespace editor
