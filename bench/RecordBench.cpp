// Reading and writing real records of the library next to cJSON's own parse and print of the
// same text, on four inputs:
//   flat        one logic-group element (20 members, one of them a small nested record)
//   list200     the reply to an element query holding 200 elements
//   list2000    the same reply with 2,000 elements
//   capability  a device's capability document: nested records, texts, lists and a channel map
// The texts are what the service sends: each record written by its own ToJSON, with values that
// vary from element to element.
//
// For each input:
//   BM_Parse         cJSON_Parse of the text (and the delete of the tree)
//   BM_FromJSON      a new record filled from the parsed tree
//   BM_TextToRecord  parse, fill a new record, delete the tree: what a caller pays for a reply
//   BM_Print         cJSON_PrintUnformatted of the parsed tree
//   BM_RecordToText  the record's ToJSON printed compact by the library, the tree deleted
// The ratios printed at the end are the goals: reading costs at most half of parsing, a whole
// text-to-record at most 1.5 times parsing, and writing about what cJSON's print costs alone.
//
// On a shared machine the times are noisy; instruction counts are not. Each operation is an
// out-of-line function (parseOnce, fromJSONOnce, ...), so a run under
//   valgrind --tool=callgrind bench_records --benchmark_repetitions=1
//   --benchmark_filter='/list200$'
// charges each its inclusive cost and its number of calls (callgrind_annotate --inclusive=yes,
// --tree=caller), whose quotient is the instructions per operation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/ClientService/Element.h>
#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include "RatioReporter.h"

