#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/LogTextWork.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "LogTextScanner.h"

namespace kovrel {
namespace logtext {

// The masked text, before control characters are escaped; stoppedEarly() tells whether it
// stopped at maxLength before the end of the text.
std::string CMasker::run() {
    size_t i = 0;
    while (i < m_n && !full(i)) i = step(i);
    flushTo(i);
    m_stoppedEarly = i < m_n;
    return std::move(m_out);
}

// Output is the text itself up to where the pass stands, except where a value was replaced:
// m_out holds it up to m_flushed, the rest is appended when a replacement or the end comes.
// Nothing before m_from is kept.
void CMasker::flushTo(size_t k) {
    const size_t begin = std::max(m_flushed, m_from);
    if (begin < k) {
        m_out.append(m_text, begin, k - begin);
        m_started = true;
    }
    m_flushed = std::max(m_flushed, k);
}

// text[begin, end) goes as replacement; a replaced value shows whole wherever from falls in
// it.
void CMasker::replace(size_t begin, size_t end, const std::string& replacement) {
    flushTo(begin);
    if (end > m_from) {
        m_out += replacement;
        m_started = true;
    }
    m_flushed = end;
}

bool CMasker::full(size_t i) const {
    const size_t begin = std::max(m_flushed, m_from);
    const size_t size = m_out.size() + (i > begin ? i - begin : 0);
    return (m_started || i > m_from) && size >= m_maxLength;
}

size_t CMasker::skipBlanks(size_t k, size_t limit) {
    limit = std::min(limit, m_n);
    while (k < limit && isBlank(uat(k))) {
        ++m_visits;
        ++k;
    }
    return k;
}

// Past the blanks at text[k] that keep to their line.
size_t CMasker::skipSpaces(size_t k, size_t limit) {
    while (k < limit && isBlank(uat(k)) && !lineBreakAt(k)) {
        ++m_visits;
        ++k;
    }
    return k;
}

// At text[k], after blanks, a colon or an equals sign that makes what precedes a key.
size_t CMasker::separatorAt(size_t k) {
    k = skipBlanks(k);
    return k < m_n && (at(k) == ':' || at(k) == '=') ? k : std::string::npos;
}

// The end of a string that opens with quote at text[k] (past its closing quote, or the end
// of the text when it is not closed); backslashes escape.
size_t CMasker::stringEnd(size_t k, char quote, bool* closed) {
    size_t j = k + 1;
    while (j < m_n && at(j) != quote) {
        ++m_visits;
        j += (at(j) == '\\' && j + 1 < m_n) ? 2 : 1;
    }
    if (closed != nullptr) *closed = j < m_n;
    return j < m_n ? j + 1 : m_n;
}

bool CMasker::lineBreakAt(size_t k) const {
    return at(k) == '\n' || at(k) == '\r' ||
           (at(k) == '\\' && k + 1 < m_n && (at(k + 1) == 'n' || at(k + 1) == 'r'));
}

// At text[k], the "://" after a URL's scheme.
bool CMasker::schemeEndAt(size_t k) const {
    return at(k) == ':' && k + 2 < m_n && at(k + 1) == '/' && at(k + 2) == '/';
}

size_t CMasker::step(size_t i) {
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

// A string: a key when a separator follows, else a text that may hold JSON, settings,
// XML or a URL of its own.
size_t CMasker::onString(size_t i) {
    bool closed = false;
    size_t end = stringEnd(i, '"', &closed);
    const size_t sep = separatorAt(end);
    if (sep != std::string::npos) {
        const char* body = m_text.data() + i + 1;
        const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
        m_visits += bodyLength;
        const SensitiveKey* secret = i == m_pair.value ? m_pair.secret : stringKey(i, end, closed);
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
const SensitiveKey* CMasker::stringKey(size_t i, size_t end, bool closed) {
    const char* body = m_text.data() + i + 1;
    const size_t bodyLength = end - i - 1 - (closed ? 1 : 0);
    return std::memchr(body, '\\', bodyLength) != nullptr
               ? SensitiveKeyOf(DecodeString(std::string(body, bodyLength)))
               : SensitiveKeyOf(body, bodyLength);
}

// After "name" and its colon at text[sep]: a name/value pair ({"name":"password","value":
// "x"}) whose name is a secret's has its "value" member masked as that secret's.
void CMasker::findPairValue(size_t sep) {
    const size_t v = skipBlanks(sep + 1);
    if (v >= m_n || at(v) != '"') return;
    bool closed = false;
    const size_t end = stringEnd(v, '"', &closed);
    size_t k = skipBlanks(end);
    if (k >= m_n || at(k) != ',') return;
    k = skipBlanks(k + 1);
    if (m_text.compare(k, 7, "\"value\"") != 0 || separatorAt(k + 7) == std::string::npos) return;
    if (const SensitiveKey* secret = stringKey(v, end, closed)) m_pair = {k, secret};
}

// Puts into masked the text of the string text[i, end) as it may be logged, and tells whether
// that differs from what the string stands for; openAtEnd, whether a URL's password in it ran
// to its end.
bool CMasker::maskedString(size_t i, size_t end, bool closed, std::string& masked,
                           bool& openAtEnd) {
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
int CMasker::quotesBeforeHost(size_t k, int most) {
    int crossed = 0;
    for (; k < m_n && at(k) != '\\' && !lineBreakAt(k) && !schemeEndAt(k); ++k) {
        ++m_visits;
        if (at(k) == '@' && hostFollows(k + 1)) return crossed + 1;
        if (at(k) == '"' && (++crossed > most || k + 1 >= m_n || !goesOnAfterAQuote(uat(k + 1))))
            return 0;
    }
    return 0;
}

// What may follow a string's closing quote in the text around it: a blank, a separator, a
// bracket, the end of a tag. Anything else goes on a token the quote stood in.
bool CMasker::goesOnAfterAQuote(unsigned char c) {
    return !(isBlank(c) || isControl(c) || std::strchr(",:;=}])>/<&?\"'", c) != nullptr);
}

// Characters without which a text holds nothing to mask: no key is followed by a colon, an
// equals sign or a tab, no element opens (plain or written with entities), no URL carries a
// password, plain or percent-encoded.
// Nor does a command line's option or a PEM block start ("--"), nor SMTP's "AUTH PLAIN".
bool CMasker::holdsMarkupAt(const char* text, size_t length, size_t k) {
    const char c = text[k];
    return c == ':' || c == '=' || c == '<' || c == '%' || c == '&' || c == '\t' ||
           (c == '-' && k + 1 < length && text[k + 1] == '-') ||
           ((c == 'A' || c == 'a') && k + 11 <= length && text[k + 4] == ' ' &&
            strncasecmp(text + k, "auth plain ", 11) == 0);
}

}  // namespace logtext
}  // namespace kovrel

namespace protocol {
namespace json {

namespace {

using kovrel::logtext::CMasker;
using kovrel::logtext::isControl;

// The work of the calling thread's last call, for LastLogTextWork.
thread_local uint64_t tLastWork = 0;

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
