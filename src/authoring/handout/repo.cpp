// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/repo.h"

#include "authoring/handout/deb.h"
#include "authoring/handout/pack.h"
#include "authoring/problem.h"

#include <map>
#include <sstream>
#include <unistd.h>

namespace authoring::handout {

namespace fs = std::filesystem;

namespace {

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
    // The index of every package in pool/ and the Release file apt checks it
    // against, by Debian's own archive tool.
    std::string index;
    if (run_program({ "apt-ftparchive", "packages", "pool" }, index, false, folder.string()) != 0)
        return refuse(in_quotes((folder / "pool").string())
            + ": пакетите в хранилището не се четат (apt-ftparchive, пакетът apt-utils): махнете от pool/ "
              "файловете, които не са пакети");
    if (!write_whole((folder / "Packages").string(), [&](std::ostream& out) { out << index; }, messages))
        return false;
    std::string output;
    if (run_program({ "gzip", "-9nkf", (folder / "Packages").string() }, output) != 0)
        return refuse(in_quotes((folder / "Packages.gz").string())
            + ": не може да се запише: проверете мястото на диска");
    // The tool sums every Release* file it finds: the old one steps aside
    // while the new one is made.
    const fs::path release = folder / "Release";
    const fs::path old_release = folder / ".Release.old";
    fs::rename(release, old_release, error);
    std::string release_text;
    const int status = run_program({ "apt-ftparchive", "-o", "APT::FTPArchive::Release::Origin=ZOL", "-o",
                                       "APT::FTPArchive::Release::Label=ZOL", "release", "." },
        release_text, false, folder.string());
    if (status != 0 || release_text.find("Packages.gz") == std::string::npos) {
        fs::rename(old_release, release, error);
        return refuse(in_quotes(release.string()) + ": не може да се запише: проверете мястото на диска");
    }
    if (!write_whole(
            release.string(), [&](std::ostream& out) { out << release_text; }, messages)) {
        fs::rename(old_release, release, error);
        return false;
    }
    fs::remove(old_release, error);
    return true;
}

} // namespace authoring::handout
