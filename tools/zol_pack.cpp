// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the build tools (tools).
//
// The build tool for test files.
//
//   zol_pack check [--strict] FILE       checks FILE; prints every problem, and one line that sums up
//                                        a usable test (--strict: warnings refuse too)
//   zol_pack generate FILE OUT [DEPFILE] checks FILE and writes the C++ source of its package to OUT
//   zol_pack builtin-keys OUT            writes the sort keys of the built-in test's expressions to OUT
//
// Problems go to standard error as FILE:LINE:COLUMN: грешка: message (or
// внимание: for a warning); a refusal makes the exit status 1. Pictures are
// decoded here, at build time, so that the
// program carries plain pixels and reads no file when it runs; the Bulgarian
// sort keys of the expressions are made here too, so that the program need
// not load ICU's collation data to sort them.
#include "authoring/source.h"
#include "toolkit/qt/collation.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

authoring::PictureLoad read_picture(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile())
        return { nullptr,
            "няма такъв файл (търсен е " + authoring::in_quotes(path) + "): проверете името и папката му" };
    QImageReader reader(name);
    const QImage image = reader.read();
    if (image.isNull())
        return { nullptr,
            "не е картина, която програмата може да покаже (PNG, JPEG, BMP или GIF): запишете я в един от "
            "тези "
            "формати" };
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto picture = std::make_shared<tk::Picture>();
    picture->pixel_width = argb.width();
    picture->pixel_height = argb.height();
    picture->width_twips = argb.width() * tk::twips_per_pixel;
    picture->height_twips = argb.height() * tk::twips_per_pixel;
    picture->pixels.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        picture->pixels.insert(picture->pixels.end(), row, row + argb.width());
    }
    return { std::move(picture), {} };
}

// Checks a file; prints its problems and returns nothing when there are any.
std::optional<authoring::Source> checked(const std::string& file, bool strict)
{
    // What stops the reading of a file is one line of its own.
    const auto refused = [&](const std::string& message) {
        std::cerr << authoring::located(file, { 1, 1, message }) << '\n';
        return std::nullopt;
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status))
        return refused("това е папка, а не файл: посочете файла на теста (.toml) в нея");
    if (!std::filesystem::exists(status))
        return refused("няма такъв файл: проверете името и папката му");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refused("файлът не може да се отвори: проверете правата за четене");
    std::ostringstream text;
    text << in.rdbuf();
    std::string_view content = text.view();
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    if (content.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused("файлът е празен: напишете теста в него и го запишете");
    const std::string folder = std::filesystem::path(file).parent_path().string();
    authoring::Source test = authoring::read_toml(text.str(), folder.empty() ? "." : folder, read_picture);
    for (authoring::Problem& problem : test.problems) {
        if (strict)
            problem.severity = authoring::Severity::refusal;
        std::cerr << authoring::located(file, problem) << '\n';
    }
    if (!test.ok()) {
        const int refusals = test.count(authoring::Severity::refusal);
        std::cerr << authoring::shown(file) << ": " << refusals << (refusals == 1 ? " грешка" : " грешки")
                  << ", тестът не е построен\n";
        return std::nullopt;
    }
    return test;
}

// A C++ string literal of exactly these bytes.
std::string literal(const std::string& text)
{
    std::string out = "{\"";
    for (const unsigned char ch : text) {
        if (ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\' && ch != '?') {
            out += static_cast<char>(ch);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", ch);
            out += escaped;
        }
    }
    return out + "\", " + std::to_string(text.size()) + "}";
}

void write_texts(std::ostream& out, const std::string& name, const std::vector<std::string>& texts)
{
    out << "const std::string_view " << name << "[] = {\n";
    for (const std::string& text : texts)
        out << "    " << literal(text) << ",\n";
    if (texts.empty())
        out << "    {},\n";
    out << "};\n";
}

// compiled_sort_keys(): the key of every expression on either side, inside
// namespace content: each text once, in the order the test holds them (left,
// then right), which is the order in which start-up asks for them.
void write_sort_keys(std::ostream& out, const content::Content& c)
{
    const tk::qt::BulgarianCollation bulgarian;
    std::vector<std::string> texts;
    std::set<std::string> seen;
    for (const std::vector<std::string>* side : { &c.danni0, &c.danni1 })
        for (const std::string& text : *side)
            if (seen.insert(text).second)
                texts.push_back(text);
    out << "namespace {\n\nconst tk::PresetKey sort_keys[] = {\n";
    for (const std::string& text : texts)
        out << "    { " << literal(text) << ", " << literal(std::string(bulgarian.sort_key(text))) << " },\n";
    if (texts.empty())
        out << "    {},\n";
    out << "};\n\n} // namespace\n\n"
        << "tk::PresetKeys compiled_sort_keys()\n{\n    return { "
        << literal(tk::qt::BulgarianCollation::library_version()) << ", "
        << (texts.empty() ? "{}" : "sort_keys") << " };\n}\n\n";
}

void write_builtin_keys(std::ostream& out)
{
    out << "// Made by zol_pack for the built-in test; do not edit.\n"
        << "#include \"content/compiled_package.h\"\n\nnamespace content {\n\n";
    write_sort_keys(out, content::builtin_content());
    out << "} // namespace content\n";
}

