#include "JSONStruct/LogText.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace protocol {
namespace json {

namespace {

// The one table of keys whose values never reach a log line, every masker's. A key is compared
// by its letters and digits alone, lower-cased. A fragment names a secret wherever it stands in
// a key; a whole key only when it is all of the key (too short, or too common a word, to match
// inside others). A secret's value goes whatever it is, an object or a list too, except where
// the key also names containers of ordinary members: those keep an object, whose own keys are
// judged one by one. The first entry that matches decides ("privateKey" before "key").
enum class Match : uint8_t { Fragment, Whole };
enum class Objects : uint8_t { Masked, Kept };

struct SensitiveKey {
    const char* name;
    Match match;
    Objects objects;
};

constexpr SensitiveKey kSensitiveKeys[] = {
    // Passwords, secrets, tokens, keys and session identifiers.
    {"password", Match::Fragment, Objects::Masked},
    {"passwd", Match::Fragment, Objects::Masked},
    {"pwd", Match::Fragment, Objects::Masked},
    {"secret", Match::Fragment, Objects::Masked},
    {"token", Match::Fragment, Objects::Masked},
    {"appkey", Match::Fragment, Objects::Masked},
    {"apikey", Match::Fragment, Objects::Masked},
    {"privatekey", Match::Fragment, Objects::Masked},
    {"key", Match::Fragment, Objects::Kept},  // also in names of settings ("KeyControl")
    {"sessionid", Match::Fragment, Objects::Masked},
    // One-time codes sent to confirm a user or a device.
    {"verificationcode", Match::Whole, Objects::Masked},
    {"validatecode", Match::Whole, Objects::Masked},
    {"verifycode", Match::Whole, Objects::Masked},
    // A person's credential numbers: identity document, card, passport, residence card.
    {"credentialsno", Match::Fragment, Objects::Masked},
    {"cardno", Match::Fragment, Objects::Masked},
    {"idnum", Match::Fragment, Objects::Masked},
    {"passportnum", Match::Fragment, Objects::Masked},
    {"passno", Match::Fragment, Objects::Masked},
    // A person's contact details; "address" alone, since device keys carry network addresses.
    {"email", Match::Fragment, Objects::Masked},
    {"phone", Match::Fragment, Objects::Masked},
    {"address", Match::Whole, Objects::Masked},
    // Biometric data and pictures: fingerprint, face, iris, voiceprint, palm print and palm vein.
    {"fingerdata", Match::Fragment, Objects::Masked},
    {"facedata", Match::Fragment, Objects::Masked},
    {"irisdata", Match::Fragment, Objects::Masked},
    {"voiceprintdata", Match::Fragment, Objects::Masked},
    {"ppdata", Match::Fragment, Objects::Masked},
    {"pvdata", Match::Fragment, Objects::Masked},
    {"picdata", Match::Fragment, Objects::Masked},
    // The biometric return items carry their data under a bare "data", a card record its number
    // under "no", an access result under "card"; "data" and "card" also hold whole records.
    {"data", Match::Whole, Objects::Kept},
    {"no", Match::Whole, Objects::Kept},
    {"card", Match::Whole, Objects::Kept},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The table's entry for a quoted key, or null when its value may be logged.
const SensitiveKey* sensitiveKey(const std::string& key) {
    // The parser decodes escapes in names, so "pass\u0077ord" names a password too.
    std::string lowered;
    lowered.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        if (c == '\\' && i + 1 < key.size()) {
            c = static_cast<unsigned char>(key[++i]);
            if (c == 'u' && i + 4 < key.size()) {
                int code = 0;
                for (size_t d = 1; d <= 4 && code >= 0; ++d) {
                    const int digit = hexDigit(key[i + d]);
                    code = digit < 0 ? -1 : code * 16 + digit;
                }
                if (code >= 0 && code < 0x80) {
                    c = static_cast<unsigned char>(code);
                    i += 4;
                }
            }
        }
        if (std::isalnum(c)) lowered.push_back(static_cast<char>(std::tolower(c)));
    }
    for (const SensitiveKey& entry : kSensitiveKeys) {
        const bool found = entry.match == Match::Whole
                               ? lowered == entry.name
                               : lowered.find(entry.name) != std::string::npos;
        if (found) return &entry;
    }
    return nullptr;
}

}  // namespace

namespace {

// One pass over the whole text: every quoted string followed by a colon is a key; when the table
// names it, the value after it (a string, a bare token, a list or an object) is replaced by its
// mask. Output starts at the input position from and is cut at maxLength.
std::string maskSecrets(const std::string& text, size_t from, size_t maxLength) {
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
    // A masked value shows its mask wherever from falls in it.
    auto mask = [&](size_t end, const char* replacement) {
        if (!started && from < end) started = true;
        if (started) out += replacement;
    };
    size_t i = 0;
    while (i < n && !full()) {
        if (text[i] != '"') {
            copy(i, i + 1);
            ++i;
            continue;
        }
        // A quoted string, escapes kept as they are.
        size_t j = i + 1;
        while (j < n && text[j] != '"') j += (text[j] == '\\' && j + 1 < n) ? 2 : 1;
        const size_t end = j < n ? j + 1 : n;
        const std::string quoted = text.substr(i, end - i);
        copy(i, end);
        i = end;
        size_t k = i;
        while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        if (k >= n || text[k] != ':') continue;
        const SensitiveKey* secret = sensitiveKey(quoted);
        if (secret == nullptr) continue;
        copy(i, k + 1);
        i = k + 1;
        size_t v = i;
        while (v < n && std::isspace(static_cast<unsigned char>(text[v]))) ++v;
        copy(i, v);
        i = v;
        if (i < n && text[i] == '"') {
            ++v;
            while (v < n && text[v] != '"') v += (text[v] == '\\' && v + 1 < n) ? 2 : 1;
            v = v < n ? v + 1 : n;
            mask(v, "\"***\"");
            i = v;
        } else if (i < n &&
                   (text[i] == '[' || (text[i] == '{' && secret->objects == Objects::Masked))) {
            // A list or an object of secrets goes whole; an unclosed one to the end.
            const bool list = text[i] == '[';
            int depth = 0;
            while (v < n) {
                const char c = text[v++];
                if (c == '"') {
                    while (v < n && text[v] != '"') v += (text[v] == '\\' && v + 1 < n) ? 2 : 1;
                    if (v < n) ++v;
                } else if (c == '[' || c == '{') {
                    ++depth;
                } else if ((c == ']' || c == '}') && --depth == 0) {
                    break;
                }
            }
            mask(v, list ? "[***]" : "{***}");
            i = v;
        } else if (i < n && text[i] != '{') {
            while (v < n && text[v] != ',' && text[v] != '}' && text[v] != ']' &&
                   !std::isspace(static_cast<unsigned char>(text[v])))
                ++v;
            mask(v, "***");
            i = v;
        }
    }
    if (!started) return std::string();
    if (out.size() > maxLength) out.resize(maxLength);
    if (i < n) out += "...";
    return out;
}

}  // namespace

std::string TextForLog(const std::string& text, size_t maxLength) {
    return maskSecrets(text, 0, maxLength);
}

std::string TailForLog(const std::string& text, size_t from, size_t maxLength) {
    return maskSecrets(text, from, maxLength);
}

}  // namespace json
}  // namespace protocol
