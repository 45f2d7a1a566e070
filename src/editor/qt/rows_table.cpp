// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/rows_table.h"

#include "authoring/csv_source.h"
#include "editor/qt/lines.h"
#include "editor/qt/picture_cache.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

#include <filesystem>

namespace editor::qt {

namespace {

    constexpr int thumbnail_side = 32;
    const Column columns[] = { Column::left, Column::right, Column::explanation, Column::picture };

    QString qstr(const std::string& text)
    {
        return QString::fromStdString(text);
    }

    // An empty cell is a cell not filled in.
    std::optional<std::string> value_of(const QString& text)
    {
        return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
    }

    // The cells' editors tell the table each keystroke; explanation lines are
    // edited as lines of text and shown in one line, divided by bars.
    class CellDelegate : public QStyledItemDelegate {
    public:
        explicit CellDelegate(RowsTable& table)
            : QStyledItemDelegate(&table)
            , table_(table)
        {
        }

        QWidget* createEditor(
            QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            const int row = index.row();
            const int section = index.column();
            if (RowsTable::column_of(section) == Column::explanation) {
                auto* editor = new QPlainTextEdit(parent);
                editor->setTabChangesFocus(true);
                editor->setAccessibleName(QStringLiteral("Обяснение, по един ред на реда"));
                QObject::connect(editor, &QPlainTextEdit::textChanged, editor,
                    [this, editor, row, section] { table_.typed(row, section, editor->toPlainText()); });
                return editor;
            }
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                QObject::connect(line, &QLineEdit::textEdited, line,
                    [this, row, section](const QString& text) { table_.typed(row, section, text); });
            return editor;
        }

        void updateEditorGeometry(
            QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
            if (qobject_cast<QPlainTextEdit*>(editor))
                editor->resize(editor->width(), std::max(editor->height(), 5 * option.fontMetrics.height()));
        }

        QString displayText(const QVariant& value, const QLocale& locale) const override
        {
            return QStyledItemDelegate::displayText(value, locale)
                .replace(QLatin1Char('\n'), QStringLiteral(" | "));
        }

    private:
        RowsTable& table_;
    };

} // namespace

Column RowsTable::column_of(int section)
{
    return section >= 0 && section < 4 ? columns[section] : Column::none;
}

int RowsTable::section_of(Column column)
{
    for (int section = 0; section < 4; ++section)
        if (columns[section] == column)
            return section;
    return 0;
}

RowsTable::RowsTable(PictureCache& pictures, QWidget* parent)
    : QTableWidget(0, 4, parent)
    , pictures_(pictures)
{
    setObjectName(QStringLiteral("rows"));
    setAccessibleName(QStringLiteral("Редове на теста"));
    setAccessibleDescription(QStringLiteral(
        "Ляв израз, десен израз, обяснение и картина на всеки ред. Ctrl+Enter: нов ред, Ctrl+V: поставяне от "
        "таблица, Enter в колоната Картина: избор на картина, Delete: изчистване на клетката."));
    setHorizontalHeaderLabels({ QStringLiteral("Ляв израз"), QStringLiteral("Десен израз"),
        QStringLiteral("Обяснение"), QStringLiteral("Картина") });
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 180);
    setColumnWidth(1, 180);
    setColumnWidth(2, 260);
    verticalHeader()->setDefaultSectionSize(thumbnail_side + 6);
    setIconSize(QSize(thumbnail_side, thumbnail_side));
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab leaves the table, as everywhere else in the window
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(this, &QTableWidget::itemChanged, this, &RowsTable::item_changed);
    connect(this, &QTableWidget::cellActivated, this, [this](int, int section) {
        if (column_of(section) == Column::picture)
            choose_picture();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int section) {
        if (column_of(section) == Column::picture)
            choose_picture();
    });
}

void RowsTable::set_picture_folder(std::string folder)
{
    picture_folder_ = folder.empty() ? "." : std::move(folder);
    for (int row = 0; row < rowCount(); ++row)
        fill_row(row);
}

void RowsTable::set_rows(std::vector<FormRow> rows)
{
    rows_ = std::move(rows);
    filling_ = true;
    setRowCount(static_cast<int>(rows_.size()));
    filling_ = false;
    for (int row = 0; row < rowCount(); ++row)
        fill_row(row);
}

void RowsTable::fill_row(int row)
{
    const FormRow& r = rows_[static_cast<std::size_t>(row)];
    filling_ = true;
    const auto set = [&](int section, const QString& text) {
        QTableWidgetItem* cell = item(row, section);
        if (!cell) {
            cell = new QTableWidgetItem;
            setItem(row, section, cell);
        }
        if (cell->text() != text)
            cell->setText(text);
        return cell;
    };
    set(0, qstr(r.left.value_or("")));
    set(1, qstr(r.right.value_or("")));
    set(2, joined(r.explanation.value_or(std::vector<std::string> {})));
    QTableWidgetItem* picture = set(3, r.picture ? QFileInfo(qstr(*r.picture)).fileName() : QString());
    picture->setFlags(picture->flags() & ~Qt::ItemIsEditable);
    QPixmap thumbnail;
    if (r.picture)
        thumbnail = pictures_.thumbnail(
            (std::filesystem::path(picture_folder_) / *r.picture).lexically_normal().string(),
            thumbnail_side);
    picture->setIcon(thumbnail.isNull() ? QIcon() : QIcon(thumbnail));
    picture->setToolTip(r.picture ? qstr(*r.picture) : QStringLiteral("Без картина: Enter избира картина"));
    filling_ = false;
}

