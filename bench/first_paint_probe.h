// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// Start-up timing for the benchmarks: the moment a window has first been
// painted is written into a file as CLOCK_MONOTONIC nanoseconds, then the
// window's width and height in pixels. The moment is taken once the first
// painting pass of the window is over (a zero timer queued by its first paint
// event). Also what the measured programs share: their arguments, and for a
// plain Qt window, showing it measured.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace zb {

class FirstPaintProbe : public QObject {
public:
    // The probe belongs to the window it watches.
    FirstPaintProbe(QWidget* window, std::string path)
        : QObject(window)
        , window_(window)
        , path_(std::move(path))
    {
        if (window_ && !path_.empty())
            QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { write(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void write() const
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (std::FILE* file = std::fopen(path_.c_str(), "w")) {
            std::fprintf(file, "%lld %d %d\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec),
                window_->width(), window_->height());
            std::fclose(file);
        }
    }

    QWidget* window_;
    std::string path_;
    bool seen_ = false;
};

// What every measured program is given: PAINT_FILE QUIT_AFTER_MS.
struct Measured {
    std::string paint_file;
    int quit_after_ms = 0;
};

// Reads the arguments, or prints the usage and gives nothing.
inline std::optional<Measured> measured_arguments(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PAINT_FILE QUIT_AFTER_MS\n", argv[0]);
        return std::nullopt;
    }
    return Measured { argv[1], std::stoi(argv[2]) };
}

// Shows a plain Qt window, reports its first paint and ends when told.
inline int show_measured(QWidget& window, const Measured& run)
{
    window.show();
    const FirstPaintProbe first_paint(&window, run.paint_file);
    QTimer::singleShot(run.quit_after_ms, QCoreApplication::instance(), &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace zb
