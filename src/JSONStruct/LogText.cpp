#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/LogTextWork.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "LogTextParts.h"

namespace protocol {
namespace json {

namespace {
using kovrel::logtext::Bare;
using kovrel::logtext::DecodeString;
using kovrel::logtext::EncodeString;
using kovrel::logtext::HexDigit;
using kovrel::logtext::IsAlnum;
using kovrel::logtext::IsDigit;
using kovrel::logtext::IsLower;
using kovrel::logtext::IsUpper;
using kovrel::logtext::Objects;
using kovrel::logtext::SensitiveKey;
using kovrel::logtext::SensitiveKeyOf;

// Characters of a key written without quotes ("password=...", "{token: ...}").
bool isBareKeyChar(unsigned char c) {
    return IsAlnum(c) || c == '_' || c == '-' || c == '.';
}

// Characters of a key written without quotes in any language: also the bytes of non-ASCII
// letters.
bool isKeyChar(unsigned char c) {
    return isBareKeyChar(c) || c >= 0x80;
}

// Characters of an XML name ("ns:password"), and those it may start with.
bool isXmlNameStart(unsigned char c) {
    return IsLower(c) || IsUpper(c) || c == '_' || c == ':';
}
bool isXmlNameChar(unsigned char c) {
    return isBareKeyChar(c) || c == ':';
}

bool isBlank(unsigned char c) {
    return std::isspace(c) != 0;
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// What ends the authority of a URL ("user:password@host:port") that holds no password: its path,
// query or fragment, or whatever cannot stand in one unescaped, such as the quote or blank after
// it. A user name ends there too; a password may hold any of them.
bool endsAuthority(unsigned char c) {
    return c == '/' || c == '?' || c == '#' || c == '\\' || c == '"' || c == '\'' || c == '<' ||
           c == '>' || c == '{' || c == '}' || isBlank(c) || isControl(c);
}

// What ends a piece of the text: a blank, a quote or a tag. A port's digits and what follows them
// in their piece hold a password only where an "@" that ends one follows in that piece.
bool endsPiece(unsigned char c) {
    return isBlank(c) || isControl(c) || c == '"' || c == '<';
}

// Characters of a host's name or address ("cam.example", "10.0.0.1", "ca%6D", a UTF-8 name), and
// of what stands between the brackets of an IPv6 one ("[fe80::1%eth0]").
bool isHostChar(unsigned char c) {
    return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}
bool isBracketedHostChar(unsigned char c) {
    return isHostChar(c) || c == ':';
}

// What a sentence may put straight after a URL: "(see rtsp://u:p@cam:554)." A run of them, and
// of full stops, is the end of the URL where a blank, a quote, a tag or the end of the text
// follows.
bool isTrailingMark(unsigned char c) {
    return !isHostChar(c) && !isBlank(c) && !isControl(c) && !endsAuthority(c) && c != '@';
}

// "%3A%2F%2F": the "://" of a URL percent-encoded whole, as a query's value carries one.
bool isEncodedSchemeEnd(const std::string& text, size_t k) {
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
bool endsEncodedValue(unsigned char c) {
    return isBlank(c) || isControl(c) || c == '&' || c == '#' || c == '"' || c == '<' || c == '>' ||
           c == '\\' || c == '{' || c == '}';
}

// Strings within strings are rare and shallow (each level doubles the escapes); past this depth
// a string that holds quotes goes whole rather than unread.
constexpr int kMaxStringDepth = 8;

// How many raw quotes a URL's password in a string may hold and still be masked whole.
constexpr int kRawQuotesInAPassword = 2;

// The work of the calling thread's last call, for LastLogTextWork.
thread_local uint64_t tLastWork = 0;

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
    std::string run() {
        size_t i = 0;
        while (i < m_n && !full(i)) i = step(i);
        flushTo(i);
        m_stoppedEarly = i < m_n;
        return std::move(m_out);
    }
    bool stoppedEarly() const { return m_stoppedEarly; }
    bool started() const { return m_started; }

private:
    char at(size_t k) const { return m_text[k]; }
    unsigned char uat(size_t k) const { return static_cast<unsigned char>(m_text[k]); }

    // Output is the text itself up to where the pass stands, except where a value was replaced:
    // m_out holds it up to m_flushed, the rest is appended when a replacement or the end comes.
    // Nothing before m_from is kept.
    void flushTo(size_t k) {
        const size_t begin = std::max(m_flushed, m_from);
        if (begin < k) {
            m_out.append(m_text, begin, k - begin);
            m_started = true;
        }
        m_flushed = std::max(m_flushed, k);
    }
    // text[begin, end) goes as replacement; a replaced value shows whole wherever from falls in
    // it.
    void replace(size_t begin, size_t end, const std::string& replacement) {
        flushTo(begin);
        if (end > m_from) {
            m_out += replacement;
            m_started = true;
        }
        m_flushed = end;
    }
    bool full(size_t i) const {
        const size_t begin = std::max(m_flushed, m_from);
        const size_t size = m_out.size() + (i > begin ? i - begin : 0);
        return (m_started || i > m_from) && size >= m_maxLength;
    }

    size_t skipBlanks(size_t k, size_t limit = std::string::npos) {
        limit = std::min(limit, m_n);
        while (k < limit && isBlank(uat(k))) {
            ++m_visits;
            ++k;
        }
        return k;
    }
    // Past the blanks at text[k] that keep to their line.
    size_t skipSpaces(size_t k, size_t limit) {
        while (k < limit && isBlank(uat(k)) && !lineBreakAt(k)) {
            ++m_visits;
            ++k;
        }
        return k;
    }
    // At text[k], after blanks, a colon or an equals sign that makes what precedes a key.
    size_t separatorAt(size_t k) {
        k = skipBlanks(k);
        return k < m_n && (at(k) == ':' || at(k) == '=') ? k : std::string::npos;
    }
    // The end of a string that opens with quote at text[k] (past its closing quote, or the end
    // of the text when it is not closed); backslashes escape.
    size_t stringEnd(size_t k, char quote, bool* closed = nullptr) {
        size_t j = k + 1;
        while (j < m_n && at(j) != quote) {
            ++m_visits;
            j += (at(j) == '\\' && j + 1 < m_n) ? 2 : 1;
        }
        if (closed != nullptr) *closed = j < m_n;
        return j < m_n ? j + 1 : m_n;
    }
    bool lineBreakAt(size_t k) const {
        return at(k) == '\n' || at(k) == '\r' ||
               (at(k) == '\\' && k + 1 < m_n && (at(k + 1) == 'n' || at(k + 1) == 'r'));
    }
    // At text[k], the "://" after a URL's scheme.
    bool schemeEndAt(size_t k) const {
        return at(k) == ':' && k + 2 < m_n && at(k + 1) == '/' && at(k + 2) == '/';
    }

    size_t step(size_t i) {
        ++m_visits;
        const unsigned char c = uat(i);
        switch (c) {
            case '"':
                return onString(i);
            case '\'':
                return onSingleQuote(i);
            case '<':
                return onTagOpen(i);
            case '>':
                return onTagClose(i);
            case ':':
                return onColon(i);
            case '%':
                return onPercent(i);
            case '&':
                return onEntityTag(i);
            case '/':
                return onSlash(i);
            default:
                break;
        }
        if (isKeyChar(c) && (i == 0 || !isKeyChar(uat(i - 1)))) return onBareWord(i);
        return i + 1;
    }

    // How the value after a key's separator stands, for valueEnd: the row of the rule it follows.
    enum class Kind : uint8_t {
        Bare,        // "key=value", "key: value", "key\tvalue", "key => value", "?key=value"
        Member,      // after a key in double quotes: a JSON number or literal
        Credential,  // a header's credential ("Authorization: Digest ...")
        Word,        // a command line's option or an SMTP credential: one word
    };

    // Masks the value after a secret's separator at text[sep]; returns where the pass goes on.
    // member: the key stood in double quotes, so a comma ends a value without quotes, as it ends
    // a JSON number or literal.
    size_t maskValue(size_t sep, const SensitiveKey& secret, bool member = false) {
        size_t v = skipBlanks(sep + 1);
        // "key => value"
        if (at(sep) == '=' && v == sep + 1 && v < m_n && at(v) == '>') v = skipBlanks(v + 1);
        if (v >= m_n) return v;
        if (at(v) == '{' && secret.objects == Objects::Kept) return v;  // read on, member by member
        if (secret.bare == Bare::SetCookie) {
            // "Set-Cookie: name=value; Path=/": the value goes, the name and attributes stay.
            size_t k = v;
            while (k < m_n && at(k) != '=' && at(k) != ';' && !isBlank(uat(k))) {
                ++m_visits;
                ++k;
            }
            if (k < m_n && at(k) == '=') v = k + 1;
        }
        const Kind kind = secret.bare == Bare::Line ? Kind::Credential
                          : member                  ? Kind::Member
                                                    : Kind::Bare;
        return maskFrom(v, kind, at(sep), secret.bare == Bare::SetCookie);
    }
    // Masks the value that starts at text[v] up to where valueEnd ends it.
    size_t maskFrom(size_t v, Kind kind, char separator, bool toSemicolon = false) {
        const size_t end = valueEnd(v, kind, separator, toSemicolon);
        const char open = kind == Kind::Word ? '\0' : at(v);
        const size_t quote = entityQuoteAt(v);
        if (quote != 0) {
            const std::string mark = m_text.substr(v, quote);
            replace(v, end, mark + "***" + mark);
        } else if (open == '"' || open == '\'') {
            replace(v, end, open == '"' ? "\"***\"" : "'***'");
        } else if (open == '[' || open == '{') {
            replace(v, end, open == '[' ? "[***]" : "{***}");
        } else if (end > v) {
            replace(v, end, "***");
        }
        return end;
    }

    // The one place that decides where a value ends, the value starting at text[v] after a
    // separator (see the rule in the header): a quoted one at its closing quote (or one written
    // with entities, at the same entity), a list or an object at its closing bracket, the end of
    // the text when unclosed; any other by its kind. toSemicolon: a set cookie's value, to ";".
    size_t valueEnd(size_t v, Kind kind, char separator, bool toSemicolon = false) {
        if (kind == Kind::Word) return shellWordEnd(v);
        if (const size_t quote = entityQuoteAt(v)) {
            size_t end = v + quote;
            while (end < m_n && m_text.compare(end, quote, m_text, v, quote) != 0) {
                ++m_visits;
                ++end;
            }
            return std::min(m_n, end + quote);
        }
        if (at(v) == '"' || at(v) == '\'') return stringEnd(v, at(v));
        if (at(v) == '[' || at(v) == '{') {
            size_t end = v;
            int nesting = 0;
            while (end < m_n) {
                ++m_visits;
                const char c = at(end++);
                if (c == '"') {
                    end = stringEnd(end - 1, '"');
                } else if (c == '[' || c == '{') {
                    ++nesting;
                } else if ((c == ']' || c == '}') && --nesting == 0) {
                    break;
                }
            }
            return end;
        }
        // The single-quoted string the value stands in ends it ("curl -H 'Authorization: ...'").
        const size_t limit = v > m_quote.begin && v < m_quote.inside ? m_quote.inside : m_n;
        if (toSemicolon) {
            size_t end = v;
            while (end < limit && at(end) != ';' && !lineBreakAt(end)) {
                ++m_visits;
                ++end;
            }
            return end;
        }
        switch (kind) {
            case Kind::Word:
            case Kind::Credential:
                return credentialEnd(v, separator, limit);
            case Kind::Member:
            case Kind::Bare:
                break;
        }
        const bool header = separator == ':';
        size_t k = v;
        size_t end = v;  // past the last character of the value
        while (k < limit) {
            ++m_visits;
            const unsigned char c = uat(k);
            if (lineBreakAt(k)) {
                // A header's value goes on over the lines folded under it.
                const size_t next = header ? foldedLineAt(k, limit) : std::string::npos;
                if (next == std::string::npos) break;
                k = next;
                continue;
            }
            // A tab-separated listing's next tab; a JSON number's or literal's end.
            if (separator == '\t' && c == '\t') break;
            if (kind == Kind::Member && (c == ',' || c == '}' || c == ']' || isBlank(c))) break;
            if (isBlank(c)) {
                const size_t after = skipSpaces(k, limit);
                if (after >= limit || (!lineBreakAt(after) && endsValueAt(after, limit))) break;
                k = after;
                continue;
            }
            if (c == '<' && tagStartsAt(k, limit)) break;
            if (const size_t entity = c == '&' ? characterEntityAt(k, limit) : 0) {
                // "&gt;", "&#38;": a character of the value, written as XML writes it.
                end = k += entity;
                continue;
            }
            if (isValueMark(c)) {
                // Marks end the value where the end, a blank before what ends it, or another
                // field follows them; within a word they are the value's own.
                size_t after = k;
                while (after < limit && isValueMark(uat(after))) {
                    ++m_visits;
                    after = at(after) == '&' ? pastAmpersand(after) : after + 1;
                }
                if (after >= limit || lineBreakAt(after)) break;
                if (isBlank(uat(after))) {
                    const size_t next = skipSpaces(after, limit);
                    if (next >= limit || lineBreakAt(next) || endsValueAt(next, limit)) break;
                } else if (fieldStartsAt(after, limit)) {
                    break;
                }
                end = k = after;
                continue;
            }
            end = ++k;
        }
        return end;
    }
    // Where the word of a command line that starts at text[v] ends: at a blank outside quotes,
    // its quoted pieces joined ('a'\''b'), or at the end of its line.
    size_t shellWordEnd(size_t v) {
        size_t k = v;
        while (k < m_n && !isBlank(uat(k)) && !isControl(uat(k)) && !lineBreakAt(k) &&
               !(at(k) == '<' && tagStartsAt(k, m_n))) {
            ++m_visits;
            if (at(k) == '\'') {
                const size_t close = m_text.find('\'', k + 1);
                k = close == std::string::npos ? m_n : close + 1;
            } else if (at(k) == '"') {
                k = stringEnd(k, '"');
            } else {
                k += at(k) == '\\' && k + 1 < m_n ? 2 : 1;
            }
        }
        // Punctuation after an unquoted word is the sentence's ("--password X, then").
        while (k > v && std::strchr(",.;)|", at(k - 1)) != nullptr) --k;
        return k;
    }
    // Marks that end a value where what follows them does: separators of fields and the
    // punctuation of a sentence.
    static bool isValueMark(unsigned char c) {
        return c == ',' || c == ';' || c == '&' || c == '|' || c == '.' || c == ')' || c == ']' ||
               c == '}' || c == '"' || c == '\'' || c == '!' || c == '?';
    }
    // Past the "&" at text[k], and the "amp;" that XML writes after it (escaped again in XML).
    size_t pastAmpersand(size_t k) {
        size_t e = k + 1;
        for (int depth = 0; depth < kMaxStringDepth && m_text.compare(e, 4, "amp;") == 0; ++depth)
            e += 4;
        return e;
    }
    // The length of the entity at text[k] that writes a character ("&gt;", "&#38;"), but not
    // "&amp;", which in XML separates a query's parameters; 0 where none stands.
    size_t characterEntityAt(size_t k, size_t limit) {
        size_t e = k + 1;
        if (e < limit && at(e) == '#') ++e;
        const size_t name = e;
        while (e < limit && e - name < 8 && IsAlnum(uat(e))) {
            ++m_visits;
            ++e;
        }
        if (e == name || e >= limit || at(e) != ';' || m_text.compare(k, 5, "&amp;") == 0) return 0;
        return e + 1 - k;
    }
    // Whether a tag starts at text[k] ("</x>", "<x>", "<x a=...>"), not a "<" a value holds.
    bool tagStartsAt(size_t k, size_t limit) {
        if (k + 1 >= limit) return true;
        if (at(k + 1) == '!' || at(k + 1) == '?') return true;
        if (at(k + 1) == '/') return k + 2 >= limit || isXmlNameStart(uat(k + 2));
        if (!isXmlNameStart(uat(k + 1))) return false;
        size_t e = k + 1;
        while (e < limit && isXmlNameChar(uat(e))) {
            ++m_visits;
            ++e;
        }
        if (e >= limit) return false;
        if (at(e) == '>' || m_text.compare(e, 2, "/>") == 0) return true;
        // "<x a=\"...": a blank, then an attribute's name, its "=" and a quote.
        const size_t name = skipSpaces(e, limit);
        if (name == e) return false;
        const size_t nameEnd = bareKeyEnd(name, limit);
        return nameEnd > name && nameEnd + 1 < limit && at(nameEnd) == '=' &&
               (at(nameEnd + 1) == '"' || at(nameEnd + 1) == '\'');
    }
    // Whether what stands at text[k], after a blank or a mark, ends the value before it: the end,
    // another field, a URL, or a plain word (letters only, all small or a capital then small
    // ones), as a sentence goes on after a value.
    bool endsValueAt(size_t k, size_t limit) {
        if (k >= limit || lineBreakAt(k)) return true;
        if (fieldStartsAt(k, limit) || urlStartsAt(k)) return true;
        size_t e = k;
        while (e < limit && (IsLower(uat(e)) || (e == k && IsUpper(uat(e))))) {
            ++m_visits;
            ++e;
        }
        return e > k && (e >= limit || !(IsAlnum(uat(e)) || uat(e) >= 0x80));
    }

    // Where a header's credential that starts at text[v] ends: the schemes whose credential is
    // one token lose it and their name, what follows stays; any other scheme, the rest of the
    // line (and, after a colon, the lines folded under it), but for a tag, a query's next
    // parameter or a URL after a blank.
    size_t credentialEnd(size_t v, char separator, size_t limit) {
        const bool header = separator == ':';
        size_t token = v;
        while (token < limit && !isBlank(uat(token)) && !isControl(uat(token)) &&
               !lineBreakAt(token) && std::strchr(",}]<&\"'", at(token)) == nullptr) {
            ++m_visits;
            ++token;
        }
        if (token < limit && std::strchr(",}]", at(token)) != nullptr) return token;
        const size_t scheme = token - v;
        if ((scheme == 5 && strncasecmp(&m_text[v], "basic", 5) == 0) ||
            (scheme == 6 && strncasecmp(&m_text[v], "bearer", 6) == 0)) {
            size_t end = skipSpaces(token, limit);
            while (end < limit && !isBlank(uat(end)) && !lineBreakAt(end) &&
                   std::strchr("\"'<&,;", at(end)) == nullptr) {
                ++m_visits;
                ++end;
            }
            return end;
        }
        size_t k = v;
        size_t end = v;
        while (k < limit) {
            ++m_visits;
            const char c = at(k);
            if (lineBreakAt(k)) {
                const size_t next = header ? foldedLineAt(k, limit) : std::string::npos;
                if (next == std::string::npos) break;
                k = next;
                continue;
            }
            if (c == '<') break;
            if (c == '&' && fieldStartsAt(skipSpaces(k + 1, limit), limit)) break;
            if (isBlank(uat(k))) {
                k = skipSpaces(k, limit);
                if (urlStartsAt(k)) break;
                continue;
            }
            end = ++k;
        }
        // A comma after the credential separates it from what its line goes on with.
        if (end > v && at(end - 1) == ',') --end;
        return end;
    }
    // Whether "scheme://" starts at text[k].
    bool urlStartsAt(size_t k) {
        size_t e = k;
        while (e < m_n && (IsAlnum(uat(e)) || at(e) == '+' || at(e) == '-' || at(e) == '.')) {
            ++m_visits;
            ++e;
        }
        return e > k && e < m_n && schemeEndAt(e);
    }
    // Whether another field starts at text[k], after what ended a value's piece.
    bool fieldStartsAt(size_t k, size_t limit) {
        if (std::strchr("\"'<{[}]", at(k)) != nullptr || entityQuoteAt(k) != 0) return true;
        if (m_text.compare(k, 5, "HTTP/") == 0) return true;
        const size_t e = bareKeyEnd(k, limit);
        if (e == k) return false;
        const size_t sep = skipSpaces(e, limit);
        return sep < limit && (at(sep) == ':' || at(sep) == '=');
    }
    // Past the characters of a key without quotes at text[k].
    size_t bareKeyEnd(size_t k, size_t limit) {
        while (k < limit && isKeyChar(uat(k))) {
            ++m_visits;
            ++k;
        }
        return k;
    }
    // After the line break at text[k]: where the line folded under a header's value goes on, or
    // npos when the next line is not folded under it.
    size_t foldedLineAt(size_t k, size_t limit) {
        // One line break: "\r\n", "\n" or "\r", raw or written as escapes. An empty line ends
        // the headers.
        const size_t width = at(k) == '\\' ? 2 : 1;
        size_t next = k + width;
        if ((width == 1 ? at(k) == '\r' : at(k + 1) == 'r') && next + width <= limit &&
            (width == 1 ? at(next) == '\n' : at(next) == '\\' && at(next + 1) == 'n'))
            next += width;
        if (next >= limit || (at(next) != ' ' && at(next) != '\t')) return std::string::npos;
        size_t e = skipSpaces(next, limit);
        const size_t key = e;
        if (e < limit && at(e) == '"') {
            // A member's key ('    "name": ...'), read on its line.
            do {
                ++m_visits;
                ++e;
            } while (e < limit && at(e) != '"' && !lineBreakAt(e));
            if (e < limit && at(e) == '"') ++e;
        } else {
            e = bareKeyEnd(e, limit);
        }
        e = skipSpaces(e, limit);
        if (key >= limit || (e < limit && e > key && at(e) == ':' && !schemeEndAt(e)))
            return std::string::npos;
        return next;
    }

    // A string: a key when a separator follows, else a text that may hold JSON, settings,
    // XML or a URL of its own.
    size_t onString(size_t i) {
        bool closed = false;
        size_t end = stringEnd(i, '"', &closed);
        const size_t sep = separatorAt(end);
        if (sep != std::string::npos) {
            const char* body = m_text.data() + i + 1;
            const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
            m_visits += bodyLength;
            const SensitiveKey* secret =
                i == m_pair.value ? m_pair.secret : stringKey(i, end, closed);
            if (secret != nullptr) return maskValue(sep, *secret, true);
            if (at(sep) == ':' && bodyLength == 4 && strncasecmp(body, "name", 4) == 0)
                findPairValue(sep);
        }
        // A quote that a URL's password holds raw ends the string early, where the password had
        // no "@" yet and the text goes straight on to one that a host follows
        // ('url="rtsp://u:p"q@cam/"'): the string runs on to the quote after that host then. Over
        // a few quotes at most, and only over text without escapes, which holds no string of its
        // own to read again; so the string is read twice at most.
        std::string masked;
        bool openAtEnd = false;
        bool changed = maskedString(i, end, closed, masked, openAtEnd);
        const int quotes = closed && openAtEnd && end < m_n && goesOnAfterAQuote(uat(end))
                               ? quotesBeforeHost(end, kRawQuotesInAPassword - 1)
                               : 0;
        if (quotes > 0) {
            size_t longer = end;
            bool longerClosed = closed;
            for (int quote = 0; quote < quotes; ++quote)
                longer = stringEnd(longer - 1, '"', &longerClosed);
            if (std::memchr(m_text.data() + i, '\\', longer - i) == nullptr) {
                end = longer;
                closed = longerClosed;
                changed = maskedString(i, end, closed, masked, openAtEnd);
            }
        }
        if (changed) replace(i, end, "\"" + EncodeString(masked) + (closed ? "\"" : ""));
        return end;
    }
    // The table's entry for the string text[i, end) as a key, read as the text it stands for.
    const SensitiveKey* stringKey(size_t i, size_t end, bool closed) {
        const char* body = m_text.data() + i + 1;
        const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
        return std::memchr(body, '\\', bodyLength) != nullptr
                   ? SensitiveKeyOf(DecodeString(std::string(body, bodyLength)))
                   : SensitiveKeyOf(body, bodyLength);
    }
    // After "name" and its colon at text[sep]: a name/value pair ({"name":"password","value":
    // "x"}) whose name is a secret's has its "value" member masked as that secret's.
    void findPairValue(size_t sep) {
        const size_t v = skipBlanks(sep + 1);
        if (v >= m_n || at(v) != '"') return;
        bool closed = false;
        const size_t end = stringEnd(v, '"', &closed);
        const SensitiveKey* secret = stringKey(v, end, closed);
        if (secret == nullptr) return;
        size_t k = skipBlanks(end);
        if (k >= m_n || at(k) != ',') return;
        k = skipBlanks(k + 1);
        if (m_text.compare(k, 7, "\"value\"") == 0 && separatorAt(k + 7) != std::string::npos)
            m_pair = {k, secret};
    }

    // Puts into masked the text of the string text[i, end) as it may be logged, and tells whether
    // that differs from what the string stands for; openAtEnd, whether a URL's password in it ran
    // to its end.
    bool maskedString(size_t i, size_t end, bool closed, std::string& masked, bool& openAtEnd) {
        const char* body = m_text.data() + i + 1;
        const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
        // Escapes are rare, and most strings hold nothing to read: those are copied as they
        // stand.
        bool escaped = false;
        bool readable = false;
        for (size_t k = 0; k < bodyLength; ++k) {
            ++m_visits;
            escaped |= body[k] == '\\';
            readable |= holdsMarkupAt(body, bodyLength, k);
        }
        openAtEnd = false;
        std::string decoded;
        if (escaped) {
            decoded = DecodeString(std::string(body, bodyLength));
            readable = false;
            for (size_t k = 0; k < decoded.size() && !readable; ++k)
                readable = holdsMarkupAt(decoded.data(), decoded.size(), k);
        } else if (readable) {
            decoded.assign(body, bodyLength);
        }
        if (!readable) return false;
        if (m_depth >= kMaxStringDepth && decoded.find('"') != std::string::npos) {
            masked = "***";
        } else {
            CMasker inner(decoded, 0, std::string::npos, m_depth + 1, m_visits, !closed,
                          !closed && m_endsText);
            masked = inner.run();
            openAtEnd = inner.m_passwordOpenAtEnd;
        }
        return masked != decoded;
    }
    // How many quotes a string that closed just before text[k] runs on over to reach an "@"
    // that a host follows: the one it closed at, and at most most more, each followed by what
    // goes on a token. None where an escape, a line break or the next URL comes first.
    int quotesBeforeHost(size_t k, int most) {
        int crossed = 0;
        for (; k < m_n && at(k) != '\\' && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
            ++m_visits;
            if (at(k) == '@' && hostFollows(k + 1)) return crossed + 1;
            if (at(k) == '"' &&
                (++crossed > most || k + 1 >= m_n || !goesOnAfterAQuote(uat(k + 1))))
                return 0;
        }
        return 0;
    }
    // What may follow a string's closing quote in the text around it: a blank, a separator, a
    // bracket, the end of a tag. Anything else goes on a token the quote stood in.
    static bool goesOnAfterAQuote(unsigned char c) {
        return !(isBlank(c) || isControl(c) || std::strchr(",:;=}])>/<&?\"'", c) != nullptr);
    }
    // Characters without which a text holds nothing to mask: no key is followed by a colon, an
    // equals sign or a tab, no element opens (plain or written with entities), no URL carries a
    // password, plain or percent-encoded.
    // Nor does a command line's option or a PEM block start ("--"), nor SMTP's "AUTH PLAIN".
    static bool holdsMarkupAt(const char* text, size_t length, size_t k) {
        const char c = text[k];
        return c == ':' || c == '=' || c == '<' || c == '%' || c == '&' || c == '\t' ||
               (c == '-' && k + 1 < length && text[k + 1] == '-') ||
               ((c == 'A' || c == 'a') && k + 11 <= length &&
                strncasecmp(text + k, "auth plain ", 11) == 0);
    }

    // A single-quoted key; any other quote is only a character, read on. A quote inside the
    // string the last one opened is an escaped one, whose string ends where that one does: it
    // shares that string's verdict, so no stretch of text is read twice for its closing quote.
    size_t onSingleQuote(size_t i) {
        if (!(i > m_quote.begin && i < m_quote.inside)) {
            bool closed = false;
            m_quote.begin = i;
            m_quote.end = stringEnd(i, '\'', &closed);
            m_quote.inside = closed ? m_quote.end - 1 : m_quote.end;
            m_quote.sep = closed ? separatorAt(m_quote.end) : std::string::npos;
            m_quote.secret =
                m_quote.sep != std::string::npos
                    ? SensitiveKeyOf(DecodeString(m_text.substr(i + 1, m_quote.end - i - 2)))
                    : nullptr;
        }
        if (m_quote.secret != nullptr && i == m_quote.begin)
            return maskValue(m_quote.sep, *m_quote.secret);
        return i + 1;
    }

    // An XML element whose name is a secret's has its content masked once its tag closes; its
    // attributes are judged by their own names on the way. "<password: x>" is a key like any.
    size_t onTagOpen(size_t i) {
        m_element = nullptr;
        if (i + 1 >= m_n || !isXmlNameStart(uat(i + 1))) return i + 1;
        size_t end = i + 1;
        while (end < m_n && isXmlNameChar(uat(end))) {
            ++m_visits;
            ++end;
        }
        while (end > i + 2 && at(end - 1) == ':') --end;  // no name ends in a colon
        const SensitiveKey* secret = SensitiveKeyOf(m_text.data() + i + 1, end - i - 1);
        // A name with a colon may be no element's but a URL in angle brackets, as SIP headers
        // carry them ("<sip:admin:pw@pbx>"): it is read on as text.
        if (secret == nullptr)
            return std::memchr(m_text.data() + i + 1, ':', end - i - 1) != nullptr ? i + 1 : end;
        const size_t sep = separatorAt(end);
        if (sep != std::string::npos) return maskValue(sep, *secret);
        m_element = secret;
        return end;
    }
    size_t onTagClose(size_t i) {
        const SensitiveKey* secret = m_element;
        m_element = nullptr;
        if (secret == nullptr || (i > 0 && at(i - 1) == '/')) return i + 1;
        const size_t begin = i + 1;
        if (secret->objects == Objects::Masked) {
            const size_t end = elementEnd(begin);
            replace(begin, end, "***");
            return end;
        }
        // A key that also names containers keeps its child elements, masking only its text.
        size_t end = begin;
        bool blank = true;
        while (end < m_n && at(end) != '<') {
            ++m_visits;
            blank = blank && isBlank(uat(end));
            ++end;
        }
        if (!blank) replace(begin, end, "***");
        return end;
    }
    // Where the content that starts at text[k] ends: at the closing tag that matches its
    // element's, or at the end of the text. Comments and character data hide tags.
    size_t elementEnd(size_t k) {
        int depth = 1;
        while (k < m_n) {
            ++m_visits;
            if (at(k) != '<') {
                ++k;
            } else if (m_text.compare(k, 9, "<![CDATA[") == 0) {
                k = past(k + 9, "]]>");
            } else if (m_text.compare(k, 4, "<!--") == 0) {
                k = past(k + 4, "-->");
            } else if (k + 1 < m_n && at(k + 1) == '/') {
                if (--depth == 0) return k;
                k += 2;
            } else if (k + 1 < m_n && isXmlNameStart(uat(k + 1))) {
                // An opening tag, unless it closes itself; one cut off by another counts not.
                size_t t = k + 1;
                while (t < m_n && at(t) != '>' && at(t) != '<') {
                    ++m_visits;
                    ++t;
                }
                if (t < m_n && at(t) == '>') {
                    if (at(t - 1) != '/') ++depth;
                    ++t;
                }
                k = t;
            } else {
                ++k;
            }
        }
        return m_n;
    }
    // Past the first mark at or after text[k], or the end of the text.
    size_t past(size_t k, const char* mark) {
        const size_t length = std::strlen(mark);
        while (k < m_n && m_text.compare(k, length, mark) != 0) {
            ++m_visits;
            ++k;
        }
        return k < m_n ? k + length : m_n;
    }

    // "scheme://user:password@host" (or "sip:user:password@host", or "//user:password@host"
    // without a scheme): the password goes, and only the password. It holds what its user typed,
    // unescaped: an "@", "/", "?", "#" or blank too, at any place. So it runs from the first
    // colon after the user name to the first "@" after that which a host follows, and after the
    // host its end: a port, a path, a query, a fragment, a blank, the end of the text, marks that
    // a sentence puts after a URL ("rtsp://u:p@cam).") before one of those, or the next field of
    // a comma-separated line or a query ("@cam,main", "@cam&x=1") where no other "@" follows in
    // the piece. A later "@" is the path's or the query's ("@cam:554/users/ann@x"). Without such
    // an "@" before the end of the line or the next URL, the text was cut before it, and the
    // password goes to that end; so does one in a string that the text cut off before the end of
    // a host it found, where more of it may have followed, and one at the end of all the text
    // after an "@" that a name follows which mixes cases or is a number, as no host is written.
    //
    // Digits after the colon are a port, and the text after them stays, unless such an "@"
    // follows in their piece (before a blank, a quote or a tag, and before a query's parameter:
    // "cam:80?mail=ann@x"), a letter follows them, they are more than a port can be, or they run
    // to the end of a string cut off or of all the text after a user name, which may have cut a
    // password of digits. A colon before a slash is a host's empty port, or a drive's
    // ("file://C:/Program Files"), where no "@" that a host follows comes: a path follows.
    struct Range {
        size_t begin = 0;
        size_t end = 0;
    };
    size_t onColon(size_t i) {
        Range password;
        if (schemeEndAt(i)) {
            password = urlPassword(i + 3);
        } else if (bareSchemeEndsAt(i)) {
            password = urlPassword(i + 1);
        } else {
            password = bareUserPassword(i);
        }
        size_t next = i + 1;
        if (password.begin != password.end) {
            replace(password.begin, password.end, "***");
            next = password.end;
        }
        if (schemeEndAt(i) && streamSchemeEndsAt(i)) return maskStreamKey(std::max(next, i + 3));
        return next;
    }
    // Whether the "://" at text[i] ends an RTMP scheme ("rtmp", "rtmps", "rtmpt", "rtmpe", ...),
    // whose path's second segment is the stream's key.
    bool streamSchemeEndsAt(size_t i) const {
        size_t begin = i;
        while (begin > 0 && i - begin < 6 && (IsLower(uat(begin - 1)) || IsUpper(uat(begin - 1))))
            --begin;
        return i - begin >= 4 && strncasecmp(&m_text[begin], "rtmp", 4) == 0 &&
               (begin == 0 || !isBareKeyChar(uat(begin - 1)));
    }
    // Masks the stream key of an RTMP URL whose authority starts at or before text[k]
    // ("rtmp://live.example/app/KEY"): the path's second segment, to its query, fragment or end.
    size_t maskStreamKey(size_t k) {
        auto endsPath = [this](size_t e) {
            return endsAuthority(uat(e)) && at(e) != '/' && at(e) != '\\';
        };
        while (k < m_n && at(k) != '/' && !endsPath(k)) {
            ++m_visits;
            ++k;
        }
        if (k >= m_n || at(k) != '/') return k;
        ++k;  // the application's name
        while (k < m_n && at(k) != '/' && !endsPath(k)) {
            ++m_visits;
            ++k;
        }
        if (k >= m_n || at(k) != '/') return k;
        const size_t begin = ++k;
        while (k < m_n && !endsPath(k)) {
            ++m_visits;
            ++k;
        }
        if (k > begin) replace(begin, k, "***");
        return k;
    }
    // "admin:password@cam.example" without a scheme: a user name that starts a word, a colon, and
    // the password up to the last "@" in its piece that a named host follows (a dot, a port,
    // brackets or the local host), no colon before it. A "mailto:" or "xmpp:" address has no
    // password.
    Range bareUserPassword(size_t i) {
        if (i + 1 >= m_n || isBlank(uat(i + 1)) || endsPiece(uat(i + 1))) return {};
        if (i + 1 >= m_bareUser.from && i + 1 < m_bareUser.to) return {};
        size_t user = i;
        while (user > 0 && isBareKeyChar(uat(user - 1)) && i - user < 64) --user;
        if (user == i || !(IsLower(uat(user)) || IsUpper(uat(user)))) return {};
        if (user > 0 && std::strchr(" \t(\"'=,;", at(user - 1)) == nullptr) return {};
        if ((i - user == 6 && strncasecmp(&m_text[user], "mailto", 6) == 0) ||
            (i - user == 4 && strncasecmp(&m_text[user], "xmpp", 4) == 0))
            return {};
        size_t last = std::string::npos;
        size_t k = i + 1;
        // A colon in it is another name's ("gossip:a:b@c.example", "[fe80::1]").
        for (; k < m_n && !isBlank(uat(k)) && !isControl(uat(k)) &&
               !(at(k) == '<' && tagStartsAt(k, m_n)) && !lineBreakAt(k) && at(k) != ':';
             ++k) {
            ++m_visits;
            bool named = false;
            if (at(k) == '@' && hostFollows(k + 1, &named) && named) last = k;
        }
        if (last == std::string::npos) {
            m_bareUser = {i + 1, k};
            return {};
        }
        return {i + 1, last};
    }
    // Whether the digits after a user name's colon that end before text[d] go on as a password:
    // a slash, a blank or a quote at d, then an "@" that a named host follows in the piece.
    bool passwordGoesOnAt(size_t d) {
        size_t k = d;
        if (isBlank(uat(k)) || at(k) == '"' || at(k) == '\'') {
            ++k;
        } else if (at(k) != '/' && at(k) != '\\') {
            return false;
        }
        for (; k < m_n && !endsPiece(uat(k)) && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
            ++m_visits;
            bool named = false;
            if (at(k) == '@' && hostFollows(k + 1, &named) && named) return true;
        }
        return false;
    }
    // "//user:password@host" without a scheme, as a URL relative to its scheme is written.
    size_t onSlash(size_t i) {
        if (!slashesStartAt(i)) return i + 1;
        const Range password = urlPassword(i + 2);
        if (password.begin == password.end) return i + 1;
        replace(password.begin, password.end, "***");
        return password.end;
    }

    // Where the password of the URL whose user information starts at text[authority] lies;
    // empty when it has none. The look ahead stops at the next "://", where the next one starts.
    Range urlPassword(size_t authority) {
        size_t colon = authority;
        while (colon < m_n && at(colon) != ':' && at(colon) != '[' && !endsAuthority(uat(colon))) {
            ++m_visits;
            ++colon;
        }
        // A host alone ("[::1]", "cam/x"), or a user name without a password.
        if (colon >= m_n || at(colon) != ':' || schemeEndAt(colon)) return {};
        const size_t password = colon + 1;
        // A slash after the colon: a host's empty port or a drive's before a path, or the first
        // character of a password pasted in raw; only an "@" that a host follows tells.
        const bool slash = password < m_n && (at(password) == '/' || at(password) == '\\');
        size_t digits = password;
        while (digits < m_n && IsDigit(uat(digits))) {
            ++m_visits;
            ++digits;
        }
        // Digits that a letter follows, or more than a port's five, are no port.
        const bool digitsPort = digits > password && digits - password <= 5 &&
                                std::stoul(m_text.substr(password, digits - password)) <= 65535 &&
                                (digits == m_n || !IsAlnum(uat(digits)));
        // After "user@host" they are the port, however the text was cut.
        const bool mayBeUser =
            std::find(m_text.begin() + static_cast<std::ptrdiff_t>(authority),
                      m_text.begin() + static_cast<std::ptrdiff_t>(colon),
                      '@') == m_text.begin() + static_cast<std::ptrdiff_t>(colon);
        // Where the text ends, what follows the colon may be a password cut off: so it is in a
        // string cut off, and at the end of all the text after a name that reads as no host.
        const bool cut = mayBeUser && (m_cutOff || (m_endsText && !hostLike(authority, colon)));
        // After a single name, digits that a slash, a blank or a quote follows are a password's
        // first characters where an "@" that a named host follows comes in the piece after them
        // ("rtsp://admin:1234/Qp7@10.0.0.1"); after a host they are its port.
        const bool port = digitsPort && !(digits < m_n && mayBeUser &&
                                          !hostLike(authority, colon) && passwordGoesOnAt(digits));
        if (port &&
            (digits == m_n ? !cut
                           : endsAuthority(uat(digits)) && at(digits) != '?' && at(digits) != '#'))
            return {};
        bool query = false;       // after a port, a "?" since it
        bool atSign = false;      // after a port, an "@" that no host follows
        size_t piece = password;  // where the piece that k is in starts
        size_t k = password;
        if (!port && k >= m_clear.from && k < m_clear.to) {
            // A stretch read before holds no "@" that a host follows: go on past it.
            if (m_clear.pieceEnd != std::string::npos && m_clear.pieceEnd >= k)
                piece = m_clear.pieceEnd + 1;
            k = m_clear.to;
        }
        size_t pieceEnd = std::string::npos;
        // The first "@" that a host follows whose name has neither a dot nor a port ("@cam/",
        // "@d/W@10.0.0.1"): one that a dotted host or a port follows later in its piece ends the
        // password instead, as a password may hold "@d/" and a single name's path rarely holds
        // an "@" before a dotted one.
        Range single;
        // A password holds any mark but the next "://"; the piece after a port or a single name
        // ends at the next URL's mark of any kind, so that no stretch is read again for each URL
        // in it. Only a line break as it stands ends it: "\n" written out is two characters a
        // user may type.
        for (; k < m_n && at(k) != '\n' && at(k) != '\r' &&
               !(port || single.end > 0 ? urlMarkAt(k) : schemeEndAt(k));
             ++k) {
            ++m_visits;
            const char c = at(k);
            if (c == '@') {
                bool named = false;
                if (hostFollows(k + 1, &named)) {
                    if (named) return {password, k};
                    if (single.end == 0) single = {password, k};
                } else {
                    atSign = true;
                }
            } else if (endsPiece(uat(k))) {
                if (port || single.end > 0) return single;
                piece = k + 1;
                pieceEnd = k;
            } else if (port && c == '?') {
                query = true;
            } else if (port && c == '=' && query) {
                return single;
            }
        }
        if (single.end > 0) return single;
        if (!port) {
            if (pieceEnd == std::string::npos && piece > password) pieceEnd = piece - 1;
            m_clear = {password, k, pieceEnd};
        }
        // A port that an "@" follows in its piece, at the end of the text, is a password whose
        // host was cut off.
        if (port && !(k == m_n && ((digits == m_n ? cut : m_cutOff && mayBeUser) || atSign)))
            return {};
        // A path without such an "@" is one, unless the text ends in its first piece where a
        // password may have been cut; a drive's letter is no user name.
        const bool drive =
            colon == authority + 1 && (IsLower(uat(authority)) || IsUpper(uat(authority)));
        if (slash && !(k == m_n && piece == password && (m_cutOff || m_endsText) && !drive))
            return {};
        // The next URL's scheme and the character before it stay.
        const size_t end = k < m_n && schemeEndAt(k) && piece > password ? piece - 1 : k;
        if (end == m_n) m_passwordOpenAtEnd = true;
        return {password, end};
    }

    // Whether the next URL's mark stands at text[k]: "://", "//" without a scheme, or the colon
    // of "sip:".
    bool urlMarkAt(size_t k) const {
        return schemeEndAt(k) || slashesStartAt(k) || (at(k) == ':' && bareSchemeEndsAt(k));
    }
    // Whether "//" at text[i] starts a URL without a scheme: not a path's or a scheme's.
    bool slashesStartAt(size_t i) const {
        return at(i) == '/' && i + 1 < m_n && at(i + 1) == '/' &&
               !(i > 0 && (isBareKeyChar(uat(i - 1)) || std::strchr(":/\\", at(i - 1)) != nullptr));
    }
    // Whether the colon at text[i] ends a scheme that writes no "//" before a user's
    // information ("sip:user:password@host").
    bool bareSchemeEndsAt(size_t i) const {
        size_t begin = i;
        while (begin > 0 && i - begin < 5 && (IsLower(uat(begin - 1)) || IsUpper(uat(begin - 1))))
            --begin;
        if (begin > 0 && (isBareKeyChar(uat(begin - 1)) || at(begin - 1) == '+')) return false;
        const size_t length = i - begin;
        return (length == 3 || length == 4) && strncasecmp(&m_text[begin], "sips", length) == 0;
    }

    // Whether text[h] starts a host that ends a URL's user information: a name or a bracketed
    // address, an optional port, then what ends an authority or the end of the text, or marks
    // before a blank, a quote, a tag or the end. In a string cut off, a host that runs to its end
    // may be more of the password. What it reads holds no "@", so no stretch is read twice for one.
    // named: the host has a dot, a port or brackets, or is the local host.
    bool hostFollows(size_t h, bool* named = nullptr) {
        size_t e = h;
        if (e < m_n && at(e) == '[') {
            ++e;
            while (e < m_n && isBracketedHostChar(uat(e))) {
                ++m_visits;
                ++e;
            }
            if (e >= m_n || at(e) != ']') return false;
            ++e;
        } else {
            // A name or an address starts with a letter or a digit.
            if (e >= m_n || !(IsAlnum(uat(e)) || uat(e) >= 0x80)) return false;
            while (e < m_n && isHostChar(uat(e))) {
                ++m_visits;
                ++e;
            }
        }
        const size_t name = e;
        if (e + 1 < m_n && at(e) == ':' && IsDigit(uat(e + 1))) {
            ++e;
            while (e < m_n && IsDigit(uat(e))) {
                ++m_visits;
                ++e;
            }
        }
        if (named != nullptr) *named = e > name || hostLike(h, name);
        // At the end of all the text a name may be more of a password that was cut off
        // ("admin:Qp7@Zs9W"): one with a port or a dot is a host, and so is one that neither
        // mixes cases nor is a number, as host names are written.
        if (e == m_n)
            return !m_cutOff &&
                   (!m_endsText || e > name || hostLike(h, name) || !mixedOrNumber(h, name));
        // A field after the host, in a line of comma-separated fields or a query ("@cam,main",
        // "@cam&x=1"), unless another "@" follows in the piece: the first was the password's own.
        if (at(e) == ',' || at(e) == '&' || at(e) == ';') return !atSignInPiece(e + 1);
        const size_t marks = e;
        while (e < m_n && (isTrailingMark(uat(e)) || at(e) == '.')) {
            ++m_visits;
            ++e;
        }
        if (e == m_n) return !m_cutOff;
        return e == marks ? endsAuthority(uat(e)) : endsPiece(uat(e)) || at(e) == '\'';
    }
    // Whether an "@" stands at or after text[k] before the end of its piece.
    bool atSignInPiece(size_t k) {
        for (; k < m_n && !endsPiece(uat(k)) && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
            ++m_visits;
            if (at(k) == '@') return true;
        }
        return false;
    }
    // Whether text[begin, end) holds both cases, or only digits.
    bool mixedOrNumber(size_t begin, size_t end) const {
        bool lower = false;
        bool upper = false;
        bool other = false;
        for (size_t k = begin; k < end; ++k) {
            lower = lower || IsLower(uat(k));
            upper = upper || IsUpper(uat(k));
            other = other || !IsDigit(uat(k));
        }
        return (lower && upper) || !other;
    }
    // Whether text[begin, end) reads as a host rather than a user name: a dotted name or
    // address, a bracketed one, or the local host.
    bool hostLike(size_t begin, size_t end) const {
        if (begin < end && at(begin) == '[') return true;
        if (end - begin == 9 && strncasecmp(&m_text[begin], "localhost", 9) == 0) return true;
        return std::find(m_text.begin() + static_cast<std::ptrdiff_t>(begin),
                         m_text.begin() + static_cast<std::ptrdiff_t>(end),
                         '.') != m_text.begin() + static_cast<std::ptrdiff_t>(end);
    }

    // A URL percent-encoded whole ("?src=rtsp%3A%2F%2Fadmin%3Ap%40cam"): its password is found in
    // the text it stands for, and goes as it stands in the text. The value is read up to its end,
    // the next URL, or the next encoded one, where the next look ahead starts.
    size_t onPercent(size_t i) {
        // What stands for the start of the user information: "://", "//" without a scheme, or
        // the colon of a scheme that writes no "//".
        std::string decoded;
        size_t mark = 0;
        if (isEncodedSchemeEnd(m_text, i)) {
            decoded = "://";
            mark = 9;
        } else if (encodedAt(i) == '/' && i + 3 < m_n && encodedAt(i + 3) == '/' &&
                   (i == 0 || !isBareKeyChar(uat(i - 1)))) {
            decoded = "//";
            mark = 6;
        } else if (encodedAt(i) == ':' && bareSchemeEndsAt(i)) {
            decoded = ":";
            mark = 3;
        } else {
            return i + 1;
        }
        size_t k = i + mark;
        while (k < m_n && !endsEncodedValue(uat(k)) && !isEncodedSchemeEnd(m_text, k) &&
               !schemeEndAt(k)) {
            ++m_visits;
            const int value = encodedAt(k);
            decoded.push_back(static_cast<char>(value >= 0 ? value : at(k)));
            k += value >= 0 ? 3 : 1;
        }
        CMasker inner(decoded, 0, std::string::npos, m_depth + 1, m_visits, k == m_n && m_cutOff,
                      k == m_n && m_endsText);
        const Range password = inner.urlPassword(mark / 3);
        if (password.begin == password.end) return i + 1;
        // Where the password's first character and the one after it stand in the text (the
        // mark's characters stand for the three escapes at i, or two, or one).
        size_t begin = i + mark;
        for (size_t d = mark / 3; d < password.begin; ++d) begin += encodedAt(begin) >= 0 ? 3 : 1;
        size_t end = begin;
        for (size_t d = password.begin; d < password.end; ++d) end += encodedAt(end) >= 0 ? 3 : 1;
        m_visits += end - i;
        replace(begin, end, "***");
        return end;
    }
    // The byte that "%XY" at text[k] stands for, or -1 where no such escape stands.
    int encodedAt(size_t k) const {
        if (at(k) != '%' || k + 2 >= m_n) return -1;
        const int high = HexDigit(at(k + 1));
        const int low = high >= 0 ? HexDigit(at(k + 2)) : -1;
        return low >= 0 ? high * 16 + low : -1;
    }

    // The length of the entity "&name" at text[k], or of one escaped again as XML in XML
    // escapes it ("&amp;lt;", at most as deep as strings within strings are read), or 0.
    size_t entityAt(size_t k, const char* name) const {
        if (k >= m_n || at(k) != '&') return 0;
        size_t e = k + 1;
        for (int depth = 0; depth < kMaxStringDepth && m_text.compare(e, 4, "amp;") == 0; ++depth)
            e += 4;
        const size_t length = std::strlen(name);
        return m_text.compare(e, length, name) == 0 ? e + length - k : 0;
    }
    // The length of the entity that writes a quote at text[k] ("&quot;", "&apos;"), or 0.
    size_t entityQuoteAt(size_t k) const {
        const size_t quot = entityAt(k, "quot;");
        return quot != 0 ? quot : entityAt(k, "apos;");
    }
    // Past the entity that writes mark ("lt;", "gt;") at text[k], or k where none stands.
    size_t pastEntity(size_t k, const char* mark) const { return k + entityAt(k, mark); }
    // An element written with entities ("&lt;password&gt;S3CRET&lt;/password&gt;"), as XML
    // carries XML in a text: one named like a secret loses its content up to the next tag.
    size_t onEntityTag(size_t i) {
        const size_t name = pastEntity(i, "lt;");
        if (name == i || name >= m_n || !isXmlNameStart(uat(name))) return i + 1;
        size_t end = name;
        while (end < m_n && isXmlNameChar(uat(end))) {
            ++m_visits;
            ++end;
        }
        if (SensitiveKeyOf(m_text.data() + name, end - name) == nullptr)
            return std::memchr(m_text.data() + name, ':', end - name) != nullptr ? name : end;
        // Its attributes are read on their own; the content starts past the tag's end.
        size_t k = end;
        while (k < m_n && at(k) != '<' && !lineBreakAt(k) && pastEntity(k, "gt;") == k &&
               pastEntity(k, "lt;") == k) {
            ++m_visits;
            ++k;
        }
        const size_t begin = pastEntity(k, "gt;");
        if (begin == k || at(k - 1) == '/') return end;
        // The content ends at the next tag written as this one is ("&lt;" escaped as often): a
        // "<" its value holds is escaped once more.
        const size_t opener = name - i;
        size_t close = begin;
        while (close < m_n && at(close) != '<' &&
               !(m_text.compare(close, opener, m_text, i, opener) == 0 &&
                 pastEntity(close, "lt;") == close + opener)) {
            ++m_visits;
            ++close;
        }
        if (close > begin) replace(begin, close, "***");
        return close;
    }

    size_t onBareWord(size_t i) {
        const size_t end = bareKeyEnd(i, m_n);
        // A key with "%XY" escapes ("pass%77ord=") is judged as the text they stand for.
        size_t keyEnd = end;
        while (keyEnd + 2 < m_n && at(keyEnd) == '%' && HexDigit(at(keyEnd + 1)) >= 0 &&
               HexDigit(at(keyEnd + 2)) >= 0)
            keyEnd = bareKeyEnd(keyEnd + 3, m_n);
        // A tab right after the key separates it from its value in a tab-separated listing; a key
        // quoted with entities ("&quot;password&quot;: ...") is one written into an attribute.
        size_t sep = separatorAt(keyEnd);
        if (sep == std::string::npos && keyEnd < m_n && at(keyEnd) == '\t') sep = keyEnd;
        if (const size_t quote = sep == std::string::npos ? entityQuoteAt(keyEnd) : 0)
            sep = separatorAt(keyEnd + quote);
        if (sep != std::string::npos) {
            // "code" and "sig" are a URL query's secrets only.
            const SensitiveKey* secret = SensitiveKeyOf(m_text.data() + i, keyEnd - i);
            if (secret == nullptr && keyEnd - i <= 4 && inUrlQuery(i))
                secret = SensitiveKeyOf(m_text.data() + i, keyEnd - i, true);
            return secret != nullptr ? maskValue(sep, *secret) : end;
        }
        // A command line's option that names a secret ("--password X") loses the next word.
        if (end > i + 2 && at(i) == '-' && at(i + 1) == '-' && end < m_n && at(end) == ' ' &&
            SensitiveKeyOf(m_text.data() + i, end - i) != nullptr) {
            const size_t v = skipSpaces(end, m_n);
            if (v < m_n && at(v) != '-' && !lineBreakAt(v)) return maskFrom(v, Kind::Word, ' ');
            return end;
        }
        // SMTP's "AUTH PLAIN <credential>".
        if (end == i + 4 && strncasecmp(&m_text[i], "auth", 4) == 0 && end + 7 <= m_n &&
            strncasecmp(&m_text[end], " plain ", 7) == 0) {
            const size_t v = skipSpaces(end + 7, m_n);
            if (v < m_n && !lineBreakAt(v)) return maskFrom(v, Kind::Word, ' ');
            return end;
        }
        if (m_text.compare(i, 11, "-----BEGIN ") == 0) return onPemBlock(i, end);
        return end;
    }
    // Whether the key at text[i] names a parameter of a URL's query: "?" or "&" before it, and
    // a "?" in its piece, within a bounded look back.
    bool inUrlQuery(size_t i) {
        if (i == 0) return false;
        const bool amp = at(i - 1) == '&' ||
                         (at(i - 1) == ';' && i >= 5 && m_text.compare(i - 5, 5, "&amp;") == 0);
        if (at(i - 1) == '?') return true;
        if (!amp) return false;
        // Each look back stops where the last one started, whose answer holds from there on.
        bool found = false;
        size_t k = i - 1;
        for (; k > 0; --k) {
            if (k == m_queryLook.at) {
                found = m_queryLook.found;
                break;
            }
            ++m_visits;
            const unsigned char c = uat(k - 1);
            if (c == '?') {
                found = true;
                break;
            }
            if (isBlank(c) || isControl(c) || c == '"' || c == '\'' || c == '<' || c == '>') break;
        }
        m_queryLook = {i, found};
        return found;
    }
    // A PEM block ("-----BEGIN PRIVATE KEY-----", its lines, "-----END PRIVATE KEY-----"): a
    // private key's body goes, its first and last lines stay.
    size_t onPemBlock(size_t i, size_t end) {
        size_t label = i + 11;
        while (label < m_n && label - i < 80 && !lineBreakAt(label) &&
               m_text.compare(label, 5, "-----") != 0) {
            ++m_visits;
            ++label;
        }
        if (m_text.compare(label, 5, "-----") != 0 || label < i + 22 ||
            m_text.compare(label - 11, 11, "PRIVATE KEY") != 0)
            return end;
        size_t begin = label + 5;
        if (begin < m_n && lineBreakAt(begin)) begin += at(begin) == '\\' ? 2 : 1;
        if (begin < m_n && at(begin - 1) == '\r' && at(begin) == '\n') ++begin;
        size_t close = m_text.find("-----END", begin);
        if (close == std::string::npos) close = m_n;
        m_visits += close - i;
        size_t bodyEnd = close;
        if (bodyEnd > begin && at(bodyEnd - 1) == '\n') --bodyEnd;
        if (bodyEnd > begin && at(bodyEnd - 1) == '\r') --bodyEnd;
        if (close < m_n && bodyEnd == close && bodyEnd >= begin + 2 && at(bodyEnd - 2) == '\\' &&
            (at(bodyEnd - 1) == 'n' || at(bodyEnd - 1) == 'r'))
            bodyEnd -= 2;
        if (bodyEnd > begin) replace(begin, bodyEnd, "***");
        return close;
    }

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
};

// Control characters written as escapes, so that no text a peer sent breaks a log line or forges
// one; the line stops before an escape that would pass maxLength, and cut tells that it did.
// With keepLayout, line breaks and tabs outside strings stay: the layout of JSON the library
// printed itself, whose strings its printer escaped.
std::string escapeControls(const std::string& text, size_t maxLength, bool keepLayout, bool& cut,
                           uint64_t& visits) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(text.size(), maxLength) + 8);
    bool inString = false;
    bool escaping = false;
    size_t run = 0;  // where the characters not yet appended, none of them escaped, start
    for (size_t k = 0; k < text.size(); ++k) {
        ++visits;
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (escaping) {
            escaping = false;
        } else if (c == '\\') {
            escaping = inString;
        } else if (c == '"') {
            inString = !inString;
        }
        const bool escaped = isControl(c) && !(keepLayout && !inString && (c == '\n' || c == '\t'));
        if (!escaped) {
            if (out.size() + (k + 1 - run) > maxLength) {
                out.append(text, run, k - run);
                cut = true;
                return out;
            }
            continue;
        }
        out.append(text, run, k - run);
        run = k + 1;
        char escape[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
        size_t length = 4;
        if (c == '\n' || c == '\r' || c == '\t') {
            escape[1] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
            length = 2;
        }
        if (out.size() + length > maxLength) {
            cut = true;
            return out;
        }
        out.append(escape, length);
    }
    out.append(text, run, text.size() - run);
    return out;
}

std::string forLog(const std::string& text, size_t from, size_t maxLength, bool keepLayout) {
    uint64_t visits = 0;
    CMasker masker(text, from, maxLength, 0, visits, false, true);
    const std::string masked = masker.run();
    std::string line;
    if (masker.started()) {
        bool cut = masker.stoppedEarly();
        line = escapeControls(masked, maxLength, keepLayout, cut, visits);
        if (cut) line += "...";
    }
    tLastWork = visits;
    return line;
}

}  // namespace

std::string TextForLog(const std::string& text, size_t maxLength) {
    return forLog(text, 0, maxLength, false);
}

std::string TailForLog(const std::string& text, size_t from, size_t maxLength) {
    return forLog(text, from, maxLength, false);
}

std::string PrintedJsonForLog(const std::string& json) {
    return forLog(json, 0, std::string::npos, true);
}

uint64_t LastLogTextWork() {
    return tLastWork;
}

}  // namespace json
}  // namespace protocol
