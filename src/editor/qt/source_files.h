// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The editor's files: a test source of any format opened into a form (with
// what its reader left out or guessed, and the question chosen from a file
// of several), the form saved as TOML over the text it came from with its
// pictures beside it, and the test's package and web page made by the
// zol-pack beside the editor's program. It shows nothing: what it must ask
// it asks through the functions the window gives it, and what came of a
// step it returns in the teacher's words for the window to show.
#pragma once

#include "editor/form.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace editor::qt {

class SourceFiles : public QObject {
public:
    explicit SourceFiles(QObject* parent);
    ~SourceFiles() override;

    // The test's TOML file; empty until it is saved as one.
    const QString& file() const { return file_; }
    // The folder the pictures' paths start from; empty: the current one.
    const std::string& folder() const { return folder_; }
    // The folder, "." for the current one.
    std::string picture_folder() const;
    // The warnings of reading an imported file, for the form's messages
    // until another file is opened, a new test started or the test saved.
    const std::vector<Message>& import_messages() const { return import_messages_; }

    // A new test: no file, no folder, nothing imported.
    void forget();

    // The index (from 0) of the question the teacher takes from the list of
    // a file's matching questions, or -1 when she takes none.
    using ChooseQuestion = std::function<int(const QStringList& questions)>;
    // Reads a source of any format into a form, and it becomes the test's
    // source (its file when it is TOML). Nothing, with why in refusal, when it
    // cannot be read as a test; nothing changes then.
    std::optional<TestForm> open(const QString& path, const ChooseQuestion& choose, QString& refusal);

    // Saves form as TOML to path, over the text it was opened from, the
    // pictures it carries inside it written beside it; path becomes the test's
    // file. The form as saved (its pictures' paths from the new folder, its
    // rows numbered as the saved text's tables), or nothing, with why in
    // refusal.
    std::optional<TestForm> save(const TestForm& form, const QString& path, QString& refusal);

    // Where a file made of the test goes, asked with the place proposed; an
    // empty answer cancels.
    using AskWhere = std::function<QString(const QString& proposed)>;
    // What came of making the package or the page: made, and what to tell the
    // teacher (empty when she cancelled).
    struct Made {
        bool made = false;
        QString text;
    };
    // Makes the saved test's Debian package with zol-pack beside the editor's
    // program, where ask_where says (proposed: the package's own name in the
    // test's folder). Nothing while zol-pack runs, done taking what came of
    // it then; what came of it at once when it did not start.
    std::optional<Made> package(
        const TestForm& form, const AskWhere& ask_where, std::function<void(const Made&)> done);
    // True while zol-pack makes a package.
    bool packaging() const { return packaging_ != nullptr; }
    // Makes the saved test's web page (zol-pack page) where ask_where says,
    // proposing zol-NAME.html in the test's folder.
    Made page(const TestForm& form, const AskWhere& ask_where) const;

private:
    QString file_;
    std::string folder_;
    std::string original_; // the TOML text the form was opened from or last saved as
    std::vector<Message> import_messages_;
    QProcess* packaging_ = nullptr;
};

} // namespace editor::qt
