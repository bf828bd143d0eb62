// The log masking's scanner: one pass over a text, whose parts stand in files of their own by
// the context they read (LogText.cpp, LogTextValues.cpp, LogTextMarkup.cpp, LogTextUrls.cpp).
// Not for hosts, nor exported: the names stand outside namespace protocol.
#pragma once

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogTextParts.h"

namespace kovrel {
namespace logtext {

// Characters of a key written without quotes ("password=...", "{token: ...}").
inline bool isBareKeyChar(unsigned char c) {
    return IsAlnum(c) || c == '_' || c == '-' || c == '.';
}

// Characters of a key written without quotes in any language: also the bytes of non-ASCII
// letters.
inline bool isKeyChar(unsigned char c) {
    return isBareKeyChar(c) || c >= 0x80;
}

// Characters of an XML name ("ns:password"), and those it may start with.
inline bool isXmlNameStart(unsigned char c) {
    return IsLower(c) || IsUpper(c) || c == '_' || c == ':';
}
inline bool isXmlNameChar(unsigned char c) {
    return isBareKeyChar(c) || c == ':';
}

inline bool isBlank(unsigned char c) {
    return std::isspace(c) != 0;
}

inline bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// What ends the authority of a URL ("user:password@host:port") that holds no password: its path,
// query or fragment, or whatever cannot stand in one unescaped, such as the quote or blank after
// it. A user name ends there too; a password may hold any of them.
inline bool endsAuthority(unsigned char c) {
    return c == '/' || c == '?' || c == '#' || c == '\\' || c == '"' || c == '\'' || c == '<' ||
           c == '>' || c == '{' || c == '}' || isBlank(c) || isControl(c);
}

// What ends a piece of the text: a blank, a quote or a tag. A port's digits and what follows them
// in their piece hold a password only where an "@" that ends one follows in that piece.
inline bool endsPiece(unsigned char c) {
    return isBlank(c) || isControl(c) || c == '"' || c == '<';
}

// Characters of a host's name or address ("cam.example", "10.0.0.1", "ca%6D", a UTF-8 name), and
// of what stands between the brackets of an IPv6 one ("[fe80::1%eth0]").
inline bool isHostChar(unsigned char c) {
    return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}
inline bool isBracketedHostChar(unsigned char c) {
    return isHostChar(c) || c == ':';
}

// What a sentence may put straight after a URL: "(see rtsp://u:p@cam:554)." A run of them, and
// of full stops, is the end of the URL where a blank, a quote, a tag or the end of the text
// follows.
inline bool isTrailingMark(unsigned char c) {
    return !isHostChar(c) && !isBlank(c) && !isControl(c) && !endsAuthority(c) && c != '@';
}

// "%3A%2F%2F": the "://" of a URL percent-encoded whole, as a query's value carries one.
inline bool isEncodedSchemeEnd(const std::string& text, size_t k) {
    static const char kMark[] = "%3a%2f%2f";
    if (k + 9 > text.size()) return false;
    for (size_t d = 0; d < 9; ++d) {
        const unsigned char c = static_cast<unsigned char>(text[k + d]);
        if ((IsUpper(c) ? c - 'A' + 'a' : c) != kMark[d]) return false;
    }
    return true;
}

// What ends a percent-encoded value: what a query or the text around it puts after one. Anything
// the URL it carries holds of these was encoded too.
inline bool endsEncodedValue(unsigned char c) {
    return isBlank(c) || isControl(c) || c == '&' || c == '#' || c == '"' || c == '<' || c == '>' ||
           c == '\\' || c == '{' || c == '}';
}

// Strings within strings are rare and shallow (each level doubles the escapes); past this depth
// a string that holds quotes goes whole rather than unread.
constexpr int kMaxStringDepth = 8;

// How many raw quotes a URL's password in a string may hold and still be masked whole.
constexpr int kRawQuotesInAPassword = 2;

// One pass over a text, and over the text of each string it reads for JSON of its own. A key is
// a quoted string (in double or single quotes), a bare word or an XML element's name, followed
// by a colon or an equals sign: whatever a parser may have failed on, or a line of settings.
// When the table names the key, the value after it (a string, a bare token, a list, an object,
// or the element's content) is replaced by its mask; so is the password of a URL's user
// information. Every other string is read for the text it stands for, which may be JSON of its
// own, and is written masked where that text holds a secret. Output starts at the input
// position from and stops once it reaches maxLength.
//
// Every step moves forward: a look ahead either takes what it read or stops at the first place
// a later look ahead of its kind may start, so the work is linear in the text at each level of
// strings, whatever its bytes. visits counts the steps, for the tests that hold it to that.
class CMasker {
public:
    // cutOff: the text is the body of a string that the enclosing text ends before its closing
    // quote, so what runs to its end may have gone on.
    // endsText: the text's end is the end of all the text given, which its sender may have cut
    // anywhere.
    CMasker(const std::string& text, size_t from, size_t maxLength, int depth, uint64_t& visits,
            bool cutOff = false, bool endsText = false)
        : m_text(text),
          m_n(text.size()),
          m_from(from),
          m_maxLength(maxLength),
          m_depth(depth),
          m_cutOff(cutOff),
          m_endsText(endsText),
          m_visits(visits) {}

