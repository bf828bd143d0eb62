// Arbitrary bytes through the log masking of message text and through the field format rule,
// as a pattern and as the value it checks.

#include <Kovrel/JSONStruct/FieldCheck.h>
#include <Kovrel/JSONStruct/LogText.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)protocol::json::TextForLog(text);
    (void)protocol::json::TailForLog(text, size / 2, 64);

    // Up to the first NUL byte the pattern, after it the value.
    const size_t split = text.find('\0');
    const std::string pattern = text.substr(0, split);
    const std::string value = split == std::string::npos ? "a" : text.substr(split + 1);
    std::string error;
    (void)protocol::CheckFormat(error, "field", value, pattern);
    return 0;
}