void RowsTable::typed(int row, int section, const QString& text)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    FormRow& r = rows_[static_cast<std::size_t>(row)];
    const FormRow before = r;
    switch (column_of(section)) {
    case Column::left:
        r.left = value_of(text);
        break;
    case Column::right:
        r.right = value_of(text);
        break;
    case Column::explanation:
        r.explanation = lines_or_none(text);
        break;
    default:
        return;
    }
    // The editor's last keystroke and its commit bring the same text.
    if (r != before)
        changed();
}

void RowsTable::item_changed(QTableWidgetItem* item)
{
    if (filling_ || column_of(item->column()) == Column::picture)
        return;
    typed(item->row(), item->column(), item->text());
}

void RowsTable::changed()
{
    if (on_changed)
        on_changed();
}

void RowsTable::add_row()
{
    const int row = currentRow() < 0 ? rowCount() : currentRow() + 1;
    rows_.insert(rows_.begin() + row, FormRow {});
    filling_ = true;
    insertRow(row);
    filling_ = false;
    fill_row(row);
    setCurrentCell(row, 0);
    changed();
}

void RowsTable::remove_row()
{
    const int row = currentRow();
    if (row < 0)
        return;
    rows_.erase(rows_.begin() + row);
    filling_ = true;
    removeRow(row);
    filling_ = false;
    if (rowCount() > 0)
        setCurrentCell(std::min(row, rowCount() - 1), std::max(currentColumn(), 0));
    changed();
}

void RowsTable::move_row(int by)
{
    const int row = currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= rowCount())
        return;
    std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(to)]);
    fill_row(row);
    fill_row(to);
    setCurrentCell(to, currentColumn());
    changed();
}

void RowsTable::paste()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const int first_row = std::max(currentRow(), 0);
    const int first_section = std::max(currentColumn(), 0);
    // Each pasted row as its four cells, from the current column on.
    std::vector<std::array<std::optional<std::string>, 4>> pasted;
    std::optional<authoring::Draft> sheet;
    if (text.contains(QLatin1Char('\t'))) {
        std::vector<authoring::Problem> problems;
        // A sheet has no title of its own: any will do to read its rows.
        sheet = authoring::read_csv(text.toStdString(), problems, { .question = {}, .title = "-" });
    }
    // Only the columns pasted change: two columns leave a row's explanation and picture.
    int columns = 1;
    if (sheet) {
        for (const QString& line : text.split(QLatin1Char('\n')))
            columns = std::max(columns, static_cast<int>(line.count(QLatin1Char('\t'))) + 1);
        for (const authoring::DraftRow& row : sheet->rows) {
            std::optional<std::string> explanation;
            if (row.explanation)
                explanation = joined(*row.explanation).toStdString();
            pasted.push_back({ row.text[0], row.text[1], explanation, row.picture });
        }
    } else {
        // One column: a cell a line.
        QString lines = text;
        lines.remove(QLatin1Char('\r'));
        if (lines.endsWith(QLatin1Char('\n')))
            lines.chop(1);
        for (const QString& line : lines.split(QLatin1Char('\n')))
            pasted.push_back({ value_of(line) });
    }
    for (std::size_t k = 0; k < pasted.size(); ++k) {
        const int row = first_row + static_cast<int>(k);
        if (row >= static_cast<int>(rows_.size())) {
            rows_.resize(static_cast<std::size_t>(row) + 1);
            filling_ = true;
            setRowCount(row + 1);
            filling_ = false;
        }
        FormRow& r = rows_[static_cast<std::size_t>(row)];
        for (int field = 0; field < 4 && first_section + field < 4; ++field) {
            if (field >= columns)
                break;
            const std::optional<std::string>& cell = pasted[k][static_cast<std::size_t>(field)];
            switch (column_of(first_section + field)) {
            case Column::left:
                r.left = cell;
                break;
            case Column::right:
                r.right = cell;
                break;
            case Column::explanation:
                r.explanation = cell ? std::optional(lines_of(qstr(*cell))) : std::nullopt;
                break;
            case Column::picture:
                r.picture = cell;
                break;
            default:
                break;
            }
        }
        fill_row(row);
    }
    setCurrentCell(first_row, first_section);
    changed();
}

void RowsTable::choose_picture()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const QString file
        = QFileDialog::getOpenFileName(this, QStringLiteral("Картина на реда"), qstr(picture_folder_),
            QStringLiteral("Картини (*.png *.jpg *.jpeg *.bmp *.gif);;Всички файлове (*)"));
    if (file.isEmpty())
        return;
    const std::filesystem::path chosen = std::filesystem::absolute(file.toStdString());
    const std::filesystem::path folder = std::filesystem::absolute(picture_folder_);
    std::filesystem::path relative = chosen.lexically_relative(folder);
    set_picture(row, (relative.empty() ? chosen : relative).generic_string());
}

void RowsTable::set_picture(int row, std::string path)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    rows_[static_cast<std::size_t>(row)].picture = std::move(path);
    fill_row(row);
    changed();
}

void RowsTable::clear_picture()
{
    const int row = currentRow();
    if (row < 0 || !rows_[static_cast<std::size_t>(row)].picture)
        return;
    rows_[static_cast<std::size_t>(row)].picture.reset();
    fill_row(row);
    changed();
}

void RowsTable::select_cell(int row, Column column)
{
    if (row < 0 || row >= rowCount())
        return;
    const int section = column == Column::none ? 0 : section_of(column);
    setCurrentCell(row, section);
    scrollToItem(item(row, section));
    setFocus(Qt::OtherFocusReason);
}

void RowsTable::keyPressEvent(QKeyEvent* event)
{
    if (state() != QAbstractItemView::EditingState) {
        if (event->matches(QKeySequence::Paste)) {
            paste();
            return;
        }
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
            if (column_of(currentColumn()) == Column::picture)
                clear_picture();
            else
                typed(currentRow(), currentColumn(), QString());
            fill_row(currentRow());
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace editor::qt
