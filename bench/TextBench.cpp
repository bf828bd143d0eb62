// What a log line's masking and a field's format rule cost per call, on messages and values of
// the sizes the library handles.

#include <benchmark/benchmark.h>

#include <string>

#include <Kovrel/JSONStruct/FieldCheck.h>
#include <Kovrel/JSONStruct/LogText.h>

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

BENCHMARK_MAIN();