    // The masked text, before control characters are escaped; stoppedEarly() tells whether it
    // stopped at maxLength before the end of the text.
    std::string run();
    bool stoppedEarly() const { return m_stoppedEarly; }
    bool started() const { return m_started; }

private:
    char at(size_t k) const { return m_text[k]; }
    unsigned char uat(size_t k) const { return static_cast<unsigned char>(m_text[k]); }
    // Past the entity that writes mark ("lt;", "gt;") at text[k], or k where none stands.
    size_t pastEntity(size_t k, const char* mark) const { return k + entityAt(k, mark); }

    // How the value after a key's separator stands, for valueEnd: the row of the rule it follows.
    enum class Kind : uint8_t {
        Bare,        // "key=value", "key: value", "key\tvalue", "key => value", "?key=value"
        Member,      // after a key in double quotes: a JSON number or literal
        Credential,  // a header's credential ("Authorization: Digest ...")
        Word,        // a command line's option or an SMTP credential: one word
    };

    // Where a URL's password lies.
    struct Range {
        size_t begin = 0;
        size_t end = 0;
    };

    // The pass, its output, and the strings it reads for text of their own (LogText.cpp).
    void flushTo(size_t k);
    void replace(size_t begin, size_t end, const std::string& replacement);
    bool full(size_t i) const;
    size_t skipBlanks(size_t k, size_t limit = std::string::npos);
    size_t skipSpaces(size_t k, size_t limit);
    size_t separatorAt(size_t k);
    size_t stringEnd(size_t k, char quote, bool* closed = nullptr);
    bool lineBreakAt(size_t k) const;
    bool schemeEndAt(size_t k) const;
    size_t step(size_t i);
    size_t onString(size_t i);
    const SensitiveKey* stringKey(size_t i, size_t end, bool closed);
    void findPairValue(size_t sep);
    bool maskedString(size_t i, size_t end, bool closed, std::string& masked, bool& openAtEnd);
    int quotesBeforeHost(size_t k, int most);
    static bool goesOnAfterAQuote(unsigned char c);
    static bool holdsMarkupAt(const char* text, size_t length, size_t k);

    // A key and its value: where the value starts and where it ends (LogTextValues.cpp).
    size_t maskValue(size_t sep, const SensitiveKey& secret, bool member = false);
    size_t maskFrom(size_t v, Kind kind, char separator, bool toSemicolon = false);
    size_t valueEnd(size_t v, Kind kind, char separator, bool toSemicolon = false);
    size_t shellWordEnd(size_t v);
    static bool isValueMark(unsigned char c);
    size_t pastAmpersand(size_t k);
    size_t characterEntityAt(size_t k, size_t limit);
    bool tagStartsAt(size_t k, size_t limit);
    bool endsValueAt(size_t k, size_t limit);
    size_t credentialEnd(size_t v, char separator, size_t limit);
    bool urlStartsAt(size_t k);
    bool fieldStartsAt(size_t k, size_t limit);
    size_t bareKeyEnd(size_t k, size_t limit);
    size_t foldedLineAt(size_t k, size_t limit);
    size_t onSingleQuote(size_t i);
    size_t onBareWord(size_t i);
    bool inUrlQuery(size_t i);
    size_t onPemBlock(size_t i, size_t end);

