// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.

#include "toolkit/qt/window_view.h"

#include "toolkit/qt/announcer.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/views.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace tk::qt {

namespace {

    // A control with a place in the tab order takes the focus, even where its
    // widget would not by itself (a picture box); one without never does.
    void apply_focus_policy(const ControlView& view)
    {
        QWidget* widget = view.widget();
        if (!widget)
            return;
        if (view.control().tab_index() < 0)
            widget->setFocusPolicy(Qt::NoFocus);
        else if (widget->focusPolicy() == Qt::NoFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    }

} // namespace

WindowView::WindowView(Window& window, QWidget* host)
    : QMainWindow(host)
    , window_(window)
    , menu_(window, *this)
{
    const WindowDesign& design = window.design();
    Qt::WindowFlags flags = host ? Qt::Widget : design.tool_window ? Qt::Tool : Qt::Window;
    if (design.fixed_border && !host)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(qstr(window.name()));
    // Every role set here, so the widgets inside take their colours from the
    // window, not from palettes a theme gives the application or single kinds
    // of widget later.
    setPalette(program_palette());

    QIcon icon;
    for (const PictureRef& picture : design.icon)
        icon.addPixmap(qpixmap(picture));
    if (!design.icon.empty())
        setWindowIcon(icon);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    announcer_ = make_announcer(*this);
    if (!design.description.empty())
        setAccessibleDescription(qstr(design.description));

    for (Control* control : window.controls()) {
        std::unique_ptr<ControlView> view = make_view(*control, *client_);
        ControlView* made = view.get();
        view->on_made = [this, made] {
            apply_focus_policy(*made);
            apply_tab_order();
        };
        controls_.push_back(std::move(view));
    }
    for (const auto& view : controls_)
        apply_focus_policy(*view);
    apply_tab_order();

    window.set_observer(this);
    for (WindowProperty p : { WindowProperty::Caption, WindowProperty::BackColor, WindowProperty::Font,
             WindowProperty::Menu, WindowProperty::Size })
        changed(p);
    if (design.centred && !host)
        centre();
}

WindowView::~WindowView()
{
    detach();
    delete client_; // the widgets go before the views their signals reach
}

void WindowView::detach()
{
    if (!attached_)
        return;
    attached_ = false;
    window_.set_observer(nullptr);
    menu_.detach();
    for (const auto& view : controls_)
        view->detach();
}

QWidget* WindowView::widget_of(const Control& control) const
{
    for (const auto& view : controls_)
        if (&view->control() == &control)
            return view->widget();
    return nullptr;
}

void WindowView::changed(WindowProperty property)
{
    switch (property) {
    case WindowProperty::Caption:
        setWindowTitle(qstr(window_.Caption()));
        break;
    case WindowProperty::Size:
        client_->setFixedSize(pixels(window_.ScaleWidth()), pixels(window_.ScaleHeight()));
        if (window_.design().fixed_border) {
            setMinimumSize(0, 0); // let the layout compute the new size
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            adjustSize();
            setFixedSize(sizeHint());
        }
        break;
    case WindowProperty::BackColor: {
        QPalette palette = client_->palette();
        if (window_.BackColor() >= 0)
            palette.setColor(QPalette::Window, qcolour(window_.BackColor()));
        client_->setPalette(palette);
        break;
    }
    case WindowProperty::Font:
        setFont(qfont(window_.Font()));
        break;
    case WindowProperty::Menu:
        menu_.rebuild();
        break;
    }
}

void WindowView::announced(const std::string& text)
{
    announce(*announcer_, qstr(text));
}

void WindowView::centre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
    }
}

void WindowView::close_from_contract()
{
    closing_ = true;
    close();
    closing_ = false;
}

void WindowView::closeEvent(QCloseEvent* event)
{
    if (closing_ || !attached_) {
        event->accept();
        return;
    }
    // The learner's close box: the window decides.
    event->ignore();
    window_.close_requested();
}

void WindowView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && attached_ && window_.design().escape_closes) {
        window_.close_requested();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The window's long description is said when it first becomes active; once
// the learner has left it for another window, coming back says the short one.
void WindowView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        has_been_active_ = true;
    } else if (attached_ && has_been_active_ && !window_.design().brief_description.empty()) {
        setAccessibleDescription(qstr(window_.design().brief_description));
    }
}

void WindowView::apply_tab_order()
{
    std::vector<ControlView*> ordered;
    for (const auto& view : controls_)
        if (view->widget() && view->control().tab_index() >= 0)
            ordered.push_back(view.get());
    std::stable_sort(ordered.begin(), ordered.end(),
        [](ControlView* a, ControlView* b) { return a->control().tab_index() < b->control().tab_index(); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
}

} // namespace tk::qt
