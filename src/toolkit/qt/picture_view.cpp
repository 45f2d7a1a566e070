// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A picture box: its picture unscaled from the top-left corner inside a
// one-pixel sunken border, or from the box's own corner in a box without a
// border, on the face colour unless told otherwise. A box that can be clicked
// (the thumbnail) is a button: a click, or Space or Enter while it has the
// focus, acts as a click on it, and a screen reader offers it as a button.
// The focus shows as a dashed frame in place of the border, never over the
// picture or the box's colour; a box without a border fills a window of its
// own (the picture window) and shows the focus nowhere but in that window's
// caption.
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

    // The focus along the outline of a box with a border, over the border alone.
    void paint_focus(QWidget& widget, bool border)
    {
        if (!border || !widget.hasFocus())
            return;
        QPainter painter(&widget);
        paint_focus_frame(painter, widget.rect().adjusted(0, 0, -1, -1));
    }

    // A picture box that is only looked at.
    class PictureLabel : public QLabel {
    public:
        PictureLabel(QWidget* parent, bool border)
            : QLabel(parent)
            , border_(border)
        {
            setAlignment(Qt::AlignLeft | Qt::AlignTop);
            setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            setAutoFillBackground(true);
        }

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            QLabel::paintEvent(event);
            paint_focus(*this, border_);
        }

    private:
        bool border_;
    };

    // A picture box that the learner clicks.
    class PictureButton : public QAbstractButton {
    public:
        PictureButton(QWidget* parent, bool border)
            : QAbstractButton(parent)
            , border_(border)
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
            {
                QPainter painter(this);
                QRect inside = rect();
                if (border_) {
                    QStyleOptionFrame frame;
                    frame.initFrom(this);
                    frame.lineWidth = 1;
                    frame.state |= QStyle::State_Sunken;
                    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
                    inside.adjust(1, 1, -1, -1);
                }
                painter.setClipRect(inside);
                painter.drawPixmap(inside.topLeft(), picture_);
            }
            paint_focus(*this, border_);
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
        bool border_;
    };

    class PictureView : public ViewOf<PictureBox, QWidget> {
    public:
        using ViewOf::ViewOf;

    protected:
        QWidget* create(QWidget& client) override
        {
            QWidget* widget = nullptr;
            if (control().on_click) {
                button_ = new PictureButton(&client, control().has_border());
                QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
                    if (learner_may_act())
                        control().learner_click();
                });
                widget = button_;
            } else {
                label_ = new PictureLabel(&client, control().has_border());
                widget = label_;
            }
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, program_palette().color(QPalette::Window));
            widget->setPalette(palette);
            return widget;
        }

        void show_picture() override
        {
            if (!shown_.take(control().Picture()))
                return;
            const QPixmap picture = qpixmap(control().Picture());
            if (button_)
                button_->set_picture(picture);
            else
                label_->setPixmap(picture);
        }

    private:
        ShownPicture shown_;
        PictureButton* button_ = nullptr;
        QLabel* label_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(PictureBox& box, QWidget& client)
{
    return std::make_unique<PictureView>(box, client);
}

} // namespace tk::qt
