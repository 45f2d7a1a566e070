// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/translation.h"

#include <QCoreApplication>

namespace tk::qt {

QtTextsInBulgarian::QtTextsInBulgarian()
{
    loaded_ = translator_.load(QStringLiteral(":/translations/qtbase_bg.qm"));
    if (loaded_)
        QCoreApplication::installTranslator(&translator_);
}

QtTextsInBulgarian::~QtTextsInBulgarian()
{
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace tk::qt
