// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test run (src/run): the main window.

#include "run/program.h"

#include "appearance/cwiat.h"
#include "pictures/zol_graphika.h"
#include "run/zol.h"

namespace run {

Program::Program(tk::Application& application, std::shared_ptr<const content::Package> package)
    : main_window([this] { return std::make_unique<ZOL>(*this); })
    , picture_window([this] { return std::make_unique<pictures::ZOL_Graphika>(application_, *package_); })
    , colour_dialog([this] {
        // The dialog edits the main window's record and, on "Запис", its look.
        ZOL& zol = main_window();
        return std::make_unique<appearance::Cwiat>(application_, zol.Cweta[ZOL::appearance_record],
            appearance::MainWindowLook { zol,
                { &zol.Slowo[ZOL::left], &zol.Slowo[ZOL::right], &zol.Slowo[ZOL::pairs] },
                zol.Prowerka[ZOL::explanation], zol.Ndapis });
    })
    , application_(application)
    , package_(std::move(package))
{
}

Program::~Program() = default;

ZOL& Program::start()
{
    ZOL& window = main_window();
    window.Show();
    return window;
}

} // namespace run
