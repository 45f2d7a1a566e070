// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).

#include "authoring/handout/deb.h"

#include "app/carried_package.h"
#include "authoring/handout/pack.h"

#include <QCryptographicHash>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace authoring::handout {

namespace fs = std::filesystem;

namespace {

    // Builds the Debian package of a checked test. write_deb checks that dpkg-deb, the student
    // program and a writable folder are there, then lays out a tree in a temporary folder: the
    // program with the test added, filled templates, icons, and the compressed man page and
    // changelog. The DEBIAN control files are written last, since they size and digest the rest,
    // and dpkg-deb builds into a hidden part file that is then renamed into place. run_program
    // runs each outside tool and collects its output; icon_sizes are the pixel sizes, each read
    // from share/icons as NxN.png.
    constexpr std::array icon_sizes { 16, 32, 48, 64, 128, 256 };

    // The whole file as bytes; nothing when it cannot be opened or a read fails.
    std::optional<std::string> read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad())
            return std::nullopt;
        return std::move(text).str();
    }

    std::string replaced(std::string text, std::string_view what, std::string_view with)
    {
        // The search goes on after the inserted text, so a replacement that contains what is not
        // replaced again: "&" to "&amp;" gives a single "&amp;".
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
        return text;
    }

    // The template's @NAME@ places filled in; a name not given stays as it is.
    std::string filled(const std::string& text, const std::map<std::string, std::string>& values)
    {
        // Example: with NAME known, "@X@NAME@" gives "@X" followed by NAME's value. An unknown
        // name is copied up to its closing "@", which may then open the next name; a lone "@" with
        // no partner is copied as it is.
        std::string out;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t open = text.find('@', at);
            const std::size_t close = open == std::string::npos ? open : text.find('@', open + 1);
            if (close == std::string::npos) {
                out.append(text, at);
                break;
            }
            const auto value = values.find(text.substr(open + 1, close - open - 1));
            if (value == values.end()) {
                out.append(text, at, close - at);
                at = close;
                continue;
            }
            out.append(text, at, open - at);
            out += value->second;
            at = close + 1;
        }
        return out;
    }

    // What the templates ask of a test: its program, id, version and menu
    // name, the last as a desktop entry, XML and a manual page spell it.
    std::map<std::string, std::string> values_of(
        const std::string& name, const std::string& version, const std::string& menu)
    {
        const app::Identity identity = app::identity_of(name, version);
        std::string upper = identity.program;
        // Only ASCII letters are raised.
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
        // "&" is escaped first, so the "&" of "&lt;" and "&gt;" is not escaped again.
        std::string xml = replaced(menu, "&", "&amp;");
        xml = replaced(replaced(xml, "<", "&lt;"), ">", "&gt;");
        // The Debian revision is always 1, as in deb_file_name.
        return {
            { "ZOL_PROGRAM", identity.program },
            { "ZOL_APP_ID", identity.app_id },
            { "ZOL_PACKAGE_NAME", name },
            { "ZOL_VERSION", version },
            { "ZOL_DEBIAN_VERSION", version + "-1" },
            { "ZOL_MENU_NAME", menu },
            { "ZOL_MENU_NAME_DESKTOP", replaced(menu, "\\", "\\\\") },
            { "ZOL_MENU_NAME_XML", xml },
            { "ZOL_MENU_NAME_ROFF", replaced(replaced(menu, "\\", "\\e"), "\"", "\\(dq") },
            { "ZOL_PROGRAM_ROFF", replaced(identity.program, "-", "\\-") },
            { "ZOL_PROGRAM_UPPER", upper },
        };
    }

    // A folder that goes with the object, files and all.
    struct TemporaryFolder {
        // Removed recursively when the object goes out of scope, with errors ignored; an empty
        // path removes nothing.
        fs::path path;
        ~TemporaryFolder()
        {
            std::error_code error;
            if (!path.empty())
                fs::remove_all(path, error);
        }
    };

    // Parent folders are made as needed; false when the write fails or the mode cannot be set, and
    // a failure to make the folders shows only through the failed write.
    bool write_bytes(const fs::path& path, std::string_view bytes, fs::perms mode)
    {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        out.close();
        if (!out)
            return false;
        fs::permissions(path, mode, error);
        return !error;
    }

    std::string dpkg_architecture(const Installation& from)
    {
        // The word is read from share/architecture with trailing line breaks and spaces cut; a
        // missing file gives "amd64".
        const auto architecture = read_file(from.share / "architecture");
        std::string word = architecture ? *architecture : "amd64";
        while (!word.empty() && (word.back() == '\n' || word.back() == ' '))
            word.pop_back();
        return word;
    }

} // namespace

