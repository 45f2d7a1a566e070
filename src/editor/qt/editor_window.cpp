// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/editor_window.h"

#include "authoring/handout/deb.h"
#include "authoring/problem.h"
#include "authoring/qt/pictures.h"
#include "authoring/xml/readers.h"
#include "editor/names.h"
#include "editor/qt/lines.h"
#include "editor/qt/message_list.h"
#include "editor/qt/preview.h"
#include "editor/qt/rows_table.h"
#include "editor/save.h"
#include "toolkit/qt/translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace editor::qt {

namespace {

    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    const char* const name_description
        = "Малки латински букви, цифри и тирета. Докато полето е празно, в него се вижда име, "
          "направено от заглавието; то се попълва, когато напишете заглавието и излезете от него.";

    QString counted(int n, const char* one, const char* many)
    {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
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

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , qt_texts_(std::make_unique<tk::qt::QtTextsInBulgarian>())
    , refresh_timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("editor"));
    // The editor keeps the desktop's font and colours: the preview's runtime
    // gives the application the learner's window's own.
    setFont(QApplication::font());
    setPalette(QApplication::palette());
    setAccessibleName(QStringLiteral("Редактор на тестове ZOL"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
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
    resize(
        std::min(area.width() - 40, std::max(1000, area.width() - 780)), std::min(area.height() - 60, 720));
    splitter->setSizes({ width() * 2 / 3, width() / 3 });

    preview_ = std::make_unique<Preview>(nullptr);
    refresh_timer_->setSingleShot(true);
    refresh_timer_->setInterval(0);
    connect(refresh_timer_, &QTimer::timeout, this, &EditorWindow::refresh);
    rows_->on_changed = [this] { form_changed(); };
    messages_->on_chosen = [this](const Cell& cell) { select(cell); };
    make_menus();
    setWindowModified(false);
    new_test();
}

EditorWindow::~EditorWindow()
{
    preview_.reset(); // the learner's windows go before the editor's widgets
    if (packaging_)
        packaging_->disconnect(this);
}

QWidget* EditorWindow::make_form()
{
    auto* form = new QWidget(this);
    auto* layout = new QVBoxLayout(form);
    auto* fields = new QFormLayout;
    title_ = new QLineEdit(form);
    title_->setObjectName(QStringLiteral("title"));
    title_->setAccessibleName(QStringLiteral("Заглавие"));
    title_->setPlaceholderText(QStringLiteral("напр. ZOL по история – владетели и събития"));
    instructions_ = new QPlainTextEdit(form);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setAccessibleName(QStringLiteral("Указание"));
    instructions_->setAccessibleDescription(
        QStringLiteral("Празно: указанието на програмата по подразбиране."));
    instructions_->setPlaceholderText(QStringLiteral("Празно: указанието на програмата по подразбиране."));
    instructions_->setTabChangesFocus(true);
    instructions_->setFixedHeight(5 * instructions_->fontMetrics().height() + 12);
    name_ = new QLineEdit(form);
    name_->setObjectName(QStringLiteral("name"));
    name_->setAccessibleName(QStringLiteral("Име на пакета"));
    name_->setAccessibleDescription(QString::fromUtf8(name_description));
    show_proposed_name();
    connect(title_, &QLineEdit::textChanged, this, [this] { show_proposed_name(); });
    // A title the teacher wrote gives the empty name its proposal once she leaves it.
    connect(title_, &QLineEdit::editingFinished, this, [this] {
        if (!title_->isModified() || !name_->text().isEmpty())
            return;
        const std::string proposal = proposed_package_name(title_->text().toStdString());
        if (!proposal.empty())
            name_->setText(qstr(proposal));
    });
    version_ = new QLineEdit(form);
    version_->setObjectName(QStringLiteral("version"));
    version_->setAccessibleName(QStringLiteral("Версия"));
    fields->addRow(QStringLiteral("&Заглавие:"), title_);
    fields->addRow(QStringLiteral("&Указание:"), instructions_);
    auto* package_row = new QHBoxLayout;
    package_row->addWidget(name_, 3);
    auto* version_label = new QLabel(QStringLiteral("&Версия:"), form);
    version_label->setBuddy(version_);
    package_row->addWidget(version_label);
    package_row->addWidget(version_, 1);
    fields->addRow(QStringLiteral("&Име на пакета:"), package_row);
    if (auto* label = qobject_cast<QLabel*>(fields->labelForField(package_row)))
        label->setBuddy(name_);

    // The layout in pixels: the window's width, and each list's left edge and width.
    auto* layout_row = new QHBoxLayout;
    const char* names[] = { "Ширина на прозореца", "Ляв списък: отляво", "Ляв списък: ширина",
        "Десен списък: отляво", "Десен списък: ширина" };
    const char* labels[] = { "&Прозорец", "&Ляв списък", nullptr, "&Десен списък", nullptr };
    for (std::size_t k = 0; k < layout_.size(); ++k) {
        auto* spin = new QSpinBox(form);
        spin->setObjectName(QStringLiteral("layout%1").arg(k));
        spin->setRange(0, content::max_twips / tk::twips_per_pixel);
        spin->setSuffix(QStringLiteral(" px"));
        spin->setAccessibleName(QString::fromUtf8(names[k]) + QStringLiteral(", в пиксели"));
        spin->setToolTip(spin->accessibleName());
        if (labels[k]) {
            auto* label = new QLabel(QString::fromUtf8(labels[k]) + QLatin1Char(':'), form);
            label->setBuddy(spin);
            layout_row->addWidget(label);
        }
        layout_row->addWidget(spin);
        layout_[k] = spin;
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (showing_)
                return;
            Layout& l = form_.layout;
            Length* lengths[] = { &l.window_width, &l.left_list.x, &l.left_list.width, &l.right_list.x,
                &l.right_list.width };
            for (std::size_t i = 0; i < layout_.size(); ++i)
                lengths[i]->set_pixels(layout_[i]->value());
            form_changed();
        });
    }
    layout_row->addStretch();
    fields->addRow(QStringLiteral("Оформление:"), layout_row);
    layout->addLayout(fields);

