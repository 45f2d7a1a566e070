// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).
//
// The main window of a test as the page first shows it, drawn at pack time:
// the learner's program started on the native stage of the web binding
// (toolkit/web/dom_snapshot.h), with the page's own sort keys, and its main
// window written out as HTML. The page shows it until the web runner has
// built the live window, which takes its place.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The main window of the test in a package's bytes (content::pack) as HTML:
// the element #zol-prerendered, without handlers. Throws content::BrokenPackage for bytes
// that are not a package.
std::string page_window(std::string_view package);

} // namespace app
