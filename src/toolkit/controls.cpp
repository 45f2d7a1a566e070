// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.

#include "toolkit/controls.h"

#include "toolkit/window.h"

#include <algorithm>
#include <utility>

namespace tk {

namespace {
    // What List returns by reference for a row outside the list.
    const std::string empty_text;
}

// ---------------------------------------------------------------- Picture

std::shared_ptr<Picture> Picture::filled(int pixel_width, int pixel_height, std::uint32_t argb)
{
    // The size in twips follows from the pixel count and twips_per_pixel.
    auto picture = std::make_shared<Picture>();
    picture->pixel_width = pixel_width;
    picture->pixel_height = pixel_height;
    picture->width_twips = pixel_width * twips_per_pixel;
    picture->height_twips = pixel_height * twips_per_pixel;
    // The pixel count is multiplied in size_t, so a large picture does not overflow int.
    picture->pixels.assign(
        static_cast<std::size_t>(pixel_width) * static_cast<std::size_t>(pixel_height), argb);
    return picture;
}

void Picture::put(int x, int y, std::uint32_t argb)
{
    // Writes outside the picture are ignored.
    if (x >= 0 && y >= 0 && x < pixel_width && y < pixel_height)
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixel_width)
            + static_cast<std::size_t>(x)]
            = argb;
}

// ---------------------------------------------------------------- Control

Control::Control(Window& owner, std::string name, int index, Rect geometry)
    : owner_(owner)
    , name_(std::move(name))
    , index_(index)
    , geometry_(geometry)
    , font_(owner.Font())
{
    // The control takes a copy of the owner's font as it stands at this moment.
    owner.adopt(this);
}

Control::~Control()
{
    // The view is told before the control's members go, so it can stop reading them.
    if (observer_)
        observer_->control_destroyed();
}

std::string Control::display_name() const
{
    // Index -1 marks a single control: "Ndapis"; members of an array get their index, as in
    // "Slowo(2)".
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::SetLeft(int twips)
{
    geometry_.left = twips;
    notify(Property::Geometry);
}

void Control::SetWidth(int twips)
{
    geometry_.width = twips;
    notify(Property::Geometry);
}

void Control::SetHeight(int twips)
{
    geometry_.height = twips;
    notify(Property::Geometry);
}

void Control::SetVisible(bool visible)
{
    // Visible and Enabled are notified only when they actually change, while geometry, colours and
    // fonts notify on every call.
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Property::Visible);
}

void Control::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notify(Property::Enabled);
}

void Control::SetToolTipText(std::string text)
{
    tooltip_ = std::move(text);
    notify(Property::ToolTip);
}

void Control::set_accessible_description(std::string description)
{
    if (description == accessible_description_)
        return;
    accessible_description_ = std::move(description);
    // The description is notified as ToolTip because the view shows the two together.
    notify(Property::ToolTip);
}

void Control::set_accessible_name(std::string name)
{
    if (name == accessible_name_)
        return;
    accessible_name_ = std::move(name);
    notify(Property::AccessibleName);
}

void Control::SetBackColor(Colour colour)
{
    back_ = colour;
    notify(Property::BackColor);
}

void Control::SetForeColor(Colour colour)
{
    fore_ = colour;
    notify(Property::ForeColor);
}

void Control::SetFont(tk::Font font)
{
    font_ = std::move(font);
    notify(Property::Font);
}

void Control::SetFontName(std::string name)
{
    font_.name = std::move(name);
    notify(Property::Font);
}

void Control::SetFontSize(double points)
{
    font_.size = points;
    notify(Property::Font);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Window& owner, std::string name, int index, Rect geometry, const Collation* sorted_by)
    : Control(owner, std::move(name), index, geometry)
    , items_(sorted_by)
{
}

// Items added to a sorted list may wait, unplaced, and are placed on the first read that needs
// them. Example: the selection is on row 3 and one item is placed at row 1, so the selection moves
// to row 4. The view is told of each placed row only after the selection has been adjusted.
void ListBox::settle() const
{
    if (items_.waiting() == 0)
        return;
    const std::vector<int> placed = items_.settle();
    // The selection stays on its item: each addition placed at or above it
    // moves it one down.
    for (const int at : placed)
        if (at <= selected_)
            ++selected_;
    if (observer())
        for (const int at : placed)
            observer()->item_inserted(at);
}

const std::string& ListBox::List(int i) const
{
    settle();
    return holds(i) ? items_.text(i) : empty_text;
}

int ListBox::ListCount() const
{
    // Counts the waiting items without placing them.
    return items_.size() + items_.waiting();
}

int ListBox::ListIndex() const
{
    settle();
    return selected_;
}

void ListBox::SetListIndex(int i)
{
    settle();
    // -1 clears the selection. When the index does not change, nothing is notified and on_click is
    // not raised; any other change raises on_click even when code makes it.
    if (i != -1 && !holds(i))
        return; // an index outside the list is refused, as a toolkit would
    if (i == selected_)
        return;
    selected_ = i;
    notify(Property::Selection);
    if (on_click)
        on_click();
}

void ListBox::AddItem(std::string text, long item_data)
{
    const int at = items_.add(std::move(text), item_data);
    if (!observer())
        return;
    // A negative position means the item is waiting; with a view attached the list settles at
    // once, so the view sees every item in its place. With no view, items wait until the next
    // read.
    if (at >= 0)
        observer()->item_inserted(at);
    else
        settle();
}