    // XML elements, plain and written with entities (LogTextMarkup.cpp).
    size_t onTagOpen(size_t i);
    size_t onTagClose(size_t i);
    size_t elementEnd(size_t k);
    size_t past(size_t k, const char* mark);
    size_t entityAt(size_t k, const char* name) const;
    size_t entityQuoteAt(size_t k) const;
    size_t onEntityTag(size_t i);

    // URLs: the password of their user information, a stream key (LogTextUrls.cpp).
    size_t onColon(size_t i);
    bool streamSchemeEndsAt(size_t i) const;
    size_t maskStreamKey(size_t k);
    Range bareUserPassword(size_t i);
    bool passwordGoesOnAt(size_t d);
    size_t onSlash(size_t i);
    Range urlPassword(size_t authority);
    bool urlMarkAt(size_t k) const;
    bool slashesStartAt(size_t i) const;
    bool bareSchemeEndsAt(size_t i) const;
    bool hostFollows(size_t h, bool* named = nullptr);
    bool atSignInPiece(size_t k);
    bool mixedOrNumber(size_t begin, size_t end) const;
    bool hostLike(size_t begin, size_t end) const;
    size_t onPercent(size_t i);
    int encodedAt(size_t k) const;

    const std::string& m_text;
    const size_t m_n;
    const size_t m_from;
    const size_t m_maxLength;
    const int m_depth;
    const bool m_cutOff;
    const bool m_endsText;
    uint64_t& m_visits;
    std::string m_out;
    size_t m_flushed = 0;
    bool m_started = false;
    bool m_stoppedEarly = false;
    // A URL's password ran to the end of the text, cut before its "@".
    bool m_passwordOpenAtEnd = false;
    // The last stretch a URL's password was looked for in without an "@" that a host follows
    // (nor a line break or a "://"), and where its last piece ended in it: a password looked for
    // from within it goes on past it, so that no stretch is read twice for one.
    struct {
        size_t from = std::string::npos;
        size_t to = 0;
        size_t pieceEnd = std::string::npos;
    } m_clear;
    // The "value" key of a name/value pair whose name is a secret's, and that secret.
    struct {
        size_t value = std::string::npos;
        const SensitiveKey* secret = nullptr;
    } m_pair;
    // Where the last look back for a URL's query started, and whether it found one.
    struct {
        size_t at = std::string::npos;
        bool found = false;
    } m_queryLook;
    // The last stretch that digits after a user name's colon were looked past for an "@" that a
    // named host follows, and none was found.
    struct {
        size_t from = std::string::npos;
        size_t to = 0;
    } m_noPassword;
    // The last key written with "%XY" escapes, from its first character to its end.
    struct {
        size_t from = std::string::npos;
        size_t to = 0;
    } m_escapedKey;
    // The last stretch a password without a scheme was looked for in and not found.
    struct {
        size_t from = std::string::npos;
        size_t to = 0;
    } m_bareUser;
    // The element whose tag is open and whose name is a secret's.
    const SensitiveKey* m_element = nullptr;
    // The single-quoted string the last unescaped quote opened: [begin, end), its closing quote
    // at inside when it has one, and the separator and secret that make it a key.
    struct {
        size_t begin = std::string::npos;
        size_t end = 0;
        size_t inside = 0;
        size_t sep = std::string::npos;
        const SensitiveKey* secret = nullptr;
    } m_quote;
    // The percent-encoded value the last encoded URL mark stood in, [from, to) in the text,
    // decoded once, where each decoded character stands in the text (and, last, to), and the
    // masker that reads it: every later mark in the same value reads the same text to the same
    // end, and through the same masker goes on past what an earlier look ahead read.
    struct {
        size_t from = std::string::npos;
        size_t to = 0;
        std::string decoded;
        std::vector<size_t> at;
        std::unique_ptr<CMasker> inner;
    } m_encoded;
};

}  // namespace logtext
}  // namespace kovrel
