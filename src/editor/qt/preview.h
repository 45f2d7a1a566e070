// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor/qt).
//
// The learner's main window on the test being edited: the program itself
// (app::Runtime: the same windows, binding and collation the built program
// runs), made again from each new package and shown inside a window of its
// own beside the editor, where the teacher can try pairs, "Оцени" and
// "Обясни". Its shortcuts stay in that window. The learner's end ("Край")
// starts the preview afresh instead of ending the editor.
#pragma once

#include "content/package.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace tk {
class Window;
}

namespace app {
class Runtime;
}

namespace editor::qt {

// Where a preview whose frame is frame_size goes beside the editor's frame
// on a screen whose available area is area: right of the editor where there
// is room, else left of it, level with its top; else over the editor's
// lower right part, in the area's bottom right corner. The whole frame stays
// within area; one larger than area starts at its top-left.
QPoint preview_position(const QRect& area, const QRect& editor, const QSize& frame_size);

class Preview : public QWidget {
public:
    explicit Preview(QWidget* parent);
    ~Preview() override;

    // Shows the package; null keeps the last package shown, with a note
    // that the test has errors.
    void show_package(std::shared_ptr<const content::Package> package);
    const std::shared_ptr<const content::Package>& package() const { return package_; }

    // The learner's program shown, null before the first package.
    app::Runtime* runtime() const { return runtime_.get(); }
    // The learner's main window as Qt shows it.
    QWidget* main_view() const;

    // Closes the learner's windows.
    void stop();

    // Called after the window's size changed: it follows the learner's
    // window, whose size the test's layout sets.
    std::function<void()> on_resized;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void start();

    QLabel* note_;
    QVBoxLayout* layout_;
    QWidget* host_;
    std::shared_ptr<const content::Package> package_;
    std::unique_ptr<app::Runtime> runtime_;
    const tk::Window* main_window_ = nullptr; // shown inside host_
};

} // namespace editor::qt
