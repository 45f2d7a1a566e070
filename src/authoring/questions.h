// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Files of several questions (a question bank's export): which matching
// question a test is made of, and what the teacher is told about the others.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// A question of a file, where it begins and what it is called there (its
// name, or the start of its text; may be empty).
struct QuestionFound {
    Place where;
    std::string name;
};

// Which of the file's matching questions to take (an index into matching),
// or nothing after the refusals that say why (added to problems): the file
// has none, options.question is out of range, or the file has several and
// options.question names none (one refusal for each, with its number). The
// questions of other kinds are skipped with one warning at the first of
// them; how_to_match says how a matching question is written in the format.
// The matching questions are copied to listed when it is given.
std::optional<std::size_t> choose_question(const std::vector<QuestionFound>& matching,
    const std::vector<QuestionFound>& others, std::string_view how_to_match, const ImportOptions& options,
    std::vector<Problem>& problems, std::vector<QuestionFound>* listed = nullptr);

// A name as it stands in a list of questions: its first line, at most 40
// characters, in quotes after a space; empty for an empty name.
std::string question_name(std::string_view name);

// The file's matching questions as the teacher chooses among them, in the
// file's order: "въпрос N „name“ (ред L)", without the name when it has none.
std::vector<std::string> question_list(const std::vector<QuestionFound>& matching);

// The n-th question of question_list (from 1) taken into options: the file
// read again with them gives that question's test.
void take_question(ImportOptions& options, int n);

} // namespace authoring
