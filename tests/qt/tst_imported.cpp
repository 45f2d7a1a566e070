// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// A test imported from another format (a GIFT question), compiled in as the
// program compiles one and played through the real window to a full score.
#include "content/compiled_package.h"
#include "harness.h"

#include <QLabel>
#include <QMainWindow>

namespace {

using run::ZOL;
using zqt::q;

class ImportedTest : public zqt::BindingFixture {
    Q_OBJECT

private slots:
    void init() { zqt::fail_on_qt_warnings(); }
    void cleanup() { stop(); }

    void playTheRiversToAFullScore()
    {
        start(content::compiled_package());
        QCOMPARE(view(*zol)->windowTitle(), q("Реки и морета"));
        // The question's text is the instructions; its extra sea stands on the right.
        QVERIFY(zol->Prowerka[ZOL::explanation].Text().starts_with(
            "Свържете всяка река с морето, в което се влива.\r\n"));
        QCOMPARE(zol->Slowo[ZOL::left].ListCount(), 7);
        QCOMPARE(zol->Slowo[ZOL::right].ListCount(), 8);

        pair("Дунав", "Черно море");
        pair("Струма", "Бяло море");
        pair("Волга", "Каспийско море");
        pair("Рейн", "Северно море");
        pair("Нил", "Средиземно море");
        pair("Висла", "Балтийско море");
        pair("По", "Адриатическо море");
        press(zol->Uprawl[ZOL::evaluate]);
        QCOMPARE(widget<QLabel>(zol->Ndapis)->text(), q("Верни: 100%"));
    }
};

} // namespace

QTEST_MAIN(ImportedTest)
#include "tst_imported.moc"
