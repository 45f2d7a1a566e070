// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// One run of the program on a test, with or without its widgets, and the
// learner's timed actions on it: shared by zol_bench, which makes its tests
// with the authoring room, and zol_program_bench, which links only what the
// program links and takes tests packed at build.
#pragma once

#include "app/runtime.h"
#include "collation/bulgarian.h"
#include "learner.h"
#include "run/program.h"
#include "run/zol.h"
#include "toolkit/qt/binding.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using run::ZOL;

// A test's package with the sort keys made for it, as a program has those of
// its compiled test.
struct Test {
    std::shared_ptr<const content::Package> package;
    tk::PresetKeys keys;
};

// Processor time of this thread: what an action costs, without the time the
// machine gave to other programs meanwhile.
inline double thread_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// What reading the processor time twice costs by itself, taken off every
// processor time so that the shortest actions are not measured as the clock.
inline double clock_overhead()
{
    static const double overhead = [] {
        std::vector<double> costs;
        for (int i = 0; i < 1001; ++i) {
            const double begin = thread_seconds();
            costs.push_back(thread_seconds() - begin);
        }
        return median(costs);
    }();
    return overhead;
}

// A screen with a fixed font list, so that nothing asks the machine.
class FixedScreen : public tk::Screen {
public:
    std::vector<std::string> font_names() const override
    {
        return { "Arial", "Courier New", "Times New Roman", "Verdana" };
    }
};

// One run of the program on a test: with widgets, started as the program
// starts (app::Runtime); without, the contract windows alone on a fixed screen.
class Session {
public:
    Session(const Test& test, bool widgets)
        : package_(test.package)
    {
        if (widgets)
            runtime_ = std::make_unique<app::Runtime>(test.package, test.keys);
        else
            core_ = std::make_unique<Core>(test.package, test.keys);
    }
    ~Session()
    {
        core_.reset();
        runtime_.reset();
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void start()
    {
        zol_ = runtime_ ? &runtime_->start() : &core_->program.start();
        if (runtime_)
            QCoreApplication::processEvents();
    }
    run::ZOL& zol() { return *zol_; }
    const content::Package& package() const { return *package_; }
    bool widgets() const { return runtime_ != nullptr; }
    QWidget* widget(const tk::Control& control) const { return runtime_->binding().widget_of(control); }
    QWidget* window() const { return runtime_->binding().view_of(*zol_); }

    // The learner's actions: through the widgets when there are widgets,
    // else through the contract (learner.h).
    void select(int list, int row)
    {
        if (widgets()) {
            auto* rows = static_cast<QListView*>(widget(zol().Slowo[list]));
            rows->setCurrentIndex(rows->model()->index(row, 0));
        } else {
            learner::select(zol(), list, row);
        }
    }
    void click(int button)
    {
        if (widgets())
            static_cast<QAbstractButton*>(widget(zol().Uprawl[button]))->click();
        else
            learner::press(zol(), button);
    }
    // Lets the widgets lay out and paint what the action changed. A list
    // view lays out on a zero timer, and the repaint that asks for is posted
    // in turn, so one round of events does not reach the painting.
    void settle()
    {
        if (widgets())
            for (int round = 0; round < 4; ++round)
                QCoreApplication::processEvents();
    }

    // Preparation, outside the time: records the last left expression with
    // the last right one until `count` pairs are recorded.
    void record_pairs(int count)
    {
        learner::record_last_pairs(zol(), count);
        settle();
    }

private:
    struct Core {
        Core(std::shared_ptr<const content::Package> package, tk::PresetKeys keys)
            : collation(keys)
            , application(collation, screen)
            , program(application, std::move(package))
        {
        }
        collation::BulgarianCollation collation;
        FixedScreen screen;
        tk::Application application;
        run::Program program;
    };
    std::shared_ptr<const content::Package> package_;
    std::unique_ptr<app::Runtime> runtime_;
    std::unique_ptr<Core> core_;
    run::ZOL* zol_ = nullptr;
};

// "Избрах" on the middle expressions of two full lists of n, the click timed
// by `time`; the pair is taken back afterwards. False if the pair was not
// recorded.
template <class Time> bool program_record(Session& session, int n, Time&& time)
{
    run::ZOL& zol = session.zol();
    learner::select(zol, ZOL::left, n / 2);
    learner::select(zol, ZOL::right, n / 2);
    session.settle();
    time([&] {
        session.click(ZOL::record);
        session.settle();
    });
    const bool recorded = zol.Slowo[ZOL::pairs].ListCount() == 1 && zol.Slowo[ZOL::left].ListCount() == n - 1;
    learner::pick_pair(zol, 0);
    learner::withdraw(zol);
    session.settle();
    return recorded;
}

// "Върни" on the middle pair of the recorded pairs, the click timed by
// `time`; the pair is recorded again afterwards (at the end), so the list
// stays as long. False if the pair was not taken back.
template <class Time> bool program_withdraw(Session& session, Time&& time)
{
    run::ZOL& zol = session.zol();
    const tk::ListBox& recorded = zol.Slowo[ZOL::pairs];
    const int pairs = recorded.ListCount();
    const int middle = pairs / 2;
    if (recorded.ListIndex() != middle)
        learner::pick_pair(zol, middle);
    const int left = tk::int16_from_text(zol.dum_N[ZOL::pair_lefts].List(middle));
    const int right = tk::int16_from_text(zol.dum_N[ZOL::pair_rights].List(middle));
    session.settle();
    time([&] {
        session.click(ZOL::withdraw);
        session.settle();
    });
    const bool taken_back = recorded.ListCount() == pairs - 1 && recorded.ListIndex() == middle;
    learner::pair_numbers(zol, session.package(), left, right);
    return taken_back;
}

// "Обясни" while pairing, on the middle expressions of two full lists of n,
// in a new run (it records the pair and can be used once), the click timed
// by `time`; `watch` sees the run before the click. False if it did not
// record the pair.
template <class Watch, class Time>
bool program_explain(const Test& test, int n, bool widgets, Watch&& watch, Time&& time)
{
    Session session(test, widgets);
    session.start();
    run::ZOL& zol = session.zol();
    learner::select(zol, ZOL::left, n / 2);
    learner::select(zol, ZOL::right, n / 2);
    session.settle();
    watch(session);
    time([&] {
        session.click(ZOL::explain);
        session.settle();
    });
    return zol.Slowo[ZOL::pairs].ListCount() == 1 && !zol.Uprawl[ZOL::explain].Enabled();
}

} // namespace bench
