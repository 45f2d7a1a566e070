// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/runtime.h"

#include "toolkit/qt/convert.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/window_view.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace app {

namespace {

    // The program's style for windows that have it of their own: one for the
    // process, going with the application.
    QStyle* own_windows_style()
    {
        static QPointer<QStyle> style;
        if (!style) {
            style = tk::qt::program_style();
            style->setParent(qApp);
        }
        return style;
    }

    // A widget's style is not its children's: each widget that comes to be
    // inside the window (or in a learner's window of its own) takes the
    // program's style as Qt polishes it, before it is first shown.
    class StyleKeeper : public QObject {
    public:
        explicit StyleKeeper(QWidget& window)
            : QObject(&window)
            , window_(&window)
        {
            qApp->installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Polish && watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                QWidget* root = widget;
                while (root->parentWidget())
                    root = root->parentWidget();
                if ((root == window_ || dynamic_cast<tk::qt::WindowView*>(root))
                    && widget->style() != own_windows_style())
                    widget->setStyle(own_windows_style());
            }
            return false;
        }

    private:
        QWidget* window_;
    };

} // namespace

Runtime::ApplicationLook::ApplicationLook(Look look)
{
    if (look == Look::own_windows) {
        saved_
            = Saved { QApplication::palette(), QToolTip::palette(), QApplication::font(), QToolTip::font() };
        return;
    }
    // A second runtime in one process keeps the style the first one set.
    if (!tk::qt::is_program_style(QApplication::style()))
        QApplication::setStyle(tk::qt::program_style());
}

void Runtime::ApplicationLook::restore() const
{
    if (!saved_)
        return;
    QApplication::setPalette(saved_->palette);
    QToolTip::setPalette(saved_->tip_palette);
    QApplication::setFont(saved_->font);
    QToolTip::setFont(saved_->tip_font);
}

Runtime::Runtime(std::shared_ptr<const content::Package> package, tk::PresetKeys keys, Look look)
    : look_(look)
    , collation_(keys)
    , application_(collation_, screen_)
    , binding_(application_)
    , program_(application_, std::move(package))
{
    // The binding gave the application the program's palette and font.
    look_.restore();
}

void Runtime::apply_look(QWidget& window)
{
    window.setPalette(tk::qt::program_palette());
    window.setFont(tk::qt::qfont(tk::WindowDesign {}.font));
    QStyle* const style = own_windows_style();
    window.setStyle(style);
    for (QWidget* inside : window.findChildren<QWidget*>())
        inside->setStyle(style);
    new StyleKeeper(window);
}

Runtime::~Runtime() = default;

} // namespace app
