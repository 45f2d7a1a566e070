// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A label as a QLabel that fills its background. A screen reader takes the
// caption as the label's name, and hears each new caption as a change of it.
#include "toolkit/qt/convert.h"
#include "toolkit/qt/views.h"

#include <QLabel>

namespace tk::qt {

namespace {

    class LabelView : public ViewOf<Label, QLabel> {
    public:
        using ViewOf::ViewOf;

    protected:
        QLabel* create(QWidget& client) override
        {
            auto* label = new QLabel(&client);
            label->setAutoFillBackground(true);
            label->setWordWrap(true);
            if (control().centred())
                label->setAlignment(Qt::AlignCenter);
            return label;
        }

        void show_caption() override
        {
            const QString caption = qstr(control().Caption());
            if (caption != widget()->text())
                widget()->setText(caption); // Qt announces it as the label's new name
        }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(Label& label, QWidget& client)
{
    return std::make_unique<LabelView>(label, client);
}

} // namespace tk::qt
