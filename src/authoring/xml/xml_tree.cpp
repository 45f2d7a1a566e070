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

namespace authoring::xml {

namespace {

    constexpr int max_depth = 64;

    Place place_of(const QXmlStreamReader& reader)
    {
        return { static_cast<int>(reader.lineNumber()), static_cast<int>(reader.columnNumber()) + 1 };
    }

    std::string xml_problem(const QXmlStreamReader& reader)
    {
        switch (reader.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return "файлът свършва, преди всички тагове да са затворени: проверете дали файлът е записан "
                   "цял и затворете таговете";
        case QXmlStreamReader::NotWellFormedError:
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

std::optional<Document> read_document(std::string_view text, std::vector<Problem>& problems)
{
    if (auto problem = encoding_problem(text)) {
        problem->syntax = true;
        problems.push_back(std::move(*problem));
        return std::nullopt;
    }
    Document document;
    document.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (document.text.startsWith(QChar(0xFEFF)))
        document.text.remove(0, 1);
    QXmlStreamReader reader(document.text);
    std::vector<Element*> open;
    bool root_done = false;
    const auto refuse = [&](Place where, std::string message) {
        problems.push_back({ where.line, where.column, std::move(message), Severity::refusal, true });
        return std::nullopt;
    };
    while (true) {
        const Place before = place_of(reader);
        const qsizetype offset = reader.characterOffset();
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid || reader.hasError())
            return refuse(place_of(reader), xml_problem(reader));
        if (token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= max_depth)
                return refuse(before,
                    "таговете са вложени повече от " + std::to_string(max_depth)
                        + " нива един в друг: файлът не е тест; проверете го");
            Element* element = nullptr;
            if (open.empty()) {
                if (root_done)
                    return refuse(before, "втори основен таг: XML файлът има само един");
                element = &document.root;
                root_done = true;
            } else {
                open.back()->children.emplace_back();
                element = &open.back()->children.back();
            }
            element->name = reader.name().toString();
            element->attributes = reader.attributes();
            element->where = before;
            element->text_where = place_of(reader);
            element->inner_from = reader.characterOffset();
            open.push_back(element);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.empty()) {
                open.back()->inner_to = offset;
                open.pop_back();
            }
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            Element& element = *open.back();
            if (element.text.trimmed().isEmpty() && !reader.isWhitespace()) {
                element.text_where = before;
                element.text.clear();
            }
            element.text += reader.text();
        }
    }
    if (!root_done)
        return refuse({}, "файлът няма нито един таг: това не е XML файл с въпроси");
    return document;
}

} // namespace authoring::xml
