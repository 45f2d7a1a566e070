// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// An XML file read whole by Qt's XML reader into a small tree whose elements
// know where they stand in the file, so that the readers of the formats
// built on XML can say where a problem is.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"
#include "authoring/questions.h"

#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring::xml {

struct Element {
    QString name; // the local name, without a namespace
    QXmlStreamAttributes attributes;
    Place where; // its "<"
    Place text_where; // where what it holds begins
    QString text; // the character data directly inside (CDATA and entities read)
    qsizetype inner_from = 0; // the markup it holds, as offsets into the file's text
    qsizetype inner_to = 0;
    std::vector<Element> children;

    // The first child of that name, or nothing.
    const Element* child(QStringView child_name) const;
    std::vector<const Element*> all(QStringView child_name) const;
    // The value of an attribute, without a namespace; empty without one.
    QString attribute(QStringView attribute_name) const;
    bool has_attribute(QStringView attribute_name) const;
};

struct Document {
    QString text; // the file, decoded
    Element root;

    // The markup inside an element, as written (tags and entities unread).
    QString inner(const Element& element) const
    {
        return text.mid(element.inner_from, element.inner_to - element.inner_from);
    }

    // The line and column of an offset into the text.
    Place place_at(qsizetype offset) const;
};

// What a reader of an XML format says about the file, and the options it
// was given.
class Reporter {
public:
    Reporter(std::vector<Problem>& problems, const ImportOptions& options,
        std::vector<QuestionFound>* questions = nullptr)
        : problems_(problems)
        , options_(options)
        , questions_(questions)
    {
    }

protected:
    void refuse(const Place& where, std::string message)
    {
        problems_.push_back({ where.line, where.column, std::move(message) });
    }

    void warn(const Place& where, std::string message)
    {
        problems_.push_back({ where.line, where.column, std::move(message), Severity::warning });
    }

    // HTML's style sheets are dropped: one warning for the file, at the first.
    void style_sheet_dropped(const Place& where)
    {
        if (style_sheet_warned_)
            return;
        style_sheet_warned_ = true;
        warn(where,
            "стиловете в HTML (<style>, <link>) се пропускат: тестът показва само текста, а файлове, "
            "посочени в тях, не се отварят; ако нещо в тях е важно, напишете го в текста");
    }

    std::vector<Problem>& problems_;
    const ImportOptions& options_;
    std::vector<QuestionFound>* questions_; // where the file's matching questions are listed, if anywhere
    bool style_sheet_warned_ = false;
};

// The file as a tree, or nothing after a refusal added to problems: the file
// is not UTF-8, not well-formed XML, or nested deeper than any test needs.
std::optional<Document> read_document(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring::xml
