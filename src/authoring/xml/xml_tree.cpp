// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The tree is built without recursion, and its depth is bounded, so that no
// file can exhaust the stack while it is built or freed.
#include "authoring/xml/xml_tree.h"

#include "authoring/encoding.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace authoring::xml {

namespace {

    constexpr int max_depth = 64;
    // The characters one element may hold directly: a picture's code
    // (base64, wrapped) at its largest, with room to spare.
    constexpr qsizetype max_element_characters = static_cast<qsizetype>(max_picture_bytes) / 3 * 4 * 11 / 10;

    std::string too_long_text()
    {
        return "тук започва текст от над " + std::to_string(max_element_characters)
            + " знака, а толкова не заема нито текст в тест, нито картина до " + megabytes(max_picture_bytes)
            + ": ако е картина, намалете я (до " + std::to_string(screen_pixels_wide) + " × "
            + std::to_string(screen_pixels_high)
            + " пиксела) или я запишете като JPEG и изнесете въпросите отново; иначе проверете файла";
    }

    Place place_of(const QXmlStreamReader& reader)
    {
        return { static_cast<int>(reader.lineNumber()), static_cast<int>(reader.columnNumber()) + 1 };
    }

    // Lines and columns (from 1) of offsets into the text. The reader's own
    // position may stand a character ahead, where it had to look on to end
    // a token; the places of tags are found from the tags' own characters.
    class Lines {
    public:
        explicit Lines(const QString& text)
        {
            starts_.push_back(0);
            for (qsizetype i = 0; i < text.size(); ++i)
                if (text[i] == QLatin1Char('\n'))
                    starts_.push_back(i + 1);
        }

        Place at(qsizetype offset) const
        {
            const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
            return { static_cast<int>(after - starts_.begin()), static_cast<int>(offset - *(after - 1)) + 1 };
        }

    private:
        std::vector<qsizetype> starts_;
    };

    std::string xml_problem(const QXmlStreamReader& reader)
    {
        switch (reader.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return "файлът свършва, преди всички тагове да са затворени: проверете дали файлът е записан "
                   "цял и затворете таговете";
        case QXmlStreamReader::NotWellFormedError:
            if (reader.errorString().contains(QLatin1String("expansion limit")))
                return "съкращението със „&“ тук се разгръща в текст над "
                    + std::to_string(reader.entityExpansionLimit())
                    + " знака, какъвто тест няма (съкращения, вложени едно в друго): махнете "
                      "определенията им (<!ENTITY …>) и напишете текста на мястото му";
            if (reader.errorString().contains(QLatin1String("ntity")))
                return "непознато съкращение със „&“: в XML пишете &amp; за „&“, &lt; за „<“ и &gt; за „>“";
            return "тук текстът не е правилен XML: проверете дали таговете се затварят в обратния ред на "
                   "отварянето, дали стойностите на атрибутите са в кавички и дали „<“ и „&“ в текста са "
                   "написани като &lt; и &amp;";
        default:
            return "тук текстът не е правилен XML: запишете файла отново от програмата, която го е направила";
        }
    }

} // namespace

const Element* Element::child(QStringView child_name) const
{
    for (const Element& element : children)
        if (element.name == child_name)
            return &element;
    return nullptr;
}

std::vector<const Element*> Element::all(QStringView child_name) const
{
    std::vector<const Element*> found;
    for (const Element& element : children)
        if (element.name == child_name)
            found.push_back(&element);
    return found;
}

QString Element::attribute(QStringView attribute_name) const
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == attribute_name)
            return attribute.value().toString();
    return {};
}

bool Element::has_attribute(QStringView attribute_name) const
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == attribute_name)
            return true;
    return false;
}

Place Document::place_at(qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype line_start = offset == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
    return { 1 + static_cast<int>(QStringView(text).first(offset).count(QLatin1Char('\n'))),
        static_cast<int>(offset - line_start) + 1 };
}

