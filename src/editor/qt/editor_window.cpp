// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/editor_window.h"

#include "authoring/problem.h"
#include "authoring/qt/pictures.h"
#include "authoring/xml/readers.h"
#include "editor/qt/accessibility.h"
#include "editor/qt/form_fields.h"
#include "editor/qt/message_list.h"
#include "editor/qt/preview.h"
#include "editor/qt/rows_model.h"
#include "editor/qt/rows_table.h"
#include "editor/qt/source_files.h"
#include "editor/qt/undo.h"
#include "toolkit/qt/announcer.h"
#include "toolkit/qt/translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace editor::qt {

namespace {

    // How long the teacher pauses before a message her change brought is said.
    constexpr int new_message_pause_ms = 700;

    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    // n == 1 alone takes the singular: counted(1, "ред", "реда") is "1 ред", while 0 and 2 take
    // "реда".
    QString counted(int n, const char* one, const char* many)
    {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
    }

    // The Open dialog's filter: every format the readers take, then each alone.
    QString open_filter()
    {
        // all gathers each pattern once across readers, in the order first seen, for the combined
        // entry; each gets one entry per reader.
        QStringList all;
        QStringList each;
        for (const authoring::FormatReader& reader : authoring::readers()) {
            QStringList patterns;
            for (std::string_view extension : reader.extensions)
                patterns << QStringLiteral("*.") + qstr(std::string(extension));
            for (const QString& pattern : patterns)
                if (!all.contains(pattern))
                    all << pattern;
            each << QStringLiteral("%1 (%2)").arg(
                qstr(std::string(reader.kind)), patterns.join(QLatin1Char(' ')));
        }
        // The combined entry comes first so the dialog starts on it, then one per reader, then all
        // files; ";;" separates filters as QFileDialog reads them.
        return QStringLiteral("Тестове (%1);;").arg(all.join(QLatin1Char(' ')))
            + each.join(QStringLiteral(";;")) + QStringLiteral(";;Всички файлове (*)");
    }

} // namespace

