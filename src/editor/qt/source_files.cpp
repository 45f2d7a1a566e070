// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/source_files.h"

#include "authoring/handout/deb.h"
#include "authoring/handout/pack.h"
#include "authoring/handout/page.h"
#include "authoring/problem.h"
#include "authoring/questions.h"
#include "authoring/readers.h"
#include "editor/save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>
#include <sstream>

namespace editor::qt {

namespace {

    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    // A path relative to the folder `from` taken relative to the folder `to`
    // (absolute when there is no way between them).
    std::string moved(
        const std::string& path, const std::filesystem::path& from, const std::filesystem::path& to)
    {
        const std::filesystem::path file = std::filesystem::path(path).is_absolute()
            ? std::filesystem::path(path)
            : (from / path).lexically_normal();
        const std::filesystem::path relative = file.lexically_relative(to);
        return (relative.empty() ? file : relative).generic_string();
    }

    // zol-pack stands beside the editor, installed or in the build.
    QString zol_pack()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zol-pack"));
    }

} // namespace

SourceFiles::SourceFiles(QObject* parent)
    : QObject(parent)
{
}

SourceFiles::~SourceFiles()
{
    // The package being made is left without telling anyone.
    if (packaging_)
        packaging_->disconnect(this);
}

std::string SourceFiles::picture_folder() const
{
    return folder_.empty() ? "." : folder_;
}

void SourceFiles::forget()
{
    file_.clear();
    folder_.clear();
    original_.clear();
    import_messages_.clear();
}

std::optional<TestForm> SourceFiles::open(const QString& path, const ChooseQuestion& choose, QString& refusal)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        refusal = QStringLiteral("Файлът %1 не може да се отвори: проверете името му и правата за четене.")
                      .arg(path);
        return std::nullopt;
    }
    const std::string text = in.readAll().toStdString();
    const std::string file = path.toStdString();
    const authoring::Format format = authoring::format_of(text, file);
    authoring::ImportOptions options;
    std::vector<authoring::Problem> problems;
    std::vector<authoring::QuestionFound> found;
    std::optional<TestForm> opened = editor::open(text, file, problems, options, &found);
    if (!opened && found.size() > 1) {
        // A file of several matching questions: the teacher picks one, as
        // --question picks it for the checker, from the list the reader gave.
        QStringList questions;
        for (const std::string& question : authoring::question_list(found))
            questions << qstr(question);
        const int chosen = choose(questions);
        if (chosen >= 0 && chosen < questions.size()) {
            authoring::take_question(options, chosen + 1);
            problems.clear();
            opened = editor::open(text, file, problems, options);
        }
    }
    if (!opened) {
        QStringList lines;
        for (const authoring::Problem& problem : problems)
            lines << qstr(authoring::located(file, problem));
        refusal
            = QStringLiteral("Файлът не може да се отвори като тест:\n\n") + lines.join(QLatin1Char('\n'));
        return std::nullopt;
    }
    // What the reader of another format left out or guessed is said until
    // the form is saved: the form no longer shows it.
    import_messages_.clear();
    if (format != authoring::Format::toml) {
        const QString name = QFileInfo(path).fileName();
        for (authoring::Problem problem : problems) {
            if (problem.severity != authoring::Severity::warning)
                continue;
            problem.message
                = (problem.line > 0 ? QStringLiteral("във файла „%1“, ред %2: ").arg(name).arg(problem.line)
                                    : QStringLiteral("във файла „%1“: ").arg(name))
                      .toStdString()
                + problem.message;
            problem.line = problem.column = 0; // not a line of the form's TOML
            import_messages_.push_back({ std::move(problem), Cell { Field::test } });
        }
    }
    folder_ = QFileInfo(path).absolutePath().toStdString();
    if (format == authoring::Format::toml) {
        original_ = text;
        file_ = QFileInfo(path).absoluteFilePath();
    } else {
        // Saved as TOML beside it, under the name the teacher chooses.
        original_.clear();
        file_.clear();
    }
    return opened;
}

std::optional<TestForm> SourceFiles::save(const TestForm& form, const QString& path, QString& refusal)
{
    const std::filesystem::path folder = QFileInfo(path).absolutePath().toStdString();
    const std::filesystem::path from = std::filesystem::absolute(picture_folder());
    TestForm saved = form;
    // Pictures a source carried inside it become files beside the test, as
    // zol-pack writes them for an imported source; the others keep their
    // files, by a path from the test's folder.
    std::vector<std::string> pictures;
    for (const FormRow& row : saved.rows)
        if (row.picture)
            pictures.push_back(*row.picture);
    std::ostringstream unsaid; // the refusal below says it in the editor's words
    const authoring::handout::SourceWritten written = authoring::handout::write_source(
        pictures, saved.embedded_pictures, from, path.toStdString(), false,
        [&](const authoring::handout::PicturesWritten& beside) {
            for (FormRow& row : saved.rows) {
                if (!row.picture)
                    continue;
                const auto inside = beside.paths.find(*row.picture);
                row.picture
                    = inside != beside.paths.end() ? inside->second : moved(*row.picture, from, folder);
            }
            saved.embedded_pictures.clear();
            // Over the TOML it was opened from: its comments, key order and spelling stay.
            return merged_toml(saved, original_);
        },
        unsaid);
    if (written.pictures.failed) {
        refusal = QStringLiteral("Картината %1 не може да се запише в %2: проверете мястото и правата.")
                      .arg(qstr(*written.pictures.failed), qstr(written.pictures.folder));
        return std::nullopt;
    }
    if (!written.written) {
        refusal = QStringLiteral("Тестът не може да се запише в %1: проверете папката и правата за писане.")
                      .arg(path);
        return std::nullopt;
    }
    // The rows are now the saved file's tables, in their order.
    number_rows(saved);
    import_messages_.clear();
    original_ = written.text;
    folder_ = folder.string();
    file_ = QFileInfo(path).absoluteFilePath();
    return saved;
}

