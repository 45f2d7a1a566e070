// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the teacher's editor on real widgets.
//
// A random teacher at the editor's keyboard: typing into cells and fields
// (Cyrillic, quotes, backslashes, tabs, control characters), leaving a cell
// with Enter, Tab or Esc, pasting random sheets, adding, removing and moving
// rows, undoing and redoing, pictures in the picture column, saving and
// opening again. After every action the table and the fields must show what
// the form holds, and every saved file must open again as the same form.
// ZOL_EDITOR_SOAK_EVENTS sets the number of actions (default 300;
// scripts/soak-gui --editor runs long ones), ZOL_SOAK_SEED the seed
// (default 1); a failure names both and the actions that led to it.
#include "editor/form.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/rows_table.h"
#include "qt_warnings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <memory>
#include <random>

namespace {

using editor::qt::EditorWindow;

// Returns the fallback when the variable is unset or empty; otherwise strtol reads it in base 10,
// so text with no leading digits reads as 0, and ZOL_EDITOR_SOAK_EVENTS=abc runs no actions at
// all.
long number_from_environment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// An absent value becomes an empty string, so difference() treats a missing title, cell or picture
// the same as an empty one.
QString qstr(const std::optional<std::string>& text)
{
    return QString::fromStdString(text.value_or(""));
}

// One fixture drives one window: init builds the window, the temporary folder and its picture,
// randomTeacherLosesNothing runs the seeded actions and compares the form with the widgets after
// each one, and cleanup destroys the window.
class EditorSoak : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindow> editor;
    // Holds soak.toml and pictures/p.png; it lives as long as the fixture object, so both the
    // saves and the pasted picture path point into it.
    QTemporaryDir folder;
    // Seeded only in randomTeacherLosesNothing, so the same seed replays the same sequence of
    // actions and texts.
    std::mt19937 random;
    std::deque<QString> recent; // the last actions, for a failure's message

    // Uniform in [0, n-1]; n of 0 or less is treated as 1 and yields 0, which keeps the
    // distribution's bounds ordered. For example, below(4) gives 0, 1, 2 or 3.
    int below(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(random); }
    // chance(30) is true for the 30 values 0..29 out of the 100 that below(100) can return.
    bool chance(int percent) { return below(100) < percent; }

    QAbstractItemView& table() const { return editor->rows(); }

    // Text a teacher may type or paste, and what she should not.
    QString some_text(bool with_controls)
    {
        // Besides Cyrillic and punctuation, some pieces look like TOML syntax (#, [[pair]], triple
        // quotes) and end up in the .toml file, so save_and_open round-trips them.
        static const QString pieces[] = { QStringLiteral("сержант"), QStringLiteral("Осогово"),
            QStringLiteral("гражден"), QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral("'"),
            QStringLiteral(" "), QStringLiteral("5\" screen"), QStringLiteral("a"), QStringLiteral("Coфия"),
            QStringLiteral("#"), QStringLiteral("[[pair]]"), QStringLiteral("\"\"\""), QStringLiteral("—"),
            QStringLiteral("m²"), QStringLiteral("kartinki/a.png") };
        // Used only when with_controls is set, which only the clipboard pastes pass; typed keys
        // never carry control characters.
        static const QString controls[]
            = { QStringLiteral("\t"), QStringLiteral("\x07"), QStringLiteral("\x1b"), QStringLiteral("\n"),
                  QStringLiteral("\r"), QString(QChar(0x85)), QStringLiteral("\x7f") };
        QString text;
        // One to four pieces; with controls, each piece has a one-in-five chance of being a
        // control character instead.
        for (int n = below(4) + 1; n > 0; --n)
            text += with_controls && chance(20) ? controls[below(std::size(controls))]
                                                : pieces[below(std::size(pieces))];
        return text;
    }

