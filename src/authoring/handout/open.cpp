// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/open.h"

#include "authoring/qt/pictures.h"
#include "authoring/xml/qti_source.h"
#include "authoring/xml/readers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>
#include <vector>

namespace authoring::handout {

namespace {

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
        if (!error && size > max_source_bytes)
            return std::variant<std::string, std::string>(std::in_place_index<1>,
                "файлът е " + megabytes(size) + ", а тест се чете от файл до " + megabytes(max_source_bytes)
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
            if (text.size() > max_source_bytes)
                return std::variant<std::string, std::string>(std::in_place_index<1>,
                    "файлът е над " + megabytes(max_source_bytes)
                        + ", а тест се чете от файл до толкова: проверете дали това е файлът на теста");
        }
        return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(text));
    }

    // The problems of a file, the first max_problems_printed of them, and one
    // line for the rest.
    void print_problems(
        const std::string& file, std::vector<Problem>& problems, bool strict, std::ostream& messages)
    {
        if (strict)
            for (Problem& problem : problems)
                problem.severity = Severity::refusal;
        const std::size_t shown_count = std::min(problems.size(), max_problems_printed);
        for (std::size_t i = 0; i < shown_count; ++i)
            messages << located(file, problems[i]) << '\n';
        if (problems.size() > shown_count)
            messages << shown(file) << ": и още " << problems.size() - shown_count << " съобщения след тези "
                     << shown_count << ": поправете първите и проверете файла отново\n";
    }

    std::optional<Checked> open_file(const std::string& file, bool strict, const ImportOptions& options,
        std::ostream& messages, const std::string& package_folder);

    // The questions of an unpacked package of the interchange format: every XML
    // file under the folder that is a question, in the order of their paths.
    struct FolderQuestion {
        std::string file;
        xml::QtiQuestion question;
    };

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
            // No file a link takes out of the folder.
            if (extension == ".xml" && it->is_regular_file(error) && inside_folder(it->path(), real_folder))
                files.push_back(it->path().string());
        }
        std::sort(files.begin(), files.end());
        std::vector<FolderQuestion> found;
        for (const std::string& path : files) {
            const auto text = file_text(path);
            if (const auto* bytes = std::get_if<0>(&text))
                if (auto question = xml::qti_question(*bytes))
                    found.push_back({ path, std::move(*question) });
        }
        return found;
    }

    // A folder is an unpacked package: its matching question is the test.
    std::optional<Checked> open_folder(
        const std::string& folder, bool strict, ImportOptions options, std::ostream& messages)
    {
        const std::vector<FolderQuestion> questions = folder_questions(folder);
        std::vector<const FolderQuestion*> matching;
        std::vector<const FolderQuestion*> others;
        for (const FolderQuestion& each : questions)
            (each.question.matching ? matching : others).push_back(&each);
        const auto print = [&](const std::string& file, const std::string& message, Severity severity) {
            messages << located(file, { 1, 1, message, severity }) << '\n';
        };
        if (matching.empty()) {
            print(folder,
                questions.empty()
                    ? "това е папка, а не файл: посочете файла на теста в нея"
                    : "в папката няма въпрос за съответствие между два списъка (matchInteraction): тестът се "
                      "прави само от такъв въпрос",
                Severity::refusal);
            return std::nullopt;
        }
        if (!others.empty())
            print(others.front()->file,
                std::to_string(others.size())
                    + (others.size() == 1 ? " въпрос в папката не е за съответствие и се пропуска"
                                          : " въпроса в папката не са за съответствие и се пропускат")
                    + ": тестът се прави от въпрос за съответствие",
                strict ? Severity::refusal : Severity::warning);
        const std::size_t count = matching.size();
        std::size_t chosen = 0;
        if (options.question) {
            if (static_cast<std::size_t>(*options.question) > count) {
                print(folder,
                    "--question " + std::to_string(*options.question) + ", а в папката има "
                        + std::to_string(count) + (count == 1 ? " въпрос" : " въпроса")
                        + " за съответствие: изберете номер от 1 до " + std::to_string(count),
                    Severity::refusal);
                return std::nullopt;
            }
            chosen = static_cast<std::size_t>(*options.question - 1);
        } else if (count > 1) {
            for (std::size_t n = 1; n <= count; ++n)
                print(matching[n - 1]->file,
                    "въпрос " + std::to_string(n) + question_name(matching[n - 1]->question.title)
                        + ": в папката има " + std::to_string(count)
                        + " въпроса за съответствие, а тестът се прави от един: изберете го с --question "
                        + std::to_string(n),
                    Severity::refusal);
            messages << shown(folder) << ": " << count << " грешки, тестът не е построен\n";
            return std::nullopt;
        }
        if (strict && !others.empty())
            return std::nullopt;
        options.question.reset(); // one question a file
        return open_file(matching[chosen]->file, strict, options, messages, folder);
    }

    // package_folder: the folder of items the file was chosen from, which its
    // pictures must stand in; empty for a file given alone.
    std::optional<Checked> open_file(const std::string& file, bool strict, const ImportOptions& options,
        std::ostream& messages, const std::string& package_folder)
    {
        // What stops the reading of a file is one line of its own.
        const auto refused = [&](const std::string& message) {
            messages << located(file, { 1, 1, message }) << '\n';
            return std::nullopt;
        };
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (std::filesystem::is_directory(status))
            return open_folder(file, strict, options, messages);
        if (!std::filesystem::exists(status))
            return refused("няма такъв файл: проверете името и папката му");
        const auto loaded = file_text(file);
        if (const auto* why = std::get_if<1>(&loaded))
            return refused(*why);
        const std::string_view text = std::get<0>(loaded);
        if (without_utf8_mark(text).find_first_not_of(" \t\r\n") == std::string_view::npos)
            return refused("файлът е празен: напишете теста в него и го запишете");
        const std::string folder = std::filesystem::path(file).parent_path().string();
        const std::string picture_folder = folder.empty() ? "." : folder;
        Checked result;
        result.file = file;
        Source& test = result.source;
        Reading reading = read(text, file, options);
        test.problems = std::move(reading.problems);
        if (std::optional<Draft>& draft = reading.draft) {
            if (reading.needs_title) {
                test.problems.push_back({ 1, 1,
                    "електронната таблица не съдържа заглавие на теста: дайте го при внасянето, например "
                    "--title \"Столици на Европа\"" });
                draft->title_refused = true; // no second message
            }
            result.draft = *draft;
            // Pictures the source carries are decoded from its bytes, under the
            // path the builder looks them up by.
            for (const auto& [path, bytes] :
                qt::embedded_paths(picture_folder, result.draft.embedded_pictures))
                result.embedded_paths.insert(path);
            PictureReader read_picture = qt::picture_reader(picture_folder, result.draft.embedded_pictures);
            // The pictures of a folder's item stand in the folder, its links followed.
            if (!package_folder.empty()) {
                std::error_code error;
                read_picture = [read_picture,
                                   folder = std::filesystem::weakly_canonical(package_folder, error)](
                                   const std::string& path) {
                    if (!inside_folder(path, folder))
                        return PictureLoad(nullptr,
                            "тя е извън папката на пакета (или е връзка към файл извън нея), а тестът чете "
                            "картини само от папката: сложете файла на картината в папката");
                    return read_picture(path);
                };
            }
            build(std::move(*draft), test, picture_folder, read_picture, qt::text_width);
        }
        print_problems(file, test.problems, strict, messages);
        if (!test.ok()) {
            const int refusals = test.count(Severity::refusal);
            messages << shown(file) << ": " << refusals << (refusals == 1 ? " грешка" : " грешки")
                     << ", тестът не е построен\n";
            return std::nullopt;
        }
        return result;
    }

} // namespace