    auto* rows_label
        = new QLabel(QStringLiteral("&Редове (Ctrl+Enter: нов ред, Ctrl+V: поставяне от таблица):"), form);
    rows_ = new RowsTable(pictures_, form);
    rows_label->setBuddy(rows_);
    layout->addWidget(rows_label);
    layout->addWidget(rows_, 1);

    connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (showing_)
            return;
        form_.title = text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
        form_changed();
    });
    connect(instructions_, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_)
            return;
        form_.instructions = lines_or_none(instructions_->toPlainText());
        form_changed();
    });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (showing_)
            return;
        form_.name = text.toStdString();
        form_changed();
    });
    connect(version_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (showing_)
            return;
        form_.version = text.toStdString();
        form_changed();
    });
    return form;
}

void EditorWindow::make_menus()
{
    const auto add = [this](QMenu* menu, const QString& text, QList<QKeySequence> keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    add(file, QStringLiteral("&Нов тест"), { QKeySequence::New }, [this] {
        if (may_leave())
            new_test();
    });
    add(file, QStringLiteral("&Отваряне…"), { QKeySequence::Open }, [this] { open(); });
    add(file, QStringLiteral("&Запис"), { QKeySequence::Save }, [this] { save(); });
    add(file, QStringLiteral("Запис &като…"), { QKeySequence(QStringLiteral("Ctrl+Shift+S")) },
        [this] { save_as(); });
    file->addSeparator();
    add(file, QStringLiteral("&Пакет"), {}, [this] { package(); });
    file->addSeparator();
    add(file, QStringLiteral("&Изход"), { QKeySequence::Quit }, [this] { close(); });

    QMenu* rows = menuBar()->addMenu(QStringLiteral("&Редове"));
    add(rows, QStringLiteral("&Нов ред"),
        { QKeySequence(QStringLiteral("Ctrl+Return")), QKeySequence(QStringLiteral("Ctrl+Enter")) },
        [this] { rows_->add_row(); });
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
    form_.rows.resize(1);
    import_messages_.clear();
    original_.clear();
    pictures_.set_embedded(".", {});
    folder_.clear();
    set_file({});
    show_form();
    setWindowModified(false);
    title_->setFocus(Qt::OtherFocusReason);
}

bool EditorWindow::open_file(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, QStringLiteral("Отваряне"),
            QStringLiteral("Файлът %1 не може да се отвори: проверете името му и правата за четене.")
                .arg(path));
        return false;
    }
    const QByteArray bytes = in.readAll();
    const std::string text = bytes.toStdString();
    const std::string file = path.toStdString();
    const authoring::Format format = authoring::format_of(text, file);
    authoring::ImportOptions options;
    // A sheet has no title: the file's name stands for it until one is written.
    if (format == authoring::Format::csv)
        options.title = QFileInfo(path).completeBaseName().toStdString();
    std::vector<authoring::Problem> problems;
    std::optional<TestForm> opened = editor::open(text, file, problems, options, authoring::xml::read_xml);
    if (!opened) {
        // A file of several matching questions: the teacher picks one, as
        // --question picks it for the checker, from the list the reader gave.
        QStringList questions;
        for (const authoring::Problem& problem : problems) {
            const QString message = qstr(problem.message);
            if (message.startsWith(QStringLiteral("въпрос "))
                && message.contains(QStringLiteral("--question ")))
                questions << message.section(QStringLiteral(": във файла"), 0, 0);
        }
        bool chosen = false;
        const QString question = questions.isEmpty()
            ? QString()
            : QInputDialog::getItem(this, QStringLiteral("Отваряне"),
                QStringLiteral("Файлът съдържа %1 въпроса за съответствие. "
                               "Тестът се прави от един: кой да се отвори?")
                    .arg(questions.size()),
                questions, 0, false, &chosen);
        if (chosen) {
            options.question = static_cast<int>(questions.indexOf(question)) + 1;
            problems.clear();
            opened = editor::open(text, file, problems, options, authoring::xml::read_xml);
        }
    }
    if (!opened) {
        QStringList lines;
        for (const authoring::Problem& problem : problems)
            lines << qstr(authoring::located(file, problem));
        QMessageBox::warning(this, QStringLiteral("Отваряне"),
            QStringLiteral("Файлът не може да се отвори като тест:\n\n") + lines.join(QLatin1Char('\n')));
        return false;
    }
    form_ = std::move(*opened);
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
    pictures_.set_embedded(folder_, form_.embedded_pictures);
    if (format == authoring::Format::toml) {
        original_ = text;
        set_file(QFileInfo(path).absoluteFilePath());
    } else {
        // Saved as TOML beside it, under the name the teacher chooses.
        original_.clear();
        set_file({});
    }
    show_form();
    setWindowModified(false);
    return true;
}