// undo_ is made in the initializers because make_form, called in the body, hands it to the rows
// model.
EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , qt_texts_(std::make_unique<tk::qt::QtTextsInBulgarian>())
    , files_(new SourceFiles(this))
    , undo_(new UndoStack(this))
    , refresh_timer_(new QTimer(this))
    , say_timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("editor"));
    // The interface factories are installed once per process, however many windows are made, and
    // before the announcer is made.
    static const bool accessible = [] {
        install_accessibility();
        tk::qt::install_announcer_accessibility();
        return true;
    }();
    (void)accessible;
    announcer_ = tk::qt::make_announcer(*this);
    setAccessibleName(QStringLiteral("Редактор на тестове ZOL"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    // make_form creates fields_, rows_model_ and rows_, which the callbacks set below need.
    splitter->addWidget(make_form());

    auto* side = new QWidget(splitter);
    auto* side_layout = new QVBoxLayout(side);
    auto* heading = new QLabel(QStringLiteral("&Съобщения на проверката"), side);
    summary_ = new QLabel(side);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    messages_ = new MessageList(side);
    side->setMinimumWidth(300);
    heading->setBuddy(messages_);
    side_layout->addWidget(heading);
    side_layout->addWidget(summary_);
    side_layout->addWidget(messages_, 1);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    // Room for the learner's window beside it on a common screen.
    const QRect area = screen()->availableGeometry();
    // For a 1920-pixel-wide screen: max(1000, 1140) is 1140 and min(1880, 1140) is 1140. For 1366
    // pixels: max(1000, 586) is 1000, which fits under 1326. Height is at most 720.
    resize(
        std::min(area.width() - 40, std::max(1000, area.width() - 780)), std::min(area.height() - 60, 720));
    // Two thirds for the form, one third for the messages.
    splitter->setSizes({ width() * 2 / 3, width() / 3 });

    // No parent: the preview is a top-level window of its own, owned here and reset in the
    // destructor.
    preview_ = std::make_unique<Preview>(nullptr);
    refresh_timer_->setSingleShot(true);
    // Interval 0: the review runs once control returns to the event loop, so several changes in
    // one pass give one refresh.
    refresh_timer_->setInterval(0);
    connect(refresh_timer_, &QTimer::timeout, this, &EditorWindow::refresh);
    // A new message is said once the teacher pauses, not over every key she types.
    say_timer_->setSingleShot(true);
    say_timer_->setInterval(new_message_pause_ms);
    connect(say_timer_, &QTimer::timeout, this, &EditorWindow::say_new_messages);
    // Row edits take the same path to a refresh as field edits.
    rows_model_->on_changed = [this] { form_changed(); };
    rows_model_->on_note = [this](const QString& note) { statusBar()->showMessage(note, 10000); };
    // The modified mark follows the undo stack's clean state, so undoing back to the saved point
    // clears it.
    connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // Typing in a cell or field is one step until the teacher leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this] { undo_->end_typing(); });
    // The cell a message took the teacher to is said by its row and column.
    messages_->on_chosen = [this](const Cell& cell) {
        select(cell);
        const QString place = MessageList::place_of(cell);
        say(place.isEmpty() ? QStringLiteral("Съобщението е за целия тест, не за една клетка.") : place);
    };
    // The menus need rows_, messages_ and undo_ made above; new_test then gives the window its
    // first form.
    make_menus();
    setWindowModified(false);
    new_test();
}

EditorWindow::~EditorWindow()
{
    // Hidden while it is still an EditorWindow: the focus leaves its fields,
    // and their handlers run, now rather than while QWidget's destructor
    // closes the window, when this is no longer an EditorWindow.
    hide();
    // Cuts the focusChanged connection, so no handler reaches this window during the rest of its
    // destruction.
    disconnect(qApp, nullptr, this, nullptr);
    preview_.reset(); // the learner's windows go before the editor's widgets
}

QWidget* EditorWindow::make_form()
{
    auto* form = new QWidget(this);
    auto* layout = new QVBoxLayout(form);
    fields_ = new FormFields(form);
    fields_->on_edited = [this](Field field) { field_edited(field); };
    fields_->on_note = [this](const QString& note) { statusBar()->showMessage(note, 10000); };
    layout->addWidget(fields_);

    auto* rows_label
        = new QLabel(QStringLiteral("&Редове (Ctrl+Enter: нов ред, Ctrl+V: поставяне от таблица):"), form);
    // Rows are edited through this model; its on_changed is set in the constructor.
    rows_model_ = new RowsModel(form_.rows, *undo_, pictures_, this);
    rows_ = new RowsTable(*rows_model_, form);
    // The label's mnemonic moves the focus to the table.
    rows_label->setBuddy(rows_);
    layout->addWidget(rows_label);
    layout->addWidget(rows_, 1);
    return form;
}

void EditorWindow::make_menus()
{
    // Each action gets its shortcuts and its slot; it is returned so undo and redo can be named
    // and disabled.
    const auto add = [this](QMenu* menu, const QString& text, QList<QKeySequence> keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    add(file, QStringLiteral("&Нов тест"), { QKeySequence::New }, [this] {
        // A new test replaces the form only once may_leave allows it: nothing unsaved, a save that
        // succeeded, or changes discarded.
        if (may_leave())
            new_test();
    });
    add(file, QStringLiteral("&Отваряне…"), { QKeySequence::Open }, [this] { open(); });
    add(file, QStringLiteral("&Запис"), { QKeySequence::Save }, [this] { save(); });
    add(file, QStringLiteral("Запис &като…"), { QKeySequence(QStringLiteral("Ctrl+Shift+S")) },
        [this] { save_as(); });
    file->addSeparator();
    add(file, QStringLiteral("&Пакет"), {}, [this] { package(); });
    add(file, QStringLiteral("С&траница"), {}, [this] { page(); });
    file->addSeparator();
    add(file, QStringLiteral("&Изход"), { QKeySequence::Quit }, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Редактиране"));
    QAction* undo = add(edit, QStringLiteral("&Отмяна"), undo_keys(), [this] { step(false); });
    QAction* redo = add(edit, QStringLiteral("&Повторение"), redo_keys(), [this] { step(true); });
    undo->setObjectName(QStringLiteral("undo"));
    redo->setObjectName(QStringLiteral("redo"));
    // Nothing to undo at first; canUndoChanged and canRedoChanged keep them in step from then on.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // Each names the step it takes back or again.
    connect(undo_, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        // With a step's text the item reads "&Отмяна: " plus that text; with none, the bare label.
        undo->setText(QStringLiteral("&Отмяна") + (text.isEmpty() ? QString() : QStringLiteral(": ") + text));
    });
    connect(undo_, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        redo->setText(
            QStringLiteral("&Повторение") + (text.isEmpty() ? QString() : QStringLiteral(": ") + text));
    });

    QMenu* rows = menuBar()->addMenu(QStringLiteral("&Редове"));
    add(rows, QStringLiteral("&Нов ред"),
        { QKeySequence(QStringLiteral("Ctrl+Return")), QKeySequence(QStringLiteral("Ctrl+Enter")) }, [this] {
            rows_->add_row();
            // Positions are counted from 1: a row added as the third of three gives "Нов ред 3 от
            // 3". It waits for the pause so it joins any new messages in one announcement.
            say_after_pause(
                QStringLiteral("Нов ред %1 от %2").arg(rows_->current_row() + 1).arg(rows_->row_count()));
        });
    add(rows, QStringLiteral("&Премахване на реда"), { QKeySequence(QStringLiteral("Ctrl+Delete")) },
        [this] { rows_->remove_row(); });
    add(rows, QStringLiteral("Ред наго&ре"), { QKeySequence(QStringLiteral("Alt+Up")) },
        [this] { rows_->move_row(-1); });
    add(rows, QStringLiteral("Ред надо&лу"), { QKeySequence(QStringLiteral("Alt+Down")) },
        [this] { rows_->move_row(1); });
    rows->addSeparator();
    add(rows, QStringLiteral("П&оставяне от таблица"), { QKeySequence(QStringLiteral("Ctrl+Shift+V")) },
        [this] { rows_->paste(); });
    add(rows, QStringLiteral("&Картина на реда…"), { QKeySequence(QStringLiteral("Ctrl+Shift+K")) },
        [this] { rows_->choose_picture(); });
    add(rows, QStringLiteral("&Без картина"), {}, [this] { rows_->clear_picture(); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Изглед"));
    add(view, QStringLiteral("&Преглед на прозореца на ученика"), { QKeySequence(QStringLiteral("F5")) },
        [this] {
            preview_->show();
            preview_->raise();
            preview_->activateWindow();
        });
    add(view, QStringLiteral("&Съобщения"), { QKeySequence(QStringLiteral("F6")) },
        [this] { messages_->setFocus(Qt::ShortcutFocusReason); });
}

void EditorWindow::new_test()
{
    form_ = TestForm {};
    // A new test starts with one empty row.
    form_.rows.resize(1);
    // With the files forgotten, file() is empty, so the window is titled as a new test and a save
    // asks where.
    files_->forget();
    pictures_.set_embedded(".", {});
    set_file({});
    show_form();
    setWindowModified(false);
    // After show_form, so the focus lands on the title of the shown form.
    fields_->focus(Field::title);
}

bool EditorWindow::open_file(const QString& path)
{
    QString refusal;
    std::optional<TestForm> opened = files_->open(
        path,
        [this](const QStringList& questions) {
            // The chooser gives the chosen question's index in questions, or -1 when the teacher
            // cancels.
            bool chosen = false;
            const QString question = QInputDialog::getItem(this, QStringLiteral("Отваряне"),
                QStringLiteral("Файлът съдържа %1 въпроса за съответствие. "
                               "Тестът се прави от един: кой да се отвори?")
                    .arg(questions.size()),
                questions, 0, false, &chosen);
            return chosen ? static_cast<int>(questions.indexOf(question)) : -1;
        },
        refusal);
    // On refusal the current form stays as it was.
    if (!opened) {
        QMessageBox::warning(this, QStringLiteral("Отваряне"), refusal);
        return false;
    }
    form_ = std::move(*opened);
    // Embedded pictures of the opened source are served relative to its folder.
    pictures_.set_embedded(files_->folder(), form_.embedded_pictures);
    set_file(files_->file());
    show_form();
    setWindowModified(false);
    return true;
}

bool EditorWindow::save_to(const QString& path)
{
    // The cell being edited is committed to form_ before it is saved.
    rows_->finish_edit();
    QString refusal;
    std::optional<TestForm> saved = files_->save(form_, path, refusal);
    if (!saved) {
        QMessageBox::warning(this, QStringLiteral("Запис"), refusal);
        return false;
    }
    // The steps before hold the pictures by the paths they had: when the
    // saved paths are others, those steps go.
    const bool paths_changed = saved->rows != form_.rows;
    form_ = std::move(*saved);
    // From now on no pictures are held embedded; they are read from the file's folder.
    pictures_.set_embedded(files_->folder(), {});
    set_file(files_->file());
    rows_model_->rows_replaced();
    rows_model_->set_picture_folder(picture_folder());
    // Steps whose pictures point at old paths are dropped; otherwise the saved state becomes the
    // stack's clean point.
    if (paths_changed)
        undo_->clear();
    else
        undo_->setClean();
    setWindowModified(false);
    // An immediate review, since the saved form may differ from the one last checked.
    refresh();
    statusBar()->showMessage(QStringLiteral("Записано: %1").arg(file()), 5000);
    say(QStringLiteral("Записано: %1").arg(QFileInfo(file()).fileName()));
    return true;
}

bool EditorWindow::save()
{
    // A test never saved asks where to save it.
    return file().isEmpty() ? save_as() : save_to(file());
}

bool EditorWindow::save_as()
{
    QString suggested = file();
    // A test without a file is suggested as test.toml in the files' folder, or in the current
    // directory when none is known.
    if (suggested.isEmpty())
        suggested = QDir(files_->folder().empty() ? QDir::currentPath() : qstr(files_->folder()))
                        .filePath(QStringLiteral("test.toml"));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Запис на теста"), suggested, QStringLiteral("Тестове в TOML (*.toml)"));
    if (path.isEmpty())
        return false;
    // A name without ".toml" gets it added: "quiz" is saved as "quiz.toml".
    return save_to(path.endsWith(QStringLiteral(".toml")) ? path : path + QStringLiteral(".toml"));
}

void EditorWindow::open()
{
    if (!may_leave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Отваряне на тест"),
        files_->folder().empty() ? QDir::currentPath() : qstr(files_->folder()), open_filter());
    if (!path.isEmpty())
        open_file(path);
}

bool EditorWindow::may_leave()
{
    if (!isWindowModified())
        return true;
    const auto answer = QMessageBox::question(this, QStringLiteral("Незаписани промени"),
        QStringLiteral("Тестът има незаписани промени. Да се запишат ли?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save leaves only when the save succeeds; Cancel, or closing the box, keeps the window.
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::set_file(const QString& path)
{
    // [*] is where Qt shows the modified mark in the title.
    setWindowTitle((path.isEmpty() ? QStringLiteral("Нов тест") : QFileInfo(path).fileName())
        + QStringLiteral("[*] – Редактор на тестове ZOL"));
    name_window();
}

void EditorWindow::name_window()
{
    // The title's [*] is a mark to the eye alone.
    setAccessibleName((file().isEmpty() ? QStringLiteral("Нов тест") : QFileInfo(file()).fileName())
        + (isWindowModified() ? QStringLiteral(", незаписани промени") : QString())
        + QStringLiteral(" – Редактор на тестове ZOL"));
}

void EditorWindow::say(const QString& text)
{
    // said_ records every announcement made.
    said_ << text;
    tk::qt::announce(*announcer_, text);
}

void EditorWindow::say_after_pause(const QString& text)
{
    to_say_ << text;
    // start() restarts a running timer, so the text waits for a pause after the last call.
    say_timer_->start();
}

void EditorWindow::say_new_messages()
{
    QStringList still;
    // Only messages still shown when the pause ends are said; one that came and went while the
    // teacher typed is dropped.
    for (const QString& text : std::as_const(new_messages_))
        if (message_texts_.contains(text))
            still << text;
    new_messages_.clear();
    // With three left it says the count 3 and then the first of them.
    if (still.size() == 1)
        to_say_ << QStringLiteral("Ново съобщение: ") + still.front();
    else if (still.size() > 1)
        to_say_ << QStringLiteral("%1 нови съобщения, първото: ").arg(still.size()) + still.front();
    // One announcement: a screen reader busy with the focus takes a second
    // one made at once for the first.
    if (!to_say_.isEmpty())
        say(to_say_.join(QStringLiteral(". ")));
    to_say_.clear();
}

const QString& EditorWindow::file() const
{
    return files_->file();
}

std::string EditorWindow::picture_folder() const
{
    return files_->picture_folder();
}

QLineEdit& EditorWindow::title_edit() const
{
    return fields_->title();
}

QLineEdit& EditorWindow::name_edit() const
{
    return fields_->name();
}

QUndoStack& EditorWindow::undo_stack() const
{
    return *undo_;
}

// A form of its own (a new test, a file opened): no step before it.
void EditorWindow::show_form()
{
    show_fields();
    rows_model_->rows_replaced();
    rows_model_->set_picture_folder(picture_folder());
    // The new form has no steps before it, and end_typing keeps its first edit from joining an
    // older one.
    undo_->clear();
    undo_->end_typing();
    setWindowModified(false);
    // Its messages are the form's, none new by a change.
    changed_ = false;
    // Messages pending from the previous form are dropped before the refresh.
    new_messages_.clear();
    refresh();
}

void EditorWindow::show_fields()
{
    fields_->show_form(form_);
}

void EditorWindow::field_edited(Field field)
{
    // after starts as the current fields with this one field read from its widget.
    // Fields::of(form_) below is still the unchanged before.
    Fields after = Fields::of(form_);
    QString note;
    fields_->read(field, after, note);
    if (!note.isEmpty())
        statusBar()->showMessage(note, 10000);
    // Pushing runs the command's redo, which applies after through apply_fields. The typing flag
    // lets keystrokes in one field make one step.
    undo_->push(new FieldsCommand(FormFields::name_of(field), field, Fields::of(form_), std::move(after),
        undo_->typing(),
        [this](const Fields& fields, Field changed, bool show) { apply_fields(fields, changed, show); }));
}

void EditorWindow::apply_fields(const Fields& fields, Field field, bool show)
{
    fields.into(form_);
    show_fields();
    // show is set when an undo or redo moves the focus to the field the step changed.
    if (show)
        select(Cell { .field = field });
    form_changed();
}

void EditorWindow::step(bool redo)
{
    // The cell being edited keeps what it holds, and the step is one of its own.
    rows_->finish_edit();
    // Ended both before and after, so typing on either side of the step becomes a step of its own.
    undo_->end_typing();
    if (redo)
        undo_->redo();
    else
        undo_->undo();
    undo_->end_typing();
}

void EditorWindow::form_changed()
{
    changed_ = true;
    // Restarting the zero timer folds changes made in one pass into one refresh.
    refresh_timer_->start();
}

void EditorWindow::refresh()
{
    // A refresh already pending is not run a second time.
    refresh_timer_->stop();
    Review review = editor::review(form_, picture_folder(), pictures_.reader(), authoring::qt::text_width);
    // The import's messages come first, ahead of the review's.
    review.messages.insert(
        review.messages.begin(), files_->import_messages().begin(), files_->import_messages().end());
    // The checker's word on the name stands by its field too.
    QString name_problem;
    // Only the first message about the name is shown beside its field.
    for (const Message& message : review.messages)
        if (message.cell.field == Field::name && name_problem.isEmpty())
            name_problem = MessageList::text_of(message);
    fields_->set_name_problem(name_problem);
    int refusals = 0;
    for (const Message& message : review.messages)
        refusals += message.problem.severity == authoring::Severity::refusal;
    // Every message that is not a refusal counts as a warning.
    const int warnings = static_cast<int>(review.messages.size()) - refusals;
    summary_->setText(counted(static_cast<int>(form_.rows.size()), "ред", "реда") + QStringLiteral(" · ")
        + counted(refusals, "грешка", "грешки") + QStringLiteral(" · ")
        + counted(warnings, "предупреждение", "предупреждения"));
    // What a change brought is said once, after the teacher pauses.
    QStringList texts;
    for (const Message& message : review.messages)
        texts << MessageList::text_of(message);
    // Only after a change, and only texts neither shown before nor already waiting; opening a form
    // makes none new.
    if (changed_)
        for (const QString& text : std::as_const(texts))
            if (!message_texts_.contains(text) && !new_messages_.contains(text))
                new_messages_ << text;
    changed_ = false;
    message_texts_ = std::move(texts);
    // Restarting the timer makes the pause count from the latest refresh.
    if (!new_messages_.isEmpty())
        say_timer_->start();
    messages_->set_messages(std::move(review.messages));
    preview_->show_package(std::move(review.package));
}

void EditorWindow::select(const Cell& cell)
{
    if (cell.field == Field::row)
        rows_->select_cell(cell.row, cell.column);
    else
        fields_->focus(cell.field);
}

void EditorWindow::package()
{
    // While a package is being made, a second request does nothing.
    if (files_->packaging())
        return;
    // The package needs a name: a test without one takes the one its title
    // gives, and is saved with it.
    fields_->take_proposed_name();
    // The package is made from a saved file: a new or changed test is saved first, and a failed or
    // cancelled save stops here.
    if ((file().isEmpty() || isWindowModified()) && !save())
        return;
    // A result comes either at once or later through the callback; ask_where_, when set, answers
    // in place of the dialog.
    const std::optional<SourceFiles::Made> at_once = files_->package(
        form_,
        [this](const QString& proposed) {
            return ask_where_
                ? ask_where_(proposed)
                : QFileDialog::getSaveFileName(this, QStringLiteral("Къде да се запише пакетът"), proposed,
                    QStringLiteral("Пакет на Debian (*.deb)"));
        },
        [this](const SourceFiles::Made& made) {
            statusBar()->clearMessage();
            tell(QStringLiteral("Пакет"), made);
        });
    if (at_once)
        tell(QStringLiteral("Пакет"), *at_once);
    else
        statusBar()->showMessage(QStringLiteral("Пакетът се прави…"));
}

void EditorWindow::page()
{
    // Same rule as package(): the page is made only from a saved test.
    if ((file().isEmpty() || isWindowModified()) && !save())
        return;
    tell(QStringLiteral("Страница"), files_->page(form_, [this](const QString& proposed) {
        return ask_where_ ? ask_where_(proposed)
                          : QFileDialog::getSaveFileName(this, QStringLiteral("Къде да се запише страницата"),
                              proposed, QStringLiteral("Уеб страница (*.html)"));
    }));
}

void EditorWindow::tell(const QString& title, const SourceFiles::Made& made)
{
    // An empty text means nothing was made and nothing went wrong, so nothing is shown.
    if (made.text.isEmpty())
        return; // the teacher cancelled
    if (made.made)
        QMessageBox::information(this, title, made.text);
    else
        QMessageBox::warning(this, title, made.text);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!may_leave()) {
        event->ignore();
        return;
    }
    // The learner's windows close with the editor, the picture window too.
    preview_->stop();
    preview_->hide();
    event->accept();
}

void EditorWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange)
        name_window();
}

void EditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // on_resized is set only here, so a set callback means the window was shown before and the
    // setup runs once.
    if (preview_->on_resized)
        return; // shown before
    // The preview takes the size of the learner's window, known once it shows
    // a package: placed then, and again whenever it grows beyond the screen.
    preview_->on_resized = [this] {
        // Placed on the first resize that carries a package, and again whenever its frame leaves
        // the screen.
        if ((!preview_placed_ && preview_->package())
            || !screen()->availableGeometry().contains(preview_->frameGeometry()))
            place_preview();
    };
    preview_->adjustSize();
    place_preview();
    preview_->show();
}

void EditorWindow::place_preview()
{
    // Stays true once a placement happened with a package shown.
    preview_placed_ = preview_placed_ || preview_->package();
    // Before the desktop has framed it, its frame is taken to be as thick as the editor's.
    const QSize frame = preview_->isVisible() ? preview_->frameGeometry().size()
                                              : preview_->size() + (frameGeometry().size() - size());
    preview_->move(preview_position(screen()->availableGeometry(), frameGeometry(), frame));
}

} // namespace editor::qt
