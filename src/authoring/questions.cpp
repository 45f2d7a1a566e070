// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Choosing the matching question of a file of several.
#include "authoring/questions.h"

namespace authoring {

namespace {

    // Bulgarian counted form: 1 gives "1 въпрос", and any other count, 0 included, gives "…
    // въпроса".
    std::string counted(std::size_t n)
    {
        return std::to_string(n) + (n == 1 ? " въпрос" : " въпроса");
    }

    // The problem's syntax flag stays false.
    Problem at(const Place& where, std::string message, Severity severity = Severity::refusal)
    {
        return { where.line, where.column, std::move(message), severity };
    }

} // namespace

std::string question_name(std::string_view name)
{
    // Only the first line of the name is shown, and an empty one adds nothing, so a caller can
    // append the result straight after a number.
    name = name.substr(0, name.find('\n'));
    return name.empty() ? std::string() : " " + in_quotes(clipped(name));
}

std::vector<std::string> question_list(const std::vector<QuestionFound>& matching)
{
    std::vector<std::string> list;
    // Numbers start from 1, as --question takes them, and each entry names the line where its
    // question starts.
    for (std::size_t n = 1; n <= matching.size(); ++n)
        list.push_back("въпрос " + std::to_string(n) + question_name(matching[n - 1].name) + " (ред "
            + std::to_string(matching[n - 1].where.line) + ")");
    return list;
}

void take_question(ImportOptions& options, int n)
{
    options.question = n;
}

std::optional<std::size_t> choose_question(const std::vector<QuestionFound>& matching,
    const std::vector<QuestionFound>& others, std::string_view how_to_match, const ImportOptions& options,
    std::vector<Problem>& problems, std::vector<QuestionFound>* listed)
{
    // listed receives every matching question whatever the outcome, even when no choice can be
    // made.
    if (listed)
        *listed = matching;
    // Questions of other kinds give one warning in all, placed at the first of them; the verb
    // takes its plural "т" when more than one is skipped.
    if (!others.empty())
        problems.push_back(at(others.front().where,
            (others.size() == 1 ? "1 въпрос не е" : counted(others.size()) + " не са")
                + " за съответствие и се пропуска" + (others.size() == 1 ? "" : "т")
                + ": тестът се прави от въпрос за съответствие; ако някой трябва да е такъв, "
                + std::string(how_to_match),
            Severity::warning));
    const std::size_t count = matching.size();
    if (count == 0) {
        problems.push_back(at({}, "във файла няма въпрос за съответствие: " + std::string(how_to_match)));
        return std::nullopt;
    }
    // An explicit choice wins even when only one question matches, and it is checked against the
    // count.
    if (options.question) {
        const int chosen = *options.question;
        if (chosen < 1 || static_cast<std::size_t>(chosen) > count) {
            problems.push_back(at({},
                "--question " + std::to_string(chosen) + ", а във файла има " + counted(count)
                    + " за съответствие: изберете номер от 1 до " + std::to_string(count)));
            return std::nullopt;
        }
        // The option counts from 1, while the result is an index from 0.
        return static_cast<std::size_t>(chosen - 1);
    }
    if (count == 1)
        return 0;
    const std::vector<std::string> list = question_list(matching);
    // With several questions and no choice, each matching question gets its own refusal at its
    // place, naming the --question number that picks it.
    for (std::size_t n = 1; n <= count; ++n) {
        problems.push_back(at(matching[n - 1].where,
            list[n - 1] + ": във файла има " + counted(count)
                + " за съответствие, а тестът се прави от един: изберете го с --question "
                + std::to_string(n)));
    }
    return std::nullopt;
}

} // namespace authoring