bool EditorWindow::save_to(const QString& path)
{
    const std::filesystem::path folder = QFileInfo(path).absolutePath().toStdString();
    TestForm saved = form_;
    const std::filesystem::path from = std::filesystem::absolute(picture_folder());
    // Pictures a source carried inside it become files beside the test, under
    // the names the reader stored them by (file names, made distinct there).
    const std::string pictures_folder = QFileInfo(path).completeBaseName().toStdString() + "-pictures";
    for (FormRow& row : saved.rows) {
        if (!row.picture)
            continue;
        if (const auto inside = saved.embedded_pictures.find(*row.picture);
            inside != saved.embedded_pictures.end()) {
            const std::filesystem::path name = std::filesystem::path(*row.picture).filename();
            std::error_code error;
            std::filesystem::create_directories(folder / pictures_folder, error);
            QSaveFile picture(QString::fromStdString((folder / pictures_folder / name).string()));
            if (error || !picture.open(QIODevice::WriteOnly)
                || picture.write(inside->second.data(), static_cast<qint64>(inside->second.size()))
                    != static_cast<qint64>(inside->second.size())
                || !picture.commit()) {
                QMessageBox::warning(this, QStringLiteral("Запис"),
                    QStringLiteral("Картината %1 не може да се запише в %2: проверете мястото и правата.")
                        .arg(qstr(name.string()), qstr((folder / pictures_folder).string())));
                return false;
            }
            row.picture = pictures_folder + "/" + name.generic_string();
        } else {
            row.picture = moved(*row.picture, from, folder);
        }
    }
    saved.embedded_pictures.clear();
    // Over the TOML it was opened from: its comments, key order and spelling stay.
    const std::string text = to_toml(saved, original_);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !out.commit()) {
        QMessageBox::warning(this, QStringLiteral("Запис"),
            QStringLiteral("Тестът не може да се запише в %1: проверете папката и правата за писане.")
                .arg(path));
        return false;
    }
    // The rows are now the saved file's tables, in their order.
    number_rows(saved);
    form_ = std::move(saved);
    import_messages_.clear();
    original_ = text;
    folder_ = folder.string();
    pictures_.set_embedded(folder_, {});
    set_file(QFileInfo(path).absoluteFilePath());
    show_form();
    setWindowModified(false);
    statusBar()->showMessage(QStringLiteral("Записано: %1").arg(file_), 5000);
    return true;
}

