#pragma once

// The matcher behind the field format rule: a pattern in ECMAScript's grammar, matched against
// the whole of a byte string as ECMAScript's own definition of matching says, step by step.
// Internal to the record library.

#include <string>

namespace protocol {
namespace regex {

enum class Answer {
    Match,
    NoMatch,
    Refused,    // ECMAScript refuses the pattern
    Undecided,  // valid, but more than the matcher is allowed to spend on it; see why
};

// Whether the whole of subject, one character per byte, matches pattern. When the answer is
// Undecided, why (if given) says what was too large.
__attribute__((visibility("hidden"))) Answer MatchWhole(const std::string& subject,
                                                        const std::string& pattern,
                                                        std::string* why = nullptr);

}  // namespace regex
}  // namespace protocol
