// Arbitrary bytes through a sample of the device-management records of the first part: read,
// read again over the first, checked, written and read back.

#include <Kovrel/JSONStruct/DeviceManagement/ChannelInfo.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceAdd.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceModification.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceQuery.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceStatus.h>
#include <Kovrel/JSONStruct/DeviceManagement/DoorControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/PartitionControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/RelayControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/Sms.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"

namespace {

// One template serves records with field rules and records without. Whatever R is, it must be
// constructible from a node and offer FromJSON and ToJSON.
template <class R>
void roundTrip(const cJSON* node) {
    R record(node);
    record.FromJSON(node);
    // Decided at compile time: for an R not derived from IInboundData the block is discarded and
    // never instantiated, so such a record needs no Check. With a plain if, the call would have to
    // compile for every R used below.
    if constexpr (std::is_base_of_v<protocol::IInboundData, R>) {
        std::string error;
        (void)record.Check(error);
    }
    protocol::json::NodePtr out(record.ToJSON());
    R back(out.get());
    (void)protocol::json::PrintUnformatted(out.get());
}

}  // namespace

// libFuzzer calls this once, before the first input, so the log is already off when parsing
// starts. The arguments are left as they are.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    // Without a tree there is nothing to read, and the records below are never built from a null
    // node.
    if (!node) return 0;
    // Each call builds its own records from the same const tree, so no record state passes from
    // one type to the next and the order of the calls does not matter.
    roundTrip<DeviceAddReq>(node.get());
    roundTrip<DeviceList>(node.get());
    roundTrip<DeviceResponseData>(node.get());
    roundTrip<DeviceResponseListData>(node.get());
    roundTrip<DeviceModificationReq>(node.get());
    roundTrip<DeviceStatusData>(node.get());
    roundTrip<ChannelExtra>(node.get());
    roundTrip<ChannelInfoData>(node.get());
    roundTrip<DoorControl>(node.get());
    roundTrip<PartitionControl>(node.get());
    roundTrip<RelayControl>(node.get());
    roundTrip<WiperReq>(node.get());
    roundTrip<SmsModificationReq>(node.get());
    roundTrip<SmsGuidList>(node.get());
    return 0;
}
