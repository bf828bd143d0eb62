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
// A text that does not give two numbers ("1002", "1-2-3", "a-b", "x-0") reads as
// kUnreadableErrorCode, logs as Str2ErrorCode logs a text of other than two pieces, and is kept,
// so that writing the record back says what the service said. The kept text is written only
// while the value is still kUnreadableErrorCode: setting a code, whole or one field at a time,
// writes the code that was set.
struct ResultCode : Fundra::Error::ErrorCode {
    ResultCode() = default;
    ResultCode(const Fundra::Error::ErrorCode& code) : Fundra::Error::ErrorCode(code) {}

    std::optional<std::string> unsplitText;
};

// The member kind of ResultCode, found by the record mechanism through the type.
void readValue(const cJSON* node, ResultCode& out, json::Kind kind);
cJSON* makeNode(const ResultCode& value, const json::Field& f);

}  // namespace protocol
