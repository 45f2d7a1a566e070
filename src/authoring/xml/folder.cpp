// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/xml/folder.h"

#include "authoring/readers.h"
#include "authoring/xml/qti_source.h"

#include <algorithm>

namespace authoring::xml {

bool inside_folder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code error;
    // weakly_canonical follows links and removes "..", so a link that leads out of the folder
    // gives a path outside it. A path that cannot be resolved counts as outside.
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    // Compares the two paths element by element: with folder /t/q, the path /t/q/a.xml passes,
    // while /t/qx/a.xml differs at "qx" and fails.
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return end == folder.end();
}

FolderReading read_folder(const std::string& folder, const ImportOptions& options)
{
    std::vector<std::string> files;
    std::error_code error;
    // The folder is resolved once, so that each file's resolved path can be compared with it
    // element by element.
    const std::filesystem::path real_folder = std::filesystem::weakly_canonical(folder, error);
    // A failure to open or advance the walk sets error and ends the loop, keeping the files found
    // so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string extension = it->path().extension().string();
        // Only ASCII letters are lowered, which is enough for ".XML" or ".Xml" to match.
        std::transform(extension.begin(), extension.end(), extension.begin(),
            [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
        // No file a link takes out of the folder.
        if (extension == ".xml" && it->is_regular_file(error) && inside_folder(it->path(), real_folder))
            files.push_back(it->path().string());
    }
    // Sorting gives a fixed order, and the numbers that --question takes refer to it.
    std::sort(files.begin(), files.end());
    FolderReading result;
    std::vector<std::string> others;
    for (const std::string& path : files) {
        const SourceFile file = read_source_file(path);
        // An unreadable file is skipped without any problem reported.
        if (!file.text)
            continue;
        if (const std::optional<QtiQuestion> question = qti_question(*file.text)) {
            if (question->matching) {
                result.question_files.push_back(path);
                // The item's place is left empty; only its title is kept.
                result.questions.push_back({ {}, question->title });
            } else {
                others.push_back(path);
            }
        }
    }
    const auto say
        = [&](const std::string& file, std::string message, Severity severity = Severity::refusal) {
              result.problems.push_back({ file, { 1, 1, std::move(message), severity } });
          };
    // With no matching item, the message depends on whether any item was found at all: none means
    // the folder itself was given by mistake, while items of other kinds mean none of them is a
    // matching question.
    if (result.question_files.empty()) {
        say(folder,
            others.empty() ? "това е папка, а не файл: посочете файла на теста в нея"
                           : "в папката няма въпрос за съответствие между два списъка (matchInteraction): "
                             "тестът се прави "
                             "само от такъв въпрос");
        return result;
    }
    // One warning covers all the non-matching items: it is pinned to the first of them and gives
    // their count.
    if (!others.empty())
        say(others.front(),
            std::to_string(others.size())
                + (others.size() == 1 ? " въпрос в папката не е за съответствие и се пропуска"
                                      : " въпроса в папката не са за съответствие и се пропускат")
                + ": тестът се прави от въпрос за съответствие",
            Severity::warning);
    const std::size_t count = result.question_files.size();
    if (options.question) {
        // options.question counts from 1 among the matching items only: with 3 of them, 0 and 4
        // are refused.
        if (*options.question < 1 || static_cast<std::size_t>(*options.question) > count) {
            say(folder,
                "--question " + std::to_string(*options.question) + ", а в папката има "
                    + std::to_string(count) + (count == 1 ? " въпрос" : " въпроса")
                    + " за съответствие: изберете номер от 1 до " + std::to_string(count));
            return result;
        }
        result.file = result.question_files[static_cast<std::size_t>(*options.question - 1)];
    } else if (count > 1) {
        for (std::size_t n = 1; n <= count; ++n)
            say(result.question_files[n - 1],
                "въпрос " + std::to_string(n) + question_name(result.questions[n - 1].name)
                    + ": в папката има " + std::to_string(count)
                    + " въпроса за съответствие, а тестът се прави от един: изберете го с --question "
                    + std::to_string(n));
    } else {
        result.file = result.question_files.front();
    }
    return result;
}

} // namespace authoring::xml
