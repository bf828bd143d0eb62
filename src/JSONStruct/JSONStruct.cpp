#include <Kovrel/JSONStruct/JSONStruct.h>

#include <cstring>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

IJSONStruct::~IJSONStruct() = default;

bool SerializationIgnoreItemFeatures::IsIgnored(const char* key) const {
    if (key == nullptr || *key == '\0') return false;
    if (ignoreItems.empty()) return ignoreMode == WriteOnlyListed;  // the usual filter
    const size_t length = std::strlen(key);
    bool listed = false;
    for (const auto& item : ignoreItems) {
        if (item.size() == length && std::memcmp(item.data(), key, length) == 0) {
            listed = true;
            break;
        }
    }
    switch (ignoreMode) {
        case IgnoreListed:
            return listed;
        case WriteOnlyListed:
            return !listed;
        default:
            return false;
    }
}

void SerializationIgnoreItemFeatures::AddBoolToObject(cJSON* object, const char* key,
                                                      bool value) const {
    if (!IsIgnored(key)) json::addToObject(object, key, json::newBool(value));
}

void SerializationIgnoreItemFeatures::AddNumberToObject(cJSON* object, const char* key,
                                                        double value) const {
    if (!IsIgnored(key)) json::addToObject(object, key, json::newNumber(value));
}

void SerializationIgnoreItemFeatures::AddStringToObject(cJSON* object, const char* key,
                                                        const char* value) const {
    if (!IsIgnored(key)) json::addToObject(object, key, cJSON_CreateString(value ? value : ""));
}

void SerializationIgnoreItemFeatures::AddItemToObject(cJSON* object, const char* key,
                                                      cJSON* item) const {
    if (IsIgnored(key)) {
        cJSON_Delete(item);
        return;
    }
    json::addToObject(object, key, item);
}

bool IInboundData::Check(std::string& /*errorText*/) const {
    return true;
}

}  // namespace protocol