bool EditorWindow::save()
{
    return file_.isEmpty() ? save_as() : save_to(file_);
}

bool EditorWindow::save_as()
{
    QString suggested = file_;
    if (suggested.isEmpty())
        suggested = QDir(folder_.empty() ? QDir::currentPath() : qstr(folder_))
                        .filePath(QStringLiteral("test.toml"));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Запис на теста"), suggested, QStringLiteral("Тестове в TOML (*.toml)"));
    if (path.isEmpty())
        return false;
    return save_to(path.endsWith(QStringLiteral(".toml")) ? path : path + QStringLiteral(".toml"));
}

void EditorWindow::open()
{
    if (!may_leave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Отваряне на тест"),
        folder_.empty() ? QDir::currentPath() : qstr(folder_),
        QStringLiteral("Тестове (*.toml *.csv *.tsv *.txt *.gift *.xml);;Всички файлове (*)"));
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
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::set_file(const QString& file)
{
    file_ = file;
    setWindowTitle((file_.isEmpty() ? QStringLiteral("Нов тест") : QFileInfo(file_).fileName())
        + QStringLiteral("[*] – Редактор на тестове ZOL"));
}

std::string EditorWindow::picture_folder() const
{
    return folder_.empty() ? "." : folder_;
}

void EditorWindow::show_form()
{
    showing_ = true;
    title_->setText(qstr(form_.title.value_or("")));
    instructions_->setPlainText(form_.instructions ? joined(*form_.instructions) : QString());
    name_->setText(qstr(form_.name));
    version_->setText(qstr(form_.version));
    const Layout& l = form_.layout;
    const Length* lengths[]
        = { &l.window_width, &l.left_list.x, &l.left_list.width, &l.right_list.x, &l.right_list.width };
    for (std::size_t k = 0; k < layout_.size(); ++k)
        layout_[k]->setValue(lengths[k]->pixels());
    showing_ = false;
    rows_->set_picture_folder(picture_folder());
    rows_->set_rows(form_.rows);
    refresh();
}

void EditorWindow::form_changed()
{
    form_.rows = rows_->rows();
    setWindowModified(true);
    refresh_timer_->start();
}

void EditorWindow::refresh()
{
    refresh_timer_->stop();
    Review review = editor::review(form_, picture_folder(), pictures_.reader(), authoring::qt::text_width);
    review.messages.insert(review.messages.begin(), import_messages_.begin(), import_messages_.end());
    // The checker's word on the name stands by its field too.
    QString name_problem;
    for (const Message& message : review.messages)
        if (message.cell.field == Field::name && name_problem.isEmpty())
            name_problem = MessageList::text_of(message);
    name_->setToolTip(name_problem);
    name_->setAccessibleDescription(name_problem.isEmpty()
            ? QString::fromUtf8(name_description)
            : name_problem + QLatin1Char(' ') + QString::fromUtf8(name_description));
    int refusals = 0;
    for (const Message& message : review.messages)
        refusals += message.problem.severity == authoring::Severity::refusal;
    const int warnings = static_cast<int>(review.messages.size()) - refusals;
    summary_->setText(counted(static_cast<int>(form_.rows.size()), "ред", "реда") + QStringLiteral(" · ")
        + counted(refusals, "грешка", "грешки") + QStringLiteral(" · ")
        + counted(warnings, "предупреждение", "предупреждения"));
    messages_->set_messages(std::move(review.messages));
    preview_->show_package(std::move(review.package));
}

void EditorWindow::select(const Cell& cell)
{
    switch (cell.field) {
    case Field::title:
        title_->setFocus(Qt::OtherFocusReason);
        title_->selectAll();
        break;
    case Field::name:
        name_->setFocus(Qt::OtherFocusReason);
        break;
    case Field::version:
        version_->setFocus(Qt::OtherFocusReason);
        break;
    case Field::instructions:
        instructions_->setFocus(Qt::OtherFocusReason);
        break;
    case Field::layout:
    case Field::window_width:
        layout_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case Field::left_list_x:
    case Field::left_list_width:
    case Field::right_list_x:
    case Field::right_list_width:
        layout_[static_cast<std::size_t>(cell.field) - static_cast<std::size_t>(Field::left_list_x) + 1]
            ->setFocus(Qt::OtherFocusReason);
        break;
    case Field::row:
        rows_->select_cell(cell.row, cell.column);
        break;
    case Field::test:
        break;
    }
}

void EditorWindow::package()
{
    if (packaging_)
        return;
    // The package needs a name: a test without one takes the one its title
    // gives, and is saved with it.
    if (form_.name.empty() && form_.title) {
        const std::string proposal = proposed_package_name(*form_.title);
        if (!proposal.empty())
            name_->setText(qstr(proposal));
    }
    if ((file_.isEmpty() || isWindowModified()) && !save())
        return;
    // zol-pack stands beside the editor, installed or in the build.
    const QString pack = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zol-pack"));
    if (!QFileInfo(pack).isExecutable()) {
        QMessageBox::warning(this, QStringLiteral("Пакет"),
            QStringLiteral("Командата zol-pack, която прави пакета, не е намерена до редактора (%1): "
                           "инсталирайте пакета zol отново.")
                .arg(pack));
        return;
    }
    const QFileInfo test(file_);
    std::string name = form_.name;
    if (name.empty() && authoring::is_package_name(test.completeBaseName().toStdString()))
        name = test.completeBaseName().toStdString();
    const auto from
        = authoring::handout::installation_beside(QCoreApplication::applicationFilePath().toStdString());
    const QString proposed
        = test.dir().filePath(qstr(authoring::handout::deb_file_name(name, form_.version, from)));
    const QString chosen = ask_where_
        ? ask_where_(proposed)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Къде да се запише пакетът"), proposed,
            QStringLiteral("Пакет на Debian (*.deb)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo target(chosen);
    const QString written = target.dir().filePath(QFileInfo(proposed).fileName());
    packaging_ = new QProcess(this);
    packaging_->setProcessChannelMode(QProcess::MergedChannels);
    statusBar()->showMessage(QStringLiteral("Пакетът се прави…"));
    connect(
        packaging_, &QProcess::finished, this, [this, written, target](int status, QProcess::ExitStatus how) {
            const QString output = QString::fromUtf8(packaging_->readAll()).trimmed();
            packaging_->deleteLater();
            packaging_ = nullptr;
            statusBar()->clearMessage();
            QString where = written;
            // zol-pack names the package itself; another name chosen in the dialog is given after.
            if (how == QProcess::NormalExit && status == 0
                && target.absoluteFilePath() != QFileInfo(written).absoluteFilePath()) {
                QFile::remove(target.absoluteFilePath());
                if (QFile::rename(written, target.absoluteFilePath()))
                    where = target.absoluteFilePath();
            }
            if (how == QProcess::NormalExit && status == 0) {
                QMessageBox::information(this, QStringLiteral("Пакет"),
                    QStringLiteral(
                        "Пакетът е записан в %1\n\nИнсталиране на този компютър:\n    sudo apt install %1")
                        .arg(QFileInfo(where).absoluteFilePath()));
                return;
            }
            QStringList last = output.split(QLatin1Char('\n'));
            if (last.size() > 20)
                last = last.mid(last.size() - 20);
            QMessageBox::warning(this, QStringLiteral("Пакет"),
                QStringLiteral("Пакетът не можа да се направи:\n\n") + last.join(QLatin1Char('\n')));
        });
    packaging_->start(pack, { QStringLiteral("deb"), QStringLiteral("-o"), target.absolutePath(), file_ });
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

void EditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (preview_->on_resized)
        return; // shown before
    // The preview takes the size of the learner's window, known once it shows
    // a package: placed then, and again whenever it grows beyond the screen.
    preview_->on_resized = [this] {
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
    preview_placed_ = preview_placed_ || preview_->package();
    // Before the desktop has framed it, its frame is taken to be as thick as the editor's.
    const QSize frame = preview_->isVisible() ? preview_->frameGeometry().size()
                                              : preview_->size() + (frameGeometry().size() - size());
    preview_->move(preview_position(screen()->availableGeometry(), frameGeometry(), frame));
}

void EditorWindow::show_proposed_name()
{
    const std::string proposal = proposed_package_name(title_->text().toStdString());
    name_->setPlaceholderText(proposal.empty()
            ? QStringLiteral("малки латински букви, цифри и тирета, напр. istoria-vladeteli")
            : qstr(proposal));
}

} // namespace editor::qt
