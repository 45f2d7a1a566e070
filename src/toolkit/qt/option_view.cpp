// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// An option button as a QRadioButton. Qt's exclusivity stays off: the
// contract keeps the options of a window exclusive and runs the window's own
// selection rules, and each option keeps its own place in the tab order. As
// Qt offers a checkable button that is not auto-exclusive to a screen reader
// as a check box, the option's accessible interface says radio button. Its
// background is its slot's colour swatch.
#include "toolkit/qt/views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace tk::qt {

namespace {

    // The option's radio button, told apart from Qt's own by its type.
    class OptionRadio : public QRadioButton {
    public:
        using QRadioButton::QRadioButton;
    };

    class OptionAccessible : public QAccessibleWidget {
    public:
        explicit OptionAccessible(OptionRadio* option)
            : QAccessibleWidget(option, QAccessible::RadioButton)
        {
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.checkable = true;
            state.checked = option()->isChecked();
            return state;
        }
        QStringList actionNames() const override { return { pressAction() }; }
        void doAction(const QString& action) override
        {
            if (action == pressAction() && option()->isEnabled())
                option()->click();
        }

    private:
        OptionRadio* option() const { return static_cast<OptionRadio*>(widget()); }
    };

    // Qt asks the factories at each class of an object from its own upward,
    // the one installed last first. Installed after Qt's own, this one answers
    // for the option (to Qt's meta-objects a QRadioButton) before them.
    QAccessibleInterface* option_accessible(const QString&, QObject* object)
    {
        if (auto* option = dynamic_cast<OptionRadio*>(object))
            return new OptionAccessible(option);
        return nullptr;
    }

    class OptionView : public ViewOf<OptionButton, OptionRadio> {
    public:
        using ViewOf::ViewOf;

    protected:
        OptionRadio* create(QWidget& client) override
        {
            auto* option = new OptionRadio(&client);
            option->setAutoExclusive(false);
            option->setAutoFillBackground(true);
            option->setBackgroundRole(QPalette::Window); // a button would fill with Button, not its colour
            QObject::connect(option, &QRadioButton::clicked, option,
                [this] { act([this] { control().learner_click(); }, Property::Selection); });
            return option;
        }

        void show_selection() override { widget()->setChecked(control().Value()); }
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(OptionButton& option, QWidget& client)
{
    static const bool installed = (QAccessible::installFactory(option_accessible), true);
    (void)installed;
    return std::make_unique<OptionView>(option, client);
}

} // namespace tk::qt
