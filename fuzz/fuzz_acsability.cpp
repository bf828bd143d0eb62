// Arbitrary JSON through the access-control ability records and back to text.

#include <Kovrel/JSONStruct/AcsAbility/AcsAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/AuthGroupAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/FaceLib.h>
#include <Kovrel/JSONStruct/AcsAbility/SearchCond.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// R needs both a default constructor and one taking a node: the first record starts empty and is
// filled by FromJSON, the second is built straight from the written tree.
template <class R>
void roundTrip(const cJSON* node) {
    R record;
    record.FromJSON(node);
    record.FromJSON(node);  // a second read over the first
    protocol::json::NodePtr out(record.ToJSON());
    R back(out.get());
    (void)protocol::json::PrintUnformatted(out.get());
    // The rules are run on the copy that went through ToJSON, so they see what survives writing,
    // not the values as first read from the input.
    std::string error;
    (void)back.Check(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol;
    const std::string text(reinterpret_cast<const char*>(data), size);
    json::NodePtr node(json::Parse(text));
    if (!node) return 0;

    roundTrip<AcsAbility>(node.get());
    roundTrip<CardReaderCfg>(node.get());
    roundTrip<AcsHostCfg>(node.get());
    roundTrip<MultiDoorInterlock>(node.get());
    roundTrip<ModeCfgList>(node.get());
    roundTrip<LivingBodyDetect>(node.get());
    roundTrip<SupportedFunc>(node.get());
    roundTrip<AuthGroupCfg>(node.get());
    roundTrip<UserInfoSearchCond>(node.get());
    roundTrip<CardInfoSearchCond>(node.get());
    roundTrip<ReturnRst>(node.get());
    // Built once from the node and serialized, without the second read or the Check that roundTrip
    // adds.
    SearchFaceByPer search(node.get());
    (void)search.Serialize();
    AcsEventTotalNumData count(node.get());
    // Nothing reads this tree; the NodePtr is there to take ownership of what ToJSON returns, so
    // that repeated runs do not pile up memory.
    json::NodePtr out(count.ToJSON());
    return 0;
}
