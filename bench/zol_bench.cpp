// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// Start-up of the main window and every learner action, at package sizes up
// to the most a package may hold. Two families:
//   headless/...  the contract windows alone, no widgets;
//   qt/...        the same through the Qt binding on the offscreen platform,
//                 the learner's clicks going through the widgets and the
//                 events they cause (layout, painting) processed in the time.
//   qt_alone/...  what Qt itself costs for the same widgets: plain Qt
//                 widgets with the geometry, font and rows of the program's,
//                 changed as an action changes them, with none of the
//                 program in between; each iteration times the program's own
//                 action first, so that the ratio of the two is taken under
//                 the same load.
// Every action is timed by itself (manual time); the state it needs is made
// before and undone after, outside the time. Besides the mean, max_ms is the
// slowest single action. Rows and paints counted per action show what the
// widgets had to do.
#include "learner.h"
#include "packages.h"
#include "session.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::clock_overhead;
using bench::median;
using bench::program_record;
using bench::program_withdraw;
using bench::thread_seconds;
using run::ZOL;

// A generated package of n expressions a side and its keys, made ahead.
bench::Test generated(int n)
{
    return { bench::generated_package(n), bench::generated_sort_keys(n) };
}

// A run on the generated package of n expressions a side.
class Session : public bench::Session {
public:
    Session(int n, bool widgets)
        : bench::Session(generated(n), widgets)
    {
    }
};

// Counts what the widgets of the main window do during one action.
class WidgetCounter : public QObject {
public:
    int paints = 0;
    int rows_inserted = 0;
    int rows_removed = 0;
    int resets = 0;

