// Arbitrary bytes through the reply envelopes and every record's FromJSON, then back to text.

#include <Kovrel/JSONStruct/HTTP/HTTPCommon.h>
#include <Kovrel/JSONStruct/HTTP/RJReturnData.h>
#include <Kovrel/JSONStruct/HTTP/ReturnData.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "QuietLog.h"

namespace {

// Reads one JSON tree into a default-built R, writes the record out as a new tree and reads that
// into a second R, so the type has to cope with its own output. The two records are not compared:
// a run fails through a crash or a sanitizer report, not through a difference in content.
template <class R>
void roundTrip(const cJSON* node) {
    R record;
    record.FromJSON(node);
    record.FromJSON(node);  // a second read over the first
    protocol::json::NodePtr out(record.ToJSON());
    R back;
    back.FromJSON(out.get());
    (void)protocol::json::PrintFormatted(out.get());
}

// The envelope is given an empty R for its data, so the same text is tried against a different
// record type in each instantiation. Serialize runs only after Parse has accepted the text.
template <class R>
void throughEnvelope(const std::string& text) {
    protocol::ReturnData reply(std::make_shared<R>());
    if (reply.Parse(text)) (void)reply.Serialize();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace protocol;

    throughEnvelope<SdkPassThroughResponseData>(text);
    throughEnvelope<MerithAppListData>(text);
    throughEnvelope<BatchPassThroughRspData>(text);
    // Built without a data record, so Parse also runs where the envelope has no typed record to
    // fill.
    ReturnData bare;
    bare.Parse(text);
    RJReturnData rj;
    if (rj.parse(text)) (void)rj.serialize();

    json::NodePtr node(json::Parse(text));
    // Text that is not JSON stops here, after the envelopes have already seen it. The records
    // below share this one tree, which node owns until the return.
    if (!node) return 0;
    roundTrip<SdkPassThrough>(node.get());
    roundTrip<SdkPassThroughResponseData>(node.get());
    roundTrip<MerithAppListData>(node.get());
    roundTrip<CommodityAppIdData>(node.get());
    roundTrip<AppVersionListData>(node.get());
    roundTrip<CommodityIdData>(node.get());
    roundTrip<NetsdkPassThroughReq>(node.get());
    roundTrip<NetsdkPassThroughRspData>(node.get());
    roundTrip<DorixPassThroughReq>(node.get());
    roundTrip<DorixPassThroughRspData>(node.get());
    roundTrip<QuelmPassThroughReq>(node.get());
    roundTrip<QuelmPassThroughRspData>(node.get());
    roundTrip<TembraPassThroughReq>(node.get());
    roundTrip<TembraPassThroughRspData>(node.get());
    roundTrip<BatchPassThroughReq>(node.get());
    roundTrip<CredCfgCond>(node.get());
    roundTrip<BatchPassThroughRspData>(node.get());
    return 0;
}
