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

#include <vector>

namespace {

using zqt::q;

struct Heard {
    QString object;
    QAccessible::Event type;
};

std::vector<Heard> heard;

void remember(QAccessibleEvent* event)
{
    if (event->object())
        heard.push_back({ event->object()->objectName(), event->type() });
}

bool heard_of(const char* object, QAccessible::Event type)
{
    for (const Heard& h : heard)
        if (h.object == QLatin1String(object) && h.type == type)
            return true;
    return false;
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

    void theCountTheScoreAndTheVerdictAreHeard()
    {
        record_correct_pairs(1);
        QVERIFY(heard_of("Ndapis", QAccessible::NameChanged)); // "Остават: 16"

        // Eleven more correct pairs and a wrong one: 13 ≥ 3 × 4.
        record_correct_pairs(12);
        const content::Package& package = program->package();
        zol->Slowo[0].learner_select(zol->Slowo[0].FindFirst(package.Danni(0).List(12)));
        zol->Slowo[1].learner_select(zol->Slowo[1].FindFirst(package.Danni(1).List(13)));
        zol->Uprawl[0].learner_click();
        zol->Uprawl[0].learner_click(); // brings "Оцени" up to date
        heard.clear();
        zol->Uprawl[2].learner_click();
        QVERIFY(heard_of("Ndapis", QAccessible::NameChanged)); // the score
        QVERIFY(heard_of("Prowerka(1)", QAccessible::NameChanged)); // the verdict of the first pair
        QCOMPARE(widget<QWidget>(zol->Prowerka[1])->accessibleName(), q("Вярно. Верни: 71%"));

        heard.clear();
        zol->Slowo[2].learner_select(12); // the wrong pair
        QVERIFY(heard_of("Prowerka(1)", QAccessible::NameChanged));
        QVERIFY(heard_of("Prowerka(1)", QAccessible::ValueChanged));
        QCOMPARE(widget<QWidget>(zol->Prowerka[1])->accessibleName(), q("Грешно. Верни: 71%"));
    }
};

} // namespace

QTEST_MAIN(AnnouncementTest)
#include "tst_announcements.moc"