std::optional<SourceFiles::Made> SourceFiles::package(
    const TestForm& form, const AskWhere& ask_where, std::function<void(const Made&)> done)
{
    if (packaging_)
        return Made {};
    const QString pack = zol_pack();
    if (!QFileInfo(pack).isExecutable())
        return Made { false,
            QStringLiteral("Командата zol-pack, която прави пакета, не е намерена до редактора (%1): "
                           "инсталирайте пакета zol отново.")
                .arg(pack) };
    const QFileInfo test(file_);
    std::string name = form.name;
    if (name.empty() && authoring::is_package_name(test.completeBaseName().toStdString()))
        name = test.completeBaseName().toStdString();
    const auto from
        = authoring::handout::installation_beside(QCoreApplication::applicationFilePath().toStdString());
    const QString proposed
        = test.dir().filePath(qstr(authoring::handout::deb_file_name(name, form.version, from)));
    const QString chosen = ask_where(proposed);
    if (chosen.isEmpty())
        return Made {};
    const QFileInfo target(chosen);
    const QString written = target.dir().filePath(QFileInfo(proposed).fileName());
    packaging_ = new QProcess(this);
    packaging_->setProcessChannelMode(QProcess::MergedChannels);
    connect(packaging_, &QProcess::finished, this,
        [this, written, target, done = std::move(done)](int status, QProcess::ExitStatus how) {
            const QString output = QString::fromUtf8(packaging_->readAll()).trimmed();
            packaging_->deleteLater();
            packaging_ = nullptr;
            QString where = written;
            // zol-pack names the package itself; another name chosen in the dialog is given after.
            if (how == QProcess::NormalExit && status == 0
                && target.absoluteFilePath() != QFileInfo(written).absoluteFilePath()) {
                QFile::remove(target.absoluteFilePath());
                if (QFile::rename(written, target.absoluteFilePath()))
                    where = target.absoluteFilePath();
            }
            if (how == QProcess::NormalExit && status == 0) {
                done({ true,
                    QStringLiteral(
                        "Пакетът е записан в %1\n\nИнсталиране на този компютър:\n    sudo apt install %1")
                        .arg(QFileInfo(where).absoluteFilePath()) });
                return;
            }
            QStringList last = output.split(QLatin1Char('\n'));
            if (last.size() > 20)
                last = last.mid(last.size() - 20);
            done({ false,
                QStringLiteral("Пакетът не можа да се направи:\n\n") + last.join(QLatin1Char('\n')) });
        });
    packaging_->start(pack, { QStringLiteral("deb"), QStringLiteral("-o"), target.absolutePath(), file_ });
    return std::nullopt;
}

SourceFiles::Made SourceFiles::page(const TestForm& form, const AskWhere& ask_where) const
{
    const QFileInfo test(file_);
    const std::string name = form.name.empty() ? test.completeBaseName().toStdString() : form.name;
    const QString proposed = test.dir().filePath(qstr(authoring::handout::page_file_name(name)));
    const QString chosen = ask_where(proposed);
    if (chosen.isEmpty())
        return {};
    // The page is made in a moment: zol-pack fills the installed page template.
    QProcess making;
    making.setProcessChannelMode(QProcess::MergedChannels);
    making.start(zol_pack(), { QStringLiteral("page"), QStringLiteral("-o"), chosen, file_ });
    const bool made = making.waitForFinished(120000) && making.exitStatus() == QProcess::NormalExit
        && making.exitCode() == 0;
    const QString output = QString::fromUtf8(making.readAll()).trimmed();
    if (made)
        return { true,
            QStringLiteral(
                "Страницата е записана в %1\n\nДайте я на учениците като файл: отваря се във всеки "
                "браузър, без интернет.")
                .arg(QFileInfo(chosen).absoluteFilePath()) };
    return { false,
        QStringLiteral("Страницата не можа да се направи:\n\n")
            + (output.isEmpty() ? QStringLiteral("командата zol-pack не е намерена до редактора: "
                                                 "инсталирайте пакета zol отново.")
                                : output) };
}

} // namespace editor::qt
