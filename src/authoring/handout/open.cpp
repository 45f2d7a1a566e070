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
#include <vector>

namespace authoring::handout {

namespace {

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
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::string extension = it->path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
            if (it->is_regular_file(error) && extension == ".xml")
                files.push_back(it->path().string());
        }
        std::sort(files.begin(), files.end());
        std::vector<FolderQuestion> found;
        for (const std::string& path : files) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (auto question = xml::qti_question(text.view()))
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
        return open_test(matching[chosen]->file, strict, options, messages);
    }

} // namespace

std::optional<Checked> open_test(
    const std::string& file, bool strict, const ImportOptions& options, std::ostream& messages)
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
    const std::string picture_folder = folder.empty() ? "." : folder;
    Checked result;
    result.file = file;
    Source& test = result.source;
    if (std::optional<Draft> draft
        = read_draft(format_of(text.view(), file), text.view(), test.problems, options, xml::read_xml)) {
        result.draft = *draft;
        // Pictures the source carries are decoded from its bytes, under the
        // path the builder looks them up by.
        for (const auto& [path, bytes] : qt::embedded_paths(picture_folder, result.draft.embedded_pictures))
            result.embedded_paths.insert(path);
        build(std::move(*draft), test, picture_folder,
            qt::picture_reader(picture_folder, result.draft.embedded_pictures), qt::text_width);
    }
    for (Problem& problem : test.problems) {
        if (strict)
            problem.severity = Severity::refusal;
        messages << located(file, problem) << '\n';
    }
    if (!test.ok()) {
        const int refusals = test.count(Severity::refusal);
        messages << shown(file) << ": " << refusals << (refusals == 1 ? " грешка" : " грешки")
                 << ", тестът не е построен\n";
        return std::nullopt;
    }
    return result;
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
