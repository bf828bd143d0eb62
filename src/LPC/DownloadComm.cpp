/*
 * Sends a download report to another process over tovik and turns the answer into one bool. The
 * record is wrapped in an LPC envelope, serialized and sent, and the reply's body is then parsed
 * into a response envelope. A failed send, an unreadable reply and a nonzero error module all give
 * false.
 */
#include <Kovrel/LPC/DownloadComm.h>

#include <memory>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LogText.h>
#include "tovik/Tovik.h"

namespace Kovrel {

namespace {
constexpr int32_t kDownloadProgressTimeoutMs = 5000;
}

bool DownloadComm::DownloadProgress(const protocol::ShowDownloadProgressRequestData& progress) {
    protocol::LPCRequestData request(
        std::make_shared<protocol::ShowDownloadProgressRequestData>(progress));
    request.method = "showDownloadProgress";

    tovik::tag_LPCRequestData lpcRequest;
    lpcRequest.target = "0";
    lpcRequest.body = request.Serialize();
    tovik::tag_LPCResponseData lpcReply;
    if (!tovik::Send(lpcReply, lpcRequest, kDownloadProgressTimeoutMs)) {
        FUNDRA_LOG_WARN("Faild to tovik::Send. [error-%d]. [lpc_body-%s]", tovik::GetLPCLastError(),
                        protocol::json::PrintedJsonForLog(lpcRequest.body).c_str());
        return false;
    }

    // No response record is registered for this method: only the envelope's own fields count.
    protocol::LPCResponseData response(nullptr);
    if (!response.Parse(lpcReply.body)) {
        FUNDRA_LOG_ERROR("Failed to parse LPCResponseData error.");
        return false;
    }
    // A refusal is not logged, unlike the two failures above: an errorModule of 3, say, just
    // returns false.
    return response.errorModule == 0;
}

// The class has no data members, so there is nothing to assign.
DownloadComm& DownloadComm::operator=(const DownloadComm&) {
    return *this;
}

DownloadComm& DownloadComm::operator=(DownloadComm&&) {
    return *this;
}

}  // namespace Kovrel
