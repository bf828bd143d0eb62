// Arbitrary bytes through the format rule's matcher: the first two bytes give the pattern's length
// (little-endian, at most what follows), the pattern comes next, then the value; either may hold
// any byte, NUL included. Besides running clean under the sanitizers, a pattern must answer the
// same when put in a group of its own or given an alternative that never matches, which takes the
// value through other paths of the matcher (grouping, alternation, backtracking into both).

#include <Kovrel/JSONStruct/EcmaScriptRegex.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using protocol::regex::Answer;
using protocol::regex::MatchWhole;

namespace {

// Whether the value matches must not change; a matcher that gives up says nothing.
void expectSame(Answer expected, Answer got, const char* form) {
    if (got == Answer::Undecided || (got == Answer::Match) == (expected == Answer::Match)) return;
    std::fprintf(stderr, "the pattern answers %d, and %d as %s\n", static_cast<int>(expected),
                 static_cast<int>(got), form);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t length = std::min<size_t>(data[0] | data[1] << 8, size - 2);
    const std::string pattern(reinterpret_cast<const char*>(data) + 2, length);
    const std::string value(reinterpret_cast<const char*>(data) + 2 + length, size - 2 - length);
    const Answer answer = MatchWhole(value, pattern);
    // A refused pattern may be valid in a group ("a)(b") or with more after it ("a|\\").
    if (answer == Answer::Undecided || answer == Answer::Refused) return 0;
    expectSame(answer, MatchWhole(value, "(?:" + pattern + ")"), "a group");
    expectSame(answer, MatchWhole(value, pattern + "|(?!)"), "an alternative");
    return 0;
}
