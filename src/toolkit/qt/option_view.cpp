// An option button as a QRadioButton: a screen reader offers it as a radio
// button. The contract keeps the options of a window exclusive and runs the
// window's own selection rules, so Qt's exclusivity stays off. Its
// background is its slot's colour swatch.
#include "toolkit/qt/views.h"

#include <QRadioButton>

namespace tk::qt {

namespace {

    class OptionView : public ControlView {
    public:
        OptionView(OptionButton& option, QWidget& client)
            : ControlView(option, client)
            , option_(option)
        {
        }

    protected:
        QWidget* make_widget(QWidget& client) override
        {
            widget_ = new QRadioButton(&client);
            widget_->setAutoExclusive(false);
            widget_->setAutoFillBackground(true);
            widget_->setBackgroundRole(QPalette::Window); // a button would fill with Button, not its colour
            QObject::connect(widget_, &QRadioButton::clicked, widget_, [this] {
                if (!learner_may_act())
                    return;
                option_.learner_click();
                if (attached()) {
                    const Syncing guard(*this);
                    apply(Property::Selection);
                }
            });
            return widget_;
        }

        void apply(Property property) override
        {
            if (property == Property::Selection)
                widget_->setChecked(option_.Value());
            else
                ControlView::apply(property);
        }

    private:
        OptionButton& option_;
        QRadioButton* widget_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_option_view(OptionButton& option, QWidget& client)
{
    return std::make_unique<OptionView>(option, client);
}

} // namespace tk::qt
