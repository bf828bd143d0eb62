#include "JSONStruct/LogText.h"

#include <cctype>
#include <cstring>

namespace protocol {
namespace json {

namespace {

// Lower-case fragments of key names whose values must not reach a log: secrets, a person's
// credential (identity document) number, and biometric data (fingerprint, face, iris, voiceprint,
// palm print and palm vein data and pictures).
constexpr const char* kSecretFragments[] = {
    "password", "passwd",         "pwd",    "secret",        "token",      "appkey",
    "apikey",   "privatekey",     "key",    "credentialsno", "fingerdata", "facedata",
    "irisdata", "voiceprintdata", "ppdata", "pvdata",        "picdata"};

// Keys matched whole, too short to be matched inside others: the biometric return items carry
// their data under a bare "data".
constexpr const char* kSecretKeys[] = {"data"};

bool isSecretKey(const std::string& key) {
    std::string lowered;
    lowered.reserve(key.size());
    for (unsigned char c : key) {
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

std::string TextForLog(const std::string& text, size_t maxLength) {
    // A single pass over the text: every quoted string followed by a colon is a key; when it
    // names a secret, the value after it (a string or a bare token) is replaced by "***".
    std::string out;
    out.reserve(text.size() < maxLength ? text.size() : maxLength);
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && out.size() < maxLength) {
        const char c = text[i];
        if (c != '"') {
            out.push_back(c);
            ++i;
            continue;
        }
        // A quoted string, escapes kept as they are.
        size_t j = i + 1;
        while (j < n && text[j] != '"') j += (text[j] == '\\' && j + 1 < n) ? 2 : 1;
        const size_t end = j < n ? j + 1 : n;
        const std::string quoted = text.substr(i, end - i);
        out += quoted;
        i = end;
        size_t k = i;
        while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        if (k >= n || text[k] != ':' || !isSecretKey(quoted)) continue;
        out.append(text, i, k + 1 - i);
        i = k + 1;
        while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) out.push_back(text[i++]);
        if (i < n && text[i] == '"') {
            size_t v = i + 1;
            while (v < n && text[v] != '"') v += (text[v] == '\\' && v + 1 < n) ? 2 : 1;
            i = v < n ? v + 1 : n;
            out += "\"***\"";
        } else if (i < n && text[i] != '{' && text[i] != '[') {
            while (i < n && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
                   !std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            out += "***";
        }
    }
    if (out.size() > maxLength) out.resize(maxLength);
    if (i < n) out += "...";
    return out;
}

}  // namespace json
}  // namespace protocol
