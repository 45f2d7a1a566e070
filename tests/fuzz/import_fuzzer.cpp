// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// libFuzzer's entry for the readers of imported formats, built once for each
// (ZOL_FUZZ_FORMAT: csv, gift, moodle_xml or qti): every input is a source
// in that format, read and built with pictures that always load. Every
// problem stands inside the file and prints without a control character, and
// an accepted source builds a sound package; a broken rule is printed and
// aborts, so that libFuzzer keeps the input.
#include "authoring/draft.h"
#include "authoring/xml/readers.h"
#include "content/package.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

authoring::PictureLoad any_png(const std::string& path)
{
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0)
        return { nullptr, "not an image the program can show" };
    return { tk::Picture::filled(3, 2, 0xff000000), {} };
}

// The lines of a text as the readers count them: LF, CR LF or a CR alone ends one.
int lines_of(std::string_view text)
{
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

std::string broken(std::string_view text, const authoring::BuiltTest& source)
{
    const int lines = lines_of(text);
    for (const authoring::Problem& problem : source.problems) {
        const std::string printed = authoring::located("file", problem);
        if (problem.message.empty())
            return "a message without words";
        if (problem.line < 1 || problem.line > lines || problem.column < 1)
            return "located outside the file: " + printed;
        if (std::any_of(printed.begin(), printed.end(),
                [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; }))
            return "a control character printed raw: " + authoring::shown(printed);
    }
    if (source.ok()) {
        const std::vector<std::string> faults = authoring::package_faults(source.content);
        if (!faults.empty())
            return "accepted, but its package is unsound: " + faults.front();
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    authoring::BuiltTest source;
    authoring::Reading reading
        = authoring::read(authoring::Format::ZOL_FUZZ_FORMAT, text, { std::nullopt, "Тест" });
    source.problems = std::move(reading.problems);
    if (std::optional<authoring::Draft>& draft = reading.draft)
        authoring::build(std::move(*draft), source, "/t", any_png);
    const std::string what = broken(text, source);
    if (!what.empty()) {
        std::fprintf(stderr, "broken rule: %s\n", what.c_str());
        std::abort();
    }
    return 0;
}
