// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/pack.h"

#include "collation/bulgarian.h"
#include "content/packed.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

namespace authoring::handout {

namespace {

    // A C++ string literal of exactly these bytes.
    std::string literal(const std::string& text)
    {
        std::string out = "{\"";
        for (const unsigned char ch : text) {
            if (ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\' && ch != '?') {
                out += static_cast<char>(ch);
            } else {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\%03o", ch);
                out += escaped;
            }
        }
        return out + "\", " + std::to_string(text.size()) + "}";
    }

    // The sort key of every expression on either side: each text once, in the
    // order the test holds them (left, then right), which is the order in which
    // start-up asks for them.
    struct SortKeys {
        std::vector<std::string> texts;
        std::vector<std::string> keys;
    };

    SortKeys sort_keys_of(const content::Content& c)
    {
        const collation::BulgarianCollation bulgarian;
        SortKeys result;
        std::set<std::string> seen;
        for (const std::vector<std::string>* side : { &c.danni0, &c.danni1 })
            for (const std::string& text : *side)
                if (seen.insert(text).second) {
                    result.texts.push_back(text);
                    result.keys.emplace_back(bulgarian.sort_key(text));
                }
        return result;
    }

} // namespace

std::string package_bytes(const content::Content& content)
{
    const SortKeys keys = sort_keys_of(content);
    std::vector<tk::PresetKey> preset;
    for (std::size_t i = 0; i < keys.texts.size(); ++i)
        preset.push_back({ keys.texts[i], keys.keys[i] });
    const std::string made_by = collation::BulgarianCollation::library_version();
    return content::pack(content, { made_by, preset });
}

void write_builtin_keys(std::ostream& out)
{
    const SortKeys keys = sort_keys_of(content::builtin_content());
    out << "// Made by zol-pack for the built-in test; do not edit.\n"
        << "#include \"content/compiled_package.h\"\n\nnamespace content {\n\nnamespace {\n\n"
        << "const tk::PresetKey sort_keys[] = {\n";
    for (std::size_t i = 0; i < keys.texts.size(); ++i)
        out << "    { " << literal(keys.texts[i]) << ", " << literal(keys.keys[i]) << " },\n";
    out << "};\n\n} // namespace\n\n"
        << "tk::PresetKeys compiled_sort_keys()\n{\n    return { "
        << literal(collation::BulgarianCollation::library_version()) << ", sort_keys };\n}\n\n"
        << "} // namespace content\n";
}

void write_dependencies(
    const std::string& depfile, const std::string& output, const std::string& file, const Checked& test)
{
    const auto escaped = [](const std::string& path) {
        std::string out;
        for (char ch : std::filesystem::absolute(path).lexically_normal().string()) {
            if (ch == ' ' || ch == '#')
                out += '\\';
            if (ch == '$')
                out += '$';
            out += ch;
        }
        return out;
    };
    std::ofstream out(depfile);
    out << escaped(output) << ": " << escaped(file);
    if (test.file != file)
        out << " \\\n  " << escaped(test.file);
    for (const std::string& picture : test.source.picture_paths)
        if (!test.embedded_paths.contains(picture))
            out << " \\\n  " << escaped(picture);
    out << '\n';
}

bool write_whole(
    const std::string& output, const std::function<void(std::ostream&)>& write, std::ostream& messages)
{
    const std::string part = output + ".part-" + std::to_string(::getpid());
    bool whole = false;
    {
        std::ofstream out(part, std::ios::binary);
        if (out) {
            write(out);
            out.flush();
            whole = static_cast<bool>(out);
        }
    }
    std::error_code error;
    // A file written over keeps the permissions its owner gave it.
    const std::filesystem::file_status before = std::filesystem::status(output, error);
    if (whole && std::filesystem::is_regular_file(before))
        std::filesystem::permissions(part, before.permissions(), error);
    if (whole)
        std::filesystem::rename(part, output, error);
    if (!whole || error) {
        std::filesystem::remove(part, error);
        messages << shown(output)
                 << ": не може да се запише: проверете мястото на диска и правата за запис в папката\n";
        return false;
    }
    return true;
}

PicturesWritten write_pictures(const std::vector<std::string>& pictures,
    const std::map<std::string, std::string>& carried, const std::filesystem::path& from,
    const std::string& output, bool copy_files)
{
    PicturesWritten result;
    const std::filesystem::path out(output);
    const std::string folder_name = out.stem().string() + "-pictures";
    const std::filesystem::path folder = out.parent_path() / folder_name;
    result.folder = folder.string();
    std::map<std::string, std::string> taken; // file name in the folder → the picture it holds
    for (const std::string& given : pictures) {
        const auto inside = carried.find(given);
        if (result.paths.contains(given) || (inside == carried.end() && !copy_files))
            continue;
        const std::filesystem::path picture
            = inside != carried.end() ? std::filesystem::path(given) : (from / given).lexically_normal();
        const std::string stem = picture.stem().string();
        const std::string extension = picture.extension().string();
        std::string name = picture.filename().string();
        for (int n = 2; taken.contains(name) && taken[name] != picture.string(); ++n)
            name = stem + "-" + std::to_string(n) + extension;
        if (!taken.contains(name)) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            if (!error && inside != carried.end()) {
                std::ofstream file(folder / name, std::ios::binary);
                file << inside->second;
                file.close();
                if (!file)
                    error = std::make_error_code(std::errc::io_error);
            } else if (!error) {
                std::filesystem::copy_file(
                    picture, folder / name, std::filesystem::copy_options::overwrite_existing, error);
            }
            if (error) {
                result.failed = given;
                return result;
            }
            taken[name] = picture.string();
        }
        result.paths[given] = folder_name + "/" + name;
    }
    return result;
}

SourceWritten write_source(const std::vector<std::string>& pictures,
    const std::map<std::string, std::string>& carried, const std::filesystem::path& from,
    const std::string& output, bool copy_files,
    const std::function<std::string(const PicturesWritten& pictures)>& text_of, std::ostream& messages)
{
    SourceWritten result;
    result.pictures = write_pictures(pictures, carried, from, output, copy_files);
    if (result.pictures.failed)
        return result;
    result.text = text_of(result.pictures);
    result.written = write_whole(
        output, [&](std::ostream& file) { file << result.text; }, messages);
    return result;
}

bool write_import(const Checked& test, const std::string& output, std::ostream& messages)
{
    Draft draft = test.draft;
    const std::filesystem::path out(output);
    if (!out.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(out.parent_path(), error);
    }
    std::vector<std::string> pictures;
    for (const DraftRow& row : draft.rows)
        if (row.picture)
            pictures.push_back(*row.picture);
    const SourceWritten written = write_source(
        pictures, draft.embedded_pictures, std::filesystem::path(test.file).parent_path(), output, true,
        [&draft](const PicturesWritten& beside) {
            for (DraftRow& row : draft.rows)
                if (row.picture)
                    row.picture = beside.paths.at(*row.picture);
            draft.embedded_pictures.clear();
            return to_toml(draft);
        },
        messages);
    if (const std::optional<std::string>& failed = written.pictures.failed)
        for (const DraftRow& row : draft.rows)
            if (row.picture == failed) {
                messages << located(test.file,
                    { row.picture_where.line, row.picture_where.column,
                        "картината " + in_quotes(*failed) + " не може да се запише в "
                            + in_quotes(written.pictures.folder) + ": проверете мястото и правата" })
                         << '\n';
                break;
            }
    return written.written;
}

} // namespace authoring::handout
