// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The teacher's editor: the form of a test (title, instructions, package
// name, layout in pixels and the table of rows), the checker's messages
// beside it and the learner's window on the test in a preview window, all
// refreshed after each change. Files are opened in any format the importers
// read and saved as TOML; "Пакет" builds the saved test's package.
#pragma once

#include "editor/form.h"
#include "editor/qt/picture_cache.h"
#include "editor/qt/source_files.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QUndoStack;

namespace tk::qt {
class QtTextsInBulgarian;
}

namespace editor::qt {

class FormFields;
class MessageList;
class Preview;
class RowsModel;
class RowsTable;
struct Fields;
class UndoStack;

class EditorWindow : public QMainWindow {
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // A new test, empty but for one row.
    void new_test();
    // Opens a test source of any format; false, with the reasons shown,
    // when it cannot be read as a test.
    bool open_file(const QString& path);
    // Saves the form as TOML to path, which becomes the test's file.
    bool save_to(const QString& path);

    const TestForm& form() const { return form_; }
    const QString& file() const;
    bool modified() const { return isWindowModified(); }

    // Checks the form and shows its messages and its preview now (changes
    // do it once the event loop turns).
    void refresh();

    RowsTable& rows() const { return *rows_; }
    // Every change of the form is a step here; it is clean when the form is as saved or opened.
    QUndoStack& undo_stack() const;
    MessageList& messages() const { return *messages_; }
    Preview& preview() const { return *preview_; }
    QLineEdit& title_edit() const;
    QLineEdit& name_edit() const;

    // Selects the part of the form a message is about.
    void select(const Cell& cell);

    // Says text to a screen reader, as the window's announcement.
    void say(const QString& text);
    // What the window said, oldest first.
    const QStringList& said() const { return said_; }

    // "Пакет": makes the test's Debian package with the zol-pack beside the
    // editor's program, where ask_where says (by default a save dialog that
    // proposes the package's own name in the test's folder; an empty answer
    // cancels), and says where it went.
    void package();
    // "Страница": makes the test's web page (zol-pack page) where ask_where
    // says, by default zol-NAME.html in the test's folder.
    void page();
    using AskWhere = SourceFiles::AskWhere;
    void set_ask_where(AskWhere ask_where) { ask_where_ = std::move(ask_where); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window's accessible name follows whether it has unsaved changes.
    void changeEvent(QEvent* event) override;

private:
    QWidget* make_form();
    void make_menus();
    void show_form();
    void form_changed();
    // A field's text or value changed: a step on the undo stack.
    void field_edited(Field field);
    // The fields a step gives put into the form and the widgets.
    void apply_fields(const Fields& fields, Field field, bool show);
    // The widgets show the form's fields.
    void show_fields();
    // Undo (false) or redo (true) a step.
    void step(bool redo);
    // The window's title names the test's file.
    void set_file(const QString& path);
    // What came of making the package or the page, in a message box.
    void tell(const QString& title, const SourceFiles::Made& made);
    std::string picture_folder() const;
    // Asks what to do with unsaved changes; false when the teacher cancels.
    bool may_leave();
    bool save();
    bool save_as();
    void open();
    // The preview beside the editor, within the screen.
    void place_preview();
    // The window's accessible name: the test's file and whether it has unsaved changes.
    void name_window();
    // Says text with the messages the change brings, once the teacher pauses.
    void say_after_pause(const QString& text);
    // Says what waits to be said and the messages that came with the
    // teacher's changes and are still there.
    void say_new_messages();

    std::unique_ptr<tk::qt::QtTextsInBulgarian> qt_texts_;
    TestForm form_;
    SourceFiles* files_; // the test's file, its opening and saving, its package and page
    bool preview_placed_ = false; // placed once it showed a package
    PictureCache pictures_;
    UndoStack* undo_;
    RowsModel* rows_model_;

    FormFields* fields_;
    RowsTable* rows_;
    MessageList* messages_;
    QLabel* summary_;
    std::unique_ptr<Preview> preview_; // a window of its own, in the learner's fonts and colours
    QTimer* refresh_timer_;
    QWidget* announcer_;
    QStringList said_;
    bool changed_ = false; // the form changed since the last refresh
    QStringList message_texts_; // the messages shown
    QStringList new_messages_; // shown since a change, not yet said
    QStringList to_say_; // said with them
    QTimer* say_timer_;
    AskWhere ask_where_;
};

} // namespace editor::qt
