// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.
//
// The controls of the window toolkit: what the windows of the program build
// on. Plain standard C++; a view (the Qt binding, or nothing in headless
// tests) observes a control and mirrors it, and hands the learner's actions
// back through the learner_* calls, which raise the control's handler.
#pragma once

#include "toolkit/sorted_items.h"
#include "toolkit/values.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class Window;
class Collation;

// Positions and sizes are in twips (1/1440 inch); 15 twips make one pixel.
inline constexpr int twips_per_pixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string name = "Times New Roman";
    double size = 12.0; // points
    bool bold = false;
};

// An image: pixels as 0xAARRGGBB rows, and its size in twips.
struct Picture {
    int pixel_width = 0;
    int pixel_height = 0;
    std::vector<std::uint32_t> pixels;
    int width_twips = 0;
    int height_twips = 0;

    bool empty() const { return pixels.empty(); }

    // A picture of the given pixels, all one colour, at 15 twips a pixel.
    static std::shared_ptr<Picture> filled(int pixel_width, int pixel_height, std::uint32_t argb);
    // Sets one pixel; a point outside the picture is ignored.
    void put(int x, int y, std::uint32_t argb);
};
using PictureRef = std::shared_ptr<const Picture>;

enum class Property {
    Geometry,
    Visible,
    Enabled,
    ToolTip,
    BackColor,
    ForeColor,
    Font,
    Caption, // caption of buttons and labels, text of text boxes
    Selection, // list index, option value
    Picture,
    Value, // slider
    AccessibleName,
};

// Receives the changes of one control. Lists report item changes one by one
// so that a view can update a single row.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void changed(Property) { }
    virtual void item_inserted(int /*index*/) { }
    virtual void item_removed(int /*index*/) { }
    virtual void items_cleared() { }
    virtual void item_changed(int /*index*/) { }
    // The control is going away; the observer must not touch it any more.
    virtual void control_destroyed() { }
};

class ControlVisitor;

class Control {
public:
    Control(Window& owner, std::string name, int index, Rect geometry);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Hands the control to the visitor's visit of its kind.
    virtual void accept(ControlVisitor& visitor) = 0;

    Window& owner() const { return owner_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // index in its control array, -1 if single
    std::string display_name() const;

    const Rect& geometry() const { return geometry_; }
    int Left() const { return geometry_.left; }
    int Top() const { return geometry_.top; }
    int Width() const { return geometry_.width; }
    int Height() const { return geometry_.height; }
    void SetLeft(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& ToolTipText() const { return tooltip_; }
    void SetToolTipText(std::string text);

    // What a screen reader calls the control; empty: its caption, if it has one.
    const std::string& accessible_name() const { return accessible_name_; }
    void set_accessible_name(std::string name);
    // What a screen reader says the control is for; empty: its tooltip.
    const std::string& accessible_description() const { return accessible_description_; }
    void set_accessible_description(std::string description);

    // A colour of -1 means the view's own default.
    Colour BackColor() const { return back_; }
    void SetBackColor(Colour colour);
    Colour ForeColor() const { return fore_; }
    void SetForeColor(Colour colour);

    const tk::Font& Font() const { return font_; }
    void SetFont(tk::Font font);
    void SetFontName(std::string name);
    void SetFontSize(double points);

    // Position in the keyboard focus order of its window; -1: takes no focus.
    int tab_index() const { return tab_index_; }
    void set_tab_index(int position) { tab_index_ = position; }

    void set_observer(ControlObserver* observer) { observer_ = observer; }
    ControlObserver* observer() const { return observer_; }

protected:
    void notify(Property property)
    {
        if (observer_)
            observer_->changed(property);
    }

private:
    Window& owner_;
    std::string name_;
    int index_;
    Rect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tooltip_;
    std::string accessible_name_;
    std::string accessible_description_;
    Colour back_ = -1;
    Colour fore_ = -1;
    tk::Font font_;
    int tab_index_ = -1;
    ControlObserver* observer_ = nullptr;
};

using Handler = std::function<void()>;

class ListBox;
class CommandButton;
class Label;
class TextBox;
class PictureBox;
class OptionButton;
class Slider;

// Does something with a control by its kind: a control's accept calls the
// visit of its own kind. Every kind must be handled.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void visit(ListBox& list) = 0;
    virtual void visit(CommandButton& button) = 0;
    virtual void visit(Label& label) = 0;
    virtual void visit(TextBox& box) = 0;
    virtual void visit(PictureBox& box) = 0;
    virtual void visit(OptionButton& option) = 0;
    virtual void visit(Slider& slider) = 0;
};

// A list of text items; plain (order of adding) or sorted by a collation.
class ListBox : public Control {
public:
    ListBox(Window& owner, std::string name, int index, Rect geometry, const Collation* sorted_by = nullptr);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    bool sorted() const { return items_.sorted(); }

    // The text of item i; the empty text at or beyond ListCount.
    const std::string& List(int i) const;
    int ListCount() const;
    int ListIndex() const;
    // Selects item i (-1: none). When the value changes the click handler runs
    // before this returns.
    void SetListIndex(int i);

