// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the Qt binding (src/toolkit/qt): the toolkit contract on Qt Widgets.
//
// A text box: several lines as a QPlainTextEdit, one line as a QLineEdit.
// A one-line box never shows its text selected when the focus arrives, so it
// keeps showing its own colours (the verdict on green or red); what the
// learner types into one that is not read-only becomes its text.
// Its text is its accessible value, and a change of it is announced.
#include "toolkit/qt/convert.h"
#include "toolkit/qt/one_line_accessible.h"
#include "toolkit/qt/views.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tk::qt {

namespace {

    // Qt selects all of a line edit's text when the focus arrives by the
    // keyboard, or because the focused button went disabled.
    class OneLineBox : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;

    protected:
        void focusInEvent(QFocusEvent* event) override
        {
            // As if the focus came by no key: the text is not selected, and
            // the caret stays where setting the text put it, so that no caret
            // move reaches a screen reader before the focus does.
            QFocusEvent plain(event->type(), Qt::OtherFocusReason);
            QLineEdit::focusInEvent(&plain);
        }
    };

    // Several lines that a screen reader reads on focus from the first line
    // that has text: a box whose text begins with an empty line (the
    // explanations do) takes the caret to the next line with text when the
    // focus arrives at its very start, so that the reader does not say "blank".
    // The caret's move is not reported: a screen reader would take it for the
    // focus and then let the focus itself pass unspoken; the focus, reported
    // after it, reads the line the caret is on.
    class Lines : public QPlainTextEdit {
    public:
        using QPlainTextEdit::QPlainTextEdit;

    protected:
        void focusInEvent(QFocusEvent* event) override
        {
            QTextCursor caret = textCursor();
            if (caret.position() == 0 && !caret.hasSelection() && document()->firstBlock().text().isEmpty())
                for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next())
                    if (!line.text().trimmed().isEmpty()) {
                        caret.setPosition(line.position());
                        setProperty(quiet_property, true);
                        setTextCursor(caret);
                        setProperty(quiet_property, false);
                        break;
                    }
            QPlainTextEdit::focusInEvent(event);
        }
    };

    QAccessibleInterface* one_line_interface(const QString&, QObject* object)
    {
        if (auto* box = dynamic_cast<OneLineBox*>(object))
            return new OneLineAccessible(box);
        return nullptr;
    }

    class TextBoxView : public ViewOf<TextBox, QWidget> {
    public:
        using ViewOf::ViewOf;

    protected:
        QWidget* create(QWidget& client) override
        {
            const TextBoxStyle& style = control().style();
            QWidget* widget = nullptr;
            if (style.multi_line) {
                lines_ = new Lines(&client);
                lines_->setReadOnly(style.read_only);
                // A read-only box keeps a keyboard caret, so that its lines can be
                // read one by one with the arrow keys.
                if (style.read_only)
                    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                lines_->setVerticalScrollBarPolicy(
                    style.vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
                widget = lines_;
            } else {
                line_ = new OneLineBox(&client);
                line_->setReadOnly(style.read_only);
                if (style.centred)
                    line_->setAlignment(Qt::AlignCenter);
                QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
                    if (learner_may_act())
                        control().learner_type(text.toStdString());
                });
                widget = line_;
            }
            widget->setAutoFillBackground(true);
            return widget;
        }

        void show_caption() override
        {
            const QString text = display_text(control().Text());
            if (lines_) {
                // Emptying an empty box changes nothing the learner could see;
                // any other text starts again at its top, even the same text.
                if (!text.isEmpty() || !lines_->document()->isEmpty())
                    lines_->setPlainText(text);
                return;
            }
            if (text == line_->text())
                return;
            line_->setText(text);
            // A read-only box keeps its caret at the start, so that a screen
            // reader reads the whole text; one the learner types into keeps it
            // at the end, where typing goes on.
            if (line_->isReadOnly())
                line_->setCursorPosition(0);
            if (QAccessible::isActive()) {
                QAccessibleValueChangeEvent event(line_, text);
                QAccessible::updateAccessibility(&event);
            }
        }
        QPalette::ColorRole back_role() const override { return QPalette::Base; }
        QPalette::ColorRole fore_role() const override { return QPalette::Text; }

    private:
        QPlainTextEdit* lines_ = nullptr;
        QLineEdit* line_ = nullptr;
    };

} // namespace

std::unique_ptr<ControlView> make_kind_view(TextBox& box, QWidget& client)
{
    // Asked before Qt's own interfaces, which the application installed first.
    static const bool installed = [] {
        QAccessible::installFactory(one_line_interface);
        return true;
    }();
    (void)installed;
    return std::make_unique<TextBoxView>(box, client);
}

} // namespace tk::qt
