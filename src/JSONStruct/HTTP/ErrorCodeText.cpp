#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>

#include <cctype>
#include <limits>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/Record.h>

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

Fundra::Error::ErrorCode Str2ErrorCode(const std::string& text) {
    std::vector<std::string> pieces;
    SplitString(pieces, text, '-');
    if (pieces.size() != 2) {
        FUNDRA_LOG_ERROR("Invalid return code. code: [%s].", json::TextForLog(text).c_str());
        return Fundra::Error::ErrorCode{};
    }
    return Fundra::Error::ErrorCode{static_cast<uint32_t>(StringToInt(pieces[0])),
                                    static_cast<uint32_t>(StringToInt(pieces[1]))};
}

std::string ErrorCode2Str(const Fundra::Error::ErrorCode& code) {
    return IntToString(static_cast<int32_t>(code.module)) + "-" +
           IntToString(static_cast<int32_t>(code.code));
}

namespace {

// Whether a stream reads a number from the start of text: blanks, a sign, then a digit.
bool startsWithNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

void readValue(const cJSON* node, ResultCode& out, json::Kind) {
    // A number is kept as its decimal text, so the log and the record show what was sent.
    std::string text;
    json::readValue(node, text,
                    cJSON_IsNumber(node) ? json::Kind::TextFromInt64 : json::Kind::Text);
    // Two pieces that are not both numbers would read as {0, 0}, success: a result record takes
    // them for what they are, a code it cannot read.
    std::vector<std::string> pieces;
    SplitString(pieces, text, '-');
    if (pieces.size() == 2 && startsWithNumber(pieces[0]) && startsWithNumber(pieces[1])) {
        out = Fundra::Error::ErrorCode{static_cast<uint32_t>(StringToInt(pieces[0])),
                                       static_cast<uint32_t>(StringToInt(pieces[1]))};
    } else {
        FUNDRA_LOG_ERROR("Invalid return code. code: [%s].", json::TextForLog(text).c_str());
        out = kUnreadableErrorCode;
        out.unsplitText = std::move(text);
    }
}

cJSON* makeNode(const ResultCode& value, const json::Field&) {
    // The fields are public and may have been set one by one since the read: the kept text
    // stands for the value only while the value is the one it was read as.
    const bool unchanged = value.unsplitText && value.module == kUnreadableErrorCode.module &&
                           value.code == kUnreadableErrorCode.code;
    const std::string text = unchanged ? *value.unsplitText : ErrorCode2Str(value);
    return cJSON_CreateString(text.c_str());
}

}  // namespace protocol
