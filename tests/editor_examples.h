// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The editor model's round trip of an example source, shared by the headless
// tests and the XML readers' tests (which hand in the XML reader): the form
// opened from the example and saved as TOML opens as the same form, builds
// the same package and gives the same messages.
#pragma once

#include "authoring/readers.h"
#include "editor/form.h"
#include "support.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace zt {

// Every picture a square of 40 pixels whose colour follows its path: both
// builds of a test read the same pictures, and a picture moved to another
// row shows.
inline authoring::PictureLoad fake_picture(const std::string& path)
{
    const auto colour = static_cast<std::uint32_t>(std::hash<std::string> {}(path)) | 0xff000000u;
    return { tk::Picture::filled(40, 40, colour), {}, "png", 1 };
}

inline const std::string pictures_folder = std::string(ZOL_SOURCE_DIR) + "/examples";

struct EditorExample {
    const char* name; // under examples/
    authoring::ImportOptions options;
};

inline void PrintTo(const EditorExample& example, std::ostream* os)
{
    *os << example.name;
}

// The name of an example's test: its path with "_" for what is not a letter or a digit.
inline std::string example_test_name(const testing::TestParamInfo<EditorExample>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

inline void expect_editor_round_trip(const EditorExample& example)
{
    const std::string text = zt::example(example.name);
    std::vector<authoring::Problem> problems;
    const std::optional<editor::TestForm> form = editor::open(text, example.name, problems, example.options);
    ASSERT_TRUE(form);
    EXPECT_TRUE(problems.empty());
    ASSERT_FALSE(form->rows.empty());

    const std::string saved = editor::to_toml(*form);
    std::vector<authoring::Problem> reopened_problems;
    const std::optional<editor::TestForm> reopened = editor::open(saved, "saved.toml", reopened_problems);
    ASSERT_TRUE(reopened) << saved;
    EXPECT_TRUE(reopened_problems.empty());
    // The TOML names the pictures a question bank's export carries inside
    // it; their files are the editor's to write beside it.
    editor::TestForm named = *form;
    named.embedded_pictures.clear();
    EXPECT_EQ(*reopened, named) << saved;
    EXPECT_EQ(editor::to_toml(*reopened), saved);

    const authoring::BuiltTest original
        = authoring::read_source(text, example.name, example.options, pictures_folder, fake_picture);
    const authoring::BuiltTest rebuilt = authoring::read_toml(saved, pictures_folder, fake_picture);
    ASSERT_TRUE(original.ok() && rebuilt.ok());
    zt::expect_same_content(original.content, rebuilt.content);
    EXPECT_EQ(rebuilt.name, original.name);
    EXPECT_EQ(rebuilt.version, original.version);

    // The same warnings (an example may keep a blank on purpose), each of
    // the saved text's on a cell of the form.
    const auto said = [](const std::vector<authoring::Problem>& problems) {
        std::vector<std::string> messages;
        for (const authoring::Problem& p : problems)
            messages.push_back(p.message);
        return messages;
    };
    EXPECT_EQ(said(rebuilt.problems), said(original.problems));
    for (const editor::Message& m : editor::check(*form, pictures_folder, fake_picture))
        EXPECT_EQ(m.cell.field, editor::Field::row) << m.problem.message;
}

} // namespace zt