void write_source(std::ostream& out, const std::string& file, const content::Content& c)
{
    out << "// Made by zol_pack from " << std::filesystem::path(file).filename().string()
        << "; do not edit.\n"
        << "#include \"content/compiled_package.h\"\n\n#include <cstdint>\n#include <iterator>\n#include "
           "<string_view>\n\n"
        << "namespace content {\n\nnamespace {\n\n";
    write_texts(out, "left", c.danni0);
    write_texts(out, "right", c.danni1);
    write_texts(out, "title_and_layout", c.danni3);
    write_texts(out, "picture_flags", c.spis_graf);
    for (std::size_t k = 0; k < c.otgowor.size(); ++k)
        write_texts(out, "explanation_" + std::to_string(k), c.otgowor[k]);
    out << "const std::string_view instructions = " << literal(c.ukazanie) << ";\n";
    for (std::size_t k = 0; k < c.graphika.size(); ++k) {
        const tk::PictureRef& picture = c.graphika[k];
        if (!picture)
            continue;
        out << "const std::uint32_t picture_" << k << "[] = {";
        for (std::size_t i = 0; i < picture->pixels.size(); ++i)
            out << (i % 8 == 0 ? "\n    " : " ") << "0x" << std::hex << picture->pixels[i] << std::dec
                << "u,";
        out << "\n};\n";
    }
    out << "\ntemplate <std::size_t n> std::vector<std::string> texts(const std::string_view (&list)[n])\n{\n"
        << "    std::vector<std::string> result;\n    for (std::string_view text : list)\n"
        << "        result.emplace_back(text);\n    return result;\n}\n\n"
        << "Content compiled_content()\n{\n    Content c;\n"
        << "    c.danni0 = texts(left);\n    c.danni1 = texts(right);\n"
        << "    c.danni3 = texts(title_and_layout);\n    c.spis_graf = texts(picture_flags);\n"
        << "    c.ukazanie = std::string(instructions);\n";
    for (std::size_t k = 0; k < c.otgowor.size(); ++k)
        out << "    c.otgowor.push_back("
            << (c.otgowor[k].empty() ? "{}" : "texts(explanation_" + std::to_string(k) + ")") << ");\n";
    out << "    c.graphika.resize(" << c.graphika.size() << ");\n";
    for (std::size_t k = 0; k < c.graphika.size(); ++k) {
        const tk::PictureRef& picture = c.graphika[k];
        if (!picture)
            continue;
        out << "    {\n        auto picture = std::make_shared<tk::Picture>();\n"
            << "        picture->pixel_width = " << picture->pixel_width << ";\n"
            << "        picture->pixel_height = " << picture->pixel_height << ";\n"
            << "        picture->width_twips = " << picture->width_twips << ";\n"
            << "        picture->height_twips = " << picture->height_twips << ";\n"
            << "        picture->pixels.assign(std::begin(picture_" << k << "), std::end(picture_" << k
            << "));\n"
            << "        c.graphika[" << k << "] = std::move(picture);\n    }\n";
    }
    out << "    return c;\n}\n\n} // namespace\n\n"
        << "std::shared_ptr<const Package> compiled_package()\n{\n"
        << "    static const auto package = std::make_shared<const Package>(compiled_content());\n"
        << "    return package;\n}\n\n";
    write_sort_keys(out, c);
    out << "} // namespace content\n";
}

// Make's dependency rule: the source depends on the test file and its pictures.
void write_dependencies(const std::string& depfile, const std::string& output, const std::string& file,
    const authoring::Source& test)
{
    const auto escaped = [](const std::string& path) {
        std::string out;
        for (char ch : std::filesystem::absolute(path).lexically_normal().string()) {
            if (ch == ' ' || ch == '#')
                out += '\\';
            if (ch == '$')
                out += '$';
            out += ch;
        }
        return out;
    };
    std::ofstream out(depfile);
    out << escaped(output) << ": " << escaped(file);
    for (const std::string& picture : test.picture_paths)
        out << " \\\n  " << escaped(picture);
    out << '\n';
}

// Writes OUT whole or not at all.
template <class Write> bool write_file(const std::string& output, Write write)
{
    {
        std::ofstream out(output + ".part", std::ios::binary);
        write(out);
        if (!out) {
            std::cerr << output << ": не може да се запише: проверете мястото на диска и правата\n";
            return false;
        }
    }
    std::filesystem::rename(output + ".part", output);
    return true;
}

int usage()
{
    std::cerr
        << "употреба: zol_pack check [--strict] ФАЙЛ\n          zol_pack generate ФАЙЛ ИЗХОД [DEPFILE]\n"
           "          zol_pack builtin-keys ИЗХОД\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::string file = argv[2];
    if (command == "builtin-keys" && argc == 3)
        return write_file(file, write_builtin_keys) ? 0 : 1;
    if (command == "check" && (argc == 3 || (argc == 4 && file == "--strict"))) {
        const bool strict = argc == 4;
        const std::string source = argv[argc - 1];
        const auto test = checked(source, strict);
        if (!test)
            return 1;
        const int warnings = test->count(authoring::Severity::warning);
        std::cout << authoring::shown(source) << ": " << authoring::summary(*test);
        if (warnings > 0)
            std::cout << "; " << warnings << (warnings == 1 ? " предупреждение" : " предупреждения");
        std::cout << '\n';
        return 0;
    }
    if (command == "generate" && (argc == 4 || argc == 5)) {
        const std::string output = argv[3];
        const auto test = checked(file, false);
        if (!test) {
            // Never leave an earlier package behind for a broken file.
            std::filesystem::remove(output);
            return 1;
        }
        if (!write_file(output, [&](std::ostream& out) { write_source(out, file, test->content); }))
            return 1;
        if (argc == 5)
            write_dependencies(argv[4], output, file, *test);
        return 0;
    }
    return usage();
}
