// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// A picture box: its picture unscaled from the top-left corner inside a
// sunken frame, on the face colour unless told otherwise. A box
// that can be clicked (the thumbnail) is a button: a click, or Space or
// Enter while it has the focus, acts as a click on it, and a screen reader
// offers it as a button. The focus shows as a dashed frame that leaves the
// picture's colours alone.
#include "toolkit/qt/convert.h"
#include "toolkit/qt/style.h"
#include "toolkit/qt/views.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tk::qt {

namespace {

    void paint_focus(QWidget& widget, QPainter& painter, const QRect& inside)
    {
        if (widget.hasFocus())
            paint_focus_frame(painter, inside.adjusted(1, 1, -2, -2));
    }

    // A picture box that is only looked at.
    class PictureLabel : public QLabel {
    public:
        using QLabel::QLabel;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            QLabel::paintEvent(event);
            QPainter painter(this);
            paint_focus(*this, painter, contentsRect());
        }
    };

    // A picture box that the learner clicks.
    class PictureButton : public QAbstractButton {
    public:
        explicit PictureButton(QWidget* parent)
            : QAbstractButton(parent)
        {
            setAutoFillBackground(true);
            setBackgroundRole(QPalette::Window);
        }
        void set_picture(const QPixmap& picture)
        {
            picture_ = picture;
            update();
        }
        const QPixmap& picture() const { return picture_; }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.lineWidth = 1;
            frame.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
            const QRect inside = rect().adjusted(1, 1, -1, -1);
            painter.setClipRect(inside);
            painter.drawPixmap(inside.topLeft(), picture_);
            painter.setClipping(false);
            paint_focus(*this, painter, inside);
        }
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                click();
                return;
            }
            QAbstractButton::keyPressEvent(event);
        }

    private:
        QPixmap picture_;
    };

    class PictureView : public ControlView {
    public:
        PictureView(PictureBox& box, QWidget& client)
            : ControlView(box, client)
            , box_(box)
        {
        }

    protected:
        QWidget* make_widget(QWidget& client) override
        {
            QWidget* widget = nullptr;
            if (box_.on_click) {
                button_ = new PictureButton(&client);
                QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
                    if (learner_may_act())
                        box_.learner_click();
                });
                widget = button_;
            } else {
                label_ = new PictureLabel(&client);
                label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label_->setAutoFillBackground(true);
                widget = label_;
            }
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, program_palette().color(QPalette::Window));
            widget->setPalette(palette);
            return widget;
        }

        void apply(Property property) override
        {
            if (property != Property::Picture) {
                ControlView::apply(property);
                return;
            }
            // A picture is never changed once made: the same one again (the
            // default thumbnail, pair after pair) is already on the screen.
            if (box_.Picture() == shown_)
                return;
            shown_ = box_.Picture();
            const QPixmap picture = qpixmap(shown_);
            if (button_)
                button_->set_picture(picture);
            else
                label_->setPixmap(picture);
        }

    private:
        PictureBox& box_;
        PictureRef shown_;
        PictureButton* button_ = nullptr;
        QLabel* label_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_picture_view(PictureBox& box, QWidget& client)
{
    return std::make_unique<PictureView>(box, client);
}

} // namespace tk::qt
