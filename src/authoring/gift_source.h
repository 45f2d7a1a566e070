// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of GIFT, the plain-text question format of learning platforms:
// one matching question of the file ("::name:: text { =left -> right ... }")
// becomes a Draft. Questions of other kinds are skipped with a warning; a
// file of several matching questions needs the number of the one to take.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"
#include "authoring/questions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// Which matching question to take, counting only matching questions from 1
// (without it the file must hold exactly one); the title is not the reader's.
using GiftOptions = ImportOptions;

// The chosen matching question of a GIFT text as a Draft, with the reader's
// own problems added to problems (located in text, lines and columns from 1);
// nothing when the file cannot give one (then problems holds why). The
// file's matching questions are listed in questions when it is given.
std::optional<Draft> read_gift(std::string_view text, std::vector<Problem>& problems,
    const GiftOptions& options, std::vector<QuestionFound>* questions = nullptr);

} // namespace authoring
