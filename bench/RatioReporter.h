#pragma once

// Console output plus, once every benchmark has run, the ratios between pairs of results that a
// goal is stated in ("the tree costs at most 1.2 times the plain model"), so that both sides of a
// ratio come from the same run. With --benchmark_repetitions each side is the median of its runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace KovrelBench {

class CRatioReporter : public benchmark::ConsoleReporter {
public:
    // The counter name under which a run's wall-clock time per iteration is kept: for work
    // whose cost is waiting on the disk (a flush), which CPU time does not see.
    static constexpr const char* kRealTime = "<real time>";

    // What a ratio compares: the CPU time per iteration of two runs, or one counter of each.
    struct Ratio {
        std::string label;
        std::string numerator;  // the run's name, e.g. "BM_Data/2000"
        std::string denominator;
        std::string counter;  // empty: CPU time per iteration; kRealTime: wall-clock time
        double goal = 0;      // at most; 0: none, the ratio is printed for the record
        // The denominator's counter, where it is not counter: two sides measured in one run,
        // each a counter of its own.
        std::string denominatorCounter = {};
    };

    // How a ratio changes between two sizes: the first ratio over the second ("the list's cost
    // per move over the plain model's grows no faster with the area than ...").
    struct Growth {
        std::string label;
        Ratio at;
        Ratio over;
        double goal = 0;  // at most
    };

    explicit CRatioReporter(std::vector<Ratio> ratios, std::vector<Growth> growths = {})
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular),
          m_ratios(std::move(ratios)),
          m_growths(std::move(growths)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Iterations, or their median when only the aggregates are reported: never both, or the
        // median would be counted as one more repetition.
        const bool iterationsReported = std::any_of(runs.begin(), runs.end(), [](const Run& run) {
            return run.run_type == Run::RT_Iteration;
        });
        for (const Run& run : runs) {
            const bool median = !iterationsReported && run.run_type == Run::RT_Aggregate &&
                                run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            const std::string name = run.run_name.function_name +
                                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const double iterations =
                static_cast<double>(std::max<benchmark::IterationCount>(run.iterations, 1));
            m_values[name][""].push_back(run.cpu_accumulated_time / iterations);
            m_values[name][kRealTime].push_back(run.real_accumulated_time / iterations);
            for (const auto& [key, counter] : run.counters) {
                m_values[name][key].push_back(counter.value);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_ratios.empty() && m_growths.empty()) return;
        std::printf("\n%-48s %10s %8s\n", "Ratio", "value", "goal");
        for (const Ratio& ratio : m_ratios) print(ratio.label, value(ratio), ratio.goal);
        for (const Growth& growth : m_growths) {
            const double at = value(growth.at);
            const double over = value(growth.over);
            print(growth.label, at < 0 || over <= 0 ? -1 : at / over, growth.goal);
        }
        std::fflush(stdout);
    }

private:
    // -1 when a side did not run.
    double value(const Ratio& ratio) const {
        const double top = median(ratio.numerator, ratio.counter);
        const double bottom =
            median(ratio.denominator,
                   ratio.denominatorCounter.empty() ? ratio.counter : ratio.denominatorCounter);
        return top < 0 || bottom <= 0 ? -1 : top / bottom;
    }
    static void print(const std::string& label, double value, double goal) {
        if (value < 0) {
            std::printf("%-48s %10s %8s\n", label.c_str(), "not run", "");
        } else if (goal <= 0) {
            std::printf("%-48s %10.2f %8s\n", label.c_str(), value, "-");
        } else {
            std::printf("%-48s %10.2f %8.2f %s\n", label.c_str(), value, goal,
                        value <= goal ? "met" : "NOT MET");
        }
    }

    double median(const std::string& name, const std::string& counter) const {
        const auto run = m_values.find(name);
        if (run == m_values.end()) return -1;
        const auto values = run->second.find(counter);
        if (values == run->second.end() || values->second.empty()) return -1;
        std::vector<double> sorted = values->second;
        std::sort(sorted.begin(), sorted.end());
        const size_t mid = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
    }

    std::vector<Ratio> m_ratios;
    std::vector<Growth> m_growths;
    std::map<std::string, std::map<std::string, std::vector<double>>> m_values;
};

// Runs the registered benchmarks with the reporter; the body of a benchmark program's main. The
// two sides of a ratio run while the machine's load drifts, so the benchmarks run interleaved in
// random order; a flag on the command line comes later and overrides that.
inline int RunWithRatios(int* argc, char** argv, std::vector<CRatioReporter::Ratio> ratios,
                         std::vector<CRatioReporter::Growth> growths = {}) {
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleaving};
    args.insert(args.end(), argv + 1, argv + *argc);
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(argc, args.data());
    if (benchmark::ReportUnrecognizedArguments(*argc, args.data())) return 1;
    CRatioReporter reporter(std::move(ratios), std::move(growths));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace KovrelBench
