// Reading a parsed tree into a record and writing it back, next to cJSON's own parse and print
// of the same text. The ratios at the end are the figures that matter: reading should cost at
// most half of parsing, and grow with the number of keys, not with their square.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/Record.h>

namespace {

// A record of N members cycling through text, whole-number, flag and double kinds, with keys
// named like real ones.
template <int N>
struct Wide : protocol::IReturnData {
    std::string texts[N];
    int32_t numbers[N] = {};
    bool flags[N] = {};
    double doubles[N] = {};
    static const std::vector<std::string>& keys() {
        static const std::vector<std::string> k = [] {
            std::vector<std::string> v;
            for (int i = 0; i < N; ++i) v.push_back("memberKeyName" + std::to_string(i));
            return v;
        }();
        return k;
    }
    void FromJSON(const cJSON* node) override { protocol::json::readRecord(*this, node); }
    cJSON* ToJSON() const override { return protocol::json::writeRecord(*this); }
    template <class V>
    void fields(V& v) {
        const auto& k = keys();
        for (int i = 0; i < N; ++i) {
            switch (i % 4) {
                case 0:
                    v(k[i].c_str(), texts[i]);
                    break;
                case 1:
                    v(k[i].c_str(), numbers[i]);
                    break;
                case 2:
                    v(k[i].c_str(), flags[i]);
                    break;
                default:
                    v(k[i].c_str(), doubles[i]);
                    break;
            }
        }
    }
};

template <int N>
std::string sampleText() {
    std::string text = "{";
    for (int i = 0; i < N; ++i) {
        if (i) text += ",";
        text += "\"memberKeyName" + std::to_string(i) + "\":";
        switch (i % 4) {
            case 0:
                text += "\"value text " + std::to_string(i) + "\"";
                break;
            case 1:
                text += std::to_string(i * 37);
                break;
            case 2:
                text += (i % 8 == 2) ? "true" : "false";
                break;
            default:
                text += std::to_string(i) + ".25";
                break;
        }
    }
    return text + "}";
}

std::map<std::string, double>& results() {
    static std::map<std::string, double> r;
    return r;
}

template <int N>
void BM_cJSON_Parse(benchmark::State& state) {
    const std::string text = sampleText<N>();
    for (auto _ : state) {
        cJSON* node = cJSON_Parse(text.c_str());
        benchmark::DoNotOptimize(node);
        cJSON_Delete(node);
    }
}

template <int N>
void BM_Record_FromJSON(benchmark::State& state) {
    protocol::json::NodePtr node(cJSON_Parse(sampleText<N>().c_str()));
    for (auto _ : state) {
        Wide<N> record;
        record.FromJSON(node.get());
        benchmark::DoNotOptimize(record);
    }
}

template <int N>
void BM_cJSON_Print(benchmark::State& state) {
    protocol::json::NodePtr node(cJSON_Parse(sampleText<N>().c_str()));
    for (auto _ : state) {
        char* printed = cJSON_Print(node.get());
        benchmark::DoNotOptimize(printed);
        cJSON_free(printed);
    }
}

template <int N>
void BM_Record_ToJSON(benchmark::State& state) {
    protocol::json::NodePtr node(cJSON_Parse(sampleText<N>().c_str()));
    Wide<N> record;
    record.FromJSON(node.get());
    for (auto _ : state) {
        cJSON* out = record.ToJSON();
        benchmark::DoNotOptimize(out);
        cJSON_Delete(out);
    }
}

#define KOVREL_SIZES(fn)        \
    BENCHMARK_TEMPLATE(fn, 10); \
    BENCHMARK_TEMPLATE(fn, 50); \
    BENCHMARK_TEMPLATE(fn, 200)
KOVREL_SIZES(BM_cJSON_Parse);
KOVREL_SIZES(BM_Record_FromJSON);
KOVREL_SIZES(BM_cJSON_Print);
KOVREL_SIZES(BM_Record_ToJSON);

// Collects the per-run times so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With repetitions the median stands for the benchmark; without, the single run.
            if (run.run_type == Run::RT_Iteration ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")) {
                results()[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& r = results();
    std::printf("\n%-6s %-28s %-28s %-22s\n", "keys", "FromJSON / cJSON_Parse",
                "ToJSON / cJSON_Print", "FromJSON ns per key");
    for (int n : {10, 50, 200}) {
        const std::string s = "<" + std::to_string(n) + ">";
        const double parse = r["BM_cJSON_Parse" + s], read = r["BM_Record_FromJSON" + s];
        const double print = r["BM_cJSON_Print" + s], write = r["BM_Record_ToJSON" + s];
        if (parse <= 0 || print <= 0) continue;
        std::printf("%-6d %-28.2f %-28.2f %-22.1f\n", n, read / parse, write / print, read / n);
    }
    benchmark::Shutdown();
    return 0;
}