    void AddItem(std::string text, long item_data = 0);
    // Puts an item at position i (0 to ListCount) of a plain list; the
    // selection stays on its item. A sorted list places it by its text, as
    // AddItem does; a position outside the list is refused.
    void InsertItem(int i, std::string text, long item_data = 0);
    // Where the item most recently added or inserted went; -1 when an item
    // has been removed since, after Clear, and before the first addition.
    int NewIndex() const;
    void RemoveItem(int i);
    // Replaces the text of item i. A plain list keeps the item in its place
    // and its selection; a sorted list removes it and adds the new text, as
    // RemoveItem and AddItem would. Raises no click.
    void SetList(int i, std::string text);
    void Clear();

    // Position of the first item equal to text, from item 0 upward; -1 if none.
    int FindFirst(const std::string& text) const;

    // A number kept with item i, 0 until set; it moves with its item when
    // other items come and go, and a new item starts with 0.
    long ItemData(int i) const;
    void SetItemData(int i, long value);

    Handler on_click;

    // What a screen reader says of item i in place of its text; unset: the text.
    std::function<std::string(int)> accessible_item_text;

    // The learner selects row i in the view.
    void learner_select(int i) { SetListIndex(i); }

    // Places the sorted additions still waiting, telling the observer of
    // each; every read does it by itself. A view calls it before it first
    // counts its rows, as it hears of the additions only once it observes.
    void settle() const;

private:
    bool holds(int i) const { return i >= 0 && i < items_.size(); }

    // Sorted lists keep a burst of additions waiting and place them at the
    // next read; a list with a view places each at once so the view never lags.
    mutable SortedItems items_;
    mutable int selected_ = -1;
};

class CommandButton : public Control {
public:
    CommandButton(Window& owner, std::string name, int index, Rect geometry, std::string caption);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    Handler on_click;
    // Raised in place of on_click by a press on the disabled button (its
    // shortcut still reaches it), so that the window can say why nothing
    // happens; unset: nothing is raised.
    Handler on_unavailable;
    // A press by the learner: on_click, or on_unavailable while disabled.
    void learner_click();
    // A key combination that presses the button as a click does, shown
    // nowhere ("Ctrl+Return"); empty: none.
    std::string shortcut;

private:
    std::string caption_;
};

class Label : public Control {
public:
    Label(
        Window& owner, std::string name, int index, Rect geometry, std::string caption, bool centred = true);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool centred() const { return centred_; }

private:
    std::string caption_;
    bool centred_;
};

struct TextBoxStyle {
    bool multi_line = false;
    bool vertical_scroll_bar = false;
    bool read_only = false;
    bool centred = false;
};

class TextBox : public Control {
public:
    TextBox(Window& owner, std::string name, int index, Rect geometry, TextBoxStyle style = {});

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    // Lines end in carriage return + line feed.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const TextBoxStyle& style() const { return style_; }

    // The font size the box actually took, as the screen realises its font.
    double FontSizeTaken() const;

    // The learner typed into a box that is not read-only: its text is now
    // text. Nothing else runs; the view already shows it.
    void learner_type(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
    TextBoxStyle style_;
};

class PictureBox : public Control {
public:
    PictureBox(Window& owner, std::string name, int index, Rect geometry);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    const PictureRef& Picture() const { return picture_; }
    // Shown unscaled from the top-left corner; the box keeps its size.
    void SetPicture(PictureRef picture);

    // A box has a one-pixel sunken border inside its outline unless made
    // without one before it is first shown; a box without one shows its
    // picture from its very corner, every pixel of it.
    bool has_border() const { return border_; }
    void set_border(bool border) { border_ = border; }

    Handler on_click;
    void learner_click();

private:
    PictureRef picture_;
    bool border_ = true;
};

class OptionButton : public Control {
public:
    OptionButton(Window& owner, std::string name, int index, Rect geometry);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    bool Value() const { return value_; }
    // Selecting one option clears the others of its window.
    void SetValue(bool selected);

    Handler on_click;
    void learner_click();

private:
    bool value_ = false;
};

class Slider : public Control {
public:
    Slider(Window& owner, std::string name, int index, Rect geometry, int min = 0, int max = 255);

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    int Value() const { return value_; }
    // From code: raises no scroll event.
    void SetValue(int value);
    int min() const { return min_; }
    int max() const { return max_; }

    Handler on_scroll;
    // The learner moved the slider to value; the handler sees the new value.
    void learner_move(int value);

private:
    int clamp(int value) const;
    int min_;
    int max_;
    int value_ = 0;
};

// A top-level command of a window's menu bar.
struct MenuCommand {
    std::string name;
    std::string caption;
    Handler on_click;
    int access_key = -1; // position of the caption's letter that Alt takes to it; -1: none
    std::string shortcut; // a key that runs it from anywhere in the window ("Ctrl+Q", "Esc")
};

// A fixed-size array of controls under one name, told apart by index.
template <class C> class ControlArray {
public:
    template <class Make> ControlArray(int count, Make make)
    {
        controls_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            controls_.push_back(make(i));
    }
    C& operator[](int i) { return *controls_.at(static_cast<std::size_t>(i)); }
    const C& operator[](int i) const { return *controls_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(controls_.size()); }

private:
    std::vector<std::unique_ptr<C>> controls_;
};

} // namespace tk
