// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// HTML made plain by Qt's own HTML reader; the pictures are found by their
// tags, since the reader keeps no alt text. The reader's document loads no
// resource the HTML names (style sheets, pictures, backgrounds): a test
// source comes from anyone, and a name such as /dev/zero would be read
// without end.
#include "authoring/xml/rich_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace authoring::xml {

namespace {

    // A document that opens nothing: every resource is missing.
    class ClosedDocument : public QTextDocument {
    protected:
        QVariant loadResource(int, const QUrl&) override { return {}; }
    };

    // The style sheets of the HTML (<style> elements, <link> tags) taken
    // out: the text shows without them.
    bool drop_style_sheets(QString& html)
    {
        static const QRegularExpression style(QStringLiteral("<style\\b.*?(</style\\s*>|$)|<link\\b[^>]*>?"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const qsizetype before = html.size();
        html.remove(style);
        return html.size() != before;
    }

    QString attribute(const QString& tag, const QString& name)
    {
        static const QRegularExpression value(
            QStringLiteral(R"re(\s([a-zA-Z-]+)\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]+)))re"));
        for (auto it = value.globalMatch(tag); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            for (int group : { 3, 4, 5 })
                if (match.capturedStart(group) >= 0) {
                    // Entities in the value, as the HTML reader would decode them.
                    ClosedDocument decoded;
                    decoded.setHtml(match.captured(group));
                    return decoded.toPlainText().trimmed();
                }
        }
        return {};
    }

} // namespace

std::string trimmed(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n')).toStdString();
}

RichText plain_text(const QString& given)
{
    RichText result;
    QString html = given;
    result.style_sheet = drop_style_sheets(html);
    static const QRegularExpression img(
        QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QString tag = it.next().captured(0);
        result.images.push_back({ attribute(tag, QStringLiteral("src")).toStdString(),
            attribute(tag, QStringLiteral("alt")).toStdString() });
    }
    ClosedDocument document;
    document.setHtml(html);
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto align = fragment.charFormat().verticalAlignment();
            QString piece = fragment.text();
            piece.remove(QChar::ObjectReplacementCharacter);
            if ((align == QTextCharFormat::AlignSuperScript || align == QTextCharFormat::AlignSubScript)
                && !piece.trimmed().isEmpty())
                result.raised_or_lowered = true;
            text += piece;
        }
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Blanks run together, as the browser shows them.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    text.replace(blanks, QStringLiteral(" "));
    result.text = trimmed(text);
    result.several_lines = result.text.find('\n') != std::string::npos;
    return result;
}

std::string one_line(const std::string& text)
{
    std::string out = text;
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

std::string unescaped_url(const std::string& text)
{
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
}

} // namespace authoring::xml
