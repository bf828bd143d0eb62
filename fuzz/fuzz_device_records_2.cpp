// Arbitrary bytes through a sample of the device-management records of the second part: read,
// read again over the first, checked, written and read back.

#include <Kovrel/JSONStruct/DeviceManagement/AccessHostStatus.h>
#include <Kovrel/JSONStruct/DeviceManagement/BexilFeedback.h>
#include <Kovrel/JSONStruct/DeviceManagement/BrenikModels.h>
#include <Kovrel/JSONStruct/DeviceManagement/CloudIntercom.h>
#include <Kovrel/JSONStruct/DeviceManagement/DoorCardReaderModification.h>
#include <Kovrel/JSONStruct/DeviceManagement/QrCodesPresets.h>
#include <Kovrel/JSONStruct/DeviceManagement/ResourceReplies.h>
#include <Kovrel/JSONStruct/DeviceManagement/SyncExistImport.h>
#include <Kovrel/JSONStruct/DeviceManagement/TalvoAccess.h>
#include <Kovrel/JSONStruct/DeviceManagement/TaskRules.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "QuietLog.h"

namespace {

// A crash while back is built points at ToJSON output the record's own reader cannot take, while
// one in the first two reads comes from the input itself.
template <class R>
void roundTrip(const cJSON* node) {
    R record(node);
    record.FromJSON(node);
    // Only types derived from IInboundData are checked; for the others the branch is dropped when
    // the template is instantiated. A record that has a Check but not that base is therefore
    // skipped without any compile error.
    if constexpr (std::is_base_of_v<protocol::IInboundData, R>) {
        std::string error;
        (void)record.Check(error);
    }
    // ToJSON hands over a new tree. Holding it in a NodePtr frees it at the end of each call,
    // which matters in a process that runs this millions of times.
    protocol::json::NodePtr out(record.ToJSON());
    R back(out.get());
    (void)protocol::json::PrintUnformatted(out.get());
}

}  // namespace

// Runs once per process, ahead of the inputs; the zero returned reports that set-up is done.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    // The temporary string lives until the end of this full expression, long enough for the parse;
    // afterwards only the tree is used.
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    if (!node) return 0;
    // To cover another record, add a line here: the template picks up its Check by itself if the
    // type derives from IInboundData.
    roundTrip<ChannelParamReq>(node.get());
    roundTrip<ZoneAndDeviceInfoRspData>(node.get());
    roundTrip<ChannelsAndDeviceInfoRspData>(node.get());
    roundTrip<IntercomControl>(node.get());
    roundTrip<DoorModification>(node.get());
    roundTrip<CardReaderModification>(node.get());
    roundTrip<DeviceStatusResponse>(node.get());
    roundTrip<QrCodesRspData>(node.get());
    roundTrip<SynchronousReq>(node.get());
    roundTrip<TaskInfoData>(node.get());
    roundTrip<TalvoPlayBackParam>(node.get());
    roundTrip<TalvoRecFindResult>(node.get());
    roundTrip<SingleBrenikDescription>(node.get());
    roundTrip<DeviceBrenikModelData>(node.get());
    roundTrip<BexilFeedbackInfo>(node.get());
    return 0;
}
