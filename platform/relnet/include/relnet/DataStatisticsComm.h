#pragma once

#include <string>

namespace protocol {
struct DorixPassThroughReq;
struct DorixPassThroughRspData;
struct NetsdkPassThroughReq;
struct NetsdkPassThroughRspData;
}  // namespace protocol

namespace relnet {

// The two device pass-throughs of the data-statistics service: a request of the device's HTTP API
// and a call of its network SDK, each handed to one device unchanged. The handler tells them
// apart by the names "CDataStatisticsComm::dorixRequest" and
// "CDataStatisticsComm::vuvoNetSDKrequest".
class CDataStatisticsComm {
public:
    static bool dorixRequest(const std::string& deviceGuid,
                             protocol::DorixPassThroughRspData& reply,
                             const protocol::DorixPassThroughReq& request);
    static bool vuvoNetSDKrequest(const std::string& deviceGuid,
                                  protocol::NetsdkPassThroughRspData& reply,
                                  const protocol::NetsdkPassThroughReq& request);
};

}  // namespace relnet
