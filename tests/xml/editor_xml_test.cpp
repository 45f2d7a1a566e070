// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The editor's model opens the XML formats as it opens the others: the form
// of each XML example, saved as TOML, opens as the same form and builds the
// same package with the same messages (the rows of the other formats are in
// editor_model_test.cpp).
#include "authoring/xml/readers.h"
#include "editor_examples.h"

#include <gtest/gtest.h>

namespace {

class EditorXmlExample : public testing::TestWithParam<zt::EditorExample> { };

TEST_P(EditorXmlExample, SavedFormOpensAsTheSameFormAndBuildsTheSamePackage)
{
    zt::expect_editor_round_trip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Examples, EditorXmlExample,
    testing::Values(
        zt::EditorExample { "import/figuri.xml", {} }, zt::EditorExample { "import/vrahove.xml", {} }),
    zt::example_test_name);

} // namespace
