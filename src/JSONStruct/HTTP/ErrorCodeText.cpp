#include "JSONStruct/HTTP/ErrorCodeText.h"

#include <cctype>
#include <limits>

#include "Fundra/Log.h"
#include "JSONStruct/Record.h"

namespace protocol {

void SplitString(std::vector<std::string>& pieces, const std::string& text, char delimiter) {
    pieces.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.emplace_back(text, start, end - start);
        start = end + 1;
    }
}

int32_t StringToInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    constexpr int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) value = limit;  // saturate instead of overflowing
    }
    if (negative)
        return value >= limit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-value);
    return value >= limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
}

std::string IntToString(const int32_t& value) {
    return std::to_string(value);
}

namespace {

// {module, code} of a text of exactly two pieces; false (and a log line) for any other text.
bool splitErrorCode(const std::string& text, Fundra::Error::ErrorCode& out) {
    std::vector<std::string> pieces;
    SplitString(pieces, text, '-');
    if (pieces.size() != 2) {
        FUNDRA_LOG_ERROR("Invalid return code. code: [%s].", text.c_str());
        return false;
    }
    out.module = static_cast<uint32_t>(StringToInt(pieces[0]));
    out.code = static_cast<uint32_t>(StringToInt(pieces[1]));
    return true;
}

}  // namespace

Fundra::Error::ErrorCode Str2ErrorCode(const std::string& text) {
    Fundra::Error::ErrorCode code;
    if (!splitErrorCode(text, code)) return Fundra::Error::ErrorCode{};
    return code;
}

std::string ErrorCode2Str(const Fundra::Error::ErrorCode& code) {
    return IntToString(static_cast<int32_t>(code.module)) + "-" +
           IntToString(static_cast<int32_t>(code.code));
}

void readValue(const cJSON* node, ResultCode& out, json::Kind) {
    // A number is kept as its decimal text, so the log and the record show what was sent.
    std::string text;
    json::readValue(node, text,
                    cJSON_IsNumber(node) ? json::Kind::TextFromInt64 : json::Kind::Text);
    Fundra::Error::ErrorCode code;
    if (splitErrorCode(text, code)) {
        out = code;
    } else {
        out = kUnreadableErrorCode;
        out.unsplitText = std::move(text);
    }
}

cJSON* makeNode(const ResultCode& value, const json::Field&) {
    const std::string text = value.unsplitText ? *value.unsplitText : ErrorCode2Str(value);
    return cJSON_CreateString(text.c_str());
}

}  // namespace protocol
