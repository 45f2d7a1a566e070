// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/xml/readers.h"

#include "authoring/xml/moodle_source.h"
#include "authoring/xml/qti_source.h"

namespace authoring::xml {

namespace {

    bool is_xml(std::string_view head)
    {
        const std::size_t first = head.find_first_not_of(" \t\r\n");
        return first != std::string_view::npos && head.substr(first).starts_with("<");
    }

    bool looks_like_question_bank(std::string_view head)
    {
        return is_xml(head) && head.find("<quiz") != std::string_view::npos;
    }

    bool looks_like_item(std::string_view head)
    {
        return is_xml(head)
            && (head.find("assessmentItem") != std::string_view::npos
                || head.find("qti-assessment-item") != std::string_view::npos);
    }

} // namespace

bool add_xml_readers()
{
    // A .xml file that neither recognises goes to the question bank's
    // reader, which says what the file is not.
    return add_readers({
        { Format::moodle_xml, "банка с въпроси (XML)", { "xml" }, looks_like_question_bank, true,
            [](std::string_view text, const ImportOptions& options, Reading& reading) {
                return read_moodle_xml(text, reading.problems, options, &reading.questions);
            } },
        { Format::qti, "въпрос за съответствие (QTI, XML)", { "xml" }, looks_like_item, true,
            [](std::string_view text, const ImportOptions& options, Reading& reading) {
                return read_qti(text, reading.problems, options);
            } },
    });
}

} // namespace authoring::xml
