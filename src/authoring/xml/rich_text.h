// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The texts of the XML formats as the plain text a test shows: HTML through
// the room's one conversion (authoring/text.h), plain text trimmed.
#pragma once

#include "authoring/text.h"

#include <QString>

#include <string>

namespace authoring::xml {

// HTML made plain text (html_as_plain_text).
PlainText plain_text(const QString& html);

// A text that is plain already: its lines trimmed, no empty line at either end.
std::string trimmed(const QString& text);

// Percent-escapes undone (a picture's file name in a web address).
std::string unescaped_url(const std::string& text);

} // namespace authoring::xml
