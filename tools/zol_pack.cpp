// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the build tools (tools).
//
// The build tool for test files.
//
//   zol_pack check [--strict] FILE       checks FILE; prints every problem, and one line that sums up
//                                        a usable test (--strict: warnings refuse too)
//   zol_pack generate FILE OUT [DEPFILE] checks FILE and writes its package's bytes to OUT
//   zol_pack describe [--package] FILE   checks FILE and prints its package's name (empty when it has
//                                        none; --package refuses then), version and name in the menu
//   zol_pack import FILE OUT.toml        checks FILE (any format) and writes it as the TOML source
//                                        OUT.toml, its pictures copied into OUT-pictures/
//   zol_pack builtin-keys OUT            writes the sort keys of the built-in test's expressions to OUT
//
// FILE may be in any format the authoring room reads; --question N picks a
// matching question of a file that holds several, --title TEXT sets its title.
//
// Problems go to standard error as FILE:LINE:COLUMN: грешка: message (or
// внимание: for a warning); a refusal makes the exit status 1. Pictures are
// decoded here, at build time, so that the
// program carries plain pixels and reads no file when it runs; the Bulgarian
// sort keys of the expressions are made here too, so that the program need
// not load ICU's collation data to sort them.
#include "authoring/draft.h"
#include "authoring/qt/pictures.h"
#include "authoring/questions.h"
#include "authoring/source.h"
#include "authoring/xml/qti_source.h"
#include "authoring/xml/readers.h"
#include "collation/bulgarian.h"
#include "content/packed.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#ifdef __SANITIZE_ADDRESS__
// fontconfig, which the text measure loads, keeps allocations for the life of
// the process; the sanitizer build runs this tool while it builds.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace {

// Qt's messages are not the teacher's: the checker prints its own.
void no_qt_messages(QtMsgType, const QMessageLogContext&, const QString&) { }

// A test source as read and checked, with the draft it was built from.
struct Checked {
    std::string file; // what was read: the source, or the chosen question of a folder
    authoring::Source source;
    authoring::Draft draft;
    std::set<std::string> embedded_paths; // picture paths the source carries inside it
};

// package_folder: the folder of items the file was chosen from, which its
// pictures must stand in; empty for a file given alone.
std::optional<Checked> checked(const std::string& file, bool strict, const authoring::ImportOptions& options,
    const std::string& package_folder = {});

// The questions of an unpacked package of the interchange format: every XML
// file under the folder that is a question, in the order of their paths.
struct FolderQuestion {
    std::string file;
    authoring::xml::QtiQuestion question;
};

// True when path, its links followed, stands inside folder (given canonical).
bool inside_folder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return end == folder.end();
}

// A source file's bytes, or why it cannot be read; a file larger than any
// test source is not read at all.
std::variant<std::string, std::string> file_text(const std::string& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > authoring::max_source_bytes)
        return std::variant<std::string, std::string>(std::in_place_index<1>,
            "файлът е " + authoring::megabytes(size) + ", а тест се чете от файл до "
                + authoring::megabytes(authoring::max_source_bytes)
                + ": проверете дали това е файлът на теста; ако е, разделете го на няколко теста");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::variant<std::string, std::string>(
            std::in_place_index<1>, "файлът не може да се отвори: проверете правата за четене");
    std::string text(error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file that grew while it was read, or one whose size is not known.
    char more[65536];
    while (in.read(more, sizeof more) || in.gcount() > 0) {
        text.append(more, static_cast<std::size_t>(in.gcount()));
        if (text.size() > authoring::max_source_bytes)
            return std::variant<std::string, std::string>(std::in_place_index<1>,
                "файлът е над " + authoring::megabytes(authoring::max_source_bytes)
                    + ", а тест се чете от файл до толкова: проверете дали това е файлът на теста");
    }
    return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(text));
}

