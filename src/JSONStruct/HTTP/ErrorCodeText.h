#pragma once

// The client service's text form of an error: module and code in decimal, joined by a minus
// sign ("1-2" is module 1, code 2).

#include <cstdint>
#include <string>
#include <vector>

#include "Fundra/Error.h"

namespace protocol {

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

}  // namespace protocol
