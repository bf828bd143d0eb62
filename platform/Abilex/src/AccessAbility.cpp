/*
 * Fills the web access and port mapping records from a parsed cJSON tree that stays the caller's.
 * Each FromJSON checks the kind of node first and then passes single members to small readers,
 * which write only when they find a usable value. The port list is instead built aside and
 * replaced as a whole.
 */
#include "Abilex/AccessAbility.h"

#include <cjson/cJSON.h>

namespace Abilex {

namespace {

void readBool(const cJSON* node, const char* key, bool& value) {
    const cJSON* item = cJSON_GetObjectItem(node, key);
    if (cJSON_IsBool(item)) value = cJSON_IsTrue(item);
}

void readPort(const cJSON* node, const char* key, int& value) {
    const cJSON* item = cJSON_GetObjectItem(node, key);
    if (!cJSON_IsNumber(item)) return;
    const double port = item->valuedouble;
    // The range test must come first, since converting a double outside the range of int is
    // undefined. The last comparison drops fractions: 80.5 converts to 80, differs and is not
    // taken, while 443.0 passes.
    if (port >= 1 && port <= 65535 && port == static_cast<int>(port))
        value = static_cast<int>(port);
}

void readText(const cJSON* node, const char* key, std::string& value) {
    const cJSON* item = cJSON_GetObjectItem(node, key);
    if (cJSON_IsString(item) && item->valuestring != nullptr) value = item->valuestring;
}

}  // namespace

namespace HTTPAccess {

void HTTPAccessCfg::EnabledData::FromJSON(const cJSON* node) {
    if (!cJSON_IsObject(node)) return;
    readBool(node, "enabled", enabled);
    readPort(node, "port", port);
}

void HTTPSAccessCfg::EnabledData::FromJSON(const cJSON* node) {
    if (!cJSON_IsObject(node)) return;
    readBool(node, "enabled", enabled);
    readBool(node, "redirectHTTPToHTTPS", redirectHTTPToHTTPS);
    readPort(node, "port", port);
}

}  // namespace HTTPAccess

namespace UPnPMgr {

void GetUPnPPortStatusList::EnabledData::FromJSON(const cJSON* node) {
    if (!cJSON_IsObject(node)) return;
    const cJSON* list = cJSON_GetObjectItem(node, "PortStatusList");
    // Without an array the earlier list stays, but an empty array passes and clears it.
    if (!cJSON_IsArray(list)) return;
    std::vector<PortStatus> read;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, list) {
        if (!cJSON_IsObject(entry)) continue;
        // A new status for each entry keeps a missing port at -1 instead of carrying over the
        // previous entry's.
        PortStatus status;
        readText(entry, "portType", status.portType);
        readPort(entry, "internalPort", status.internalPort);
        readPort(entry, "externalPort", status.externalPort);
        readText(entry, "externalIP", status.externalIP);
        readText(entry, "status", status.status);
        read.push_back(std::move(status));
    }
    portStatusList = std::move(read);
}

}  // namespace UPnPMgr

}  // namespace Abilex
