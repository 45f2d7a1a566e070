// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// Qt's own texts in Bulgarian.
#pragma once

#include <QTranslator>

namespace tk::qt {

// While it lives, the texts Qt shows by itself (the context menu of a text
// box, standard buttons) are Bulgarian, whatever the system's language: every
// other text of the program is Bulgarian too. The translation is built into
// the program; nothing is read from disk.
class QtTextsInBulgarian {
public:
    QtTextsInBulgarian();
    ~QtTextsInBulgarian();
    QtTextsInBulgarian(const QtTextsInBulgarian&) = delete;
    QtTextsInBulgarian& operator=(const QtTextsInBulgarian&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace tk::qt
