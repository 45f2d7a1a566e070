// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The checker's refusals and warnings of the test being edited, in the
// checker's own words, each led by the place in the form it is about. Choosing
// one (a click, or Enter) tells the window to select that cell.
#pragma once

#include "editor/form.h"

#include <QListWidget>

#include <functional>
#include <vector>

namespace editor::qt {

class MessageList : public QListWidget {
public:
    explicit MessageList(QWidget* parent);

    void set_messages(std::vector<Message> messages);
    const std::vector<Message>& messages() const { return messages_; }

    // How a message is shown: "ред 3, десен израз: грешка: …"; one about the
    // test as a whole without a place.
    static QString text_of(const Message& message);
    // The place a message is about in the editor's words ("ред 2, десен
    // израз", "Заглавие"); empty for the test as a whole.
    static QString place_of(const Cell& cell);

    std::function<void(const Cell& cell)> on_chosen;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void choose(QListWidgetItem* item);

    std::vector<Message> messages_;
};

} // namespace editor::qt
