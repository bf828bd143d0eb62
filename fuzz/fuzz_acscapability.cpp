// Arbitrary bytes through the access-control capability documents and back to text.

#include <Kovrel/JSONStruct/AcsCapability/AcsCapability.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Asks only for a default constructor, as both records are filled through FromJSON. Check comes
// before writing, so ToJSON also runs on records that broke a rule: the result of Check stops
// nothing.
template <class R>
void roundTrip(const cJSON* node) {
    R record;
    record.FromJSON(node);
    record.FromJSON(node);  // a second read over the first
    std::string error;
    (void)record.Check(error);
    protocol::json::NodePtr out(record.ToJSON());
    R back;
    back.FromJSON(out.get());
    (void)protocol::json::PrintFormatted(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace protocol;

    // Takes the text itself, not a parsed node, so it has to stay above the early return below:
    // there it also meets input that json::Parse turns down, such as a lone opening brace.
    DeviceRequestStatus status(text);
    (void)status.Serialize();

    json::NodePtr node(json::Parse(text));
    if (!node) return 0;
    // The records share one tree, which node owns until the function returns; they get a const
    // pointer and must not free it.
    roundTrip<UserInfoCapPer>(node.get());
    roundTrip<CardInfoCapPer>(node.get());
    roundTrip<UserInfoDetail>(node.get());
    roundTrip<RightPlan>(node.get());
    roundTrip<JpegCaptureAbility>(node.get());
    roundTrip<AcsEvent>(node.get());
    roundTrip<EventLinkage>(node.get());
    roundTrip<DoorCap>(node.get());
    roundTrip<CardRightPlan>(node.get());
    roundTrip<AccessControl>(node.get());
    roundTrip<BasicCap>(node.get());
    roundTrip<FingerPrintCfgCap>(node.get());
    roundTrip<CredDownloadStatus>(node.get());
    roundTrip<FingerPrintProgress>(node.get());
    roundTrip<CardReaderCfgCap>(node.get());
    roundTrip<CardReaderCfgPer>(node.get());
    return 0;
}
