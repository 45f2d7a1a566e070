// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// One run of a test on the page's binding: the page's collation (the sort
// keys made at pack time), its fonts, the toolkit application, the binding
// and the program's windows. The web runner starts it in the browser;
// zol-pack page starts it on the native stage (toolkit/web/dom_snapshot.h)
// to draw the main window into the page.
#pragma once

#include "collation/preset.h"
#include "content/package.h"
#include "run/program.h"
#include "toolkit/web/binding.h"
#include "toolkit/web/screen.h"

#include <memory>

namespace app {

struct WebRun {
    WebRun(std::shared_ptr<const content::Package> package, tk::PresetKeys keys)
        : collation(keys)
        , application(collation, screen)
        , binding(application)
        , program(application, std::move(package))
    {
    }
    collation::PresetCollation collation;
    tk::web::WebScreen screen;
    tk::Application application;
    tk::web::Binding binding;
    run::Program program;
};

} // namespace app