    void watch(QAbstractItemModel* model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_inserted += last - first + 1; });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rows_removed += last - first + 1; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { ++resets; });
    }
    void reset() { paints = rows_inserted = rows_removed = resets = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Times one action per iteration and reports the mean, the slowest, and what
// the widgets did.
class Timer {
public:
    explicit Timer(benchmark::State& state, bool widgets)
        : state_(state)
    {
        if (widgets) {
            counter_ = std::make_unique<WidgetCounter>();
            qApp->installEventFilter(counter_.get());
        }
    }
    ~Timer() = default;

    void watch(bench::Session& session)
    {
        if (!counter_)
            return;
        for (const int list : { ZOL::left, ZOL::right, ZOL::pairs })
            counter_->watch(static_cast<QListView*>(session.widget(session.zol().Slowo[list]))->model());
    }

    template <class Action> void time(Action&& action)
    {
        if (counter_)
            counter_->reset();
        const double cpu_begin = thread_seconds();
        const auto begin = Clock::now();
        action();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        cpu_.push_back(thread_seconds() - cpu_begin);
        wall_.push_back(seconds);
        state_.SetIterationTime(seconds);
        if (counter_) {
            paints_ += counter_->paints;
            rows_inserted_ += counter_->rows_inserted;
            rows_removed_ += counter_->rows_removed;
            resets_ += counter_->resets;
        }
    }

    // The wall-clock time of the last action timed, in seconds.
    double last() const { return wall_.empty() ? 0.0 : wall_.back(); }

    void report()
    {
        state_.counters["median_ms"] = median(wall_) * 1000.0;
        state_.counters["min_ms"]
            = wall_.empty() ? 0.0 : *std::min_element(wall_.begin(), wall_.end()) * 1000.0;
        state_.counters["max_ms"]
            = wall_.empty() ? 0.0 : *std::max_element(wall_.begin(), wall_.end()) * 1000.0;
        state_.counters["cpu_ms"] = std::max(0.0, median(cpu_) - clock_overhead()) * 1000.0;
        if (counter_) {
            qApp->removeEventFilter(counter_.get());
            const auto per_action = benchmark::Counter::kAvgIterations;
            state_.counters["paints"] = benchmark::Counter(paints_, per_action);
            state_.counters["rows_in"] = benchmark::Counter(rows_inserted_, per_action);
            state_.counters["rows_out"] = benchmark::Counter(rows_removed_, per_action);
            state_.counters["resets"] = benchmark::Counter(resets_, per_action);
        }
    }

private:
    benchmark::State& state_;
    std::unique_ptr<WidgetCounter> counter_;
    std::vector<double> wall_;
    std::vector<double> cpu_;
    double paints_ = 0, rows_inserted_ = 0, rows_removed_ = 0, resets_ = 0;
};

// "Обясни" while pairing in a new run on the generated package of n, the
// widgets' counter (if any) watching it.
template <class Time> bool program_explain(int n, bool widgets, Timer* watching, Time&& time)
{
    return bench::program_explain(
        generated(n), n, widgets,
        [&](bench::Session& session) {
            if (watching)
                watching->watch(session);
        },
        time);
}

// ---------------------------------------------------------------- the benchmarks

// Makes a size's package and its keys before any time is taken.
void make_ahead(int n)
{
    bench::generated_package(n);
    bench::generated_sort_keys(n);
}

void package_construction(benchmark::State& state, int n)
{
    Timer timer(state, false);
    const content::Content content = bench::generated_content(n);
    for (auto _ : state) {
        content::Content copy = content;
        std::unique_ptr<content::Package> package;
        timer.time([&] { package = std::make_unique<content::Package>(std::move(copy)); });
        benchmark::DoNotOptimize(package.get());
    }
    timer.report();
}

void startup(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    make_ahead(n);
    for (auto _ : state) {
        std::unique_ptr<Session> session;
        timer.time([&] {
            session = std::make_unique<Session>(n, widgets);
            session->start();
        });
        const tk::ListBox& left = session->zol().Slowo[ZOL::left];
        if (left.ListCount() != n || left.ListIndex() != 0)
            state.SkipWithError("start-up did not fill the lists");
    }
    timer.report();
}

// Selecting an expression in the middle of a full list; every iteration
// selects a different item than the one before.
void select_expression(benchmark::State& state, int n, bool widgets, int list)
{
    Timer timer(state, widgets);
    Session session(n, widgets);
    session.start();
    timer.watch(session);
    int turn = 0;
    for (auto _ : state) {
        const int row = n / 2 + (turn++ % 2);
        timer.time([&] {
            session.select(list, row);
            session.settle();
        });
    }
    if (session.zol().Slowo[list].ListIndex() != n / 2 + (turn - 1) % 2)
        state.SkipWithError("selection did not take");
    timer.report();
}

void record_pair(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    Session session(n, widgets);
    session.start();
    timer.watch(session);
    for (auto _ : state)
        if (!program_record(session, n, [&](auto&& action) { timer.time(action); }))
            state.SkipWithError("the pair was not recorded");
    timer.report();
}

// With n/2 pairs recorded.
void withdraw_pair(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    Session session(n, widgets);
    session.start();
    session.record_pairs(std::max(3, n / 2));
    timer.watch(session);
    for (auto _ : state)
        if (!program_withdraw(session, [&](auto&& action) { timer.time(action); }))
            state.SkipWithError("the pair was not taken back");
    timer.report();
}

// "Оцени" with every expression paired; each iteration needs a new run.
void evaluate(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    make_ahead(n);
    for (auto _ : state) {
        Session session(n, widgets);
        session.start();
        session.record_pairs(n);
        timer.watch(session);
        timer.time([&] {
            session.click(ZOL::evaluate);
            session.settle();
        });
        if (!session.zol().evaluated())
            state.SkipWithError("the test was not evaluated");
    }
    timer.report();
}

void explain_pairing(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    make_ahead(n);
    for (auto _ : state)
        if (!program_explain(n, widgets, &timer, [&](auto&& action) { timer.time(action); }))
            state.SkipWithError("the explanation did not record the pair");
    timer.report();
}

// "Обясни" after the evaluation, on pairs in the middle of all n pairs.
void explain_evaluated(benchmark::State& state, int n, bool widgets)
{
    Timer timer(state, widgets);
    Session session(n, widgets);
    session.start();
    session.record_pairs(n);
    learner::evaluate(session.zol());
    session.settle();
    timer.watch(session);
    int turn = 0;
    for (auto _ : state) {
        learner::pick_pair(session.zol(), n / 2 + (turn++ % 2));
        session.settle();
        timer.time([&] {
            session.click(ZOL::explain);
            session.settle();
        });
    }
    if (session.zol().Prowerka[ZOL::explanation].Text().find(" е във връзка с ") == std::string::npos)
        state.SkipWithError("no explanation shown");
    timer.report();
}

// ---------------------------------------------------------------- Qt alone

// The wall-clock time of an action, in seconds.
double seconds_of(const std::function<void()>& action)
{
    const auto begin = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The program's time and Qt alone's for the same action, taken one right
// after the other in every iteration, so that each ratio is taken under the
// same load: the program's median, and the median ratio with its spread.
class Pairs {
public:
    void add(double program, double alone)
    {
        program_.push_back(program);
        ratios_.push_back(program / alone);
    }
    void report(benchmark::State& state) const
    {
        if (ratios_.empty())
            return;
        state.counters["program_ms"] = median(program_) * 1000.0;
        state.counters["ratio"] = median(ratios_);
        state.counters["ratio_low"] = *std::min_element(ratios_.begin(), ratios_.end());
        state.counters["ratio_high"] = *std::max_element(ratios_.begin(), ratios_.end());
    }

private:
    std::vector<double> program_;
    std::vector<double> ratios_;
};

// A plain window of QListWidgets, one for each of the program's three lists,
// with its geometry, font and rows as the program shows them now; a plain
// read-only text box with its scroll bar always shown, a label, a button and
// a picture in place of the explanations box, the remaining count, "Обясни"
// and the thumbnail. The program's window is hidden.
class QtAlone {
public:
    explicit QtAlone(Session& session)
    {
        run::ZOL& zol = session.zol();
        const QWidget* client = session.widget(zol.Slowo[ZOL::left])->parentWidget();
        window_.resize(client->size());
        window_.setPalette(client->palette());
        window_.setAutoFillBackground(true);
        for (int i = 0; i < static_cast<int>(std::size(lists_)); ++i) {
            const tk::ListBox& rows = zol.Slowo[i];
            auto* list = new QListWidget(&window_);
            like(*list, session.widget(rows));
            list->setUniformItemSizes(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QStringList texts;
            for (int row = 0; row < rows.ListCount(); ++row)
                texts << QString::fromStdString(rows.List(row));
            list->addItems(texts);
            if (rows.ListIndex() >= 0)
                list->setCurrentRow(rows.ListIndex());
            lists_[i] = list;
        }
        text_ = new QPlainTextEdit(
            QString::fromStdString(zol.Prowerka[ZOL::explanation].Text()).replace("\r\n", "\n"), &window_);
        like(*text_, session.widget(zol.Prowerka[ZOL::explanation]));
        text_->setReadOnly(true);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setAutoFillBackground(true);
        label_ = new QLabel(QString::fromStdString(zol.Ndapis.Caption()), &window_);
        like(*label_, session.widget(zol.Ndapis));
        label_->setAutoFillBackground(true);
        button_ = new QPushButton(QString::fromStdString(zol.Uprawl[ZOL::explain].Caption()), &window_);
        like(*button_, session.widget(zol.Uprawl[ZOL::explain]));
        QWidget* thumbnail = session.widget(zol.Grafika[ZOL::thumbnail]);
        picture_ = new QLabel(&window_);
        like(*picture_, thumbnail);
        picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pictures_[0] = thumbnail->grab();
        pictures_[1] = QPixmap(pictures_[0].size());
        pictures_[1].fill(Qt::darkYellow);
        picture_->setPixmap(pictures_[0]);
        session.window()->hide();
        window_.show();
        settle();
    }

    // The copy of the program's list Slowo(i) (ZOL::left, right, pairs).
    QListWidget& list(int i) { return *lists_[i]; }
    QPlainTextEdit& text() { return *text_; }
    QLabel& label() { return *label_; }
    QPushButton& button() { return *button_; }
    void change_picture() { picture_->setPixmap(pictures_[++shown_ % 2]); }
    static void settle()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    }

private:
    static void like(QWidget& widget, const QWidget* shown)
    {
        widget.setGeometry(shown->geometry());
        widget.setFont(shown->font());
        widget.setPalette(shown->palette());
    }

    QWidget window_;
    QListWidget* lists_[ZOL::pairs + 1] = {};
    QPlainTextEdit* text_ = nullptr;
    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
    QLabel* picture_ = nullptr;
    QPixmap pictures_[2];
    int shown_ = 0;
};

// As "Избрах" changes the lists: the middle row out of each expression list,
// neither left selected, one pair in; paired with the program's "Избрах".
void alone_record(benchmark::State& state, int n)
{
    Timer timer(state, true);
    Pairs pairs;
    Session program(n, true);
    program.start();
    Session copied(n, true);
    copied.start();
    QtAlone qt(copied);
    for (auto _ : state) {
        double program_seconds = 0;
        program_record(program, n, [&](auto&& action) { program_seconds = seconds_of(action); });
        qt.list(ZOL::left).setCurrentRow(n / 2);
        qt.list(ZOL::right).setCurrentRow(n / 2);
        qt.settle();
        QString pair;
        timer.time([&] {
            pair = qt.list(ZOL::left).item(n / 2)->text() + " " + qt.list(ZOL::right).item(n / 2)->text();
            delete qt.list(ZOL::left).takeItem(n / 2);
            delete qt.list(ZOL::right).takeItem(n / 2);
            qt.list(ZOL::left).clearSelection();
            qt.list(ZOL::right).clearSelection();
            qt.list(ZOL::pairs).addItem(pair);
            qt.settle();
        });
        pairs.add(program_seconds, timer.last());
        const QStringList parts = pair.split(' ');
        qt.list(ZOL::left).insertItem(n / 2, parts.value(0));
        qt.list(ZOL::right).insertItem(n / 2, parts.value(1));
        delete qt.list(ZOL::pairs).takeItem(0);
        qt.settle();
    }
    timer.report();
    pairs.report(state);
}

// As "Върни" changes the widgets with n/2 pairs recorded: a row back into
// each expression list, the middle pair out, the next pair selected, the
// remaining count and the thumbnail of the next pair's left expression.
void alone_withdraw(benchmark::State& state, int n)
{
    Timer timer(state, true);
    Pairs paired;
    const int pairs = std::max(3, n / 2);
    Session program(n, true);
    program.start();
    program.record_pairs(pairs);
    Session copied(n, true);
    copied.start();
    copied.record_pairs(pairs);
    QtAlone qt(copied);
    const int middle = pairs / 2;
    const int place = qt.list(ZOL::left).count() / 2;
    for (auto _ : state) {
        double program_seconds = 0;
        program_withdraw(program, [&](auto&& action) { program_seconds = seconds_of(action); });
        qt.list(ZOL::pairs).setCurrentRow(middle);
        qt.settle();
        QString pair;
        timer.time([&] {
            pair = qt.list(ZOL::pairs).item(middle)->text();
            qt.list(ZOL::left).insertItem(place, pair);
            qt.list(ZOL::right).insertItem(place, pair);
            delete qt.list(ZOL::pairs).takeItem(middle);
            qt.list(ZOL::pairs).setCurrentRow(middle);
            qt.label().setText(QString("Остават: %1").arg(qt.list(ZOL::left).count()));
            qt.change_picture();
            qt.settle();
        });
        paired.add(program_seconds, timer.last());
        delete qt.list(ZOL::left).takeItem(place);
        delete qt.list(ZOL::right).takeItem(place);
        qt.list(ZOL::pairs).insertItem(middle, pair);
        qt.settle();
    }
    timer.report();
    paired.report(state);
}

// As "Обясни" during pairing changes the widgets, in a new window each time:
// the rows of "Избрах", the remaining count, an explanation in the text box,
// the thumbnail of the left expression and "Обясни" itself disabled.
void alone_explain_pairing(benchmark::State& state, int n)
{
    Timer timer(state, true);
    Pairs pairs;
    make_ahead(n);
    for (auto _ : state) {
        double program_seconds = 0;
        program_explain(n, true, nullptr, [&](auto&& action) { program_seconds = seconds_of(action); });
        Session session(n, true);
        session.start();
        QtAlone qt(session);
        qt.list(ZOL::left).setCurrentRow(n / 2);
        qt.list(ZOL::right).setCurrentRow(n / 2);
        qt.settle();
        timer.time([&] {
            const QString left = qt.list(ZOL::left).item(n / 2)->text();
            const QString right = qt.list(ZOL::right).item(n / 2)->text();
            delete qt.list(ZOL::left).takeItem(n / 2);
            delete qt.list(ZOL::right).takeItem(n / 2);
            qt.list(ZOL::left).clearSelection();
            qt.list(ZOL::right).clearSelection();
            qt.list(ZOL::pairs).addItem(left + " " + right);
            qt.label().setText(QString("Остават: %1").arg(qt.list(ZOL::left).count()));
            qt.text().setPlainText("\n\"" + left + "\" е във връзка с \"" + right + "\"");
            qt.change_picture();
            qt.button().setEnabled(false);
            qt.settle();
        });
        pairs.add(program_seconds, timer.last());
    }
    timer.report();
    pairs.report(state);
}

// Fewer iterations where one iteration needs a whole new run.
int iterations(int n, bool fresh_run)
{
    if (fresh_run)
        return n <= 100 ? 100 : n <= 1000 ? 30 : 10;
    return n <= 100 ? 1000 : n <= 1000 ? 200 : 50;
}

void register_all(bool widgets, const std::vector<int>& at_sizes)
{
    const std::string family = widgets ? "qt/" : "headless/";
    auto add = [&](const std::string& name, int n, bool fresh_run, auto function) {
        benchmark::RegisterBenchmark((family + name + "/" + std::to_string(n)).c_str(),
            [=](benchmark::State& state) { function(state, n); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations(n, fresh_run));
    };
    for (const int n : at_sizes) {
        if (!widgets)
            add("package", n, false, [](benchmark::State& s, int n) { package_construction(s, n); });
        add("startup", n, true, [widgets](benchmark::State& s, int n) { startup(s, n, widgets); });
        add("select_left", n, false,
            [widgets](benchmark::State& s, int n) { select_expression(s, n, widgets, ZOL::left); });
        add("select_right", n, false,
            [widgets](benchmark::State& s, int n) { select_expression(s, n, widgets, ZOL::right); });
        add("record", n, false, [widgets](benchmark::State& s, int n) { record_pair(s, n, widgets); });
        add("withdraw", n, false, [widgets](benchmark::State& s, int n) { withdraw_pair(s, n, widgets); });
        add("evaluate", n, true, [widgets](benchmark::State& s, int n) { evaluate(s, n, widgets); });
        add("explain_pairing", n, true,
            [widgets](benchmark::State& s, int n) { explain_pairing(s, n, widgets); });
        add("explain_evaluated", n, false,
            [widgets](benchmark::State& s, int n) { explain_evaluated(s, n, widgets); });
    }
}

// Prints as usual and also writes, for scripts/bench, one line for each
// benchmark to the file named by ZOL_BENCH_TSV: name, then mean, median,
// slowest and median processor time of one action, in milliseconds; for a
// paired benchmark also the program's median in the same run and the median
// ratio program / Qt alone with its lowest and highest (else zeros); last the
// quickest single action.
class TsvReporter : public benchmark::ConsoleReporter {
public:
    explicit TsvReporter(const char* path)
    {
        if (path && *path)
            out_.open(path);
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        if (!out_)
            return;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                out_ << run.benchmark_name() << "\terror\t" << run.error_message << "\n";
                continue;
            }
            auto counter = [&](const char* name) {
                const auto found = run.counters.find(name);
                return found == run.counters.end() ? 0.0 : static_cast<double>(found->second);
            };
            out_ << run.benchmark_name() << '\t' << run.GetAdjustedRealTime() << '\t' << counter("median_ms")
                 << '\t' << counter("max_ms") << '\t' << counter("cpu_ms") << '\t' << counter("program_ms")
                 << '\t' << counter("ratio") << '\t' << counter("ratio_low") << '\t' << counter("ratio_high")
                 << '\t' << counter("min_ms") << '\n';
        }
        out_.flush();
    }

private:
    std::ofstream out_;
};

} // namespace

