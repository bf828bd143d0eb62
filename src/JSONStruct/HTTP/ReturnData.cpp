#include <Kovrel/JSONStruct/HTTP/ReturnData.h>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

bool ReturnData::Parse(const std::string& text) {
    if (text.empty()) return false;
    std::string errorAt;
    json::NodePtr root(json::Parse(text, &errorAt));
    if (!root) {
        FUNDRA_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].",
                         json::TextForLog(text).c_str(),
                         json::TailForLog(text, text.size() - errorAt.size()).c_str());
        return false;
    }
    json::Reader reader(root.get(), nullptr);
    if (const cJSON* node = reader.find("code")) {
        std::string codeText;
        json::readValue(node, codeText, json::Kind::Text);
        code = Str2ErrorCode(codeText);
    }
    if (const cJSON* node = reader.find("msg")) json::readValue(node, msg, json::Kind::Text);
    if (const cJSON* node = reader.find("data")) {
        if (data) data->FromJSON(node);
    }
    return true;
}

std::string ReturnData::Serialize() const {
    json::NodePtr root(cJSON_CreateObject());
    if (!root) return std::string();
    json::addToObject(root.get(), "code", cJSON_CreateString(ErrorCode2Str(code).c_str()));
    json::addToObject(root.get(), "msg", cJSON_CreateString(msg.c_str()));
    if (data) json::addToObject(root.get(), "data", data->ToJSON());
    return json::PrintFormatted(root.get());
}

}  // namespace protocol
