// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/open.h"

#include "authoring/qt/pictures.h"
#include "authoring/xml/folder.h"
#include "authoring/xml/readers.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

namespace authoring::handout {

namespace {

    // The problems of a file, the first max_problems_printed of them, and one
    // line for the rest.
    void print_problems(
        const std::string& file, std::vector<Problem>& problems, bool strict, std::ostream& messages)
    {
        // Strict mode turns every problem into a refusal here, in place, so that the later
        // test.ok() check in open_file refuses a test that only had warnings.
        if (strict)
            for (Problem& problem : problems)
                problem.severity = Severity::refusal;
        // With 13 problems and a limit of 10, ten located lines print, then one line says 3 more
        // follow those 10.
        const std::size_t shown_count = std::min(problems.size(), max_problems_printed);
        for (std::size_t i = 0; i < shown_count; ++i)
            messages << located(file, problems[i]) << '\n';
        if (problems.size() > shown_count)
            messages << shown(file) << ": и още " << problems.size() - shown_count << " съобщения след тези "
                     << shown_count << ": поправете първите и проверете файла отново\n";
    }

    // Declared ahead because open_file and open_folder call each other: a directory given to
    // open_file goes to open_folder, which then reopens the question file it chose.
    std::optional<Checked> open_file(const std::string& file, bool strict, const ImportOptions& options,
        std::ostream& messages, const std::string& package_folder);

    // A folder is an unpacked package: its matching question is the test.
    std::optional<Checked> open_folder(
        const std::string& folder, bool strict, ImportOptions options, std::ostream& messages)
    {
        const xml::FolderReading found = xml::read_folder(folder, options);
        bool refused = false;
        // The pair is taken by value, so strict promotion changes only this copy, never
        // found.problems.
        for (auto [file, problem] : found.problems) {
            if (strict)
                problem.severity = Severity::refusal;
            refused = refused || problem.severity == Severity::refusal;
            messages << located(file, problem) << '\n';
        }
        // When no file was picked, no question was asked for and several question files were
        // found, one line gives their count after the per-file problems.
        if (!found.file && !options.question && found.question_files.size() > 1)
            messages << shown(folder) << ": " << found.question_files.size()
                     << " грешки, тестът не е построен\n";
        // Either a refusal among the folder's problems or no chosen file stops here; the lines
        // above have already said why.
        if (refused || !found.file)
            return std::nullopt;
        options.question.reset(); // one question a file
        // Passing folder as package_folder confines the chosen file's pictures to the package
        // folder.
        return open_file(*found.file, strict, options, messages, folder);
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
        // With the error_code overload, a failed status is neither a directory nor existing, so it
        // ends in the "no such file" refusal rather than an exception.
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (std::filesystem::is_directory(status))
            return open_folder(file, strict, options, messages);
        if (!std::filesystem::exists(status))
            return refused("няма такъв файл: проверете името и папката му");
        const SourceFile loaded = read_source_file(file);
        if (!loaded.text)
            return refused(loaded.problem);
        const std::string_view text = *loaded.text;
        // A file of only spaces, tabs and line breaks, after any UTF-8 mark, counts as empty.
        if (without_utf8_mark(text).find_first_not_of(" \t\r\n") == std::string_view::npos)
            return refused("файлът е празен: напишете теста в него и го запишете");
        const std::string folder = std::filesystem::path(file).parent_path().string();
        // A bare file name has an empty parent path; "." keeps picture lookups relative to the
        // working folder.
        const std::string picture_folder = folder.empty() ? "." : folder;
        Checked result;
        result.file = file;
        BuiltTest& test = result.source;
        Reading reading = read(text, file, options);
        test.problems = std::move(reading.problems);
        // Without a draft, reading failed; its problems still print below and test.ok() refuses
        // the test.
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
                // The wrapper captures the earlier reader by value, so it calls the Qt reader
                // rather than itself; the folder is made canonical once, so inside_folder compares
                // resolved paths.
                read_picture = [read_picture,
                                   folder = std::filesystem::weakly_canonical(package_folder, error)](
                                   const std::string& path) {
                    if (!xml::inside_folder(path, folder))
                        return PictureLoad(nullptr,
                            "тя е извън папката на пакета (или е връзка към файл извън нея), а тестът чете "
                            "картини само от папката: сложете файла на картината в папката");
                    return read_picture(path);
                };
            }
            // build fills test and may add problems of its own; result.draft was copied before the
            // draft is moved here.
            build(std::move(*draft), test, picture_folder, read_picture, qt::text_width);
        }
        // Problems are printed, and promoted when strict, before the ok() check that depends on
        // their severity.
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
    // A file named directly has no package folder, so its pictures are not confined to one.
    return open_file(file, strict, options, messages, {});
}

std::string summary_line(const std::string& file, const BuiltTest& test)
{
    const int warnings = test.count(Severity::warning);
    std::string line = shown(file) + ": " + summary(test);
    // Warnings only add a suffix, in singular or plural; a test with none gets just the summary.
    if (warnings > 0)
        line += "; " + std::to_string(warnings) + (warnings == 1 ? " предупреждение" : " предупреждения");
    return line;
}

namespace {

    std::string stem_of(const std::string& given)
    {
        std::filesystem::path path(given);
        // For "tests/capitals/" the file name is empty, so the parent "tests/capitals" gives the
        // stem "capitals".
        if (!path.has_filename()) // a folder written with its slash
            path = path.parent_path();
        return path.stem().string();
    }

} // namespace

std::string package_name(const std::string& given, const BuiltTest& test)
{
    // A name declared in the source wins over anything taken from the file name.
    if (!test.name.empty())
        return test.name;
    const std::string stem = stem_of(given);
    // For "capitals.toml" the stem "capitals" is used only if is_package_name accepts it;
    // otherwise the empty result leads callers to no_name_message.
    return is_package_name(stem) ? stem : std::string();
}

std::string no_name_message(const std::string& given)
{
    // Like other whole-file refusals, this line is located at 1:1 of the source as given.
    return located(given,
        { 1, 1,
            "тестът няма кратко име за пакета си, а името на файла " + in_quotes(stem_of(given))
                + " не става за такова: добавете в началото на файла ред като name = \"moyat-test\" "
                  "(малки латински букви, цифри и тирета)" });
}

} // namespace authoring::handout
