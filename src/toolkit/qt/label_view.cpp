// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt), the only code that knows Qt.
//
// A label as a QLabel that fills its background. A screen reader takes the
// caption as the label's name, and hears each new caption as a change of it.
#include "toolkit/qt/convert.h"
#include "toolkit/qt/views.h"

#include <QLabel>

namespace tk::qt {

namespace {

    class LabelView : public ControlView {
    public:
        LabelView(Label& label, QWidget& client)
            : ControlView(label, client)
            , label_(label)
        {
        }

    protected:
        QWidget* make_widget(QWidget& client) override
        {
            widget_ = new QLabel(&client);
            widget_->setAutoFillBackground(true);
            widget_->setWordWrap(true);
            if (label_.centred())
                widget_->setAlignment(Qt::AlignCenter);
            return widget_;
        }

        void apply(Property property) override
        {
            if (property != Property::Caption) {
                ControlView::apply(property);
                return;
            }
            const QString caption = qstr(label_.Caption());
            if (caption != widget_->text())
                widget_->setText(caption); // Qt announces it as the label's new name
        }

    private:
        Label& label_;
        QLabel* widget_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_label_view(Label& label, QWidget& client)
{
    return std::make_unique<LabelView>(label, client);
}

} // namespace tk::qt
