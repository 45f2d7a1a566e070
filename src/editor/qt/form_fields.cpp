// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/form_fields.h"

#include "editor/names.h"
#include "editor/qt/accessibility.h"
#include "editor/qt/lines.h"
#include "editor/qt/undo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>

namespace editor::qt {

namespace {

    // Reads the std::string as UTF-8, which is how the form's texts are held.
    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    // This is the name field's accessible description. set_name_problem puts it after a problem
    // and falls back to it alone when there is none.
    const char* const name_description
        = "Малки латински букви, цифри и тирета. Докато полето е празно, в него се вижда име, "
          "направено от заглавието; то се попълва, когато напишете заглавието и излезете от него.";

    // The layout's lengths, in the order of their fields.
    constexpr Field length_fields[] = { Field::window_width, Field::left_list_x, Field::left_list_width,
        Field::right_list_x, Field::right_list_width };
    // name_of and read find an entry here by the field's distance from Field::window_width. So
    // this array, length_fields and lengths_of must keep the order of those Field values.
    const char* const length_names[] = { "Ширина на прозореца", "Ляв списък: отляво", "Ляв списък: ширина",
        "Десен списък: отляво", "Десен списък: ширина" };

    // The pointers point into l and live only as long as it does. show_form copies the form's
    // layout first because this takes a non-const reference.
    std::array<Length*, 5> lengths_of(Layout& l)
    {
        return { &l.window_width, &l.left_list.x, &l.left_list.width, &l.right_list.x, &l.right_list.width };
    }

    // A field that takes only some characters: a key or a paste that would
    // put in another is refused, and refused tells the teacher why.
    class CharactersValidator : public QValidator {
    public:
        // Each validator is parented to its line edit, so it goes away with the field.
        CharactersValidator(std::function<bool(const QString&)> allowed, QString why,
            std::function<void(const QString&)> refused, QObject* parent)
            : QValidator(parent)
            , allowed_(std::move(allowed))
            , why_(std::move(why))
            , refused_(std::move(refused))
        {
        }
        // The whole text is judged, never a partial state, so one bad character refuses a whole
        // paste. Each refusal calls refused_ again with the same reason.
        State validate(QString& input, int&) const override
        {
            if (allowed_(input))
                return Acceptable;
            refused_(why_);
            return Invalid;
        }

    private:
        std::function<bool(const QString&)> allowed_;
        QString why_;
        std::function<void(const QString&)> refused_;
    };

    // Only the ASCII ranges pass, so a Cyrillic "а" that looks like "a" is refused.
    bool is_latin_lower_or_digit(QChar ch)
    {
        return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'));
    }

    // What a package's name may be while it is typed: lower-case Latin
    // letters, digits and hyphens.
    bool may_be_name(const QString& text)
    {
        // An empty text passes (all_of over nothing is true), and so does a leading hyphen. These
        // are only the rules for typing, capped at 50 characters.
        return text.size() <= 50 && std::all_of(text.begin(), text.end(), [](QChar ch) {
            return is_latin_lower_or_digit(ch) || ch == QLatin1Char('-');
        });
    }

