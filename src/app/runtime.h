// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// The program as it runs once a Qt application exists: the program's style
// and Qt's own texts in Bulgarian, the Bulgarian collation, the installed
// fonts, the toolkit application, the binding and the program's windows on a
// test. The program, the Qt tests and the benchmarks all start through it, so
// what they drive is what the learner gets.
#pragma once

#include "collation/bulgarian.h"
#include "content/package.h"
#include "run/program.h"
#include "toolkit/qt/binding.h"
#include "toolkit/qt/screen.h"
#include "toolkit/qt/translation.h"
#include "toolkit/window.h"

#include <QFont>
#include <QPalette>

#include <memory>
#include <optional>

class QWidget;

namespace run {
class ZOL;
}

namespace app {

// Where the program's look (its style, palette and font) goes: on the whole
// application, for the program on its own; or only on the windows given to
// Runtime::apply_look, for the program shown inside another program's window,
// whose own windows and dialogs keep the application's look.
enum class Look { application, own_windows };

class Runtime {
public:
    // The test compiled into the program, sorted by the keys made for it at build.
    Runtime();
    // Another test, with the sort keys made for it (none: made when first
    // needed, as for any text without one).
    explicit Runtime(std::shared_ptr<const content::Package> package, tk::PresetKeys keys = {},
        Look look = Look::application);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads the main window and shows it.
    run::ZOL& start() { return program_.start(); }

    tk::Application& application() { return application_; }
    run::Program& program() { return program_; }
    const tk::qt::Binding& binding() const { return binding_; }
    tk::qt::Binding& binding() { return binding_; }

    // Gives window, what it holds and what is made inside it later the
    // program's style, palette and window font; the learner's windows of a
    // runtime with Look::own_windows take the style too.
    static void apply_look(QWidget& window);

private:
    // Puts the application in the program's style before any widget is made;
    // with Look::own_windows keeps what the application's palette and fonts
    // were before the binding made them the program's, to restore them.
    class ApplicationLook {
    public:
        explicit ApplicationLook(Look look);
        void restore() const;

    private:
        struct Saved {
            QPalette palette;
            QPalette tip_palette;
            QFont font;
            QFont tip_font;
        };
        std::optional<Saved> saved_;
    };

    ApplicationLook look_;
    tk::qt::QtTextsInBulgarian qt_texts_;
    collation::BulgarianCollation collation_;
    tk::qt::QtScreen screen_;
    tk::Application application_;
    tk::qt::Binding binding_;
    run::Program program_;
};

} // namespace app
