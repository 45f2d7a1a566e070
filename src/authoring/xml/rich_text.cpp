// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/xml/rich_text.h"

#include <QUrl>

namespace authoring::xml {

PlainText plain_text(const QString& html)
{
    return html_as_plain_text(html.toStdString());
}

std::string trimmed(const QString& text)
{
    return trimmed_lines(text.toStdString());
}

std::string unescaped_url(const std::string& text)
{
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
}

} // namespace authoring::xml