// The items of a folder: its XML files, and no file a link takes out of it.
std::vector<FolderQuestion> folder_questions(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    const std::filesystem::path real_folder = std::filesystem::weakly_canonical(folder, error);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
            [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
        if (extension == ".xml" && it->is_regular_file(error) && inside_folder(it->path(), real_folder))
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<FolderQuestion> found;
    for (const std::string& path : files) {
        const auto text = file_text(path);
        if (const auto* bytes = std::get_if<0>(&text))
            if (auto question = authoring::xml::qti_question(*bytes))
                found.push_back({ path, std::move(*question) });
    }
    return found;
}

// A folder is an unpacked package: its matching question is the test.
std::optional<Checked> checked_folder(
    const std::string& folder, bool strict, authoring::ImportOptions options)
{
    const std::vector<FolderQuestion> questions = folder_questions(folder);
    std::vector<const FolderQuestion*> matching;
    std::vector<const FolderQuestion*> others;
    for (const FolderQuestion& each : questions)
        (each.question.matching ? matching : others).push_back(&each);
    const auto print
        = [&](const std::string& file, const std::string& message, authoring::Severity severity) {
              std::cerr << authoring::located(file, { 1, 1, message, severity }) << '\n';
          };
    if (matching.empty()) {
        print(folder,
            questions.empty()
                ? "това е папка, а не файл: посочете файла на теста в нея"
                : "в папката няма въпрос за съответствие между два списъка (matchInteraction): тестът се "
                  "прави само от такъв въпрос",
            authoring::Severity::refusal);
        return std::nullopt;
    }
    if (!others.empty())
        print(others.front()->file,
            std::to_string(others.size())
                + (others.size() == 1 ? " въпрос в папката не е за съответствие и се пропуска"
                                      : " въпроса в папката не са за съответствие и се пропускат")
                + ": тестът се прави от въпрос за съответствие",
            strict ? authoring::Severity::refusal : authoring::Severity::warning);
    const std::size_t count = matching.size();
    std::size_t chosen = 0;
    if (options.question) {
        if (static_cast<std::size_t>(*options.question) > count) {
            print(folder,
                "--question " + std::to_string(*options.question) + ", а в папката има "
                    + std::to_string(count) + (count == 1 ? " въпрос" : " въпроса")
                    + " за съответствие: изберете номер от 1 до " + std::to_string(count),
                authoring::Severity::refusal);
            return std::nullopt;
        }
        chosen = static_cast<std::size_t>(*options.question - 1);
    } else if (count > 1) {
        for (std::size_t n = 1; n <= count; ++n)
            print(matching[n - 1]->file,
                "въпрос " + std::to_string(n) + authoring::question_name(matching[n - 1]->question.title)
                    + ": в папката има " + std::to_string(count)
                    + " въпроса за съответствие, а тестът се прави от един: изберете го с --question "
                    + std::to_string(n),
                authoring::Severity::refusal);
        std::cerr << authoring::shown(folder) << ": " << count << " грешки, тестът не е построен\n";
        return std::nullopt;
    }
    if (strict && !others.empty())
        return std::nullopt;
    options.question.reset(); // one question a file
    return checked(matching[chosen]->file, strict, options, folder);
}

// Checks a source in any format; prints its problems and returns nothing
// when there is a refusal.
// The problems of a file, the first max_problems_printed of them, and one
// line for the rest.
void print_problems(const std::string& file, std::vector<authoring::Problem>& problems, bool strict)
{
    if (strict)
        for (authoring::Problem& problem : problems)
            problem.severity = authoring::Severity::refusal;
    const std::size_t shown = std::min(problems.size(), authoring::max_problems_printed);
    for (std::size_t i = 0; i < shown; ++i)
        std::cerr << authoring::located(file, problems[i]) << '\n';
    if (problems.size() > shown)
        std::cerr << authoring::shown(file) << ": и още " << problems.size() - shown
                  << " съобщения след тези " << shown << ": поправете първите и проверете файла отново\n";
}

std::optional<Checked> checked(const std::string& file, bool strict, const authoring::ImportOptions& options,
    const std::string& package_folder)
{
    // What stops the reading of a file is one line of its own.
    const auto refused = [&](const std::string& message) {
        std::cerr << authoring::located(file, { 1, 1, message }) << '\n';
        return std::nullopt;
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status))
        return checked_folder(file, strict, options);
    if (!std::filesystem::exists(status))
        return refused("няма такъв файл: проверете името и папката му");
    const auto read = file_text(file);
    if (const auto* why = std::get_if<1>(&read))
        return refused(*why);
    const std::string_view text = std::get<0>(read);
    std::string_view content = text;
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    if (content.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused("файлът е празен: напишете теста в него и го запишете");
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const std::string picture_folder = folder.empty() ? "." : folder;
    Checked result;
    result.file = file;
    authoring::Source& test = result.source;
    if (std::optional<authoring::Draft> draft = authoring::read_draft(
            authoring::format_of(text, file), text, test.problems, options, authoring::xml::read_xml)) {
        result.draft = *draft;
        // Pictures the source carries are decoded from its bytes, under the
        // path the builder looks them up by.
        for (const auto& [path, bytes] :
            authoring::qt::embedded_paths(picture_folder, result.draft.embedded_pictures))
            result.embedded_paths.insert(path);
        authoring::PictureReader read_picture
            = authoring::qt::picture_reader(picture_folder, result.draft.embedded_pictures);
        // The pictures of a folder's item stand in the folder, its links followed.
        if (!package_folder.empty()) {
            std::error_code error;
            read_picture = [read_picture, folder = std::filesystem::weakly_canonical(package_folder, error)](
                               const std::string& path) {
                if (!inside_folder(path, folder))
                    return authoring::PictureLoad(nullptr,
                        "тя е извън папката на пакета (или е връзка към файл извън нея), а тестът чете "
                        "картини само от папката: сложете файла на картината в папката");
                return read_picture(path);
            };
        }
        authoring::build(std::move(*draft), test, picture_folder, read_picture, authoring::qt::text_width);
    }
    print_problems(file, test.problems, strict);
    if (!test.ok()) {
        const int refusals = test.count(authoring::Severity::refusal);
        std::cerr << authoring::shown(file) << ": " << refusals << (refusals == 1 ? " грешка" : " грешки")
                  << ", тестът не е построен\n";
        return std::nullopt;
    }
    return result;
}

// The test's summary line, with the number of warnings.
void print_summary(const std::string& file, const authoring::Source& test)
{
    const int warnings = test.count(authoring::Severity::warning);
    std::cout << authoring::shown(file) << ": " << authoring::summary(test);
    if (warnings > 0)
        std::cout << "; " << warnings << (warnings == 1 ? " предупреждение" : " предупреждения");
    std::cout << '\n';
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

// The sort key of every expression on either side: each text once, in the
// order the test holds them (left, then right), which is the order in which
// start-up asks for them.
struct SortKeys {
    std::vector<std::string> texts;
    std::vector<std::string> keys;
};

SortKeys sort_keys_of(const content::Content& c)
{
    const collation::BulgarianCollation bulgarian;
    SortKeys result;
    std::set<std::string> seen;
    for (const std::vector<std::string>* side : { &c.danni0, &c.danni1 })
        for (const std::string& text : *side)
            if (seen.insert(text).second) {
                result.texts.push_back(text);
                result.keys.emplace_back(bulgarian.sort_key(text));
            }
    return result;
}

// compiled_sort_keys() of the built-in test, as C++ source.
void write_builtin_keys(std::ostream& out)
{
    const SortKeys keys = sort_keys_of(content::builtin_content());
    out << "// Made by zol_pack for the built-in test; do not edit.\n"
        << "#include \"content/compiled_package.h\"\n\nnamespace content {\n\nnamespace {\n\n"
        << "const tk::PresetKey sort_keys[] = {\n";
    for (std::size_t i = 0; i < keys.texts.size(); ++i)
        out << "    { " << literal(keys.texts[i]) << ", " << literal(keys.keys[i]) << " },\n";
    out << "};\n\n} // namespace\n\n"
        << "tk::PresetKeys compiled_sort_keys()\n{\n    return { "
        << literal(collation::BulgarianCollation::library_version()) << ", sort_keys };\n}\n\n"
        << "} // namespace content\n";
}

// The package's bytes, with the sort keys of its expressions.
void write_package(std::ostream& out, const content::Content& c)
{
    const SortKeys keys = sort_keys_of(c);
    std::vector<tk::PresetKey> preset;
    for (std::size_t i = 0; i < keys.texts.size(); ++i)
        preset.push_back({ keys.texts[i], keys.keys[i] });
    const std::string made_by = collation::BulgarianCollation::library_version();
    out << content::pack(c, { made_by, preset });
}

// Make's dependency rule: the source depends on the test file and its pictures.
void write_dependencies(
    const std::string& depfile, const std::string& output, const std::string& file, const Checked& test)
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
    if (test.file != file)
        out << " \\\n  " << escaped(test.file);
    for (const std::string& picture : test.source.picture_paths)
        if (!test.embedded_paths.contains(picture))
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

// Writes an imported source as OUT.toml, its pictures (copied, or written
// from the bytes the source carries) into the folder OUT-pictures beside it,
// named there by their own file names; a second picture of the same name
// gets a number.
bool write_import(const Checked& test, const std::string& output)
{
    authoring::Draft draft = test.draft;
    const std::filesystem::path out(output);
    const std::string pictures = out.stem().string() + "-pictures";
    const std::filesystem::path from = std::filesystem::path(test.file).parent_path();
    const std::filesystem::path folder = out.parent_path() / pictures;
    if (!out.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(out.parent_path(), error);
    }
    std::map<std::string, std::string> written; // file name in the folder → the picture it holds
    for (authoring::DraftRow& row : draft.rows) {
        if (!row.picture)
            continue;
        const auto inside = draft.embedded_pictures.find(*row.picture);
        const std::filesystem::path picture = inside != draft.embedded_pictures.end()
            ? std::filesystem::path(*row.picture)
            : (from / *row.picture).lexically_normal();
        const std::string stem = picture.stem().string();
        const std::string extension = picture.extension().string();
        std::string name = picture.filename().string();
        for (int n = 2; written.contains(name) && written[name] != picture.string(); ++n)
            name = stem + "-" + std::to_string(n) + extension;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!written.contains(name)) {
            if (inside != draft.embedded_pictures.end()) {
                std::ofstream file(folder / name, std::ios::binary);
                file << inside->second;
                if (!file)
                    error = std::make_error_code(std::errc::io_error);
            } else {
                std::filesystem::copy_file(
                    picture, folder / name, std::filesystem::copy_options::overwrite_existing, error);
            }
        }
        if (error) {
            std::cerr << authoring::located(test.file,
                { row.picture_where.line, row.picture_where.column,
                    "картината " + authoring::in_quotes(*row.picture) + " не може да се запише в "
                        + authoring::in_quotes(folder.string()) + ": проверете мястото и правата" })
                      << '\n';
            return false;
        }
        written[name] = picture.string();
        row.picture = pictures + "/" + name;
    }
    draft.embedded_pictures.clear();
    return write_file(output, [&](std::ostream& file) { file << authoring::to_toml(draft); });
}

int usage()
{
    std::cerr
        << "употреба: zol_pack check [--strict] [ВЪПРОС] ФАЙЛ\n"
           "          zol_pack import [ВЪПРОС] ФАЙЛ ИЗХОД.toml\n"
           "          zol_pack describe [--package] [ВЪПРОС] ФАЙЛ\n"
           "          zol_pack generate [ВЪПРОС] ФАЙЛ ИЗХОД [DEPFILE]\n"
           "          zol_pack builtin-keys ИЗХОД\n"
           "ВЪПРОС: --question N (кой от въпросите за съпоставяне във файла), --title ТЕКСТ (заглавие)\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return usage();
    // Qt's GUI library measures texts, reads pictures and HTML; it needs no display.
    qInstallMessageHandler(no_qt_messages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QGuiApplication qt(qt_argc, argv);
    const std::string command = argv[1];
    std::vector<std::string> files;
    bool strict = false;
    bool package = false;
    authoring::ImportOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--strict" && command == "check") {
            strict = true;
        } else if (argument == "--package" && command == "describe") {
            package = true;
        } else if (argument == "--title" && i + 1 < argc) {
            options.title = argv[++i];
        } else if (argument == "--question" && i + 1 < argc) {
            const std::string number = argv[++i];
            int n = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
            if (error != std::errc() || end != number.data() + number.size() || n < 1) {
                std::cerr << "--question иска номер на въпрос от 1 нататък, а не "
                          << authoring::in_quotes(number) << '\n';
                return 2;
            }
            options.question = n;
        } else {
            files.push_back(argument);
        }
    }
    if (command == "builtin-keys" && files.size() == 1)
        return write_file(files[0], write_builtin_keys) ? 0 : 1;
    if (command == "check" && files.size() == 1) {
        const auto test = checked(files[0], strict, options);
        if (!test)
            return 1;
        print_summary(test->file, test->source);
        return 0;
    }
    if (command == "import" && files.size() == 2) {
        const auto test = checked(files[0], false, options);
        if (!test || !write_import(*test, files[1]))
            return 1;
        print_summary(files[1], test->source);
        return 0;
    }
    if (command == "describe" && files.size() == 1) {
        const std::string& source = files[0];
        const auto test = checked(source, false, options);
        if (!test)
            return 1;
        std::string name = test->source.name;
        std::filesystem::path given(source);
        if (!given.has_filename()) // a folder written with its slash
            given = given.parent_path();
        const std::string stem = given.stem().string();
        if (name.empty() && authoring::is_package_name(stem))
            name = stem;
        if (name.empty() && package) {
            std::cerr << authoring::located(source,
                { 1, 1,
                    "тестът няма кратко име за пакета си, а името на файла " + authoring::in_quotes(stem)
                        + " не става за такова: добавете в началото на файла ред като name = \"moyat-test\" "
                          "(малки латински букви, цифри и тирета)" })
                      << '\n';
            return 1;
        }
        std::cout << name << '\n'
                  << test->source.version << '\n'
                  << authoring::menu_name(test->source.content.danni3[content::title_item]) << '\n';
        return 0;
    }
    if (command == "generate" && (files.size() == 2 || files.size() == 3)) {
        const std::string& output = files[1];
        const auto test = checked(files[0], false, options);
        if (!test) {
            // Never leave an earlier package behind for a broken file.
            std::filesystem::remove(output);
            return 1;
        }
        if (!write_file(output, [&](std::ostream& out) { write_package(out, test->source.content); }))
            return 1;
        if (files.size() == 3)
            write_dependencies(files[2], output, files[0], *test);
        return 0;
    }
    return usage();
}