int main(int argc, char* argv[])
{
    // The start-ups here follow one another in one process, and each costs
    // what the memory it touches costs: pages kept from the run before, or
    // pages handed back to the kernel and faulted in again. glibc sets its
    // trim threshold to twice the largest mapped block freed so far, and here
    // that block is one the authoring room freed while building a package, so
    // the figures would follow the authoring room's vectors. Fixed thresholds
    // keep freed memory for every start-up alike, whatever ran before;
    // zol_program_bench measures the program with glibc's own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The binding family needs a QApplication; offscreen unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);

    clock_overhead();
    std::vector<int> all(std::begin(bench::sizes), std::end(bench::sizes));
    register_all(false, all);
    register_all(true, { content::max_expressions });
    const auto alone = [](const char* name, bool fresh_run, void (*function)(benchmark::State&, int)) {
        const int n = content::max_expressions;
        benchmark::RegisterBenchmark((std::string("qt_alone/") + name + "/" + std::to_string(n)).c_str(),
            [=](benchmark::State& state) { function(state, n); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations(n, fresh_run));
    };
    alone("record", false, alone_record);
    alone("withdraw", false, alone_withdraw);
    alone("explain_pairing", true, alone_explain_pairing);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TsvReporter reporter(std::getenv("ZOL_BENCH_TSV"));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
