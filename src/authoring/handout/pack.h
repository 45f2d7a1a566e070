// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).
//
// What zol-pack writes from a checked test: the package's bytes the program
// carries (sort keys made with ICU, so that the program need not load ICU's
// collation data to sort), the build's sort keys of the built-in test as C++
// source, and an imported source as TOML with its pictures beside it. Each
// file is written whole or not at all.
#pragma once

#include "authoring/handout/open.h"
#include "content/package.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace authoring::handout {

// The package's bytes (content::pack), with the sort keys of its expressions.
std::string package_bytes(const content::Content& content);

// compiled_sort_keys() of the built-in test, as C++ source.
void write_builtin_keys(std::ostream& out);

// Make's dependency rule for output: the source and the picture files it read.
void write_dependencies(
    const std::string& depfile, const std::string& output, const std::string& file, const Checked& test);

// Where the pictures of a source written as output went: the folder
// STEM-pictures beside it (STEM: output's name without its extension), and
// for each picture the path the written source names it by, relative to
// output's folder; failed is the picture that could not be written there.
struct PicturesWritten {
    std::string folder;
    std::map<std::string, std::string> paths;
    std::optional<std::string> failed;
};

// Writes the pictures (as a source names them; relative ones from the folder
// from) into the folder beside output: those the source carries inside it
// (carried: name → bytes) from their bytes, the others copied when
// copy_files (else they stay where they are, and have no entry in paths).
// Each goes under its file name, a second picture of the same name under
// NAME-2.EXT, NAME-3.EXT ...; a picture named twice is written once.
PicturesWritten write_pictures(const std::vector<std::string>& pictures,
    const std::map<std::string, std::string>& carried, const std::filesystem::path& from,
    const std::string& output, bool copy_files);

// What writing a source with its pictures beside it gave: written, or not
// (pictures.failed: a picture could not be written, and neither was the
// source); text is what was written.
struct SourceWritten {
    bool written = false;
    PicturesWritten pictures;
    std::string text;
};

// Writes a source as output with its pictures beside it: write_pictures(),
// then the text text_of gives once the pictures have their new paths, whole
// or not at all (write_whole(), which says on messages why not).
SourceWritten write_source(const std::vector<std::string>& pictures,
    const std::map<std::string, std::string>& carried, const std::filesystem::path& from,
    const std::string& output, bool copy_files,
    const std::function<std::string(const PicturesWritten& pictures)>& text_of, std::ostream& messages);

// Writes an imported source as OUT.toml, its pictures (copied, or written
// from the bytes the source carries) into the folder OUT-pictures beside it.
bool write_import(const Checked& test, const std::string& output, std::ostream& messages);

// Writes output under a temporary name in its folder and renames it when
// whole: a failed write (a full disk, a folder without the right to write)
// leaves nothing behind and says so on messages.
bool write_whole(
    const std::string& output, const std::function<void(std::ostream&)>& write, std::ostream& messages);

} // namespace authoring::handout
