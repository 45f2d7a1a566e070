// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A command button as a QPushButton that Enter presses as well as Space. Its
// face shows the button's colour (the program's style paints it flat); a
// disabled button greys its caption.
#include "toolkit/qt/convert.h"
#include "toolkit/qt/views.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace tk::qt {

namespace {

    const QColor disabled_text(128, 128, 128); // greyed, yet readable on the light faces

    class PushButton : public QPushButton {
    public:
        using QPushButton::QPushButton;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                animateClick();
                return;
            }
            QPushButton::keyPressEvent(event);
        }
    };

    class ButtonView : public ViewOf<CommandButton, PushButton> {
    public:
        using ViewOf::ViewOf;

    protected:
        PushButton* create(QWidget& client) override
        {
            auto* button = new PushButton(&client);
            QObject::connect(button, &QPushButton::clicked, button, [this] {
                if (learner_may_act())
                    control().learner_click();
            });
            // A key that presses the button from anywhere in its window, as a
            // click would (a disabled button raises nothing).
            if (!control().shortcut.empty())
                new QShortcut(QKeySequence(qstr(control().shortcut)), &client, button, [this] {
                    if (learner_may_act())
                        control().learner_click();
                });
            return button;
        }

        void show_caption() override { widget()->setText(qstr(control().Caption())); }
        QPalette::ColorRole back_role() const override { return QPalette::Button; }
        QPalette::ColorRole fore_role() const override { return QPalette::ButtonText; }
        void adjust_palette(QPalette& palette) const override
        {
            palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled_text);
        }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(CommandButton& button, QWidget& client)
{
    return std::make_unique<ButtonView>(button, client);
}

} // namespace tk::qt