    // A package's version: a digit first, then digits, Latin letters, dots, "+" or "~".
    bool may_be_version(const QString& text)
    {
        // Empty passes so the field can be cleared. The first character must be an ASCII digit:
        // isDigit alone would also let in digits of other scripts. "1.1" and "2+b~1" pass, while
        // "v1" is refused.
        return text.isEmpty()
            || (text.size() <= 32 && text[0].isDigit() && text[0].unicode() < 128
                && std::all_of(text.begin(), text.end(), [](QChar ch) {
                       return is_latin_lower_or_digit(ch)
                           || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || ch == QLatin1Char('.')
                           || ch == QLatin1Char('+') || ch == QLatin1Char('~');
                   }));
    }

} // namespace

// Gives the four text fields their labels. The layout lengths come from length_names.
QString FormFields::name_of(Field field)
{
    switch (field) {
    case Field::title:
        return QStringLiteral("Заглавие");
    case Field::instructions:
        return QStringLiteral("Указание");
    case Field::name:
        return QStringLiteral("Име на пакета");
    case Field::version:
        return QStringLiteral("Версия");
    default:
        break;
    }
    // For a field before window_width the unsigned difference wraps to a huge number. That field,
    // or one past the five lengths, gets an empty name.
    const auto k = static_cast<std::size_t>(field) - static_cast<std::size_t>(Field::window_width);
    return k < std::size(length_names) ? QString::fromUtf8(length_names[k]) : QString();
}

FormFields::FormFields(QWidget* parent)
    : QWidget(parent)
{
    auto* fields = new QFormLayout(this);
    fields->setContentsMargins(0, 0, 0, 0);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setAccessibleName(QStringLiteral("Заглавие"));
    title_->setPlaceholderText(QStringLiteral("напр. ZOL по история – владетели и събития"));
    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setAccessibleName(QStringLiteral("Указание"));
    instructions_->setAccessibleDescription(
        QStringLiteral("Празно: указанието на програмата по подразбиране."));
    instructions_->setPlaceholderText(QStringLiteral("Празно: указанието на програмата по подразбиране."));
    instructions_->setTabChangesFocus(true);
    // The height is fixed at five text lines plus 12 pixels of frame and margin.
    instructions_->setFixedHeight(5 * instructions_->fontMetrics().height() + 12);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setAccessibleName(QStringLiteral("Име на пакета"));
    name_->setAccessibleDescription(QString::fromUtf8(name_description));
    // A placeholder is set before any title exists, so the empty name field shows the general
    // hint.
    show_proposed_name();
    connect(title_, &QLineEdit::textChanged, this, [this] { show_proposed_name(); });
    // A title the teacher wrote gives the empty name its proposal once she leaves it.
    connect(title_, &QLineEdit::editingFinished, this, [this] {
        // setText clears isModified, so a title put in by show_form never fills the name. Only one
        // the teacher typed does.
        if (title_->isModified())
            take_proposed_name();
    });
    version_ = new QLineEdit(this);
    version_->setObjectName(QStringLiteral("version"));
    version_->setAccessibleName(QStringLiteral("Версия"));
    fields->addRow(QStringLiteral("&Заглавие:"), title_);
    fields->addRow(QStringLiteral("&Указание:"), instructions_);
    // The name takes three parts of the row's width and the version one. The row's form label is
    // then made the name's buddy, so its mnemonic focuses the name.
    auto* package_row = new QHBoxLayout;
    package_row->addWidget(name_, 3);
    auto* version_label = new QLabel(QStringLiteral("&Версия:"), this);
    version_label->setBuddy(version_);
    package_row->addWidget(version_label);
    package_row->addWidget(version_, 1);
    fields->addRow(QStringLiteral("&Име на пакета:"), package_row);
    if (auto* label = qobject_cast<QLabel*>(fields->labelForField(package_row)))
        label->setBuddy(name_);

    // The layout in pixels: the window's width, and each list's left edge and width.
    auto* layout_row = new QHBoxLayout;
    // The two width spins have no label of their own; each list's label stands before its
    // left-edge spin. Each spin still gets its full name as its accessible name and tooltip.
    const char* labels[] = { "&Прозорец", "&Ляв списък", nullptr, "&Десен списък", nullptr };
    for (std::size_t k = 0; k < layout_.size(); ++k) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("layout%1").arg(k));
        // The largest pixel value is the integer quotient of the twip limit, so it never exceeds
        // that limit once converted back.
        spin->setRange(1, content::max_twips / tk::twips_per_pixel);
        spin->setSuffix(QStringLiteral(" px"));
        spin->setAccessibleName(QString::fromUtf8(length_names[k]) + QStringLiteral(", в пиксели"));
        spin->setToolTip(spin->accessibleName());
        if (labels[k]) {
            auto* label = new QLabel(QString::fromUtf8(labels[k]) + QLatin1Char(':'), this);
            label->setBuddy(spin);
            layout_row->addWidget(label);
        }
        layout_row->addWidget(spin);
        layout_[k] = spin;
        // k is captured by value, so each spin reports its own length field.
        connect(spin, &QSpinBox::valueChanged, this, [this, k] { edited(length_fields[k]); });
    }
    layout_row->addStretch();
    fields->addRow(QStringLiteral("Оформление:"), layout_row);

    // These edit reports are connected after the placeholder update. So when the title changes,
    // the proposal is refreshed before on_edited runs.
    connect(title_, &QLineEdit::textChanged, this, [this] { edited(Field::title); });
    connect(instructions_, &QPlainTextEdit::textChanged, this, [this] { edited(Field::instructions); });
    connect(name_, &QLineEdit::textChanged, this, [this] { edited(Field::name); });
    connect(version_, &QLineEdit::textChanged, this, [this] { edited(Field::version); });
    // Refusals reach the teacher only if on_note is set. Otherwise they are dropped silently.
    const auto refused = [this](const QString& why) {
        if (on_note)
            on_note(why);
    };
    name_->setValidator(new CharactersValidator(may_be_name,
        QStringLiteral(
            "„Име на пакета“: пишете само малки латински букви, цифри и тирета, напр. istoria-vladeteli."),
        refused, name_));
    version_->setValidator(new CharactersValidator(may_be_version,
        QStringLiteral("„Версия“: започва с цифра, после цифри, латински букви, точки, + или ~, напр. 1.1."),
        refused, version_));
    // A line edit whose text was never set reports its caret as moved the
    // first time it takes the focus, before the focus itself: a screen reader
    // then takes the focus as given already and never says the field's name.
    // Setting the text once, empty, leaves nothing for that first move.
    showing_ = true;
    // With showing_ set, these settings never reach on_edited as edits.
    for (QLineEdit* line : { title_, name_, version_ }) {
        line->setText(QString());
        read_whole(*line);
    }
    showing_ = false;
    // The filter keeps the undo keys from the fields' own undo. See eventFilter.
    for (QWidget* field : std::initializer_list<QWidget*> { title_, instructions_, name_, version_ })
        field->installEventFilter(this);
    for (QSpinBox* spin : layout_)
        spin->installEventFilter(this);
}

