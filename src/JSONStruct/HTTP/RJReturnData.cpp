#include <Kovrel/JSONStruct/HTTP/RJReturnData.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/LogText.h>

namespace protocol {

namespace {

// Nesting that deep is never a reply; refusing it keeps RapidJSON's recursive tree destruction
// off the end of the stack.
constexpr int kMaxDepth = 1000;

bool nestsTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

std::string stringMember(const rapidjson::Value& object, const char* key) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}
}  // namespace

bool RJReturnData::parse(const std::string& text) {
    if (text.empty()) return false;
    rapidjson::Document document;
    // The iterative parser accepts the same grammar without recursing on nesting.
    if (nestsTooDeep(text)) {
        FUNDRA_LOG_ERROR("Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                         static_cast<int>(rapidjson::kParseErrorTermination), 0,
                         json::TextForLog(text).c_str());
        return false;
    }
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        FUNDRA_LOG_ERROR("Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                         static_cast<int>(document.GetParseError()),
                         static_cast<int>(document.GetErrorOffset()),
                         json::TextForLog(text).c_str());
        return false;
    }
    if (!document.IsObject()) return true;
    if (document.HasMember("code")) code = Str2ErrorCode(stringMember(document, "code"));
    if (document.HasMember("msg")) msg = stringMember(document, "msg");
    const auto it = document.FindMember("data");
    if (it != document.MemberEnd() && it->value.IsObject() && data) data->FromRapidJSON(it->value);
    return true;
}

std::string RJReturnData::serialize() const {
    rapidjson::Document document;
    document.SetObject();
    auto& allocator = document.GetAllocator();
    const std::string codeText = ErrorCode2Str(code);
    document.AddMember("code", rapidjson::Value(codeText.c_str(), allocator), allocator);
    document.AddMember("msg", rapidjson::Value(msg.c_str(), allocator), allocator);
    if (data) document.AddMember("data", data->ToRapidJSON(allocator), allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace protocol
