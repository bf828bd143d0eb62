#include <Kovrel/JSONStruct/AcsDevice/HttpHost.h>

namespace protocol {

KOVREL_DEFINE_RECORD(HttpHostNotification)
KOVREL_DEFINE_RECORD(UrlLen)
KOVREL_DEFINE_RECORD(HttpHostNotificationCap)

// Read by the generic reader from the node's own children; written as a bare array.
void TalvoEventHosts::FromJSON(const cJSON* node) {
    json::readRecord(*this, node);
}
cJSON* TalvoEventHosts::ToJSON() const {
    return json::makeAny(hosts, json::Field{});
}

}  // namespace protocol