std::optional<Checked> open_test(
    const std::string& file, bool strict, const ImportOptions& options, std::ostream& messages)
{
    return open_file(file, strict, options, messages, {});
}

std::string summary_line(const std::string& file, const Source& test)
{
    const int warnings = test.count(Severity::warning);
    std::string line = shown(file) + ": " + summary(test);
    if (warnings > 0)
        line += "; " + std::to_string(warnings) + (warnings == 1 ? " предупреждение" : " предупреждения");
    return line;
}

namespace {

    std::string stem_of(const std::string& given)
    {
        std::filesystem::path path(given);
        if (!path.has_filename()) // a folder written with its slash
            path = path.parent_path();
        return path.stem().string();
    }

} // namespace

std::string package_name(const std::string& given, const Source& test)
{
    if (!test.name.empty())
        return test.name;
    const std::string stem = stem_of(given);
    return is_package_name(stem) ? stem : std::string();
}

std::string no_name_message(const std::string& given)
{
    return located(given,
        { 1, 1,
            "тестът няма кратко име за пакета си, а името на файла " + in_quotes(stem_of(given))
                + " не става за такова: добавете в началото на файла ред като name = \"moyat-test\" "
                  "(малки латински букви, цифри и тирета)" });
}

} // namespace authoring::handout
