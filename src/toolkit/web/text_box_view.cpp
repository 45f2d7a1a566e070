// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A text box: several lines as a text area, one line as a text input. What
// the learner types into one that is not read-only becomes its text; a
// read-only box keeps a caret, so its lines can be read with the arrow keys.
#include "toolkit/web/convert.h"
#include "toolkit/web/views.h"

#include <algorithm>

namespace tk::web {

namespace {

    class TextBoxView : public ViewOf<TextBox> {
    public:
        using ViewOf::ViewOf;

    protected:
        dom::Element make_element(dom::Element client) override
        {
            const TextBoxStyle& style = control().style();
            const dom::Element box = dom::create(style.multi_line ? "textarea" : "input", client);
            if (style.multi_line) {
                dom::set_style(box, "resize", "none");
                dom::set_style(box, "overflow-y", style.vertical_scroll_bar ? "scroll" : "auto");
            } else {
                dom::set_attribute(box, "type", "text");
            }
            dom::set_flag(box, "readOnly", style.read_only);
            if (style.centred)
                dom::set_style(box, "text-align", "center");
            dom::set_style(box, "border", "1px solid #a0a0a0");
            dom::set_style(box, "padding", "1px 2px");
            dom::set_style(box, "outline-offset", "-2px");
            keep(dom::listen(box, "input", [this](int) {
                if (learner_may_act())
                    control().learner_type(dom::string(element(), "value"));
            }));
            return box;
        }

        void apply(Property property) override
        {
            if (property != Property::Caption) {
                ControlView::apply(property);
                return;
            }
            const std::string text = display_text(control().Text());
            if (dom::string(element(), "value") != text)
                dom::set_string(element(), "value", text);
            // A new text is read from its start.
            dom::set_number(element(), "scrollTop", 0);
            // A read-only box's caret stands on its first line with text, the
            // line a screen reader reads when the box is entered.
            if (control().style().read_only) {
                const auto first = std::min(text.find_first_not_of("\r\n"), text.size());
                dom::set_number(element(), "selectionStart", static_cast<int>(first));
                dom::set_number(element(), "selectionEnd", static_cast<int>(first));
            }
        }
        Colour default_back() const override { return rgb(255, 255, 255); }
    };

} // namespace

std::unique_ptr<ControlView> make_text_box_view(TextBox& box, dom::Element client)
{
    return std::make_unique<TextBoxView>(box, client);
}

} // namespace tk::web
