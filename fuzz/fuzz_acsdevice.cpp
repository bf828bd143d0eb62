// Arbitrary JSON through a sample of the access-control device documents and back to text.

#include <cstddef>
#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/AcsDevice/AcsEventSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/CloudStorageCap.h>
#include <Kovrel/JSONStruct/AcsDevice/CommonAcsAbility.h>
#include <Kovrel/JSONStruct/AcsDevice/ConsumeSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/ContentSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/DeviceInfo.h>
#include <Kovrel/JSONStruct/AcsDevice/FaceFinger.h>
#include <Kovrel/JSONStruct/AcsDevice/HttpHost.h>
#include <Kovrel/JSONStruct/AcsDevice/LockStatus.h>
#include <Kovrel/JSONStruct/AcsDevice/MultiAuth.h>
#include <Kovrel/JSONStruct/AcsDevice/UserInfo.h>

namespace {

// Differs from a plain read and write in that one record object is used throughout: it is read
// twice, then checked, then written. State left over from the first read therefore reaches both
// Check and ToJSON.
template <class R>
void roundTrip(const cJSON* node) {
    R record(node);
    record.FromJSON(node);  // a second read over the first
    std::string errorText;
    (void)record.Check(errorText);
    // Owns the written tree, which must stay alive while back is built from it and while it is
    // printed.
    protocol::json::NodePtr out(record.ToJSON());
    R back(out.get());
    (void)protocol::json::PrintUnformatted(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    // The fuzzer passes a pointer and a length with no terminating NUL, so the bytes are copied
    // into a string by size; a NUL inside the input does not cut the copy short.
    json::NodePtr node(json::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    // Input that does not parse ends here with 0, which libFuzzer takes as a normal run, so it may
    // still keep the input in its corpus.
    if (!node) return 0;
    roundTrip<CommonAcsAbility>(node.get());
    roundTrip<DvrDeviceInfoTotal>(node.get());
    roundTrip<AcsWorkStatus>(node.get());
    roundTrip<AcsEventSearch>(node.get());
    roundTrip<UserInfoSearch>(node.get());
    roundTrip<UserInfoConsumeSearch>(node.get());
    roundTrip<FingerPrintSearch>(node.get());
    roundTrip<WorkStatus>(node.get());
    roundTrip<PictureServerInformationCap>(node.get());
    roundTrip<CMSearchResult>(node.get());
    roundTrip<SearchRecPicFileParam>(node.get());
    roundTrip<TalvoEventHosts>(node.get());
    roundTrip<HttpHostNotificationCap>(node.get());
    roundTrip<MultiCardCfg>(node.get());
    roundTrip<CommonCardInfoSearchCond>(node.get());
    return 0;
}