std::optional<Document> read_document(std::string_view text, std::vector<Problem>& problems)
{
    if (auto problem = encoding_problem(text)) {
        problem->syntax = true;
        problems.push_back(std::move(*problem));
        return std::nullopt;
    }
    // A run of text longer than any element may hold is refused before the
    // file is decoded: a picture of 60 MB would take ten times that on the way.
    const auto too_long = [&](std::size_t from, std::size_t to) {
        if (to - from <= static_cast<std::size_t>(max_element_characters))
            return false;
        const auto [line, column] = line_and_column(text, from);
        problems.push_back({ line, column, too_long_text(), Severity::refusal, true });
        return true;
    };
    static constexpr std::string_view cdata_open = "<![CDATA[";
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t markup = std::min(text.find('<', start), text.size());
        if (too_long(start, markup))
            return std::nullopt;
        if (markup == text.size())
            break;
        if (text.substr(markup).starts_with(cdata_open)) {
            const std::size_t from = markup + cdata_open.size();
            const std::size_t close = std::min(text.find("]]>", from), text.size());
            if (too_long(from, close))
                return std::nullopt;
            start = close + 3;
        } else {
            start = std::min(text.find('>', markup), text.size()) + 1;
        }
    }
    Document document;
    document.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (document.text.startsWith(QChar(0xFEFF)))
        document.text.remove(0, 1);
    const QString& source = document.text;
    const Lines lines(source);
    QXmlStreamReader reader(source);
    std::vector<Element*> open;
    bool root_done = false;
    const auto refuse = [&](Place where, std::string message) {
        problems.push_back({ where.line, where.column, std::move(message), Severity::refusal, true });
        return std::nullopt;
    };
    qsizetype run_start = 0; // where the current run of character data began
    bool in_run = false;
    while (true) {
        const qsizetype before = reader.characterOffset();
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid || reader.hasError()) {
            // An unknown entity is shown where it begins, not where the reader stopped.
            const qsizetype stop = std::min(reader.characterOffset(), source.size());
            const qsizetype entity = source.lastIndexOf(QLatin1Char('&'), std::max<qsizetype>(0, stop - 1));
            const bool at_entity = reader.errorString().contains(QLatin1String("ntity")) && entity >= 0;
            return refuse(at_entity ? lines.at(entity) : place_of(reader), xml_problem(reader));
        }
        if (token == QXmlStreamReader::EndDocument)
            break;
        const qsizetype after = std::min(reader.characterOffset(), source.size());
        // The reader drops an entity that names another file; the test reads
        // no other file, and a text that loses a piece is refused where it
        // would stand.
        if (token == QXmlStreamReader::DTD)
            for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
                if (entity.systemId().isEmpty() && entity.publicId().isEmpty())
                    continue;
                const QString reference = QLatin1Char('&') + entity.name().toString() + QLatin1Char(';');
                const qsizetype used = source.indexOf(reference, after);
                if (used >= 0)
                    return refuse(lines.at(used),
                        "съкращението " + in_quotes(reference.toStdString()) + " е текст от друг файл ("
                            + in_quotes(entity.systemId().toString().toStdString())
                            + "), а тестът не отваря други файлове: напишете текста на мястото му");
            }
        if (token == QXmlStreamReader::StartElement) {
            const qsizetype start = std::max<qsizetype>(0, source.lastIndexOf(QLatin1Char('<'), after - 1));
            if (open.size() >= max_depth)
                return refuse(lines.at(start),
                    "таговете са вложени повече от " + std::to_string(max_depth)
                        + " нива един в друг: файлът не е тест; проверете го");
            Element* element = nullptr;
            if (open.empty()) {
                if (root_done)
                    return refuse(lines.at(start), "втори основен таг: XML файлът има само един");
                element = &document.root;
                root_done = true;
            } else {
                open.back()->children.emplace_back();
                element = &open.back()->children.back();
            }
            element->name = reader.name().toString();
            element->attributes = reader.attributes();
            element->where = lines.at(start);
            element->text_where = lines.at(after);
            element->inner_from = after;
            // An empty element ("<x/>") holds nothing.
            element->inner_to = after >= 2 && source[after - 2] == QLatin1Char('/') ? after : -1;
            open.push_back(element);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.empty()) {
                Element& element = *open.back();
                if (element.inner_to < 0)
                    element.inner_to
                        = std::max(element.inner_from, source.lastIndexOf(QLatin1String("</"), after - 1));
                open.pop_back();
            }
        }
        // The reader's offset may stand a character ahead after character
        // data; the start of a run of it is the end of a tag, which it is not.
        if (token == QXmlStreamReader::Characters && !in_run)
            run_start = std::min(before, source.size());
        in_run = token == QXmlStreamReader::Characters;
        if (token == QXmlStreamReader::Characters && !open.empty()) {
            Element& element = *open.back();
            if (element.text.trimmed().isEmpty() && !reader.isWhitespace()) {
                // The text is shown where its first character stands (inside a
                // CDATA section, after its opening).
                qsizetype first = run_start;
                static const QLatin1String cdata("<![CDATA[");
                while (first < source.size()) {
                    if (source[first].isSpace())
                        ++first;
                    else if (QStringView(source).sliced(first).startsWith(cdata))
                        first += cdata.size();
                    else
                        break;
                }
                element.text_where = lines.at(first);
                element.text.clear();
            }
            element.text += reader.text();
            if (element.text.size() > max_element_characters)
                return refuse(element.text_where, too_long_text());
        }
    }
    if (!root_done)
        return refuse({}, "файлът няма нито един таг: това не е XML файл с въпроси");
    return document;
}

} // namespace authoring::xml