// Each widget is set only when its text or value differs. An unchanged field keeps its cursor and
// is not reset by setText. showing_ keeps all of this from coming back as edits.
void FormFields::show_form(const TestForm& form)
{
    showing_ = true;
    // A form with no title shows an empty field, the same value that read stores back as none.
    const QString title = qstr(form.title.value_or(""));
    if (title_->text() != title)
        title_->setText(title);
    const QString instructions = form.instructions ? joined(*form.instructions) : QString();
    if (instructions_->toPlainText() != instructions)
        instructions_->setPlainText(instructions);
    if (name_->text() != qstr(form.name))
        name_->setText(qstr(form.name));
    if (version_->text() != qstr(form.version))
        version_->setText(qstr(form.version));
    Layout layout = form.layout;
    const std::array<Length*, 5> lengths = lengths_of(layout);
    for (std::size_t k = 0; k < layout_.size(); ++k)
        if (layout_[k]->value() != lengths[k]->pixels())
            layout_[k]->setValue(lengths[k]->pixels());
    showing_ = false;
}

void FormFields::edited(Field field)
{
    // While showing_ is set, changes come from the program, not the teacher, and are not reported.
    if (!showing_ && on_edited)
        on_edited(field);
}

// Reads one field from its widget into fields. Any messages of the cleaning go into note.
void FormFields::read(Field field, Fields& fields, QString& note)
{
    // What came in cleaned where it came in, the cursor left where it was.
    const auto cleaned_line = [&](QLineEdit* line) {
        // If cleaning shortens the text, the cursor is clamped to the new end. For example, a
        // cursor at 10 in a text cleaned to 7 characters ends at 7.
        const QString text = cleaned(line->text(), false, name_of(field), note);
        if (text != line->text()) {
            const int at = line->cursorPosition();
            showing_ = true;
            line->setText(text);
            line->setCursorPosition(std::min(at, static_cast<int>(text.size())));
            showing_ = false;
        }
        return text;
    };
    switch (field) {
    case Field::title: {
        const QString text = cleaned_line(title_);
        // An empty title is stored as no title at all, not as an empty string.
        fields.title = text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
        break;
    }
    case Field::instructions: {
        // The second argument differs from the one-line fields (true here, false there). The
        // cursor is restored through a QTextCursor because QPlainTextEdit has no
        // setCursorPosition.
        const QString text = cleaned(instructions_->toPlainText(), true, name_of(field), note);
        if (text != instructions_->toPlainText()) {
            const int at = instructions_->textCursor().position();
            showing_ = true;
            instructions_->setPlainText(text);
            QTextCursor cursor = instructions_->textCursor();
            cursor.setPosition(std::min(at, static_cast<int>(text.size())));
            instructions_->setTextCursor(cursor);
            showing_ = false;
        }
        fields.instructions = lines_or_none(text);
        break;
    }
    case Field::name:
        fields.name = cleaned_line(name_).toStdString();
        break;
    case Field::version:
        fields.version = cleaned_line(version_).toStdString();
        break;
    default: {
        const auto k = static_cast<std::size_t>(field) - static_cast<std::size_t>(Field::window_width);
        // A field outside the five lengths leaves fields untouched.
        if (k < layout_.size())
            lengths_of(fields.layout)[k]->set_pixels(layout_[k]->value());
        break;
    }
    }
}

