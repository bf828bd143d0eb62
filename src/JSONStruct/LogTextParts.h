// The parts of the log masking that its scanner (LogText.cpp) calls: the judging of keys against
// the table of secrets, and the texts of strings. Not for hosts, nor exported: the names stand
// outside namespace protocol, which is all the record library exports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kovrel {
namespace logtext {

// How a table entry matches a key, given as its letters and digits, lower-cased, split in words.
enum class Match : uint8_t {
    Fragment,  // anywhere in the key ("adminPassword")
    WordEnd,   // anywhere, ending where a word ends ("accessToken", "secretkey", not "keyboard")
    Word,      // one or more whole words ("userPin", "PIN_CODE", not "shipping")
    Whole,     // all of the key
    Last,      // the key's last word or words ("newPass", not "passThroughRsp")
};
// What a secret's object value is: masked whole, or a container whose members are judged alone.
enum class Objects : uint8_t { Masked, Kept };
// Where a secret's value written without quotes ends, beyond the one end of a bare value: a
// header credential runs to the end of its line; a set cookie's value to its ";".
enum class Bare : uint8_t { Token, Line, SetCookie };

struct SensitiveKey {
    std::string_view name;
    Match match;
    Objects objects;
    Bare bare = Bare::Token;
    bool queryOnly = false;  // a secret only as a query's parameter ("code", "sig")
};

// The table's entry for a key, or null when its value may be logged. A key holding "%XY" escapes
// is judged as the text they stand for. inQuery: the key names a query's parameter.
const SensitiveKey* SensitiveKeyOf(const char* key, size_t length, bool inQuery = false);
inline const SensitiveKey* SensitiveKeyOf(const std::string& key) {
    return SensitiveKeyOf(key.data(), key.size());
}

inline bool IsLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
inline bool IsUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
inline bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool IsAlnum(unsigned char c) {
    return IsLower(c) || IsUpper(c) || IsDigit(c);
}
int HexDigit(char c);

// The text that the body of a JSON string (between its quotes) stands for, as a parser reads it,
// and the body of a JSON string that stands for a text.
std::string DecodeString(const std::string& body);
std::string EncodeString(const std::string& text);

}  // namespace logtext
}  // namespace kovrel
