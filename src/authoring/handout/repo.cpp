// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/repo.h"

#include "authoring/handout/deb.h"
#include "authoring/handout/pack.h"
#include "authoring/problem.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace authoring::handout {

namespace fs = std::filesystem;

namespace {

    std::string digest(std::string_view bytes, QCryptographicHash::Algorithm algorithm)
    {
        return QCryptographicHash::hash(
            QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), algorithm)
            .toHex()
            .toStdString();
    }

    // A field of a package's control data; empty when it has none.
    std::string field(const std::string& control, const std::string& name)
    {
        std::istringstream lines(control);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(name + ": "))
                return line.substr(name.size() + 2);
        return {};
    }

} // namespace

bool write_repository(
    const fs::path& folder, const std::vector<std::string>& packages, std::ostream& messages)
{
    const auto refuse = [&](const std::string& message) {
        messages << message << '\n';
        return false;
    };
    // Every package read first: a wrong one stops the call before anything is written.
    std::map<std::string, std::string> placed; // file name in pool/ → the package given
    for (const std::string& package : packages) {
        std::string control;
        if (run_program({ "dpkg-deb", "--field", package }, control, false) != 0
            || field(control, "Package").empty())
            return refuse(in_quotes(package)
                + ": това не е пакет на Debian: посочете файл .deb, направен със zol-pack deb");
        const std::string name = field(control, "Package") + "_" + field(control, "Version") + "_"
            + field(control, "Architecture") + ".deb";
        if (placed.contains(name))
            return refuse(in_quotes(package) + " и " + in_quotes(placed[name]) + " са един и същи пакет "
                + field(control, "Package") + " с версия " + field(control, "Version")
                + ": дайте само единия или увеличете версията на другия (version = \"…\" в теста)");
        placed[name] = package;
    }
    std::error_code error;
    fs::create_directories(folder / "pool", error);
    if (error || ::access(folder.c_str(), W_OK) != 0 || ::access((folder / "pool").c_str(), W_OK) != 0)
        return refuse(in_quotes(folder.string())
            + ": в тази папка не може да се записва: изберете друга или проверете правата");
    for (const auto& [name, package] : placed) {
        const fs::path part = folder / "pool" / ("." + name + ".part");
        fs::copy_file(package, part, fs::copy_options::overwrite_existing, error);
        if (!error)
            fs::rename(part, folder / "pool" / name, error);
        if (error) {
            fs::remove(part, error);
            return refuse(in_quotes((folder / "pool" / name).string())
                + ": пакетът не може да се запише: проверете мястото на диска и правата");
        }
    }
    // The index of every package in pool/, in the order of their file names:
    // each one's control data with its file, size and sums, as apt reads it.
    std::map<std::string, fs::path> pool;
    for (const auto& entry : fs::directory_iterator(folder / "pool", error))
        if (entry.path().extension() == ".deb" && !entry.path().filename().string().starts_with("."))
            pool[entry.path().filename().string()] = entry.path();
    std::string index;
    for (const auto& [name, path] : pool) {
        std::string control;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (run_program({ "dpkg-deb", "--field", path.string() }, control, false) != 0 || !in)
            return refuse(
                in_quotes(path.string()) + ": пакетът в хранилището не се чете: махнете го от pool/");
        while (!control.empty() && control.back() == '\n')
            control.pop_back();
        index += control + "\nFilename: pool/" + name + "\nSize: " + std::to_string(bytes.view().size())
            + "\nMD5sum: " + digest(bytes.view(), QCryptographicHash::Md5)
            + "\nSHA256: " + digest(bytes.view(), QCryptographicHash::Sha256) + "\n\n";
    }
    if (!write_whole((folder / "Packages").string(), [&](std::ostream& out) { out << index; }, messages))
        return false;
    std::string output;
    if (run_program({ "gzip", "-9nkf", (folder / "Packages").string() }, output) != 0)
        return refuse(in_quotes((folder / "Packages.gz").string())
            + ": не може да се запише: проверете мястото на диска");
    std::ifstream gz_in(folder / "Packages.gz", std::ios::binary);
    std::ostringstream gz;
    gz << gz_in.rdbuf();
    // Release: what apt checks the index against.
    std::string release = "Origin: ZOL\nLabel: ZOL\nDate: "
        + QDateTime::currentDateTimeUtc()
              .toString(QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'UTC'"))
              .toStdString()
        + "\n";
    const std::pair<const char*, QCryptographicHash::Algorithm> sums[]
        = { { "MD5Sum", QCryptographicHash::Md5 }, { "SHA256", QCryptographicHash::Sha256 } };
    for (const auto& [title, algorithm] : sums) {
        release += std::string(title) + ":\n";
        for (const auto& [file, text] :
            { std::pair<std::string, std::string_view> { "Packages", index }, { "Packages.gz", gz.view() } })
            release += " " + digest(text, algorithm) + " " + std::to_string(text.size()) + " " + file + "\n";
    }
    return write_whole((folder / "Release").string(), [&](std::ostream& out) { out << release; }, messages);
}

} // namespace authoring::handout
