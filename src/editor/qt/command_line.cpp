// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/command_line.h"

#include <QCommandLineParser>

namespace editor::qt {

namespace {

    // Qt's own help text heads its parts in English: this one is written whole.
    const char* const help_text
        = "Употреба: zol-editor [ФАЙЛ]\n"
          "Редакторът на тестове ZOL: попълвате теста във формуляр, проверката казва какво да поправите,\n"
          "а прегледът показва прозореца на ученика.\n"
          "\n"
          "Аргументи:\n"
          "  ФАЙЛ        тестът, който да се отвори (TOML, CSV, TSV, GIFT или XML);\n"
          "              без него редакторът започва нов тест.\n"
          "\n"
          "Опции:\n"
          "  -h, --help  показва тази помощ.\n";

} // namespace

// Precedence: an unreadable line refuses first, then help wins over any files, then more than one
// file refuses. Otherwise the editor opens the only file, or, with none, gets an empty file and a
// new test, since value(0) of an empty list is an empty string.
CommandLine read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // A single-dash word such as -help is read as the long option, not as the letters h, e, l, p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("показва тази помощ."));
    parser.addOption(help);
    parser.addPositionalArgument(
        QStringLiteral("ФАЙЛ"), QStringLiteral("тестът, който да се отвори"), QStringLiteral("[ФАЙЛ]"));
    const QString see_help = QStringLiteral("; вижте zol-editor --help.");
    // When the parser names unknown options, the refusal names the first of them; any other parse
    // failure gets a general refusal. Both point to --help.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return { CommandLine::Action::refuse, {},
            unknown.isEmpty()
                ? QStringLiteral("zol-editor: командният ред не може да се прочете") + see_help
                : QStringLiteral("zol-editor: непозната опция „%1“").arg(unknown.front()) + see_help };
    }
    if (parser.isSet(help))
        return { CommandLine::Action::help, {}, QString::fromUtf8(help_text) };
    const QStringList files = parser.positionalArguments();
    // For example, two files give a refusal that names the count 2.
    if (files.size() > 1)
        return { CommandLine::Action::refuse, {},
            QStringLiteral("zol-editor: редакторът отваря един файл, а са дадени %1").arg(files.size())
                + see_help };
    return { CommandLine::Action::edit, files.value(0), {} };
}

} // namespace editor::qt
