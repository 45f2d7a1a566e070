// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/page_window.h"

#include "app/web_run.h"
#include "content/packed.h"
#include "run/zol.h"
#include "toolkit/web/dom_snapshot.h"

namespace app {

std::string page_window(std::string_view package)
{
    namespace dom = tk::web::dom;
    const content::Unpacked unpacked
        = content::unpack({ reinterpret_cast<const unsigned char*>(package.data()), package.size() });
    std::string html;
    {
        WebRun run(std::make_shared<const content::Package>(unpacked.content),
            tk::PresetKeys { unpacked.made_by, unpacked.keys });
        const tk::Window& main = run.program.start();
        const dom::Element window = dom::snapshot::find(0, "data-window", main.name());
        // Only the live window answers to its name. This one has no handlers;
        // its focused list takes the focus when the page loads, so that a
        // screen reader starts in the list rather than reading the page out.
        dom::remove_attribute(window, "data-window");
        dom::set_attribute(window, "id", "zol-prerendered");
        html = dom::snapshot::html(window);
    }
    dom::snapshot::clear();
    return html;
}

} // namespace app
