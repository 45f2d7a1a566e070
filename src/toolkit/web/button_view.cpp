// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A command button as the page's button, flat in its own colour with a thin
// outline; Space and Enter press it as a click does, and its shortcut from
// anywhere in its window. A disabled button greys its caption.
#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    class ButtonView : public ViewOf<CommandButton> {
    public:
        using ViewOf::ViewOf;

        bool take_key(const std::string& key) override
        {
            if (control().shortcut.empty() || key != control().shortcut)
                return false;
            if (learner_may_act())
                control().learner_click();
            return true;
        }

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const dom::Element button = dom::create("button", client);
            dom::set_attribute(button, "type", "button");
            dom::set_style(button, "border", "1px solid #505050");
            dom::set_style(button, "border-radius", "0");
            dom::set_style(button, "padding", "0");
            dom::set_style(button, "white-space", "nowrap");
            dom::set_style(button, "overflow", "hidden");
            dom::set_style(button, "outline-offset", "-4px");
            if (!control().shortcut.empty())
                dom::set_attribute(button, "aria-keyshortcuts", aria_keys(control().shortcut));
            keep(dom::listen(button, "click", [this](int) {
                if (learner_may_act())
                    control().learner_click();
            }));
            return button;
        }

        void show_caption() override { dom::set_text(element(), control().Caption()); }
        Colour disabled_fore() const override { return rgb(128, 128, 128); }

    private:
        // "Ctrl+Return" as the page's accessibility names keys: "Control+Enter".
        static std::string aria_keys(std::string keys)
        {
            for (const auto& [from, to] : { std::pair<std::string, std::string> { "Ctrl", "Control" },
                     { "Return", "Enter" }, { "Esc", "Escape" } })
                if (const auto at = keys.find(from); at != std::string::npos)
                    keys.replace(at, from.size(), to);
            return keys;
        }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(CommandButton& button, dom::Element client)
{
    return std::make_unique<ButtonView>(button, client);
}

} // namespace tk::web
