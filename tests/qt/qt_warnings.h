// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt tests (tests/qt): the binding on real widgets.
//
// A warning Qt prints is a fault of the test function it is printed in.
#pragma once

#include <QRegularExpression>
#include <QTest>

namespace zqt {

// Called from a test class's init() (and initTestCase(), when that starts the
// program): every warning until the end of the test function fails it, but
// the offscreen platform's two notes on what it cannot do, raise a window and
// pass its size hints on to a window system.
inline void fail_on_qt_warnings()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support (raise|propagateSizeHints)\\(\\)$)")));
}

} // namespace zqt
