// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A slider as a horizontal QSlider; the learner's moves reach the slider's
// scroll handler with the new value, values set from code raise nothing.
#include "toolkit/qt/views.h"

#include <QSlider>

namespace tk::qt {

namespace {

    class SliderView : public ViewOf<Slider, QSlider> {
    public:
        using ViewOf::ViewOf;

    protected:
        QSlider* create(QWidget& client) override
        {
            auto* slider = new QSlider(Qt::Horizontal, &client);
            slider->setRange(control().min(), control().max());
            slider->setPageStep(16);
            QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
                if (learner_may_act())
                    control().learner_move(value);
            });
            return slider;
        }

        void show_value() override { widget()->setValue(control().Value()); }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(Slider& slider, QWidget& client)
{
    return std::make_unique<SliderView>(slider, client);
}

} // namespace tk::qt
