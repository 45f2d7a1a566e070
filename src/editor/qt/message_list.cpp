// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/message_list.h"

#include <QStyle>

namespace editor::qt {

// Each field above the table returns its own label at once; only Field::row falls through to the
// row-and-column text built below.
QString MessageList::place_of(const Cell& cell)
{
    switch (cell.field) {
    case Field::test:
        return {}; // the message names the test itself
    case Field::title:
        return QStringLiteral("Заглавие");
    case Field::name:
        return QStringLiteral("Име на пакета");
    case Field::version:
        return QStringLiteral("Версия");
    case Field::instructions:
        return QStringLiteral("Указание");
    case Field::layout:
        return QStringLiteral("Оформление");
    case Field::window_width:
        return QStringLiteral("Прозорец, ширина");
    case Field::left_list_x:
        return QStringLiteral("Ляв списък, отляво");
    case Field::left_list_width:
        return QStringLiteral("Ляв списък, ширина");
    case Field::right_list_x:
        return QStringLiteral("Десен списък, отляво");
    case Field::right_list_width:
        return QStringLiteral("Десен списък, ширина");
    case Field::row:
        break;
    }
    // cell.row counts from zero and the teacher reads it from one, so row 2 becomes "ред 3".
    QString place = QStringLiteral("ред %1").arg(cell.row + 1);
    switch (cell.column) {
    case Column::left:
        return place + QStringLiteral(", ляв израз");
    case Column::right:
        return place + QStringLiteral(", десен израз");
    case Column::explanation:
        return cell.line >= 0 ? place + QStringLiteral(", обяснение, ред %1").arg(cell.line + 1)
                              : place + QStringLiteral(", обяснение");
    case Column::picture:
        return place + QStringLiteral(", картина");
    // A row message with no column is named by its row alone, such as "ред 3".
    case Column::none:
        break;
    }
    return place;
}

MessageList::MessageList(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("messages"));
    setAccessibleName(QStringLiteral("Съобщения на проверката"));
    setAccessibleDescription(
        QStringLiteral("Грешките и предупрежденията на теста. Enter избира клетката, за която е "
                       "съобщението."));
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // A click and Enter both end in choose, which finds the message by the item's row.
    connect(this, &QListWidget::itemClicked, this, &MessageList::choose);
    connect(this, &QListWidget::itemActivated, this, &MessageList::choose);
}

QString MessageList::text_of(const Message& message)
{
    const authoring::Problem& problem = message.problem;
    const QString place = place_of(message.cell);
    // The place and its ": " are left out for a message about the whole test. A refusal is led by
    // "грешка: " and anything else by "внимание: ", giving "ред 3, десен израз: грешка: …".
    return (place.isEmpty() ? place : place + QStringLiteral(": "))
        + (problem.severity == authoring::Severity::refusal ? QStringLiteral("грешка: ")
                                                            : QStringLiteral("внимание: "))
        + QString::fromStdString(problem.message);
}

void MessageList::set_messages(std::vector<Message> messages)
{
    // The current row is read before clear() drops it, so that a rebuild after each change can put
    // the current item back at the same index.
    const int current = currentRow();
    messages_ = std::move(messages);
    clear();
    if (messages_.empty()) {
        auto* none = new QListWidgetItem(QStringLiteral("Няма грешки и предупреждения."), this);
        // The placeholder is enabled but not selectable. choose ignores it, because messages_ is
        // empty and its row is out of range.
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    const QIcon refusal = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Message& message : messages_) {
        auto* item = new QListWidgetItem(
            message.problem.severity == authoring::Severity::refusal ? refusal : warning, text_of(message),
            this);
        // The tooltip repeats the whole text, which word wrap may split across several lines in a
        // narrow list.
        item->setToolTip(item->text());
    }
    // The row is restored only while the new list still reaches it. NoUpdate moves the current
    // item without selecting it.
    if (current >= 0 && current < count())
        setCurrentRow(current, QItemSelectionModel::NoUpdate);
}

void MessageList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Qt's list view tells a screen reader that the focus went to its new
    // current item even when the list has no focus: the messages, rebuilt
    // after each change, would take the reader from the field being typed in.
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
}

void MessageList::choose(QListWidgetItem* item)
{
    // Items are added in the order of messages_, so an item's row is its message's index. The
    // bounds check turns away the placeholder row.
    const int k = row(item);
    if (k >= 0 && k < static_cast<int>(messages_.size()) && on_chosen)
        on_chosen(messages_[static_cast<std::size_t>(k)].cell);
}

} // namespace editor::qt
