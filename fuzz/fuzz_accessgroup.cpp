// Arbitrary JSON through the access-group requests, their field rules and their results.

#include <cstddef>
#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/AccessGroup/AccessConfig.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupAdd.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupModify.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupStatus.h>
#include <Kovrel/JSONStruct/AccessGroup/SubDevice.h>

namespace {

// Builds a record from the node, writes it to a new tree and builds a second record from that
// tree. The two are not compared, so a problem has to show as a crash, a hang or a sanitizer
// report.
template <class R>
void roundTrip(const cJSON* node) {
    R record(node);
    record.FromJSON(node);  // a second read over the first
    protocol::json::NodePtr out(record.ToJSON());
    R back(out.get());
    (void)protocol::json::PrintUnformatted(out.get());
}

// Check runs on a record read once, apart from the one roundTrip reads twice. Its verdict is
// dropped, since arbitrary input may well break a field rule.
template <class R>
void checked(const cJSON* node) {
    roundTrip<R>(node);
    R record(node);
    std::string errorText;
    (void)record.Check(errorText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    if (!node) return 0;
    checked<AccessGroupAddParam>(node.get());
    checked<AccessGroupsModifyParam>(node.get());
    checked<AccessGroupModifyParam>(node.get());
    checked<AccessDownload>(node.get());
    checked<AccessParamCfg>(node.get());
    // From here on the types skip Check; a type passed to checked must have one taking a
    // std::string, or the template does not compile.
    roundTrip<AccessGroupQueryResponseListData>(node.get());
    roundTrip<DeviceDownloadDetailsResponseData>(node.get());
    roundTrip<PersonStateDetailResponseData>(node.get());
    roundTrip<SubDeviceRsp>(node.get());
    roundTrip<CardReadMode>(node.get());
    return 0;
}
