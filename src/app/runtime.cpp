// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/runtime.h"

#include "toolkit/qt/style.h"

#include <QApplication>

namespace app {

Runtime::ProgramStyle::ProgramStyle()
{
    // A second runtime in one process (the teacher's preview, made again
    // after each change) keeps the style the first one set.
    if (!tk::qt::is_program_style(QApplication::style()))
        QApplication::setStyle(tk::qt::program_style());
}

Runtime::Runtime(std::shared_ptr<const content::Package> package, tk::PresetKeys keys)
    : collation_(keys)
    , application_(collation_, screen_)
    , binding_(application_)
    , program_(application_, std::move(package))
{
}

Runtime::~Runtime() = default;

} // namespace app