void ListBox::InsertItem(int i, std::string text, long item_data)
{
    // A sorted list ignores the requested position and puts the item in its sorted place.
    if (sorted()) {
        AddItem(std::move(text), item_data);
        return;
    }
    // i equal to the count appends the item.
    if (i < 0 || i > items_.size())
        return;
    items_.insert(i, std::move(text), item_data);
    if (selected_ >= i)
        ++selected_;
    if (observer())
        observer()->item_inserted(i);
}

int ListBox::NewIndex() const
{
    settle();
    // The row where the item added last was placed, after any waiting items are placed.
    return items_.last_placed();
}

long ListBox::ItemData(int i) const
{
    settle();
    // A row outside the list gives 0.
    return holds(i) ? items_.data(i) : 0;
}

void ListBox::SetItemData(int i, long value)
{
    settle();
    if (holds(i))
        items_.set_data(i, value);
}

void ListBox::SetList(int i, std::string text)
{
    settle();
    if (!holds(i))
        return;
    // In a sorted list the new text may belong elsewhere, so the item is removed and added again;
    // it loses its item data and, if it was selected, the selection.
    if (sorted()) {
        RemoveItem(i);
        AddItem(std::move(text));
        return;
    }
    items_.set_text(i, std::move(text));
    if (observer())
        observer()->item_changed(i);
}

void ListBox::RemoveItem(int i)
{
    settle();
    if (!holds(i))
        return;
    items_.erase(i);
    // The selection follows its item: it is dropped if that item goes, and moves up one if the
    // item was above it.
    if (selected_ == i)
        selected_ = -1;
    else if (selected_ > i)
        --selected_;
    if (observer())
        observer()->item_removed(i);
}

void ListBox::Clear()
{
    items_.clear();
    selected_ = -1;
    if (observer())
        observer()->items_cleared();
}

int ListBox::FindFirst(const std::string& text) const
{
    settle();
    return items_.find(text);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Window& owner, std::string name, int index, Rect geometry, std::string caption)
    : Control(owner, std::move(name), index, geometry)
    , caption_(std::move(caption))
{
}

void CommandButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    notify(Property::Caption);
}

void CommandButton::learner_click()
{
    // An invisible button does nothing; a disabled one raises on_unavailable, so the window can
    // say why it did nothing.
    if (!Visible())
        return;
    if (Enabled()) {
        if (on_click)
            on_click();
    } else if (on_unavailable) {
        on_unavailable();
    }
}

// ---------------------------------------------------------------- Label

Label::Label(Window& owner, std::string name, int index, Rect geometry, std::string caption, bool centred)
    : Control(owner, std::move(name), index, geometry)
    , caption_(std::move(caption))
    , centred_(centred)
{
}

void Label::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    notify(Property::Caption);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Window& owner, std::string name, int index, Rect geometry, TextBoxStyle style)
    : Control(owner, std::move(name), index, geometry)
    , style_(style)
{
}

void TextBox::SetText(std::string text)
{
    text_ = std::move(text);
    notify(Property::Caption);
}

double TextBox::FontSizeTaken() const
{
    // The size the screen actually uses for this font name and size, which may differ from the
    // size asked for.
    return owner().application().screen().font_size_taken(Font().name, Font().size);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Window& owner, std::string name, int index, Rect geometry)
    : Control(owner, std::move(name), index, geometry)
{
}

void PictureBox::SetPicture(PictureRef picture)
{
    picture_ = std::move(picture);
    notify(Property::Picture);
}

void PictureBox::learner_click()
{
    if (Enabled() && Visible() && on_click)
        on_click();
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Window& owner, std::string name, int index, Rect geometry)
    : Control(owner, std::move(name), index, geometry)
{
}

namespace {
    // Clears every option it visits but one.
    class ClearOtherOptions : public ControlVisitor {
    public:
        // Visits every control of the owning window, so all option buttons in one window act as
        // one group.
        explicit ClearOtherOptions(const OptionButton& kept)
            : kept_(kept)
        {
        }
        void visit(OptionButton& option) override
        {
            if (&option != &kept_)
                option.SetValue(false);
        }
        void visit(ListBox&) override { }
        void visit(CommandButton&) override { }
        void visit(Label&) override { }
        void visit(TextBox&) override { }
        void visit(PictureBox&) override { }
        void visit(Slider&) override { }

    private:
        const OptionButton& kept_;
    };
}

void OptionButton::SetValue(bool selected)
{
    if (selected) {
        // The others are cleared before this option's own value is checked, so setting an option
        // that is already set still clears the rest.
        ClearOtherOptions others(*this);
        for (Control* control : owner().controls())
            control->accept(others);
    }
    if (value_ == selected)
        return;
    value_ = selected;
    notify(Property::Selection);
}

void OptionButton::learner_click()
{
    if (!Enabled() || !Visible())
        return;
    SetValue(true);
    if (on_click)
        on_click();
}

// ---------------------------------------------------------------- Slider

Slider::Slider(Window& owner, std::string name, int index, Rect geometry, int min, int max)
    : Control(owner, std::move(name), index, geometry)
    , min_(min)
    , max_(max)
    , value_(min)
{
}

int Slider::clamp(int value) const
{
    // Keeps the value within the slider's range, min_ to max_.
    return std::clamp(value, min_, max_);
}

void Slider::SetValue(int value)
{
    const int clamped = clamp(value);
    // A value that clamps to the current one is not notified.
    if (clamped == value_)
        return;
    value_ = clamped;
    notify(Property::Value);
}

void Slider::learner_move(int value)
{
    if (!Enabled() || !Visible())
        return;
    // on_scroll is raised after every learner move, even one that clamps to the value the slider
    // already has.
    SetValue(value);
    if (on_scroll)
        on_scroll();
}

} // namespace tk
