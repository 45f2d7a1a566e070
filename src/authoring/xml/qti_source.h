// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of a question in the interchange format of learning platforms,
// versions 2.1 ("<assessmentItem>…<matchInteraction>") and 3.0
// ("<qti-assessment-item>…<qti-match-interaction>"), one question a file.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring::xml {

// The question's matching interaction as a Draft (the first set of choices
// on the left, the second on the right, the correct pairs as rows, a choice
// in no pair a one-sided row), or nothing after a refusal; every problem is
// added to problems. The question's title gives the test's.
// Picture paths are relative to the file.
std::optional<Draft> read_qti(
    std::string_view text, std::vector<Problem>& problems, const ImportOptions& options);

// What a file of an unpacked package is, found without judging it: a
// question (its title, and whether it has a matching interaction), or
// nothing for any other file.
struct QtiQuestion {
    std::string title;
    bool matching = false;
};
std::optional<QtiQuestion> qti_question(std::string_view text);

} // namespace authoring::xml