    void keys(const QString& text)
    {
        // Each character is a separate click with Key_unknown and the character as its text, so it
        // arrives as typed text and not as a shortcut. Focus is looked up again for every
        // character, so if focus moves partway through, the remaining characters go to the new
        // widget.
        for (const QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget())
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, key, modifiers);
        // Flushes posted events so that deferred work caused by the key has run before the next
        // action or check.
        QCoreApplication::sendPostedEvents();
    }

    void note(const QString& action)
    {
        recent.push_back(action);
        // Caps the history at the last 12 actions for the failure message.
        if (recent.size() > 12)
            recent.pop_front();
    }

    void pick_cell()
    {
        const int rows = table().model()->rowCount();
        // With an empty table there is no index to pick and the table is not focused; rows_by_keys
        // focuses it itself.
        if (rows == 0)
            return;
        // The column may be any column the model has, the picture column included.
        table().setCurrentIndex(table().model()->index(below(rows), below(table().model()->columnCount())));
        table().setFocus(Qt::OtherFocusReason);
    }

    void type_in_cell()
    {
        pick_cell();
        // Recorded after pick_cell; on an empty table the current index is invalid and the note
        // shows -1.
        note(QStringLiteral("type in row %1, column %2")
                 .arg(table().currentIndex().row())
                 .arg(table().currentIndex().column()));
        // F2 opens the cell's editor explicitly in 30% of cases; otherwise the typed characters
        // reach the table directly.
        if (chance(30))
            press(Qt::Key_F2);
        if (chance(10)) {
            // A paste can carry control characters, which keys() never types.
            QApplication::clipboard()->setText(some_text(true));
            press(Qt::Key_V, Qt::ControlModifier);
        }
        keys(some_text(false));
        // Every visit ends with one of these keys, so the cell is left either committing, moving
        // on, or with Esc.
        static const Qt::Key leave[] = { Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backtab };
        press(leave[below(std::size(leave))]);
    }

    void type_in_field()
    {
        // Object names looked up with findChild; the layout fields are tried alongside the text
        // fields.
        static const char* const names[] = { "title", "name", "version", "instructions", "layout0", "layout1",
            "layout2", "layout3", "layout4" };
        const char* name = names[below(std::size(names))];
        auto* field = editor->findChild<QWidget*>(QLatin1String(name));
        // A missing field fails the test and returns only from this helper; the main loop then
        // sees currentTestFailed and stops.
        QVERIFY2(field, name);
        note(QStringLiteral("type in %1").arg(QLatin1String(name)));
        field->setFocus(Qt::OtherFocusReason);
        if (chance(30))
            press(Qt::Key_A, Qt::ControlModifier);
        if (qobject_cast<QSpinBox*>(field)) {
            // A spin box only ever gets digits, 0 to 1199.
            keys(QString::number(below(1200)));
        } else if (chance(20)) {
            QApplication::clipboard()->setText(some_text(true));
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            keys(some_text(false));
        }
        // Tab moves focus out of the field.
        press(Qt::Key_Tab);
    }

    void paste_sheet()
    {
        QString sheet;
        // One to four rows of one to four tab-separated cells, each row ending in a newline; rows
        // may differ in width. Each cell is empty in 15% of cases, otherwise pictures/p.png in 10%
        // of those, else text without controls. For example, cells "a" and "" give the row
        // "a\t\n".
        for (int rows = below(4) + 1; rows > 0; --rows) {
            QStringList cells;
            for (int columns = below(4) + 1; columns > 0; --columns)
                cells << (chance(15) ? QString()
                        : chance(10) ? QStringLiteral("pictures/p.png")
                                     : some_text(false));
            // The path is relative and points at the picture init writes into the folder.
            sheet += cells.join(QLatin1Char('\t')) + QStringLiteral("\n");
        }
        pick_cell();
        note(QStringLiteral("paste %1 at row %2")
                 .arg(sheet.toHtmlEscaped())
                 .arg(table().currentIndex().row()));
        QApplication::clipboard()->setText(sheet);
        press(Qt::Key_V, Qt::ControlModifier);
    }

    void rows_by_keys()
    {
        struct Keys {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        // Eight entries drawn with equal weight; redo appears twice, as Ctrl+Shift+Z and Ctrl+Y,
        // so it is chosen in 2 of 8 draws.
        static const Keys all[] = { { "add a row", Qt::Key_Return, Qt::ControlModifier },
            { "remove a row", Qt::Key_Delete, Qt::ControlModifier },
            { "row up", Qt::Key_Up, Qt::AltModifier }, { "row down", Qt::Key_Down, Qt::AltModifier },
            { "clear a cell", Qt::Key_Delete, Qt::NoModifier }, { "undo", Qt::Key_Z, Qt::ControlModifier },
            { "redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier },
            { "redo", Qt::Key_Y, Qt::ControlModifier } };
        const Keys& chosen = all[below(std::size(all))];
        pick_cell();
        note(QLatin1String(chosen.what));
        // pick_cell skips focusing when there are no rows, so the table is focused here for keys
        // such as Ctrl+Return to reach it.
        if (table().model()->rowCount() == 0)
            table().setFocus(Qt::OtherFocusReason);
        press(chosen.key, chosen.modifiers);
    }

    void save_and_open()
    {
        const QString path = folder.filePath(QStringLiteral("soak.toml"));
        note(QStringLiteral("save"));
        editor::TestForm before = editor->form();
        // The save must both succeed and produce a file that editor::open parses back into a form
        // equal to the one now in the window.
        QVERIFY(editor->save_to(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        std::vector<authoring::Problem> problems;
        const std::optional<editor::TestForm> opened = editor::open(text, path.toStdString(), problems);
        // On failure the saved file's text is the message, showing what could not be read back.
        QVERIFY2(opened, text.c_str());
        QVERIFY2(*opened == editor->form(), text.c_str());
        // Half the time the window also reopens the file itself, and its form must equal the
        // independently parsed one.
        if (chance(50)) {
            note(QStringLiteral("open again"));
            QVERIFY(editor->open_file(path));
            QVERIFY2(editor->form() == *opened, text.c_str());
        }
    }

    // What differs between the form and what the table and the fields show.
    QString difference() const
    {
        // Returns the first mismatch found as a message, or an empty string when the table and
        // fields match the form.
        const editor::TestForm& form = editor->form();
        const QAbstractItemModel& model = *table().model();
        // Row counts are compared first, so indexing form.rows by the model's rows below stays in
        // range.
        if (model.rowCount() != static_cast<int>(form.rows.size()))
            return QStringLiteral("%1 rows shown, %2 in the form")
                .arg(model.rowCount())
                .arg(form.rows.size());
        for (int row = 0; row < model.rowCount(); ++row) {
            const editor::FormRow& r = form.rows[static_cast<std::size_t>(row)];
            QStringList lines;
            for (const std::string& line : r.explanation.value_or(std::vector<std::string> {}))
                lines << QString::fromStdString(line);
            // Columns 0 to 2 hold left, right and the explanation lines joined by newlines; an
            // absent explanation compares as empty text.
            const QString held[] = { qstr(r.left), qstr(r.right), lines.join(QLatin1Char('\n')) };
            for (int column = 0; column < 3; ++column) {
                const QString shown = model.index(row, column).data(Qt::EditRole).toString();
                if (shown != held[column])
                    return QStringLiteral("row %1, column %2 shows „%3“, the form holds „%4“")
                        .arg(row)
                        .arg(column)
                        .arg(shown, held[column]);
            }
            const QString picture = model.index(row, 3).data(Qt::DisplayRole).toString();
            // The picture column only has to contain the file name: a form picture
            // "pictures/p.png" passes if the shown text contains "p.png". With no picture, it must
            // be empty.
            if (r.picture ? !picture.contains(QFileInfo(qstr(r.picture)).fileName()) : !picture.isEmpty())
                return QStringLiteral("row %1 shows the picture „%2“, the form holds „%3“")
                    .arg(row)
                    .arg(picture, qstr(r.picture));
        }
        const auto field
            = [this](const char* name) { return editor->findChild<QLineEdit*>(QLatin1String(name))->text(); };
        if (field("title") != qstr(form.title))
            return QStringLiteral("the title shows „%1“, the form holds „%2“")
                .arg(field("title"), qstr(form.title));
        // Unlike the title, name and version are plain strings and are compared as they are.
        if (field("name") != QString::fromStdString(form.name))
            return QStringLiteral("the name shows „%1“").arg(field("name"));
        if (field("version") != QString::fromStdString(form.version))
            return QStringLiteral("the version shows „%1“").arg(field("version"));
        return {};
    }

private slots:
    void init()
    {
        zqt::fail_on_qt_warnings();
        QVERIFY(folder.isValid());
        // A real 20×20 image at pictures/p.png, so pasted picture paths name a file that exists.
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
        QVERIFY(picture.save(folder.filePath(QStringLiteral("pictures/p.png"))));
        editor = std::make_unique<EditorWindow>();
        // A dialog the keys open (the picture's file dialog, a question) is
        // closed as a teacher who changed her mind would close it.
        auto* dialogs = new QTimer(editor.get());
        connect(dialogs, &QTimer::timeout, this, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                note(QStringLiteral("closed the dialog „%1“").arg(dialog->windowTitle()));
                dialog->close();
            }
        });
        dialogs->start(20);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // keys() and press() send nothing when no widget has focus, so the window must be active
        // before any action.
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        // Its pictures' folder is the temporary one from the first save on.
        QVERIFY(editor->save_to(folder.filePath(QStringLiteral("soak.toml"))));
    }
    void cleanup() { editor.reset(); }

    // Actions are weighted 40% cell typing, 15% fields, 10% sheet pastes, 30% row keys and 5%
    // saves.
    void randomTeacherLosesNothing()
    {
        const long events = number_from_environment("ZOL_EDITOR_SOAK_EVENTS", 300);
        // A negative seed wraps to a large unsigned value and is still reproducible.
        const auto seed = static_cast<unsigned>(number_from_environment("ZOL_SOAK_SEED", 1));
        random.seed(seed);
        for (long event = 0; event < events; ++event) {
            const int kind = below(100);
            if (kind < 40)
                type_in_cell();
            else if (kind < 55)
                type_in_field();
            else if (kind < 65)
                paste_sheet();
            else if (kind < 95)
                rows_by_keys();
            else
                save_and_open();
            // A failure inside a helper returns only from the helper, so the loop stops here
            // rather than running further actions on a failed test.
            if (QTest::currentTestFailed())
                break;
            // The window is refreshed before comparing, so difference() reads what it now shows.
            editor->refresh();
            const QString found = difference();
            if (!found.isEmpty()) {
                QStringList last(recent.begin(), recent.end());
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 of %3: %4\nlast actions:\n  %5")
                                     .arg(seed)
                                     .arg(event + 1)
                                     .arg(events)
                                     .arg(found, last.join(QStringLiteral("\n  ")))));
            }
        }
        // Failures raised inside helpers carry no seed or history, so both are printed here after
        // the loop stops.
        if (QTest::currentTestFailed())
            qInfo("seed %u; last actions: %s", seed,
                qPrintable(QStringList(recent.begin(), recent.end()).join(QStringLiteral("; "))));
    }
};

} // namespace

QTEST_MAIN(EditorSoak)
#include "tst_editor_soak.moc"
