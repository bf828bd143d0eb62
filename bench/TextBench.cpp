// What a log line's masking and a field's format rule cost per call, on messages and values of
// the sizes the library handles; and how the masking's time grows with the text, on every shape
// that ever made it read a stretch again: the ratio of 10 MB to 1 MB is about ten.

#include <Kovrel/JSONStruct/FieldCheck.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RatioReporter.h"
#include "support/LogTextShapes.h"

namespace {

// A reply of about a kilobyte: ordinary members, a few secrets, and a device answer carried as
// a string of JSON.
std::string replyText() {
    std::string text = R"({"code": "0-0", "msg": "ok", "data": {"list": [)";
    for (int i = 0; i < 12; ++i) {
        if (i > 0) text += ", ";
        text += R"({"guid": "{6F96-19FF-)" + std::to_string(i) + R"(}", "name": "Door )" +
                std::to_string(i) + R"(", "ipAddress": "10.0.0.)" + std::to_string(i) +
                R"(", "password": "pw"})";
    }
    text += R"(], "outBuffer": "{\"enabled\":true,\"port\":80,\"userName\":\"admin\"}"}})";
    return text;
}

void BM_TextForLog(benchmark::State& state) {
    const std::string text = replyText();
    for (auto _ : state) benchmark::DoNotOptimize(protocol::json::TextForLog(text, text.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TextForLog);

// One adversarial shape (the first argument, its index) at a size in MB (the second).
void BM_MaskShape(benchmark::State& state) {
    const kovrel_test::LogTextShape& shape =
        kovrel_test::AdversarialLogTextShapes()[static_cast<size_t>(state.range(0))];
    const std::string text = shape.make(static_cast<size_t>(state.range(1)) << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::json::TextForLog(text, std::string::npos));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.SetLabel(shape.name);
}
BENCHMARK(BM_MaskShape)
    ->ArgsProduct({benchmark::CreateDenseRange(
                       0, static_cast<int64_t>(kovrel_test::AdversarialLogTextShapes().size()) - 1,
                       1),
                   {1, 10}})
    ->Unit(benchmark::kMillisecond);

void BM_CheckFormat(benchmark::State& state) {
    const char* patterns[] = {"^[a-zA-Z0-9]{1,9}$", "^.{1,64}$", "^[a-z0-9-]{6,32}$"};
    const std::string value = "abc123XYZ";
    const char* pattern = patterns[state.range(0)];
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::CheckFormat(error, "field", value, pattern));
    state.SetLabel(pattern);
}
BENCHMARK(BM_CheckFormat)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
    std::vector<KovrelBench::CRatioReporter::Ratio> ratios;
    const auto& shapes = kovrel_test::AdversarialLogTextShapes();
    for (size_t index = 0; index < shapes.size(); ++index) {
        const std::string run = "BM_MaskShape/" + std::to_string(index);
        ratios.push_back(
            {std::string("10 MB / 1 MB, ") + shapes[index].name, run + "/10", run + "/1", "", 11});
    }
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
