#pragma once

// The client service's text form of an error: module and code in decimal, joined by a minus
// sign ("1-2" is module 1, code 2).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Fundra/Error.h"

struct cJSON;

namespace protocol {

namespace json {
enum class Kind : uint8_t;
struct Field;
}  // namespace json

// Every non-empty piece of text between delimiters, in order.
void SplitString(std::vector<std::string>& pieces, const std::string& text, char delimiter);
// A decimal number as a stream reads it (blanks, sign, digits up to the first non-digit); 0 when
// there is none. Values beyond the 32-bit range saturate.
int32_t StringToInt(const std::string& text);
std::string IntToString(const int32_t& value);

// {module, code} of "module-code"; any text without exactly two pieces logs and gives {0, 0}.
Fundra::Error::ErrorCode Str2ErrorCode(const std::string& text);
// Each field printed as a signed 32-bit number, so 4294967295 prints as -1.
std::string ErrorCode2Str(const Fundra::Error::ErrorCode& code);

// What a result code holds when its text cannot be split into module and code: a failure of no
// known module, so that no caller takes it for success ({0, 0}).
inline constexpr Fundra::Error::ErrorCode kUnreadableErrorCode{0, 0xFFFFFFFFu};

// The error code of a result record ("code" of a failed batch item or of a person's result).
// Read from a text that cannot be split, it is kUnreadableErrorCode and keeps that text, which
// writing gives back unchanged; the read logs as Str2ErrorCode does. Setting a code drops the
// kept text.
struct ResultCode : Fundra::Error::ErrorCode {
    ResultCode() = default;
    ResultCode(const Fundra::Error::ErrorCode& code) : Fundra::Error::ErrorCode(code) {}

    std::optional<std::string> unsplitText;
};

// The member kind of ResultCode, found by the record mechanism through the type.
void readValue(const cJSON* node, ResultCode& out, json::Kind kind);
cJSON* makeNode(const ResultCode& value, const json::Field& f);

}  // namespace protocol
