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
#include <string>
#include <utility>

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
                shown_ = dom::string(element(), "value");
                if (learner_may_act())
                    control().learner_type(shown_);
            }));
            return box;
        }

        void show_caption() override
        {
            std::string text = display_text(control().Text());
            if (text != shown_) {
                dom::set_string(element(), "value", text);
                shown_ = std::move(text);
            }
            // A new text is read from its start; an empty box has nowhere
            // else to be, and moving it would make the page lay itself out
            // in the middle of the learner's action.
            if (shown_.empty())
                return;
            dom::set_number(element(), "scrollTop", 0);
            // A read-only box's caret stands on its first line with text, the
            // line a screen reader reads when the box is entered.
            if (control().style().read_only) {
                const auto first = std::min(shown_.find_first_not_of("\r\n"), shown_.size());
                dom::set_number(element(), "selectionStart", static_cast<int>(first));
                dom::set_number(element(), "selectionEnd", static_cast<int>(first));
            }
        }
        Colour default_back() const override { return rgb(255, 255, 255); }

    private:
        // The box's text as the view set it or the learner typed it, so
        // that a change compares with it instead of reading the page's.
        std::string shown_;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(TextBox& box, dom::Element client)
{
    return std::make_unique<TextBoxView>(box, client);
}

} // namespace tk::web
