#include <Kovrel/JSONStruct/ClientService/UsageStatistics.h>

namespace protocol {

void Attributes::FromJSON(const cJSON* node) {
    if (node == nullptr) return;
    // Rebuilt whole on each read, as the framework's maps and lists are.
    values.clear();
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        if (child->string == nullptr || (child->type & 0xFF) != cJSON_String ||
            child->valuestring == nullptr) {
            continue;
        }
        values[child->string] = child->valuestring;
    }
}

cJSON* Attributes::ToJSON() const {
    cJSON* object = cJSON_CreateObject();
    if (object == nullptr) return nullptr;
    for (const auto& [key, value] : values) {
        if (key.empty() || value.empty() || IsIgnored(key.c_str())) continue;
        json::addToObject(object, key.c_str(), cJSON_CreateString(value.c_str()));
    }
    return object;
}

KOVREL_DEFINE_RECORD(UploadSystemInfo)
KOVREL_DEFINE_RECORD(EventDatas)
KOVREL_DEFINE_RECORD(PeloraSystemInfo)
KOVREL_DEFINE_RECORD(LogstoreMeta)
KOVREL_DEFINE_RECORD(Data)
KOVREL_DEFINE_RECORD(MsgData)
KOVREL_DEFINE_RECORD(LogstoreMetaData)

}  // namespace protocol
