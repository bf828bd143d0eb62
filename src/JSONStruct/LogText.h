#pragma once

#include <string>

namespace protocol {
namespace json {

// Message text as it may go into a log line: values of keys that name secrets (passwords, keys,
// tokens) are masked, and the text is cut to a bounded length. Parse failures log what they
// could not read, and that text may carry credentials.
std::string TextForLog(const std::string& text, size_t maxLength = 1024);

}  // namespace json
}  // namespace protocol
