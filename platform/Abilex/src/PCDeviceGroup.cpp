/*
 * Turns a device's JSON answers about camera groups into a support flag and a list of groups. Both
 * Parse methods get an owned tree or null from parseObject and look up one top-level key in it.
 * The cJSON lookups and type tests accept null, so unreadable text fails at the same check as a
 * document of the wrong kind, before any member changes.
 */
#include "Abilex/PCDeviceGroup.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>

namespace Abilex {

namespace {

struct NodeDeleter {
    void operator()(cJSON* node) const { cJSON_Delete(node); }
};
using NodePtr = std::unique_ptr<cJSON, NodeDeleter>;

// The document as an object; null for anything else. The length bounds the read, so a text
// with a zero byte inside it ends there and nothing past the text is read.
NodePtr parseObject(const std::string& text) {
    if (text.empty()) return nullptr;
    NodePtr root(cJSON_ParseWithLength(text.c_str(), text.size()));
    if (!cJSON_IsObject(root.get())) return nullptr;
    return root;
}

// Writes value only on success. Fractions and infinities are refused, so a caller whose bounds fit
// the target integer type can convert the result without loss.
bool wholeNumberIn(const cJSON* node, double low, double high, double& value) {
    if (!cJSON_IsNumber(node)) return false;
    const double number = node->valuedouble;
    if (!std::isfinite(number) || number < low || number > high || std::floor(number) != number) {
        return false;
    }
    value = number;
    return true;
}

// A group's identifier: a text as it stands, a whole number in decimal.
bool readIdentifier(const cJSON* node, std::string& id) {
    if (cJSON_IsString(node) && node->valuestring != nullptr) {
        id = node->valuestring;
        // An empty text is no identifier, and the caller then leaves the group out.
        return !id.empty();
    }
    double number = 0;
    // The limits are 2 to the power of 53 either way, up to which a double holds whole numbers
    // exactly. The number 7 becomes the text "7"; 1.5 is refused.
    if (!wholeNumberIn(node, -9007199254740992.0, 9007199254740992.0, number)) return false;
    id = std::to_string(static_cast<long long>(number));
    return true;
}

}  // namespace

CPCDeviceGroupCap::CPCDeviceGroupCap(const std::string& text) {
    Parse(text);
}

bool CPCDeviceGroupCap::Parse(const std::string& text) {
    const NodePtr root = parseObject(text);
    const cJSON* cap = cJSON_GetObjectItem(root.get(), "CameraGroupCap");
    if (!cJSON_IsObject(cap)) return false;
    const cJSON* support = cJSON_GetObjectItem(cap, "isSupport");
    // A boolean is taken as it is and a missing key counts as support, but a key of another type,
    // such as "isSupport": 1, gives false.
    m_bSupport = cJSON_IsBool(support) ? cJSON_IsTrue(support) : support == nullptr;
    return true;
}

CPCDeviceGroupChannelInfo::CPCDeviceGroupChannelInfo(const std::string& text) {
    Parse(text);
}

bool CPCDeviceGroupChannelInfo::Parse(const std::string& text) {
    const NodePtr root = parseObject(text);
    const cJSON* list = cJSON_GetObjectItem(root.get(), "CameraGroupList");
    if (!cJSON_IsArray(list)) return false;
    std::vector<Group> groups;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, list) {
        if (!cJSON_IsObject(entry)) continue;
        Group group;
        if (!readIdentifier(cJSON_GetObjectItem(entry, "id"), group.strGroupID)) continue;
        const cJSON* name = cJSON_GetObjectItem(entry, "name");
        if (cJSON_IsString(name) && name->valuestring != nullptr)
            group.strGroupName = name->valuestring;
        const cJSON* channels = cJSON_GetObjectItem(entry, "ChannelList");
        const cJSON* channel = nullptr;
        if (cJSON_IsArray(channels)) {
            cJSON_ArrayForEach(channel, channels) {
                double number = 0;
                // Entries such as -1, 2.5 or 4294967296 are skipped singly, and the group keeps
                // its other channels.
                if (wholeNumberIn(channel, 0.0, 4294967295.0, number)) {
                    group.vecChannels.push_back(static_cast<unsigned int>(number));
                }
            }
        }
        // Groups with the same identifier are not merged; each stays as its own entry.
        groups.push_back(std::move(group));
    }
    // An empty array also gets here, so it clears the earlier groups and counts as success.
    m_vecGroups = std::move(groups);
    return true;
}

}  // namespace Abilex
