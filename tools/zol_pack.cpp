// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's command (tools).
//
// zol-pack: a teacher's test from its source to what the learners get. Each
// command is a few lines over the authoring room (src/authoring/handout).
//
// FILE may be in any format the authoring room reads, or a folder of items;
// --question N picks a matching question of a file that holds several,
// --title TEXT sets its title. Problems go to standard error as
// FILE:LINE:COLUMN: грешка: message (or внимание: for a warning); a refusal
// makes the exit status 1.
#include "authoring/handout/deb.h"
#include "authoring/handout/open.h"
#include "authoring/handout/pack.h"
#include "authoring/handout/page.h"
#include "authoring/handout/repo.h"

#include <QGuiApplication>
#include <QString>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// fontconfig, which the text measure loads, keeps allocations for the life of
// the process; the sanitizer build runs this tool while it builds.
extern "C" const char* __lsan_default_suppressions()
{
    // The suppression list holds one rule per line; this rule hides the leaks that LeakSanitizer
    // reports inside the fontconfig library.
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options()
{
    // print_suppressions=0 stops the sanitizer from listing the suppressions it matched at exit,
    // so a build step that runs this tool prints nothing extra.
    return "print_suppressions=0";
}
#endif

namespace {

namespace handout = authoring::handout;

// Qt's messages are not the teacher's: the checker prints its own.
void no_qt_messages(QtMsgType, const QMessageLogContext&, const QString&) { }

// A command's words after its name.
struct Arguments {
    // Every word that is not an option, in order; main checks their count against the command's
    // least_files and most_files before run is called, so commands index files[0] and files[1]
    // without further checks.
    std::vector<std::string> files;
    // Filled by --title and --question for any command, and handed to every open.
    authoring::ImportOptions options;
    bool strict = false; // check --strict
    bool package = false; // describe --package
    // The default "." writes the package into the current folder.
    std::string output_folder = "."; // deb -o DIR
    std::string output_file; // page -o FILE
    std::string program; // argv[0]
};

// Opens files[0] only and gives standard error as the stream for problems; callers treat an empty
// result as a refusal and return 1. Only check passes a strict value.
std::optional<handout::Checked> open(const Arguments& given, bool strict = false)
{
    return handout::open_test(given.files[0], strict, given.options, std::cerr);
}

int check(const Arguments& given)
{
    const auto test = open(given, given.strict);
    if (!test)
        return 1;
    std::cout << handout::summary_line(test->file, test->source) << '\n';
    return 0;
}

int import(const Arguments& given)
{
    const auto test = open(given);
    // The short-circuit means write_import runs only when the test opened; files[1] is the TOML
    // output, since import always takes exactly two files.
    if (!test || !handout::write_import(*test, given.files[1], std::cerr))
        return 1;
    std::cout << handout::summary_line(given.files[1], test->source) << '\n';
    return 0;
}

int describe(const Arguments& given)
{
    const auto test = open(given);
    if (!test)
        return 1;
    const std::string name = handout::package_name(given.files[0], test->source);
    // An empty name is a refusal only under --package; without it an empty first line is printed.
    if (name.empty() && given.package) {
        std::cerr << handout::no_name_message(given.files[0]) << '\n';
        return 1;
    }
    // Three lines: short name, version, then the menu name derived from the title item.
    std::cout << name << '\n'
              << test->source.version << '\n'
              << authoring::menu_name(test->source.content.danni3[content::title_item]) << '\n';
    return 0;
}

int generate(const Arguments& given)
{
    // Bound before open so that the failure path below can still delete the output.
    const std::string& output = given.files[1];
    const auto test = open(given);
    if (!test) {
        // Never leave an earlier package behind for a broken file.
        std::filesystem::remove(output);
        return 1;
    }
    // The package bytes go out through a writer callback; the lambda holds test by reference,
    // which is valid because it runs inside this call.
    if (!handout::write_whole(
            output, [&](std::ostream& out) { out << handout::package_bytes(test->source.content); },
            std::cerr))
        return 1;
    // The optional third word is the dependency file DEP; its result is not checked.
    if (given.files.size() == 3)
        handout::write_dependencies(given.files[2], output, given.files[0], *test);
    return 0;
}

int builtin_keys(const Arguments& given)
{
    return handout::write_whole(given.files[0], handout::write_builtin_keys, std::cerr) ? 0 : 1;
}

int deb(const Arguments& given)
{
    const auto test = open(given);
    if (!test)
        return 1;
    // /proc/self/exe resolves to the running executable, so the installation is looked up beside
    // this tool wherever it lives; canonical throws if that link cannot be resolved.
    const auto from = handout::installation_beside(std::filesystem::canonical("/proc/self/exe"));
    const auto written
        = handout::write_deb(*test, given.files[0], from, given.output_folder, ZOL_VERSION, std::cerr);
    if (!written)
        return 1;
    // The install line uses an absolute, normalised path, so the printed command works from any
    // folder.
    std::cout << "Пакетът е готов: " << written->string() << '\n'
              << "Инсталиране: sudo apt install "
              << std::filesystem::absolute(*written).lexically_normal().string() << '\n';
    return 0;
}

int repo(const Arguments& given)
{
    // Every word after the folder; repo's bounds of 2 to 10000 guarantee at least one package.
    const std::vector<std::string> packages(given.files.begin() + 1, given.files.end());
    if (!handout::write_repository(given.files[0], packages, std::cerr))
        return 1;
    std::cout << "Хранилището е готово: " << std::filesystem::absolute(given.files[0]).string() << '\n'
              << "Ред за /etc/apt/sources.list.d/zol.list на всеки компютър:\n"
              << "deb [trusted=yes] file:" << std::filesystem::absolute(given.files[0]).string() << " ./\n";
    return 0;
}

// The test as one web page; without a file, the built-in test.
int page(const Arguments& given)
{
    // Starts from the built-in test, which a given file replaces.
    content::Content content = content::builtin_content();
    std::string name;
    if (!given.files.empty()) {
        const auto test = open(given);
        if (!test)
            return 1;
        content = test->source.content;
        name = handout::package_name(given.files[0], test->source);
        // Without a package name, the file's stem is used, e.g. "tests/math.toml" gives "math".
        if (name.empty())
            name = std::filesystem::path(given.files[0]).stem().string();
    } else if (given.options.title) {
        content.danni3[content::title_item] = *given.options.title;
    }
    const auto from = handout::installation_beside(std::filesystem::canonical("/proc/self/exe"));
    const auto written = handout::write_page(content, name, from, given.output_file, ZOL_VERSION, std::cerr);
    if (!written)
        return 1;
    std::cout << "Страницата е готова: " << written->string() << '\n'
              << "Дайте я на учениците като файл (писмо, флашка, сайтът на училището): отваря се във всеки "
                 "браузър, без интернет.\n";
    return 0;
}

// One entry per subcommand: the count bounds apply to the non-option words, and run gets the
// parsed Arguments.
struct Command {
    const char* name;
    std::size_t least_files;
    std::size_t most_files;
    int (*run)(const Arguments&);
    const char* usage;
};

// Usage lists commands in this order; lookup is by exact name.
const Command commands[] = {
    { "check", 1, 1, check,
        "check [--strict] [ВЪПРОС] ФАЙЛ      проверява теста; --strict: и предупрежденията спират" },
    { "deb", 1, 1, deb,
        "deb [ВЪПРОС] [-o ПАПКА] ФАЙЛ        прави пакета zol-ИМЕ_ВЕРСИЯ-1_amd64.deb на теста" },
    { "page", 0, 1, page,
        "page [ВЪПРОС] [-o ИЗХОД.html] [ФАЙЛ] прави страницата zol-ИМЕ.html на теста (без ФАЙЛ: zol.html)" },
    { "repo", 2, 10000, repo,
        "repo ПАПКА ПАКЕТ.deb...             слага пакетите в хранилище за apt в ПАПКА (добавя и заменя "
        "версии)" },
    { "import", 2, 2, import,
        "import [ВЪПРОС] ФАЙЛ ИЗХОД.toml     записва теста като TOML, картините до него" },
    { "describe", 1, 1, describe,
        "describe [--package] [ВЪПРОС] ФАЙЛ краткото име, версията и името в менюто на теста" },
    { "generate", 2, 3, generate,
        "generate [ВЪПРОС] ФАЙЛ ИЗХОД [DEP]  байтовете на теста за програмата (при компилиране)" },
    { "builtin-keys", 1, 1, builtin_keys,
        "builtin-keys ИЗХОД                  ключовете за подреждане на вградения тест (при компилиране)" },
};

// Returning the status lets callers write return usage(...): help goes to standard output with 0,
// misuse to standard error with 2.
int usage(std::ostream& out, int status)
{
    out << "употреба: zol-pack КОМАНДА ...\n";
    for (const Command& command : commands)
        out << "  zol-pack " << command.usage << '\n';
    out << "ВЪПРОС: --question N (кой от въпросите за съпоставяне във файла), --title ТЕКСТ (заглавие)\n"
           "\n"
           "Пакетът на тест се прави от данни: програмата на ученика и образците идват с пакета zol.\n"
           "Не са нужни компилатор, CMake, файловете за разработка на Qt или изходният код на проекта.\n";
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help is recognised only as the sole argument.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return usage(std::cout, 0);
    if (argc < 2)
        return usage(std::cerr, 2);
    const std::string name = argv[1];
    const Command* command = nullptr;
    // There is no break; the names are distinct, so at most one entry matches.
    for (const Command& each : commands)
        if (name == each.name)
            command = &each;
    if (!command)
        return usage(std::cerr, 2);
    Arguments given;
    // Some options count only for their command: --strict for check, --package for describe, -o
    // for deb and page. Anywhere else such a word becomes a file, as does -o or --title given as
    // the last word, which is then likely to fail the count check.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--strict" && name == "check") {
            given.strict = true;
        } else if (argument == "--package" && name == "describe") {
            given.package = true;
        } else if (argument == "-o" && name == "deb" && i + 1 < argc) {
            given.output_folder = argv[++i];
        } else if (argument == "-o" && name == "page" && i + 1 < argc) {
            given.output_file = argv[++i];
        } else if (argument == "--title" && i + 1 < argc) {
            given.options.title = argv[++i];
        } else if (argument == "--question" && i + 1 < argc) {
            const std::string number = argv[++i];
            int n = 0;
            // The whole word must be digits: "3x" stops early and fails the end test, "0" fails n
            // < 1, and from_chars also rejects a leading "+" or space.
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
            if (error != std::errc() || end != number.data() + number.size() || n < 1) {
                std::cerr << "--question иска номер на въпрос от 1 нататък, а не "
                          << authoring::in_quotes(number) << '\n';
                return 2;
            }
            authoring::take_question(given.options, n);
        } else {
            given.files.push_back(argument);
        }
    }
    // The count is checked before Qt starts, so usage errors cost nothing.
    if (given.files.size() < command->least_files || given.files.size() > command->most_files)
        return usage(std::cerr, 2);
    // Qt's GUI library measures texts, reads pictures and HTML; it needs no display.
    qInstallMessageHandler(no_qt_messages);
    // Set before QGuiApplication is built, because the platform is chosen at construction; this
    // overrides any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Passing only the program name keeps Qt from taking any arguments; qt_argc must outlive the
    // application object, which keeps a reference to it.
    int qt_argc = 1;
    QGuiApplication qt(qt_argc, argv);
    // The application object stays alive for the whole command, since Qt's text and picture
    // classes need it.
    return command->run(given);
}
