// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.

#include "toolkit/window.h"

#include <algorithm>
#include <utility>

namespace tk {

// design_ is declared before caption_ and the other copies, so it is already built when they are
// initialised from it. Registering in windows_ is what lets Application::End reach this window.
Window::Window(Application& application, std::string name, WindowDesign design)
    : application_(application)
    , name_(std::move(name))
    , design_(std::move(design))
    , caption_(design_.caption)
    , client_width_(design_.client_width)
    , client_height_(design_.client_height)
    , back_(design_.back_color)
    , font_(design_.font)
{
    application_.windows_.push_back(this);
}

Window::~Window()
{
    // Closing tells the application observer, which lets the view go before the window does.
    Close(); // a window that goes away closes first, so that its view goes too
    auto& windows = application_.windows_;
    // Removed so that End never reaches a destroyed window.
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void Window::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    notify(WindowProperty::Caption);
}

void Window::Announce(std::string text)
{
    // The text is kept even with no observer, so last_announcement can still read it back.
    announcement_ = std::move(text);
    if (observer_)
        observer_->announced(announcement_);
}

void Window::SetWidth(int twips)
{
    // Takes the outer width and stores the client width, clamped at zero: with frame_width 90,
    // SetWidth(4890) gives 4800 and SetWidth(50) gives 0.
    client_width_ = std::max(0, twips - design_.frame_width);
    notify(WindowProperty::Size);
}

void Window::SetHeight(int twips)
{
    client_height_ = std::max(0, twips - design_.frame_height);
    notify(WindowProperty::Size);
}

void Window::SetBackColor(Colour colour)
{
    back_ = colour;
    notify(WindowProperty::BackColor);
}

void Window::SetFontName(std::string name)
{
    font_.name = std::move(name);
    notify(WindowProperty::Font);
}

void Window::add_menu_command(
    std::string name, std::string caption, Handler on_click, int access_key, std::string shortcut)
{
    menu_.push_back(MenuCommand {
        std::move(name), std::move(caption), std::move(on_click), access_key, std::move(shortcut) });
    notify(WindowProperty::Menu);
}

void Window::learner_menu(int i)
{
    // An index outside the menu is ignored.
    if (i < 0 || i >= static_cast<int>(menu_.size()))
        return;
    // Copy: the handler may close this window.
    const Handler handler = menu_[static_cast<std::size_t>(i)].on_click;
    if (handler)
        handler();
}

void Window::Show()
{
    // A closed window is never shown again; Form makes a fresh one at the next reference.
    if (closed_)
        return;
    visible_ = true;
    if (auto* observer = application_.observer())
        observer->window_shown(*this);
}

void Window::Hide()
{
    if (!visible_)
        return;
    // The observer hears of a hide only when the window was visible.
    visible_ = false;
    if (auto* observer = application_.observer())
        observer->window_hidden(*this);
}

void Window::Close()
{
    if (closed_)
        return;
    // A close makes the window invisible without a window_hidden call; the observer hears only
    // window_closed.
    visible_ = false;
    closed_ = true;
    if (auto* observer = application_.observer())
        observer->window_closed(*this);
}

Application::Application(const Collation& collation, const Screen& screen)
    : collation_(collation)
    , screen_(screen)
{
}

Application::~Application() = default;

void Application::End()
{
    if (ended_)
        return;
    ended_ = true;
    // The loop runs over a copy, so it is unaffected if windows_ changes while windows close; a
    // window's destructor erases itself from windows_.
    const std::vector<Window*> open = windows_;
    for (Window* window : open)
        window->Close();
    if (observer_)
        observer_->ended();
}

} // namespace tk
