// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the teacher's editor on real widgets.
//
// The editor as the teacher uses it: typing in a cell, pasting a
// spreadsheet's columns, a message that takes her to its cell, and the
// learner's window in the preview following each change and holding what the
// built program holds.
#include "app/runtime.h"
#include "authoring/handout/pack.h"
#include "content/packed.h"
#include "editor/qt/command_line.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/message_list.h"
#include "editor/qt/picture_cache.h"
#include "editor/qt/preview.h"
#include "editor/qt/rows_table.h"
#include "qt_warnings.h"
#include "run/zol.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/style.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

using editor::Column;
using editor::qt::EditorWindow;
using run::ZOL;

// Turns this file's UTF-8 literals, most of them Cyrillic, into QString.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString example(const char* path)
{
    // ZOL_SOURCE_DIR is joined as a string literal, so example paths resolve against the source
    // tree whatever the working directory.
    return QStringLiteral(ZOL_SOURCE_DIR "/") + QLatin1String(path);
}

// Every text and picture a package holds, in order, as lines to compare.
QStringList contents(const content::Package& package)
{
    // Each line names its list and index, as in "Danni(1) 0: Мусала", so a QCOMPARE of two
    // packages points at the first differing item.
    QStringList lines;
    const auto list = [&](const char* what, const content::ItemList& items) {
        for (int i = 0; i < items.ListCount(); ++i)
            lines << QStringLiteral("%1 %2: ").arg(QLatin1String(what)).arg(i)
                    + QString::fromStdString(items.List(i));
    };
    // Only sides 0, 1 and 3 of Danni enter the comparison.
    for (int side : { 0, 1, 3 })
        list(side == 0 ? "Danni(0)" : side == 1 ? "Danni(1)" : "Danni(3)", package.Danni(side));
    // k runs up to explanation_lists inclusive, so explanation_lists + 1 lists are compared.
    for (int k = 0; k <= content::explanation_lists; ++k)
        list(qPrintable(QStringLiteral("Otgowor(%1)").arg(k)), package.Otgowor(k));
    list("Spis_graf", package.Spis_graf());
    lines << QStringLiteral("Ukazanie: ") + QString::fromStdString(package.Ukazanie());
    // Empty picture boxes are skipped. A picture is summed up by its size and a hash of its 32-bit
    // pixel words, so equal images give equal lines.
    for (int k = 0; k <= content::picture_boxes; ++k)
        if (const tk::PictureRef picture = package.Graphika(k))
            lines << QStringLiteral("Graphika(%1): %2x%3 %4")
                         .arg(k)
                         .arg(picture->pixel_width)
                         .arg(picture->pixel_height)
                         .arg(qHashBits(
                             picture->pixels.data(), picture->pixels.size() * sizeof(std::uint32_t)));
    return lines;
}

QStringList items_of(const tk::ListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items << QString::fromStdString(list.List(i));
    return items;
}

// Key by key, Cyrillic too (QTest::keyClicks takes Latin-1 alone).
void type_text(QWidget* widget, const QString& text)
{
    // Each character goes as its own key click, with Key_unknown and the character as its text, so
    // the widget inserts exactly that character.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Keys to whichever widget has the focus, as the keyboard sends them (a line
// break as Return); then what a view posts for after a key (a cell's commit)
// is done.
void keys(const QString& text)
{
    // Only a line break becomes a key (Return). A tab character would go as text, so callers move
    // between cells with press(Qt::Key_Tab).
    for (const QChar ch : text)
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::sendKeyEvent(
                QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    // sendPostedEvents runs at once whatever the key posted, so the form can be read as soon as
    // press returns.
    QCoreApplication::sendPostedEvents();
}

// An absent text reads as empty, so a missing value and an empty one compare alike.
QString qs(const std::optional<std::string>& text)
{
    return QString::fromStdString(text.value_or(""));
}

// Absent lines and an empty vector both give an empty string. held passes " | " to match how the
// table shows explanation lines.
QString lines(
    const std::optional<std::vector<std::string>>& lines, const QString& between = QStringLiteral("\n"))
{
    QStringList texts;
    for (const std::string& line : lines.value_or(std::vector<std::string> {}))
        texts << QString::fromStdString(line);
    return texts.join(between);
}

// Three rows of mountains and their peaks, the first with a picture.
const char* const mountains_toml = "title = \"Планини\"\n"
                                   "[[pair]]\nleft = \"Рила\"\nright = \"Мусала\"\npicture = \"rila.png\"\n"
                                   "[[pair]]\nleft = \"Пирин\"\nright = \"Вихрен\"\n"
                                   "explanation = [\"Най-високият връх на Пирин.\", \"2914 м\"]\n"
                                   "[[pair]]\nleft = \"Витоша\"\nright = \"Черни връх\"\n";

// Each slot gets a new EditorWindow from init, shown, active and titled Звания, and cleanup
// destroys it. folder belongs to the test object, so files written in one slot are still there in
// the next unless rewritten.
class EditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindow> editor;
    // The folder and its contents are removed when the test object is destroyed.
    QTemporaryDir folder;

    editor::qt::RowsTable& table() const { return editor->rows(); }
    const editor::TestForm& form() const { return editor->form(); }
    // runtime() is dereferenced without a check, so this is called only after the preview has
    // started.
    ZOL& learner() const { return editor->preview().runtime()->program().main_window(); }

    // The teacher types text into a cell of the table, key by key, and leaves it with Enter.
    void type_in(int row, Column column, const char* text)
    {
        // The column's section is made current and its editor opened. The focus then lies in that
        // editor, where the key clicks go.
        table().set_current(row, editor::qt::RowsTable::section_of(column));
        table().edit(table().currentIndex());
        QWidget* cell = QApplication::focusWidget();
        QVERIFY(cell);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier); // what the cell held goes
        type_text(cell, q(text));
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(); // the view commits the cell after the key, as its event loop
                                              // would
        editor->refresh();
    }

    // The messages' texts, in the list's order, as the list shows them.
    QStringList messages() const
    {
        QStringList texts;
        for (const editor::Message& message : editor->messages().messages())
            texts << editor::qt::MessageList::text_of(message);
        return texts;
    }

    // What the fields and the table show, and what the form holds, in the same words.
    QStringList shown() const
    {
        // The order is title, instructions, the spin boxes layout0 to layout4, then four sections
        // for each row. held lists the form in the same order, so QCOMPARE(shown(), held()) checks
        // every field and cell at once.
        QStringList texts { editor->title_edit().text(),
            editor->findChild<QPlainTextEdit*>(QStringLiteral("instructions"))->toPlainText() };
        for (int k = 0; k < 5; ++k)
            texts << QString::number(
                editor->findChild<QSpinBox*>(QStringLiteral("layout%1").arg(k))->value());
        for (int row = 0; row < table().row_count(); ++row)
            for (int section = 0; section < 4; ++section)
                texts << table().shown(row, section);
        return texts;
    }
    QStringList held() const
    {
        // Lengths are compared in pixels, and a picture by its last path segment:
        // "pictures/rila.png" and "rila.png" read alike.
        QStringList texts { qs(form().title), lines(form().instructions) };
        const editor::Layout& l = form().layout;
        for (const editor::Length& length :
            { l.window_width, l.left_list.x, l.left_list.width, l.right_list.x, l.right_list.width })
            texts << QString::number(length.pixels());
        for (const editor::FormRow& row : form().rows)
            texts << qs(row.left) << qs(row.right) << lines(row.explanation, QStringLiteral(" | "))
                  << qs(row.picture).section(QLatin1Char('/'), -1);
        return texts;
    }

    // The undo action is found by its object name "undo". Its text carries the name of the step
    // that undo would take back.
    QString undo_text() const { return editor->findChild<QAction*>(QStringLiteral("undo"))->text(); }

    // The mountains written to the temporary folder, with their picture.
    QString mountains()
    {
        // A 24 × 16 dark green image is written as rila.png, so the first row's picture resolves
        // when mountains.toml is opened. An empty path means a write failed.
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        if (!picture.save(folder.filePath(QStringLiteral("rila.png"))))
            return {};
        return written("mountains.toml", mountains_toml);
    }

    // A test source written to the temporary folder.
    QString written(const char* name, const QByteArray& toml)
    {
        // Any earlier file of the same name in the folder is overwritten. An empty path is
        // returned if opening or writing fails.
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(toml) < 0)
            return {};
        return path;
    }

    // Clicks the first message whose text holds part.
    void click_message(const QString& part)
    {
        // The message is scrolled into view before the click, so its rectangle lies inside the
        // viewport. If no text matches, the failure prints every message.
        editor::qt::MessageList& list = editor->messages();
        const QStringList texts = messages();
        int found = 0;
        while (found < texts.size() && !texts[found].contains(part))
            ++found;
        QVERIFY2(found < texts.size(), qPrintable(messages().join(QLatin1Char('\n'))));
        QListWidgetItem* item = list.item(found);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        editor = std::make_unique<EditorWindow>();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // Activating the editor and waiting for it matters because keys() and press() send to
        // QApplication::focusWidget, which lies in the active window.
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        // Several tests rely on this title: the name proposal zvania, and the accessible value
        // Звания.
        type_text(&editor->title_edit(), q("Звания"));
    }
    // Each slot ends with the editor destroyed, so the next one starts from a new window.
    void cleanup() { editor.reset(); }

    void typingInACellChangesTheRowAndItsMessagesAtOnce()
    {
        type_in(0, Column::left, "сержант");
        QCOMPARE(form().rows.at(0).left, std::optional<std::string>("сержант"));
        QCOMPARE(messages(),
            QStringList({ q("грешка: тестът няма нито един десен израз: попълнете клетката „Десен израз“ "
                            "поне на един ред") }));
        // A left expression alone draws the error about having no right expression, and the
        // preview then holds no package. The learner's list is read only after the right side
        // clears the message.
        QVERIFY(!editor->preview().package());
        type_in(0, Column::right, "старшина");
        QCOMPARE(form().rows.at(0).right, std::optional<std::string>("старшина"));
        QCOMPARE(messages(), QStringList());
        // The learner's left list holds exactly the typed row.
        QCOMPARE(items_of(learner().Slowo[ZOL::left]), QStringList({ q("сержант") }));
        QVERIFY(editor->modified());
    }

    void pastingTwoColumnsFillsRowsFromTheCurrentCell()
    {
        // The first row has an explanation that two pasted columns leave alone.
        table().set_current(0, 2);
        // Section 2 is the explanation. It is typed and left with Tab, so row 0's explanation is
        // committed before the paste.
        table().edit(table().currentIndex());
        keys(q("Най-ниското звание."));
        press(Qt::Key_Tab);
        // A tab separates columns and a line break separates rows. Three lines of two cells fill
        // left and right of rows 0 to 2, starting at the current cell (0, 0).
        QApplication::clipboard()->setText(q("редник\tматрос\nефрейтор\tстарши матрос\nсержант\tстаршина\n"));
        table().set_current(0, 0);
        table().setFocus();
        QTest::keySequence(&table(), QKeySequence::Paste);
        QCOMPARE(table().row_count(), 3);
        QCOMPARE(form().rows.size(), std::size_t(3));
        // The explanation typed before survives, since two pasted columns reach only sections 0
        // and 1.
        QCOMPARE(
            form().rows[0].explanation, std::optional(std::vector<std::string> { "Най-ниското звание." }));
        QCOMPARE(form().rows[1].left, std::optional<std::string>("ефрейтор"));
        QCOMPARE(form().rows[1].right, std::optional<std::string>("старши матрос"));
        QCOMPARE(table().shown(2, 1), q("старшина"));
        // The learner's lists are read after refresh, as in type_in.
        editor->refresh();
        QCOMPARE(items_of(learner().Slowo[ZOL::right]),
            QStringList({ q("матрос"), q("старши матрос"), q("старшина") }));
    }

    // Each row first pastes а, б, в, makes a row current and sends the keys. It then checks the
    // left column in the table and in the form, and which row is current: Alt+Up on row 2 puts в
    // above б and leaves row 1 current.
    void rowsAreAddedRemovedAndMovedFromTheMenuKeys_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("lefts");
        QTest::addColumn<int>("current_after");
        QTest::newRow("Ctrl+Enter adds a row below the current one")
            << 0 << QKeySequence(QStringLiteral("Ctrl+Return"))
            << QStringList({ q("а"), QString(), q("б"), q("в") }) << 1;
        QTest::newRow("Ctrl+Delete removes the current row")
            << 1 << QKeySequence(QStringLiteral("Ctrl+Delete")) << QStringList({ q("а"), q("в") }) << 1;
        QTest::newRow("Alt+Up moves it up")
            << 2 << QKeySequence(QStringLiteral("Alt+Up")) << QStringList({ q("а"), q("в"), q("б") }) << 1;
        QTest::newRow("Alt+Down moves it down")
            << 0 << QKeySequence(QStringLiteral("Alt+Down")) << QStringList({ q("б"), q("а"), q("в") }) << 1;
        QTest::newRow("the last row does not move down")
            << 2 << QKeySequence(QStringLiteral("Alt+Down")) << QStringList({ q("а"), q("б"), q("в") }) << 2;
    }
    void rowsAreAddedRemovedAndMovedFromTheMenuKeys()
    {
        QFETCH(int, current);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, lefts);
        QFETCH(int, current_after);
        QApplication::clipboard()->setText(q("а\nб\nв\n"));
        table().set_current(0, 0);
        table().setFocus();
        press(Qt::Key_V, Qt::ControlModifier);
        table().set_current(current, 0);
        // The sequence is sent to the editor window itself, not to the table.
        QTest::keySequence(editor.get(), keys);
        QStringList shown;
        QStringList kept;
        for (int row = 0; row < table().row_count(); ++row) {
            shown << table().shown(row, 0);
            kept << QString::fromStdString(form().rows.at(static_cast<std::size_t>(row)).left.value_or(""));
        }
        QCOMPARE(shown, lefts);
        QCOMPARE(kept, lefts);
        QCOMPARE(table().current_row(), current_after);
    }

    void aMessageTakesTheTeacherToItsCell()
    {
        // The third row repeats ефрейтор on the left and матрос on the right, and has an empty
        // explanation line. The test needs at least one message tied to a cell of row index 2.
        const QString path = written("repeated.toml",
            "title = \"Звания\"\n"
            "[[pair]]\nleft = \"редник\"\nright = \"матрос\"\n"
            "[[pair]]\nleft = \"ефрейтор\"\nright = \"старши матрос\"\n"
            "[[pair]]\nleft = \"ефрейтор\"\nright = \"матрос\"\nexplanation = [\"едно\", \"\"]\n");
        QVERIFY(editor->open_file(path));
        editor::qt::MessageList& list = editor->messages();
        // The last matching message is taken; its cell is where both the click and Enter must
        // lead.
        int found = -1;
        for (std::size_t k = 0; k < list.messages().size(); ++k)
            if (list.messages()[k].cell.row == 2 && list.messages()[k].cell.column != Column::none)
                found = static_cast<int>(k);
        QVERIFY2(found >= 0, "a message about a cell of the third row");
        const editor::Cell cell = list.messages()[static_cast<std::size_t>(found)].cell;
        // By a click, and by Enter, which a screen reader's user hears the row and column of.
        for (const bool enter : { false, true }) {
            // The current cell goes back to (0, 0) before each try, so the jump to row 2 is seen
            // each time.
            table().set_current(0, 0);
            if (enter) {
                list.setFocus();
                list.setCurrentRow(found);
                press(Qt::Key_Return);
            } else {
                QListWidgetItem* item = list.item(found);
                list.scrollToItem(item);
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
            }
            QCOMPARE(table().current_row(), 2);
            QCOMPARE(table().current_column(), editor::qt::RowsTable::section_of(cell.column));
            QVERIFY(table().hasFocus());
            QVERIFY(!editor->said().isEmpty());
            // said() holds what the editor announced. Its last entry starts with "ред 3, " (row
            // index 2 counted from 1) and equals MessageList's place text for the cell.
            QVERIFY2(editor->said().last().startsWith(q("ред 3, ")), qPrintable(editor->said().last()));
            QCOMPARE(editor->said().last(), editor::qt::MessageList::place_of(cell));
        }
    }

    void aFileOfSeveralQuestionsAsksWhichToOpen()
    {
        const QString path = written("bank.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
            "<question type=\"matching\"><name><text>Реки</text></name>"
            "<questiontext format=\"html\"><text>Свържете.</text></questiontext>"
            "<subquestion format=\"html\"><text>Дунав</text><answer><text>Черно "
            "море</text></answer></subquestion>"
            "<subquestion format=\"html\"><text>Нил</text><answer><text>Средиземно "
            "море</text></answer></subquestion>"
            "</question>\n"
            "<question type=\"matching\"><name><text>Столици</text></name>"
            "<questiontext format=\"html\"><text>Свържете.</text></questiontext>"
            "<subquestion "
            "format=\"html\"><text>България</text><answer><text>София</text></answer></subquestion>"
            "<subquestion "
            "format=\"html\"><text>Гърция</text><answer><text>Атина</text></answer></subquestion>"
            "</question>\n</quiz>\n");
        QStringList offered;
        // The choice dialog is modal, so open_file waits in its own event loop. This zero-delay
        // timer fires inside that loop, picks the second offer and accepts. offered.value(1) is
        // empty when fewer than two are offered, so that case fails the compare rather than
        // crashing.
        QTimer::singleShot(0, this, [&offered] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(offered.value(1));
            dialog->accept();
        });
        QVERIFY(editor->open_file(path));
        // Listed as the checker lists them, by number, name and line.
        QCOMPARE(offered, QStringList({ q("въпрос 1 „Реки“ (ред 3)"), q("въпрос 2 „Столици“ (ред 4)") }));
        // The second question, Столици, was opened: its first left expression is България.
        QCOMPARE(form().rows.at(0).left, std::optional<std::string>("България"));
    }

    void previewFollowsAnEdit()
    {
        QVERIFY(editor->open_file(example("examples/lica-na-figuri.toml")));
        // The view that opens with the example must be visible, and the learner's caption must
        // equal the form's title.
        QWidget* before = editor->preview().main_view();
        QVERIFY(before && before->isVisible());
        QCOMPARE(learner().Caption(), form().title.value());
        editor->title_edit().selectAll();
        type_text(&editor->title_edit(), q("Лица"));
        editor->refresh();
        QCOMPARE(learner().Caption(), std::string("Лица"));
        QCOMPARE(editor->preview().windowTitle(), q("Преглед: Лица"));
        // Row 5 gets a right expression with non-ASCII symbols, which must appear among the
        // learner's right items.
        type_in(5, Column::right, "S = π r²");
        QVERIFY(items_of(learner().Slowo[ZOL::right]).contains(q("S = π r²")));
        QVERIFY(editor->preview().main_view()->isVisible());
    }

    // The learner's style, colours and font are the preview's alone: after the
    // preview started, the editor's message boxes and dialogs still come up in
    // the application's.
    void theLearnersLookStaysInThePreview()
    {
        // The application's font and palette are saved before any preview starts. The learner's
        // default font must differ in family, or the later comparisons could not tell the two
        // apart.
        const QFont font = QApplication::font();
        const QPalette palette = QApplication::palette();
        const QFont learners = tk::qt::qfont(tk::WindowDesign {}.font);
        QVERIFY2(learners.family() != font.family(), "the learner's font must differ to be told apart");
        QVERIFY(editor->open_file(example("examples/lica-na-figuri.toml")));
        editor->title_edit().selectAll();
        type_text(&editor->title_edit(), q("Лица")); // and the preview starts afresh
        editor->refresh();
        QWidget* view = editor->preview().main_view();
        QVERIFY(view);
        // Every widget inside the learner's view must use the program style, while the
        // application's style, font and palette stay as saved.
        const QList<QWidget*> learner_widgets = view->findChildren<QWidget*>();
        QVERIFY(!learner_widgets.isEmpty());
        for (QWidget* widget : learner_widgets)
            QVERIFY2(tk::qt::is_program_style(widget->style()), qPrintable(widget->objectName()));
        QCOMPARE(editor->preview().font().family(), learners.family());
        QCOMPARE(QApplication::font(), font);
        QVERIFY(QApplication::palette() == palette);
        QVERIFY(!tk::qt::is_program_style(QApplication::style()));

        QFont box_font;
        bool box_in_program_style = true;
        // Another zero-delay timer catches the modal message box raised by opening a missing file.
        // It records the box's font and style, then closes it; open_file returns false.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<QMessageBox*>(box));
            box_font = box->font();
            box_in_program_style = tk::qt::is_program_style(box->style());
            box->close();
        });
        QVERIFY(!editor->open_file(folder.filePath(QStringLiteral("missing.toml"))));
        QCOMPARE(box_font, editor->font());
        QVERIFY(!box_in_program_style);
        // A dialog made now with the editor as its parent must still get the editor's font, the
        // saved palette and a style that is not the program's.
        QInputDialog dialog(editor.get());
        dialog.ensurePolished();
        QCOMPARE(dialog.font(), editor->font());
        QVERIFY(dialog.palette() == palette);
        QVERIFY(!tk::qt::is_program_style(dialog.style()));
    }

    // What the screen shows is heard: the preview is a window, a field reads
    // its whole text and its example only while empty, an empty cell says so,
    // and the window's name says the file and whether it has unsaved changes.
    void aScreenReaderIsToldWhatTheScreenShows()
    {
        // The preview must be announced as a window of its own.
        QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(&editor->preview());
        QVERIFY(preview);
        QCOMPARE(preview->role(), QAccessible::Window);

        QLineEdit& title = editor->title_edit();
        const QString example = title.placeholderText();
        QVERIFY(!example.isEmpty());
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&title);
        QCOMPARE(field->text(QAccessible::Name), q("Заглавие"));
        QCOMPARE(field->text(QAccessible::Value), q("Звания"));
        // While the field holds text, its description must not repeat the placeholder example.
        QVERIFY2(!field->text(QAccessible::Description).contains(example),
            qPrintable(field->text(QAccessible::Description)));
        QAccessibleTextInterface* text = field->textInterface();
        QVERIFY(text);
        int start = -1;
        int end = -1;
        // attributes at offset 3 reports the run of equal attributes around that offset. The whole
        // title is one run, 0 to 6, the length of Звания.
        text->attributes(3, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, static_cast<int>(q("Звания").size()));
        // Once cleared, the field's description becomes the placeholder example.
        title.clear();
        QCOMPARE(field->text(QAccessible::Description), example);

        type_in(0, Column::left, "сержант");
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(&table())->tableInterface();
        QVERIFY(cells);
        // Row 0 reads its filled left cell as сержант, its empty right cell as празно and its
        // picture cell as без картина.
        const QStringList heard { cells->cellAt(0, 0)->text(QAccessible::Name),
            cells->cellAt(0, 1)->text(QAccessible::Name), cells->cellAt(0, 3)->text(QAccessible::Name) };
        QCOMPARE(heard, QStringList({ q("сержант"), q("празно"), q("без картина") }));

        // The accessible name gives the file name (Нов тест before any save) and notes unsaved
        // changes. Saving drops the note and announces Записано with the file name.
        QCOMPARE(editor->accessibleName(), q("Нов тест, незаписани промени – Редактор на тестове ZOL"));
        QVERIFY(editor->save_to(folder.filePath(QStringLiteral("zvania.toml"))));
        QCOMPARE(editor->accessibleName(), q("zvania.toml – Редактор на тестове ZOL"));
        QCOMPARE(editor->said().last(), q("Записано: zvania.toml"));
        // A new row, and the refusal it brings, said in one.
        press(Qt::Key_Return, Qt::ControlModifier);
        // QTRY waits because a new message is announced only after a pause, as
        // aNewMessageIsSaidOnce shows. The new row and its error come in one announcement.
        QTRY_VERIFY(editor->said().last().startsWith(q("Нов ред 2 от 2. Ново съобщение: ред 2: грешка")));
        QCOMPARE(editor->accessibleName(), q("zvania.toml, незаписани промени – Редактор на тестове ZOL"));
    }

    // A refusal or warning that a change brings is said once, after the
    // teacher pauses; the messages of a file opened are not news.
    void aNewMessageIsSaidOnce()
    {
        QVERIFY(editor->open_file(mountains()));
        // A second's wait gives any delayed announcement time to fire; opening the file must have
        // said nothing.
        QTest::qWait(1000);
        QVERIFY2(editor->said().isEmpty(), qPrintable(editor->said().join(QLatin1Char('\n'))));
        type_in(1, Column::left, "Рила"); // the first row's left expression again
        // The repeated Рила draws an error on row index 1's left expression, which the text counts
        // from 1 as "ред 2".
        const QStringList before = messages();
        QString repeated;
        for (const QString& message : before)
            if (message.startsWith(q("ред 2, ляв израз: грешка")))
                repeated = message;
        QVERIFY2(!repeated.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        // QTRY waits for the pause; the list then holds exactly one announcement, the message
        // prefixed with "Ново съобщение: ".
        QTRY_COMPARE(editor->said(), QStringList { q("Ново съобщение: ") + repeated });
        // Changes that leave it standing do not say it again.
        type_in(2, Column::right, "Черни връх, 2290 м");
        QTest::qWait(1000);
        // A change that leaves the message standing adds no second announcement, even after
        // another second.
        QCOMPARE(editor->said().size(), 1);
    }

    // The pictures a source carries, written beside the TOML the editor saves
    // or zol-pack imports to: each under its file name, a second of the same
    // name under NAME-2, one named twice written once; files copied only when
    // asked, and a picture that cannot be written named.
    void picturesAreWrittenBesideTheSourceUnderDistinctNames()
    {
        const QString picture = mountains(); // rila.png beside it
        QVERIFY(!picture.isEmpty());
        // Two carried pictures share the base name a.png. named lists a.png twice, plus rila.png,
        // which is not carried but lies in the source folder.
        const std::map<std::string, std::string> carried { { "a.png", "AAA" }, { "sub/a.png", "BBB" } };
        const std::vector<std::string> named { "a.png", "sub/a.png", "a.png", "rila.png" };
        const std::string from = folder.path().toStdString();
        const QString out = folder.filePath(QStringLiteral("izhod/test.toml"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("izhod"))));
        // The same output is written twice: once without copying folder files and once with.
        for (const bool copy_files : { false, true }) {
            const authoring::handout::PicturesWritten written
                = authoring::handout::write_pictures(named, carried, from, out.toStdString(), copy_files);
            QVERIFY(!written.failed);
            // The second a.png becomes a-2.png under test-pictures beside test.toml. The repeated
            // a.png is written once, and rila.png is listed only when copy_files is set.
            std::map<std::string, std::string> expected { { "a.png", "test-pictures/a.png" },
                { "sub/a.png", "test-pictures/a-2.png" } };
            if (copy_files)
                expected["rila.png"] = "test-pictures/rila.png";
            QCOMPARE(written.paths, expected);
            // Each carried picture's file must hold its own bytes, AAA or BBB, so a.png and
            // a-2.png are not swapped.
            for (const auto& [name, bytes] : carried) {
                QFile file(
                    folder.filePath(QStringLiteral("izhod/")) + QString::fromStdString(expected[name]));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll().toStdString(), bytes);
            }
            QCOMPARE(
                QFile::exists(folder.filePath(QStringLiteral("izhod/test-pictures/rila.png"))), copy_files);
        }
        // A file where the folder must go.
        QFile blocker(folder.filePath(QStringLiteral("izhod/blocked-pictures")));
        // An empty file takes the name the pictures folder for blocked.toml would need,
        // blocked-pictures.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const authoring::handout::PicturesWritten blocked = authoring::handout::write_pictures(
            named, carried, from, folder.filePath(QStringLiteral("izhod/blocked.toml")).toStdString(), false);
        // failed names the picture that could not be written, a.png, the first in named, because
        // its folder cannot be made where the file stands.
        QCOMPARE(blocked.failed, std::optional<std::string>("a.png"));
    }

    // Each row gives the arguments after the program name, the expected action and file, and a
    // fragment the printed text must contain; empty means no text at all. "--" ends the options,
    // --help wins over a file, and two files are refused with their count.
    void theCommandLineIsReadAsTheHelpSays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        using Action = editor::qt::CommandLine::Action;
        QTest::newRow("no file: a new test") << QStringList {} << int(Action::edit) << QString() << QString();
        QTest::newRow("a file") << QStringList { q("планини.toml") } << int(Action::edit) << q("планини.toml")
                                << QString();
        QTest::newRow("a file named like an option, after --")
            << QStringList { q("--"), q("-h.toml") } << int(Action::edit) << q("-h.toml") << QString();
        QTest::newRow("-h") << QStringList { q("-h") } << int(Action::help) << QString() << q("Употреба");
        QTest::newRow("--help beside a file")
            << QStringList { q("a.toml"), q("--help") } << int(Action::help) << QString() << q("[ФАЙЛ]");
        QTest::newRow("an unknown option") << QStringList { q("--question"), q("2") } << int(Action::refuse)
                                           << QString() << q("непозната опция „question“");
        QTest::newRow("two files") << QStringList { q("a.toml"), q("b.csv") } << int(Action::refuse)
                                   << QString() << q("един файл, а са дадени 2");
    }
    void theCommandLineIsReadAsTheHelpSays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        QFETCH(QString, said);
        const editor::qt::CommandLine line
            = editor::qt::read_command_line(QStringList { q("zol-editor") } + arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.file, file);
        QVERIFY2(said.isEmpty() ? line.text.isEmpty() : line.text.contains(said), qPrintable(line.text));
    }

    void tabVisitsTheFormInReadingOrder()
    {
        // Through the table cell by cell (its one row: four cells), and back alike with Shift+Tab.
        const QStringList order { "title", "instructions", "name", "version", "layout0", "layout1", "layout2",
            "layout3", "layout4", "rows 0", "rows 1", "rows 2", "rows 3", "messages", "title" };
        // The walk is done forward and then backward, each time from the title. The table is one
        // focus stop whose current column changes with each Tab, so it is logged as "rows" plus
        // the column.
        for (const bool back : { false, true }) {
            editor->title_edit().setFocus(Qt::TabFocusReason);
            QStringList visited;
            for (qsizetype k = 0; k < order.size(); ++k) {
                QWidget* stop = QApplication::focusWidget();
                visited << (stop == &table() ? QStringLiteral("rows %1").arg(table().current_column())
                                             : stop->objectName());
                QTest::keyClick(stop, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            }
            QStringList expected = order;
            // The order list begins and ends on title, so reversing it gives the backward walk
            // from title exactly.
            if (back)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(visited, expected);
        }
        // Each stop has a name a screen reader says.
        for (const QString& name : order)
            QVERIFY2(!editor->findChild<QWidget*>(name.section(QLatin1Char(' '), 0, 0))
                          ->accessibleName()
                          .isEmpty(),
                qPrintable(name));
    }

    void keyboardAloneFillsRows()
    {
        // Tab from the title to the table, then rows written as in a spreadsheet.
        editor->title_edit().setFocus(Qt::TabFocusReason);
        // Nine Tabs lead from the title through instructions, name, version and layout0 to layout4
        // into the table, as tabVisitsTheFormInReadingOrder lists.
        for (int k = 0; k < 9; ++k)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &table());
        // Typing on a cell that is not open starts its editor. Tab commits and moves right, Return
        // commits, and Ctrl+Return adds a row whose left cell the next keys fill.
        keys(q("България"));
        press(Qt::Key_Tab);
        keys(q("София"));
        press(Qt::Key_Return);
        press(Qt::Key_Return, Qt::ControlModifier);
        keys(q("Гърция"));
        press(Qt::Key_Return);
        QCOMPARE(form().rows.size(), std::size_t(2));
        QCOMPARE(form().rows[0].left, std::optional<std::string>("България"));
        QCOMPARE(form().rows[0].right, std::optional<std::string>("София"));
        QCOMPARE(form().rows[1].left, std::optional<std::string>("Гърция"));
    }

    void typingAtOnceAfterAClickOnTheSelectedCellEditsThatCell()
    {
        // The second row starts with the letter typed first: a type-ahead search would go there.
        QApplication::clipboard()->setText(q("\nОгражден\n"));
        // The paste's empty first line leaves row 0's left empty, and its second line puts
        // Огражден in row 1.
        table().set_current(0, 0);
        table().setFocus();
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(qs(form().rows.at(1).left), q("Огражден"));
        table().set_current(0, 0);
        // The click lands on the cell that is already current. The checks below show Осогово in
        // row 0 and Огражден untouched in row 1.
        QTest::mouseClick(
            table().viewport(), Qt::LeftButton, {}, table().visualRect(table().currentIndex()).center());
        keys(q("Осогово"));
        press(Qt::Key_Return);
        QCOMPARE(qs(form().rows.at(0).left), q("Осогово"));
        QCOMPARE(qs(form().rows.at(1).left), q("Огражден"));
        QCOMPARE(table().shown(0, 0), q("Осогово"));
        QCOMPARE(table().shown(1, 0), q("Огражден"));
    }

    void eachChangeIsUndoneAndRedoneAsOneStep_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("named");
        // named is the text after "&Отмяна: " on the undo action. Rows count from 1 there, so the
        // right cell of row index 1 is "ред 2".
        QTest::newRow("a word typed in a cell") << "cell" << q("въвеждане в „Десен израз“ на ред 2");
        QTest::newRow("lines typed in an explanation")
            << "explanation" << q("въвеждане в „Обяснение“ на ред 3");
        QTest::newRow("a word typed in the title") << "title" << q("въвеждане в „Заглавие“");
        QTest::newRow("a length of the layout typed") << "layout" << q("въвеждане в „Ляв списък: ширина“");
        QTest::newRow("a row added") << "add" << q("нов ред");
        QTest::newRow("a row removed") << "remove" << q("премахване на ред 2");
        QTest::newRow("a row moved") << "move" << q("ред 2 надолу");
        QTest::newRow("rows pasted") << "paste" << q("поставяне на 3 реда");
        QTest::newRow("a cell cleared") << "clear" << q("изчистване на „Ляв израз“ на ред 3");
        QTest::newRow("a picture taken away") << "picture" << q("без картина на ред 1");
    }
    void eachChangeIsUndoneAndRedoneAsOneStep()
    {
        QFETCH(QString, change);
        QFETCH(QString, named);
        QVERIFY(editor->open_file(mountains()));
        QVERIFY(!editor->modified());
        QVERIFY(
            !editor->undo_stack().canUndo()); // the title typed in the test before is not this test's step
        // The form and every shown field are captured, so undo can be checked to restore both.
        const editor::TestForm before = form();
        const QStringList shown_before = shown();
        if (change == "cell") {
            type_in(1, Column::right, "Кутело");
        } else if (change == "explanation") {
            table().set_current(2, 2);
            table().setFocus();
            keys(q("Най-високият\nвръх на Витоша"));
            press(Qt::Key_Tab);
        } else if (change == "title") {
            editor->title_edit().setFocus();
            keys(q(" и върхове"));
        } else if (change == "layout") {
            auto* length = editor->findChild<QSpinBox*>(QStringLiteral("layout2"));
            length->setFocus();
            length->selectAll();
            keys(q("321"));
        } else if (change == "paste") {
            QApplication::clipboard()->setText(q("Мальовица\t\nЕл Тепе\tПирин\nСтара планина\tБотев\n"));
            table().set_current(1, 0);
            table().setFocus();
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            // The points are (column, row), as set_current(cell.y(), cell.x()) reads them. clear
            // acts on column 0 of row 2 ("ред 3"), picture on column 3 of row 0 ("ред 1").
            const std::map<QString, std::pair<QPoint, QKeySequence>> keys_of {
                { "add", { { 0, 1 }, QKeySequence(QStringLiteral("Ctrl+Return")) } },
                { "remove", { { 0, 1 }, QKeySequence(QStringLiteral("Ctrl+Delete")) } },
                { "move", { { 0, 1 }, QKeySequence(QStringLiteral("Alt+Down")) } },
                { "clear", { { 0, 2 }, QKeySequence(Qt::Key_Delete) } },
                { "picture", { { 3, 0 }, QKeySequence(Qt::Key_Delete) } },
            };
            const auto& [cell, key] = keys_of.at(change);
            table().set_current(cell.y(), cell.x());
            table().setFocus();
            QTest::keySequence(QApplication::focusWidget(), key);
        }
        const editor::TestForm after = form();
        // The change must alter the form and mark it modified, and every field must still agree
        // with the form.
        QVERIFY(!(after == before));
        QVERIFY(editor->modified());
        QCOMPARE(shown(), held());
        const QStringList shown_after = shown();
        QCOMPARE(undo_text(), q("&Отмяна: ") + named);

        // Undone from where the teacher is, by each key of Redo in turn.
        for (const QKeySequence& redo :
            { QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y")) }) {
            // Ctrl+Z goes to whichever widget has the focus, then a redo key. Each of the two redo
            // keys must bring back the same state, and the unmodified mark returns with each undo.
            press(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(form() == before);
            QCOMPARE(shown(), shown_before);
            QVERIFY(!editor->modified());
            QTest::keySequence(QApplication::focusWidget(), redo);
            QVERIFY(form() == after);
            QCOMPARE(shown(), shown_after);
            QVERIFY(editor->modified());
        }
        // Saved, the test is unmodified; undone then, it is modified again.
        QVERIFY(editor->save_to(folder.filePath(QStringLiteral("saved.toml"))));
        // Saving moves the saved point, so undoing past it marks the test modified again.
        QVERIFY(!editor->modified());
        editor->undo_stack().undo();
        QVERIFY(form() == before);
        QVERIFY(editor->modified());
    }

    void escapeTakesTheCellBackInTheFormToo_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("held");
        // Row index 1 holds Пирин in section 0 and two explanation lines in section 2, shown
        // joined by " | ".
        QTest::newRow("a line") << 0 << q("Пирин");
        QTest::newRow("explanation lines") << 2 << q("Най-високият връх на Пирин. | 2914 м");
    }
    void escapeTakesTheCellBackInTheFormToo()
    {
        QFETCH(int, section);
        QFETCH(QString, held);
        QVERIFY(editor->open_file(mountains()));
        const editor::TestForm before = form();
        table().set_current(1, section);
        table().setFocus();
        // The keys open the cell's editor, and the form follows each key before any commit.
        keys(q("Славянка"));
        QVERIFY(!(form() == before)); // the form follows the keys
        // Escape must restore the cell and the form, keep the test unmodified with nothing to
        // undo, and return the focus to the table.
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), &table());
        QVERIFY(form() == before);
        QCOMPARE(table().shown(1, section), held);
        QVERIFY(!editor->modified());
        QVERIFY(!editor->undo_stack().canUndo());
        editor->refresh();
        QVERIFY(items_of(learner().Slowo[ZOL::left]).contains(q("Пирин")));
    }

    void pastedCellsKeepTheirColumns()
    {
        QVERIFY(editor->open_file(mountains()));
        const editor::TestForm before = form();
        // A quote inside a cell, a blank row, and a quoted cell with a tab that a value of one line cannot
        // hold.
        QApplication::clipboard()->setText(q("5\" екран\tмонитор\n\nОсогово\t\"Руен\t2251 м\"\n"));
        table().set_current(0, 0);
        table().setFocus();
        press(Qt::Key_V, Qt::ControlModifier);
        // The blank middle line leaves row 1's left and right empty. Row 0's picture and row 1's
        // explanation lie outside the pasted columns and stay as they were.
        QCOMPARE(table().row_count(), 3);
        QCOMPARE(qs(form().rows[0].left), q("5\" екран"));
        QCOMPARE(qs(form().rows[0].right), q("монитор"));
        QCOMPARE(form().rows[0].picture, before.rows[0].picture);
        QVERIFY(!form().rows[1].left && !form().rows[1].right);
        QCOMPARE(form().rows[1].explanation, before.rows[1].explanation);
        // The tab inside the quoted cell becomes a space in the one-line value, and the status bar
        // mentions the tabs.
        QCOMPARE(qs(form().rows[2].right), q("Руен 2251 м"));
        QCOMPARE(shown(), held());
        QVERIFY2(editor->statusBar()->currentMessage().contains(q("табулациите")),
            qPrintable(editor->statusBar()->currentMessage()));
    }

    // cell and cell_after are (column, row); a null typed means the cell is left without being
    // edited. Tab from the picture column wraps to column 0 of the next row, Shift+Tab from column
    // 0 goes to column 3 of the row above, and Ctrl+Tab always leaves the table.
    void tabGoesFromCellToCellAndOut_data()
    {
        QTest::addColumn<QPoint>("cell"); // column, row
        QTest::addColumn<QString>("typed"); // into the cell's editor before Tab; none: not edited
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QPoint>("cell_after");
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("a cell not edited") << QPoint(0, 0) << QString() << none << "rows" << QPoint(1, 0);
        QTest::newRow("a line being edited") << QPoint(1, 0) << q("Връх") << none << "rows" << QPoint(2, 0);
        QTest::newRow("explanation lines being edited")
            << QPoint(2, 0) << q("първи\nвтори") << none << "rows" << QPoint(3, 0);
        QTest::newRow("the picture cell, to the next row")
            << QPoint(3, 0) << QString() << none << "rows" << QPoint(0, 1);
        QTest::newRow("Shift+Tab to the row above")
            << QPoint(0, 1) << QString() << Qt::KeyboardModifiers(Qt::ShiftModifier) << "rows"
            << QPoint(3, 0);
        QTest::newRow("Shift+Tab from explanation lines being edited")
            << QPoint(2, 1) << q("ред") << Qt::KeyboardModifiers(Qt::ShiftModifier) << "rows" << QPoint(1, 1);
        QTest::newRow("the last cell leaves the table")
            << QPoint(3, 2) << QString() << none << "messages" << QPoint();
        QTest::newRow("Shift+Tab from the first cell leaves it backwards")
            << QPoint(0, 0) << QString() << Qt::KeyboardModifiers(Qt::ShiftModifier) << "layout4" << QPoint();
        QTest::newRow("Ctrl+Tab leaves from a line being edited")
            << QPoint(1, 1) << q("Връх") << Qt::KeyboardModifiers(Qt::ControlModifier) << "messages"
            << QPoint();
        QTest::newRow("Ctrl+Shift+Tab leaves backwards from explanation lines")
            << QPoint(2, 1) << q("ред") << (Qt::ControlModifier | Qt::ShiftModifier) << "layout4" << QPoint();
        QTest::newRow("Ctrl+Tab leaves from a cell not edited")
            << QPoint(0, 1) << QString() << Qt::KeyboardModifiers(Qt::ControlModifier) << "messages"
            << QPoint();
    }
    void tabGoesFromCellToCellAndOut()
    {
        QFETCH(QPoint, cell);
        QFETCH(QString, typed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);
        QFETCH(QPoint, cell_after);
        QVERIFY(editor->open_file(mountains()));
        table().set_current(cell.y(), cell.x());
        table().setFocus();
        // Only rows with typed text open the editor and replace its content, so Tab is pressed
        // inside an open editor in those rows.
        if (!typed.isNull()) {
            table().edit(table().currentIndex());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            keys(typed);
        }
        press(Qt::Key_Tab, modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        if (focus == "rows")
            QCOMPARE(QPoint(table().current_column(), table().current_row()), cell_after);
        // Tab must have committed the typed text; explanation line breaks show as " | ".
        if (!typed.isNull())
            QCOMPARE(table().shown(cell.y(), cell.x()),
                QString(typed).replace(QLatin1Char('\n'), QStringLiteral(" | ")));
        QCOMPARE(shown(), held());
    }

    // The pasted text goes into one field after Ctrl+A, and kept is what the form then holds.
    // "Звания\tи\x01 чинове" becomes "Звания и чинове" (tab to space, control dropped), and in a
    // cell "редник\n\x1b" becomes "редник ". The name and version refuse the paste and keep their
    // values.
    void controlCharactersAreCleanedWhereTheyComeIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("said");
        QTest::newRow("a tab and a control in the title")
            << "title" << q("Звания\tи\x01 чинове") << q("Звания и чинове") << q("„Заглавие“");
        QTest::newRow("a tab in the instructions, their lines kept")
            << "instructions" << q("Свържете\nзванието\tс чина") << q("Свържете\nзванието с чина")
            << q("„Указание“");
        QTest::newRow("a line break and an escape in a cell")
            << "cell" << q("редник\n\x1b") << q("редник ") << q("„Ляв израз, ред 1“");
        // Leaving the title took the name it proposes: the refused paste keeps it.
        QTest::newRow("a capital letter refused in the package's name")
            << "name" << q("Zvania") << q("zvania") << q("„Име на пакета“");
        QTest::newRow("a letter first refused in the version")
            << "version" << q("v2") << q("1.0") << q("„Версия“");
    }
    void controlCharactersAreCleanedWhereTheyComeIn()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, said);
        QApplication::clipboard()->setText(pasted);
        if (field == "cell") {
            table().set_current(0, 0);
            table().setFocus();
            table().edit(table().currentIndex());
        } else {
            editor->findChild<QWidget*>(field)->setFocus();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        // A cell's editor must be committed with Return before the form is read.
        if (field == "cell")
            press(Qt::Key_Return);
        const std::map<QString, QString> values { { "title", qs(form().title) },
            { "instructions", lines(form().instructions) }, { "cell", qs(form().rows.at(0).left) },
            { "name", QString::fromStdString(form().name) },
            { "version", QString::fromStdString(form().version) } };
        QCOMPARE(values.at(field), kept);
        QCOMPARE(shown(), held());
        QVERIFY2(editor->statusBar()->currentMessage().startsWith(said),
            qPrintable(editor->statusBar()->currentMessage()));
    }

    void learnersEndStartsThePreviewAfresh()
    {
        type_in(0, Column::left, "сержант");
        type_in(0, Column::right, "старшина");
        QVERIFY(editor->preview().runtime());
        editor->preview().runtime()->application().End(); // "Край" in the learner's window
        // The learner's end takes the view away at once. QTRY then waits for a new preview that is
        // visible and not ended, while the editor stays open.
        QVERIFY(!editor->preview().main_view());
        QTRY_VERIFY(editor->preview().main_view() && editor->preview().main_view()->isVisible());
        QVERIFY(!editor->preview().runtime()->application().ended());
        QVERIFY(editor->isVisible());
    }

    void previewHoldsWhatTheBuiltProgramHolds_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
        // Only the spreadsheet row gives a title, since a sheet carries none.
        QTest::newRow("army ranks") << example("examples/armeiski-chinove.toml") << QString();
        QTest::newRow("authors and works") << example("examples/avtori-i-tvorbi.toml") << QString();
        QTest::newRow("areas of figures, with pictures")
            << example("examples/lica-na-figuri.toml") << QString();
        QTest::newRow("spreadsheet") << example("examples/import/stolici.csv") << q("stolici");
        QTest::newRow("GIFT") << example("examples/import/reki.gift") << QString();
        QTest::newRow("question bank export, pictures inside")
            << example("examples/import/figuri.xml") << QString();
        QTest::newRow("interchange item") << example("examples/import/vrahove.xml") << QString();
    }
    void previewHoldsWhatTheBuiltProgramHolds()
    {
        QFETCH(QString, source);
        QFETCH(QString, title);
        QVERIFY(editor->open_file(source));
        // A sheet has no title: the teacher writes the one zol-pack is given.
        if (!title.isEmpty()) {
            QVERIFY(editor->title_edit().text().isEmpty());
            type_text(&editor->title_edit(), title);
            editor->refresh();
        }
        QVERIFY(editor->preview().package());

        // zol-pack generate runs on the same source, with --title for the sheet, into package.bin.
        // It must exit with 0 within 60 seconds; otherwise its error output is shown.
        QStringList arguments { QStringLiteral("generate") };
        if (!title.isEmpty())
            arguments << QStringLiteral("--title") << title;
        const QString bytes_file = folder.filePath(QStringLiteral("package.bin"));
        arguments << source << bytes_file;
        QProcess pack;
        pack.start(QStringLiteral(ZOL_PACK), arguments);
        QVERIFY(pack.waitForFinished(60000));
        QVERIFY2(pack.exitCode() == 0, pack.readAllStandardError().constData());
        QFile file(bytes_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The packed bytes are unpacked into a Package and compared with the preview's, list by
        // list, through contents.
        const content::Package built(
            content::unpack({ reinterpret_cast<const unsigned char*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()) })
                .content);
        QCOMPARE(contents(*editor->preview().package()), contents(built));
        // And the window shows the lists the built program shows, sorted alike.
        app::Runtime program(std::make_shared<const content::Package>(built));
        ZOL& shown = program.start();
        QCOMPARE(items_of(learner().Slowo[ZOL::left]), items_of(shown.Slowo[ZOL::left]));
        QCOMPARE(items_of(learner().Slowo[ZOL::right]), items_of(shown.Slowo[ZOL::right]));
    }

    void savedTestKeepsItsCommentsAndReadsBack()
    {
        QVERIFY(editor->open_file(example("examples/lica-na-figuri.toml")));
        const QString path = folder.filePath(QStringLiteral("lica.toml"));
        QVERIFY(editor->save_to(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        // The saved text must begin with a comment line, "# ".
        QVERIFY(text.startsWith("# "));
        // Saved over, the file keeps the permissions its owner gave it.
        const QFileDevice::Permissions owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // The owner is given read and write only, then the file is saved over.
        QVERIFY(saved.setPermissions(owner_only));
        QVERIFY(editor->save_to(path));
        // The User bits describe the current user's access and vary with who runs the test, so
        // they are masked off. What remains must equal owner_only.
        QCOMPARE(QFileInfo(path).permissions()
                & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
            owner_only);
        // Saved elsewhere, the pictures' paths lead from the new folder to the same files.
        const QStringList before = contents(*editor->preview().package());
        // Reopened from the new folder, the package, pictures included, must hold what it held
        // before.
        QVERIFY(editor->open_file(path));
        QVERIFY(editor->preview().package());
        QCOMPARE(contents(*editor->preview().package()), before);
    }
    void theNameFieldProposesANameFromTheTitle()
    {
        QLineEdit& name = editor->name_edit();
        // The title Звания typed in init proposes zvania only as a placeholder; the field stays
        // empty until the title is left.
        QCOMPARE(name.placeholderText(), q("zvania"));
        QVERIFY(name.text().isEmpty());
        // Leaving the title the teacher wrote takes the proposal.
        QTest::keyClick(&editor->title_edit(), Qt::Key_Tab);
        QCOMPARE(name.text(), q("zvania"));
        QCOMPARE(form().name, std::string("zvania"));
        // A name she wrote stays when the title changes.
        name.selectAll();
        type_text(&name, q("moite-zvania"));
        // The cursor goes to the end of the title, " и чинове" is appended, and Tab leaves. The
        // name the teacher wrote stays.
        editor->title_edit().setFocus(Qt::MouseFocusReason);
        editor->title_edit().end(false);
        type_text(&editor->title_edit(), q(" и чинове"));
        QTest::keyClick(&editor->title_edit(), Qt::Key_Tab);
        QCOMPARE(form().name, std::string("moite-zvania"));
        // One the checker refuses has its message by the field (the field
        // takes no letter a name cannot hold, but a hyphen may not end it).
        name.selectAll();
        // zvania- ends with a hyphen. After refresh, the checker's refusal shows in the field's
        // tooltip and accessible description, and clicking its message brings the focus back to
        // the field.
        type_text(&name, q("zvania-"));
        editor->refresh();
        QVERIFY2(name.toolTip().contains(q("не става за име на пакет")), qPrintable(name.toolTip()));
        QVERIFY(name.accessibleDescription().contains(q("не става за име на пакет")));
        table().setFocus();
        click_message(q("не става за име на пакет"));
        QCOMPARE(QApplication::focusWidget(), &name);
        // Cleared, the field loses the tooltip, and the placeholder proposes from the whole title:
        // zvania-i-chinove.
        name.clear();
        editor->refresh();
        QCOMPARE(name.toolTip(), QString());
        QCOMPARE(name.placeholderText(), q("zvania-i-chinove"));
    }

    void aRowsThumbnailIsThePartOfThePictureTheLearnerSees_data()
    {
        QTest::addColumn<QSize>("picture");
        // For 200 × 200, the 103 × 87 part is scaled by 32 / 103 to 32 × 27, since 87 × 32 / 103 =
        // 27.03.
        QTest::addColumn<QSize>("thumbnail");
        // The learner's box shows the top-left 103 × 87 pixels; the thumbnail fits 32 × 32.
        QTest::newRow("larger both ways") << QSize(200, 200) << QSize(32, 27);
        // The part is 40 × 87, scaled by 32 / 87: 40 × 32 / 87 = 14.7, taken down to 14.
        QTest::newRow("narrower, taller") << QSize(40, 200) << QSize(14, 32);
        // The whole 64 × 32 picture lies inside the part and is halved to 32 × 16.
        QTest::newRow("within the box") << QSize(64, 32) << QSize(32, 16);
    }
    void aRowsThumbnailIsThePartOfThePictureTheLearnerSees()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        // The learner's part of the picture is red, the rest blue.
        QImage image(picture, QImage::Format_RGB32);
        // Red covers the visible part, clamped to the picture's size. Any thumbnail pixel with
        // blue of 16 or more would come from outside that part.
        image.fill(Qt::blue);
        for (int y = 0; y < std::min(picture.height(), editor::qt::learner_picture_height); ++y)
            for (int x = 0; x < std::min(picture.width(), editor::qt::learner_picture_width); ++x)
                image.setPixelColor(x, y, Qt::red);
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QVERIFY(image.save(path));
        editor::qt::PictureCache pictures;
        const QImage shown = pictures.thumbnail(path.toStdString(), 32).toImage();
        QCOMPARE(shown.size(), thumbnail);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixelColor(x, y).blue() < 16,
                    qPrintable(
                        QStringLiteral("%1,%2 shows the part the learner does not see").arg(x).arg(y)));
        // The learner's box, inside its one-pixel border, is that size.
        type_in(0, Column::left, "сержант");
        type_in(0, Column::right, "старшина");
        // The box's size in twips divided by twips_per_pixel, less two for the one-pixel border on
        // each side, must equal the part's width and height.
        const tk::PictureBox& box = learner().Grafika[ZOL::thumbnail];
        QCOMPARE(box.Width() / tk::twips_per_pixel - 2, editor::qt::learner_picture_width);
        QCOMPARE(box.Height() / tk::twips_per_pixel - 2, editor::qt::learner_picture_height);
    }

    void anImportsWarningsStayUntilTheTestIsSavedOrAnotherOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("GIFT feedback dropped")
            << QStringLiteral("reki.gift")
            << QByteArray("::Реки:: Свържете реките с моретата. {\n=Дунав -> Черно море\n"
                          "=Нил -> Средиземно море\n####Добре!\n}\n")
            << q("във файла „reki.gift“, ред 4: обратната връзка след „#“ се пропуска");
        // "Дунав;Черно море" and "Нил;Средиземно море" in Windows-1251.
        QTest::newRow("a spreadsheet in Windows-1251")
            << QStringLiteral("reki.csv")
            << QByteArray("\xc4\xf3\xed\xe0\xe2;\xd7\xe5\xf0\xed\xee \xec\xee\xf0\xe5\n"
                          "\xcd\xe8\xeb;\xd1\xf0\xe5\xe4\xe8\xe7\xe5\xec\xed\xee \xec\xee\xf0\xe5\n")
            << q("във файла „reki.csv“, ред 1: файлът е в Windows-1251");
    }
    void anImportsWarningsStayUntilTheTestIsSavedOrAnotherOpened()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        const QString path = written(qPrintable(name), bytes);
        // Counts the messages holding the warning: 1 while it stands, 0 once it is gone.
        const auto shown = [&] { return messages().filter(warning).size(); };
        QVERIFY(editor->open_file(path));
        QCOMPARE(shown(), 1);
        QCOMPARE(form().rows.at(0).left, std::optional<std::string>("Дунав"));
        // It stays while the teacher edits, about the import as a whole.
        type_in(1, Column::right, "Бяло море");
        QCOMPARE(shown(), 1);
        // The front message has an empty Cell, tying it to the import as a whole rather than to a
        // row.
        QCOMPARE(editor->messages().messages().front().cell, editor::Cell {});
        QVERIFY(editor->messages().item(0)->text().startsWith(q("внимание: ")));
        QVERIFY(editor->save_to(folder.filePath(QStringLiteral("reki.toml"))));
        QCOMPARE(shown(), 0);
        QVERIFY(editor->open_file(path));
        QCOMPARE(shown(), 1);
        QVERIFY(editor->open_file(example("examples/armeiski-chinove.toml")));
        QCOMPARE(shown(), 0);
        QVERIFY(editor->open_file(path));
        // The window is marked unmodified first, so new_test finds no unsaved changes.
        editor->setWindowModified(false);
        editor->new_test();
        QCOMPARE(shown(), 0);
    }

    void thePreviewIsPlacedBesideTheEditorWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QPoint>("position");
        // Right of the editor there is room: 1000 + 8 = 1008, top aligned at 0.
        QTest::newRow("room on the right")
            << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1000, 720) << QSize(752, 520) << QPoint(1008, 0);
        // Only 1920 − 1900 = 20 pixels are free on the right, so the preview goes left: 900 − 8 −
        // 752 = 140.
        QTest::newRow("room on the left only")
            << QRect(0, 0, 1920, 1040) << QRect(900, 100, 1000, 720) << QSize(752, 520) << QPoint(140, 100);
        // Neither side has 752 free pixels (1366 − 900 = 466), so the preview takes the area's
        // lower right: 1366 − 752 = 614, 740 − 520 = 220.
        QTest::newRow("1366 × 768: over the editor's lower right")
            << QRect(0, 0, 1366, 740) << QRect(0, 0, 900, 720) << QSize(752, 520) << QPoint(614, 220);
        // The panel leaves 1280 − 960 = 320 on the right and none on the left, so the lower right
        // again: 1280 − 752 = 528, 1024 − 520 = 504.
        QTest::newRow("1280 × 1024, a panel on the left")
            << QRect(60, 0, 1220, 1024) << QRect(60, 0, 900, 720) << QSize(752, 520) << QPoint(528, 504);
        // At x 908 beside the editor, 600 + 520 would end at 1120, past 1040, so y rises to 1040 −
        // 520 = 520.
        QTest::newRow("beside, raised to end above the screen's bottom")
            << QRect(0, 0, 1920, 1040) << QRect(0, 600, 900, 300) << QSize(752, 520) << QPoint(908, 520);
        // 1500 × 800 fits nowhere in the area and takes its top-left corner, (0, 30).
        QTest::newRow("larger than the screen: its top-left corner")
            << QRect(0, 30, 1366, 738) << QRect(0, 30, 900, 700) << QSize(1500, 800) << QPoint(0, 30);
    }
    void thePreviewIsPlacedBesideTheEditorWithinTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, editor);
        QFETCH(QSize, preview);
        QFETCH(QPoint, position);
        QCOMPARE(editor::qt::preview_position(area, editor, preview), position);
    }

    // ctest runs it on a 1366 × 768 and a 1280 × 1024 screen (tests/qt/screen-*.json).
    void aNewTestsPreviewStaysOnTheScreenAsItGrows()
    {
        // Skipped when the editor's smallest width is more than the screen's available width,
        // where neither window could fit.
        if (editor->minimumSizeHint().width() > editor->screen()->availableGeometry().width())
            QSKIP("the screen is narrower than the editor: QT_QPA_PLATFORM=offscreen:configfile=tests/qt/"
                  "screen-1366x768.json gives it a school laptop's");
        // The preview of a new test holds a note until the first package.
        type_in(0, Column::left, "сержант");
        type_in(0, Column::right, "старшина");
        QWidget& preview = editor->preview();
        QVERIFY(preview.isVisible() && editor->preview().main_view());
        // QTRY waits until the preview is at least as wide as the learner's view inside it, that
        // is, laid out, before frames are measured.
        QTRY_VERIFY(preview.width() >= editor->preview().main_view()->width()); // laid out
        const QRect area = editor->screen()->availableGeometry();
        // Frame geometry includes the window frame, so the whole window, not just its content,
        // must lie within the available area.
        QVERIFY2(area.contains(preview.frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3×%4")
                           .arg(preview.x())
                           .arg(preview.y())
                           .arg(preview.frameGeometry().width())
                           .arg(preview.frameGeometry().height())));
        QVERIFY2(area.contains(editor->frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3×%4 in %5×%6")
                           .arg(editor->x())
                           .arg(editor->y())
                           .arg(editor->frameGeometry().width())
                           .arg(editor->frameGeometry().height())
                           .arg(area.width())
                           .arg(area.height())));
    }

    void aMessageAboutAFieldTakesTheTeacherToIt_data()
    {
        QTest::addColumn<QByteArray>("toml");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field"); // the start of the focused field's name
        const QByteArray rows = "[[pair]]\nleft = \"редник\"\nright = \"матрос\"\n";
        // A title of 121 letters a, with one valid row so that only the title draws a message.
        QTest::newRow("a title too long") << "title = \"" + QByteArray(121, 'a') + "\"\n" + rows
                                          << q("заглавието е дълго 121 знака") << QStringLiteral("title");
        QTest::newRow("no title") << rows << q("тестът няма заглавие") << QStringLiteral("title");
        // width = 3000 twips is 200 pixels at 15 twips a pixel, narrower than the left list's 74
        // to 284. The message leads to layout2, the left list's width.
        QTest::newRow("a window narrower than its lists")
            << "title = \"Звания\"\n[layout]\nwidth = 3000\n" + rows
            << q("левият списък (от 74 до 284 пиксела)") << QStringLiteral("layout2");
    }
    void aMessageAboutAFieldTakesTheTeacherToIt()
    {
        QFETCH(QByteArray, toml);
        QFETCH(QString, message);
        QFETCH(QString, field);
        QVERIFY(editor->open_file(written("field.toml", toml)));
        table().setFocus();
        click_message(message);
        QVERIFY(QApplication::focusWidget());
        // The focused field's object name must start with the given field; the layout fields are
        // layout0 to layout4.
        QVERIFY2(QApplication::focusWidget()->objectName().startsWith(field),
            qPrintable(QApplication::focusWidget()->objectName()));
    }

    // "Пакет" with the zol-pack beside the program, as the installed editor
    // has it: the dialog proposes the package's own name in the test's
    // folder, the package goes where the teacher chose, under the name she
    // gave, and the message says where; a cancelled dialog makes nothing.
    void thePackageGoesWhereTheTeacherSaysAndTheEditorSaysWhere()
    {
        // Any zol-pack left from an earlier run is removed first, as QFile::link fails when the
        // name exists.
        const QString beside
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zol-pack"));
        QFile::remove(beside);
        QVERIFY(QFile::link(QStringLiteral(ZOL_PACK), beside));
        const QDir test_folder(folder.filePath(QStringLiteral("test")));
        QVERIFY(QDir().mkpath(test_folder.filePath(QStringLiteral("pictures"))));
        const QDir examples(example("examples/pictures"));
        // The example's pictures are copied into pictures/ beside the copied source, so the copy
        // finds them.
        for (const QString& picture : examples.entryList(QDir::Files))
            QVERIFY(QFile::copy(examples.filePath(picture), test_folder.filePath("pictures/" + picture)));
        const QString source = test_folder.filePath(QStringLiteral("lica-na-figuri.toml"));
        QVERIFY(QFile::copy(example("examples/lica-na-figuri.toml"), source));
        QVERIFY(editor->open_file(source));

        QString proposed;
        // An empty answer acts as a cancelled dialog. Only the proposal is recorded, and no
        // package may appear.
        editor->set_ask_where([&proposed](const QString& offered) {
            proposed = offered;
            return QString();
        });
        editor->package();
        // The test had no name: it took the one its title proposes.
        QCOMPARE(form().name, std::string("po-matematika-litsa-na-figuri"));
        // The proposal sits in the test's folder and is built from the name, the version 1.0 and a
        // package revision.
        QCOMPARE(proposed,
            test_folder.filePath(QStringLiteral("zol-po-matematika-litsa-na-figuri_1.0-1_amd64.deb")));
        QVERIFY(!QFile::exists(proposed));

        const QString chosen = folder.filePath(QStringLiteral("izdadeni/figuri.deb"));
        QVERIFY(QDir().mkpath(QFileInfo(chosen).path()));
        editor->set_ask_where([&chosen](const QString&) { return chosen; });
        QString said;
        // Every 50 ms this timer accepts any modal message box and keeps its text. QTRY then waits
        // up to 60 seconds for packaging to end.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        poll.start(50);
        editor->package();
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 60000);
        QVERIFY2(said.contains(chosen), qPrintable(said));
        QVERIFY(QFile::exists(chosen));
        // The chosen folder ends with figuri.deb alone, so packaging leaves nothing else there.
        QCOMPARE(QDir(QFileInfo(chosen).path()).entryList(QDir::Files),
            QStringList { QStringLiteral("figuri.deb") });
        // The link is removed at the end.
        QFile::remove(beside);
    }

    // "Страница" with the zol-pack beside the program: the dialog proposes
    // zol-NAME.html in the test's folder, the page goes where the teacher
    // chose and holds the test, and the message says where.
    void theTestsPageGoesWhereTheTeacherSays()
    {
        // Skipped unless share/zol/web/zol-runner.html lies beside the directory of ZOL_PACK.
        if (!QFileInfo::exists(QFileInfo(QStringLiteral(ZOL_PACK))
                                   .dir()
                                   .filePath(QStringLiteral("share/zol/web/zol-runner.html"))))
            QSKIP("the web runner is not built (scripts/build-web)");
        const QString beside
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zol-pack"));
        QFile::remove(beside);
        QVERIFY(QFile::link(QStringLiteral(ZOL_PACK), beside));
        const QDir test_folder(folder.filePath(QStringLiteral("stranitsa")));
        QVERIFY(QDir().mkpath(test_folder.path()));
        const QString source = test_folder.filePath(QStringLiteral("armeiski-chinove.toml"));
        QVERIFY(QFile::copy(example("examples/armeiski-chinove.toml"), source));
        QVERIFY(editor->open_file(source));

        QString proposed;
        const QString chosen = folder.filePath(QStringLiteral("izdadeni/chinove.html"));
        QVERIFY(QDir().mkpath(QFileInfo(chosen).path()));
        editor->set_ask_where([&](const QString& offered) {
            proposed = offered;
            return chosen;
        });
        QString said;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        poll.start(50);
        editor->page();
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 60000);
        // The proposal lies in the test's own folder and ends in .html.
        QCOMPARE(QFileInfo(proposed).path(), test_folder.path());
        QVERIFY2(proposed.endsWith(QStringLiteral(".html")), qPrintable(proposed));
        QVERIFY2(said.contains(chosen), qPrintable(said));
        QFile page(chosen);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        // The page is in Bulgarian, the @ZOL_TEST@ placeholder is replaced, and the title carries
        // the test's caption.
        QVERIFY(html.contains("<html lang=\"bg\">"));
        QVERIFY(!html.contains("@ZOL_TEST@"));
        QVERIFY(html.contains(
            QStringLiteral("<title>www.uchebni-testove.example ZOL по ИТ - армейки чинове</title>")
                .toUtf8()));
        QFile::remove(beside);
    }
};

} // namespace

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
