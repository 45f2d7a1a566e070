// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the benchmarks (bench).
//
// The learner's program measured in a process that links what the program
// `zol` links, in the same order, and nothing else: no authoring room, no
// benchmark library. Its tests are generated and packed by zol-pack at build
// (17 and 10922 expressions a side) and unpacked here as a program unpacks its
// compiled test, so nothing runs in this process before the measurements that
// the program would not run itself.
//
//   zol_program_bench [--benchmark_filter=REGEX]
//
// Start-up and every learner action, with the widgets through the Qt binding
// ("program/...", offscreen unless QT_QPA_PLATFORM says otherwise) and
// without ("program_headless/..."). Each action is timed by itself; the state
// it needs is made before and undone after, outside the time. Prints a line a
// benchmark; ZOL_BENCH_TSV=FILE also writes the lines zol_bench writes there
// (name, mean, median, slowest, processor time, four zeros, quickest; ms).
#include "content/packed.h"
#include "learner.h"
#include "session.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
extern const unsigned char zol_bench_package_17[];
extern const unsigned char zol_bench_package_17_end[];
extern const unsigned char zol_bench_package_10922[];
extern const unsigned char zol_bench_package_10922_end[];
}

namespace {

using Clock = std::chrono::steady_clock;
using bench::Session;
using run::ZOL;

// The test packed at build for n expressions a side, unpacked at the first
// call, as the program unpacks its own.
const bench::Test& packed_test(int n)
{
    struct Packed {
        content::Unpacked bytes;
        bench::Test test;
    };
    static std::map<int, Packed> unpacked;
    Packed& packed = unpacked[n];
    if (!packed.test.package) {
        packed.bytes = n == 17 ? content::unpack({ zol_bench_package_17, zol_bench_package_17_end })
                               : content::unpack({ zol_bench_package_10922, zol_bench_package_10922_end });
        packed.test = { std::make_shared<const content::Package>(std::move(packed.bytes.content)),
            { packed.bytes.made_by, packed.bytes.keys } };
    }
    return packed.test;
}

// The times of one benchmark's actions.
class Measure {
public:
    template <class Action> void time(Action&& action)
    {
        const double cpu_begin = bench::thread_seconds();
        const auto begin = Clock::now();
        action();
        wall_.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
        cpu_.push_back(bench::thread_seconds() - cpu_begin);
    }
    void fail(std::string why) { error_ = std::move(why); }

