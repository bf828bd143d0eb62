#pragma once

// The escaping of a JSON string's body, shared by the record printer and the log masking, which
// writes masked values back into the JSON it found them in. Internal: not installed, and outside
// namespace protocol, which is all the record library exports.

#include <string>
#include <string_view>

namespace kovrel {
namespace json {

// Appends text to out as the body of a JSON string (no quotes): '"' and '\' escaped, the control
// characters as "\n", "\t"... or "\u00XX". A NUL in text is written as "\u0000".
void AppendEscaped(std::string_view text, std::string& out);

}  // namespace json
}  // namespace kovrel