namespace {

using protocol::json::NodePtr;

std::string guidOf(unsigned n) {
    char text[40];
    std::snprintf(text, sizeof(text), "%08x-4c1d-9a2e-%04x-%012x", 0x5e3a0000u + n, n % 0x10000u,
                  n * 2654435761u);
    return text;
}

protocol::Element elementOf(unsigned n) {
    protocol::Element e;
    e.guid = guidOf(n);
    e.name = "Entrance camera " + std::to_string(n + 1);
    e.type = 1 + static_cast<int32_t>(n % 6);
    e.sequence = static_cast<int32_t>(n);
    e.online = n % 7 != 0;
    e.enable = true;
    e.resourceID = std::to_string(100000 + n);
    e.resourceNo = 1 + static_cast<int32_t>(n % 64);
    e.resourceSubtype = static_cast<int32_t>(n % 3);
    e.batteryPercentage = n % 5 == 0 ? 101 : static_cast<int32_t>(n % 100);
    e.resourceGuid = guidOf(n + 7919);
    e.deviceGuid = guidOf(n / 64 + 104729);
    e.componentID = "comp.device." + std::to_string(n / 64);
    e.extInfo =
        n % 4 == 0 ? R"({"algorithmType":"face","channelNo":)" + std::to_string(n % 64) + "}" : "";
    e.ip = "10.16." + std::to_string(n / 250 % 256) + "." + std::to_string(n % 250 + 1);
    e.serialNo = "KV-IPC4120-" + std::to_string(20230512 + n / 64) + "-" + std::to_string(n % 64);
    e.smartRuleEnable = n % 3 == 0 ? -1 : static_cast<int32_t>(n % 2);
    e.childDevID = n % 9 == 0 ? "sub-" + std::to_string(n) : "";
    e.childDevIndex = static_cast<int32_t>(n % 9);
    e.elementCapData.supportTextSearch = n % 2 == 0;
    return e;
}

protocol::QueryElementsResultData replyOf(unsigned count) {
    protocol::QueryElementsResultData reply;
    reply.queryElementsResult.elementType = 1;
    for (unsigned n = 0; n < count; ++n)
        reply.queryElementsResult.elementList.push_back(elementOf(n));
    return reply;
}

protocol::CapabilitiesData capabilityDocument() {
    protocol::CapabilitiesData doc;
    protocol::Capabilities& c = doc.capabilities;
    c.softHardwareCapabilities.supportClientProxyWeb = true;
    c.softHardwareCapabilities.webLocation = "http://10.16.4.21:80/doc/page/login.asp";
    c.softHardwareCapabilities.deviceId = "KV-NVR7732-20221104-0007";
    c.softHardwareCapabilities.iVideoInNum = 32;
    c.softHardwareCapabilities.videoOutNum = 2;
    c.securityCPCapabilities.sdkAlarmHostAbility =
        R"(<AlarmHostAbility version="2.0"><zoneNum>96</zoneNum><subSystemNum>8</subSystemNum>)"
        R"(<alarmOutNum>16</alarmOutNum><supportBypass>true</supportBypass></AlarmHostAbility>)";
    c.securityCPCapabilities.dorixCapabilities =
        R"({"isSupportZone":true,"zoneMaxNum":96,"isSupportSiren":true,"sirenNum":2})";
    c.securityCPCapabilities.dorixControlCapabilities =
        R"({"arm":true,"disarm":true,"clear":true})";
    c.securityCPCapabilities.dorixStatusCapabilities =
        R"({"zoneStatus":true,"batteryStatus":true})";
    c.securityCPCapabilities.panicAlarmCapabilities.supportCallsWaiting = true;
    c.securityCPCapabilities.panicAlarmCapabilities.supportSiren = true;
    protocol::VideoCapabilities& v = c.videoCapabilities;
    v.BrenikPlatform = v.AnalysisFace = v.SmartSearch = v.TextSearch = true;
    for (int channel = 1; channel <= 16; ++channel)
        v.IsSkelvoPTZChannel.push_back(std::to_string(channel));
    v.TextSearchTextLength = 64;
    v.TelqoDevReleaseDate = "2023-05-12";
    c.detectorCapabilities.supportSilence = true;
    for (int channel = 1; channel <= 24; ++channel) {
        c.detectorCapabilities.channelDetectorCapList[channel] = channel % 3 != 0;
    }
    c.SwitchCapabilities.supportBasicInfo = true;
    c.SwitchCapabilities.wirelessCardID = "wlan0";
    c.SwitchCapabilities.deviceTypeName = "KV-SW5028-P";
    c.SwitchCapabilities.switchPriority = 3;
    return doc;
}

std::string textOf(const protocol::IJSONStruct& record) {
    NodePtr node(record.ToJSON());
    return protocol::json::PrintUnformatted(node.get());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

enum Input { Flat, List200, List2000, Capability };

// The service sends the video input count as "iVideoInNum", which the record reads but writes
// under another key.
const char* const kVideoInWritten = "\"videoInNum\"";
const char* const kVideoInSent = "\"iVideoInNum\"";

const std::string& textFor(Input input) {
    static const std::string texts[] = {
        textOf(elementOf(42)), textOf(replyOf(200)), textOf(replyOf(2000)),
        replaced(textOf(capabilityDocument()), kVideoInWritten, kVideoInSent)};
    return texts[input];
}

// What the record read from textFor(input) writes back.
std::string writtenFor(Input input) {
    return input == Capability ? replaced(textFor(input), kVideoInSent, kVideoInWritten)
                               : textFor(input);
}

// Each input's record type, constructed empty and filled from a tree.
template <class F>
void withRecord(Input input, const cJSON* tree, F&& use) {
    switch (input) {
        case Flat: {
            protocol::Element record;
            record.FromJSON(tree);
            use(record);
            break;
        }
        case List200:
        case List2000: {
            protocol::QueryElementsResultData record;
            record.FromJSON(tree);
            use(record);
            break;
        }
        case Capability: {
            protocol::CapabilitiesData record;
            record.FromJSON(tree);
            use(record);
            break;
        }
    }
}

// One operation each, kept out of line so that an instruction profile (callgrind) can charge each
// one its own cost per call.
__attribute__((noinline)) void parseOnce(const std::string& text) {
    cJSON* tree = cJSON_Parse(text.c_str());
    benchmark::DoNotOptimize(tree);
    cJSON_Delete(tree);
}

__attribute__((noinline)) void fromJSONOnce(Input input, const cJSON* tree) {
    withRecord(input, tree, [](auto& record) { benchmark::DoNotOptimize(&record); });
    benchmark::ClobberMemory();  // no tail call: the profile charges this function each time
}

__attribute__((noinline)) void textToRecordOnce(Input input, const std::string& text) {
    NodePtr tree(protocol::json::Parse(text));
    withRecord(input, tree.get(), [](auto& record) { benchmark::DoNotOptimize(&record); });
}

__attribute__((noinline)) void printOnce(const cJSON* tree) {
    char* text = cJSON_PrintUnformatted(tree);
    benchmark::DoNotOptimize(text);
    cJSON_free(text);
}

__attribute__((noinline)) void recordToTextOnce(const protocol::IJSONStruct& record) {
    std::string text = textOf(record);
    benchmark::DoNotOptimize(text);
}

void BM_Parse(benchmark::State& state, Input input) {
    const std::string& text = textFor(input);
    for (auto _ : state) parseOnce(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_FromJSON(benchmark::State& state, Input input) {
    NodePtr tree(cJSON_Parse(textFor(input).c_str()));
    for (auto _ : state) fromJSONOnce(input, tree.get());
}

void BM_TextToRecord(benchmark::State& state, Input input) {
    const std::string& text = textFor(input);
    for (auto _ : state) textToRecordOnce(input, text);
}

void BM_Print(benchmark::State& state, Input input) {
    NodePtr tree(cJSON_Parse(textFor(input).c_str()));
    for (auto _ : state) printOnce(tree.get());
}

void BM_RecordToText(benchmark::State& state, Input input) {
    NodePtr tree(cJSON_Parse(textFor(input).c_str()));
    withRecord(input, tree.get(), [&state, &input](const protocol::IJSONStruct& record) {
        // The measure writes what was read.
        if (textOf(record) != writtenFor(input)) state.SkipWithError("record text differs");
        for (auto _ : state) recordToTextOnce(record);
    });
}

#define KOVREL_INPUTS(fn)                      \
    BENCHMARK_CAPTURE(fn, flat, Flat);         \
    BENCHMARK_CAPTURE(fn, list200, List200);   \
    BENCHMARK_CAPTURE(fn, list2000, List2000); \
    BENCHMARK_CAPTURE(fn, capability, Capability)
KOVREL_INPUTS(BM_Parse);
KOVREL_INPUTS(BM_FromJSON);
KOVREL_INPUTS(BM_TextToRecord);
KOVREL_INPUTS(BM_Print);
KOVREL_INPUTS(BM_RecordToText);

}  // namespace

int main(int argc, char** argv) {
    std::vector<KovrelBench::CRatioReporter::Ratio> ratios;
    const char* inputs[] = {"flat", "list200", "list2000", "capability"};
    for (const char* input : inputs) {
        const std::string at = std::string("/") + input;
        ratios.push_back({std::string("FromJSON / cJSON_Parse, ") + input, "BM_FromJSON" + at,
                          "BM_Parse" + at, "", 0.5});
    }
    for (const char* input : inputs) {
        const std::string at = std::string("/") + input;
        ratios.push_back({std::string("text->record / cJSON_Parse, ") + input,
                          "BM_TextToRecord" + at, "BM_Parse" + at, "", 1.5});
    }
    for (const char* input : inputs) {
        const std::string at = std::string("/") + input;
        ratios.push_back({std::string("record->text / cJSON print, ") + input,
                          "BM_RecordToText" + at, "BM_Print" + at, "", 1.0});
    }
    // Both sides of a ratio run one after the other while the machine's load drifts: by default
    // each runs five times (interleaved with the others, as every ratio program does) and the
    // medians are compared. Flags given on the command line come later and override these.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions, aggregates});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    return KovrelBench::RunWithRatios(&count, args.data(), std::move(ratios));
}
