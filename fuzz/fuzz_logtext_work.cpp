// Arbitrary bytes through the log masking, as they come and repeated into a long text: no call
// may do more work than a linear bound allows, and no line may keep a control character. A text
// that some stretch of bytes makes the masking read again and again costs in proportion to the
// square of its length, which the repeated text brings far past the bound.

#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/LogTextWork.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QuietLog.h"

namespace {

// Each of at most ten levels of strings within strings steps over a byte at most four times,
// and the escaping once more: 41 a byte. The bound leaves room above that, not a factor.
constexpr uint64_t kStepsPerByte = 48;
constexpr uint64_t kStepsPerCall = 64;
constexpr size_t kRepeatedSize = 4 * 1024;
constexpr size_t kRepeatedUnit = 256;

void checkWork(const char* call, const std::string& text) {
    const uint64_t work = protocol::json::LastLogTextWork();
    if (work > kStepsPerByte * text.size() + kStepsPerCall) {
        std::fprintf(stderr, "%s: %llu steps for %zu bytes\n", call,
                     static_cast<unsigned long long>(work), text.size());
        std::abort();
    }
}

void check(const char* call, const std::string& text, const std::string& line, bool layout) {
    checkWork(call, text);
    for (const char ch : line) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c < 0x20 || c == 0x7F) && !(layout && (c == '\n' || c == '\t'))) {
            std::fprintf(stderr, "%s: control character 0x%02x in the line\n", call, c);
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    KovrelFuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace protocol::json;
    const std::string text(reinterpret_cast<const char*>(data), size);
    check("TextForLog", text, TextForLog(text, std::string::npos), false);
    check("TextForLog, bounded", text, TextForLog(text), false);
    check("TailForLog", text, TailForLog(text, size / 2, 64), false);
    check("PrintedJsonForLog", text, PrintedJsonForLog(text), true);
    // A short input says little about growth by itself: repeated, it says how the work grows.
    if (size == 0 || size > kRepeatedUnit) return 0;
    std::string repeated;
    repeated.reserve(kRepeatedSize + size);
    while (repeated.size() < kRepeatedSize) repeated += text;
    TextForLog(repeated, std::string::npos);
    checkWork("TextForLog, repeated", repeated);
    TailForLog(repeated, repeated.size() - 1, 64);
    checkWork("TailForLog, repeated", repeated);
    return 0;
}
