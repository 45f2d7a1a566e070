// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// A slider as a horizontal QSlider; the learner's moves reach the slider's
// scroll handler with the new value, values set from code raise nothing.
#include "toolkit/qt/views.h"

#include <QSlider>

namespace tk::qt {

namespace {

    class SliderView : public ControlView {
    public:
        SliderView(Slider& slider, QWidget& client)
            : ControlView(slider, client)
            , slider_(slider)
        {
        }

    protected:
        QWidget* make_widget(QWidget& client) override
        {
            widget_ = new QSlider(Qt::Horizontal, &client);
            widget_->setRange(slider_.min(), slider_.max());
            widget_->setPageStep(16);
            QObject::connect(widget_, &QSlider::valueChanged, widget_, [this](int value) {
                if (learner_may_act())
                    slider_.learner_move(value);
            });
            return widget_;
        }

        void apply(Property property) override
        {
            if (property == Property::Value)
                widget_->setValue(slider_.Value());
            else
                ControlView::apply(property);
        }

    private:
        Slider& slider_;
        QSlider* widget_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_slider_view(Slider& slider, QWidget& client)
{
    return std::make_unique<SliderView>(slider, client);
}

} // namespace tk::qt
