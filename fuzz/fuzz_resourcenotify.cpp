// Arbitrary JSON into the resource notifications: the first byte picks a registered notification
// (or one the factory does not create), the rest is its body, read twice and written back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/Record.h>
#include <Kovrel/JSONStruct/ResourceNotify/DownloadTaskNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/UserClientNotify.h>

namespace {

// The registered notification methods, in a fixed order.
std::vector<std::string> g_methods;

std::unique_ptr<protocol::IJSONStruct> pick(uint8_t choice) {
    using namespace protocol;
    switch (choice % (g_methods.size() + 3)) {
        case 0:
            return std::make_unique<UserInfoNotifyData>();
        case 1:
            return std::make_unique<DownloadTaskAddNotifyData>();
        case 2:
            return std::make_unique<DownloadTaskUpdateNotifyData>();
        default:
            return std::unique_ptr<IJSONStruct>(
                Fundra::CSingleton<LPCJSONStructFactory>::Instance().Create(
                    g_methods[choice % (g_methods.size() + 3) - 3],
                    LPCJSONStructFactory::Notification));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& entry :
         Fundra::CSingleton<protocol::LPCJSONStructFactory>::Instance().GetTable()) {
        const std::string& key = entry.first;
        if (key.back() == '2') g_methods.push_back(key.substr(0, key.size() - 1));
    }
    std::sort(g_methods.begin(), g_methods.end());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    if (size == 0) return 0;
    auto record = pick(data[0]);
    if (record == nullptr) return 0;
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    if (node == nullptr) return 0;
    record->FromJSON(node.get());
    record->FromJSON(node.get());  // a second read into the same record
    json::NodePtr written(record->ToJSON());
    (void)json::PrintUnformatted(written.get());
    return 0;
}
