// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of a learning platform's question bank exported as XML
// ("<quiz><question type="matching">…"): the chosen matching question
// becomes a Draft, the pictures of its subquestions carried along.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"
#include "authoring/questions.h"

#include <optional>
#include <string_view>
#include <vector>

namespace authoring::xml {

// The chosen matching question (options.question, counting only matching
// questions from 1; without it the file must hold exactly one) as a Draft,
// or nothing after a refusal; every problem is added to problems. The name
// of the question gives the title. The file's matching questions are listed
// in questions when it is given.
std::optional<Draft> read_moodle_xml(std::string_view text, std::vector<Problem>& problems,
    const ImportOptions& options, std::vector<QuestionFound>* questions = nullptr);

} // namespace authoring::xml
