#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>

#include <new>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

namespace {

std::string nameOf(const std::shared_ptr<ILPCData>& record) {
    const char* name = record ? record->GetName() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

json::NodePtr parseLogged(const std::string& text) {
    std::string errorAt;
    json::NodePtr root(json::Parse(text, &errorAt));
    if (!root) {
        // The text may carry passwords or keys: both parts are masked, in their place in the
        // whole text, and bounded.
        FUNDRA_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].",
                         json::TextForLog(text).c_str(),
                         json::TailForLog(text, text.size() - errorAt.size()).c_str());
    }
    return root;
}

// A new record for the method, or null; running out of memory, also while the factory itself is
// first built, counts as no record.
IJSONStruct* create(const std::string& method, int32_t direction) {
    try {
        return Fundra::CSingleton<LPCJSONStructFactory>::Instance().Create(method, direction);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The method and the record of either envelope; the response reads its error pair first.
void readMethodAndData(const json::Reader& reader, std::string& method,
                       std::shared_ptr<ILPCData>& data, int32_t direction) {
    if (const cJSON* node = reader.find("method")) json::readValue(node, method, json::Kind::Text);
    const cJSON* node = reader.find("data");
    if (node == nullptr) return;
    if (!data && !method.empty()) {
        std::unique_ptr<IJSONStruct> created(create(method, direction));
        // Requests and responses are all LPC records; anything else is not kept.
        if (auto* record = dynamic_cast<ILPCData*>(created.get())) {
            created.release();
            data.reset(record);
        }
    }
    if (data) data->FromJSON(node);
}

std::string print(cJSON* root, const std::string& method, const std::shared_ptr<ILPCData>& data) {
    json::addToObject(root, "method", cJSON_CreateString(method.c_str()));
    if (data) json::addToObject(root, "data", data->ToJSON());
    return json::PrintFormatted(root);
}

}  // namespace

LPCRequestData::LPCRequestData(const std::shared_ptr<ILPCData>& record)
    : method(nameOf(record)), data(record) {}

bool LPCRequestData::Parse(const std::string& text) {
    if (text.empty()) return false;
    json::NodePtr root = parseLogged(text);
    if (!root) return false;
    readMethodAndData(json::Reader(root.get(), nullptr), method, data,
                      LPCJSONStructFactory::Request);
    return true;
}

std::string LPCRequestData::Serialize() const {
    json::NodePtr root(cJSON_CreateObject());
    if (!root) return std::string();
    return print(root.get(), method, data);
}

LPCResponseData::LPCResponseData(const std::shared_ptr<ILPCData>& record)
    : method(nameOf(record)), data(record) {}

bool LPCResponseData::Parse(const std::string& text) {
    if (text.empty()) return false;
    json::NodePtr root = parseLogged(text);
    if (!root) return false;
    json::Reader reader(root.get(), nullptr);
    if (const cJSON* node = reader.find("errorCode")) {
        json::readValue(node, errorCode, json::Kind::Int32);
    }
    if (const cJSON* node = reader.find("errorModule")) {
        json::readValue(node, errorModule, json::Kind::Int32);
    }
    readMethodAndData(reader, method, data, LPCJSONStructFactory::Response);
    return true;
}

std::string LPCResponseData::Serialize() const {
    json::NodePtr root(cJSON_CreateObject());
    if (!root) return std::string();
    json::addToObject(root.get(), "errorCode", json::newNumber(errorCode));
    json::addToObject(root.get(), "errorModule", json::newNumber(errorModule));
    return print(root.get(), method, data);
}

}  // namespace protocol
