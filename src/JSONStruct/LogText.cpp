#include "JSONStruct/LogText.h"

#include <cctype>
#include <cstring>

namespace protocol {
namespace json {

namespace {

// Lower-case fragments of key names whose values must not reach a log: secrets, a person's
// credential numbers (identity document, card, passport and residence card numbers), and
// biometric data (fingerprint, face, iris, voiceprint, palm print and palm vein data and pictures).
constexpr const char* kSecretFragments[] = {
    "password",    "passwd",     "pwd",        "secret",        "token",    "appkey",
    "apikey",      "privatekey", "key",        "credentialsno", "cardno",   "idnum",
    "passportnum", "passno",     "fingerdata", "facedata",      "irisdata", "voiceprintdata",
    "ppdata",      "pvdata",     "picdata"};

// Keys matched whole, too short to be matched inside others: the biometric return items carry
// their data under a bare "data", a card record its number under "no", an access result under
// "card".
constexpr const char* kSecretKeys[] = {"data", "no", "card"};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSecretKey(const std::string& key) {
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
    for (const char* fragment : kSecretFragments) {
        if (lowered.find(fragment) != std::string::npos) return true;
    }
    for (const char* whole : kSecretKeys) {
        if (lowered == whole) return true;
    }
    return false;
}

}  // namespace

namespace {

// One pass over the whole text: every quoted string followed by a colon is a key; when it names
// a secret, the value after it (a string or a bare token) is replaced by "***". Output starts at
// the input position from and is cut at maxLength.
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
        if (k >= n || text[k] != ':' || !isSecretKey(quoted)) continue;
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
        } else if (i < n && text[i] == '[') {
            // A list of secrets (card numbers) goes whole; an unclosed one to the end.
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
            mask(v, "[***]");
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