Installation installation_beside(const fs::path& executable)
{
    // The prefix above the executable's folder is tried first, then the folder itself; the first
    // with the runner or share/zol wins, and with neither the prefix above is used. Example:
    // /usr/bin/zol-pack gives /usr/lib/zol/zol-runner and /usr/share/zol.
    const fs::path folder = executable.parent_path();
    for (const fs::path& prefix : { folder.parent_path(), folder })
        if (fs::exists(prefix / "lib/zol/zol-runner") || fs::exists(prefix / "share/zol"))
            return { prefix / "lib/zol/zol-runner", prefix / "share/zol" };
    return { folder.parent_path() / "lib/zol/zol-runner", folder.parent_path() / "share/zol" };
}

std::string deb_file_name(const std::string& name, const std::string& version, const Installation& from)
{
    // Example: name "math" and version "1.0" on amd64 give "zol-math_1.0-1_amd64.deb".
    return "zol-" + name + "_" + version + "-1_" + dpkg_architecture(from) + ".deb";
}

int run_program(const std::vector<std::string>& arguments, std::string& output, bool with_errors,
    const std::string& folder)
{
    // The child's standard output goes to the pipe, and so do its errors when with_errors is set;
    // otherwise its errors go to /dev/null.
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return -1;
    }
    if (child == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        if (with_errors) {
            ::dup2(pipe_ends[1], STDERR_FILENO);
        } else if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
        // The child ends with 127 when it cannot enter folder or start the program; write_deb uses
        // this to tell that dpkg-deb is missing.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0)
            ::_exit(127);
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    char buffer[4096];
    // Output is appended, never cleared, so a caller that reuses one string gets each program's
    // output in turn; a read error ends the reading.
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) < 0)
        return -1;
    // The exit status, or -1 when the child was ended by a signal or waiting failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<fs::path> write_deb(const Checked& test, const std::string& given, const Installation& from,
    const fs::path& folder, const std::string& version, std::ostream& messages)
{
    const auto refuse = [&](const std::string& message) -> std::optional<fs::path> {
        messages << message << '\n';
        return std::nullopt;
    };
    const std::string name = package_name(given, test.source);
    if (name.empty())
        return refuse(no_name_message(given));
    // run_program's child ends with 127 when the program cannot be started.
    std::string dpkg_deb;
    if (run_program({ "dpkg-deb", "--version" }, dpkg_deb) == 127)
        return refuse("няма програмата dpkg-deb, която прави пакета: инсталирайте пакета dpkg "
                      "(sudo apt install dpkg)");
    const std::optional<std::string> runner = read_file(from.runner);
    if (!runner)
        return refuse("няма програмата на ученика " + in_quotes(from.runner.string())
            + ", в която се слага тестът: инсталирайте пакета zol отново (sudo apt install --reinstall zol)");
    // The runner must name this version in its text and must not already carry a test.
    if (runner->find("ZOL runner " + version + "\n") == std::string::npos || app::carries_test(*runner))
        return refuse("програмата на ученика " + in_quotes(from.runner.string()) + " не е от версия "
            + version + " на zol-pack: инсталирайте пакета zol отново");
    std::error_code error;
    // The folder is checked for writing before any work is done.
    if (!fs::is_directory(folder, error) || ::access(folder.c_str(), W_OK) != 0)
        return refuse(in_quotes(folder.string())
            + ": в тази папка не може да се записва: изберете друга с -o ПАПКА или проверете правата");

    const std::string& test_version = test.source.version;
    const std::string menu = menu_name(test.source.content.danni3[content::title_item]);
    const std::map<std::string, std::string> values = values_of(name, test_version, menu);
    const app::Identity identity = app::identity_of(name, test_version);
    const fs::path templates = from.share / "templates";

    TemporaryFolder tree;
    const fs::path temporary = fs::temp_directory_path(error);
    std::string pattern = (temporary / "zol-pack-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of pattern in place; an error in finding the temporary folder
    // skips it.
    if (const char* made = error ? nullptr : ::mkdtemp(pattern.data()))
        tree.path = made;
    else
        return refuse("не може да се направи временна папка в " + in_quotes(temporary.string())
            + ": проверете мястото на диска");
    // mkdtemp makes the folder for its owner only; it is opened to rwxr-xr-x here.
    fs::permissions(tree.path,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
            | fs::perms::others_exec,
        error);
    const fs::path usr = tree.path / "usr";
    const fs::perms file_mode
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const fs::perms program_mode
        = file_mode | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

    // The image is kept in memory and reused for its digest below, so the program is not read
    // back.
    const std::string image = app::with_test(*runner, name, test_version, package_bytes(test.source.content));
    // written collects the result of every write; once it is false, the && skips later writes,
    // while missing templates and icons are still refused by name.
    bool written = write_bytes(usr / "bin" / identity.program, image, program_mode);
    // Each template, filled in, to its place in the package (.gz: compressed there).
    const std::pair<const char*, fs::path> placed[] = {
        { "zol.desktop.in", usr / "share/applications" / (identity.app_id + ".desktop") },
        { "zol.metainfo.xml.in", usr / "share/metainfo" / (identity.app_id + ".metainfo.xml") },
        { "zol.1.in", usr / "share/man/man1" / (identity.program + ".1") },
        { "copyright.in", usr / "share/doc" / identity.program / "copyright" },
        { "changelog.Debian.in", usr / "share/doc" / identity.program / "changelog.Debian" },
        { "lintian-overrides.in", usr / "share/lintian/overrides" / identity.program },
        { "control.in", tree.path / "DEBIAN/control" },
    };
    for (const auto& [source, target] : placed) {
        const std::optional<std::string> text = read_file(templates / source);
        if (!text)
            return refuse("няма образеца " + in_quotes((templates / source).string())
                + ": инсталирайте пакета zol отново (sudo apt install --reinstall zol)");
        // control.in is only checked to exist here; it is filled last, once the installed size is
        // known.
        if (target.filename() != "control")
            written = written && write_bytes(target, filled(*text, values), file_mode);
    }
    for (const int size : icon_sizes) {
        const std::string folder_name = std::to_string(size) + "x" + std::to_string(size);
        const std::optional<std::string> icon = read_file(from.share / "icons" / (folder_name + ".png"));
        if (!icon)
            return refuse("няма иконата "
                + in_quotes((from.share / "icons" / (folder_name + ".png")).string())
                + ": инсталирайте пакета zol отново (sudo apt install --reinstall zol)");
        written = written
            && write_bytes(usr / "share/icons/hicolor" / folder_name / "apps" / (identity.app_id + ".png"),
                *icon, file_mode);
    }
    std::string output;
    for (const fs::path& page : { usr / "share/man/man1" / (identity.program + ".1"),
             usr / "share/doc" / identity.program / "changelog.Debian" })
        written = written && run_program({ "gzip", "-9n", page.string() }, output) == 0;
    // The control files last: the installed size counts every file, in KiB;
    // md5sums names each file with its digest, in the order of the paths.
    std::uintmax_t bytes = 0;
    std::uintmax_t entries = 0;
    std::map<std::string, std::string> digests;
    for (const auto& entry : fs::recursive_directory_iterator(usr, error)) {
        ++entries;
        if (!entry.is_regular_file(error))
            continue;
        // Each regular file counts in whole KiB, rounded up.
        bytes += (entry.file_size(error) + 1023) / 1024 * 1024;
        const std::optional<std::string> content = entry.path() == usr / "bin" / identity.program
            ? std::optional<std::string>(image)
            : read_file(entry.path());
        written = written && content;
        if (content)
            digests[fs::relative(entry.path(), tree.path).string()] = QCryptographicHash::hash(
                QByteArrayView(content->data(), static_cast<qsizetype>(content->size())),
                QCryptographicHash::Md5)
                                                                          .toHex()
                                                                          .toStdString();
    }
    std::string md5sums;
    for (const auto& [path, digest] : digests)
        md5sums += digest + "  " + path + "\n";
    // md5sums lists the files under usr only, since the walk starts there.
    written = written && write_bytes(tree.path / "DEBIAN/md5sums", md5sums, file_mode);
    std::map<std::string, std::string> control_values = values;
    // Every entry under usr, folders included, adds one KiB to the files' size; a 1-byte file
    // alone in usr/bin gives 1 KiB plus 2 entries, an installed size of 3.
    control_values["ZOL_INSTALLED_SIZE"] = std::to_string(bytes / 1024 + entries);
    written = written
        && write_bytes(tree.path / "DEBIAN/control",
            filled(*read_file(templates / "control.in"), control_values), file_mode);
    if (!written)
        return refuse("файловете на пакета не могат да се запишат в " + in_quotes(temporary.string())
            + ": проверете мястото на диска");

    const fs::path deb = (folder / deb_file_name(name, test_version, from)).lexically_normal();
    // dpkg-deb builds into a hidden file beside the target, named with the process id, so a failed
    // build never leaves a partial package under the real name.
    const fs::path part = folder / ("." + deb.filename().string() + ".part-" + std::to_string(::getpid()));
    const int status = run_program(
        { "dpkg-deb", "--root-owner-group", "-Zgzip", "--build", tree.path.string(), part.string() }, output);
    if (status != 0) {
        fs::remove(part, error);
        // dpkg-deb's own reason is its last line.
        while (!output.empty() && output.back() == '\n')
            output.pop_back();
        // Without any line break, rfind gives npos and npos + 1 is 0, so the whole output is
        // shown.
        return refuse(in_quotes(deb.string()) + ": пакетът не можа да се запише ("
            + output.substr(output.rfind('\n') + 1) + "): проверете мястото на диска и правата за запис");
    }
    // The rename stays within folder and replaces any older file of that name.
    fs::rename(part, deb, error);
    if (error) {
        fs::remove(part, error);
        return refuse(in_quotes(deb.string()) + ": пакетът не може да се запише там: проверете правата");
    }
    return deb;
}

} // namespace authoring::handout
