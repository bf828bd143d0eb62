// The one table of keys whose values never reach a log line, and how a key is judged against it.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "LogTextParts.h"

namespace kovrel {
namespace logtext {

namespace {

// The first entry that matches decides ("privateKey" before "key"). A secret's value goes
// whatever it is, an object or a list too, except where the key also names containers of
// ordinary members: those keep an object, whose own keys are judged one by one.
constexpr SensitiveKey kSensitiveKeys[] = {
    // Containers that only share a word with a secret: a WS-Security token holds a user name, a
    // nonce and a time beside its password.
    {"usernametoken", Match::Fragment, Objects::Kept},
    // Passwords, secrets, tokens, keys, session identifiers and what proves them.
    {"password", Match::Fragment, Objects::Masked},
    // The e-mail configuration's SMTP password: its record and its peers spell it so.
    {"passowrd", Match::Fragment, Objects::Masked},
    {"passwd", Match::Fragment, Objects::Masked},
    {"passphrase", Match::Fragment, Objects::Masked},
    {"passwort", Match::Fragment, Objects::Masked},
    {"motdepasse", Match::Fragment, Objects::Masked},
    {"contrase\xc3\xb1"
     "a",
     Match::Fragment, Objects::Masked},
    {"\xe5\xaf\x86\xe7\xa0\x81", Match::Fragment, Objects::Masked},  // the word, in Chinese
    {"\xe5\x8f\xa3\xe4\xbb\xa4", Match::Fragment, Objects::Masked},  // a pass phrase
    {"\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c", Match::Fragment, Objects::Masked},
    {"\xd0\x9f\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c", Match::Fragment, Objects::Masked},
    {"senha", Match::Word, Objects::Masked},
    {"passcode", Match::Word, Objects::Masked},
    {"pass", Match::Last, Objects::Masked},
    {"pw", Match::Word, Objects::Masked},
    // "auth" and "session" also name containers of a login's members.
    {"auth", Match::Whole, Objects::Kept},
    {"session", Match::Whole, Objects::Kept},
    {"credential", Match::Word, Objects::Masked},
    // A network's pre-shared key, an SNMP community.
    {"psk", Match::Word, Objects::Masked},
    {"community", Match::Word, Objects::Masked},
    {"pwd", Match::Fragment, Objects::Masked},
    {"secret", Match::WordEnd, Objects::Masked},
    {"token", Match::WordEnd, Objects::Masked},
    {"jwt", Match::Word, Objects::Masked},
    {"sid", Match::Word, Objects::Masked},
    {"appkey", Match::Fragment, Objects::Masked},
    {"apikey", Match::Fragment, Objects::Masked},
    {"privatekey", Match::Fragment, Objects::Masked},
    {"sessionid", Match::Fragment, Objects::Masked},
    {"sessionstringid", Match::Fragment, Objects::Masked},
    {"setcookie", Match::Whole, Objects::Masked, Bare::SetCookie},
    {"cookie", Match::Fragment, Objects::Masked, Bare::Line},
    {"authorization", Match::Word, Objects::Masked, Bare::Line},
    {"signature", Match::Word, Objects::Masked},
    {"salt", Match::Word, Objects::Masked},
    // A signed URL's signature and an OAuth redirect's code, as a query's parameters; elsewhere
    // "code" is an error's or a result's.
    {"sig", Match::Whole, Objects::Masked, Bare::Token, true},
    {"code", Match::Whole, Objects::Masked, Bare::Token, true},
    // A text to encrypt and what it became: the service turns either back into the other.
    {"plaintext", Match::Fragment, Objects::Masked},
    {"ciphertext", Match::Fragment, Objects::Masked},
    // One-time codes and PINs sent to confirm a user or a device.
    {"verificationcode", Match::Whole, Objects::Masked},
    {"validatecode", Match::Whole, Objects::Masked},
    {"verifycode", Match::Whole, Objects::Masked},
    {"smsverifycode", Match::Word, Objects::Masked},
    {"securitycode", Match::Word, Objects::Masked},
    {"smscode", Match::Word, Objects::Masked},
    {"mfacode", Match::Word, Objects::Masked},
    {"captcha", Match::Fragment, Objects::Masked},
    {"otp", Match::Word, Objects::Masked},
    {"totp", Match::Word, Objects::Masked},
    {"pin", Match::Word, Objects::Masked},
    {"pincode", Match::Word, Objects::Masked},
    // Codes that prove their holder, each named by the whole key: most keys ending in "code"
    // carry error, result, region or event codes, which stay readable. An appointment's
    // authorisation code, the code a password reset sends, the permission code the framework
    // hands out for an address, and the answers to the security questions, which reset a
    // password (the check's result keeps its other members).
    {"authcode", Match::Whole, Objects::Masked},
    {"checkcode", Match::Whole, Objects::Masked},
    {"pcode", Match::Whole, Objects::Masked},
    {"answer", Match::Word, Objects::Kept},
    // A person's credential numbers: identity document, card, passport, residence card,
    // certificate, the QR code shown at a door; "idCard" is the whole card record of an alarm
    // message.
    {"credentialsno", Match::Fragment, Objects::Masked},
    {"credentialno", Match::Fragment, Objects::Masked},
    {"credno", Match::Word, Objects::Masked},
    {"qrcodeinfo", Match::Fragment, Objects::Masked},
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
    {"key", Match::WordEnd, Objects::Kept},
    // The biometric return items carry their data under a bare "data", a card record its number
    // under "no", an access result under "card"; "data" and "card" also hold whole records.
    {"data", Match::Whole, Objects::Kept},
    {"no", Match::Whole, Objects::Kept},
    {"card", Match::Whole, Objects::Kept},
};

// Words that, after a secret's, name what kind it is, how long or strong, or when or whether it
// is set: "keyType", "passwordExpireDays", "isPasswordSet", "publicKeyFingerprint", "keyFrame".
constexpr std::string_view kPropertyWords[] = {
    "len",    "length",      "level",      "type",    "strength", "set",
    "expire", "expires",     "expiry",     "expired", "days",     "expiration",
    "frame",  "fingerprint", "complexity", "policy",  "rule",
};

// Keys of a keyboard's keys and of searches, which hold "key" as a word of their own.
constexpr std::string_view kKeyboardKeys[] = {"hotkey", "shortcutkey", "keyword"};

bool isLetterOrDigit(unsigned char c) {
    return IsAlnum(c) || c >= 0x80;
}

// The key's letters and digits (and the bytes of non-ASCII letters), lower-cased, and where its
// words start: runs of letters and digits, split where a lower-case letter meets an upper-case
// one ("smsCode"), before the last capital of a run of capitals followed by a lower-case letter
// ("SMSCode"), and between letters and digits ("tel2"). starts[k] is 1 where a word starts at
// lowered[k]; both hold up to length characters. Returns how many it wrote.
size_t lowerWords(const char* key, size_t length, char* lowered, char* starts) {
    size_t size = 0;
    bool boundary = true;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        if (!isLetterOrDigit(c)) {
            boundary = true;
            continue;
        }
        if (!boundary && i > 0) {
            const unsigned char prev = static_cast<unsigned char>(key[i - 1]);
            const unsigned char next = i + 1 < length ? static_cast<unsigned char>(key[i + 1]) : 0;
            boundary = (IsLower(prev) && IsUpper(c)) ||
                       (IsUpper(prev) && IsUpper(c) && IsLower(next)) ||
                       (IsDigit(prev) != IsDigit(c));
        }
        lowered[size] = static_cast<char>(IsUpper(c) ? c - 'A' + 'a' : c);
        starts[size] = boundary ? '\1' : '\0';
        ++size;
        boundary = false;
    }
    return size;
}

// The lower-case letters a text holds, one bit each. An entry holding a letter that the key
// lacks cannot match it: that spares most comparisons, which were most of the masking's time.
uint32_t letterBits(std::string_view text) {
    uint32_t bits = 0;
    for (const char c : text) {
        if (IsLower(static_cast<unsigned char>(c))) bits |= 1u << (c - 'a');
    }
    return bits;
}

// Whether a word ends at lowered[at]: the key's end or a word's start, after an "s" of a plural
// too ("credentials", "keys").
size_t wordEndAt(std::string_view lowered, const char* starts, size_t at) {
    if (at == lowered.size() || starts[at] == '\1') return at;
    if (lowered[at] == 's' && (at + 1 == lowered.size() || starts[at + 1] == '\1')) return at + 1;
    return std::string_view::npos;
}

// Where the first match of the table's entry ends in a key, given as its lowered letters and
// digits and where its words start; npos when it does not match.
size_t matchEnd(const SensitiveKey& entry, std::string_view lowered, const char* starts) {
    const std::string_view name = entry.name;
    switch (entry.match) {
        case Match::Fragment: {
            const size_t at = lowered.find(name);
            return at == std::string_view::npos ? at : at + name.size();
        }
        case Match::Whole:
            return lowered == name ? lowered.size() : std::string_view::npos;
        case Match::Last:
            return lowered.size() >= name.size() &&
                           lowered.compare(lowered.size() - name.size(), name.size(), name) == 0 &&
                           starts[lowered.size() - name.size()] == '\1'
                       ? lowered.size()
                       : std::string_view::npos;
        case Match::Word:
        case Match::WordEnd:
            // The entry ends where a word ends, and for Word starts where one starts.
            for (size_t at = lowered.find(name); at != std::string_view::npos;
                 at = lowered.find(name, at + 1)) {
                if (entry.match == Match::Word && starts[at] != '\1') continue;
                const size_t end = wordEndAt(lowered, starts, at + name.size());
                if (end != std::string_view::npos) return end;
            }
            return std::string_view::npos;
    }
    return std::string_view::npos;
}

// Whether the words of lowered from at on are all words that name a property of a secret.
bool propertiesFrom(std::string_view lowered, const char* starts, size_t at) {
    if (at >= lowered.size() || starts[at] != '\1') return false;
    while (at < lowered.size()) {
        size_t end = at + 1;
        while (end < lowered.size() && starts[end] != '\1') ++end;
        const std::string_view word = lowered.substr(at, end - at);
        if (std::find(std::begin(kPropertyWords), std::end(kPropertyWords), word) ==
            std::end(kPropertyWords))
            return false;
        at = end;
    }
    return true;
}

// The key with every "%XY" escape written as the byte it stands for.
std::string percentDecoded(const char* key, size_t length) {
    std::string decoded;
    decoded.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const int high = key[i] == '%' && i + 2 < length ? HexDigit(key[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(key[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(key[i]);
        }
    }
    return decoded;
}

// The verdict on a key, judged by its letters against the table.
const SensitiveKey* judged(const char* key, size_t length, bool inQuery);

}  // namespace

const SensitiveKey* SensitiveKeyOf(const char* key, size_t length, bool inQuery) {
    if (std::find(key, key + length, '%') != key + length) {
        const std::string decoded = percentDecoded(key, length);
        if (decoded.size() < length) return SensitiveKeyOf(decoded.data(), decoded.size(), inQuery);
    }
    // A text names the same few keys again and again: the last verdicts are kept, each in the
    // slot its key's hash picks.
    constexpr size_t kCachedKey = 32;
    if (length > kCachedKey) return judged(key, length, inQuery);
    struct Verdict {
        char key[kCachedKey];
        uint8_t length = 0xFF;
        bool inQuery = false;
        const SensitiveKey* entry = nullptr;
    };
    thread_local Verdict verdicts[64];
    uint32_t hash = 2166136261u ^ (inQuery ? 1u : 0u);
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(key[i])) * 16777619u;
    Verdict& slot = verdicts[(hash ^ (hash >> 16)) & 63];
    if (slot.length == length && slot.inQuery == inQuery && std::memcmp(slot.key, key, length) == 0)
        return slot.entry;
    slot.entry = judged(key, length, inQuery);
    std::memcpy(slot.key, key, length);
    slot.length = static_cast<uint8_t>(length);
    slot.inQuery = inQuery;
    return slot.entry;
}

namespace {

const SensitiveKey* judged(const char* key, size_t length, bool inQuery) {
    static const std::vector<uint32_t> entryLetters = [] {
        std::vector<uint32_t> bits;
        for (const SensitiveKey& entry : kSensitiveKeys) bits.push_back(letterBits(entry.name));
        return bits;
    }();
    // Keys are short: one that is not is judged in memory of its own.
    constexpr size_t kShortKey = 128;
    char shortLowered[kShortKey];
    char shortStarts[kShortKey];
    std::string longLowered;
    std::string longStarts;
    char* loweredText = shortLowered;
    char* starts = shortStarts;
    if (length > kShortKey) {
        longLowered.resize(length);
        longStarts.resize(length);
        loweredText = &longLowered[0];
        starts = &longStarts[0];
    }
    const std::string_view lowered(loweredText, lowerWords(key, length, loweredText, starts));
    const uint32_t keyLetters = letterBits(lowered);
    for (size_t index = 0; index < std::size(kSensitiveKeys); ++index) {
        const SensitiveKey& entry = kSensitiveKeys[index];
        if ((entryLetters[index] & ~keyLetters) != 0 || (entry.queryOnly && !inQuery)) continue;
        const size_t end = matchEnd(entry, lowered, starts);
        if (end == std::string_view::npos) continue;
        // "passwordStrength", "keyType": a property of the secret, not the secret.
        if (propertiesFrom(lowered, starts, end)) return nullptr;
        for (const std::string_view keyboard : kKeyboardKeys) {
            if (lowered.find(keyboard) != std::string_view::npos) return nullptr;
        }
        return &entry;
    }
    return nullptr;
}

}  // namespace

}  // namespace logtext
}  // namespace kovrel
