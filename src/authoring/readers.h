// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Every format a test source may come in is one row of one table of readers:
// its file extensions, how it is recognised from its first bytes when its
// extension names no format, and the function that reads it into a Draft.
// read() picks the row, reads, gives the title the teacher named and
// returns what the file gave. The readers of this library stand in the table
// in formats.cpp; a library with readers of its own (the XML formats) adds
// its rows with add_readers().
#pragma once

#include "authoring/draft.h"
#include "authoring/questions.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

enum class Format { toml, csv, gift, moodle_xml, qti };

// What reading a test source gave.
struct Reading {
    Format format = Format::toml;
    std::optional<Draft> draft; // nothing after a refusal
    std::vector<Problem> problems; // the refusals and warnings of the reading, in the order of the file
    // The file's matching questions, in order: options.question n takes the n-th.
    std::vector<QuestionFound> questions;
    // The format has no title of its own (a sheet) and none was given: the
    // draft has none, and a test needs one.
    bool needs_title = false;
};

struct FormatReader {
    Format format;
    std::string_view kind; // what a teacher calls such a file, for a file dialog
    std::vector<std::string_view> extensions; // in lower case, without the dot
    // True for a text of this format (its first 4 kB, without a byte-order
    // mark), for a file whose extension does not decide. Null: only the
    // extension tells (the room's own format is the one left when no reader
    // recognises a text).
    bool (*recognises)(std::string_view head) = nullptr;
    bool titled = true; // the format gives a test its title
    // The draft, or nothing after a refusal; problems and the questions found
    // go into reading.
    std::optional<Draft> (*read)(std::string_view text, const ImportOptions& options, Reading& reading)
        = nullptr;
};

// Every reader, in the order they are asked; the first is the room's own
// format, TOML.
const std::vector<FormatReader>& readers();

// Adds rows to the table (a library's readers, once, at its start); true.
bool add_readers(std::initializer_list<FormatReader> rows);

// The reader of a format; null when none is in the table.
const FormatReader* reader_of(Format format);

// The format of a source: the one its file's extension names; among several
// (.xml), the one that recognises it, else the first; without such an
// extension, the first reader that recognises the text, else TOML.
Format format_of(std::string_view text, std::string_view path);

// Reads a source in the given format or the one format_of finds. A title
// given in options replaces the one the source has (or stands for the one it
// lacks); sizes no test reaches are refused.
Reading read(Format format, std::string_view text, const ImportOptions& options);
Reading read(std::string_view text, std::string_view path, const ImportOptions& options);

// A source file's bytes, or why they are not read (in the teacher's words):
// the file cannot be opened, or it is larger than any test source.
struct SourceFile {
    std::optional<std::string> text;
    std::string problem;
};
SourceFile read_source_file(const std::string& path);

// Reads a source of any format and builds it (read_toml for TOML).
BuiltTest read_source(std::string_view text, std::string_view path, const ImportOptions& options,
    const std::string& picture_folder, const PictureReader& read_picture,
    const TextMeasure& measure_text = {});

// The reader of TOML: its draft, or nothing after adding its refusals to problems.
std::optional<Draft> read_toml_draft(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring
