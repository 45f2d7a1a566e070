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
#include "content/packed.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/message_list.h"
#include "editor/qt/preview.h"
#include "editor/qt/rows_table.h"
#include "qt_warnings.h"
#include "run/zol.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using editor::Column;
using editor::qt::EditorWindow;
using run::ZOL;

QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString example(const char* path)
{
    return QStringLiteral(ZOL_SOURCE_DIR "/") + QLatin1String(path);
}

// Every text and picture a package holds, in order, as lines to compare.
QStringList contents(const content::Package& package)
{
    QStringList lines;
    const auto list = [&](const char* what, const content::ItemList& items) {
        for (int i = 0; i < items.ListCount(); ++i)
            lines << QStringLiteral("%1 %2: ").arg(QLatin1String(what)).arg(i)
                    + QString::fromStdString(items.List(i));
    };
    for (int side : { 0, 1, 3 })
        list(side == 0 ? "Danni(0)" : side == 1 ? "Danni(1)" : "Danni(3)", package.Danni(side));
    for (int k = 0; k <= content::explanation_lists; ++k)
        list(qPrintable(QStringLiteral("Otgowor(%1)").arg(k)), package.Otgowor(k));
    list("Spis_graf", package.Spis_graf());
    lines << QStringLiteral("Ukazanie: ") + QString::fromStdString(package.Ukazanie());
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
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Keys to whichever widget has the focus, as the keyboard sends them; then
// what a view posts for after a key (a cell's commit) is done.
void keys(const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(
            QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::sendPostedEvents();
}

class EditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindow> editor;
    QTemporaryDir folder;

    editor::qt::RowsTable& table() const { return editor->rows(); }
    const editor::TestForm& form() const { return editor->form(); }
    ZOL& learner() const { return editor->preview().runtime()->program().main_window(); }

    // The teacher types text into a cell of the table, key by key, and leaves it with Enter.
    void type_in(int row, Column column, const char* text)
    {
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

    QStringList messages() const
    {
        QStringList texts;
        for (const editor::Message& message : editor->messages().messages())
            texts << editor::qt::MessageList::text_of(message);
        return texts;
    }

    // A test source written to the temporary folder.
    QString written(const char* name, const char* toml)
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(toml) < 0)
            return {};
        return path;
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        editor = std::make_unique<EditorWindow>();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        type_text(&editor->title_edit(), q("Звания"));
    }
    void cleanup() { editor.reset(); }

    void typingInACellChangesTheRowAndItsMessagesAtOnce()
    {
        type_in(0, Column::left, "сержант");
        QCOMPARE(form().rows.at(0).left, std::optional<std::string>("сержант"));
        QCOMPARE(messages(),
            QStringList({ q("грешка: тестът няма нито един десен израз: напишете right = "
                            "\"…\" в някой [[pair]]") }));
        QVERIFY(!editor->preview().package());
        type_in(0, Column::right, "старшина");
        QCOMPARE(form().rows.at(0).right, std::optional<std::string>("старшина"));
        QCOMPARE(messages(), QStringList());
        QCOMPARE(items_of(learner().Slowo[ZOL::left]), QStringList({ q("сержант") }));
        QVERIFY(editor->modified());
    }

    void pastingTwoColumnsFillsRowsFromTheCurrentCell()
    {
        // The first row has an explanation that two pasted columns leave alone.
        table().set_current(0, 2);
        table().edit(table().currentIndex());
        keys(q("Най-ниското звание."));
        press(Qt::Key_Tab);
        QApplication::clipboard()->setText(q("редник\tматрос\nефрейтор\tстарши матрос\nсержант\tстаршина\n"));
        table().set_current(0, 0);
        table().setFocus();
        QTest::keySequence(&table(), QKeySequence::Paste);
        QCOMPARE(table().row_count(), 3);
        QCOMPARE(form().rows.size(), std::size_t(3));
        QCOMPARE(
            form().rows[0].explanation, std::optional(std::vector<std::string> { "Най-ниското звание." }));
        QCOMPARE(form().rows[1].left, std::optional<std::string>("ефрейтор"));
        QCOMPARE(form().rows[1].right, std::optional<std::string>("старши матрос"));
        QCOMPARE(table().shown(2, 1), q("старшина"));
        editor->refresh();
        QCOMPARE(items_of(learner().Slowo[ZOL::right]),
            QStringList({ q("матрос"), q("старши матрос"), q("старшина") }));
    }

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
        const QString path = written("repeated.toml",
            "title = \"Звания\"\n"
            "[[pair]]\nleft = \"редник\"\nright = \"матрос\"\n"
            "[[pair]]\nleft = \"ефрейтор\"\nright = \"старши матрос\"\n"
            "[[pair]]\nleft = \"ефрейтор\"\nright = \"матрос\"\nexplanation = [\"едно\", \"\"]\n");
        QVERIFY(editor->open_file(path));
        editor::qt::MessageList& list = editor->messages();
        int found = -1;
        for (std::size_t k = 0; k < list.messages().size(); ++k)
            if (list.messages()[k].cell.row == 2 && list.messages()[k].cell.column != Column::none)
                found = static_cast<int>(k);
        QVERIFY2(found >= 0, "a message about a cell of the third row");
        const editor::Cell cell = list.messages()[static_cast<std::size_t>(found)].cell;
        QListWidgetItem* item = list.item(found);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
        QCOMPARE(table().current_row(), 2);
        QCOMPARE(table().current_column(), editor::qt::RowsTable::section_of(cell.column));
        QVERIFY(table().hasFocus());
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
        QTimer::singleShot(0, this, [&offered] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(offered.value(1));
            dialog->accept();
        });
        QVERIFY(editor->open_file(path));
        QCOMPARE(offered.size(), 2);
        QVERIFY2(offered[1].contains(q("Столици")), qPrintable(offered[1]));
        QCOMPARE(form().rows.at(0).left, std::optional<std::string>("България"));
    }

    void previewFollowsAnEdit()
    {
        QVERIFY(editor->open_file(example("examples/lica-na-figuri.toml")));
        QWidget* before = editor->preview().main_view();
        QVERIFY(before && before->isVisible());
        QCOMPARE(learner().Caption(), form().title.value());
        editor->title_edit().selectAll();
        type_text(&editor->title_edit(), q("Лица"));
        editor->refresh();
        QCOMPARE(learner().Caption(), std::string("Лица"));
        QCOMPARE(editor->preview().windowTitle(), q("Преглед: Лица"));
        type_in(5, Column::right, "S = π r²");
        QVERIFY(items_of(learner().Slowo[ZOL::right]).contains(q("S = π r²")));
        QVERIFY(editor->preview().main_view()->isVisible());
    }

    void tabVisitsTheFormInReadingOrder()
    {
        // Through the table cell by cell (its one row: four cells), and back alike with Shift+Tab.
        const QStringList order { "title", "instructions", "name", "version", "layout0", "layout1", "layout2",
            "layout3", "layout4", "rows 0", "rows 1", "rows 2", "rows 3", "messages", "title" };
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
        for (int k = 0; k < 9; ++k)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &table());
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

    void learnersEndStartsThePreviewAfresh()
    {
        type_in(0, Column::left, "сержант");
        type_in(0, Column::right, "старшина");
        QVERIFY(editor->preview().runtime());
        editor->preview().runtime()->application().End(); // "Край" in the learner's window
        QVERIFY(!editor->preview().main_view());
        QTRY_VERIFY(editor->preview().main_view() && editor->preview().main_view()->isVisible());
        QVERIFY(!editor->preview().runtime()->application().ended());
        QVERIFY(editor->isVisible());
    }

    void previewHoldsWhatTheBuiltProgramHolds_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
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
        QVERIFY(editor->preview().package());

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
        QVERIFY(text.startsWith("# "));
        // Saved elsewhere, the pictures' paths lead from the new folder to the same files.
        const QStringList before = contents(*editor->preview().package());
        QVERIFY(editor->open_file(path));
        QVERIFY(editor->preview().package());
        QCOMPARE(contents(*editor->preview().package()), before);
    }
};

} // namespace

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
