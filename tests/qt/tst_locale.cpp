// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// Numbers read from text do not follow the process locale: QApplication sets
// it from the environment, and ctest starts this test under a comma-decimal
// Bulgarian locale built into the build tree.
#include "../number_cases.h"
#include "qt_warnings.h"
#include "toolkit/values.h"

#include <QTest>

#include <clocale>
#include <cstring>

namespace {

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { zqt::fail_on_qt_warnings(); }

    void theLocaleUsesADecimalComma()
    {
        // Without it the table below would prove nothing.
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }

    void numbersReadTheSameUnderIt_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(std::size(zt::number_cases)); ++i)
            QTest::newRow(zt::number_cases[i].meaning) << i;
    }

    void numbersReadTheSameUnderIt()
    {
        QFETCH(int, row);
        const zt::NumberCase& c = zt::number_cases[row];
        QCOMPARE(tk::number_from_text(c.text), c.lenient);
        const auto strict = tk::strict_number_from_text(c.text);
        QCOMPARE(strict.has_value(), c.strict_ok);
        if (strict)
            QCOMPARE(*strict, c.lenient);
        QCOMPARE(tk::int16_from_text("12.5"), std::int16_t(12));
    }
};

} // namespace

QTEST_MAIN(LocaleTest)
#include "tst_locale.moc"
