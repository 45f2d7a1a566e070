// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
#include "editor/qt/preview.h"

#include "app/runtime.h"
#include "editor/qt/accessibility.h"
#include "run/zol.h"

#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace editor::qt {

QPoint preview_position(const QRect& area, const QRect& editor, const QSize& frame_size)
{
    constexpr int gap = 8;
    const int width = frame_size.width();
    const int height = frame_size.height();
    // QRect's right() and bottom() are the last pixel inside.
    const int right_end = area.x() + area.width();
    const int bottom_end = area.y() + area.height();
    int x = editor.x() + editor.width() + gap;
    int y = editor.y();
    if (x + width > right_end) {
        x = editor.x() - gap - width;
        if (x < area.x()) {
            // Over the editor's lower right: the top of its messages stays in sight.
            x = right_end - width;
            y = bottom_end - height;
        }
    }
    y = std::min(y, bottom_end - height);
    return { std::max(area.x(), x), std::max(area.y(), y) };
}

Preview::Preview(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , note_(new QLabel(this))
    , layout_(new QVBoxLayout(this))
    , host_(new QWidget(this))
{
    // Told of as a window, a screen reader says its title and its focus when it becomes active.
    read_as_window(*this);
    setObjectName(QStringLiteral("preview"));
    // Its title, which takes the test's, is also its name to a screen reader.
    setWindowTitle(QStringLiteral("Преглед: прозорецът на ученика"));
    // The learner's look is this window's alone: the editor's windows and
    // dialogs keep the desktop's.
    app::Runtime::apply_look(*this);
    note_->setObjectName(QStringLiteral("previewNote"));
    note_->setWordWrap(true);
    note_->hide();
    auto* host_layout = new QVBoxLayout(host_);
    host_layout->setContentsMargins(0, 0, 0, 0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(note_);
    layout_->addWidget(host_);
}

Preview::~Preview() = default;

void Preview::show_package(std::shared_ptr<const content::Package> package)
{
    if (!package) {
        note_->setText(package_
                ? QStringLiteral("Тестът има грешки: прегледът показва последния вариант без грешки.")
                : QStringLiteral("Тестът има грешки: прегледът ще се покаже, когато ги поправите."));
        note_->show();
        return;
    }
    package_ = std::move(package);
    start();
    note_->hide();
}

void Preview::start()
{
    // The old program's windows go with it, before the new one shows its own.
    // Meanwhile the window keeps its size: a window that shrinks to nothing is
    // unmapped, and mapped again it is a new window the desktop activates,
    // taking the keyboard from the editor.
    host_->setMinimumSize(host_->size());
    stop();
    runtime_ = std::make_unique<app::Runtime>(package_, tk::PresetKeys {}, app::Look::own_windows);
    tk::qt::Binding& binding = runtime_->binding();
    binding.set_host([this](const tk::Window& window) { return &window == main_window_ ? host_ : nullptr; });
    // The learner ends the program: it starts again, once the handler that
    // ended it has returned.
    binding.set_on_ended([this] { QTimer::singleShot(0, this, [this] { start(); }); });
    main_window_ = &runtime_->program().main_window();
    runtime_->start();
    if (QWidget* view = main_view()) {
        host_->layout()->addWidget(view);
        // The learner's title bar shows the test's title: the preview's shows it too.
        setWindowTitle(QStringLiteral("Преглед: ") + view->windowTitle());
    }
    host_->setMinimumSize(0, 0);
}

void Preview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (on_resized)
        on_resized();
}

void Preview::stop()
{
    main_window_ = nullptr;
    runtime_.reset();
}

QWidget* Preview::main_view() const
{
    return runtime_ && main_window_ ? runtime_->binding().view_of(*main_window_) : nullptr;
}

} // namespace editor::qt
