#include <Kovrel/JSONStruct/LogText.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace protocol {
namespace json {

namespace {

// The one table of keys whose values never reach a log line, every masker's. A key is compared
// by its letters and digits alone, lower-cased, in one of three ways:
// - Fragment: the entry stands anywhere in the key ("adminPassword");
// - Word: the entry is one or more whole words of the key, the words being what camel case,
//   digits and separators mark off ("userPin", "PIN_CODE", "homeTel"), so a short entry does not
//   match inside a longer word ("shipping", "pinyin", "hotel");
// - Whole: the entry is all of the key (a network key carries "addr" and "mobile" too).
// A secret's value goes whatever it is, an object or a list too, except where the key also names
// containers of ordinary members: those keep an object, whose own keys are judged one by one.
// The first entry that matches decides ("privateKey" before "key").
enum class Match : uint8_t { Fragment, Word, Whole };
enum class Objects : uint8_t { Masked, Kept };

struct SensitiveKey {
    std::string_view name;
    Match match;
    Objects objects;
};

constexpr SensitiveKey kSensitiveKeys[] = {
    // Passwords, secrets, tokens, keys, session identifiers and what proves them.
    {"password", Match::Fragment, Objects::Masked},
    {"passwd", Match::Fragment, Objects::Masked},
    {"pwd", Match::Fragment, Objects::Masked},
    {"secret", Match::Fragment, Objects::Masked},
    {"token", Match::Fragment, Objects::Masked},
    {"appkey", Match::Fragment, Objects::Masked},
    {"apikey", Match::Fragment, Objects::Masked},
    {"privatekey", Match::Fragment, Objects::Masked},
    {"sessionid", Match::Fragment, Objects::Masked},
    {"cookie", Match::Fragment, Objects::Masked},
    {"authorization", Match::Word, Objects::Masked},
    {"signature", Match::Word, Objects::Masked},
    {"salt", Match::Word, Objects::Masked},
    // One-time codes and PINs sent to confirm a user or a device.
    {"verificationcode", Match::Whole, Objects::Masked},
    {"validatecode", Match::Whole, Objects::Masked},
    {"verifycode", Match::Whole, Objects::Masked},
    {"smscode", Match::Word, Objects::Masked},
    {"captcha", Match::Fragment, Objects::Masked},
    {"otp", Match::Word, Objects::Masked},
    {"pin", Match::Word, Objects::Masked},
    // A person's credential numbers: identity document, card, passport, residence card,
    // certificate; "idCard" is the whole card record of an alarm message.
    {"credentialsno", Match::Fragment, Objects::Masked},
    {"credentialno", Match::Fragment, Objects::Masked},
    {"certificateno", Match::Fragment, Objects::Masked},
    {"cardno", Match::Fragment, Objects::Masked},
    {"idnum", Match::Fragment, Objects::Masked},
    {"idno", Match::Word, Objects::Masked},
    {"idcard", Match::Whole, Objects::Masked},
    {"passportnum", Match::Fragment, Objects::Masked},
    {"passportno", Match::Fragment, Objects::Masked},
    {"passno", Match::Fragment, Objects::Masked},
    // A person's contact details. Addresses and "mobile" only as a whole key or after a word
    // that makes them a person's: device keys carry network addresses and mobile links.
    {"email", Match::Fragment, Objects::Masked},
    {"phone", Match::Fragment, Objects::Masked},
    {"tel", Match::Word, Objects::Masked},
    {"mobile", Match::Whole, Objects::Kept},
    {"mail", Match::Whole, Objects::Masked},
    {"mailaddress", Match::Word, Objects::Masked},
    {"mailaddr", Match::Word, Objects::Masked},
    {"homeaddress", Match::Word, Objects::Masked},
    {"homeaddr", Match::Word, Objects::Masked},
    {"address", Match::Whole, Objects::Masked},
    {"addr", Match::Whole, Objects::Masked},
    // Biometric data and pictures: fingerprint, face, iris, voiceprint, palm print and palm vein.
    {"fingerdata", Match::Fragment, Objects::Masked},
    {"facedata", Match::Fragment, Objects::Masked},
    {"irisdata", Match::Fragment, Objects::Masked},
    {"voiceprintdata", Match::Fragment, Objects::Masked},
    {"ppdata", Match::Fragment, Objects::Masked},
    {"pvdata", Match::Fragment, Objects::Masked},
    {"picdata", Match::Fragment, Objects::Masked},
    // Any other key: also in names of settings ("KeyControl"), so its objects are kept.
    {"key", Match::Fragment, Objects::Kept},
    // The biometric return items carry their data under a bare "data", a card record its number
    // under "no", an access result under "card"; "data" and "card" also hold whole records.
    {"data", Match::Whole, Objects::Kept},
    {"no", Match::Whole, Objects::Kept},
    {"card", Match::Whole, Objects::Kept},
};

bool isLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isAlnum(unsigned char c) {
    return isLower(c) || isUpper(c) || isDigit(c);
}

// The key's letters and digits, lower-cased, and where its words start: runs of ASCII letters
// and digits, split where a lower-case letter meets an upper-case one ("smsCode"), before the
// last capital of a run of capitals followed by a lower-case letter ("SMSCode"), and between
// letters and digits ("tel2"). starts[k] is 1 where a word starts at lowered[k].
void lowerWords(const char* key, size_t length, std::string& lowered, std::string& starts) {
    lowered.clear();
    starts.clear();
    bool boundary = true;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        if (!isAlnum(c)) {
            boundary = true;
            continue;
        }
        if (!boundary && i > 0) {
            const unsigned char prev = static_cast<unsigned char>(key[i - 1]);
            const unsigned char next = i + 1 < length ? static_cast<unsigned char>(key[i + 1]) : 0;
            boundary = (isLower(prev) && isUpper(c)) ||
                       (isUpper(prev) && isUpper(c) && isLower(next)) ||
                       (isDigit(prev) != isDigit(c));
        }
        lowered.push_back(static_cast<char>(isUpper(c) ? c - 'A' + 'a' : c));
        starts.push_back(boundary ? '\1' : '\0');
        boundary = false;
    }
}

// The table's entry for a key (its name as the text it stands for), or null when its value may
// be logged.
const SensitiveKey* sensitiveKey(const char* key, size_t length) {
    std::string lowered;
    std::string starts;
    lowerWords(key, length, lowered, starts);
    for (const SensitiveKey& entry : kSensitiveKeys) {
        const std::string_view name = entry.name;
        bool found = false;
        switch (entry.match) {
            case Match::Fragment:
                found = lowered.find(name.data(), 0, name.size()) != std::string::npos;
                break;
            case Match::Whole:
                found = std::string_view(lowered) == name;
                break;
            case Match::Word:
                // The entry starts where a word starts and ends where one ends.
                for (size_t at = lowered.find(name.data(), 0, name.size());
                     at != std::string::npos && !found;
                     at = lowered.find(name.data(), at + 1, name.size())) {
                    found = starts[at] == '\1' && (at + name.size() == lowered.size() ||
                                                   starts[at + name.size()] == '\1');
                }
                break;
        }
        if (found) return &entry;
    }
    return nullptr;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The four hex digits at text[at], or -1.
int32_t hex4(const std::string& text, size_t at) {
    if (at + 4 > text.size()) return -1;
    int32_t code = 0;
    for (size_t d = 0; d < 4; ++d) {
        const int digit = hexDigit(text[at + d]);
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

// The text that the body of a JSON string (between its quotes) stands for, as a parser reads it.
// A broken escape stands for its letter; the result goes to a log line, not to a record.
std::string decodeString(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out.push_back(body[i]);
            continue;
        }
        const char c = body[++i];
        switch (c) {
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'u': {
                int32_t code = hex4(body, i + 1);
                if (code < 0) {
                    out.push_back('u');
                    break;
                }
                i += 4;
                if (code >= 0xD800 && code < 0xDC00 && i + 2 < body.size() && body[i + 1] == '\\' &&
                    body[i + 2] == 'u') {
                    const int32_t low = hex4(body, i + 3);
                    if (low >= 0xDC00 && low < 0xE000) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                appendUtf8(out, static_cast<uint32_t>(code));
                break;
            }
            default:
                out.push_back(c);  // '"', '\\', '/' and any other stand for themselves
        }
    }
    return out;
}

// The body of a JSON string that stands for text.
std::string encodeString(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 8);
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    return out;
}

const SensitiveKey* keyOf(const std::string& name) {
    return sensitiveKey(name.data(), name.size());
}

// The end of a string that opens with quote at text[at] (past its closing quote, or the end of
// the text when it is not closed); backslashes escape.
size_t stringEnd(const std::string& text, size_t at, char quote, bool* closed = nullptr) {
    size_t j = at + 1;
    while (j < text.size() && text[j] != quote)
        j += (text[j] == '\\' && j + 1 < text.size()) ? 2 : 1;
    if (closed != nullptr) *closed = j < text.size();
    return j < text.size() ? j + 1 : text.size();
}

// Characters of a key written without quotes ("password=...", "{token: ...}").
bool isBareKeyChar(unsigned char c) {
    return isAlnum(c) || c == '_' || c == '-' || c == '.';
}

// Strings within strings are rare and shallow (each level doubles the escapes); past this depth
// a string that holds quotes goes whole rather than unread.
constexpr int kMaxStringDepth = 8;

// One pass over the whole text. A key is a quoted string (in double or single quotes) or a bare
// word, followed by a colon or an equals sign: whatever a parser may have failed on, or a line
// of settings. When the table names the key, the value after it (a string, a bare token, a list
// or an object) is replaced by its mask. Every other string is read for the text it stands for,
// which may be JSON of its own, and is written masked where that text holds a secret. Output
// starts at the input position from and is cut at maxLength.
std::string maskSecrets(const std::string& text, size_t from, size_t maxLength, int depth) {
    std::string out;
    const size_t n = text.size();
    // Nothing before from is kept; started tells whether the pass has reached it.
    bool started = false;
    auto full = [&] { return started && out.size() >= maxLength; };
    // Copies text[i, end), or the part of it from from onward.
    auto copy = [&](size_t i, size_t end) {
        if (started) {
            out.append(text, i, end - i);
        } else if (from < end) {
            started = true;
            out.append(text, from, end - from);
        }
    };
    // A masked or rewritten value shows whole wherever from falls in it.
    auto replace = [&](size_t end, const std::string& replacement) {
        if (!started && from < end) started = true;
        if (started) out += replacement;
    };
    auto skipBlanks = [&](size_t k) {
        while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        return k;
    };
    // At text[k], after blanks, a colon or an equals sign that makes what precedes a key.
    auto separatorAt = [&](size_t k) {
        k = skipBlanks(k);
        return k < n && (text[k] == ':' || text[k] == '=') ? k : std::string::npos;
    };
    // Masks the value after a secret's separator at text[sep]; returns where the pass goes on.
    auto maskValue = [&](size_t i, size_t sep, const SensitiveKey& secret) {
        const bool equals = text[sep] == '=';
        copy(i, sep + 1);
        i = sep + 1;
        size_t v = skipBlanks(i);
        copy(i, v);
        i = v;
        if (i >= n) return i;
        if (text[i] == '"' || text[i] == '\'') {
            v = stringEnd(text, i, text[i]);
            replace(v, text[i] == '"' ? "\"***\"" : "'***'");
            return v;
        }
        if (text[i] == '[' || (text[i] == '{' && secret.objects == Objects::Masked)) {
            // A list or an object of secrets goes whole; an unclosed one to the end.
            const bool list = text[i] == '[';
            int nesting = 0;
            while (v < n) {
                const char c = text[v++];
                if (c == '"') {
                    v = stringEnd(text, v - 1, '"');
                } else if (c == '[' || c == '{') {
                    ++nesting;
                } else if ((c == ']' || c == '}') && --nesting == 0) {
                    break;
                }
            }
            replace(v, list ? "[***]" : "{***}");
            return v;
        }
        if (text[i] == '{') return i;  // an object of ordinary members, read on
        while (v < n && text[v] != ',' && text[v] != '}' && text[v] != ']' &&
               !std::isspace(static_cast<unsigned char>(text[v])) &&
               !(equals && (text[v] == '&' || text[v] == ';')))
            ++v;
        replace(v, "***");
        return v;
    };

    size_t i = 0;
    while (i < n && !full()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            bool closed = false;
            const size_t end = stringEnd(text, i, '"', &closed);
            const char* body = text.data() + i + 1;
            const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
            // Escapes are rare: most strings are read as they stand.
            const bool escaped = std::memchr(body, '\\', bodyLength) != nullptr;
            const size_t sep = separatorAt(end);
            if (sep != std::string::npos) {
                const std::string decoded =
                    escaped ? decodeString(std::string(body, bodyLength)) : std::string();
                const SensitiveKey* secret = escaped ? sensitiveKey(decoded.data(), decoded.size())
                                                     : sensitiveKey(body, bodyLength);
                if (secret != nullptr) {
                    copy(i, end);
                    i = maskValue(end, sep, *secret);
                    continue;
                }
            }
            // A string: the text it stands for may hold JSON, or settings, of its own.
            if (!escaped && std::memchr(body, ':', bodyLength) == nullptr &&
                std::memchr(body, '=', bodyLength) == nullptr) {
                copy(i, end);
                i = end;
                continue;
            }
            const std::string decoded = escaped ? decodeString(std::string(body, bodyLength))
                                                : std::string(body, bodyLength);
            std::string masked;
            if (decoded.find_first_of(":=") == std::string::npos) {
                masked = decoded;
            } else if (depth >= kMaxStringDepth && decoded.find('"') != std::string::npos) {
                masked = "***";
            } else {
                masked = maskSecrets(decoded, 0, std::string::npos, depth + 1);
            }
            if (masked == decoded)
                copy(i, end);
            else
                replace(end, "\"" + encodeString(masked) + (closed ? "\"" : ""));
            i = end;
            continue;
        }
        if (c == '\'') {
            // A single-quoted key; any other quote is only a character, read on.
            bool closed = false;
            const size_t end = stringEnd(text, i, '\'', &closed);
            const size_t sep = closed ? separatorAt(end) : std::string::npos;
            const SensitiveKey* secret = sep != std::string::npos
                                             ? keyOf(decodeString(text.substr(i + 1, end - i - 2)))
                                             : nullptr;
            if (secret != nullptr) {
                copy(i, end);
                i = maskValue(end, sep, *secret);
            } else {
                copy(i, i + 1);
                ++i;
            }
            continue;
        }
        if (isBareKeyChar(c) &&
            (i == 0 || !isBareKeyChar(static_cast<unsigned char>(text[i - 1])))) {
            size_t end = i;
            while (end < n && isBareKeyChar(static_cast<unsigned char>(text[end]))) ++end;
            const size_t sep = separatorAt(end);
            const SensitiveKey* secret =
                sep != std::string::npos ? sensitiveKey(text.data() + i, end - i) : nullptr;
            copy(i, end);
            i = secret != nullptr ? maskValue(end, sep, *secret) : end;
            continue;
        }
        copy(i, i + 1);
        ++i;
    }
    if (!started) return std::string();
    if (out.size() > maxLength) out.resize(maxLength);
    if (i < n) out += "...";
    return out;
}

}  // namespace

std::string TextForLog(const std::string& text, size_t maxLength) {
    return maskSecrets(text, 0, maxLength, 0);
}

std::string TailForLog(const std::string& text, size_t from, size_t maxLength) {
    return maskSecrets(text, from, maxLength, 0);
}

}  // namespace json
}  // namespace protocol
