// Arbitrary JSON into the upgrade-check records, which the factory does not create, and into the
// alarm message and event synchronisation notifications: the first byte picks the record, the
// rest is its body, read twice and written back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/SyncEventNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>
#include <Kovrel/JSONStruct/Record.h>

namespace {

std::unique_ptr<protocol::IJSONStruct> pick(uint8_t choice) {
    using namespace protocol;
    switch (choice % 4) {
        case 0:
            return std::make_unique<CheckUpgradeRequestData>();
        case 1:
            return std::make_unique<CheckUpgradeResponseData>();
        case 2:
            return std::make_unique<AlarmMessageNotifyData>();
        default:
            return std::make_unique<SyncEventMessageNotifyData>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    if (size == 0) return 0;
    auto record = pick(data[0]);
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    if (node == nullptr) return 0;
    record->FromJSON(node.get());
    record->FromJSON(node.get());  // a second read into the same record
    json::NodePtr written(record->ToJSON());
    (void)json::PrintUnformatted(written.get());
    return 0;
}
