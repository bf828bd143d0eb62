#pragma once

#include <string>

namespace protocol {
namespace json {

// Message text as it may go into a log line: values of keys that name secrets (passwords, keys,
// tokens, one-time codes, credential numbers, biometric data, a person's contact details) are
// masked, and the text is cut to a bounded length. Every line that prints a message, parsed or
// not, goes through here: a parse failure logs what it could not read, and that text may carry
// credentials. So keys count without quotes, in single quotes and before "=" too, and a string
// value is read for the JSON or settings it may carry.
std::string TextForLog(const std::string& text, size_t maxLength = 1024);

// The part of text from byte from onward (a parser's error position), masked as its place in the
// whole text requires: a position inside a secret value shows only the mask.
std::string TailForLog(const std::string& text, size_t from, size_t maxLength = 1024);

}  // namespace json
}  // namespace protocol