// Returns false for the row and the test, which these widgets do not show. Field::layout as a
// whole focuses the window-width spin.
bool FormFields::focus(Field field)
{
    switch (field) {
    case Field::title:
        title_->setFocus(Qt::OtherFocusReason);
        // The whole title is selected so that typing replaces it.
        title_->selectAll();
        return true;
    case Field::name:
        name_->setFocus(Qt::OtherFocusReason);
        return true;
    case Field::version:
        version_->setFocus(Qt::OtherFocusReason);
        return true;
    case Field::instructions:
        instructions_->setFocus(Qt::OtherFocusReason);
        return true;
    case Field::layout:
    case Field::window_width:
        layout_[0]->setFocus(Qt::OtherFocusReason);
        return true;
    case Field::left_list_x:
    case Field::left_list_width:
    case Field::right_list_x:
    case Field::right_list_width:
        // left_list_x maps to spin 1 through right_list_width to spin 4. This relies on those four
        // Field values being consecutive in this order.
        layout_[static_cast<std::size_t>(field) - static_cast<std::size_t>(Field::left_list_x) + 1]->setFocus(
            Qt::OtherFocusReason);
        return true;
    case Field::row:
    case Field::test:
        break;
    }
    return false;
}

void FormFields::set_name_problem(const QString& problem)
{
    // The problem becomes the tooltip and comes before the usual description, so a screen reader
    // says both.
    name_->setToolTip(problem);
    name_->setAccessibleDescription(problem.isEmpty()
            ? QString::fromUtf8(name_description)
            : problem + QLatin1Char(' ') + QString::fromUtf8(name_description));
}

void FormFields::take_proposed_name()
{
    // A name the teacher has already given is never replaced.
    if (!name_->text().isEmpty())
        return;
    const std::string proposal = proposed_package_name(title_->text().toStdString());
    // This setText runs with showing_ clear, so the filled-in name is reported through on_edited
    // like a typed edit.
    if (!proposal.empty())
        name_->setText(qstr(proposal));
}

bool FormFields::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps both events from the field. The shortcut override is left unaccepted,
    // so the window's undo or redo shortcut can still fire. The key press is accepted and
    // swallowed, so the field's own undo never runs.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && is_undo_key(*static_cast<QKeyEvent*>(event))) {
        // Not the field's own: the window's action takes it, or nothing does.
        event->setAccepted(event->type() == QEvent::KeyPress);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormFields::show_proposed_name()
{
    const std::string proposal = proposed_package_name(title_->text().toStdString());
    // While the title gives no proposal, for example when it is empty, the placeholder shows the
    // general hint with an example instead.
    name_->setPlaceholderText(proposal.empty()
            ? QStringLiteral("малки латински букви, цифри и тирета, напр. istoria-vladeteli")
            : qstr(proposal));
}

} // namespace editor::qt
