// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the web binding (src/toolkit/web): the toolkit contract on a page's elements.
//
// A list box as the page's own list box (a select showing its rows), one
// option per item, each changed one at a time as the list's items are. Only
// a change of selection reaches the list; the contract has no way to
// unselect, so the view shows the list's selection again after every change.
#include "toolkit/web/views.h"

namespace tk::web {

namespace {

    class ListView : public ViewOf<ListBox> {
    public:
        using ViewOf::ViewOf;

        void item_inserted(int index) override
        {
            if (!element())
                return;
            const Syncing guard(*this);
            dom::insert_option(element(), index, control().List(index), spoken(index));
            if (index <= shown_)
                ++shown_;
            show_selection();
        }
        void item_removed(int index) override
        {
            if (!element())
                return;
            const Syncing guard(*this);
            dom::remove_option(element(), index);
            if (index == shown_)
                shown_ = -1;
            else if (index < shown_)
                --shown_;
            show_selection();
        }
        void items_cleared() override
        {
            if (!element())
                return;
            const Syncing guard(*this);
            fill();
        }
        void item_changed(int index) override
        {
            if (element())
                dom::set_option(element(), index, control().List(index), spoken(index));
        }

    protected:
        dom::Element make_element(dom::Element client) override
        {
            // Sorted additions still waiting are placed before the rows are
            // counted (the view hears of them only once it has its rows).
            control().settle();
            const dom::Element select = dom::create("select", client);
            dom::set_attribute(select, "size", "2");
            dom::set_style(select, "overflow-y", "auto");
            dom::set_style(select, "border", "1px solid #a0a0a0");
            dom::set_style(select, "padding", "0");
            dom::set_style(select, "outline-offset", "-2px");
            keep(dom::listen(select, "change", [this](int row) { selection_changed(row); }));
            keep(dom::listen(select, "focus", [this](int) { speak_selected(); }));
            return select;
        }

        void show_caption() override { fill(); }
        Colour default_back() const override { return rgb(255, 255, 255); }

    private:
        std::string spoken(int index) const
        {
            return control().accessible_item_text ? control().accessible_item_text(index) : std::string();
        }

        void fill()
        {
            dom::clear_options(element());
            shown_ = -1;
            for (int i = 0; i < control().ListCount(); ++i)
                dom::insert_option(element(), i, control().List(i), spoken(i));
            show_selection();
        }

        void selection_changed(int row)
        {
            shown_ = row;
            if (!learner_may_act())
                return;
            if (row >= 0)
                control().learner_select(row);
            if (attached())
                show_selection();
        }

        void show_selection() override
        {
            const Syncing guard(*this);
            const int selected = control().ListIndex();
            if (shown_ != selected) {
                dom::set_number(element(), "selectedIndex", selected);
                shown_ = selected;
            }
            speak_selected();
        }

        // What a row says can change with more than its text (a recorded
        // pair's sides are known only after the row is added; its verdict
        // after the evaluation): the selected row, the one a screen reader
        // reads, is told it again whenever it may be heard.
        void speak_selected()
        {
            const int selected = control().ListIndex();
            if (control().accessible_item_text && selected >= 0 && selected < control().ListCount())
                dom::set_option(element(), selected, control().List(selected), spoken(selected));
        }

        // The row the select shows selected, kept here as the select moves
        // it (a row put in before it or taken out, the learner's choice) so
        // that no change reads it back from the page: a long list's
        // selectedIndex costs a walk over all its rows.
        int shown_ = -1;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(ListBox& list, dom::Element client)
{
    return std::make_unique<ListView>(list, client);
}

} // namespace tk::web
