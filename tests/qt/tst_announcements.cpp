// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// What a screen reader hears: the remaining count and the score when the
// label changes, and the verdict of the selected pair. Qt passes its
// accessibility events on only while an assistive technology listens, so
// this test runs on an X server with an AT-SPI bus of its own (with_atspi.sh).
#include "harness.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

using run::ZOL;
using zqt::q;

struct Heard {
    QString object;
    QAccessible::Event type;
    QString name; // of the object, when the event came
    int child;
};

std::vector<Heard> heard;

void remember(QAccessibleEvent* event)
{
    if (QObject* object = event->object()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        QString name = widget ? widget->accessibleName() : QString();
        // An announcement's text is a label inside the announcer, where a
        // screen reader finds it for speech, braille and its history.
        if (widget && object->objectName() == QLatin1String("announcer")) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
            name = face && face->childCount() == 1 ? face->child(0)->text(QAccessible::Name) : QString();
        }
        heard.push_back({ object->objectName(), event->type(), name, event->child() });
    }
}

bool heard_of(const char* object, QAccessible::Event type)
{
    for (const Heard& h : heard)
        if (h.object == QLatin1String(object) && h.type == type)
            return true;
    return false;
}

// What the window's announcer said (the notification a screen reader speaks
// when it appears), in order.
QStringList announced()
{
    QStringList said;
    for (const Heard& h : heard)
        if (h.object == QLatin1String("announcer") && h.type == QAccessible::ObjectShow)
            said << h.name;
    return said;
}

class AnnouncementTest : public zqt::BindingFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        zqt::fail_on_qt_warnings();
        QAccessible::isActive(); // connects to the accessibility bus
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(remember);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        zqt::fail_on_qt_warnings();
        start();
        heard.clear();
    }
    void cleanup() { stop(); }

    void eachCommandIsAnnouncedAsANotification()
    {
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), 1));
        QCOMPARE(announced(), QStringList { q("Записано: редник – матрос. Остават: 16.") });
        heard.clear();
        learner::withdraw(*zol);
        QCOMPARE(announced(),
            QStringList {
                q("Няма избрана двойка: изберете я в списъка „Въведени двойки“ и натиснете „Върни“.") });
        // The notification has no name of its own: a screen reader takes the
        // label's text, once, for speech and braille alike.
        auto* announcer = view(*zol)->findChild<QWidget*>(QStringLiteral("announcer"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QString());
        QCOMPARE(face->child(0)->role(), QAccessible::StaticText);
        heard.clear();
        learner::evaluate(*zol); // disabled: says why
        QCOMPARE(announced(),
            QStringList { q("„Оцени“ става достъпен, когато са записани 13 двойки: запишете още 12.") });
    }

    // Only the list with the keyboard focus speaks of its rows: entering a
    // list names its selected row; the rows that move in the other lists when
    // a pair is recorded are not reported.
    void onlyTheFocusedListReportsItsRows()
    {
        QWidget* left = widget<QWidget>(zol->Slowo[ZOL::left]);
        QWidget* button = widget<QWidget>(zol->Uprawl[ZOL::record]);
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        left->setFocus();
        QTRY_VERIFY(std::any_of(heard.begin(), heard.end(), [](const Heard& h) {
            return h.object == QLatin1String("Slowo(0)") && h.type == QAccessible::Focus && h.child == 0;
        }));
        button->setFocus();
        heard.clear();
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(!announced().isEmpty());
        for (const Heard& h : heard)
            QVERIFY2(!h.object.startsWith(QLatin1String("Slowo"))
                    || (h.type != QAccessible::Focus && h.type != QAccessible::Selection
                        && h.type != QAccessible::SelectionAdd && h.type != QAccessible::SelectionRemove),
                qPrintable(h.object));
    }

    // A list entered with none of its rows selected is heard as the list
    // itself (its name, and its description saying that nothing is chosen),
    // not as the first row Qt makes current; End then reports the last row.
    void aListWithNoSelectionIsEnteredAsItself()
    {
        QVERIFY(learner::record_correct_pairs(*zol, program->package(), 2));
        view(*zol)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view(*zol)));
        auto* pairs = widget<QWidget>(zol->Slowo[ZOL::pairs]);
        heard.clear();
        pairs->setFocus(Qt::TabFocusReason);
        auto focus_on = [](int child) {
            return std::any_of(heard.begin(), heard.end(), [child](const Heard& h) {
                return h.object == QLatin1String("Slowo(2)") && h.type == QAccessible::Focus
                    && h.child == child;
            });
        };
        QTRY_VERIFY(focus_on(-1));
        QTest::qWait(50);
        QVERIFY(!focus_on(0));
        QTest::keyClick(pairs, Qt::Key_End);
        QTRY_VERIFY(focus_on(1));
        QCOMPARE(zol->Slowo[ZOL::pairs].ListIndex(), 1);
    }

    void theCountTheScoreAndTheVerdictAreHeard()
    {
        const content::Package& package = program->package();
        QVERIFY(learner::record_correct_pairs(*zol, package, 1));
        QVERIFY(heard_of("Ndapis", QAccessible::NameChanged)); // "Остават: 16"

        // Eleven more correct pairs and a wrong one: 13 ≥ 3 × 4.
        // Pair 1 is recorded already: its turn finds nothing to pick, and its
        // click only applies the rule for "Оцени".
        learner::record_correct_pairs(*zol, package, 12);
        QVERIFY(learner::pair_numbers(*zol, package, 13, 14));
        learner::record(*zol); // brings "Оцени" up to date
        heard.clear();
        learner::evaluate(*zol);
        QVERIFY(heard_of("Ndapis", QAccessible::NameChanged)); // the score
        QVERIFY(heard_of("Prowerka(1)", QAccessible::NameChanged)); // the verdict of the first pair
        QCOMPARE(widget<QWidget>(zol->Prowerka[ZOL::verdict])->accessibleName(), q("Вярно. Верни: 71%"));
        QCOMPARE(announced(), QStringList { q("Верни: 71%. Двойката редник – матрос: вярно.") });

        heard.clear();
        learner::pick_pair(*zol, 12); // the wrong pair
        QVERIFY(heard_of("Prowerka(1)", QAccessible::NameChanged));
        QVERIFY(heard_of("Prowerka(1)", QAccessible::ValueChanged));
        QCOMPARE(widget<QWidget>(zol->Prowerka[ZOL::verdict])->accessibleName(), q("Грешно. Верни: 71%"));
    }
};

} // namespace

QTEST_MAIN(AnnouncementTest)
#include "tst_announcements.moc"
