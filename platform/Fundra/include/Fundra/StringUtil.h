#pragma once

#include <string>

namespace Fundra {
namespace StringUtil {

// printf-style formatting into a string of any length.
std::string FormatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The text without the characters that a file name cannot hold: / \ : * ? " < > | and the left
// double quotation mark U+201C (in UTF-8, E2 80 9C). Everything else, other non-ASCII text
// included, is kept byte for byte.
std::string StringEraseInvalidChar(const std::string& text);

}  // namespace StringUtil

// Conversions between UTF-8 and the local code page, GBK (a Chinese character takes two bytes
// there). They never fail: a byte that does not start a valid sequence becomes one '?', and a
// valid character that the target cannot represent becomes one '?'. An incomplete sequence at
// the end becomes one '?'.
std::string UTF8ToLocal(const std::string& utf8);
std::string LocalToUTF8(const std::string& local);

}  // namespace Fundra