    // One line for the console and, if tsv is open, one for scripts/bench.
    void report(const std::string& name, std::ofstream& tsv) const
    {
        if (!error_.empty() || wall_.empty()) {
            std::printf("%-40s ERROR: %s\n", name.c_str(), error_.empty() ? "nothing timed" : error_.c_str());
            if (tsv)
                tsv << name << "\terror\t" << error_ << '\n' << std::flush;
            return;
        }
        const double mean
            = std::accumulate(wall_.begin(), wall_.end(), 0.0) / static_cast<double>(wall_.size());
        const double median = bench::median(wall_) * 1000.0;
        const double low = *std::min_element(wall_.begin(), wall_.end()) * 1000.0;
        const double high = *std::max_element(wall_.begin(), wall_.end()) * 1000.0;
        const double cpu = std::max(0.0, bench::median(cpu_) - bench::clock_overhead()) * 1000.0;
        std::printf("%-40s median %9.4f ms  quickest %9.4f  slowest %9.4f  cpu %9.4f  runs %zu\n",
            name.c_str(), median, low, high, cpu, wall_.size());
        std::fflush(stdout);
        if (tsv)
            tsv << name << '\t' << mean * 1000.0 << '\t' << median << '\t' << high << '\t' << cpu
                << "\t0\t0\t0\t0\t" << low << '\n'
                << std::flush;
    }

private:
    std::vector<double> wall_;
    std::vector<double> cpu_;
    std::string error_;
};

// ---------------------------------------------------------------- the benchmarks

void startup(Measure& measure, int iterations, int n, bool widgets)
{
    for (int i = 0; i < iterations; ++i) {
        std::unique_ptr<Session> session;
        measure.time([&] {
            session = std::make_unique<Session>(packed_test(n), widgets);
            session->start();
        });
        const tk::ListBox& left = session->zol().Slowo[ZOL::left];
        if (left.ListCount() != n || left.ListIndex() != 0)
            measure.fail("start-up did not fill the lists");
    }
}

// Selecting an expression in the middle of a full list, each time another
// than the one before.
void select_expression(Measure& measure, int iterations, int n, bool widgets, int list)
{
    Session session(packed_test(n), widgets);
    session.start();
    for (int turn = 0; turn < iterations; ++turn)
        measure.time([&] {
            session.select(list, n / 2 + turn % 2);
            session.settle();
        });
    if (session.zol().Slowo[list].ListIndex() != n / 2 + (iterations - 1) % 2)
        measure.fail("selection did not take");
}

void record_pair(Measure& measure, int iterations, int n, bool widgets)
{
    Session session(packed_test(n), widgets);
    session.start();
    for (int i = 0; i < iterations; ++i)
        if (!bench::program_record(session, n, [&](auto&& action) { measure.time(action); }))
            measure.fail("the pair was not recorded");
}

// With n/2 pairs recorded.
void withdraw_pair(Measure& measure, int iterations, int n, bool widgets)
{
    Session session(packed_test(n), widgets);
    session.start();
    session.record_pairs(std::max(3, n / 2));
    for (int i = 0; i < iterations; ++i)
        if (!bench::program_withdraw(session, [&](auto&& action) { measure.time(action); }))
            measure.fail("the pair was not taken back");
}

// With every expression paired; a new run each time.
void evaluate(Measure& measure, int iterations, int n, bool widgets)
{
    for (int i = 0; i < iterations; ++i) {
        Session session(packed_test(n), widgets);
        session.start();
        session.record_pairs(n);
        measure.time([&] {
            session.click(ZOL::evaluate);
            session.settle();
        });
        if (!session.zol().evaluated())
            measure.fail("the test was not evaluated");
    }
}

void explain_pairing(Measure& measure, int iterations, int n, bool widgets)
{
    for (int i = 0; i < iterations; ++i)
        if (!bench::program_explain(
                packed_test(n), n, widgets, [](Session&) {}, [&](auto&& action) { measure.time(action); }))
            measure.fail("the explanation did not record the pair");
}

// "Обясни" after the evaluation, on pairs in the middle of all n pairs.
void explain_evaluated(Measure& measure, int iterations, int n, bool widgets)
{
    Session session(packed_test(n), widgets);
    session.start();
    session.record_pairs(n);
    learner::evaluate(session.zol());
    session.settle();
    for (int turn = 0; turn < iterations; ++turn) {
        learner::pick_pair(session.zol(), n / 2 + turn % 2);
        session.settle();
        measure.time([&] {
            session.click(ZOL::explain);
            session.settle();
        });
    }
    if (session.zol().Prowerka[ZOL::explanation].Text().find(" е във връзка с ") == std::string::npos)
        measure.fail("no explanation shown");
}

// As zol_bench: fewer iterations where one iteration needs a whole new run.
int iterations(int n, bool fresh_run)
{
    if (fresh_run)
        return n <= 100 ? 100 : n <= 1000 ? 30 : 10;
    return n <= 100 ? 1000 : n <= 1000 ? 200 : 50;
}

struct Benchmark {
    std::string name;
    int iterations;
    std::function<void(Measure&, int)> run;
};

std::vector<Benchmark> all()
{
    std::vector<Benchmark> benchmarks;
    // Without widgets first, then through the binding, as zol_bench runs them.
    for (const bool widgets : { false, true })
        for (const int n : { 17, content::max_expressions }) {
            const std::string family = widgets ? "program/" : "program_headless/";
            auto add = [&](const char* action, bool fresh_run, auto function) {
                benchmarks.push_back({ family + action + "/" + std::to_string(n), iterations(n, fresh_run),
                    [=](Measure& measure, int times) { function(measure, times, n, widgets); } });
            };
            add("startup", true, startup);
            add("select_left", false, [](Measure& m, int times, int n, bool widgets) {
                select_expression(m, times, n, widgets, ZOL::left);
            });
            add("select_right", false, [](Measure& m, int times, int n, bool widgets) {
                select_expression(m, times, n, widgets, ZOL::right);
            });
            add("record", false, record_pair);
            add("withdraw", false, withdraw_pair);
            add("evaluate", true, evaluate);
            add("explain_pairing", true, explain_pairing);
            add("explain_evaluated", false, explain_evaluated);
        }
    return benchmarks;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);

    std::regex filter(".");
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        constexpr std::string_view option = "--benchmark_filter=";
        if (argument.starts_with(option)) {
            filter = std::regex(std::string(argument.substr(option.size())));
        } else {
            std::fprintf(stderr, "usage: zol_program_bench [--benchmark_filter=REGEX]\n");
            return 2;
        }
    }
    const char* tsv_path = std::getenv("ZOL_BENCH_TSV");
    std::ofstream tsv;
    if (tsv_path && *tsv_path)
        tsv.open(tsv_path);

    bench::clock_overhead();
    for (const Benchmark& benchmark : all()) {
        if (!std::regex_search(benchmark.name, filter))
            continue;
        // The package is unpacked before any time is taken, as the program
        // unpacks its own before its window starts.
        packed_test(benchmark.name.ends_with("/17") ? 17 : content::max_expressions);
        Measure measure;
        benchmark.run(measure, benchmark.iterations);
        measure.report(benchmark.name, tsv);
    }
    return 0;
}
